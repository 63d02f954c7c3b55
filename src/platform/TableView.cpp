/*
 * Shows a source's rows as cell widgets stacked in the content of a scroll view. A reload only
 * marks the rows stale: buildRows remakes them at once in a visible table, otherwise when a query,
 * a layout or the show first reaches ensureRows. There attach wires a cell's taps, swipes and
 * delete button, and layoutRows then positions everything. Paths tie the cells to the selection,
 * the open delete button and the drag, so code that adds or takes out cells has to run renumber
 * before layoutRows.
 */
#include "platform/TableView.h"

#include "platform/Gestures.h"
#include "platform/PanelButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <utility>

namespace qmv
{

namespace
{

constexpr int kPad = 12;
constexpr int kDeleteWidth = 72;
constexpr int kHandleWidth = 40;
// layoutRows looks the two controls up by these object names, and eventFilter recognises a handle
// by its name.
const char* const kDeleteName = "qmvDelete";
const char* const kHandleName = "qmvMove";

// The red button that deletes a row.
class DeleteButton : public QAbstractButton
{
public:
    explicit DeleteButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        setObjectName(kDeleteName);
        setText(QStringLiteral("删除"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), PanelColors::of(this).danger);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    // The second press of a double click arrives as this event. Accepting it without pressing the
    // button keeps a double click to one clicked signal.
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
};

// Three bars a row is dragged by.
class MoveHandle : public QWidget
{
public:
    explicit MoveHandle(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(kHandleName);
        setProperty("qmvNoDrag", true);
        setCursor(Qt::SizeVerCursor);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(PanelColors::of(this).dimText, 2));
        const int cx = width() / 2;
        const int cy = height() / 2;
        for (int dy : {-5, 0, 5})
            p.drawLine(cx - 9, cy + dy, cx + 9, cy + dy);
    }
};

// Plain text format shows markup in a row's data literally, and mouse transparency lets a tap on a
// label reach the cell beneath it.
QLabel* plainLabel(QWidget* parent, QPalette::ColorRole role)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(role);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

TableCell::TableCell(Style style, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
    , m_text(plainLabel(this, QPalette::Text))
    , m_detail(plainLabel(this, QPalette::PlaceholderText))
{
    setAutoFillBackground(false);
    // The detail label exists in every style, so detailLabel() is usable even where it is hidden.
    if (style == Style::Default)
        m_detail->hide();
    if (style == Style::Value)
        m_detail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TableCell::setAccessory(QWidget* accessory)
{
    delete m_accessory;
    m_accessory = accessory;
    if (accessory)
    {
        accessory->setParent(this);
        // Giving a widget a new parent hides it, so it has to be shown again.
        if (accessory->isHidden())
            accessory->show();
    }
    layoutContent(rect().adjusted(0, 0, -m_reserveRight, 0));
}

void TableCell::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void TableCell::resizeEvent(QResizeEvent*)
{
    layoutContent(rect().adjusted(0, 0, -m_reserveRight, 0));
}

// Places the accessory first and gives the labels what is left. In an area 320 wide and 44 high,
// inner spans x 12 to 307; a 50 by 30 accessory takes 258 to 307, and after the gap of 8 the
// labels end at 249.
void TableCell::layoutContent(const QRect& area)
{
    QRect inner = area.adjusted(kPad, 0, -kPad, 0);
    if (m_accessory)
    {
        const QSize size = m_accessory->sizeHint().boundedTo(inner.size());
        // QRect::right() is the last pixel inside the rectangle, hence the + 1.
        m_accessory->setGeometry(inner.right() - size.width() + 1, inner.center().y() - size.height() / 2, size.width(),
                                 size.height());
        inner.setRight(inner.right() - size.width() - 8);
    }
    switch (m_style)
    {
    case Style::Default:
        m_text->setGeometry(inner);
        break;
    case Style::Subtitle:
        m_text->setGeometry(inner.left(), inner.top() + 2, inner.width(), inner.height() / 2);
        m_detail->setGeometry(inner.left(), inner.center().y(), inner.width(), inner.height() / 2 - 2);
        break;
    case Style::Value:
        m_text->setGeometry(inner.left(), inner.top(), inner.width() / 2, inner.height());
        m_detail->setGeometry(inner.center().x(), inner.top(), inner.width() / 2, inner.height());
        break;
    }
}

void TableCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const PanelColors c = PanelColors::of(this);
    QColor fill = c.panel;
    if (m_selected)
    {
        fill = c.accent;
        fill.setAlpha(60);
        // The tint is translucent and the cell does not fill its own background, so the panel
        // colour goes underneath first.
        p.fillRect(rect(), c.panel);
    }
    p.fillRect(rect(), fill);
    p.setPen(c.divider);
    p.drawLine(kPad, height() - 1, width(), height() - 1);
}

TableView::TableView(QWidget* parent)
    : ScrollView(parent)
    , m_content(new QWidget)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(m_content);
    m_content->setAutoFillBackground(false);
}

void TableView::setSource(TableSource* source)
{
    m_source = source;
    reloadData();
}

void TableView::reloadData()
{
    m_rowsStale = true;
    if (isVisible())
        buildRows();
}

void TableView::layoutIfNeeded()
{
    ensureRows();
}

// The const queries build waiting rows through here, so the cast treats the rows as a cache filled
// on demand.
void TableView::ensureRows() const
{
    if (m_rowsStale)
        const_cast<TableView*>(this)->buildRows();
}

void TableView::buildRows()
{
    // Cleared before anything else: the source calls and cellAt below can come back to ensureRows,
    // which would otherwise start buildRows again from inside itself.
    m_rowsStale = false;
    for (Section& s : m_sections)
    {
        delete s.header;
        for (TableCell* cell : s.cells)
        {
            // A cell may be running its own handler: it goes later. One that
            // was never styled leaves the tree at once, so that nothing styles
            // it on the way out; the table still owns it.
            cell->hide();
            if (!cell->testAttribute(Qt::WA_WState_Polished))
            {
                cell->setParent(nullptr);
                // Without a parent the cell would outlive a table destroyed before the deferred
                // deletion runs. With the cell as context, the connection goes away if the cell is
                // deleted first.
                connect(this, &QObject::destroyed, cell, [cell] { delete cell; });
            }
            cell->deleteLater();
        }
    }
    m_sections.clear();
    // An open delete button or a drag is held as a path, which after a reload could name a
    // different row.
    m_confirming.reset();
    m_moving.reset();
    if (m_source)
    {
        // A negative count is taken as zero; cast to size_t it would ask for an enormous vector.
        const int sections = std::max(0, m_source->numberOfSections(*this));
        m_sections.resize(static_cast<size_t>(sections));
        for (int s = 0; s < sections; ++s)
        {
            const QString title = m_source->titleForHeader(*this, s);
            if (!title.isEmpty())
            {
                auto* header = plainLabel(m_content, QPalette::PlaceholderText);
                header->setText(title);
                header->setIndent(kPad);
                if (header->isHidden())
                    header->show();
                m_sections[s].header = header;
            }
            const int rows = std::max(0, m_source->numberOfRows(*this, s));
            for (int r = 0; r < rows; ++r)
            {
                TableCell* cell = m_source->cellForRow(*this, {s, r});
                // A null cell becomes an empty one, so that positions in the vector keep matching
                // the source's row numbers.
                if (!cell)
                    cell = new TableCell;
                attach(cell, {s, r});
                m_sections[s].cells.push_back(cell);
            }
        }
    }
    // The selection survives a reload by position, not by content. With row 5 selected, a reload
    // to 4 rows drops it, while a reload to 10 highlights whatever is now row 5. Neither case
    // notifies the source.
    if (m_selected && !cellAt(*m_selected))
        m_selected.reset();
    if (m_selected)
        cellAt(*m_selected)->setSelected(true);
    layoutRows();
    // Until the rows are on show the scroll range is not known: the scroll
    // waits for the show.
    if (m_content->isVisible())
        scrollPending();
}

void TableView::scrollPending()
{
    // Emptied before the scroll, so one request is served once even though both buildRows and
    // showEvent come here.
    if (const std::optional<IndexPath> scroll = std::exchange(m_pendingScroll, std::nullopt))
        scrollToRow(*scroll);
}

// The handlers read cell->m_path when they run instead of capturing path, because renumber changes
// it as rows are deleted or moved.
void TableView::attach(TableCell* cell, IndexPath path)
{
    cell->setParent(m_content);
    cell->m_path = path;
    auto* del = new DeleteButton(cell);
    connect(del, &QAbstractButton::clicked, this, [this, cell] { requestDelete(cell->m_path); });
    new MoveHandle(cell); // its drags reach eventFilter through the scroll view's watch
    auto* gestures = new Gestures(cell);
    gestures->onTap = [this, cell](QPoint)
    {
        // While a delete button is open, a tap on any row only closes it and selects nothing.
        if (m_confirming)
        {
            showDelete(std::nullopt);
            return;
        }
        // The selection changes first, so the source already sees it in its callback. If that
        // callback reloads the table, this cell is merely queued for deletion and its path can
        // still be read for the signal.
        selectRow(cell->m_path);
        if (m_source)
            m_source->didSelectRow(*this, cell->m_path);
        emit rowSelected(cell->m_path);
    };
    gestures->onDoubleTap = [this, cell](QPoint)
    {
        if (m_source)
            m_source->didDoubleTapRow(*this, cell->m_path);
    };
    gestures->onSwipe = [this, cell](int code, QPoint, QPoint)
    {
        // In editing mode the editable rows show their delete buttons already, so swipes have
        // nothing to open or close.
        if (m_editing)
            return;
        if (code == kArrowLeft && m_source && m_source->canEditRow(*this, cell->m_path))
            showDelete(cell->m_path);
        else if (code == kArrowRight)
            showDelete(std::nullopt);
    };
    if (cell->isHidden())
        cell->show();
}

int TableView::sectionCount() const
{
    ensureRows();
    return static_cast<int>(m_sections.size());
}

std::optional<IndexPath> TableView::selectedRow() const
{
    ensureRows();
    return m_selected;
}

std::optional<IndexPath> TableView::confirmingDelete() const
{
    ensureRows();
    return m_confirming;
}

// Answers 0 for a section that does not exist, which lets cellAt return null for a bad section as
// well as a bad row without checking it separately.
int TableView::rowCount(int section) const
{
    if (section < 0 || section >= sectionCount())
        return 0;
    return static_cast<int>(m_sections[section].cells.size());
}

TableCell* TableView::cellAt(IndexPath path) const
{
    if (path.row < 0 || path.row >= rowCount(path.section))
        return nullptr;
    return m_sections[path.section].cells[path.row];
}

QRect TableView::rectForRow(IndexPath path) const
{
    const TableCell* cell = cellAt(path);
    return cell ? cell->geometry() : QRect();
}

// A point on a header or below the last row belongs to no cell and gives nullopt.
std::optional<IndexPath> TableView::rowAt(QPoint contentPoint) const
{
    ensureRows();
    for (const Section& s : m_sections)
    {
        for (const TableCell* cell : s.cells)
        {
            if (cell->geometry().contains(contentPoint))
                return cell->m_path;
        }
    }
    return std::nullopt;
}

// Stacks headers and rows from the top, asking the source for heights and permissions anew each
// time. A header and two rows of 44 put the rows at y 28 and 72 and make the content 116 high.
void TableView::layoutRows()
{
    ensureRows();
    const int width = viewport()->width();
    int y = 0;
    for (int s = 0; s < sectionCount(); ++s)
    {
        Section& section = m_sections[s];
        if (section.header)
        {
            section.header->setGeometry(0, y, width, kHeaderHeight);
            y += kHeaderHeight;
        }
        for (TableCell* cell : section.cells)
        {
            const IndexPath path = cell->m_path;
            const int height = m_source ? std::max(1, m_source->heightForRow(*this, path)) : 44;
            const bool canMove = m_editing && m_source && m_source->canMoveRow(*this, path);
            const bool deleting =
                m_source && m_source->canEditRow(*this, path) && (m_editing || (m_confirming && *m_confirming == path));
            auto* del = cell->findChild<QAbstractButton*>(kDeleteName, Qt::FindDirectChildrenOnly);
            auto* handle = cell->findChild<QWidget*>(kHandleName, Qt::FindDirectChildrenOnly);
            // Controls are taken from the right edge inwards. In a row 320 wide with both, the
            // handle starts at 280 and the delete button at 208, so 112 is reserved and the cell's
            // content gets 208.
            int reserve = 0;
            if (canMove)
            {
                handle->setGeometry(width - kHandleWidth, 0, kHandleWidth, height);
                reserve += kHandleWidth;
            }
            handle->setVisible(canMove);
            if (deleting)
            {
                del->setGeometry(width - reserve - kDeleteWidth, 0, kDeleteWidth, height);
                reserve += kDeleteWidth;
                del->raise();
            }
            del->setVisible(deleting);
            // Stored before setGeometry, since a size change triggers resizeEvent, which reads it.
            // The explicit layoutContent covers the case where only the reserve changed and no
            // resize event comes.
            cell->m_reserveRight = reserve;
            cell->setGeometry(0, y, width, height);
            cell->layoutContent(cell->rect().adjusted(0, 0, -reserve, 0));
            y += height;
        }
    }
    m_content->resize(width, y);
}

void TableView::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    layoutRows();
}

