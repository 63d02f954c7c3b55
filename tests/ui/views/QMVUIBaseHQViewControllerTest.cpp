// The quote screen base: its title strip, the state of its watch-list
// button, the order pop-ups and the account choice.
#include "ui/QMVUIBaseHQViewController.h"

#include "QuoteViewSupport.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/ActionSheet.h"
#include "platform/Alert.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "platform/Window.h"
#include "quote/QuoteFixture.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/controllers/QMVUIShellRecorder.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QAbstractButton>

#include <memory>

namespace
{

// The shell's side of the order pop-ups.
class OrderShell : public QMVUIShellRecorder
{
public:
    // Keeps only the requested login type; no login takes place, so g_nJYLoginFlag stays as the
    // test left it.
    void StockTradeLogin(qmv::Screen*, uint32_t loginType) override { logins.push_back(int(loginType)); }
    // The navigation controller arrives by value and dies when this returns, so the page number is
    // read out here and no pointer to the pop-up is kept.
    void PresentSheet(qmv::Screen*, std::unique_ptr<qmv::NavigationController> pop, int) override
    {
        auto* root = pop ? qobject_cast<QMVUIBasePopEmpytViewController*>(pop->rootScreen()) : nullptr;
        // A null controller, or a root screen of another class, is logged as -1 instead of being
        // dropped, so the count of sheets stays right.
        sheets.push_back(root ? root->m_nPageID : -1);
    }
    std::vector<int> logins;
    std::vector<int> sheets;
};

// A quote screen whose view is a chart view.
class QuoteScreen : public QMVUIBaseHQViewController
{
protected:
    // The chart gets its window here, which is why GetMsgWnd() on a loaded screen is not null.
    qmv::View* loadView() override
    {
        auto* view = qmv::make<ChartView>();
        view->setFrame(QRect(0, 0, 1024, 700));
        view->NewDispObject({0, 0, 1024, 700}, false);
        return view;
    }
};

// Puts one real screen into a real window, with the globals that the screens read pointed at
// objects of the fixture. What it replaces is saved or marked as its own, so that TearDown leaves
// the globals as they were found.
class QuoteScreenBase : public QuoteFixture
{
protected:
    void SetUp() override
    {
        QuoteFixture::SetUp();
        m_pages = std::make_unique<RecordingPages>();
        // The style and the configuration are made only where none exists yet. The own flags
        // remember that, so TearDown deletes just what this fixture made.
        if (!g_pDefStyle)
        {
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
            m_ownStyle = true;
        }
        if (!g_pSystermConfig)
        {
            g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
            m_ownConfig = true;
        }
        m_showStyle = g_pDefStyle->m_nShowStyle;
        // The display style is fixed at 0 after its old value is saved, so the results do not hang
        // on what ran earlier in the process.
        g_pDefStyle->m_nShowStyle = 0;
        m_savedComm = g_pComm;
        g_pComm = &m_comm;
        m_window.show();
    }
    void TearDown() override
    {
        // The global pointer is cleared before the controller it points to is destroyed. The
        // controller goes while g_pComm is still m_comm, the link on which its screen registered.
        g_navigationController = nullptr;
        m_nav.reset();
        g_nJYLoginFlag = 0;
        g_pComm = m_savedComm;
        // The saved style value is put back before the style object may be deleted, since the
        // write needs the object.
        g_pDefStyle->m_nShowStyle = m_showStyle;
        if (m_ownStyle)
            g_pDefStyle.reset();
        if (m_ownConfig)
            g_pSystermConfig.reset();
        m_pages.reset();
        QuoteFixture::TearDown();
    }
    // A screen of the page type on top of the current tab's stack.
    QuoteScreen* Push(uint32_t pageType)
    {
        auto screen = std::make_unique<QuoteScreen>();
        // The page type is set before the controller gets the screen, because the title strip
        // depends on it: type 1 has the editor's button where other types have the watch-list
        // button.
        screen->m_nPageType = pageType;
        // Ownership moves into the controller on the next line. The raw pointer is good until the
        // next Push or TearDown replaces m_nav.
        QuoteScreen* raw = screen.get();
        m_nav = std::make_unique<qmv::NavigationController>(std::move(screen));
        m_nav->view()->setParent(m_window.canvas());
        m_nav->view()->setGeometry(m_window.canvas()->rect());
        m_nav->view()->show();
        g_navigationController = m_nav.get();
        // Tells the screen that it is on show, without animation; this is the step that registers
        // its window on the link.
        m_nav->sendAppear(false);
        return raw;
    }
    // Finds a button of the title strip by position. In the calls below, 0 is the watch-list or
    // editor's button, 1 buys, 2 sells and 3 withdraws.
    static QAbstractButton* Button(QMVUIBaseHQViewController* screen, size_t index)
    {
        return qobject_cast<QAbstractButton*>(screen->m_pNavTitleView()->m_ayButton()[index].button.data());
    }

