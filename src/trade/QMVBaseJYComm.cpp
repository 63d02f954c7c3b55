/*
 * Carries a trade request from its text to the reply and keeps the table a query brings back. A
 * request is built into m_strSending, parked with m_cSend set to 1, and handed to the link in
 * OnRequestData. Replies enter at OnCommNotify, are matched by m_nKey, and go on to the table code
 * or a handler, which reports to the delegate through SendResult. A wait ends by its reply, a
 * time-out, a lost link or RemoveComm. Requests that move money have a wait of their own, so that
 * a query's answer cannot end it.
 */
#include "trade/QMVBaseJYComm.h"

#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "trade/QMVFundRows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// Zeroes the whole field and copies at most size - 1 bytes, so a terminator remains: a 64-byte
// field keeps 63 bytes of a longer text. The size must be at least 1, since size - 1 would wrap at
// zero.
void CopyText(char* field, std::size_t size, std::string_view text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size - 1, text.size()));
}

// A null or empty cell becomes a single space, which CreateGridData compares against to recognise
// a blank.
std::string CellText(const QMVCHqDataBuffer* cell)
{
    if (!cell || cell->IsEmpty())
        return " ";
    return std::string(cell->View());
}

} // namespace

void QMVTradeMessage(std::string_view text)
{
    // The view need not end in a zero byte, and the message box takes a plain C string.
    const std::string copy(text);
    VugMsgBox(QMVTradeText::Title, copy.c_str());
}

void QMVShowRefusal(const QMVCJyDataParse& reply)
{
    if (const char* message = reply.GetErrorMessage())
    {
        QMVTradeMessage(message);
        return;
    }
    QMVTradeMessage("操作失败，错误号：" + std::to_string(reply.GetErrorNo()));
}

