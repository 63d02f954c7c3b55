/*
 * Runs the order form for listed funds, from a typed code to a sent order. A six-character code
 * starts a lookup; its reply fills the name, the price and three parallel lists of holder
 * accounts, and a short delay later the usable amount is asked for. The code asked for is
 * remembered, so that a reply for another code than the one now typed is dropped. Confirming
 * copies the fields into an order record, and sending reads that record alone. The function id
 * must be set before the rows are laid out, since it decides whether there is a price row.
 */
#include "screens/fund/QMVUIFundBaseINView.h"

#include "platform/Clock.h"
#include "ui/QMVUIBaseStyle.h"

namespace
{

using namespace QMVFundForm;

// Subscription and purchase take an amount of money (金额); redemption takes shares (份额), and its
// usable figure is in shares too.
constexpr QMVUIFundBaseOrderForm::Kind kKinds[] = {
    {4004, "场内基金认购", "认购金额", "可用资金", 4004},
    {4005, "场内基金申购", "申购金额", "可用资金", 4005},
    {4006, "场内基金赎回", "赎回份额", "可用份额", 4006},
};

} // namespace

std::span<const QMVUIFundBaseOrderForm::Kind> QMVUIFundBaseINView::Kinds() const
{
    return kKinds;
}

void QMVUIFundBaseINView::InitData()
{
    QMVUIFundBaseOrderForm::InitData();
    m_nSelectAccount = 0;
    m_AccountName.clear();
    m_AccountCode.clear();
    m_CanUseCount.clear();
    m_nFunctionID = QMVFundPage::InSubscribe;
}

void QMVUIFundBaseINShenGouView::InitData()
{
    QMVUIFundBaseINView::InitData();
    // The base call leaves the subscription id, so the purchase id has to come after it;
    // LayoutRows reads the result.
    m_nFunctionID = QMVFundPage::InPurchase;
}

void QMVUIFundBaseINShuHuiView::InitData()
{
    QMVUIFundBaseINView::InitData();
    m_nFunctionID = QMVFundPage::InRedeem;
}

void QMVUIFundBaseINView::LayoutRows()
{
    m_lblAccount = Caption(this, QStringLiteral("股东帐户"));
    // The account row comes second here: the amount and name rows move one
    // tag down.
    m_btfAccount = ReadOnlyField(this, 991);
    m_ntfCount->setObjectName(QStringLiteral("field992"));
    m_btfName->setObjectName(QStringLiteral("field993"));
    m_btfAccount->setPlaceholder(QStringLiteral("点击选择帐户"));
    // Only a subscription has a price.
    const bool priced = m_nFunctionID == QMVFundPage::InSubscribe;
    if (priced)
        m_lblPrice->setText(QStringLiteral("基金价格"));
    else
    {
        m_lblPrice->hide();
        m_btfPrice->hide();
    }
    int top = 0;
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstRow, m_lblCode, m_ntfCode);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblAccount, m_btfAccount);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblCount, m_ntfCount);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblName, m_btfName);
    // The usable row closes the table when there is no price and then takes the last-row style;
    // with a price it is a middle row and the price row closes the table.
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, priced ? kMiddleReadOnly : kLastReadOnly, m_lblCanUse,
                                             m_btfCanUse);
    if (priced)
        QMVUIBaseStyle::SetDialogTableCell(this, top, kLastReadOnly, m_lblPrice, m_btfPrice);
    // The button takes the account field's geometry, so it is made after the rows are placed.
    m_btnAccout = QMVUIBaseStyle::CreateButtonWithFrame(m_btfAccount->geometry(), [this] { OnSelectAccount(); });
    m_btnAccout->setParent(this);
    m_btnAccout->setObjectName(QStringLiteral("accountButton"));
    // Qt hides a widget when its parent is set, so it must be shown again; raising it puts it
    // above the field, where it gets the clicks.
    m_btnAccout->show();
    m_btnAccout->raise();
}

void QMVUIFundBaseINView::ClearData()
{
    // The code field is left alone, because OnInquireFundCode calls this for the code just typed.
    // The three lists and the selected index empty together, as the index points into all of them.
    m_ntfCount->setNewString(QString());
    m_btfAccount->setText(QString());
    m_btfName->setText(QString());
    m_btfCanUse->setText(QString());
    m_btfPrice->setText(QString());
    m_nSelectAccount = 0;
    m_AccountName.clear();
    m_AccountCode.clear();
    m_CanUseCount.clear();
    m_sShownCode.clear();
}

void QMVUIFundBaseINView::DropShownFund()
{
    // The holder accounts and name are the former fund's; the amount stays.
    const QString amount = m_ntfCount->text();
    ClearData();
    m_ntfCount->setNewString(amount);
}

void QMVUIFundBaseINView::OnInquireFundCode()
{
    const QString code = m_ntfCode->text();
    if (code.size() != 6 || !MayAsk())
        return;
    // Cleared only past the checks: a short code or a refused request leaves the fields as they
    // were.
    ClearData();
    m_sAskedCode = Std(code);
    m_pFundTradeComm->JJInquireFundCode(m_sAskedCode, "", int(m_nFunctionID), true);
}

