// The list's requests to the quote server and the handling of its replies.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVMarketType.h"
#include "net/QMVCCommDataManager.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVPaimingItem.h"

#include <algorithm>

// One global flag answers for this window. When it is set, OnSortReply sends no push subscription
// after a sorted page.
bool QMVReportWindow::IsTunnelled() const
{
    return g_bUseWap;
}

namespace
{

// Without a style object the answer is no, so GetReportCommData then sends its price request
// alone, with no subscription beside it.
bool AutoPushOn()
{
    return g_pDefStyle && g_pDefStyle->m_nAutoPush;
}

bool SameCode(const CodeInfo& a, const CodeInfo& b)
{
    // QMVComCodeInfo works like a comparison: 0 means the two codes are equal.
    return QMVComCodeInfo(&a, &b) == 0;
}

// A page row takes a code: its code-table entry when the tables know it,
// else the bare code.
void TakeCode(QMVUserNewReportData& row, const CodeInfo& code)
{
    const StockInitInfo* info = g_pDealInitStock ? g_pDealInitStock->GetStockInitInfo(code) : nullptr;
    if (info)
        row.SetStockInitInfo(*info);
    else
        row.SetStockCode(code);
}

// A request of the codes: AskData, the codes and 8 zero bytes.
QByteArray CodesRequest(uint16_t type, int8_t index, uint32_t key, std::span<const CodeInfo> codes)
{
    QByteArray packet = qmv::MakeAskData(type, index, key, codes);
    packet.append(8, '\0');
    return packet;
}

// The packets of a list as one: alone, or joined into a union.
QByteArray Joined(const QMVRequestList& list)
{
    // A lone packet goes out without the union wrapper. An empty list would still reach
    // GetUnionPack, which is why the callers test for empty first.
    if (list.data.size() == 1)
        return list.data.front();
    QByteArray joined;
    GetUnionPack(list.data, list.length, joined);
    return joined;
}

} // namespace

// Gives the code that goes with a NewData message. A report type without a case of its own is
// announced as a ranking.
int QMVCReportBase::DataKindCode() const
{
    switch (m_nCurReportType)
    {
    case QMVReportKind::LocBlock:
        return QMVReportMsg::LocBlock;
    case QMVReportKind::UserStock:
        return QMVReportMsg::UserStock;
    case QMVReportKind::RecentBrowse:
        return QMVReportMsg::RecentBrowse;
    case QMVReportKind::Special:
        return QMVReportMsg::Special;
    default:
        return QMVReportMsg::Ranking;
    }
}

// Requests.

void QMVCReportBase::RequestData()
{
    if (!m_pMsgWnd)
        return;
    // Until a page reply sets this back to 1, OnAutoPushReply refuses pushes, so figures pushed
    // meanwhile do not touch rows about to be replaced.
    m_cReceiveData = 0;
    GetRequestData(QMVPacketIndex(1), nullptr, true);
}

