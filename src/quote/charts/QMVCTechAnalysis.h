#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCMacImage.h"
#include "quote/charts/QMVCDrawPKLine.h"
#include "quote/charts/QMVTechPriodButton.h"
#include "quote/core/QMVCBase.h"
#include "quote/indicators/QMVDayDataRecords.h"

#include <QByteArray>
#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMVCFenShiObj;
class QMVTraceBoxFill;
namespace qmv
{
struct Notification;
}

// Kinds of K-line page.
namespace QMVKLineKind
{
inline constexpr int Normal = 1;    // every ordinary security
inline constexpr int QSLC = 2;      // the firm's wealth product, from a block handed in
inline constexpr int OutFund = 4;   // an off-exchange fund
inline constexpr int OutFundHB = 5; // an off-exchange money-market fund
} // namespace QMVKLineKind

// A key event as the page takes it: 256 key down, 257 key up, the key code
// and flags (17: a whole page).
struct VugMSG
{
    int message = 256;
    int wParam = 0;
    int lParam = 0;
};

// The K-line page of a quote window: it asks the quote server for day and
// minute bars of its stock in eight periods, stores and merges them as older
// bars arrive, and draws them as candles with moving averages over a volume
// or indicator pane, with a cursor, scrolling, zoom and its buttons.
class QMVCTechAnalysis : public QMVCBase, public QMVCTechWnd
{
public:
    // Installs the page as the K-line page of every quote window.
    static void Install();

    QMVCTechAnalysis(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);
    ~QMVCTechAnalysis() override;

    // Data and requests.

    void Delete() override;
    void SetStock(const StockUserInfo* stock);
    void SetStock(const StockUserInfo* stock, int nType) override
    {
        (void)nType;
        SetStock(stock);
    }
    void SetCurrentStock(const StockUserInfo* stock);
    const StockUserInfo* GetCurrentStock() const { return &m_stockInfo; }
    // The stock on show, for the window's push subscription.
    void GetStockList(std::vector<StockUserInfo>& list) const override
    {
        if (m_stockInfo.m_ciStockCode.m_cCode[0] != 0)
            list.push_back(m_stockInfo);
    }
    bool RequestData(const StockUserInfo* stock) override;
    bool RequestDayLineData(const StockUserInfo* stock);
    // The 44-byte day-data request; with bSend it is sent and nothing is
    // returned. Empty for the wealth product or a period of 8 or more.
    QByteArray GetRequestData(int8_t nPacketIndex, bool bSend);
    void GetRequestData(const StockUserInfo* stock, int8_t nPacketIndex, QMVRequestList& list) override;
    bool OnUpdateData(const QByteArray& packet) override;
    void HandleDayData(std::span<const StockCompDayDataEx> bars, bool bDisk = false);
    void OnUpdate();
    void OnUpdateEx();
    void SetQSLCData(const char* block, int nSize);
    void ReleaseQSLCData();
    void SetKLineType(int nKind);
    int GetKLineType() const { return m_nKLineType; }
    int GetZsIndexDiv() const;
    int GetLastTransDay();
    bool ShowDayPeriodType() const;
    void ReleaseMem(bool bFree);
    bool IsShowTraceBox() const { return m_nKLineType == QMVKLineKind::Normal; }
    bool OnDblClk(unsigned nFlags, QMVCVugPoint point) override
    {
        (void)nFlags, (void)point;
        return true;
    }
    void SetDrawCurLineFlag(bool bDraw) override { m_bDrawCurLine = bDraw; }
    bool GetDrawCurLineFlag() const override { return m_bDrawCurLine; }

    // Layout and drawing.

    void SetSize(const QMVCVugRect& rect) override;
    void Draw(QMVCVugCDC& dc) override;
    void ResetLeftMargin(QMVCVugCDC& dc);
    // Lays the page out again when the cursor box has moved since.
    void SyncLayout();
    void DrawTraceBox(int nIndex);
    // A button "切换到分时图" at the right end of the cursor box, whose tap
    // hands the switch to the view; the page itself does not show it.
    void DrawBtnFenShi(QMVCVugCDC& dc);
    // A money-market fund's figure (sign and magnitude, in 1/10000) as text.
    static std::string FundValueText(int32_t raw);
    void RefreshValueRect();

