// The quote list view: its window on the list page, the list's definition and
// the grid data it hands to its owner.
#include "screens/report/QMVUIReportListView.h"

#include "net/QMVCCommDataManager.h"
#include "quote/QuoteFixture.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVCReportPage.h"

#include <memory>

namespace
{

// The window's list page, counting its requests instead of sending them.
class ListPage : public QMVCReportPage
{
public:
    // The page factory also passes the container, which QMVCReportPage's constructor does not
    // take, so the third parameter stays unnamed.
    ListPage(const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCBase*)
        : QMVCReportPage(rect, wnd)
    {
    }
    bool RequestData(const StockUserInfo*) override
    {
        ++requests;
        return true;
    }
    // Hands out the page's own model by reference, so a test that writes to it, as with an
    // m_nActivePage of -1, changes what the view reads.
    QMVCReportBase& Model() { return Report(); }
    // The cast is unchecked and holds only while the fixture's factory is installed, because that
    // factory makes the report pages ListPages.
    static ListPage* Of(const QMVCMsgWnd* wnd) { return static_cast<ListPage*>(QMVCReportPage::Of(wnd)); }
    int requests = 0;
};

// Plays the part of the view's owner and keeps the last sender, its row count and the number of
// deliveries. The row count starts at -1, so a delivery of no rows would still differ from no
// delivery.
class Owner : public QObject, public QMVUIBaseHQViewDelegate
{
public:
    void QMVUIBaseHQViewSetData(QMVUIBaseHQView* view, QMVReportGridData data) override
    {
        from = view;
        rows = data.nPageRows;
        ++calls;
    }
    QMVUIBaseHQView* from = nullptr;
    int rows = -1;
    int calls = 0;
};

// Gives each test a fresh view made in code, without a window. NewDispObject makes the window, and
// with it the page that Page() and Model() reach, so neither helper may be used before that call.
class ReportListView : public QuoteFixture
{
protected:
    void SetUp() override
    {
        QuoteFixture::SetUp();
        // Installed before the view exists, so whatever window it makes later gets the counting
        // page.
        QMVCFenShiObj::SetPageFactory(QMVPageRole::Report,
                                      [](const QMVCVugRect& rect, QMVCMsgWnd* wnd, QMVCFenShiObj* container)
                                      { return std::make_unique<ListPage>(rect, wnd, container); });
        m_view.reset(qmv::make<QMVUIReportListView>());
        m_view->setDelegate(&m_owner);
    }
    void TearDown() override
    {
        // The view goes while the base fixture's setting still stands, the reverse of the order in
        // SetUp.
        m_view.reset();
        // The factory is set on the class and outlives the test, so an empty one is put back for
        // the tests that follow.
        QMVCFenShiObj::SetPageFactory(QMVPageRole::Report, {});
        QuoteFixture::TearDown();
    }
    ListPage* Page() const { return ListPage::Of(m_view->GetMsgWnd()); }
    QMVCReportBase& Model() const { return Page()->Model(); }
    static QMVReportInfo Info(const char* name, uint16_t market, int column, int kind)
    {
        QMVReportInfo info;
        info.SetData(QString::fromUtf8(name), market, column, kind);
        return info;
    }

    Owner m_owner;
    std::unique_ptr<QMVUIReportListView> m_view;
};

} // namespace

TEST_F(ReportListView, ADefinitionGivenFirstIsTheOneTheNewWindowStartsWith)
{
    EXPECT_EQ(m_view->m_riReportInfo(), nullptr) << "a view made in code has none";
    const QMVReportInfo info = Info("深证A股", 0x1201, 10057, QMVReportKind::Paiming);
    m_view->setReportInfo(&info);
    // A null definition changes nothing: the one given just before must still be there.
    m_view->setReportInfo(nullptr);
    ASSERT_NE(m_view->m_riReportInfo(), nullptr);
    EXPECT_EQ(m_view->m_riReportInfo()->m_strTitleName, QStringLiteral("深证A股"));

    m_view->NewDispObject({0, 0, 600, 400}, false);
    QMVCMsgWnd* wnd = m_view->GetMsgWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->m_nCmd, QMVUIReportListView::kReportMenuID);
    EXPECT_TRUE(wnd->GetFenShiObj()->IsReportPage());
    EXPECT_EQ(wnd->m_ReportInfo.m_nReportType, 0x1201);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(m_view->ReportPage(), &Model());
    EXPECT_EQ(Model().m_strPageName, QStringLiteral("深证A股"));
    EXPECT_EQ(Model().m_nReportType, 0x1201);
    // The false given to NewDispObject makes the window without a request; the next test gives
    // true and counts one.
    EXPECT_EQ(Page()->requests, 0);

    // The window is made once: a second call neither makes one nor asks.
    m_view->NewDispObject({0, 0, 300, 300}, true);
    EXPECT_EQ(m_view->GetMsgWnd(), wnd);
    EXPECT_EQ(Page()->requests, 0);
}