void TableView::showEvent(QShowEvent* event)
{
    ScrollView::showEvent(event);
    ensureRows();
    scrollPending();
}

// Changes only the highlight and the stored path; telling the source and emitting rowSelected is
// left to the tap and key handlers. A path without a cell clears the selection.
void TableView::selectRow(std::optional<IndexPath> path)
{
    ensureRows();
    if (m_selected)
    {
        if (TableCell* old = cellAt(*m_selected))
            old->setSelected(false);
    }
    m_selected = path && cellAt(*path) ? path : std::nullopt;
    if (m_selected)
        cellAt(*m_selected)->setSelected(true);
}

void TableView::scrollToRow(IndexPath path)
{
    // With rows still to be made there is no geometry to scroll to, so the latest path is kept for
    // scrollPending.
    if (m_rowsStale)
    {
        m_pendingScroll = path;
        return;
    }
    m_pendingScroll.reset();
    // Half the height plus one as margin brings the whole row into view: a row at y 100 to 143 has
    // its centre at 121, and a margin of 23 covers 98 to 144.
    if (const TableCell* cell = cellAt(path))
        ensureVisible(0, cell->geometry().center().y(), 0, cell->height() / 2 + 1);
}

void TableView::setEditing(bool editing)
{
    ensureRows();
    m_editing = editing;
    m_confirming.reset();
    layoutRows();
}

