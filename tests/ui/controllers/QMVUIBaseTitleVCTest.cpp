#include "QMVUIShellRecorder.h"
#include "foundation/QMVCMenuData.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/TableView.h"
#include "ui/QMVUIBaseTableTitleVC.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIBaseViewController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIQuoteViewLink.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVMyMenuActionSheet.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <cstring>

namespace
{

StockUserInfo Stock(uint16_t type, const char* code)
{
    StockUserInfo stock;
    stock.m_ciStockCode.m_cCodeType = type;
    std::memcpy(stock.m_ciStockCode.m_cCode, code, std::min<size_t>(6, std::strlen(code)));
    return stock;
}

class FakeQuoteView : public QMVUIBaseView, public QMVUIQuoteViewLink
{
public:
    QMVCMsgWnd* GetMsgWnd() const override { return nullptr; }
    CCommMsg* GetMsgWndComm() const override { return nullptr; }
    void ClearTouchPoint() override { ++cleared; }
    void SetStock(const StockUserInfo* stock) override { stocks.push_back(*stock); }
    void RequestData(const StockUserInfo* stock) override { requests.push_back(stock ? *stock : StockUserInfo{}); }

    int cleared = 0;
    std::vector<StockUserInfo> stocks;
    std::vector<StockUserInfo> requests;
};

class QuoteScreen : public QMVUIBaseViewController
{
protected:
    qmv::View* loadView() override { return qmv::make<FakeQuoteView>(); }
};

class ButtonScreen : public QMVUIBaseViewController
{
public:
    void SetLeftButtonItem(uint16_t kind, const QString& title, std::function<void()> action) override
    {
        auto* button = new QMVUINavgationbarView(title, kind == 0 ? QMVFunc::Back : 2102, std::move(action), true);
        navigationItem()->setLeftBarButton(button);
    }
    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override
    {
        rightKind = kind;
        rightTitle = title;
        rightAction = std::move(action);
    }
    using QMVUIBaseTitleVC::SetLeftButtonItem;
    using QMVUIBaseTitleVC::SetRightButtonItem;

    long rightKind = -1;
    QString rightTitle;
    std::function<void()> rightAction;
};

class PopUpScreen : public QMVUIBaseViewController
{
public:
    bool IsPopUpScreen() const override { return true; }
};

QLabel* TitleLabel(QMVUIBaseTitleVC& screen)
{
    return qobject_cast<QLabel*>(
        QMVViewWithTag(screen.navigationItem()->titleView(), QMVUIBaseTitleVC::kTitleLabelTag));
}

} // namespace

TEST(QMVUIBaseTitleVC, LeftButtonTargetFollowsTheMarket)
{
    struct Case
    {
        uint16_t type;
        int function;
        const char* name;
    };
    const Case cases[] = {
        {0x0000, 3413, ""},         {0x1100, 3404, "我的自选"}, {0x120E, 3404, "我的自选"},
        {0x1101, 2102, "上证领先"}, {0x1203, 2111, "深证领先"}, {0x1001, 3404, "我的自选"},
        {0x2101, 3404, "我的自选"}, {0x8000, 3404, "我的自选"}, {0x5101, 3404, "我的自选"},
    };
    for (const auto& c : cases)
    {
        int tag = -7;
        const StockUserInfo* info = QMVUIBaseTitleVC::GetLeftButtonInfo(c.type, &tag);
        ASSERT_NE(info, nullptr) << std::hex << c.type;
        EXPECT_EQ(tag, c.function) << std::hex << c.type;
        EXPECT_STREQ(info->m_cStockName, c.name) << std::hex << c.type;
    }
    int tag = -7;
    EXPECT_EQ(QMVUIBaseTitleVC::GetLeftButtonInfo(0x3000, &tag), nullptr);
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(QMVUIBaseTitleVC::GetLeftButtonInfo(0x6000, nullptr), nullptr);

    const StockUserInfo* first = QMVUIBaseTitleVC::GetLeftButtonInfo(0x1101, &tag);
    const StockUserInfo* second = QMVUIBaseTitleVC::GetLeftButtonInfo(0x1203, &tag);
    EXPECT_EQ(first, second) << "one record for every caller";
    EXPECT_STREQ(first->m_cStockName, "深证领先");
}