// Picks the request by list kind. With bSend the packets go out at once; without it they are only
// added to the caller's list. Where a list is passed along with bSend, the stock and special
// branches send everything in it, packets that were there before included, while the sort branch
// sends its own packet and leaves the list alone.
void QMVCReportBase::GetRequestData(int8_t nPacketIndex, QMVRequestList* list, bool bSend)
{
    if (!m_pMsgWnd)
        return;
    QMVRequestList own;
    if (IsLocStock())
    {
        QMVRequestList& requests = list ? *list : own;
        // The new key has to be drawn before the packets are built, because GetReportCommData
        // reads it back through ReportKey. From here on OnUpdateData drops keyed replies that
        // carry an older key.
        m_pMsgWnd->NewReportKey();
        GetReportCommData(nPacketIndex, requests, bSend);
        // The flag moves to 1 only when the send succeeds; with nothing to ask or a failed send it
        // keeps its value. At 0, pushes are dropped and SortPaimingRow does nothing.
        if (bSend && !requests.empty() && m_pMsgWnd->SendData(Joined(requests), true))
            m_cSendAutoPush = 1;
        return;
    }
    if (IsPaiming() || IsSysBlock())
    {
        const auto page = ActivePage();
        // A page whose last row lies before its first would give a count of zero or less, so no
        // request is made for it.
        if (!page || m_pData.empty() || page->nLast < page->nFirst)
            return;
        qmv::SortRequest request;
        // The type chosen here also decides the reply's shape: RT_REPORTSORT brings full real-time
        // rows, RT_BLOCKSORT the short records that OnPaimingData unpacks field by field.
        request.type =
            g_pDefStyle && g_pDefStyle->m_nHqInitData ? QMVQuoteType::RT_REPORTSORT : QMVQuoteType::RT_BLOCKSORT;
        request.index = nPacketIndex;
        request.key = m_pMsgWnd->NewReportKey();
        request.market = m_nReportType;
        // First and count travel as signed 16-bit numbers. Without the cap a first row of 40000
        // would wrap to -25536; with it, 32767 is sent.
        request.first = int16_t(std::min(page->nFirst, 0x7FFF));
        // Both ends of the page count: rows 20 to 39 ask for 20.
        request.count = int16_t(std::min(page->nLast - page->nFirst + 1, 0x7FFF));
        request.descending = m_bAscending == 0;
        request.column = QMVPaimingItem::GetPaimingCol(m_nSortColumn, m_nReportType);
        request.block = IsSysBlock();
        if (request.block)
        {
            // The block goes by the page name in GBK bytes with .blk added. QByteArray copies
            // those bytes, so the buffer may end with this scope.
            QMVCHqDataBuffer gbk;
            ChangeUTF8ToGBK(m_strPageName.toUtf8().constData(), &gbk);
            request.blockName = QByteArray(gbk.View().data(), qsizetype(gbk.View().size())) + ".blk";
        }
        const QByteArray packet = qmv::MakeSortRequest(request);
        if (bSend)
        {
            // Sent alone; its reply leads to a new subscription.
            if (m_pMsgWnd->SendData(packet, true))
                m_cSendAutoPush = 0;
        }
        else if (list)
            list->Add(packet);
        return;
    }
    if (IsSpecial())
    {
        QMVRequestList& requests = list ? *list : own;
        m_pMsgWnd->NewReportKey();
        GetSpacialCommData(nPacketIndex, &requests);
        if (bSend && !requests.empty() && m_pMsgWnd->SendData(Joined(requests), true))
            m_cSendAutoPush = 1;
    }
}

// Fills the list for a page whose codes are already known. A caller that only collects packets
// gets the price request without the push subscription, even when pushing is switched on.
void QMVCReportBase::GetReportCommData(int8_t nPacketIndex, QMVRequestList& list, bool bSend)
{
    const auto page = ActivePage();
    if (!m_pMsgWnd || m_pData.empty() || !page)
        return;
    std::vector<CodeInfo> codes;
    GetStockList(codes);
    if (codes.empty())
        return;
    // The current row goes back to the top of the page whenever its data is asked for.
    m_nCurRow = page->nFirst;
    // The key is read, not drawn, so both packets share the one the caller has just made.
    const uint32_t key = m_pMsgWnd->ReportKey();
    list.Add(CodesRequest(QMVQuoteType::RT_REALTIME, nPacketIndex, key, codes));
    if (bSend && AutoPushOn())
        list.Add(CodesRequest(QMVQuoteType::RT_AUTOPUSH, nPacketIndex, key, codes));
}

// Builds the subscription for a sorted page under the key already in use. It takes the codes now
// in the rows, so OnSortReply calls it only after OnPaimingData has stored the new ones.
void QMVCReportBase::GetPaimingCommData(int8_t nPacketIndex, QMVRequestList& list)
{
    std::vector<CodeInfo> codes;
    GetStockList(codes);
    if (!m_pMsgWnd || codes.empty())
        return;
    list.Add(CodesRequest(QMVQuoteType::RT_AUTOPUSH, nPacketIndex, m_pMsgWnd->ReportKey(), codes));
}

// Reads the current key, so the caller has to draw a new one first. The list's own report type
// goes along as the kind.
void QMVCReportBase::GetSpacialCommData(int8_t nPacketIndex, QMVRequestList* list)
{
    if (!list || !m_pMsgWnd)
        return;
    qmv::GeneralSortRequest request;
    request.index = nPacketIndex;
    request.key = m_pMsgWnd->ReportKey();
    request.market = m_nReportType;
    request.count = 10;
    request.kind = uint16_t(m_nCurReportType);
    list->Add(qmv::MakeGeneralSortRequest(request));
}

// Gives the subscription packet alone, or an empty array when there are no pages or codes. Its key
// is 0, which suits pushes, since OnUpdateData handles them before it compares keys.
QByteArray QMVCReportBase::GetCurStockAutoPush(int8_t nPacketIndex) const
{
    std::vector<CodeInfo> codes;
    GetStockList(codes);
    if (m_PageInfo.empty() || codes.empty())
        return {};
    return CodesRequest(QMVQuoteType::RT_AUTOPUSH, nPacketIndex, 0, codes);
}

