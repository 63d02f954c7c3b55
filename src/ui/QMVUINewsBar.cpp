#include "ui/QMVUINewsBar.h"

#include "foundation/QMVCSystermConfig.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/QMVUIBaseHQView.h"

void QMVUINewsBar::AddTickerCodes(std::vector<CodeInfo>& codes) const
{
    if (!g_pSystermConfig || !g_pSystermConfig->m_bSupportHQPMD)
        return;
    const QMVUIBaseHQView* ticker = m_pHQScrol();
    const QMVCMsgWnd* window = ticker ? ticker->GetMsgWnd() : nullptr;
    if (!window)
        return;
    std::vector<StockUserInfo> stocks;
    window->GetStockList(stocks);
    for (const auto& stock : stocks)
        codes.push_back(stock.m_ciStockCode);
}
