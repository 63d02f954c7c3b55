// The curves of each indicator and the bars the pane draws under them.
#include "quote/indicators/QMVCTechMasterObj.h"

#include <cmath>

// Picks by type what goes under the curves, then hands the same bar range to the method that draws
// them. Price or volume bars go in first and DrawBase lays the curves over them, while DrawMACD,
// DrawTwoLines and DrawSAR pick their curves by index. These three ask CanDrawCurves about the
// range before CurveFrom reads it, and they place curves between m_lMinValue and m_lMaxValue.
void QMVCTechMasterObj::Draw(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum)
{
    switch (m_nTechType)
    {
    case TECH_PKLINE:
    case TECH_EXPMA:
        pPK.DrawKLine(dc, nStart, nValueNum);
        return DrawBase(dc, pPK, nStart, nValueNum);
    case TECH_BOLL:
        pPK.DrawAmericaKLine(dc, nStart, nValueNum);
        return DrawBase(dc, pPK, nStart, nValueNum);
    case TECH_VOLUME:
    case TECH_VOLUME_PLAIN:
        pPK.DrawVolume(dc, nStart, nValueNum);
        return DrawBase(dc, pPK, nStart, nValueNum);
    case TECH_QSLC:
        pPK.DrawVolume_QSLC(dc, nStart, nValueNum);
        return DrawBase(dc, pPK, nStart, nValueNum);
    case TECH_MACD:
        return DrawMACD(dc, pPK, nStart, nValueNum);
    case TECH_DMA:
    case TECH_TRIX:
        return DrawTwoLines(dc, pPK, nStart, nValueNum);
    case TECH_SAR:
        return DrawSAR(dc, pPK, nStart, nValueNum);
    case TECH_MIKE:
        // MIKE shows only its table.
        return;
    default:
        return DrawBase(dc, pPK, nStart, nValueNum);
    }
}

void QMVCTechMasterObj::DrawMACD(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum)
{
    if (!CanDrawCurves(nStart, nValueNum) || m_nCurves < 3)
        return;
    const QMVTechStyle style = Style();
    // The spread of a range that crosses zero can pass 32 bits.
    const int64_t spread = int64_t(m_lMaxValue) - m_lMinValue;
    // Curve 2 supplies the bars, which stand on the position of value 0 and go in first so that
    // they don't cover curves 0 and 1. A range from -1000000000 to 1500000000 has a spread of
    // 2500000000, passed on as 2147483647.
    pPK.DrawBarStyle2(dc, 1, style.m_UpColor, style.m_DownColor, CurveFrom(2, nStart, nValueNum),
                      spread > INT32_MAX ? INT32_MAX : int32_t(spread), pPK.LongToVertPos(0), nValueNum);
    for (int i = 0; i < 2; ++i)
        pPK.DrawCurveStyle1(dc, 1, m_pColorValue[std::size_t(i)], CurveFrom(i, nStart, nValueNum), m_lMaxValue,
                            m_lMinValue, nValueNum);
}

void QMVCTechMasterObj::DrawTwoLines(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum)
{
    if (!CanDrawCurves(nStart, nValueNum) || m_nCurves < 2)
        return;
    for (int i = 0; i < 2; ++i)
        pPK.DrawCurveStyle1(dc, 1, m_pColorValue[std::size_t(i)], CurveFrom(i, nStart, nValueNum), m_lMaxValue,
                            m_lMinValue, nValueNum);
}

void QMVCTechMasterObj::DrawSAR(QMVCVugCDC& dc, QMVCTechPane& pPK, int nStart, int nValueNum)
{
    // The price bars come before the check, so they still show when the curves can't be drawn.
    pPK.DrawAmericaKLine(dc, nStart, nValueNum);
    if (!CanDrawCurves(nStart, nValueNum) || m_nCurves < 4)
        return;
    // Curves 2 and 3 are drawn as wide as a price bar, so they follow the bar width.
    const int width = int(pPK.GetKLineWidth());
    for (int i = 2; i < 4; ++i)
        pPK.DrawCurveStyle2(dc, width, m_pColorValue[std::size_t(i)], CurveFrom(i, nStart, nValueNum), m_lMaxValue,
                            m_lMinValue, nValueNum);
}
