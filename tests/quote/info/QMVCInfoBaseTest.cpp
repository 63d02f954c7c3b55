/*
 * Checks a client that asks for news menus, lists and articles and turns the answers into rows.
 * The first tests need no link: they read the request text from the client itself, or build a
 * reply that carries its key and hand it in, then look at its public fields. The later ones run a
 * simulated server, send real requests and wait in the event loop for the answer. A recording
 * delegate counts how often the busy display is raised and lowered and how often data is
 * announced, so a start left without its stop shows up in the counts.
 */
#include "quote/info/QMVCInfoBase.h"

#include "foundation/QMVfrom.h"
#include "net/QMVCExchangeComm.h"
#include "platform/Clock.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "quote/charts/QMVInfoMine.h"
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Server.h"
#include "support/TradeLinkSetup.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Holds the starts it was given until they are stopped or its overlay goes
// (held set to 0).
struct Screen : QMVInfoClientDelegate
{
    void StarProcessBar(bool) override
    {
        // The running total and the starts still held are counted apart, so a test can set held to
        // 0, as a tapped-away overlay does, and still compare started with stopped.
        ++started;
        ++held;
    }
    void StopProcessBar() override
    {
        ++stopped;
        // A stop without a start must not push held below zero, or the next start would bring it
        // back to 0 and HoldsProcessBar would deny a display that is up.
        held = std::max(0, held - 1);
    }
    bool HoldsProcessBar() const override { return held > 0; }
    void GetInfoDataSucc() override { ++told; }
    int started = 0, stopped = 0, told = 0, held = 0;
};

// The request's lines up to the information header.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        // The Volume= line is kept and then ends the split, so whatever follows the header is left
        // out of the comparison.
        if (lines.back().starts_with("Volume="))
            break;
        at = end + 2;
    }
    return lines;
}

// Gives the whole line with its "Reqno=" prefix, so the result can stand in an expected list or go
// back unchanged as a header line of a reply. Empty when the request has no such line.
std::string Reqno(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.starts_with("Reqno="))
            return line;
    return {};
}

QByteArray Reply(const QMVCInfoBase& client, std::initializer_list<std::string> lines, const std::string& grid = {})
{
    // The key decides whose reply this is. Passing another client here makes a reply that the
    // tested one has to ignore.
    std::string text = "IphoneKey=" + std::to_string(client.CommKey()) + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    // The length counts bytes, not characters: a Chinese character in UTF-8 takes three. The body
    // follows its length line directly and gets no line end of its own.
    if (!grid.empty())
        text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
    return QByteArray::fromStdString(text);
}

void Feed(QMVCInfoBase& client, const QByteArray& text)
{
    // The parsed reply lives just for this call and goes to the client directly, so these tests
    // run without a link or an event loop.
    const QMVCJyDataParse reply(text);
    client.OnCommNotify(&reply, nullptr);
}

std::vector<QString> Titles(const QMVCInfoBase& client)
{
    std::vector<QString> titles;
    for (const QMVImforItem& item : client.m_ayData)
        titles.push_back(item.m_newscontent);
    return titles;
}

} // namespace

TEST(QMVCInfoBase, RequestLinesByActionInOrder)
{
    QMVCInfoBase client;
    const QMVCHqDataBuffer key("28");
    // With no stock set, a key gives action 80. The number in the Reqno line is not fixed, so the
    // expected list takes that line from the request itself.
    std::vector<std::string> lines = Lines(client.MenuRequestText(&key));
    EXPECT_EQ(lines, (std::vector<std::string>{"Action=80", "MaxCount=1", "StartPos=0", Reqno(lines), "HsString=28",
                                               "Volume=19"}));

    // A stock code changes the action to 81 and adds a StockCode line as the second one. Without a
    // key the HsString line is still sent, with nothing after the equals sign.
    client.m_sStockCode.CopyStr("600000");
    lines = Lines(client.MenuRequestText(nullptr));
    EXPECT_EQ(lines, (std::vector<std::string>{"Action=81", "StockCode=600000", "MaxCount=1", "StartPos=0",
                                               Reqno(lines), "HsString=", "Volume=19"}));

    // Menu site 2 turns the same stock request into action 82, which asks for 19 rows and adds a
    // Direction line between the count and the start.
    client.m_bUsetMenuSite = 2;
    lines = Lines(client.MenuRequestText(&key));
    EXPECT_EQ(lines, (std::vector<std::string>{"Action=82", "StockCode=600000", "MaxCount=19", "Direction=3",
                                               "StartPos=0", Reqno(lines), "HsString=28", "Volume=19"}));

    // This flag wins over the stock code, which is still set: the action is 79, not 81. The row
    // count rises to 50 and stands at index 2, behind one more line after the action.
    client.m_bIsChiCangInfo = true;
    client.m_bUsetMenuSite = 0;
    EXPECT_EQ(Lines(client.MenuRequestText(&key)).front(), "Action=79");
    EXPECT_EQ(Lines(client.MenuRequestText(&key))[2], "MaxCount=50");

    // The news request names its client by the same IphoneKey line that Reply writes, which is how
    // an answer finds its way back.
    const std::string news = client.InfoRequestText();
    EXPECT_TRUE(news.starts_with("Action=41011\r\nmenu_id=2015\r\nStartPos=0\r\nMaxCount=1\r\nReqno=")) << news;
    EXPECT_NE(news.find("IphoneKey=" + std::to_string(client.CommKey()) + "\r\n"), std::string::npos);
}

