#pragma once

#include "quote/core/QMVCBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMVCDrawBase;
class QMVCPriceAVG;

// The lower indicator pane of the intraday page: volume ratio, buy and sell
// power, advance/decline line, long/short index, index buy and sell power or
// the Level-2 money flow, as the price pane's lower-pane type says; a title
// row with the values at the cursor, the value and time axes, and a question
// mark that shows the indicator's help.
class QMVCLiangBi : public QMVCBase
{
public:
    QMVCLiangBi(const QMVCVugRect& rect, QMVCMsgWnd* pMsgWnd, QMVCPriceAVG* pPrice);
    ~QMVCLiangBi() override;

    void SetSize(const QMVCVugRect& rect) override;
    void SetUnitValue(const std::vector<int32_t>* pFirst, const std::vector<int32_t>* pSecond, int nStart, int nSize);
    void Draw(QMVCVugCDC& dc) override;
    void DrawCurrentPoint(QMVCVugCDC& dc);
    void SetCurrentPoint(int32_t nPoint) { m_nCurPoint = nPoint; }
    std::string GetVerticalValue(int32_t y) const;
    // An amount with its unit: 亿 above 100000000, 万 above 10000.
    static std::string CalLevelZjlx(double value);
    // The help id of the lower-pane type, 0 for none.
    int32_t GetTrendObjType() const;
    bool IsQuestionTrendObj() const;
    void ShowMessage();
    void Clear();
    void Delete() override;

    std::unique_ptr<QMVCDrawBase> m_DrawBase;
    int32_t m_lMaxValue = 0;
    int32_t m_nValueNum = 0;
    std::vector<int32_t> m_pValues;
    const std::vector<int32_t>* m_pBuyValues = nullptr;
    const std::vector<int32_t>* m_pSellValues = nullptr;
    int32_t m_nCurPoint = 0;
    QMVCVugRect m_rectValue{};
    QMVCVugRect m_rcDrawQuestion{};
    int32_t m_nDecimal = 0;
    int32_t m_nDiv = 100;
    int32_t m_lMax = 0;
    int32_t m_lMin = 0;

    // Points kept for a normal day.
    static constexpr int kDayPoints = 241;

private:
    // The price pane, which holds the lower-pane type.
    QMVCPriceAVG* m_pPriceAVG = nullptr;
    int Type() const;
    int32_t ValueAt(const std::vector<int32_t>* series, int index) const;
};
