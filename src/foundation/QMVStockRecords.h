#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <cstdint>

// The security key of every quote record: the 16-bit market type followed by
// the code, up to 6 characters, zero-padded (not zero-terminated when full).
// The market type's bits are named in foundation/QMVMarketType.h.
#pragma pack(push, 1)
struct CodeInfo
{
    uint16_t m_cCodeType = 0;
    char m_cCode[6] = {};
};

// The stock record of watch lists, code tables and every quote page. Name and
// pinyin initials are GB18030 bytes, zero-padded.
struct StockUserInfo
{
    CodeInfo m_ciStockCode;     // offset 0
    char m_cStockName[16] = {}; // offset 8
    char m_cShortPyjc[16] = {}; // offset 24
    int32_t m_lPrevClose = 0;   // offset 40: previous close, in price units
    uint32_t m_l5DayVol = 0;    // offset 44: five-day volume
};

// The 32-byte code-table record of the server's code search and of the
// keyboard shortcut list.
struct StockInitInfo
{
    char m_cStockName[16] = {}; // offset 0, GB18030
    CodeInfo m_ciStockCode;     // offset 16
    int32_t m_lPrevClose = 0;   // offset 24
    uint32_t m_l5DayVol = 0;    // offset 28
};
#pragma pack(pop)

static_assert(sizeof(CodeInfo) == 8);
static_assert(sizeof(StockUserInfo) == 48);
static_assert(sizeof(StockInitInfo) == 32);

// 0 when both name the same security (market type and code up to 6
// characters, ending at a zero byte) or both are null; 1 when only one is
// null or the market types differ; otherwise the difference of the first
// differing code characters.
int QMVComCodeInfo(const CodeInfo* a, const CodeInfo* b);

// The code as text (at most 6 characters).
std::string_view CodeText(const CodeInfo& code);
// Fills the code from text, cut to 6 characters and zero-padded.
void SetCodeText(CodeInfo& code, std::string_view text);

// Writes a UTF-8 name, converted to GB18030 and cut to 16 bytes without
// splitting a character, into the record's name field (zero-filled first).
void SetStockInfoName(const char* utf8, StockUserInfo* info);
// The record's name field as UTF-8; an empty buffer for no record.
QMVCHqDataBuffer GetStockInfoName(const StockUserInfo* info);
