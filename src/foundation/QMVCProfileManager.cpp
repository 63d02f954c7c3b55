/*
 * Parses INI text into a list of lines and answers every lookup by scanning those lines again, so
 * no index has to be kept in step with them. SetContent fills the list. SectionName and Entry
 * classify a line on demand, and FindSection turns a section name into a range of line indexes
 * that GetValue, SetInMemory and ClearSection work within. Changes edit the line list first, then
 * WriteToFile joins it through Content and replaces the file. An index range holds only until the
 * next insertion or removal of a line.
 */
#include "foundation/QMVCProfileManager.h"

#include "foundation/QMVCMacFilePath.h"

#include <QFile>

#include <cctype>

// The result is a view into the caller's characters, so that text must outlive it. Text made up of
// blanks alone comes back empty.
std::string_view QMVTrim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool QMVEqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values, which bytes of non-ASCII text can have.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string QMVUpper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::optional<int32_t> QMVParseIniInt(std::string_view text)
{
    text = QMVTrim(text);
    // Digits are gathered in an unsigned value, where overflow wraps by definition. "0x1F" gives
    // 31 and "0xFFFFFFFF" gives -1 after the final cast.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        uint32_t value = 0;
        std::size_t i = 2;
        for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i)
        {
            const char c = char(std::tolower(static_cast<unsigned char>(text[i])));
            value = value * 16 + uint32_t(c <= '9' ? c - '0' : c - 'a' + 10);
        }
        // No hexadecimal digit followed the prefix, as in "0xZZ".
        if (i == 2)
            return std::nullopt;
        return static_cast<int32_t>(value);
    }
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const std::size_t first = i;
    uint32_t value = 0;
    // Reading stops at the first character that is not a digit, so "8001abc" gives 8001.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + uint32_t(text[i] - '0');
    if (i == first)
        return std::nullopt;
    // The sign is applied in unsigned arithmetic, so the lowest 32-bit value needs no special
    // case: "-5" becomes 0u - 5, which casts to -5.
    return static_cast<int32_t>(negative ? 0u - value : value);
}

namespace
{

// The section name of a head line, nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = QMVTrim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    const auto close = line.find(']');
    // A head without its closing bracket still counts, with the rest of the line as its name. Text
    // after the bracket is ignored, so "[ A ] x" names "A".
    return QMVTrim(close == std::string_view::npos ? line : line.substr(0, close));
}

// Key and value of an entry line; nothing for comments and lines without "=".
std::optional<std::pair<std::string_view, std::string_view>> Entry(std::string_view line)
{
    const auto text = QMVTrim(line);
    if (text.empty() || text.front() == ';')
        return std::nullopt;
    const auto eq = text.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    // The split is at the first "=", so "a=b=c" gives key "a" and value "b=c". An empty value is
    // still an entry, which is how GetValue tells it from a missing key.
    return std::pair{QMVTrim(text.substr(0, eq)), QMVTrim(text.substr(eq + 1))};
}

std::string EntryLine(std::string_view key, std::string_view value)
{
    std::string line(key);
    line += '=';
    line += value;
    return line;
}

} // namespace

QMVCProfileManager::QMVCProfileManager(QString path)
    : m_strFileName(std::move(path))
{
}

void QMVCProfileManager::SetFileName(const char* path)
{
    m_strFileName = path ? QString::fromUtf8(path) : QString();
}

