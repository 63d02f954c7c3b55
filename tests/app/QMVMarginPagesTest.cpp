// The margin pages stand only with "SupportRZRQ": the credit menu's sub-menu,
// the page table's margin rows and the login that opens them.
#include "app/QMVUIPageProperty.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVServerListDeal.h"
#include "screens/margin/QMVUISearchRZRQViews.h"
#include "screens/margin/QMVUIStockRZRQBankCardTrans.h"
#include "screens/margin/QMVUIStockRZRQBuyView.h"
#include "screens/margin/QMVUIStockTradeRZRQChangePWView.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "ui/QMVUIGlobals.h"

#include <gtest/gtest.h>

namespace
{

// Gives each test default product settings, in which the margin support is off, and puts the
// former ones back afterwards. The login flag returns to 0, since a test here changes it.
class MarginPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = std::move(g_pSystermConfig);
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    }
    void TearDown() override
    {
        g_nJYLoginFlag = 0;
        g_pSystermConfig = std::move(saved);
    }
    // Keeps the menu's order, so comparing the result checks the place of each entry as well as
    // its presence.
    static std::vector<uint32_t> Ids(const QMVCMenuData& menu)
    {
        std::vector<uint32_t> ids;
        for (int i = 0; i < menu.GetCount(); ++i)
            ids.push_back(menu.GetDataAt(i)->m_nID);
        return ids;
    }
    std::unique_ptr<QMVCSystermConfig> saved;
};

TEST_F(MarginPages, TheCreditMenuGainsItsSubMenuOnlyWithTheSetting)
{
    QMVCMenuData menu;
    QMVUIPageProperty::GetReportMarket(0x1000000, &menu);
    const std::vector<uint32_t> fixed{4552, 4553, 4554, 4555, 4556, 4557, 4561, 4562, 4563, 4564,
                                      4565, 4566, 4567, 4568, 4585, 3808, 3809, 3810, 3802};
    EXPECT_EQ(Ids(menu), fixed);

    g_pSystermConfig->m_bSupportRZRQ = 1;
    // The same menu object is filled again. The count of 20, the 19 fixed entries and one more,
    // shows that the former entries are replaced and not added to.
    QMVUIPageProperty::GetReportMarket(0x1000000, &menu);
    ASSERT_EQ(menu.GetCount(), int(fixed.size()) + 1);
    // The new entry takes index 18, where the logout stood, and moves the logout to 19.
    const auto* more = menu.GetDataAt(18);
    EXPECT_EQ(more->m_strName, QStringLiteral("信用业务"));
    ASSERT_TRUE(more->m_pSubMenu);
    EXPECT_EQ(Ids(*more->m_pSubMenu).front(), 4559u);
    EXPECT_EQ(menu.GetDataAt(19)->m_nID, 3802u) << "the logout stays last";
    // Every entry of the sub-menu has a page of its own.
    for (uint32_t id : Ids(*more->m_pSubMenu))
        EXPECT_NE(QMVTradeMakePage(int(id), {0, 0, 600, 335})->pageType(), -1) << id;
}

TEST_F(MarginPages, MarginIdsOpenTheirScreensWithTheSettingAndThePlainPageWithout)
{
    // A page type of -1 marks the plain page, which is what a margin id gives while the setting is
    // off.
    EXPECT_EQ(QMVTradeMakePage(4552, {})->pageType(), -1);
    g_pSystermConfig->m_bSupportRZRQ = 1;
    auto buy = QMVTradeMakePage(4554, {0, 0, 600, 335});
    EXPECT_TRUE(qobject_cast<QMVUIStockRZRQBuyView*>(buy.get()));
    EXPECT_EQ(buy->pageType(), 4554);
    // The page made inside the call lives until the end of the statement, so its bare pointer can
    // be cast here; the pages looked at further are kept in variables.
    EXPECT_TRUE(qobject_cast<QMVUIStockRZRQSaleView*>(QMVTradeMakePage(4557, {}).get()));
    EXPECT_TRUE(qobject_cast<QMVUIStockRZRQStockReturnView*>(QMVTradeMakePage(4559, {}).get()));
    auto withdraw = QMVTradeMakePage(4561, {0, 0, 600, 335});
    // A fatal check, because the static cast in the next statement is valid only for this very
    // type.
    ASSERT_TRUE(qobject_cast<QMVUISearchRZRQWithdrawView*>(withdraw.get()));
    // Made a std::string so that the texts are compared and not their addresses.
    EXPECT_EQ(std::string(static_cast<QMVUISearchRZRQWithdrawView*>(withdraw.get())->Requester()->m_QuestInfo.m_action),
              "404");
    auto funds = QMVTradeMakePage(4566, {0, 0, 600, 335});
    ASSERT_TRUE(qobject_cast<QMVUISearchRZRQFundView*>(funds.get()));
    EXPECT_EQ(std::string(static_cast<QMVUISearchRZRQFundView*>(funds.get())->Requester()->m_QuestInfo.m_action),
              "406");
    // Even with the setting on, an id without a margin screen falls back to the plain page.
    EXPECT_EQ(QMVTradeMakePage(4558, {})->pageType(), -1);
    // The margin account's own transfer pages and password form.
    EXPECT_TRUE(qobject_cast<QMVUIStockRZRQBankCardTrans*>(QMVTradeMakePage(4580, {}).get()));
    EXPECT_TRUE(qobject_cast<QMVUIStockRZRQBankCardTransDealer*>(QMVTradeMakePage(4581, {}).get()));
    EXPECT_TRUE(qobject_cast<QMVUIStockRZRQBankCardTransHistory*>(QMVTradeMakePage(4582, {}).get()));
    EXPECT_TRUE(qobject_cast<QMVUIStockRZRQBankCardTransBalance*>(QMVTradeMakePage(4583, {}).get()));
    EXPECT_TRUE(qobject_cast<QMVUIStockTradeRZRQChangePWView*>(QMVTradeMakePage(4585, {}).get()));
}

TEST_F(MarginPages, AMarginPageOpensOnTheMarginLoginAsOnTheStockOne)
{
    // Without a login neither page's gate is in force. The stock login puts both in force, the
    // margin login only that of 4552, so 3803 tells the two kinds apart.
    for (int flag : {0, QMVTradeLoginKind::Stock, QMVTradeLoginKind::Margin})
    {
        g_nJYLoginFlag = flag;
        EXPECT_EQ(QMVTradeGateInForce(4552), flag != 0) << flag;
        EXPECT_EQ(QMVTradeGateInForce(3803), flag == QMVTradeLoginKind::Stock) << flag;
    }
}

} // namespace
