// The trade grid, the query screen base, today's orders with the withdrawal
// and the buy page's holdings beside the order ticket.
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVTradePopViewMaker.h"
#include "screens/trade/QMVUIBaseJYClientList.h"
#include "screens/trade/QMVUIBaseSearchViewBS.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "screens/trade/QMVUITradeGridView.h"
#include "support/Contrast.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/TradeFixture.h"
#include "ui/QMVUIGlobals.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

using namespace tradetest;

namespace
{

// Runs query pages without a network: requests go to the fixture's sender, message boxes to its
// messages, and time moves by Clock::advance. Server replies are handed straight to a page's
// requester with Feed.
class TradeQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qmv::Clock::setManual(true);
        // The class-wide sender points at a member of this fixture, so TearDown has to set it back
        // to null before the member is destroyed.
        QMVExchangeDealRequest::SetSender(&sender);
        QMVServerListDeal::SetTradeLogState(1, 1);
    }
    void TearDown() override
    {
        // The login state is static as well and would carry over into the next test. Taking the
        // messages drains those a test left unread.
        QMVServerListDeal::SetTradeLogState(0, 1);
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
        qmv::Clock::setManual(false);
    }
    // Builds the page through the id table, so a test also proves that the id leads to class T. A
    // wrong class records a failure, destroys the page and returns null; callers use the result
    // without a test of their own.
    template <class T>
    std::unique_ptr<T> Page(int id)
    {
        auto page = QMVTradeMakePage(id, QRect(0, 0, 700, 400));
        auto* typed = dynamic_cast<T*>(page.get());
        EXPECT_TRUE(typed) << id;
        if (!typed)
            return nullptr;
        // The page changes owner here: release gives it up and the returned pointer takes it over,
        // so there is no moment with two owners.
        return std::unique_ptr<T>(static_cast<T*>(page.release()));
    }
    // Composes a reply as the server would send it and delivers it synchronously. The Key line
    // ties the reply to this requester; the lines passed in, such as Action and the column
    // indexes, follow it.
    static void Feed(QMVBaseJYComm& requester, std::initializer_list<std::string> lines, const std::string& grid)
    {
        std::vector<std::string> all = {"ErrorNo=0", Key(requester)};
        all.insert(all.end(), lines.begin(), lines.end());
        std::string text;
        for (const std::string& line : all)
            text += line + "\r\n";
        // The length counts bytes, not characters, and the grid comes last because it holds line
        // breaks of its own. For the two holdings used below, in UTF-8, the header takes 22 bytes
        // and each row 19, which gives GridData=60.
        text += "GridData=" + std::to_string(grid.size()) + "\r\n" + grid;
        const QMVCJyDataParse reply{QByteArray::fromStdString(text)};
        requester.OnCommNotify(&reply, nullptr);
    }

    Sender sender;
    Messages messages;
};

// Records each selection as a code and a market at the same position of the two lists.
struct Owner : QObject, QMVSearchViewSelDelegate
{
    void OnSearchViewSel(QMVUIBaseView*, const QString& code, int market) override
    {
        codes << code;
        markets.push_back(market);
    }
    QStringList codes;
    std::vector<int> markets;
};

// The flag column arrives as 1 or 0 and is shown as 是 or 否.
const std::string kOrders = "合同|股东|代码|可撤\r\nC1|A001|600000|1\r\nC2|A001|000001|0\r\nC3|A002|600036|1\r\n";

} // namespace