// Refuses CR, LF and the zero byte. Request text is made of lines such as "Direction=1\r\n", so a
// line break inside a value would begin a line of its own. An empty value passes.
bool QMVTradeValueSafe(std::string_view value)
{
    // The length 3 is given because a view built from the literal alone would end before the zero
    // byte.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

QMVBaseJYComm::QMVBaseJYComm()
    : m_nKey(QMVNewCommKey())
{
}

// The derived part is already gone here, so the virtual OnAnswersLost that RemoveComm calls
// resolves to the base's version, not to an override.
QMVBaseJYComm::~QMVBaseJYComm()
{
    RemoveComm();
}

// Picks the link afresh from m_bCommEx at each call. The result can be null, which callers check.
QMVCExchangeComm* QMVBaseJYComm::Link() const
{
    return m_bCommEx ? g_pExchangeCommRZ : g_pExchangeComm;
}

void QMVBaseJYComm::AddComm()
{
    QMVCExchangeComm* link = Link();
    if (!link)
        return;
    link->Add(this);
    m_bRegistered = true;
    // Drops the earlier connection first, so that a second AddComm does not deliver each link
    // event twice. The lambda holds this object's bare pointer, which is why RemoveComm must
    // disconnect before the object goes.
    QObject::disconnect(m_linkWatch);
    QMVCCommDataManager* manager = m_bCommEx ? g_pExchangeCommManagerRZ : g_pExchangeCommManager;
    if (manager)
        m_linkWatch = QObject::connect(manager, &QMVCCommDataManager::commEvent, manager,
                                       [this](int event, int) { OnLinkEvent(event); });
}

void QMVBaseJYComm::RemoveComm()
{
    QObject::disconnect(m_linkWatch);
    if (m_bRegistered)
    {
        // Both links: m_bCommEx may have changed since AddComm.
        if (g_pExchangeComm)
            g_pExchangeComm->Remove(this);
        if (g_pExchangeCommRZ)
            g_pExchangeCommRZ->Remove(this);
        m_bRegistered = false;
    }
    // Ends the wait without a message but still stops the progress. This runs for a requester that
    // was not registered as well.
    EndWait(false);
    OnAnswersLost(false);
}

void QMVBaseJYComm::OnLinkEvent(int event)
{
    if (event == QMVCommEvent::ConnectFailed || event == QMVCommEvent::Disconnected)
    {
        // A link closed on purpose leaves nothing to try again: the query it
        // cut off ends quietly, and only an order that may have gone out is
        // still told. "通信中断" there would stand over the next screen and
        // hold the customer's next touch.
        const QMVCCommDataManager* manager = m_bCommEx ? g_pExchangeCommManagerRZ : g_pExchangeCommManager;
        // Without a manager the loss counts as unplanned. Example: a link closed on purpose with a
        // query waiting passes false to EndWait; with an order that has already left, it passes
        // true.
        const bool closedOnPurpose = manager && !manager->IsWanted();
        EndWait(!closedOnPurpose || (m_bMoneyWait && !m_bMoneyUnsent));
        OnAnswersLost(true);
    }
}

// A time-out is told with the same text as a lost link, including the extra line for a money
// request that has left.
void QMVBaseJYComm::OnTimeOut()
{
    EndWait(true);
}

void QMVBaseJYComm::EndWait(bool message)
{
    // The flags are read into locals before the calls below reset them. With nothing pending the
    // method returns silently, so a disconnect that follows a query's time-out shows no second
    // message.
    const bool pending = m_cWaitRecvData || m_cSend || m_bMoneyWait || m_bAnswerDue;
    m_bAnswerDue = false;
    // Only a wait this requester started holds the screen's progress.
    const bool shown = m_cWaitRecvData != 0;
    // A money request that never left cannot have gone through.
    const bool money = m_bMoneyWait && !m_bMoneyUnsent;
    AnswerMoneyWait();
    // Without the text and the mark, a later ready event has nothing to send, so a request
    // reported as lost does not go out afterwards.
    m_strSending.Empty();
    m_cSend = 0;
    if (!pending)
        return;
    m_cWaitRecvData = 0;
    if (CJYBaseMSg* delegate = Delegate(); delegate && shown)
        delegate->StopProcessBar();
    if (!message || m_bQuiet)
        return;
    std::string text = QMVTradeText::LinkLost;
    if (money)
    {
        text += '\n';
        text += QMVTradeText::MayHaveGone;
    }
    QMVTradeMessage(text);
}

// The delegate's life token is kept beside the bare pointer, as a weak reference that does not
// extend the delegate's life.
void QMVBaseJYComm::setm_pDelegate(CJYBaseMSg* delegate)
{
    m_pDelegate = delegate;
    m_delegateAlive = delegate ? delegate->AliveToken() : std::weak_ptr<const bool>();
}

// Gives null once the token has expired or its flag is false. Reach the delegate through this
// method, not through m_pDelegate, which may point to a closed screen.
CJYBaseMSg* QMVBaseJYComm::Delegate() const
{
    const auto alive = m_delegateAlive.lock();
    return alive && *alive ? m_pDelegate : nullptr;
}

void QMVBaseJYComm::LogoutOnExitError(int errorNo)
{
    if (QMVExchangeDealRequest::IsExitError(errorNo))
        if (CJYBaseMSg* delegate = Delegate())
            delegate->OnNeedLoginout(true);
}

void QMVBaseJYComm::Refused(const QMVCJyDataParse& reply)
{
    QMVShowRefusal(reply);
    LogoutOnExitError(reply.GetErrorNo());
}

// Call this while m_strSending still holds the request, because the request number is read from
// that text. m_cSend at 1 means the text is still parked; a loss before it leaves is then told
// without the line saying it may have gone through.
void QMVBaseJYComm::MarkMoneyWait()
{
    m_bMoneyWait = true;
    m_bMoneyUnsent = m_cSend == 1;
    m_nMoneyReqno = QMVExchangeDealRequest::ReqnoOf(m_strSending.View());
}

void QMVBaseJYComm::AnswerMoneyWait(const QMVCJyDataParse& reply)
{
    // A reply without a request number is taken as the answer.
    const int reqno = reply.GetReqno();
    // Example: while request 41 is awaited, a reply numbered 40 leaves the wait alone, and 41 or 0
    // ends it. If the sent text gave no number, any reply that reaches this point ends it.
    if (m_nMoneyReqno != 0 && reqno != 0 && reqno != m_nMoneyReqno)
        return;
    AnswerMoneyWait();
}

// For a request the caller has already handed to the link, with that call's result in sent.
// Returns whether an answer is now awaited. m_strSending must still hold the text: an empty one is
// reported as a value that could not be sent, and MarkMoneyWait reads the number from it.
bool QMVBaseJYComm::SentAtOnce(int sent, bool money)
{
    bool awaited = false;
    if (m_strSending.GetLength() <= 0)
        QMVTradeMessage(QMVTradeText::BadChars);
    else if (sent <= 0)
        QMVTradeMessage(QMVTradeText::LinkLost);
    else
    {
        OnSendDataStatus(false);
        if (money)
            MarkMoneyWait();
        awaited = true;
    }
    // Emptied on both outcomes, so the text cannot go out again on a ready event.
    m_strSending.Empty();
    return awaited;
}

void QMVBaseJYComm::OnRecvDataStatus()
{
    // The answer to a query cannot end the wait of an order, withdrawal or
    // transfer sent before it: that wait keeps its progress and time-out.
    if (m_bMoneyWait)
        return;
    // Nothing awaited (an answer to a request sent without progress, or one
    // that comes after its wait ended): the progress is not this reply's.
    if (!m_cWaitRecvData)
        return;
    m_cWaitRecvData = 0;
    if (CJYBaseMSg* delegate = Delegate())
        delegate->StopProcessBar();
}

void QMVBaseJYComm::OnSendDataStatus(bool reconnect)
{
    // An order's text has already gone out: marking it as waiting would send
    // it a second time on the next ready event.
    if (reconnect)
    {
        // A money request that had not left yet is replaced by this text.
        if (m_bMoneyUnsent)
            AnswerMoneyWait();
        // OnRequestData sends only when this is 1, so the mark is set before the link is asked
        // for.
        m_cSend = 1;
        QMVCCommDataManager::InitExchangeComm(QString(), 0, false);
    }
    // One progress for one wait: a second request before the answer (which
    // replaces the text that waits) raises it no further, unless the wait's
    // overlay was tapped away or replaced.
    if (CJYBaseMSg* delegate = Delegate(); delegate && (!m_cWaitRecvData || !delegate->HoldsProcessBar()))
        delegate->StarProcessBar(1);
    // Set after the test above, which needs the old value to tell a first request from one that
    // replaces a waiting text.
    m_cWaitRecvData = 1;
}

// The point where a parked text leaves, at most once: the text and the mark are cleared whether or
// not the link took it, so a failed send is not repeated on the next event.
unsigned QMVBaseJYComm::OnRequestData(int /*wParam*/, const CNI_General* /*event*/)
{
    QMVCExchangeComm* link = Link();
    if (link && m_cSend == 1 && m_strSending.GetLength() > 0)
    {
        // Once the link has taken the bytes, the request may have reached the server, and a later
        // loss must say so.
        if (link->SendData(m_strSending.m_lpszBuffer(), m_strSending.GetLength()) > 0)
            m_bMoneyUnsent = false;
        m_strSending.Empty();
    }
    // A money request that could not leave is dropped with its text.
    if (m_bMoneyUnsent)
        AnswerMoneyWait();
    m_cSend = 0;
    return 0;
}

// Returns the fallback when the name is absent, the value is empty or it does not parse. A sent
// "0" is a real value and comes back as 0.
int QMVBaseJYComm::ReadInt(const QMVCJyDataParse& reply, const char* key, int fallback)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    if (!value || value->IsEmpty())
        return fallback;
    int32_t out = 0;
    return qmv::ParseInt(value->View(), out) ? out : fallback;
}

