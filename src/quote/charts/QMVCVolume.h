#pragma once

#include "quote/core/QMVCBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMVCDrawBase;
class QMVCPriceAVG;

// The volume pane of the intraday page: a bar per minute, red while the
// price has not fallen from the minute before, the volume grid and labels,
// and for futures the open-interest line on a scale of its own. Without a
// lower pane it also carries the time axis.
class QMVCVolume : public QMVCBase
{
public:
    QMVCVolume(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, QMVCPriceAVG* pPrice);
    ~QMVCVolume() override;

    void SetSize(const QMVCVugRect& rect) override;
    void SetUnitValue(const std::vector<int32_t>* pValues, const std::vector<int32_t>* pPriceValues, int nStart,
                      int nSize);
    void SetTotalValue(const std::vector<int32_t>* pValues, const std::vector<int32_t>* pPriceValues, int nStart,
                       int nSize);
    void SetHoldValue(const std::vector<int32_t>* pValues, int nStart, int nSize);
    void RecalAxisScalePos();
    void Draw(QMVCVugCDC& dc) override;
    void DrawGridVolume(QMVCVugCDC& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int nXGridCount,
                        int nYGridCount, int32_t lineColor);
    // The volume at a pixel row.
    int32_t GetVerticalValue(int32_t y) const;
    // The same in the units of the scale labels, as they write it.
    std::string GetVerticalText(int32_t y) const;
    // The width the axis strip needs for the labels: at least that of the
    // widest label drawn.
    int32_t GetLeftMaxWidth(QMVCVugCDC* dc) const;
    void Delete() override;
    void SetCurrentPoint(int32_t nPoint) { (void)nPoint; }

    std::unique_ptr<QMVCDrawBase> m_pVolume;
    int32_t m_lMaxValue = 0;
    int32_t m_nValueNum = 0;
    const std::vector<int32_t>* m_pValues = nullptr;
    const std::vector<int32_t>* m_pPriceValues = nullptr;
    int32_t m_nPixelsPerPoint = 0;
    bool m_cShowHold = false;
    const std::vector<int32_t>* m_pHoldValues = nullptr;
    int32_t m_nTotalNum = 0;
    const std::vector<int32_t>* m_pTotalValues = nullptr;
    int32_t m_lMaxTotalValue = 0;
    int32_t m_nTotalPixelsPerPoint = 0;
    std::unique_ptr<QMVCDrawBase> m_pTotal;

private:
    // The price pane, which holds the lower-pane type.
    QMVCPriceAVG* m_pPriceAVG = nullptr;
    QMVCPriceAVG* Price() const;
    int Rows() const;
    // What the labels divide the volumes by: 100 for shares, labelled in
    // hands.
    int32_t LabelDivisor() const;
    // The volume one row of the grid stands for, in the units labelled.
    int32_t LabelStep(int nYGridCount) const;
};
