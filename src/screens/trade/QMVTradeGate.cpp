/*
 * Looks up the login kind a trading page id needs and tests it, answering a missing login with
 * either the login screen or a logged-out message.
 */
#include "screens/trade/QMVTradeGate.h"

#include "foundation/QMVVugMsgBox.h"
#include "net/QMVServerListDeal.h"
#include "trade/QMVBaseJYComm.h"
#include "ui/QMVUIShell.h"

namespace
{

struct PageRange
{
    int32_t first;
    int32_t last;
    int kind;
};

// Bounds inclusive.
constexpr PageRange kRanges[] = {
    {3801, 4199, 1}, {4201, 4299, 4}, {4301, 4349, 1}, {4451, 4549, 8}, {4551, 4602, 1}, {4604, 4622, 1},
};

} // namespace

int QMVTradeLoginKindOfPage(int32_t pageType)
{
    for (const PageRange& range : kRanges)
        if (pageType >= range.first && pageType <= range.last)
            return range.kind;
    // Ids in the gaps between the ranges, such as 4200, 4300 and 4603, end here too.
    return 0;
}

bool QMVTradeCanTrade(int32_t pageType, bool askLogin, qmv::Screen* screen)
{
    const int kind = QMVTradeLoginKindOfPage(pageType);
    if (kind == 0)
        return false;
    if (QMVServerListDeal::IsTradeLogin(kind))
        return true;
    if (askLogin)
    {
        // Whatever the login screen leads to, this call still answers false.
        if (QMVUIShell* shell = QMVGetUIShell())
            shell->StockTradeLogin(screen, uint32_t(kind));
    }
    else
    {
        VugMsgBox(QMVTradeText::Title, QMVTradeText::LoggedOut);
    }
    return false;
}