TEST(QMVCInfoBase, PresetTextPieces)
{
    QMVCInfoBase client;
    // The separator is a backslash followed by the letter r, two plain characters, and not a
    // carriage return.
    client.m_sFirstHsString.CopyStr("K1\\rA=1\\rB=2");
    const QMVCHqDataBuffer key("9");
    // The key 9 takes the place of the first piece, K1, and the request then carries A=1 but not
    // B=2. The first four lines (action, count, start and number) are skipped as they don't depend
    // on the preset text.
    std::vector<std::string> lines = Lines(client.MenuRequestText(&key));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"HsString=9", "A=1", "Volume=19"}));
    // Without a key the first piece becomes the HsString value and both remaining pieces follow as
    // lines of their own.
    lines = Lines(client.MenuRequestText(nullptr));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
              (std::vector<std::string>{"HsString=K1", "A=1", "B=2", "Volume=19"}));
}

TEST(QMVCInfoBase, AValueWithALineBreakSendsNothing)
{
    QMVCInfoBase client;
    Screen screen;
    client.setM_pDelegate(&screen);
    // Requests are made of lines, so this value would end the StockCode line early and put a
    // second Action line into the request. GetMenu answers 0 and leaves the output empty instead.
    client.m_sStockCode.CopyStr("600000\r\nAction=110");
    QMVCHqDataBuffer out;
    EXPECT_EQ(client.GetMenu(nullptr, &out), 0);
    EXPECT_TRUE(out.IsEmpty());
    // A lone line feed is refused too, not just the CR LF pair. The stock code is emptied first so
    // that the key alone can be the reason for the 0.
    const QMVCHqDataBuffer key("1\n2");
    client.m_sStockCode.Empty();
    EXPECT_EQ(client.GetMenu(&key, &out), 0);
    EXPECT_EQ(screen.started, 0);
}

TEST(QMVCInfoBase, RepliesOfOthersAreIgnoredAndErrorsBecomeOneRow)
{
    QMVCInfoBase client, other;
    Screen screen;
    client.setM_pDelegate(&screen);
    // The reply has a valid row but carries the other client's key, so it neither adds the row nor
    // reaches the delegate.
    Feed(client, Reply(other, {"Action=80", "ErrorNo=0"}, "1|要闻|||1\r\n"));
    EXPECT_EQ(screen.stopped + screen.told, 0);
    EXPECT_TRUE(client.m_ayData.empty());

    client.m_sMenuID.CopyStr("000");
    // An error number replaces the rows with a single one that has an empty title and index -1, so
    // a list has something to show. The flags are still worked out from the menu id and the
    // action, and the delegate is told as for a normal answer.
    Feed(client, Reply(client, {"Action=81", "ErrorNo=-3"}));
    ASSERT_EQ(client.m_ayData.size(), 1u);
    EXPECT_EQ(client.m_ayData[0].m_newscontent, QString());
    EXPECT_EQ(client.m_ayData[0].m_nIsIndex, -1);
    EXPECT_TRUE(client.m_bHotNews);
    EXPECT_TRUE(client.m_bXXDL);
    EXPECT_EQ(screen.stopped, 0) << "no busy display waits for an answer nothing raised";
    EXPECT_EQ(screen.told, 1);
}

