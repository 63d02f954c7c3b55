/*
 * Keeps the minute-by-minute series of an intraday chart in nine arrays of one common length and
 * passes them to a price, a volume and a lower pane. ChangeFenShiRang sizes, clears and frees the
 * arrays, and CheckValidAndRenew uses it to stretch them to the market's trading day.
 * GetRealTimeData brings the differing market records into one layout and, for futures and
 * overseas, also replaces the reference price in m_stockInfo. SetData then hands over the first
 * m_nValueNum points, but only once that reference is not zero. A menu command changes the kind of
 * the lower pane first and requests data afterwards.
 */
#include "quote/charts/QMVCFenshiAnalysis.h"

#include "foundation/QMVCMacImage.h"
#include "foundation/QMVMarketType.h"
#include "protocol/QMVQuoteRecords.h"
#include "quote/charts/QMVCLiangBi.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVCVolume.h"
#include "quote/charts/QMVFenshiCommon.h"
#include "quote/charts/QMVInfoMine.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVStockTypeEx.h"

#include <QObject>

#include <algorithm>
#include <cstring>

namespace
{
// The smallest capacity the arrays are given. The tests for more than 240 elsewhere ask whether at
// least this many points are allocated.
constexpr int kDayPoints = 241;
// Capacity grows in whole steps of this many points, so a day that lengthens by a minute at a time
// does not reallocate each time.
constexpr int kGrowStep = 60;

// The open, high, low and latest price every market's record carries.
template <class Target, class Record>
void TakePrices(Target& to, const Record& r)
{
    to.m_lOpen = r.m_lOpen;
    to.m_lMaxPrice = r.m_lMaxPrice;
    to.m_lMinPrice = r.m_lMinPrice;
    to.m_lNewPrice = r.m_lNewPrice;
}

// The volumes of the five best bids, and of the five best asks.
template <class Record>
uint32_t BidVolume(const Record& r)
{
    // Each count is cast before the addition, so a large sum wraps modulo 2^32 instead of
    // overflowing a signed integer, which would be undefined.
    return uint32_t(r.m_lBuyCount1) + uint32_t(r.m_lBuyCount2) + uint32_t(r.m_lBuyCount3) + uint32_t(r.m_lBuyCount4) +
           uint32_t(r.m_lBuyCount5);
}

template <class Record>
uint32_t AskVolume(const Record& r)
{
    return uint32_t(r.m_lSellCount1) + uint32_t(r.m_lSellCount2) + uint32_t(r.m_lSellCount3) +
           uint32_t(r.m_lSellCount4) + uint32_t(r.m_lSellCount5);
}
} // namespace

void QMVCFenshiAnalysis::InstallPage()
{
    QMVCFenShiObj::SetPageFactory(QMVPageRole::FenShi, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj*)
                                  { return std::make_unique<QMVCFenshiAnalysis>(rect, wnd); });
}

