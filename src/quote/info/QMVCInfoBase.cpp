#include "quote/info/QMVCInfoBase.h"

#include "foundation/QMVTextUtil.h"
#include "foundation/QMVfrom.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "platform/Clock.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVRequestText.h"

#include <algorithm>
#include <span>

namespace
{

bool EqualsNoCase(const QMVCHqDataBuffer& value, const char* text)
{
    return !value.IsEmpty() && value.CompareNoCase(text) == 0;
}

const QMVCHqDataBuffer* Cell(const std::vector<QMVCHqDataBuffer>& row, std::size_t index)
{
    return index < row.size() && !row[index].IsEmpty() ? &row[index] : nullptr;
}

// The request number line without its line end.
std::string Reqno()
{
    std::string line = QMVExchangeDealRequest::GetReno();
    if (line.size() >= 2)
        line.resize(line.size() - 2);
    return line;
}

// The number a request line "key=" of the text carries; 0 without one.
int32_t NumberOf(const std::string& text, std::string_view key)
{
    const std::string mark = "\r\n" + std::string(key) + "=";
    const std::size_t at = text.find(mark);
    if (at == std::string::npos)
        return 0;
    const std::size_t from = at + mark.size();
    const std::size_t end = text.find("\r\n", from);
    int32_t number = 0;
    return qmv::ParseInt(std::string_view(text).substr(from, end - from), number) ? number : 0;
}

// A total as the server writes it, any fraction dropped ("45.0" is 45).
void TakeTotal(const QMVCJyDataParse& reply, int32_t* total)
{
    const QMVCHqDataBuffer* value = reply.GetByName("MaxCount");
    if (!value || value->IsEmpty())
        return;
    std::string_view text = value->View();
    text = text.substr(0, text.find('.'));
    *total = int32_t(QMVCJyDataParse::ToNumber(text));
}

// A title "A)(B)(C" of a non-stock row shows only B: the text between the
// first and the last ")(", when they are two and apart.
QString TrimBracketedTitle(const QString& title)
{
    const QString mark = QStringLiteral(")(");
    const qsizetype first = title.indexOf(mark);
    const qsizetype last = title.lastIndexOf(mark);
    if (first < 0 || last - first <= mark.size())
        return title;
    return title.mid(first + mark.size(), last - first - mark.size());
}

} // namespace

bool QMVImforItem::IsShowStock() const
{
    return EqualsNoCase(m_nsFileType, "T");
}

bool QMVImforItem::IsOpenURL() const
{
    return EqualsNoCase(m_nsFileType, "U");
}

QMVCInfoBase::QMVCInfoBase()
    : m_nKey(QMVNewCommKey())
    , m_wait(std::make_unique<qmv::Timer>(nullptr))
{
    QObject::connect(m_wait.get(), &qmv::Timer::timeout, [this] { EndWait(); });
}

QMVCInfoBase::~QMVCInfoBase()
{
    // The screen may be half gone: it is told nothing more.
    m_pDelegate = nullptr;
    RemoveComm();
}

void QMVCInfoBase::EndWait()
{
    m_wait->stop();
    m_strSent.clear();
    for (; m_nBusy > 0; --m_nBusy)
        if (m_pDelegate)
            m_pDelegate->StopProcessBar();
}

void QMVCInfoBase::OnLinkEvent(int event)
{
    if (event != QMVCommEvent::ConnectFailed && event != QMVCommEvent::Disconnected)
        return;
    // The answer cannot come any more: the request waits for the link.
    if (!m_strSent.empty())
    {
        m_strPending = m_strSent;
        m_bPendingShown = true;
    }
    EndWait();
}