void QMVUIFundBaseINView::dealInquireStockData(const QMVTradeResult& result)
{
    if (!result.m_pRows || result.m_ayTexts.size() < 2)
        return;
    // The code named in the reply counts first, and the code last asked for stands in when there
    // is none. If 111111 was asked for and 222222 is typed by now, the reply is dropped and the
    // fields stay untouched.
    const QString answered = !ResultText(result, 5).isEmpty() ? ResultText(result, 5) : Text(m_sAskedCode);
    if (answered != m_ntfCode->text())
        return;
    m_AccountName.clear();
    m_AccountCode.clear();
    m_CanUseCount.clear();
    m_sShownCode = Std(answered);
    m_btfPrice->setText(ResultText(result, 1));
    m_btfName->setText(ResultText(result, 0));
    // Each row adds one entry to every list, empty where a cell is lacking, so one index serves
    // all three. A row of two cells gives a name, a code and an empty count.
    for (const auto& row : *result.m_pRows)
    {
        m_AccountName.push_back(row.empty() ? QString() : Text(row[0]));
        m_AccountCode.push_back(row.size() > 1 ? Text(row[1]) : QString());
        m_CanUseCount.push_back(row.size() > 2 ? Text(row[2]) : QString());
    }
    if (!m_AccountName.isEmpty())
    {
        // The first account listed is preselected, so an order can be confirmed without opening
        // the picker.
        m_nSelectAccount = 0;
        m_btfAccount->setText(m_AccountName.front());
        OnSelectAccountChange(0);
    }
    qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnInquireFundCanUse(); });
}

void QMVUIFundBaseINView::CheckAndConfirm()
{
    const auto amount = CheckCodeAndAmount();
    if (!amount)
        return;
    // The index is checked against both lists, as both are read below. After ClearData the index
    // is 0 and the lists are empty; 0 >= 0 then stops the order here.
    if (m_nSelectAccount < 0 || m_nSelectAccount >= m_AccountCode.size() || m_nSelectAccount >= m_AccountName.size())
    {
        VugMsgBox(QMVTradeText::Title, "没有可用资金帐号进行交易！");
        return;
    }
    ConfirmedOrder order;
    order.m_code = Std(m_ntfCode->text());
    order.m_price = Std(m_btfPrice->text());
    order.m_amount = *amount;
    // The account is the first cell of the chosen reply row and the account type the second, both
    // taken at the same index.
    order.m_account = Std(m_AccountName[m_nSelectAccount]);
    order.m_accountType = Std(m_AccountCode[m_nSelectAccount]);
    Confirm(order, {{m_lblCode->text(), m_ntfCode->text()},
                    {m_lblAccount->text(), Text(order.m_account)},
                    {m_lblCount->text(), Text(order.m_amount)},
                    {m_lblName->text(), m_btfName->text()}});
}

void QMVUIFundBaseINView::SendOrder(const ConfirmedOrder& order)
{
    // Everything comes from the confirmed order and nothing from the fields, so typing after the
    // confirmation can't change what is sent.
    m_pFundTradeComm->JJFundINTrade(order.m_code, order.m_price, order.m_amount, order.m_account, order.m_accountType,
                                    int(order.m_nFunctionID));
}

void QMVUIFundBaseINView::OnSelectAccount()
{
    ShowComboxView(kAccountPicker, QStringLiteral("选择帐户"));
}

void QMVUIFundBaseINView::ShowComboxView(uint32_t type, const QString& title)
{
    if (type != kAccountPicker)
        return;
    if (m_AccountName.isEmpty())
    {
        VugMsgBox(QMVTradeText::Title, "当前帐户列表为空！");
        return;
    }
    auto* combo = qmv::make<QMVCMyComboxView>(this);
    combo->setGeometry(rect());
    combo->SetCombox(type, m_AccountName, m_nSelectAccount);
    combo->m_rcShowRect = m_btfAccount->geometry();
    combo->setDelegate(this);
    combo->setTitle(title);
}

void QMVUIFundBaseINView::OnComboxSel(uint32_t comboxId, int row, const QString& text)
{
    // The row is checked again on the way back, since a new lookup may have emptied or shortened
    // the list after the picker opened.
    if (comboxId != kAccountPicker || row < 0 || row >= m_AccountName.size())
        return;
    m_nSelectAccount = row;
    // The list's own name stands in when the picker passes no text.
    m_btfAccount->setText(text.isEmpty() ? m_AccountName[row] : text);
    OnSelectAccountChange(0);
}

void QMVUIFundBaseINView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode == QMVFundTradeCode::HoldingUsable)
        dealInquireFundMoney(ResultText(result, 0));
    else
        QMVUIFundBaseOrderForm::DealGetTradeDataSucc(result);
}