// Since one path is stored, opening a row's button closes the one open before; nullopt closes it.
void TableView::showDelete(std::optional<IndexPath> path)
{
    m_confirming = path;
    layoutRows();
}

void TableView::requestDelete(IndexPath path)
{
    if (!cellAt(path) || !m_source || !m_source->canEditRow(*this, path))
        return;
    // Cleared before the source is asked, so that if the source keeps the row, the layout
    // afterwards hides its button again outside editing mode.
    m_confirming.reset();
    m_source->commitDelete(*this, path);
    layoutRows();
}

void TableView::deleteRow(IndexPath path)
{
    TableCell* cell = cellAt(path);
    if (!cell)
        return;
    auto& cells = m_sections[path.section].cells;
    cells.erase(cells.begin() + path.row);
    cell->hide();
    // This can run inside the clicked signal of the cell's own delete button, so the cell must
    // live until control returns to the event loop.
    cell->deleteLater();
    // Keeps the selection on the same row: with row 5 selected, deleting row 3 makes it 4, and
    // deleting row 5 clears it. This has to precede renumber, which highlights from m_selected.
    if (m_selected)
    {
        if (*m_selected == path)
            m_selected.reset();
        else if (m_selected->section == path.section && m_selected->row > path.row)
            --m_selected->row;
    }
    m_confirming.reset();
    renumber();
    layoutRows();
}