std::string QMVCInfoBase::MenuRequestText(const QMVCHqDataBuffer* key) const
{
    const QMVCHqDataBuffer& menu = key ? *key : m_sMenuID;
    const std::string_view code = m_sStockCode.View();
    qmv::RequestText text;
    if (m_bIsChiCangInfo)
        text.Line("Action", 79).Line("StockCode", code).Line("MaxCount", 50);
    else if (code.empty())
        text.Line("Action", 80).Line("MaxCount", m_nMaxCount);
    else if (menu.IsEmpty())
        text.Line("Action", 81).Line("StockCode", code).Line("MaxCount", m_nMaxCount);
    else
        text.Line("Action", 82).Line("StockCode", code).Line("MaxCount", m_nMaxLine - 1);
    switch (m_bUsetMenuSite)
    {
    case 1:
        text.Line("Direction", 0);
        break;
    case 2:
        text.Line("Direction", 3);
        break;
    case 3:
        text.Line("Direction", 4);
        break;
    default:
        break;
    }
    text.Line("StartPos", m_nStartPos);
    text.Raw(Reqno());

    // The preset text: a key, then whole request lines, apart at "\r" (a
    // backslash and an r, as the configuration writes it).
    std::vector<QMVCHqDataBuffer> pieces;
    if (!m_sFirstHsString.IsEmpty())
        QMVAnalyzeStr(m_sFirstHsString.m_lpszBuffer(), "\\r", pieces, true);
    if (!menu.IsEmpty() || pieces.empty())
    {
        text.Line("HsString", menu.View());
        if (pieces.size() > 1)
            text.Raw(pieces[1].View());
    }
    else
    {
        text.Line("HsString", pieces[0].View());
        for (std::size_t i = 1; i < pieces.size(); ++i)
            text.Raw(pieces[i].View());
    }
    text.Line("Volume", m_nMaxLine - 1);
    QMVExchangeDealRequest::WriteHeaderInfo(text, m_nKey);
    return text.ok() ? std::string(text.text()) : std::string();
}

std::string QMVCInfoBase::InfoRequestText() const
{
    qmv::RequestText text;
    text.Line("Action", 41011)
        .Line("menu_id", 2015)
        .Line("StartPos", m_nStartPos)
        .Line("MaxCount", m_nMaxCount)
        .Raw(Reqno());
    QMVExchangeDealRequest::WriteHeaderInfo(text, m_nKey);
    return text.ok() ? std::string(text.text()) : std::string();
}

int QMVCInfoBase::GetMenu(const QMVCHqDataBuffer* key, QMVCHqDataBuffer* retStr, int /*nKey*/, bool comm)
{
    if (key && key != &m_sMenuID)
    {
        const QMVCHqDataBuffer copy = *key;
        m_sMenuID.Empty();
        m_sMenuID.Copy(&copy);
    }
    return Send(MenuRequestText(nullptr), retStr, comm);
}

int QMVCInfoBase::GetInfo(const QMVCHqDataBuffer* key, QMVCHqDataBuffer* retStr, int /*nKey*/, bool comm)
{
    if (key && key != &m_sMenuID)
    {
        const QMVCHqDataBuffer copy = *key;
        m_sMenuID.Empty();
        m_sMenuID.Copy(&copy);
    }
    return Send(InfoRequestText(), retStr, comm);
}

int QMVCInfoBase::Send(const std::string& text, QMVCHqDataBuffer* retStr, bool comm, bool busy)
{
    // A server-given key or code holding a line break would add request
    // lines: such a request is not sent and shows no busy indicator.
    if (text.empty() || !retStr)
        return 0;
    retStr->AddStr(std::string_view(text));
    m_nSentReqno = NumberOf(text, "Reqno");
    m_nAskedRows = std::max(NumberOf(text, "MaxCount"), NumberOf(text, "Volume"));
    m_bCommRZ = comm;
    QMVCExchangeComm* link = comm ? g_pExchangeCommRZ : g_pExchangeComm;
    if (!link)
        return int(text.size());
    link->Add(this);
    QMVCCommDataManager* manager = comm ? g_pExchangeCommManagerRZ : g_pExchangeCommManager;
    QObject::disconnect(m_linkWatch);
    if (manager)
        m_linkWatch = QObject::connect(manager, &QMVCCommDataManager::commEvent, manager,
                                       [this](int event, int) { OnLinkEvent(event); });
    m_strPending.clear();
    if (link->SendData(text.data(), int(text.size())) <= 0)
    {
        // The link is down: the request waits until it is ready again,
        // without a busy indicator that nothing would lower.
        m_strPending = text;
        m_bPendingShown = false;
        return int(text.size());
    }
    m_strSent = text;
    m_wait->start(kWaitMs, false);
    if (busy && m_pDelegate)
    {
        // Starts whose indicator was tapped away or replaced are held no
        // more: only the ones that still stand are owed a stop.
        if (!m_pDelegate->HoldsProcessBar())
            m_nBusy = 0;
        ++m_nBusy;
        m_pDelegate->StarProcessBar(true);
    }
    return int(text.size());
}

