/*
 * Builds the left menu for a page id and finds the navigation stack at an index of a container.
 * GetReportMarket empties the caller's menu, then fills it either from the fixed tables of names
 * and ids or from the market and block menus that g_pDealInitStock supplies. Fixed rows go through
 * AppendLeaves, supplied menus mostly through CopyItems into groups made here. The login,
 * configuration and market globals may be null; the rows that depend on them are then left out or
 * their groups stay empty.
 */
#include "app/QMVUIPageProperty.h"

#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "platform/Navigation.h"
#include "platform/TabController.h"
#include "quote/core/QMVCDealInitStock.h"
#include "screens/margin/QMVUIRZRQPageRows.h"
#include "trade/QMVJYFundTradeComm.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradePageKind.h"
#include "ui/QMVUIFuncNumbers.h"

#include <QString>

#include <memory>

namespace
{

// One fixed menu row. The name is UTF-8 text and the id is what the finished leaf carries, except
// for kMultiAccount, which AppendLeaves replaces.
struct Entry
{
    const char* name;
    uint32_t id;
};

// Rows shown only with several accounts at once.
constexpr uint32_t kMultiAccount = 0xFFFFFFFF;

// Table order is menu order. The stock rows are split into head and tail so that the depository
// group can stand between them.
constexpr Entry kStockHead[] = {
    {"买入", QMVTradePage::Buy}, {"卖出", QMVTradePage::Sell}, {"撤单", QMVTradePage::WithDraw},
    {"查询资金", 3821},          {"查询股票", 3822},           {"当日委托", 3823},
    {"当日成交", 3824},          {"银行转证券", 3808},         {"证券转银行", 3809},
    {"转账流水", 3810},          {"查询余额", 3811},           {"历史成交", 3826},
    {"查询配号", 3827},          {"查询流水", 3828},           {"查询交割", 3829},
};
// Multi-bank depository, for an account that has it.
constexpr Entry kStockDepository[] = {
    {"银行转证券", 3817}, {"证券转银行", 3818}, {"转账流水", 3819}, {"查询余额", 3820},
    {"资金归集", 3814},   {"资金内转", 3815},   {"调拨流水", 3816},
};
constexpr Entry kStockTail[] = {
    {"股东资料", 3825},
    {"修改密码", 3807},
    {"重新登录", QMVFunc::TradeLogin},
    {"多账户登录", kMultiAccount},
    {"登出账号", QMVFunc::TradeLogout},
};
constexpr Entry kFund[] = {
    {"基金认购", QMVFundPage::OutSubscribe},
    {"基金申购", QMVFundPage::OutPurchase},
    {"基金赎回", QMVFundPage::OutRedeem},
    {"场内基金认购", QMVFundPage::InSubscribe},
    {"场内基金申购", QMVFundPage::InPurchase},
    {"场内基金赎回", QMVFundPage::InRedeem},
    {"当日委托", 4007},
    {"撤销委托", 4008},
    {"历史成交", 4010},
    {"持仓基金", 4011},
    {"开户基金", 4012},
    {"基金开户", 4013},
    {"分红方式设置", 4015},
    {"历史委托", 4020},
    {"多帐户登录", kMultiAccount},
    {"登出账号", QMVFunc::TradeLogout},
};
constexpr Entry kFutures[] = {
    {"期货委托", 4204},     {"委托撤单", 4206}, {"修改密码", 4202}, {"卡转证券", 4230}, {"证券转卡", 4231},
    {"查询账户", 4219},     {"期货帐单", 4220}, {"帐单确认", 4221}, {"转帐流水", 4222}, {"查询资金", 4223},
    {"当日成交", 4224},     {"当日委托", 4225}, {"查询持仓", 4226}, {"资金流水", 4227}, {"历史成交", 4228},
    {"查询银行账号", 4229}, {"重新登录", 4201}, {"登出账号", 4205},
};
constexpr Entry kOther[] = {
    {"资金余额", 4451}, {"股份查询", 4452}, {"委托买入", 4453}, {"委托卖出", 4454}, {"撤单改单", 4455},
    {"当日委托", 4456}, {"即时成交", 4457}, {"银行服务", 4458}, {"历史资金", 4459}, {"历史委托", 4460},
    {"历史股份", 4461}, {"历史成交", 4462}, {"修改密码", 4463}, {"客户市值", 4464}, {"转账流水", 4465},
    {"卡转证券", 4466}, {"证券转卡", 4467}, {"交易登录", 4468}, {"退出登录", 4469},
};
constexpr Entry kMargin[] = {
    {"普通买入", QMVTradePage::CreditBuy},
    {"普通卖出", QMVTradePage::CreditSell},
    {"融资买入", 4554},
    {"融券卖出", 4555},
    {"买券还券", 4556},
    {"卖券还款", 4557},
    {"委托撤单", QMVTradePage::CreditWithDraw},
    {"资金查询", 4562},
    {"查询客户股票信息", 4563},
    {"当日委托查询", 4564},
    {"当日成交查询", 4565},
    {"资产负债查询", 4566},
    {"融资情况查询", 4567},
    {"融券情况查询", 4568},
    {"密码修改", 4585},
    {"银行转证券", 3808},
    {"证券转银行", 3809},
    {"转账流水", 3810},
};
// Kept apart from kMargin so that the group of further margin pages comes before the login rows.
constexpr Entry kMarginTail[] = {
    {"多帐户登录", kMultiAccount},
    {"登出账号", QMVFunc::TradeLogout},
};
constexpr Entry kFundTypes[] = {
    {"股票型基金", 0x4601}, {"债券型基金", 0x4602},   {"混合型基金", 0x4603},
    {"货币型基金", 0x4604}, {"开放式基金查询", 3462},
};

// A configuration that is not there counts as a single account.
bool MultiAccount()
{
    return g_pSystermConfig && g_pSystermConfig->m_bSupportMultiAccount;
}

// N is deduced from the table, so rows can be added without keeping a count elsewhere.
template <std::size_t N>
void AppendLeaves(QMVCMenuData& menu, const Entry (&entries)[N])
{
    for (const auto& entry : entries)
    {
        if (entry.id == kMultiAccount)
        {
            // The marker is never appended as an id: the row becomes a TradeLogin leaf or
            // disappears. In kStockTail two rows can therefore carry TradeLogin, and just their
            // names differ.
            if (MultiAccount())
                menu.AppendMenu(QMVMenuType::Leaf, QMVFunc::TradeLogin, QString::fromUtf8(entry.name));
            continue;
        }
        menu.AppendMenu(QMVMenuType::Leaf, entry.id, QString::fromUtf8(entry.name));
    }
}

// Appends to target an item of the same type, id and name for each item of
// source; a group so copied refers to the same sub-menu.
void CopyItems(QMVCMenuData& target, const std::shared_ptr<QMVCMenuData>& source)
{
    // With no source the target stays as it is, so a group created for a market without data
    // remains in the menu, titled but empty.
    if (!source)
        return;
    for (const auto& item : source->m_ayMenuInfo)
    {
        if (!item)
            continue;
        // The type is tested as a bit set. A group with a sub-menu gains the Foreign bit in the
        // copy; a group without one is copied by its id like a leaf.
        if ((item->m_nType & QMVMenuType::Group) && item->m_pSubMenu)
            target.AppendMenu(item->m_nType | QMVMenuType::Foreign, item->m_pSubMenu, item->m_strName);
        else
            target.AppendMenu(item->m_nType, item->m_nID, item->m_strName);
    }
}

// The buffer is handed on to LoadMenu, and FamilyMenu reads the market's name from it afterwards.
// Without the market data the buffer is untouched and the null result makes CopyItems do nothing.
std::shared_ptr<QMVCMenuData> MarketMenu(uint16_t market, QMVCHqDataBuffer* name)
{
    return g_pDealInitStock ? g_pDealInitStock->LoadMenu(market, 1, name) : nullptr;
}

std::shared_ptr<QMVCMenuData> SubMenu(QMVCMenuData& parent, const QString& title)
{
    // Callers fill the returned menu after it is attached, so the parent's item has to refer to
    // this same object. The title is kept both on the sub-menu and on the item that opens it.
    auto sub = std::make_shared<QMVCMenuData>();
    sub->m_strName = title;
    parent.AppendMenu(QMVMenuType::Group, sub, title);
    return sub;
}

void QuoteMenu(QMVCMenuData& menu, QMVCHqDataBuffer* name)
{
    menu.AppendMenu(QMVMenuType::Leaf, QMVFunc::UserStock, QStringLiteral("我的自选"));
    menu.AppendMenu(QMVMenuType::Leaf, QMVFunc::MainIndices, QStringLiteral("大盘指数"));
    menu.AppendMenu(QMVMenuType::Leaf, QMVFunc::WorldIndices, QStringLiteral("国际指数"));
    // The two arguments may be evaluated in either order, which is harmless since neither uses the
    // other's result. The temporary pointer from SubMenu lives until the whole call ends.
    CopyItems(*SubMenu(menu, QStringLiteral("沪深股市")), MarketMenu(QMVMarket::Stock, name));
    auto futures = SubMenu(menu, QStringLiteral("期货市场"));
    struct Exchange
    {
        const char* name;
        uint16_t market;
    };
    constexpr Exchange kExchanges[] = {
        {"上海商品", 0x4200}, {"郑州商品", 0x4300}, {"大连商品", 0x4100}, {"中金所", 0x4500}};
    // One nested group per exchange, so the futures entries sit a level deeper than those of the
    // other markets.
    for (const auto& exchange : kExchanges)
        CopyItems(*SubMenu(*futures, QString::fromUtf8(exchange.name)), MarketMenu(exchange.market, name));
    auto hongKong = SubMenu(menu, QStringLiteral("港股市场"));
    if (g_pDealInitStock)
    {
        // The block group is asked for by name. Its entries come first; the two fixed leaves after
        // them appear even when there is no market data.
        const QMVCHqDataBuffer group("港股板块");
        CopyItems(*hongKong, g_pDealInitStock->LaodSysBlockName(&group, false));
    }
    hongKong->AppendMenu(QMVMenuType::Leaf, 0x210F, QStringLiteral("港股主板"));
    hongKong->AppendMenu(QMVMenuType::Leaf, 0x2200, QStringLiteral("创业板"));
    CopyItems(*SubMenu(menu, QStringLiteral("外盘市场")), MarketMenu(QMVMarket::Overseas, name));
    CopyItems(*SubMenu(menu, QStringLiteral("外汇市场")), MarketMenu(QMVMarket::Forex, name));
}

// One sub-menu holding the family's markets, titled with the family's main
// market name (the family's own name while it has no data).
void FamilyMenu(QMVCMenuData& menu, uint16_t family, const char* fallback, QMVCHqDataBuffer* name)
{
    // Copied into a fresh menu, so setting the title below does not rename the menu that the
    // market data supplied.
    auto sub = std::make_shared<QMVCMenuData>();
    CopyItems(*sub, MarketMenu(family, name));
    // Must follow the load above, because the buffer arrives empty from GetReportMarket. If it is
    // still empty, the fallback becomes the title.
    const QString title = name->IsEmpty() ? QString::fromUtf8(fallback) : name->GetNsString();
    sub->m_strName = title;
    menu.AppendMenu(QMVMenuType::Group, sub, title);
}

} // namespace

