/*
 * Shapes a chart series or indicator from the catalogue row of its type and sends each calculation
 * to the routine of that type. Construction and later reshaping take one path: the object is
 * emptied, given defaults, then filled from its row with counts, parameters, levels, labels and
 * colours. The order matters, because moving-average labels are built from parameters stored just
 * before. CanCalculate holds the entry conditions for the calculation routines.
 */
#include "quote/indicators/QMVCTechMasterObj.h"

#include <cstring>
#include <string>

namespace
{
// One row of the catalogue. Counts are parameters / curves / reference
// levels; labels and levels beyond the listed ones stay empty or 0.
struct CatalogueRow
{
    // The key FindRow searches by; with two rows of one type the earlier would win.
    int32_t type;
    const char* name; // nullptr: the object is not shaped
    int32_t bands;
    // Copied to m_nAxisStyle. The rows hold 1 except W%R with 0 and MIKE with 2.
    uint8_t axis;
    int params;
    int curves;
    int levels;
    // Ignored in rows with settingPeriods. The five places are the limit for a row's parameter
    // count, and CR uses them all.
    int32_t defaults[5];
    // Fixed text even where it contains a number: "12EXPMA" does not follow the parameter, so a
    // changed default needs its label changed as well.
    const char* labels[7];
    int32_t levelValues[3];
    bool settingPeriods; // parameters are the three moving-average periods, labels "MA" + period + " "
    bool range0To10000;  // initial range 0 to 10000
    bool sarColours;     // curves 2 and 3 in the rise and fall colours
};

// clang-format off
constexpr CatalogueRow kCatalogue[] = {
    {TECH_PKLINE,        "KLINE",     2, 1, 3, 3, 0, {},                   {},                                   {},                  true,  false, false},
    {TECH_VOLUME,        "VOL",       2, 1, 3, 3, 2, {},                   {},                                   {},                  true,  false, false},
    {TECH_QSLC,          "QSLC",      4, 1, 2, 2, 0, {1, 1},               {"份额", "累计"},                     {},                  false, false, false},
    {TECH_PKLINE_RPXN,   " ",         3, 1, 0, 0, 0, {},                   {},                                   {},                  false, false, false},
    {TECH_PKLINE_RPXN2,  " ",         3, 1, 0, 0, 0, {},                   {},                                   {},                  false, false, false},
    {TECH_RPXN_SH,       "散户",      2, 1, 0, 0, 0, {},                   {},                                   {},                  false, false, false},
    {TECH_RPXN_ZH,       "中户",      2, 1, 0, 0, 0, {},                   {},                                   {},                  false, false, false},
    {TECH_RPXN_DH,       "大户",      2, 1, 0, 0, 0, {},                   {},                                   {},                  false, false, false},
    {TECH_RPXN_ZL,       "主力",      2, 1, 0, 0, 0, {},                   {},                                   {},                  false, false, false},
    {TECH_VOLUME_PLAIN,  nullptr,     2, 1, 0, 0, 0, {},                   {},                                   {},                  false, false, false},
    {TECH_OUTFUND,       "OutFund",   4, 1, 1, 1, 0, {1},                  {"净值"},                             {},                  false, false, false},
    {TECH_OUTFUND_HB,    "OutFundHB", 4, 1, 2, 2, 0, {1, 1},               {"万份", "七日"},                     {},                  false, false, false},
    {TECH_MACD,          "MACD",      2, 1, 3, 3, 2, {12, 26, 9},          {"DIF", "DEA", "MACD"},               {0},                 false, false, false},
    {TECH_DMI,           "DMI",       2, 1, 1, 4, 2, {7},                  {"+DI", "-DI", "ADX", "ADXR"},        {2000, 5000},        false, false, false},
    {TECH_DMA,           "DMA",       2, 1, 2, 2, 2, {10, 50},             {"DMA", "AMA"},                       {},                  false, false, false},
    {TECH_TRIX,          "TRIX",      2, 1, 2, 2, 2, {12, 20},             {"TRIX", "TMA"},                      {},                  false, false, false},
    {TECH_BRAR,          "BRAR",      2, 1, 1, 2, 2, {26},                 {"BR", "AR"},                         {},                  false, false, false},
    {TECH_VR,            "VR",        2, 1, 1, 1, 2, {24},                 {"VR"},                               {},                  false, false, false},
    {TECH_OBV,           "OBV",       2, 1, 0, 1, 2, {},                   {"OBV"},                              {},                  false, false, false},
    {TECH_ASI,           "ASI",       2, 1, 0, 1, 2, {},                   {"ASI"},                              {},                  false, false, false},
    {TECH_EMV,           "EMV",       2, 1, 2, 2, 2, {14, 9},              {"EMV", "EMVA"},                      {},                  false, false, false},
    {TECH_WVAD,          "WVAD",      2, 1, 1, 1, 2, {6},                  {"WVAD"},                             {0},                 false, false, false},
    {TECH_RSI,           "RSI",       2, 1, 3, 3, 3, {6, 12, 24},          {"6RSI", "12RSI", "24RSI"},           {2000, 5000, 8000},  false, true,  false},
    {TECH_WR,            "W%R",       2, 0, 3, 3, 3, {10, 0, 0},           {"10WR", " ", " "},                   {2000, 5000, 8000},  false, true,  false},
    {TECH_KDJ,           "KDJ",       2, 1, 1, 3, 3, {9},                  {"K", "D", "J"},                      {2000, 5000, 8000},  false, true,  false},
    {TECH_CCI,           "CCI",       2, 1, 1, 1, 2, {14},                 {"CCI"},                              {10000, -10000},     false, false, false},
    {TECH_ROC,           "ROC",       2, 1, 1, 1, 2, {12},                 {"ROC"},                              {0},                 false, false, false},
    {TECH_BOLL,          "BOLL",      2, 1, 2, 3, 2, {20, 2},              {"MB", "UP", "DOWN"},                 {},                  false, false, false},
    {TECH_MIKE,          "MIKE",      0, 2, 1, 7, 2, {25},                 {"MIKE"},                             {},                  false, false, false},
    {TECH_SAR,           "SAR",       2, 1, 1, 4, 2, {4},                  {"SAR"},                              {},                  false, false, true},
    {TECH_CR,            "CR",        2, 1, 5, 5, 2, {26, 10, 20, 40, 62}, {"CR", "A", "B", "C", "D"},           {},                  false, false, false},
    {TECH_EXPMA,         "EXPMA",     2, 1, 2, 2, 2, {12, 50},             {"12EXPMA", "50EXPMA"},               {},                  false, false, false},
};
// clang-format on

const CatalogueRow* FindRow(int32_t type)
{
    // Null for a type without a row, which ShapeFromCatalogue takes as a reason to keep the
    // defaults.
    for (const CatalogueRow& row : kCatalogue)
        if (row.type == type)
            return &row;
    return nullptr;
}
} // namespace

