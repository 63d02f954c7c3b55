/*
 * Builds the quote request packets behind the chart window and hands them to m_pMsgWnd for
 * sending. RequestData stores the stock, collects packets in one QMVRequestList according to the
 * window's display mode and sends that list in one call; the RequestTrace and RequestLevelTrace
 * overloads can also send a single tick packet on their own, for paging. The builders share
 * m_stockInfo, the two auto-push flags, and the tick counts and offsets, so the stock and the
 * flags must be set before a builder runs. The price chart's stock type and subtype choose the
 * trend request, and building that request can itself change the stock type.
 */
#include "foundation/QMVMarketType.h"
#include "net/QMVCCommDataManager.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCLiangBi.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/charts/QMVLevelHq.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVLevelRight.h"
#include "quote/panels/QMVFinanceShow.h"

#include <algorithm>
#include <cctype>

namespace
{
// The all-stocks tractor list asks for this many rows from its start.
constexpr int16_t kAllTractorRows = 10;
// Ticks of the tick list in display mode 15.
constexpr int kLevelTraceModeTicks = 44;

// Packs a header and a body of two units, which is why m_nSize is 2: the requested code, then the
// 8-byte tail whose layout depends on the type. The header carries own separately from code, so a
// packet can ask for one code while its private key names another. The array reference makes the
// compiler reject a tail of any other length.
QByteArray TwoUnitRequest(uint16_t type, int8_t index, uint32_t key, const CodeInfo& own, const CodeInfo& code,
                          const char (&tail)[8])
{
    AskData head{};
    head.m_nType = type;
    head.m_nIndex = uint8_t(index);
    head.m_lKey = key;
    head.m_nPrivateKey.m_pCode = own;
    head.m_nSize = 2;
    qmv::WireWriter out;
    out.put(head).put(code).bytes(std::span<const char>(tail, 8));
    return out.take();
}
} // namespace

// Ignores case, so "2a01" matches as well as "2A01". The casts to unsigned char are needed because
// toupper is undefined for negative char values. The length test comes first because std::equal
// reads as many characters from other as text holds.
bool QMVFenshi::IsMajorIndexCode(const CodeInfo& code)
{
    const std::string_view text = CodeText(code);
    const auto same = [&](std::string_view other)
    {
        return text.size() == other.size() &&
               std::equal(text.begin(), text.end(), other.begin(),
                          [](char a, char b)
                          { return std::toupper((unsigned char)a) == std::toupper((unsigned char)b); });
    };
    return same("2A01") || same("1A0001");
}

// Packets built while no window is attached carry key 0.
uint32_t QMVCFenshiAnalysis::Key() const
{
    return m_pMsgWnd ? uint32_t(m_pMsgWnd->CommKey()) : 0;
}

// Works from two sources: IsZhiShu looks at the stored m_stockInfo, the major index test at the
// argument. RequestData copies the stock into m_stockInfo first, so there both see the same code.
// A chart already typed MajorIndex keeps that type and is not lowered to Index, which preserves
// the switch made in GetRequestData.
void QMVCFenshiAnalysis::ReqSetStockType(const CodeInfo* code)
{
    if (!code || !m_pPrice)
        return;
    if (IsZhiShu(&m_stockInfo.m_ciStockCode) != 1 && !QMVFenshi::IsMajorIndexCode(*code))
        m_pPrice->SetStockType(QMVFenshiStockType::Stock);
    else if (!m_pPrice->IsStockType(QMVFenshiStockType::MajorIndex))
        m_pPrice->SetStockType(QMVFenshiStockType::Index);
}

