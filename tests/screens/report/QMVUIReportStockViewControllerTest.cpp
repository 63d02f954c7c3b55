#include "screens/report/QMVUIReportStockViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/Images.h"
#include "platform/SlideAnimation.h"
#include "quote/lists/QMVCReportPage.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportGridView.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

TEST(ReportStockViewStates, SplitterGesturesStepAndWrap)
{
    using S = QMVUIReportStockViewController;
    struct Case
    {
        int state, move, next;
    };
    const Case cases[] = {
        {S::ListBeside, 37, S::StockFull}, {S::StockFull, 37, S::StockFull}, {S::ListBeside, 39, S::ListFull},
        {S::ListFull, 39, S::StockFull},   {S::StockFull, 0, S::ListBeside}, {S::ListBeside, 0, S::ListFull},
        {S::ListFull, 0, S::ListBeside},   {S::ListFull, 37, S::ListBeside},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::NextViewState(c.state, c.move), c.next) << c.state << " by " << c.move;
}

namespace
{

StockUserInfo Stock(uint16_t market, const char* code)
{
    StockUserInfo stock{};
    stock.m_ciStockCode.m_cCodeType = market;
    std::memcpy(stock.m_ciStockCode.m_cCode, code, std::min<size_t>(6, std::strlen(code)));
    return stock;
}

// A list page of rows with three value columns.
QMVReportGridData Page(int rows)
{
    QMVReportGridData data;
    data.nPageRows = rows;
    data.nColCount = 3;
    data.nRowCount = rows;
    data.nPageCount = 1;
    for (int r = 0; r < rows; ++r)
    {
        QMVUserNewReportData row;
        row.Stock = Stock(0x1101, QByteArray::number(600000 + r).constData());
        data.rows.push_back(row);
        for (int c = 0; c < 3; ++c)
            data.grid.insert(QMVGridData::GetGridKey(r, c), QMVGridData(QStringLiteral("%1").arg(r), 0xFFFFFF));
    }
    for (int c = 0; c < 3; ++c)
        data.head.push_back(
            QMVColumnConfig{.m_nColCode = int16_t(10000 + c), .m_nsName = QStringLiteral("T%1").arg(c)});
    return data;
}

// The screen of a market tab, laid out on the canvas's size.
class Screen : public QMVUIReportStockViewController
{
public:
    using QMVUIReportStockViewController::viewDidAppear;

protected:
    void viewDidLoad() override
    {
        view()->resize(1024, 655);
        QMVUIReportStockViewController::viewDidLoad();
    }
};

class ReportStockScreen : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        ASSERT_TRUE(g_pDefStyle->Init(QDir(m_dir.path()).filePath(QStringLiteral("SysParam.cfg"))));
        g_pDefStyle->m_nShowStyle = GetParam();
        QMVCReportPage::Install();
        m_screen = std::make_unique<Screen>();
        m_screen->SetMainReport(true, QMVUIReportViewController::PageStockMarket);
        m_screen->view();
        m_screen->viewDidAppear(false);
        Settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        g_pCurrentShowVC = nullptr;
        g_pDefStyle.reset();
    }
    void Settle() { qmv::finishSlides(m_screen->view()); }
    // A tap on a row of the list.
    void Choose(int row)
    {
        m_screen->m_pGridView()->OnSelectLine(nullptr, row, 1);
        Settle();
    }
    // The list panel without the collapse button it carries beyond its right edge.
    QRect List() const
    {
        const QMVUIBaseLeftView* panel = m_screen->m_pReportBGView();
        QRect frame = panel->frame();
        if (panel->m_bHaveHidden)
            frame.setWidth(frame.width() - panel->m_nHiddenWidth);
        return frame;
    }
    int Width() const { return m_screen->view()->width(); }

    QTemporaryDir m_dir;
    std::unique_ptr<Screen> m_screen;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(ShowStyle, ReportStockScreen, ::testing::Values(0, 1));

