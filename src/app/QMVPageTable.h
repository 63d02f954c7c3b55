#pragma once

#include "app/QMVUITabBar.h"

#include <memory>
#include <optional>

class QMVPageInfoItem;
namespace qmv
{
class NavigationController;
}

// What the page table makes of one tab page.
struct QMVTabPage
{
    // The tab: the root screen in its navigation stack.
    std::unique_ptr<qmv::NavigationController> controller;
    std::shared_ptr<QMVUITabBarItem> item;
    // A trading tab, whose selection waits for its login.
    bool bTrading = false;
};

// The page table: the root screen of a tab by its page id. Nothing for an
// lparam other than 1, for no item, or for a page that gets no tab.
std::optional<QMVTabPage> GetTabBarViewControllerEx(int unused, const QMVPageInfoItem* item, int lparam);
