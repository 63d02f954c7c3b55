/*
 * Checks how a list of quotes is loaded, paged, sorted and given its columns. The fixture supplies
 * the list under test and a window that counts the requests it gets, so a test can tell a change
 * that asks for data from one that does not. Lists held locally are filled through a global vector
 * and split into pages on the spot; rankings start with a page of empty rows. Row numbers come in
 * two kinds, within the page and within the whole list, and the tests check the step between them.
 */
#include "quote/lists/ReportFixture.h"

namespace
{

class QMVCReportBasePages : public ReportFixture
{
protected:
    // A watch list of n stocks "600000" upwards.
    void WatchList(int n)
    {
        // The watch list is global and may still hold the stocks of an earlier test.
        g_ayUserStock.clear();
        for (int i = 0; i < n; ++i)
            g_ayUserStock.push_back(Stock(0x1101, std::to_string(600000 + i).c_str()));
        QMVReportInfo info;
        info.SetData(QStringLiteral("自选股"), 0x1101, 10057, QMVReportKind::UserStock);
        m_report.LoadReportInfo(info, 0);
    }
    std::string PageCode(int row) const
    {
        // The row counts from the top of the page on show, so row 4 of the third page is stock
        // 600044.
        return std::string(CodeText(m_report.m_pData[size_t(row)].Stock.m_ciStockCode));
    }
};

TEST_F(QMVCReportBasePages, LocalListsArePagedByTwentyAndWrap)
{
    // At 20 rows a page, 45 stocks fill rows 0 to 19, 20 to 39 and 40 to 44.
    WatchList(45);
    ASSERT_EQ(m_report.m_nPageCount, 3);
    EXPECT_EQ(m_report.m_PageInfo[2].nFirst, 40);
    EXPECT_EQ(m_report.m_PageInfo[2].nLast, 44);
    EXPECT_EQ(PageCode(0), "600000");

    // Going back from the first page wraps to the last, and the current row moves to that page's
    // first row, counted in the whole list.
    m_report.OnMenuMsg(QMVReportCmd::PrevPage);
    EXPECT_EQ(m_report.m_nActivePage, 2);
    EXPECT_EQ(m_report.m_nCurRow, 40);
    EXPECT_EQ(PageCode(4), "600044");
    EXPECT_EQ(m_window.requests, 1);

    m_report.OnMenuMsg(QMVReportCmd::NextPage);
    EXPECT_EQ(m_report.m_nActivePage, 0);
    m_report.SetReportPage(1);
    const auto first = m_report.m_pData[0].Stock;
    const auto last = m_report.m_pData[19].Stock;
    // Neighbours wrap inside the page and not into the next one: before 600020 comes 600039, and
    // after 600039 comes 600020 again.
    EXPECT_EQ(CodeText(m_report.GetPreviousStock(first)->m_ciStockCode), "600039");
    EXPECT_EQ(CodeText(m_report.GetNextStock(last)->m_ciStockCode), "600020");
    EXPECT_EQ(m_report.GetNextStock(Stock(0x1101, "000001")), nullptr);

    // The row is given within the page and stored within the list: 20 + 3 = 23.
    m_report.SetCurRow(3);
    EXPECT_EQ(CodeText(m_report.GetCurCode()->m_ciStockCode), "600023");
    m_report.SetCurRow(20); // outside the page: ignored
    EXPECT_EQ(m_report.m_nCurRow, 23);

    const auto grid = m_report.GetGridData();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->nFirstRow, 20);
    m_report.SetReportPage(9); // clamped to the last page
    const auto lastPage = m_report.GetGridData();
    ASSERT_TRUE(lastPage);
    EXPECT_EQ(lastPage->nPageRows, 5);
    EXPECT_EQ(lastPage->nFirstRow, 40);
    EXPECT_EQ(lastPage->nActivePage, 2);
    EXPECT_EQ(lastPage->nPageCount, 3);
    EXPECT_EQ(lastPage->nRowCount, 45);
}

TEST_F(QMVCReportBasePages, AnEmptyLocalListHasNoPagesAndAsksForNothing)
{
    QMVReportInfo info;
    info.SetData(QStringLiteral("最近浏览"), 0x1101, 10057, QMVReportKind::RecentBrowse);
    m_report.LoadReportInfo(info, 0);
    EXPECT_EQ(m_report.m_nRowCount, 0);
    EXPECT_EQ(m_report.m_nPageCount, 0);
    EXPECT_EQ(m_report.GetCurCode(), nullptr);
    EXPECT_FALSE(m_report.GetGridData());
    // With no pages there is nothing to turn to or ask for, so neither call may reach the window.
    m_report.RequestData();
    m_report.OnMenuMsg(QMVReportCmd::NextPage);
    EXPECT_EQ(m_window.requests, 0);
}

