// The company-information viewer: its title buttons, which replies replace
// them, the first article opened and the update date read from the text.
#include "screens/info/QMVUINewF10View.h"

#include "platform/Clock.h"
#include "platform/View.h"
#include "quote/info/QMVCInfoBase.h"
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Server.h"
#include "support/TradeLinkSetup.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// The flag decides how the viewer treats the row: in these tests 1 marks a menu entry, 0 an
// article and -1 a refusal whose title is the notice to show.
QMVImforItem Item(const char* key, const QString& title, int open)
{
    QMVImforItem item;
    item.m_nIndex.CopyStr(key);
    item.m_newscontent = title;
    item.m_nIsIndex = open;
    return item;
}

class F10Viewer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Some tests call SetUp() again by hand to get a fresh viewer, so the one before is
        // deleted here. On the first call the pointer is null and the delete does nothing.
        delete m_viewer;
        m_viewer = qmv::make<QMVUINewF10View>();
        m_viewer->setFrame(QRect(0, 0, 516, 550));
        // Zeroed first, so everything but the six copied code characters is zero.
        StockUserInfo stock{};
        std::memcpy(stock.m_ciStockCode.m_cCode, "600000", 6);
        m_viewer->SetStock(&stock);
    }
    void TearDown() override
    {
        delete m_viewer;
        // Cleared because the layout test calls TearDown() itself and the framework calls it again
        // afterwards. Without this the second call would delete the same viewer twice.
        m_viewer = nullptr;
    }

    // A reply as the client hands it on: its rows and whether it answered
    // the stock's menu request.
    void Reply(std::vector<QMVImforItem> rows, bool menuReply)
    {
        QMVCInfoBase* client = m_viewer->m_pInfoBase();
        ASSERT_NE(client, nullptr);
        // GetInfoDataSucc() takes no arguments and works from the client's fields, so rows and
        // flag must be in place before it is called. No server takes part in these tests.
        client->m_ayData = std::move(rows);
        client->m_bXXDL = menuReply;
        m_viewer->GetInfoDataSucc();
    }
    // Makes n menu rows with keys M0, M1 and so on, and numbered titles, so a test can tell from a
    // key or a caption which entry was used.
    static std::vector<QMVImforItem> Menus(int n)
    {
        std::vector<QMVImforItem> rows;
        rows.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            rows.push_back(Item(("M" + std::to_string(i)).c_str(), QStringLiteral("栏目%1").arg(i), 1));
        return rows;
    }

    QMVUINewF10View* m_viewer = nullptr;
};

// A button is 516 / 6 = 86 wide and a row 36 high. With seven entries the last stands alone in the
// second row at x 0, the filler covers x 86 to the right edge (430 wide), the title bar starts at
// 72 and the content at 108 with a height of 442. Six entries fill their row exactly, so there is
// no filler and the bar starts at 36.
TEST_F(F10Viewer, LaysTheMenuOutSixToARowWithAFillerAndOpensTheFirstEntry)
{
    struct Case
    {
        int entries;
        bool filler;
        int barTop;
    };
    for (const Case c : {Case{7, true, 72}, Case{6, false, 36}, Case{1, true, 36}})
    {
        SCOPED_TRACE(c.entries);
        // Each case needs its own viewer, or buttons and filler of the previous case could be
        // found by their tags.
        SetUp();
        Reply(Menus(c.entries), true);
        const int width = 516 / 6;
        for (int i = 0; i < c.entries; ++i)
        {
            QMVUIImageButton* button = m_viewer->ButtonWithTag(QMVUINewF10View::kTitleBtnTag + i);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->geometry(), QRect(i % 6 * width, i / 6 * 36, width, 36));
            EXPECT_EQ(button->text(), QStringLiteral("栏目%1").arg(i));
        }
        QMVUIImageButton* filler = m_viewer->ButtonWithTag(QMVUINewF10View::kFillerTag);
        ASSERT_EQ(filler != nullptr, c.filler);
        if (filler)
        {
            // Column of the last entry, counted from 0: 0 for seven entries or for one, 5 for six.
            const int last = (c.entries - 1) % 6;
            EXPECT_EQ(filler->geometry(),
                      QRect((last + 1) * width, (c.entries - 1) / 6 * 36, 516 - (last + 1) * width, 36));
        }
        EXPECT_EQ(m_viewer->m_ContentTitle->geometry().top(), c.barTop);
        EXPECT_EQ(m_viewer->m_content->geometry(), QRect(0, c.barTop + 36, 516, 550 - c.barTop - 36));
        // The first entry is asked for: its key goes out as the list's.
        EXPECT_EQ(m_viewer->m_pInfoBase()->m_sMenuID.View(), "M0");
        EXPECT_EQ(m_viewer->lbTitle->text(), QStringLiteral("标题： 栏目0"));
        TearDown();
    }
}