// Returns 0 for a reply with another key, 1 once handled, and for a refusal the delegate's own
// answer, or 0 without a delegate.
unsigned QMVBaseJYComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    // Every request of a query requester but its query moves money: a
    // withdrawal, a repo order or a sweep between fund accounts.
    const bool query = m_QuestInfo.m_action[0] && reply->IsAction(m_QuestInfo.m_action);
    if (!query)
        AnswerMoneyWait(*reply);
    // Must follow AnswerMoneyWait, since an open money wait makes it return early and leave the
    // progress running.
    OnRecvDataStatus();
    const int errorNo = reply->GetErrorNo();
    // Only negative numbers are refusals; zero and positive ones go on to the handlers.
    if (errorNo < 0)
    {
        QMVShowRefusal(*reply);
        if (CJYBaseMSg* delegate = Delegate())
            return delegate->OnDealError(errorNo);
        return 0;
    }
    if (query)
    {
        // A refused table leaves everything as it was, column indexes too.
        const std::vector<int> columns = ColumnState();
        // Runs before CreateGridData, which needs the new column indexes to filter and cut the
        // rows. That is why the old ones are saved beforehand and put back if the table is
        // refused.
        DealOtherSearchData(*reply);
        if (!CreateGridData(*reply))
            SetColumnState(columns);
    }
    else if (reply->IsAction("343"))
    {
        if (const char* message = reply->GetErrorMessage())
            QMVTradeMessage(message);
        // Queries again from the first page. LoadPage does nothing during a wait, so this relies
        // on OnRecvDataStatus having ended it above.
        LoadPage();
    }
    else if (reply->IsAction("80"))
        DealWithPWDData(*reply);
    else if (reply->IsAction("20107"))
        dealWithMessageLevelData(*reply);
    else if (reply->IsAction("10113"))
        dealWithMessageData(*reply);
    else
        DealOtherData(*reply);
    return 1;
}

