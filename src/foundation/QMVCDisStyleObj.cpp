/*
 * Loads the display style from a parameter store into plain members and then adapts it to the
 * chosen theme. Two tables pair members with store keys, and InitStyle walks them twice, once to
 * read and once to recolour. Until Init has run, the members hold their built-in defaults. Some
 * values depend on others, so the order of the steps in InitStyle matters.
 */
#include "foundation/QMVCDisStyleObj.h"

#include "foundation/QMVCVugRect.h"
#include "foundation/QMVThemeColours.h"

std::unique_ptr<QMVCDisStyleObj> g_pDefStyle;

namespace
{

// One row for each chart colour kept as "r,g,b" in [ColorSetting]; a missing
// or out-of-range value keeps the member's built-in default.
struct ChartColour
{
    // A pointer to member, so the same constant table can address both the object being filled and
    // the separate object that holds the defaults.
    int32_t QMVCDisStyleObj::*member;
    MekKey key;
};

// The key does double duty: it finds the stored value and later picks the light-ground form in
// QMVThemeColour. A colour without a row here is neither read nor recoloured by the loops.
constexpr ChartColour kChartColours[] = {
    {&QMVCDisStyleObj::m_UpColor, MekKey::GifUpColor},
    {&QMVCDisStyleObj::m_DownColor, MekKey::GifDownColor},
    {&QMVCDisStyleObj::m_clWhite, MekKey::GifclWhite},
    {&QMVCDisStyleObj::m_FixTextColor, MekKey::GifFixTextColor},
    {&QMVCDisStyleObj::m_GridColor, MekKey::GifGridColor},
    {&QMVCDisStyleObj::m_TitleColor, MekKey::GifTitleColor},
    {&QMVCDisStyleObj::m_CompanyColor, MekKey::GifCompanyColor},
    {&QMVCDisStyleObj::m_BackColor, MekKey::GifBackColor},
    {&QMVCDisStyleObj::m_clXianShou, MekKey::GifXianShou},
    {&QMVCDisStyleObj::m_clTotalHand, MekKey::GifTotalHand},
    {&QMVCDisStyleObj::m_clJinE, MekKey::GifJinE},
    {&QMVCDisStyleObj::m_clFenshiBottomHor, MekKey::GifclFenshiBottomHor},
    {&QMVCDisStyleObj::m_clFenshiPrice, MekKey::GifclFenshiPrice},
    {&QMVCDisStyleObj::m_clAvgPrice, MekKey::GifclAvgPrice},
    {&QMVCDisStyleObj::m_clFenshiMid, MekKey::GifclFenshiMid},
    {&QMVCDisStyleObj::m_clVolumeAxis, MekKey::GifVolumeAxis},
    {&QMVCDisStyleObj::m_solidPKline, MekKey::GifSolidPKline},
    {&QMVCDisStyleObj::m_InSideBack, MekKey::GifInSideBack},
    {&QMVCDisStyleObj::m_InSideGrid, MekKey::GifInSideGrid},
    {&QMVCDisStyleObj::m_CoordinateColor, MekKey::GifCoordinateColor},
    {&QMVCDisStyleObj::m_TechText, MekKey::GifTechText},
    {&QMVCDisStyleObj::m_clAvg1, MekKey::GifclAvg1},
    {&QMVCDisStyleObj::m_clAvg2, MekKey::GifclAvg2},
    {&QMVCDisStyleObj::m_clAvg3, MekKey::GifclAvg3},
    {&QMVCDisStyleObj::m_clAvg4, MekKey::GifclAvg4},
    {&QMVCDisStyleObj::m_clAvg5, MekKey::GifclAvg5},
    {&QMVCDisStyleObj::m_clBuy, MekKey::GifclBuy},
    {&QMVCDisStyleObj::m_clSell, MekKey::GifclSell},
};

// One row for each plain value the style copies from its store.
struct StoredValue
{
    int32_t QMVCDisStyleObj::*member;
    MekKey key;
};

// Colours and plain numbers share this table; the kind recorded for the key decides how a row is
// read and whether the theme step touches it.
constexpr StoredValue kStoredValues[] = {
    {&QMVCDisStyleObj::m_nBackStyle, MekKey::BackStyle},
    {&QMVCDisStyleObj::m_nShowStyle, MekKey::ShowStyle},
    {&QMVCDisStyleObj::m_nDrawVerScale, MekKey::DrawVerScale},
    {&QMVCDisStyleObj::m_nReportFontSize, MekKey::ReportFontSize},
    {&QMVCDisStyleObj::m_nReportPreFrame, MekKey::ReportPreFrame},
    {&QMVCDisStyleObj::m_nReportSelType, MekKey::ReportSelType},
    {&QMVCDisStyleObj::m_nAutoPush, MekKey::AutoPush},
    {&QMVCDisStyleObj::m_nHqInitData, MekKey::HqInitData},
    {&QMVCDisStyleObj::m_nHqDrawChange, MekKey::HqDrawChange},
    {&QMVCDisStyleObj::m_nDebugInfo, MekKey::DebugInfo},
    {&QMVCDisStyleObj::m_nReportRealBack, MekKey::ReportRealBack},
    {&QMVCDisStyleObj::m_nReportSelected, MekKey::ReportSelected},
    {&QMVCDisStyleObj::m_nReportCode, MekKey::ReportCode},
    {&QMVCDisStyleObj::m_nReportName, MekKey::ReportName},
    {&QMVCDisStyleObj::m_nReportRaise, MekKey::ReportRaise},
    {&QMVCDisStyleObj::m_nReportDown, MekKey::ReportDown},
};

} // namespace