// Follows one grid from measuring its columns to taps in its two halves: titleView, the fixed
// first column, and gridView, the cells beside it. Both have to agree on the chosen row.
TEST(QMVUITradeGridView, ColumnWidthsAndTheRowMarkAfterARefill)
{
    auto* grid = qmv::make<QMVUITradeGridView>();
    grid->setFrame(QRect(0, 0, 600, 400));
    struct Owner : QObject, QMVTradeGridDelegate
    {
        using QMVTradeGridDelegate::OnSelectLine;
        // The using line keeps the other overloads of the base visible, which this override would
        // otherwise hide.
        void OnSelectLine(QObject*, int row) override { rows.push_back(row); }
        std::vector<int> rows;
    } owner;
    grid->setDelegate(&owner);
    // Without a width list the sum is 0, whatever count and default width are given.
    EXPECT_EQ(QMVUITradeGridView::GetColWidth(nullptr, 3, 84), 0);
    // 80 wide characters measure more than the limit of 1000, so this column shows that the limit
    // is applied.
    const QString wide(80, QChar(u'宽'));
    grid->setAyGridString({{"1", wide}, {"2", "x"}});
    grid->setAyHeaderString({"甲", "乙", "一个很长很长很长的标题"});
    EXPECT_EQ(grid->ayColWidth()[0], 84);
    EXPECT_LE(grid->ayColWidth()[1], 1000) << "a text counts at most 1000 wide";
    EXPECT_GT(grid->ayColWidth()[1], 900);
    EXPECT_GT(grid->ayColWidth()[2], 84);
    EXPECT_GT(grid->ayColWidth()[2], QMVUITradeGridView::MeasureWidth(QStringLiteral("一个很长很长很长的标题")))
        << "room between it and its neighbour";
    // Three columns are measured. The remaining 8 of the 11 count with the default of 84 each,
    // which adds 672.
    EXPECT_EQ(grid->maxCalcWidth(), 84 + grid->ayColWidth()[1] + grid->ayColWidth()[2] + 8 * 84)
        << "never under 11 columns";
    // The result tells whether the size changed, so the same size given twice yields true and then
    // false.
    EXPECT_TRUE(grid->SetCenterViewSize(QSizeF(900, 340)));
    EXPECT_FALSE(grid->SetCenterViewSize(QSizeF(900, 340)));

    grid->setAyTitleString({"r0", "r1", "r2"});
    // Rows are 34 high, so 34 * 2 + 5 = 73 lies 5 below the top of row 2.
    grid->titleView()->TapAt(34 * 2 + 5);
    grid->titleView()->TapAt(34); // on a boundary: nothing
    EXPECT_EQ(owner.rows, std::vector<int>{2});
    // After a refill the mark is row 0 again, so a tap on the former row is
    // a change that the owner hears.
    grid->ClearSubViewArray();
    EXPECT_EQ(grid->titleView()->curIndexRow, 0);
    grid->titleView()->TapAt(34 * 2 + 5);
    EXPECT_EQ(owner.rows, (std::vector<int>{2, 2}));
    EXPECT_EQ(grid->gridView()->storeTaps, std::vector<int>{2}) << "the cells show the same row";
    // A tap in the cells moves the first column's mark.
    grid->gridView()->TapAt(5, 1);
    EXPECT_EQ(grid->titleView()->curIndexRow, 0);
    EXPECT_EQ(owner.rows.back(), 0);
    delete grid;
}

