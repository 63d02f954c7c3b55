// The panes of the stock beside the list against the simulator, in the full
// arrangement: the finance figures under "财务", the Level-2 big orders and
// money flow of an account that holds the rights, a tidy empty pane for a
// user without them, and the company page in the web view. A web server that
// is down leaves the company page and the price-alert panel tidy, with no
// busy overlay.
#include "LeftMenuJourney.h"
#include "SimBundle.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/QMVUITabBar.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "platform/Picker.h"
#include "platform/SegmentedControl.h"
#include "platform/TableView.h"
#include "platform/WebView.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVLevelRight.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIHQINTopView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "screens/stock/QMVUIFinanceView.h"
#include "screens/stock/QMVUIHqListInfoView.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockDisplayView.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "screens/stock/QMVUIYuJingInfoView.h"
#include "screens/trade/QMVAddAccountViewController.h"
#include "screens/trade/QMVLoginViewController.h"
#include "sim/ChartReplies.h"
#include "sim/Server.h"
#include "sim/WebServer.h"
#include "support/Journey.h"
#include "support/TextRecorder.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIBaseTextField.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpServer>

#include <cmath>
#include <memory>

namespace
{

// Gives an owned string, so that a stock of the app can be compared with the text fields of a
// received request and looked up in the simulator's market.
std::string Code(const StockUserInfo& stock)
{
    return std::string(CodeText(stock.m_ciStockCode));
}

// A finance figure as the table shows it, from the simulator's own: share
// counts in 10,000 shares, amounts in thousands of yuan, sent as floats.
std::string Fixed(double value, const char* unit)
{
    // Two decimals with the unit directly behind them, no space: 1.5 with "元" gives "1.50元".
    return QString::number(value, 'f', 2).toStdString() + unit;
}
// The argument is already in units of 10,000 shares, so below 10000 it is printed as it stands and
// from there on divided down to "亿": 9999 gives "9999.00万", 10000 gives "1.00亿" and 25000 gives
// "2.50亿". The size is judged without the sign.
std::string Shares(double tenThousands)
{
    return std::fabs(tenThousands) < 10000 ? Fixed(tenThousands, "万") : Fixed(tenThousands / 10000, "亿");
}
// The argument is in thousands of yuan: ten of them make one "万" and 100000 make one "亿". So 99999
// gives "9999.90万" and 100000 gives "1.00亿". A loss changes unit at the same size as a gain,
// because the sign is left out of the comparison.
std::string Amount(double thousands)
{
    return std::fabs(thousands) < 100000 ? Fixed(thousands / 10, "万") : Fixed(thousands / 100000, "亿");
}

// Rewrites lines of the journey's bundle file.
bool EditBundleFile(const QString& path, const std::function<void(QString&)>& edit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    // The same QFile is opened again for writing below, and opening a device that is still open
    // fails.
    file.close();
    edit(text);
    // Truncating keeps the tail of the old text from surviving when the edited one is shorter. An
    // edit that leaves the text empty counts as a failure, since nothing is written then.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
}

// A port on which nothing listens.
std::uint16_t DeadPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose a free port, so the probe does not collide with a server that
    // is already running.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 1;
    // The number has to be read while the probe still listens: a closed QTcpServer reports port 0.
    const std::uint16_t port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// Runs the whole app against a simulated market, broker, quote and trading server and web server.
// SetUp prepares the servers and the bundle files but does not launch the app: a test calls Start
// itself, so it can still change the settings first. After Start comes LogIn where the test needs
// the rights, then ChooseShare, which brings up the stock view that the panes belong to.
class StockPanesJourney : public WithLeftMenu<qmv::test::Journey>
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns from that function alone; the wrapper makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        // Listening comes first because the server list and the bundle written below carry the
        // ports the server listens on.
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0);
        ASSERT_TRUE(web.Listen(0));
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        // This edits the settings file in the bundle and fails if that file cannot be read, so it
        // has to follow WriteSimBundle.
        ASSERT_TRUE(SetWebPort(web.Port()));
        // The firm's display style: the stock view's title bar carries its
        // buttons and the lower band its Level-2 tabs.
        QFile style(QStringLiteral(QMV_SOURCE_DIR "/resources/config/SysParam.cfg"));
        ASSERT_TRUE(style.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(style.readAll());
        // The change is made to the text in memory and goes to the data folder's copy; the file in
        // the source tree is opened for reading and stays as it is.
        text.replace(QStringLiteral("ShowStyle=0"), QStringLiteral("ShowStyle=1"));
        QFile target(dataFolder() + QStringLiteral("/bundle/config/SysParam.cfg"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly) && target.write(text.toUtf8()) > 0);
        // Closing flushes the buffered text to disk, so that the app finds the complete file when
        // a test starts it.
        target.close();
    }
    void TearDown() override
    {
        // The app goes first, while the window and the simulated servers it talks to still exist;
        // the events it leaves behind are then worked off before the base class clears up.
        delegate.reset();
        settle();
        // The overlay is not a member of the fixture and would outlast it, so it is emptied here
        // for whatever test runs next in the same process.
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }
    QString Settings() const { return dataFolder() + QStringLiteral("/bundle/config/QMVSystermSetting.ini"); }
    // Every web address of the settings on this port.
    bool SetWebPort(std::uint16_t port)
    {
        // The port is replaced and the path behind it kept. The result still matches the pattern,
        // so the call can be repeated: the test of the dead web server overwrites the port that
        // SetUp put in.
        return EditBundleFile(Settings(),
                              [port](QString& text)
                              {
                                  text.replace(QRegularExpression(QStringLiteral("http://127\\.0\\.0\\.1:\\d+")),
                                               QStringLiteral("http://127.0.0.1:%1").arg(port));
                              });
    }
    void Start()
    {
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        // The other helpers use the tab bar controller without a null check, so Start does not end
        // well until it exists and has tabs.
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        // Tabs may be there before the connection is, and the lists are filled from the server, so
        // the communication object has to report ready too.
        ASSERT_TRUE(waitUntil([] { return g_pComm && g_pComm->IsReady(); }, 20000));
    }

    // Finds the tab by its title and touches the middle of its rectangle. It does not wait for the
    // screen to come up, and a title that is not on the bar results in no touch, so callers check
    // for the screen they expect.
    void ShowTab(const QString& title)
    {
        // The busy overlay of a request still out would hold the touch back.
        EXPECT_TRUE(Idle());
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        // The touch point is taken from drawRect, so the rectangles are brought up to date before
        // they are read.
        bar->UpdateItemRects();
        for (const auto& item : bar->itemList())
            if (item->title == title)
            {
                click(bar, item->drawRect.center());
                break;
            }
    }
    // Null whenever the front controller is of another kind, for example while the company page is
    // on show. View and Grid pass that null on, which lets a wait poll them during a change of
    // screen.
    QMVUIReportStockViewController* Screen() const
    {
        return qobject_cast<QMVUIReportStockViewController*>(g_pCurrentShowVC.data());
    }
    // The company page on show.
    QMVUIBasePopEmpytViewController* WebPage() const
    {
        // A page that is still hidden or has no web view yet counts as absent, so a caller that
        // waited for a result can use webView() at once.
        auto* page = qobject_cast<QMVUIBasePopEmpytViewController*>(g_pCurrentShowVC.data());
        return page && page->isVisible() && page->webView() ? page : nullptr;
    }
    bool OnShow(const QString& title) const { return Screen() && Screen()->title() == title; }
    QMVUIStockDisplayView* View() const { return Screen() ? Screen()->m_pStockView() : nullptr; }
    QMVUIReportGridView* Grid() const { return Screen() ? Screen()->m_pGridView() : nullptr; }
    bool Busy() const { return g_pNewProgress && g_pNewProgress->isVisible(); }
    // The busy overlay holds back every touch until the replies are in; a
    // refusal of the trading server stands as an alert over the screen.
    // Only an alert is answered: the order form of the trading tab has a
    // "确定" of its own, which would send an order.
    bool Idle()
    {
        // Answering one alert may uncover another or let a new request go out, so the state is
        // examined afresh each round. Ten rounds bound the loop, and a screen that has not come to
        // rest by then gives false.
        for (int round = 0; round < 10; ++round)
        {
            if (!waitUntil([this] { return !Busy(); }, 20000))
                return false;
            settle();
            // The cast yields null when the topmost overlay is something other than an alert, and
            // such an overlay is left alone.
            auto* alert = qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(window().canvas()));
            if (!alert && !Busy())
                return true;
            // Without an alert the list is empty and nothing is clicked: this is the case where
            // the busy overlay came back while settling, and the next round waits for it again.
            for (auto* button : alert ? alert->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
                if (button->isVisible() && button->text() == QStringLiteral("确定"))
                {
                    click(button);
                    break;
                }
        }
        return false;
    }
    // Shows a Shanghai A share of the market tab beside its list and gives it.
    StockUserInfo ChooseShare(int row)
    {
        // A screen that opens after a login may take the front again: the
        // tab is touched until its screen is on show.
        for (int attempt = 0; attempt < 5 && !OnShow(QStringLiteral("股票市场")); ++attempt)
        {
            ShowTab(QStringLiteral("股票市场"));
            // The result can be dropped because the loop condition tests the same thing; a timeout
            // here just leads to another touch of the tab.
            waitUntil([this] { return OnShow(QStringLiteral("股票市场")); }, 5000);
        }
        if (!OnShow(QStringLiteral("股票市场")) ||
            !waitUntil([this] { return Grid() && !Grid()->m_ayNameData.empty(); }, 20000))
        {
            // ASSERT macros need a function that returns void, so the failure is recorded by hand
            // and an empty stock is returned.
            ADD_FAILURE() << "the market tab's list is not on show";
            return {};
        }
        // The page name tells which list the screen holds. If the Shanghai A shares are already
        // chosen, the menu is not opened at all.
        const auto listed = [this] { return Screen()->m_ReportInfo().m_strPageName == QStringLiteral("上证A股"); };
        for (int attempt = 0; attempt < 4 && !listed(); ++attempt)
        {
            EXPECT_TRUE(Idle());
            EXPECT_TRUE(ChooseMenu(QStringLiteral("上证A股")));
            waitUntil(listed, 5000);
        }
        EXPECT_TRUE(listed());
        // The stock list and the names in the grid are separate containers, and both are needed:
        // one gives the returned stock, the other the row that is touched. With more than ten
        // entries in each, rows 0 to 10 can be indexed. The code type of the first entry rules out
        // rows left from another market.
        if (!waitUntil(
                [this]
                {
                    const auto& rows = Screen()->m_pStockList();
                    return rows.size() > 10 && rows.front().m_ciStockCode.m_cCodeType == 0x1101 &&
                           int(Grid()->m_ayNameData.size()) > 10;
                },
                20000))
        {
            ADD_FAILURE() << "the Shanghai A shares are not listed";
            return {};
        }
        EXPECT_TRUE(Idle());
        QMVUIHQINLeftView* names = Grid()->m_pINLeftView();
        // Aims at the middle of the row, counted from the top of the name column. With a
        // cellHeight of 40, row 2 would be touched at 2 * 40 + 20 = 100.
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
        // A copy, not a reference, so the chosen stock stays the same for the test even if the
        // list behind it is refilled.
        const StockUserInfo chosen = Screen()->m_pStockList()[size_t(row)];
        // View() is tested first because it is null when there is no Screen(), which the
        // dereference behind it relies on.
        EXPECT_TRUE(waitUntil([&] { return View() && Code(*Screen()->GetStock()) == Code(chosen); }));
        EXPECT_TRUE(waitUntil([this] { return View()->isVisible() && View()->seg_MidTitle; }));
        return chosen;
    }
    // The reference points into the fixture's market. For a share the market does not know, a
    // failure is recorded and the first security stands in, so that the reference stays valid
    // while the test runs on.
    const sim::Security& SecurityOf(const StockUserInfo& stock) const
    {
        const sim::Security* found = market.Find(stock.m_ciStockCode.m_cCodeType, Code(stock));
        EXPECT_TRUE(found);
        return found ? *found : market.Securities().front();
    }
    void Tap(qmv::SegmentedControl* control, const QString& title)
    {
        ASSERT_TRUE(control);
        // An unknown title gives -1, which the next check stops before it is used to look up a
        // segment.
        const int index = int(control->titles().indexOf(title));
        ASSERT_GE(index, 0) << title.toStdString();
        // The wait stands directly before the click, since a busy overlay would swallow the touch
        // and the selection would not move.
        ASSERT_TRUE(Idle());
        click(control, control->segmentRect(index).center());
        ASSERT_EQ(control->selectedIndex(), index);
    }

    // The trading login of the account, through the trading tab.
    template <class T>
    T* Sheet()
    {
        // Looks through the stacks of all navigation controllers in the window and gives the first
        // visible screen of type T. Null means no such sheet is open, so the same call serves to
        // wait for a sheet to appear and for it to go.
        for (auto* stack : window().findChildren<qmv::NavigationController*>())
            for (qmv::Screen* screen : stack->screens())
                if (T* found = qobject_cast<T*>(screen); found && found->isVisible())
                    return found;
        return nullptr;
    }
    void Pick(int row)
    {
        ASSERT_TRUE(waitUntil([this] { return !window().findChildren<qmv::PickerWheel*>().isEmpty(); }));
        // Wheels that are hidden keep their row; the given one is set on those in view.
        for (auto* wheel : window().findChildren<qmv::PickerWheel*>())
            if (wheel->isVisible())
                wheel->setSelectedRow(row);
        click(find(QStringLiteral("确定")));
        // The picker has a "确定" of its own. Waiting until it is gone keeps a later search for that
        // button from finding this one.
        ASSERT_TRUE(waitUntil([this] { return window().findChildren<QMVCMyComboxView*>().isEmpty(); }));
        settle();
    }
    // Works in two passes: the account is first added with its branch and type, then the trading
    // tab is opened again and the login made with the account picked from the list.
    void LogIn(const QString& account, const QString& password)
    {
        ShowTab(QStringLiteral("股票交易"));
        ASSERT_TRUE(waitUntil([this] { return Sheet<QMVLoginViewController>() != nullptr; }));
        click(Sheet<QMVLoginViewController>()->btAdd.data());
        QMVAddAccountViewController* add = nullptr;
        // The assignment inside the condition keeps the sheet that ended the wait, so it need not
        // be searched for again.
        ASSERT_TRUE(waitUntil([&] { return (add = Sheet<QMVAddAccountViewController>()) != nullptr; }));
        // The broker and its branches are filled in after the sheet opens; looking up the branch
        // before that would find nothing.
        ASSERT_TRUE(waitUntil([&] { return !add->tfZQGS->text().isEmpty() && !add->pickerDataYYB.isEmpty(); }));
        const int branch = int(add->pickerDataYYB.indexOf(QStringLiteral("模拟营业部0001")));
        ASSERT_GE(branch, 0);
        click(add->btnSelectYYB.data());
        Pick(branch);
        click(add->btnSelectType.data());
        Pick(0);
        typeText(add->tfAccount.data(), account);
        typeText(add->tfPasswd.data(), password);
        click(find(QStringLiteral("添加")));
        ASSERT_TRUE(waitUntil([this] { return find(QStringLiteral("确定")) != nullptr; }));
        click(find(QStringLiteral("确定")));
        // The add sheet must have closed before the trading tab is touched again for the login
        // sheet.
        ASSERT_TRUE(waitUntil([this] { return Sheet<QMVAddAccountViewController>() == nullptr; }));

        ShowTab(QStringLiteral("股票交易"));
        QMVLoginViewController* login = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (login = Sheet<QMVLoginViewController>()) && !login->pickerData.isEmpty(); }));
        click(login->btnSelectAccount.data());
        // The row is found by the account number, so it does not depend on where the new account
        // stands in the list.
        Pick(int(login->pickerData.indexOf(account)));
        typeText(login->tfPasswd.data(), password);
        click(login->btLogin.data());
        // Both conditions count: the login may be accepted while the sheet still covers the
        // screen, and the steps that follow need the tabs free.
        ASSERT_TRUE(waitUntil(
            [this]
            { return QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock) && !Sheet<QMVLoginViewController>(); },
            20000));
    }
    // Whether the simulator was asked for the Level-2 right of the code.
    bool AskedRight(const StockUserInfo& stock) const
    {
        // Goes through the requests the server has recorded on the trading link, so a request made
        // before this call counts as well.
        for (const auto& request : server.RequestsOf(sim::Link::Trade))
            if (request.Field("ACTION") == "20114" && request.Field("STOCKCODE") == Code(stock))
                return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse. The server takes the market and
    // the broker and the web server takes the market, so those two have to stand above them.
    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker = DemoBroker();
    sim::Server server{market, broker};
    sim::WebServer web{market};
    // Empty until Start. TearDown resets it explicitly, so the app ends before the base class
    // clears up and not only when the members are destroyed.
    std::unique_ptr<VelmoAppDelegate> delegate;

    // Static because it supplies the initial value of a member while the fixture is still being
    // built. If the accounts file cannot be opened, the broker is returned without any text
    // loaded.
    static sim::Broker DemoBroker()
    {
        sim::Broker demo;
        QFile accounts(QStringLiteral(QMV_SOURCE_DIR "/sim/config/accounts.ini"));
        if (accounts.open(QIODevice::ReadOnly))
            demo.LoadText(QString::fromUtf8(accounts.readAll()));
        return demo;
    }
};