TEST_P(ReportStockScreen, TheMenuTheStockAndTheThreeStatesStayWithinTheScreen)
{
    const bool style = GetParam() != 0;
    // With the show style a market tab opens on its menu with the list beside
    // it, all inside the screen; without it the tab is the watch list's, which
    // opens with the list beside the stock.
    EXPECT_EQ(m_screen->bShowLeftMenu, style);
    EXPECT_EQ(m_screen->m_pLeftBaseView->isHidden(), !style);
    EXPECT_EQ(m_screen->m_pStockView()->isHidden(), style);
    EXPECT_EQ(List().x(), style ? QMVUIReportStockViewController::kMenuPanelWidth : 0);
    if (style)
    {
        EXPECT_EQ(List().right(), Width() - 1) << "the list's right edge and its splitter stay on screen";
    }

    m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(6));
    Choose(2);
    Choose(3);
    // A stock chosen hides the menu: the list stands beside the stock.
    EXPECT_FALSE(m_screen->bShowLeftMenu);
    EXPECT_TRUE(m_screen->m_pLeftBaseView->isHidden());
    EXPECT_EQ(m_screen->m_nLeftViewState, QMVUIReportStockViewController::ListBeside);
    // The list is as much wider as the show/hide button at its left edge,
    // and its rows start beside the button.
    const int button = m_screen->showHideButton()->width();
    const int listWidth = (style ? 250 : 265) + button;
    EXPECT_EQ(List().x(), 0);
    EXPECT_EQ(List().width(), listWidth);
    EXPECT_EQ(m_screen->m_pGridView()->mapTo(m_screen->view(), QPoint(0, 0)).x(), button);
    EXPECT_FALSE(m_screen->m_pStockView()->isHidden());
    EXPECT_EQ(m_screen->m_pStockView()->frame().x(), listWidth);
    EXPECT_EQ(m_screen->m_pStockView()->frame().right(), Width() - 1);
    EXPECT_EQ(qmv::StockCodeText(*m_screen->m_pStockView()->GetStock()), QStringLiteral("600003"));

    // The show/hide button pushes the list out, leaving a strip without the show style, and brings it back.
    m_screen->showHideButton()->click();
    Settle();
    EXPECT_EQ(m_screen->m_nLeftViewState, QMVUIReportStockViewController::StockFull);
    EXPECT_EQ(List().right() + 1, style ? 0 : 5);
    EXPECT_EQ(m_screen->m_pStockView()->frame().x(), style ? 0 : 5);
    EXPECT_EQ(m_screen->m_pStockView()->frame().width(), Width() - (style ? 0 : 5));
    EXPECT_EQ(m_screen->m_pStockView()->frame().right(), Width() - 1);
    m_screen->showHideButton()->click();
    Settle();
    EXPECT_EQ(m_screen->m_nLeftViewState, QMVUIReportStockViewController::ListBeside);
    EXPECT_EQ(List().x(), 0);

    // A splitter tap spreads the list over the width; the stock hides.
    m_screen->OnMenu(m_screen->m_pReportBGView(), nullptr, 0);
    Settle();
    EXPECT_EQ(m_screen->m_nLeftViewState, QMVUIReportStockViewController::ListFull);
    EXPECT_TRUE(m_screen->m_pStockView()->isHidden());
    EXPECT_EQ(List().x(), 0);
    EXPECT_EQ(List().width(), Width());
}

TEST_P(ReportStockScreen, TheTitleStripCentresItsArrowsAndNamesARanking)
{
    m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(6));
    Choose(2);
    Choose(3);
    m_screen->SetTitleView(QStringLiteral("股票"), QString(), QString());
    QWidget* strip = m_screen->plblTitle()->parentWidget();
    const int items = int(strip->children().size());
    m_screen->SetTitleView(QStringLiteral("股票"), QString(), QString());
    EXPECT_EQ(int(strip->children().size()), items) << "a second call makes nothing";

    // The arrows stand 20 points either side of the 154-point title.
    const int h = m_screen->m_lNavHeight;
    QSize arrow = qmv::Images::naturalSize(QStringLiteral("QMVArrow_Left.png"));
    if (arrow.isEmpty())
        arrow = QSize(30, 30);
    const int x0 = (Width() - 154) / 2 - arrow.width() - 20;
    EXPECT_EQ(m_screen->pButtonLeft()->geometry(), QRect(x0 - 30, 0, arrow.width() + 30, h));
    EXPECT_EQ(m_screen->pButtonRight()->geometry(), QRect((Width() + 154) / 2 + 20, 0, arrow.width() + 30, h));
    EXPECT_FALSE(m_screen->pButtonLeft()->isHidden());
    EXPECT_EQ(m_screen->plblTitle()->geometry(), QRect((Width() - 154) / 2, 0, 154, h));
    EXPECT_EQ(m_screen->plblFirst()->text(), QStringLiteral("股票"));
    EXPECT_TRUE(m_screen->plblTitle()->text().endsWith(QStringLiteral("600003")));

    // With the menu shown the strip names the ranking and hides the arrows.
    m_screen->InitReport(QMVUIReportViewController::GetGUOJIIndexReportInfo(), false);
    m_screen->bShowLeftMenu = true;
    m_screen->SetTitleView(QString(), QString(), QString());
    EXPECT_EQ(m_screen->plblTitle()->text(), QStringLiteral("国际指数 - 排名"));
    EXPECT_EQ(m_screen->m_sTitle, QStringLiteral("国际指数"));
    EXPECT_TRUE(m_screen->pButtonLeft()->isHidden());
    EXPECT_TRUE(m_screen->pButtonRight()->isHidden());
    EXPECT_TRUE(m_screen->btnFullScreen()->isHidden());

    // In portrait the left label stays empty.
    m_screen->view()->resize(655, 1024);
    m_screen->SetTitleView(QStringLiteral("股票"), QString(), QString());
    EXPECT_TRUE(m_screen->plblFirst()->text().isEmpty());
}

