// The information centre: its stages from the top menu to an article, the
// selections of its panes, the article pages and the error rows.
#include "screens/info/QMVUIZXCenterViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugMsgBox.h"
#include "platform/Alert.h"
#include "platform/HtmlView.h"
#include "protocol/QMVCJyDataParse.h"
#include "ui/QMVUIImageButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Centre = QMVUIZXCenterViewController;

// Builds a grid the way the tests' replies carry it, one line for each row: {"1", 1} with the
// prefix "M" becomes "1|M1|||1|". The last number tells the kinds of row apart: the tests give 1
// to menu entries and sub-items, and 0 to articles.
std::string MenuRows(std::initializer_list<std::pair<std::string, int>> rows, const std::string& prefix = {})
{
    std::string grid;
    for (const auto& [key, open] : rows)
        grid += key + "|" + prefix + key + "|||" + std::to_string(open) + "|\r\n";
    return grid;
}

// Drives the controller without a network: a test plays the server through Reply and reads what
// the controller asks for next through Asked. SetUp ends with the top menu's request pending, so
// each test's first reply answers that one.
class InfoCentre : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        // A global that outlives the fixture. A tap in one test changes it, so it is set back
        // before the next controller appears.
        g_nZixunselect = 0;
        SetVugMsgBoxHost(&host);
        centre.setTitle(QStringLiteral("资讯中心"));
        centre.view()->setParent(&host);
        centre.view()->setFrame({0, 0, 1024, 675});
        // Comes last because appearing starts the top menu's request. The view has its parent and
        // its size by then.
        centre.sendAppear(false);
    }
    void TearDown() override
    {
        SetVugMsgBoxHost(nullptr);
        g_pSystermConfig.reset();
    }

    // The reply to the current client's request.
    void Reply(const std::string& grid, const std::string& lines = "ErrorNo=0\r\n")
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // later checks still run and fail in their turn.
        ASSERT_TRUE(centre.m_pInfoBase);
        // The reply carries the current client's own key, read at the moment of replying, since
        // each further request may come from a new client.
        std::string text = "IphoneKey=" + std::to_string(centre.m_pInfoBase->CommKey()) + "\r\n" + lines;
        if (!grid.empty())
            text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply(QByteArray::fromStdString(text));
        // Handling a reply can make the controller replace m_pInfoBase with the client of the next
        // request. This copy keeps the answering client alive until its own OnCommNotify has
        // returned.
        std::shared_ptr<QMVCInfoBase> client = centre.m_pInfoBase;
        client->OnCommNotify(&reply, nullptr);
        // Runs the events that are still queued, so that the checks after a reply see the finished
        // state.
        QCoreApplication::processEvents();
    }
    void Error(const char* message) { Reply({}, std::string("ErrorNo=-1\r\nErrorMessage=") + message + "\r\n"); }
    void Article(const std::string& title, const std::string& content)
    {
        // An article's text travels as the grid data and its title as a line of its own. An empty
        // content would leave out the GridData line altogether.
        Reply(content, "ErrorNo=0\r\nTitle=" + title + "\r\n");
    }
    // Tells three states apart: "-" when there is no client, an empty string for the top menu,
    // whose request has no menu ID, and otherwise the ID of the entry, list or article asked for.
    std::string Asked() const { return centre.m_pInfoBase ? std::string(centre.m_pInfoBase->m_sMenuID.View()) : "-"; }
    QString Body() const { return centre.rightView->tvContent->toPlainText(); }
    QStringList Messages() const
    {
        // Collects every alert that is still a child of the host. Earlier messages may remain
        // among them, which is why the tests look for a text with contains and do not compare the
        // whole list.
        QStringList texts;
        for (auto* alert : host.findChildren<qmv::Alert*>())
            texts << alert->message();
        return texts;
    }
    // Calls the controller's handler directly and so skips the pane's own didSelectRow with its
    // check for filler rows. The row counts opened sub-items as well as entries.
    void TapLeft(int row) { centre.DealLeftSelectRow(centre.leftView, {0, row}); }

    // The top menu, then the first entry's articles (two-level mode) and its
    // first article.
    void OpenFirstEntry()
    {
        // Each reply makes the controller ask for the next level by itself: the menu leads to
        // entry 1, and that entry's list leads to article A1. No tap is needed on the way.
        Reply(MenuRows({{"1", 1}, {"2", 1}, {"3", 1}}, "M"));
        ASSERT_EQ(Asked(), "1");
        Reply(MenuRows({{"A1", 0}, {"A2", 0}, {"A3", 0}}, "T"));
        ASSERT_EQ(Asked(), "A1");
        Article("TA1", "(2026-12-29 10:30)标题:X\r\nline1\r\nline2");
    }

    // Declared before the controller, so it is destroyed after it. The controller's view is a
    // child of this widget while the test runs.
    QWidget host;
    Centre centre;
};

} // namespace