unsigned QMVCInfoBase::OnRequestData(int, const CNI_General*)
{
    if (m_strPending.empty())
        return 0;
    QMVCHqDataBuffer retStr;
    const std::string text = std::move(m_strPending);
    m_strPending.clear();
    // A request whose wait was shown and ended with the link goes again
    // without the busy indicator: a server that answers nothing would
    // otherwise hold the whole window busy at every reconnection.
    Send(text, &retStr, m_bCommRZ, !m_bPendingShown);
    return 0;
}

unsigned QMVCInfoBase::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* /*event*/)
{
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    // Only the answer to the latest request counts: a late one, for a stock
    // or page left meanwhile, would put its rows in the place of the new, and
    // lowers nothing and leaves the latest request's wait running. An answer
    // without a number is taken as the latest.
    const int reqno = reply->GetReqno();
    if (reqno != 0 && m_nSentReqno != 0 && reqno != m_nSentReqno)
        return 0;
    // The latest request is answered: every start still raised for it or
    // for the requests it replaced is lowered, and its wait ends.
    EndWait();
    m_bXXDL = reply->IsAction("81");
    if (reply->GetErrorNo() < 0)
    {
        const char* message = reply->GetErrorMessage();
        QMVImforItem item;
        item.m_newscontent = QString::fromUtf8(message ? message : "");
        item.m_nIsIndex = -1;
        m_ayData.clear();
        m_ayData.push_back(item);
        m_bHotNews = m_sMenuID.View() == "000";
        m_strContent = item.m_newscontent;
    }
    else if (reply->IsAction("41011"))
    {
        TakeNewsRows(*reply);
    }
    else
    {
        const QMVCHqDataBuffer* title = reply->GetByName("title");
        m_strTitle = title && !title->IsEmpty() ? title->GetNsString() : QString();
        m_strContent = reply->m_strGridData.IsEmpty() ? QString() : reply->m_strGridData.GetNsString();
        if (!m_bContent)
            TakeMenuRows(*reply);
    }
    if (m_pDelegate)
        m_pDelegate->GetInfoDataSucc();
    return 0;
}

std::size_t QMVCInfoBase::AskedRows() const
{
    return std::size_t(m_nAskedRows > 0 ? std::min(m_nAskedRows, kMaxReplyRows) : kMaxReplyRows);
}

void QMVCInfoBase::TakeNewsRows(const QMVCJyDataParse& reply)
{
    m_ayData.clear();
    TakeTotal(reply, &m_nHaveMax);
    // A server sending more rows than the page asked for builds no more.
    for (const auto& row : std::span(reply.m_ayRetGrid).first(std::min(reply.m_ayRetGrid.size(), AskedRows())))
    {
        if (row.size() < 4 || !Cell(row, 0) || !Cell(row, 1) || !Cell(row, 2) || !Cell(row, 3))
            continue;
        QMVImforItem item;
        item.m_nIndex = row[0];
        item.m_newscontent = row[3].GetNsString();
        item.m_newsSubCount = row[1].GetNsString() + row[2].GetNsString();
        m_ayData.push_back(item);
    }
}

