// The quote view base: its window's registration, frame and requests, and
// the Level-2 right check.
#include "QuoteViewSupport.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCommEvents.h"
#include "quote/core/QMVClickPrice.h"
#include "quote/core/QMVLevelRight.h"
#include "ui/QMVDealInitJY.h"
#include "ui/QMVUIBaseViewController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <memory>

namespace
{

class QuoteView : public QuoteViewFixture
{
protected:
    void SetUp() override
    {
        m_saved = g_pComm;
        // Views register on whatever g_pComm points to, so a link of the fixture's own lets the
        // tests count registrations from zero.
        g_pComm = &m_comm;
    }
    void TearDown() override
    {
        // Views made in a test body are destroyed before this runs, so they still find m_comm when
        // they take their windows off it.
        g_pComm = m_saved;
        // The rights held are shared by the whole process; a right left behind would let a later
        // Level-2 request through.
        g_rights.clear();
    }
    // Makes the view with a window but without InitFromDescription, so it has no touch table and
    // its stock starts empty. It is neither shown nor registered.
    std::unique_ptr<ChartView> MakeView(int pageType, int menuId = 2676)
    {
        std::unique_ptr<ChartView> view(qmv::make<ChartView>());
        view->setPageType(pageType);
        view->menuId = menuId;
        view->NewDispObject({0, 0, 300, 200}, false);
        return view;
    }

    QMVCCommDataManager m_comm{QMVTransType::Quote};
    QMVCCommDataManager* m_saved = nullptr;
};

} // namespace

TEST_F(QuoteView, TheTwoWaysOfMakingAViewSetUpDifferentParts)
{
    // A view made in code has the object from m_pDealInitJY(), no touch table and a stock of type
    // 0.
    std::unique_ptr<ChartView> coded(qmv::make<ChartView>());
    EXPECT_NE(coded->m_pDealInitJY(), nullptr);
    EXPECT_FALSE(coded->nstouchArray.has_value());
    EXPECT_EQ(coded->GetStock()->m_ciStockCode.m_cCodeType, 0);

    std::unique_ptr<ChartView> described(qmv::make<ChartView>());
    // This way gives the reverse: no such object, a table with two empty slots, and the index
    // 1A0001 as the first stock.
    described->InitFromDescription();
    EXPECT_EQ(described->m_pDealInitJY(), nullptr);
    ASSERT_TRUE(described->nstouchArray.has_value());
    EXPECT_FALSE((*described->nstouchArray)[0] || (*described->nstouchArray)[1]);
    const StockUserInfo* stock = described->GetStock();
    EXPECT_EQ(stock->m_ciStockCode.m_cCodeType, 0x1101);
    EXPECT_EQ(CodeText(stock->m_ciStockCode), "1A0001");
    EXPECT_EQ(GetStockInfoName(stock).GetNsString(), QStringLiteral("上证指数"));
}

TEST_F(QuoteView, OnlyAShownViewHasItsWindowRegisteredAndDestructionAlwaysRemovesIt)
{
    auto view = MakeView(1);
    QMVCMsgWnd* wnd = view->GetMsgWnd();
    // Making the window does not register it; only appearing does.
    EXPECT_FALSE(m_comm.IsRegistered(wnd));
    view->viewDidAppear(false);
    view->AddComm(); // a second registration is ignored
    EXPECT_TRUE(m_comm.IsRegistered(wnd));
    EXPECT_EQ(m_comm.GetCount(), 1);
    view->viewDidDisappear(false);
    EXPECT_FALSE(m_comm.IsRegistered(wnd));
    // Shown again and then deleted without disappearing, so the destructor alone has to remove the
    // window. The count is checked because wnd no longer points to a live object.
    view->viewDidAppear(false);
    view.reset();
    EXPECT_EQ(m_comm.GetCount(), 0);

    // Without a window nothing registers.
    std::unique_ptr<ChartView> bare(qmv::make<ChartView>());
    bare->viewDidAppear(false);
    EXPECT_EQ(m_comm.GetCount(), 0);
}

TEST_F(QuoteView, TheFrameReachesTheWindowAsItsOwnRectangle)
{
    std::unique_ptr<ChartView> bare(qmv::make<ChartView>());
    // With no window to pass it to, the view still keeps its frame.
    bare->setFrame(QRect(5, 7, 100, 50));
    EXPECT_EQ(bare->frame(), QRect(5, 7, 100, 50));

    auto view = MakeView(1);
    view->setFrame(QRect(40, 30, 321, 123));
    // Only the size is passed on: the window draws in the view's own coordinates, so the origin
    // 40,30 becomes 0,0.
    EXPECT_EQ(view->GetMsgWnd()->GetRect(), QMVCVugRectMake(0, 0, 321, 123));
}