QMVCDisStyleObj::QMVCDisStyleObj()
    : m_pParam(std::make_unique<QMVCHqDataBufferArray_Mek>())
{
}

// The style is set up even when the store fails to open, so the members are usable either way. The
// result tells only whether the store opened.
bool QMVCDisStyleObj::Init(const QString& dataFile, const QString& bundleFile)
{
    const bool opened = m_pParam->Init(dataFile, bundleFile);
    InitStyle();
    CalcFontSize();
    return opened;
}

void QMVCDisStyleObj::InitStyle()
{
    // A fresh object holds the built-in defaults, because its constructor does not call InitStyle.
    // Taking them from this object would, on a second call, pick up colours already loaded and
    // recoloured.
    const QMVCDisStyleObj defaults;
    for (const auto& [member, key] : kChartColours)
    {
        const auto rgb = m_pParam->GetRgb(key);
        int32_t r = 0, g = 0, b = 0;
        // The packed default is split into its parts because VugIntToRGB takes the stored parts
        // and the fallback parts side by side.
        MakeRGBDataByInt(&r, &g, &b, defaults.*member);
        this->*member = VugIntToRGB(rgb.red, rgb.green, rgb.blue, r, g, b);
    }
    for (const auto& [member, key] : kStoredValues)
    {
        const auto& info = QMVCHqDataBufferArray_Mek::Info(key);
        // Unlike the chart colours, these rows pass no default from the style; what the store
        // returns is taken as it is.
        this->*member = info.kind == MekKind::Colour ? m_pParam->GetColor(key) : m_pParam->GetInt(key);
    }
    // The white theme draws the colours still in their dark-ground forms in
    // their light-ground ones.
    const bool white = m_nBackStyle != 0;
    // Must follow both reading loops: m_nBackStyle, which decides white, is itself one of the
    // stored values.
    for (const auto& [member, key] : kChartColours)
        this->*member = QMVThemeColour(key, this->*member, white);
    // Plain numbers are skipped, since a font size or a switch put through a colour mapping would
    // lose its meaning.
    for (const auto& [member, key] : kStoredValues)
        if (QMVCHqDataBufferArray_Mek::Info(key).kind == MekKind::Colour)
            this->*member = QMVThemeColour(key, this->*member, white);
    // These two members have no row in the tables, so they are named by their own theme
    // identifiers.
    m_LianBi = QMVThemeColour(QMVThemeExtra::LianBi, m_LianBi, white);
    m_ParamBarBack = QMVThemeColour(QMVThemeExtra::ParamBarBack, m_ParamBarBack, white);
    // Never smaller than the font size: font 18 with a stored 12 gives 18, while a stored 24 stays
    // 24.
    m_nReportPreFrame = std::max(m_nReportPreFrame, m_nReportFontSize);
    // Needs both settings to be on and is reduced to 0 or 1: a stored 2 becomes 1 while
    // m_nAutoPush is set, and 0 when it is not.
    m_nHqInitData = (m_nHqInitData != 0 && m_nAutoPush != 0) ? 1 : 0;
}

// Derives a pair of sizes from the store's common size, the second 2 larger: 14 gives 14 and 16.
// The pair is a computed copy, so it has to be worked out again after the stored size changes.
void QMVCDisStyleObj::CalcFontSize() const
{
    const int32_t size = m_pParam->GetCommFontSize();
    m_szFont = {size, size + 2};
}

// Saves the store and not the members, so the adjustments InitStyle makes, such as light-ground
// colours, do not reach the file through it.
bool QMVCDisStyleObj::WriteToFile() const
{
    return m_pParam->WriteToFile();
}
