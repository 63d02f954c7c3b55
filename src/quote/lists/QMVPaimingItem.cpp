/*
 * Maps a market to the rankings it offers, in three linked forms: menu entries, item numbers and
 * request columns. FamilyOf sorts the market into one of four families, and GetPaimingMenu,
 * CalPaimingItem and GetPaimingCol all branch on it. A chosen command goes through CommandToItem,
 * which filters its item by market, and GetPaimingCol turns an item into a column. The tables have
 * to change together, since a menu entry whose item CalPaimingItem rejects ends up as item 0.
 * GetMarketMenu stands apart and builds its menu from the loaded code tables.
 */
#include "quote/lists/QMVPaimingItem.h"

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCDealInitStock.h"

#include <span>

namespace
{

enum class Family
{
    Futures,
    OverseasOrForex,
    Index,
    Other
};

Family FamilyOf(uint16_t market)
{
    switch (MakeMarket(market))
    {
    case QMVMarket::Futures:
        return Family::Futures;
    case QMVMarket::Overseas:
    case QMVMarket::Forex:
        return Family::OverseasOrForex;
    default:
        // The index test comes last, so a futures, overseas or forex market keeps its family
        // whatever that test would say.
        return MakeIndexMarket(market) ? Family::Index : Family::Other;
    }
}

struct MenuEntry
{
    int id;
    const char* name;
};

constexpr MenuEntry kFuturesMenu[] = {{QMVPaimingCmd::Reverse, "逆序"},
                                      {QMVPaimingCmd::Rise, "涨幅"},
                                      {QMVPaimingCmd::Swing, "振幅"},
                                      {QMVPaimingCmd::Volume, "成交量"},
                                      {QMVPaimingCmd::Position, "总持仓"}};
constexpr MenuEntry kOverseasMenu[] = {
    {QMVPaimingCmd::Reverse, "逆序"}, {QMVPaimingCmd::Rise, "涨幅"}, {QMVPaimingCmd::Swing, "振幅"}};
constexpr MenuEntry kIndexMenu[] = {{QMVPaimingCmd::Reverse, "逆序"},
                                    {QMVPaimingCmd::Rise, "涨幅"},
                                    {QMVPaimingCmd::Swing, "振幅"},
                                    {QMVPaimingCmd::Volume, "成交量"},
                                    {QMVPaimingCmd::Amount, "总持仓"}};
// The turnover rate must stay the last entry, because MenuOf leaves it out for bonds by dropping
// the final element.
constexpr MenuEntry kStockMenu[] = {{QMVPaimingCmd::Reverse, "逆序"},    {QMVPaimingCmd::Rise, "涨幅"},
                                    {QMVPaimingCmd::Swing, "振幅"},      {QMVPaimingCmd::Volume, "成交量"},
                                    {QMVPaimingCmd::VolRatio, "量比"},   {QMVPaimingCmd::Amount, "总值"},
                                    {QMVPaimingCmd::OrderRatio, "委比"}, {QMVPaimingCmd::Turnover, "换手率"}};

std::span<const MenuEntry> MenuOf(uint16_t market)
{
    switch (FamilyOf(market))
    {
    case Family::Futures:
        return kFuturesMenu;
    case Family::OverseasOrForex:
        return kOverseasMenu;
    case Family::Index:
        return kIndexMenu;
    case Family::Other:
        break;
    }
    // Bonds (kind 3) have no turnover rate.
    if (MakeSubMarket(market) == QMVMarket::KindBond)
        return std::span(kStockMenu).first(std::size(kStockMenu) - 1);
    return kStockMenu;
}

// Columns of items 1 to 7 by family; item 275 and any other item apart.
struct ItemColumns
{
    // Indexed by item minus 1; item 0 has no slot and gets kDefaultCol.
    int col[7];
};
constexpr ItemColumns kFuturesCols{{10070, 10171, 10057, 10172, 10057, 10057, 10057}};
constexpr ItemColumns kOverseasCols{{10070, 10057, 10057, 10057, 10057, 10057, 10057}};
constexpr ItemColumns kIndexCols{{10070, 10051, 10057, 10067, 10057, 10057, 10057}};
constexpr ItemColumns kStockCols{{10070, 10051, 10060, 10067, 10071, 10122, 10083}};

constexpr int kDefaultCol = 10057;

} // namespace

int QMVPaimingItem::GetPaimingMenu(QMVCMenuData* menu, uint16_t nMarketType)
{
    if (!menu)
        return 0;
    // Entries are added to whatever the menu holds, so the returned count can exceed the number
    // added.
    for (const auto& entry : MenuOf(nMarketType))
        menu->AppendMenu(QMVMenuType::Leaf, uint32_t(entry.id), QString::fromUtf8(entry.name));
    return menu->GetCount();
}

int QMVPaimingItem::GetPaimingMenuComm(QMVCMenuData* menu)
{
    if (!menu)
        return 0;
    menu->AppendMenu(QMVMenuType::Leaf, QMVPaimingCmd::Forward, QStringLiteral("正序"));
    menu->AppendMenu(QMVMenuType::Leaf, QMVPaimingCmd::Reverse, QStringLiteral("逆序"));
    return menu->GetCount();
}

