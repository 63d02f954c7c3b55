/*
 * Turns the text of a trading reply into a key map and a grid of cells, then answers questions
 * about them. Parse walks the text line by line: ordinary lines go to QMVJyKeyMap::Set, while a
 * GridData line hands the counted bytes after it to ParseGrid. The getters read strings and
 * numbers out of the stored map on demand, so they reflect the last Parse. Returned pointers refer
 * to storage inside the object and must not be kept across another Parse.
 */
#include "protocol/QMVCJyDataParse.h"

#include <charconv>
#include <cstdint>

namespace
{

std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && Upper(a) == Upper(b);
}

} // namespace

// The result points into m_entries, so a later Set that adds a key may reallocate the vector and
// leave it dangling.
const QMVCHqDataBuffer* QMVJyKeyMap::Find(std::string_view key) const
{
    const auto it = m_index.find(Upper(key));
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

void QMVJyKeyMap::Set(std::string_view key, std::string_view value)
{
    std::string upper = Upper(key);
    const auto it = m_index.find(upper);
    // A repeated key keeps its first position and takes the later value, so the positions held in
    // m_index stay right.
    if (it != m_index.end())
    {
        m_entries[it->second].second.CopyStr(value);
        return;
    }
    // The position must be recorded before the append, while size() is still the slot the new
    // entry will take.
    m_index.emplace(upper, m_entries.size());
    m_entries.emplace_back(std::move(upper), QMVCHqDataBuffer(value));
}

long long QMVCJyDataParse::ToNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" gives 0, and so does a value too large for long long.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

bool QMVCJyDataParse::Parse(const char* data, std::size_t size)
{
    m_ayMap = {};
    m_ayRetGrid.clear();
    m_strGridData.Empty();
    m_bValid = true;
    m_bHaveGrid = false;
    if (!data)
        return true;
    std::string_view rest(data, size);
    while (!rest.empty())
    {
        const std::size_t lineEnd = rest.find('\n');
        std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0)
            continue;
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = line.substr(eq + 1);
        if (EqualNoCase(key, "GridData"))
        {
            const std::string_view digits = Trim(value);
            std::size_t length = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || length > rest.size())
            {
                m_bValid = false;
                return false;
            }
            // The grid is cut by count, so an equals sign inside it cannot become a key. After
            // "GridData=5", the text "a|b\r\nReqno=7" yields the grid "a|b\r\n" and parsing
            // resumes at Reqno.
            ParseGrid(rest.substr(0, length), !m_bHaveGrid);
            m_bHaveGrid = true;
            rest.remove_prefix(length);
            continue;
        }
        m_ayMap.Set(key, value);
    }
    return true;
}

void QMVCJyDataParse::ParseGrid(std::string_view grid, bool main)
{
    // The raw text is that of the latest grid, while m_ayRetGrid keeps the rows of the first.
    m_strGridData.CopyStr(grid);
    if (!main)
        return;
    while (!grid.empty() && m_ayRetGrid.size() < kMaxGridRows)
    {
        const std::size_t lineEnd = grid.find('\n');
        std::string_view row = grid.substr(0, lineEnd);
        grid.remove_prefix(lineEnd == std::string_view::npos ? grid.size() : lineEnd + 1);
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        // A blank line at the very end adds no row; one in the middle becomes a row with a single
        // empty cell.
        if (row.empty() && grid.empty())
            break;
        std::vector<QMVCHqDataBuffer> cells;
        while (cells.size() < kMaxGridCells)
        {
            const std::size_t bar = row.find('|');
            // Empty cells are kept so that columns stay aligned: "a||b" gives three cells.
            cells.emplace_back(row.substr(0, bar));
            if (bar == std::string_view::npos)
                break;
            row.remove_prefix(bar + 1);
        }
        m_ayRetGrid.push_back(std::move(cells));
    }
}

const char* QMVCJyDataParse::Text(const char* key) const
{
    const QMVCHqDataBuffer* value = key ? m_ayMap.Find(key) : nullptr;
    if (!value)
        return nullptr;
    // A key present with no value gives "", which callers can tell from the null of an absent key.
    return value->m_lpszBuffer() ? value->m_lpszBuffer() : "";
}

bool QMVCJyDataParse::IsIphoneKey(int key) const
{
    const QMVCHqDataBuffer* value = m_ayMap.Find("IphoneKey");
    // Without the emptiness test an empty value would read as 0 and match key 0.
    return value && !value->IsEmpty() && ToNumber(value->View()) == key;
}

bool QMVCJyDataParse::IsAction(const char* action) const
{
    const QMVCHqDataBuffer* value = m_ayMap.Find("Action");
    return value && action && EqualNoCase(value->View(), action);
}

const char* QMVCJyDataParse::GetAction() const
{
    return Text("Action");
}

int QMVCJyDataParse::GetErrorNo() const
{
    const QMVCHqDataBuffer* value = m_ayMap.Find("ErrorNo");
    if (!value)
        return 0;
    // A number that cannot be read, or a refusal beyond the range, is a
    // failure: a garbled refusal must not read as an acceptance.
    std::string_view text = Trim(value->View());
    if (text.empty())
        return 0;
    const bool negative = text.front() == '-';
    if (text.front() == '+')
        text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || error == std::errc::invalid_argument)
        return -1;
    // "-99999999999" gives -1, while "99999999999" gives 0.
    if (error == std::errc::result_out_of_range || number < INT32_MIN || number > INT32_MAX)
        return negative ? -1 : 0;
    return int(number);
}

const char* QMVCJyDataParse::GetErrorMessage() const
{
    const QMVCHqDataBuffer* value = m_ayMap.Find("ErrorMessage");
    return value && !value->IsEmpty() ? value->m_lpszBuffer() : nullptr;
}

const QMVCHqDataBuffer* QMVCJyDataParse::GetByName(const char* key) const
{
    return key ? m_ayMap.Find(key) : nullptr;
}

const char* QMVCJyDataParse::GetToken() const
{
    return Text("Token");
}

int QMVCJyDataParse::GetReqno() const
{
    const QMVCHqDataBuffer* value = m_ayMap.Find("Reqno");
    if (!value)
        return 0;
    const long long number = ToNumber(value->View());
    return number < 0 || number > INT32_MAX ? 0 : int(number);
}