// A grid narrower than its columns (the holdings beside an order form)
// widens the columns in view at rest, so that the next one starts at the
// pane's edge; a grid that holds them all keeps them as measured.
TEST(QMVUITradeGridView, TheColumnsInViewAtRestEndAtThePanesEdge)
{
    const QStringList titles = {"名称", "余额", "可用", "冻结", "成本", "市值"};
    const std::vector<QStringList> rows = {{"甲", "1", "2", "3", "4", "5"}, {"乙", "1", "2", "3", "4", "5"}};
    // For width 365, 365 - 90 = 275 is left for the other columns. Three of 84 fit whole (252),
    // and 275 shared among them gives 92, 92 and 91; the fourth starts at the edge and keeps 84.
    // Width 342 leaves exactly 252, so nothing is widened. Width 900 holds all six columns and
    // keeps them as measured.
    struct Case
    {
        int width;
        std::vector<int> shown;
    };
    // 90 points go to the frozen first column.
    for (const Case& c :
         {Case{365, {92, 92, 91, 84}}, Case{90 + 84 * 3, {84, 84, 84, 84}}, Case{900, {84, 84, 84, 84, 84, 84}}})
    {
        SCOPED_TRACE(c.width);
        std::unique_ptr<QMVUITradeGridView> grid(qmv::make<QMVUITradeGridView>());
        grid->setFrame(QRect(0, 0, c.width, 400));
        grid->setAyGridString(rows);
        grid->setAyHeaderString(titles);
        // Only as many columns as the case lists are compared; at 365 the last two of the six are
        // left out.
        const std::vector<int> widths(grid->ayColWidth().begin(), grid->ayColWidth().begin() + c.shown.size());
        EXPECT_EQ(widths, c.shown);
        // The total has to be taken from the widened columns. A sum made before the widening would
        // fall short of what is drawn.
        EXPECT_EQ(grid->maxCalcWidth(), QMVUITradeGridView::GetColWidth(&grid->ayColWidth(), 11, 84));
    }
}

// m_nYinKuiIndex names the column whose sign colours a row. CellColour takes the texts of the row
// and the column to be drawn.
TEST(QMVINGridView, ProfitAndLossColours)
{
    QMVINGridView cells;
    cells.m_nYinKuiIndex = 2;
    const QColor loss = cells.CellColour({"a", "b", "-0.00"}, 0);
    const QColor gain = cells.CellColour({"a", "b", "1.00"}, 1);
    EXPECT_NE(loss, gain);
    // Columns 0 and 1 have different colours of their own, so equal colours here show that the
    // sign in column 2 overrides both.
    EXPECT_EQ(cells.CellColour({"a", "b", "-1"}, 0), cells.CellColour({"a", "b", "-1"}, 1)) << "the whole row";
    cells.m_nYinKuiIndex = 0; // index 0 colours nothing
    // The value in column 0 is negative, yet the two columns keep their own differing colours.
    EXPECT_NE(cells.CellColour({"-1", "b"}, 0), cells.CellColour({"-1", "b"}, 1));
}

TEST(QMVINGridView, EveryTextReadsOnTheChosenRowInBothSkins)
{
    // The skin is a global that other tests read too. The checks below use EXPECT, which goes on
    // after a failure, so the last line still restores it.
    const int kept = g_nQMVBlackTitle;
    QMVINGridView cells;
    for (const int skin : {1, 0})
    {
        g_nQMVBlackTitle = skin;
        // The colours are read after the skin has been set, since they depend on it.
        const QMVTradeGridColours colours = QMVTradeGridColours::Current();
        std::vector<QColor> texts{QColor::fromRgb(QRgb(colours.titleText))};
        // Index 0 yields the plain colours of the two columns, and index 1 below those of a loss
        // and a gain. With the title colour that makes five texts, each held against both bands of
        // a chosen row.
        cells.m_nYinKuiIndex = 0;
        for (int column : {0, 1})
            texts.push_back(cells.CellColour({"a", "b"}, column));
        cells.m_nYinKuiIndex = 1;
        for (const char* value : {"-1.00", "1.00"})
            texts.push_back(cells.CellColour({"a", value}, 0));
        for (const int band : {colours.selected, colours.titleSelected})
            for (const QColor& text : texts)
                EXPECT_GE(qmv::test::Contrast(text, QColor::fromRgb(QRgb(band))), 2.2)
                    << "skin " << skin << " text " << text.name().toStdString();
    }
    g_nQMVBlackTitle = kept;
}