TEST(QMVCInfoBase, OnlyTheAnswerToTheLatestRequestCounts)
{
    QMVCInfoBase client;
    Screen screen;
    client.setM_pDelegate(&screen);
    client.m_sStockCode.CopyStr("600000");
    QMVCHqDataBuffer first, second;
    const QMVCHqDataBuffer key("000");
    // GetMenu reports a length above zero and fills the buffer even though there is no link, which
    // lets the test read the number each request was given.
    ASSERT_GT(client.GetMenu(&key, &first), 0);
    client.m_sStockCode.CopyStr("000001");
    ASSERT_GT(client.GetMenu(&key, &second), 0);
    const std::string late = Reqno(Lines(std::string(first.View())));
    const std::string latest = Reqno(Lines(std::string(second.View())));
    ASSERT_FALSE(late.empty());
    ASSERT_NE(late, latest);

    // The first stock's answer comes late: it is not taken.
    Feed(client, Reply(client, {"Action=82", "ErrorNo=0", late}, "A1|浦发|||0\r\n"));
    EXPECT_TRUE(client.m_ayData.empty());
    EXPECT_EQ(screen.told, 0);
    Feed(client, Reply(client, {"Action=82", "ErrorNo=0", latest}, "P1|平安|||0\r\n"));
    EXPECT_EQ(Titles(client), (std::vector<QString>{QStringLiteral("平安")}));
    // A server that does not echo the number is answered as before.
    Feed(client, Reply(client, {"Action=82", "ErrorNo=0"}, "P2|平安二|||0\r\n"));
    EXPECT_EQ(Titles(client), (std::vector<QString>{QStringLiteral("平安二")}));
    EXPECT_EQ(screen.told, 2);
    // Without a link the requests raise no busy display, and their answers
    // lower none.
    EXPECT_EQ(screen.started, 0);
    EXPECT_EQ(screen.stopped, 0);
}

TEST(QMVCInfoBase, MenuRowsAndTheirTitles)
{
    QMVCInfoBase client;
    client.m_sMenuID.CopyStr("000");
    // Fields are split at the bar: key first, title second, open flag fifth, remark sixth, type
    // letter seventh and its target eighth. Of the eight rows the last two are skipped, so six
    // remain.
    const std::string grid = "a|整段标题（备注）|||0|（备注）\r\n" // an article keeps its title whole
                             "b|标题（备注）|||1|（备注）\r\n"     // a menu's remark leaves its title
                             "c|甲)(乙)(丙|||1||U|http://x\r\n"    // a web row shows the middle text
                             "d|甲)(乙)(丙|||1||T|600000\r\n"      // a stock row stays whole
                             "e|甲)(乙|||1||U|x\r\n"               // one mark stays
                             "f|甲)()(乙|||1||U|x\r\n"             // two adjacent marks stay
                             "|无键|||1\r\n"                       // skipped: no key
                             "g|短行|||\r\n";                      // skipped: no open flag
    Feed(client, Reply(client, {"Action=80", "ErrorNo=0", "MaxCount=30", "Title=头"}, grid));
    EXPECT_EQ(Titles(client),
              (std::vector<QString>{"整段标题（备注）", "标题", "乙", "甲)(乙)(丙", "甲)(乙", "甲)()(乙"}));
    // An article row drops the separate remark, as its title still holds it. The menu row below
    // keeps it here because it was cut from the title there.
    EXPECT_EQ(client.m_ayData[0].m_newsSubCount, QString());
    EXPECT_EQ(client.m_ayData[1].m_newsSubCount, QStringLiteral("（备注）"));
    EXPECT_TRUE(client.m_ayData[2].IsOpenURL());
    EXPECT_TRUE(client.m_ayData[3].IsShowStock());
    EXPECT_TRUE(client.m_ayData[3].NeedDownloadFile());
    EXPECT_FALSE(client.m_ayData[1].NeedDownloadFile());
    EXPECT_TRUE(client.m_bHotNews);
    EXPECT_TRUE(client.m_ayData[0].m_bF10News);
    EXPECT_EQ(client.m_nHaveMax, 30);
    EXPECT_EQ(client.m_strTitle, QStringLiteral("头"));

    // Four zeros are not the same menu as three: the id is compared as a whole, and the same grid
    // now gives rows without the news marks.
    client.m_sMenuID.CopyStr("0000");
    Feed(client, Reply(client, {"Action=80", "ErrorNo=0"}, grid));
    EXPECT_FALSE(client.m_bHotNews);
    EXPECT_FALSE(client.m_ayData[0].m_bF10News);

    // In article mode only the title and text change.
    client.m_bContent = true;
    // The body is taken as one text and not split into rows, so the six rows of the list before it
    // stay and can be shown again when the article is left.
    Feed(client, Reply(client, {"Action=82", "ErrorNo=0", "Title=正文标题"}, "<p>正文</p>"));
    EXPECT_EQ(client.m_strTitle, QStringLiteral("正文标题"));
    EXPECT_EQ(client.m_strContent, QStringLiteral("<p>正文</p>"));
    EXPECT_EQ(client.m_ayData.size(), 6u);
}

