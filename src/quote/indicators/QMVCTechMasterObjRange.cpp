// The value range of each indicator over the visible stretch.
#include "quote/indicators/QMVCTechMasterObj.h"

namespace
{
// 0x70000000: the empty minimum of the fund and wealth-product series.
constexpr int32_t kSeriesEmptyMin = 1879048192;
} // namespace

// Picks the source of the range by m_nTechType: the pane's own data for the chart series, the
// curves alone for the oscillators. Where the pane is searched, bRefresh decides whether the old
// range is dropped or extended; the base form starts over on each valid stretch, so the flag has
// no effect there.
void QMVCTechMasterObj::CalcMaxMinValue(QMVCTechPane* pPK, int nStart, int nEnd, bool bRefresh)
{
    switch (m_nTechType)
    {
    case TECH_PKLINE:
    case TECH_BOLL:
        return CalcMaxMinValueOwn(pPK, nStart, nEnd, bRefresh, PaneRange::Price, RangeCurves::All, kTechEmptyMin);
    // Curve 0 holds the SAR values and curve 1 their 0 or 1 trend flag, so widening by every curve
    // would pull the minimum of a price axis down to the flags.
    case TECH_SAR:
        return CalcMaxMinValueOwn(pPK, nStart, nEnd, bRefresh, PaneRange::Price, RangeCurves::First, kTechEmptyMin);
    case TECH_EXPMA:
        return CalcMaxMinValueOwn(pPK, nStart, nEnd, bRefresh, PaneRange::Price, RangeCurves::None, kTechEmptyMin);
    // The minimum starts at 0 and the curves can only lower it, so a refreshed range found without
    // a pane still reaches down to 0.
    case TECH_VOLUME:
    case TECH_VOLUME_PLAIN:
        return CalcMaxMinValueOwn(pPK, nStart, nEnd, bRefresh, PaneRange::Volume, RangeCurves::All, 0);
    case TECH_QSLC:
        return CalcMaxMinValueOwn(pPK, nStart, nEnd, bRefresh, PaneRange::QSLC, RangeCurves::None, kSeriesEmptyMin);
    case TECH_OUTFUND:
        return CalcMaxMinValueOwn(pPK, nStart, nEnd, bRefresh, PaneRange::OutFund, RangeCurves::None, kSeriesEmptyMin);
    case TECH_OUTFUND_HB:
        return CalcMaxMinValueOwn(pPK, nStart, nEnd, bRefresh, PaneRange::OutFundHB, RangeCurves::None,
                                  kSeriesEmptyMin);
    case TECH_PKLINE_RPXN:
    case TECH_PKLINE_RPXN2:
        return CalcMaxMinValueRPXN(pPK, nStart, nEnd, bRefresh, false);
    case TECH_RPXN_SH:
    case TECH_RPXN_ZH:
    case TECH_RPXN_DH:
    case TECH_RPXN_ZL:
        return CalcMaxMinValueRPXN(pPK, nStart, nEnd, bRefresh, true);
    case TECH_MACD:
    case TECH_DMA:
    case TECH_TRIX:
    case TECH_WVAD:
        return CalcMaxMinValueBase(nStart, nEnd);
    case TECH_DMI:
    case TECH_RSI:
    case TECH_WR:
    case TECH_KDJ:
    case TECH_CCI:
    case TECH_ROC:
    case TECH_BRAR:
    case TECH_CR:
    case TECH_VR:
    case TECH_OBV:
    case TECH_ASI:
    case TECH_EMV:
        // These show hundredths, whether or not the range moves.
        CalcMaxMinValueBase(nStart, nEnd);
        if (pPK)
            pPK->SetDivide(100, 2);
        return;
    default:
        // MIKE keeps its range; unknown types have none.
        return;
    }
}

// Searches the pane's data first, then widens by the chosen curves. The order matters: the pane's
// minimum overwrites m_lMinValue, so a lower curve value found earlier would be lost.
void QMVCTechMasterObj::CalcMaxMinValueOwn(QMVCTechPane* pPK, int nStart, int nEnd, bool bRefresh, PaneRange range,
                                           RangeCurves curves, int32_t lEmptyMin)
{
    if (m_nValueNum == 0)
    {
        SetEmptyRange(lEmptyMin);
        return;
    }
    // A bad stretch keeps the last range, while an object without values gets the empty one even
    // when bRefresh is false.
    if (!IsValidStretch(nStart, nEnd))
        return;
    if (bRefresh)
        SetEmptyRange(lEmptyMin);
    if (pPK)
    {
        switch (range)
        {
        case PaneRange::Price:
            m_lMaxValue = pPK->GetMaxMinPrice(nStart, nEnd, m_lMaxValue, m_lMinValue);
            break;
        case PaneRange::Volume:
            m_lMaxValue = pPK->GetMaxMinVolume(nStart, nEnd, m_lMaxValue, m_lMinValue);
            break;
        case PaneRange::QSLC:
            m_lMaxValue = pPK->GetMaxMinVolume_QSLC(nStart, nEnd, m_lMaxValue, m_lMinValue);
            break;
        case PaneRange::OutFund:
            m_lMaxValue = pPK->GetMaxMinVolumeOutFund(nStart, nEnd, m_lMaxValue, m_lMinValue);
            break;
        case PaneRange::OutFundHB:
            m_lMaxValue = pPK->GetMaxMinVolumeOutFundHB(nStart, nEnd, m_lMaxValue, m_lMinValue);
            break;
        }
        // The search returns just the maximum; the minimum needs this second call, made after it.
        m_lMinValue = pPK->GetMinValue();
    }
    if (curves == RangeCurves::First)
        WidenByCurve(0, nStart, nEnd);
    else if (curves == RangeCurves::All)
        for (int i = 0; i < m_nCurves; ++i)
            WidenByCurve(i, nStart, nEnd);
}

// Copies limits the pane already holds instead of searching, so nStart and nEnd are only checked
// for validity. The maximum is read from the pane only with bTakeMax.
void QMVCTechMasterObj::CalcMaxMinValueRPXN(QMVCTechPane* pPK, int nStart, int nEnd, bool bRefresh, bool bTakeMax)
{
    const int32_t emptyMin = bTakeMax ? 0 : kTechEmptyMin;
    if (m_nValueNum == 0)
    {
        SetEmptyRange(emptyMin);
        return;
    }
    if (!IsValidStretch(nStart, nEnd))
        return;
    // With bTakeMax nothing is reset here, so a missing pane leaves the old range whole.
    if (bRefresh && !bTakeMax)
        m_lMaxValue = kTechEmptyMax;
    if (!pPK)
        return;
    if (bTakeMax)
        m_lMaxValue = pPK->GetMaxValue();
    m_lMinValue = pPK->GetMinValue();
}