TEST_F(ReportListView, ANewDefinitionReachesTheListPageAndAnInvalidOneIsNotCopied)
{
    m_view->NewDispObject({0, 0, 600, 400}, true);
    EXPECT_EQ(Page()->requests, 1);
    const QMVReportInfo hk = Info("港股", 0x2000, 10057, QMVReportKind::Paiming);
    m_view->setReportInfo(&hk);
    EXPECT_EQ(Model().m_nReportType, 0x2000);
    EXPECT_EQ(Page()->requests, 1) << "the owner asks for the data";

    // An empty page name leaves the window's definition, which the page loads again.
    Model().m_strPageName = QStringLiteral("changed");
    // The market 0x4000 differs from the 0x2000 in the window, so a copy made in spite of the
    // empty name would show.
    const QMVReportInfo bad = Info("", 0x4000, 10057, QMVReportKind::Paiming);
    m_view->setReportInfo(&bad);
    EXPECT_EQ(m_view->GetMsgWnd()->m_ReportInfo.m_nReportType, 0x2000);
    // The overwritten name is back, which shows that the page loaded the window's definition again
    // and was not just left alone.
    EXPECT_EQ(Model().m_strPageName, QStringLiteral("港股"));
}

TEST_F(ReportListView, NewRowsGoToTheOwnerOnlyWhenThePageHasSome)
{
    m_view->LoadData(); // no window
    m_view->NewDispObject({0, 0, 600, 400}, false);
    Model().m_nActivePage = -1;
    m_view->LoadData();
    EXPECT_EQ(m_owner.calls, 0) << "no active page";

    const std::vector<StockUserInfo> stocks{Stock(0x1101, "600000", "浦发"), Stock(0x1101, "600036", "招商")};
    QMVCMsgWnd::SetUserStock(0, stocks);
    const QMVReportInfo watch = Info("我的自选", 0x1101, 10057, QMVReportKind::UserStock);
    m_view->setReportInfo(&watch);
    m_view->LoadData();
    ASSERT_EQ(m_owner.calls, 1);
    EXPECT_EQ(m_owner.from, m_view.get());
    EXPECT_EQ(m_owner.rows, 2);
}

TEST_F(ReportListView, AWatchListChangeReloadsOnlyTheWatchListOnShow)
{
    // A stock outside the default list, which fills the list once it is empty.
    const auto a = Stock(0x1101, "600010", "浦发");
    const QMVReportInfo ranking = Info("上证A股", 0x1101, 10057, QMVReportKind::Paiming);
    m_view->setReportInfo(&ranking);
    m_view->AddDelUserStock(1, &a, 0, 1);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &a, 0), -1) << "nothing without a window";

    m_view->NewDispObject({0, 0, 600, 400}, false);
    m_view->AddDelUserStock(1, &a, 0, 1);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &a, 0), 0);
    EXPECT_EQ(Page()->requests, 0);

    const QMVReportInfo watch = Info("我的自选", 0x1101, 10057, QMVReportKind::UserStock);
    m_view->setReportInfo(&watch);
    EXPECT_TRUE(m_view->IsUserStock());
    // The same call with the same arguments now removes the stock, since it is already listed: its
    // index goes from 0 to -1.
    m_view->AddDelUserStock(1, &a, 0, 1);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &a, 0), -1);
    EXPECT_EQ(Page()->requests, 1);
}

TEST_F(ReportListView, ClearingTheRecentListAsksAgainOnlyWhenItIsOnShow)
{
    const auto a = Stock(0x1101, "600000", "浦发");
    m_view->NewDispObject({0, 0, 600, 400}, false);
    QMVCMsgWnd::AddRecentBrowse(&a);
    m_view->ClearRecentList();
    EXPECT_EQ(QMVCMsgWnd::GetRecentBrowseCount(true), 0);
    // The list is emptied in either case; only the request depends on what is on show.
    EXPECT_EQ(Page()->requests, 0);

    const QMVReportInfo recent = Info("最近浏览", 0x1101, 10057, QMVReportKind::RecentBrowse);
    m_view->setReportInfo(&recent);
    EXPECT_TRUE(m_view->IsRectBrowse());
    m_view->ClearRecentList();
    EXPECT_EQ(Page()->requests, 1);
}

TEST_F(ReportListView, TheViewItselfTakesNoTapsPressesOrStockRequests)
{
    m_view->InitFromDescription();
    ASSERT_NE(m_view->m_riReportInfo(), nullptr) << "a described view starts with the default list";
    EXPECT_EQ(m_view->m_riReportInfo()->m_strPageName, QStringLiteral("上证A股"));
    m_view->NewDispObject({0, 0, 600, 400}, false);
    // True means the press is taken, though nothing is asked for.
    EXPECT_TRUE(m_view->DealLongPress({10, 10}));
    m_view->touchesBegan({{QMVTouchPhase::Began, {10, 10}, {10, 10}, 2}}, 1);
    m_view->touchesEnded({{QMVTouchPhase::Ended, {10, 10}, {10, 10}, 2}}, 1);
    EXPECT_EQ(Page()->requests, 0);

    const auto a = Stock(0x1201, "000001", "平安");
    // Setting a stock stores it for GetStock and goes no further; the request count stays at 0.
    m_view->SetStock(&a);
    EXPECT_EQ(CodeText(m_view->GetStock()->m_ciStockCode), "000001");
    EXPECT_EQ(Page()->requests, 0);
}
