/*
 * Draws a table in four panes: corner, header row, first column and cells. InitFrame makes the
 * panes, so texts set before it reach none of them. Header and cells read one width array, which
 * the grid measures as titles and rows arrive. A tap in the cells goes to the first column, from
 * there to the grid and on to its owner; a tap in the first column marks the row in the cells and
 * then takes the same way up. Both panes keep their own mark, so a selection from outside has to
 * set the two together.
 */
#include "screens/trade/QMVUITradeGridView.h"

#include "foundation/QMVVugColor.h"
#include "ui/QMVUIGlobals.h"
#include "ui/grids/QMVUIScrollView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr int kDefaultWidth = 84;
constexpr int kRowHeight = 34;
constexpr int kFirstColWidth = 90;
constexpr int kMinCols = 11;
constexpr int kMeasureLimit = 1000;
// Room between the texts of two neighbouring columns, which otherwise run
// into each other when both fill their cells ("1500000.001500000.00").
constexpr int kCellGap = 8;

// The colours the two tables share: the chosen row's blue, the lines and
// the text of the white skin.
constexpr int kDarkSelection = 0x1B2F4B;
constexpr int kDarkLine = 0x353535;
constexpr int kWhiteSelection = 0xE3EDFA;
constexpr int kWhiteLine = 0xA4A4A4;
constexpr int kWhiteText = 0x383838;
// A profit or loss cell, by its sign.
constexpr int kProfit = 0xE81E1E;
constexpr int kLoss = 0x00B03C;

QColor Colour(int rgb)
{
    return colorByCOLORREF(uint32_t(rgb));
}

QFont GridFont()
{
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

// The width of column c: its entry, or the default beyond the array.
int WidthOf(const std::vector<int>* widths, int column, int fallback)
{
    return widths && column >= 0 && column < int(widths->size()) ? (*widths)[std::size_t(column)] : fallback;
}

// Draws a text centred in its cell, wrapping by character, moved down to
// the middle of the row.
void DrawCellText(QPainter& painter, QRect cell, const QString& text)
{
    // The text is measured first and the cell moved by half the space left: text 18 high in a row
    // of 34 moves down by 8. Text that wraps to more than the row's height gives a negative shift
    // and starts above the row.
    const QRect measured = painter.fontMetrics().boundingRect(QRect(0, 0, cell.width(), cell.height()),
                                                              Qt::TextWrapAnywhere | Qt::AlignHCenter, text);
    cell.translate(0, qRound((cell.height() - measured.height()) / 2.0));
    painter.drawText(cell, Qt::TextWrapAnywhere | Qt::AlignHCenter | Qt::AlignTop, text);
}

} // namespace

QMVTradeGridColours QMVTradeGridColours::Current()
{
    // The chosen row is blue, as in the quote lists: grey bands left the red
    // and green figures hard to read.
    if (g_nQMVBlackTitle == 1)
        return {.background = 0x000000,
                .selected = kDarkSelection,
                .horizontal = kDarkLine,
                .vertical = kDarkLine,
                .evenText = QMVColour::DarkLabel,
                .oddText = QMVColour::Red,
                .headerBackground = 0x1F1F1F,
                .headerSeparator = kDarkLine,
                .headerText = QMVColour::DarkLabel,
                .titleSelected = kDarkSelection,
                .titleText = 0xFED000};
    return {.background = 0xF3F3F3,
            .selected = kWhiteSelection,
            .horizontal = 0xD6D6D6,
            .vertical = kWhiteLine,
            .evenText = kWhiteText,
            .oddText = 0x850C04,
            .headerBackground = 0xECECEC,
            .headerSeparator = kWhiteLine,
            .headerText = kWhiteText,
            .titleSelected = kWhiteSelection,
            .titleText = kWhiteText};
}

// ---------------------------------------------------------------- cells

QMVINGridView::QMVINGridView(QWidget* parent)
    : QWidget(parent)
{
    storeTaps.reserve(10);
}