// Replies.

bool QMVCReportBase::OnUpdateData(const QByteArray& packet)
{
    const auto head = qmv::ReadDataHead(packet);
    if (!head || m_PageInfo.empty() || !m_pMsgWnd)
        return false;
    if (head->m_nType == QMVQuoteType::RT_AUTOPUSH)
        return OnAutoPushReply(packet);
    // A zero key is refused even when the window's own key is 0, so a reply without a key cannot
    // pass as an answer to a request.
    if (head->m_lKey != m_pMsgWnd->ReportKey() || head->m_lKey == 0)
        return false;
    switch (head->m_nType)
    {
    // This reply is not read for rows: it marks the subscription state, tells the window and
    // reloads what the list already holds.
    case QMVQuoteType::RT_BLOCKSORT_DONE:
        QMVCMacFilePath::WriteLog(QStringLiteral("排名界面收到数据"));
        m_cSendAutoPush = 1;
        m_pMsgWnd->OnBackMsg(QMVReportMsg::NewData, DataKindCode());
        m_pMsgWnd->LoadData();
        break;
    case QMVQuoteType::RT_REALTIME:
        // The list may have changed kind since it asked. The rows are then left alone, the control
        // is repainted and the packet counts as not handled.
        if (!IsLocStock())
            return m_pMsgWnd->RefreshCtrl(), false;
        if (!OnRealTimeReply(packet))
            return false;
        break;
    case QMVQuoteType::RT_REPORTSORT:
    case QMVQuoteType::RT_BLOCKSORT:
        if (!IsPaiming() && !IsSysBlock())
            return m_pMsgWnd->RefreshCtrl(), false;
        if (!OnSortReply(packet))
            return false;
        // A full sorted page returns without the repaint below; OnSortReply has already had the
        // window load it. The short form goes on to the repaint.
        if (head->m_nType == QMVQuoteType::RT_REPORTSORT)
            return true;
        break;
    case QMVQuoteType::RT_GENERALSORT_EX:
        if (!OnGeneralSortReply(packet))
            return false;
        break;
    default:
        return false;
    }
    m_pMsgWnd->RefreshCtrl();
    return true;
}

bool QMVCReportBase::OnAutoPushReply(const QByteArray& packet)
{
    // Pushes carry no key: their rows are matched by code on the page.
    if (m_cSendAutoPush == 0 || m_cReceiveData != 1)
        return false;
    const auto rows = qmv::ReadRealTimeRows(packet);
    if (!rows || rows->empty())
        return false;
    // The value 2 records that a push has come in, even if none of its codes is on this page.
    m_cSendAutoPush = 2;
    // Leaves the positions of the changed rows in m_ayPos. If there are none, the grid update and
    // reload are skipped.
    UpdateAutoPaiming(*rows);
    if (m_ayPos.empty())
        return false;
    SetGirdDataAutoPush();
    m_pMsgWnd->LoadDataLater();
    return true;
}

bool QMVCReportBase::OnRealTimeReply(const QByteArray& packet)
{
    // The request asked for the codes of the page.
    const auto rows = qmv::ReadRealTimeRows(packet, m_pData.size());
    if (!rows)
        return false;
    QMVCMacFilePath::WriteLog(QStringLiteral("排名界面收到数据"));
    // Both flags have to be set before OnReportData, which ends in SortPaimingRow; with
    // m_cSendAutoPush still 0 that would return without sorting.
    m_cReceiveData = 1;
    m_cSendAutoPush = 1;
    OnReportData(*rows);
    SetALLGridData();
    m_pMsgWnd->LoadData();
    m_pMsgWnd->OnBackMsg(QMVReportMsg::NewData, DataKindCode());
    return true;
}

