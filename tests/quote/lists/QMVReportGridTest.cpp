/*
 * Drives the grid of the quote list without a server: a test builds rows, puts them on a page with
 * chosen columns, lets the report format them and compares texts and colours. The first tests fix
 * the figures of several markets through Check. Later ones hand pushed rows to UpdateAutoPaiming
 * and then call SetGirdDataAutoPush before they look at the cells. The rest cover cells that are
 * formatted late, finding a row by its code, and clearing the grid.
 */
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVReportCell.h"
#include "quote/lists/ReportFixture.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace
{

using QMVReportGrid = ReportFixture;

// One expected cell. The column is an id such as 10049, not a position in the grid; Check takes
// the position from the order of the entries.
struct Expect
{
    int column;
    const char* text;
    uint32_t color;
};

class QMVReportGridRows : public ReportFixture
{
protected:
    // Shows the row alone on a page whose columns follow the order of the given cells, so entry c
    // is read back at grid column c. The page must be set before SetALLGridData formats it. As
    // each call shows the row afresh, a test can change one field and check again.
    void Check(const QMVUserNewReportData& row, const std::vector<Expect>& cells)
    {
        std::vector<int> columns;
        columns.reserve(cells.size());
        for (const auto& c : cells)
            columns.push_back(c.column);
        ShowPage({row}, columns);
        m_report.SetALLGridData();
        for (size_t c = 0; c < cells.size(); ++c)
        {
            SCOPED_TRACE(cells[c].column);
            EXPECT_EQ(Text(0, int(c)), QString::fromUtf8(cells[c].text));
            EXPECT_EQ(Color(0, int(c)), cells[c].color);
        }
    }
    uint32_t up() const { return uint32_t(Style().m_UpColor); }
    uint32_t down() const { return uint32_t(Style().m_DownColor); }
    uint32_t plain() const { return uint32_t(Style().m_clWhite); }
};

TEST_F(QMVReportGridRows, StockCellsShowDirectionByColour)
{
    // The last argument is the previous close in thousandths: 10000 is what column 10059 shows as
    // 10.00, and the open, the price and the change are measured against it.
    auto row = Row(0x1101, "600000", 10000);
    auto& d = row.pShare->m_nowData;
    d.m_lOpen = 10100;
    d.m_lNewPrice = 9880;
    d.m_lMaxPrice = 10100;
    d.m_lMinPrice = 10100;
    d.m_lTotal = 123456789u;
    d.m_nHand = 1; // counted in lots of one share here
    d.m_fAvgPrice = 5678901.0f;
    d.m_lBuyCount1 = 300;
    d.m_lSellCount1 = 100;
    m_window.finance[11200] = -0.5f;
    m_window.finance[11157] = 1000.0f;
    const auto& s = Style();
    // Worked from the fields above: the change is 9880 - 10000 = -120, shown as -0.12 and -1.20%.
    // Column 10071 is (300 - 100) / (300 + 100), 10124 is 9.88 / -0.5, and 10122 is 123456789 /
    // (1000 x 10000), so the 1000 counts ten-thousands of shares. 5678901 reads 567万, cut and not
    // rounded. High equals low, so 10070 has no figure but keeps its percent sign.
    Check(row, {
                   {10058, " 600000", uint32_t(s.m_nReportCode)},
                   {10047, "600000", uint32_t(s.m_nReportName)},
                   {10049, "9.88", down()},
                   {10048, "10.10", up()},
                   {10050, "-0.12", down()},
                   {10057, "-1.20%", down()},
                   {10059, "10.00", plain()},
                   {10051, "1.23亿", uint32_t(s.m_clTotalHand)},
                   {10067, "567万", uint32_t(s.m_clJinE)},
                   {10071, "50.00%", up()},
                   {10070, "—%", plain()},
                   {10124, "-19.76", uint32_t(s.m_clTotalHand)},
                   {10122, "1234.57%", uint32_t(s.m_clTotalHand)},
                   {10060, "—", plain()},
                   {10065, "—", plain()},
                   {10112, "—", plain()},
               });
}

TEST_F(QMVReportGridRows, StockFiguresAtTheirBoundaries)
{
    struct Case
    {
        uint32_t volume;
        const char* text;
    };
    // Volumes are shortened only above 10000: 56789 becomes 5.68万, while 10000 itself is still
    // written in full. Zero reads as a dash.
    for (const Case c : {Case{56789, "5.68万"}, Case{10000, "10000"}, Case{0, "—"}})
    {
        SCOPED_TRACE(c.text);
        auto row = Row(0x1101, "600000", 10000);
        row.pShare->m_nowData.m_lTotal = c.volume;
        row.pShare->m_nowData.m_nHand = 1;
        Check(row, {{10051, c.text, uint32_t(Style().m_clTotalHand)}});
    }
    // A price level with the close is a real figure, 0.00 in the plain colour, unlike the dash of
    // the untraded row below. The order ratio is (100 - 200) / 300, or -33.33%, but it is written
    // without its minus, so only the colour tells which side is heavier.
    auto flat = Row(0x1101, "600000", 10000);
    flat.pShare->m_nowData.m_lNewPrice = 10000;
    flat.pShare->m_nowData.m_lBuyCount1 = 100;
    flat.pShare->m_nowData.m_lSellCount1 = 200;
    Check(flat, {{10050, "0.00", plain()}, {10057, "0.00%", plain()}, {10071, "33.33%", down()}});
    // A fall too small for the decimals shows no minus, only its colour.
    auto nearlyFlat = Row(0x1101, "600000", 100000);
    // One thousandth under a close of 100.000: the change of -0.001 and the percentage of -0.001%
    // both round to zero at two decimals.
    nearlyFlat.pShare->m_nowData.m_lNewPrice = 99999;
    Check(nearlyFlat, {{10050, "0.00", down()}, {10057, "0.00%", down()}});
    // With no new price set there is nothing to compare. The two change columns turn plain along
    // with their dash, while 10124 keeps its own colour.
    auto untraded = Row(0x1101, "600000", 10000);
    Check(untraded, {{10050, "—", plain()}, {10057, "—", plain()}, {10124, "—", uint32_t(Style().m_clTotalHand)}});
    // A loss per share keeps its minus: 10.00 over -0.5.
    auto loss = Row(0x1101, "600000", 10000);
    loss.pShare->m_nowData.m_lNewPrice = 10000;
    m_window.finance[11200] = -0.5f;
    Check(loss, {{10124, "-20.00", uint32_t(Style().m_clTotalHand)}});
}

// A figure too small for its decimals loses its sign when the cell is
// finished, and its colour still tells the direction.
TEST(QMVReportText, ATinyFigureKeepsTheColourOfItsDirection)
{
    using namespace QMVReportText;
    const auto& s = Style();
    // The value is divided by 1000 and written with two decimals, so a difference of 1 leaves no
    // visible digit. BySign gets the raw numbers and not the text, which is why it can still tell
    // a rise from a fall.
    const auto bySign = [](double v, double ref)
    {
        return [v, ref](QMVReportCell& cell)
        {
            QMVCMsgWnd::LongToString3(v, ref, 1000, 2, &cell.text);
            BySign(cell, v, ref);
        };
    };
    // A high below the low gives the negative case: (100000 - 100001) / 100000 is -0.001%, too
    // small for two decimals.
    const auto amplitude = [](double high, double low)
    { return [high, low](QMVReportCell& cell) { Amplitude(cell, high, low, 100000); }; };
    // The argument is not in percent, since 0.4 still reads 0.00%.
    const auto ratio = [](double r) { return [r](QMVReportCell& cell) { OrderRatio(cell, r); }; };
    struct Case
    {
        const char* what;
        std::function<void(QMVReportCell&)> make;
        const char* text;
        int32_t colour;
    };
    const Case cases[] = {
        {"by sign, tiny fall", bySign(-1, 0), "0.00", s.m_DownColor},
        {"by sign, tiny rise", bySign(1, 0), "0.00", s.m_UpColor},
        {"by sign, level", bySign(1000, 1000), "1.00", s.m_clWhite},
        {"amplitude, tiny fall", amplitude(100000, 100001), "0.00%", s.m_DownColor},
        {"amplitude, tiny rise", amplitude(100001, 100000), "0.00%", s.m_UpColor},
        {"amplitude, level", amplitude(100000, 100000), "—%", s.m_clWhite},
        {"order ratio, tiny fall", ratio(-0.4), "0.00%", s.m_DownColor},
        {"order ratio, tiny rise", ratio(0.4), "0.00%", s.m_UpColor},
        {"order ratio, level", ratio(0), "—%", s.m_clWhite},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QMVReportCell cell;
        // The colour is settled here, before Finish touches the text. Working it out from the
        // finished text would make a tiny fall look level.
        c.make(cell);
        Finish(cell);
        EXPECT_EQ(cell.text.View(), std::string_view(c.text));
        EXPECT_EQ(uint32_t(cell.color), uint32_t(c.colour));
    }
}

// The bid and ask totals of each family: both in its lots, their ratio
// (rounded for shares, cut for indices) and their difference in lots.
TEST_F(QMVReportGridRows, BidAndAskTotalsInTheLotsOfEachFamily)
{
    // Hong Kong rows get their lot size from the window in this test, while the share and index
    // rows carry it in m_nHand.
    m_window.hkHand = 100;
    auto stock = Row(0x1101, "600000", 10000);
    stock.pShare->m_nowData.m_nHand = 100;
    // A share traded by the share still counts its levels in hundreds.
    auto byShare = Row(QMVMarket::ShanghaiByShare, "600010", 10000);
    byShare.pShare->m_nowData.m_nHand = 1;
    // The quantities sit on different levels, so the totals come right only if the levels are
    // added up: bids 300 + 200 = 500, asks 100. In hundreds that is 5 and 1, with a difference of
    // 4 and a ratio of 400 / 600.
    for (auto* d : {&stock.pShare->m_nowData, &byShare.pShare->m_nowData})
        d->m_lBuyCount1 = 300, d->m_lBuyCount2 = 200, d->m_lSellCount5 = 100;
    auto index = Row(0x1100, "000001", 3000000);
    // An index has no levels to add here, as its two totals come ready made. Its ratio is the same
    // 400 / 600, but 66.666 is cut to 66.66 where the share rows round it to 66.67.
    index.pShare->m_indData.m_nHand = 100;
    index.pShare->m_indData.m_lBuyCount = 500;
    index.pShare->m_indData.m_lSellCount = 100;
    auto hk = Row(0x2100, "00700", 10000);
    hk.pShare->m_hkData.m_lBuyCount1 = 400;
    hk.pShare->m_hkData.m_lBuyCount4 = 100;
    hk.pShare->m_hkData.m_lSellCount3 = 100;
    const uint32_t fixed = uint32_t(Style().m_FixTextColor);
    const std::pair<const QMVUserNewReportData*, const char*> rows[] = {
        {&stock, "66.67%"}, {&byShare, "66.67%"}, {&index, "66.66%"}, {&hk, "66.67%"}};
    for (const auto& [row, ratio] : rows)
    {
        SCOPED_TRACE(row->Stock.m_ciStockCode.m_cCodeType);
        Check(*row, {{10062, "5", fixed}, {10064, "1", fixed}, {10071, ratio, up()}, {10072, "4", up()}});
    }
}

TEST_F(QMVReportGridRows, IndexRowsShowAmountsInHundreds)
{
    auto row = Row(0x1100, "000001", 3000000);
    auto& d = row.pShare->m_indData;
    d.m_lNewPrice = 3030000;
    d.m_fAvgPrice = 2500000.0f;
    // The stored amount counts hundreds: 2500000 x 100 = 250000000, which is 2.50亿. The rise is
    // 3030000 against 3000000, or 1.00%.
    Check(row, {{10057, "1.00%", up()}, {10067, "2.50亿", uint32_t(Style().m_clJinE)}, {10055, "—", plain()}});
    // 12345 x 100 = 1234500, or 123.45 ten-thousands, with the part after the point cut off.
    d.m_fAvgPrice = 12345.0f;
    Check(row, {{10067, "123万", uint32_t(Style().m_clJinE)}});
    // 50 x 100 = 5000 is too small to be shortened, so it is written in full.
    d.m_fAvgPrice = 50.0f;
    Check(row, {{10067, "5000", uint32_t(Style().m_clJinE)}});
}

TEST_F(QMVReportGridRows, HongKongLevelsStepFromTheBestPrices)
{
    auto row = Row(0x2100, "00700", 10000);
    auto& d = row.pShare->m_hkData;
    d.m_lBuyPrice = 10200;
    d.m_lSellPrice = 0;
    d.m_lBuyCount1 = 12000;
    d.m_lBuyOrder1 = 3;
    d.m_lTotal = 1000000;
    d.m_fAvgPrice = 10250000.0f;
    const uint32_t title = uint32_t(Style().m_TitleColor);
    // Only the best price of a side is given, and the deeper levels are stepped from it: 10.200 -
    // 0.050 = 10.150 for the second bid and 10.200 - 4 x 0.050 = 10.000 for the fifth. Without a
    // best ask there is nothing to step from, so the ask levels are dashes. Column 10103 joins
    // quantity and order count, and 10069 is 10250000 / 1000000 = 10.250.
    Check(row, {
                   {10102, "10.200", up()},
                   {10104, "10.150", up()},
                   {10110, "10.000", up()},
                   {10103, "12000/3", title},
                   {10112, "—", plain()},
                   {10114, "—", plain()},
                   {10120, "—", plain()},
                   {10069, "10.250", up()},
                   {10070, "—", plain()},
               });
    // Deeper levels stay on the grid where a band's bound is crossed.
    d.m_lBuyPrice = 500;
    // The step changes at 0.500. Bids go down from there by 0.005, to 0.480 at the fifth. Asks go
    // from 0.495 by 0.005 to 0.500 and then on by 0.010, to 0.530 at the fifth. A step chosen once
    // at the best ask would end at 0.515, so it has to be chosen again at each level.
    d.m_lSellPrice = 495;
    Check(row, {{10104, "0.495", up()},
                {10110, "0.480", up()},
                {10114, "0.500", up()},
                {10116, "0.510", up()},
                {10120, "0.530", up()}});
}

TEST_F(QMVReportGridRows, FuturesCompareWithSettlementAndOverseasWithClose)
{
    auto row = Row(0x4100, "IF01", 3600000);
    auto& d = row.pShare->m_qhData;
    // The settlement price lies below the close, so the two bases give opposite signs: 3520.00 is
    // 20.00 above the settlement of 3500.00 but 80.00 below the close of 3600.00.
    d.m_lPreJieSuanPrice = 3500000;
    d.m_lNewPrice = 3520000;
    d.m_lJieSuanPrice = 3510000;
    d.m_lLOWER_LIM = 3150000;
    Check(row, {{10049, "3520.00", up()},
                {10050, "20.00", up()},
                {10059, "3500.00", plain()},
                {10179, "3500.00", plain()},
                {10173, "3510.00", up()},
                {10189, "3150.00", down()}});
    // Only the market code changes, and the same block is now read by the rules for overseas rows.
    // Column 10059 still reads 3500.00 but is coloured down against the close of 3600.00, and the
    // columns for settlement and lower limit have nothing to show.
    row.Stock.m_ciStockCode.m_cCodeType = 0x5100;
    Check(row, {{10059, "3500.00", down()}, {10179, "3600.00", plain()}, {10173, "—", plain()}, {10189, "—", plain()}});
}

TEST_F(QMVReportGridRows, ForexShowsTheInverseRate)
{
    // Rates are kept in ten-thousandths, so 68000 is 6.8000. Its inverse, 1 / 6.8 = 0.14705, is
    // cut to 0.1470, where rounding would give 0.1471.
    auto row = Row(0x8100, "USDCNY", 69500);
    auto& d = row.pShare->m_whData;
    d.m_lNewPrice = 68000;
    d.m_lMaxPrice = 69000;
    Check(row, {{10077, "0.1470", down()}, {10053, "6.9000", up()}});
    // A rate of zero has no inverse, so the cell must show a dash and not the result of a
    // division.
    d.m_lNewPrice = 0;
    Check(row, {{10077, "—", plain()}});
}

TEST_F(QMVReportGrid, PushesRebuildOnlyTheirRowsAndMarkChangedCells)
{
    auto a = Row(0x1101, "600000", 10000);
    a.pShare->m_nowData.m_lOpen = 10000;
    a.pShare->m_nowData.m_lNewPrice = 10100;
    auto b = a;
    SetCodeText(b.Stock.m_ciStockCode, "600001");
    // Copying a row copies its share block too: a keeps its 10100 here, as the 10.10 checked at
    // the end shows.
    b.pShare->m_nowData.m_lNewPrice = 10050;
    ShowPage({a, b}, {10058, 10049});
    m_report.m_cSendAutoPush = 1;
    m_report.SetALLGridData();
    EXPECT_EQ(Text(1, 1), "10.05");

    qmv::RealTimeRow push;
    // The push finds its row by code and market. Its block starts as a copy of what b already
    // shows, so the price is the only figure that differs.
    push.head.m_ciStockCode = b.Stock.m_ciStockCode;
    push.block = *b.pShare;
    push.block.m_nowData.m_lNewPrice = 10090;
    // Sorted by code, the row cannot move when its price changes, so only the price cell may be
    // marked.
    m_report.m_nSortColumn = 10058;
    m_report.UpdateAutoPaiming({push});
    m_report.SetGirdDataAutoPush();
    EXPECT_EQ(Text(1, 1), "10.09");
    EXPECT_EQ(m_report.Cell(1, 1)->cChanged, 1);
    EXPECT_EQ(m_report.Cell(1, 0)->cChanged, 0);
    EXPECT_EQ(m_report.Cell(0, 1)->cChanged, 0);
    const auto grid = m_report.GetGridData();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->cSendAutoPush, 2);
    // Cells in the grid handed out are keyed by row and column joined with a dash, both counted
    // from zero.
    EXPECT_EQ(grid->grid.value(QStringLiteral("1-1")).nsName, "10.09");

    // A push that lifts the second row above the first swaps them: their
    // figures are marked, their names and codes are not.
    m_report.m_nSortColumn = 10049;
    m_report.m_bAscending = 0;
    // 10200 passes the other row's 10100, and in descending order that takes it to the top.
    push.block.m_nowData.m_lNewPrice = 10200;
    m_report.UpdateAutoPaiming({push});
    m_report.SetGirdDataAutoPush();
    EXPECT_EQ(Text(0, 0), " 600001");
    EXPECT_EQ(Text(0, 1), "10.20");
    EXPECT_EQ(Text(1, 1), "10.10");
    for (int r = 0; r < 2; ++r)
    {
        EXPECT_EQ(m_report.Cell(r, 0)->cChanged, 0) << r;
        EXPECT_EQ(m_report.Cell(r, 1)->cChanged, 1) << r;
    }
}