// The title's arrows keep their light stroke on the dark theme and take a
// near-black one on the white theme's light title bar, as its texts do.
TEST_P(ReportStockScreen, TheTitleArrowsReadOnEitherTheme)
{
    for (const int light : {0, 1})
    {
        m_screen.reset();
        g_pCurrentShowVC = nullptr;
        g_pDefStyle->m_nBackStyle = light;
        m_screen = std::make_unique<Screen>();
        m_screen->SetMainReport(true, QMVUIReportViewController::PageStockMarket);
        m_screen->view();
        m_screen->viewDidAppear(false);
        Settle();
        m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(6));
        Choose(2);
        m_screen->SetTitleView(QStringLiteral("股票"), QString(), QString());
        for (QWidget* button :
             {static_cast<QWidget*>(m_screen->pButtonLeft()), static_cast<QWidget*>(m_screen->pButtonRight())})
        {
            ASSERT_TRUE(button);
            const auto* arrow = button->findChild<QMVUIImageView*>(QStringLiteral("arrow"));
            ASSERT_TRUE(arrow);
            ASSERT_TRUE(arrow->hasImage()) << arrow->image().toStdString();
            // The colour of the stroke: the most opaque pixel of the artwork.
            const QImage picture = qmv::Images::pixmap(arrow->image(), 1.0).toImage();
            QColor stroke(Qt::transparent);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (const QColor c = picture.pixelColor(x, y); c.alpha() > stroke.alpha())
                        stroke = c;
            ASSERT_EQ(stroke.alpha(), 255);
            if (light)
                EXPECT_LT(stroke.lightness(), 0x40) << arrow->image().toStdString();
            else
                EXPECT_EQ(stroke.rgb() & 0xFFFFFF, 0xC9D1D9u) << arrow->image().toStdString();
        }
    }
}

TEST_P(ReportStockScreen, ArrowsStepRoundTheListOrTheSearchAndTheStockIsPushed)
{
    const bool style = GetParam() != 0;
    m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(4));
    // A double tap as the first choice since the screen appeared (here the
    // list chose no row by itself) spreads the list with the show style.
    m_screen->m_bFirstShow = true;
    m_screen->ShowListInfoView(1, true);
    Settle();
    EXPECT_EQ(m_screen->m_nLeftViewState,
              style ? QMVUIReportStockViewController::ListFull : QMVUIReportStockViewController::ListBeside);
    Choose(3);
    EXPECT_EQ(m_screen->m_nLeftViewState, QMVUIReportStockViewController::ListBeside);

    // From the last row the next arrow goes round to the first, and back.
    const auto shown = [this] { return qmv::StockCodeText(*m_screen->m_pStockView()->GetStock()); };
    m_screen->nextStockInfo(nullptr);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 0);
    EXPECT_EQ(shown(), QStringLiteral("600000"));
    m_screen->prevStockInfo(nullptr);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 3);
    EXPECT_EQ(shown(), QStringLiteral("600003"));
    // After a new search (no entry chosen yet) the list steps from before its
    // first row: next gives the first, previous the last.
    g_nCurrentSelected = -1;
    m_screen->prevStockInfo(nullptr);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, int(m_screen->m_pStockList().size()) - 1);
    g_nCurrentSelected = -1;
    m_screen->nextStockInfo(nullptr);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 0);
    EXPECT_EQ(shown(), QStringLiteral("600000"));

    // In search mode the arrows step through the results and leave the grid alone.
    g_pCurShowData = {Stock(0x1201, "000001"), Stock(0x1201, "000002")};
    m_screen->m_bFindCode = true;
    g_nCurrentSelected = -1;
    m_screen->nextStockInfo(nullptr);
    EXPECT_EQ(shown(), QStringLiteral("600000")) << "nothing before an entry is chosen";
    g_nCurrentSelected = 0;
    m_screen->prevStockInfo(nullptr);
    EXPECT_EQ(shown(), QStringLiteral("000002"));
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 0);
    g_pCurShowData.clear();
    m_screen->m_bFindCode = false;
}