QMVCFenshiAnalysis::QMVCFenshiAnalysis(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
    , m_pContext(std::make_unique<QObject>())
{
    // The price pane is built first because the other two take a pointer to it. The raw pointers
    // are read before the moves below, as a moved-from unique_ptr is null.
    auto price = std::make_unique<QMVCPriceAVG>(rect, pMsgWnd);
    m_pPrice = price.get();
    auto volume = std::make_unique<QMVCVolume>(rect, pMsgWnd, m_pPrice);
    m_pVolume = volume.get();
    auto liangbi = std::make_unique<QMVCLiangBi>(rect, pMsgWnd, m_pPrice);
    m_pLiangBi = liangbi.get();
    AddObj(std::move(price));
    AddObj(std::move(volume));
    AddObj(std::move(liangbi));

    const int shown = pMsgWnd ? pMsgWnd->GetCanShowTraceCount() : 0;
    // A window that reports no rows, or no window at all, gives 16 ticks; otherwise the count is
    // capped at kMaxTrace, so 30 stays 30 and 150 becomes 100.
    m_uTraceCount = m_uLevelTraceCount = shown < 1 ? 16 : std::min(shown, kMaxTrace);
    if (pMsgWnd)
    {
        pMsgWnd->setM_nCurTraceDataCount(m_uTraceCount);
        pMsgWnd->setM_nCurLevelTraceDataCount(m_uLevelTraceCount);
    }
    // From here on the arrays hold 241 zeros, so the page has valid storage before any stock is
    // set.
    ChangeFenShiRang(0, kDayPoints);
    m_pImgTech = QMVCMacImage::CreateImageName("QMVChangeButton.png");
    m_pInfoMine = std::make_unique<QMVInfoMine>();
    m_pInfoMine->SetMsgWnd(pMsgWnd);
}

QMVCFenshiAnalysis::~QMVCFenshiAnalysis()
{
    Delete();
}

void QMVCFenshiAnalysis::Delete()
{
    // These pointers only borrow panes whose ownership went to AddObj. They are cleared before the
    // base cleans up, so SetData and GetNewTime find null and return early.
    m_pPrice = nullptr;
    m_pVolume = nullptr;
    m_pLiangBi = nullptr;
    QMVCBase::Delete();
    m_pInfoMine.reset();
    m_pImgTech.reset();
    ChangeFenShiRang(2, 0);
}

int QMVCFenshiAnalysis::GetCanShowTraceCount() const
{
    return m_pMsgWnd ? m_pMsgWnd->GetCanShowTraceCount() : 0;
}

// The range operation.

int32_t QMVCFenshiAnalysis::ChangeFenShiRang(int nMode, int nSize)
{
    // Every per-minute array has to be in this list. One left out would keep its old length while
    // m_nCurFenShiRang claims the new one.
    std::vector<int32_t>* arrays[] = {&m_pPriceValues,   &m_pChengJiaoValues, &m_pAvePriceValues,
                                      &m_pLiangBiValues, &m_pBuyValues,       &m_pSellValues,
                                      &m_pADLValues,     &m_pDuoKongValues,   &m_pChiCangValues};
    // Rounds the shortfall up to whole steps: from 241 points to a wanted 331, (90 + 59) / 60
    // gives 2 steps, so 361. The arithmetic is 64-bit and the result is capped, so a huge size
    // cannot overflow.
    const auto grown = [&](int size)
    {
        const int64_t steps = (int64_t(size) - m_nCurFenShiRang + kGrowStep - 1) / kGrowStep;
        return int32_t(std::min<int64_t>(m_nCurFenShiRang + steps * kGrowStep, INT32_MAX / 4));
    };
    switch (nMode)
    {
    case 0:
        ChangeFenShiRang(2, 0);
        m_nCurFenShiRang = std::max(nSize, kDayPoints);
        for (auto* a : arrays)
            a->assign(size_t(m_nCurFenShiRang), 0);
        // The count of filled points may not exceed the new capacity. It is clipped rather than
        // reset, so the points it counts now read zero until new data arrives.
        m_nValueNum = std::min(m_nValueNum, m_nCurFenShiRang);
        return m_nCurFenShiRang;
    case 1:
    {
        // Refuses to fill when nothing is allocated or when the filled count lies beyond the
        // arrays.
        if (m_nCurFenShiRang <= 0 || m_nCurFenShiRang < m_nValueNum)
            return -1;
        // Every byte takes the low byte of the size.
        int32_t fill = 0;
        // Only 0 and 0xFF give familiar values, 0 and -1. A size of 1 fills with 0x01010101, not
        // with 1.
        std::memset(&fill, nSize & 0xFF, sizeof fill);
        for (auto* a : arrays)
            std::fill(a->begin(), a->end(), fill);
        return 0;
    }
    case 2:
        for (auto* a : arrays)
            std::vector<int32_t>().swap(*a);
        m_nCurFenShiRang = 0;
        return 0;
    case 3:
        if (nSize >= 0 && m_nCurFenShiRang > 240)
        {
            // With enough room the first nSize points stay and the rest become zero: capacity 361
            // and size 331 clear entries 331 to 360. This path returns 0, while the growing path
            // returns the new capacity.
            if (m_nCurFenShiRang >= nSize)
            {
                for (auto* a : arrays)
                    std::fill(a->begin() + nSize, a->end(), 0);
                return 0;
            }
            m_nCurFenShiRang = grown(nSize);
            for (auto* a : arrays)
                a->resize(size_t(m_nCurFenShiRang), 0);
            return m_nCurFenShiRang;
        }
        // A negative size or arrays below the minimum leave nothing worth keeping, so the arrays
        // are allocated afresh and zeroed, with at least 241 points.
        return ChangeFenShiRang(0, std::max(m_nCurFenShiRang, nSize));
    case 4:
        if (nSize >= 0 && m_nCurFenShiRang > 240)
        {
            // Zeroes in place and keeps the capacity. Unlike mode 3, the growing path below also
            // loses the old points, since mode 0 frees before it allocates.
            if (m_nCurFenShiRang >= nSize)
                return ChangeFenShiRang(1, 0);
            return ChangeFenShiRang(0, grown(nSize));
        }
        return ChangeFenShiRang(0, std::max(m_nCurFenShiRang, nSize));
    default:
        return m_nCurFenShiRang;
    }
}

bool QMVCFenshiAnalysis::IsValidFenshiRang(int n) const
{
    if (n == -1)
        return m_nCurFenShiRang > 240;
    return n >= 0 && m_nCurFenShiRang >= n;
}

bool QMVCFenshiAnalysis::CheckValidAndRenew(int n)
{
    if (IsValidFenshiRang(n))
        return true;
    // Reached only when the arrays are too short. The market's own day length is the limit, so a
    // point beyond it is refused and the arrays stay as they are.
    const int length = GetMarketDataLen(m_stockInfo.m_ciStockCode.m_cCodeType);
    if (n < 0 || length < n)
        return false;
    m_nUsedRang = length;
    // Mode 3 keeps the points already received while it extends the arrays with zeros.
    ChangeFenShiRang(3, length);
    return IsValidFenshiRang(n);
}

int QMVCFenshiAnalysis::GetMarketDataLen(uint16_t type)
{
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
    case QMVMarket::HongKong:
    case QMVMarket::Futures:
    case QMVMarket::Overseas:
    case QMVMarket::Forex:
        // A day of n minutes has n + 1 points because both ends count: 330 minutes give 331. A
        // shorter day, or a type without an entry, still gets 241.
        if (const StockType* market = QMVStockTypes().Get(type))
            return std::max(kDayPoints, market->m_nTotalTime + 1);
        return kDayPoints;
    default:
        return kDayPoints;
    }
}