// The target row counts positions after the removal. Moving row 0 of A B C D to row 2 leaves B C
// D, then gives B C A D. A row past the end is clamped and appends.
void TableView::moveRow(IndexPath from, IndexPath to)
{
    TableCell* cell = cellAt(from);
    if (!cell || to.section < 0 || to.section >= sectionCount() || from == to)
        return;
    // Remembered as a cell, because the stored path may name another row once the cells have
    // shifted.
    TableCell* selected = m_selected ? cellAt(*m_selected) : nullptr;
    auto& source = m_sections[from.section].cells;
    source.erase(source.begin() + from.row);
    auto& target = m_sections[to.section].cells;
    to.row = std::clamp(to.row, 0, static_cast<int>(target.size()));
    target.insert(target.begin() + to.row, cell);
    // The selection stays with its row wherever that row now is.
    m_selected.reset();
    renumber();
    if (selected)
        selectRow(selected->m_path);
    // The source hears the final, clamped position, and before the layout, so that the heights are
    // asked of its updated data.
    if (m_source)
        m_source->moveRow(*this, from, cell->m_path);
    layoutRows();
}

void TableView::renumber()
{
    for (int s = 0; s < sectionCount(); ++s)
    {
        for (int r = 0; r < rowCount(s); ++r)
            m_sections[s].cells[r]->m_path = {s, r};
    }
    for (const Section& s : m_sections)
    {
        for (TableCell* cell : s.cells)
            cell->setSelected(false);
    }
    if (m_selected && cellAt(*m_selected))
        cellAt(*m_selected)->setSelected(true);
}

