/*
 * Declares the store of display settings and generates its typed accessors from a single table.
 * The table is expanded here into the MekKey enum and the named getters and setters, and in the
 * source file into the array behind Info, so one new row reaches all three. A named accessor only
 * passes its MekKey to the generic method of its kind, which finds section, key text, default and
 * rule through Info. Init comes first: it ties the profile to its file, and until then the cache
 * is empty and getters give their fallback values.
 */
#pragma once

#include "foundation/QMVCProfileManager.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The user's display settings, kept in "SysParam.cfg" in the data folder in
// three sections. Values are cached by upper-cased key; a getter reads the
// cache and falls back to its key's default, a setter writes its key, updates
// the cache and rewrites the whole file at once.
//
// Every key is one row of the table below: accessor name, section, key,
// default, kind and read rule. Int keys hold decimal text; Colour keys hold
// "r,g,b" and read as 0x00RRGGBB (the default when missing or a channel lies
// outside 0-255); Rgb keys hold "r,g,b" and read as three ints (-1 each when
// missing); Text keys hold text.
#define QMV_MEK_KEYS(X)                                                                                                \
    X(GifKeyboard, TrendTech, "Keyboard", 1, Int, None)                                                                \
    X(GifLeftPrice, TrendTech, "PRICE", 1, Int, None)                                                                  \
    X(GifRightRate, TrendTech, "RATE", 1, Int, None)                                                                   \
    X(GifClock, TrendTech, "CLOCK", 1, Int, None)                                                                      \
    X(GifWantana, TrendTech, "WANTANA", 1, Int, None)                                                                  \
    X(GifWanthead, TrendTech, "WANTHEAD", 0, Int, None)                                                                \
    X(GifVolume, TrendTech, "VOLUME", 1, Int, None)                                                                    \
    X(GifFontSize, TrendTech, "FONTSIZE", 18, Int, ZeroIsDefault)                                                      \
    X(CommFontSize, TrendTech, "CommFontSize", 15, Int, ZeroIsDefault)                                                 \
    X(DrawVerScale, TrendTech, "DrawVerScale", 1, Int, None)                                                           \
    X(KLineChuQuan, TrendTech, "ChuQuan", 0, Int, None)                                                                \
    X(KLineAvg1, TrendTech, "KLineAvg1", 5, Int, None)                                                                 \
    X(KLineAvg2, TrendTech, "KLineAvg2", 10, Int, None)                                                                \
    X(KLineAvg3, TrendTech, "KLineAvg3", 15, Int, None)                                                                \
    X(BackStyle, TrendTech, "BackStyle", 0, Int, None)                                                                 \
    X(ShowStyle, TrendTech, "ShowStyle", 0, Int, None)                                                                 \
    X(GifZbkind, TrendTech, "ZBKIND", 0, Text, None)                                                                   \
    X(AutoPush, AutoPush, "AutoPush", 1, Int, None)                                                                    \
    X(DebugInfo, AutoPush, "DebugInfo", 0, Int, None)                                                                  \
    X(HqInitData, AutoPush, "HqInitData", 0, Int, None)                                                                \
    X(HqDrawChange, AutoPush, "HqDrawChange", 0, Int, None)                                                            \
    X(ReportAscending, Color, "ASCENDING", 0, Int, None)                                                               \
    X(ReportFontSize, Color, "ReportFontSize", 16, Int, AtLeast8)                                                      \
    X(ReportSelType, Color, "ReportSelType", 2, Int, NegativeIsOne)                                                    \
    X(ReportPositon, Color, "REPORTPOSITON", 1, Int, None)                                                             \
    X(ReportSplit, Color, "REPORTSPLIT", 1, Int, None)                                                                 \
    X(ReportPreFrame, Color, "ReportPreFrame", 0, Int, None)                                                           \
    X(ReportCode, Color, "REPORTCODE", 0xF4F4F4, Colour, None)                                                         \
    X(ReportName, Color, "REPORTNAME", 0xFFFFFF, Colour, None)                                                         \
    X(ReportEqual, Color, "REPORTEQUAL", 0xFFFFFF, Colour, None)                                                       \
    X(ReportRaise, Color, "REPORTRAISE", 0xBE0000, Colour, None)                                                       \
    X(ReportDown, Color, "REPORTDOWN", 0x00B400, Colour, None)                                                         \
    X(ReportVolum, Color, "REPORTVOLUM", 0xF4F4F4, Colour, None)                                                       \
    X(ReportMoney, Color, "REPORTMONEY", 0xFF0000, Colour, None)                                                       \
    X(ReportRealBack, Color, "ReportRealBack", 0x400064, Colour, None)                                                 \
    X(ReportSelected, Color, "ReportSelected", 0x00A0D2, Colour, None)                                                 \
    X(GifReportName, Color, "REPORTNAME", 0, Rgb, None)                                                                \
    X(GifCoordinateColor, Color, "COORDINATECOLOR", 0, Rgb, None)                                                      \
    X(GifTechText, Color, "TECHTEXT", 0, Rgb, None)                                                                    \
    X(GifFixTextColor, Color, "FIXTEXTCOLOR", 0, Rgb, None)                                                            \
    X(GifUpColor, Color, "UPCOLOR", 0, Rgb, None)                                                                      \
    X(GifDownColor, Color, "DOWNCOLOR", 0, Rgb, None)                                                                  \
    X(GifTitleColor, Color, "TITLECOLOR", 0, Rgb, None)                                                                \
    X(GifCompanyColor, Color, "COMPANYCOLOR", 0, Rgb, None)                                                            \
    X(GifGridColor, Color, "GRIDCOLOR", 0, Rgb, None)                                                                  \
    X(GifBackColor, Color, "BACKCOLOR", 0, Rgb, None)                                                                  \
    X(GifclWhite, Color, "WHITE", 0, Rgb, None)                                                                        \
    X(GifclBuy, Color, "BUY", 0, Rgb, None)                                                                            \
    X(GifclSell, Color, "SELL", 0, Rgb, None)                                                                          \
    X(GifclFenshiPrice, Color, "FENSHIPRICE", 0, Rgb, None)                                                            \
    X(GifclAvgPrice, Color, "AVGPRICE", 0, Rgb, None)                                                                  \
    X(GifclFenshiMid, Color, "FENSHIMID", 0, Rgb, None)                                                                \
    X(GifclFenshiBottomHor, Color, "FENSHIBOTTOMHOR", 0, Rgb, None)                                                    \
    X(GifVolumeAxis, Color, "VOLUMEAXIS", 0, Rgb, None)                                                                \
    X(GifclAvg1, Color, "AVG1", 0, Rgb, None)                                                                          \
    X(GifclAvg2, Color, "AVG2", 0, Rgb, None)                                                                          \
    X(GifclAvg3, Color, "AVG3", 0, Rgb, None)                                                                          \
    X(GifclAvg4, Color, "AVG4", 0, Rgb, None)                                                                          \
    X(GifclAvg5, Color, "AVG5", 0, Rgb, None)                                                                          \
    X(GifInSideBack, Color, "INSIDEBACK", 0, Rgb, None)                                                                \
    X(GifInSideGrid, Color, "INSIDEGRID", 0, Rgb, None)                                                                \
    X(GifSolidPKline, Color, "SOLIDPKLINE", 0, Rgb, None)                                                              \
    X(GifJinE, Color, "JINE", 0, Rgb, None)                                                                            \
    X(GifXianShou, Color, "XIANSHOU", 0, Rgb, None)                                                                    \
    X(GifTotalHand, Color, "TotalHand", 0, Rgb, None)

