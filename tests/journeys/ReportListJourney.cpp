// The quote lists against the simulator: the Shanghai A-share ranking filled
// and coloured, sorting by a header, paging to the last page, a push that
// changes one row, a list of every other market family and the prices moving
// again after the quote link dropped.
#include "LeftMenuJourney.h"
#include "SimBundle.h"
#include "app/QMVUIBaseMessage.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"
#include "platform/TableView.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIHQINTopView.h"
#include "screens/report/QMVUIReportViewController.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace
{

constexpr uint32_t kRise = 0xFF0000;
constexpr uint32_t kFall = 0x00FF00;

QString Code(const StockUserInfo& stock)
{
    return QString::fromLatin1(stock.m_ciStockCode.m_cCode, int(::strnlen(stock.m_ciStockCode.m_cCode, 6)));
}

// A stock of a list of the market: the market itself when it names a kind,
// else one of the exchange's or the family's markets (kind 0xF: every kind of
// the exchange).
bool InMarket(const StockUserInfo& stock, uint16_t market)
{
    const uint16_t type = stock.m_ciStockCode.m_cCodeType;
    if ((market & 0x00FF) != 0 && (market & 0x000F) != 0x000F)
        return type == market;
    if ((market & 0x0F00) != 0)
        return (type & 0xFF00) == (market & 0xFF00);
    return (type & 0xF000) == (market & 0xF000);
}

// A figure of a cell: the number in its text, signs and percent aside.
double Figure(const QMVGridData& cell)
{
    QString text = cell.nsName.trimmed();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

class ReportListJourney : public WithLeftMenu<qmv::test::Journey>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0); // pushes go out when the journey asks
        QMVCMacFilePath::SetDataFolder(dataFolder());
        WriteBundle();
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
    }
    void TearDown() override
    {
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // The simulator's bundle with this run's ports.
    void WriteBundle()
    {
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
    }

    // Touches the tab with the title on the bar.
    void ShowTab(const QString& title)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        for (const auto& item : bar->itemList())
            if (item->title == title)
            {
                click(bar, item->drawRect.center());
                break;
            }
        ASSERT_TRUE(waitUntil([this, title] { return Screen() && Screen()->title() == title; }));
    }
    QMVUIReportViewController* Screen() const
    {
        return qobject_cast<QMVUIReportViewController*>(g_pCurrentShowVC.data());
    }
    QMVUIReportGridView* Grid() const { return Screen() ? Screen()->m_pGridView() : nullptr; }

    // What the list on show holds, for a failure's message.
    std::string State() const
    {
        auto* screen = Screen();
        if (!screen)
            return "no list screen in front";
        QString text = QStringLiteral("list \"%1\" market %2 kind %3 sort %4, %5 stocks")
                           .arg(screen->m_ReportInfo().m_strPageName)
                           .arg(screen->m_ReportInfo().m_nReportType, 0, 16)
                           .arg(screen->m_ReportInfo().m_nCurReportType)
                           .arg(screen->m_ReportInfo().m_nSortColumn)
                           .arg(screen->m_pStockList().size());
        if (auto* grid = Grid(); grid && !grid->m_ayGriddata.empty() && !grid->m_ayGriddata.front().empty())
            text += QStringLiteral(", first row %1").arg(grid->m_ayNameData.front().nsName);
        QStringList types;
        for (const auto& request : server.Requests())
            if (request.link == sim::Link::Quote)
                types << QString::number(request.type, 16);
        return (text + QStringLiteral("; asked ") + types.join(QLatin1Char(' '))).toStdString();
    }

    // Waits for the list of the name with a full page of quoted rows.
    bool Shows(const QString& name, int rows = 1)
    {
        const bool shown = Waits(name, rows);
        if (!shown)
            ADD_FAILURE() << State();
        return shown;
    }
    bool Waits(const QString& name, int rows)
    {
        return waitUntil(
            [this, name, rows]
            {
                auto* grid = Grid();
                if (!grid || Screen()->m_ReportInfo().m_strPageName != name || int(grid->m_ayNameData.size()) < rows)
                    return false;
                // The rows are those of this list, not of the one before.
                const uint16_t market = Screen()->m_ReportInfo().m_nReportType;
                if (market != 0 && market != 0x400 &&
                    !std::all_of(Screen()->m_pStockList().begin(), Screen()->m_pStockList().end(),
                                 [market](const StockUserInfo& s) { return InMarket(s, market); }))
                    return false;
                return std::all_of(grid->m_ayGriddata.begin(), grid->m_ayGriddata.end(),
                                   [](const QMVGridRow& row) { return !row.empty() && !row.front().nsName.isEmpty(); });
            },
            20000);
    }

    // The stock market tab opens on its first market; the user picks "上证A股".
    bool OpenAShares()
    {
        ShowTab(QStringLiteral("股票市场"));
        if (!waitUntil([this] { return Grid() && !Grid()->m_ayNameData.empty(); }, 20000))
            return false;
        return ChooseMenu(QStringLiteral("上证A股")) && Shows(QStringLiteral("上证A股"), 20);
    }

    // The column of the header title, -1 when there is none.
    int Column(const QString& title) const
    {
        const auto& titles = Grid()->m_ayTitle;
        for (size_t i = 0; i < titles.size(); ++i)
            if (titles[i].m_nsName == title)
                return int(i);
        return -1;
    }
    void TapHeader(int column)
    {
        auto* header = Grid()->m_pINTopView();
        int x = 0;
        for (int i = 0; i < column; ++i)
            x += Grid()->m_ayTitle[size_t(i)].m_nWidth;
        click(header, QPoint(x + Grid()->m_ayTitle[size_t(column)].m_nWidth / 2, header->height() / 2));
    }
    std::vector<double> Figures(int column) const
    {
        std::vector<double> values;
        for (const auto& row : Grid()->m_ayGriddata)
            if (size_t(column) < row.size())
                values.push_back(Figure(row[size_t(column)]));
        return values;
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const auto& row : Grid()->m_ayGriddata)
        {
            QString line;
            for (const auto& cell : row)
                line += cell.nsName + QLatin1Char('|');
            texts.push_back(line);
        }
        return texts;
    }

    // Moves one stock of the list on show by ten price steps and pushes.
    QString MoveOneAndPush(int row)
    {
        const StockUserInfo stock = Screen()->m_pStockList()[size_t(row)];
        const sim::Security* security = market.Find(stock.m_ciStockCode.m_cCodeType, Code(stock).toStdString());
        EXPECT_TRUE(security);
        if (!security)
            return {};
        const int32_t price = market.QuoteOf(*security).price;
        market.ScriptPrice(*security, price + 10 * market.StepAt(*security, price));
        server.PushNow();
        return Code(stock);
    }
    bool Subscribed()
    {
        return waitUntil([this] { return !server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).empty(); },
                         20000);
    }

    // Every market family, as the simulator serves them.
    sim::Market market{7, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
};

