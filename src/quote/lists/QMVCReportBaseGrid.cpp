/*
 * Turns the quote rows of a report page into the text and colours of its grid cells, at once or,
 * for pushed values, later on demand. A page fill or a push goes through setRowGridData, which
 * picks a method by market, to FillRow, which walks the columns and asks that method's callback
 * for each value. In lazy mode a push only marks value cells and keeps the row's last two sets of
 * figures in m_pending; FreshenCells later formats them by the same path. FillRow is steered by
 * members set just for the length of one call. Pending cells must be freshened before m_pending is
 * cleared.
 */
#include "foundation/QMVMarketType.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/lists/QMVCReportBase.h"
#include "quote/lists/QMVReportCell.h"
#include "quote/lists/QMVReportRows.h"

#include <algorithm>
#include <cmath>

using namespace QMVReportText;

// Index types are split off inside the Stock market alone; elsewhere the market decides. A type
// with no case leaves the row's cells as they were.
void QMVCReportBase::setRowGridData(const QMVUserNewReportData& row, int nRow)
{
    const uint16_t type = row.CodeType();
    switch (MakeMarket(type))
    {
    case QMVMarket::Stock:
        return MakeIndexMarket(type) ? SetIndexGridData(row, nRow) : SetStockGridData(row, nRow);
    case QMVMarket::HongKong:
        return SetHKStockGridData(row, nRow);
    case QMVMarket::Futures:
        return SetFuturesGridData(row, nRow);
    case QMVMarket::Overseas:
        return SetWPGridData(row, nRow);
    case QMVMarket::Forex:
        return SetForeignGridData(row, nRow);
    default:
        return;
    }
}

// The callback gets a column code and a blank cell and returns true once it has filled it; false
// shows an empty cell in white. It runs only during this call, so it may capture locals by
// reference.
void QMVCReportBase::FillRow(const QMVUserNewReportData& row, int nRow,
                             const std::function<bool(int, QMVReportCell&)>& column)
{
    const auto& style = Style();
    const bool bCheck = m_fillCheck.value_or(m_cSendAutoPush == 2);
    const int columns = std::min(m_nDataCol, int(m_strHeadName.size()));
    // With lazy cells a push formats the names and codes alone; the value
    // cells are marked pending, one push deeper.
    const bool lazy = m_bMarkPending && !m_pFillColumns;
    // One cell formatted after the other in the same block.
    QMVReportCell cell;
    for (int c = 0; c < columns; ++c)
    {
        // During a freshen only marked columns are touched; a column past the end of the list
        // counts as unmarked.
        if (m_pFillColumns && (size_t(c) >= m_pFillColumns->size() || !(*m_pFillColumns)[size_t(c)]))
            continue;
        QMVGridData& grid = CellAt(nRow, c);
        const int code = m_strHeadName[size_t(c)].m_nColCode;
        const bool named = code == QMVReportCol::Name || code == QMVReportCol::Name2 || code == QMVReportCol::Code ||
                           code == QMVReportCol::Code2;
        if (lazy && !named)
        {
            // 1 means the text is one push behind, 2 that it is two or more behind. Counting
            // further would change nothing, as m_pending keeps only two sets of figures per row.
            grid.cPending = int8_t(std::min(grid.cPending + 1, 2));
            grid.nListRow = int16_t(nRow);
            grid.nListCol = int16_t(c);
            continue;
        }
        // Names and codes never flash: a row moved by a push is not a change
        // of its stock.
        if (code == QMVReportCol::Name || code == QMVReportCol::Name2)
        {
            grid.SetStrData(row.GetStockName().m_lpszBuffer(), uint32_t(style.m_nReportName));
            continue;
        }
        if (code == QMVReportCol::Code || code == QMVReportCol::Code2)
        {
            QMVCHqDataBuffer text(" ");
            text.AddStr(row.GetStockCode().View());
            grid.SetStrData(text.m_lpszBuffer(), uint32_t(style.m_nReportCode));
            continue;
        }
        // The cell is reused, so a flag left by the column before, such as keepMinus from the
        // earnings, would otherwise carry over.
        cell.text.Empty();
        cell.color = 0;
        cell.bySign = false;
        cell.keepMinus = false;
        if (!column(code, cell))
            Empty(cell, style.m_clWhite);
        Finish(cell);
        grid.SetStrData(cell.text.m_lpszBuffer(), uint32_t(cell.color), bCheck);
    }
}