    std::unique_ptr<RecordingPages> m_pages;
    qmv::Window m_window;
    OrderShell m_shell;
    QMVCCommDataManager m_comm{QMVTransType::Quote};
    QMVCCommDataManager* m_savedComm = nullptr;
    // Declared after the window and the link, so it is destroyed before both of them.
    std::unique_ptr<qmv::NavigationController> m_nav;
    bool m_ownStyle = false;
    bool m_ownConfig = false;
    int m_showStyle = 0;
    const StockUserInfo m_a = Stock(0x1101, "600000", "浦发银行");
    const StockUserInfo m_b = Stock(0x1201, "000001", "平安银行");
};

} // namespace

TEST_F(QuoteScreenBase, TheScreensWindowIsRegisteredWhileTheScreenIsOnShow)
{
    QuoteScreen* screen = Push(2);
    QMVCMsgWnd* wnd = screen->GetMsgWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(m_comm.IsRegistered(wnd));
    // Leaving the screen is enough to end the registration: the controller and the window object
    // are both still alive here.
    m_nav->sendDisappear(false);
    EXPECT_FALSE(m_comm.IsRegistered(wnd));
}

TEST_F(QuoteScreenBase, TheWatchListButtonFollowsTheStockExceptOnTheMainListPage)
{
    QuoteScreen* screen = Push(2);
    ASSERT_NE(screen->m_pNavTitleView(), nullptr);
    EXPECT_EQ(screen->m_pNavTitleView()->tag(), QMVUIRightChartView::kTag);
    // The screen keeps the width of the strip in a field of its own, which has to agree with what
    // the strip measures.
    EXPECT_EQ(screen->m_nNavTitleWidth, screen->m_pNavTitleView()->GetAllButtonSize(0));
    // Only m_b is on the watch list, so the two stocks set next must give different captions:
    // delete for m_b, add for m_a.
    QMVCMsgWnd::SetUserStock(0, {m_b});
    screen->SetStock(&m_b);
    EXPECT_EQ(Button(screen, 0)->text(), QStringLiteral("删除自选"));
    screen->SetStock(&m_a);
    EXPECT_EQ(Button(screen, 0)->text(), QStringLiteral("添加自选"));

    // On the main list page it is the editor's button.
    QuoteScreen* main = Push(1);
    EXPECT_EQ(Button(main, 0)->text(), QStringLiteral("编辑"));
    main->SetStock(&m_b);
    EXPECT_EQ(Button(main, 0)->text(), QStringLiteral("编辑"));
    // On page type 1 the same handler sends command 3593 to the shell instead of asking about a
    // stock.
    main->AddAndDelStock(Button(main, 0));
    ASSERT_FALSE(m_shell.commands.empty());
    EXPECT_EQ(m_shell.commands.back().nMsg, 3593);
}

TEST_F(QuoteScreenBase, AnOrderWithoutTheTradeLoginAsksForItAndWaits)
{
    QuoteScreen* screen = Push(2);
    screen->ChartStockBuy(Button(screen, 1));
    EXPECT_EQ(m_shell.logins, (std::vector<int>{1}));
    // The action and its button are both kept, which is what lets the order be repeated after the
    // login without another tap.
    EXPECT_EQ(screen->nFlag, QMVUIBaseHQViewController::kBuy);
    EXPECT_EQ(screen->m_nNowSender(), Button(screen, 1));
    EXPECT_TRUE(m_shell.sheets.empty());

    // After the login the same action opens the pop-up and ends the wait.
    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    // The recorder never finishes a login, so the test repeats the call itself with the stored
    // sender. With the flag set the order goes through and nFlag returns to kNoAction.
    screen->ChartStockBuy(screen->m_nNowSender());
    EXPECT_EQ(screen->nFlag, QMVUIBaseHQViewController::kNoAction);
    auto* popped = qobject_cast<QMVUIBasePopEmpytViewController*>(
        qobject_cast<qmv::NavigationController*>(screen->PopoverContent())->rootScreen());
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->m_nPageID, 3803);
    EXPECT_EQ(popped->title(), QStringLiteral("买入"));
    EXPECT_EQ(popped->navigationItem()->rightBarButton(), nullptr);
}