TEST_F(InfoCentre, TwoLevelEntryShowsItsArticlesAndTheFirstArticle)
{
    EXPECT_EQ(centre.reflushType, Centre::kStageMenu);
    // The empty ID is the top menu's request, already sent by SetUp.
    EXPECT_EQ(Asked(), "");
    OpenFirstEntry();
    EXPECT_TRUE(centre.isTwoIndex);
    EXPECT_EQ(centre.leftView->RowText(0), QStringLiteral("M1"));
    EXPECT_EQ(centre.centerView->navBarLabel->text(), QStringLiteral("M1"));
    // The centre pane shows one of two arrays: secondArray when an entry leads straight to
    // articles, centerArray when sub-items stand between them.
    ASSERT_EQ(centre.centerView->myarray(), &centre.secondArray);
    EXPECT_EQ(centre.secondArray[1].m_newscontent, QStringLiteral("TA2"));
    EXPECT_TRUE(Body().contains(QStringLiteral("TA1")));
    EXPECT_TRUE(Body().contains(QStringLiteral("2026-12-29 10:30")));
    EXPECT_TRUE(Body().contains(QStringLiteral("line2")));

    // A tap on the list's second row, then next and previous.
    centre.DealCenterSelectRow(centre.centerView, {0, 1});
    EXPECT_EQ(Asked(), "A2");
    centre.DealRightViewButton(centre.rightView, centre.rightView->downButton);
    EXPECT_EQ(Asked(), "A3");
    // The buttons move the list's selection along with the article: from row 1, "next" asks for A3
    // and selects row 2.
    EXPECT_EQ(centre.centerView->m_selectRow, 2u);
    // Holding the old client also keeps its address in use, so a new client could not be mistaken
    // for it in the comparisons below.
    std::shared_ptr<QMVCInfoBase> before = centre.m_pInfoBase;
    centre.DealRightViewButton(centre.rightView, centre.rightView->downButton);
    EXPECT_EQ(centre.m_pInfoBase, before); // nothing asked
    EXPECT_TRUE(Messages().contains(QStringLiteral("已经是最后一页！")));
    // Puts the selection straight on the first row instead of stepping back to it, which would ask
    // for articles on the way and change the client.
    centre.sSelectRow = 0;
    centre.DealRightViewButton(centre.rightView, centre.rightView->upButton);
    EXPECT_EQ(centre.m_pInfoBase, before);
    EXPECT_TRUE(Messages().contains(QStringLiteral("已经是第一页")));
}

TEST_F(InfoCentre, AMenuEntryOpensItsSubItemsInTheLeftPane)
{
    Reply(MenuRows({{"1", 1}, {"2", 1}, {"3", 1}}, "M"));
    Reply(MenuRows({{"A1", 0}}, "T"));
    Article("T", "x");

    // Row 1 is the entry M2. Nothing is open in the left pane yet, so rows and entries still have
    // the same numbers.
    TapLeft(1);
    EXPECT_EQ(Asked(), "2");
    EXPECT_EQ(g_nZixunselect, 1);
    // These rows carry 1 where the articles carried 0. That makes them sub-items: they go into the
    // left pane under M2, and two-level mode ends.
    Reply(MenuRows({{"21", 1}, {"22", 1}}, "S"));
    EXPECT_FALSE(centre.isTwoIndex);
    EXPECT_EQ(Asked(), "21"); // the first sub-item's list follows at once
    Reply(MenuRows({{"B1", 0}, {"B2", 0}}, "T"));
    EXPECT_EQ(centre.centerView->myarray(), &centre.centerArray);
    EXPECT_EQ(Asked(), "B1");
    Article("TB1", "正文");
    EXPECT_TRUE(Body().contains(QStringLiteral("正文")));

    // Rows 3 and 4: the second sub-item, then the entry after the block.
    TapLeft(3);
    EXPECT_EQ(Asked(), "22");
    // A tap on a sub-item goes straight to the list stage, as its menu level is already loaded.
    EXPECT_EQ(centre.reflushType, Centre::kStageList);
    EXPECT_EQ(centre.leftView->RowText(1), QStringLiteral("M2"));
    EXPECT_EQ(centre.leftView->RowText(2), QStringLiteral("     -    S21"));
    EXPECT_EQ(centre.leftView->RowText(3), QStringLiteral("     -    S22"));
    EXPECT_EQ(centre.leftView->RowText(4), QStringLiteral("M3"));
    TapLeft(4);
    EXPECT_EQ(Asked(), "3");
    // With the block open the rows are M1, M2, S21, S22, M3. Row 4 less the two sub-items gives
    // entry 2, and the tap on it closes the block.
    EXPECT_EQ(centre.fSelectRow, 2);
    EXPECT_TRUE(centre.copysecondArray.empty());
}

