/*
 * Runs the cash repayment form from fund inquiry to confirmed order. Showing the page or changing
 * the account asks for the funds; the answer fills the currency list, the rows behind it and the
 * column indexes that tell where each value lies. The chosen row then feeds the two read-only
 * amounts and, on confirmation, the account and currency code of the repayment. List position and
 * row index are the same number, so names and rows must stay in the same order.
 */
#include "screens/margin/QMVUIStockRZRQFundReturnView.h"

#include "screens/fund/QMVUIFundForm.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "ui/QMVUIGlobals.h"

namespace
{
using namespace QMVRZRQForm;

constexpr uint32_t kCurrencyPicker = 0;

// Column indexes start at -1, so a column that is not known counts as outside the row. A row of 5
// cells accepts 0 to 4.
bool InRow(const std::vector<std::string>& row, int column)
{
    return column >= 0 && column < int(row.size());
}

QString Cell(const std::vector<std::string>& row, int column)
{
    return InRow(row, column) ? QString::fromStdString(row[std::size_t(column)]).trimmed() : QString();
}
} // namespace

void QMVUIStockRZRQFundReturnView::viewDidLoad()
{
    QMVUIRZRQBaseForm::viewDidLoad();
    m_lblMoneyType = Caption(this, QStringLiteral("选择币种"));
    m_lblUseableMoney = Caption(this, QStringLiteral("可用金额"));
    m_lblNeedtoPay = Caption(this, QStringLiteral("需还款额"));
    m_lblVolume = Caption(this, QStringLiteral("还款金额"));
    T_KindOfMoneyType = Picker(
        this, QStringLiteral("请选择币种"), [this] { goSelectBZ(); }, &B_KindOfMoneyType);
    T_UseableMoney = Typed(this, QStringLiteral("可用金额"), 6, QMVTextType::Decimal);
    T_NeedToPay = Typed(this, QStringLiteral("需还款额"), 9, QMVTextType::Decimal);
    T_Volume = Typed(this, QStringLiteral("还款金额"), 8, QMVTextType::Decimal);
    // Both amounts come from the fund answer and are only for reading; the repayment amount is the
    // one figure the customer types.
    T_UseableMoney->setEnabled(false);
    T_NeedToPay->setEnabled(false);
    QMVFundForm::PaintGround(this);
    SetToolbarItems({{QStringLiteral("确定"), {}, [this] { doOk(); }}});
}

void QMVUIStockRZRQFundReturnView::LayoutForm()
{
    // T_Volume is the last field viewDidLoad creates, so once it is set the other fields and
    // captions exist too. A layout before that has nothing to place.
    if (!T_Volume)
        return;
    LayRows(this, QStringLiteral("现金还款"),
            {{m_lblMoneyType, T_KindOfMoneyType, B_KindOfMoneyType},
             {m_lblUseableMoney, T_UseableMoney},
             {m_lblNeedtoPay, T_NeedToPay},
             {m_lblVolume, T_Volume}});
}

void QMVUIStockRZRQFundReturnView::doQueryFundInfo()
{
    // A query goes only under the login the page needs.
    if (m_pRZRQTradeComm && QMVTradeGateInForce(pageType()))
        m_pRZRQTradeComm->doQueryFundInfo(int(g_nPageType));
}

void QMVUIStockRZRQFundReturnView::goSelectBZ()
{
    // Until a fund answer has arrived there are no currencies, and no sheet opens.
    if (pickerData.isEmpty())
        return;
    auto* picker = qmv::make<QMVCMyComboxView>(this);
    picker->setGeometry(rect());
    picker->SetCombox(kCurrencyPicker, pickerData, 0);
    picker->m_rcShowRect = QRect(T_KindOfMoneyType->mapTo(this, QPoint()), T_KindOfMoneyType->size());
    picker->setDelegate(this);
    picker->setTitle(QStringLiteral("选择币种"));
}

void QMVUIStockRZRQFundReturnView::OnComboxSel(uint32_t picker, int row, const QString& /*text*/)
{
    // Choosing the current row again changes nothing. The range is checked against the rows, not
    // the names, because the rows are what the selection indexes.
    if (picker != kCurrencyPicker || row < 0 || row >= int(m_ayGridData.size()) || row == m_nSelectIndex)
        return;
    m_nSelectIndex = row;
    OnSelectMoneyType(row);
}

// Reads m_nSelectIndex and ignores its argument, so callers must set the index first. With no
// rows, index 0 is already out of range and the fields stay as they are.
void QMVUIStockRZRQFundReturnView::OnSelectMoneyType(int /*unused*/)
{
    if (m_nSelectIndex < 0 || m_nSelectIndex >= int(m_ayGridData.size()))
        return;
    if (m_nSelectIndex < pickerData.size())
        T_KindOfMoneyType->setText(pickerData[m_nSelectIndex]);
    const auto& row = m_ayGridData[std::size_t(m_nSelectIndex)];
    if (InRow(row, m_nKYIndex))
        T_UseableMoney->setNewString(Cell(row, m_nKYIndex));
    if (InRow(row, m_nZFZIndex))
        T_NeedToPay->setNewString(Cell(row, m_nZFZIndex));
}

void QMVUIStockRZRQFundReturnView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode != QMVTradeCode::FundInquiry || !result.m_pRows || !result.m_pCells)
        return;
    DealQueryFundSucc(*result.m_pRows, *result.m_pCells);
}