// A null stock repeats the request for the one already stored. The state becomes Requested before
// anything is sent, and stays so even when there is no window or the send fails; the return value
// tells whether the list went out.
bool QMVCFenshiAnalysis::RequestData(const StockUserInfo* stock)
{
    setM_nCommState(QMVCommState::Requested);
    if (stock)
        m_stockInfo = *stock;
    ReqSetStockType(&m_stockInfo.m_ciStockCode);
    if (!m_pMsgWnd)
        return false;
    // One packet index is shared by the packets put into this list.
    const int8_t index = QMVPacketIndex(1);
    QMVRequestList list;
    if (!m_pMsgWnd->OnGetCurrentFinanceData(&m_stockInfo) && !m_pMsgWnd->ShowSplit())
        list.Add(QMVFinanceShow::GetFinanceDataAll(&m_stockInfo, Key(), index));
    if (MakeMarket(m_stockInfo.m_ciStockCode.m_cCodeType) == QMVMarket::Futures)
        list.Add(GetFuturesData(&m_stockInfo.m_ciStockCode, index));
    GetRequestData(&m_stockInfo, index, list);
    const bool sent = m_pMsgWnd->SendRequests(list);
    if (sent)
        m_pMsgWnd->StarProcess();
    // This request goes out separately from the list and does not depend on whether the list was
    // sent.
    if (m_pInfoMine && !m_pMsgWnd->ShowHistoryTrend() && m_pMsgWnd->ShowNormalTrend())
        m_pInfoMine->RequestData(&m_stockInfo);
    return sent;
}

// Adds packets in two stages. The first picks one basic request set by display mode, the second
// adds level-2 requests if the window shows level-2 detail and the user holds the right. A mode
// can take part in both: ShowZijinLiuxiang gets the trend first and the PHONETREND request after
// it.
void QMVCFenshiAnalysis::GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    if (!m_pPrice || !m_pMsgWnd)
        return;
    QMVCMsgWnd& wnd = *m_pMsgWnd;
    // Both flags are worked out before any builder runs, because the builders read
    // m_bLevelAutoPush to decide whether to add a push subscription to the plain request.
    m_bAutoPush = g_pDefStyle && g_pDefStyle->m_nAutoPush != 0 && !g_bUseWap;
    const auto& right = wnd.m_pLevelRight();
    m_bLevelAutoPush = m_bAutoPush && right && right->MakeMainRight();
    if (wnd.ShowHistoryTrend())
        OnRequestData_HisTrend(stock, nPacketIndex, list);
    else if (wnd.ShowTrend() || wnd.ShowNormalTrend() || wnd.ShowZijinLiuxiang())
        OnRequestData_Trend(stock, nPacketIndex, list);
    else if (wnd.ShowTrace())
        OnRequestData_Trace(stock, nPacketIndex, list);
    else if (wnd.ShowNewPrice() || wnd.ShowMaiMai())
        OnRequestData_NewPrice(stock, nPacketIndex, list);

    if (!wnd.ShowLevel2Deail() || !right || !right->MakeHaveRight())
        return;
    if (wnd.ShowMaiMai() && stock)
        list.Add(QMVLevelHq::RequestLevel2_REALTIME(&stock->m_ciStockCode, nPacketIndex, Key()));
    if (wnd.ShowDuiLieDeail() || wnd.ShowZhubi())
        OnRequestData_DuiLie(stock, nPacketIndex, list);
    else if (wnd.ShowDadanJiankong())
        OnRequestData_DadanJiankong(stock, nPacketIndex, list);
    else if (wnd.ShowZijinLiuxiang())
        OnRequestData_PHONETREND(stock, nPacketIndex, list);
    else if (wnd.ShowTljStock())
        OnRequestData_LEVELTRACTOR(stock, nPacketIndex, list);
    else if (wnd.ShowTljAllStock())
        OnRequestData_ALLLEVELTRACTOR(stock, nPacketIndex, list);
}

