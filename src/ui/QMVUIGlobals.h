#pragma once

#include "foundation/QMVStockRecords.h"

#include <QPointer>

#include <cstdint>
#include <vector>

namespace qmv
{
class Screen;
class NavigationController;
} // namespace qmv

class QMVUIProgressView;
class QMVUINewsBar;

// The skin of titles, navigation buttons, tables, cells and form rows: 1 (the
// start value) selects the dark image set and colours, any other value the
// white set, whose images carry "white" or "White" before ".png".
extern int g_nQMVBlackTitle;

// The screen in front: set by the tab selection and by screens as they appear;
// empty while none is.
extern QPointer<qmv::Screen> g_pCurrentShowVC;

// The navigation stack of the selected tab; empty while none exists.
extern QPointer<qmv::NavigationController> g_navigationController;

// The page id of the trading view being built or shown; the form rows of page
// 4560 have heights of their own.
extern uint32_t g_nPageType;

// The one busy overlay while it is on show, else empty. Only the progress
// operations of the screen and view bases make, count and clear it.
extern QPointer<QMVUIProgressView> g_pNewProgress;

// The one scrolling news bar, made by the first screen that lays one out and
// moved into whichever screen shows one.
extern QPointer<QMVUINewsBar> g_pScrollNews;

// The keyboard shortcut list of the stock search.
extern std::vector<StockInitInfo> g_ayKeyboard;
// The stocks of the last code-search reply, through which the stock screens
// step for the previous and next stock, and the position of the one on show
// (-1 for none).
extern std::vector<StockUserInfo> g_pCurShowData;
extern int g_nCurrentSelected;
// Set after an index key of the search, cleared by a search reply; while set
// the stock screens do not step through g_pCurShowData.
extern bool m_bShangShenzheng;