// Only the first row is counted and held between 11 and kMaxCols; the titles can then raise the
// result. A first row of 8 with 13 titles gives 13, and an empty list without titles still gets 11
// columns.
int QMVINGridView::ColumnCount() const
{
    int count = stringArray.empty() ? 0 : int(stringArray.front().size());
    count = std::clamp(count, kMinCols, QMVUITradeGridView::kMaxCols);
    return std::max(count, titleCount);
}

QColor QMVINGridView::CellColour(const QStringList& row, int column) const
{
    const QMVTradeGridColours colours = QMVTradeGridColours::Current();
    // The sign in one column colours the whole row: with index 3 and "-12.50" there, all its cells
    // take the loss colour, while "0.00" counts as profit. An index below 1 turns this off, and a
    // row too short to have that column falls back to colours alternating by column.
    if (m_nYinKuiIndex >= 1 && m_nYinKuiIndex < row.size())
        return row[m_nYinKuiIndex].startsWith(QLatin1Char('-')) ? Colour(kLoss) : Colour(kProfit);
    return Colour(column % 2 == 0 ? colours.evenText : colours.oddText);
}

// The layers go from back to front: ground, chosen rows, lines, then text. Filling the chosen rows
// any later would cover their lines or figures.
void QMVINGridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QMVTradeGridColours colours = QMVTradeGridColours::Current();
    const int cols = ColumnCount();
    int W = 0;
    for (int c = 0; c < cols; ++c)
        W += WidthOf(ayColWidth, c, cellWidth);
    const int rows = maxShowRows;
    painter.fillRect(QRect(0, 0, W, kRowHeight * rows), Colour(colours.background));
    // With data but no pick yet, row 0 shows chosen.
    std::vector<int> marked = storeTaps;
    if (marked.empty() && !stringArray.empty())
        marked.push_back(0);
    // Only a row that holds data shows chosen: an empty list marks none.
    for (int i : marked)
        if (i < int(stringArray.size()))
            painter.fillRect(QRect(0, kRowHeight * i, W, kRowHeight), Colour(colours.selected));
    // Line k lies on the last pixel of the row above it: k = 1 gives y = 33, and k = 0 gives -1,
    // outside the widget.
    for (int k = 0; k <= rows; ++k)
        painter.fillRect(QRect(0, -1 + kRowHeight * k, W, 1), Colour(colours.horizontal));
    int x = 0;
    painter.fillRect(QRectF(0, 0, 0.5, kRowHeight * rows), Colour(colours.vertical));
    for (int c = 0; c < cols; ++c)
    {
        x += WidthOf(ayColWidth, c, cellWidth);
        painter.fillRect(QRectF(x - 0.5, 0, 0.5, kRowHeight * rows), Colour(colours.vertical));
    }

    painter.setFont(GridFont());
    const int shown = std::min(int(stringArray.size()), maxShowRows);
    for (int r = 0; r < shown; ++r)
    {
        const QStringList& row = stringArray[std::size_t(r)];
        int cx = 0;
        int width = WidthOf(ayColWidth, 0, cellWidth);
        for (int c = 0; c < row.size(); ++c)
        {
            painter.setPen(CellColour(row, c));
            DrawCellText(painter, QRect(cx, kRowHeight * r, width, kRowHeight), row[c]);
            // cx advances by the current cell's width before the next width is read: with widths
            // 120 and 84, column 1 starts at 120 and is 84 wide.
            if (ayColWidth && c + 1 < int(ayColWidth->size()))
            {
                cx += width;
                width = (*ayColWidth)[std::size_t(c) + 1];
            }
            else
            {
                cx += cellWidth;
            }
        }
    }
}

// Finds the row under y, updates the picks and tells the delegate. Both bounds are strict, so a y
// of exactly 34 belongs to no row, and the delegate then gets the unchanged picks. The row current
// before the tap stays in preIndexRow, which mouseDoubleClickEvent compares after the call.
void QMVINGridView::TapAt(int y, int tapCount)
{
    preIndexRow = indexRow;
    for (int r = 0; r < int(stringArray.size()); ++r)
    {
        if (!(kRowHeight * r < y && y < kRowHeight * (r + 1)))
            continue;
        // With several rows allowed, only a double tap changes the picks, and it toggles: a row
        // already picked is taken out, another is added at the end. The picks thus keep their
        // order, and the first column follows the first of them.
        if (MulitSelect)
        {
            if (tapCount != 2)
                break;
            indexRow = r;
            const auto it = std::find(storeTaps.begin(), storeTaps.end(), r);
            if (it != storeTaps.end())
            {
                storeTaps.erase(it);
                update();
                if (delegate)
                    delegate->tapOnviewSelectRow(&storeTaps);
                return;
            }
            storeTaps.push_back(r);
        }
        else
        {
            indexRow = r;
            storeTaps = {r};
        }
        break;
    }
    if (delegate)
        delegate->tapOnviewSelectRow(&storeTaps);
    if (indexRow != preIndexRow)
        update();
}