// Follows a holding from the reply to the owner. The page takes the code from the column that
// StockIndex names and passes it on through OnSearchViewSel.
TEST_F(TradeQueries, ARowsCodeGoesToTheOwnerAndAnAccountChangeEmptiesTheRows)
{
    auto page = Page<QMVUISearchStockView>(3822);
    Owner owner;
    page->setDelegate(&owner);
    page->viewDidAppear(true);
    ASSERT_EQ(sender.sent.size(), 0u) << "queries wait for the link";
    // The action is already prepared although nothing has gone out, so the query can leave once
    // the link is up.
    EXPECT_STREQ(page->Requester()->m_QuestInfo.m_action, "117");
    Feed(*page->Requester(), {"Action=117", "StockIndex=0", "MaxCount=2"},
         "代码|名称|数量\r\n600000|浦发|100\r\n000001|平安|200\r\n");
    EXPECT_EQ(owner.codes, QStringList{"600000"}) << "row 0 is chosen";
    page->OnSelectLine(page.get(), 1);
    EXPECT_EQ(owner.codes.back(), "000001");
    // A selection made from the grid carries -1 as its market; the reply has no column for one.
    EXPECT_EQ(owner.markets.back(), -1);

    // Both the requester's rows and the page's own copy have to go. If either stayed, a tap could
    // still report a holding of the former account.
    page->ClearInterface();
    EXPECT_TRUE(page->Requester()->m_ayGridData.empty());
    EXPECT_TRUE(page->m_ayScrollerData.empty());
    page->OnSelectLine(page.get(), 1);
    EXPECT_EQ(owner.codes.size(), 2u) << "no former row is found any more";
}

// Resets the action on three pages, of which positions alone has a second action, 415 for a credit
// account. The expected value is read from the live flag, so the test holds whichever way that is
// set.
TEST_F(TradeQueries, OnlyAPositionsQueryFollowsACreditAccount)
{
    auto positions = Page<QMVUISearchStockView>(3822);
    auto funds = Page<QMVUISearchFundView>(3821);
    auto deals = Page<QMVUISearchDRCJView>(3824);
    positions->ShouldResetAction(true);
    funds->ShouldResetAction(true);
    deals->ShouldResetAction(true);
    EXPECT_STREQ(positions->Requester()->m_QuestInfo.m_action, QMVJYLoginInfo::getcreditfund() ? "415" : "117");
    EXPECT_STREQ(funds->Requester()->m_QuestInfo.m_action, "116");
    EXPECT_STREQ(deals->Requester()->m_QuestInfo.m_action, "114");
}

// An id without a class gives a page of type -1. A real query page whose login has lapsed refuses
// each request by itself: LoadPage and NextPage give one message apiece, and the send counter
// stays 0.
TEST_F(TradeQueries, AQueryPageOutsideTheRangesSendsNothingAndALapsedLoginSaysSo)
{
    auto plain = QMVTradeMakePage(3899, QRect(0, 0, 700, 400));
    EXPECT_EQ(plain->pageType(), -1);
    auto page = Page<QMVUISearchStockView>(3822);
    QMVServerListDeal::SetTradeLogState(0, 1);
    page->LoadPage();
    page->NextPage();
    EXPECT_EQ(messages.Take(), (std::vector<std::string>{QMVTradeText::LoggedOut, QMVTradeText::LoggedOut}));
    EXPECT_EQ(page->Requester()->m_cSend, 0);
}

