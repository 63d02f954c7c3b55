// The watch-list questions of a quote view and what their answers do.
#include "QuoteViewSupport.h"
#include "platform/Alert.h"
#include "platform/Overlay.h"
#include "platform/Window.h"
#include "quote/QuoteFixture.h"
#include "ui/controllers/QMVUIShellRecorder.h"

#include <memory>

namespace
{

// Gives each test a chart view on a shown window, with m_a and m_b as two distinct stocks.
// RecordingPages is a member, so its factories are in place before SetUp has the view create its
// page.
class QuoteViewUserStock : public QuoteFixture
{
protected:
    void SetUp() override
    {
        QuoteFixture::SetUp();
        m_window.show();
        SetVugMsgBoxHost(m_window.canvas());
        m_view.reset(qmv::make<ChartView>());
        m_view->setPageType(2);
        // NewDispObject hands menuId to Create, so it has to be set first.
        m_view->menuId = 1701;
        m_view->NewDispObject({0, 0, 100, 100}, false);
    }
    void TearDown() override
    {
        // The view goes first, while the message box host and the base fixture's state still
        // stand.
        m_view.reset();
        SetVugMsgBoxHost(nullptr);
        QuoteFixture::TearDown();
    }
    // Null means that no overlay is up, or that the topmost one is not an Alert.
    qmv::Alert* Question() { return qobject_cast<qmv::Alert*>(qmv::Overlay::topmost(m_window.canvas())); }

    RecordingPages m_pages;
    qmv::Window m_window;
    QMVUIShellRecorder m_shell;
    std::unique_ptr<ChartView> m_view;
    const StockUserInfo m_a = Stock(0x1101, "600000", "浦发银行");
    const StockUserInfo m_b = Stock(0x1201, "000001", "平安银行");
};

} // namespace

TEST_F(QuoteViewUserStock, TheAddOrDeleteQuestionActsOnlyAsItSaidOnTheStockItNamed)
{
    // Only m_b is listed, so the call for m_a below has to ask about adding.
    QMVCMsgWnd::SetUserStock(0, {m_b});
    m_view->SetStock(&m_a);
    m_view->AddDelUserStock(0, m_view->GetStock(), 0, 1);
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->message(), QStringLiteral("您确定添加自选股：浦发银行吗？"));

    // Meanwhile the view shows a stock that is in the list, and the stock
    // named is added elsewhere: "确定" must neither delete the other stock
    // nor take the named one out again.
    m_view->SetStock(&m_b);
    QMVCMsgWnd::AddDelUserStock(-1, &m_a, 0, 1);
    Question()->answer(0);
    // m_b keeps place 0 and m_a was appended at 1; the answer adds no second copy and takes
    // nothing out.
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &m_a, 0), 1);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &m_b, 0), 0);
    EXPECT_TRUE(g_bIsUserStockChanged);

    // A delete question only deletes.
    m_view->AddDelUserStock(0, &m_b, 0, 1);
    EXPECT_EQ(Question()->message(), QStringLiteral("您确定删除自选股：平安银行吗？"));
    // The stock is already gone when the answer comes. An answer that merely toggled would put it
    // back, and the search below would not give -1.
    QMVCMsgWnd::AddDelUserStock(-2, &m_b, 0, 1);
    Question()->answer(0);
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &m_b, 0), -1);

    // "取消" changes nothing; no stock asks nothing.
    m_view->AddDelUserStock(0, &m_a, 0, 1);
    Question()->answer(1);
    // With m_b deleted, m_a has moved up from place 1 to 0.
    EXPECT_EQ(QMVCMsgWnd::FindUserStock(1, &m_a, 0), 0);
    m_view->AddDelUserStock(0, nullptr, 0, 1);
    EXPECT_EQ(Question(), nullptr);
}

TEST_F(QuoteViewUserStock, TheAddQuestionRemembersItsStockForTheDispatcher)
{
    m_view->FindAddUserStock(0, &m_a, 0, 0);
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->message(), QStringLiteral("您确定添加自选股：浦发银行吗？"));
    // The view moves on to m_b before the answer, yet GetFindStock must still give 600000, the
    // stock the question named.
    m_view->SetStock(&m_b);
    Question()->answer(0);
    EXPECT_EQ(m_shell.Numbers(), (std::vector<int>{3455}));
    EXPECT_EQ(CodeText(m_view->GetFindStock()->m_ciStockCode), "600000");

    // A stock already there is only reported.
    QMVCMsgWnd::SetUserStock(0, {m_a});
    m_view->FindAddUserStock(0, &m_a, 0, 0);
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->message(), QStringLiteral("已存在股票：浦发银行"));
    // A single button, as there is nothing to decide.
    EXPECT_EQ(Question()->buttons().size(), 1);
}

TEST_F(QuoteViewUserStock, ClearingAsksForTheWatchListButNotForTheRecentList)
{
    // One entry goes in first, so that the count of 0 proves the clearing.
    QMVCMsgWnd::AddRecentBrowse(&m_a);
    m_view->ClearRecentList();
    EXPECT_EQ(QMVCMsgWnd::GetRecentBrowseCount(true), 0);
    EXPECT_EQ(Question(), nullptr);

    m_view->ClearUserStockList();
    ASSERT_TRUE(Question());
    EXPECT_EQ(Question()->message(), QStringLiteral("确定删除所有自选股？"));
    Question()->answer(0);
    // The answer shows up as a number sent to the shell.
    EXPECT_EQ(m_shell.Numbers(), (std::vector<int>{3458}));
}