// Builds the one trend packet that fits the chart's stock type and subtype, storing a non-null
// stock in m_stockInfo on the way. The result is empty when there is no price chart or its stock
// type is none of the three handled.
QByteArray QMVCFenshiAnalysis::GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex)
{
    if (!m_pPrice)
        return {};
    if (stock)
        m_stockInfo = *stock;
    const int sub = m_pPrice->GetSubType();
    uint16_t type = 0;
    switch (m_pPrice->GetStockType())
    {
    case QMVFenshiStockType::Stock:
        type = sub == QMVLiangBiType::BuySell ? QMVQuoteType::RT_BUYSELLPOWER : QMVQuoteType::RT_TREND;
        break;
    case QMVFenshiStockType::Index:
        type = sub == QMVLiangBiType::ADL            ? QMVQuoteType::RT_INDEX_ADL
               : sub == QMVLiangBiType::DuoKong      ? QMVQuoteType::RT_INDEX_DUOKONG
               : sub == QMVLiangBiType::IndexBuySell ? QMVQuoteType::RT_INDEX_BUYSELL
                                                     : QMVQuoteType::RT_INDEX_TREND;
        break;
    case QMVFenshiStockType::MajorIndex:
        type = QMVQuoteType::RT_INDEX_LEAD;
        break;
    default:
        return {};
    }
    // Overrides the type chosen above. For 1A0001 typed Index with subtype ADL, the switch picks
    // RT_INDEX_ADL, but a hidden m_pLiangBi turns it into RT_INDEX_LEAD. The chart is retyped too,
    // so the next call reaches the MajorIndex case directly.
    if (QMVFenshi::IsMajorIndexCode(m_stockInfo.m_ciStockCode) && m_pLiangBi && !m_pLiangBi->IsShow())
    {
        type = QMVQuoteType::RT_INDEX_LEAD;
        m_pPrice->SetStockType(QMVFenshiStockType::MajorIndex);
    }
    const CodeInfo code = m_stockInfo.m_ciStockCode;
    return qmv::MakeAskData(type, nPacketIndex, Key(), std::span(&code, 1), 0, &code);
}

// Adds the futures and PHONETREND packets that apply, then the trend packet. The result reflects
// the trend packet alone, and a null stock gives false, which OnRequestData_NewPrice relies on.
bool QMVCFenshiAnalysis::OnRequestData_Trend(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    if (!stock || !m_pPrice)
        return false;
    const CodeInfo& code = stock->m_ciStockCode;
    if (MakeMarket(code.m_cCodeType) == QMVMarket::Futures)
        list.Add(GetFuturesData(&code, nPacketIndex));
    const int market = MakeMainMarket(code.m_cCodeType);
    const std::string_view text = CodeText(code);
    // The two major indexes count as level codes in their own markets even if MakeLevelMarket
    // refuses them. This comparison is case-sensitive, unlike IsMajorIndexCode.
    const bool level = MakeLevelMarket(code.m_cCodeType) || (market == QMVMarket::ShenzhenStock && text == "2A01") ||
                       (market == QMVMarket::ShanghaiStock && text == "1A0001");
    if (m_pPrice->IsSubType(QMVLiangBiType::LevelZjlx) && level)
    {
        m_bLevelZB = QMVLevelRight::IsHaveLevelZB(6, 1);
        // Must be set before the call below, which reads it to decide on the push subscription.
        m_bLevelAutoPush = m_bAutoPush;
        OnRequestData_PHONETREND(stock, nPacketIndex, list);
    }
    const QByteArray trend = GetRequestData(stock, nPacketIndex);
    list.Add(trend);
    // With subtype BuySell the packet above asked for RT_BUYSELLPOWER, so the price trend needs a
    // request of its own. The stock type is tested only now because GetRequestData may have just
    // changed it to MajorIndex.
    if (m_pPrice->IsStockType(QMVFenshiStockType::Stock) && m_pPrice->IsSubType(QMVLiangBiType::BuySell))
        list.Add(qmv::MakeAskData(QMVQuoteType::RT_TREND, nPacketIndex, Key(), std::span(&code, 1), 0, &code));
    return !trend.isEmpty();
}

bool QMVCFenshiAnalysis::OnRequestData_HisTrend(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    const QByteArray request = RequestHisTrend(stock, nPacketIndex);
    list.Add(request);
    return !request.isEmpty();
}

// Uses m_pMsgWnd without testing it, as several of these builders do; the list-building
// GetRequestData returns early when the window is null, and any other caller must ensure the same.
// The result covers the tick request only, not the trend added first.
bool QMVCFenshiAnalysis::OnRequestData_Trace(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    OnRequestData_Trend(stock, nPacketIndex, list);
    if (m_pMsgWnd->m_ShowNowAndTrace == QMVShowMode::LevelTrace)
        m_uTraceCount = kLevelTraceModeTicks;
    else
    {
        // One tick fewer than the window can show is requested, with 16 as the fallback. Room for
        // 1 gives 0 and so 16; room for 11 gives 10, subject to the kMaxTrace cap.
        const int shown = m_pMsgWnd->GetCanShowTraceCount() - 1;
        m_uTraceCount = shown < 1 ? 16 : std::min(shown, kMaxTrace);
    }
    // The window is told the count before the packet is built, so both work with the same number.
    m_pMsgWnd->setM_nCurTraceDataCount(m_uTraceCount);
    const QByteArray request = RequestTrace(stock, kTraceRestart | kTraceFirst, m_uTraceCount, false, nPacketIndex);
    list.Add(request);
    return !request.isEmpty();
}