// One enumerator for each table row, numbered from 0 in table order: GifKeyboard is 0,
// GifLeftPrice 1, GifRightRate 2. The numbers serve only as indexes into the row array and are not
// written to the file, which holds the key text, so rows may be moved or inserted without touching
// stored settings.
enum class MekKey
{
// Only the name column is used; the comma after the last row is allowed in an enum.
#define QMV_MEK_ENUM(name, section, key, def, kind, rule) name,
    QMV_MEK_KEYS(QMV_MEK_ENUM)
#undef QMV_MEK_ENUM
};

// The second table column names one of these, and SectionName turns it into the section head used
// in the file. A further section needs its case there, a place in the list that LoadCache walks
// and one in the list of ResetToDefault.
enum class MekSection
{
    TrendTech,
    // MekKey has an AutoPush as well; both enums are scoped, so the two do not clash.
    AutoPush,
    // Holds more than colours: ReportFontSize and ReportSelType, both Int keys, are stored here
    // too.
    Color
};
// The kind column selects the accessor macro by its spelling. The generic getters and setters do
// not check it, so whoever calls them directly has to choose the one that fits the key.
enum class MekKind
{
    Int,
    // One int in the program, three numbers in the file: 0xBE0000 is written as "190,0,0".
    Colour,
    // The default column is not read for this kind; a key that is missing or does not parse gives
    // -1 in all three channels.
    Rgb,
    // The default column is not read here either; a missing key gives an empty string.
    Text
};
// How a stored Int is read: 0 gives the default, below 8 reads 8, negative reads 1.
enum class MekRule
{
    // The number is returned as parsed, negative ones included.
    None,
    // Only an exact 0 is swapped: a stored 0 for CommFontSize reads as 15, while 12 stays 12.
    ZeroIsDefault,
    // A floor, not a return to the default: ReportFontSize stored as 5 or 0 reads as 8, and only a
    // missing or unreadable entry gives its 16.
    AtLeast8,
    // ReportSelType stored as -3 reads as 1, although its default is 2; a stored 0 stays 0.
    NegativeIsOne
};