TEST_F(StockPanesJourney, FinanceShowsTheCompanyFiguresInTheirUnits)
{
    Start();
    const StockUserInfo chosen = ChooseShare(2);
    const sim::Security& security = SecurityOf(chosen);
    // The comparisons below need a company with figures, so a share without them ends the test
    // here instead of failing row by row.
    ASSERT_TRUE(security.hasFinance);
    QMVUIStockDisplayView* view = View();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->seg_hqInfo->titles(), (QStringList{QStringLiteral("报价"), QStringLiteral("财务")}));
    Tap(view->seg_hqInfo, QStringLiteral("财务"));
    auto* finance = qobject_cast<QMVUIFinanceView*>(view->hqViewFinance.data());
    ASSERT_TRUE(finance && finance->isVisible());
    EXPECT_FALSE(view->hqViewReport->isVisible());
    EXPECT_FALSE(view->hqViewNewPrice->isVisible());
    QMVUIFinanceINView* table = finance->m_pINView();
    // Rows count from 0 but the data positions from 1, so row 6 reads position 7. Before any
    // figures have arrived the result is an empty string, which lets the wait below poll it.
    const auto row = [&](int n)
    {
        const QMVFinanceData* figures = table->m_pFinance();
        return figures ? QMVUIFinanceINView::ValueText(uint16_t(n), figures->GetDataByPos(n + 1)).toStdString()
                       : std::string();
    };
    ASSERT_TRUE(waitUntil([&] { return table->haveFinance && !row(6).empty(); }, 20000));
    // The rows read what the simulator holds of the company.
    const sim::Finance& f = security.finance;
    EXPECT_EQ(QMVUIFinanceINView::RowTitle(0), QStringLiteral("总股本"));
    // The figures travel as floats. The expected value takes the same cast, or the loss of
    // precision could change the last printed digit.
    EXPECT_EQ(row(0), Shares(float(f.totalShares)));
    EXPECT_EQ(QMVUIFinanceINView::RowTitle(6), QStringLiteral("流通A股"));
    EXPECT_EQ(row(6), Shares(float(f.floatShares)));
    // Net assets per share times a count in 10,000 shares gives 10,000 yuan, and the factor 10
    // turns that into the thousands Amount expects. With 5 yuan and 20000 units the product is
    // 1000000, shown as "10.00亿".
    EXPECT_EQ(row(18), Amount(float(f.navps * f.totalShares * 10))) << "股东权益";
    // Revenue, like the profit below, is held in 10,000 yuan and needs the same factor 10 to
    // become thousands.
    EXPECT_EQ(row(19), Amount(float(f.revenue * 10))) << "主营收入";
    EXPECT_EQ(row(29), Amount(float(f.profit * 10))) << "净利润";
    EXPECT_EQ(row(32), Fixed(float(f.eps), "元")) << "每股收益";
    EXPECT_EQ(row(33), Fixed(float(f.navps), "元")) << "每股净资产";
    EXPECT_EQ(row(36), Fixed(float(f.roe), "％")) << "净资收益率";
    EXPECT_TRUE(row(1).empty()) << "a figure the company lacks shows no value";
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-finance"));

    // "报价" brings the quote panes back.
    Tap(view->seg_hqInfo, QStringLiteral("报价"));
    // Changing the tab hides the finance pane and does not destroy it, so the pointer taken
    // earlier can still be asked.
    EXPECT_FALSE(finance->isVisible());
    EXPECT_TRUE(view->hqViewReport->isVisible() && view->hqViewNewPrice->isVisible());
}