TEST_F(QuoteScreenBase, AWithdrawIsAlwaysASheetAndACreditAccountHasItsOwnPages)
{
    g_nJYLoginFlag = QMVTradeLoginKind::Stock;
    QuoteScreen* screen = Push(2);
    // The withdrawal lands in the sheet log as 3805. The sale that follows adds nothing there,
    // because it opens in the popover.
    screen->ChartStockWithdraw(Button(screen, 3));
    screen->ChartStockSell(Button(screen, 2));
    EXPECT_EQ(m_shell.sheets, (std::vector<int>{3805}));

    QMVJYLoginInfo credit;
    // Both fields are set for the credit case: the account information has arrived, and the
    // account is a credit one.
    credit.m_bGetInfoSuc = 1;
    credit.m_iCreditFund = 1;
    QMVJYLoginInfo* saved = g_curJYLoginInfo;
    g_curJYLoginInfo = &credit;
    screen->ChartStockWithdraw(Button(screen, 3));
    screen->ChartStockSell(Button(screen, 2));
    // The global is put back before the checks, so it does not go on pointing at a local object.
    // The screen has read the account by then: the withdrawal gave 4561 and the sale 4553.
    g_curJYLoginInfo = saved;
    EXPECT_EQ(m_shell.sheets, (std::vector<int>{3805, 4561}));
    auto* popped = qobject_cast<QMVUIBasePopEmpytViewController*>(
        qobject_cast<qmv::NavigationController*>(screen->PopoverContent())->rootScreen());
    EXPECT_EQ(popped->m_nPageID, 4553);
}

TEST_F(QuoteScreenBase, CancellingTheAccountChoiceLeavesThePendingActionAlone)
{
    QuoteScreen* screen = Push(2);
    // A sale is made pending first, to show that cancelling neither clears nor runs it.
    screen->nFlag = QMVUIBaseHQViewController::kSell;
    screen->SwitchAccount();
    EXPECT_TRUE(screen->haveSwitch);
    auto* sheet = qobject_cast<qmv::ActionSheet*>(qmv::Overlay::topmost(m_window.canvas()));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), QStringLiteral("请选择帐号"));
    // There is no account to offer here, so cancel is the only button and index 0 means cancel.
    EXPECT_EQ(sheet->buttons(), QStringList({"取消"}));
    sheet->answer(0);
    EXPECT_FALSE(screen->haveSwitch);
    EXPECT_EQ(screen->nFlag, QMVUIBaseHQViewController::kSell);
    EXPECT_TRUE(m_shell.logins.empty());
}

TEST_F(QuoteScreenBase, TheAddOrDeleteButtonAsksTheViewAndItsAnswerRetitlesTheStrip)
{
    // Message boxes open inside the host widget. With the canvas as host, the overlay search below
    // can find the alert.
    SetVugMsgBoxHost(m_window.canvas());
    QuoteScreen* screen = Push(2);
    auto* view = static_cast<ChartView*>(screen->view());
    // The stock is given to the view and to the screen: the view asks the question about its own
    // stock, while the screen titles the strip.
    view->SetStock(&m_a);
    screen->SetStock(&m_a);
    screen->AddAndDelStock(Button(screen, 0));
    auto* alert = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(m_window.canvas()));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), QStringLiteral("您确定添加自选股：浦发银行吗？"));
    // Index 0 is the confirming answer. The stock joins the list and the strip changes its caption
    // with no further SetStock from the test.
    alert->answer(0);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &m_a, 0), 0);
    EXPECT_EQ(Button(screen, 0)->text(), QStringLiteral("删除自选"));
    // The host is a global pointer, so it is cleared before the window that owns the canvas goes.
    SetVugMsgBoxHost(nullptr);

    // Not a button, or not a quote view: nothing.
    screen->AddAndDelStock(nullptr);
    EXPECT_EQ(qmv::Overlay::topmost(m_window.canvas()), nullptr);
}