// The order of the twelve values is shared with SetColumnState; a field added or moved in one must
// be changed in the other, along with the size check there.
std::vector<int> QMVBaseJYComm::ColumnState() const
{
    return {m_nDrawInFirstCol, m_nNotDrawInFirstColIndex, m_nCodeIndex, m_nKYIndex, m_nStockNumIndex,
            m_nAccountIndex,   m_nContactIndex,           m_nDrawIndex, m_nYingKui, m_nMaxCount,
            m_nDealNoIndex,    m_nDealDateIndex};
}

void QMVBaseJYComm::SetColumnState(const std::vector<int>& s)
{
    if (s.size() < 12)
        return;
    m_nDrawInFirstCol = s[0];
    m_nNotDrawInFirstColIndex = s[1];
    m_nCodeIndex = s[2];
    m_nKYIndex = s[3];
    m_nStockNumIndex = s[4];
    m_nAccountIndex = s[5];
    m_nContactIndex = s[6];
    m_nDrawIndex = s[7];
    m_nYingKui = s[8];
    m_nMaxCount = s[9];
    m_nDealNoIndex = s[10];
    m_nDealDateIndex = s[11];
}

void QMVBaseJYComm::DealOtherSearchData(const QMVCJyDataParse& reply)
{
    // Only the first page sets the layout; later pages are read with the indexes it left.
    if (m_nStartPos != 0)
        return;
    m_nDrawInFirstCol = ReadInt(reply, "DrawFirstCol", 0);
    m_nNotDrawInFirstColIndex = ReadInt(reply, "NoDrawFirstColIndex", -1);
    // The last name present wins: with StockIndex 1 and FundCodeIndex 3 the result is 3. With none
    // of them the current index stays.
    for (const char* key : {"StockIndex", "StockCodeIndex", "FundCodeIndex"})
        m_nCodeIndex = ReadInt(reply, key, m_nCodeIndex);
    m_nKYIndex = ReadInt(reply, "KYIndex", m_nKYIndex);
    m_nStockNumIndex = ReadInt(reply, "StockNumIndex", m_nStockNumIndex);
    m_nAccountIndex = ReadInt(reply, "AccountIndex", -1);
    m_nContactIndex = ReadInt(reply, "ContactIndex", -1);
    m_nDrawIndex = ReadInt(reply, "DrawIndex", -1);
}

