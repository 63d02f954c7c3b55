// The information screens: the news list of a stock pane, the article
// screens and their layout, the information controller base and the panes.
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Popover.h"
#include "protocol/QMVCJyDataParse.h"
#include "quote/info/QMVInfoArticleText.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/info/QMVUIInfoContentViewController.h"
#include "screens/info/QMVUIInfoContentWebViewController.h"
#include "screens/info/QMVUIInformationViewController.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIShell.h"
#include "ui/QMVUITags.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace
{

// Ends every row with CR LF, the last one included, so two rows "A" and "B" become six bytes.
std::string Grid(std::initializer_list<std::string> rows)
{
    std::string grid;
    for (const std::string& row : rows)
        grid += row + "\r\n";
    return grid;
}

// Feeds the client a reply keyed to it.
void Feed(QMVCInfoBase& client, std::initializer_list<std::string> lines, const std::string& grid = {})
{
    std::string text = "IphoneKey=" + std::to_string(client.CommKey()) + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    // A reply without rows carries no GridData line. Otherwise the line gives the length in bytes,
    // not characters: the row H1|浦发一|||0 with its CR LF counts 18, since a Chinese character here
    // takes three bytes in UTF-8.
    if (!grid.empty())
        text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
    const QMVCJyDataParse reply(QByteArray::fromStdString(text));
    // The reply lives on this stack frame and is handled during the call, so the tests can look at
    // the client as soon as Feed returns.
    client.OnCommNotify(&reply, nullptr);
}

std::vector<QString> Titles(const QMVUIInformationViewController& list)
{
    std::vector<QString> titles;
    for (const QMVImforItem& item : list.m_myarray)
        titles.push_back(item.m_newscontent);
    return titles;
}

StockUserInfo Stock(uint16_t type, const char* code, const char* name)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = type;
    SetCodeText(stock.m_ciStockCode, code);
    SetStockInfoName(name, &stock);
    return stock;
}

// A shell that takes ownership of a presented sheet, so a test can tell from sheet being set or
// null whether one is open. It is registered globally for as long as it exists.
class SheetShell : public QMVUIShell
{
public:
    SheetShell() { QMVSetUIShell(this); }
    ~SheetShell() override { QMVSetUIShell(nullptr); }
    void OnMsg(int, const QMVMsgParam&, const QMVMsgParam&) override {}
    void PresentSheet(qmv::Screen*, std::unique_ptr<qmv::NavigationController> pop, int type) override
    {
        sheet = std::move(pop);
        sheetType = type;
    }
    // Closes the sheet for a request that names its navigation stack; a request for another screen
    // is ignored. The reset destroys the stack together with the screens on it.
    void DismissModal(qmv::Screen* screen, bool) override
    {
        if (sheet && screen == sheet.get())
            sheet.reset();
    }
    std::unique_ptr<qmv::NavigationController> sheet;
    int sheetType = -1;
};

class InfoScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        // Show style 1 opens articles in pop-ups; the test of the sheet form sets it to 0.
        g_pDefStyle->m_nShowStyle = 1;
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    }
    void TearDown() override
    {
        // TabTop sets this pointer to a stack that ends with the test body, so it has to be
        // cleared before the next test looks at it.
        g_navigationController = nullptr;
        g_pCurrentShowVC = nullptr;
        g_pSystermConfig.reset();
        g_pDefStyle.reset();
    }
    // A pane holding the news list of a stock, as the stock view makes it.
    std::unique_ptr<QMVUIBaseInfoView> Pane(const StockUserInfo& stock)
    {
        // Kind 4 is the news list of one stock; kind 6, used further down, gives the general news.
        auto view = QMVUIMutilHQViews::GetBaseView(4, QRect(0, 0, 600, 160));
        auto pane = std::unique_ptr<QMVUIBaseInfoView>(qobject_cast<QMVUIBaseInfoView*>(view.release()));
        pane->setFrame(QRect(0, 190, 600, 160));
        pane->SetStock(&stock);
        return pane;
    }
    const StockUserInfo m_bank = Stock(0x1101, "600000", "浦发银行");
    const StockUserInfo m_other = Stock(0x1201, "000001", "平安银行");
};

