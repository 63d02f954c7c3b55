// The copy between the settings screen's fields and the display settings
// store, in the order of the store's keys.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVThemeColours.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Notifications.h"
#include "screens/settings/QMVSystermSettingViewController.h"

namespace
{

using C = QMVSystermSettingViewController;

// One value copied both ways: a byte or 32-bit field and its key. A key of
// the Colour kind holds a 0x00RRGGBB colour.
struct CopiedValue
{
    // Must hold a byte or int32 member: with any other alternative, Load leaves the screen
    // untouched and Save writes 0 under the key.
    QMVMyTableData::Location field;
    MekKey key;
};

// Before ShowStyle and DebugInfo.
const CopiedValue kLeadingValues[] = {
    {&C::m_nKeyboard, MekKey::GifKeyboard},      {&C::m_nLeftPrice, MekKey::GifLeftPrice},
    {&C::m_nRightRate, MekKey::GifRightRate},    {&C::m_nClock, MekKey::GifClock},
    {&C::m_nWantana, MekKey::GifWantana},        {&C::m_nVolume, MekKey::GifVolume},
    {&C::m_nFontSize, MekKey::GifFontSize},      {&C::m_nCommFontSize, MekKey::CommFontSize},
    {&C::m_nDrawVerScale, MekKey::DrawVerScale}, {&C::m_nKLineChuQuan, MekKey::KLineChuQuan},
    {&C::m_nKLineAvg1, MekKey::KLineAvg1},       {&C::m_nKLineAvg2, MekKey::KLineAvg2},
    {&C::m_nKLineAvg3, MekKey::KLineAvg3},       {&C::m_nBackStyle, MekKey::BackStyle},
};

// After them; the select mode's text follows its index at load.
const CopiedValue kTrailingValues[] = {
    {&C::m_nAutoPush, MekKey::AutoPush},
    {&C::m_nReportAscending, MekKey::ReportAscending},
    {&C::m_nReportCode, MekKey::ReportCode},
    {&C::m_nReportName, MekKey::ReportName},
    {&C::m_nReportEqual, MekKey::ReportEqual},
    {&C::m_nReportRaise, MekKey::ReportRaise},
    {&C::m_nReportDown, MekKey::ReportDown},
    {&C::m_nReportVolum, MekKey::ReportVolum},
    {&C::m_nReportMoney, MekKey::ReportMoney},
    {&C::m_nReportFontSize, MekKey::ReportFontSize},
    {&C::m_nReportRealBack, MekKey::ReportRealBack},
    {&C::m_nReportSelType, MekKey::ReportSelType},
    {&C::m_nReportSelected, MekKey::ReportSelected},
    {&C::m_nReportPositon, MekKey::ReportPositon},
    {&C::m_nReportSplit, MekKey::ReportSplit},
};

// The chart colours, kept as "r,g,b"; a missing key or a channel outside
// 0-255 loads the colour given here.
struct ChartColour
{
    // A plain int32 member pointer rather than a Location, since every chart colour is a 32-bit
    // field; the loops apply it directly with this->*field.
    int32_t C::*field;
    MekKey key;
    // Used only when loading, as the fallback; saving takes its channels from the field itself.
    int32_t def;
};

// Each default equals the field's initialiser in the class, so a change to one needs the same
// change in the other.
const ChartColour kChartColours[] = {
    {&C::m_nCoordinateColor, MekKey::GifCoordinateColor, 0xFF0000},
    {&C::m_nTechText, MekKey::GifTechText, 0xFFFF00},
    {&C::m_nFixTextColor, MekKey::GifFixTextColor, 0xF4F4F4},
    {&C::m_nUpColor, MekKey::GifUpColor, 0xFF0000},
    {&C::m_nDownColor, MekKey::GifDownColor, 0x00B400},
    {&C::m_nTitleColor, MekKey::GifTitleColor, 0xFFFF00},
    {&C::m_nCompanyColor, MekKey::GifCompanyColor, 0xFFC000},
    {&C::m_nGridColor, MekKey::GifGridColor, 0x2B2B2B},
    {&C::m_nBackColor, MekKey::GifBackColor, 0x000000},
    {&C::m_nclWhite, MekKey::GifclWhite, 0xFFFFFF},
    {&C::m_nclBuy, MekKey::GifclBuy, 0xFFFFFF},
    {&C::m_nclSell, MekKey::GifclSell, 0xFFFF00},
    {&C::m_nclFenshiPrice, MekKey::GifclFenshiPrice, 0xFFFFFF},
    {&C::m_nclAvgPrice, MekKey::GifclAvgPrice, 0xFFFF00},
    {&C::m_nclFenshiMid, MekKey::GifclFenshiMid, 0xFFFFFF},
    {&C::m_nclFenshiBottomHor, MekKey::GifclFenshiBottomHor, 0xFFFFFF},
    {&C::m_nVolumeAxis, MekKey::GifVolumeAxis, 0xFFFF00},
    {&C::m_nclAvg1, MekKey::GifclAvg1, 0xFFFFFF},
    {&C::m_nclAvg2, MekKey::GifclAvg2, 0xFFFF00},
    {&C::m_nclAvg3, MekKey::GifclAvg3, 0xFF00FF},
    {&C::m_nclAvg4, MekKey::GifclAvg4, 0x00FF80},
    {&C::m_nclAvg5, MekKey::GifclAvg5, 0x0080FF},
    {&C::m_nInSideBack, MekKey::GifInSideBack, 0x000000},
    {&C::m_nInSideGrid, MekKey::GifInSideGrid, 0x2B2B2B},
    {&C::m_nSolidPKline, MekKey::GifSolidPKline, 0x00FFFF},
    {&C::m_nJinE, MekKey::GifJinE, 0xFF0000},
    {&C::m_nXianShou, MekKey::GifXianShou, 0xFFFF00},
    {&C::m_nTotalHand, MekKey::GifTotalHand, 0x00FFFF},
};

// Reads m_nBackStyle from the screen for colour keys, so that field must already hold the stored
// value when the first colour is loaded.
void Load(C& screen, const QMVCHqDataBufferArray_Mek& store, const CopiedValue& value)
{
    // The key's kind, not the field's type, picks the accessor: colours and plain numbers both
    // live in int32 fields.
    const bool colour = QMVCHqDataBufferArray_Mek::Info(value.key).kind == MekKind::Colour;
    const int32_t stored = colour ? QMVThemeColour(value.key, store.GetColor(value.key), screen.m_nBackStyle != 0)
                                  : store.GetInt(value.key);
    // get_if yields a pointer to the member pointer, so one star dereferences it and ".*" then
    // applies it to the screen. A byte field keeps the low 8 bits only: a stored 256 loads as 0
    // and 257 as 1.
    if (const auto* byte = std::get_if<QMVMyTableData::ByteField>(&value.field))
        screen.** byte = uint8_t(stored & 0xFF);
    else if (const auto* number = std::get_if<QMVMyTableData::IntField>(&value.field))
        screen.** number = stored;
}

// Returns the setter's result, which SaveParams folds into its overall success flag.
bool Save(const C& screen, QMVCHqDataBufferArray_Mek& store, const CopiedValue& value)
{
    const bool colour = QMVCHqDataBufferArray_Mek::Info(value.key).kind == MekKind::Colour;
    int32_t field = 0;
    // The byte widens to int32 without sign extension, so 255 is written as 255.
    if (const auto* byte = std::get_if<QMVMyTableData::ByteField>(&value.field))
        field = screen.**byte;
    else if (const auto* number = std::get_if<QMVMyTableData::IntField>(&value.field))
        field = screen.**number;
    return colour ? store.SetColor(value.key, field) : store.SetInt(value.key, field);
}

} // namespace

