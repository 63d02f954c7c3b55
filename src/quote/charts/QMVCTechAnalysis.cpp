// The K-line page's data: creation, requests, replies, storing and merging
// bars, the page kinds and the change of stock.
#include "quote/charts/QMVCTechAnalysis.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVMarketType.h"
#include "platform/Notifications.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVUnionPack.h"
#include "protocol/QMVWireReader.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QVariant>

#include <algorithm>
#include <climits>
#include <cstring>

namespace
{
// A bar of the chart is num base periods, and period is the server's code for that base. The names
// show the bases: 192 is one minute, 48 five minutes and 16 a day, so "60分钟" is 12 x 5 minutes and
// "周 线" is 7 days.
struct Period
{
    const char* name;
    int16_t num;
    int16_t period;
};
// The chart periods 0 to 7: 1, 5, 15, 30 and 60 minutes, day, week, month.
constexpr Period kPeriods[] = {
    {"1分钟", 1, 192},  {"5分钟", 1, 48}, {"15分钟", 3, 48}, {"30分钟", 6, 48},
    {"60分钟", 12, 48}, {"日 线", 1, 16}, {"周 线", 7, 16},  {"月 线", 30, 16},
};
// Must equal the length of kPeriods: this is the bound tested before m_nPKLineType indexes the
// table.
constexpr int kPeriodCount = 8;
// Index of the day row in kPeriods, not a period code; the code for a day is kPeriodDay.
constexpr int kDayPeriod = 5;
constexpr int16_t kPeriodDay = 16;
// Option bit of the request: ex-rights adjusted prices.
constexpr uint16_t kOptionChuQuan = 0x20;
// The flags byte of a reply of stored bars.
constexpr uint8_t kStoredReply = 5;
// How many recent request indexes are remembered.
constexpr size_t kLiveIndexes = 32;
// The back message of the page's data and its wParam.
constexpr int kMsgData = 3599;

// QMVComCodeInfo compares like strcmp, with zero for equal codes.
bool SameCode(const CodeInfo& a, const CodeInfo& b)
{
    return QMVComCodeInfo(&a, &b) == 0;
}

// Maps a code type to a QMVKLineKind. It never yields QSLC, because that kind does not follow from
// a market.
int KindOfMarket(uint16_t type)
{
    if (MakeMainMarket(type) != QMVMarket::OutFund)
        return QMVKLineKind::Normal;
    return MakeSubMarket(type) == 4 ? QMVKLineKind::OutFundHB : QMVKLineKind::OutFund;
}
} // namespace

// The factory drops its third argument, since the page finds its container through the window when
// it needs it.
void QMVCTechAnalysis::Install()
{
    QMVCFenShiObj::SetPageFactory(QMVPageRole::Tech, [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj*)
                                  { return std::make_unique<QMVCTechAnalysis>(rect, wnd); });
}

// Builds the K-line pane and, unless the window is split, one lower pane. AddObj takes ownership
// of both, so the page's own pane pointers merely refer to its children and must be cleared when
// the children go.
QMVCTechAnalysis::QMVCTechAnalysis(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd)
    : QMVCBase(rect, pMsgWnd, nullptr)
    , m_observer(std::make_unique<QObject>())
{
    m_rcDrawContent = rect;
    auto kline = std::make_unique<QMVCDrawPKLine>(pMsgWnd, this);
    kline->SetTechType(TECH_PKLINE);
    kline->setM_nForceInner(0);
    const int cmd = pMsgWnd ? pMsgWnd->m_nCmd : 0;
    // The window's command picks the first indicator only when it lies between TECH_MACD and
    // TECH_BOLL; any other value, or no window, falls back to volume.
    m_nTechIndex = cmd >= TECH_MACD && cmd <= TECH_BOLL ? cmd : TECH_VOLUME;
    std::unique_ptr<QMVCDrawPKLine> tech;
    if (!pMsgWnd || !pMsgWnd->ShowSplit())
    {
        tech = std::make_unique<QMVCDrawPKLine>(pMsgWnd, this);
        tech->setM_nVertCellNum(2);
        tech->SetTechType(m_nTechIndex);
        tech->setM_nForceInner(0);
        if (m_nTechIndex == TECH_VOLUME)
            tech->SetDivide(1, 0);
    }
    if (pMsgWnd && pMsgWnd->ShowHorizontal())
        m_pPriodBtn = std::make_unique<QMVTechPriodButton>();
    m_pKLineObj = static_cast<QMVCDrawPKLine*>(AddObj(std::move(kline)));
    if (tech)
        m_pTechAnaObj = static_cast<QMVCDrawPKLine*>(AddObj(std::move(tech)));
    m_nZoomIndex = 4;
    SetMinWidth(120, 120);
    m_pImgDate = QMVCMacImage::CreateImageName("QMVChangeButton.png");
    m_pImgTech = QMVCMacImage::CreateImageName("QMVObjBtn.png");
    m_pImgZhouqi = QMVCMacImage::CreateImageName("QMVZQBtn.png");
    m_pImgKLineAvg = QMVCMacImage::CreateImageName("QMVSZBtn.png");
    m_pImgChuQuan = QMVCMacImage::CreateImageName("QMVCQBtn.png");
    // The handler captures this, so Delete must remove the observer before the page goes away.
    qmv::NotificationCenter::instance().addObserver(m_observer.get(), QStringLiteral("QMV_OnTechMsg"),
                                                    [this](const qmv::Notification& n) { OnNotifTechMsg(n); });
}