bool QMVCFenshiAnalysis::OnRequestData_NewPrice(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    const bool added = OnRequestData_Trend(stock, nPacketIndex, list);
    const auto& right = m_pMsgWnd->m_pLevelRight();
    // OnRequestData_Trend returns false for a null stock, so testing added first also protects the
    // dereference below.
    if (added && m_pMsgWnd->ShowMaiMai() && right && right->MakeHaveRight())
    {
        list.Add(QMVLevelHq::RequestLevel2_REALTIME(&stock->m_ciStockCode, nPacketIndex, Key()));
        if (m_bLevelAutoPush)
            list.Add(QMVLevelHq::RequestLevel2_AUTOPUSH(&stock->m_ciStockCode, nPacketIndex, Key()));
    }
    return added;
}

// The result says whether the packet built last has content. It stays false if neither view is
// shown and no push request is added.
bool QMVCFenshiAnalysis::OnRequestData_DuiLie(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    if (!stock)
        return false;
    const CodeInfo& code = stock->m_ciStockCode;
    QByteArray last;
    if (m_pMsgWnd->ShowDuiLieDeail())
    {
        list.Add(QMVLevelHq::RequestLevel2_OrderQueue(&code, nPacketIndex, Key()));
        last = QMVLevelHq::RequestLevel2_REALTIME(&code, nPacketIndex, Key());
        list.Add(last);
    }
    else if (m_pMsgWnd->ShowZhubi())
    {
        // Unlike OnRequestData_Trace, nothing is subtracted here: room for 11 asks for 11 ticks,
        // capped at kMaxTrace.
        const int shown = m_pMsgWnd->GetCanShowTraceCount();
        m_uLevelTraceCount = shown < 1 ? 16 : std::min(shown, kMaxTrace);
        last = RequestLevelTrace(stock, kTraceRestart | kTraceFirst, m_uLevelTraceCount, false, nPacketIndex);
        list.Add(last);
    }
    // The list is shared with the earlier builders, so their packets also make it non-empty.
    if (m_bLevelAutoPush && !list.empty())
    {
        last = QMVLevelHq::RequestLevel2_AUTOPUSH(&code, nPacketIndex, Key());
        list.Add(last);
    }
    return !last.isEmpty();
}

bool QMVCFenshiAnalysis::OnRequestData_DadanJiankong(const StockUserInfo* stock, int8_t nPacketIndex,
                                                     QMVRequestList& list)
{
    if (!stock)
        return false;
    const CodeInfo& code = stock->m_ciStockCode;
    list.Add(QMVLevelHq::RequestLevel2_RVOLSTATISTIC(&code, nPacketIndex, Key()));
    list.Add(QMVLevelHq::Request_YDLD(&code, nPacketIndex, Key()));
    list.Add(QMVLevelHq::RequestLevel2_YDLDSTATISTIC(&code, nPacketIndex, Key()));
    if (m_bLevelAutoPush)
        list.Add(QMVLevelHq::RequestLevel2_AUTOPUSH_RVOLSTATISTIC(&code, nPacketIndex, Key()));
    return true;
}

bool QMVCFenshiAnalysis::OnRequestData_PHONETREND(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    if (!stock)
        return false;
    m_pMsgWnd->m_nCurPhoneTrend = 240;
    list.Add(QMVLevelHq::RequestLevel2_PHONETREND(&stock->m_ciStockCode, nPacketIndex, Key()));
    if (m_bLevelAutoPush)
        list.Add(QMVLevelHq::RequestLevel2_AUTOPUSH_PHONETREND(&stock->m_ciStockCode, nPacketIndex, Key()));
    return true;
}