TEST_F(ReportListJourney, ShanghaiASharesAreFilledAndColoured)
{
    ASSERT_TRUE(OpenAShares());
    auto* grid = Grid();
    EXPECT_EQ(grid->m_ayNameData.size(), 20u);
    EXPECT_EQ(grid->m_ayCodeData.size(), 20u);
    EXPECT_EQ(Screen()->m_pStockList().size(), 20u);
    // Every row is a Shanghai A share, rising rows red and falling ones green.
    for (const auto& stock : Screen()->m_pStockList())
        EXPECT_EQ(stock.m_ciStockCode.m_cCodeType, 0x1101);
    // A rise reads red and a fall green.
    const int column = Column(QStringLiteral("涨幅"));
    ASSERT_GE(column, 0);
    int red = 0;
    for (const auto& row : grid->m_ayGriddata)
    {
        const QMVGridData& cell = row[size_t(column)];
        if (Figure(cell) > 0)
        {
            EXPECT_EQ(cell.ulColor, kRise) << cell.nsName.toStdString();
        }
        else if (Figure(cell) < 0)
        {
            EXPECT_EQ(cell.ulColor, kFall) << cell.nsName.toStdString();
        }
        red += cell.ulColor == kRise;
    }
    EXPECT_GT(red, 0);
    // The first row is shown as the screen's stock.
    EXPECT_EQ(Code(*Screen()->GetStock()), Code(Screen()->m_pStockList().front()));
    shot(QStringLiteral("list-a-shares"));
}