TEST_F(QMVCReportBasePages, RankingCommandsAndHeaderTapsSortAndRequestAgain)
{
    QMVReportInfo info;
    info.SetData(QStringLiteral("上证A股"), 0x1101, 10057, QMVReportKind::Paiming);
    m_report.LoadReportInfo(info, 0);
    EXPECT_EQ(m_report.m_nRowCount, 20);

    EXPECT_TRUE(m_report.OnMenuMsg(2213));
    EXPECT_EQ(m_report.m_nSortColumn, 10071);
    EXPECT_EQ(m_window.info.m_nSortColumn, 10071);
    EXPECT_TRUE(m_report.OnMenuMsg(2214));
    EXPECT_EQ(m_report.m_nSortColumn, 10122);
    EXPECT_EQ(m_window.requests, 2);
    EXPECT_FALSE(m_report.OnMenuMsg(9999));
    // The ranking on show chosen again keeps the page and asks nothing.
    m_report.PageUpAndDown(1);
    const int page = m_report.m_nActivePage;
    const int asked = m_window.requests;
    EXPECT_TRUE(m_report.OnMenuMsg(2214));
    EXPECT_EQ(m_report.m_nActivePage, page);
    EXPECT_EQ(m_window.requests, asked);

    // The ranking commands depend on the market: for this one, 2212 sorts by column 10172.
    m_report.Load(0x4100, QStringLiteral("期货"), 10057);
    m_report.OnMenuMsg(2212);
    EXPECT_EQ(m_report.m_nSortColumn, 10172);

    QMVColumnConfig volume{10051};
    volume.m_bCanSort = true;
    const int8_t order = m_report.GetAscending();
    // The first tap on a column makes it the sort column and keeps the order; a second tap on the
    // same one turns the order round.
    m_report.OnClickHeadCol(volume);
    EXPECT_EQ(m_report.m_nSortColumn, 10051);
    EXPECT_EQ(m_report.GetAscending(), order);
    m_report.OnClickHeadCol(volume);
    EXPECT_NE(m_report.GetAscending(), order);
    const int requests = m_window.requests;
    // This column is not marked as sortable, so the tap changes neither the sort column nor the
    // number of requests.
    QMVColumnConfig name{10047};
    m_report.OnClickHeadCol(name);
    EXPECT_EQ(m_report.m_nSortColumn, 10051);
    EXPECT_EQ(m_window.requests, requests);
}

} // namespace

namespace
{

class QMVCReportBaseHeader : public ReportFixture
{
protected:
    void TearDown() override
    {
        // The column sources are static and would pass this test's layout on to the next, so they
        // are emptied before the fixture is taken down.
        QMVSysColumn::SetSources({}, {});
        ReportFixture::TearDown();
    }
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& column : m_report.m_strHeadName)
            codes.push_back(column.m_nColCode);
        return codes;
    }
};

TEST_F(QMVCReportBaseHeader, RankingsTakeTheLayoutOfTheirMarketAndOtherListsTheDefault)
{
    QMVSysColumn::SetSources(m_dir.filePath(QStringLiteral("none.ini")),
                             "[0x1100]\nname=10047,80,16,0xFFFFFF,1,1\ncode=10058,80,16,0xFFFFFF,0,1\n"
                             "vol=10051,80,16,0xFFFFFF,1,1\nhidden=10067,80,16,0xFFFFFF,0,1\n"
                             "[default]\nname=10047,80,16,0xFFFFFF,1,1\nlast=10049,80,16,0xFFFFFF,1,1\n");
    // Market 0x1101 finds its layout under 0x1100. The column named hidden is left out, while code
    // is kept although its fifth field is 0 as well.
    m_report.Load(0x1101, QStringLiteral("上证A股"), 10057);
    EXPECT_EQ(Codes(), (std::vector<int>{10047, 10058, 10051}));
    EXPECT_EQ(m_report.m_nDataCol, 3);
    ASSERT_NE(m_report.Cell(19, 2), nullptr); // the page's cells exist, empty
    EXPECT_TRUE(m_report.Cell(19, 2)->nsName.isEmpty());

    // The market is unchanged, but a list that is no ranking takes the default layout, and
    // ChangeType brings the new columns in.
    m_report.SetReportType(QMVReportKind::SysBlock);
    m_report.ChangeType();
    EXPECT_EQ(Codes(), (std::vector<int>{10047, 10049}));
}

} // namespace