void QMVCInfoBase::TakeMenuRows(const QMVCJyDataParse& reply)
{
    m_ayData.clear();
    m_bHotNews = m_sMenuID.View() == "000";
    TakeTotal(reply, &m_nHaveMax);
    const bool lirvo = g_pQMVfrom && g_pQMVfrom->m_strcfrom.View() == "lirvo";
    for (const auto& row : std::span(reply.m_ayRetGrid).first(std::min(reply.m_ayRetGrid.size(), AskedRows())))
    {
        if (row.size() < 5 || !Cell(row, 0) || !Cell(row, 1) || !Cell(row, 4))
            continue;
        QMVImforItem item;
        item.m_nIsIndex = int32_t(QMVCJyDataParse::ToNumber(row[4].View()));
        item.m_nIndex = row[0];
        item.m_newscontent = row[1].GetNsString();
        item.m_bF10News = m_bHotNews;
        if (item.m_nIsIndex != 0 && row.size() >= 6)
        {
            item.m_newsSubCount = row[5].GetNsString();
            if (!item.m_newsSubCount.isEmpty())
                item.m_newscontent.remove(item.m_newsSubCount);
        }
        if (lirvo && item.m_newscontent == QStringLiteral("实时解盘"))
        {
            m_ayData.push_back(item);
            QMVImforItem news;
            news.m_nIsIndex = 2;
            news.m_nIndex = row[0];
            news.m_newscontent = QStringLiteral("财经快讯");
            item = news;
        }
        if (row.size() >= 8)
        {
            item.m_nsFileType = row[6];
            if (!EqualsNoCase(item.m_nsFileType, "t"))
                item.m_newscontent = TrimBracketedTitle(item.m_newscontent);
            item.m_nsFileName = row[7];
        }
        m_ayData.push_back(item);
    }
}

void QMVCInfoBase::SetInfoTitleList(const std::vector<QMVImforItem>* items)
{
    m_nHaveMax = 0;
    m_myarray.clear();
    if (items)
        for (const QMVImforItem& item : *items)
            m_myarray.push_back(item.m_nIndex);
    m_nHaveMax = int32_t(m_myarray.size());
}

bool QMVCInfoBase::HaveBackPage() const
{
    return m_nStartPos > 0;
}

bool QMVCInfoBase::HaveNextPage() const
{
    return m_nHaveMax > m_nMaxLine + m_nHaveCur;
}

bool QMVCInfoBase::NextPage()
{
    if (!HaveNextPage())
        return false;
    m_nStartPos += m_nMaxLine - 1;
    m_nHaveCur = m_nStartPos;
    return true;
}

bool QMVCInfoBase::BackPage()
{
    if (!HaveBackPage())
        return false;
    m_nStartPos -= m_nMaxLine - 1;
    m_nHaveCur = m_nStartPos;
    if (m_nStartPos < 0)
        m_nStartPos = m_nHaveCur = m_nHaveMax = 0;
    return true;
}

bool QMVCInfoBase::HaveBackContent() const
{
    return m_nHaveCur > 0;
}

bool QMVCInfoBase::HaveNextContent() const
{
    return m_nHaveCur < m_nHaveMax - 1;
}

bool QMVCInfoBase::NextContent()
{
    // The title list may be shorter than the total a list reply set.
    if (!HaveNextContent() || std::size_t(m_nHaveCur) + 1 >= m_myarray.size())
        return false;
    ++m_nHaveCur;
    m_sMenuID = m_myarray[std::size_t(m_nHaveCur)];
    return true;
}

bool QMVCInfoBase::BackContent()
{
    if (!HaveBackContent() || std::size_t(m_nHaveCur - 1) >= m_myarray.size())
        return false;
    --m_nHaveCur;
    m_sMenuID = m_myarray[std::size_t(m_nHaveCur)];
    return true;
}

void QMVCInfoBase::RemoveComm()
{
    // No answer reaches a client that has left the link.
    QObject::disconnect(m_linkWatch);
    m_strPending.clear();
    EndWait();
    if (m_bCommRZ && g_pExchangeCommRZ)
        g_pExchangeCommRZ->Remove(this);
    else if (g_pExchangeComm)
        g_pExchangeComm->Remove(this);
}
