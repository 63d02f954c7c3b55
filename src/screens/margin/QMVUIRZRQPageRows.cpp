/*
 * Ties margin page ids to the functions that build their screens and names the pages offered by
 * the credit sub-menu. A menu entry carries only an id, so it leads to a screen through the row
 * whose range holds that id. Both tables are constants handed out as spans, and the settings
 * switch is a separate question: the spans have the same content whether it is on or off.
 */
#include "screens/margin/QMVUIRZRQPageRows.h"

#include "foundation/QMVCSystermConfig.h"
#include "screens/margin/QMVUISearchRZRQViews.h"
#include "screens/margin/QMVUIStockRZRQBankCardTrans.h"
#include "screens/margin/QMVUIStockRZRQBuyView.h"
#include "screens/margin/QMVUIStockRZRQFundReturnView.h"
#include "screens/margin/QMVUIStockRZRQHZView.h"
#include "screens/margin/QMVUIStockRZRQVotingView.h"
#include "screens/margin/QMVUIStockTradeRZRQChangePWView.h"

namespace
{
// Returns the base pointer so that each instantiation has the same signature and its address fits
// the table. T must therefore derive from QMVUIBaseTradeView.
template <class T>
QMVUIBaseTradeView* Make()
{
    return qmv::make<T>();
}

// A row covers its first to its last id, both included: 4567 lies in 4566 to 4568 and so gets the
// funds view. Keep the ranges apart and ascending when adding a row.
constexpr QMVTradePageRow kMarginRows[] = {
    {4552, 4552, &Make<QMVUIStockRZRQBuyView>},
    {4553, 4553, &Make<QMVUIStockRZRQSaleView>},
    {4554, 4554, &Make<QMVUIStockRZRQBuyView>},
    {4555, 4555, &Make<QMVUIStockRZRQSaleView>},
    {4556, 4556, &Make<QMVUIStockRZRQBuyView>},
    {4557, 4557, &Make<QMVUIStockRZRQSaleView>},
    {4559, 4559, &Make<QMVUIStockRZRQStockReturnView>},
    {4560, 4560, &Make<QMVUIStockRZRQHZView>},
    {4561, 4561, &Make<QMVUISearchRZRQWithdrawView>},
    {4562, 4562, &Make<QMVUISearchRZRQFundView>},
    {4563, 4563, &Make<QMVUISearchRZRQStockView>},
    {4564, 4564, &Make<QMVUISearchRZRQDRWTView>},
    {4565, 4565, &Make<QMVUISearchRZRQDRCJView>},
    {4566, 4568, &Make<QMVUISearchRZRQFundView>},
    {4570, 4570, &Make<QMVUIStockRZRQFundReturnView>},
    {4572, 4572, &Make<QMVUIStockRZRQVotingView>},
    {4573, 4573, &Make<QMVUISearchRZRQCreditAssetView>},
    {4574, 4574, &Make<QMVUISearchRZRQCreditContactView>},
    {4575, 4575, &Make<QMVUISearchRZRQCreditStockView>},
    {4576, 4576, &Make<QMVUISearchRZRQDBPView>},
    {4577, 4577, &Make<QMVUISearchRZRQFinanceBDQView>},
    {4580, 4580, &Make<QMVUIStockRZRQBankCardTrans>},
    {4581, 4581, &Make<QMVUIStockRZRQBankCardTransDealer>},
    {4582, 4582, &Make<QMVUIStockRZRQBankCardTransHistory>},
    {4583, 4583, &Make<QMVUIStockRZRQBankCardTransBalance>},
    {4585, 4585, &Make<QMVUIStockTradeRZRQChangePWView>},
    {4587, 4587, &Make<QMVUISearchRZRQLSCJView>},
    {4601, 4601, &Make<QMVUISearchRZRQGDZLView>},
};

// Each id here needs a row in kMarginRows; 4559, for example, is built as the stock return view.
constexpr QMVTradeMenuEntry kMore[] = {
    {"直接还券", 4559},       {"现金还款", 4570},       {"担保品划转", 4560},   {"投票", 4572},
    {"信用银行转证券", 4580}, {"信用证券转银行", 4581}, {"信用转账流水", 4582}, {"信用查询余额", 4583},
    {"信用资产", 4573},       {"信用合约", 4574},       {"可融券源", 4575},     {"担保证券", 4576},
    {"融资标的", 4577},       {"历史成交", 4587},       {"股东资料", 4601},
};
} // namespace

bool QMVRZRQPagesOn()
{
    // The pointer is tested first, so a configuration not yet created counts as margin pages off.
    return g_pSystermConfig && g_pSystermConfig->m_bSupportRZRQ;
}

std::span<const QMVTradePageRow> QMVRZRQPageRows()
{
    return kMarginRows;
}

std::span<const QMVTradeMenuEntry> QMVRZRQMoreEntries()
{
    return kMore;
}