bool QMVCFenshiAnalysis::MakeLevelMarket(uint16_t type)
{
    return ::MakeLevelMarket(type);
}

int QMVCFenshiAnalysis::MemcpyNowData(char* pDst, const char* pSrc, uint16_t nMarket)
{
    if (!pDst || !pSrc)
        return -1;
    // The length comes from the market alone, so both buffers must hold at least that many bytes;
    // nothing here can check it.
    const int size = QMVRealTimeBlockSize(nMarket);
    if (size == 0)
        return -1;
    std::memcpy(pDst, pSrc, size_t(size));
    return size;
}

int QMVCFenshiAnalysis::GetRealTimeData(uint16_t type, std::span<const char> block, GeneralRealTimeData& out)
{
    // Fields a market does not supply stay zero, such as volume and average price for forex or
    // m_nHand for Hong Kong.
    std::memset(&out, 0, sizeof out);
    ShareRealTimeData data{};
    // Copying into a zeroed local record lets a short block leave its missing fields at zero and
    // cuts a long one to the record's size.
    std::memcpy(&data, block.data(), std::min(block.size(), sizeof data));
    GeneralStockRealTimeData& s = out.m_stock;
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
        if (QMVFenshi::IsIndexCode(type))
        {
            const HSIndexRealTime& r = data.m_indData;
            // The index and stock layouts share the same bytes and differ after m_lTotal, so the
            // reader of out must choose the member by the same test on type.
            GeneralIndexRealTimeData& i = out.m_index;
            TakePrices(i, r);
            i.m_lTotal = r.m_lTotal;
            i.m_lBuyCount = r.m_lBuyCount;
            i.m_lSellCount = r.m_lSellCount;
            i.m_nLead = r.m_nLead;
            i.m_nRiseTrend = r.m_nRiseTrend;
            i.m_nFallTrend = r.m_nFallTrend;
            i.m_lADL = r.m_lADL;
            i.m_nHand = r.m_nHand;
        }
        else
        {
            const HSStockRealTime& r = data.m_nowData;
            TakePrices(s, r);
            s.m_lTotal = r.m_lTotal;
            s.m_fAvgPrice = r.m_fAvgPrice;
            s.m_lBuyPrice = r.m_lBuyPrice1;
            s.m_lSellPrice = r.m_lSellPrice1;
            s.m_lBuyCount = BidVolume(r);
            s.m_lSellCount = AskVolume(r);
            s.m_nHand = r.m_nHand;
        }
        break;
    case QMVMarket::Futures:
    case QMVMarket::Overseas:
    {
        const HSQHRealTime& r = data.m_qhData;
        // A side effect beyond filling out: from now on SetData measures these markets against
        // m_lPreJieSuanPrice instead of the earlier reference.
        m_stockInfo.m_lPrevClose = r.m_lPreJieSuanPrice;
        TakePrices(s, r);
        s.m_lTotal = r.m_lTotal;
        // The average price field is reused for open interest here. A float holds whole numbers
        // exactly only up to 16777216, so larger values may be rounded.
        s.m_fAvgPrice = float(r.m_lChiCangLiang);
        s.m_lBuyPrice = r.m_lBuyPrice1;
        s.m_lSellPrice = r.m_lSellPrice1;
        s.m_lBuyCount = uint32_t(r.m_lBuyCount1);
        s.m_lSellCount = uint32_t(r.m_lSellCount1);
        s.m_nHand = r.m_nHand;
        break;
    }
    case QMVMarket::Forex:
    {
        const HSWHRealTime& r = data.m_whData;
        TakePrices(s, r);
        s.m_lBuyPrice = r.m_lBuyPrice;
        s.m_lSellPrice = r.m_lSellPrice;
        break;
    }
    case QMVMarket::HongKong:
    {
        const HSHKStockRealTime& r = data.m_hkData;
        TakePrices(s, r);
        s.m_lTotal = r.m_lTotal;
        s.m_fAvgPrice = r.m_fAvgPrice;
        s.m_lBuyPrice = r.m_lBuyPrice;
        s.m_lSellPrice = r.m_lSellPrice;
        s.m_lBuyCount = BidVolume(r);
        s.m_lSellCount = AskVolume(r);
        break;
    }
    default:
        break;
    }
    // Counts the head plus the whole block passed in, not the bytes copied. An unknown market gets
    // this result too, with out all zero.
    return int(sizeof(CommRealTimeData)) + int(block.size());
}