// Marks a row chosen elsewhere, in the first column or by the grid. The delegate is not told,
// since the first column would then be called back for the row it has just passed on. Only the
// first entry is taken, and an empty list changes nothing.
void QMVINGridView::DoselectRow(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    storeTaps.clear();
    preIndexRow = indexRow;
    indexRow = rows.front();
    storeTaps.push_back(indexRow);
    update();
}

void QMVINGridView::mouseReleaseEvent(QMouseEvent* event)
{
    TapAt(int(event->position().y()), 1);
}

// Qt sends the first click's release before this event, so the row is already current: that click
// sets indexRow to 4, TapAt copies 4 into preIndexRow, and the equal values let the double click
// through as 2 clicks.
void QMVINGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    TapAt(int(event->position().y()), 2);
    if (delegate && indexRow == preIndexRow)
        delegate->tapOnviewSelectRow(&storeTaps, 2);
}

// ---------------------------------------------------------------- header

QMVINHeaderView::QMVINHeaderView(QWidget* parent)
    : QWidget(parent)
{
}

int QMVINHeaderView::ColumnCount() const
{
    return std::min(std::max(kMinCols, int(ayHeaderString.size())), QMVUITradeGridView::kMaxCols);
}

void QMVINHeaderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QMVTradeGridColours colours = QMVTradeGridColours::Current();
    const int cols = ColumnCount();
    int W = 0;
    for (int c = 0; c < cols; ++c)
        W += WidthOf(ayColWidth, c, cellWidth);
    const int H = height();
    painter.fillRect(QRect(0, 0, W, H), Colour(colours.headerBackground));
    int x = 0;
    painter.fillRect(QRectF(0, 0, 0.5, H), Colour(colours.headerSeparator));
    for (int c = 0; c < cols; ++c)
    {
        x += WidthOf(ayColWidth, c, cellWidth);
        painter.fillRect(QRectF(x - 0.5, 0, 0.5, H), Colour(colours.headerSeparator));
    }
    painter.setFont(GridFont());
    painter.setPen(Colour(colours.headerText));
    int cx = 0;
    int width = WidthOf(ayColWidth, 0, cellWidth);
    for (int i = 0; i < ayHeaderString.size(); ++i)
    {
        DrawCellText(painter, QRect(cx, 0, width, H), ayHeaderString[i]);
        if (ayColWidth && i + 1 < int(ayColWidth->size()))
        {
            cx += width;
            width = (*ayColWidth)[std::size_t(i) + 1];
        }
        else
        {
            cx += cellWidth;
        }
    }
}

// ---------------------------------------------------------------- first column

QMVINTitleView::QMVINTitleView(QWidget* parent)
    : QWidget(parent)
{
}

void QMVINTitleView::setAyTitleString(const QStringList& titles)
{
    ayTitleString = titles;
    drawLabelInView();
    update();
}

QLabel* QMVINTitleView::RowLabel(int row) const
{
    return row >= 0 && row < int(m_labels.size()) ? m_labels[std::size_t(row)] : nullptr;
}

void QMVINTitleView::CreateTextView()
{
    // The labels are made once, as many as maxShowRows at that moment, and then reused:
    // drawLabelInView only fills, shows or hides them.
    if (m_nInitLable)
        return;
    m_nInitLable = true;
    const QMVTradeGridColours colours = QMVTradeGridColours::Current();
    for (int i = 0; i < maxShowRows; ++i)
    {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(0, cellHeight * i, kFirstColWidth, cellHeight);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(GridFont());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Colour(colours.titleText));
        label->setPalette(palette);
        label->hide();
        m_labels.push_back(label);
    }
}