// Builds rows and titles in locals, then swaps them in, so a refused table can be undone. Returns
// false if the rows do not fit the titles.
bool QMVBaseJYComm::CreateGridData(const QMVCJyDataParse& reply)
{
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> titles = m_ayTitleData;
    if (m_nStartPos == 0)
        titles.clear();
    const int maxCount = m_nMaxCount;
    // A reply without the name keeps the earlier total; a value that is present but unreadable
    // gives 0.
    if (reply.GetByName("MaxCount"))
        m_nMaxCount = ReadInt(reply, "MaxCount", 0);
    const int typeColumn = ReadInt(reply, "AccounttypeIndex", -1);
    const auto& rows = reply.m_ayRetGrid;
    const int taken = QMVAskedGridRows(m_QuestInfo, rows.size());
    for (int r = 0; r < taken; ++r)
    {
        // Negative ends the reading, 0 skips this row, and a positive value keeps it.
        const int valid = CheckValidRow(&rows[std::size_t(r)], r);
        if (valid < 0)
            break;
        if (valid == 0)
            continue;
        const auto& row = rows[std::size_t(r)];
        std::size_t take = row.size();
        // Cuts titles and data alike from this column on: with index 6, a row of 8 cells keeps
        // cells 0 to 5. With -1 the whole row stays.
        if (m_nNotDrawInFirstColIndex >= 0)
            take = std::min(take, std::size_t(m_nNotDrawInFirstColIndex));
        std::vector<std::string> cells;
        cells.reserve(take);
        for (std::size_t c = 0; c < take; ++c)
            cells.push_back(CellText(&row[c]));
        // The title row comes only at start position 0. On later pages row 0 is data and the
        // titles of the first page are used again.
        if (m_nStartPos == 0 && r == 0)
        {
            titles.insert(titles.end(), cells.begin(), cells.end());
            continue;
        }
        for (std::size_t c = 0; c < cells.size(); ++c)
        {
            const bool blank = cells[c] == " ";
            // A blank counts as 0, so it reads as "副帐户" in the type column and "否" in the draw
            // column.
            const int number = blank ? 0 : qmv::TextToInt(cells[c]);
            if (int(c) == typeColumn)
                cells[c] = number == 0 ? "副帐户" : "主帐户";
            else if (int(c) == m_nDrawIndex)
                cells[c] = number == 0 ? "否" : "是";
        }
        grid.push_back(std::move(cells));
    }
    // The split below reads the members, so the new table has to be in place first; the locals now
    // hold the old one for the swap back.
    std::swap(grid, m_ayGridData);
    std::swap(titles, m_ayTitleData);
    if (GetArrayDataFromReceivedData())
        return true;
    // A ragged row: the table on show stays, and with it the rows that a
    // withdrawal reads.
    std::swap(grid, m_ayGridData);
    std::swap(titles, m_ayTitleData);
    m_nMaxCount = maxCount;
    return false;
}

int QMVBaseJYComm::CheckValidRow(const std::vector<QMVCHqDataBuffer>* row, int rowIndex) const
{
    // Lets the title row through, which the fund check would otherwise judge as data.
    if (m_nStartPos == 0 && rowIndex < 1)
        return 1;
    return QMVCheckFundRow(row, m_nQuestType, m_nCodeIndex);
}

bool QMVBaseJYComm::IsNeedFilterQuest() const
{
    return QMVKeepsOnlyFundRows(m_nQuestType);
}

bool QMVBaseJYComm::IsNeedFilter(const char* code)
{
    return QMVIsNotFundCode(code);
}

