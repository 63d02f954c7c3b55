/*
 * Carries one query page's requests and replies over the trading link. A SetSearch call fixes the
 * action and the request form, SearchInfo builds the text in m_strSending, and Post marks it as
 * waiting and asks for the link; the text leaves only when the link calls OnRequestData.
 * OnCommNotify takes the replies that bear this object's key and passes them to the grid, a reload
 * or the delegate. m_StartPos ties paging to parsing: at 0 the reply's first row is the titles, at
 * any other start it is data.
 */
#include "screens/trade/QMVUIBaseSearchComm.h"

#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "trade/QMVBaseJYComm.h"
#include "trade/QMVFundRows.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradePageKind.h"
#include "ui/QMVUIGlobals.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr int kFundPageRows = 200;

void Message(const char* text)
{
    VugMsgBox("系统提示", text);
}

// The fallback stands for a missing, an empty and an unreadable value alike.
int Number(const QMVCJyDataParse& reply, const char* key, int fallback)
{
    const QMVCHqDataBuffer* value = reply.GetByName(key);
    int32_t out = 0;
    if (!value || value->IsEmpty() || !qmv::ParseInt(value->View(), out))
        return fallback;
    return out;
}

bool Safe(const std::string& value)
{
    // The length 3 is given because a view made from the bare literal would end before the NUL.
    // Requests are lines of KEY=value, so a line break inside a value would begin another line.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

} // namespace

QMVUIBaseSearchComm::QMVUIBaseSearchComm()
    : m_nKey(QMVNewCommKey())
{
}

QMVUIBaseSearchComm::~QMVUIBaseSearchComm()
{
    // Leaves the link and drops the event connection, whose lambda holds this pointer and would
    // otherwise outlive the object.
    viewDidDisappear(false);
}

void QMVUIBaseSearchComm::setM_delegate(CCommMsgPageData* delegate)
{
    m_pData = delegate;
    m_dataLife = delegate ? delegate->Life() : std::weak_ptr<const bool>();
}

void QMVUIBaseSearchComm::setM_delegateFace(CCommMsgInterface* delegate)
{
    m_pFace = delegate;
    m_faceLife = delegate ? delegate->Life() : std::weak_ptr<const bool>();
}

CCommMsgPageData* QMVUIBaseSearchComm::m_delegate() const
{
    // The flag is read as well as locked: the delegate's destructor writes false while the shared
    // flag still exists. With no delegate set the lock fails, and the result is null too.
    const auto alive = m_dataLife.lock();
    return alive && *alive ? m_pData : nullptr;
}

CCommMsgInterface* QMVUIBaseSearchComm::m_delegateFace() const
{
    const auto alive = m_faceLife.lock();
    return alive && *alive ? m_pFace : nullptr;
}

void QMVUIBaseSearchComm::viewDidAppear(bool /*animated*/)
{
    if (!g_pExchangeComm)
        return;
    g_pExchangeComm->Add(this);
    m_bRegistered = true;
    // Drops the connection of an earlier appearance, so that one link event is not handled twice.
    QObject::disconnect(m_linkWatch);
    if (g_pExchangeCommManager)
        m_linkWatch = QObject::connect(g_pExchangeCommManager, &QMVCCommDataManager::commEvent, g_pExchangeCommManager,
                                       [this](int event, int) { OnLinkEvent(event); });
}

void QMVUIBaseSearchComm::viewDidDisappear(bool /*animated*/)
{
    QObject::disconnect(m_linkWatch);
    if (m_bRegistered && g_pExchangeComm)
        g_pExchangeComm->Remove(this);
    m_bRegistered = false;
    // Nothing goes out for a page no longer on show, and no answer is awaited.
    m_cBeSending = false;
    m_bWaitAnswer = m_bSweep = m_bSweepGone = false;
}