QMVCTechAnalysis::~QMVCTechAnalysis()
{
    Delete();
}

// Also called by the destructor, so it may run twice. On the second run the observer is null and
// Panes() is empty, which skips those steps.
void QMVCTechAnalysis::Delete()
{
    if (m_observer)
        qmv::NotificationCenter::instance().removeObserver(m_observer.get());
    m_observer.reset();
    for (QMVCDrawPKLine* pane : Panes())
        pane->Delete();
    // Cleared before the base deletes the children, so that no pane pointer is left dangling.
    m_pKLineObj = m_pVolumeObj = m_pTechAnaObj = nullptr;
    QMVCBase::Delete();
    m_pData.clear();
    m_pAddData.clear();
    m_nValueNum = 0;
    m_pPriodBtn.reset();
    m_lpQSLCTech.clear();
    m_nQSLCTech = 0;
}

// Lists the panes that exist, K-line first. A missing pane is skipped, so callers can loop without
// null tests, also after Delete.
std::vector<QMVCDrawPKLine*> QMVCTechAnalysis::Panes() const
{
    std::vector<QMVCDrawPKLine*> panes;
    for (QMVCDrawPKLine* pane : {m_pKLineObj, m_pVolumeObj, m_pTechAnaObj})
        if (pane)
            panes.push_back(pane);
    return panes;
}

QMVCFenShiObj* QMVCTechAnalysis::Container() const
{
    return m_pMsgWnd ? m_pMsgWnd->GetFenShiObj() : nullptr;
}

// True when either the page or its container is in the other state; IsCompact looks at the page's
// own flag alone.
bool QMVCTechAnalysis::GetOtherState() const
{
    const QMVCFenShiObj* container = Container();
    return m_bIsOtherState || (container && container->GetOtherState());
}

bool QMVCTechAnalysis::IsCompact() const
{
    return m_bIsOtherState;
}

bool QMVCTechAnalysis::IsSplit() const
{
    return m_pMsgWnd && m_pMsgWnd->ShowSplit();
}

bool QMVCTechAnalysis::IsHorizontal() const
{
    return m_pMsgWnd && m_pMsgWnd->ShowHorizontal();
}

void QMVCTechAnalysis::RefreshCtrl()
{
    if (m_pMsgWnd)
        m_pMsgWnd->RefreshCtrl(&m_DrawRect);
}

void QMVCTechAnalysis::SetCurrentStock(const StockUserInfo* stock)
{
    if (stock)
        m_stockInfo = *stock;
}

bool QMVCTechAnalysis::RequestData(const StockUserInfo* stock)
{
    if (m_nKLineType == QMVKLineKind::QSLC)
        return false;
    // Position 0 makes GetRequestData treat this as a first request and work out the bar count
    // anew.
    m_pAsk.m_lBeginPosition = 0;
    m_bWaitOlder = false;
    return RequestDayLineData(stock);
}

