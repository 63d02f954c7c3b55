#pragma once

#include <cstdint>

class QMVCMenuData;
namespace qmv
{
class NavigationController;
class Screen;
} // namespace qmv

// Page ids of the tabs and screens.
namespace QMVPageID
{
constexpr uint32_t Quote1 = 0x1;
constexpr uint32_t Quote2 = 0x2;
constexpr uint32_t Quote4 = 0x4;
constexpr uint32_t Quote8 = 0x8;
constexpr uint32_t Quote10 = 0x10;
constexpr uint32_t Quote20 = 0x20;
constexpr uint32_t Quote40 = 0x40;
constexpr uint32_t Quote8000 = 0x8000;
constexpr uint32_t Quote40000 = 0x40000;
constexpr uint32_t Home = 0x14;
constexpr uint32_t NoTab = 0x80;
constexpr uint32_t StockTrade = 0x100;
constexpr uint32_t FundTrade = 0x200;
constexpr uint32_t FuturesTrade = 0x400;
constexpr uint32_t OtherTrade = 0x800;
constexpr uint32_t MarginTrade = 0x1000000;
constexpr uint32_t Info = 0x1000;
constexpr uint32_t Info2 = 0x10001;
constexpr uint32_t Plain = 0x2000;
constexpr uint32_t Service = 0x4000;
constexpr uint32_t ListNone = 0x300001;
constexpr uint32_t ListStocks = 0x300004;
constexpr uint32_t ListFunds = 0x300008;
constexpr uint32_t ListBlocks = 0x300020;
constexpr uint32_t ListHongKong = 0x300040;

constexpr bool IsQuotePage(uint32_t id)
{
    return id == Quote1 || id == Quote2 || id == Quote4 || id == Quote8 || id == Quote10 || id == Quote20 ||
           id == Quote40 || id == Quote8000 || id == Quote40000;
}
} // namespace QMVPageID

// The left menu of every page, by its page id. Class operations only.
class QMVUIPageProperty
{
public:
    // Empties the menu and fills it for the page id; nothing for null.
    static void GetReportMarket(uint32_t nPageID, QMVCMenuData* menu);
    static bool isHorScreen() { return true; }
    // The navigation stack at the index of a tab or navigation container;
    // null outside the list, for anything but a navigation stack, or for no
    // container.
    static qmv::NavigationController* GetNavigationControl(const qmv::Screen* container, int32_t nMode);
};