TEST_F(InfoCentre, AnErrorRowIsShownAndNeverAskedFor)
{
    // The top menu refused: its message stands in the left pane, nothing follows.
    std::shared_ptr<QMVCInfoBase> client = centre.m_pInfoBase;
    Error("服务暂停");
    // An unchanged client is the sign that nothing was asked: each request that the other tests
    // follow is made through m_pInfoBase.
    EXPECT_EQ(centre.m_pInfoBase, client);
    EXPECT_EQ(centre.leftView->RowText(0), QStringLiteral("服务暂停"));
    TapLeft(0);
    EXPECT_EQ(centre.m_pInfoBase, client);

    // An entry's list refused: shown in the centre, and a tap on it asks nothing.
    centre.sendDisappear(false);
    // The refused menu left its message as a row in firstArray. It is removed so that the second
    // appearance starts again from an empty menu.
    centre.firstArray.clear();
    centre.sendAppear(false);
    Reply(MenuRows({{"1", 1}, {"2", 1}}, "M"));
    ASSERT_EQ(Asked(), "1");
    client = centre.m_pInfoBase;
    Error("没有找到相关资讯");
    EXPECT_EQ(centre.m_pInfoBase, client);
    ASSERT_EQ(centre.centerView->myarray(), &centre.secondArray);
    EXPECT_EQ(centre.secondArray.front().m_newscontent, QStringLiteral("没有找到相关资讯"));
    // An article can be reached by a tap on the list and by the page buttons. Both have to leave
    // the error row alone.
    centre.DealCenterSelectRow(centre.centerView, {0, 0});
    centre.DealRightViewButton(centre.rightView, centre.rightView->downButton);
    EXPECT_EQ(centre.m_pInfoBase, client);

    // A sub-item's list refused.
    TapLeft(1);
    Reply(MenuRows({{"21", 1}}, "S"));
    // Taken again here because the sub-item's list was asked for as soon as the sub-items arrived.
    // The comparison must start from that newer client.
    client = centre.m_pInfoBase;
    Error("失败");
    EXPECT_EQ(centre.m_pInfoBase, client);
    // The error row is marked with -1, a value that neither articles (0) nor entries (1) have in
    // these replies.
    EXPECT_EQ(centre.centerArray.front().m_nIsIndex, -1);
    centre.DealCenterSelectRow(centre.centerView, {0, 0});
    EXPECT_EQ(centre.m_pInfoBase, client);
}

TEST_F(InfoCentre, TheSplitHeadNamesTheArticleOfTheListOnShow)
{
    // Set before the pane gets its frame, since the layout that follows depends on it: the head
    // takes 120 pixels from 44 down, and the text has the remaining 436 of 600.
    g_pSystermConfig->m_bSplitTitleAndBody = 1;
    centre.rightView->setFrame({552, 0, 472, 600});
    ASSERT_TRUE(centre.rightView->titleContent);
    EXPECT_EQ(centre.rightView->titleContent->geometry(), QRect(0, 44, 472, 120));
    EXPECT_EQ(centre.rightView->tvContent->geometry(), QRect(0, 164, 472, 436));

    Reply(MenuRows({{"1", 1}}, "M"));
    Reply(MenuRows({{"A1", 0}, {"A2", 0}}, "T"));
    // The title is left empty here and in the next article, so a name in the head can come from
    // the list alone.
    Article("", "x");
    // Two-level mode: the head takes the second-level row; the three-level
    // selection points elsewhere.
    centre.cSelectRow = 5;
    centre.DealCenterSelectRow(centre.centerView, {0, 1});
    Article("", "(10:30)标题:Y\r\nbody");
    EXPECT_TRUE(centre.rightView->titleContent->toPlainText().contains(QStringLiteral("TA2")));
    EXPECT_TRUE(centre.rightView->titleContent->toPlainText().contains(QStringLiteral("10:30")));
    // With the split on, the article's name stands in the head and is not repeated in the text.
    EXPECT_FALSE(Body().contains(QStringLiteral("TA2")));
    EXPECT_TRUE(Body().contains(QStringLiteral("body")));
}