void QMVUIBaseSearchComm::OnLinkEvent(int event)
{
    if (event != QMVCommEvent::ConnectFailed && event != QMVCommEvent::Disconnected)
        return;
    if (!m_bWaitAnswer)
        return;
    // Kept before the flags are cleared, since the choice of message below depends on it.
    const bool gone = m_bSweepGone;
    m_bWaitAnswer = m_bSweep = m_bSweepGone = false;
    m_cBeSending = false;
    m_strSending.Empty();
    OnRecvDataState();
    // A link closed on purpose (a logout) lost no answer to try again for.
    if (!gone && g_pExchangeCommManager && !g_pExchangeCommManager->IsWanted())
        return;
    std::string text = QMVTradeText::LinkLost;
    if (gone)
    {
        text += '\n';
        text += QMVTradeText::MayHaveGone;
    }
    QMVTradeMessage(text);
}

void QMVUIBaseSearchComm::SetAction(const char* action)
{
    std::memset(m_QuestInfo.m_action, 0, sizeof m_QuestInfo.m_action);
    // Copies at most one byte less than the array, so the zeroed last byte ends the text. A null
    // action leaves it empty, and SearchInfo then sends nothing.
    if (action)
        std::memcpy(m_QuestInfo.m_action, action, std::min(std::strlen(action), sizeof m_QuestInfo.m_action - 1));
}

void QMVUIBaseSearchComm::SetSearchSimple(const char* action)
{
    // SearchInfo refuses to send until the key is in the record, so a set-up call has to come
    // before the first page.
    m_QuestInfo.m_nKey = m_nKey;
    SetAction(action);
    m_nSearchT = 0;
}

void QMVUIBaseSearchComm::SetSearchExtand(const char* action, int32_t begin, int32_t end)
{
    m_QuestInfo.m_nKey = m_nKey;
    SetAction(action);
    m_nSearchT = 1;
    SetSearchDate(begin, end);
}

void QMVUIBaseSearchComm::SetGGSearchSimple(const char* action)
{
    SetSearchSimple(action);
    // Set after SetSearchSimple, which puts the form back to 0; the two set-ups below rely on the
    // same order.
    m_nSearchT = 2;
}

void QMVUIBaseSearchComm::SetRZRQSearchSimple(const char* action)
{
    SetSearchSimple(action);
    m_nSearchT = 3;
}

void QMVUIBaseSearchComm::SetSBSearchSimple(const char* action)
{
    SetSearchSimple(action);
    m_nSearchT = 4;
}

bool QMVUIBaseSearchComm::SetSearchDate(int32_t begin, int32_t end)
{
    // Equal dates pass, so 0 and 0 are accepted as well.
    if (end < begin)
    {
        Message("选择日期错误：结束日期小于开始日期！");
        return false;
    }
    m_QuestInfo.m_nBegDate = begin;
    m_QuestInfo.m_nEndDate = end;
    return true;
}

void QMVUIBaseSearchComm::InitSearch()
{
    m_MaxCount = 0;
    m_StartPos = 0;
    m_nCodeIndex = -1;
    m_nDrawInFirstCol = 0;
    m_nNotDrawIndex = -1;
    m_nYingKui = -1;
}

void QMVUIBaseSearchComm::ShouldSwitchAction(bool yes)
{
    // False leaves the action alone; it does not bring back an earlier one.
    if (yes)
        SetSearchSimple(QMVJYLoginInfo::getcreditfund() ? "415" : "117");
}

void QMVUIBaseSearchComm::LoadPage()
{
    // Start 0 asks for the first page with its titles, and the total is unknown until the reply
    // gives it.
    m_StartPos = 0;
    m_MaxCount = 0;
    SearchInfo(0);
}

bool QMVUIBaseSearchComm::HavePageInfo(bool next) const
{
    // Start 0 counts as record 1. With 21 records and 10 a page, start 11 gives 21 > 21, false, so
    // a page follows; start 21 gives 31 > 21, true, so it is the last. A total of 0 also means no
    // next page.
    if (next)
        return std::max(m_StartPos, 1) + m_nRequestRows > m_MaxCount;
    return m_StartPos <= 1;
}