TEST(QMVCInfoBase, TheChannelAddsTheNewsletterRow)
{
    // The channel object is global. It is made here just when nobody has done so, and released at
    // the end under the same condition.
    const bool made = !g_pQMVfrom;
    if (made)
        g_pQMVfrom = std::make_unique<QMVfrom>();
    const QMVCHqDataBuffer saved = g_pQMVfrom->m_strcfrom;
    QMVCInfoBase client;
    // One client serves both rounds, so the second round also shows that new rows replace the old
    // ones: the added row of the first channel is gone.
    for (const char* channel : {"lirvo", "qmv.iphone"})
    {
        g_pQMVfrom->m_strcfrom.CopyStr(channel);
        Feed(client, Reply(client, {"Action=80", "ErrorNo=0"}, "k|实时解盘|||1\r\n"));
        if (std::string_view(channel) == "lirvo")
        {
            EXPECT_EQ(Titles(client), (std::vector<QString>{"实时解盘", "财经快讯"}));
            EXPECT_EQ(client.m_ayData[1].m_nIsIndex, 2);
            // The added row has its own title and index 2 but shares the key "k" of the row it
            // belongs to.
            EXPECT_EQ(client.m_ayData[1].m_nIndex.View(), "k");
        }
        else
            EXPECT_EQ(Titles(client), (std::vector<QString>{"实时解盘"}));
    }
    g_pQMVfrom->m_strcfrom = saved;
    if (made)
        g_pQMVfrom.reset();
}

TEST(QMVCInfoBase, NewsRows)
{
    QMVCInfoBase client;
    // A news row needs four fields: key, date, time and title. n2 has an empty date and n3 has no
    // title, so one row of three is left. The total may come with a decimal part: "45.0" is read
    // as 45.
    Feed(client, Reply(client, {"Action=41011", "ErrorNo=0", "MaxCount=45.0"},
                       "n1|2026-12-28| 09:30|开盘\r\nn2||09:31|缺日期\r\nn3|2026-12-28|10:00\r\n"));
    ASSERT_EQ(client.m_ayData.size(), 1u);
    EXPECT_EQ(client.m_ayData[0].m_newscontent, QStringLiteral("开盘"));
    EXPECT_EQ(client.m_ayData[0].m_newsSubCount, QStringLiteral("2026-12-28 09:30"));
    EXPECT_EQ(client.m_nHaveMax, 45);
}

TEST(QMVCInfoBase, PagingAndArticleSteps)
{
    QMVCInfoBase client;
    client.m_nHaveMax = 50;
    client.m_nStartPos = 1;
    client.m_nHaveCur = 1;
    // A page is 19 rows, so the start moves from 1 to 1 + 19 = 20, and a step back returns it to
    // 1.
    EXPECT_TRUE(client.NextPage());
    EXPECT_EQ(client.m_nStartPos, 20);
    EXPECT_TRUE(client.BackPage());
    EXPECT_EQ(client.m_nStartPos, 1);
    // Stepping back from the first page goes to start 0 and clears the total. With a total of 0
    // there is no next page, and a further step back is refused.
    EXPECT_TRUE(client.BackPage());
    EXPECT_EQ(client.m_nStartPos, 0);
    EXPECT_EQ(client.m_nHaveMax, 0);
    EXPECT_FALSE(client.HaveNextPage());
    EXPECT_FALSE(client.BackPage());

    // The keys are "10", "11" and "12", so the key found after a step tells which article was
    // chosen.
    std::vector<QMVImforItem> items(3);
    for (int i = 0; i < 3; ++i)
        items[std::size_t(i)].m_nIndex.CopyStr(std::to_string(i + 10));
    client.SetInfoTitleList(&items);
    EXPECT_EQ(client.m_nHaveMax, 3);
    // Index 2 is the last of three, so there is no next article. The step back goes to index 1 and
    // puts that item's key, "11", into the menu id for the next request.
    client.m_nHaveCur = 2;
    EXPECT_FALSE(client.NextContent());
    EXPECT_TRUE(client.BackContent());
    EXPECT_EQ(client.m_nHaveCur, 1);
    EXPECT_EQ(client.m_sMenuID.View(), "11");
    // A total beyond the title list never reads past it.
    client.m_nHaveMax = 10;
    client.m_nHaveCur = 2;
    EXPECT_FALSE(client.NextContent());
    // Taking the list away also clears the total of 10 set above, so nothing is left to step
    // through.
    client.SetInfoTitleList(nullptr);
    EXPECT_EQ(client.m_nHaveMax, 0);
}

