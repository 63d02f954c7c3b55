/*
 * Finds, reads and parses the text block files of stocks, and serves a small list of shortcut
 * codes with a prefix search. BlockFilePath chooses the file, ReadBlock loads it and Lines cuts it
 * into views, from which the two block functions count or build records. The functions that fill a
 * list append to it, so a caller who wants a fresh list empties it first. Nothing is cached: each
 * call reads the file again.
 */
#include "foundation/QMVUserDefineBlock.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVTextUtil.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// The file's lines without their line ends, empty lines left out.
std::vector<std::string_view> Lines(const QMVCHqDataBuffer& file)
{
    // The views point into the file's buffer, so the buffer must stay alive and unchanged while
    // they are used.
    std::vector<std::string_view> lines;
    std::string_view text = file.View();
    while (!text.empty())
    {
        // A last line without a line end is kept: end is then npos and substr takes all the rest.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Taking off the '\r' comes before the test for emptiness, so a blank line of a CRLF file
        // is left out too: "a\r\n\r\nb" gives "a" and "b".
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool ReadBlock(const char* name, QMVCHqDataBuffer& file)
{
    const QString path = QMVUserDefineBlock::BlockFilePath(name);
    // A result of 0 or less counts as a failed read.
    return !path.isEmpty() && QMVCMacFilePath::OpenReadFileData(&file, path.toUtf8().constData()) > 0;
}

struct Shortcut
{
    const char* code;
    const char* name;
};
// The quick keys of the rankings (60 to 69, 31) and of the two index screens.
constexpr Shortcut kShortcuts[] = {
    {"60", "沪深A股涨幅排名"},  {"61", "上证A股涨幅排名"},  {"62", "上证B股涨幅排名"},  {"63", "深证A股涨幅排名"},
    {"64", "深证B股涨幅排名"},  {"65", "上证债券涨幅排名"}, {"66", "深证债券涨幅排名"}, {"67", "上证基金涨幅排名"},
    {"68", "深证基金涨幅排名"}, {"69", "中小板涨幅排名"},   {"31", "创业板涨幅排名"},   {"03", "上证领先"},
    {"04", "深证领先"},
};
} // namespace

QString QMVUserDefineBlock::BlockFilePath(const char* szBlockName)
{
    if (!szBlockName || !*szBlockName)
        return {};
    const QString file = QString::fromUtf8(szBlockName) + QStringLiteral(".blk");
    const QString own = QMVCMacFilePath::DataRoot() + QStringLiteral("Block/") + file;
    // The bundle's path is returned without a test that the file is there; a missing one shows up
    // when ReadBlock opens it.
    return QFileInfo::exists(own) ? own : QMVCMacFilePath::BundleFile(file);
}

int QMVUserDefineBlock::GetBlockStockCount(const char* szBlockName)
{
    QMVCHqDataBuffer file;
    // Counts lines before they are parsed, so the number can be higher than the records
    // GetBlockStockUserInfo appends, which skips short lines.
    return ReadBlock(szBlockName, file) ? int(Lines(file).size()) : 0;
}

int QMVUserDefineBlock::GetBlockStockUserInfo(const char* szBlockName, std::vector<StockUserInfo>& ayStockList)
{
    QMVCHqDataBuffer file;
    if (!ReadBlock(szBlockName, file))
        return 0;
    int count = 0;
    std::vector<QMVCHqDataBuffer> fields;
    for (const std::string_view line : Lines(file))
    {
        // The view has no terminating NUL of its own, so the parser gets a copy that has one.
        const std::string text(line);
        if (QMVAnalyzeStr(text.c_str(), ",", fields, true) < 4)
            continue;
        StockUserInfo info;
        // The market type is cut to 16 bits: 65537 would become 1.
        info.m_ciStockCode.m_cCodeType = uint16_t(qmv::TextToInt(fields[0].View()));
        SetCodeText(info.m_ciStockCode, fields[1].View());
        const auto name = fields[2].View();
        if (!qmv::IsUtf8(name)) // an older file in GB18030: the bytes as they stand
            std::memcpy(info.m_cStockName, name.data(), std::min(name.size(), sizeof(info.m_cStockName)));
        else
            SetStockInfoName(fields[2].m_lpszBuffer(), &info);
        info.m_lPrevClose = qmv::TextToInt(fields[3].View());
        ayStockList.push_back(info);
        ++count;
    }
    return count;
}

void QMVUserDefineBlock::WriteDefaultKeyboard(std::vector<StockInitInfo>& ay, int /*mode*/)
{
    for (const Shortcut& shortcut : kShortcuts)
    {
        // Names are stored in GBK and cut at 16 bytes. Eight Chinese characters, as in "上证债券涨幅排名",
        // fill those 16 bytes exactly, so a longer name added to the table would lose its end.
        StockInitInfo info;
        SetCodeText(info.m_ciStockCode, shortcut.code);
        QMVCHqDataBuffer gbk;
        ChangeUTF8ToGBK(shortcut.name, &gbk);
        std::memcpy(info.m_cStockName, gbk.m_lpszBuffer(), std::min<std::size_t>(gbk.View().size(), 16));
        ay.push_back(info);
    }
}

int QMVUserDefineBlock::SearchInitStock(const char* szCode, const std::vector<StockInitInfo>& ayStockList,
                                        std::vector<StockInitInfo>* ayReturn)
{
    if (!szCode || !*szCode)
        return 0;
    const std::string_view code(szCode);
    int count = 0;
    for (const StockInitInfo& info : ayStockList)
    {
        // Compares the start of each code: against the default shortcuts "6" finds the ten codes
        // 60 to 69 and "0" finds 03 and 04. A code shorter than the search text cannot match.
        if (CodeText(info.m_ciStockCode).substr(0, code.size()) != code)
            continue;
        ++count;
        // The result list must not be the list being searched, since appending to it would
        // invalidate the running loop.
        if (ayReturn)
            ayReturn->push_back(info);
    }
    return count;
}