namespace
{

// What a Shanghai or Shenzhen stock row's cells read: the five levels of
// each side, their totals, the lot and the lot of the level volumes.
struct StockBook
{
    // Both references point into the row's data, so a book must not outlive its row.
    const HSStockRealTime& d;
    const StockOtherData& o;
    uint16_t type = 0;
    double pc = 0;
    double unit = 1;
    int dec = 0;
    int lot = 1;
    int ld = 1;
    int32_t bidPrices[5] = {};
    int32_t bidCounts[5] = {};
    int32_t askPrices[5] = {};
    int32_t askCounts[5] = {};
    double buys = 0;
    double sells = 0;
};

// Reads row.pShare unchecked, so the caller must have ruled out null.
StockBook BookOf(const QMVUserNewReportData& row)
{
    const uint16_t type = row.CodeType();
    const HSStockRealTime& d = row.pShare->m_nowData;
    // The mask brings a negative hand into 0 to 65535, and the floor of 1 keeps later divisions by
    // the lot away from zero.
    const int lot = std::max(1, QMVCMsgWnd::GetStockHand2(&row.Stock.m_ciStockCode, d.m_nHand & 0xFFFF));
    StockBook book{d,
                   row.m_othData,
                   type,
                   double(row.Stock.m_lPrevClose),
                   double(QMVCMsgWnd::GetStockPriceUnit(type)),
                   QMVCMsgWnd::GetStockPriceDecimal(&row.Stock.m_ciStockCode, 0),
                   lot,
                   type == QMVMarket::ShanghaiByShare ? 100 : lot,
                   {d.m_lBuyPrice1, d.m_lBuyPrice2, d.m_lBuyPrice3, d.m_lBuyPrice4, d.m_lBuyPrice5},
                   {d.m_lBuyCount1, d.m_lBuyCount2, d.m_lBuyCount3, d.m_lBuyCount4, d.m_lBuyCount5},
                   {d.m_lSellPrice1, d.m_lSellPrice2, d.m_lSellPrice3, d.m_lSellPrice4, d.m_lSellPrice5},
                   {d.m_lSellCount1, d.m_lSellCount2, d.m_lSellCount3, d.m_lSellCount4, d.m_lSellCount5}};
    // The first operand is a double, so five large counts cannot overflow a 32-bit sum.
    book.buys = double(d.m_lBuyCount1) + d.m_lBuyCount2 + d.m_lBuyCount3 + d.m_lBuyCount4 + d.m_lBuyCount5;
    book.sells = double(d.m_lSellCount1) + d.m_lSellCount2 + d.m_lSellCount3 + d.m_lSellCount4 + d.m_lSellCount5;
    return book;
}

// Bid and ask levels: prices 10102 + 2k (bids) and 10112 + 2k (asks),
// volumes one above each.
void LevelCell(const StockBook& book, int code, QMVReportCell& cell)
{
    // Code 10107 is 5 past 10102, so k is 2 and the odd offset means the third bid's volume; 10116
    // is 4 past 10112, the third ask's price. Codes outside 10102 to 10121 would index past the
    // five levels, so the caller checks the range.
    const bool ask = code >= 10112;
    const int k = (code - (ask ? 10112 : 10102)) / 2;
    const bool volume = (code - (ask ? 10112 : 10102)) % 2 == 1;
    if (volume)
        Count(cell, ask ? book.askCounts[k] : book.bidCounts[k], book.ld, Style().m_clXianShou);
    else
        Price(cell, ask ? book.askPrices[k] : book.bidPrices[k], book.pc, book.unit, book.dec);
}

// The average price: the amount over the volume, in price units.
bool AverageCell(const StockBook& book, QMVReportCell& cell)
{
    const auto average = QMVAveragePrice(book.d, book.type, book.unit, book.lot);
    if (!average)
        return false;
    Price(cell, *average, book.pc, book.unit, book.dec);
    return true;
}

// The turnover, from the tradable shares of the finance data.
void TurnoverCell(const StockBook& book, std::optional<float> shares, QMVReportCell& cell)
{
    const auto& style = Style();
    // The negated comparison also catches a NaN share figure.
    if (!shares || !(*shares > 1.0f))
        return Empty(cell, style.m_clTotalHand);
    cell.color = style.m_clTotalHand;
    // A total of 1,234,567 over a share figure of 10,000 gives 123.46, rounded to 123; with the
    // divisor 100 and two decimals that reads 1.23%.
    QMVCMsgWnd::LongToString3(std::trunc(double(book.d.m_lTotal) / double(*shares) + 0.5), 0, 100, 2, &cell.text);
    cell.text.AddStr("%");
}

// The price-earnings ratio, from the earnings per share of the finance data.
void EarningsCell(const StockBook& book, std::optional<float> earnings, QMVReportCell& cell)
{
    const auto& style = Style();
    if (!earnings || *earnings == 0 || !std::isfinite(*earnings))
        return Empty(cell, style.m_clTotalHand);
    // The price is still scaled by the unit, and so is the ratio: 12340 over earnings of 0.5 is
    // 24680, which a unit of 1000 turns into 24.68.
    QMVCMsgWnd::LongToString3(std::trunc(double(float(book.d.m_lNewPrice / double(*earnings)))), 0, book.unit, 2,
                              &cell.text);
    cell.color = style.m_clTotalHand;
    // A loss keeps its minus: the colour of this column is fixed.
    cell.keepMinus = true;
}

// The columns of a stock row besides the levels, the price figures and the
// two that read the finance data.
bool FigureCell(const StockBook& book, const QMVUserNewReportData& row, int code, QMVReportCell& cell)
{
    const HSStockRealTime& d = book.d;
    const auto& style = Style();
    // The totals are sums of level volumes, so they go with ld and not with lot.
    if (TotalsCell({book.buys, book.sells, book.ld, true}, code, cell))
        return true;
    switch (code)
    {
    case 10051:
    case 10171:
        Large(cell, QMVWholeLots(d.m_lTotal, book.lot), style.m_clTotalHand);
        return true;
    case 10052:
    case 10175:
        Count(cell, book.o.m_lCurrent, book.lot, style.m_clXianShou);
        return true;
    case 10160:
        Count(cell, d.m_lBuyCount1, book.ld, style.m_clXianShou);
        return true;
    case 10161:
        Count(cell, d.m_lSellCount1, book.ld, style.m_clXianShou);
        return true;
    case 10060:
        return VolumeRatioCell(row, d.m_lTotal, book.lot, cell);
    case 10065:
    case 10066:
    {
        const uint32_t v = code == 10065 ? book.o.m_lInside : book.o.m_lOutside;
        if (v == 0)
            return false;
        Large(cell, QMVWholeLots(v, book.lot), code == 10065 ? style.m_DownColor : style.m_UpColor);
        return true;
    }
    case 10067:
        // m_fAvgPrice is read as the traded amount in spite of its name; the average has its own
        // column, 10069.
        Amount(cell, d.m_fAvgPrice, 10000.0, style.m_clJinE);
        return true;
    case 10069:
        return AverageCell(book, cell);
    default:
        return false;
    }
}

} // namespace

