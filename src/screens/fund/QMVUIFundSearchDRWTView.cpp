/*
 * Shows the fund orders and withdraws the chosen one. Withdraw() checks the selected row, copies
 * what the request needs into m_marked and opens a confirmation; OnAlertAnswer() leads on to
 * OnWithdraw(), which sends the copy. A successful withdrawal reloads the list after a pause. The
 * column numbers come from the requester with each of its answers, and m_chosen carries the
 * selection across reloads by order number. The grid filler at the top also serves the other fund
 * lists.
 */
#include "screens/fund/QMVUIFundSearchDRWTView.h"

#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "ui/QMVUIGlobals.h"

#include <algorithm>

namespace
{

constexpr int kReloadDelayMs = 1000;
constexpr int kStepDelayMs = 100;
constexpr const char* kNotCancellable = "该委托不可撤！";

QStringList ToList(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list.push_back(QString::fromStdString(text));
    return list;
}

// A cell the grid shows as blank holds no value.
bool HasValue(const std::string& cell)
{
    return !cell.empty() && cell != " ";
}

} // namespace

void QMVFundFillGrid(QMVUIBaseSearchView& view, const QMVBaseJYComm& requester)
{
    // Each fill starts with row 0 selected; a page that wants to keep its choice has to restore it
    // afterwards.
    view.m_nSelectRow = 0;
    view.m_ayHeaderData = ToList(requester.m_ayHeaderData);
    view.m_ayFirstColData = ToList(requester.m_ayFirstColData);
    view.m_ayScrollerData.clear();
    for (const auto& row : requester.m_ayScrollerData)
        view.m_ayScrollerData.push_back(ToList(row));
    view.m_nsTopLeftData = QString::fromStdString(requester.m_nsTopLeftData);
    // Comes last, when headers, first column, cells and corner text all belong to the same answer.
    view.CreateAllViews();
}

void QMVUIFundSearchDRWTView::InitData()
{
    QMVUIBaseSearchView::InitData();
    for (int* column : {&m_nContactIndex, &m_nDrawIndex, &m_nJJAccountIndex, &m_nAmountIndex, &m_nFEAmountIndex,
                        &m_nDateIndex, &m_nIsJERG, &m_nJJDMIndex, &m_nJJMCIndex, &m_nJJGSDMIndex})
        *column = -1;
}

void QMVUIFundSearchDRWTView::InitComm()
{
    // Takes the place of the base's InitComm(), which is not called. FundRequester() casts without
    // a check and relies on the requester being of this type.
    SetRequester(std::make_unique<QMVJYFundSearchDRWTComm>());
    m_pJYSearchComm->RequestDRWT(int(g_nPageType));
}

void QMVUIFundSearchWithdrawView::InitComm()
{
    // The base has to run first, as it makes the requester that the next line uses.
    QMVUIFundSearchDRWTView::InitComm();
    m_pJYSearchComm->RequestWithDraw(int(g_nPageType));
}

QMVJYFundSearchDRWTComm* QMVUIFundSearchDRWTView::FundRequester() const
{
    return static_cast<QMVJYFundSearchDRWTComm*>(m_pJYSearchComm.get());
}

std::vector<qmv::BarItem> QMVUIFundSearchDRWTView::ToolbarItems()
{
    std::vector<qmv::BarItem> items = PagingToolbarItems();
    items.push_back({QStringLiteral("撤单"), {}, [this] { Withdraw(); }});
    return items;
}

void QMVUIFundSearchDRWTView::Withdraw()
{
    const auto& rows = GridRows();
    if (m_nSelectRow < 0 || m_nSelectRow >= int(rows.size()))
        return;
    if (!IsCanTrade(true, nullptr))
        return;
    const auto& row = rows[std::size_t(m_nSelectRow)];
    // A list without this column skips the flag test and is judged by the columns below.
    if (m_nDrawIndex >= 0 && m_nDrawIndex < int(row.size()))
    {
        const std::string& flag = row[std::size_t(m_nDrawIndex)];
        // A blank flag ends the press without a message, while "否" is answered with one.
        if (!HasValue(flag))
            return;
        if (flag == "否")
        {
            VugMsgBox(QMVTradeText::Title, kNotCancellable);
            return;
        }
    }
    // Every column the withdrawal names, and a value in each that must have one.
    const int columns[] = {m_nJJGSDMIndex, m_nDateIndex, m_nContactIndex, m_nJJAccountIndex};
    const bool known = std::all_of(std::begin(columns), std::end(columns),
                                   [&row](int column) { return column >= 0 && column < int(row.size()); });
    if (!known || !HasValue(row[std::size_t(m_nContactIndex)]) || !HasValue(row[std::size_t(m_nJJAccountIndex)]))
    {
        VugMsgBox(QMVTradeText::Title, kNotCancellable);
        return;
    }
    const auto value = [&row](int column)
    {
        const std::string& cell = row[std::size_t(column)];
        // The grid's single space for a blank cell must not reach the request as if it were a
        // value.
        return HasValue(cell) ? cell : std::string();
    };
    // The values are copied, not the row number, because a reload under the confirmation can put
    // another order at that row.
    m_marked =
        MarkedOrder{value(m_nJJAccountIndex), value(m_nContactIndex), value(m_nDateIndex), value(m_nJJGSDMIndex)};
    m_confirm = VugMsgBox6(QString::fromUtf8(QMVTradeText::Title), QStringLiteral("您确定对所选委托进行撤单处理吗？"),
                           this, kWithdrawTag, 1);
}