void QMVCFenshiAnalysis::SetCurrentStock(const StockUserInfo* stock)
{
    if (stock)
        m_stockInfo = *stock;
}

std::string QMVCFenshiAnalysis::GetNewTime() const
{
    if (!m_pMsgWnd || !m_pMsgWnd->GetFenShiObj() || !m_pPrice || !m_pPrice->GetObj())
        return {};
    // Positions count from 0, so the last of m_nValueNum points is one less.
    return m_pPrice->GetObj()->GetPosTime(m_nValueNum - 1);
}

// Hands the series to the panes.

void QMVCFenshiAnalysis::SetIndexAxisUnit(int32_t lMaxDiff, bool bZeroReferenceWhole)
{
    QMVCDrawBase* axis = m_pPrice ? m_pPrice->GetObj() : nullptr;
    if (!axis || axis->m_nVertCellNum < 1)
        return;
    // Widened to 64 bits because d * 10000 would leave the 32-bit range once d passes 214748.
    const int64_t d = lMaxDiff;
    const int64_t r = m_stockInfo.m_lPrevClose;
    const int cells = axis->m_nVertCellNum;
    // A zero reference has no percent: the range is then taken whole.
    if ((r == 0 && bZeroReferenceWhole) || (r != 0 && (d * 10000 / r) % 100 == 0))
    {
        // The axis spans d above and d below the reference, hence 2 * d. With reference 10000 and
        // d 200 the difference is exactly 2 percent, so 4 cells take 100 each.
        const int64_t unit = (2 * d) / cells; // whole price units
        m_pPrice->m_fUnitValue = double(unit);
        return;
    }
    if (r == 0)
        return;
    // Otherwise the range moves up to the next whole percent: with reference 10000, d 250 is 2.5
    // percent, becomes 3 percent or 300, and 4 cells take 150 each.
    const float whole = float(int64_t(d * 100 / r) + 1) / 100.0f * float(r);
    axis->m_fUnitValue = double(2.0f * whole / float(cells));
}

void QMVCFenshiAnalysis::HandIndexSeries()
{
    // The price pane must exist, which SetData has checked. No day's high and low are passed; the
    // largest distance from the reference is worked out from the points themselves.
    const int32_t reference = m_stockInfo.m_lPrevClose;
    m_pPrice->SetUnitValue(&m_pPriceValues, &m_pAvePriceValues, 0, m_nValueNum, 0, 0, reference);
    m_pPrice->m_lReference = reference;
    m_pPrice->m_lMaxDiff = QMVCDrawBase::GetMaxDiff(m_pPriceValues, 0, m_nValueNum, reference, 0);
}