void QMVINTitleView::drawLabelInView()
{
    CreateTextView();
    const int shown = std::min(int(ayTitleString.size()), maxShowRows);
    for (int i = 0; i < int(m_labels.size()); ++i)
    {
        QLabel* label = m_labels[std::size_t(i)];
        if (i < shown)
        {
            // A caption wider than the column is drawn smaller to fit.
            QFont font = GridFont();
            // The size starts from 16 pixels each time, so a label that held a long title grows
            // back for a short one. It drops by one until the text fits 86 of the column's 90, and
            // stops at 9 even if the text is still too wide.
            const QString& text = ayTitleString[i];
            while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > kFirstColWidth - 4)
                font.setPixelSize(font.pixelSize() - 1);
            label->setFont(font);
            label->setText(text);
            label->show();
        }
        else
        {
            label->clear();
            label->hide();
        }
    }
}

void QMVINTitleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QMVTradeGridColours colours = QMVTradeGridColours::Current();
    painter.fillRect(QRect(0, 0, kFirstColWidth, cellHeight * maxShowRows), Colour(colours.headerBackground));
    if (ayTitleString.isEmpty())
        return;
    // Nothing picked yet means row 0, as in the cells; here the default is also stored.
    if (selectRow.empty())
        selectRow.push_back(0);
    for (int i : selectRow)
        painter.fillRect(QRect(2, cellHeight * i, 89, 33), Colour(colours.titleSelected));
}

// A row is reported only when it differs from the current one. The cells are marked before the
// delegate is told, so an owner reacting to the call finds both panes on the same row.
void QMVINTitleView::TapAt(int y)
{
    if (ayTitleString.isEmpty())
        return;
    preIndexRow = curIndexRow;
    bool changed = false;
    for (int r = 0; r < ayTitleString.size(); ++r)
    {
        if (cellHeight * r < y && y < cellHeight * (r + 1))
        {
            curIndexRow = r;
            changed = r != preIndexRow;
            selectRow = {r};
        }
    }
    if (!changed)
        return;
    if (inScrollView)
        inScrollView->DoselectRow(selectRow);
    update();
    if (delegate)
        delegate->OnSelectLine(this, curIndexRow);
}

void QMVINTitleView::mouseReleaseEvent(QMouseEvent* event)
{
    TapAt(int(event->position().y()));
}

// Takes the picks from TapAt in the cells. With several the first counts, and with none row 0, the
// row the cells then show as chosen. A tap on the row already current ends here without a report.
void QMVINTitleView::tapOnviewSelectRow(const std::vector<int>* rows)
{
    int k = rows && !rows->empty() ? rows->front() : -1;
    k = std::max(k, 0);
    selectRow = {k};
    preIndexRow = curIndexRow;
    if (curIndexRow == k)
        return;
    curIndexRow = k;
    update();
    if (delegate)
        delegate->OnSelectLine(this, k);
}

void QMVINTitleView::tapOnviewSelectRow(int row)
{
    preIndexRow = curIndexRow;
    curIndexRow = row;
    if (preIndexRow == curIndexRow)
        return;
    update();
    if (delegate)
        delegate->OnSelectLine(this, row);
}

// One click on a new row moves the mark and reports it; two clicks on the current row report
// without moving. Other combinations stay silent, so a double click gets through only once the tap
// before it has made its row current.
void QMVINTitleView::tapOnviewSelectRow(const std::vector<int>* rows, int clicks)
{
    int k = rows && !rows->empty() ? rows->front() : -1;
    k = std::max(k, 0);
    selectRow = {k};
    if (clicks == 1 && curIndexRow != k)
    {
        curIndexRow = k;
        update();
        if (delegate)
            delegate->OnSelectLine(this, k, 1);
    }
    else if (clicks == 2 && curIndexRow == k && delegate)
    {
        delegate->OnSelectLine(this, k, 2);
    }
}

// ---------------------------------------------------------------- corner

