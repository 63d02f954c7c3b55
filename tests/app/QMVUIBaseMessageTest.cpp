#include "app/QMVUIBaseMessage.h"

#include "app/QMVUIPageProperty.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVUIMessage.h"
#include "net/QMVServerListDeal.h"
#include "platform/Navigation.h"
#include "platform/Popover.h"
#include "platform/TabController.h"
#include "quote/core/QMVClickPrice.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVMyTimerViewController.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstring>

namespace
{

std::unique_ptr<qmv::NavigationController> Stack(int depth)
{
    auto nav = std::make_unique<qmv::NavigationController>(std::make_unique<qmv::Screen>());
    for (int i = 1; i < depth; ++i)
        nav->push(std::make_unique<qmv::Screen>(), false);
    return nav;
}

std::vector<QString> Names(const QMVCMenuData& menu)
{
    std::vector<QString> names;
    for (const auto& item : menu.m_ayMenuInfo)
        names.push_back(item->m_strName);
    return names;
}

} // namespace

TEST(QMVUIBaseMessage, CommandsWaitForATabNavigation)
{
    auto nav = Stack(3);
    g_navigationController = nullptr;
    QMVUIBaseMessage::OnMsg(QMVFunc::Home, 0u, 0u);
    EXPECT_EQ(nav->count(), 3);

    g_navigationController = nav.get();
    QMVUIBaseMessage::OnMsg(QMVFunc::Back, 0u, 0u);
    EXPECT_EQ(nav->count(), 2);
    nav->push(std::make_unique<qmv::Screen>(), false);
    QMVUIBaseMessage::OnMsg(3750, 7u, 9u); // 3701 to 3799 go home like 3400
    EXPECT_EQ(nav->count(), 1);
    nav->push(std::make_unique<qmv::Screen>(), false);
    QMVUIBaseMessage::OnDealMessage(std::make_unique<QMVUIMessage>(QMVUIMessage{3400, 0, 0}));
    EXPECT_EQ(nav->count(), 1);
    // The watch list and the main indices start from the tab's root screen.
    for (int command : {QMVFunc::UserStock, QMVFunc::MainIndices})
    {
        nav->push(std::make_unique<qmv::Screen>(), false);
        QMVUIBaseMessage::OnMsg(command, 0u, 0u);
        EXPECT_EQ(nav->count(), 1) << command;
    }
    QMVUIBaseMessage::OnDealMessage(nullptr);
    QMVUIBaseMessage::OnMsg(9999, 0u, 0u); // no row: nothing
    QMVUIBaseMessage::Shell()->OnMsg(QMVFunc::Home, 0u, 0u);
    g_navigationController = nullptr;
}

TEST(QMVUIBaseMessage, OnlyLoginAndLogoutNumbersPassWithoutTheStockLogin)
{
    for (int free : {3801, 3802, 3835, 4018, 4019, 4201, 4205, 4468, 4469, 4599, 4600})
        EXPECT_FALSE(QMVUIBaseMessage::IsNeedTradeLogin(0, free)) << free;
    for (int held : {3803, 3804, 3813, 4001, 4552})
        EXPECT_TRUE(QMVUIBaseMessage::IsNeedTradeLogin(0, held)) << held;
    EXPECT_EQ(QMVUIBaseMessage::LoginCommand(1), 3801);
    EXPECT_EQ(QMVUIBaseMessage::LoginCommand(2), 3801);
    EXPECT_EQ(QMVUIBaseMessage::LoginCommand(4), 4201);
    EXPECT_EQ(QMVUIBaseMessage::LoginCommand(8), 4468);
    EXPECT_EQ(QMVUIBaseMessage::LoginCommand(16), 4599);
    EXPECT_EQ(QMVUIBaseMessage::LoginCommand(32), 0);
}