QMVCTechMasterObj::QMVCTechMasterObj(const QMVCTechWnd* pMsgWnd, int32_t nType)
{
    // An ordinary member function despite its name; sharing it makes a new object and a reshaped
    // one come out the same.
    CTechMasterObj(pMsgWnd, nType);
}

// Reshaping drops calculated values along with everything else, so CalculateValue has to run again
// before the curves are used.
void QMVCTechMasterObj::CTechMasterObj(const QMVCTechWnd* pMsgWnd, int32_t nType)
{
    // The base initialisation: everything emptied, the name cleared.
    DestroyObj();
    // The window has to be in place before ShapeFromCatalogue runs, since the style and the
    // moving-average periods come from it.
    setM_pMsgWnd(pMsgWnd);
    std::memset(m_strName, 0, sizeof m_strName);
    m_nTechType = nType;
    // These defaults are what a type without a catalogue row ends up with: axis style 1 and two
    // cells, with no curves created.
    m_nAxisStyle = 1;
    m_lMinValue = 0;
    m_nVertCellNum = 2;
    ShapeFromCatalogue();
}

void QMVCTechMasterObj::ShapeFromCatalogue()
{
    const CatalogueRow* row = FindRow(m_nTechType);
    if (!row)
        return;
    // Bands and axis are taken before the name is tested, so TECH_VOLUME_PLAIN, whose row has no
    // name, still gets them although it is not shaped further.
    m_nVertCellNum = row->bands;
    m_nAxisStyle = row->axis;
    if (!row->name)
        return;
    // The loops below run over the counts this call sets up, so it must come before any parameter,
    // level or label is stored.
    Create(row->name, row->params, row->curves, row->levels);

    const QMVTechStyle style = Style();
    // MACD takes 12, 26 and 9 from its row, while KLINE and VOL take the three periods of the
    // style.
    for (int i = 0; i < m_nParams; ++i)
        m_pParamValue[std::size_t(i)] = row->settingPeriods ? style.m_nKLineAvg[i] : row->defaults[i];
    // Levels a row does not list become 0: MACD asks for two and names only 0, so both are 0. The
    // bound of 3 is the size of levelValues.
    for (int i = 0; i < m_nDefLines && i < 3; ++i)
        m_plDefValue[std::size_t(i)] = row->levelValues[i];
    // A curve without a label in the row keeps the name it had after Create; MIKE has seven curves
    // and one label.
    for (int i = 0; i < m_nCurves; ++i)
    {
        // A period of 5 gives "MA5 ". The parameter is indexed by the curve number, so a row with
        // settingPeriods needs at least as many parameters as curves; both such rows have three of
        // each.
        if (row->settingPeriods)
            m_strCurvesName[std::size_t(i)].CopyStr("MA" + std::to_string(m_pParamValue[std::size_t(i)]) + " ");
        else if (i < 7 && row->labels[i])
            m_strCurvesName[std::size_t(i)].CopyStr(row->labels[i]);
    }
    // Writes the colours at indexes 2 and 3, so a row with this flag needs at least four curves,
    // as SAR has.
    if (row->sarColours)
    {
        m_pColorValue[2] = style.m_UpColor;
        m_pColorValue[3] = style.m_DownColor;
    }
    if (row->range0To10000)
    {
        m_lMinValue = 0;
        m_lMaxValue = 10000;
    }
}