bool QMVCTechAnalysis::RequestDayLineData(const StockUserInfo* stock)
{
    // The pointer test skips copying the record onto itself when a caller passes
    // GetCurrentStock().
    if (stock && stock != &m_stockInfo)
        m_stockInfo = *stock;
    const QByteArray packet = GetRequestData(QMVPacketIndex(1), false);
    if (packet.isEmpty() || !m_pMsgWnd)
        return false;
    // A position above zero means that bars have already arrived and this request is for older
    // ones. The flag is raised before sending and taken back below if the send fails; otherwise
    // the reply clears it.
    if (m_pAsk.m_lBeginPosition > 0)
        m_bWaitOlder = true;
    const bool sent = m_pMsgWnd->SendData(packet.constData(), int(packet.size()));
    if (sent)
        m_pMsgWnd->StarProcess();
    else
        m_bWaitOlder = false;
    return sent;
}

// Builds the request from m_pAsk, which carries state between calls: a position below 1 starts a
// new chart, while a higher one continues behind the bars received. OnUpdateData advances that
// position.
QByteArray QMVCTechAnalysis::GetRequestData(int8_t nPacketIndex, bool bSend)
{
    if (m_nKLineType == QMVKLineKind::QSLC || m_nPKLineType >= kPeriodCount)
        return {};
    const Period& period = kPeriods[m_nPKLineType];
    m_pAsk.m_nPeriodNum = period.num;
    m_pAsk.m_cPeriod = period.period;
    if (m_pAsk.m_lBeginPosition < 1)
    {
        // The layout is brought up to date first, because the bar count is then asked of the
        // K-line pane.
        SyncLayout();
        m_pAsk.m_lBeginPosition = 0;
        m_nLastTransDay = 0;
        m_pAsk.m_nDay = uint16_t(m_pKLineObj ? m_pKLineObj->GetNeedDataNumber() : 0);
        for (QMVCDrawPKLine* pane : Panes())
            pane->setM_nRequestHoriCellNum(pane->GetHoriCellNum());
    }
    // Base periods in 16 bits; a count that turns negative asks for 200.
    const uint16_t day = uint16_t(m_pAsk.m_nDay * uint16_t(m_pAsk.m_nPeriodNum));
    // The count goes out in base periods: 100 bars of 60 minutes become 100 x 12 = 1200. A product
    // of 3000 x 12 = 36000 reads as -29536 in 16 signed bits and is replaced by 200.
    m_pAsk.m_nDay = int16_t(day) < 0 ? 200 : day;
    m_pAsk.m_ciCode = m_stockInfo.m_ciStockCode;
    // Replaces the divisor and decimals that SetKLineType gave the pane with those of the stock
    // itself.
    if (m_pKLineObj)
        m_pKLineObj->SetDivide(QMVCMsgWnd::GetStockPriceUnit(m_stockInfo.m_ciStockCode.m_cCodeType),
                               int16_t(QMVCMsgWnd::GetStockPriceDecimal(&m_stockInfo, m_stockInfo.m_lPrevClose)));

    const bool chuQuan = g_pDefStyle && g_pDefStyle->m_pParam && g_pDefStyle->m_pParam->GetKLineChuQuan() != 0;
    qmv::WireWriter out;
    out.u16(QMVQuoteType::RT_TECHDATA_EX).u8(uint8_t(nPacketIndex)).u8(0);
    out.u32(m_pMsgWnd ? uint32_t(m_pMsgWnd->CommKey()) : 0u);
    out.put(m_stockInfo.m_ciStockCode);
    out.i16(3).u16(chuQuan ? kOptionChuQuan : 0);
    out.put(m_pAsk);
    out.zeros(4);
    // Recorded when the packet is built, not when it is sent, so that replies to requests
    // collected in a QMVRequestList are accepted too. Beyond 32 entries the oldest index is
    // forgotten and its reply would be dropped.
    m_ayLiveIndex.push_back(uint8_t(nPacketIndex));
    if (m_ayLiveIndex.size() > kLiveIndexes)
        m_ayLiveIndex.erase(m_ayLiveIndex.begin());
    QByteArray packet = out.take();
    if (!bSend)
        return packet;
    if (m_pMsgWnd && m_pMsgWnd->SendData(packet.constData(), int(packet.size())))
        m_pMsgWnd->StarProcess();
    return {};
}

void QMVCTechAnalysis::GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list)
{
    if (m_nKLineType == QMVKLineKind::QSLC)
        return;
    if (stock && stock != &m_stockInfo)
        m_stockInfo = *stock;
    list.Add(GetRequestData(nPacketIndex, false));
    if (list.stocks)
        list.stocks->push_back(m_stockInfo);
}