TEST_F(QMVReportGrid, LazyCellsFormatAsEveryPushWouldHave)
{
    // Two rows under their code, name and three price columns, sorted by the
    // price so that pushes swap them, pushed in turn; with lazy cells the
    // value cells are formatted only now and then, as a grid shows them.
    auto a = Row(0x1101, "600000", 10000);
    a.pShare->m_nowData.m_lNewPrice = 10100;
    auto b = a;
    SetCodeText(b.Stock.m_ciStockCode, "600001");
    b.pShare->m_nowData.m_lNewPrice = 10050;
    const std::vector<int> columns{10058, 10047, 10049, 10050, 10057};
    // Row a starts on top at 10.10. The second push lifts b above it, the fifth drops b again, and
    // the sixth drops a under b, which ends on top at 9.90. The fourth and seventh repeat a price,
    // so nothing moves or changes. The columns to freshen are positions with the last one
    // included, so 0 to 4 is the whole row.
    const struct
    {
        const QMVUserNewReportData* row;
        int32_t price;
        std::vector<std::tuple<int, int, int>> freshen; // row, first and last column
    } pushes[] = {
        {&b, 10090, {{1, 2, 2}}}, {&b, 10200, {}}, {&a, 10150, {{0, 0, 4}}}, {&a, 10150, {}},
        {&b, 9900, {{1, 3, 4}}},  {&a, 9800, {}},  {&b, 9900, {}},
    };
    struct Seen
    {
        QString text;
        uint32_t color;
        int changed;
        bool pending;
    };
    // The pending flag is left out, as it tells how far a cell has got and not what it shows.
    const auto same = [](const Seen& x, const Seen& y)
    { return x.text == y.text && x.color == y.color && x.changed == y.changed; };
    using Grid = std::vector<std::vector<Seen>>;
    const auto seen = [&]
    {
        // Reads the cells as they stand. A pending cell must stay pending here, or the reading
        // itself would format what the test wants to find unformatted.
        Grid grid(2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < int(columns.size()); ++c)
                grid[size_t(r)].push_back(
                    {Text(r, c), Color(r, c), m_report.Cell(r, c)->cChanged, m_report.Cell(r, c)->cPending != 0});
        return grid;
    };
    const auto run = [&](bool lazy)
    {
        ShowPage({a, b}, columns);
        m_report.m_nSortColumn = 10049;
        m_report.m_bAscending = 0;
        m_report.m_cSendAutoPush = 1;
        // The whole page is formatted before lazy cells are turned on, so both runs start from the
        // same texts and differ only in how they treat the pushes.
        m_report.SetALLGridData();
        m_report.SetLazyCells(lazy);
        m_report.m_cSendAutoPush = 2;
        std::vector<Grid> grids;
        for (const auto& p : pushes)
        {
            qmv::RealTimeRow push;
            push.head.m_ciStockCode = p.row->Stock.m_ciStockCode;
            push.block = *p.row->pShare;
            push.block.m_nowData.m_lNewPrice = p.price;
            m_report.UpdateAutoPaiming({push});
            m_report.SetGirdDataAutoPush();
            if (lazy)
                for (const auto& [r, first, last] : p.freshen)
                    m_report.FreshenCells(r, first, last);
            // Taken after the freshening, so the grid of a step holds the cells that were
            // formatted late in that step.
            grids.push_back(seen());
        }
        return grids;
    };
    // The eager run goes first because both runs use the same report, and the checks further down
    // look at the state the lazy run leaves behind.
    const std::vector<Grid> eager = run(false);
    EXPECT_EQ(m_report.Cell(0, 2)->cPending, 0);
    const std::vector<Grid> lazy = run(true);
    // Each step: the cells formatted by then read what every push formatted
    // at once gave; the others are pending and keep their older text.
    int pending = 0;
    for (size_t step = 0; step < eager.size(); ++step)
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < int(columns.size()); ++c)
            {
                const Seen& now = lazy[step][size_t(r)][size_t(c)];
                if (now.pending)
                    ++pending;
                else
                    EXPECT_TRUE(same(now, eager[step][size_t(r)][size_t(c)]))
                        << "step " << step << " cell " << r << "-" << c << ": " << now.text.toStdString();
            }
    // Without this the loop above would also pass if lazy cells were formatted at once, and the
    // test would prove nothing.
    EXPECT_GT(pending, 0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(m_report.Cell(r, c)->cPending, 0) << "names and codes are formatted at once";
    // What a grid shows after scrolling: every cell formatted.
    m_report.FreshenAllCells();
    const Grid last = seen();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < int(columns.size()); ++c)
            EXPECT_TRUE(same(last[size_t(r)][size_t(c)], eager.back()[size_t(r)][size_t(c)])) << r << "-" << c;
    // The change marks of cells formatted late are those of the last push.
    EXPECT_EQ(m_report.Cell(1, 2)->cChanged, eager.back()[1][2].changed);
    // Lazy cells turned off, or a whole page, leave none pending.
    const auto none = [&]
    {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < int(columns.size()); ++c)
                if (m_report.Cell(r, c)->cPending)
                    return false;
        return true;
    };
    qmv::RealTimeRow push;
    push.head.m_ciStockCode = a.Stock.m_ciStockCode;
    push.block = *a.pShare;
    // Row a stood second at 9.80 and goes to the top at 10.40. That is why the text is looked for
    // in row 0, which still shows an older figure until the page is formatted.
    push.block.m_nowData.m_lNewPrice = 10400;
    m_report.UpdateAutoPaiming({push});
    m_report.SetGirdDataAutoPush();
    EXPECT_FALSE(none());
    const QString before = Text(0, 2);
    m_report.SetALLGridData();
    EXPECT_TRUE(none());
    EXPECT_EQ(Text(0, 2), "10.40") << before.toStdString();
    m_report.UpdateAutoPaiming({push});
    m_report.SetGirdDataAutoPush();
    m_report.SetLazyCells(false);
    EXPECT_TRUE(none());
}