void QMVUIBaseSearchComm::NextPage()
{
    // The last page is the one whose rows reach the total: with 21 records
    // and 10 a page the starts run 0, 11, 21.
    if (HavePageInfo(true))
    {
        Message("最后一页!");
        return;
    }
    m_StartPos = std::max(m_StartPos, 1) + m_nRequestRows;
    SearchInfo(0);
}

void QMVUIBaseSearchComm::BackPage()
{
    if (HavePageInfo(false))
    {
        Message("第一页!");
        return;
    }
    // Going back stops at 1 and not 0: from 21 the starts are 11, then 1. At 1 the titles on show
    // are kept, and the reply's first row is taken as data.
    m_StartPos = std::max(m_StartPos - m_nRequestRows, 1);
    SearchInfo(0);
}

void QMVUIBaseSearchComm::SearchInfo(int /*unused*/)
{
    if (m_QuestInfo.m_nKey <= 0 || m_QuestInfo.m_action[0] == 0)
        return;
    m_QuestInfo.m_nStartPos = m_StartPos;
    // Fund pages drop rows after they arrive, so they ask for 200 at a time instead of
    // m_nRequestRows.
    const int rows = IsNeedFilterQuest() ? kFundPageRows : m_nRequestRows;
    m_QuestInfo.m_nMaxCount = rows;
    m_QuestInfo.m_nVolume = rows;
    // Emptied before the switch, because two of the forms put their own lines in ahead of the
    // built text.
    m_strSending.Empty();
    int built = 0;
    switch (m_nSearchT)
    {
    case 1:
        built = QMVExchangeDealRequest::GetQuestDateEx(m_QuestInfo, &m_strSending, 0);
        break;
    case 2:
        m_strSending.AddStr("Direction=1\r\n");
        built = QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
        break;
    case 3:
        // Stays in the record, so later requests of this object carry it too.
        m_QuestInfo.m_nKind = 2;
        built = QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
        break;
    case 4:
        m_strSending.AddStr(g_nPageType == 3907 ? "Action_in=1\r\n" : "Action_in=0\r\n");
        m_strSending.AddStr("WTACCOUNTTYPE=SBACCOUNT\r\n");
        built = QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
        break;
    default:
        built = QMVExchangeDealRequest::GetQuestDate(m_QuestInfo, &m_strSending, 0);
        break;
    }
    // The three texts are checked before any of them is joined to the request. On failure the
    // buffer is emptied, so no half-built request is left to send.
    if (built <= 0 || !Safe(m_strFundAccount) || !Safe(m_strStockCodeHq) || !Safe(m_nsTypeHq))
    {
        m_strSending.Empty();
        Message("输入内容含有回车、换行等非法字符，本次请求未发送。");
        return;
    }
    const int page = int(g_nPageType);
    if (IsWITHDRAW(page))
        m_strSending.AddStr("Direction=1\r\n");
    if (page == 3816)
    {
        // The trading fund account is never set, so it goes out empty.
        m_strSending.AddStr("ACCOUNTTYPE=ZJACCOUNT\r\n");
        m_strSending.AddStr("account=\r\n");
    }
    else if (page == 3814)
    {
        // From the next request on.
        if (IsRZRQMsgType(m_nQuestType))
            m_QuestInfo.m_nKind = 2;
    }
    else if (page == 3819)
        m_strSending.AddStr("FUNDACCOUNT=" + m_strFundAccount + "\r\n");
    else if (page == 3909)
    {
        m_strSending.AddStr("WTACCOUNTTYPE=SBACCOUNT\r\n");
        // Each filter goes out only when it is set; an empty one leaves its line out.
        if (!m_strStockCodeHq.empty())
            m_strSending.AddStr("STOCKCODE=" + m_strStockCodeHq + "\r\n");
        if (!m_nsTypeHq.empty())
            m_strSending.AddStr("YXMMLB=" + m_nsTypeHq + "\r\n");
    }
    Post();
}