// Takes two kinds of reply for the stock on show, finance figures and bars; false means the packet
// was not used. Bars must also match the window's key and a remembered request index.
bool QMVCTechAnalysis::OnUpdateData(const QByteArray& packet)
{
    const auto head = qmv::ReadDataHead(packet);
    if (!head || !SameCode(head->m_nPrivateKey.m_pCode, m_stockInfo.m_ciStockCode))
        return false;
    qmv::WireReader reader(packet);
    reader.seek(16);
    if (head->m_nType == QMVQuoteType::RT_FINANCE)
    {
        reader.seek(20);
        const uint32_t count = reader.u32();
        if (!reader.ok() || count == 0 || !m_pMsgWnd)
            return false;
        std::vector<float> figures;
        // Stops at 39 figures or where the bytes run out, so a short packet gives fewer figures
        // than its count says; the size tests below rely on what was really read.
        for (uint32_t i = 0; i < count && i < 39 && reader.need(4); ++i)
            figures.push_back(reader.read<float>());
        if (figures.empty())
            return false;
        // A reply of all the figures holds the circulating shares at
        // position 8 (11157) and the earnings per share at 34 (11195); a
        // reply of one figure holds the circulating shares alone.
        if (count == 1)
            m_pMsgWnd->setM_fCaiWuLiuTong(figures[0]);
        else if (figures.size() > 8)
        {
            m_pMsgWnd->setM_fCaiWuLiuTong(figures[8]);
            if (figures.size() > 34)
                m_pMsgWnd->setM_fCaiWuStockFY(figures[34]);
        }
        return true;
    }
    if (head->m_nType != QMVQuoteType::RT_TECHDATA_EX || !m_pMsgWnd || head->m_lKey != uint32_t(m_pMsgWnd->CommKey()))
        return false;
    // A reply to a request sent before the period or the ex-rights mode
    // changed belongs to another chart.
    if (std::find(m_ayLiveIndex.begin(), m_ayLiveIndex.end(), head->m_nIndex) == m_ayLiveIndex.end())
        return false;
    const bool stored = uint8_t(packet.size() > 3 ? packet[3] : 0) == kStoredReply;
    // Stored bars are day bars, so they are refused while the last request built was for another
    // period.
    if (stored && !ShowDayPeriodType())
        return false;
    const int32_t count = reader.i32();
    if (!reader.ok())
        return false;
    const size_t fits = reader.remaining() / sizeof(StockCompDayDataEx);
    // The count in the packet is not relied on: a negative one becomes 0, and 500 announced with
    // room for 120 gives 120.
    const size_t n = std::min<size_t>(count < 0 ? 0 : size_t(count), fits);
    std::vector<StockCompDayDataEx> bars(n);
    for (auto& bar : bars)
        bar = reader.read<StockCompDayDataEx>();
    HandleDayData(bars, stored);
    if (!stored)
    {
        // The next request for older bars starts behind those received. Stored bars do not count
        // here and do not end the wait. A reply with no bars still ends it.
        m_pAsk.m_lBeginPosition += int32_t(n);
        m_bWaitOlder = false;
    }
    if (IsHorizontal() && m_nKLineType == QMVKLineKind::Normal)
    {
        // The old figure is zeroed before the new one is requested, so that the previous stock's
        // shares do not linger. A finance reply is handled in the first branch of this method.
        m_pMsgWnd->setM_fCaiWuLiuTong(0);
        m_pMsgWnd->RequestCaiWuLiuTong(&m_stockInfo, uint32_t(m_pMsgWnd->CommKey()));
    }
    m_pMsgWnd->OnBackMsg(kMsgData, 1u, 0u);
    return true;
}