    // Commands.

    bool OnMenuMsg(unsigned nCmd, const StockUserInfo* stock) override;
    void OnF8(int nPeriod);
    void SetChuQuan(int nMode);
    bool SetTechAnaObj(int nId);
    bool SetTechAnaObjTurn(int nDirection);
    std::unique_ptr<QMVCTechMasterObj> GetTechAnalysisObj(int32_t nType) const;
    void OnNotifTechMsg(const qmv::Notification& notification);
    // Calendar parts of a bar date: year, month, day, hour, minute.
    struct BarTime
    {
        int year = 0, month = 1, day = 1, hour = 0, minute = 0;
    };
    static BarTime LongToDate(uint32_t value);
    std::string GetTime(int nIndex) const;
    int GetNextFirstTime(int nIndex);
    std::string GetPriodTime() const;
    // The day (yyyymmdd) of a bar: a minute bar's month and day in the year
    // that does not put it after today; 0 outside the bars.
    int32_t BarDay(int nIndex) const;
    // The day before or after the cursor's, from the bars: the nearest bar
    // of another day becomes the cursor's stand-in; 0 when there is none.
    int32_t GetPreHisActiveDate() const override;
    int32_t GetNextHisActiveDate() const override;

    // Cursor, touch, keys and zoom.

    void DrawCursorLine(QMVCVugPoint point, bool bKey, bool bRefresh);
    void DrawCursorLine() { DrawCursorLine({0, 0}, true, true); }
    void SetCurrentPoint(int nPoint, QMVCVugCDC* pDC, int nMove = 0);
    void MoveDraw(int n);
    int16_t ZoomInOut(int nStep);
    int16_t SetHoriCellWidth(float width);
    bool MouseDown(unsigned nFlags, QMVCVugPoint point) override;
    bool MouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start) override;
    bool MouseUp(unsigned nFlags, QMVCVugPoint point) override;
    bool OnTwoPointMove(QMVCVugPoint first, QMVCVugPoint second) override;
    void OnTechMouseDown(QMVCVugPoint point) override;
    bool OnKey(int nKey) override { return OnKey(VugMSG{256, nKey, 0}); }
    bool OnKey(const VugMSG& msg);
    void AreaStatistics(int nBen, int nEnd);

    // QMVCTechWnd.
    QString GetChartFont() const override { return {}; }
    bool GetOtherState() const override;
    int32_t GetPrevClose() const override { return m_stockInfo.m_lPrevClose; }

    // Fields.

    int m_nValueNum = 0;
    int32_t m_lTotalVol = 0;
    StockUserInfo m_stockInfo{};
    int m_nLastTransDay = 0;
    uint16_t m_nPKLineType = 5;
    ReqDayData m_pAsk{};
    // The panes are the page's children; the page makes no volume pane.
    QMVCDrawPKLine* m_pKLineObj = nullptr;
    QMVCDrawPKLine* m_pVolumeObj = nullptr;
    QMVCDrawPKLine* m_pTechAnaObj = nullptr;
    int m_nTechIndex = 22;
    std::string m_strPKLineName = "日 线";
    std::string m_strObjName;
    std::string m_strMark;
    std::vector<StockCompDayDataEx> m_pData;
    std::vector<StockCompDayDataEx> m_pAddData;
    int m_nStartPos = 0;
    int m_nCursorPos = 0;
    bool m_bDrawCurLine = false;
    int m_bDrawFlag = 0;
    int m_nCurLine = 0;
    int m_nAddData = 0;
    int16_t m_nSplPosType = -1;
    // Where the period-name and indicator-name buttons are drawn and take
    // taps: from the scale's right edge, as wide as their layout rectangles
    // or their artwork, whichever is wider.
    QMVCVugRect KLineNameButton() const;
    QMVCVugRect ZbNameButton() const;
    QMVCVugRect m_rcDrawContent{}, m_rcDrawZq{}, m_rcDrawZb{}, m_rcDrawFs{}, m_rcDrawLeft{}, m_rcDrawRight{},
        m_rcDrawBtnFS{};
    int m_nKLineType = QMVKLineKind::Normal;
    int m_nQSLCTech = 0;
    std::vector<char> m_lpQSLCTech;
    std::unique_ptr<QMVTechPriodButton> m_pPriodBtn;
    int m_nAreaCalc = 0;
    int32_t m_nSecondLine = -1;
    std::shared_ptr<QMVCMacImage> m_pImgDate, m_pImgTech, m_pImgZhouqi, m_pImgKLineAvg, m_pImgChuQuan;
    QMVCVugPoint m_pStartPoint{};
    mutable int m_nCursorPosTemp = 0;
    int m_nTechObjIndex = 0;
    int m_nTotalCount = 0;
    int32_t m_nLeftMargin = 0;
    QMVCVugRect m_rcDrawChuQuan{}, m_rcDrawKLineAvg{};
    bool m_bMoveFlag = false;
    bool m_bFlag = false;
    // The bottom of the cursor box when the page was laid out.
    int32_t m_nBoxBottom = INT32_MIN;
    // Set while a request for older bars is unanswered.
    bool m_bWaitOlder = false;