TableCell* TableView::cellOf(QObject* object) const
{
    for (QObject* o = object; o; o = o->parent())
    {
        // Only a cell placed directly on this table's content counts, so the handles of other
        // tables give null.
        if (auto* cell = qobject_cast<TableCell*>(o); cell && cell->parent() == m_content)
            return cell;
    }
    return nullptr;
}

void TableView::dragHandle(QPoint contentPoint, bool done)
{
    if (!m_moving)
        return;
    TableCell* cell = cellAt(*m_moving);
    if (!cell)
    {
        m_moving.reset();
        return;
    }
    if (!done)
    {
        // The row follows the pointer until it is dropped.
        cell->move(0, contentPoint.y() - cell->height() / 2);
        // Just the widget moves here; the sections stay as they were until the drop.
        cell->raise();
        return;
    }
    const IndexPath from = *m_moving;
    m_moving.reset();
    std::optional<IndexPath> to;
    for (const Section& s : m_sections)
    {
        for (const TableCell* other : s.cells)
        {
            // The dragged cell lies under the pointer and would match itself, so it is passed
            // over. Only y is compared, so the pointer may stray sideways.
            if (other != cell && contentPoint.y() >= other->geometry().top() &&
                contentPoint.y() <= other->geometry().bottom())
                to = other->m_path;
        }
    }
    // The row dropped on must be movable too. Without a valid target, layoutRows puts the dragged
    // cell back in its place.
    if (to && m_source && m_source->canMoveRow(*this, *to))
        moveRow(from, *to);
    else
        layoutRows();
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    // Every table watches the whole application: only its own rows' handles are its to drag.
    if (watched->objectName() == QLatin1String(kHandleName) && cellOf(watched))
    {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
        {
            auto* e = static_cast<QMouseEvent*>(event);
            auto* handle = static_cast<QWidget*>(watched);
            // The row follows the pointer, so the handle moves under it: only
            // the global position stays put.
            const QPoint inContent = m_content->mapFromGlobal(e->globalPosition().toPoint());
            if (type == QEvent::MouseButtonPress)
            {
                if (TableCell* cell = cellOf(handle))
                    m_moving = cell->m_path;
            }
            else
            {
                dragHandle(inContent, type == QEvent::MouseButtonRelease);
            }
            // Consumed, so that a drag on the handle is not handled as a tap or swipe on the row
            // as well.
            return true;
        }
    }
    return ScrollView::eventFilter(watched, event);
}

void TableView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0 || sectionCount() == 0)
    {
        ScrollView::keyPressEvent(event);
        return;
    }
    // The rows of all sections in order, to step across section ends.
    std::vector<IndexPath> rows;
    for (int s = 0; s < sectionCount(); ++s)
    {
        for (int r = 0; r < rowCount(s); ++r)
            rows.push_back({s, r});
    }
    if (rows.empty())
        return;
    int at = -1;
    if (m_selected)
        at = static_cast<int>(std::find(rows.begin(), rows.end(), *m_selected) - rows.begin());
    // With no selection either key picks the first row. With sections of 2 and 3 rows, Down from
    // the last row of the first section goes from 1 to 2, the first row of the second. At either
    // end the same row is selected and reported again.
    const int next = std::clamp(at < 0 ? 0 : at + step, 0, static_cast<int>(rows.size()) - 1);
    selectRow(rows[next]);
    scrollToRow(rows[next]);
    if (m_source)
        m_source->didSelectRow(*this, rows[next]);
    emit rowSelected(rows[next]);
}

} // namespace qmv