TEST_F(ReportListJourney, AHeaderTapSortsAndASecondReverses)
{
    ASSERT_TRUE(OpenAShares());
    const int column = Column(QStringLiteral("涨幅"));
    ASSERT_GE(column, 0);
    const int16_t code = Grid()->m_ayTitle[size_t(column)].m_nColCode;

    // The ranking opens on 涨幅, falling, and its header marks that column.
    ASSERT_TRUE(waitUntil(
        [this, column]
        {
            const auto now = Figures(column);
            return now.size() == 20 && std::is_sorted(now.rbegin(), now.rend());
        },
        20000))
        << State();
    EXPECT_EQ(Grid()->m_pINTopView()->GetSortState().column, code);
    // A tap on the marked column reverses the order; the sort is asked at
    // once, and the rows until its reply are the old ones.
    TapHeader(column);
    ASSERT_TRUE(waitUntil(
        [this, code, column]
        {
            auto* report = Grid()->m_pReportBase();
            const auto now = Figures(column);
            return report && report->GetnPageItem() == uint16_t(code) && now.size() == 20 &&
                   std::is_sorted(now.begin(), now.end());
        },
        20000))
        << "rising after the first tap; " << State();
    EXPECT_EQ(Grid()->m_pReportBase()->GetAscending(), 1);
    ASSERT_TRUE(Shows(QStringLiteral("上证A股"), 20));
    const auto first = Figures(column);

    TapHeader(column);
    ASSERT_TRUE(waitUntil(
        [this, column, first]
        {
            const auto now = Figures(column);
            return !now.empty() && now != first && std::is_sorted(now.rbegin(), now.rend());
        },
        20000))
        << State();
    EXPECT_EQ(Grid()->m_pReportBase()->GetAscending(), 0);
}

TEST_F(ReportListJourney, PagingBackFromTheFirstPageReachesTheLastPage)
{
    ASSERT_TRUE(OpenAShares());
    auto* grid = Grid();
    const int pages = grid->nPageCount;
    const int rows = grid->nMaxCount();
    ASSERT_GT(pages, 1);
    EXPECT_EQ(grid->nCurPage, 1);
    // Rolling the wheel on past the top turns back, round to the last page.
    wheel(grid->m_pINCenterView(), 1, QPoint(60, 60));
    ASSERT_TRUE(waitUntil([grid, pages] { return grid->nCurPage == pages; }, 20000));
    const int last = rows - (pages - 1) * 20;
    ASSERT_TRUE(Shows(QStringLiteral("上证A股"), last));
    EXPECT_EQ(int(grid->m_ayNameData.size()), last);
    EXPECT_EQ(grid->startpos, (pages - 1) * 20 + 1);
}

TEST_F(ReportListJourney, TheArrowKeysTurnPagesAsSoonAsAListShows)
{
    // The tab opens on its first market, the indices, two pages of them.
    ShowTab(QStringLiteral("股票市场"));
    ASSERT_TRUE(Shows(QStringLiteral("上证指数"), 20));
    auto* grid = Grid();
    ASSERT_GT(grid->nPageCount, 1);
    // No click first: the keys reach the grid.
    ASSERT_EQ(QApplication::focusWidget(), grid)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    const QString first = grid->m_ayNameData.front().nsName;
    // Down moves the body a screen at a time, then turns the page.
    for (int i = 0; i < 4 && grid->nCurPage == 1; ++i)
    {
        typeKey(Qt::Key_Down);
        waitUntil([grid] { return grid->nCurPage == 2; }, 1000);
    }
    ASSERT_EQ(grid->nCurPage, 2) << State();
    EXPECT_EQ(grid->startpos, 21);
    // Up at the top of the second page turns back to the first.
    typeKey(Qt::Key_Up);
    ASSERT_TRUE(waitUntil(
        [grid, first]
        { return grid->nCurPage == 1 && !grid->m_ayNameData.empty() && grid->m_ayNameData.front().nsName == first; }))
        << State();
    // A market chosen in the menu takes the keys from it: Right shows the
    // columns to the right, Left brings back the first ones.
    ASSERT_TRUE(ChooseMenu(QStringLiteral("上证A股")));
    ASSERT_TRUE(Shows(QStringLiteral("上证A股"), 20));
    ASSERT_EQ(QApplication::focusWidget(), Grid());
    typeKey(Qt::Key_Left);
    EXPECT_EQ(Grid()->m_pCenterView()->contentOffset().x(), 0);
    typeKey(Qt::Key_Right);
    EXPECT_GT(Grid()->m_pCenterView()->contentOffset().x(), 0);
    typeKey(Qt::Key_Left);
    EXPECT_EQ(Grid()->m_pCenterView()->contentOffset().x(), 0);
}

TEST_F(ReportListJourney, APushChangesJustItsRow)
{
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(Shows(QStringLiteral("我的自选"), 2));
    ASSERT_TRUE(Subscribed());
    const auto before = Texts();
    const QString moved = MoveOneAndPush(1);
    ASSERT_TRUE(waitUntil([this, before] { return Texts() != before; }));
    const auto after = Texts();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i] != before[i], i == 1) << "row " << i;
    EXPECT_EQ(Code(Screen()->m_pStockList()[1]), moved);
    shot(QStringLiteral("list-watch"));
}

