/*
 * Runs the order form for off-exchange funds. A lookup by code brings the fund's name, net value,
 * state and company, and then the usable amount is asked for. The company code is held outside the
 * visible fields; an order needs it, so it is dropped whenever the typed code stops matching the
 * fund on show. Confirming runs the owner's level check, then the field checks, then the company
 * check, and the confirmed record alone is sent.
 */
#include "screens/fund/QMVUIFundBaseOUTView.h"

#include "foundation/QMVCSystermConfig.h"
#include "platform/Clock.h"
#include "ui/QMVUIBaseStyle.h"

namespace
{

using namespace QMVFundForm;

constexpr int kLookupDelayMs = 500;

// A product row ends with the fund id of the same operation: 4052, a product purchase, carries
// 4002 just as the fund purchase does.
constexpr QMVUIFundBaseOrderForm::Kind kKinds[] = {
    {4001, "基金认购", "认购金额", "可用资金", 4001}, {4002, "基金申购", "申购金额", "可用资金", 4002},
    {4003, "基金赎回", "赎回份额", "可用份额", 4003}, {4051, "产品认购", "认购金额", "可用资金", 4001},
    {4052, "产品申购", "申购金额", "可用资金", 4002}, {4053, "产品赎回", "赎回份额", "可用份额", 4003},
};

bool IsProduct(uint32_t id)
{
    // Both ends belong to the range: 4051 and 4053 are products, 4050 and 4054 are not.
    return id >= 4051 && id <= 4053;
}

} // namespace

std::span<const QMVUIFundBaseOrderForm::Kind> QMVUIFundBaseOUTView::Kinds() const
{
    return kKinds;
}

void QMVUIFundBaseOUTView::InitData()
{
    QMVUIFundBaseOrderForm::InitData();
    m_nFunctionID = QMVFundPage::OutSubscribe;
    m_nsGSDM.clear();
    m_nsCount.clear();
}

void QMVUIFundBaseOUTShenGouView::InitData()
{
    QMVUIFundBaseOUTView::InitData();
    m_nFunctionID = QMVFundPage::OutPurchase;
}

void QMVUIFundBaseOUTShuHuiView::InitData()
{
    QMVUIFundBaseOUTView::InitData();
    m_nFunctionID = QMVFundPage::OutRedeem;
}

void QMVUIFundBaseOUTView::LayoutRows()
{
    m_lblState = Caption(this, QStringLiteral("基金状态"));
    m_btfState = ReadOnlyField(this, 993);
    m_lblPrice->setText(QStringLiteral("基金净值"));
    // A redemption starts with the amount in m_nsCount. InitData empties that field, so a caller
    // has to set it after InitData and before the rows are laid out.
    m_ntfCount->setNewString(m_nFunctionID == QMVFundPage::OutRedeem ? m_nsCount : QString());
    int top = 0;
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kFirstRow, m_lblCode, m_ntfCode);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleRow, m_lblCount, m_ntfCount);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblName, m_btfName);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblState, m_btfState);
    top = QMVUIBaseStyle::SetDialogTableCell(this, top, kMiddleReadOnly, m_lblCanUse, m_btfCanUse);
    QMVUIBaseStyle::SetDialogTableCell(this, top, kLastReadOnly, m_lblPrice, m_btfPrice);
}

void QMVUIFundBaseOUTView::viewDidAppear(bool animated)
{
    QMVUIFundBaseOrderForm::viewDidAppear(animated);
    // Looks up a code that is already in the field when the form appears. With an empty or partial
    // code OnInquireFundCode returns at its length check.
    qmv::Timer::singleShot(this, kLookupDelayMs, [this] { OnInquireFundCode(); });
}

void QMVUIFundBaseOUTView::ClearData()
{
    // The code goes too here, unlike in the on-exchange form, so the whole form is blank
    // afterwards.
    m_ntfCode->setNewString(QString());
    m_ntfCount->setNewString(QString());
    m_btfName->setText(QString());
    m_btfState->setText(QString());
    m_btfCanUse->setText(QString());
    m_btfPrice->setText(QString());
    m_nsGSDM.clear();
    m_sShownCode.clear();
}