TEST(InfoCentreArticle, PagesByTheArticlesLead)
{
    // One article as the server sends it, with the reply's title, followed by the heading, the
    // time and the body expected on the page.
    struct Case
    {
        const char* content;
        const char* title;
        const char* head;
        const char* time;
        const char* body;
    };
    const Case cases[] = {
        // A time, then "标题:", a title line and the text: the reply's title,
        // the time, paragraphs at each line break.
        {"(2012-05-03 10:30)标题:X\r\nline1\r\nline2", "T", "T", "2012-05-03 10:30", "\nline1</p><p>line2"},
        // No ")": the text whole, no head or time.
        {"text <b>bold</b>\r\nnext", "T", "", "", "text <b>bold</b>\r\nnext"},
        // A bracket without "标题:": the screen's title, the time, <BR> lines.
        {"导读(14:05)正文一\r\n正文二", "T", "资讯中心", "14:05", "正文一<BR>正文二"},
        // A ")" before the "(": no time.
        {"a)b(c", "T", "资讯中心", "", "b(c"},
    };
    for (const Case& c : cases)
    {
        const QString page = Centre::ArticleBodyPage(QString::fromUtf8(c.content), QString::fromUtf8(c.title),
                                                     QStringLiteral("资讯中心"), false);
        // The value is matched together with the tags on both sides. An empty expectation
        // therefore demands an empty element, "size=5></font>", and is not met by just any page.
        EXPECT_TRUE(page.contains(QStringLiteral("size=5>%1</font>").arg(QString::fromUtf8(c.head)))) << c.content;
        EXPECT_TRUE(page.contains(QStringLiteral("#9FA0A0>%1</font>").arg(QString::fromUtf8(c.time)))) << c.content;
        EXPECT_TRUE(page.contains(QStringLiteral("size=4>%1</font>").arg(QString::fromUtf8(c.body)))) << c.content;
    }
    // Every colour of the templates is written #RRGGBB.
    const QString pages[] = {
        Centre::ArticleBodyPage(QStringLiteral("(1)标题:X\r\nY"), QStringLiteral("T"), QStringLiteral("T"), false),
        Centre::ArticleBodyPage(QStringLiteral("(1)标题:X\r\nY"), QStringLiteral("T"), QStringLiteral("T"), true),
        Centre::ArticleHeadPage(QStringLiteral("(1)标题:X"), QStringLiteral("T"), QStringLiteral("T"), 0, {})
            .value_or(QString()),
    };
    // Captures everything up to a space or ">", whatever its length or letters. A colour with a
    // digit too many or in lower case is thus caught whole and fails the stricter pattern below.
    static const QRegularExpression colour(QStringLiteral("color=#([^ >]*)"));
    for (const QString& page : pages)
    {
        // Without this a page with no colours would pass the loop untested. It also catches a head
        // page that came back empty, which value_or turned into an empty string.
        ASSERT_TRUE(page.contains(colour)) << page.toStdString();
        for (auto it = colour.globalMatch(page); it.hasNext();)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{6}$")).match(it.next().captured(1)).hasMatch())
                << page.toStdString();
    }
}

TEST(InfoCentreArticle, HeadingAndTimeAreEscapedInOnePass)
{
    // Server text holding markup or a placeholder does not become part of the
    // page's structure; the body keeps its own markup.
    const QString page =
        Centre::ArticleBodyPage(QStringLiteral("(<i>9</i>)标题:x\r\n<p>[-headInfo-] <script>alert(1)</script></p>"),
                                QStringLiteral("<img src=file:///etc/passwd>[-bodyInfo-]"), QStringLiteral("S"), false);
    // The title holds a tag and the body's own placeholder. The tag is escaped and the placeholder
    // stays as plain text, so inserted text is not searched for placeholders again.
    EXPECT_TRUE(page.contains(QStringLiteral("size=5>&lt;img src=file:///etc/passwd&gt;[-bodyInfo-]</font>")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral(">&lt;i&gt;9&lt;/i&gt;</font>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<p>[-headInfo-] <script>"))) << page.toStdString();

    QMVImforList list(1);
    list[0].m_newscontent = QStringLiteral("【个股快讯】A股<b>消息</b>");
    const auto head = Centre::ArticleHeadPage(QStringLiteral("(1)标题:x"), QString(), QStringLiteral("S"), 0, list);
    // The head page is optional and must be checked before it is used. With no title in the reply,
    // the heading is taken from the list row at the given index.
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->contains(QStringLiteral("size=5>股&lt;b&gt;消息&lt;/b&gt;</font>"))) << head->toStdString();
    // Two cases give no page: an index outside the list, here 3 with one row, and an empty
    // article, even when it has a title.
    EXPECT_FALSE(Centre::ArticleHeadPage(QStringLiteral("(1)标题:x"), QString(), QStringLiteral("S"), 3, list));
    EXPECT_FALSE(Centre::ArticleHeadPage(QString(), QStringLiteral("T"), QStringLiteral("S"), 0, list));

    // Laid out, the script is neither run nor shown and the local picture is not read.
    qmv::HtmlView view;
    view.setPage(page);
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("alert")));
    EXPECT_EQ(view.pendingImages(), 0);
}