QMVINTopLeftView::QMVINTopLeftView(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(GridFont());
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Colour(QMVTradeGridColours::Current().titleText));
    m_label->setPalette(palette);
    // A plain child widget paints its palette's window colour only with this set; otherwise the
    // corner would show what lies behind it.
    setAutoFillBackground(true);
    palette = this->palette();
    palette.setColor(QPalette::Window, Colour(QMVTradeGridColours::Current().headerBackground));
    setPalette(palette);
}

void QMVINTopLeftView::setNsTitle(const QString& title)
{
    m_nsTitle = title;
    m_label->setText(title);
}

void QMVINTopLeftView::resizeEvent(QResizeEvent*)
{
    m_label->setGeometry(rect());
}

// ---------------------------------------------------------------- grid

QMVUITradeGridView::QMVUITradeGridView(QWidget* parent)
    : QMVUIBaseGridView(parent)
{
}

void QMVUITradeGridView::InitSizeAndStyle()
{
    QMVUIBaseGridView::InitSizeAndStyle();
    maxShowRows = 10;
    maxShowCols = kMaxCols;
    m_nTopViewHeight = kRowHeight;
    m_nLeftViewWidth = kFirstColWidth;
    m_nDefaultCellWidth = kDefaultWidth;
    m_nDefaultCellHeight = kRowHeight;
    // Eleven columns of 84 and ten rows of 34, the size before any text is measured.
    m_szCenterViewSize = QSizeF(924, 340);
    m_ayColWidth.assign(kMaxCols, kDefaultWidth);
    calcWidthTimes = 0;
    // The owner is dropped here, so it has to be set after this call.
    m_delegate.Clear();
    m_nMaxCalcWidth = 924;
}

// The base runs first because the panes are placed inside its views. Each pane is made once, and
// only if its view exists, so a later call with another frame does not make them again.
void QMVUITradeGridView::InitFrame(const QRect& frame)
{
    QMVUIBaseGridView::InitFrame(frame);
    const QSize content = m_szCenterViewSize.toSize();
    if (!m_pINTopLeftView && m_pTopLeftView())
    {
        m_pINTopLeftView = new QMVINTopLeftView(m_pTopLeftView());
        m_pINTopLeftView->setGeometry(0, 0, kFirstColWidth, kRowHeight);
        m_pINTopLeftView->show();
    }
    if (!m_pINHeaderView && m_pTopView())
    {
        m_pINHeaderView = new QMVINHeaderView(m_pTopView()->contentView());
        m_pINHeaderView->setGeometry(0, 0, content.width(), kRowHeight);
        // This points at the grid's own array: new widths reach header and cells without being
        // handed over, and the array has to outlive both.
        m_pINHeaderView->ayColWidth = &m_ayColWidth;
        m_pINHeaderView->show();
    }
    if (!m_pINTitleView && m_pLeftView())
    {
        m_pINTitleView = new QMVINTitleView(m_pLeftView()->contentView());
        m_pINTitleView->setGeometry(0, 0, kFirstColWidth, content.height());
        m_pINTitleView->delegate = this;
        m_pINTitleView->setMaxShowRows(maxShowRows);
        m_pINTitleView->show();
    }
    if (!m_pINGridView && m_pCenterView())
    {
        m_pINGridView = new QMVINGridView(m_pCenterView()->contentView());
        m_pINGridView->setGeometry(0, 0, content.width(), content.height());
        m_pINGridView->maxShowRows = maxShowRows;
        m_pINGridView->ayColWidth = &m_ayColWidth;
        // The first column has to exist by now to receive the cells' taps. The link back,
        // inScrollView, lets it mark their rows.
        m_pINGridView->delegate = m_pINTitleView;
        m_pINGridView->show();
        if (m_pINTitleView)
            m_pINTitleView->inScrollView = m_pINGridView;
    }
}

bool QMVUITradeGridView::SetCenterViewSize(QSizeF size)
{
    if (!QMVUIBaseGridView::SetCenterViewSize(size))
        return false;
    const int w = int(size.width());
    const int h = int(size.height());
    if (m_pINTopLeftView)
        m_pINTopLeftView->setGeometry(0, 0, kFirstColWidth, kRowHeight);
    if (m_pINHeaderView)
        m_pINHeaderView->setGeometry(0, 0, w, kRowHeight);
    if (m_pINTitleView)
        m_pINTitleView->setGeometry(0, 0, kFirstColWidth, h);
    if (m_pINGridView)
        m_pINGridView->setGeometry(0, 0, w, h);
    return true;
}