TEST(QMVUIBaseTitleVC, SetStockReachesTheQuoteViewOnlyForANewStock)
{
    QuoteScreen screen;
    auto* quoteView = static_cast<FakeQuoteView*>(screen.view());
    EXPECT_FALSE(screen.SetStock(nullptr));
    const StockUserInfo stock = Stock(0x1101, "600000");
    EXPECT_TRUE(screen.SetStock(&stock));
    EXPECT_FALSE(screen.SetStock(&stock));
    ASSERT_EQ(quoteView->stocks.size(), 1u);
    EXPECT_EQ(QMVComCodeInfo(&screen.GetStock()->m_ciStockCode, &stock.m_ciStockCode), 0);

    screen.OnReflush();
    ASSERT_EQ(quoteView->requests.size(), 1u);
    EXPECT_EQ(QMVComCodeInfo(&quoteView->requests[0].m_ciStockCode, &stock.m_ciStockCode), 0);
}

TEST(QMVUIBaseTitleVC, StockCommandsCarryTheStockWhereTheyShould)
{
    QMVUIShellRecorder shell;
    QMVUIBaseViewController screen;
    screen.view();
    const StockUserInfo stock = Stock(0x1101, "600000");
    screen.SetStock(&stock);
    screen.OnShowBuy();
    screen.OnShowSell();
    screen.OnShowTread();
    screen.OnShowPrice();
    screen.OnQueryStock();
    ASSERT_EQ(shell.Numbers(), (std::vector<int>{3803, 3804, 3401, 3407, 3408}));
    EXPECT_EQ(shell.commands[0].stock, screen.GetStock());
    EXPECT_EQ(shell.commands[1].stock, nullptr);
    EXPECT_EQ(shell.commands[2].stock, screen.GetStock());
    EXPECT_EQ(shell.commands[3].stock, nullptr);
}

TEST(QMVUIBaseTitleVC, EndedTradeSessionLeavesAtMostThreeScreens)
{
    const std::pair<int, int> cases[] = {{-2, 0}, {0, 0}, {2, 2}, {7, 3}};
    for (const auto& [backs, expected] : cases)
    {
        QMVUIShellRecorder shell;
        QMVUIBaseViewController screen;
        screen.OnNeedLoginout(backs);
        std::vector<int> want(size_t(expected), 3413);
        want.push_back(3802);
        want.push_back(3801);
        EXPECT_EQ(shell.Numbers(), want) << backs;
    }
}

TEST(QMVUIBaseTitleVC, TitleSitsBesideTheLogoAndWaitsBehindAPopUp)
{
    QMVUIBaseViewController screen;
    screen.setTitle(QStringLiteral("股票市场"));
    screen.view();
    screen.ViewControlSetTitle();
    QLabel* label = TitleLabel(screen);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("股票市场"));
    EXPECT_EQ(label->geometry(), QRect(96, 0, 300, 44));
    EXPECT_EQ(screen.m_szLog, QSize(96, 44));

    screen.m_pTitleImageV->hide();
    screen.ViewControlSetTitle();
    EXPECT_EQ(label->x(), 10);

    PopUpScreen popUp;
    g_pCurrentShowVC = &popUp;
    screen.setTitle(QStringLiteral("综合排名"));
    screen.ViewControlSetTitle();
    EXPECT_EQ(label->text(), QStringLiteral("股票市场"));
    g_pCurrentShowVC = nullptr;
    screen.ViewControlSetTitle();
    EXPECT_EQ(label->text(), QStringLiteral("综合排名"));
}

TEST(QMVUIBaseTitleVC, TitleViewCoversTheNavigationBarWhileOnTop)
{
    auto screen = std::make_unique<QMVUIBaseViewController>();
    QMVUIBaseViewController* raw = screen.get();
    qmv::NavigationController navigation(std::move(screen));
    navigation.view()->resize(1024, 724);
    navigation.sendAppear(false);
    QWidget* titleView = raw->navigationItem()->titleView();
    ASSERT_NE(titleView, nullptr);
    EXPECT_EQ(titleView->parentWidget(), navigation.navigationBar());
    EXPECT_EQ(titleView->geometry(), QRect(-8, 0, raw->view()->width() + 16, 44));
    EXPECT_TRUE(raw->hidesBackButton());

    navigation.push(std::make_unique<QMVUIBaseViewController>(), false);
    EXPECT_NE(titleView->parentWidget(), navigation.navigationBar()) << "the screen below gives the bar up";
}