TEST_F(StockPanesJourney, TheLevelTwoPanesOfAnAccountWithTheRights)
{
    Start();
    // The login comes before the share is chosen, because the simulator refuses the Level-2 right
    // to a user who is not logged in.
    LogIn(QStringLiteral("10000001"), QStringLiteral("111111"));
    const StockUserInfo chosen = ChooseShare(3);
    const sim::Security& security = SecurityOf(chosen);
    QMVUIStockDisplayView* view = View();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->seg_MidTitle->titles(),
              (QStringList{QStringLiteral("最新要闻"), QStringLiteral("大单监控"), QStringLiteral("资金流向")}));

    Tap(view->seg_MidTitle, QStringLiteral("大单监控"));
    QMVUIBaseHQView* orders = view->hqViewLevelDDJK.data();
    ASSERT_TRUE(orders && orders->isVisible() && orders->GetMsgWnd());
    EXPECT_EQ(view->hqViewLevelView.data(), orders);
    EXPECT_FALSE(view->pInfoView && view->pInfoView->isVisible());
    const VolStatistics expected = sim::VolumeStatisticsOf(market, security);
    // Exact comparison of floats works here because both sides hold the same stored values, with
    // no arithmetic between them. The four fields cover both the buying and the selling side.
    ASSERT_TRUE(waitUntil(
        [&]
        {
            const VolStatistics& held = orders->GetMsgWnd()->m_VolStatistics;
            return held.m_BuyVOL.m_fSuper == expected.m_BuyVOL.m_fSuper &&
                   held.m_BuyVOL.m_fSmall == expected.m_BuyVOL.m_fSmall &&
                   held.m_SellVOL.m_fBig == expected.m_SellVOL.m_fBig &&
                   held.m_SellVOL.m_fMiddle == expected.m_SellVOL.m_fMiddle;
        },
        20000))
        << "the big orders are the simulator's";
    EXPECT_TRUE(AskedRight(chosen));
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-big-orders"));

    Tap(view->seg_MidTitle, QStringLiteral("资金流向"));
    QMVUIBaseHQView* flow = view->hqViewLevelZJLX.data();
    ASSERT_TRUE(flow && flow->isVisible() && flow->GetMsgWnd());
    EXPECT_FALSE(orders->isVisible());
    const auto minutes = sim::MoneyFlowOf(market, security);
    ASSERT_FALSE(minutes.empty());
    ASSERT_TRUE(waitUntil(
        [&]
        {
            const auto& held = flow->GetMsgWnd()->m_pLevelPhoneTrend;
            // A minute that differs makes this round false and the wait polls again, so a reply
            // that has not been taken in yet is not a failure at once.
            for (size_t i = 0; i < minutes.size() && i < held.size(); ++i)
                if (held[i].m_lTime != minutes[i].m_lTime || held[i].m_fRetailMain != minutes[i].m_fRetailMain ||
                    held[i].m_fRetailSmall != minutes[i].m_fRetailSmall)
                    return false;
            return true;
        },
        20000))
        << "the money flow is the simulator's, minute by minute";
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("stock-money-flow"));

    // "最新要闻" gives the band back to the news.
    Tap(view->seg_MidTitle, QStringLiteral("最新要闻"));
    EXPECT_FALSE(flow->isVisible());
    // A view that has no news pane passes as well; one that exists has to be visible again.
    EXPECT_TRUE(!view->pInfoView || view->pInfoView->isVisible());
}