// A top screen that shows pop-ups, in the tab's navigation stack.
struct TabTop
{
    TabTop()
    {
        auto root = std::make_unique<QMVUIBaseIPadViewController>();
        top = root.get();
        root->view()->resize(1024, 748);
        navigation = std::make_unique<QMVUIBaseNavController>(std::move(root));
        g_navigationController = navigation.get();
    }
    std::unique_ptr<QMVUIBaseNavController> navigation;
    QMVUIBaseIPadViewController* top;
};

} // namespace

TEST(QMVInfoArticle, SplitsTheArticleTextByItsMarks)
{
    // Both titles begin with a seven-character lead, 【个股快讯】 and one letter, which the heading
    // drops: the first leaves 股消息, the second nothing.
    const QString tagged = QStringLiteral("【个股快讯】A股消息");
    const QString seven = QStringLiteral("【个股快讯】A");
    // A null row means an article whose list row is unknown; the heading then comes from the
    // passed column name or, when the text has no brackets, from its first seven bytes. Text in
    // round brackets becomes the time. Line breaks turn into paragraph marks in a titled article
    // and into BR marks in an untitled one.
    struct Case
    {
        QByteArray content;
        const QString* row;
        QString head, time, body;
    } cases[] = {
        {QByteArray("(2012-05-03 10:30)标题:X\r\nline1\r\nline2"), &tagged, QStringLiteral("股消息"),
         QStringLiteral("2012-05-03 10:30"), QStringLiteral("\nline1</p><p>line2")},
        {QByteArray("(10:30)标题:X"), &seven, QString(), QStringLiteral("10:30"), QStringLiteral("(10:30)标题:X")},
        {QByteArray("导读(14:05)正文一\r\n正文二"), nullptr, QStringLiteral("栏目"), QStringLiteral("14:05"),
         QStringLiteral("正文一<BR>正文二")},
        {QByteArray("ABCDEFGHIJ"), nullptr, QStringLiteral("ABCDEFG"), QString(), QStringLiteral("ABCDEFGHIJ")},
        // Seven bytes that end inside a character give no heading.
        {QByteArray("AB资讯正文"), nullptr, QString(), QString(), QStringLiteral("AB资讯正文")},
        // A ")" before the "(" gives no time.
        {QByteArray("x)y(z"), nullptr, QStringLiteral("栏目"), QString(), QStringLiteral("y(z")},
    };
    // In the fifth case AB takes two bytes and each Chinese character three, so a cut after seven
    // bytes would split the second of them; the heading stays empty instead of showing half a
    // character.
    for (const Case& c : cases)
    {
        const QMVInfoArticle::Parts parts = QMVInfoArticle::Layout(c.content, c.row, QStringLiteral("栏目"));
        EXPECT_TRUE(parts.shown) << c.content.toStdString();
        EXPECT_EQ(parts.head, c.head) << c.content.toStdString();
        EXPECT_EQ(parts.time, c.time) << c.content.toStdString();
        EXPECT_EQ(parts.body, c.body) << c.content.toStdString();
    }
    EXPECT_FALSE(QMVInfoArticle::Layout("(1)标题:X", nullptr, {}).shown) << "a titled article of an unknown row";
}