bool QMVCFenshiAnalysis::OnRequestData_LEVELTRACTOR(const StockUserInfo* stock, int8_t nPacketIndex,
                                                    QMVRequestList& list)
{
    if (!stock)
        return false;
    list.Add(QMVLevelHq::RequestLevel2_LEVELTRACTOR(&stock->m_ciStockCode, nPacketIndex, Key()));
    if (m_bLevelAutoPush)
        list.Add(QMVLevelHq::RequestLevel2_AUTOPUSH_LEVELTRACTOR(&stock->m_ciStockCode, nPacketIndex, Key()));
    return true;
}

// The request covers a row range and not one code, so it works with a null stock.
bool QMVCFenshiAnalysis::OnRequestData_ALLLEVELTRACTOR(const StockUserInfo* stock, int8_t nPacketIndex,
                                                       QMVRequestList& list)
{
    (void)stock;
    list.Add(QMVLevelHq::RequestLevel2_ALLLEVELTRACTOR(0, kAllTractorRows, nPacketIndex, Key()));
    if (m_bLevelAutoPush)
        list.Add(QMVLevelHq::RequestLevel2_AUTOPUSH_ALLLEVELTRACTOR(nPacketIndex, Key()));
    return true;
}

// Changes no state despite its name; it only selects the request type. A null code gets the
// non-index type.
uint16_t QMVCFenshiAnalysis::SetIndexHisTrend(const CodeInfo* code)
{
    return code && QMVFenshi::IsIndexCode(code->m_cCodeType) ? QMVQuoteType::RT_HISTREND_INDEX
                                                             : QMVQuoteType::RT_HISTREND;
}

// The tail holds the date in its first four bytes, in host byte order, and zeros in the rest.
// Without a window the date is 0. An empty code yields no packet.
QByteArray QMVCFenshiAnalysis::RequestHisTrend(const StockUserInfo* stock, int8_t nPacketIndex)
{
    if (!stock || CodeText(stock->m_ciStockCode).empty())
        return {};
    char tail[8] = {};
    const int32_t date = m_pMsgWnd ? m_pMsgWnd->m_nHisActiveDate : 0;
    std::memcpy(tail, &date, sizeof date);
    return TwoUnitRequest(SetIndexHisTrend(&stock->m_ciStockCode), nPacketIndex, Key(), m_stockInfo.m_ciStockCode,
                          stock->m_ciStockCode, tail);
}

// The body asks for the given code, while the private key names the stored stock, so the two may
// differ.
QByteArray QMVCFenshiAnalysis::GetFuturesData(const CodeInfo* code, int8_t nPacketIndex)
{
    if (!code || CodeText(*code).empty())
        return {};
    return qmv::MakeAskData(QMVQuoteType::RT_FUTURES_TOTAL, nPacketIndex, Key(), std::span(code, 1), 0,
                            &m_stockInfo.m_ciStockCode);
}

namespace
{
// The start position a tick request sends for a direction.
int16_t TraceStart(int nDirection, uint16_t offset, int nCount)
{
    // kTraceRestart is a flag combined with a direction, so it is masked off before the
    // comparison.
    switch (nDirection & ~QMVCFenshiAnalysis::kTraceRestart)
    {
    case QMVCFenshiAnalysis::kTraceForward:
    {
        // The sum is made in int so that it cannot wrap at 16 bits. Offset 100 with count 20 gives
        // 120; offset 65530 with count 20 gives 65550 and restarts at 0. Starts above 32767 turn
        // negative in int16_t but keep their 16 bits in the packet. The limit also keeps this
        // branch from producing 65535, which has the same bits as the -1 sent for kTraceLatest.
        const int start = offset + nCount;
        return int16_t(start >= 65535 ? 0 : start);
    }
    case QMVCFenshiAnalysis::kTraceBack:
        // Paging back stops at the beginning: offset 10 with count 20 gives 0, not -10.
        return int16_t(std::max(0, offset - nCount));
    case QMVCFenshiAnalysis::kTraceLatest:
        return -1;
    case QMVCFenshiAnalysis::kTraceStay:
        return int16_t(offset);
    default:
        return 0;
    }
}
} // namespace

