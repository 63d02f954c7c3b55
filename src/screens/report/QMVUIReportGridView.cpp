#include "screens/report/QMVUIReportGridView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVVugColor.h"
#include "platform/Gestures.h"
#include "quote/lists/QMVCReportBase.h"
#include "screens/report/QMVUIEditStockView.h"
#include "screens/report/QMVUIHQINLeftTopView.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIHQINTopView.h"
#include "screens/report/QMVUIHQINViewDrawing.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{

constexpr int kQuoteRowHeight = 43;
constexpr int kInfoRowHeight = 20;
constexpr int kInfoCellWidth = 85;
constexpr double kMoveTolerance = 0.01;

int QuoteCellWidth()
{
    return (g_pDefStyle && g_pDefStyle->m_nShowStyle != 0) ? 85 : 80;
}

bool Narrow(int columns)
{
    return columns == 2 || columns == 3;
}

} // namespace

QMVUIReportGridView::QMVUIReportGridView(QWidget* parent)
    : QMVUIBaseGridView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(&m_wheelTurn, &qmv::Timer::timeout, this,
            [this]
            {
                m_wheelTurn.stop();
                if (m_wheelEvent == qmv::kArrowDown)
                    OnPageNext();
                else if (m_wheelEvent == qmv::kArrowUp)
                    OnPageBack();
                m_wheelEvent = 0;
            });
}

QMVUIReportGridView::~QMVUIReportGridView()
{
    // The panes go with the grid; the first column must not reach it meanwhile.
    if (m_column)
        m_column->setDelegate(nullptr);
}

void QMVUIReportGridView::setUp()
{
    QMVUIBaseGridView::setUp();
    m_delegate = nullptr;
    m_delegateAlive.reset();
    m_report = nullptr;
    selectTableIndex = -1;
    m_info = false;
}

void QMVUIReportGridView::InitSizeAndStyle()
{
    QMVUIBaseGridView::InitSizeAndStyle();
    m_nTopViewHeight = kQuoteRowHeight;
    m_nLeftViewWidth = m_nameFieldWidth;
    m_nDefaultCellWidth = QuoteCellWidth();
    m_nDefaultCellHeight = kQuoteRowHeight;
    m_nMaxRowCount = kMinRows;
    m_szCenterViewSize = QSizeF(m_nDefaultCellWidth * kMaxColCount, m_nDefaultCellHeight * kMinRows);
    selectTableIndex = -1;
    reportType = 0;
    startpos = 0;
    curpos = 0;
    precurpos = -1;
    m_ayNameData.clear();
    m_ayCodeData.clear();
    m_ayStocks.clear();
    m_ayGriddata.clear();
    m_ayTitle.clear();
    showColNum = -1;
    m_info = false;
}

void QMVUIReportGridView::InitFrame(const QRect& frame)
{
    QMVUIBaseGridView::InitFrame(frame);
    MakePanes();
    if (m_editView)
        m_editView->setFrame(QRect(QPoint(0, 0), frame.size()));
}

void QMVUIReportGridView::setEditStock(bool edit)
{
    if (!m_editView)
    {
        m_editView = qmv::make<QMVUIEditStockView>(this);
        // The screen's ground of the theme, under the theme's name and code
        // colours: dark on the dark theme, light on the white one.
        m_editView->setBackgroundColor(colorByCOLORREF(QMVScreenGround(g_nQMVBlackTitle == 1)));
        m_editView->hide();
        m_editView->setFrame(QRect(QPoint(0, 0), size()));
    }
    // The grid's own parts make way for the editor, which they would otherwise
    // cover whenever they are laid out again.
    for (QWidget* part :
         std::initializer_list<QWidget*>{m_pTopLeftView(), m_pTopView(), m_pLeftView(), m_pCenterView()})
        if (part)
            part->setHidden(edit);
    if (!edit)
    {
        m_editView->hide();
        return;
    }
    m_editView->setFrame(QRect(QPoint(0, 0), size()));
    m_editView->raise();
    m_editView->show();
    // Shown in a hidden window it has not loaded yet.
    if (!m_editView->isVisible())
        m_editView->LoadUserStock();
}

QMVUIEditStockView* QMVUIReportGridView::pEditView() const
{
    return m_editView;
}

void QMVUIReportGridView::WatchWheel(QWidget* widget)
{
    if (!widget)
        return;
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
}

