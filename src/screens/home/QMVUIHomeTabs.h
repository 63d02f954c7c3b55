#pragma once

#include "foundation/QMVStockRecords.h"

#include <QString>

#include <cstdint>

class QMVUIReportViewController;

// The home page's ways into the other tabs, found by their titles.
namespace QMVHomeTabs
{
inline const QString kUserStock = QStringLiteral("我的自选");
inline const QString kMarket = QStringLiteral("股票市场");
inline const QString kTrade = QStringLiteral("股票交易");

// The list screen at the root of the tab of the title, or null (no such
// tab, or a tab that is not a list screen in a navigation stack).
QMVUIReportViewController* ListScreenOfTab(const QString& title);
// Whether a tab of the title exists.
bool HaveTab(const QString& title);
// Brings the tab forward, the screen's tab gate permitting.
void ShowTab(const QString& title);
// The market tab, which opens the left-menu entry (0: none) when next shown.
void OpenMarketMenu(uint32_t menuID);
// The watch-list tab, which shows the stock when its list next arrives.
void OpenUserStock(const StockUserInfo& stock);
} // namespace QMVHomeTabs