// The login page a screen asks for brings that screen forward after the
// login, except that with several accounts the workspace in front takes a
// login it asks for itself.
TEST(QMVUIBaseMessage, TheLoginAScreenAsksForShowsItAfterwardsUnlessTheWorkspaceTakesIt)
{
    auto saved = std::move(g_pSystermConfig);
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    auto stack = std::make_unique<qmv::NavigationController>(
        std::unique_ptr<qmv::Screen>(qmv::make<QMVUIBaseJYClientList>(0x100, QStringLiteral("股票交易"))));
    auto* workspace = stack->rootScreen();
    auto asking = std::make_unique<qmv::Screen>();
    g_navigationController = stack.get();
    struct Case
    {
        int8_t multi;
        bool workspaceInFront;
        qmv::Screen* asker;
        qmv::Screen* shownAfter;
    };
    for (const Case& c : {Case{0, true, workspace, workspace}, Case{1, false, asking.get(), asking.get()},
                          Case{1, true, workspace, nullptr}, Case{1, true, nullptr, nullptr},
                          Case{1, true, asking.get(), asking.get()}})
    {
        g_pSystermConfig->m_bSupportMultiAccount = c.multi;
        g_pCurrentShowVC = c.workspaceInFront ? workspace : asking.get();
        QMVUIBaseMessage::StockTradeLogin(c.asker, QMVTradeLoginKind::Stock);
        auto* sheet = qobject_cast<qmv::NavigationController*>(
            QMVUIBaseMessage::PresentedViewController(g_pCurrentShowVC.data()));
        ASSERT_NE(sheet, nullptr) << int(c.multi) << c.workspaceInFront;
        auto* login = qobject_cast<QMVLoginViewController*>(sheet->rootScreen());
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->m_pTabBarShowVC.data(), c.shownAfter) << int(c.multi) << c.workspaceInFront;
        QMVUIBaseMessage::IPadPopViewController(nullptr, 1);
    }
    // A kind without a login page opens nothing.
    QMVUIBaseMessage::StockTradeLogin(asking.get(), 32);
    EXPECT_EQ(QMVUIBaseMessage::PresentedViewController(g_pCurrentShowVC.data()), nullptr);
    g_pCurrentShowVC = nullptr;
    g_navigationController = nullptr;
    g_pSystermConfig = std::move(saved);
}

TEST(QMVUIBaseMessage, SheetsTakeTheSizeOfTheirRootKindAndCloseOverTheirScreen)
{
    qmv::View host;
    host.resize(1024, 768);
    auto presenting = std::make_unique<qmv::Screen>();
    presenting->view()->setParent(&host);
    QMVUIBaseMessage::SetSheetSize(&qmv::Screen::staticMetaObject, QSize(460, 350));

    QMVUIBaseMessage::IPadPushViewController(presenting.get(), Stack(1), 0); // type 0 shows nothing
    EXPECT_FALSE(QMVUIBaseMessage::PresentedViewController(presenting.get()));
    QMVUIBaseMessage::IPadPushViewController(presenting.get(), Stack(1), 1);
    auto* shown = QMVUIBaseMessage::PresentedViewController(presenting.get());
    ASSERT_TRUE(shown);
    // The sheet's border takes a few points of the size.
    EXPECT_NEAR(shown->view()->width(), 460, 4);
    EXPECT_NEAR(shown->view()->height(), 350, 4);

    QMVUIBaseMessage::IPadPopViewController(presenting.get(), 0);
    EXPECT_FALSE(QMVUIBaseMessage::PresentedViewController(presenting.get()));
    QMVUIBaseMessage::IPadPopViewController(nullptr, 0); // nothing over nothing
}

namespace
{
class OrderForms : public QMVPopViewMaker
{
public:
    QMVUIBaseView* MakeOrderForm(int32_t, int, const QRect& frame, const QString&) override
    {
        return QMVMakeView<QMVUIBaseView>(frame);
    }
    QMVUIBaseView* MakeWorkspaceView(int32_t, const QRect&) override { return nullptr; }
};
} // namespace

TEST(QMVUIBaseMessage, TheGeneralContainerTakesTheSheetOfItsShownView)
{
    OrderForms maker;
    QMVSetPopViewMaker(&maker);
    QMVUIBaseMessage::SetSheetSize(&QMVUIBaseView::staticMetaObject, QSize(434, 374));
    QMVUIBasePopEmpytViewController order;
    order.m_nPageID = 3803;
    order.view();
    ASSERT_TRUE(order.showView());
    EXPECT_EQ(QMVUIBaseMessage::SheetSize(&order), QSize(434, 374));

    QMVUIBasePopEmpytViewController web; // shows a page, no view
    web.showWebView = true;
    web.view();
    EXPECT_EQ(QMVUIBaseMessage::SheetSize(&web), QSize());

    // Presented before its view is loaded, the container still takes the
    // sheet of the view it shows.
    auto presenting = std::make_unique<qmv::Screen>();
    presenting->view()->resize(1024, 768);
    auto sell = std::make_unique<QMVUIBasePopEmpytViewController>();
    sell->m_nPageID = 3804;
    auto* shown = sell.get();
    QMVUIBaseMessage::IPadPushViewController(presenting.get(),
                                             std::make_unique<qmv::NavigationController>(std::move(sell)), 1);
    ASSERT_TRUE(shown->isViewLoaded());
    auto* sheet = presenting->view()->findChild<qmv::FormSheet*>();
    ASSERT_TRUE(sheet && sheet->content());
    EXPECT_EQ(sheet->content()->size(), QSize(434, 374)); // the frame stands around it
    QMVUIBaseMessage::IPadPopViewController(presenting.get(), 1);
    QMVSetPopViewMaker(nullptr);
}

