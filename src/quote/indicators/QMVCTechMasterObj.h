#pragma once

#include "quote/indicators/QMVCTechObj.h"

// The indicator types: 21 to 32 are the series of the K-line page itself,
// 1901 to 1920 the technical indicators.
enum QMVTechType : int32_t
{
    TECH_PKLINE = 21,
    TECH_VOLUME = 22,
    TECH_QSLC = 23,
    TECH_PKLINE_RPXN = 24,
    TECH_PKLINE_RPXN2 = 25,
    TECH_RPXN_SH = 26,
    TECH_RPXN_ZH = 27,
    TECH_RPXN_DH = 28,
    TECH_RPXN_ZL = 29,
    TECH_VOLUME_PLAIN = 30,
    TECH_OUTFUND = 31,
    TECH_OUTFUND_HB = 32,
    TECH_MACD = 1901,
    TECH_DMI = 1902,
    TECH_DMA = 1903,
    TECH_TRIX = 1904,
    TECH_BRAR = 1905,
    TECH_VR = 1906,
    TECH_OBV = 1907,
    TECH_ASI = 1908,
    TECH_EMV = 1909,
    TECH_WVAD = 1910,
    TECH_RSI = 1911,
    TECH_WR = 1912,
    TECH_KDJ = 1913,
    TECH_CCI = 1914,
    TECH_ROC = 1915,
    TECH_BOLL = 1916,
    TECH_MIKE = 1917,
    TECH_SAR = 1918,
    TECH_CR = 1919,
    TECH_EXPMA = 1920,
};

// The class behind every chart series and technical indicator of the K-line
// page. Construction shapes the object for its type from the catalogue; the
// four operations dispatch on the type.
class QMVCTechMasterObj : public QMVCTechObj
{
public:
    // Shapes the object for the type; the window gives the style and the
    // moving-average settings.
    QMVCTechMasterObj(const QMVCTechWnd* pMsgWnd, int32_t nType);
    // Shapes the object anew (after the moving-average settings changed).
    void CTechMasterObj(const QMVCTechWnd* pMsgWnd, int32_t nType);

    int32_t m_nType() const { return m_nTechType; }
    void setM_nType(int32_t nType) { m_nTechType = nType; }

    int GetMaxParam() const override;
    void CalculateValue(std::span<const StockCompDayDataEx> bars, int nBegin, int nEnd) override;
    void CalculateValue(std::span<const KWQSLC> records, int nBegin, int nEnd) override;
    void CalcMaxMinValue(QMVCTechPane* pPK, int nStart, int nEnd, bool bRefresh) override;
    void Draw(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum) override;
    QMVTechExplainLayout ExplainLayout(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                       const QMVCTechPane* pPK, const QMVTechMeasure& measure) const override;

private:
    using Bars = std::span<const StockCompDayDataEx>;

    // The catalogue row of the type.
    void ShapeFromCatalogue();
    // The common entry rule: a stretch inside the values and the bars, the
    // curves the routine writes, and with paramCheck no parameter below 1.
    bool CanCalculate(Bars bars, int nStart, int nEnd, int nCurvesNeeded, bool paramCheck) const;
    int32_t* Curve(int i) { return m_ppCurveValue[std::size_t(i)].data(); }

    // Series of the K-line page.
    void CalculateValuePKLine(Bars bars, int nStart, int nEnd);
    void CalculateValueVolume(Bars bars, int nStart, int nEnd);
    void CalculateValueVolume_QSLC(std::span<const KWQSLC> records, int nStart, int nEnd);
    void CalculateValueVolume_OutFund(Bars bars, int nStart, int nEnd);
    void CalculateValueVolume_OutFund_HB(Bars bars, int nStart, int nEnd);
    // Trend indicators.
    void CalculateValueMACD(Bars bars, int nStart, int nEnd);
    void CalculateValueDMI(Bars bars, int nStart, int nEnd);
    void CalculateValueDMA(Bars bars, int nStart, int nEnd);
    void CalculateValueTRIX(Bars bars, int nStart, int nEnd);
    void CalculateValueBOLL(Bars bars, int nStart, int nEnd);
    void CalculateValueSAR(Bars bars, int nStart, int nEnd);
    void CalculateValueEXPMA(Bars bars, int nStart, int nEnd);
    // Oscillators and volume indicators.
    void CalculateValueRSI(Bars bars, int nStart, int nEnd);
    void CalculateValueWR(Bars bars, int nStart, int nEnd);
    void CalculateValueKDJ(Bars bars, int nStart, int nEnd);
    void CalculateValueCCI(Bars bars, int nStart, int nEnd);
    void CalculateValueROC(Bars bars, int nStart, int nEnd);
    void CalculateValueBRAR(Bars bars, int nStart, int nEnd);
    void CalculateValueCR(Bars bars, int nStart, int nEnd);
    void CalculateValueVR(Bars bars, int nStart, int nEnd);
    void CalculateValueOBV(Bars bars, int nStart, int nEnd);
    void CalculateValueASI(Bars bars, int nStart, int nEnd);
    void CalculateValueEMV(Bars bars, int nStart, int nEnd);
    void CalculateValueWVAD(Bars bars, int nStart, int nEnd);
    void CalculateValueMIKE(Bars bars, int nStart, int nEnd);

    // Range routines that fold the pane's own records.
    enum class PaneRange
    {
        Price,
        Volume,
        QSLC,
        OutFund,
        OutFundHB
    };
    // How many curves widen the range after the pane's records.
    enum class RangeCurves
    {
        None,
        First,
        All
    };
    void CalcMaxMinValueOwn(QMVCTechPane* pPK, int nStart, int nEnd, bool bRefresh, PaneRange range, RangeCurves curves,
                            int32_t lEmptyMin);
    void CalcMaxMinValueRPXN(QMVCTechPane* pPK, int nStart, int nEnd, bool bRefresh, bool bTakeMax);

    // Drawing routines.
    void DrawMACD(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum);
    void DrawTwoLines(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum);
    void DrawSAR(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum);
    QMVTechExplainLayout ExplainLayoutWR(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                         const QMVTechMeasure& measure) const;
    QMVTechExplainLayout ExplainLayoutMIKE(const QMVCVugRect& rect, int nPos, int nDiv, int nDecimal,
                                           const QMVCTechPane* pPK, const QMVTechMeasure& measure) const;

    int32_t m_nTechType = 0;
};
