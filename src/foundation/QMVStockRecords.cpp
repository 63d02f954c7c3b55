/*
 * Compares, reads and fills the fixed-width text fields of the packed stock records. A full field
 * has no closing zero, so FieldText bounds its reads by the field size, and both setters zero the
 * field before copying so that no old bytes stay behind a shorter text. Names are converted from
 * UTF-8 on the way in and back to it on the way out.
 */
#include "foundation/QMVStockRecords.h"

#include <algorithm>
#include <cstring>

namespace
{
// Bytes of a fixed field up to its first zero.
std::string_view FieldText(const char* field, std::size_t size)
{
    const void* end = std::memchr(field, '\0', size);
    return {field, end ? std::size_t(static_cast<const char*>(end) - field) : size};
}

// Length of the longest prefix of GB18030 text that fits in limit bytes
// without cutting a two- or four-byte character.
std::size_t Gb18030Prefix(std::string_view text, std::size_t limit)
{
    // A second byte of 0x30 to 0x39 marks a four-byte character. After 15 single bytes a two-byte
    // character would end at 17, past a limit of 16, so the result is 15.
    std::size_t pos = 0;
    while (pos < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t width = 1;
        if (lead >= 0x81 && lead <= 0xFE && pos + 1 < text.size())
        {
            const auto second = static_cast<unsigned char>(text[pos + 1]);
            width = (second >= 0x30 && second <= 0x39) ? 4 : 2;
        }
        if (pos + width > limit || pos + width > text.size())
            break;
        pos += width;
    }
    return pos;
}
} // namespace

int QMVComCodeInfo(const CodeInfo* a, const CodeInfo* b)
{
    if (!a && !b)
        return 0;
    // The 1 is the same whichever way round the arguments are, so the result tells equality but is
    // no sort order.
    if (!a || !b || a->m_cCodeType != b->m_cCodeType)
        return 1;
    for (std::size_t i = 0; i < sizeof(a->m_cCode); ++i)
    {
        // Bytes count as signed whatever the platform's char is: "600000" against "600519" gives
        // '0' - '5' = -5.
        if (a->m_cCode[i] != b->m_cCode[i])
            return int(static_cast<int8_t>(a->m_cCode[i])) - int(static_cast<int8_t>(b->m_cCode[i]));
        if (a->m_cCode[i] == '\0')
            break;
    }
    return 0;
}

std::string_view CodeText(const CodeInfo& code)
{
    return FieldText(code.m_cCode, sizeof(code.m_cCode));
}

// text must not be a view of this same code, because the field is zeroed before the copy.
void SetCodeText(CodeInfo& code, std::string_view text)
{
    std::memset(code.m_cCode, 0, sizeof(code.m_cCode));
    std::memcpy(code.m_cCode, text.data(), std::min(text.size(), sizeof(code.m_cCode)));
}

void SetStockInfoName(const char* utf8, StockUserInfo* info)
{
    if (!info)
        return;
    std::memset(info->m_cStockName, 0, sizeof(info->m_cStockName));
    QMVCHqDataBuffer gbk;
    ChangeUTF8ToGBK(utf8, &gbk);
    const auto text = gbk.View();
    std::memcpy(info->m_cStockName, text.data(), Gb18030Prefix(text, sizeof(info->m_cStockName)));
}

QMVCHqDataBuffer GetStockInfoName(const StockUserInfo* info)
{
    QMVCHqDataBuffer out;
    if (!info)
        return out;
    const QMVCHqDataBuffer gbk(FieldText(info->m_cStockName, sizeof(info->m_cStockName)));
    ChangeGBKToUTF8(gbk.m_lpszBuffer(), &out);
    return out;
}