TEST_F(QuoteView, AStockGoesToTheWindowAndARequestToItsPage)
{
    auto view = MakeView(1);
    const StockUserInfo a = Stock(0x1101, "600000", "浦发银行");
    view->SetStock(&a);
    EXPECT_EQ(CodeText(view->GetMsgWnd()->GetCurrentStock()->m_ciStockCode), "600000");
    // A null request means the stock already set, so both calls log the same code.
    view->RequestData(nullptr);
    view->RequestData(&a);
    EXPECT_EQ(view->Page()->log, (std::vector<std::string>{"request 600000", "request 600000"}));

    const StockUserInfo b = Stock(0x1201, "000001");
    // Changes the view's stock and leaves the window's alone, so from here on the two differ.
    view->SetOnlyStock(&b);
    EXPECT_EQ(CodeText(view->GetStock()->m_ciStockCode), "000001");
    EXPECT_EQ(CodeText(view->GetMsgWnd()->GetCurrentStock()->m_ciStockCode), "600000");
    // Null is ignored by both setters, so the stock set last stays.
    view->SetStock(nullptr);
    view->SetOnlyStock(nullptr);
    EXPECT_EQ(CodeText(view->GetStock()->m_ciStockCode), "000001");
}

TEST_F(QuoteView, MenuTextsAndNumbersReachThePage)
{
    auto view = MakeView(1);
    // Number 0 and a text that matches no menu entry are both dropped before the page hears of
    // them.
    view->OnMenuMsgID(0);
    view->OnMenuMsg(QStringLiteral("no such indicator"));
    EXPECT_TRUE(view->Page()->log.empty());
    view->OnMenuMsgID(2204);
    EXPECT_EQ(view->Page()->log, (std::vector<std::string>{"menu 2204"}));
}

TEST_F(QuoteView, ATappedPriceReachesTheDispatcherWithItsCell)
{
    struct Shell : QMVUIShell
    {
        // Installs itself as the shell for as long as it lives, and the destructor takes it out
        // again, so the global never outlasts this local object.
        Shell() { QMVSetUIShell(this); }
        ~Shell() override { QMVSetUIShell(nullptr); }
        void OnMsg(int nMsg, const QMVMsgParam& wParam, const QMVMsgParam&) override
        {
            numbers.push_back(nMsg);
            cells.push_back(wParam.Record<ClickMaiMaiPrice>());
        }
        std::vector<int> numbers;
        std::vector<const ClickMaiMaiPrice*> cells;
    } shell;
    QMVUIBaseViewController front;
    // The message travels from the view through the controller on show to the shell, so there has
    // to be such a controller.
    g_pCurrentShowVC = &front;
    auto view = MakeView(1);
    ClickMaiMaiPrice cell{};
    cell.m_cBuySell = 2;
    view->OnBackMsg(kMsgClickPrice, QMVWndArg(&cell), QMVWndArg(uint32_t(0)));
    // Cleared while front is still alive, so the global is not left pointing at a dead local.
    g_pCurrentShowVC = nullptr;
    EXPECT_EQ(shell.numbers, std::vector<int>{kMsgClickPrice});
    // Compares addresses: the shell receives the cell itself and not a copy, so the cell has to
    // live through the call.
    EXPECT_EQ(shell.cells, std::vector<const ClickMaiMaiPrice*>{&cell});
}

TEST(QuoteViewLevel2, PagesAndTheirMessageTypes)
{
    // Several pages can share one message type, as 50 and 51 do with 3652. Pages that are not
    // Level-2 give 0, which includes 56, just past the last one.
    const struct
    {
        int page;
        int msg;
    } pages[] = {{12, 3418}, {50, 3652}, {51, 3652}, {52, 3653}, {53, 3654},
                 {54, 3657}, {55, 3657}, {1, 0},     {3, 0},     {56, 0}};
    for (const auto& p : pages)
        EXPECT_EQ(QMVLevelPage::MsgTypeOfPage(p.page), p.msg) << p.page;
}

