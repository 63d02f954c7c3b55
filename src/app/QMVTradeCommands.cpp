#include "app/QMVTradeCommands.h"

#include "app/QMVUIBaseMessage.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerListDeal.h"
#include "platform/Navigation.h"
#include "quote/core/QMVClickPrice.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradeLoginRecords.h"
#include "trade/QMVTradePageKind.h"
#include "ui/QMVUIBaseHQViewController.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

namespace
{
constexpr int kLoginChange = QMVFunc::LoginChange;
constexpr uint32_t kQuietLogout = 0x1000;
constexpr uint32_t kLoginNotice = 3; // a login or an account switch
constexpr int8_t kTappedBuy = 1;
constexpr int8_t kTappedSell = 2;
// Where the order pop-up of a tapped price stands over a quote screen.
constexpr QRect kPricePopover{300, 310, 425, 200};

// The page and title of a tapped price's pop-up, by direction and account kind.
struct PricePage
{
    int8_t side;
    int32_t page;
    const char* title;
    int32_t creditPage;
    const char* creditTitle;
};
constexpr PricePage kPricePages[] = {
    {kTappedBuy, QMVTradePage::Buy, "买入", QMVTradePage::CreditBuy, "融资融券买入"},
    {kTappedSell, QMVTradePage::Sell, "卖出", QMVTradePage::CreditSell, "融资融券卖出"},
};

// The pop-up row of a tapped price cell's direction, null for none.
const PricePage* PageOf(const ClickMaiMaiPrice* cell)
{
    if (!cell)
        return nullptr;
    const int8_t side = cell->m_cBuySell;
    const auto* row = std::find_if(std::begin(kPricePages), std::end(kPricePages),
                                   [side](const PricePage& p) { return p.side == side; });
    return row == std::end(kPricePages) ? nullptr : row;
}

QMVUIBaseJYClientList* FrontWorkspace()
{
    return qobject_cast<QMVUIBaseJYClientList*>(g_pCurrentShowVC.data());
}

bool WorkspaceOfKind(uint32_t pageType, int kind)
{
    switch (kind)
    {
    case QMVTradeLoginKind::Futures:
        return pageType == 0x400;
    case QMVTradeLoginKind::Margin:
        return pageType == 0x1000000;
    default:
        return pageType == 0x100 || pageType == 0x200;
    }
}
} // namespace

void QMVTradeCommands::OpenLogin(int kind, const QMVMsgParam& w, const QMVMsgParam& l)
{
    auto login = std::make_unique<QMVLoginViewController>();
    login->setTitle(QMVLoginViewController::TitleOfKind(kind));
    login->setM_cLoginType(char(kind));
    if (l.Value() == 4)
        login->setM_pTabBarShowVC(const_cast<qmv::Screen*>(w.Record<qmv::Screen>()));
    if (QMVUIBaseJYClientList* front = FrontWorkspace())
    {
        if (!WorkspaceOfKind(front->m_nPageType, kind))
            login->setSelfViewLogin(false);
        if (kind == QMVTradeLoginKind::Stock && g_pSystermConfig && g_pSystermConfig->m_bSupportRZRQ)
            front->loadLeftViewByAccount();
    }
    if (!g_pCurrentShowVC)
        return;
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(login));
    QMVUIBaseMessage::IPadPushViewController(g_pCurrentShowVC, std::move(navigation), 1);
}

void QMVTradeCommands::Logout(int kind, const QMVMsgParam& l)
{
    // The repeated login goes when it is this kind's.
    if (g_pJyLoginInfo && (g_pJyLoginInfo->m_nLoginType == kind || (kind == 1 && g_pJyLoginInfo->m_nLoginType == 0)))
        QMVClearLoginData(g_pJyLoginInfo);
    if (kind == QMVTradeLoginKind::Stock)
    {
        // Closing the link ends every session on it: no login of it stays
        // in the switcher with its password and token.
        QMVJYLoginInfo::SetLoginAllOut();
        QMVServerListDeal::SetTradeLogState(0, QMVTradeLoginKind::Stock);
        qmv::Wipe(g_nsJyCurAccountPW);
        qmv::Wipe(g_nsJyAccountPW);
    }
    else
    {
        QMVServerListDeal::SetTradeLogState(0, kind);
        for (int i = int(g_LoginAccountArray.size()) - 1; i >= 0; --i)
            if (g_LoginAccountArray[std::size_t(i)]->m_loginData.m_nLoginType == kind)
                QMVJYLoginInfo::SetLoginOutAccount(i);
    }
    // The workspace hears of it once the logins have gone, so that it sees
    // the accounts that are left.
    QMVUIBaseMessage::OnMsg(kLoginChange, 2u, 0u);
    if (!(l.Value() & kQuietLogout))
        VugMsgBox("系统提示", "帐号已经登出。");
}

void QMVTradeCommands::LoginChange(const QMVMsgParam& w, const QMVMsgParam& l)
{
    // An accepted stock login brings the watch list kept on the server.
    if (w.Value() == kLoginNotice && QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock) && g_pAppDelegate)
        g_pAppDelegate->LoginSucc();
    if (l.Value() == QMVFunc::LoginElsewhere)
        return;
    if (QMVUIBaseJYClientList* front = FrontWorkspace())
        front->TradeLoginChange(int(w.Value()));
}

void QMVTradeCommands::OpenPricePopup(const QMVMsgParam& w)
{
    const ClickMaiMaiPrice* cell = w.Record<ClickMaiMaiPrice>();
    const PricePage* row = PageOf(cell);
    if (!row)
        return;
    const bool credit = QMVJYLoginInfo::getcreditfund() != 0;
    // The record is packed: its stock is copied out before it is read.
    const StockUserInfo stock = cell->m_StockInfo;
    auto container = std::make_unique<QMVUIBasePopEmpytViewController>();
    container->m_nPageID = credit ? row->creditPage : row->page;
    container->setTitle(QString::fromUtf8(credit ? row->creditTitle : row->title));
    container->showType = 1;
    if (MakeIndexMarket(stock.m_ciStockCode.m_cCodeType) != 1)
        container->SetStock(&stock);
    qmv::Screen* top = g_navigationController ? g_navigationController->topScreen() : nullptr;
    g_pCurrentShowVC = top;
    container->view();
    container->navigationItem()->setRightBarButton(nullptr);
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(container));
    if (auto* popping = qobject_cast<QMVUIBaseIPadViewController*>(top))
        popping->PopViewControllerWithoutArrow(std::move(navigation), kPricePopover, 1);
    else
        QMVUIBaseMessage::IPadPushViewController(g_pCurrentShowVC, std::move(navigation), 1);
}

void QMVTradeCommands::KeepPendingOrder(const QMVMsgParam& w)
{
    const PricePage* row = PageOf(w.Record<ClickMaiMaiPrice>());
    auto* front = qobject_cast<QMVUIBaseHQViewController*>(g_pCurrentShowVC.data());
    if (!row || !front)
        return;
    front->nFlag = row->side == kTappedBuy ? QMVUIBaseHQViewController::kBuy : QMVUIBaseHQViewController::kSell;
}
