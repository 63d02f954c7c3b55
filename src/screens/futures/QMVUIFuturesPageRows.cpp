/*
 * Ties the futures menu's page ids to the functions that build their screens, and keeps the switch
 * that says whether those pages stand. The two don't touch: the table is handed out whole whatever
 * the switch says, so honouring it is left to the caller.
 */
#include "screens/futures/QMVUIFuturesPageRows.h"

#include "screens/futures/QMVUIFuturesViews.h"

namespace
{
// Each instantiation is a plain function, so its address can sit in the constant table below.
template <class T>
QMVUIBaseTradeView* Make()
{
    return qmv::make<T>();
}

bool g_bFuturesPages = false;

constexpr QMVTradePageRow kFuturesRows[] = {
    {4204, 4204, &Make<QMVUIFuturesBSView>},                 // 期货委托
    {4206, 4206, &Make<QMVUIFuturesWithDrawView>},           // 委托撤单
    {4219, 4219, &Make<QMVUIFuturesSeachAccountView>},       // 查询账户
    {4220, 4220, &Make<QMVUIFuturesInquireReckoningView>},   // 期货帐单
    {4221, 4221, &Make<QMVUIFuturesReckoningAffirmView>},    // 帐单确认
    {4222, 4222, &Make<QMVUIFuturesInquireHisTransferView>}, // 转帐流水
    {4223, 4223, &Make<QMVUIFuturesInquireFundView>},        // 查询资金
    {4224, 4224, &Make<QMVUIFuturesInquireDealView>},        // 当日成交
    {4225, 4225, &Make<QMVUIFuturesInquireEntrustView>},     // 当日委托
    {4226, 4226, &Make<QMVUIFuturesInquireHoldView>},        // 查询持仓
    {4227, 4227, &Make<QMVUIFuturesInquireHistoryView>},     // 资金流水
    {4228, 4228, &Make<QMVUIFuturesInquireDealHistoryView>}, // 历史成交
    {4229, 4229, &Make<QMVUIFuturesInquireBankView>},        // 查询银行账号
};
} // namespace

bool QMVFuturesPagesOn()
{
    return g_bFuturesPages;
}

void QMVFuturesSetPagesOn(bool on)
{
    g_bFuturesPages = on;
}

// The span views static storage, so it stays valid after the call.
std::span<const QMVTradePageRow> QMVFuturesPageRows()
{
    return kFuturesRows;
}