TEST(QMVUIPageProperty, QuoteMenusBeforeTheMarketTables)
{
    QMVCMenuData menu;
    menu.AppendMenu(0, 1, QStringLiteral("old"));
    QMVUIPageProperty::GetReportMarket(0x1, &menu);
    const std::vector<QString> top{"我的自选", "大盘指数", "国际指数", "沪深股市",
                                   "期货市场", "港股市场", "外盘市场", "外汇市场"};
    EXPECT_EQ(Names(menu), top);
    EXPECT_EQ(menu.GetDataAt(0)->m_nID, 3404u);
    const auto& futures = *menu.GetDataAt(4)->m_pSubMenu;
    EXPECT_EQ(Names(futures), (std::vector<QString>{"上海商品", "郑州商品", "大连商品", "中金所"}));
    EXPECT_EQ(futures.GetDataAt(0)->m_pSubMenu->GetCount(), 0);
    const auto& hongKong = *menu.GetDataAt(5)->m_pSubMenu;
    EXPECT_EQ(Names(hongKong), (std::vector<QString>{"港股主板", "创业板"}));
    EXPECT_EQ(hongKong.GetDataAt(0)->m_nID, 0x210Fu);

    QMVUIPageProperty::GetReportMarket(0x1, nullptr);
    for (uint32_t none : {0u, 0x1000u, 0x300001u})
    {
        QMVUIPageProperty::GetReportMarket(none, &menu);
        EXPECT_EQ(menu.GetCount(), 0) << none;
    }
}

TEST(QMVUIPageProperty, TradingMenusFollowTheMultiAccountSwitch)
{
    auto saved = std::move(g_pSystermConfig);
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    QMVCMenuData menu;
    struct Case
    {
        uint32_t page;
        int off;
        int on;
        uint32_t last;
    };
    const Case cases[] = {{0x100, 19, 20, 3802},
                          {0x200, 15, 16, 3802},
                          {0x400, 18, 18, 4205},
                          {0x800, 19, 19, 4469},
                          {0x1000000, 19, 20, 3802}};
    for (const auto& c : cases)
    {
        g_pSystermConfig->m_bSupportMultiAccount = 0;
        QMVUIPageProperty::GetReportMarket(c.page, &menu);
        EXPECT_EQ(menu.GetCount(), c.off) << c.page;
        EXPECT_EQ(menu.GetDataAt(menu.GetCount() - 1)->m_nID, c.last);
        g_pSystermConfig->m_bSupportMultiAccount = 1;
        QMVUIPageProperty::GetReportMarket(c.page, &menu);
        EXPECT_EQ(menu.GetCount(), c.on) << c.page;
    }
    // An account with multi-bank depository gets its group before the tail.
    QMVJYLoginInfo account;
    account.m_bSupportDFCG = 1;
    g_curJYLoginInfo = &account;
    QMVUIPageProperty::GetReportMarket(0x100, &menu);
    EXPECT_EQ(menu.GetCount(), 21);
    const auto* depository = menu.GetDataAt(15);
    EXPECT_EQ(depository->m_strName, QStringLiteral("多方存管"));
    ASSERT_TRUE(depository->m_pSubMenu);
    EXPECT_EQ(depository->m_pSubMenu->GetCount(), 7);
    EXPECT_EQ(depository->m_pSubMenu->GetDataAt(6)->m_nID, 3816u);
    EXPECT_EQ(menu.GetDataAt(16)->m_strName, QStringLiteral("股东资料"));
    g_curJYLoginInfo = nullptr;

    EXPECT_EQ(menu.m_strName, QString());
    QMVUIPageProperty::GetReportMarket(0x300008, &menu);
    EXPECT_EQ(menu.m_strName, QStringLiteral("场外基金"));
    EXPECT_EQ(menu.GetCount(), 5);
    g_pSystermConfig = std::move(saved);
}