// Splits the table into a first column and the remaining, scrolling columns. All results are
// gathered in locals and stored only after each row has passed, so a false return leaves the shown
// data untouched.
bool QMVBaseJYComm::GetArrayDataFromReceivedData()
{
    const int n = int(m_ayTitleData.size());
    // A column index outside the titles falls back to column 0.
    const int f = (m_nDrawInFirstCol < 0 || m_nDrawInFirstCol >= n) ? 0 : m_nDrawInFirstCol;
    std::vector<std::string> header;
    int yingKui = m_nYingKui;
    for (int i = 0; i < n; ++i)
    {
        const std::string& title = m_ayTitleData[std::size_t(i)];
        // The index is counted among the scrolling columns, with the first column taken out: for
        // titles 0, 1 and "盈亏" at 2, and first column 0, it is 1.
        if (title == "盈亏")
            yingKui = i - 1;
        if (i == f || i == m_nNotDrawIndex)
            continue;
        header.push_back(title.empty() ? " " : title);
    }
    std::vector<std::string> firstCol;
    std::vector<std::vector<std::string>> scroller;
    for (const auto& row : m_ayGridData)
    {
        if (int(row.size()) != n)
            return false;
        firstCol.push_back(row[std::size_t(f)]);
        std::vector<std::string> cells;
        for (int i = 0; i < n; ++i)
        {
            if (i == f || i == m_nNotDrawIndex)
                continue;
            const std::string& cell = row[std::size_t(i)];
            cells.push_back(cell.empty() ? " " : cell);
        }
        scroller.push_back(std::move(cells));
    }
    m_nsTopLeftData = f < n ? m_ayTitleData[std::size_t(f)] : std::string();
    m_nYingKui = yingKui;
    m_ayHeaderData = std::move(header);
    m_ayFirstColData = std::move(firstCol);
    m_ayScrollerData = std::move(scroller);
    // Comes last, so that a delegate reading the table members from its callback finds them all
    // updated.
    SendResult({QMVTradeCode::QueryPage});
    return true;
}

// Drops the result if the delegate is gone. Pointers inside a result lead to the caller's locals
// or to the reply, so the delegate must copy what it wants to keep after the call.
void QMVBaseJYComm::SendResult(QMVTradeResult result)
{
    CJYBaseMSg* delegate = Delegate();
    if (!delegate)
        return;
    result.m_pSender = this;
    delegate->DealGetTradeDataSucc(result);
}

// A null action clears the field; SearchInfo then sends nothing, and OnCommNotify takes no reply
// for the query's.
void QMVBaseJYComm::SetAction(const char* action)
{
    CopyText(m_QuestInfo.m_action, sizeof(m_QuestInfo.m_action), action ? action : "");
}

// Equal dates pass. A reversed pair is reported and leaves the stored dates as they were.
bool QMVBaseJYComm::SetSearchDate(int32_t begin, int32_t end)
{
    if (end < begin)
    {
        QMVTradeMessage(QMVTradeText::BadDate);
        return false;
    }
    m_QuestInfo.m_nBegDate = begin;
    m_QuestInfo.m_nEndDate = end;
    return true;
}

void QMVBaseJYComm::SetSearchSimple(const char* action)
{
    m_QuestInfo.m_nKey = m_nKey;
    SetAction(action);
    m_nSearchType = 0;
}

void QMVBaseJYComm::SetGGSearchSimple(const char* action)
{
    SetSearchSimple(action);
    // Set after the call above, which writes type 0.
    m_nSearchType = 2;
}

void QMVBaseJYComm::SetRZRQSearchSimple(const char* action)
{
    SetSearchSimple(action);
    m_nSearchType = 3;
}

void QMVBaseJYComm::SetSBSearchSimple(const char* action)
{
    SetSearchSimple(action);
    // SearchInfo has no case for type 4, so the request text is just what AddQueryLines adds.
    m_nSearchType = 4;
}

void QMVBaseJYComm::SetSearchExtand(const char* action, int32_t begin, int32_t end)
{
    m_QuestInfo.m_nKey = m_nKey;
    SetAction(action);
    SetSearchDate(begin, end);
    m_nSearchType = 1;
}

