/*
 * Checks how a report list orders its rows, from the sort key of a single row up to the order
 * after pushed quotes. Rows are built by hand, placed in the list with ShowPage, then sorted
 * directly with SortPaimingRow or through UpdateAutoPaiming, which merges pushes first. The
 * outcome is read from the order of m_pData, from the changed positions in m_ayPos and, where
 * sorting must agree with the display, from the cell texts. The key depends on m_nSortColumn, so
 * each test sets that before it sorts.
 */
#include "quote/lists/ReportFixture.h"

namespace
{

using QMVReportSort = ReportFixture;

// Prices are in thousandths, so 9880 reads as 9.88. Data() is called before pShare is first used,
// and the open is set to the previous close.
QMVUserNewReportData Quoted(uint16_t type, const char* code, int32_t pc, int32_t last)
{
    QMVUserNewReportData row;
    row.Stock.m_ciStockCode.m_cCodeType = type;
    SetCodeText(row.Stock.m_ciStockCode, code);
    row.Stock.m_lPrevClose = pc;
    row.Data();
    row.pShare->m_nowData.m_lOpen = pc;
    row.pShare->m_nowData.m_lNewPrice = last;
    return row;
}

TEST_F(QMVReportSort, KeysScaleByMarketAndReference)
{
    struct Case
    {
        const char* what;
        int column;
        QMVUserNewReportData row;
        double key;
    };
    // Last price 3520000 lies 20000 above the settlement price and 520000 above the previous
    // close. The same numbers therefore give a change of 20 as futures and 520 once only the code
    // type is changed to overseas.
    auto futures = Quoted(0x4100, "IF01", 3000000, 3520000);
    futures.pShare->m_qhData.m_lPreJieSuanPrice = 3500000;
    futures.pShare->m_qhData.m_lHIS_LOW = 3000000;
    auto overseas = futures;
    overseas.Stock.m_ciStockCode.m_cCodeType = 0x5100;
    auto noFiveDay = Quoted(0x1101, "600000", 10000, 10000);
    noFiveDay.pShare->m_nowData.m_lTotal = 5000;
    // The amplitude is the day's range over the previous close: (11000 - 9000) / 10000 = 20
    // percent.
    auto forex = Quoted(0x8100, "USDCNY", 10000, 10100);
    forex.pShare->m_whData.m_lMaxPrice = 11000;
    forex.pShare->m_whData.m_lMinPrice = 9000;
    // Without volume there is nothing to divide by, and the key falls back to the last price, 9000
    // or 9.
    auto hk = Quoted(0x2100, "00700", 10000, 9000);
    hk.pShare->m_hkData.m_lTotal = 0;
    // Percentages are keyed in percent, not as fractions: (9880 - 10000) / 10000 gives -1.2. Where
    // a value is missing or does not apply, the expected key is 0.
    const Case cases[] = {
        {"percentage of a fall", 10057, Quoted(0x1101, "600000", 10000, 9880), -1.2},
        {"no trade yet", 10057, Quoted(0x1101, "600000", 10000, 0), 0},
        {"last price", 10049, Quoted(0x1101, "600000", 10000, 9880), 9.88},
        {"futures change against settlement", 10050, futures, 20},
        {"overseas change against close", 10050, overseas, 520},
        {"futures historic low below reference", 10187, futures, 3000},
        {"overseas has no historic low", 10187, overseas, 0},
        {"volume ratio without five-day volume", 10060, noFiveDay, 0},
        {"Hong Kong average without volume", 10069, hk, 9},
        {"last price by its second code", 10170, Quoted(0x1101, "600000", 10000, 9880), 9.88},
        {"index rows have no bid", 10102, Quoted(0x1100, "1A0001", 10000, 9880), 0},
        {"forex amplitude against the close", 10070, forex, 20},
        {"unknown column", 10201, Quoted(0x1101, "600000", 10000, 9880), 0},
        {"unknown family", 10049, Quoted(0x3100, "X", 10000, 9880), 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_report.m_nSortColumn = c.column;
        EXPECT_NEAR(m_report.GetSortColData(c.row), c.key, 1e-9);
    }
    // A zero second argument yields 0 instead of a difference from nothing; with 10 the result is
    // 5 - 10 = -5.
    EXPECT_EQ(QMVCReportBase::GetSortColData(5.0, 0, 0, 2), 0);
    EXPECT_EQ(QMVCReportBase::GetSortColData(5.0, 10, 1, 2), -5);
}

// Sorts here run from high to low unless a test changes the direction. m_cSendAutoPush starts at
// 1, the value a list has once its page is subscribed, and a merged push takes it to 2.
class QMVReportSortPage : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_report.m_cSendAutoPush = 1;
        m_report.m_bAscending = 0;
    }
    std::vector<std::string> Order() const
    {
        std::vector<std::string> codes;
        for (int i = 0; i < m_report.m_nRowCount; ++i)
            codes.emplace_back(CodeText(m_report.m_pData[size_t(i)].Stock.m_ciStockCode));
        return codes;
    }
};