// Of the three replies only the first carries the menu flag. The refusal's title becomes the
// content text, yet the third button still opens M2, which shows that the buttons go by the stored
// menu and not by the rows of the latest reply.
TEST_F(F10Viewer, OnlyTheMenuReplyReplacesTheEntriesTheButtonsOpen)
{
    Reply(Menus(3), true);
    // A list reply with a menu row, and then a refusal, keep the entries.
    Reply({Item("X", QStringLiteral("别的栏目"), 1), Item("A1", QStringLiteral("文章"), 0)}, false);
    Reply({Item("", QStringLiteral("没有找到相关资讯"), -1)}, false);
    ASSERT_EQ(m_viewer->m_firstarray.size(), 3u);
    EXPECT_EQ(m_viewer->m_content->toPlainText(), QStringLiteral("没有找到相关资讯"));
    QMVUIImageButton* third = m_viewer->ButtonWithTag(QMVUINewF10View::kTitleBtnTag + 2);
    ASSERT_NE(third, nullptr);
    m_viewer->titleBtnClicked(third);
    EXPECT_EQ(m_viewer->m_pInfoBase()->m_sMenuID.View(), "M2");
    EXPECT_FALSE(m_viewer->isContent);
}

// First a refused menu: its single row is stored and its title shown, but the client's key stays
// empty because a row marked -1 is nothing to open. Then, on a new viewer, a list holding articles
// only, where the first one is requested at once.
TEST_F(F10Viewer, AListWithoutMenusOpensItsFirstArticleAndARefusedMenuAsksNothing)
{
    Reply({Item("", QStringLiteral("服务暂停"), -1)}, true);
    EXPECT_EQ(m_viewer->m_firstarray.size(), 1u);
    EXPECT_EQ(m_viewer->m_pInfoBase()->m_sMenuID.View(), "");
    EXPECT_EQ(m_viewer->lbTitle->text(), QStringLiteral("标题： 服务暂停"));

    SetUp();
    Reply(Menus(2), true);
    Reply({Item("A1", QStringLiteral("一"), 0), Item("A2", QStringLiteral("二"), 0)}, false);
    EXPECT_TRUE(m_viewer->isContent);
    QMVCInfoBase* client = m_viewer->m_pInfoBase();
    EXPECT_TRUE(client->m_bContent);
    EXPECT_EQ(client->m_sMenuID.View(), "A1");
    // The article's body is put straight into the client and announced with GetInfoDataSucc().
    // Going through Reply() would replace the rows, which are still needed to find the next
    // article.
    client->m_strContent = QStringLiteral("<p>(20261229)公司概况</p><p>第二段</p>");
    m_viewer->GetInfoDataSucc();
    EXPECT_EQ(m_viewer->m_content->toPlainText(), QStringLiteral("(20261229)公司概况\n第二段"));
    EXPECT_EQ(m_viewer->lbUpdateTime->text(), QStringLiteral("更新时间:2026-12-29"));
    // The next article, then past the last one.
    m_viewer->OnTurnPageNext();
    EXPECT_EQ(client->m_sMenuID.View(), "A2");
    // The list had two rows, so after A2 nothing is left to turn to.
    EXPECT_FALSE(m_viewer->m_pInfoBase()->HaveNextContent());
}

// The eight characters after the first bracket must all be digits: "(20240105" gives 2024-01-05
// even without a closing bracket, while "(2024-01-05 09:30)" offers "2024-01-" and gives nothing.
// One viewer serves all the cases, so the empty results also show that a date from an earlier text
// does not linger.
TEST(F10ViewerText, ReadsTheUpdateDateOnlyFromEightDigitsAfterTheFirstBracket)
{
    auto viewer = std::unique_ptr<QMVUINewF10View>(qmv::make<QMVUINewF10View>());
    const std::pair<const char*, const char*> cases[] = {
        {"概况(20240105)正文", "更新时间:2024-01-05"},
        {"(20240105", "更新时间:2024-01-05"},
        {"(2024010", ""}, // eight characters in all
        {"无括号的长文本内容", ""},
        {"正文(2024010", ""},           // fewer than eight after the bracket
        {"正文(2024-01-05 09:30)", ""}, // not eight digits
    };
    for (const auto& [text, date] : cases)
    {
        viewer->GetCurrentNewDateTime(QString::fromUtf8(text));
        EXPECT_EQ(viewer->m_strDateTime, QString::fromUtf8(date)) << text;
    }
}