TEST(QMVUIBaseTitleVC, LeftButtonSendsItsCommandAfterADelay)
{
    qmv::Clock::setManual(true);
    {
        QMVUIShellRecorder shell;
        ButtonScreen screen;
        screen.view();
        screen.OnLeftItem();
        qmv::Clock::advance(399);
        EXPECT_TRUE(shell.commands.empty());
        qmv::Clock::advance(1);
        ASSERT_EQ(shell.Numbers(), (std::vector<int>{3413}));
        EXPECT_EQ(shell.commands[0].wParam, 1u);

        screen.SetLeftButtonItem(uint16_t(0x1101));
        screen.OnLeftItem();
        qmv::Clock::advance(200);
        screen.OnLeftItem();
        qmv::Clock::advance(200);
        qmv::Clock::advance(200);
        EXPECT_EQ(shell.Numbers(), (std::vector<int>{3413, 2102, -1})) << "a second press shares the one slot";
    }
    qmv::Clock::setManual(false);
}

TEST(QMVUIBaseTitleVC, RightButtonKindChoosesItsCommand)
{
    QMVUIShellRecorder shell;
    ButtonScreen screen;
    screen.view();
    EXPECT_EQ(screen.rightKind, 0);
    EXPECT_EQ(screen.rightTitle, QString());
    screen.rightAction();
    screen.SetRightButtonItem(1L);
    EXPECT_EQ(screen.rightTitle, QStringLiteral("换 股"));
    screen.rightAction();
    EXPECT_EQ(shell.Numbers(), (std::vector<int>{3464, 3408}));
}

TEST(QMVUIBaseTitleVC, AppearingClearsTouchesAndLoading)
{
    QuoteScreen screen;
    auto* quoteView = static_cast<FakeQuoteView*>(screen.view());
    screen.m_cLoading = 1;
    screen.ChangeMouseFlag(true);
    EXPECT_TRUE(screen.IsCannotTransform());
    screen.ChangeMouseFlag(false);
    screen.sendAppear(false);
    EXPECT_EQ(quoteView->cleared, 1);
    EXPECT_FALSE(screen.IsCannotTransform());
}

TEST(QMVUIBaseTableTitleVC, TableFillsTheViewAndCommandsGoOut)
{
    QMVUIShellRecorder shell;
    QMVUIBaseTableTitleVC screen;
    screen.view()->setFrame(QRect(0, 0, 500, 300));
    ASSERT_NE(screen.tableView(), nullptr);
    EXPECT_EQ(screen.tableView()->geometry(), QRect(0, 0, 500, 300));
    EXPECT_TRUE(screen.hidesBackButton());
    screen.OnReturnBack();
    screen.OnRootView();
    EXPECT_EQ(shell.Numbers(), (std::vector<int>{3413, 3400}));
}

TEST(QMVUIBaseTitleVC, OptionalSheetNamesTheWatchListChoice)
{
    QMVUIBaseViewController screen;
    screen.view();
    screen.OnOptional();
    EXPECT_EQ(screen.m_cOpenOptional, 0) << "an empty menu shows nothing";

    screen.m_pOptional->AppendMenu(0, QMVFunc::SelfSelection, QStringLiteral("自选"));
    const StockUserInfo stock = Stock(0x1101, "600000");
    screen.SetStock(&stock);
    screen.OnOptional();
    EXPECT_EQ(screen.m_cOpenOptional, 1);
    EXPECT_TRUE(screen.IsCannotTransform());
    EXPECT_EQ(screen.m_pOptional->GetDataAt(0)->m_strName, QStringLiteral("加入自选"));
    screen.OnMenu(1u, screen.m_pOptional->GetDataAt(0));
    EXPECT_EQ(screen.m_cOpenOptional, 0);

    // A sheet that goes away without a choice no longer holds the layout.
    screen.OnOptional();
    ASSERT_EQ(screen.m_cOpenOptional, 1);
    const auto sheets = screen.view()->findChildren<QMVMyMenuActionSheet*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(sheets.size(), 2);
    delete sheets.front();
    EXPECT_EQ(screen.m_cOpenOptional, 1) << "an earlier sheet going leaves the open one";
    delete sheets.back();
    EXPECT_EQ(screen.m_cOpenOptional, 0);
    EXPECT_FALSE(screen.IsCannotTransform());
}