// Against the simulated service over the trading link.
class InfoScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server has to listen before the link is opened, since TradePort supplies the port to
        // connect to. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(server.Listen());
        ASSERT_TRUE(testsupport::OpenTradeLink(server.TradePort()));
    }
    void TearDown() override { testsupport::CloseTradeLink(); }
    // Sends a menu request and waits for its answer.
    bool Ask(QMVCInfoBase& client, const char* key)
    {
        // The count is taken before the request goes out. Read afterwards, it could already
        // include the answer, and the wait would run its full time.
        const int before = screen.told;
        QMVCHqDataBuffer out;
        const QMVCHqDataBuffer k(key);
        // A result of 0 means no request was made, so no answer can come and waiting 20 seconds
        // for one would be pointless.
        if (client.GetMenu(&k, &out) == 0)
            return false;
        return QTest::qWaitFor([&] { return screen.told > before; }, 20000);
    }

    // Members are built in the order they are declared, and the server is built from the market
    // and the broker, so both have to stand above it.
    sim::Market market{11, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    sim::Server server{market, broker};
    Screen screen;
};

TEST_F(InfoScenario, MenusListsAndArticlesWithoutALogin)
{
    QMVCInfoBase client;
    client.setM_pDelegate(&screen);
    // The empty key asks for the top menu. Its first row has an index other than 0, which marks a
    // menu; the articles fetched next have 0.
    ASSERT_TRUE(Ask(client, ""));
    EXPECT_EQ(screen.started, 1);
    EXPECT_EQ(screen.stopped, 1);
    ASSERT_FALSE(client.m_ayData.empty());
    EXPECT_EQ(client.m_ayData[0].m_newscontent, QStringLiteral("要闻"));
    EXPECT_NE(client.m_ayData[0].m_nIsIndex, 0);

    // The list has 45 entries but one answer brings a single page of 19, so the total and the
    // number of rows differ.
    ASSERT_TRUE(Ask(client, "1"));
    ASSERT_EQ(client.m_ayData.size(), 19u);
    EXPECT_EQ(client.m_nHaveMax, 45);
    EXPECT_EQ(client.m_ayData[0].m_nIsIndex, 0);
    const QString first = client.m_ayData[0].m_newscontent;

    // In this mode the answer fills the title and text fields and leaves the rows alone. The title
    // was copied beforehand to check that the article belongs to the row asked for.
    client.m_bContent = true;
    // The key is copied out of the row first, so it does not depend on what the answer does to the
    // rows.
    const std::string article(client.m_ayData[0].m_nIndex.View());
    ASSERT_TRUE(Ask(client, article.c_str()));
    EXPECT_EQ(client.m_strTitle, first);
    EXPECT_TRUE(client.m_strContent.contains(QStringLiteral("模拟资讯"))) << client.m_strContent.toStdString();

    // A stock's page: menus and company sections; an unknown key is an error row.
    client.m_bContent = false;
    client.m_sStockCode.CopyStr("600000");
    ASSERT_TRUE(Ask(client, ""));
    EXPECT_TRUE(client.m_bXXDL);
    EXPECT_EQ(client.m_ayData.front().m_newscontent, QStringLiteral("公司新闻"));
    client.m_sStockCode.Empty();
    ASSERT_TRUE(Ask(client, "nothing"));
    ASSERT_EQ(client.m_ayData.size(), 1u);
    EXPECT_EQ(client.m_ayData[0].m_nIsIndex, -1);

    client.RemoveComm();
    EXPECT_FALSE(g_pExchangeComm->IsRegistered(&client));
}