void QMVUIFundSearchDRWTView::OnAlertAnswer(int tag, int buttonIndex)
{
    if (tag != kWithdrawTag)
        return;
    // Button 0 confirms; any other answer drops the marked order.
    if (buttonIndex != 0)
    {
        m_marked.reset();
        return;
    }
    // If the account changes during this pause, ClearInterface() empties m_marked and OnWithdraw()
    // sends nothing.
    qmv::Timer::singleShot(this, kStepDelayMs, [this] { OnWithdraw(); });
}

void QMVUIFundSearchDRWTView::OnWithdraw()
{
    // The order marked when "撤单" was pressed, whatever has been reloaded
    // under the confirmation since.
    if (!m_marked)
        return;
    const MarkedOrder order = *m_marked;
    // Emptied before the check and the request, so a second call finds no order, and one refused
    // by the check has to be marked again.
    m_marked.reset();
    // Asked again, since the right to trade may have ended while the confirmation was open.
    if (!IsCanTrade(false, nullptr))
        return;
    if (QMVJYFundSearchDRWTComm* requester = FundRequester())
        requester->RequestJJWithDraw(order.m_account, order.m_contact, order.m_date, order.m_company);
}

void QMVUIFundSearchDRWTView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode == QMVTradeCode::QueryPage && result.m_pSender)
        DealGetSearchDataSucc(*result.m_pSender);
    else if (result.m_nCode == QMVTradeCode::Withdrawn)
        OnDealOtherDataSucc();
}

void QMVUIFundSearchDRWTView::DealGetSearchDataSucc(const QMVBaseJYComm& requester)
{
    // The columns are renewed before Refill() below, which is given the order number's column to
    // find the chosen order by.
    if (const QMVJYFundSearchDRWTComm* fund = FundRequester(); fund && &requester == fund)
    {
        m_nContactIndex = fund->m_nContactIndex;
        m_nDrawIndex = fund->m_nDrawIndex;
        m_nJJAccountIndex = fund->m_nJJAccountIndex;
        m_nAmountIndex = fund->m_nAmountIndex;
        m_nFEAmountIndex = fund->m_nFEAmountIndex;
        m_nDateIndex = fund->m_nDateIndex;
        m_nIsJERG = fund->m_nIsJERG;
        m_nJJDMIndex = fund->m_nJJDMIndex;
        m_nJJMCIndex = fund->m_nJJMCIndex;
        m_nJJGSDMIndex = fund->m_nJJGSDMIndex;
    }
    // QMVFundFillGrid() puts the selection back to row 0, so it runs inside Refill(), which can
    // restore the chosen order around it.
    m_chosen.Refill(*this, m_nContactIndex, [&] { QMVFundFillGrid(*this, requester); });
}

void QMVUIFundSearchDRWTView::OnSelectLine(QObject* sender, int row)
{
    QMVUIBaseSearchView::OnSelectLine(sender, row);
    m_chosen.Remember(GridRows(), row, m_nContactIndex);
}

void QMVUIFundSearchDRWTView::OnDealOtherDataSucc()
{
    // The pause lies between the accepted withdrawal and the new query for the list.
    qmv::Timer::singleShot(this, kReloadDelayMs, [this] { LoadPage(); });
}

void QMVUIFundSearchDRWTView::ClearInterface()
{
    m_marked.reset();
    m_chosen.Forget();
    // Answers an open confirmation with button 1, which OnAlertAnswer() takes as a refusal. The
    // pointer is null once the alert is gone.
    if (m_confirm)
        m_confirm->answer(1);
    QMVUIBaseSearchView::ClearInterface();
}
