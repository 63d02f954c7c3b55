/*
 * Chooses the class of a trading page from its id and builds the page, and separately decides what
 * a menu entry's id leads to. The lookup walks the general and fund rows first, then the margin
 * and futures rows while those pages are switched on, and falls back to the plain query page.
 * Building a page goes through that lookup and writes the shared g_nPageType before the maker
 * runs.
 */
#include "screens/trade/QMVTradePageTable.h"

#include "net/QMVServerListDeal.h"
#include "screens/futures/QMVUIFuturesPageRows.h"
#include "screens/margin/QMVUIRZRQPageRows.h"
#include "screens/trade/QMVUIBaseSearchAccountListView.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUIBaseSearchViewEx.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "screens/trade/QMVUIFundPageRows.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "screens/trade/QMVUIStockBankCardTrans.h"
#include "screens/trade/QMVUIStockTradeChangePWView.h"
#include "ui/QMVUIGlobals.h"

#include <array>
#include <vector>

namespace
{
// Each instantiation is an ordinary function, so its address can stand in a constexpr row.
template <class T>
QMVUIBaseTradeView* Make()
{
    return qmv::make<T>();
}

// A page id without a class of its own: a plain query page, an empty grid
// and toolbar that send nothing (its gate answers false for page id -1).
constexpr QMVTradePageMaker kPlainPage = &Make<QMVUIBaseSearchView>;

// One row for each page id range with a class of its own.
constexpr auto kRows = std::to_array<QMVTradePageRow>({
    {3803, 3803, &Make<QMVUIStockBuyView>},
    {3804, 3804, &Make<QMVUIStockSaleView>},
    {3805, 3805, &Make<QMVUISearchWithdrawView>},
    {3807, 3807, &Make<QMVUIStockTradeChangePWView>},
    {3808, 3808, &Make<QMVUIStockBankCardTrans>},
    {3809, 3809, &Make<QMVUIStockBankCardTransDealer>},
    {3810, 3810, &Make<QMVUIStockBankCardTransHistory>},
    {3811, 3811, &Make<QMVUIStockBankCardTransBalance>},
    {3814, 3814, &Make<QMVUISearchFundView>},
    {3815, 3815, &Make<QMVUIStockBankCardTrans>},
    {3816, 3816, &Make<QMVUISearchFundView>},
    {3817, 3818, &Make<QMVUIStockBankCardTrans>},
    {3819, 3819, &Make<QMVUIDFStockBankCardTransHistoryView>},
    {3820, 3820, &Make<QMVUIStockBankCardTrans>},
    {3821, 3821, &Make<QMVUISearchFundView>},
    {3822, 3822, &Make<QMVUISearchStockView>},
    {3823, 3823, &Make<QMVUISearchDRWTView>},
    {3824, 3824, &Make<QMVUISearchDRCJView>},
    {3825, 3825, &Make<QMVUISearchGDZLView>},
    {3826, 3826, &Make<QMVUISearchLSCJView>},
    {3827, 3827, &Make<QMVUISearchPHView>},
    {3828, 3828, &Make<QMVUISearchFundLSView>},
    {3829, 3829, &Make<QMVUISearchJGView>},
});

constexpr std::array<int, 7> kCommands{3801, 3802, 4201, 4205, 4468, 4469, 4600};
} // namespace

std::span<const QMVTradePageRow> QMVTradePageRows()
{
    // The fund pages' rows follow the others: their ids are above them all.
    static const std::vector<QMVTradePageRow> rows = []
    {
        // The joined list is built once, on the first call, and not changed afterwards, so the
        // returned span stays valid.
        std::vector<QMVTradePageRow> all(std::begin(kRows), std::end(kRows));
        const std::span<const QMVTradePageRow> fund = QMVFundPageRows();
        all.insert(all.end(), fund.begin(), fund.end());
        return all;
    }();
    return rows;
}

QMVTradePageMaker QMVTradePageMakerOf(int pageId)
{
    // The first matching row wins: a row here hides a margin or futures row for the same id.
    for (const auto& row : QMVTradePageRows())
        if (pageId >= row.first && pageId <= row.last)
            return row.make;
    if (QMVRZRQPagesOn())
        for (const auto& row : QMVRZRQPageRows())
            if (pageId >= row.first && pageId <= row.last)
                return row.make;
    if (QMVFuturesPagesOn())
        for (const auto& row : QMVFuturesPageRows())
            if (pageId >= row.first && pageId <= row.last)
                return row.make;
    return kPlainPage;
}

std::unique_ptr<QMVUIBaseTradeView> QMVTradeMakePage(int pageId, const QRect& frame)
{
    const QMVTradePageMaker maker = QMVTradePageMakerOf(pageId);
    // The plain page is recognised by its maker's address, so a row naming that same maker would
    // also get page id -1.
    const int id = maker == kPlainPage ? -1 : pageId;
    g_nPageType = static_cast<uint32_t>(id);
    std::unique_ptr<QMVUIBaseTradeView> page(maker());
    page->setFrame(frame);
    page->setPageType(id);
    return page;
}

QMVTradeMenuRoute QMVTradeRouteMenu(int entryId)
{
    using Route = QMVTradeMenuRoute;
    if (entryId == -1)
        return {};
    // Tested before the ranges, since 3801, 3802, 4201, 4205 and 4600 also lie inside them and
    // would otherwise open as pages.
    for (int command : kCommands)
        if (entryId == command)
            return {Route::Command, 0, 0};
    if (entryId >= 3801 && entryId <= 4199)
        return {Route::Page, QMVTradeLoginKind::Stock, QMVTradeLoginKind::Stock};
    if (entryId >= 4201 && entryId <= 4299)
        return {Route::Page, QMVTradeLoginKind::Futures, QMVTradeLoginKind::Futures};
    // The margin pages test the stock login and ask for the margin one.
    if (entryId >= 4551 && entryId <= 4602)
        return {Route::Page, QMVTradeLoginKind::Stock, QMVTradeLoginKind::Margin};
    // Ids outside the three ranges, such as 4301, become pages without a login test at this point.
    return {Route::Page, 0, 0};
}
