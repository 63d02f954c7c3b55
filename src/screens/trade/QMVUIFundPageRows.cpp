/*
 * Keeps a constant table that ties fund page ids to functions creating the matching page, and
 * lends it out as a read-only span.
 */
#include "screens/trade/QMVUIFundPageRows.h"

#include "screens/fund/QMVUIFundBaseINSearchView.h"
#include "screens/fund/QMVUIFundBaseOUTSearchView.h"
#include "screens/fund/QMVUIFundOpenAccountView.h"
#include "screens/fund/QMVUIFundPHTypeChangeView.h"
#include "screens/fund/QMVUIFundSearchAccountView.h"
#include "screens/fund/QMVUIFundSearchDRWTView.h"
#include "screens/fund/QMVUIFundSearchGuFenView.h"
#include "screens/fund/QMVUIFundSearchLSCJView.h"
#include "screens/fund/QMVUIFundSearchLSWTView.h"

namespace
{
// Every instantiation has the same function signature, so pages of different classes can share one
// constexpr table.
template <class T>
QMVUIBaseTradeView* Make()
{
    return qmv::make<T>();
}

// Keep the ids ascending. 4013 and 4014 share one row, while 4009 and 4016 to 4019 have none.
constexpr QMVTradePageRow kFundRows[] = {
    {4001, 4001, &Make<QMVUIFundOUTRenGouView>},     {4002, 4002, &Make<QMVUIFundOUTShenGouView>},
    {4003, 4003, &Make<QMVUIFundOUTShuHuiView>},     {4004, 4004, &Make<QMVUIFundINRenGouView>},
    {4005, 4005, &Make<QMVUIFundINShenGouView>},     {4006, 4006, &Make<QMVUIFundINShuHuiView>},
    {4007, 4007, &Make<QMVUIFundSearchDRWTView>},    {4008, 4008, &Make<QMVUIFundSearchWithdrawView>},
    {4010, 4010, &Make<QMVUIFundSearchLSCJView>},    {4011, 4011, &Make<QMVUIFundSearchGuFenView>},
    {4012, 4012, &Make<QMVUIFundSearchAccountView>}, {4013, 4014, &Make<QMVUIFundOpenAccountView>},
    {4015, 4015, &Make<QMVUIFundPHTypeChangeView>},  {4020, 4020, &Make<QMVUIFundSearchLSWTView>},
};
} // namespace

std::span<const QMVTradePageRow> QMVFundPageRows()
{
    // The array is static, so the span stays valid after the return.
    return kFundRows;
}