// One table row as data. The rows are filled by position in braces, so the order of these fields
// has to match the order in QMV_MEK_ROW.
struct MekKeyInfo
{
    // Equal to the index of the row in the array.
    MekKey id;
    MekSection section;
    // Written to the file in this spelling but looked up in upper case. Rows may share a key:
    // ReportName and GifReportName both use "REPORTNAME", so setting one changes what the other
    // reads.
    const char* key;
    // A plain number for Int keys and 0x00RRGGBB for Colour keys.
    int32_t def;
    MekKind kind;
    // Read by GetInt alone; it has no effect on the other kinds.
    MekRule rule;
};

// The three channels of an Rgb key.
struct MekRgb
{
    // -1 lies outside 0 to 255, so a caller can tell a missing colour from black, which is 0, 0,
    // 0.
    int32_t red = -1;
    int32_t green = -1;
    int32_t blue = -1;
};

// m_cache answers the getters and m_profile stands for the file. Every setter goes through Store,
// which updates both, so a value just set is read back without a reload.
class QMVCHqDataBufferArray_Mek
{
public:
    // Opens the store at dataFile, first copying bundleFile there when the
    // store is missing. A missing or garbled store reads as all defaults.
    bool Init(const QString& dataFile, const QString& bundleFile = {});

    // Indexes the row array directly with no range check, so key has to be one of the enumerators.
    // The reference stays valid for the whole run.
    static const MekKeyInfo& Info(MekKey key);
    // The heads are compared without regard to letter case when the cache is loaded.
    static const char* SectionName(MekSection section);

    // A missing entry and one that is not a number both give the default, to which the rule of the
    // key is then applied.
    int32_t GetInt(MekKey key) const;
    // The value is stored as given, since rules work only on reading: 5 set for ReportFontSize is
    // written as 5 and reads back as 8.
    bool SetInt(MekKey key, int32_t value);
    // Differs from GetRgb in that a missing colour comes back as the table's default, ready for
    // drawing.
    int32_t GetColor(MekKey key) const;
    bool SetColor(MekKey key, int32_t colour);
    MekRgb GetRgb(MekKey key) const;
    // The channels are written without a range check, and GetRgb hands them back the same way.
    bool SetRgb(MekKey key, int32_t red, int32_t green, int32_t blue);
    // Returns a copy, so the text outlives later changes to the cache.
    std::string GetText(MekKey key) const;
    // Line ends are taken out before storing, so "ab" and "cd" on two lines read back as "abcd".
    bool SetText(MekKey key, std::string_view text);