void QMVBaseJYComm::LoadPage()
{
    if (m_cWaitRecvData)
        return;
    // Position 0 makes the reply be read as a first page, with its titles and column indexes.
    m_nStartPos = 0;
    m_nMaxCount = 0;
    SearchInfo(m_nSearchType);
}

// True means there is no page in that direction. With 10 rows a page and a total of 25, starts 0
// and 11 have a next page, while at 21 the sum 31 exceeds 25. Starts 0 and 1 both count as the
// first page.
bool QMVBaseJYComm::HavePageInfo(bool next) const
{
    if (next)
        return std::max(m_nStartPos, 1) + m_nRequestRows > m_nMaxCount;
    return m_nStartPos < 2;
}

void QMVBaseJYComm::NextPage()
{
    if (HavePageInfo(true))
    {
        QMVTradeMessage(QMVTradeText::LastPage);
        return;
    }
    // The first page starts at 0 but counts as 1, so with 10 rows the starts run 0, 11, 21.
    m_nStartPos = std::max(m_nStartPos, 1) + m_nRequestRows;
    SearchInfo(m_nSearchType);
}

void QMVBaseJYComm::BackPage()
{
    if (HavePageInfo(false))
    {
        QMVTradeMessage(QMVTradeText::FirstPage);
        return;
    }
    // Going back stops at 1, not 0: from 11 with 10 rows the start is 1, and the reply is read
    // without a title row.
    m_nStartPos = std::max(m_nStartPos - m_nRequestRows, 1);
    SearchInfo(m_nSearchType);
}

void QMVBaseJYComm::InitSearch()
{
    m_nStartPos = 0;
    m_nMaxCount = 0;
    m_nCodeIndex = -1;
    m_nDrawInFirstCol = 0;
    m_nNotDrawIndex = -1;
    m_nYingKui = -1;
}

// The parameter is unused; m_nSearchType decides how the text is built. Nothing is sent until a
// setter has filled in the key and the action.
void QMVBaseJYComm::SearchInfo(int /*searchType*/)
{
    if (m_QuestInfo.m_nKey < 1 || m_QuestInfo.m_action[0] == 0)
        return;
    m_QuestInfo.m_nStartPos = m_nStartPos;
    // A filtered query drops rows after they arrive, so it asks for 200 instead of one page.
    const int rows = IsNeedFilterQuest() ? 200 : m_nRequestRows;
    m_QuestInfo.m_nMaxCount = rows;
    m_QuestInfo.m_nVolume = rows;
    m_strSending.Empty();
    int built = 1;
    switch (m_nSearchType)
    {
    case 0:
        built = QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
        break;
    case 1:
        built = QMVExchangeDealRequest::GetQuestDateEx(m_QuestInfo, &m_strSending, 0);
        break;
    case 2:
        m_strSending.AddStr("Direction=1\r\n");
        built = QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
        break;
    case 3:
        m_QuestInfo.m_nKind = 2;
        built = QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
        break;
    default:
        break;
    }
    if (built <= 0)
    {
        m_strSending.Empty();
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    // Extra lines are added to the finished text, before it is parked for sending.
    AddQueryLines(m_strSending);
    OnSendDataStatus(true);
}

void QMVBaseJYComm::RequestStockCC()
{
    SetSearchSimple("117");
    LoadPage();
}

void QMVBaseJYComm::RequestMessageData(std::string_view account, std::string_view cellIndex, std::string_view level,
                                       std::string_view price, std::string_view codes, int value)
{
    // A missing account, cell index or level ends the call silently, while price and codes may be
    // empty.
    if (account.empty() || cellIndex.empty() || level.empty())
        return;
    for (std::string_view text : {account, cellIndex, level, price, codes})
        if (!QMVTradeValueSafe(text))
        {
            QMVTradeMessage(QMVTradeText::BadChars);
            return;
        }
    MsgData data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szLevel, sizeof(data.m_szLevel), level);
    CopyText(data.m_szCellIndex, sizeof(data.m_szCellIndex), cellIndex);
    CopyText(data.m_szAccount, sizeof(data.m_szAccount), account);
    CopyText(data.m_szBankVolume, sizeof(data.m_szBankVolume), std::to_string(value));
    CopyText(data.m_szStockCode, sizeof(data.m_szStockCode), codes);
    (void)price; // the request carries no price line
    m_strSending.Empty();
    if (QMVExchangeDealRequest::GetMsgData(data, &m_strSending) > 0)
        OnSendDataStatus(true);
}