namespace
{
// The texts a pane's window draws, trimmed, in drawing order.
QStringList DrawnTexts(QMVUIBaseHQView* pane)
{
    QStringList texts;
    if (!pane || !pane->GetMsgWnd())
        return texts;
    // The recorder takes the place of a screen as paint device. It gets the size of the pane, so
    // the window lays its text out for the same area.
    TextRecorder recorder(pane->width(), pane->height());
    {
        // The inner block ends the painter, and with it the painting, before the recorded runs are
        // read.
        QPainter painter(&recorder);
        pane->GetMsgWnd()->DrawSelf(painter);
    }
    for (const auto& run : recorder.Runs())
        if (!run.text.trimmed().isEmpty())
            texts << run.text.trimmed();
    return texts;
}
} // namespace

TEST_F(StockPanesJourney, TheBigOrderMonitorMovesWithTheTradesPushed)
{
    Start();
    LogIn(QStringLiteral("10000001"), QStringLiteral("111111"));
    const StockUserInfo chosen = ChooseShare(3);
    const sim::Security& security = SecurityOf(chosen);
    QMVUIStockDisplayView* view = View();
    ASSERT_TRUE(view);
    Tap(view->seg_MidTitle, QStringLiteral("大单监控"));
    QMVUIBaseHQView* orders = view->hqViewLevelDDJK.data();
    ASSERT_TRUE(orders && orders->isVisible() && orders->GetMsgWnd());
    // Looks at the record the pane holds and sends no request itself, so polling it does not
    // disturb the count of requests taken below.
    const auto holds = [&](const VolStatistics& expected)
    {
        const VolStatistics& held = orders->GetMsgWnd()->m_VolStatistics;
        return held.m_BuyVOL.m_fSuper == expected.m_BuyVOL.m_fSuper &&
               held.m_BuyVOL.m_fSmall == expected.m_BuyVOL.m_fSmall &&
               held.m_SellVOL.m_fSuper == expected.m_SellVOL.m_fSuper &&
               held.m_SellVOL.m_fSmall == expected.m_SellVOL.m_fSmall;
    };
    const VolStatistics before = sim::VolumeStatisticsOf(market, security);
    ASSERT_TRUE(waitUntil([&] { return holds(before); }, 20000));
    ASSERT_TRUE(Idle());
    const QStringList drawnBefore = DrawnTexts(orders);
    ASSERT_TRUE(drawnBefore.contains(QStringLiteral("主买(手)")) && drawnBefore.contains(QStringLiteral("主卖(手)")));
    // A dash stands where a figure is lacking, so the first drawing must already show real figures
    // for the later comparison to mean anything.
    ASSERT_FALSE(drawnBefore.contains(QStringLiteral("—"))) << drawnBefore.join(u' ').toStdString();

    // Trades come in and are pushed: the pane takes them without asking.
    const auto asked = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_LEVEL2_EX).size();
    const std::uint64_t volume = market.QuoteOf(security).volume;
    // A single tick need not bring a trade in this share, so the clock moves on until its volume
    // changes, for 60 ticks at most. The assertion behind the loop catches a share that did not
    // trade at all.
    for (int i = 0; i < 60 && market.QuoteOf(security).volume == volume; ++i)
        market.SetNow(market.Now() + sim::Market::kTickSeconds);
    ASSERT_GT(market.QuoteOf(security).volume, volume);
    const VolStatistics after = sim::VolumeStatisticsOf(market, security);
    // The casts make copies: the records are packed, and the assertion macros take their arguments
    // by reference, which a packed field does not allow.
    ASSERT_GT(float(after.m_BuyVOL.m_fSmall), float(before.m_BuyVOL.m_fSmall));
    // The expected volumes were worked out from the market time just set, and the push is sent by
    // hand at that same time, so the two agree.
    server.PushNow();
    ASSERT_TRUE(waitUntil([&] { return holds(after); }, 20000)) << "the pushed volumes reach the pane";
    // An unchanged number of Level-2 requests shows that the new volumes came with the push and
    // were not fetched by the pane.
    EXPECT_EQ(server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_LEVEL2_EX).size(), asked);
    const QStringList drawnAfter = DrawnTexts(orders);
    EXPECT_NE(drawnAfter, drawnBefore) << "the figures under 主买 and 主卖 move";
    EXPECT_FALSE(drawnAfter.contains(QStringLiteral("—")));
}

