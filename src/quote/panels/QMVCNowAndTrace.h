#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "quote/core/QMVCBase.h"
#include "quote/core/QMVClickPrice.h"

#include <array>
#include <cstdint>
#include <memory>

struct LevelOrderQueue;
struct QMVPanelContext;

// The quote panel beside a stock's intraday chart: the now-price figures of
// the stock's market family in the classic or the report layout, the tick
// list, the bid/ask ladders of the split layouts and the Level-2 panels
// (order queue, big-order monitor, money flow, tractor orders). It keeps
// nothing of the stock: every drawing reads the window's current stock and
// records. The prices it draws are tappable cells that propose an order.
class QMVCNowAndTrace : public QMVCBase
{
public:
    static constexpr int kCellCount = 21;
    // The cell of the Level-2 order queue's prices.
    static constexpr int kOrderQueueCell = 20;

    QMVCNowAndTrace(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);

    // Installs the panel's maker in the quote window.
    static void Install();

    // Paging and layout fields of the grid drawn last.
    int m_cPos = 0;
    int m_cRow = 32 / 3 + 1;
    int m_cCount = 32;
    int m_cPage = 2;
    uint32_t m_uFBCount = 0;
    bool m_bIsPanauision = true;
    int m_nMaiMaiRang = kCellCount;
    bool m_bDrawNewReport = false;
    QMVCVugRect m_rcUp{};
    QMVCVugRect m_rcDown{};

    bool IsPanauision() const { return m_bIsPanauision; }
    void SetPanauision(bool value) { m_bIsPanauision = value; }
    void SetFBCount(uint32_t count) { m_uFBCount = count; }
    void setM_bDrawNewReport(bool value) { m_bDrawNewReport = value; }
    // The small intraday chart of the panel; none unless one is given.
    std::shared_ptr<QMVCBase> m_pSmallFenObj;
    void setM_pSmallFenObj(std::shared_ptr<QMVCBase> chart) { m_pSmallFenObj = std::move(chart); }
    QMVCBase* GetSmallObj() const { return m_pSmallFenObj.get(); }
    // The tappable price cells of the last drawing.
    std::array<ClickMaiMaiPrice, kCellCount>& m_MaiMaiPrice() { return m_cells; }
    const std::array<ClickMaiMaiPrice, kCellCount>& m_MaiMaiPrice() const { return m_cells; }

    // m_cPos back or forward by m_cPage, wrapping inside 0 to m_cRow - 1.
    void TurnUp();
    void TurnDown();
    // Text rows of the character cell that fit the rectangle.
    int GetCanShowTraceCount() const override;

    // An empty rectangle is ignored; the paging step follows the panel mode.
    void SetSize(const QMVCVugRect& rect) override;
    // The frame, then the ladder (split layouts) or the panel of the mode.
    void Draw(QMVCVugCDC& dc) override;
    // A tap on a drawn price sends it to the screen (message 3813): 1 + the
    // cell, or 0.
    int IsClickPrice(unsigned nFlags, QMVCVugPoint point);
    bool OnDblClk(unsigned nFlags, QMVCVugPoint point) override;

    // Figure texts, each beginning with its sign position.

    // The order ratio of summed bid and ask volumes, as a percentage with 2
    // decimals; its colour.
    static int32_t GetWeiBiString(int64_t buyCount, int64_t sellCount, QMVCHqDataBuffer* str);
    // An amount given in units of hand yuan, in 亿 or 万 when large.
    static void GetAvgPriceString(double value, int hand, int32_t preClose, QMVCHqDataBuffer* str);
    // A volume in 万 or 亿 when large.
    static void GetTotalHandString(int64_t total, QMVCHqDataBuffer* str);

    // The panel of the display mode or of the market family.
    void DrawGridNowData(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    // The five-level ladder of the split layouts.
    void DrawGridMaimaiData(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType);
    void DrawGridMaimaiStock(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType);
    void DrawGridMaimaiHK(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType);
    // The ten-level ladder of a Shanghai or Shenzhen security.
    void DrawGridMaimaiStockEx(QMVCVugCDC& dc, const QMVCVugRect& rect, int32_t lineCol, int nType);
    // One tick row: tick nPos + 1 measured against tick nPos.
    void DrawTrace(QMVCVugCDC& dc, int left, int right, int top, int nPos, uint16_t cCodeType, int32_t lPreClose,
                   int iUnit, int sDecimal, int nHand, int cTraceLine);

    // Now-price panels, classic layout.
    void DrawGridNowDataIndex(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridNowDataStock(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridNowDataFutures(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridNowDataWP(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridNowDataForeign(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridNowDataHK(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    // Now-price panels, report layout.
    void DrawGridReportDataIndex(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridReportDataStock(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridReportDataFuturesEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                     int nType);
    void DrawGridReportDataWPEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridReportDataForeignEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                     int nType);
    void DrawGridReportDataHKEx(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    // Report forms no display mode selects.
    void DrawGridReportDataStock_KW(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                    int nType);
    void DrawGridReportDataHK(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridReportDataFutures(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                   int nType);
    void DrawGridReportDataWP(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawGridReportDataForeign(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol,
                                   int nType);

    // Level-2 panels.
    void DrawGridLevel2OrderQueue(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawDadanJiankong(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawZijinLiuxiang(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    void DrawLevelTractor(QMVCVugCDC& dc, int left, int top, int right, int bottom, int32_t lineCol, int nType);
    // One money-flow row of the minute slot nPos.
    void DrawZijinliuxiangTrace(QMVCVugCDC& dc, int left, int right, int top, int nPos, int iUnit);
    // One Level-2 tick row.
    void DrawGridDataZhubi(QMVCVugCDC& dc, int left, int right, int top, int nPos, uint16_t cCodeType,
                           int32_t lPreClose, int iUnit, int sDecimal, int nHand, int cTraceLine);
    // One order of the queue, in lots; the width drawn.
    int DrawGridOrder(QMVCVugCDC& dc, int left, int right, int top, int nPos, int nCol, float fValue, int nHand,
                      int32_t lColor);

    // Marks a cell tappable for the side before its price is drawn; null
    // out of range.
    ClickMaiMaiPrice* Cell(int index, int nCellPos, int8_t side);
    // Draws a price into a cell (may be null), which keeps where it stands
    // and its value.
    int32_t DrawCellPrice(QMVPanelContext& ctx, ClickMaiMaiPrice* cell, int32_t value, int32_t reference, int x, int y);
    void DrawZhubiRows(QMVPanelContext& ctx, int cells, float h, int v);
    // The steps of the Level-2 order queue panel.
    void DrawQueueOrders(QMVPanelContext& ctx, const LevelOrderQueue& queue, int from, int to, int32_t colour, float h,
                         float cell);
    void DrawQueueHead(QMVPanelContext& ctx, const LevelOrderQueue& queue, int x, int titleY, int y1, const char* title,
                       const char* best);
    void DrawBookTotals(QMVPanelContext& ctx, int y3);

private:
    // Clears the cells and gives them the current stock.
    void ResetCells();
    void DrawLadder(QMVCVugCDC& dc, const QMVCVugRect& rect, int levels);

    friend struct QMVPanelContext;
    std::array<ClickMaiMaiPrice, kCellCount> m_cells{};
};