TEST_F(InfoScenario, TheIntradayMarksStandAtTheTimesOfTheStocksNews)
{
    QMVInfoMine mine;
    mine.setM_rectFenshi({0, 0, 240, 100});
    StockUserInfo stock{};
    SetCodeText(stock.m_ciStockCode, "600000");
    // Answers are remembered across charts in a static store. Emptying it makes the marks below
    // come from this request and not from an earlier test.
    QMVInfoMine::ForgetAnswers();
    mine.RequestData(&stock);
    // Its own answer: marks an earlier chart was answered may show before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mine.Client() && !mine.Client()->m_ayData.empty(); }, 20000));
    // Minutes count from 9:30, so 10:07 gives 37 and 11:14 gives 104. A time in the midday break
    // is set to 120, the end of the morning session at 11:30.
    std::vector<int> minutes;
    for (const QMVImforItem& item : mine.Client()->m_ayData)
        minutes.push_back(QMVInfoMine::MinuteOfText(item.m_newsSubCount));
    // The market stands at 13:24: the first five items out by then, at
    // 10:07, 11:14, 12:21 (in the break, at its line), 9:49 and 10:56.
    EXPECT_EQ(minutes, (std::vector<int>{37, 104, 120, 19, 86}));
    EXPECT_EQ(mine.m_count(), 5);

    // A chart made anew for the stock (a page chosen again) shows them before
    // its own answer comes; one for another stock waits for its own.
    QMVInfoMine again;
    // No event loop runs between this request and the count, so an answer can't have come in: the
    // five marks are the remembered ones.
    again.RequestData(&stock);
    EXPECT_EQ(again.m_count(), 5);
    // Its stock given again before its answer, as the new chart's screen
    // does, keeps them.
    again.clearData();
    again.RequestData(&stock);
    EXPECT_EQ(again.m_count(), 5);
    EXPECT_EQ(QMVInfoMine::Answered(stock.m_ciStockCode).size(), 5u);
    StockUserInfo other{};
    SetCodeText(other.m_ciStockCode, "600036");
    QMVInfoMine another;
    // Nothing is remembered for this stock, and the marks of 600000 must not be shown for it, so
    // the count is 0 until its answer comes.
    another.RequestData(&other);
    EXPECT_EQ(another.m_count(), 0);
}

// The busy indicator never outlives its request: the link lost after the
// request lowers it and the request goes again, not shown as busy again,
// once the link is back; an
// answer that never comes lowers it after the wait, and so does leaving the
// link.
TEST_F(InfoScenario, ALostLinkOrAnswerLowersTheBusyIndicator)
{
    g_pExchangeCommManager->SetIntervals(60000, 10, 40, 2000, 10);
    QMVCInfoBase client;
    client.setM_pDelegate(&screen);
    // The server reads the request and then closes the link, so the request has left the client
    // but gets no answer.
    server.FaultsOf(sim::Link::Trade).closeAfterRead = true;
    QMVCHqDataBuffer out;
    const QMVCHqDataBuffer key("1");
    ASSERT_GT(client.GetMenu(&key, &out), 0);
    EXPECT_EQ(screen.started, 1);
    // The one announcement comes from the request that went again over the new link. The display
    // was raised once and lowered once, at the loss.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.told == 1; }, 20000));
    EXPECT_EQ(screen.started, 1) << "the request that goes again by itself raises nothing";
    EXPECT_EQ(screen.stopped, 1);
    EXPECT_EQ(client.m_ayData.size(), 19u);

    const std::string action = server.RequestsOf(sim::Link::Trade).back().Field("Action");
    // From here time moves only by advance, so the wait can be checked to the millisecond however
    // long the network steps take.
    qmv::Clock::setManual(true);
    server.FaultsOf(sim::Link::Trade).dropReplyTo = action;
    out.Empty();
    ASSERT_GT(client.GetMenu(&key, &out), 0);
    // The server empties dropReplyTo once it has swallowed the reply. Waiting for that makes sure
    // the request was out before time is moved.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return server.RequestsOf(sim::Link::Trade).back().Field("Action") == action &&
                   server.FaultsOf(sim::Link::Trade).dropReplyTo.empty();
        },
        20000));
    // One millisecond short of the wait the display must still be up; the next one lowers it. The
    // count of announcements stays at 1, as a time-out brings no data.
    qmv::Clock::advance(QMVCInfoBase::kWaitMs - 1);
    EXPECT_EQ(screen.stopped, 1);
    qmv::Clock::advance(1);
    EXPECT_EQ(screen.started, 2);
    EXPECT_EQ(screen.stopped, 2);
    EXPECT_EQ(screen.told, 1);

    // A client that leaves the link before its answer lowers it at once.
    out.Empty();
    ASSERT_GT(client.GetMenu(&key, &out), 0);
    EXPECT_EQ(screen.started, 3);
    client.RemoveComm();
    EXPECT_EQ(screen.stopped, 3);
    // Leaving the link also ended the wait. If it still ran, this step would lower the display a
    // fourth time.
    qmv::Clock::advance(QMVCInfoBase::kWaitMs);
    EXPECT_EQ(screen.stopped, 3);
    // The manual clock is shared by the whole process, so leaving it on would stop the timers of
    // later tests.
    qmv::Clock::setManual(false);
}