namespace
{

struct Family
{
    const char* group;  // left-menu group
    const char* market; // the entry to pick in it, or none for its first market
    const char* shot;
    uint16_t family; // high nibble of the market types
    // A column the ranking's page leaves empty and the first push fills.
    const char* pushed;
};

constexpr Family kFamilies[] = {
    {"港股市场", "港股主板", "list-hong-kong", 0x2000, nullptr},
    {"期货市场", nullptr, "list-futures", 0x4000, "买量"},
    {"外汇市场", nullptr, "list-forex", 0x8000, nullptr},
    {"外盘市场", nullptr, nullptr, 0x5000, nullptr},
};

} // namespace

class ReportFamilyJourney : public ReportListJourney, public ::testing::WithParamInterface<Family>
{
};

TEST_P(ReportFamilyJourney, EachMarketFamilyHasItsList)
{
    const Family family = GetParam();
    ASSERT_TRUE(OpenAShares());
    const int group = MenuRow(QString::fromUtf8(family.group));
    ASSERT_TRUE(ChooseMenu(QString::fromUtf8(family.group)));
    if (family.market)
    {
        // The group opens and, a moment later, its first market is chosen;
        // once that list is on show the user picks one of its markets (a
        // touch before it would be overtaken by the group's own choice).
        ASSERT_TRUE(waitUntil([&] { return MenuRow(QString::fromUtf8(family.market), group) >= 0; }));
        ASSERT_TRUE(waitUntil(
            [this]
            {
                return Screen()->m_ReportInfo().m_strPageName != QStringLiteral("上证A股") && Grid() &&
                       !Grid()->m_ayNameData.empty();
            },
            20000))
            << State();
        ASSERT_TRUE(Shows(Screen()->m_ReportInfo().m_strPageName));
        ASSERT_TRUE(ChooseMenu(QString::fromUtf8(family.market), group));
    }
    ASSERT_TRUE(waitUntil(
        [this, family]
        {
            return (Screen()->m_ReportInfo().m_nReportType & 0xF000) == family.family &&
                   !Grid()->m_ayNameData.empty() && !Screen()->m_pStockList().empty() &&
                   (Screen()->m_pStockList().front().m_ciStockCode.m_cCodeType & 0xF000) == family.family;
        },
        20000))
        << State();
    ASSERT_TRUE(Shows(Screen()->m_ReportInfo().m_strPageName));
    for (const auto& stock : Screen()->m_pStockList())
        EXPECT_TRUE(InMarket(stock, Screen()->m_ReportInfo().m_nReportType));
    if (family.pushed)
    {
        // Each row reads its figure once the rows on show are pushed.
        const int column = Column(QString::fromUtf8(family.pushed));
        ASSERT_GE(column, 0);
        ASSERT_TRUE(waitUntil(
            [this, column]
            {
                server.PushNow();
                // Every cell drawn, as a scroll over the whole grid draws it:
                // a push formats the cells off the screen when they show.
                QMVUIHQINCenterView* body = Grid()->m_pINCenterView();
                body->grab();
                const auto& rows = body->ayGridData;
                return !rows.empty() &&
                       std::all_of(rows.begin(), rows.end(),
                                   [column](const QMVGridRow& row) { return Figure(row[size_t(column)]) > 0; });
            },
            20000))
            << State();
    }
    if (family.shot)
        shot(QString::fromUtf8(family.shot));
}

INSTANTIATE_TEST_SUITE_P(Families, ReportFamilyJourney, ::testing::ValuesIn(kFamilies),
                         [](const auto& param) { return std::to_string(param.param.family); });

TEST_F(ReportListJourney, PricesMoveAgainAfterTheLinkDropped)
{
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(Shows(QStringLiteral("我的自选"), 2));
    ASSERT_TRUE(Subscribed());
    server.DropConnections(sim::Link::Quote);
    server.ClearRequests();
    // The link comes back and the list subscribes its rows again.
    ASSERT_TRUE(waitUntil([] { return g_pComm && g_pComm->IsReady(); }, 20000));
    ASSERT_TRUE(Subscribed());
    const auto before = Texts();
    MoveOneAndPush(0);
    ASSERT_TRUE(waitUntil([this, before] { return !Texts().empty() && Texts().front() != before.front(); }));
}