    // Removes every entry of the three sections (their heads stay), so that
    // every getter gives its default.
    bool ResetToDefault();
    // Rewrites the file from the lines held.
    bool WriteToFile() const { return m_profile.WriteToFile(); }
    // Read-only, so that changes go through the setters and the cache keeps step with the profile.
    // The reference lives as long as this object.
    const QMVCProfileManager& Profile() const { return m_profile; }

// The name is joined to Get and Set: GifClock becomes GetGifClock and SetGifClock.
#define QMV_MEK_ACCESSORS_Int(name)                                                                                    \
    int32_t Get##name() const                                                                                          \
    {                                                                                                                  \
        return GetInt(MekKey::name);                                                                                   \
    }                                                                                                                  \
    bool Set##name(int32_t value)                                                                                      \
    {                                                                                                                  \
        return SetInt(MekKey::name, value);                                                                            \
    }
// Takes and returns the colour as one int, so these accessors look like those of an Int key but
// store three numbers.
#define QMV_MEK_ACCESSORS_Colour(name)                                                                                 \
    int32_t Get##name() const                                                                                          \
    {                                                                                                                  \
        return GetColor(MekKey::name);                                                                                 \
    }                                                                                                                  \
    bool Set##name(int32_t colour)                                                                                     \
    {                                                                                                                  \
        return SetColor(MekKey::name, colour);                                                                         \
    }
// The setter takes three separate ints while the getter returns them together as a MekRgb.
#define QMV_MEK_ACCESSORS_Rgb(name)                                                                                    \
    MekRgb Get##name() const                                                                                           \
    {                                                                                                                  \
        return GetRgb(MekKey::name);                                                                                   \
    }                                                                                                                  \
    bool Set##name(int32_t r, int32_t g, int32_t b)                                                                    \
    {                                                                                                                  \
        return SetRgb(MekKey::name, r, g, b);                                                                          \
    }
// GifZbkind is the one row of this kind.
#define QMV_MEK_ACCESSORS_Text(name)                                                                                   \
    std::string Get##name() const                                                                                      \
    {                                                                                                                  \
        return GetText(MekKey::name);                                                                                  \
    }                                                                                                                  \
    bool Set##name(std::string_view text)                                                                              \
    {                                                                                                                  \
        return SetText(MekKey::name, text);                                                                            \
    }
// Joins the kind to the macro name, so a row with Int expands to QMV_MEK_ACCESSORS_Int and so on.
// The kind column therefore has to be a bare word with a macro of that ending; another word does
// not compile.
#define QMV_MEK_ACCESSORS(name, section, key, def, kind, rule) QMV_MEK_ACCESSORS_##kind(name)
    // The helper macros are removed after this expansion, while QMV_MEK_KEYS stays defined because
    // the source file expands it again.
    QMV_MEK_KEYS(QMV_MEK_ACCESSORS)
#undef QMV_MEK_ACCESSORS
#undef QMV_MEK_ACCESSORS_Int
#undef QMV_MEK_ACCESSORS_Colour
#undef QMV_MEK_ACCESSORS_Rgb
#undef QMV_MEK_ACCESSORS_Text

private:
    // Rebuilds the cache from the profile's entries, dropping what it held; needed whenever the
    // profile changes by another way than Store.
    void LoadCache();
    // Null when the key has no entry, which the getters turn into their fallback. The pointer
    // leads into m_cache and is to be used before the cache is reloaded.
    const std::string* Cached(MekKey key) const;
    // The common end of all setters, which differ only in how they turn their value into text.
    bool Store(MekKey key, const std::string& value);

    // Replaced as a whole by Init, which is when it gets its file path.
    QMVCProfileManager m_profile;
    // Upper-cased key -> value, for the three sections.
    std::map<std::string, std::string> m_cache;
};