TEST_P(ReportStockScreen, TheMarkFollowsTheStockOnShowWhenAPageReSorts)
{
    m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(4));
    // A tap on the third row.
    m_screen->m_pGridView()->OnSelectLine(nullptr, 2, 1);
    Settle();
    const auto shown = [this] { return qmv::StockCodeText(*m_screen->m_pStockView()->GetStock()); };
    ASSERT_EQ(shown(), QStringLiteral("600002"));
    ASSERT_EQ(m_screen->m_pGridView()->selectTableIndex, 2);

    // A push sorts the page anew, the rows in the reverse order; the model's
    // current row is still the third.
    QMVReportGridData sorted = Page(4);
    std::reverse(sorted.rows.begin(), sorted.rows.end());
    sorted.nCurRow = 2;
    m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), sorted);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 1) << "the row of 600002 now";
    EXPECT_EQ(qmv::StockCodeText(m_screen->m_pStockList()[1]), QStringLiteral("600002"));
    EXPECT_EQ(shown(), QStringLiteral("600002")) << "the stock beside stays";

    // The arrows step from the marked row, not from the row the tap left.
    const auto listed = [this](size_t row) { return qmv::StockCodeText(m_screen->m_pStockList()[row]); };
    m_screen->nextStockInfo(nullptr);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 2);
    EXPECT_EQ(shown(), listed(2));
    m_screen->prevStockInfo(nullptr);
    EXPECT_EQ(shown(), QStringLiteral("600002"));
    g_nCurrentSelected = 2;
    m_screen->prevStockInfo(nullptr);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 0);
    EXPECT_EQ(shown(), listed(0));
    m_screen->nextStockInfo(nullptr);
    ASSERT_EQ(shown(), QStringLiteral("600002"));

    // A pushed update (not a complete page) sorts it to the top.
    QMVReportGridData pushed = Page(4);
    std::rotate(pushed.rows.begin(), pushed.rows.begin() + 2, pushed.rows.end());
    pushed.nCurRow = 1;
    pushed.cSendAutoPush = 2;
    m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), pushed);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 0);
    EXPECT_EQ(qmv::StockCodeText(m_screen->m_pStockList()[0]), QStringLiteral("600002"));
    EXPECT_EQ(shown(), QStringLiteral("600002"));

    // A page without that stock (the next page, or a header sort, complete
    // or pushed) marks no row, whatever row the model or the grid had, and
    // leaves the stock beside alone; the title arrows then start from the
    // page's ends.
    struct Case
    {
        int curRow = 0;
        int push = 0;
        bool next = true;
        const char* to = "";
    };
    for (const Case c : {Case{2, 0, true, "600010"}, Case{0, 0, false, "600013"}, Case{3, 2, true, "600010"}})
    {
        SCOPED_TRACE(c.curRow);
        m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(4));
        const StockUserInfo third = m_screen->m_pStockList()[2];
        m_screen->SetStockAndSendPush(&third, true);
        ASSERT_EQ(shown(), QStringLiteral("600002"));
        QMVReportGridData other = Page(4);
        for (size_t r = 0; r < other.rows.size(); ++r)
            other.rows[r].Stock = Stock(0x1101, QByteArray::number(600010 + int(r)).constData());
        other.nCurRow = c.curRow;
        other.cSendAutoPush = c.push;
        m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), other);
        QMVUIReportGridView* grid = m_screen->m_pGridView();
        EXPECT_EQ(grid->selectTableIndex, -1);
        EXPECT_EQ(grid->m_pINLeftView()->curIndexRow, -1) << "no row number stays lit";
        EXPECT_EQ(grid->m_pINCenterView()->storeTaps, std::vector<int>{-1});
        EXPECT_EQ(listed(0), QStringLiteral("600010"));
        EXPECT_EQ(shown(), QStringLiteral("600002"));
        c.next ? m_screen->nextStockInfo(nullptr) : m_screen->prevStockInfo(nullptr);
        EXPECT_EQ(shown(), QString::fromLatin1(c.to));
        EXPECT_EQ(grid->selectTableIndex, c.next ? 0 : 3);
    }
}

