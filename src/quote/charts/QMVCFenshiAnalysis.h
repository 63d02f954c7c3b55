#pragma once

#include "protocol/QMVQuoteRecords.h"
#include "quote/core/QMVCBase.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QMVCPriceAVG;
class QMVCVolume;
class QMVCLiangBi;
class QMVInfoMine;
class QMVCMacImage;
class QObject;
namespace qmv
{
class WireReader;
struct RealTimeRow;
} // namespace qmv

#pragma pack(push, 1)
// What the intraday page reads of any market's real-time block (44 bytes).
struct GeneralStockRealTimeData
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    uint32_t m_lTotal;
    float m_fAvgPrice; // futures and overseas: the open interest
    int32_t m_lBuyPrice;
    int32_t m_lSellPrice;
    uint32_t m_lBuyCount;  // summed bid volumes of the levels shown
    uint32_t m_lSellCount; // summed ask volumes
    int32_t m_nHand;
};
struct GeneralIndexRealTimeData
{
    int32_t m_lOpen;
    int32_t m_lMaxPrice;
    int32_t m_lMinPrice;
    int32_t m_lNewPrice;
    uint32_t m_lTotal;
    uint32_t m_lBuyCount;
    uint32_t m_lSellCount;
    int16_t m_nLead;
    int16_t m_nRiseTrend;
    int16_t m_nFallTrend;
    int32_t m_lADL;
    int32_t m_nHand;
    char m_cReserved[2];
};
union GeneralRealTimeData
{
    GeneralStockRealTimeData m_stock;
    GeneralIndexRealTimeData m_index;
};
#pragma pack(pop)
static_assert(sizeof(GeneralStockRealTimeData) == 44);
static_assert(sizeof(GeneralIndexRealTimeData) == 44);
static_assert(sizeof(GeneralRealTimeData) == 44);

// The intraday (minute by minute) chart page of one stock: the day's series
// of price, volume, average price, volume ratio, buy and sell power, the
// index series and open interest, the requests that fill them, the replies
// and pushes that extend them, the tick lists and Level-2 records it hands to
// its window, and the price, volume and lower panes that draw them.
class QMVCFenshiAnalysis : public QMVCBase
{
public:
    QMVCFenshiAnalysis(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);
    ~QMVCFenshiAnalysis() override;

    // Installs the page as the intraday page of every quote window.
    static void InstallPage();

    // Data model.

    // The range operation on the per-minute arrays: 0 allocate, 1 fill with
    // the low byte of size, 2 free, 3 keep and extend, 4 reset; the capacity
    // for any other mode.
    int32_t ChangeFenShiRang(int nMode, int nSize);
    // The arrays hold n points (n = -1: more than 240).
    bool IsValidFenshiRang(int n) const;
    // Makes the arrays hold n points; false when the market's day is shorter.
    bool CheckValidAndRenew(int n);
    // Points of a trading day of the market: its minutes + 1, at least 241.
    static int GetMarketDataLen(uint16_t type);
    // Fills the normalised record from a real-time block of the market; the
    // block's size.
    int GetRealTimeData(uint16_t type, std::span<const char> block, GeneralRealTimeData& out);
    // Copies one market's block; the bytes copied, -1 for none or another
    // market.
    static int MemcpyNowData(char* pDst, const char* pSrc, uint16_t nMarket);
    // Hands the current series to the panes.
    void SetData();
    // "HH:MM" of the last minute with data, "" without.
    std::string GetNewTime() const;
    int GetTraceCount() const { return m_uTraceCount; }
    int GetLevelTraceCount() const { return m_uLevelTraceCount; }
    int GetTraceCountEx() const { return 0; }
    int GetLevelTraceCountEx() const { return 0; }
    const StockUserInfo* GetCurrentStock() const { return &m_stockInfo; }
    // The stock on show, for the window's push subscription.
    void GetStockList(std::vector<StockUserInfo>& list) const override
    {
        if (m_stockInfo.m_ciStockCode.m_cCode[0] != 0)
            list.push_back(m_stockInfo);
    }
    void SetCurrentStock(const StockUserInfo* stock);
    // Shanghai and Shenzhen securities other than indices have Level-2 data.
    static bool MakeLevelMarket(uint16_t type);