void QMVUIReportGridView::MakePanes()
{
    const QSize content = m_szCenterViewSize.toSize();
    // The strips would take the arrow keys and the wheel for themselves:
    // the grid pages with them.
    for (QMVUIScrollView* strip : {m_pTopView(), m_pLeftView(), m_pCenterView()})
    {
        strip->setFocusPolicy(Qt::NoFocus);
        WatchWheel(strip->viewport());
    }
    if (!m_corner)
    {
        m_corner = new QMVUIHQINLeftTopView(m_pTopLeftView());
        m_corner->setM_pReportBase(m_report);
        m_corner->nameWidth = m_nameFieldWidth;
        m_corner->codeWidth = m_nCodeFieldWidth;
        m_corner->setM_bIsOtherBG(IsOtherBG());
        m_corner->show();
    }
    m_corner->setGeometry(QRect(QPoint(0, 0), m_pTopLeftView()->size()));
    if (!m_header)
    {
        m_header = new QMVUIHQINTopView(m_pTopView()->contentView());
        m_header->setGeometry(0, 0, content.width(), m_nTopViewHeight);
        m_header->setM_pReportBase(m_report);
        m_header->cellWidth = m_nDefaultCellWidth;
        m_header->colCount = m_nMaxColCount;
        m_header->ayHeaderString = m_ayTitle;
        m_header->setM_bIsOtherBG(IsOtherBG());
        m_header->show();
    }
    if (!m_column)
    {
        m_column = new QMVUIHQINLeftView(m_pLeftView()->contentView());
        m_column->setGeometry(0, 0, m_nLeftViewWidth, content.height());
        m_column->setDelegate(this);
        m_column->nameWidth = m_nameFieldWidth;
        m_column->codeWidth = m_nCodeFieldWidth;
        m_column->cellHeight = m_nDefaultCellHeight;
        m_column->ChangeMaxRowCount(m_nMaxRowCount);
        m_column->setM_bIsOtherBG(IsOtherBG());
        m_column->show();
    }
    else if (m_column->width() != m_nLeftViewWidth)
    {
        // The frozen column follows a change of its width (no code column).
        m_column->resize(m_nLeftViewWidth, m_column->height());
        m_column->CreateTextView();
    }
    if (!m_body)
    {
        m_body = new QMVUIHQINCenterView(m_pCenterView()->contentView());
        m_body->setGeometry(0, 0, content.width(), content.height());
        m_body->setDelegate(m_column);
        m_body->cellWidth = m_nDefaultCellWidth;
        m_body->cellHeight = m_nDefaultCellHeight;
        m_body->setColCount(m_nMaxColCount);
        m_body->ChangeMaxRowCount(m_nMaxRowCount);
        m_body->setM_bIsOtherBG(IsOtherBG());
        m_body->freshen = [this](std::size_t i, QMVGridRow& row, std::size_t first, std::size_t last)
        { FreshenRow(i, row, first, last); };
        m_body->show();
        m_column->setInScrollView(m_body);
    }
    for (QWidget* pane : std::initializer_list<QWidget*>{m_corner, m_header, m_column, m_body})
        WatchWheel(pane);
}

void QMVUIReportGridView::DropPanes()
{
    if (m_column)
        m_column->setDelegate(nullptr);
    for (QWidget* pane : std::initializer_list<QWidget*>{m_corner, m_header, m_column, m_body})
        if (pane)
        {
            // One of them may be running its own touch handler.
            pane->hide();
            pane->deleteLater();
        }
    m_corner = nullptr;
    m_header = nullptr;
    m_column = nullptr;
    m_body = nullptr;
}

bool QMVUIReportGridView::SetCenterViewSize(QSizeF size)
{
    if (!QMVUIBaseGridView::SetCenterViewSize(size))
        return false;
    const QSize content = size.toSize();
    if (m_header)
        m_header->setGeometry(0, 0, content.width(), m_nTopViewHeight);
    if (m_column)
        m_column->setGeometry(0, 0, m_nLeftViewWidth, content.height());
    if (m_body)
        m_body->setGeometry(0, 0, content.width(), content.height());
    return true;
}