void QMVUIPageProperty::GetReportMarket(uint32_t nPageID, QMVCMenuData* menu)
{
    if (!menu)
        return;
    // Cleared before the id is examined, so an id with no menu leaves an empty menu instead of the
    // previous page's rows.
    menu->ClearMenu();
    QMVCHqDataBuffer name;
    // Quote ids are compared as whole values, not as bits: Home is 0x14, which equals none of them
    // although it contains 0x10 and 0x4, and so ends in the default case with an empty menu.
    if (QMVPageID::IsQuotePage(nPageID))
    {
        QuoteMenu(*menu, &name);
        return;
    }
    switch (nPageID)
    {
    case QMVPageID::StockTrade:
        AppendLeaves(*menu, kStockHead);
        // Needs a login whose account supports the depository; otherwise the tail follows the head
        // directly.
        if (g_curJYLoginInfo && g_curJYLoginInfo->m_bSupportDFCG)
            AppendLeaves(*SubMenu(*menu, QStringLiteral("多方存管")), kStockDepository);
        AppendLeaves(*menu, kStockTail);
        break;
    case QMVPageID::FundTrade:
        AppendLeaves(*menu, kFund);
        break;
    case QMVPageID::FuturesTrade:
        AppendLeaves(*menu, kFutures);
        break;
    case QMVPageID::OtherTrade:
        AppendLeaves(*menu, kOther);
        break;
    case QMVPageID::MarginTrade:
        AppendLeaves(*menu, kMargin);
        // The margin pages that the fixed entries do not reach follow them.
        if (QMVRZRQPagesOn())
        {
            auto more = SubMenu(*menu, QString::fromUtf8(QMVRZRQMoreTitle));
            for (const auto& entry : QMVRZRQMoreEntries())
                more->AppendMenu(QMVMenuType::Leaf, uint32_t(entry.id), QString::fromUtf8(entry.name));
        }
        AppendLeaves(*menu, kMarginTail);
        break;
    case QMVPageID::ListStocks:
        FamilyMenu(*menu, QMVMarket::Stock, "沪深股市", &name);
        break;
    case QMVPageID::ListHongKong:
        FamilyMenu(*menu, QMVMarket::HongKong, "港股市场", &name);
        break;
    case QMVPageID::ListFunds:
        // The rows go straight into the caller's menu without a group, so the title is set on that
        // menu itself.
        menu->m_strName = QStringLiteral("场外基金");
        AppendLeaves(*menu, kFundTypes);
        break;
    case QMVPageID::ListBlocks:
        // The supplied block menu is attached as it is, not copied item by item, so it should not
        // be altered through this menu. The group is left out if there are no blocks.
        if (g_pDealInitStock)
            if (auto blocks = g_pDealInitStock->LaodSysBlockName(nullptr, false))
                menu->AppendMenu(QMVMenuType::Group, blocks, blocks->m_strName);
        break;
    default:
        break;
    }
}

qmv::NavigationController* QMVUIPageProperty::GetNavigationControl(const qmv::Screen* container, int32_t nMode)
{
    if (!container || nMode < 0)
        return nullptr;
    std::vector<qmv::Screen*> screens;
    if (const auto* tabs = qobject_cast<const qmv::TabController*>(container))
        for (int i = 0; i < tabs->count(); ++i)
            screens.push_back(tabs->screen(i));
    else if (const auto* stack = qobject_cast<const qmv::NavigationController*>(container))
        screens = stack->screens();
    // A container that is neither kind leaves the list empty, so every index ends here. With five
    // tabs, 0 to 4 pass and 5 gives null.
    if (static_cast<std::size_t>(nMode) >= screens.size())
        return nullptr;
    return qobject_cast<qmv::NavigationController*>(screens[static_cast<std::size_t>(nMode)]);
}