private:
    // The wealth-product records of the block.
    std::span<const KWQSLC> QSLCRecords() const;
    std::span<const StockCompDayDataEx> Bars() const { return m_pData; }
    std::vector<QMVCDrawPKLine*> Panes() const;
    QMVCFenShiObj* Container() const;
    QMVTraceBoxFill* TraceBox() const;
    bool IsCompact() const;
    bool IsSplit() const;
    bool IsHorizontal() const;
    bool HasBars() const { return m_nValueNum > 0 && !m_pData.empty(); }
    // The steps of SetSize: the area left under the cursor box (R), the left
    // margin of the scale (M), the font width (Fw) and the top of the foot's
    // buttons, then the buttons and the panes of each layout.
    struct Area
    {
        QMVCVugRect R;
        int32_t M = 0;
        int32_t Fw = 0;
        int32_t bottom = 0;
    };
    Area LayoutArea(const QMVCBase* box);
    void PlaceButtons(const Area& area);
    void PlacePeriodButtons(const QMVCBase* box, int space);
    void LayoutHorizontal(const Area& area, const QMVCBase* box);
    void LayoutOutFund(const Area& area, const QMVCBase* box);
    void LayoutStacked(const Area& area);
    void RefreshCtrl();
    void SendBackDate(int nIndex);
    // The cursor bar's date under the chart and where it stands; no text
    // while no cursor date is shown.
    struct TimeLabel
    {
        std::string text;
        int32_t x = 0;
        int32_t width = 0;
    };
    TimeLabel CursorTimeLabel(QMVCVugCDC& dc) const;
    bool RequestOlder();
    bool TakeTechAnaObj(int nId);
    QRect ViewRect(const QMVCVugRect& rect) const;
    // The steps of MouseDown: true where a control of the page took the
    // press; the intraday box may also give the press back (false).
    bool PressPeriodButton(QMVCVugPoint point);
    bool PressTitleLabel(QMVCVugPoint point);
    std::optional<bool> PressIntradayBox(QMVCVugPoint point);
    bool PressPaneLabel(QMVCVugPoint point);
    bool PressPageArrow(QMVCVugPoint point);
    // The steps of OnKey.
    bool OnFunctionKey(int key);
    void MoveCursorByKey(const VugMSG& msg);

    void DrawFrame(QMVCVugCDC& dc);
    void DrawButton(QMVCVugCDC& dc, QMVCVugRect rect, const QMVCMacImage* image, const char* text, float size,
                    bool background);
    void DrawKLineName(QMVCVugCDC& dc);
    void DrawZbName(QMVCVugCDC& dc);
    void DrawChuQuanName(QMVCVugCDC& dc, const QMVCVugRect& rect);
    void DrawKLineAvgName(QMVCVugCDC& dc, const QMVCVugRect& rect);
    void DrawFsName(QMVCVugCDC& dc);
    void DrawTimeMark(QMVCVugCDC& dc, int32_t y);
    void DrawTechInfo(QMVCVugCDC& dc);
    void DrawOutFundInfo(const QMVCVugRect& rect, QMVCVugCDC& dc);
    void DrawLabelBack(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t fill);

    // Indexes of the day-data requests sent since the period or the
    // ex-rights mode last changed; replies to others are dropped.
    std::vector<uint8_t> m_ayLiveIndex;
    std::unique_ptr<QObject> m_observer;
};