void QMVBaseJYComm::RequestMessageLevel(std::string_view account, std::string_view cellIndex)
{
    if (account.empty() || cellIndex.empty())
        return;
    if (!QMVTradeValueSafe(account) || !QMVTradeValueSafe(cellIndex))
    {
        QMVTradeMessage(QMVTradeText::BadChars);
        return;
    }
    MsgLevelData data{};
    data.m_nKey = m_nKey;
    CopyText(data.m_szCellIndex, sizeof(data.m_szCellIndex), cellIndex);
    CopyText(data.m_szAccount, sizeof(data.m_szAccount), account);
    m_strSending.Empty();
    if (QMVExchangeDealRequest::GetMsgLevelData(data, &m_strSending) > 0)
        OnSendDataStatus(true);
}

void QMVBaseJYComm::RequestPMD(int kind, bool /*sendRegistData*/, bool commEx)
{
    if (kind != 0 && kind != 1)
        return;
    m_strSending.Empty();
    // The choice outlasts this call: Link uses it for later sends too.
    m_bCommEx = commEx ? 1 : 0;
    if (QMVExchangeDealRequest::GetScrollerNews(kind, &m_strSending, m_nKey) <= 0)
        return;
    // Parks the text without OnSendDataStatus, so no progress is shown and the answer has none to
    // stop.
    m_cSend = 1;
    if (m_bCommEx)
        QMVCCommDataManager::InitExchangeCommRZ(QString(), 0, false);
    else
        QMVCCommDataManager::InitExchangeComm(QString(), 0, false);
}

// Copies the cells as they came: empty ones stay empty, and no row is filtered or taken as titles.
std::vector<std::vector<std::string>> QMVBaseJYComm::GridRows(const QMVCJyDataParse& reply)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(reply.m_ayRetGrid.size());
    for (const auto& row : reply.m_ayRetGrid)
    {
        std::vector<std::string> cells;
        cells.reserve(row.size());
        for (const auto& cell : row)
            cells.emplace_back(cell.View());
        rows.push_back(std::move(cells));
    }
    return rows;
}

void QMVBaseJYComm::dealWithMessageData(const QMVCJyDataParse& reply)
{
    std::vector<std::vector<std::string>> rows = GridRows(reply);
    QMVTradeResult result{QMVTradeCode::MsgData};
    // The entry is null if the reply has no Price, so the delegate must check it.
    result.m_ayTexts.push_back(reply.GetByName("Price"));
    result.m_pRows = &rows;
    SendResult(std::move(result));
}

void QMVBaseJYComm::dealWithMessageLevelData(const QMVCJyDataParse& reply)
{
    QMVTradeResult result{QMVTradeCode::MsgLevel};
    result.m_ayTexts.push_back(reply.GetByName("Level"));
    SendResult(std::move(result));
}

void QMVBaseJYComm::DealWithPWDData(const QMVCJyDataParse& reply)
{
    const char* message = reply.GetErrorMessage();
    const QMVCHqDataBuffer text(message ? message : "");
    const int errorNo = reply.GetErrorNo();
    // Without an error and without rows there is nothing to report.
    if (errorNo >= 0 && reply.m_ayRetGrid.empty())
        return;
    std::vector<std::string> cells;
    for (const auto& row : reply.m_ayRetGrid)
        if (!row.empty())
            cells.emplace_back(row.front().View());
    QMVTradeResult result{QMVTradeCode::InfoList};
    result.m_ayNumbers.push_back(errorNo);
    result.m_ayTexts.push_back(&text);
    result.m_pCells = &cells;
    SendResult(std::move(result));
}