TEST_F(QMVReportGrid, ClearingAnEmptyListDropsTheFiguresAPushLeftToFormat)
{
    auto row = Row(0x1101, "600000", 10000);
    row.pShare->m_nowData.m_lNewPrice = 10100;
    ShowPage({row}, {10058, 10049});
    m_report.m_cSendAutoPush = 1;
    m_report.SetALLGridData();
    m_report.SetLazyCells(true);
    m_report.m_cSendAutoPush = 2;
    qmv::RealTimeRow push;
    push.head.m_ciStockCode = row.Stock.m_ciStockCode;
    push.block = *row.pShare;
    push.block.m_nowData.m_lNewPrice = 10400;
    m_report.UpdateAutoPaiming({push});
    m_report.SetGirdDataAutoPush();
    // The clearing below means something only if a figure is really waiting to be formatted.
    ASSERT_NE(m_report.Cell(0, 1)->cPending, 0);
    // The list is emptied: the pushed figures and the texts go with it, and
    // a grid that asks for the cell later gets nothing of the stock that left.
    const int rows = m_report.m_nMaxRow;
    // The row count is zero only while the grid is cleared. It is put back afterwards so that
    // FreshenCells runs against a page of the usual size and would show any figure that was kept.
    m_report.m_nMaxRow = 0;
    m_report.ClearGridData();
    m_report.m_nMaxRow = rows;
    EXPECT_EQ(m_report.Cell(0, 1)->cPending, 0);
    m_report.FreshenCells(0, 0, 1);
    EXPECT_EQ(Text(0, 0), QString());
    EXPECT_EQ(Text(0, 1), QString());
}