// An overlay tapped away while a request is out holds that request's start
// no more: the next request raises the indicator again, its answer lowers it
// and ends the wait, and nothing is lowered again when the wait would have
// run out.
TEST_F(InfoScenario, AfterTheOverlayWentTheNextAnswerEndsTheWait)
{
    QMVCInfoBase client;
    client.setM_pDelegate(&screen);
    ASSERT_TRUE(Ask(client, "1"));
    const std::string action = server.RequestsOf(sim::Link::Trade).back().Field("Action");
    qmv::Clock::setManual(true);
    server.FaultsOf(sim::Link::Trade).dropReplyTo = action;
    QMVCHqDataBuffer out;
    const QMVCHqDataBuffer key("1");
    ASSERT_GT(client.GetMenu(&key, &out), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.FaultsOf(sim::Link::Trade).dropReplyTo.empty(); }, 20000));
    screen.held = 0; // the overlay is tapped away
    ASSERT_TRUE(Ask(client, "1"));
    // Three requests raised the display three times. The answers to the first and the third
    // lowered it; the second was dropped and its overlay had already gone, which leaves two stops.
    EXPECT_EQ(screen.started, 3);
    EXPECT_EQ(screen.stopped, 2);
    EXPECT_EQ(screen.held, 0);
    qmv::Clock::advance(QMVCInfoBase::kWaitMs);
    EXPECT_EQ(screen.stopped, 2) << "the answered request's wait has ended";
    qmv::Clock::setManual(false);
    client.RemoveComm();
}