void QMVUIFundBaseOUTView::DropShownFund()
{
    m_sShownCode.clear();
    // Without a company CheckAndConfirm refuses the order, so nothing can be confirmed until a
    // reply for the new code arrives. The typed amount is kept.
    m_nsGSDM.clear();
    m_btfName->setText(QString());
    m_btfState->setText(QString());
    m_btfPrice->setText(QString());
    // Shares to redeem are the former fund's.
    if (m_nFunctionID == QMVFundPage::OutRedeem)
        m_btfCanUse->setText(QString());
}

void QMVUIFundBaseOUTView::OnInquireFundCode()
{
    const QString code = m_ntfCode->text();
    if (code.size() != 6)
        return;
    // A product code must be known to the configuration, and with no configuration loaded every
    // product code is refused. This comes before the MayAsk gate, so the message appears even when
    // no request may be made.
    if (IsProduct(m_nQSID) && !(g_pSystermConfig && g_pSystermConfig->IsFundCodeEx(code)))
    {
        VugMsgBox(QMVTradeText::Title, "请输入正确的青穗理财产品代码！");
        return;
    }
    // A lookup is a request of the page: it needs the login, silently here.
    if (!MayAsk())
        return;
    m_sAskedCode = Std(code);
    m_pFundTradeComm->JJInquireFundCode(m_sAskedCode, "", int(m_nFunctionID), false);
}

void QMVUIFundBaseOUTView::dealInquireStockData(const QMVTradeResult& result)
{
    // name, net value, state, company, risk name, and the fund's code when
    // the reply names it.
    if (result.m_ayTexts.size() < 5)
        return;
    // An answer for another code than the one now typed is not this fund's.
    const QString answered = !ResultText(result, 5).isEmpty() ? ResultText(result, 5) : Text(m_sAskedCode);
    // Taking a late reply would pair its company code with the other code now typed, and the order
    // sends both.
    if (answered != m_ntfCode->text())
        return;
    m_sShownCode = Std(answered);
    m_btfName->setText(ResultText(result, 0));
    m_btfPrice->setText(ResultText(result, 1));
    m_btfState->setText(ResultText(result, 2));
    m_nsGSDM = ResultText(result, 3);
    qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnInquireFundCanUse(); });
}

void QMVUIFundBaseOUTView::CheckAndConfirm()
{
    // The level check comes before any field is read, and a false result ends the attempt with no
    // message from here. With no owner offering the check, the field checks follow directly.
    if (QMVFundLevelCheck* check = m_levelCheck.Get(); check && !check->SearchViewSendJJLevelCheck())
        return;
    const auto amount = CheckCodeAndAmount();
    if (!amount)
        return;
    // The company is empty before the first matching reply and again once the typed code has
    // changed.
    if (m_nsGSDM.isEmpty())
    {
        VugMsgBox(QMVTradeText::Title, "基金公司代码错误，请重新查询！");
        return;
    }
    ConfirmedOrder order;
    order.m_code = Std(m_ntfCode->text());
    order.m_company = Std(m_nsGSDM);
    order.m_amount = *amount;
    Confirm(order, {{m_lblCode->text(), m_ntfCode->text()},
                    {m_lblCount->text(), Text(order.m_amount)},
                    {m_lblName->text(), m_btfName->text()},
                    {m_lblPrice->text(), m_btfPrice->text()}});
}

void QMVUIFundBaseOUTView::SendOrder(const ConfirmedOrder& order)
{
    // The company code goes out with the order here, where the on-exchange form sends a price and
    // a holder account.
    m_pFundTradeComm->JJFundOUTTrade(order.m_code, order.m_company, order.m_amount, int(order.m_nFunctionID));
}

void QMVUIFundBaseOUTView::searchJJFXJB()
{
    // The answer comes back as RiskLevel in DealGetTradeDataSucc, which goes through
    // searchJJFXJBSucc to OnTrade; a successful search therefore carries on with the trade.
    if (IsCanTrade(false, nullptr))
        m_pFundTradeComm->SearchJJFXJB();
}

void QMVUIFundBaseOUTView::searchJJFXJBSucc()
{
    OnTrade();
}

void QMVUIFundBaseOUTView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    switch (result.m_nCode)
    {
    case QMVFundTradeCode::FundShares:
        dealInquireFundMoney(ResultText(result, 0));
        break;
    case QMVFundTradeCode::RiskLevel:
        searchJJFXJBSucc();
        break;
    // Codes not handled here must still reach the base class.
    default:
        QMVUIFundBaseOrderForm::DealGetTradeDataSucc(result);
        break;
    }
}