// Book and prices are worked out once per row and shared by all its columns. A row without a share
// record returns before BookOf would dereference it.
void QMVCReportBase::SetStockGridData(const QMVUserNewReportData& row, int nRow)
{
    const uint16_t type = row.CodeType();
    if (MakeMarket(type) != QMVMarket::Stock || MakeIndexMarket(type) || !row.pShare || m_nDataCol < 1)
        return;
    const StockBook book = BookOf(row);
    const QMVPriceRow prices = PriceRowOf(row);
    FillRow(row, nRow,
            [&](int code, QMVReportCell& cell)
            {
                // LevelCell returns nothing, so the comma expression reports the cell as filled.
                // The two finance columns do the same, which lets their empty cells keep their own
                // colour instead of FillRow's white.
                if (code >= 10102 && code <= 10121)
                    return LevelCell(book, code, cell), true;
                if (const auto figure = PriceFigureOf(code))
                    return PriceCell(*figure, prices, cell);
                if (code == 10122)
                    return TurnoverCell(book, Finance(row, 11157), cell), true;
                if (code == 10124)
                    return EarningsCell(book, Finance(row, 11200), cell), true;
                return FigureCell(book, row, code, cell);
            });
}

// Works like the stock rows, but the buy and sell totals are single fields of the index record, so
// there are no levels to add up.
void QMVCReportBase::SetIndexGridData(const QMVUserNewReportData& row, int nRow)
{
    const uint16_t type = row.CodeType();
    if (!MakeIndexMarket(type) || !row.pShare || m_nDataCol < 1)
        return;
    const HSIndexRealTime& d = row.pShare->m_indData;
    const int lot = std::max(1, QMVCMsgWnd::GetStockHand(type, d.m_nHand & 0xFFFF));
    const auto& style = Style();
    const QMVPriceRow prices = PriceRowOf(row);
    FillRow(row, nRow,
            [&](int code, QMVReportCell& cell)
            {
                if (const auto figure = PriceFigureOf(code))
                    return PriceCell(*figure, prices, cell);
                if (TotalsCell({double(d.m_lBuyCount), double(d.m_lSellCount), lot, false}, code, cell))
                    return true;
                switch (code)
                {
                case 10051:
                case 10171:
                    Large(cell, QMVWholeLots(d.m_lTotal, lot), style.m_clTotalHand);
                    return true;
                case 10052:
                case 10175:
                    Count(cell, row.m_othData.m_lCurrent, 1, style.m_clXianShou);
                    return true;
                case 10067:
                    // Index amounts are held in hundreds.
                    Amount(cell, d.m_fAvgPrice, 100.0, style.m_clJinE);
                    return true;
                default:
                    return false;
                }
            });
}