// A sorted page, and the push subscription of its rows once it is on show.
bool QMVCReportBase::OnSortReply(const QByteArray& packet)
{
    const auto reply = qmv::ReadSortReply(packet, m_pData.size());
    if (!reply)
        return false;
    QMVCMacFilePath::WriteLog(QStringLiteral("排名界面收到数据"));
    m_cReceiveData = 1;
    // The rows keep the order the server sent; no local sort follows. The codes must be in place
    // before the subscription below is built from them.
    OnPaimingData(*reply);
    SetALLGridData();
    m_pMsgWnd->LoadData();
    // A list whose screen has left the front while its page was asked for
    // leaves the subscription to the screen now in front; it subscribes after
    // the reply to the request it sends when it is shown again.
    if (!m_pMsgWnd->IsTunnelled() && AutoPushOn() && m_cSendAutoPush == 0 && m_pMsgWnd->IsOnShow())
    {
        // A flag other than 0 means a subscription is already counted as sent, so a repeated page
        // reply does not ask again.
        QMVRequestList list;
        GetPaimingCommData(QMVPacketIndex(1), list);
        if (!list.empty() && m_pMsgWnd->SendData(Joined(list), false))
            m_cSendAutoPush = 1;
    }
    m_pMsgWnd->OnBackMsg(QMVReportMsg::NewData, QMVReportMsg::Ranking);
    return true;
}

bool QMVCReportBase::OnGeneralSortReply(const QByteArray& packet)
{
    const auto reply = qmv::ReadGeneralSortReply(packet);
    if (!reply)
        return false;
    QMVCMacFilePath::WriteLog(QStringLiteral("排名界面收到数据"));
    m_cReceiveData = 1;
    m_cSendAutoPush = 1;
    OnSpacialData(*reply);
    m_pMsgWnd->OnBackMsg(QMVReportMsg::NewData, QMVReportMsg::Ranking);
    m_pMsgWnd->LoadData();
    return true;
}

void QMVCReportBase::OnReportData(const std::vector<qmv::RealTimeRow>& rows)
{
    const auto page = ActivePage();
    if (!page || rows.empty())
        return;
    // Counts the rows that belong to the page and also exist in m_pData, which starts at 0 for the
    // first row of the page.
    const int n = std::min(page->nLast - page->nFirst + 1, int(m_pData.size()));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Each record goes to the row of its code, so a server that leaves
        // out a code it does not know shifts no price onto another name.
        const CodeInfo& code = rows[i].head.m_ciStockCode;
        // The usual case is a record in its own place. If A, B and C were asked for and B is left
        // out, C arrives at index 1, does not match there, and the search finds it at 2.
        int pos = int(i) < n && SameCode(m_pData[i].Stock.m_ciStockCode, code) ? int(i) : -1;
        if (pos < 0)
            pos = FindRealtimeRow(code, page->nFirst, page->nLast);
        // A record whose code is not on the page is dropped.
        if (pos >= 0)
            UpdataRow(rows[i], pos, true);
    }
    // The local sort compares numbers, so lists by name or code keep the order they have.
    if (SortColumnCode() != QMVReportCol::Name && SortColumnCode() != QMVReportCol::Code)
        SortPaimingRow(page->nFirst, page->nLast);
}

// Writes one record into one row. nDataPos counts from the top of the page, not of the list: on
// page 20 to 39, position 19 is row 39 and position 20 is refused. A record with code type 0 is
// ignored.
void QMVCReportBase::UpdataRow(const qmv::RealTimeRow& record, int nDataPos, bool bGetStock)
{
    const auto page = ActivePage();
    if (record.head.m_ciStockCode.m_cCodeType == 0 || !page || nDataPos < 0 || nDataPos >= m_nMaxRow ||
        nDataPos >= int(m_pData.size()) || page->nFirst + nDataPos > page->nLast)
        return;
    auto& row = m_pData[size_t(nDataPos)];
    if (bGetStock)
        TakeCode(row, record.head.m_ciStockCode);
    // A record without a reference price leaves the row's own.
    if (record.head.m_othData.m_lPreClose != 0)
        row.SetPreClose(record.head.m_othData.m_lPreClose);
    if (m_pMsgWnd)
        m_pMsgWnd->SetStockOtherData(&record.head.m_othData);
    row.SetStockOtherData(record.head.m_othData);
    row.SetShareRealTimeData(record.block);
}

