#pragma once

#include "quote/core/QMVCBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMVCDrawBase;

// Lower-pane types of the intraday page.
namespace QMVLiangBiType
{
inline constexpr int None = 0;
inline constexpr int LiangBi = 1;      // volume ratio
inline constexpr int BuySell = 2;      // buy and sell power
inline constexpr int ADL = 3;          // advance/decline line
inline constexpr int DuoKong = 4;      // long/short index
inline constexpr int IndexBuySell = 5; // index buy and sell power
inline constexpr int LevelZjlx = 6;    // Level-2 money flow
} // namespace QMVLiangBiType

// Display kinds of the intraday page.
namespace QMVFenshiStockType
{
inline constexpr int Stock = 0;
inline constexpr int Index = 1;
inline constexpr int MajorIndex = 2; // a main index with its lead line
} // namespace QMVFenshiStockType

// The price and average-price pane of the intraday page: the last-price
// and average lines on a scale centred on the reference price, the grid with
// price labels on the left (or percentages) and percentages on the right,
// and the lead bars of the main indices. The series are the page's; the pane
// also carries the page's display kind and lower-pane type.
class QMVCPriceAVG : public QMVCBase
{
public:
    QMVCPriceAVG(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd);
    ~QMVCPriceAVG() override;

    // Takes the series and sets the scale: the half-range covers the day's
    // high and low (or, for indices, the prices) and at least one price step
    // per cell.
    void SetUnitValue(const std::vector<int32_t>* pPrice, const std::vector<int32_t>* pPriceAVE, int nStart, int nSize,
                      int32_t lMaxPrice, int32_t lMinPrice, int32_t lReference);
    void SetTrendValue(const std::vector<int32_t>* pTrend) { m_pTrendValues = pTrend; }
    void SetSize(const QMVCVugRect& rect) override;
    void Draw(QMVCVugCDC& dc) override;
    void DrawGridPrice(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int nXGridCount,
                       int nYGridCount, int32_t lineColor);
    void DrawTime(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int nXGridCount,
                  int32_t color);
    // The price at a pixel row, and its distance from the reference in
    // percent (unsigned).
    std::string GetLeftVerticalValue(int32_t y) const;
    std::string getRightVerticalValue(int32_t y) const;
    // Width of the top price label.
    int32_t GetLeftMaxWidth(QMVCVugCDC& dc) const;
    void Clear();
    void Delete() override;
    void SetCurrentPoint(int32_t nPoint) { (void)nPoint; }

    void SetStockType(int type) { m_StockType = type; }
    int GetStockType() const override { return m_StockType; }
    bool IsStockType(int type) const { return m_StockType == type; }
    void SetLiangBi(int16_t type) { m_nLiangBi = type; }
    int16_t GetSubType() const { return m_nLiangBi; }
    bool IsSubType(int16_t type) const { return m_nLiangBi == type; }
    bool IsLiangBi() const { return m_nLiangBi >= 1 && m_nLiangBi <= 6; }
    QMVCDrawBase* GetObj() const { return m_pPrice.get(); }

    std::unique_ptr<QMVCDrawBase> m_pPrice;
    int32_t m_lMaxDiff = 0;
    int32_t m_lReference = 0;
    int32_t m_nValueNum = 0;
    const std::vector<int32_t>* m_pPriceValues = nullptr;
    const std::vector<int32_t>* m_pAvePriceValues = nullptr;
    const std::vector<int32_t>* m_pTrendValues = nullptr;
    double m_fUnitValue = 0;
    int32_t m_nCurveWidth = 1;
    int32_t m_bShowRate = 0;
    int32_t m_nRefPos = 0;
    int m_StockType = 0;
    int16_t m_nLiangBi = 0;
    bool m_bShowRateLeft = false;

private:
    bool IsCompact() const;
    // Unit per cell from the half-range.
    void RecalUnit();
    std::string PercentText(double value) const;
    void DrawLabel(QMVCVugCDC& dc, int32_t price, double percent, int32_t x, int32_t y, int32_t colour,
                   bool right) const;
    // The steps of DrawGridPrice.
    void DrawTimeLines(QMVCVugCDC& dc, const QMVCVugRect& rect, int count, double dx, int32_t lineColor);
    void DrawReferenceLine(QMVCVugCDC& dc, int32_t left, int32_t right, int32_t y, int32_t labelY, int32_t lineColor,
                           bool leftLabel, bool rightLabel);
};
