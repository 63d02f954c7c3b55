#pragma once

#include <cstdint>

class QMVCMenuData;

// Commands of the ranking menu.
namespace QMVPaimingCmd
{
inline constexpr int Reverse = 3416;    // "逆序"
inline constexpr int Forward = 3474;    // "正序"
inline constexpr int Rise = 2207;       // "涨幅"
inline constexpr int Swing = 2208;      // "振幅"
inline constexpr int Volume = 2209;     // "成交量"
inline constexpr int VolRatio = 2210;   // "量比"
inline constexpr int Amount = 2211;     // "总值", "总持仓" for indexes
inline constexpr int Position = 2212;   // "总持仓" of futures
inline constexpr int OrderRatio = 2213; // "委比"
inline constexpr int Turnover = 2214;   // "换手率"
} // namespace QMVPaimingCmd

// The rankings each market family offers: the ranking menu, the items a
// market accepts and the column a ranking item is requested by.
class QMVPaimingItem
{
public:
    // Appends the market's ranking entries; the menu's item count.
    static int GetPaimingMenu(QMVCMenuData* menu, uint16_t nMarketType);
    // Appends "正序" and "逆序"; the menu's item count.
    static int GetPaimingMenuComm(QMVCMenuData* menu);
    // The item when the market offers it, else 0.
    static int CalPaimingItem(int nItem, uint16_t nMarket);
    // The column of a ranking request: a column id (10000 to 10202) as it
    // is, an item by the market family's table.
    static int GetPaimingCol(int nItem, uint16_t nMarket);
    // The item a ranking command stands for (2207 to 2214), filtered by the
    // market; -1 for any other command.
    static int CommandToItem(int nCmd, uint16_t nMarket);
    // The market sub-menus of the code tables in family order; the count.
    static int GetMarketMenu(QMVCMenuData* menu, uint16_t nMarketType);
    static int PopMenu(QMVCMenuData* menu, uint16_t nMarketType)
    {
        (void)menu, (void)nMarketType;
        return 0;
    }
};
