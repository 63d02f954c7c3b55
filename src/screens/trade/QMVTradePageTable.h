#pragma once

#include <QRect>

#include <memory>
#include <span>

class QMVUIBaseTradeView;

// Makes a new trading page of one class, not yet framed (qmv::make<T>()).
using QMVTradePageMaker = QMVUIBaseTradeView* (*)();

// One row of the trade page table: the page ids, both ends included, whose
// page is of one class.
struct QMVTradePageRow
{
    int first;
    int last;
    QMVTradePageMaker make;
};

// The rows of the page table, in id order. Ids without a row get the plain
// query page with page id -1.
std::span<const QMVTradePageRow> QMVTradePageRows();

// The maker of a page id's class; the plain query page's for an id without a
// row of its own.
QMVTradePageMaker QMVTradePageMakerOf(int pageId);

// Makes the page of the id for the frame: g_nPageType is set to the id (-1
// for the plain page) before the page is made, since the page chooses its
// query while it takes its first frame; its pageType is set after. Never null.
std::unique_ptr<QMVUIBaseTradeView> QMVTradeMakePage(int pageId, const QRect& frame);

// What the trading workspace does with a menu entry's id.
struct QMVTradeMenuRoute
{
    enum Action
    {
        Nothing, // -1
        Command, // sent to the shell with wParam 1, lParam 0
        Page,    // a trading page, after the login test when loginTest is not 0
    };
    Action action = Nothing;
    int loginTest = 0; // the login kind tested before the page is made; 0 none
    int loginAsk = 0;  // the login kind asked for when the test fails
};
QMVTradeMenuRoute QMVTradeRouteMenu(int entryId);