TEST_F(InfoCentre, ANewListHighlightsOnlyItsFirstRow)
{
    OpenFirstEntry();
    // Moves the highlight off the first row, so that a highlight left over from this list would
    // show in the next one.
    centre.DealRightViewButton(centre.rightView, centre.rightView->downButton);
    qmv::TableView& list = *centre.centerView->centerTableV;
    ASSERT_EQ(list.selectedRow(), (qmv::IndexPath{0, 1}));
    // The next entry's articles: their first row alone is highlighted.
    TapLeft(1);
    ASSERT_EQ(Asked(), "2");
    Reply(MenuRows({{"B1", 0}, {"B2", 0}}, "T"));
    // The selection is kept twice, in the pane's m_selectRow and in the table itself. Both must
    // return to the first row when a new list arrives.
    EXPECT_EQ(centre.centerView->m_selectRow, 0u);
    EXPECT_EQ(list.selectedRow(), (qmv::IndexPath{0, 0}));
}

TEST_F(InfoCentre, PanesCountTheirRowsAndToggleFullScreen)
{
    Reply(MenuRows({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}}, "M"));
    qmv::TableView& left = *centre.leftView->leftTableV;
    // Five entries give 21 rows: the other 16 are fillers without an entry behind them.
    EXPECT_EQ(centre.leftView->numberOfRows(left, 0), 21);
    const std::shared_ptr<QMVCInfoBase> client = centre.m_pInfoBase;
    // Goes through the pane's own handler, unlike TapLeft, because that is where a filler row is
    // held back.
    centre.leftView->didSelectRow(left, {0, 10}); // a filler row is not reported
    EXPECT_EQ(centre.m_pInfoBase, client);

    std::string grid;
    for (int n = 1; n <= 25; ++n)
        grid += "A" + std::to_string(n) + "|T|||0|\r\n";
    // The grid holds 25 rows while MaxCount says 20, which sets the number of rows sent against
    // the number counted.
    Reply(grid, "ErrorNo=0\r\nMaxCount=20\r\n");
    qmv::TableView& list = *centre.centerView->centerTableV;
    // The page asked for 20 rows: a server sending more shows those 20.
    EXPECT_EQ(centre.centerView->numberOfRows(list, 0), 20);
    EXPECT_EQ(centre.centerView1->numberOfRows(list, 0), 20);
    // The list's client has no further page: the server counts 20 rows.
    centre.centerView->downPage();
    EXPECT_TRUE(Messages().contains(QStringLiteral("最后一页！")));

    // The three panes fill the width without a gap: 222 + 330 = 552, where the right pane starts,
    // and 552 + 472 = 1024.
    EXPECT_EQ(centre.leftView->frame(), QRect(0, 0, 222, 675));
    EXPECT_EQ(centre.centerView->frame(), QRect(222, 0, 330, 675));
    EXPECT_EQ(centre.rightView->frame(), QRect(552, 0, 472, 675));
    centre.rightView->fdButton->click();
    EXPECT_TRUE(centre.rightView->sxButton);
    EXPECT_EQ(centre.rightView->frame(), QRect(0, 0, 1024, 675));
    // The host window is not shown in this test, so isVisible would be false in any case.
    // isVisibleTo asks whether the button would show together with its pane.
    EXPECT_TRUE(centre.rightView->backButton->isVisibleTo(centre.rightView));
    centre.xzView(3); // a relayout keeps full screen
    EXPECT_EQ(centre.rightView->frame(), QRect(0, 0, 1024, 675));
    centre.rightView->backButton->click();
    EXPECT_FALSE(centre.rightView->sxButton);
    EXPECT_EQ(centre.rightView->frame(), QRect(552, 0, 472, 675));
    EXPECT_FALSE(centre.rightView->backButton->isVisibleTo(centre.rightView));
}