TEST(QMVInfoArticle, FillsThePlacesInOnePassWithHeadingAndTimeAsText)
{
    // The heading itself contains the body's mark. If the places were filled one after another,
    // the body could also land inside the heading; filled in one pass, the mark stays as text.
    // Heading and time are escaped, while the body goes in as markup.
    const QString page = QMVInfoArticle::FillTemplate(QMVInfoArticle::kFullPage, QStringLiteral("<b>[-bodyInfo-]</b>"),
                                                      QStringLiteral("10:30 & <i>"), QStringLiteral("<p>正文</p>"));
    EXPECT_TRUE(page.contains(QStringLiteral("&lt;b&gt;[-bodyInfo-]&lt;/b&gt;"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("10:30 &amp; &lt;i&gt;")));
    EXPECT_TRUE(page.contains(QStringLiteral("size=4><p>正文</p></font>")));
    EXPECT_EQ(page.count(QStringLiteral("<p>正文</p>")), 1);
    EXPECT_FALSE(page.contains(QStringLiteral("[-headInfo-]")));
    // A template without a place keeps its text.
    EXPECT_EQ(QMVInfoArticle::FillTemplate("<a>[x]</a>", {}, {}, {}), QStringLiteral("<a>[x]</a>"));
    // The heading page has no place for a body, so the given one is dropped. The check works
    // because the template itself has no capital B.
    EXPECT_FALSE(QMVInfoArticle::FillTemplate(QMVInfoArticle::kHeadPage, {}, {}, QStringLiteral("B")).contains('B'));
}

TEST_F(InfoScreens, TheWebArticleShowsServerMarkupWithoutScriptOrLocalFiles)
{
    auto article = std::unique_ptr<QMVUIInfoContentWebViewController>(qmv::make<QMVUIInfoContentWebViewController>());
    QMVImforItem row;
    row.m_newscontent = QStringLiteral("<b>要闻</b>");
    article->m_cellArray = {row};
    article->ResetViewBox(QRectF(0, 0, 540, 580));
    Feed(*article->m_pInfoBase, {"ErrorNo=0"},
         "(2026-01-05 10:30)标题:X\r\n<p>第一段</p><script>document.write('JS')</script>"
         "<img src=\"file:///etc/hostname\"><img src=\"secret.png\">");
    const QString shown = article->tvContent->toPlainText();
    // The title's tags are shown as text, while the body's are read as markup. This title lacks
    // the bracketed lead and comes through whole.
    EXPECT_TRUE(shown.contains(QStringLiteral("<b>要闻</b>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("第一段")));
    // JS would turn up if the script ran, and also if its source were printed as text.
    EXPECT_FALSE(shown.contains(QStringLiteral("JS")));
    EXPECT_EQ(article->tvContent->pendingImages(), 0) << "nothing local is read or fetched";
    EXPECT_TRUE(article->currentStr.contains(QStringLiteral("&lt;b&gt;要闻&lt;/b&gt;")));
}

TEST_F(InfoScreens, WithSplitLayoutHeadingAndBodyStandApart)
{
    // The flag is set before the article is made and laid out; titleContent is then expected to
    // exist once the box is set.
    g_pSystermConfig->m_bSplitTitleAndBody = 1;
    auto article = std::unique_ptr<QMVUIInfoContentWebViewController>(qmv::make<QMVUIInfoContentWebViewController>());
    QMVImforItem row;
    row.m_newscontent = QStringLiteral("标题甲");
    article->m_cellArray = {row};
    article->ResetViewBox(QRectF(0, 0, 540, 580));
    ASSERT_TRUE(article->titleContent);
    Feed(*article->m_pInfoBase, {"ErrorNo=0"}, "(09:15)标题:X\r\n正文乙");
    EXPECT_TRUE(article->titleContent->toPlainText().contains(QStringLiteral("标题甲")));
    EXPECT_TRUE(article->titleContent->toPlainText().contains(QStringLiteral("09:15")));
    EXPECT_TRUE(article->tvContent->toPlainText().contains(QStringLiteral("正文乙")));
    EXPECT_FALSE(article->tvContent->toPlainText().contains(QStringLiteral("标题甲")));
    EXPECT_EQ(article->titleContent->height(), QMVUIInfoContentWebViewController::kHeadHeight);
}

TEST_F(InfoScreens, ARefreshAfterTheMarketNewsAsksForTheStockAgain)
{
    auto pane = Pane(m_bank);
    QMVUIInformationViewController* list = pane->InfoList();
    ASSERT_NE(list, nullptr);
    QMVCInfoBase& client = *list->m_pInfoBase;
    pane->RequestData(&m_bank);
    EXPECT_EQ(client.m_sMenuID.View(), "000");
    EXPECT_EQ(client.m_sStockCode.View(), "600000");

    // Few hot news: the market's general news follow, added below them.
    Feed(client, {"ErrorNo=0", "MaxCount=2"}, Grid({"H1|浦发一|||0", "H2|浦发二|||0"}));
    // Two available items are too few, so the list has sent a second request and keeps this flag
    // up until its reply comes. While it is up, the next reply is appended instead of replacing
    // the rows.
    EXPECT_TRUE(list->m_bReQuestData);
    EXPECT_EQ(client.m_sStockCode.View(), "");
    EXPECT_EQ(client.m_nMaxCount, 4);
    // The key agrees with the market of the stock on show: MarketNewsKey gives "1" for 0x1101.
    EXPECT_EQ(client.m_sMenuID.View(), "1");
    Feed(client, {"ErrorNo=0", "MaxCount=30"}, Grid({"M1|市场一|||0"}));
    EXPECT_EQ(Titles(*list),
              (std::vector<QString>{QStringLiteral("浦发一"), QStringLiteral("浦发二"), QStringLiteral("市场一")}));
    EXPECT_FALSE(list->m_bReQuestData);

    // A refresh, and a change of stock before the market reply: each asks
    // for the stock on show and its reply replaces the rows.
    list->OnRequestData();
    // The market request had emptied the code, so a refresh has to take it from the pane's stock
    // again; otherwise it would fetch market news.
    EXPECT_EQ(client.m_sStockCode.View(), "600000");
    EXPECT_NE(client.MenuRequestText(nullptr).find("Action=82\r\nStockCode=600000"), std::string::npos);
    Feed(client, {"ErrorNo=0", "MaxCount=2"}, Grid({"H1|浦发一|||0"}));
    ASSERT_TRUE(list->m_bReQuestData);
    pane->SetStock(&m_other);
    pane->RequestData(&m_other);
    // A flag left standing would make the new stock's reply join the old rows.
    EXPECT_FALSE(list->m_bReQuestData);
    EXPECT_EQ(client.m_sStockCode.View(), "000001");
    Feed(client, {"ErrorNo=0", "MaxCount=40"}, Grid({"P1|平安一|||0"}));
    EXPECT_EQ(Titles(*list), (std::vector<QString>{QStringLiteral("平安一")}));
}

TEST_F(InfoScreens, TheListShowsSevenRowsAndOpensOnlyArticles)
{
    auto pane = Pane(m_bank);
    QMVUIInformationViewController* list = pane->InfoList();
    EXPECT_EQ(Titles(*list), (std::vector<QString>{QStringLiteral("正在请求数据，请稍候...")}));
    // The last field tells the row's kind: 0 is an article, -1 an error and 1 a menu entry. Of
    // these three only the article opens something.
    Feed(*list->m_pInfoBase, {"ErrorNo=0", "MaxCount=40"}, Grid({"A1|一|||0", "E|错|||-1", "M|菜单|||1"}));
    qmv::TableView& table = *list->m_tableView;
    // Cells are looked up directly afterwards, so the table has to lay out now instead of waiting
    // for the event loop.
    table.layoutIfNeeded();
    // There are three items but seven rows; the rest are blank, which is why row 5 has a cell with
    // empty text.
    EXPECT_EQ(table.rowCount(0), 7);
    ASSERT_NE(table.cellAt({0, 0}), nullptr);
    EXPECT_NE(table.cellAt({0, 0})->accessory(), nullptr);
    EXPECT_EQ(table.cellAt({0, 1})->accessory(), nullptr) << "an error row opens nothing";
    EXPECT_EQ(table.cellAt({0, 5})->textLabel()->text(), QString());

    // A headline too long for the row ends in "…" on one line, whole in
    // its item.
    const QString longTitle = QString(40, QChar(0x56FD));
    pane->show();
    Feed(*list->m_pInfoBase, {"ErrorNo=0", "MaxCount=40"},
         Grid({"A1|短|||0", "A2|" + longTitle.toStdString() + "|||0"}));
    table.layoutIfNeeded();
    for (int row : {0, 1})
    {
        const QLabel* label = table.cellAt({0, row})->textLabel();
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << row;
        EXPECT_LE(metrics.height(), label->height()) << row;
    }
    EXPECT_EQ(table.cellAt({0, 0})->textLabel()->text(), QStringLiteral("短"));
    EXPECT_TRUE(table.cellAt({0, 1})->textLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(list->m_myarray[1].m_newscontent, longTitle);
    // Brings back the rows with the error and the menu entry; the tap loop below needs them at 1
    // and 2.
    Feed(*list->m_pInfoBase, {"ErrorNo=0", "MaxCount=40"}, Grid({"A1|一|||0", "E|错|||-1", "M|菜单|||1"}));
    table.layoutIfNeeded();

    // A top screen is present so that a pop-up could open; without it the null results would prove
    // nothing.
    TabTop tab;
    for (int row : {1, 2, 5})
    {
        list->didSelectRow(table, {0, row});
        EXPECT_EQ(tab.top->PopoverContent(), nullptr) << row;
    }
    // The selection is recorded even for a row that opens nothing, here the blank row 5 tapped
    // last.
    EXPECT_EQ(list->m_selectRow, 5);

    for (auto [type, key] : {std::pair{0x4101, "28"}, {0x2000, "27"}, {0x8100, "27"}, {0x5000, "27"}, {0x1101, "1"}})
        EXPECT_STREQ(QMVUIInformationViewController::MarketNewsKey(uint16_t(type)), key);
}

TEST_F(InfoScreens, ATappedRowOpensItsArticleInAPopUpWhichItsButtonCloses)
{
    auto pane = Pane(m_bank);
    QMVUIInformationViewController* list = pane->InfoList();
    Feed(*list->m_pInfoBase, {"ErrorNo=0", "MaxCount=40"}, Grid({"K1|一|||0", "K2|二|||0"}));
    TabTop tab;
    list->didSelectRow(*list->m_tableView, {0, 1});
    auto* navigation = qobject_cast<qmv::NavigationController*>(tab.top->PopoverContent());
    ASSERT_NE(navigation, nullptr);
    auto* text = qobject_cast<QMVUIInfoContentViewController*>(navigation->rootScreen());
    ASSERT_NE(text, nullptr) << "the stock's news open as text";
    EXPECT_EQ(text->m_pInfoBase->m_sMenuID.View(), "K2");
    EXPECT_EQ(text->m_pInfoBase->m_sStockCode.View(), "600000");
    EXPECT_EQ(text->m_pInfoBase->m_nHaveCur, 1);
    // The panel's frame takes a little of the content size.
    EXPECT_NEAR(tab.top->popoverVC->content()->width(), 540, 4);
    EXPECT_NEAR(tab.top->popoverVC->content()->height(), 580, 4);
    Feed(*text->m_pInfoBase, {"ErrorNo=0"}, "(10:00)标题:一\r\n正文");
    EXPECT_TRUE(text->tvContent->toPlainText().contains(QStringLiteral("正文")));
    auto* close = qobject_cast<QAbstractButton*>(
        QMVViewWithTag(text->navigationItem()->titleView(), QMVUIInfoContentViewController::kCloseButtonTag));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("关闭"));
    close->click();
    EXPECT_EQ(tab.top->PopoverContent(), nullptr);

    // The web form keeps a back button, which closes the pop-up as well.
    list->m_nType = 1;
    list->didSelectRow(*list->m_tableView, {0, 0});
    navigation = qobject_cast<qmv::NavigationController*>(tab.top->PopoverContent());
    ASSERT_NE(navigation, nullptr);
    auto* web = qobject_cast<QMVUIInfoContentWebViewController*>(navigation->rootScreen());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->m_cellIndex, 0);
    auto* back = qobject_cast<QAbstractButton*>(
        QMVViewWithTag(web->navigationItem()->titleView(), QMVUIBaseInformationViewController::kBackButtonTag));
    ASSERT_NE(back, nullptr);
    back->click();
    EXPECT_EQ(tab.top->PopoverContent(), nullptr);
}

TEST_F(InfoScreens, UnderShowStyle0TheWebArticleIsASheetThatItsBackButtonCloses)
{
    g_pDefStyle->m_nShowStyle = 0;
    SheetShell shell;
    auto pane = Pane(m_bank);
    QMVUIInformationViewController* list = pane->InfoList();
    Feed(*list->m_pInfoBase, {"ErrorNo=0", "MaxCount=40"}, Grid({"K1|一|||0"}));
    list->didSelectRow(*list->m_tableView, {0, 0});
    EXPECT_FALSE(shell.sheet) << "the text form is not presented";
    list->m_nType = 1;
    list->didSelectRow(*list->m_tableView, {0, 0});
    ASSERT_TRUE(shell.sheet);
    EXPECT_EQ(shell.sheetType, 1);
    auto* web = qobject_cast<QMVUIInfoContentWebViewController*>(shell.sheet->rootScreen());
    ASSERT_NE(web, nullptr);
    // Going back dismisses the sheet through the shell, which destroys its stack and web with it;
    // the pointer must not be used afterwards.
    web->OnReturnBack();
    EXPECT_FALSE(shell.sheet);
}

TEST_F(InfoScreens, TheWebArticleStepsWithinItsRows)
{
    auto article = std::unique_ptr<QMVUIInfoContentWebViewController>(qmv::make<QMVUIInfoContentWebViewController>());
    std::vector<QMVImforItem> rows(2);
    rows[0].m_nIndex.CopyStr("R0");
    rows[1].m_nIndex.CopyStr("R1");
    article->m_cellArray = rows;
    article->m_pInfoBase->SetInfoTitleList(&rows);
    article->OnTurnPageBack();
    EXPECT_EQ(article->m_cellIndex, 0);
    article->OnTurnPageNext();
    EXPECT_EQ(article->m_cellIndex, 1);
    // A step forward also asks for that row's article, so the client's key has to change together
    // with the index.
    EXPECT_EQ(article->m_pInfoBase->m_sMenuID.View(), "R1");
    // At the last of two rows the step is ignored: index and key both remain those of R1.
    article->OnTurnPageNext();
    EXPECT_EQ(article->m_cellIndex, 1);
    EXPECT_EQ(article->m_pInfoBase->m_sMenuID.View(), "R1");
}

TEST_F(InfoScreens, TheInformationBaseLaysItsStripOverTheBox)
{
    QMVUIBaseInformationViewController screen;
    screen.view();
    EXPECT_EQ(screen.TitleStripRect(), QRect(-7, 0, 0, 44));
    screen.ResetViewBox(QRectF(0, 0, 600, 300));
    screen.SetTitleView(QStringLiteral("要闻"), {}, {});
    screen.SetTitleView(QStringLiteral("再次"), {}, {});
    ASSERT_NE(screen.TitleLabel(), nullptr);
    // The label is centred in the 600 wide box: 61 + 478 + 61 = 600.
    EXPECT_EQ(screen.TitleLabel()->geometry(), QRect(61, 0, 478, 44));
    EXPECT_EQ(screen.TitleLabel()->text(), QStringLiteral("再次"));
    EXPECT_EQ(QMVViewWithTag(screen.navigationItem()->titleView(), QMVUIBaseInformationViewController::kBackButtonTag),
              nullptr);
    screen.m_bShowInViewNoNav = false;
    // With the flag off, the strip reaches 10 points beyond the box on both sides: 600 + 2 times
    // 10 = 620.
    EXPECT_EQ(screen.TitleStripRect(), QRect(-10, 0, 620, 44));
    screen.OnReturnBack(); // no navigation: nothing

    // A new box reaches the information screens on a stack, no others.
    auto navigation = QMVUIBaseNavController(std::unique_ptr<qmv::Screen>(qmv::make<QMVUIInformationViewController>()));
    auto plain = std::make_unique<QMVUIBaseIPadViewController>();
    QMVUIBaseIPadViewController* other = plain.get();
    navigation.push(std::move(plain), false);
    navigation.RestViewControllerBox(QRectF(0, 0, 400, 300), false);
    // The information screen lies under the pushed one, so the box has to go through the whole
    // stack and not just to the top.
    auto* list = qobject_cast<QMVUIInformationViewController*>(navigation.rootScreen());
    EXPECT_EQ(list->m_rcFixedBox, QRectF(0, 0, 400, 300));
    EXPECT_FALSE(list->bLandScape);
    // The plain screen keeps its landscape setting, which shows that it was passed over; the list
    // got the false from the call.
    EXPECT_TRUE(other->bLandScape);
}

TEST_F(InfoScreens, ThePanesFollowTheirKindAndFrame)
{
    auto pane = Pane(m_bank);
    EXPECT_EQ(pane->Navigation()->view()->geometry(), QRect(0, 0, 600, 160));
    EXPECT_TRUE(pane->Navigation()->isNavigationBarHidden());
    pane->setFrame(QRect(10, 20, 400, 300));
    EXPECT_EQ(pane->Navigation()->view()->geometry(), QRect(0, 0, 400, 300));
    // A new frame has to travel from the pane to the stack, then to the list's box and its table;
    // a step left out would leave the old 600 by 160.
    EXPECT_EQ(pane->InfoList()->m_rcFixedBox, QRectF(0, 0, 400, 300));
    EXPECT_EQ(pane->InfoList()->m_tableView->geometry(), QRect(0, 0, 400, 300));
    auto general = QMVUIMutilHQViews::GetBaseView(6, {});
    EXPECT_EQ(qobject_cast<QMVUIBaseInfoView*>(general.get())->infoType(), 1);

    auto ex = std::unique_ptr<QMVUIBaseInfoViewEx>(qmv::make<QMVUIBaseInfoViewEx>());
    ex->setFrame(QRect(0, 0, 300, 200));
    // The type is set before the list is created and the stock given, and it decides what is asked
    // for: type 1 gives menu "4" without a stock code.
    ex->setInfoType(1);
    ex->NewDispObject({}, false);
    ex->SetStock(&m_bank);
    EXPECT_EQ(ex->InfoList()->title(), QStringLiteral("最新资讯"));
    EXPECT_EQ(ex->InfoList()->m_pInfoBase->m_sMenuID.View(), "4");
    EXPECT_EQ(ex->InfoList()->m_pInfoBase->m_sStockCode.View(), "");
    // Left at its default type, the pane asks for news of the stock itself, so the menu differs
    // and the code is sent.
    auto own = std::unique_ptr<QMVUIBaseInfoViewEx>(qmv::make<QMVUIBaseInfoViewEx>());
    own->NewDispObject({}, false);
    own->SetStock(&m_bank);
    EXPECT_EQ(own->InfoList()->m_pInfoBase->m_sMenuID.View(), "10005");
    EXPECT_EQ(own->InfoList()->m_pInfoBase->m_sStockCode.View(), "600000");
}