void QMVUIStockRZRQFundReturnView::DealQueryFundSucc(const std::vector<std::vector<std::string>>& rows,
                                                     const std::vector<std::string>& names)
{
    // Rows and names are copied, so the form keeps its own data after the requester's result is
    // gone.
    m_ayGridData = rows;
    pickerData.clear();
    for (const std::string& name : names)
        pickerData << QString::fromStdString(name);
    // The column indexes are taken together with the rows they describe. ChosenRow reads them
    // later, and indexes from a different answer could point at the wrong cells.
    const QMVRZRQTradeComm& from = *m_pRZRQTradeComm;
    m_nMoneyType = from.m_nMoneyType;
    m_nMoneyUsableIndex = from.m_nMoneyUsableIndex;
    m_nZJAccountIndex = from.m_nZJAccountIndex;
    m_nCurrencyIndex = from.m_nCurrencyIndex;
    m_nZFZIndex = from.m_nZFZIndex;
    m_nKYIndex = from.m_nKYIndex;
    // Each answer puts the selection back on the first currency, since an old index need not mean
    // the same currency in the new rows.
    m_nSelectIndex = 0;
    OnSelectMoneyType(0);
}

std::optional<QMVUIStockRZRQFundReturnView::Repayment> QMVUIStockRZRQFundReturnView::ChosenRow() const
{
    if (m_nSelectIndex < 0 || m_nSelectIndex >= int(m_ayGridData.size()))
        return std::nullopt;
    const auto& row = m_ayGridData[std::size_t(m_nSelectIndex)];
    if (row.empty())
        return std::nullopt;
    // Only the account and currency code are read below, but the row must reach all five columns.
    // With 4 cells and one index at 4 there is no repayment, rather than one built from a cut-off
    // row.
    for (int column : {m_nZJAccountIndex, m_nCurrencyIndex, m_nZFZIndex, m_nKYIndex, m_nMoneyType})
        if (!InRow(row, column))
            return std::nullopt;
    Repayment chosen;
    chosen.m_account = Cell(row, m_nZJAccountIndex).toStdString();
    chosen.m_moneyType = Cell(row, m_nMoneyType).toStdString();
    // A repayment without an account is never offered for confirmation. The amount is left for
    // CheckInput to fill in.
    if (chosen.m_account.empty())
        return std::nullopt;
    return chosen;
}

void QMVUIStockRZRQFundReturnView::doOk()
{
    if (IsCanTrade(true, nullptr))
        CheckInput();
}

void QMVUIStockRZRQFundReturnView::CheckInput()
{
    // One question at a time: a box already up keeps its own repayment.
    if (m_confirm.IsOpen())
        return;
    if (T_KindOfMoneyType->text().isEmpty())
        return (void)VugMsgBox(QMVTradeText::Title, "请选择币种类别！");
    if (T_Volume->text().isEmpty())
        return (void)VugMsgBox(QMVTradeText::Title, "请输入还款金额！");
    std::optional<Repayment> repayment = ChosenRow();
    if (!repayment)
        return;
    // Text that does not parse, a negative number and zero are all refused here, so the
    // confirmation is reached only with an amount above zero.
    const auto amount = qmv::Decimal::Parse(T_Volume->text().toStdString());
    if (!amount || amount->IsNegative() || amount->IsZero())
        return (void)VugMsgBox(QMVTradeText::Title, "输入金额无效");
    repayment->m_amount = *amount;
    // The amount shown is the parsed value turned back into text, not the raw input, so the
    // customer confirms the same number that is stored for sending.
    const QString text =
        QStringLiteral(" 委托帐号:%1\r\n 币种类别:%2\r\n 可用金额:%3\r\n 需还款额:%4\r\n 还款金额:%5\r\n "
                       "\r\n 确认还款?\r\n")
            .arg(QString::fromStdString(repayment->m_account), T_KindOfMoneyType->text(), T_UseableMoney->text(),
                 T_NeedToPay->text(), QString::fromStdString(amount->ToString()));
    m_confirm.Show(*repayment, text, this);
}

void QMVUIStockRZRQFundReturnView::alertViewClickedButtonAtIndex(int tag, int buttonIndex)
{
    // One answer per confirmation: the repayment it shows goes at most once.
    const std::optional<Repayment> repayment = m_confirm.Answer(tag, buttonIndex);
    if (!repayment)
        return;
    // The login is tested again because it can end while the box is open. The answer has been
    // taken by then, so after a new login the customer must confirm afresh.
    if (!QMVTradeGateInForce(pageType()))
        return (void)VugMsgBox(QMVTradeText::Title, QMVTradeText::LoggedOut);
    m_pRZRQTradeComm->doFundReturn(repayment->m_account, repayment->m_amount, repayment->m_moneyType);
}

void QMVUIStockRZRQFundReturnView::ClearInterface()
{
    // The box is closed before the fields are emptied, as its repayment belongs to the account
    // being left.
    m_confirm.Close();
    m_ayGridData.clear();
    pickerData.clear();
    m_nSelectIndex = 0;
    T_KindOfMoneyType->setText(QString());
    T_UseableMoney->setNewString(QString());
    T_NeedToPay->setNewString(QString());
    T_Volume->setNewString(QString());
    // Asked last, so that the answer fills a form already emptied. Until it comes, the empty
    // currency field makes CheckInput stop at its first message.
    doQueryFundInfo();
}