void QMVCReportBase::SetALLGridData()
{
    // The cells a push left pending are formatted first, so that the changes
    // checked below are against what the pushes wrote.
    FreshenAllCells();
    m_pending.clear();
    const auto page = ActivePage();
    if (m_nRowCount == 0 || m_pData.empty() || m_strHeadName.empty() || !page)
        return;
    // Both ends are included: a page from 20 to 39 has 20 rows.
    m_nDataRow = page->nLast - page->nFirst + 1;
    if (page->nFirst < 0 || page->nLast >= m_nRowCount || m_nDataRow < 1)
        return;
    // In push mode 2 the old text stays, because the change check needs it to compare with.
    if (m_cSendAutoPush != 2)
        ClearGridData();
    const int rows = std::min(m_nDataRow, int(m_pData.size()));
    for (int i = 0; i < rows; ++i)
        setRowGridData(m_pData[size_t(i)], i);
}

// The entries of m_ayPos index m_pData and the grid rows alike. One that is out of range is
// skipped and the rest still run.
void QMVCReportBase::SetGirdDataAutoPush()
{
    if (m_ayPos.empty() || m_cSendAutoPush != 2)
        return;
    for (size_t i = 0; i < m_ayPos.size() && int(i) < m_nRowCount; ++i)
    {
        const int r = m_ayPos[i];
        if (r < 0 || r >= int(m_pData.size()))
            continue;
        const QMVUserNewReportData& row = m_pData[size_t(r)];
        // The figures are stored before the cells are marked, so a pending cell has something to
        // be formatted from. The former last row moves into before: after pushes A, B and C, the
        // entry holds B and C.
        if (m_bLazyCells)
        {
            if (m_pending.size() <= size_t(r))
                m_pending.resize(size_t(r) + 1);
            auto& pending = m_pending[size_t(r)];
            if (pending)
                pending = PendingRow{pending->last, row};
            else
                pending = PendingRow{std::nullopt, row};
        }
        // Set only around this call, so a fill from anywhere else formats its cells instead of
        // marking them.
        m_bMarkPending = m_bLazyCells;
        setRowGridData(row, r);
        m_bMarkPending = false;
    }
}

void QMVCReportBase::SetLazyCells(bool bLazy)
{
    if (m_bLazyCells == bLazy)
        return;
    // Clearing m_pending first would make the freshen find nothing and leave old text in the grid.
    if (!bLazy)
    {
        FreshenAllCells();
        m_pending.clear();
    }
    m_bLazyCells = bLazy;
}