void QMVUIBaseSearchComm::Post()
{
    OnSendDataState();
    // Set before the link is asked for, because OnRequestData sends nothing without it.
    m_cBeSending = true;
    m_bWaitAnswer = true;
    m_bSweep = m_bSweepGone = false;
    QMVCCommDataManager::InitExchangeComm(QString(), 0, false);
}

unsigned QMVUIBaseSearchComm::OnRequestData(int /*wParam*/, const CNI_General* /*event*/)
{
    // The sweep counts as gone only when SendData reports more than 0; that later decides whether
    // a broken link warns that it may have been carried out.
    if (g_pExchangeComm && m_cBeSending && m_strSending.GetLength() > 0 &&
        g_pExchangeComm->SendData(m_strSending.m_lpszBuffer(), m_strSending.GetLength()) > 0)
        m_bSweepGone = m_bSweep;
    // Cleared whether or not the send worked, so one Post gives at most one attempt.
    m_cBeSending = false;
    return 0;
}

void QMVUIBaseSearchComm::OnSendDataState()
{
    if (CCommMsgInterface* face = m_delegateFace())
        face->OnSendData();
}

void QMVUIBaseSearchComm::OnRecvDataState()
{
    if (CCommMsgInterface* face = m_delegateFace())
        face->OnRecvData();
}

unsigned QMVUIBaseSearchComm::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    // Replies to other requesters carry other keys and are passed over.
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    // Cleared before the reply is handled: LoadPage below may start a new wait, which a later
    // reset would wipe out.
    m_bWaitAnswer = m_bSweep = m_bSweepGone = false;
    OnRecvDataState();
    const int errorNo = reply->GetErrorNo();
    if (errorNo < 0)
    {
        // A refusal says so, with its number when the server gives no text.
        QMVShowRefusal(*reply);
        if (CCommMsgInterface* face = m_delegateFace())
            face->OnDealError(errorNo);
        return 0;
    }
    if (m_QuestInfo.m_action[0] && reply->IsAction(m_QuestInfo.m_action))
    {
        DealOtherSearchData(*reply);
        CreateGridData(*reply);
    }
    else if (reply->IsAction("343"))
    {
        // The answer to the sweep. The query record still holds the page's own action, so LoadPage
        // fetches the list afresh.
        if (const char* message = reply->GetErrorMessage())
            Message(message);
        LoadPage();
    }
    else
        DealOtherData(*reply);
    return 0;
}

void QMVUIBaseSearchComm::DealOtherSearchData(const QMVCJyDataParse& reply)
{
    // Later pages keep the first page's column setting, and the delegate is not given their extra
    // data.
    if (m_StartPos != 0)
        return;
    m_nDrawInFirstCol = Number(reply, "DrawFirstCol", 0);
    if (CCommMsgPageData* data = m_delegate())
        data->OnDealSearchDataEx(reply, this);
}