TEST_F(StockPanesJourney, WithoutTheRightsTheLevelTwoPaneStaysEmptyAndIdle)
{
    Start();
    const StockUserInfo chosen = ChooseShare(3);
    QMVUIStockDisplayView* view = View();
    ASSERT_TRUE(view);
    Tap(view->seg_MidTitle, QStringLiteral("大单监控"));
    QMVUIBaseHQView* orders = view->hqViewLevelDDJK.data();
    ASSERT_TRUE(orders && orders->isVisible());
    // The simulator answers the right request of a user not logged in with
    // a refusal; the pane asks for nothing more.
    ASSERT_TRUE(waitUntil([&] { return AskedRight(chosen); }, 20000));
    ASSERT_TRUE(Idle());
    // The records are packed: their fields are read by value.
    const VolStatistics& held = orders->GetMsgWnd()->m_VolStatistics;
    // With the right refused no volumes may arrive, so the record keeps its zeros. One field from
    // each side is looked at.
    EXPECT_EQ(float(held.m_BuyVOL.m_fSuper), 0.0f);
    EXPECT_EQ(float(held.m_SellVOL.m_fSmall), 0.0f);
    EXPECT_FALSE(Busy());
    // The pane holds the refusal, and says so in place of its figures.
    ASSERT_TRUE(waitUntil([&] { return orders->GetMsgWnd()->m_pLevelRight() != nullptr; }));
    // The wait above tells a refusal that has arrived from an answer still on its way; 0 here then
    // means the right is denied.
    EXPECT_EQ(orders->GetMsgWnd()->m_pLevelRight()->MakeHaveRight(), 0);

    Tap(view->seg_MidTitle, QStringLiteral("资金流向"));
    ASSERT_TRUE(Idle());
    // A zero time in the first entry shows that no minute of money flow was filled in.
    EXPECT_EQ(int32_t(view->hqViewLevelZJLX->GetMsgWnd()->m_pLevelPhoneTrend[0].m_lTime), 0);
    EXPECT_FALSE(Busy());
}

