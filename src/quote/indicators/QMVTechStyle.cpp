/*
 * Copies the global display style and its settings store into a QMVTechStyle returned by value, so
 * a later style change shows only in a fresh call.
 */
#include "foundation/QMVCDisStyleObj.h"
#include "quote/indicators/QMVCTechPane.h"

QMVTechStyle QMVTechStyleFromDefStyle()
{
    QMVTechStyle style;
    const QMVCDisStyleObj* def = g_pDefStyle.get();
    if (!def)
        return style;
    style.m_clAvg1 = def->m_clAvg1;
    style.m_clAvg2 = def->m_clAvg2;
    style.m_clAvg3 = def->m_clAvg3;
    style.m_clAvg4 = def->m_clAvg4;
    style.m_clAvg5 = def->m_clAvg5;
    style.m_UpColor = def->m_UpColor;
    style.m_DownColor = def->m_DownColor;
    style.m_FixTextColor = def->m_FixTextColor;
    style.m_ParamBarBack = def->m_ParamBarBack;
    style.m_InSideGrid = def->m_InSideGrid;
    // The store is checked separately from the style: without it the colours are still the
    // style's, while averages and font size keep their defaults.
    if (const QMVCHqDataBufferArray_Mek* param = def->m_pParam.get())
    {
        style.m_nKLineAvg[0] = param->GetKLineAvg1();
        style.m_nKLineAvg[1] = param->GetKLineAvg2();
        style.m_nKLineAvg[2] = param->GetKLineAvg3();
        style.m_nCommFontSize = param->GetCommFontSize();
    }
    return style;
}