void QMVUIReportGridView::TakePage(std::vector<QMVGridRow>& rows, const std::vector<QMVColumnConfig>& titles,
                                   const std::vector<StockUserInfo>& stocks)
{
    // The information list shows its last cell as a value too.
    const std::size_t trailing = m_info ? 0 : 1;
    m_ayNameData.clear();
    m_ayCodeData.clear();
    m_ayStocks.clear();
    m_ayGriddata.clear();
    m_ayTitle.clear();
    std::size_t n = titles.size();
    for (std::size_t k = 0; k < rows.size(); ++k)
    {
        QMVGridRow& row = rows[k];
        if (row.size() < 2)
            continue;
        n = row.size();
        m_ayNameData.push_back(row.front());
        m_ayCodeData.push_back(row.back());
        // A row whose stock is not known gets an empty code, which no list
        // row holds.
        m_ayStocks.push_back(k < stocks.size() ? stocks[k].m_ciStockCode : CodeInfo{});
        row.erase(row.begin());
        if (trailing)
            row.pop_back();
        m_ayGriddata.push_back(std::move(row));
    }
    const std::size_t lastTitle = std::min(titles.size(), n - trailing);
    for (std::size_t i = 1; i < lastTitle; ++i)
        m_ayTitle.push_back(titles[i]);
    m_nPageColumns = int(n);
}

void QMVUIReportGridView::CreatePageData(std::vector<QMVGridRow> rows, std::vector<QMVColumnConfig> titles,
                                         int /*type*/, const std::vector<StockUserInfo>& stocks, bool markRow)
{
    if (titles.size() < 2)
        return;
    if (m_info)
    {
        m_nMaxColCount = int(titles.size());
        setM_bHqInfoList(true);
        if (m_column)
            m_column->setHaveCode(0);
    }
    if (m_corner)
    {
        const auto same = [](const std::optional<QMVColumnConfig>& shown, const QMVColumnConfig& next)
        { return shown && qmv::hqin::SameColumn(*shown, next); };
        m_changes.corner =
            m_changes.corner || !same(m_corner->nsName, titles.front()) || !same(m_corner->nsCode, titles.back());
        m_corner->nsName = titles.front();
        m_corner->nsCode = titles.back();
    }
    TakePage(rows, titles, stocks);
    const int n = m_nPageColumns;
    const int values = m_info ? n - 1 : n - 2;
    if (m_header)
    {
        m_changes.header =
            m_changes.header || !qmv::hqin::SameColumns(m_header->ayHeaderString, m_ayTitle) || m_header->colCount != n;
        m_header->ayHeaderString = m_ayTitle;
        m_header->colCount = n;
    }
    const int kept = int(m_ayGriddata.size());
    m_nMaxRowCount = std::max(kept, m_info ? kMinInfoRows : kMinRows);
    if (m_column)
    {
        // Other row numbers or another number of rows redraw the whole
        // column; else only the rows whose stock's name or code differs (a
        // push to a ranking re-sorts its rows).
        m_changes.column =
            m_changes.column || m_column->indexStarPos != startpos || m_column->getMaxRowCount() != m_nMaxRowCount;
        if (!m_changes.column)
            m_changes.rows += m_column->ChangedRows(m_ayNameData, m_ayCodeData);
        m_column->indexStarPos = startpos;
        m_column->ayNameData = m_ayNameData;
        m_column->ayCodeData = m_ayCodeData;
        m_column->ChangeMaxRowCount(m_nMaxRowCount);
    }
    if (m_body)
    {
        // A change of layout redraws the whole body; else only the cells that differ.
        const bool laidOut = m_body->haveButton == (reportType != 0) &&
                             qmv::hqin::SameColumns(m_body->ayHeaderNameString, m_ayTitle) &&
                             m_body->colCount == values;
        // The cells a push left to format that are on show are formatted
        // now, so that only the values that changed are drawn again.
        m_body->FreshenCells(m_ayGriddata, m_body->visibleRegion().boundingRect());
        if (!m_changes.body)
        {
            if (laidOut)
                m_changes.cells += m_body->ChangedCells(m_ayGriddata);
            else
                m_changes.body = true;
        }
        m_body->haveButton = reportType != 0;
        m_body->ayGridData = m_ayGriddata;
        m_body->ayHeaderNameString = m_ayTitle;
        m_body->setColCount(values);
        const int rowsBefore = m_body->rowCount;
        m_body->ChangeMaxRowCount(m_nMaxRowCount);
        m_changes.body = m_changes.body || m_body->rowCount != rowsBefore;
    }
    if (!Narrow(showColNum))
        showColNum = values;
    const int height = m_nDefaultCellHeight * m_nMaxRowCount;
    if (m_info)
        // Wide enough for the shown columns or the grid, and as tall as the
        // rows, so that the owner can scroll to its last rows.
        SetCenterViewSize(QSizeF(std::max(ContentWidth(showColNum), width()), height));
    else
        SetCenterViewSize(QSizeF(ContentWidth(Narrow(showColNum) ? m_nMaxColCount : showColNum), height));
    // A page that marks none leaves the panes unmarked as they are: marking
    // a row only to clear it again would repaint them whole on every push.
    if (!markRow)
        ClearSelection();
    else
    {
        selectTableIndex = curpos - startpos;
        if (selectTableIndex < 0 || selectTableIndex >= kept)
            selectTableIndex = 0;
        // The panes mark the row the page selects.
        if (m_column)
            m_column->setSelectedIndex(selectTableIndex);
        if (m_body)
            m_body->setSelectedIndex(selectTableIndex);
    }
    // A page whose rows end above the view (a short list, or the last page
    // after the body was sent to the bottom for the page before) brings the
    // view back up to its last row.
    if (QMVUIScrollView* strip = m_pCenterView())
    {
        const int lowest = std::max(0, RowsEnd() - strip->height());
        if (strip->contentOffset().y() > lowest)
            MoveBody(QPoint(strip->contentOffset().x(), lowest));
    }
}

