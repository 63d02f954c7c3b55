/*
 * Builds the column layouts of the quote lists from ini text and looks them up by market type.
 * Load runs over the bundle text and then the user text, filling one map keyed by upper-cased
 * section name, which the lookups search. SetSources stores the process-wide inputs of the default
 * constructor, so it must run before such an object is made; existing objects keep what they
 * loaded.
 */
#include "foundation/QMVSysColumn.h"

#include "foundation/QMVMarketType.h"
#include "platform/Bundle.h"

#include <QFile>

#include <array>
#include <cstdio>

namespace
{

QString& BundleFile()
{
    static QString path;
    return path;
}

QByteArray& UserText()
{
    static QByteArray text;
    return text;
}

// A file that cannot be opened reads as empty text, which adds no layouts.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The codes of the stock code column, which every list keeps.
bool IsCodeColumn(int16_t code)
{
    return code == 10058 || code == 10152;
}

std::optional<QMVColumnConfig> ParseColumn(const std::string& name, std::string_view value)
{
    // Defaults for the fields left out: "10058,100" sets code and width and keeps font size 16,
    // white, shown and not sortable. Reading stops at the first field that is not a number, and
    // those after it keep their defaults too.
    std::array<int32_t, 6> fields{0, 80, 16, 0xFFFFFF, 1, 0};
    std::size_t count = 0;
    while (count < fields.size())
    {
        const auto comma = value.find(',');
        const auto number = QMVParseIniInt(value.substr(0, comma));
        if (!number)
            break;
        fields[count++] = *number;
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    if (count == 0 || fields[0] <= 0 || fields[0] > INT16_MAX)
        return std::nullopt;
    QMVColumnConfig column;
    column.m_nColCode = int16_t(fields[0]);
    column.m_nsName = QString::fromUtf8(name.data(), qsizetype(name.size()));
    column.m_nWidth = std::max(0, fields[1]);
    column.m_nFontSize = std::max(1, fields[2]);
    column.m_ulColor = uint32_t(fields[3]) & 0xFFFFFF;
    column.m_cShow = fields[4] != 0 ? 1 : 0;
    column.m_bCanSort = fields[5] != 0;
    return column;
}

} // namespace

void QMVSysColumn::SetSources(const QString& bundleFile, const QByteArray& userText)
{
    BundleFile() = bundleFile;
    UserText() = userText;
}

QMVSysColumn::QMVSysColumn()
    : QMVSysColumn(BundleFile().isEmpty() ? qmv::Bundle::read(QStringLiteral("config/QmvSysColParam.ini"))
                                          : ReadFile(BundleFile()),
                   UserText())
{
}

QMVSysColumn::QMVSysColumn(const QByteArray& bundleText, const QByteArray& userText)
{
    // The order matters: a section header in the later text empties the section of that name, so
    // the user's columns replace the earlier ones instead of joining them.
    Load(bundleText);
    Load(userText);
}

void QMVSysColumn::Load(const QByteArray& text)
{
    // Column titles keep their case, so the entries are read from the lines
    // rather than from the upper-cased entry map.
    QMVCProfileManager profile;
    profile.SetContent(text);
    std::vector<QMVColumnConfig>* current = nullptr;
    for (const auto& line : profile.GetAllArray())
    {
        const auto trimmed = QMVTrim(line.View());
        if (trimmed.starts_with('['))
        {
            const auto close = trimmed.find(']');
            const auto name = QMVTrim(trimmed.substr(1, close == std::string_view::npos ? close : close - 1));
            // "[0x1100]" is stored as "0X1100", the form SectionKey writes. Map entries do not
            // move when others are added, so the pointer stays valid for the lines that follow.
            current = &m_layouts[QMVUpper(name)];
            current->clear();
            continue;
        }
        const auto eq = trimmed.find('=');
        if (!current || trimmed.starts_with(';') || eq == std::string_view::npos || eq == 0)
            continue;
        if (auto column = ParseColumn(std::string(QMVTrim(trimmed.substr(0, eq))), trimmed.substr(eq + 1)))
            current->push_back(std::move(*column));
    }
}

std::string QMVSysColumn::SectionKey(int32_t marketType)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "0X%04X", unsigned(marketType) & 0xFFFFU);
    return text.data();
}

int32_t QMVSysColumn::GetSection(int32_t marketType) const
{
    // Goes from the most specific name to the widest: 0x1101 tries "0X1101", then "0X1100", then
    // "0X1000".
    for (const int32_t candidate : {marketType, marketType & QMVMarket::MainMask, marketType & QMVMarket::FamilyMask})
        if (m_layouts.contains(SectionKey(candidate)))
            return candidate;
    return marketType;
}

int QMVSysColumn::GetColAy(const char* key, std::vector<QMVColumnConfig>& columns) const
{
    // A section that exists without columns is still found, so it yields none rather than those of
    // DEFAULT.
    auto found = key ? m_layouts.find(QMVUpper(QMVTrim(key))) : m_layouts.end();
    if (found == m_layouts.end())
        found = m_layouts.find("DEFAULT");
    if (found != m_layouts.end())
        for (const auto& column : found->second)
            if (column.m_cShow || IsCodeColumn(column.m_nColCode))
                columns.push_back(column);
    // The list is not emptied first, so the count includes columns the caller already had in it.
    return int(columns.size());
}

int QMVSysColumn::GetColAy(int32_t marketType, std::vector<QMVColumnConfig>& columns) const
{
    return GetColAy(SectionKey(GetSection(marketType)).c_str(), columns);
}