// The first batch goes straight into m_pData and is shown. Later batches are merged into
// m_pAddData and wait there until OnUpdateEx takes them over, so the bars on show do not shift
// under the cursor.
void QMVCTechAnalysis::HandleDayData(std::span<const StockCompDayDataEx> bars, bool bDisk)
{
    if (bars.empty())
        return;
    SyncLayout();
    if (m_pData.empty())
    {
        for (StockCompDayDataEx bar : bars)
        {
            if (VugIsNotDayData(bar))
                continue;
            if (bDisk)
                bar.m_nMessageMask = int16_t(bar.m_nMessageMask | kDayDataFromDisk);
            m_pData.push_back(bar);
        }
        m_nValueNum = m_nLastTransDay = int(m_pData.size());
        if (m_nCursorPos >= 0)
            m_nCursorPos = m_nValueNum - 1;
        // -1 marks a first batch, which is the only case that passes the test at the end and
        // refreshes the panes. The copy in m_pAddData is the base for later merges.
        m_nAddData = -1;
        m_pAddData = m_pData;
    }
    else
    {
        // After a first batch the mark is -1, so the merge starts from all the bars shown. After
        // an earlier merge it starts from that result, including bars not yet shown.
        if (m_nAddData < 1)
            m_nAddData = m_nValueNum;
        std::vector<StockCompDayDataEx> merged(
            m_pAddData.begin(), m_pAddData.begin() + std::min<size_t>(size_t(m_nAddData), m_pAddData.size()));
        for (StockCompDayDataEx bar : bars)
        {
            if (bDisk)
                bar.m_nMessageMask = int16_t(bar.m_nMessageMask | kDayDataFromDisk);
            merged.push_back(bar);
        }
        if (merged.empty())
            return;
        // The sort must be stable: for equal dates the bar already held stays ahead of the new
        // one, and the loop below depends on that order to decide which survives.
        std::stable_sort(merged.begin(), merged.end(),
                         [](const StockCompDayDataEx& a, const StockCompDayDataEx& b)
                         { return a.m_lDate < b.m_lDate; });
        std::vector<StockCompDayDataEx> kept;
        for (const StockCompDayDataEx& bar : merged)
        {
            if (VugIsNotDayData(bar))
                continue;
            if (!kept.empty() && kept.back().m_lDate == bar.m_lDate)
            {
                // A received bar replaces what is kept; a stored one never does.
                if (!(bar.m_nMessageMask & kDayDataFromDisk))
                    kept.back() = bar;
                continue;
            }
            kept.push_back(bar);
        }
        if (kept.empty())
            return;
        m_pAddData = std::move(kept);
        m_nAddData = int(m_pAddData.size());
    }
    if (m_nAddData != -1)
        return;
    for (QMVCDrawPKLine* pane : Panes())
    {
        if (pane->m_pTechObj())
            pane->m_pTechObj()->setM_iDiv(GetZsIndexDiv());
        pane->OnUpdate(m_pData, 0, m_nValueNum);
    }
    m_bDrawCurLine = false;
    DrawCursorLine({0, 0}, true, true);
    RefreshCtrl();
}

// Shows the merged bars. With 200 shown and 350 merged, 150 are added, and a cursor on bar 199
// moves to 349, which is the same bar as long as the new ones are older. Nothing happens when
// m_nAddData is -1 or 0.
void QMVCTechAnalysis::OnUpdateEx()
{
    const int added = m_nAddData - m_nValueNum;
    if (added < 1)
        return;
    m_nCursorPos += added;
    m_pData.assign(m_pAddData.begin(), m_pAddData.begin() + m_nAddData);
    m_nValueNum = m_nAddData;
    for (QMVCDrawPKLine* pane : Panes())
    {
        if (pane->m_pTechObj())
            pane->m_pTechObj()->setM_iDiv(GetZsIndexDiv());
        // The first visible bar keeps showing the same bar.
        pane->m_nFirstPoint += added;
        pane->m_nCurPoint += added;
        pane->OnUpdate(m_pData, 0, m_nValueNum, m_nAddData);
    }
}

// Hands all the current data to the panes again. For the wealth product only the K-line pane is
// fed, the cursor goes to the last record and the zoom is reset.
void QMVCTechAnalysis::OnUpdate()
{
    if (m_nKLineType == QMVKLineKind::QSLC)
    {
        m_nValueNum = m_nQSLCTech;
        if (m_pKLineObj)
        {
            const auto records = QSLCRecords();
            m_pKLineObj->UpdateQSLCEx(records, int(records.size()), 0, int(records.size()));
        }
        m_nCursorPos = m_nValueNum - 1;
        m_nZoomIndex = 1;
        ZoomInOut(-1);
        return;
    }
    if (m_pKLineObj)
        m_pKLineObj->OnUpdate(m_pData, 0, m_nValueNum);
    for (QMVCDrawPKLine* pane : {m_pVolumeObj, m_pTechAnaObj})
        if (pane)
        {
            if (pane->m_pTechObj())
                pane->m_pTechObj()->setM_iDiv(GetZsIndexDiv());
            pane->OnUpdate(m_pData, 0, m_nValueNum);
        }
}