TEST_F(QMVReportSortPage, UnquotedRowsSinkAndEqualKeysKeepTheirOrder)
{
    ShowPage({Quoted(0x1101, "A", 10000, 9000), Row(0x1101, "B", 10000), Quoted(0x1101, "C", 10000, 11000),
              Quoted(0x1101, "D", 10000, 9500)});
    m_report.m_nSortColumn = 10057;
    // Both bounds are inclusive. The changes are A -10, C +10 and D -5 percent, while B has no
    // quote and goes last whatever its neighbours hold. All four places get a different row, so
    // all four are recorded in m_ayPos.
    m_report.SortPaimingRow(0, 3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"C", "D", "A", "B"}));
    EXPECT_EQ(m_report.m_ayPos, (std::vector<int>{0, 1, 2, 3}));

    // A ranking item gives every quoted row the same key: the server's order
    // stays, only the unquoted row moves.
    ShowPage({Quoted(0x1101, "A", 10000, 9000), Row(0x1101, "B", 10000), Quoted(0x1101, "C", 10000, 11000),
              Quoted(0x1101, "D", 10000, 9500)});
    m_report.m_nSortColumn = 2;
    // Sorting repeatedly shows that equal keys settle: a sort that swapped equal rows would keep
    // shuffling them with each push.
    for (int i = 0; i < 3; ++i)
        m_report.SortPaimingRow(0, 3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "C", "D", "B"}));

    // Before the opening every change is 0 and nothing moves.
    ShowPage({Quoted(0x1101, "A", 10000, 10000), Quoted(0x1101, "B", 10000, 10000)});
    m_report.m_nSortColumn = 10057;
    // Positions left from the sorts above would hide whether this one recorded a move.
    m_report.m_ayPos.clear();
    m_report.SortPaimingRow(0, 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(m_report.m_ayPos.empty());
}

TEST_F(QMVReportSortPage, HistoricExtremesOfFuturesSortByPrice)
{
    // Only the historic low differs between the two rows, so nothing else can decide their order.
    // The lower one is placed first, which forces a swap.
    auto low = [](const char* code, int32_t his)
    {
        auto row = Quoted(0x4100, code, 3500000, 3520000);
        row.pShare->m_qhData.m_lPreJieSuanPrice = 3500000;
        row.pShare->m_qhData.m_lHIS_LOW = his;
        return row;
    };
    ShowPage({low("L3000", 3000000), low("L3400", 3400000)});
    m_report.m_nSortColumn = 10187;
    m_report.SortPaimingRow(0, 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"L3400", "L3000"}));
}

// The average price and the order ratio sort as their cells read: a
// Shanghai bond's average is scaled as its cell shows it, and a ratio too
// small to show (its cell reads the empty mark) sorts with the rows that have
// none.
TEST_F(QMVReportSortPage, TheAverageAndTheOrderRatioSortAsTheirCellsRead)
{
    auto traded = [](uint16_t type, const char* code, float amount, int32_t bids, int32_t asks)
    {
        auto row = Quoted(type, code, 10000, 10000);
        auto& d = row.pShare->m_nowData;
        d.m_nHand = 1;
        d.m_lTotal = 10000;
        d.m_fAvgPrice = amount;
        d.m_lBuyCount1 = bids;
        d.m_lSellCount1 = asks;
        return row;
    };
    // Amount over volume gives SMALL 100, LARGE 300, EVEN 150 and BOND 20. Unscaled, BOND would
    // come last; its place between LARGE and EVEN depends on the bond scaling. The bid and ask
    // counts matter only for the second half.
    const auto rows =
        std::vector{traded(0x1101, "SMALL", 1.0e6f, 300, 100), traded(0x1101, "LARGE", 3.0e6f, 100, 300),
                    traded(0x1103, "BOND", 2.0e5f, 200, 200), traded(0x1101, "EVEN", 1.5e6f, 100000, 99999)};
    ShowPage(rows, {10069});
    m_report.m_nSortColumn = 10069;
    m_report.SortPaimingRow(0, 3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"LARGE", "BOND", "EVEN", "SMALL"}));
    // The cells are filled from the sorted rows, so each text must read lower than the one above
    // it.
    m_report.SetALLGridData();
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(Text(i - 1, 0).toDouble(), Text(i, 0).toDouble()) << i;

    // The ratio is the difference of bids and asks over their sum: SMALL 200 / 400 = 50 percent,
    // LARGE -50, BOND 0. EVEN has 1 / 199999, about 0.0005 percent, which shows as nothing and
    // counts as equal to BOND. BOND stays ahead because it came first; the raw ratio would put
    // EVEN above it.
    ShowPage(rows, {10071});
    m_report.m_nSortColumn = 10071;
    m_report.SortPaimingRow(0, 3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"SMALL", "BOND", "EVEN", "LARGE"}));
    m_report.SetALLGridData();
    EXPECT_EQ(Text(0, 0), QStringLiteral("50.00%"));
    EXPECT_EQ(Text(1, 0), QStringLiteral("—"));
    EXPECT_TRUE(Text(2, 0).startsWith(QStringLiteral("—"))) << Text(2, 0).toStdString();
}