TEST_F(StockPanesJourney, FTenOpensTheStocksCompanyPage)
{
    // The build installs the web engine: these pages are part of the product.
    ASSERT_TRUE(qmv::WebView::isAvailable());
    Start();
    const StockUserInfo chosen = ChooseShare(1);
    const sim::Security& security = SecurityOf(chosen);
    QMVUIStockDisplayView* view = View();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->pBtnWebViewF10 && view->pBtnWebViewF10->isVisible());
    ASSERT_TRUE(Idle());
    click(view->pBtnWebViewF10.data());
    QMVUIBasePopEmpytViewController* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = WebPage()) != nullptr; }));
    qmv::WebView* web = page->webView();
    ASSERT_TRUE(web);
    // An answer may come after the wait: it goes into storage of its own.
    const auto title = std::make_shared<QString>();
    ASSERT_TRUE(waitUntil(
        [&]
        {
            // The title is asked for once the page has loaded and the overlay is gone; before that
            // the script could answer for an earlier document.
            if (web->isLoading() || Busy())
                return false;
            // The answer comes through a callback and may miss this round's comparison. It is then
            // seen in the next round, which also asks again.
            web->runScript(QStringLiteral("document.title"), [title](const QVariant& v) { *title = v.toString(); });
            settle();
            return *title == security.name;
        },
        30000))
        << "the page is the stock's: " << title->toStdString();
    // The title proves the name of the share; the path proves that the page was asked for by its
    // code.
    EXPECT_EQ(web->url().path(), QStringLiteral("/stock/") + QString::fromStdString(Code(chosen)));
    EXPECT_EQ(page->title(), view->pLblStockName->text());
    // The engine paints the page a little after it has loaded it: its
    // background first, its dark text later.
    EXPECT_TRUE(waitUntil(
        [&]
        {
            const QImage picture = window().grabCanvas();
            // The picture covers the whole canvas, so the web view's rectangle is moved into
            // canvas coordinates to keep dark pixels outside the page from counting.
            const QRect area = QRect(web->mapTo(window().canvas(), QPoint(0, 0)), web->size());
            // Looking at every second pixel in both directions cuts the work to a quarter. qGray
            // runs from 0 for black to 255 for white, so a value below 96 means something dark has
            // been painted, not merely a light background.
            for (int y = area.top(); y < area.bottom(); y += 2)
                for (int x = area.left(); x < area.right(); x += 2)
                    if (qGray(picture.pixel(x, y)) < 96)
                        return true;
            return false;
        },
        20000));
    shot(QStringLiteral("stock-f10"));

    // With no page before this one, the strip's back button leaves it.
    QWidget* back = find(QStringLiteral("返回"));
    ASSERT_TRUE(back);
    click(back);
    // It is not enough that the page has gone: the stock view it was opened from has to be back in
    // front.
    EXPECT_TRUE(waitUntil([&] { return WebPage() == nullptr && View() && View()->isVisible(); }));
}