void QMVUITradeGridView::setMaxShowRows(int rows)
{
    QMVUIBaseGridView::setMaxShowRows(rows);
    if (m_pINTitleView)
    {
        m_pINTitleView->setMaxShowRows(rows);
        m_pINTitleView->update();
    }
    if (m_pINGridView)
    {
        m_pINGridView->maxShowRows = rows;
        m_pINGridView->update();
    }
    // The height follows the rows, 680 for 20 of them, while the width stays.
    SetCenterViewSize(QSizeF(m_szCenterViewSize.width(), kRowHeight * rows));
}

void QMVUITradeGridView::OnPageBack()
{
    QMVUIBaseGridView::OnPageBack();
    if (auto* owner = m_delegate.Get())
        owner->OnTurnPageBack();
}

void QMVUITradeGridView::OnPageNext()
{
    QMVUIBaseGridView::OnPageNext();
    if (auto* owner = m_delegate.Get())
        owner->OnTurnPageNext();
}

void QMVUITradeGridView::setTopLeftString(const QString& text)
{
    topLeftString = text;
    if (m_pINTopLeftView)
        m_pINTopLeftView->setNsTitle(text);
}

int QMVUITradeGridView::MeasureWidth(const QString& text)
{
    const QFontMetrics metrics(GridFont());
    const QRect box = metrics.boundingRect(QRect(0, 0, kMeasureLimit, 100), Qt::TextWrapAnywhere, text);
    return std::min(box.width(), kMeasureLimit);
}

// Titles and rows arrive in two calls, which calcWidthTimes pairs in either order: the first
// starts the widths anew, the second only widens them and brings the count back to 0. A title of
// 60 becomes 68 with the gap and is raised to 84; a figure of 100 then widens the column to 108.
// An empty list still counts as a call, so a load has to set both once.
void QMVUITradeGridView::WidthPass(const std::vector<QStringList>& rows, int lastCount)
{
    const bool fresh = calcWidthTimes == 0;
    calcWidthTimes = fresh ? 1 : 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        // In a fresh pass only row 0 overwrites the old widths; the rows after it must widen, or
        // the last one alone would decide.
        const bool widen = !fresh || r > 0;
        const QStringList& row = rows[r];
        for (int c = 0; c < row.size() && c < int(m_ayColWidth.size()); ++c)
        {
            const int measured = std::min(MeasureWidth(row[c]) + kCellGap, kMeasureLimit);
            int& width = m_ayColWidth[std::size_t(c)];
            width = widen ? std::max(width, measured) : measured;
            width = std::max(width, m_nDefaultCellWidth);
        }
    }
    FitShownColumns(lastCount);
    m_nMaxCalcWidth = GetColWidth(&m_ayColWidth, std::max(lastCount, kMinCols), m_nDefaultCellWidth);
}

// In a grid 320 wide the pane is 230: two columns of 84 fit whole and leave 62, so each grows by
// 31 to 115 and the third starts exactly at 230. With widths of 150 and 84, only the first fits;
// the 80 left is more than half of 150, and the widths stay as measured.
void QMVUITradeGridView::FitShownColumns(int count)
{
    const int pane = width() - m_nLeftViewWidth;
    const int n = std::min(count, int(m_ayColWidth.size()));
    int whole = 0;
    int used = 0;
    while (whole < n && used + m_ayColWidth[std::size_t(whole)] <= pane)
        used += m_ayColWidth[std::size_t(whole++)];
    // All columns in view, none whole, or the edge already on a column's
    // end: nothing is cut at rest.
    if (whole == 0 || whole == n || used == pane)
        return;
    // The columns in view at rest share the rest of the pane, so that the
    // next one starts at its edge instead of showing a cut title; at most by
    // half their width, else they stay as measured.
    const int extra = pane - used;
    if (extra * 2 > used)
        return;
    // Pixels that do not divide evenly go to the leftmost columns, one each: 63 over two columns
    // gives 32 and 31.
    for (int c = 0; c < whole; ++c)
        m_ayColWidth[std::size_t(c)] += extra / whole + (c < extra % whole ? 1 : 0);
}

