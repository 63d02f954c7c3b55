#include "foundation/QMVMarketType.h"
#include "net/QMVCCommDataManager.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/stock/QMVUIFinanceView.h"
#include "screens/stock/QMVUIHqListInfoView.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "screens/stock/QMVUIStockTechView.h"
#include "screens/stock/QMVUIStockTrendViewEx.h"

#include <cstring>
#include <optional>

namespace
{
enum class ViewKind
{
    Tech,
    Trend,
    Detail,
    Finance,
    Info,   // the news pane; its mode is the list kind
    HqList, // the Level-2 list
};

// One page type: the view it makes, its display mode, whether it hides the
// loading animation and which fixed index it holds. The news panes (4 and
// 6) hear no quotes: they take no delegate and no registration.
struct PageRow
{
    int pageType;
    ViewKind kind;
    uint32_t mode;
    bool hiddenTimer;
    int fixedIndex; // -1 for none
};

constexpr PageRow kPages[] = {
    {1, ViewKind::Tech, 0, false, -1},     {2, ViewKind::Trend, 0, false, -1},    {3, ViewKind::Detail, 2, false, -1},
    {4, ViewKind::Info, 0, false, -1},     {5, ViewKind::Finance, 2, false, -1},  {6, ViewKind::Info, 1, false, -1},
    {7, ViewKind::Detail, 3, true, -1},    {8, ViewKind::Trend, 0, false, 0},     {9, ViewKind::Trend, 0, false, 1},
    {10, ViewKind::Tech, 0, false, -1},    {11, ViewKind::Trend, 0, false, -1},   {12, ViewKind::Detail, 9, true, -1},
    {13, ViewKind::Detail, 20, true, -1},  {14, ViewKind::Detail, 14, false, -1}, {15, ViewKind::Detail, 7, true, -1},
    {16, ViewKind::Tech, 0, false, 0},     {17, ViewKind::Tech, 0, false, 1},     {50, ViewKind::Detail, 16, false, -1},
    {51, ViewKind::Detail, 19, true, -1},  {52, ViewKind::Detail, 17, false, -1}, {53, ViewKind::Detail, 18, false, -1},
    {54, ViewKind::HqList, 21, false, -1}, {55, ViewKind::HqList, 22, false, -1},
};

const PageRow* RowOf(int pageType)
{
    for (const PageRow& row : kPages)
        if (row.pageType == pageType)
            return &row;
    return nullptr;
}

QMVUIBaseHQView* MakeView(const PageRow& row)
{
    switch (row.kind)
    {
    case ViewKind::Tech:
        return qmv::make<QMVUIStockTechView>();
    case ViewKind::Trend:
        return qmv::make<QMVUIStockTrendViewEx>();
    case ViewKind::Detail:
    {
        auto* detail = qmv::make<QMVUIStockDetailView>();
        detail->setM_ShowNowAndTrace(row.mode);
        return detail;
    }
    case ViewKind::Finance:
    {
        // The finance page's menu id goes in before the display mode.
        auto* finance = qmv::make<QMVUIFinanceView>();
        finance->setNMenuID(QMVQuoteMenu::Finance);
        finance->setM_ShowNowAndTrace(row.mode);
        return finance;
    }
    case ViewKind::Info:
    {
        auto* info = qmv::make<QMVUIBaseInfoView>();
        info->setInfoType(int32_t(row.mode));
        return info;
    }
    case ViewKind::HqList:
    {
        auto* list = qmv::make<QMVUIHqListInfoView>();
        list->setM_ShowNowAndTrace(row.mode);
        return list;
    }
    }
    return nullptr;
}
} // namespace

std::unique_ptr<QMVUIBaseView> QMVUIMutilHQViews::MakeBaseView(int pageType, const QRect& frame,
                                                               const std::function<void(QMVUIBaseHQView&)>& setDelegate)
{
    const PageRow* row = RowOf(pageType);
    if (!row)
        return nullptr;
    std::unique_ptr<QMVUIBaseHQView> view(MakeView(*row));
    view->setPageType(pageType);
    const bool quotes = row->kind != ViewKind::Info;
    if (setDelegate && quotes)
        setDelegate(*view);
    // The frame is the caller's to set; the window is built over it.
    view->NewDispObject({frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()}, false);
    if (row->hiddenTimer)
        view->setHiddenTimerView(true);
    if (quotes && g_pComm && view->GetMsgWndComm())
        g_pComm->Add(view->GetMsgWndComm());
    if (row->fixedIndex >= 0)
    {
        // After the registration: the index goes out with the view's next request.
        const StockUserInfo index = GetFixedStockUserInfo(row->fixedIndex);
        view->SetStock(&index);
    }
    return view;
}

StockUserInfo QMVUIMutilHQViews::GetFixedStockUserInfo(int index)
{
    StockUserInfo stock{};
    const bool shanghai = index == 0;
    stock.m_ciStockCode.m_cCodeType = shanghai ? QMVMarket::ShanghaiStock : QMVMarket::ShenzhenStock;
    SetCodeText(stock.m_ciStockCode, shanghai ? "1A0001" : "2A01");
    SetStockInfoName(shanghai ? "上证指数" : "深证成指", &stock);
    std::strncpy(stock.m_cShortPyjc, shanghai ? "SZZS" : "SZCZ", sizeof stock.m_cShortPyjc - 1);
    return stock;
}