TEST_F(QMVReportGrid, ARowIsFoundByItsStocksCodeAndMarketWithinThePage)
{
    // Copies exactly six characters and no terminator, so the digits passed in must be at least
    // six long.
    const auto code = [](uint16_t type, const char* digits)
    {
        CodeInfo c;
        c.m_cCodeType = type;
        std::copy_n(digits, 6, c.m_cCode);
        return c;
    };
    // The index and the share have the same digits and differ only in their type, so a search by
    // digits alone would stop at the wrong row.
    const CodeInfo index = code(QMVMarket::ShanghaiStock | QMVMarket::KindIndex, "000001");
    const CodeInfo share = code(QMVMarket::ShenzhenStock | QMVMarket::KindA, "000001");
    const CodeInfo other = code(0x1101, "600000");
    ShowPage({Row(index.m_cCodeType, "000001"), Row(share.m_cCodeType, "000001"), Row(0x1101, "600000")},
             {10047, 10049, 10058});
    m_report.SetALLGridData();
    struct Case
    {
        const char* what;
        CodeInfo code;
        int hint;
        int row;
    };
    // The hint is only a first guess: a wrong, negative or far too large one leads to the same row
    // as a good one, so it must be checked before it is used as an index. The code under 0x1201
    // has the digits of the third row but not its market, hence -1.
    for (const Case& c : {
             Case{"the hint holds it", share, 1, 1},
             Case{"the hint holds the same code of another market", share, 0, 1},
             Case{"the other market's stock", index, 1, 0},
             Case{"no hint", other, -1, 2},
             Case{"a hint past the page's rows", other, 3, 2},
             Case{"a hint past the list's rows", other, m_report.m_nMaxRow, 2},
             Case{"a hint far out", other, 1 << 20, 2},
             Case{"a code in no market of the page", code(0x1201, "600000"), 2, -1},
             // The rows past the page hold no stock, and match none.
             Case{"no stock", CodeInfo{}, 5, -1},
         })
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m_report.RowOfCode(c.code, c.hint), c.row);
    }
    // An emptied list has no page, and its rows match nothing, whatever the
    // hint.
    m_report.m_nRowCount = 0;
    m_report.CutPageT(0);
    for (int hint : {-1, 0, 1, 2})
    {
        EXPECT_EQ(m_report.RowOfCode(share, hint), -1) << hint;
        EXPECT_EQ(m_report.RowOfCode(other, hint), -1) << hint;
    }
}