// The pointer is borrowed: g_pDefStyle's holder keeps ownership, so fetch it again for each use
// instead of storing it.
QMVCHqDataBufferArray_Mek* QMVSystermSettingViewController::m_pParam() const
{
    return g_pDefStyle ? g_pDefStyle->m_pParam.get() : nullptr;
}

void QMVSystermSettingViewController::LoadAndSaveFile(bool bLoad)
{
    // LoadParams and SaveParams dereference the store unchecked, so this test has to come before
    // both. Without a store the call does nothing and shows no message.
    if (!m_pParam())
        return;
    if (bLoad)
        LoadParams();
    else if (!SaveParams())
        VugMsgBox("系统提示", "保存设置失败!");
}

// The colours are shown as the charts and lists draw them under the theme
// just loaded (BackStyle comes before them).
void QMVSystermSettingViewController::LoadParams()
{
    QMVCHqDataBufferArray_Mek& store = *m_pParam();
    for (const auto& value : kLeadingValues)
        Load(*this, store, value);
    // ShowStyle goes through its own accessor, which is why it is in neither table.
    m_nShowStyle = store.GetShowStyle();
    // The stored value is not read; the field starts at 0 after each load, and that is what a save
    // then writes.
    m_nDebugInfo = 0;
    for (const auto& value : kTrailingValues)
    {
        Load(*this, store, value);
        // The check sits inside the loop so that the index is corrected as soon as it is loaded
        // and the text is taken from the corrected one.
        if (value.key == MekKey::ReportSelType)
        {
            // An index outside the list, such as -1, becomes 1. m_ayReportSelect must be filled
            // before loading, because with an empty list every index fails this test.
            if (m_nReportSelType < 0 || m_nReportSelType >= int32_t(m_ayReportSelect.size()))
                m_nReportSelType = 1;
            // value() returns an empty string for an index past the end, so a list of fewer than
            // two entries gives an empty text here instead of an out-of-range access.
            m_strSelType = m_ayReportSelect.value(m_nReportSelType);
        }
    }
    for (const auto& [field, key, def] : kChartColours)
    {
        const MekRgb rgb = store.GetRgb(key);
        int32_t red = 0, green = 0, blue = 0;
        // Splits the default into the fallback channels, so 0x00B400 gives red 0, green 180, blue
        // 0.
        MakeRGBDataByInt(&red, &green, &blue, def);
        // The theme mapping comes last and so applies to a fallback colour just as to a stored
        // one.
        this->*field = QMVThemeColour(key, QMVCDisStyleObj::VugIntToRGB(rgb.red, rgb.green, rgb.blue, red, green, blue),
                                      m_nBackStyle != 0);
    }
}