void QMVUIReportGridView::CleanContent(int /*unused*/)
{
    m_changes = PageChanges{};
    m_ayNameData.clear();
    m_ayCodeData.clear();
    m_ayStocks.clear();
    m_ayGriddata.clear();
    m_nMaxRowCount = kMinRows;
    if (m_column)
    {
        m_column->ayNameData.clear();
        m_column->ayCodeData.clear();
        m_column->ChangeMaxRowCount(kMinRows);
    }
    if (m_body)
    {
        m_body->ayGridData.clear();
        m_body->ChangeMaxRowCount(kMinRows);
    }
    SetCenterViewSize(QSizeF(ContentWidth(m_nMaxColCount), m_nDefaultCellHeight * kMinRows));
    MoveBody(QPoint(0, 0));
    selectTableIndex = -1;
}

void QMVUIReportGridView::setSelectTableIndex(int row)
{
    if (row < 0 || row >= int(m_ayGriddata.size()))
        return;
    selectTableIndex = row;
    if (m_column)
        m_column->setSelectedIndex(row);
    if (m_body)
        m_body->setSelectedIndex(row);
    if (auto* owner = delegate())
        owner->OnSelectLine(this, row, 0);
}

void QMVUIReportGridView::OnSelectFirstLine()
{
    selectTableIndex = m_info ? int(m_ayGriddata.size()) - 1 : 0;
    if (m_column)
        m_column->setSelectedIndex(selectTableIndex);
    if (m_body)
        m_body->setSelectedIndex(selectTableIndex);
}

void QMVUIReportGridView::ClearSelection()
{
    selectTableIndex = -1;
    if (m_column)
        m_column->ClearSelection();
    if (m_body)
        m_body->ClearSelection();
}

void QMVUIReportGridView::OnSelectLine(QObject* /*sender*/, int row, int clicked)
{
    if (row < 0 || row >= int(m_ayGriddata.size()))
        return;
    selectTableIndex = row;
    if (m_report)
        m_report->SetCurRow(row);
    precurpos = row + startpos;
    if (auto* owner = delegate())
        owner->OnSelectLine(this, row, clicked);
}

bool QMVUIReportGridView::OnPageChanged(QObject* /*sender*/, int pageEvent)
{
    OnPageEvent(pageEvent, false);
    return true;
}

void QMVUIReportGridView::MoveBody(QPoint offset)
{
    QMVUIScrollView* strip = m_pCenterView();
    if (!strip)
        return;
    strip->setContentOffset(offset);
    if (m_pTopView())
        m_pTopView()->setContentOffset(QPoint(strip->contentOffset().x(), 0));
    if (m_pLeftView())
        m_pLeftView()->setContentOffset(QPoint(0, strip->contentOffset().y()));
}

int QMVUIReportGridView::RowsEnd() const
{
    const QMVUIScrollView* strip = m_pCenterView();
    if (!strip)
        return 0;
    const int rows = int(std::min<std::size_t>(m_ayGriddata.size(), std::size_t(m_nMaxRowCount)));
    return std::min(strip->contentSize().height(), std::max(rows * m_nDefaultCellHeight, strip->height()));
}