TEST(QMVUIPageProperty, FindsANavigationStackInAContainer)
{
    qmv::TabController tabs;
    std::vector<std::unique_ptr<qmv::Screen>> screens;
    screens.push_back(Stack(1));
    screens.push_back(std::make_unique<qmv::Screen>());
    auto* first = screens[0].get();
    tabs.setScreens(std::move(screens), {{}, {}});
    auto stack = Stack(2);
    struct Case
    {
        const qmv::Screen* container;
        int index;
        const qmv::Screen* found;
    };
    const Case cases[] = {{&tabs, 0, first},    {&tabs, 1, nullptr},       {&tabs, 2, nullptr},
                          {&tabs, -1, nullptr}, {stack.get(), 0, nullptr}, {nullptr, 0, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(QMVUIPageProperty::GetNavigationControl(c.container, c.index), c.found) << c.index;
}

TEST(QMVUIBaseMessage, TheBusyIndicatorFollowsTheTopTimerScreen)
{
    qmv::View host;
    host.resize(1024, 768);
    auto nav = Stack(1);
    nav->view()->setParent(&host);
    g_navigationController = nav.get();
    QMVUIBaseMessage::StarProcess(); // a plain screen on top: nothing
    EXPECT_FALSE(g_pNewProgress);

    nav->push(std::unique_ptr<QMVMyTimerViewController>(qmv::make<QMVMyTimerViewController>()), false);
    QMVUIBaseMessage::StarProcess();
    QMVUIBaseMessage::StarProcess();
    ASSERT_TRUE(g_pNewProgress);
    EXPECT_EQ(g_pNewProgress->m_nCount, 1);
    QMVUIBaseMessage::OnMsg(QMVFunc::StopBusy, 0u, 0u);
    ASSERT_TRUE(g_pNewProgress);
    EXPECT_EQ(g_pNewProgress->m_nCount, 0);
    QMVUIBaseMessage::OnMsgReturnBackDisplay(0, 0u, 0u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!g_pNewProgress || g_pNewProgress->isHidden());
    g_navigationController = nullptr;
}

TEST(QMVTradeCommands, ATappedPriceOpensTheOrderPopUpOfItsSideAndAccountKind)
{
    OrderForms maker;
    QMVSetPopViewMaker(&maker);
    auto stack = std::make_unique<qmv::NavigationController>(std::make_unique<QMVUIBaseIPadViewController>());
    auto* quote = qobject_cast<QMVUIBaseIPadViewController*>(stack->rootScreen());
    stack->view()->resize(1024, 768);
    g_navigationController = stack.get();
    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    auto shown = [quote]
    {
        auto* pop = qobject_cast<qmv::NavigationController*>(quote->PopoverContent());
        return pop ? qobject_cast<QMVUIBasePopEmpytViewController*>(pop->rootScreen()) : nullptr;
    };
    auto tap = [](int8_t side, uint16_t type)
    {
        ClickMaiMaiPrice cell{};
        cell.m_cBuySell = side;
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = type;
        std::memcpy(stock.m_ciStockCode.m_cCode, "600000", 6);
        cell.m_StockInfo = stock;
        QMVUIBaseMessage::OnMsg(kMsgClickPrice, QMVMsgParam(&cell), 0u);
    };

    QMVJYLoginInfo credit;
    credit.m_bGetInfoSuc = 1;
    credit.m_iCreditFund = 1;
    struct Case
    {
        int8_t side;
        bool credit;
        int page;
        const char* title;
    };
    for (const Case& c : {Case{1, false, 3803, "买入"}, Case{2, false, 3804, "卖出"},
                          Case{1, true, 4552, "融资融券买入"}, Case{2, true, 4553, "融资融券卖出"}})
    {
        QMVJYLoginInfo* saved = g_curJYLoginInfo;
        if (c.credit)
            g_curJYLoginInfo = &credit;
        tap(c.side, 0x1101);
        g_curJYLoginInfo = saved;
        auto* popped = shown();
        ASSERT_NE(popped, nullptr) << c.page;
        EXPECT_EQ(popped->m_nPageID, c.page);
        EXPECT_EQ(popped->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(popped->showType, 1);
        EXPECT_EQ(std::string(popped->GetStock()->m_ciStockCode.m_cCode, 6), "600000");
        EXPECT_EQ(popped->navigationItem()->rightBarButton(), nullptr);
        EXPECT_EQ(g_pCurrentShowVC.data(), quote);
    }
    // An index's price opens the ticket without the index.
    tap(1, 0x1100);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->GetStock()->m_ciStockCode.m_cCode[0], 0);
    // A cell that is neither a buy nor a sell opens nothing.
    quote->PushViewController(nullptr, 0);
    for (int8_t side : {int8_t(0), int8_t(3)})
        tap(side, 0x1101);
    EXPECT_EQ(shown(), nullptr);

    // Without the stock login the login sheet opens instead, with no screen to show after.
    g_nJYLoginFlag = 0;
    tap(1, 0x1101);
    EXPECT_EQ(shown(), nullptr);
    auto* sheet = qobject_cast<qmv::NavigationController*>(QMVUIBaseMessage::PresentedViewController(quote));
    ASSERT_NE(sheet, nullptr);
    auto* login = qobject_cast<QMVLoginViewController*>(sheet->rootScreen());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->m_pTabBarShowVC, nullptr);
    QMVUIBaseMessage::IPadPopViewController(quote, 1);
    g_pCurrentShowVC = nullptr;
    g_navigationController = nullptr;
    QMVSetPopViewMaker(nullptr);
}