void QMVCReportBase::OnPaimingData(const qmv::SortReply& reply)
{
    const bool full = reply.type == QMVQuoteType::RT_REPORTSORT;
    const int n = int(full ? reply.rows.size() : reply.simple.size());
    if (n <= 0)
        return;
    // A changed total re-cuts the pages, so the active page is looked up only after this. A total
    // of 0 or less leaves the pages as they are.
    if (reply.total != m_nRowCount && reply.total > 0)
        CutPageT(reply.total);
    const auto page = ActivePage();
    if (!page)
        return;
    m_nCurRow = page->nFirst;
    const int pageRows = std::min(page->nLast - page->nFirst + 1, int(m_pData.size()));
    // With 20 rows on the page and 12 in the reply, 12 are filled here and the other 8 are cleared
    // by the last loop.
    const int count = std::min(pageRows, n);
    for (int i = 0; i < count; ++i)
    {
        auto& row = m_pData[size_t(i)];
        StockOtherData other{};
        if (full)
        {
            const qmv::RealTimeRow& record = reply.rows[size_t(i)];
            if (record.head.m_ciStockCode.m_cCodeType == 0)
                return;
            TakeCode(row, record.head.m_ciStockCode);
            row.SetShareRealTimeData(record.block);
            other = record.head.m_othData;
        }
        else
        {
            const qmv::BlockSortData& record = reply.simple[size_t(i)];
            const uint16_t type = record.m_ciStockCode.m_cCodeType;
            if (type == 0)
                return;
            StockUserInfo stock{};
            stock.m_ciStockCode = record.m_ciStockCode;
            // The copy takes the size of the target field, so the record's name field must be at
            // least as long.
            std::memcpy(stock.m_cStockName, record.m_cStockName, sizeof(stock.m_cStockName));
            stock.m_lPrevClose = record.m_lPrevClose;
            row.SetStockInfo(stock);
            row.SetHSRealTimeSimple(record.m_simple);
            const bool noCurrent = MakeMarket(type) == QMVMarket::Forex || MakeMarket(type) == QMVMarket::Futures;
            // Field 3 of the short record serves as the current figure. Forex and futures rows get
            // 0 instead, and so does a row whose total is 0.
            other.m_lCurrent = noCurrent || record.m_simple.m_lTotal == 0 ? 0 : uint32_t(record.m_simple.m_lField[3]);
            other.m_lPreClose = record.m_lPrevClose;
            other.m_lSortValue = record.m_lSortValue;
        }
        row.SetPreClose(other.m_lPreClose);
        row.SetStockOtherData(other, full);
        m_pMsgWnd->SetStockOtherData(&other);
    }
    // Rows the reply did not fill show no figures of an earlier page.
    for (int i = count; i < pageRows; ++i)
        m_pData[size_t(i)].Data();
}

void QMVCReportBase::OnSpacialData(const qmv::GeneralSortReply& reply)
{
    // Read as a signed number, so a mask with its top bit set is refused just like an empty one.
    if (int16_t(reply.categories) <= 0)
        return;
    const size_t m = size_t(std::max<int16_t>(reply.perCategory, 0));
    // The categories lie one after another in table order, and one that is absent takes no room.
    // With 10 rows each and only the first and third bits set, the third category starts at row
    // 10.
    size_t offset = 0;
    for (size_t i = 0; i < qmv::kGeneralSortTypes.size(); ++i)
    {
        const uint32_t bit = qmv::kGeneralSortTypes[i];
        if (!(reply.categories & bit) || offset + m > reply.rows.size())
            continue;
        const std::span<const qmv::GeneralSortData> rows(reply.rows.data() + offset, m);
        offset += m;
        QByteArray record = reply.head;
        const int16_t category = int16_t(bit);
        // The category is written over bytes 16 and 17 of the copied head, hence the need for 18
        // bytes.
        if (record.size() >= 18)
            std::memcpy(record.data() + 16, &category, sizeof(category));
        record.append(reinterpret_cast<const char*>(rows.data()), qsizetype(rows.size_bytes()));
        // Each category is written over the same first rows of m_pData, so the window is given its
        // record here, before the next one replaces them.
        DealSpecicalReportData(rows);
        if (m_pMsgWnd)
            m_pMsgWnd->HandleReportData(record, int(i));
    }
}

void QMVCReportBase::DealSpecicalReportData(std::span<const qmv::GeneralSortData> rows)
{
    // Rows beyond the shorter of the two are left alone, and so is a row whose record has code
    // type 0.
    const size_t n = std::min(rows.size(), m_pData.size());
    for (size_t i = 0; i < n; ++i)
    {
        const qmv::GeneralSortData& record = rows[i];
        if (record.m_ciStockCode.m_cCodeType == 0)
            continue;
        auto& row = m_pData[i];
        TakeCode(row, record.m_ciStockCode);
        // A general ranking row carries the last price and the figure its
        // category ranks by.
        row.Data();
        // Data() has to run first, because pShare is written through here without a test.
        row.pShare->m_nowData.m_lNewPrice = record.m_lNewPrice;
        row.SetStockOtherData(StockOtherData{}, false);
        // Set after the empty record above, which would otherwise replace it.
        row.m_othData.m_lSortValue = uint32_t(record.m_lValue);
    }
}