void QMVCFenshiAnalysis::SetData()
{
    // Without a reference price there is nothing to measure differences against, so no pane is
    // touched and each keeps what it had.
    if (m_stockInfo.m_lPrevClose == 0 || !m_pPrice || !m_pVolume || !m_pLiangBi)
        return;
    const int32_t reference = m_stockInfo.m_lPrevClose;
    const int type = m_pPrice->GetStockType();
    const int sub = m_pPrice->GetSubType();
    if (type == QMVFenshiStockType::Stock)
    {
        // Without a window a zeroed record stands in, so the high and low are passed as 0.
        const HSStockRealTime& now = m_pMsgWnd ? m_pMsgWnd->m_nowData.m_nowData : HSStockRealTime{};
        m_pPrice->SetUnitValue(&m_pPriceValues, &m_pAvePriceValues, 0, m_nValueNum, now.m_lMaxPrice, now.m_lMinPrice,
                               reference);
        m_pVolume->SetUnitValue(&m_pChengJiaoValues, &m_pPriceValues, 0, m_nValueNum);
        if (MakeMarket(m_stockInfo.m_ciStockCode.m_cCodeType) == QMVMarket::Futures)
            m_pVolume->SetTotalValue(&m_pChiCangValues, &m_pPriceValues, 0, m_nValueNum);
        if (sub == QMVLiangBiType::LiangBi)
            m_pLiangBi->SetUnitValue(&m_pLiangBiValues, &m_pPriceValues, 0, m_nValueNum);
        else if (sub == QMVLiangBiType::BuySell)
            m_pLiangBi->SetUnitValue(&m_pBuyValues, &m_pSellValues, 0, m_nValueNum);
    }
    else if (type == QMVFenshiStockType::Index && !QMVCMsgWnd::IsIndexSubType(sub))
    {
        // Has to come before the axis unit, which is computed from the m_lMaxDiff set here.
        HandIndexSeries();
        SetIndexAxisUnit(m_pPrice->m_lMaxDiff, false);
        m_pVolume->SetUnitValue(&m_pChengJiaoValues, &m_pPriceValues, 0, m_nValueNum);
    }
    else if (type == QMVFenshiStockType::MajorIndex)
    {
        const HSIndexRealTime& index = m_pMsgWnd ? m_pMsgWnd->m_ABprice.m_indData : HSIndexRealTime{};
        m_pPrice->SetUnitValue(&m_pPriceValues, &m_pAvePriceValues, 0, m_nValueNum, index.m_lMaxPrice,
                               index.m_lMinPrice, reference);
        // For this kind the array that otherwise feeds the lower pane's volume ratio goes to the
        // price pane as its trend values.
        m_pPrice->SetTrendValue(&m_pLiangBiValues);
        m_pVolume->SetUnitValue(&m_pChengJiaoValues, &m_pPriceValues, 0, m_nValueNum);
    }
    if (sub == QMVLiangBiType::LevelZjlx)
    {
        // Runs after any of the branches above, since it depends on the lower pane alone. The
        // count normally trails the filled points by 15, so 100 gives 85 and 10 gives 0; past 240
        // points, or with m_bLevelZB set, it is the full count. No arrays are passed, only the
        // count.
        int count = m_nValueNum - 15;
        if (m_bLevelZB || m_nValueNum > 240)
            count = m_nValueNum;
        m_pLiangBi->SetUnitValue(nullptr, nullptr, 0, std::max(0, count));
    }
}

namespace
{
struct LowerPaneCommand
{
    unsigned cmd;
    int type;
};
// Several commands may lead to the same pane, but each command should appear once, as the search
// stops at the first match.
constexpr LowerPaneCommand kLowerPaneCommands[] = {
    {1701, QMVLiangBiType::None},      {1703, QMVLiangBiType::LiangBi}, {1702, QMVLiangBiType::BuySell},
    {2105, QMVLiangBiType::ADL},       {2106, QMVLiangBiType::DuoKong}, {2107, QMVLiangBiType::IndexBuySell},
    {2114, QMVLiangBiType::ADL},       {2115, QMVLiangBiType::DuoKong}, {2116, QMVLiangBiType::IndexBuySell},
    {1801, QMVLiangBiType::LevelZjlx},
};
} // namespace

bool QMVCFenshiAnalysis::OnMenuMsg(unsigned nCmd, const StockUserInfo* stock)
{
    const auto* row = std::find_if(std::begin(kLowerPaneCommands), std::end(kLowerPaneCommands),
                                   [nCmd](const LowerPaneCommand& c) { return c.cmd == nCmd; });
    // An unknown command leaves before anything has changed, so the caller can offer it elsewhere.
    if (row == std::end(kLowerPaneCommands))
        return false;
    // Taken as a copy because the caller may pass the pointer from GetCurrentStock, which refers
    // to m_stockInfo; both calls below then work on the same stock even if that member changes.
    const StockUserInfo shown = stock ? *stock : m_stockInfo;
    // An index's own panes come with the index trends, not the lead line.
    if (QMVCMsgWnd::IsIndexSubType(row->type) && m_pPrice)
        m_pPrice->SetStockType(QMVFenshiStockType::Index);
    SetStock(&shown, row->type);
    RequestData(&shown);
    // True means the command was recognised; whether the request succeeded is not reported.
    return true;
}