void QMVUITradeGridView::setAyGridString(const std::vector<QStringList>& rows)
{
    ayGridString = rows;
    if (m_pINGridView)
        m_pINGridView->setStringArray(rows);
    // The last row that is not empty gives the number of columns to fit. Without one it stays 0,
    // and FitShownColumns leaves the widths alone.
    int last = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (!it->isEmpty())
        {
            last = int(it->size());
            break;
        }
    WidthPass(rows, last);
}

void QMVUITradeGridView::setAyHeaderString(const QStringList& titles)
{
    ayHeaderString = titles;
    if (m_pINHeaderView)
        m_pINHeaderView->ayHeaderString = titles;
    // The cells then draw a column for each title even without data; the cap keeps the count
    // within the width array.
    if (m_pINGridView)
        m_pINGridView->titleCount = std::min(int(titles.size()), kMaxCols);
    WidthPass({titles}, int(titles.size()));
}

void QMVUITradeGridView::setAyTitleString(const QStringList& titles)
{
    ayTitleString = titles;
    if (m_pINTitleView)
        m_pINTitleView->setAyTitleString(titles);
}

void QMVUITradeGridView::setYinKuiIndex(int index)
{
    if (m_pINGridView)
        m_pINGridView->m_nYinKuiIndex = index;
}

// The marks of both panes return to row 0 without a report to the owner, and the texts stay until
// the setters replace them.
void QMVUITradeGridView::ClearSubViewArray()
{
    // The first column's own mark goes back with the list: a later tap on
    // the row chosen before is then a change and is reported.
    if (m_pINTitleView)
    {
        m_pINTitleView->selectRow = {0};
        m_pINTitleView->curIndexRow = 0;
        m_pINTitleView->preIndexRow = -1;
        m_pINTitleView->update();
    }
    if (m_pINGridView)
    {
        m_pINGridView->storeTaps = {0};
        m_pINGridView->indexRow = 0;
        m_pINGridView->preIndexRow = -1;
        m_pINGridView->update();
    }
}

// Both panes are set directly, because going through a tap would report the row back to the owner.
// A negative row is ignored.
void QMVUITradeGridView::SelectRow(int row)
{
    if (row < 0)
        return;
    if (m_pINTitleView)
    {
        m_pINTitleView->selectRow = {row};
        m_pINTitleView->curIndexRow = row;
        m_pINTitleView->preIndexRow = -1;
        m_pINTitleView->update();
    }
    if (m_pINGridView)
        m_pINGridView->DoselectRow({row});
}

void QMVUITradeGridView::setNeedsDisplay()
{
    update();
    for (QWidget* pane : std::initializer_list<QWidget*>{m_pINGridView, m_pINTitleView, m_pINHeaderView})
        if (pane)
            pane->update();
}

int QMVUITradeGridView::GetTitleArrayCount() const
{
    return m_pINHeaderView ? m_pINHeaderView->GetTitleArrayCount() : 0;
}

// An entry of 0 or less counts as the default, and columns past the array's end add nothing:
// widths 100, 0 and 90 with a default of 84 give 274, for a count of 3 as for 11.
int QMVUITradeGridView::GetColWidth(const std::vector<int>* widths, int count, int defWidth)
{
    if (!widths)
        return 0;
    int sum = 0;
    const int n = std::min(count, int(widths->size()));
    for (int c = 0; c < n; ++c)
        sum += (*widths)[std::size_t(c)] > 0 ? (*widths)[std::size_t(c)] : defWidth;
    return sum;
}

// The grid puts itself in the sender's place, so an owner of several grids can tell which one was
// tapped without knowing the panes.
void QMVUITradeGridView::OnSelectLine(QObject* /*sender*/, int row)
{
    if (auto* owner = m_delegate.Get())
        owner->OnSelectLine(this, row);
}

void QMVUITradeGridView::OnSelectLine(QObject* /*sender*/, int row, int clicks)
{
    if (auto* owner = m_delegate.Get())
        owner->OnSelectLine(this, row, clicks);
}