// A view into m_lpQSLCTech just after its head, not a copy: it is invalid once the block is
// replaced or cleared.
std::span<const KWQSLC> QMVCTechAnalysis::QSLCRecords() const
{
    const int n = KWQSLCRecordCount(int(m_lpQSLCTech.size()));
    if (n <= 0)
        return {};
    return {reinterpret_cast<const KWQSLC*>(m_lpQSLCTech.data() + sizeof(KWQSLCHead)), size_t(n)};
}

// Keeps its own copy of the block, so the caller may free it afterwards. A null block or one
// shorter than the head leaves the page empty. The kind must already be QSLC, or OnUpdate would
// feed the panes from m_pData.
void QMVCTechAnalysis::SetQSLCData(const char* block, int nSize)
{
    ReleaseQSLCData();
    if (!block || nSize < int(sizeof(KWQSLCHead)))
        return;
    m_lpQSLCTech.assign(block, block + nSize);
    m_nQSLCTech = KWQSLCRecordCount(nSize);
    OnUpdate();
}

void QMVCTechAnalysis::ReleaseQSLCData()
{
    // The pane reads the records from the block: it lets go first.
    if (m_pKLineObj && !m_lpQSLCTech.empty())
        m_pKLineObj->SetHoriPoints(0);
    m_nQSLCTech = 0;
    m_lpQSLCTech.clear();
}

int QMVCTechAnalysis::GetZsIndexDiv() const
{
    // The panes range volumes as signed 32-bit figures: bars beyond that are
    // shown in hundreds, as index weeks and months are, instead of all at the
    // ceiling.
    const bool beyond = std::any_of(m_pData.begin(), m_pData.end(),
                                    [](const StockCompDayDataEx& bar) { return bar.m_lTotal > uint32_t(INT32_MAX); });
    if (beyond)
        return 100;
    // Past this test come day-based bars of several days, such as weeks (7) and months (30). The
    // period is read from m_pAsk, so it is that of the last request built.
    if (m_pAsk.m_cPeriod != kPeriodDay || m_pAsk.m_nPeriodNum < 2)
        return 1;
    const std::string_view code = CodeText(m_stockInfo.m_ciStockCode);
    const auto is = [&](std::string_view other)
    { return code.size() == other.size() && qstrnicmp(code.data(), other.data(), uint(code.size())) == 0; };
    if (is("2A01") || is("1A0001"))
        return 100;
    if (MakeIndexMarket(m_stockInfo.m_ciStockCode.m_cCodeType))
        return 100;
    return 1;
}

int QMVCTechAnalysis::GetLastTransDay()
{
    // Reading resets the count, so each first batch is reported once; later calls give 0.
    return std::exchange(m_nLastTransDay, 0);
}

bool QMVCTechAnalysis::ShowDayPeriodType() const
{
    return m_pAsk.m_cPeriod == kPeriodDay && m_pAsk.m_nPeriodNum == 1;
}

// Empties the page and prepares it for another stock, without requesting data: the caller does
// that. A wealth-product page just ends up empty, with its stock cleared.
void QMVCTechAnalysis::SetStock(const StockUserInfo* stock)
{
    if (!stock)
        return;
    m_nCursorPosTemp = 0;
    const StockUserInfo wanted = *stock; // the stock may be this page's own record
    if (m_nKLineType != QMVKLineKind::QSLC)
    {
        const int kind = KindOfMarket(wanted.m_ciStockCode.m_cCodeType);
        if (kind != m_nKLineType)
        {
            SetKLineType(kind);
            SetSize({});
        }
    }
    if (m_prevx != 0 && m_pMsgWnd)
    {
        // Repaints the narrow strip around the old cursor line, which needs m_prevx before it is
        // reset below.
        QMVCVugRect strip{m_prevx - 1, m_DrawRect.top + 1, m_prevx + 1, m_DrawRect.bottom - m_szFont.height};
        m_pMsgWnd->RefreshCtrl(&strip);
    }
    m_prevx = m_prevy = 0;
    ReleaseMem(true);
    m_bWaitOlder = false;
    if (m_nKLineType == QMVKLineKind::QSLC)
    {
        m_stockInfo = {};
        return;
    }
    // For the same code the record already held is kept, along with its other fields.
    if (!SameCode(wanted.m_ciStockCode, m_stockInfo.m_ciStockCode))
        m_stockInfo = wanted;
    m_pAsk.m_lBeginPosition = 0;
    m_pAsk.m_nSize = 0;
    const bool keepZoom = IsHorizontal() && m_pPriodBtn && m_nKLineType == QMVKLineKind::Normal;
    if (!keepZoom)
    {
        if (m_nKLineType == QMVKLineKind::OutFund || m_nKLineType == QMVKLineKind::OutFundHB)
        {
            if (m_nZoomIndex != 1)
            {
                m_nZoomIndex = 1;
                // A result of 0 ends the method without the full refresh at its end.
                if (ZoomInOut(1) == 0)
                    return;
            }
        }
        else if (m_nZoomIndex <= 2)
        {
            m_nZoomIndex = 3;
            if (ZoomInOut(1) == 0)
                return;
        }
    }
    RefreshCtrl();
}