void QMVUIReportGridView::OnPageEvent(int pageEvent, bool fromKey)
{
    QMVUIScrollView* strip = m_pCenterView();
    if (!m_body || !strip)
        return;
    const int w = strip->width();
    const int h = strip->height();
    const QSize content = strip->contentSize();
    const QPoint now = strip->contentOffset();
    QPoint next = now;
    int edge = 0;
    switch (pageEvent)
    {
    case qmv::kArrowLeft:
    {
        // The next pane starts at the column that the right edge cuts, so
        // that column shows whole and nothing is stepped over; the last pane
        // ends on the last column.
        const int edgeX = now.x() + w;
        int start = edgeX;
        for (int j = 0, n = ContentColumns(); j < n; ++j)
        {
            const int left = ValueColumnsWidth(j);
            if (left < edgeX && edgeX < left + ColumnWidth(j))
            {
                start = left;
                break;
            }
        }
        // A column wider than the pane is paged through a pane at a time.
        if (start <= now.x())
            start = edgeX;
        next.rx() = std::min(start, content.width() - w);
        break;
    }
    case qmv::kArrowRight:
    {
        // Back the same way: the new pane ends at the right edge of the
        // column that the left edge cuts, and the first pane starts at 0.
        int end = now.x();
        for (int j = 0, n = ContentColumns(); j < n; ++j)
        {
            const int left = ValueColumnsWidth(j);
            const int right = left + ColumnWidth(j);
            if (left < now.x() && now.x() < right)
            {
                end = right;
                break;
            }
        }
        if (end - w >= now.x())
            end = now.x();
        next.rx() = std::max(0, end - w);
        break;
    }
    case qmv::kArrowDown:
        if (now.y() + h < RowsEnd())
            next.ry() = std::min(now.y() + h, RowsEnd() - h);
        else
        {
            next.ry() = 0;
            edge = qmv::kArrowDown;
        }
        break;
    case qmv::kArrowUp:
        if (now.y() > 0)
            next.ry() = std::max(0, now.y() - h);
        else
        {
            next.ry() = RowsEnd() - h;
            edge = qmv::kArrowUp;
        }
        break;
    default:
        return;
    }
    // The strip never takes a negative offset.
    next = QPoint(std::max(0, next.x()), std::max(0, next.y()));
    if (std::abs(next.x() - now.x()) > kMoveTolerance || std::abs(next.y() - now.y()) > kMoveTolerance)
        MoveBody(next);
    if (edge == 0)
        return;
    QPointer<QMVUIReportGridView> alive(this);
    bool taken = false;
    if (auto* owner = delegate())
        taken = owner->OnPageChanged(this, edge);
    // A key at the edge turns the page as a pull does when the owner takes
    // no page events.
    if (alive && fromKey && !taken)
        edge == qmv::kArrowDown ? OnPageNext() : OnPageBack();
}

void QMVUIReportGridView::OnPageNext()
{
    QPointer<QMVUIReportGridView> alive(this);
    auto* owner = delegate();
    if (!owner || !owner->OnTurnPageNext() || !alive)
        return;
    if (QMVUIScrollView* strip = m_pCenterView())
        MoveBody(QPoint(strip->contentOffset().x(), 0));
}

void QMVUIReportGridView::OnPageBack()
{
    QPointer<QMVUIReportGridView> alive(this);
    auto* owner = delegate();
    if (!owner || !owner->OnTurnPageBack() || !alive)
        return;
    if (QMVUIScrollView* strip = m_pCenterView())
        MoveBody(QPoint(strip->contentOffset().x(), strip->contentSize().height() - strip->height()));
}

bool QMVUIReportGridView::DealLongPress(QPoint point)
{
    auto* owner = delegate();
    return owner && owner->DealLongPress(point);
}

void QMVUIReportGridView::setLeftViewWidth(int width)
{
    if (auto* owner = delegate())
        owner->setLeftViewWidth(width);
}

void QMVUIReportGridView::scrollViewToFirstCol()
{
    if (m_pCenterView())
        m_pCenterView()->setContentOffset(QPoint(0, 0));
    if (m_pTopView())
        m_pTopView()->setContentOffset(QPoint(0, 0));
    if (m_pLeftView())
        m_pLeftView()->setContentOffset(QPoint(0, 0));
}