// A line break in the source, the end of a paragraph and a br each give one newline. Escaped
// brackets come out as literal text, so "&lt;b&gt;" reads "<b>", whereas the script with its
// contents and the image leave nothing behind.
TEST(F10ViewerText, ShowsMarkupAsLinesAndRunsNoScript)
{
    EXPECT_EQ(QMVUINewF10View::ArticleText(QStringLiteral("一\r\n二")), QStringLiteral("一\n二"));
    EXPECT_EQ(QMVUINewF10View::ArticleText(
                  QStringLiteral("<p>a &lt;b&gt;</p><script>alert(1)</script><img src=\"file:///etc/passwd\">c<br>d")),
              QStringLiteral("a <b>\nc\nd"));
}

} // namespace

namespace
{

StockUserInfo Stock(const char* code)
{
    StockUserInfo stock{};
    std::memcpy(stock.m_ciStockCode.m_cCode, code, 6);
    return stock;
}

// The progress box is a global shared by all callers and may be null, so the pointer is tested
// before the box is asked whether it is done.
bool BoxUp()
{
    return g_pNewProgress && !g_pNewProgress->IsDone();
}

// The viewer against the simulated information service over the trading link.
class F10Busy : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // The server must be listening before the link is opened, because the link is given the
        // server's port.
        ASSERT_TRUE(server.Listen());
        ASSERT_TRUE(testsupport::OpenTradeLink(server.TradePort()));
        m_viewer = qmv::make<QMVUINewF10View>();
        m_viewer->setFrame(QRect(0, 0, 516, 550));
    }
    void TearDown() override
    {
        qmv::Clock::setManual(false);
        // The viewer goes while the link it sends over is still open. The short wait lets pending
        // events run, and a box still standing is then closed so that it cannot leak into the next
        // test.
        delete m_viewer;
        QTest::qWait(1);
        if (g_pNewProgress)
            g_pNewProgress->done();
        testsupport::CloseTradeLink();
    }
    // Counts all the requests the server has had on the trading link, so a test takes the count
    // beforehand and compares against that.
    std::size_t Asked() const { return server.RequestsOf(sim::Link::Trade).size(); }
    // Waits up to 20 seconds for the requests to arrive and then up to 3 for the box to go. The
    // second wait is needed because a request that has reached the server has not yet been
    // answered at the viewer.
    bool Answered(std::size_t asked)
    {
        return QTest::qWaitFor([&] { return Asked() >= asked; }, 20000) &&
               QTest::qWaitFor([] { return !BoxUp(); }, 3000);
    }

    // The server is constructed from the market and the broker, so both are declared before it.
    // Members are destroyed in reverse order, which lets the server go first.
    sim::Market market{11, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    sim::Server server{market, broker};
    QMVUINewF10View* m_viewer = nullptr;
};

// Every request the viewer makes ends with the busy box down once it is
// answered or ended, however the requests and the link went meanwhile.
TEST_P(F10Busy, TheBoxGoesOnceTheRequestIsAnsweredOrEnded)
{
    // Copied into a std::string so that the comparisons below look at the characters and not at
    // the pointers.
    const std::string row = GetParam();
    StockUserInfo stock = Stock("600000");
    const std::size_t before = Asked();
    if (row == "link down")
    {
        g_pExchangeCommManager->SetIntervals(60000, 10, 40, 2000, 10);
        // Listening stops before the connections are dropped, otherwise the client could connect
        // again in between and the link would be ready after all.
        server.StopListening(sim::Link::Trade);
        server.DropConnections(sim::Link::Trade);
        ASSERT_TRUE(QTest::qWaitFor([] { return !g_pExchangeCommManager->IsReady(); }, 20000));
        m_viewer->SetStock(&stock);
        EXPECT_FALSE(BoxUp()) << "a request waiting for the link shows no box";
        return;
    }
    // This sends the first request, the menu's. The branches below add a second, hence before + 2.
    m_viewer->SetStock(&stock);
    EXPECT_TRUE(BoxUp()) << "the menu loads with the box on show";
    if (row == "two requests out")
    {
        m_viewer->OnReflush();
        EXPECT_TRUE(Answered(before + 2));
    }
    else if (row == "stock changed with a request out")
    {
        StockUserInfo other = Stock("000001");
        m_viewer->SetStock(&other);
        EXPECT_TRUE(Answered(before + 2));
    }
    else if (row == "tap then a second request")
    {
        ASSERT_TRUE(g_pNewProgress);
        // Closes the box as a tap would while the first request is still out. The second request
        // must then raise a box again, and that one must go as well.
        g_pNewProgress->done();
        QTest::qWait(1);
        m_viewer->OnReflush();
        EXPECT_TRUE(BoxUp());
        EXPECT_TRUE(Answered(before + 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, F10Busy,
                         ::testing::Values("two requests out", "stock changed with a request out", "link down",
                                           "tap then a second request"),
                         [](const auto& row)
                         {
                             // Googletest accepts only letters, digits and underscores in these
                             // names, so "link down" becomes "link_down".
                             std::string name = row.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
