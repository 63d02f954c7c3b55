#include "screens/search/QMVStockQueryFront.h"

#include "foundation/QMVCSystermConfig.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

namespace QMVStockQueryFront
{

bool IsReport()
{
    return false;
}

void ReloadWatchList() {}

void ShowIndex(const StockUserInfo& stock)
{
    (void)stock;
}

} // namespace QMVStockQueryFront