TEST_P(ReportStockScreen, TheMarkMovesAtOnceToATypedOrLinkedStockThePageHolds)
{
    m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(6));
    Choose(1);
    const auto shown = [this] { return qmv::StockCodeText(*m_screen->m_pStockView()->GetStock()); };
    ASSERT_EQ(m_screen->m_pGridView()->selectTableIndex, 1);

    // A stock typed or linked from another screen that the page holds: its
    // row is marked at once, before any page or push comes, and the next
    // page keeps it there.
    // The search that found it has no entry chosen yet.
    g_nCurrentSelected = -1;
    const StockUserInfo typed = Stock(0x1101, "600002");
    m_screen->SetStockAndSendPush(&typed, true);
    EXPECT_EQ(shown(), QStringLiteral("600002"));
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 2);
    EXPECT_EQ(m_screen->m_pGridView()->curpos, m_screen->m_pGridView()->startpos + 2);
    m_screen->nextStockInfo(nullptr);
    EXPECT_EQ(shown(), QStringLiteral("600003")) << "the arrows step from the typed stock's row";
    m_screen->SetStockAndSendPush(&typed, true);
    ASSERT_EQ(m_screen->m_pGridView()->selectTableIndex, 2);
    m_screen->prevStockInfo(nullptr);
    EXPECT_EQ(shown(), QStringLiteral("600001"));
    m_screen->SetStockAndSendPush(&typed, true);
    ASSERT_EQ(m_screen->m_pGridView()->selectTableIndex, 2);

    // A stock the page does not hold marks no row, and a page that comes
    // back to the stock marks it again.
    const StockUserInfo elsewhere = Stock(0x1201, "000001");
    m_screen->SetStockAndSendPush(&elsewhere, true);
    EXPECT_EQ(shown(), QStringLiteral("000001"));
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, -1);
    EXPECT_EQ(m_screen->m_pGridView()->m_pINLeftView()->selectRow, std::vector<int>{-1});
    m_screen->SetStockAndSendPush(&typed, true);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, 2);
    EXPECT_EQ(m_screen->m_pGridView()->m_pINLeftView()->selectRow, std::vector<int>{2});
    m_screen->SetStockAndSendPush(&elsewhere, true);

    // In search mode the title arrows step through the results and the grid
    // is not touched, even for a result that the page holds.
    g_pCurShowData = {Stock(0x1201, "000002"), Stock(0x1101, "600004")};
    m_screen->m_bFindCode = true;
    g_nCurrentSelected = 0;
    m_screen->nextStockInfo(nullptr);
    EXPECT_EQ(shown(), QStringLiteral("600004"));
    EXPECT_EQ(g_nCurrentSelected, 1);
    EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, -1);
    g_pCurShowData.clear();
    m_screen->m_bFindCode = false;
}

TEST_P(ReportStockScreen, TheFirstPageMarksTheLinkedStockOrNoRow)
{
    struct Case
    {
        uint16_t market;
        const char* linked;
        int row;
    };
    // The page holds the linked stock, or it does not: then no row is marked
    // and the next arrow starts from the first row.
    for (const Case c : {Case{0x1101, "600003", 3}, Case{0x1201, "000001", -1}})
    {
        SCOPED_TRACE(c.linked);
        TearDown();
        SetUp();
        g_nCurrentSelected = 0;
        const StockUserInfo linked = Stock(c.market, c.linked);
        m_screen->SetViewChangeStock(&linked);
        m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(6));
        EXPECT_EQ(qmv::StockCodeText(*m_screen->GetStock()), QString::fromLatin1(c.linked));
        EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, c.row);
        // The next page and the title arrows go on from there.
        m_screen->QMVUIBaseHQViewSetData(m_screen->ReportView(), Page(6));
        EXPECT_EQ(m_screen->m_pGridView()->selectTableIndex, c.row);
        m_screen->nextStockInfo(nullptr);
        EXPECT_EQ(qmv::StockCodeText(*m_screen->GetStock()), QString::number(600000 + c.row + 1));
    }
}
