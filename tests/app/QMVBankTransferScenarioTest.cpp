// The transfer form against the simulated broker over real sockets: hidden
// and shown again by its workspace, it still sends and hears its answer.
#include "net/QMVServerListDeal.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIStockBankCardTrans.h"
#include "trade/BrokerLink.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tradetest;

namespace
{

class BankTransferScenario : public BrokerLink
{
protected:
    void SetUp() override
    {
        BrokerLink::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it is asked for here
        // before a login is tried on a broker that may not be up.
        if (HasFatalFailure())
            return;
        SendLogin(&desk);
        // The wait keeps the event loop running, so the sockets are served meanwhile. Both the
        // login and the bank details must have come, or the form would have no bank to transfer
        // with.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return QMVServerListDeal::IsTradeLogin(1) && g_curJYLoginInfo &&
                       g_curJYLoginInfo->m_pBDTranseInfo->HaveBankInfo();
            },
            20000));
    }

    Screen desk;
};

} // namespace

TEST_F(BankTransferScenario, HiddenAndShownAgainTheFormSendsAndHearsItsAnswer)
{
    std::unique_ptr<QMVUIBaseTradeView> page = QMVTradeMakePage(3809, QRect(0, 0, 800, 335));
    auto* form = dynamic_cast<QMVUIStockBankCardTrans*>(page.get());
    ASSERT_NE(form, nullptr);
    form->viewDidAppear(true);
    form->viewDidDisappear(false);
    form->viewDidAppear(true);
    form->amountField()->setText(QStringLiteral("999.99"));
    form->fundPasswordField()->setText(QStringLiteral("111111"));
    // Empties what the login and the showing of the form left, so that the one message counted
    // below belongs to the transfer.
    messages.Take();
    ASSERT_TRUE(form->doOk());
    // The requester's waiting flag falls back to 0 when no answer is outstanding; the messages and
    // the account are looked at only then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Requester()->m_cWaitRecvData == 0; }, 20000));
    const auto shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(shown[0].rfind("转账成功", 0), 0u) << shown[0];
    const sim::Account& me = broker.Accounts()[0];
    // The amount of 999.99 is 99999 in cents: the bank side ends with that, and the cash falls
    // from 10000000 to 9900001.
    EXPECT_EQ(me.bankCents, 99999);
    EXPECT_EQ(me.cashCents, 10000000 - 99999);
    ASSERT_EQ(me.transfers.size(), 1u);
}