int QMVUIReportGridView::ValueColumnsWidth(int count) const
{
    int width = 0;
    for (int j = 0; j < count; ++j)
    {
        const bool described = j < int(m_ayTitle.size()) && m_ayTitle[std::size_t(j)].m_cShow;
        width += described ? m_ayTitle[std::size_t(j)].m_nWidth : m_nDefaultCellWidth;
    }
    return width;
}

int QMVUIReportGridView::ContentColumns() const
{
    return Narrow(showColNum) ? m_nMaxColCount : showColNum;
}

int QMVUIReportGridView::ColumnWidth(int column) const
{
    if (column < 0 || column >= ContentColumns())
        return 0;
    return ValueColumnsWidth(column + 1) - ValueColumnsWidth(column);
}

void QMVUIReportGridView::SetNoStockCodeCol()
{
    m_nCodeFieldWidth = 0;
    m_nLeftViewWidth = m_nameFieldWidth;
}

void QMVUIReportGridView::setShowColNum(int count)
{
    if (count < 0)
        count = kMaxColCount;
    if (!m_ayTitle.empty() && int(m_ayTitle.size()) < count)
        count = int(m_ayTitle.size());
    showColNum = count;
    m_nMaxColCount = count;
    if (m_body)
        m_body->setColCount(count);
    if (m_header)
        m_header->colCount = count;
    // As wide as the columns are drawn, those without a width of their own
    // at the default cell's, so that a list widened to all its columns can
    // scroll its last one whole into view.
    SetCenterViewSize(QSizeF(ContentWidth(m_nMaxColCount), m_nDefaultCellHeight * m_nMaxRowCount));
    setNeedsDisplay();
}

void QMVUIReportGridView::FreshenRow(std::size_t i, QMVGridRow& row, std::size_t first, std::size_t last)
{
    if (row.empty())
        return;
    last = std::min(last, row.size() - 1);
    int listRow = -1;
    int from = std::numeric_limits<int>::max();
    int to = -1;
    for (std::size_t j = first; j <= last; ++j)
        if (row[j].cPending)
        {
            listRow = row[j].nListRow;
            from = std::min(from, int(row[j].nListCol));
            to = std::max(to, int(row[j].nListCol));
        }
    if (listRow < 0)
        return;
    // The cells are formatted from the list's row of the stock the row shows,
    // matched by code and market, since one code can name a Shanghai and a
    // Shenzhen stock: a push re-sorts the list at once, and the grid takes
    // the new page later, so the row the cells were taken from may hold
    // another stock by now. A stock no longer in the list, or not known,
    // leaves its cells blank until the grid takes the page.
    if (m_report)
        listRow = i < m_ayStocks.size() ? m_report->RowOfCode(m_ayStocks[i], listRow) : -1;
    if (m_report && listRow >= 0)
        m_report->FreshenCells(listRow, from, to);
    for (std::size_t j = first; j <= last; ++j)
    {
        if (!row[j].cPending)
            continue;
        const QMVGridData* now = m_report && listRow >= 0 ? m_report->Cell(listRow, row[j].nListCol) : nullptr;
        if (now)
            row[j] = *now;
        else if (m_report)
            row[j].ClearData();
        row[j].cPending = 0;
    }
}

void QMVUIReportGridView::setM_pReportBase(QMVCReportBase* report)
{
    if (report != m_report)
        m_changes = PageChanges{};
    m_report = report;
    if (m_corner)
        m_corner->setM_pReportBase(report);
    if (m_header)
        m_header->setM_pReportBase(report);
}

void QMVUIReportGridView::SizeInfoCells(int gridWidth)
{
    if (m_nMaxColCount > 0 && m_nDefaultCellWidth * m_nMaxColCount < gridWidth)
        m_nDefaultCellWidth = gridWidth / m_nMaxColCount;
    SetCenterViewSize(QSizeF(ContentWidth(m_nMaxColCount), m_nDefaultCellHeight * m_nMaxRowCount));
}

void QMVUIReportGridView::setNewView(const QRect& rect)
{
    setFrame(QRect(0, 0, rect.width(), rect.height()));
    SizeInfoCells(rect.width());
}