    // Requests.

    bool RequestData(const StockUserInfo* stock) override;
    // The lower-pane commands of the intraday view's list (1701 none, 1703
    // volume ratio, 1702 buy and sell power, the index panes 2105 to 2107 and
    // 2114 to 2116, 1801 Level-2 money flow): the pane switches and the page
    // asks for what it draws.
    bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock) override;
    void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list) override;
    // The main trend request, empty without a price pane.
    QByteArray GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex);
    bool OnRequestData_Trend(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_HisTrend(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_Trace(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_NewPrice(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_DuiLie(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_DadanJiankong(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_PHONETREND(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_LEVELTRACTOR(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    bool OnRequestData_ALLLEVELTRACTOR(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list);
    QByteArray RequestHisTrend(const StockUserInfo* stock, int8_t nPacketIndex);
    QByteArray GetFuturesData(const CodeInfo* code, int8_t nPacketIndex);
    // A tick request (0x060C), or the Level-2 one (0x0B08); sent at once and
    // nothing returned with bSend.
    QByteArray RequestTrace(const StockUserInfo* stock, int nDirection, int nCount, bool bSend, int8_t nPacketIndex);
    QByteArray RequestLevelTrace(const StockUserInfo* stock, int nDirection, int nCount, bool bSend,
                                 int8_t nPacketIndex);
    void RequestTrace(const StockUserInfo* stock, int nDirection, int nCount);
    void RequestLevelTrace(const StockUserInfo* stock, int nDirection, int nCount);
    // The window pages its tick lists with these.
    bool RequestTrace(int nDirection) override;
    bool RequestLevelTrace(int nDirection) override;
    void ReqSetStockType(const CodeInfo* code);

    // Replies.

    // A push (0x0A01) is merged and redrawn by the one refresh 0.1 s after
    // the first of a burst; the answer is false for it, so that the window
    // does not redraw at once as well.
    bool OnUpdateData(const QByteArray& packet) override;
    bool UpDateTrend(const QByteArray& packet);
    bool UpdateSimple_Trend(const QByteArray& packet);
    bool UpdateSimple_Price(const QByteArray& packet);
    bool UpdateSimple_Volume(const QByteArray& packet);
    bool UpdateBuySellPower(const QByteArray& packet);
    bool UpdateTrendLead(const QByteArray& packet);
    bool UpDateMajorIndexTrend(const QByteArray& packet);
    bool UpdateOtherData(const QByteArray& packet);
    bool UpdateHisTrendData(const QByteArray& packet, uint16_t nType);
    bool UpdateFuturesTotal(const QByteArray& packet);
    bool UpdateCaiwuData(const QByteArray& packet);

    // Pushes and tick lists.

    bool UpdateAutoPush(const QByteArray& packet);
    bool UpDateAutoPushData(std::span<const QByteArray> packets);
    bool RealTimeGeneralStock(const QByteArray& packet);
    bool RealTimeIndexStock(const QByteArray& packet);
    bool RealTimeShSzStock(const QByteArray& packet);
    void UpDateLimitTick(const QByteArray& packet);
    void UpDateLevelLimitTick(const QByteArray& packet);
    void UpdateLevelLimitTickAutoPush(const QByteArray& packet);
    static void MergerTraceData(std::span<StockTick> list, std::span<const StockTick> ticks);
    static void AddedTraceData(std::span<StockTick> list, std::span<const StockTick> ticks);
    static void AddLevelTraceData(std::span<StockTick> list, std::span<const StockTick> ticks);

    // Level-2 replies.

    bool OnUpdateDataExchange(const QByteArray& packet);
    bool OnUpdateDataExchangeAutoPush(const QByteArray& packet);
    bool RealTimeLevel_TLJ(const QByteArray* packet);
    bool RealTimeLevel_VolStatistic(const QByteArray* packet);
    bool RealTimeLevel_LevelPhoneTrend(const QByteArray* packet, bool bPush);
    bool OnUpdateDataYDLD(const QByteArray* packet);
    bool RealTimeLevel_YDLDSTATISTIC(const QByteArray* packet);
    bool UpdateLevelRealTime(const QByteArray& packet);
    bool UpdateLevelOrderQueue(const QByteArray& packet);
    bool RealTimeGeneralLevelStock(const QByteArray& packet);
    bool RealTimeGeneralLevel_OrderQueue(const QByteArray& packet);

    // Layout, drawing and touch.

    void SetSize(const QMVCVugRect& rect) override;
    void SetSize();
    void ResetLeftMargin(QMVCVugCDC& dc);
    void Draw(QMVCVugCDC& dc) override;
    void DrawGridBox(QMVCVugCDC& dc);
    void DrawFenShiInfoLine(QMVCVugCDC& dc);
    void DrawTrendZB(QMVCVugCDC& dc);
    void DrawTraceBottom(QMVCVugCDC& dc);
    void DrawTechButton(QMVCVugCDC& dc);
    void setPointForTimex();
    void DrawCursorLine(QMVCVugPoint point, bool bKey);
    void DrawCursorLine() { DrawCursorLine({0, 0}, true); }
    // Puts the minute in the cursor box, or in the lower pane's title where
    // the layout has no box (false then); nothing is redrawn.
    bool ShowMinute(int idx);
    void SetCurrentPoint(int32_t nPoint);
    bool MouseDown(unsigned nFlags, QMVCVugPoint point) override;
    bool MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start) override;
    bool MouseUp(unsigned nFlags, QMVCVugPoint point) override;
    void OnFenShiMouseDown(QMVCVugPoint point);
    void OnTechMouseDown(QMVCVugPoint point) override { OnFenShiMouseDown(point); }
    void ChageLeftVer(const QMVCVugRect& rect);
    void SetStock(const StockUserInfo* stock, int nType) override;
    void SetStock(const StockUserInfo* stock) { SetStock(stock, 0); }
    void Clear();
    int32_t IsZhiShu(const CodeInfo* code);
    int16_t GetHand() const;
    static uint16_t SetIndexHisTrend(const CodeInfo* code);
    // The price pane's display kind.
    int GetStockType() const override;
    void SetDrawCurLineFlag(bool bDraw) override { m_bNeedDrawCurLine = bDraw; }
    bool GetDrawCurLineFlag() const override { return m_bNeedDrawCurLine; }
    void setOtherState(bool bOther) override { m_bIsOtherState = bOther; }
    void SetCurrentDate(int32_t lDate) { m_lDate = lDate; }
    void SetPageType(int16_t nPageType) { m_nPageType = nPageType; }
    uint16_t SetReqOffset(uint16_t nOffset) { return m_nOffset = nOffset; }
    int GetCanShowTraceCount() const override;
    void Delete() override;

    // Panes.
    QMVCPriceAVG* m_pPrice = nullptr;
    QMVCVolume* m_pVolume = nullptr;
    QMVCLiangBi* m_pLiangBi = nullptr;

    // The per-minute series, m_nCurFenShiRang entries each.
    std::vector<int32_t> m_pPriceValues;
    std::vector<int32_t> m_pChengJiaoValues;
    std::vector<int32_t> m_pAvePriceValues;
    std::vector<int32_t> m_pLiangBiValues;
    std::vector<int32_t> m_pBuyValues;
    std::vector<int32_t> m_pSellValues;
    std::vector<int32_t> m_pADLValues;
    std::vector<int32_t> m_pDuoKongValues;
    std::vector<int32_t> m_pChiCangValues;
    int32_t m_nValueNum = 0;
    int32_t m_nHoriPoints = 241;
    int32_t m_nCursorPos = 0;
    double m_lTotalPrice = 0; // running sum of price x minute volume
    double m_lTotalVol = 0;   // running total volume of the day
    int16_t m_nPageType = 0;
    int32_t m_lDate = 0;
    StockUserInfo m_stockInfo{};
    QMVCVugRect m_rcDrawBtn{};
    int32_t m_uTraceCount = 16;
    int32_t m_nDirction = 0;
    uint16_t m_nOffset = 0;
    int32_t m_uLevelTraceCount = 16;
    int32_t m_nLevelDirction = 0;
    uint16_t m_nLevelOffset = 0;
    int32_t m_nUsedRang = 241;
    int32_t m_nCurFenShiRang = 0;
    bool m_bNeedDrawCurLine = false;
    std::shared_ptr<QMVCMacImage> m_pImgTech;
    QMVCVugRect m_rcDrawTech{};
    int32_t m_nLeftMargin = 0;
    std::unique_ptr<QMVInfoMine> m_pInfoMine;
    bool m_bAutoPush = false;
    bool m_bLevelAutoPush = false;
    bool m_bLevelZB = false;
    bool m_bMoveFlag = false;

    // Direction flags of the tick requests.
    static constexpr int kTraceForward = 1;
    static constexpr int kTraceBack = 2;
    static constexpr int kTraceFirst = 4;
    static constexpr int kTraceLatest = 8;
    static constexpr int kTraceStay = 16;
    static constexpr int kTraceRestart = 0x1000;
    // Ticks the window's lists hold.
    static constexpr int kMaxTrace = 100;

private:
    enum class Notice
    {
        None,
        A, // new trend data
        B, // new series beside the trend
        C, // volumes only
        E, // Level-2 records
        F, // Level-2 ticks
        G, // ticks
    };
    void Notify(Notice rule);
    void ApplyNotice(Notice rule);
    void SendNotice(int wParam);
    void PostToMain(std::function<void()> fn);
    uint16_t MarketOfWindow() const;
    uint32_t Key() const;
    bool IsMine(const DataHead& head) const;
    // The steps of OnUpdateData.
    bool AcceptsReply(const DataHead& head) const;
    bool TakeAutoPush(const QByteArray& packet);
    bool TakeReply(const QByteArray& packet, uint16_t type, Notice& rule, bool& handled);
    void SetIndexAxisUnit(int32_t lMaxDiff, bool bZeroReferenceWhole);
    void HandIndexSeries();
    int32_t VolumeRatio(double total, int points, int index) const;
    bool TakeTickReply(const QByteArray& packet, std::span<StockTick> list, int32_t count, int direction,
                       uint16_t& offset, bool indexRule);
    bool TrendReplyHead(qmv::WireReader& reader, int& n, StockOtherData& other, ShareRealTimeData& block);
    // Files a pushed row with the window and starts a new day when its
    // minute lies behind; the minute, or -1 when the arrays cannot hold it.
    int TakePushedRow(const qmv::RealTimeRow& row, GeneralRealTimeData& general);
    // Puts the pushed price at the minute (the one before when it had no
    // trade); the index of the minute.
    size_t SetPushedPrice(int t, int32_t price, int32_t reference);
    // The steps of RealTimeGeneralStock.
    void FillQuietMinutes(int t, int32_t reference);
    void AddPushedTick(int t, size_t k, const GeneralStockRealTimeData& g);
    // The tick of a pushed index trade (RealTimeIndexStock, RealTimeShSzStock).
    void AddPushedIndexTick(int t, size_t k);
    // How a trend reply's points are laid out and what taking it files.
    struct TrendReplyForm
    {
        size_t start;            // offset of the first point
        size_t pointSize;        // bytes a point
        bool clearPower;         // the buy and sell power go, unless their pane shows them
        bool fileRecords;        // the window takes the reply's records
        bool futuresFamilyExact; // only market 0x4000 counts as futures
    };
    // Takes the head of a trend reply of n points: renews the arrays, the
    // cursor, the window's records and the reference price. The market, or
    // nothing when the reply does not fit.
    std::optional<uint16_t> TakeTrendReply(const QByteArray& packet, const TrendReplyForm& form, int& n);

    std::unique_ptr<QObject> m_pContext; // posted notices die with the page
    // The past day whose points the page holds (yyyymmdd), 0 for none.
    int32_t m_nShownHisDate = 0;
    bool m_bRefreshPending = false;
};