int QMVCTechMasterObj::GetMaxParam() const
{
    // These types need the sum of two periods instead of the base class's answer: with the default
    // parameters MACD gives 12 + 26 = 38, DMA 60 and EMV 23. The count is tested first because
    // both entries are read.
    if ((m_nTechType == TECH_MACD || m_nTechType == TECH_DMA || m_nTechType == TECH_EMV) && m_nParams >= 2)
        return m_pParamValue[0] + m_pParamValue[1];
    return QMVCTechObj::GetMaxParam();
}

void QMVCTechMasterObj::CalculateValue(std::span<const StockCompDayDataEx> bars, int nBegin, int nEnd)
{
    // TECH_QSLC has no case here and so does nothing with bars; its values come from the overload
    // that takes KWQSLC records.
    switch (m_nTechType)
    {
    case TECH_PKLINE:
        return CalculateValuePKLine(bars, nBegin, nEnd);
    case TECH_VOLUME:
    // Both volume types share one routine, though only TECH_VOLUME gets its curves from the
    // catalogue.
    case TECH_VOLUME_PLAIN:
        return CalculateValueVolume(bars, nBegin, nEnd);
    case TECH_OUTFUND:
        return CalculateValueVolume_OutFund(bars, nBegin, nEnd);
    case TECH_OUTFUND_HB:
        return CalculateValueVolume_OutFund_HB(bars, nBegin, nEnd);
    case TECH_MACD:
        return CalculateValueMACD(bars, nBegin, nEnd);
    case TECH_DMI:
        return CalculateValueDMI(bars, nBegin, nEnd);
    case TECH_DMA:
        return CalculateValueDMA(bars, nBegin, nEnd);
    case TECH_TRIX:
        return CalculateValueTRIX(bars, nBegin, nEnd);
    case TECH_BRAR:
        return CalculateValueBRAR(bars, nBegin, nEnd);
    case TECH_VR:
        return CalculateValueVR(bars, nBegin, nEnd);
    case TECH_OBV:
        return CalculateValueOBV(bars, nBegin, nEnd);
    case TECH_ASI:
        return CalculateValueASI(bars, nBegin, nEnd);
    case TECH_EMV:
        return CalculateValueEMV(bars, nBegin, nEnd);
    case TECH_WVAD:
        return CalculateValueWVAD(bars, nBegin, nEnd);
    case TECH_RSI:
        return CalculateValueRSI(bars, nBegin, nEnd);
    case TECH_WR:
        return CalculateValueWR(bars, nBegin, nEnd);
    case TECH_KDJ:
        return CalculateValueKDJ(bars, nBegin, nEnd);
    case TECH_CCI:
        return CalculateValueCCI(bars, nBegin, nEnd);
    case TECH_ROC:
        return CalculateValueROC(bars, nBegin, nEnd);
    case TECH_BOLL:
        return CalculateValueBOLL(bars, nBegin, nEnd);
    case TECH_MIKE:
        return CalculateValueMIKE(bars, nBegin, nEnd);
    case TECH_SAR:
        return CalculateValueSAR(bars, nBegin, nEnd);
    case TECH_CR:
        return CalculateValueCR(bars, nBegin, nEnd);
    case TECH_EXPMA:
        return CalculateValueEXPMA(bars, nBegin, nEnd);
    default:
        // The investor-class placeholders (24 to 29) and unknown types
        // calculate nothing.
        return;
    }
}

void QMVCTechMasterObj::CalculateValue(std::span<const KWQSLC> records, int nBegin, int nEnd)
{
    // Any other type ignores these records and leaves its curves as they are.
    if (m_nTechType == TECH_QSLC)
        CalculateValueVolume_QSLC(records, nBegin, nEnd);
}

bool QMVCTechMasterObj::CanCalculate(Bars bars, int nStart, int nEnd, int nCurvesNeeded, bool paramCheck) const
{
    // nEnd may equal the number of bars but not exceed it. The size is cast to a signed type so
    // that a negative nEnd is not compared as a huge unsigned number.
    if (!IsValidStretch(nStart, nEnd) || int64_t(bars.size()) < nEnd || m_nCurves < nCurvesNeeded)
        return false;
    // Only the curves the caller will write are checked, and each must have room for all
    // m_nValueNum values, not just for the stretch asked for.
    for (int i = 0; i < nCurvesNeeded; ++i)
        if (int(m_ppCurveValue[std::size_t(i)].size()) < m_nValueNum)
            return false;
    // Every parameter is tested, not only those a routine reads, so the W%R defaults 10, 0, 0 do
    // not pass. An object without parameters does.
    if (paramCheck)
        for (int32_t value : m_pParamValue)
            if (value < 1)
                return false;
    return true;
}