bool QMVCProfileManager::ReadIniFile()
{
    // Held lines may carry changes that are not on disk, so they are not replaced by a second
    // read.
    if (!m_ayLines.empty())
        return true;
    QFile file(m_strFileName);
    if (m_strFileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    SetContent(file.readAll());
    return true;
}

void QMVCProfileManager::SetContent(const QByteArray& bytes)
{
    m_ayLines.clear();
    QByteArray separator = "\r\n";
    // One separator is chosen for the whole text. Once a CR LF occurs anywhere, a lone LF no
    // longer ends a line.
    if (!bytes.contains(separator))
        separator = bytes.contains('\n') ? "\n" : "\r";
    // Content writes only CR LF or LF, so text split at CR, or without any line end, is written
    // back with CR LF.
    m_bCrLf = separator == "\r\n" || !bytes.contains('\n');
    const auto view = std::string_view(bytes.constData(), std::size_t(bytes.size()));
    std::size_t start = 0;
    while (start <= view.size())
    {
        const auto next = view.find(separator.constData(), start, std::size_t(separator.size()));
        const auto piece = view.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
        // A NUL inside a garbled line ends its text; the rest of the line is dropped.
        m_ayLines.emplace_back(std::string_view(piece.data(), std::min(piece.size(), piece.find('\0'))));
        if (next == std::string_view::npos)
            break;
        start = next + std::size_t(separator.size());
    }
    // Text ending in a separator leaves one empty piece behind it: "a\nb\n" splits into "a", "b"
    // and "". Dropping that piece keeps a read followed by a write from adding a blank line each
    // time.
    if (!m_ayLines.empty() && m_ayLines.back().IsEmpty())
        m_ayLines.pop_back();
}

bool QMVCProfileManager::WriteIniFile(const QMVCHqDataBuffer* buffer)
{
    if (!buffer || buffer->IsEmpty())
        return false;
    return QMVWriteFileAtomic(m_strFileName, buffer->View());
}

int QMVCProfileManager::ReadEntryAllArray(std::vector<std::string>* names,
                                          std::map<std::string, QMVIniSection>* map) const
{
    if (names)
        names->clear();
    if (map)
        map->clear();
    int count = 0;
    // Stays null until the first head, so entries above it are skipped. Pointers to std::map
    // elements survive later insertions, so it may point into the map.
    QMVIniSection* current = nullptr;
    QMVIniSection scratch;
    for (const auto& line : m_ayLines)
    {
        if (const auto name = SectionName(line.View()))
        {
            ++count;
            if (names)
                names->emplace_back(*name);
            // Heads with exactly the same spelling share one map element and their entries merge
            // there, though each head is counted and listed. Unlike FindSection, this lookup
            // regards case.
            current = map ? &(*map)[std::string(*name)] : &scratch;
            current->name = std::string(*name);
            continue;
        }
        const auto entry = Entry(line.View());
        if (!current || !entry)
            continue;
        auto key = QMVUpper(entry->first);
        // A key that repeats is listed at each place; its value is the last.
        current->keys.push_back(key);
        current->values[key] = std::string(entry->second);
    }
    return count;
}

std::optional<QMVCProfileManager::Range> QMVCProfileManager::FindSection(std::string_view section) const
{
    // The first section with a matching name is taken. It runs up to the next head or the end of
    // the file, so a later section of the same name is not reached.
    for (std::size_t i = 0; i < m_ayLines.size(); ++i)
    {
        const auto name = SectionName(m_ayLines[i].View());
        if (!name || !QMVEqualNoCase(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < m_ayLines.size() && !SectionName(m_ayLines[end].View()))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::string> QMVCProfileManager::GetValue(std::string_view section, std::string_view key) const
{
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    std::optional<std::string> found;
    for (std::size_t i = range->head + 1; i < range->end; ++i)
    {
        const auto entry = Entry(m_ayLines[i].View());
        if (entry && QMVEqualNoCase(entry->first, key))
        {
            // The first match wins. SetInMemory rewrites that same first match, so a value that
            // was set is the one read back.
            found = std::string(entry->second);
            break;
        }
    }
    return found;
}

std::string QMVCProfileManager::GetValue(std::string_view section, std::string_view key, std::string_view def) const
{
    return GetValue(section, key).value_or(std::string(def));
}

void QMVCProfileManager::SetInMemory(std::string_view section, std::string_view key, std::string_view value)
{
    const auto line = EntryLine(key, value);
    auto range = FindSection(section);
    if (!range)
    {
        m_ayLines.emplace_back("[" + std::string(section) + "]");
        m_ayLines.emplace_back(line);
        return;
    }
    // Tracks the last entry line, starting at the head for a section without entries. A new key
    // goes right after it, ahead of trailing blank lines and comments: with the head at 0, "a=1"
    // at 1 and a blank line at 2, it is inserted at 2.
    std::size_t last = range->head;
    for (std::size_t i = range->head + 1; i < range->end; ++i)
    {
        const auto entry = Entry(m_ayLines[i].View());
        if (!entry)
            continue;
        if (QMVEqualNoCase(entry->first, key))
        {
            // The whole line is replaced, so the key takes the caller's spelling and blanks around
            // "=" are lost.
            m_ayLines[i].CopyStr(line);
            return;
        }
        last = i;
    }
    m_ayLines.insert(m_ayLines.begin() + std::ptrdiff_t(last + 1), QMVCHqDataBuffer(line));
}

bool QMVCProfileManager::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    SetInMemory(section, key, value);
    return WriteToFile();
}

bool QMVCProfileManager::SetValues(std::string_view section,
                                   const std::vector<std::pair<std::string, std::string>>& entries)
{
    // All keys are changed in memory before the single write, so the file does not pass through a
    // state with only some of them set.
    for (const auto& [key, value] : entries)
        SetInMemory(section, key, value);
    return WriteToFile();
}

bool QMVCProfileManager::ClearSection(std::string_view section)
{
    // A missing section counts as success, and the file is not written.
    const auto range = FindSection(section);
    if (!range)
        return true;
    std::vector<QMVCHqDataBuffer> kept;
    kept.reserve(m_ayLines.size());
    // Within the section only entry lines go. Its comments and blank lines stay, as does
    // everything outside the range.
    for (std::size_t i = 0; i < m_ayLines.size(); ++i)
        if (i <= range->head || i >= range->end || !Entry(m_ayLines[i].View()))
            kept.push_back(m_ayLines[i]);
    m_ayLines = std::move(kept);
    return WriteToFile();
}

QByteArray QMVCProfileManager::Content() const
{
    QByteArray bytes;
    const char* eol = m_bCrLf ? "\r\n" : "\n";
    for (const auto& line : m_ayLines)
    {
        const auto text = line.View();
        bytes.append(text.data(), qsizetype(text.size()));
        // Each line gets an end, the last one too, which matches the empty piece SetContent drops.
        bytes.append(eol);
    }
    return bytes;
}

bool QMVCProfileManager::WriteToFile() const
{
    const auto bytes = Content();
    return QMVWriteFileAtomic(m_strFileName, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