// Returns the packet when bSend is false; otherwise sends it and returns an empty array, so empty
// is no sign of failure there. A stock from another market family is turned away before
// m_nDirction changes. A null stock passes and sends a default CodeInfo as the requested code.
QByteArray QMVCFenshiAnalysis::RequestTrace(const StockUserInfo* stock, int nDirection, int nCount, bool bSend,
                                            int8_t nPacketIndex)
{
    if (stock)
    {
        const int family = MakeMarket(stock->m_ciStockCode.m_cCodeType);
        if (family != QMVMarket::Stock && family != QMVMarket::HongKong && family != QMVMarket::Futures)
            return {};
    }
    // Clamping comes before the start is computed, so the paging step equals the count really
    // requested.
    nCount = std::clamp(nCount, 0, kMaxTrace);
    m_nDirction = nDirection;
    char tail[8] = {};
    const int16_t count = int16_t(nCount);
    const int16_t start = TraceStart(nDirection, m_nOffset, nCount);
    // Tail layout: count in bytes 0 and 1, start in bytes 2 and 3, zeros after that. Paging back
    // from offset 50 with count 16 writes 16 and 34.
    std::memcpy(tail, &count, 2);
    std::memcpy(tail + 2, &start, 2);
    QByteArray request = TwoUnitRequest(QMVQuoteType::RT_STOCKTICK, nPacketIndex, Key(), m_stockInfo.m_ciStockCode,
                                        stock ? stock->m_ciStockCode : CodeInfo{}, tail);
    if (!bSend)
        return request;
    if (m_pMsgWnd)
        m_pMsgWnd->SendData(request.constData(), int(request.size()));
    return {};
}

// Level counterpart of RequestTrace, with its own direction, offset and count, so the two tick
// lists page independently. It refuses a null stock, and it stores the clamped count, which the
// one-argument overload uses again.
QByteArray QMVCFenshiAnalysis::RequestLevelTrace(const StockUserInfo* stock, int nDirection, int nCount, bool bSend,
                                                 int8_t nPacketIndex)
{
    if (!stock || !MakeLevelMarket(stock->m_ciStockCode.m_cCodeType))
        return {};
    nCount = std::clamp(nCount, 0, kMaxTrace);
    m_nLevelDirction = nDirection;
    m_uLevelTraceCount = nCount;
    char tail[8] = {};
    const int16_t count = int16_t(nCount);
    const int16_t start = TraceStart(nDirection, m_nLevelOffset, nCount);
    std::memcpy(tail, &count, 2);
    std::memcpy(tail + 2, &start, 2);
    QByteArray request = TwoUnitRequest(QMVQuoteType::RT_LEVEL_TICK, nPacketIndex, Key(), m_stockInfo.m_ciStockCode,
                                        stock->m_ciStockCode, tail);
    if (!bSend)
        return request;
    if (m_pMsgWnd)
        m_pMsgWnd->SendData(request.constData(), int(request.size()));
    return {};
}

// Refreshes the chart's stock type before sending, since this path does not go through
// RequestData.
void QMVCFenshiAnalysis::RequestTrace(const StockUserInfo* stock, int nDirection, int nCount)
{
    if (stock)
        ReqSetStockType(&stock->m_ciStockCode);
    RequestTrace(stock, nDirection, nCount, true, QMVPacketIndex(1));
}

void QMVCFenshiAnalysis::RequestLevelTrace(const StockUserInfo* stock, int nDirection, int nCount)
{
    RequestLevelTrace(stock, nDirection, nCount, true, QMVPacketIndex(1));
}

// Pages the stored stock with the count last set in m_uTraceCount. True does not confirm a send,
// because the call below reports nothing back.
bool QMVCFenshiAnalysis::RequestTrace(int nDirection)
{
    RequestTrace(&m_stockInfo, nDirection, m_uTraceCount);
    return true;
}

bool QMVCFenshiAnalysis::RequestLevelTrace(int nDirection)
{
    // The market is tested here as well because the overload below returns nothing, and the caller
    // needs false when no request is made.
    if (!MakeLevelMarket(m_stockInfo.m_ciStockCode.m_cCodeType))
        return false;
    RequestLevelTrace(&m_stockInfo, nDirection, m_uLevelTraceCount);
    return true;
}