TEST_F(QuoteView, ALevel2PageAsksForTheRightBeforeItsFirstRequest)
{
    const struct
    {
        int page;
        uint16_t type;
        bool held;
        bool requested;
    } cases[] = {
        {12, 0x1100, false, true},                             // an index needs no right
        {12, 0x110E, false, true}, {12, 0x1101, false, false}, // the right is asked for first
        {12, 0x1201, true, true},                              // a right held lets it through
        {1, 0x1101, false, true},                              // not a Level-2 page
    };
    for (const auto& c : cases)
    {
        // Each row starts with no rights, so the right inserted for one cannot let the next
        // through.
        g_rights.clear();
        if (c.held)
            g_rights.insert(QMVLevelRight::GetRightLevel(3418));
        auto view = MakeView(c.page, 1701);
        const StockUserInfo stock = Stock(c.type, "600000");
        // A page that lacks the right logs nothing here: the request is held back while the right
        // is asked for.
        view->RequestData(&stock);
        EXPECT_EQ(view->Page()->log.size(), c.requested ? 1u : 0u) << c.page << " " << std::hex << c.type;
        if (c.held)
        {
            ASSERT_TRUE(view->GetMsgWnd()->m_pLevelRight());
            // With the right held, the window has its own right object, and its main right is not
            // 0.
            EXPECT_NE(view->GetMsgWnd()->m_pLevelRight()->MakeMainRight(), 0);
        }
    }
}

TEST_F(QuoteView, TheRightsAnswerDecidesWhatTheLevel2PageRequests)
{
    // Page 12 requests even with a right of 0, page 52 only with a right of 1, and page 1 not at
    // all, whatever the answer says.
    const struct
    {
        int page;
        int msg;
        int right;
        int upDown;
        const char* expect; // what reaches the page, "" for nothing
    } cases[] = {
        {12, 3418, 0, 0, "request 600000"}, // the quote book asks even when denied
        {52, 3653, 0, 0, ""},
        {52, 3653, 1, 0, "request 600000"},
        {51, 3652, 1, 0, "request 600000"},
        {1, 3653, 1, 0, ""}, // not a Level-2 page
    };
    for (const auto& c : cases)
    {
        // A new view for each row, so neither an earlier answer nor an earlier log entry carries
        // over.
        auto view = MakeView(c.page, 1701);
        const StockUserInfo stock = Stock(0x1101, "600000");
        // Setting the stock requests nothing by itself, so what the log holds afterwards comes
        // from the answer.
        view->SetStock(&stock);
        auto right = std::make_shared<QMVLevelRight>();
        right->m_nMsgType = c.msg;
        right->m_nsLevel = QMVLevelRight::GetRightLevel(c.msg);
        right->m_nRight = c.right;
        view->SetLevelRight(right);
        // The view shares the answer object instead of copying it.
        EXPECT_EQ(view->m_pLevelRight(), right);
        const auto& log = view->Page()->log;
        // An empty log becomes an empty text, so one comparison covers both outcomes and front()
        // is not called on an empty vector.
        EXPECT_EQ(log.empty() ? std::string() : log.front(), c.expect) << c.page;
    }
}

TEST_F(QuoteView, TheOrderTracePageWithADirectionAsksForTheTrace)
{
    auto view = MakeView(51, 1701);
    // The mode and the direction are set first because SetLevelRight sends its request at once.
    // Page 51 without them made a plain request in the test above; here direction 2 turns it into
    // a trace request.
    view->GetMsgWnd()->setM_ShowNowAndTrace(QMVShowMode::ZhuBi);
    view->SetUpDown(2);
    auto right = std::make_shared<QMVLevelRight>();
    right->m_nMsgType = 3652;
    right->m_nsLevel = QMVLevelRight::GetRightLevel(3652);
    right->m_nRight = 1;
    view->SetLevelRight(right);
    EXPECT_EQ(view->Page()->log, (std::vector<std::string>{"level-trace 2"}));
}

TEST_F(QuoteView, HistoryDatesComeFromTheWindow)
{
    std::unique_ptr<ChartView> bare(qmv::make<ChartView>());
    // Without a window there is no history date to read, and each of the three answers 0 instead
    // of failing.
    EXPECT_EQ(bare->GetActiveDate(), 0);
    EXPECT_EQ(bare->GetPreActiveDate(), 0);
    EXPECT_EQ(bare->GetNextActiveDate(), 0);
    auto view = MakeView(23, 1701);
    // The date is set on the window alone, so the view has to read it from there.
    view->GetMsgWnd()->setM_nHisActiveDate(20261228);
    EXPECT_EQ(view->GetActiveDate(), 20261228);
}