bool QMVSystermSettingViewController::SaveParams()
{
    QMVCHqDataBufferArray_Mek& store = *m_pParam();
    // Each setter stands to the left of "&& written", so it still runs after an earlier failure;
    // swapping the operands would skip every write after the first that failed.
    bool written = true;
    for (const auto& value : kLeadingValues)
        written = Save(*this, store, value) && written;
    // Compared before SetShowStyle below overwrites the stored value; afterwards the comparison
    // would be against 1.
    m_bShowStyle = store.GetShowStyle() != m_nShowStyle;
    // The layouts in use are those of a non-zero show style; every save turns
    // the debug log off.
    written = store.SetShowStyle(1) && written;
    written = store.SetDebugInfo(m_nDebugInfo) && written;
    for (const auto& value : kTrailingValues)
        written = Save(*this, store, value) && written;
    for (const auto& [field, key, def] : kChartColours)
    {
        int32_t red = 0, green = 0, blue = 0;
        MakeRGBDataByInt(&red, &green, &blue, this->*field);
        written = store.SetRgb(key, red, green, blue) && written;
    }
    // The style is rebuilt from the store's new values, and the font sizes are calculated after
    // that. Both steps run even if a setter reported failure.
    g_pDefStyle->InitStyle();
    g_pDefStyle->CalcFontSize();
    written = g_pDefStyle->WriteToFile() && written;
    // Both notifications are posted after the reload, so a receiver that redraws finds the new
    // style. They do not depend on whether the write succeeded.
    if (m_bTechAvg)
        qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnTechMsg"), QStringLiteral("6003"));
    if (m_bShowStyle)
        qmv::NotificationCenter::instance().post(QStringLiteral("QMV_OnChangeShowStyle"), QStringLiteral("8001"));
    return written;
}
