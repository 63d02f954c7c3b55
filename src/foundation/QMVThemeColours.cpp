/*
 * Swaps single colours between the form meant for a dark ground and the one meant for a light
 * ground. Callers pass a key, the colour now held and the theme; the key picks a row of kPairs or
 * kExtras, and Swap exchanges the colour only when it equals a known form in that row. The
 * functions keep no state, so a colour can be passed through again at each drawing.
 * QMVGridTextColour and QMVScaleLabelAlpha add two rules for text that would be too pale on white.
 */
#include "foundation/QMVThemeColours.h"

namespace
{

// A colour's dark-ground forms (a second one where the settings screen's
// default differs from the built-in one; -1 for none) and its light-ground
// form.
struct ThemePair
{
    MekKey key;
    int32_t dark;
    // Colours lie in 0 to 0xFFFFFF, so -1 matches none of them and switches this form off.
    int32_t darkAlt;
    int32_t light;
};

// The row is found by key and not by colour, because one dark colour has several light forms:
// 0xFFFF00 becomes 0x1040A0 for GifTitleColor but 0x966400 for GifTechText. The first row with the
// key wins, so a key belongs here once.
constexpr ThemePair kPairs[] = {
    {MekKey::GifBackColor, 0x000000, -1, 0xFFFFFF},     {MekKey::GifInSideBack, 0x000000, -1, 0xFFFFFF},
    {MekKey::GifGridColor, 0x2B2B2B, -1, 0xD6DAE0},     {MekKey::GifInSideGrid, 0x2B2B2B, -1, 0xD6DAE0},
    {MekKey::GifFixTextColor, 0xF4F4F4, -1, 0x3C424C},  {MekKey::GifclWhite, 0xFFFFFF, -1, 0x1B1F24},
    {MekKey::GifTitleColor, 0xFFFF00, -1, 0x1040A0},    {MekKey::GifCompanyColor, 0xFFFF00, 0xFFC000, 0x966400},
    {MekKey::GifTechText, 0xFFFF00, -1, 0x966400},      {MekKey::GifCoordinateColor, 0xFF0000, -1, 0xC81E1E},
    {MekKey::GifUpColor, 0xFF0000, -1, 0xD9302C},       {MekKey::GifDownColor, 0x00B400, -1, 0x0E9F4F},
    {MekKey::GifclBuy, 0xFF0000, 0xFFFFFF, 0xD9302C},   {MekKey::GifclSell, 0x00B400, 0xFFFF00, 0x0E9F4F},
    {MekKey::GifclFenshiPrice, 0xFFFFFF, -1, 0x1040A0}, {MekKey::GifclAvgPrice, 0xFFFF00, -1, 0xE69600},
    {MekKey::GifclFenshiMid, 0xFFFFFF, -1, 0x787878},   {MekKey::GifclFenshiBottomHor, 0xFFFFFF, -1, 0x3C424C},
    {MekKey::GifVolumeAxis, 0xFFFF00, -1, 0x966400},    {MekKey::GifclAvg1, 0xFFFFFF, -1, 0x1B1F24},
    {MekKey::GifclAvg2, 0xFFFF00, -1, 0xD08A00},        {MekKey::GifclAvg3, 0xFF00FF, -1, 0xC800C8},
    {MekKey::GifclAvg4, 0x00FF80, -1, 0x00A050},        {MekKey::GifclAvg5, 0x0080FF, -1, 0x0064C8},
    {MekKey::GifSolidPKline, 0x00FFFF, -1, 0x0E9F4F},   {MekKey::GifJinE, 0x00FFFF, 0xFF0000, 0x00829E},
    {MekKey::GifXianShou, 0xFFFF00, -1, 0x966400},      {MekKey::GifTotalHand, 0xFFFF00, 0x00FFFF, 0x006EA0},
    {MekKey::ReportCode, 0xF4F4F4, -1, 0x3C424C},       {MekKey::ReportName, 0xFFFFFF, -1, 0x1B1F24},
    {MekKey::ReportEqual, 0xFFFFFF, -1, 0x1B1F24},      {MekKey::ReportVolum, 0xF4F4F4, -1, 0x3C424C},
    {MekKey::ReportRealBack, 0x400064, -1, 0xFFF0D2},   {MekKey::ReportSelected, 0x00A0D2, -1, 0xC8E1FA},
};

constexpr struct
{
    QMVThemeExtra extra;
    int32_t dark;
    int32_t light;
} kExtras[] = {
    {QMVThemeExtra::LianBi, 0xFFFFFF, 0x1B1F24},
    {QMVThemeExtra::ParamBarBack, 0x181818, 0xF0F0F0},
};

int32_t Swap(int32_t colour, bool white, int32_t dark, int32_t darkAlt, int32_t light)
{
    // With the GifclBuy row, 0xFF0000 and 0xFFFFFF both become 0xD9302C, while 0x123456 matches
    // neither and is kept.
    if (white)
        return colour == dark || colour == darkAlt ? light : colour;
    // The way back leads to dark and not to darkAlt: a GifclBuy of 0xD9302C gives 0xFF0000, even
    // if it was 0xFFFFFF before.
    return colour == light ? dark : colour;
}

} // namespace

int32_t QMVThemeColour(MekKey key, int32_t colour, bool white)
{
    for (const auto& pair : kPairs)
        if (pair.key == key)
            return Swap(colour, white, pair.dark, pair.darkAlt, pair.light);
    // A key without a row keeps its colour under both themes.
    return colour;
}

// Compares with the light form of the grid, so the grid colour has to go through QMVThemeColour
// first: 0xD6DAE0 gives the grey 0x7A808A, but 0x2B2B2B comes back as it is.
int32_t QMVGridTextColour(int32_t grid, bool white)
{
    constexpr int32_t kLightGridText = 0x7A808A;
    for (const auto& pair : kPairs)
        if (pair.key == MekKey::GifGridColor)
            return white && grid == pair.light ? kLightGridText : grid;
    return grid;
}

float QMVScaleLabelAlpha(bool white)
{
    return white ? 1.0f : 0.5f;
}

int32_t QMVThemeColour(QMVThemeExtra extra, int32_t colour, bool white)
{
    // These rows have no second dark form, hence the -1 handed to Swap.
    for (const auto& pair : kExtras)
        if (pair.extra == extra)
            return Swap(colour, white, pair.dark, -1, pair.light);
    return colour;
}