void QMVUIBaseSearchComm::CreateGridData(const QMVCJyDataParse& reply)
{
    if (!m_ayGridData || !m_ayTitleData)
        return;
    m_ayGridData->clear();
    // Only a reply to start 0 brings titles; clearing them on other pages would leave the grid
    // without any.
    if (m_StartPos == 0)
        m_ayTitleData->clear();
    // A reply without the field keeps the known total, while an unreadable value sets it to 0.
    if (reply.GetByName("MaxCount"))
        m_MaxCount = Number(reply, "MaxCount", 0);
    const int typeColumn = Number(reply, "AccounttypeIndex", -1);
    const auto& rows = reply.m_ayRetGrid;
    const int taken = QMVAskedGridRows(m_QuestInfo, rows.size());
    for (int r = 0; r < taken; ++r)
    {
        const int valid = CheckValidRow(&rows[std::size_t(r)], r);
        if (valid < 0)
            break;
        if (valid == 0)
            continue;
        std::vector<std::string> cells;
        // An empty cell becomes one space and is not skipped, so the later cells stay under their
        // titles.
        for (const auto& cell : rows[std::size_t(r)])
            cells.push_back(cell.IsEmpty() ? std::string(" ") : std::string(cell.View()));
        if (m_StartPos == 0 && r == 0)
        {
            m_ayTitleData->insert(m_ayTitleData->end(), cells.begin(), cells.end());
            continue;
        }
        // Comes after the title row has been taken, so the heading of this column is not
        // translated. A cell "1" becomes "主帐户" and "0" becomes "副帐户".
        if (typeColumn >= 0 && typeColumn < int(cells.size()) && !cells[std::size_t(typeColumn)].empty())
        {
            std::string& cell = cells[std::size_t(typeColumn)];
            cell = qmv::TextToInt(cell) != 0 ? "主帐户" : "副帐户";
        }
        m_ayGridData->push_back(std::move(cells));
    }
    // Called even when no row was kept, so the delegate also learns of an empty page.
    if (CCommMsgPageData* data = m_delegate())
        data->OnRecvData(reply, this);
}

void QMVUIBaseSearchComm::DealOtherData(const QMVCJyDataParse& reply)
{
    if (CCommMsgPageData* data = m_delegate())
        data->OnDealOtherData(reply, this);
}

int QMVUIBaseSearchComm::CheckValidRow(const std::vector<QMVCHqDataBuffer>* row, int rowIndex) const
{
    // The title row is kept without the fund check, which is meant for data rows.
    if (m_StartPos == 0 && rowIndex == 0)
        return 1;
    return QMVCheckFundRow(row, m_nQuestType, m_nCodeIndex);
}

bool QMVUIBaseSearchComm::IsNeedFilterQuest() const
{
    return QMVKeepsOnlyFundRows(m_nQuestType);
}

bool QMVUIBaseSearchComm::IsNeedFilter(const char* code)
{
    return QMVIsNotFundCode(code);
}

bool QMVUIBaseSearchComm::IsWITHDRAW(int pageType)
{
    return QMVTradePageKind::IsWithDraw(pageType);
}

bool QMVUIBaseSearchComm::IsRZRQMsgType(int questType)
{
    return QMVTradePageKind::IsRZRQMsgType(questType);
}

void QMVUIBaseSearchComm::MakeStrGuiJiData(int row)
{
    // The row counts data rows only, as the titles are held in the other array. Past this test the
    // grid has at least one row, which front() below needs.
    if (!m_ayGridData || row < 0 || row >= int(m_ayGridData->size()))
        return;
    const auto& first = m_ayGridData->front();
    const auto& chosen = (*m_ayGridData)[std::size_t(row)];
    // The account comes from the first data row and the amount from the chosen one: with row 2
    // chosen, cell 0 of row 0 and cell 2 of row 2 are sent.
    const std::string outAccount = first.empty() ? std::string() : first[0];
    // A row without a third cell still sends the sweep, with no amount.
    const std::string cash = chosen.size() > 2 ? chosen[2] : std::string();
    if (!Safe(outAccount) || !Safe(cash))
    {
        Message("输入内容含有回车、换行等非法字符，本次请求未发送。");
        return;
    }
    m_strSending.Empty();
    m_strSending.AddStr("ACTION=343\r\n");
    // Puts in this object's key, by which OnCommNotify recognises the answer.
    QMVExchangeDealRequest::AddHeader(m_nKey, &m_strSending);
    m_strSending.AddStr("ACCOUNTTYPE=ZJACCOUNT\r\n");
    m_strSending.AddStr("OUTFUNDACCOUNT=" + outAccount + "\r\n");
    m_strSending.AddStr("MONEYTYPE=0\r\n");
    m_strSending.AddStr("CASHCHECK=" + cash + "\r\n");
    Post();
    // Has to follow Post, which clears the flag for ordinary queries.
    m_bSweep = true;
}
