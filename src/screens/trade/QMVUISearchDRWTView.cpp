/*
 * Lists orders in the query grid and withdraws the chosen one after a confirmation. InitComm
 * creates the requester and starts the query; its result comes back through DealGetTradeDataSucc,
 * which takes over the column positions and refills the grid. Operator marks the chosen order in
 * m_marked and opens the question, and OnAlertAnswer either sends that marked order or drops it. A
 * report of a completed withdrawal loads the page again after a delay.
 */
#include "screens/trade/QMVUISearchDRWTView.h"

#include "foundation/QMVCHqDataBuffer.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "ui/QMVUIGlobals.h"

#include <cstring>

namespace
{

constexpr int kReloadDelayMs = 1000;

void CopyCut(char (&field)[64], const std::string& text)
{
    // Zeroing the field first supplies the terminator, since at most 63 bytes are copied; a text
    // of 70 bytes loses its last 7.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

} // namespace

void QMVUISearchDRWTView::InitData()
{
    QMVUIBaseSearchView::InitData();
    // -1 stands for a column not yet known. Until a result supplies the account and order-number
    // columns, no row can be withdrawn.
    m_nDrawIndex = -1;
    m_nContactIndex = -1;
    m_nAccountIndex = -1;
}

void QMVUISearchDRWTView::InitComm()
{
    SetRequester(std::make_unique<QMVJYSearchDRWTComm>());
    m_pJYSearchComm->RequestDRWT(int(g_nPageType));
}

void QMVUISearchWithdrawView::InitComm()
{
    // Must come first: it installs the requester that the next line uses.
    QMVUISearchDRWTView::InitComm();
    m_pJYSearchComm->RequestWithDraw(int(g_nPageType));
}

QMVJYSearchDRWTComm* QMVUISearchDRWTView::WithdrawRequester() const
{
    // The cast relies on InitComm having installed this requester type; a subclass installing
    // another must override the users of this method too. Null stays null.
    return static_cast<QMVJYSearchDRWTComm*>(m_pJYSearchComm.get());
}

std::vector<qmv::BarItem> QMVUISearchDRWTView::ToolbarItems()
{
    std::vector<qmv::BarItem> items = PagingToolbarItems();
    items.push_back({QStringLiteral("撤单"), {}, [this] { Operator(); }});
    return items;
}

std::optional<BatchWithdraw> QMVUISearchDRWTView::ChosenOrder() const
{
    const auto& rows = GridRows();
    if (m_nSelectRow < 0 || m_nSelectRow >= int(rows.size()) || m_nAccountIndex < 0 || m_nContactIndex < 0)
        return std::nullopt;
    const auto& row = rows[std::size_t(m_nSelectRow)];
    // A row may hold fewer cells than the column positions suggest, so each row is measured before
    // it is read.
    if (m_nAccountIndex >= int(row.size()) || m_nContactIndex >= int(row.size()))
        return std::nullopt;
    BatchWithdraw record{};
    record.m_nKind = pageType() == 4561 || pageType() == 4564 ? 2 : 0;
    CopyCut(record.m_account, row[std::size_t(m_nAccountIndex)]);
    CopyCut(record.m_contact, row[std::size_t(m_nContactIndex)]);
    return record;
}

bool QMVUISearchDRWTView::GetOperatorAndShowMessage(int mode, QMVCHqDataBuffer* text, int32_t key)
{
    if (mode == 0)
    {
        if (!text)
            return false;
        const auto& rows = GridRows();
        if (m_nSelectRow < 0 || m_nSelectRow >= int(rows.size()) || m_nAccountIndex < 0 || m_nContactIndex < 0)
            return false;
        const auto& row = rows[std::size_t(m_nSelectRow)];
        if (m_nDrawIndex >= 0 && m_nDrawIndex < int(row.size()))
        {
            const std::string& flag = row[std::size_t(m_nDrawIndex)];
            // A blank flag refuses without a word, while "否" tells the customer why. When the flag
            // column is unknown or past the row's end, this check is skipped.
            if (flag.empty() || flag == " ")
                return false;
            if (flag == "否")
            {
                VugMsgBox(QMVTradeText::Title, "该委托不可撤！");
                return false;
            }
        }
        // The order asked about is the one withdrawn, whatever is reloaded
        // under the question.
        m_marked = ChosenOrder();
        if (!m_marked)
            return false;
        text->AddStr("您确定对所选委托进行撤单处理吗？");
        return true;
    }
    // The order marked when "撤单" was pressed, whatever has been reloaded
    // under the open confirmation since.
    if (!m_marked)
        return false;
    BatchWithdraw record = *m_marked;
    // Cleared before the login check, so a failed attempt uses up the mark too and "撤单" has to be
    // pressed again.
    m_marked.reset();
    // A login that has lapsed under the confirmation sends nothing.
    if (!IsCanTrade(false, nullptr))
        return false;
    QMVJYSearchDRWTComm* requester = WithdrawRequester();
    if (!requester)
        return false;
    if (text && key > 0)
    {
        // The caller sends it and takes its answer under its own key.
        record.m_nKey = key;
        text->Empty();
        // The account and the order number travel inside one list value.
        const auto fits = [](std::string_view value)
        { return QMVTradeValueSafe(value) && value.find_first_of(",;") == std::string_view::npos; };
        if (!fits(record.m_account) || !fits(record.m_contact) ||
            QMVExchangeDealRequest::GetBatchWithdraw(&record, 1, text) <= 0)
        {
            // Emptied again so that the caller is not left with part of a request.
            text->Empty();
            QMVTradeMessage(QMVTradeText::BadChars);
            return false;
        }
        return true;
    }
    record.m_nKey = requester->m_nKey;
    requester->setM_pBatchWithDraw(record);
    return requester->RequestWithDraw();
}

void QMVUISearchDRWTView::Operator()
{
    if (!IsCanTrade(true, nullptr))
        return;
    QMVCHqDataBuffer text;
    if (!GetOperatorAndShowMessage(0, &text))
        return;
    m_confirm = VugMsgBox6(QString::fromUtf8(QMVTradeText::Title), text.GetNsString(), this, kWithdrawTag, 1);
}

void QMVUISearchDRWTView::OnAlertAnswer(int tag, int buttonIndex)
{
    if (tag != kWithdrawTag)
        return;
    // Button 0 confirms; any other answer forgets the order.
    if (buttonIndex == 0)
        GetOperatorAndShowMessage(1, nullptr);
    else
        m_marked.reset();
}

void QMVUISearchDRWTView::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    if (result.m_nCode == QMVTradeCode::QueryPage && result.m_pSender)
        DealGetSearchDataSucc(*result.m_pSender);
    else if (result.m_nCode == QMVTradeCode::Withdrawn)
    {
        OnDealOtherDataSucc();
    }
}

void QMVUISearchDRWTView::DealGetSearchDataSucc(const QMVBaseJYComm& requester)
{
    // The columns are stored before the refill because the order-number column is what the chosen
    // row is found by.
    m_nAccountIndex = requester.m_nAccountIndex;
    m_nContactIndex = requester.m_nContactIndex;
    m_nDrawIndex = requester.m_nDrawIndex;
    m_chosen.Refill(*this, m_nContactIndex, [&] { TakeSearchData(requester); });
}

void QMVUISearchDRWTView::OnSelectLine(QObject* sender, int row)
{
    QMVUIBaseSearchView::OnSelectLine(sender, row);
    m_chosen.Remember(GridRows(), row, m_nContactIndex);
}

void QMVUISearchDRWTView::ClearInterface()
{
    // The mark goes before the open question is answered, so that the answer finds no order to
    // send.
    m_marked.reset();
    m_chosen.Forget();
    if (m_confirm)
        m_confirm->answer(1);
    QMVUIBaseSearchView::ClearInterface();
}

void QMVUISearchDRWTView::OnDealOtherDataSucc()
{
    qmv::Timer::singleShot(this, kReloadDelayMs, [this] { LoadPage(); });
}