// A push carries the stock code and a copy of the quote block, but not the previous close, so a
// change in percent is worked out against the close already in the page's row.
qmv::RealTimeRow Push(const QMVUserNewReportData& row)
{
    qmv::RealTimeRow push;
    push.head.m_ciStockCode = row.Stock.m_ciStockCode;
    push.block = *row.pShare;
    return push;
}

TEST_F(QMVReportSortPage, PushesRewriteTheirRowsAndResort)
{
    ShowPage({Quoted(0x1101, "A", 10000, 10500), Quoted(0x1101, "B", 10000, 10200)}, {10058, 10049});
    m_report.m_nSortColumn = 10057;
    // Z is not on the page, so its push changes no row and must not cause a redraw.
    m_report.UpdateAutoPaiming({Push(Quoted(0x1101, "Z", 10000, 12000))});
    EXPECT_EQ(m_window.redraws, 0);

    // B rises from 2 to 9 percent and passes A at 5, so both positions are rewritten, with one
    // redraw for the whole update.
    m_report.UpdateAutoPaiming({Push(Quoted(0x1101, "B", 10000, 10900))});
    EXPECT_EQ(Order(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(m_report.m_ayPos, (std::vector<int>{0, 1}));
    EXPECT_EQ(m_report.m_cSendAutoPush, 2);
    EXPECT_EQ(m_window.redraws, 1);

    // By code the rows stay where they are.
    m_report.m_nSortColumn = 10058;
    // A's new 10 percent would lead a ranking by change, but this column is the code. Only row 1
    // is listed as changed, so the positions of the previous update are not carried over.
    m_report.UpdateAutoPaiming({Push(Quoted(0x1101, "A", 10000, 11000))});
    EXPECT_EQ(Order(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(m_report.m_ayPos, (std::vector<int>{1}));

    // A push before the page's reply is not merged.
    m_report.m_cReceiveData = 0;
    // With m_cReceiveData at 0 the row keeps 11000 and the pushed 9000 is dropped.
    m_report.UpdateAutoPaiming({Push(Quoted(0x1101, "A", 10000, 9000))});
    EXPECT_EQ(int32_t(m_report.m_pData[1].pShare->m_nowData.m_lNewPrice), 11000);
}

// A ranking opened from a menu holds its ranking item (0 for the market's
// default, the change in percent; 3 for an index list's third item) where a
// header sort holds a column code: pushes keep it in the order it was asked in.
TEST_F(QMVReportSortPage, ARankingByItemStaysInItsOrderAsPushesArrive)
{
    struct Case
    {
        const char* what;
        uint16_t market;
        int item;
        int8_t ascending;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"shares by the default item", 0x1101, 0, 0, {"B", "C", "A"}},
        {"indices by their third item", 0x1100, 3, 0, {"B", "C", "A"}},
        {"shares by the default item, rising", 0x1101, 0, 1, {"A", "C", "B"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ShowPage({Quoted(c.market, "A", 10000, 10300), Quoted(c.market, "B", 10000, 10200),
                  Quoted(c.market, "C", 10000, 10100)},
                 {10058, 10057});
        m_report.SetReportType(QMVReportKind::Paiming);
        m_report.m_nReportType = c.market;
        m_report.m_nSortColumn = c.item;
        m_report.SetAscending(c.ascending);
        // An item has meaning only together with the report type: 0 under shares and 3 under
        // indices both resolve to 10057. The order below would prove nothing if this failed, so
        // the case stops here.
        ASSERT_EQ(m_report.SortColumnCode(), 10057);
        // The batch turns +3, +2 and +1 percent into A -1, B +6 and C +4, which gives B, C, A
        // falling and A, C, B rising.
        m_report.UpdateAutoPaiming({Push(Quoted(c.market, "A", 10000, 9900)), Push(Quoted(c.market, "B", 10000, 10600)),
                                    Push(Quoted(c.market, "C", 10000, 10400))});
        EXPECT_EQ(Order(), c.order);
    }
}

} // namespace