// The order is captured when the confirmation opens, not when it is answered. The test changes the
// list, the account and the login under the open box and checks what is sent each time.
TEST_F(TradeQueries, TheMarkedOrderIsWithdrawnWhateverLoadsUnderTheConfirmation)
{
    auto page = Page<QMVUISearchDRWTView>(3823);
    page->viewDidAppear(true);
    EXPECT_STREQ(page->Requester()->m_QuestInfo.m_action, "113");
    // The indexes name the grid's columns: account in 1, contract in 0, withdrawable flag in 3.
    // Row 0 is therefore C1 of A001 with flag 1.
    Feed(*page->Requester(), {"Action=113", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3", "MaxCount=3"}, kOrders);

    // Not withdrawable: "否" says so.
    page->OnSelectLine(page.get(), 1);
    page->Operator();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"该委托不可撤！"});
    EXPECT_FALSE(page->confirmation());

    page->OnSelectLine(page.get(), 0);
    page->Operator();
    ASSERT_TRUE(page->confirmation());
    EXPECT_EQ(page->confirmation()->message(), "您确定对所选委托进行撤单处理吗？");
    // A reload under the box chooses row 0 of other rows.
    page->Requester()->m_cWaitRecvData = 0;
    Feed(*page->Requester(), {"Action=113", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3", "MaxCount=1"},
         "合同|股东|代码|可撤\r\nC9|A009|600000|1\r\n");
    page->confirmation()->answer(0);
    qmv::Clock::advance(500);
    // The lists are fed to Requester, while the withdrawal is read from WithdrawRequester. C1 and
    // A001 are expected although the list now shows only C9 of A009.
    auto* requester = page->WithdrawRequester();
    EXPECT_STREQ(requester->m_pBatchWithDraw.m_contact, "C1");
    EXPECT_STREQ(requester->m_pBatchWithDraw.m_account, "A001");
    EXPECT_EQ(requester->m_pBatchWithDraw.m_nKind, 0);
    const std::string text(requester->m_strSending.View());
    EXPECT_NE(text.find("CONTACTID=C1"), std::string::npos) << text;
    EXPECT_EQ(requester->m_cSend, 1);

    // "取消" sends nothing.
    requester->m_strSending.Empty();
    requester->m_cSend = 0;
    page->Operator();
    ASSERT_TRUE(page->confirmation());
    page->confirmation()->answer(1);
    EXPECT_EQ(requester->m_cSend, 0);

    // Nor does an account change under the open box: the box goes.
    page->Requester()->m_cWaitRecvData = 0;
    Feed(*page->Requester(), {"Action=113", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3", "MaxCount=3"}, kOrders);
    page->Operator();
    // The account change may destroy the box or merely hide it. QPointer turns null when its
    // object is destroyed, so both outcomes can be tested without touching a dead object.
    QPointer<qmv::Alert> box = page->confirmation();
    ASSERT_TRUE(box);
    page->ClearInterface();
    EXPECT_TRUE(!box || !box->isVisible());
    // Calling the handler directly stands for an answer that arrives after the box has gone. No
    // order may be left for it to send.
    page->GetOperatorAndShowMessage(1, nullptr);
    EXPECT_EQ(requester->m_cSend, 0);
    EXPECT_TRUE(requester->m_strSending.IsEmpty());

    // Nor does a login that lapses under the box: it says so.
    page->Requester()->m_cWaitRecvData = 0;
    Feed(*page->Requester(), {"Action=113", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3", "MaxCount=3"}, kOrders);
    page->Operator();
    ASSERT_TRUE(page->confirmation());
    // The login ends between the opening of the box and its answer, so a test of the login at the
    // opening alone would let this order out.
    QMVServerListDeal::SetTradeLogState(0, 1 | QMVTradeLoginKind::KeepLink);
    page->confirmation()->answer(0);
    EXPECT_EQ(requester->m_cSend, 0);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"交易已经登出，请重新登录交易。"});
}

// A reload looks for the chosen order again instead of keeping its row number. Keeping the number
// would mark another order, and Operator would then act on that one.
TEST_F(TradeQueries, AReloadKeepsTheChosenOrderChosenWhereverItNowStands)
{
    auto page = Page<QMVUISearchDRWTView>(3823);
    page->viewDidAppear(true);
    auto* requester = page->Requester();
    // A named initializer_list keeps its strings alive for its own lifetime, so the one list can
    // serve all three replies.
    const std::initializer_list<std::string> keys = {"Action=113", "AccountIndex=1", "ContactIndex=0", "DrawIndex=3",
                                                     "MaxCount=4"};
    Feed(*requester, keys, kOrders);
    page->gridView()->titleView()->TapAt(34 * 2 + 5); // C3, withdrawable
    ASSERT_EQ(page->m_nSelectRow, 2);
    // The list comes again with a filled order on top, under the customer's
    // hand: C3 is still the order chosen, and the one withdrawn.
    requester->m_cWaitRecvData = 0;
    // The substr drops the header of kOrders, since the new text brings its own. The rows are then
    // C4, C1, C2, C3, and C3 moves from row 2 to row 3.
    Feed(*requester, keys, "合同|股东|代码|可撤\r\nC4|A001|600000|0\r\n" + kOrders.substr(kOrders.find("\r\n") + 2));
    EXPECT_EQ(page->m_nSelectRow, 3);
    // The page's row and the mark in the grid are separate values and have to move together.
    EXPECT_EQ(page->gridView()->titleView()->curIndexRow, 3);
    page->Operator();
    ASSERT_TRUE(page->confirmation()) << "no 该委托不可撤！ for the filled order on top";
    page->confirmation()->answer(0);
    EXPECT_STREQ(page->WithdrawRequester()->m_pBatchWithDraw.m_contact, "C3");
    // An order no longer listed leaves row 0 chosen.
    requester->m_cWaitRecvData = 0;
    Feed(*requester, keys, "合同|股东|代码|可撤\r\nC4|A001|600000|0\r\n");
    EXPECT_EQ(page->m_nSelectRow, 0);
}

// The reload waits 1000 after the accepted withdrawal instead of following at once. Counter and
// wait flag are cleared first, so that the one send seen is the reload.
TEST_F(TradeQueries, AnAcceptedWithdrawalReloadsAfterASecond)
{
    auto page = Page<QMVUISearchWithdrawView>(3805);
    EXPECT_STREQ(page->Requester()->m_QuestInfo.m_action, "152");
    page->Requester()->m_cWaitRecvData = 0;
    page->Requester()->m_cSend = 0;
    QMVTradeResult done{QMVTradeCode::Withdrawn};
    page->DealGetTradeDataSucc(done);
    EXPECT_EQ(page->Requester()->m_cSend, 0);
    qmv::Clock::advance(1000);
    EXPECT_EQ(page->Requester()->m_cSend, 1) << "the first page is asked for again";
}

// Follows a holding from the reply through the grid into the ticket, and from there to the
// workspace. The ticket, m_pDateView, takes the left 439 of the page and the holdings start right
// beside it.
TEST_F(TradeQueries, AChosenHoldingGoesIntoTheBuyTicket)
{
    auto page = Page<QMVUIStockBuyView>(3803);
    ASSERT_TRUE(page->m_pDateView());
    EXPECT_EQ(page->m_pDateView()->BS(), 1);
    EXPECT_EQ(page->m_pDateView()->frame(), QRect(0, 0, 439, 335));
    EXPECT_EQ(page->gridView()->frame().x(), 439);
    // The workspace hears what the ticket inquires, for its mini chart.
    struct Workspace : QMVUIBaseJYClientList
    {
        using QMVUIBaseJYClientList::QMVUIBaseJYClientList;
        void OnSearchViewSel(QMVUIBaseView*, const QString& code, int) override { codes << code; }
        QStringList codes;
    };
    std::unique_ptr<Workspace> workspace(qmv::make<Workspace>(0x100, QStringLiteral("股票交易")));
    // The workspace is attached before the page appears, so it is in place when the first row is
    // chosen.
    page->AttachWorkspace(workspace.get(), 1);
    page->viewDidAppear(true);
    EXPECT_EQ(page->m_pDateView()->pageType(), 3803);
    Feed(*page->Requester(), {"Action=117", "StockIndex=0", "MaxCount=2"},
         "代码|名称|数量\r\n600000|浦发|100\r\n000001|平安|200\r\n");
    EXPECT_EQ(page->m_pDateView()->codeField()->text(), "600000") << "row 0 fills the ticket";
    // One entry means that the first row is reported once, although it passes through both the
    // page and the ticket.
    EXPECT_EQ(workspace->codes, QStringList{"600000"});
    EXPECT_STREQ(page->m_pDateView()->Requester()->m_pJYInquireStockData.m_stockcode, "600000");
    page->OnSelectLine(page.get(), 1);
    EXPECT_EQ(page->m_pDateView()->codeField()->text(), "000001");
    page->ClearInterface();
    EXPECT_TRUE(page->m_pDateView()->codeField()->text().isEmpty());
    auto sale = Page<QMVUIStockSaleView>(3804);
    EXPECT_EQ(sale->m_pDateView()->BS(), 0);
}

// Install registers the maker that CreateShowView relies on here. A ticket takes its code from the
// share passed in and inquires when it appears; the withdrawal page is made without a share.
TEST_F(TradeQueries, ThePopUpShowsTheTicketForTheChartsShareAndTheWithdrawalPage)
{
    QMVTradePopViewMaker::Install();
    StockUserInfo share{};
    share.m_ciStockCode.m_cCodeType = 0x1101;
    // Six characters are copied without an end mark. The rest of m_cCode is zero because share was
    // initialised with braces.
    std::memcpy(share.m_ciStockCode.m_cCode, "600000", 6);
    std::unique_ptr<QMVUIBaseView> sell(QMVUIBasePopEmpytViewController::CreateShowView(3804, &share));
    auto* ticket = dynamic_cast<QMVUIBaseBuySaleView*>(sell.get());
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->BS(), 0);
    EXPECT_EQ(ticket->pageType(), 3804);
    EXPECT_EQ(ticket->frame().size(), QSize(439, 335));
    ticket->viewDidAppear(true);
    EXPECT_EQ(ticket->codeField()->text(), "600000") << "inquired on show";
    EXPECT_STREQ(ticket->Requester()->m_pJYInquireStockData.m_stockcode, "600000");
    std::unique_ptr<QMVUIBaseView> withdraw(QMVUIBasePopEmpytViewController::CreateShowView(3805, nullptr));
    EXPECT_TRUE(dynamic_cast<QMVUISearchWithdrawView*>(withdraw.get()));
    // The maker is registered globally, so it is removed again to keep it out of later tests.
    QMVTradePopViewMaker::Uninstall();
    EXPECT_FALSE(QMVGetPopViewMaker());
}

TEST_F(TradeQueries, TheSweepAsksFirstAndSendsOnlyOnConfirm)
{
    auto funds = Page<QMVUISearchFundView>(3814);
    funds->OnGuiJi();
    // The test searches all widgets for a visible alert to find the question that OnGuiJi has
    // opened.
    qmv::Alert* box = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* alert = qobject_cast<qmv::Alert*>(widget); alert && alert->isVisible())
            box = alert;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->buttons(), (QStringList{"确认", "返回"}));
    // answer takes the index of a button, so 1 is 返回 and the sweep must leave the outgoing text
    // empty.
    box->answer(1);
    EXPECT_TRUE(funds->Requester()->m_strSending.IsEmpty());
}

TEST_F(TradeQueries, AQueryWithoutAnAnswerEndsItsWaitAfterItsTimeOut)
{
    auto page = Page<QMVUISearchStockView>(3822);
    page->viewDidAppear(true);
    // The wait begins when the page appears, and its time runs even if the query is still held
    // back for the link.
    ASSERT_EQ(page->Requester()->m_cWaitRecvData, 1);
    qmv::Clock::advance(55000);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{QMVTradeText::LinkLost}) << "a query cannot have gone through";
    EXPECT_EQ(page->Requester()->m_cWaitRecvData, 0);
    // The time-out has to clear the wait flag; the second load shows that the page can start a new
    // wait afterwards.
    page->LoadPage();
    EXPECT_EQ(page->Requester()->m_cWaitRecvData, 1) << "the page loads again";
}