int QMVPaimingItem::CalPaimingItem(int nItem, uint16_t nMarket)
{
    const int kind = MakeSubMarket(nMarket);
    switch (FamilyOf(nMarket))
    {
    case Family::Futures:
    case Family::Index:
        // Item 3 is not offered here, so it falls back to 0, as does anything above 4.
        return nItem == 0 || nItem == 1 || nItem == 2 || nItem == 4 ? nItem : 0;
    case Family::OverseasOrForex:
        return nItem == 0 || nItem == 1 ? nItem : 0;
    case Family::Other:
        break;
    }
    if (nItem >= 0 && nItem <= 5)
        return nItem;
    // Bonds lose item 6 to match their menu, which has no turnover entry.
    if (nItem == 6 && kind != QMVMarket::KindBond)
        return nItem;
    if (nItem == 4104 && kind != QMVMarket::KindBond && kind != 10)
        return nItem;
    return 0;
}

int QMVPaimingItem::GetPaimingCol(int nItem, uint16_t nMarket)
{
    // Column ids pass through before any market check, both ends included, so 10202 comes back as
    // it is.
    if (nItem >= 10000 && nItem <= 10202)
        return nItem;
    const Family family = FamilyOf(nMarket);
    if (nItem == 275)
        return family == Family::Index || family == Family::Other ? 10058 : kDefaultCol;
    // Guards the table index below. Item 0, the rise ranking, also ends here and is requested by
    // column 10057.
    if (nItem < 1 || nItem > 7)
        return kDefaultCol;
    const int kind = MakeSubMarket(nMarket);
    switch (family)
    {
    case Family::Futures:
        return kFuturesCols.col[nItem - 1];
    case Family::OverseasOrForex:
        return kOverseasCols.col[nItem - 1];
    case Family::Index:
        return kIndexCols.col[nItem - 1];
    case Family::Other:
        break;
    }
    // Repeats the bond exclusion of CalPaimingItem, so an unfiltered item still gets the default
    // column instead of 10122.
    if (nItem == 6 && kind == QMVMarket::KindBond)
        return kDefaultCol;
    if (nItem == 7 && (kind == QMVMarket::KindBond || kind == 10))
        return kDefaultCol;
    return kStockCols.col[nItem - 1];
}

int QMVPaimingItem::CommandToItem(int nCmd, uint16_t nMarket)
{
    // Each command leads to the ranking its label names: "总持仓" of futures
    // is item 4 (open interest), "委比" item 5, "换手率" item 6.
    struct CmdItem
    {
        int cmd;
        int item;
    };
    static constexpr CmdItem kItems[] = {
        {QMVPaimingCmd::Rise, 0},       {QMVPaimingCmd::Swing, 1},    {QMVPaimingCmd::Volume, 2},
        {QMVPaimingCmd::VolRatio, 3},   {QMVPaimingCmd::Amount, 4},   {QMVPaimingCmd::Position, 4},
        {QMVPaimingCmd::OrderRatio, 5}, {QMVPaimingCmd::Turnover, 6},
    };
    // On futures, Position gives item 4, while VolRatio maps to 3 and is filtered to 0; on a bond,
    // Turnover goes from 6 to 0.
    for (const auto& entry : kItems)
        if (entry.cmd == nCmd)
            return CalPaimingItem(entry.item, nMarket);
    // Told apart from 0, which is a valid item. The forward and reverse commands are not in the
    // table and end here.
    return -1;
}

int QMVPaimingItem::GetMarketMenu(QMVCMenuData* menu, uint16_t nMarketType)
{
    (void)nMarketType;
    if (!menu || !g_pDealInitStock)
        return 0;
    struct FamilyMenu
    {
        uint16_t market;
        int mode;
    };
    static constexpr FamilyMenu kFamilies[] = {{QMVMarket::Stock, 1},
                                               {QMVMarket::Futures, 1},
                                               {QMVMarket::HongKong, 1},
                                               {QMVMarket::Forex, 0},
                                               {QMVMarket::Overseas, 0}};
    // With apply code 1 the stock entries replace the whole menu, without a group level; when the
    // load returns nothing, the menu is still cleared.
    if (g_pSystermConfig && g_pSystermConfig->m_nApplyCode == 1)
    {
        QMVCHqDataBuffer name;
        const auto stocks = g_pDealInitStock->LoadMenu(QMVMarket::Stock, 1, &name);
        menu->ClearMenu();
        if (stocks)
            menu->Copy(stocks.get());
        return menu->GetCount();
    }
    for (const auto& family : kFamilies)
    {
        // A new buffer for each family keeps one family's label from reaching the next. Families
        // that load nothing are skipped, so the menu may gain fewer than five groups.
        QMVCHqDataBuffer name;
        auto sub = g_pDealInitStock->LoadMenu(family.market, family.mode, &name);
        if (sub)
            menu->AppendMenu(QMVMenuType::Group, sub,
                             QString::fromUtf8(name.View().data(), qsizetype(name.View().size())));
    }
    return menu->GetCount();
}
