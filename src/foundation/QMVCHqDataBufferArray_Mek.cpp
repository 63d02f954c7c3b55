/*
 * Reads and writes the display settings named in the key table, with a cache in front of the
 * profile file. Init binds the profile to its path, reads it and fills the cache. From then on a
 * getter parses the cached text on each call, and a setter hands its text form to Store, which
 * changes cache and profile together. A number or colour that does not parse gives the key's
 * default, or channels of -1 for an Rgb key.
 */
#include "foundation/QMVCHqDataBufferArray_Mek.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVVugColor.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>

namespace
{

// Built from the same rows as MekKey, so the entry for a key stands at the index equal to its enum
// value; Info relies on this.
constexpr MekKeyInfo kKeys[] = {
#define QMV_MEK_ROW(name, section, key, def, kind, rule)                                                               \
    {MekKey::name, MekSection::section, key, def, MekKind::kind, MekRule::rule},
    QMV_MEK_KEYS(QMV_MEK_ROW)
#undef QMV_MEK_ROW
};

// The order matters: LoadCache inserts in this order and map::insert keeps an entry already there,
// so a key found in two sections takes its value from the earlier one.
constexpr MekSection kSections[] = {MekSection::TrendTech, MekSection::AutoPush, MekSection::Color};

std::string RgbText(int32_t red, int32_t green, int32_t blue)
{
    // The longest text is three numbers of 11 characters, two commas and the zero, 36 bytes in
    // all.
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%d,%d,%d", red, green, blue);
    return text.data();
}

// Three comma-separated numbers; nothing unless all three are present.
std::optional<std::array<int32_t, 3>> ParseRgb(std::string_view text)
{
    std::array<int32_t, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i)
    {
        // The third number may lack a comma, and text behind its comma is ignored: "1,2,3,4" gives
        // 1, 2 and 3, while "1,2" fails at the second number. Ranges are not checked here.
        const auto comma = text.find(',');
        const auto number = QMVParseIniInt(text.substr(0, comma));
        if (!number || (i < 2 && comma == std::string_view::npos))
            return std::nullopt;
        channels[i] = *number;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return channels;
}

bool CopyWhenMissing(const QString& target, const QString& source)
{
    if (QFileInfo::exists(target) || source.isEmpty())
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const auto bytes = in.readAll();
    return QMVWriteFileAtomic(target, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

const MekKeyInfo& QMVCHqDataBufferArray_Mek::Info(MekKey key)
{
    return kKeys[std::size_t(key)];
}

const char* QMVCHqDataBufferArray_Mek::SectionName(MekSection section)
{
    switch (section)
    {
    case MekSection::TrendTech:
        return "TrendTechSetting";
    case MekSection::AutoPush:
        return "AutoPushSetting";
    case MekSection::Color:
        return "ColorSetting";
    }
    return "";
}

bool QMVCHqDataBufferArray_Mek::Init(const QString& dataFile, const QString& bundleFile)
{
    // A failed copy does not stop the load; the result tells only whether the copying went well.
    const bool copied = CopyWhenMissing(dataFile, bundleFile);
    m_profile = QMVCProfileManager(dataFile);
    m_profile.ReadIniFile();
    LoadCache();
    return copied;
}

void QMVCHqDataBufferArray_Mek::LoadCache()
{
    m_cache.clear();
    std::map<std::string, QMVIniSection> sections;
    m_profile.ReadEntryAllArray(nullptr, &sections);
    for (const auto section : kSections)
        for (const auto& [name, entries] : sections)
            if (QMVEqualNoCase(name, SectionName(section)))
                m_cache.insert(entries.values.begin(), entries.values.end());
}

const std::string* QMVCHqDataBufferArray_Mek::Cached(MekKey key) const
{
    const auto found = m_cache.find(QMVUpper(Info(key).key));
    return found == m_cache.end() ? nullptr : &found->second;
}

// The cache is changed before the profile, so getters give the new value for the rest of the run
// even when SetValue returns false.
bool QMVCHqDataBufferArray_Mek::Store(MekKey key, const std::string& value)
{
    const auto& info = Info(key);
    m_cache[QMVUpper(info.key)] = value;
    return m_profile.SetValue(SectionName(info.section), info.key, value);
}

// The rule is applied last, to a parsed value and a default alike, and the stored text stays as it
// is.
int32_t QMVCHqDataBufferArray_Mek::GetInt(MekKey key) const
{
    const auto& info = Info(key);
    const auto* text = Cached(key);
    const auto parsed = text ? QMVParseIniInt(*text) : std::nullopt;
    int32_t value = parsed.value_or(info.def);
    switch (info.rule)
    {
    case MekRule::None:
        break;
    case MekRule::ZeroIsDefault:
        value = value == 0 ? info.def : value;
        break;
    case MekRule::AtLeast8:
        value = std::max(value, 8);
        break;
    case MekRule::NegativeIsOne:
        value = value < 0 ? 1 : value;
        break;
    }
    return value;
}

bool QMVCHqDataBufferArray_Mek::SetInt(MekKey key, int32_t value)
{
    return Store(key, std::to_string(value));
}

int32_t QMVCHqDataBufferArray_Mek::GetColor(MekKey key) const
{
    const auto& info = Info(key);
    const auto* text = Cached(key);
    const auto rgb = text ? ParseRgb(*text) : std::nullopt;
    int32_t r = 0, g = 0, b = 0;
    // The default is split into channels because VugIntToRGB takes a fallback for each one.
    MakeRGBDataByInt(&r, &g, &b, info.def);
    if (!rgb)
        return info.def;
    return VugIntToRGB((*rgb)[0], (*rgb)[1], (*rgb)[2], r, g, b);
}

bool QMVCHqDataBufferArray_Mek::SetColor(MekKey key, int32_t colour)
{
    int32_t r = 0, g = 0, b = 0;
    MakeRGBDataByInt(&r, &g, &b, colour);
    return Store(key, RgbText(r, g, b));
}

MekRgb QMVCHqDataBufferArray_Mek::GetRgb(MekKey key) const
{
    const auto* text = Cached(key);
    const auto rgb = text ? ParseRgb(*text) : std::nullopt;
    if (!rgb)
        return {};
    return {(*rgb)[0], (*rgb)[1], (*rgb)[2]};
}

bool QMVCHqDataBufferArray_Mek::SetRgb(MekKey key, int32_t red, int32_t green, int32_t blue)
{
    return Store(key, RgbText(red, green, blue));
}

std::string QMVCHqDataBufferArray_Mek::GetText(MekKey key) const
{
    const auto* text = Cached(key);
    return text ? *text : std::string();
}

bool QMVCHqDataBufferArray_Mek::SetText(MekKey key, std::string_view text)
{
    // A line end would split the entry in two on the next read.
    std::string value;
    for (const char c : text)
        if (c != '\r' && c != '\n')
            value += c;
    return Store(key, value);
}

bool QMVCHqDataBufferArray_Mek::ResetToDefault()
{
    // ClearSection stands before the && so that a failure in one section does not keep the next
    // from being cleared. The reload then brings the cache in line with the profile.
    bool written = true;
    for (const auto section : {MekSection::Color, MekSection::AutoPush, MekSection::TrendTech})
        written = m_profile.ClearSection(SectionName(section)) && written;
    LoadCache();
    return written;
}
