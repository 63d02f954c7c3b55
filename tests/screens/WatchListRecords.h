#pragma once
// Watch-list records for the editor tests: a Shanghai share by code and
// name, the codes of a list, and the codes of watch list 0 as stored.
#include "foundation/QMVStockRecords.h"
#include "quote/core/QMVCMsgWnd.h"

#include <string>
#include <vector>

namespace watchlist
{

inline StockUserInfo Stock(const char* code, const char* name)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = 0x1101;
    SetCodeText(stock.m_ciStockCode, code);
    SetStockInfoName(name, &stock);
    return stock;
}

inline std::vector<std::string> Codes(const std::vector<StockUserInfo>& list)
{
    std::vector<std::string> codes;
    for (const auto& stock : list)
        codes.emplace_back(CodeText(stock.m_ciStockCode));
    return codes;
}

inline std::vector<std::string> Stored()
{
    std::vector<StockUserInfo> list;
    QMVCMsgWnd::GetUserStock(0, &list);
    return Codes(list);
}

} // namespace watchlist