// Turns the existing panes into those of another kind: each is emptied and given a new type and
// scale, but stays a child of the page. The bars in m_pData are not touched.
void QMVCTechAnalysis::SetKLineType(int nKind)
{
    const auto shape = [](QMVCDrawPKLine* pane, int32_t type, int div, int decimals)
    {
        if (!pane)
            return;
        pane->Delete();
        pane->SetTechType(type);
        pane->SetDivide(div, int16_t(decimals));
        pane->setM_nForceInner(0);
    };
    switch (nKind)
    {
    case QMVKLineKind::QSLC:
    case QMVKLineKind::OutFund:
    case QMVKLineKind::OutFundHB:
    {
        const int32_t type = nKind == QMVKLineKind::QSLC      ? TECH_QSLC
                             : nKind == QMVKLineKind::OutFund ? TECH_OUTFUND
                                                              : TECH_OUTFUND_HB;
        // Four decimals over 10000, so a raw 12345 reads 1.2345. Ordinary prices start at 1000
        // with two decimals.
        shape(m_pKLineObj, type, 10000, 4);
        m_nKLineType = nKind;
        // Funds and the wealth product have day charts only, so the period chosen before is
        // overwritten; the ordinary kind keeps it.
        m_nPKLineType = kDayPeriod;
        m_strPKLineName = nKind == QMVKLineKind::QSLC ? "青 穗" : "日线";
        m_nZoomIndex = 1;
        break;
    }
    default:
        m_nKLineType = QMVKLineKind::Normal;
        shape(m_pKLineObj, TECH_PKLINE, 1000, 2);
        shape(m_pVolumeObj, TECH_VOLUME, 1, 0);
        if (m_pTechAnaObj)
        {
            m_pTechAnaObj->Delete();
            m_pTechAnaObj->SetTechType(TECH_VOLUME);
            m_pTechAnaObj->SetDivide(1, 0);
            m_pTechAnaObj->setM_nForceInner(0);
            // The indicator button names what the pane now draws.
            m_nTechIndex = TECH_VOLUME;
        }
        if (m_nPKLineType < kPeriodCount)
            m_strPKLineName = kPeriods[m_nPKLineType].name;
        break;
    }
    if (m_pPriodBtn)
        m_pPriodBtn->SetPriodIndex(1657 + m_nPKLineType);
}

// Drops what belongs to the old chart. With bFree false the bars shown stay, while merged bars,
// the cursor and the window's shared data are still cleared.
void QMVCTechAnalysis::ReleaseMem(bool bFree)
{
    if (bFree && (!m_pData.empty() || !m_lpQSLCTech.empty()))
    {
        // The panes let go of the bars before they are freed.
        for (QMVCDrawPKLine* pane : Panes())
            pane->SetHoriPoints(0);
        m_pData.clear();
        m_nValueNum = 0;
        m_lpQSLCTech.clear();
        m_nQSLCTech = 0;
    }
    // Merged bars waiting to be shown belong to the old chart too.
    m_pAddData.clear();
    m_nAddData = 0;
    m_nCursorPos = 0;
    m_lTotalVol = 0;
    DrawTraceBox(-1);
    if (!m_pMsgWnd)
        return;
    // The window holds data of the old stock as well, and it is emptied along with the page.
    m_pMsgWnd->SetStockTraceData({});
    m_pMsgWnd->SetStockOtherData(nullptr);
    m_pMsgWnd->SetShareRealTimeData(nullptr, 0);
    m_pMsgWnd->SetIndexNowData(nullptr);
}