TEST_F(QMVReportGrid, ClearingLeavesEveryCellOfThePageThereAndEmpty)
{
    auto row = Row(0x1101, "600000", 10000);
    row.pShare->m_nowData.m_lNewPrice = 10100;
    ShowPage({row}, {10058, 10049});
    m_report.SetALLGridData();
    ASSERT_EQ(Text(0, 1), "10.10");
    // Marked by hand, so that the clearing has a change mark to take off as well as a text.
    m_report.m_GridData[QMVGridData::GetGridKey(0, 1)].cChanged = 1;

    // Cleared twice at one size, then on a page of more rows and columns:
    // each time every cell of the page is there and holds nothing.
    const struct
    {
        int rows;
        int cols;
    } sizes[] = {{20, 2}, {20, 2}, {25, 3}, {5, 1}};
    for (const auto& size : sizes)
    {
        // Reads as rows times 100 plus columns: 2503 is the page of 25 rows and 3 columns.
        SCOPED_TRACE(size.rows * 100 + size.cols);
        m_report.m_nMaxRow = size.rows;
        m_report.m_nDataCol = size.cols;
        m_report.ClearGridData();
        for (int r = 0; r < size.rows; ++r)
            for (int c = 0; c < size.cols; ++c)
            {
                const QMVGridData* cell = m_report.Cell(r, c);
                // Must stop the test when it fails, since the next lines read through the pointer.
                ASSERT_TRUE(cell) << r << "-" << c;
                EXPECT_TRUE(cell->nsName.isEmpty());
                EXPECT_EQ(cell->cChanged, 0);
            }
        // At the last size a single column puts this cell off the page, yet it still has to exist
        // and be empty: a missing cell would read "gone" and fail. A smaller page must therefore
        // neither drop the cell nor leave an old text in it.
        EXPECT_EQ(m_report.Cell(0, 1) ? m_report.Cell(0, 1)->nsName : QStringLiteral("gone"), QString());
    }
    // Cells taken away from outside are put back by the next clearing.
    m_report.m_GridData.clear();
    m_report.ClearGridData();
    // The last cell of the 5 by 1 page that is still set, so putting back only the first row would
    // not be enough.
    EXPECT_TRUE(m_report.Cell(4, 0));
    EXPECT_EQ(QMVGridData::GetGridKey(12, 305), QStringLiteral("12-305"));
    // The ends of the range: a negative row keeps its minus in front of the separating dash, and
    // the largest int is written with all its digits.
    EXPECT_EQ(QMVGridData::GetGridKey(-1, 2147483647), QStringLiteral("-1-2147483647"));
}

} // namespace