TEST_F(StockPanesJourney, ADeadWebServerLeavesTidyPagesAndNoBusyOverlay)
{
    // The build installs the web engine: these pages are part of the product.
    ASSERT_TRUE(qmv::WebView::isAvailable());
    // Done before Start, so the app is launched with settings that already point to the dead port.
    // This replaces the port of the running web server that SetUp wrote.
    ASSERT_TRUE(SetWebPort(DeadPort()));
    Start();
    ChooseShare(1);
    QMVUIStockDisplayView* view = View();
    ASSERT_TRUE(view);

    // The price-alert panel says its page cannot be opened.
    ASSERT_TRUE(Idle());
    click(view->m_btYuJing.data());
    ASSERT_TRUE(view->m_YuJingInfo);
    // The failed load and the end of the busy state are awaited together, because an overlay left
    // standing after the failure would block further touches.
    ASSERT_TRUE(waitUntil([&] { return view->m_YuJingInfo->isLoadFailed() && !Busy(); }, 30000));
    EXPECT_TRUE(reads(QStringLiteral("预警页面暂时无法打开")));
    EXPECT_EQ(view->m_btYuJing->text(), QStringLiteral("关闭"));
    // The same button opens and closes the panel, as its changed text shows, so a second click
    // must hide it.
    click(view->m_btYuJing.data());
    EXPECT_FALSE(view->m_YuJingInfo->isVisible());

    // So does the company page.
    ASSERT_TRUE(Idle());
    click(view->pBtnWebViewF10.data());
    QMVUIBasePopEmpytViewController* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = WebPage()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return reads(QStringLiteral("页面暂时无法打开")) && !Busy(); }, 30000));
}

