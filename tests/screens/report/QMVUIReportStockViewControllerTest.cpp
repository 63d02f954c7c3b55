#include "screens/report/QMVUIReportStockViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/SlideAnimation.h"
#include "quote/lists/QMVCReportPage.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIGlobals.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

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
    void Choose(int row)
    {
        m_screen->ShowListInfoView(row, false);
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
    const int listWidth = style ? 250 : 265;
    EXPECT_EQ(List().x(), 0);
    EXPECT_EQ(List().width(), listWidth);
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