// Formats the pending cells of one row from nFirst to nLast, both included. The stored figures are
// kept afterwards, since cells outside the range may still need them.
void QMVCReportBase::FreshenCells(int nRow, int nFirst, int nLast)
{
    if (nRow < 0 || size_t(nRow) >= m_pending.size() || !m_pending[size_t(nRow)])
        return;
    const PendingRow& pending = *m_pending[size_t(nRow)];
    const int columns = std::min(m_nDataCol, int(m_strHeadName.size()));
    // With no columns nLast becomes -1 and the method returns before the count is used as a vector
    // size.
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, columns - 1);
    if (nFirst > nLast)
        return;
    // The columns whose text predates the figures before the last, and those
    // with any figures to format.
    std::vector<char> older(size_t(columns), 0);
    std::vector<char> due(size_t(columns), 0);
    bool anyOlder = false;
    bool anyDue = false;
    for (int c = nFirst; c <= nLast; ++c)
    {
        const QMVGridData* cell = Cell(nRow, c);
        if (!cell || cell->cPending == 0)
            continue;
        due[size_t(c)] = 1;
        anyDue = true;
        if (cell->cPending > 1 && pending.before)
        {
            older[size_t(c)] = 1;
            anyOlder = true;
        }
    }
    if (!anyDue)
        return;
    // Sends the row through the usual market path, with FillRow limited to the given columns. Both
    // members are reset afterwards: the pointer refers to a local vector, and a leftover check
    // value would override later fills.
    const auto fill = [this, nRow](const QMVUserNewReportData& row, const std::vector<char>& which, bool check)
    {
        m_pFillColumns = &which;
        m_fillCheck = check;
        setRowGridData(row, nRow);
        m_pFillColumns = nullptr;
        m_fillCheck.reset();
    };
    // The last figures must be compared with those of the push just before, not with older text.
    // If a cell missed pushes A, B and C, B is written unchecked and then C is checked against it.
    // A cell one push behind already shows the earlier figures and needs only the second step.
    if (anyOlder)
        fill(*pending.before, older, false);
    fill(pending.last, due, true);
    // A row its market does not format keeps its text, as a push left it.
    for (int c = nFirst; c <= nLast; ++c)
        if (due[size_t(c)])
            CellAt(nRow, c).cPending = 0;
}

void QMVCReportBase::FreshenAllCells()
{
    for (size_t r = 0; r < m_pending.size(); ++r)
        if (m_pending[r])
            FreshenCells(int(r), 0, m_nDataCol - 1);
}

// Tries nHint first, so a row that has not moved costs one comparison. The hint may be any number,
// as holds checks the range before reading m_pData. Returns -1 without a page or a match.
int QMVCReportBase::RowOfCode(const CodeInfo& code, int nHint) const
{
    const auto page = ActivePage();
    if (!page)
        return -1;
    const int rows = std::min({page->nLast - page->nFirst + 1, m_nMaxRow, int(m_pData.size())});
    const auto holds = [this, &code, rows](int nRow)
    { return nRow >= 0 && nRow < rows && QMVComCodeInfo(&m_pData[size_t(nRow)].Stock.m_ciStockCode, &code) == 0; };
    if (holds(nHint))
        return nHint;
    for (int r = 0; r < rows; ++r)
        if (r != nHint && holds(r))
            return r;
    return -1;
}

// Gives no value without a page or for an empty one. Nothing is formatted here, so pending cells
// need a freshen beforehand. nPageRows is the length of the page and can exceed the number of rows
// handed over when m_pData is shorter.
std::optional<QMVReportGridData> QMVCReportBase::GetGridData() const
{
    const auto page = ActivePage();
    if (!page || page->nLast - page->nFirst + 1 < 1)
        return std::nullopt;
    QMVReportGridData data;
    data.nPageRows = page->nLast - page->nFirst + 1;
    data.rows.assign(m_pData.begin(), m_pData.begin() + std::min<ptrdiff_t>(data.nPageRows, ptrdiff_t(m_pData.size())));
    data.grid = m_GridData;
    data.head = m_strHeadName;
    data.nSortColumn = m_nSortColumn;
    data.nColCount = int(m_strHeadName.size());
    data.cSendAutoPush = m_cSendAutoPush;
    data.nFirstRow = page->nFirst;
    data.nActivePage = m_nActivePage;
    data.nPageCount = m_nPageCount;
    data.bAscending = m_bAscending;
    data.nCurRow = m_nCurRow;
    data.nRowCount = m_nRowCount;
    return data;
}