// A request tapped away and answered late, after the next request went:
// the late answer lowers nothing and leaves the next request's wait and its
// resend after a link loss; the answer to the latest request (numbered or
// not) lowers what stands and ends the wait, and a time-out ends the wait of
// an unanswered one.
TEST_F(InfoScenario, ALateAnswerAfterATapKeepsTheNextRequestsWait)
{
    enum class Then
    {
        Answer,
        UnnumberedAnswer,
        TimeOut,
        LinkLoss
    };
    // Each round repeats the same opening, with two unanswered requests and a late answer to the
    // first, and differs in how the second one ends.
    for (const Then then : {Then::Answer, Then::UnnumberedAnswer, Then::TimeOut, Then::LinkLoss})
    {
        SCOPED_TRACE(int(then));
        // The fixture's screen serves all four rounds, so its counts have to start from zero in
        // each.
        screen = Screen{};
        QMVCInfoBase client;
        client.setM_pDelegate(&screen);
        qmv::Clock::setManual(true);
        const QMVCHqDataBuffer key("1");
        // Sends a request whose reply the server swallows and returns its number without the
        // "Reqno=" prefix. It uses EXPECT since a fatal assertion can't be used in a function that
        // returns a value.
        const auto sendUnanswered = [&]
        {
            server.FaultsOf(sim::Link::Trade).dropReplyTo = "80";
            QMVCHqDataBuffer out;
            EXPECT_GT(client.GetMenu(&key, &out), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return server.FaultsOf(sim::Link::Trade).dropReplyTo.empty(); }, 20000));
            EXPECT_EQ(server.RequestsOf(sim::Link::Trade).back().Field("Action"), "80");
            return server.RequestsOf(sim::Link::Trade).back().Field("Reqno");
        };
        const std::string first = sendUnanswered();
        screen.held = 0; // the overlay is tapped away
        const std::string second = sendUnanswered();
        ASSERT_NE(first, second);
        EXPECT_EQ(screen.started, 2);
        EXPECT_EQ(screen.held, 1);

        // This carries the right client key but the first request's number, so it must change
        // nothing for the second request, whose start is the one still held.
        Feed(client, Reply(client, {"Action=80", "Reqno=" + first}));
        EXPECT_EQ(screen.stopped, 0) << "a late answer lowers nothing";
        EXPECT_EQ(screen.told, 0);
        EXPECT_EQ(screen.held, 1);

        switch (then)
        {
        case Then::Answer:
        case Then::UnnumberedAnswer:
            Feed(client,
                 then == Then::Answer ? Reply(client, {"Action=80", "Reqno=" + second}) : Reply(client, {"Action=80"}));
            EXPECT_EQ(screen.stopped, 1);
            EXPECT_EQ(screen.told, 1);
            // If the wait were still running, this would lower the display a second time.
            qmv::Clock::advance(QMVCInfoBase::kWaitMs);
            EXPECT_EQ(screen.stopped, 1) << "the answer ended the wait";
            break;
        case Then::TimeOut:
            // The two steps add up to exactly the wait. Had the late answer ended it, the display
            // would still be up after the second.
            qmv::Clock::advance(QMVCInfoBase::kWaitMs - 1000);
            EXPECT_EQ(screen.stopped, 0);
            qmv::Clock::advance(1000);
            EXPECT_EQ(screen.stopped, 1) << "the latest request still times out";
            break;
        case Then::LinkLoss:
        {
            // Emptied so that the search below finds just what arrives after the link is cut; the
            // first sending of the second request would match it otherwise.
            server.ClearRequests();
            qmv::Clock::setManual(false); // the link's retries run on the clock
            server.DropConnections(sim::Link::Trade);
            EXPECT_TRUE(QTest::qWaitFor([&] { return screen.stopped == 1; }, 20000));
            EXPECT_TRUE(QTest::qWaitFor([&] { return screen.told == 1; }, 20000))
                << "the unanswered request goes again";
            const auto& sent = server.RequestsOf(sim::Link::Trade);
            // The request goes again under its old number, so its answer still counts as the one
            // to the latest request.
            EXPECT_TRUE(std::ranges::any_of(sent, [&](const auto& r) { return r.Field("Reqno") == second; }));
            break;
        }
        }
        qmv::Clock::setManual(false);
        client.RemoveComm();
    }
}

TEST(QMVCInfoBaseLink, ARequestThatFindsTheLinkDownGoesOutWhenItIsReady)
{
    sim::Market market{11, QDate(2026, 12, 28), 400};
    sim::Broker broker;
    sim::Server server{market, broker};
    ASSERT_TRUE(server.Listen());
    QMVCCommDataManager::SetProxyResolver({});
    g_bUseWap = false;
    g_nQMVBack = 0;
    // The server list comes first, as the address and port of the simulated server are put into
    // it, and the link opened later goes there.
    QMVServerList::initListServerConnect();
    g_pServerList->SetJYAddress("127.0.0.1");
    g_pServerList->SetJYPort(server.TradePort());
    QMVCCommDataManager::InitAllComm();
    g_pExchangeCommManager->SetIntervals(30, 10, 40, 2000, 10);

    QMVCInfoBase client;
    Screen screen;
    client.setM_pDelegate(&screen);
    QMVCHqDataBuffer out;
    const QMVCHqDataBuffer key("1");
    // The link has not been opened yet, but the result is above zero: the request is kept, not
    // refused.
    EXPECT_GT(client.GetMenu(&key, &out), 0);
    EXPECT_EQ(screen.started, 0) << "no busy indicator while nothing is out";
    // Opening the link sends the kept request. The display goes up at that point and comes down
    // with the answer, once each.
    QMVCCommDataManager::InitExchangeComm(QString(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.told == 1; }, 20000));
    EXPECT_EQ(screen.started, 1);
    EXPECT_EQ(screen.stopped, 1);
    EXPECT_EQ(client.m_ayData.size(), 19u);
    // The steps are undone in reverse: the client leaves the link, the links are released, and the
    // server list goes last.
    client.RemoveComm();
    QMVCCommDataManager::ReleaseAllComm();
    QMVServerList::releaseServerList();
}