TEST_F(StockPanesJourney, TheTractorOrdersOfAllStocksAndOfOneStockArePaged)
{
    Start();
    LogIn(QStringLiteral("10000001"), QStringLiteral("111111"));
    const StockUserInfo chosen = ChooseShare(3);
    QMVUIStockDisplayView* view = View();
    ASSERT_TRUE(view);

    // "全盘" lists the tractor orders of all stocks, ten at a time.
    Tap(view->seg_MidTLJD, QStringLiteral("全盘"));
    auto* all = qobject_cast<QMVUIHqListInfoView*>(view->hqViewLevelTLJ.data());
    ASSERT_TRUE(all && all->isVisible() && all->m_pGridView());
    QMVUIReportGridView* grid = all->m_pGridView();
    const auto ranked = market.Ranking(0x1101, sim::SortKey::Volume, true);
    // More than 20 ranked shares guarantee that the first entries of pages 1 and 2, at index 0 and
    // 10, exist.
    ASSERT_GT(ranked.size(), 20u);
    // Page numbers start at 1, so page 2 has to begin with ranked[10]. The 57 orders at ten a page
    // make six pages, the last with seven. Page number, counts and first name are tested together,
    // so a new number over the old rows does not pass.
    const auto onPage = [&](int page)
    {
        return waitUntil(
            [&]
            {
                return grid->m_ayNameData.size() == 10u && grid->nCurPage == page && grid->nPageCount == 6 &&
                       grid->nMaxCount() == 57 &&
                       grid->m_ayNameData.front().nsName == ranked[size_t(page - 1) * 10]->name;
            },
            20000);
    };
    ASSERT_TRUE(onPage(1)) << "the busiest Shanghai shares first";
    EXPECT_EQ(grid->m_pINTopView()->ayHeaderString.front().m_nsName, QStringLiteral("时间"));
    // At the grid's end the arrow key turns to the next page, at its top back.
    click(grid->m_pINCenterView());
    // A key press may move within the page before it turns it, so up to four are sent. The loop
    // ends as soon as page 2 is reached, or a further press could move on from there.
    for (int i = 0; i < 4 && grid->nCurPage == 1; ++i)
    {
        key(grid, Qt::Key_Down);
        waitUntil([&] { return grid->nCurPage == 2; }, 1000);
    }
    ASSERT_TRUE(onPage(2));
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("tractor-orders"));
    // The way back works alike with the Up key and stops once page 1 is shown.
    for (int i = 0; i < 4 && grid->nCurPage == 2; ++i)
    {
        key(grid, Qt::Key_Up);
        waitUntil([&] { return grid->nCurPage == 1; }, 1000);
    }
    ASSERT_TRUE(onPage(1));

    // The share's own list, on a page of its own: its orders of the day, the
    // newest last; at its end it is asked for again.
    auto made = QMVUIMutilHQViews::GetBaseView(54, QRect(0, 0, 1024, 675));
    // This plain pointer stays in use after the view has been handed over below; from then on the
    // screen owns the view.
    auto* own = qobject_cast<QMVUIHqListInfoView*>(made.get());
    ASSERT_TRUE(own);
    auto screen = std::make_unique<QMVUIStockNewPriceViewController>();
    // Ownership passes from one smart pointer to another of a different base type, by way of the
    // concrete class. The static cast is valid because the checked cast above has already
    // confirmed that class.
    screen->SetRootView(std::unique_ptr<QMVUIBaseHQView>(static_cast<QMVUIHqListInfoView*>(made.release())));
    screen->SetStock(&chosen);
    // The navigation stack takes over the screen, so the variable is empty afterwards and the test
    // goes on through the pointer to the view.
    g_navigationController->push(std::move(screen), false);
    own->RequestData(&chosen);
    const sim::Security& security = SecurityOf(chosen);
    // One order is expected for each full eight entries of the trend, twelve at most: 40 entries
    // give 5 and 100 give 12. The template argument is spelled out because the two operands differ
    // in type.
    const size_t orders = std::min<size_t>(12, market.Trend(security).size() / 8);
    // Fewer than eight trend entries would give no orders at all, and the test would then have no
    // first row to look at.
    ASSERT_GT(orders, 0u);
    ASSERT_TRUE(waitUntil(
        [&]
        {
            return own->isVisible() && own->m_pGridView()->m_ayNameData.size() == orders &&
                   own->m_pGridView()->m_ayNameData.front().nsName == security.name;
        },
        20000));
    EXPECT_EQ(own->m_pGridView()->nPageCount, 1);
    // Counts the Level-2 requests received so far. Comparing two counts shows whether the grid has
    // asked again.
    const auto asked = [&] { return server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_LEVEL2_EX).size(); };
    const size_t before = asked();
    ASSERT_TRUE(Idle());
    click(own->m_pGridView()->m_pINCenterView());
    // The list has a single page, so the Down key at its end cannot turn to another. The loop
    // presses on until a new request has reached the server, four times at most.
    for (int i = 0; i < 4 && asked() == before; ++i)
    {
        key(own->m_pGridView(), Qt::Key_Down);
        waitUntil([&] { return asked() > before; }, 1000);
    }
    EXPECT_GT(asked(), before);
    // The size stays the same after the second request: its reply replaces the rows and is not
    // appended to them.
    EXPECT_TRUE(waitUntil([&] { return own->m_pGridView()->m_ayNameData.size() == orders; }));
}