void QMVUIReportGridView::setM_bHqInfoList(bool info)
{
    if (!info)
        return;
    m_nMaxRowCount = std::max(int(m_ayGriddata.size()), kMinInfoRows);
    m_nDefaultCellWidth = kInfoCellWidth;
    m_nDefaultCellHeight = kInfoRowHeight;
    m_nTopViewHeight = kInfoRowHeight;
    m_nLeftViewWidth = m_nameFieldWidth;
    SizeInfoCells(width());
    DropPanes();
    selectTableIndex = -1;
    reportType = 0;
    startpos = 0;
    curpos = 0;
    precurpos = -1;
    m_ayNameData.clear();
    m_ayCodeData.clear();
    m_ayStocks.clear();
    m_ayGriddata.clear();
    m_ayTitle.clear();
    InitFrame(frame());
    m_info = true;
}

void QMVUIReportGridView::SetOtherBG(bool light)
{
    setM_bIsOtherBG(light);
    if (m_corner)
        m_corner->setM_bIsOtherBG(light);
    if (m_header)
        m_header->setM_bIsOtherBG(light);
    if (m_column)
        m_column->setM_bIsOtherBG(light);
    if (m_body)
        m_body->setM_bIsOtherBG(light);
}

void QMVUIReportGridView::setNeedsDisplay()
{
    for (QWidget* pane : std::initializer_list<QWidget*>{m_corner, m_header, m_column, m_body})
        if (pane)
            pane->update();
    m_changes = PageChanges{.corner = false, .header = false, .column = false, .body = false, .rows = {}, .cells = {}};
}

void QMVUIReportGridView::RedrawChanges()
{
    if (m_corner && m_changes.corner)
        m_corner->update();
    // The sort marker comes from the model, not from the page.
    if (m_header && (m_changes.header || m_header->SortChanged()))
        m_header->update();
    if (m_column && m_changes.column)
        m_column->update();
    else if (m_column && !m_changes.rows.isEmpty())
        m_column->update(m_changes.rows);
    if (m_body && m_changes.body)
        m_body->update();
    else if (m_body && !m_changes.cells.isEmpty())
        m_body->update(m_changes.cells);
    m_changes = PageChanges{.corner = false, .header = false, .column = false, .body = false, .rows = {}, .cells = {}};
}

void QMVUIReportGridView::setDelegate(OnHQScrollViewSelectDelegate* owner)
{
    m_delegate = owner;
    m_delegateAlive = owner ? owner->AliveToken() : std::weak_ptr<const bool>();
}

OnHQScrollViewSelectDelegate* QMVUIReportGridView::delegate() const
{
    const auto alive = m_delegateAlive.lock();
    return alive && *alive ? m_delegate : nullptr;
}

bool QMVUIReportGridView::Wheel(QPoint delta)
{
    QMVUIScrollView* strip = m_pCenterView();
    if (!strip || delta.isNull())
        return false;
    const QPoint now = strip->contentOffset();
    const QSize content = strip->contentSize();
    const int maxX = std::max(0, content.width() - strip->width());
    const int maxY = std::max(0, RowsEnd() - strip->height());
    if (delta.y() == 0)
    {
        MoveBody(QPoint(std::clamp(now.x() - delta.x(), 0, maxX), now.y()));
        return true;
    }
    const int y = std::clamp(now.y() - delta.y(), 0, maxY);
    if (y != now.y())
    {
        MoveBody(QPoint(now.x(), y));
        return true;
    }
    // Rolling on at an end turns the page as a pull past it does, once for a
    // burst of notches.
    if (!m_wheelTurn.isActive())
    {
        m_wheelEvent = delta.y() < 0 ? qmv::kArrowDown : qmv::kArrowUp;
        m_wheelTurn.start(kTurnDelayMs, false);
    }
    return true;
}

void QMVUIReportGridView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 3 : event->pixelDelta();
    if (Wheel(delta))
        event->accept();
    else
        QMVUIBaseGridView::wheelEvent(event);
}

bool QMVUIReportGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
    {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return event->isAccepted();
    }
    return QMVUIBaseGridView::eventFilter(watched, event);
}

void QMVUIReportGridView::keyPressEvent(QKeyEvent* event)
{
    // The page events are named after swipes: a swipe to the left (37) shows
    // the columns further right. The keys name the way the view moves, so
    // Right shows the columns to the right and Left those to the left.
    int code = qmv::arrowCode(event->key());
    if (code == qmv::kArrowLeft)
        code = qmv::kArrowRight;
    else if (code == qmv::kArrowRight)
        code = qmv::kArrowLeft;
    if (code == qmv::kArrowNone)
    {
        QMVUIBaseGridView::keyPressEvent(event);
        return;
    }
    OnPageEvent(code, true);
    event->accept();
}
