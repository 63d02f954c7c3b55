/*
 * Provides table cells built from labels that are found again by tag, and a table view that stands
 * between a table and its user's source. The cells name their labels after a tag in the
 * constructor, and the setters look them up through QMVCellLabel instead of keeping pointers.
 * QMVTouchTableView makes itself the base table's source, forwards the table's questions to the
 * user's source, and sends button clicks and repeated double taps to a separate delegate.
 */
#include "ui/widgets/QMVTableCells.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/Theme.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace
{

QString TagName(int tag)
{
    return QStringLiteral("tag%1").arg(tag);
}

QLabel* TaggedLabel(QWidget* cell, int tag, const QRect& frame)
{
    auto* label = new QLabel(cell);
    label->setObjectName(TagName(tag));
    // Plain text keeps Qt from reading a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(frame);
    label->show();
    return label;
}

void SetColour(QLabel* label, uint32_t colour)
{
    // setStyleSheet replaces the label's whole sheet, so the transparent background has to be
    // given again with each colour.
    if (label)
        label->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(colorByCOLORREF(colour).name()));
}

} // namespace

QLabel* QMVCellLabel(const QWidget* cell, int tag)
{
    // findChild also searches nested widgets, so a view placed inside a cell must not carry the
    // object name of one of the cell's tags.
    return cell ? cell->findChild<QLabel*>(TagName(tag)) : nullptr;
}

QMVMyTableViewCellEx::QMVMyTableViewCellEx(QWidget* parent)
    : qmv::TableCell(Style::Default, parent)
{
    auto* title = TaggedLabel(this, kTitleTag, QRect(20, 0, 160, 43));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QMVUIBaseStyle::SetTableCellSubLbl(title, 0);
}

void QMVMyTableViewCellEx::SetContentText(const QString& text, QWidget* subView, int y)
{
    QLabel* title = QMVCellLabel(this, kTitleTag);
    if (title)
    {
        title->setText(text);
        title->move(title->x(), y);
    }
    if (!subView)
        return;
    // The replaced view is deleted on a later turn of the event loop; passing the same view again
    // only places it anew.
    if (m_subView && m_subView != subView)
        m_subView->deleteLater();
    const int width = this->width();
    // A cell 600 wide puts the view at x = 420, one 400 wide at x = 250.
    const int x = width > 500 ? width - 180 : width - 150;
    // The cell becomes the view's Qt parent and with that its owner. setParent also hides a
    // widget, which is why show() follows.
    subView->setParent(this);
    subView->setGeometry(x, y, 120, 43);
    subView->show();
    m_subView = subView;
}

// The cell paints nothing of its own; its labels are widgets and still draw themselves.
void QMVMyTableViewCellEx::paintEvent(QPaintEvent*) {}

// The rectangle passed in is not used: the title goes to a fixed place at x = 60, 40 to the right
// of where the constructor put it.
void QMVMyTableViewCellEx::ResetFrame(const QRect&)
{
    if (QLabel* title = QMVCellLabel(this, kTitleTag))
        title->setGeometry(60, 0, 160, 43);
}

QMVtablecellview::QMVtablecellview(QWidget* parent)
    : qmv::TableCell(Style::Default, parent)
{
    auto* count = TaggedLabel(this, kSubCountTag, QRect());
    count->setFont(qmv::Theme::font(18, true));
    count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    count->setStyleSheet(QStringLiteral("background:transparent;color:#ffff00;"));
    auto* title = TaggedLabel(this, kTitleTag, QRect());
    title->setFont(qmv::Theme::font(18, true));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setWordWrap(true);
    SetColour(title, 0x979797);
}

void QMVtablecellview::SetMarker(QWidget* marker)
{
    marker->setParent(this);
    // updateLayout finds the marker by this name. Until an item has been set that call returns
    // early, and the marker stays hidden after setParent.
    marker->setObjectName(QStringLiteral("tag%1").arg(kMarkerTag));
    updateLayout();
}

void QMVtablecellview::setCommunityItem(const QMVImforItem& item)
{
    m_Infoitem = item;
    updateLayout();
    update();
}

void QMVtablecellview::updateLayout()
{
    if (!m_Infoitem)
        return;
    const int h = kHeight;
    QLabel* title = QMVCellLabel(this, kTitleTag);
    QLabel* count = QMVCellLabel(this, kSubCountTag);
    title->setGeometry(4, 2, kTitleWidth, h - 5);
    title->setText(m_Infoitem->m_newscontent);
    // The count follows the end of the title text, which is measured but capped at the title's
    // width. A text 90 wide, if below that cap, puts the count at x = 97; an empty one puts it at
    // 17.
    int w = 10;
    if (!m_Infoitem->m_newscontent.isEmpty())
        w = std::min(kTitleWidth, QFontMetrics(title->font()).horizontalAdvance(m_Infoitem->m_newscontent));
    count->setGeometry(w + 7, 5, 100, h - 5);
    count->setText(m_Infoitem->m_newsSubCount);
    if (auto* marker = findChild<QWidget*>(QStringLiteral("tag%1").arg(kMarkerTag)))
    {
        marker->setVisible(m_Infoitem->m_nIsIndex >= 0);
        marker->setGeometry(280, 5, 40, h - 5);
    }
}

void QMVtablecellview::OnClickDetalButton()
{
    emit OnClickTableCellButton(this);
}

QMVStockListTableCell::QMVStockListTableCell(QWidget* parent)
    : qmv::TableCell(Style::Default, parent)
{
    auto* background = new QLabel(this);
    background->setScaledContents(true);
    background->setPixmap(qmv::Images::pixmap(QStringLiteral("QMVReportContentBG.png")));
    background->setGeometry(0, 0, 320, 40);
    background->lower();
    SetColour(GetCellLabel(QRect(0, 2, 80, 30), kNameTag), 0xFFFF00);
    // Twelve value labels stand 75 apart, from x = 75 to x = 900, with the tags right after the
    // name's, so text i of SetCellText belongs to tag kNameTag + i.
    for (int k = 0; k < 12; ++k)
        SetColour(GetCellLabel(QRect(75 + 75 * k, 8, 75, 20), kNameTag + 1 + k), 0xCCCCCC);
    auto* more = TaggedLabel(this, kMoreTag, QRect(0, 0, 320, 40));
    more->setFont(qmv::Theme::font(24, true));
    more->setAlignment(Qt::AlignCenter);
    SetColour(more, 0xCCCCCC);
}

QLabel* QMVStockListTableCell::GetCellLabel(const QRect& frame, int tag)
{
    auto* label = TaggedLabel(this, tag, frame);
    label->setFont(qmv::Theme::font(18, true));
    return label;
}

void QMVStockListTableCell::SetCellTextEmpt(int)
{
    for (int tag = kNameTag; tag <= kLastTag; ++tag)
        if (QLabel* label = QMVCellLabel(this, tag))
            label->clear();
}

void QMVStockListTableCell::SetCellText(const QStringList* texts, const std::vector<int>& colours, int row, int rows)
{
    if (!texts)
    {
        SetCellTextEmpt();
        return;
    }
    // Rows 0 to rows - 1 hold data. The one after them, row 10 when rows is 10, carries the prompt
    // to fetch more, and a row beyond that is left as it is.
    if (row == rows)
    {
        if (QLabel* more = QMVCellLabel(this, kMoreTag))
            more->setText(QStringLiteral("请求下面10条信息"));
        return;
    }
    if (row > rows)
        return;
    // Cleared first, so that a shorter list does not leave texts of a longer one in the last
    // labels.
    SetCellTextEmpt();
    for (int i = 0; i < texts->size() && kNameTag + i <= kLastTag; ++i)
    {
        QLabel* label = QMVCellLabel(this, kNameTag + i);
        if (!label)
            continue;
        label->setText(texts->at(i));
        // The colour list may be shorter than the texts; the labels beyond it keep the colour they
        // have.
        if (size_t(i) < colours.size())
            SetColour(label, uint32_t(colours[size_t(i)]));
    }
}

void QMVStockListTableCell::doClick()
{
    emit clickTableCellButton(this);
}

QMVSearchGridTableCell::QMVSearchGridTableCell(QWidget* parent)
    : qmv::TableCell(Style::Default, parent)
{
    auto* first = TaggedLabel(this, kFirstTag, QRect(15, 8, 65, 24));
    auto* second = TaggedLabel(this, kSecondTag, QRect(95, 8, 85, 24));
    for (QLabel* label : {first, second})
    {
        label->setFont(qmv::Theme::font(16, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Without a configuration object the older style applies. The colours are chosen once here,
    // while paintEvent and SetContentText read the setting at each call, so a cell made before a
    // change of style keeps its old text colours.
    const bool newStyle = g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle;
    if (newStyle)
        SetContentTextColor(0x000000, 0x000000);
    else
        SetContentTextColor(QMVTitleText(g_nQMVBlackTitle == 1), QMVLabelText(g_nQMVBlackTitle == 1));
}

void QMVSearchGridTableCell::paintEvent(QPaintEvent* event)
{
    // The new query style draws its black texts on white; the older colours
    // keep the theme's row.
    if (!(g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle))
    {
        qmv::TableCell::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0xd6, 0xda, 0xe0));
}

void QMVSearchGridTableCell::SetContentText(const QString& first, const QString& second)
{
    const bool newStyle = g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle;
    if (newStyle)
    {
        // The new style swaps the places: the texts A and B show as "(B)" in the left label and
        // "A" in the right one.
        QMVCellLabel(this, kSecondTag)->setText(first);
        QMVCellLabel(this, kFirstTag)->setText(QStringLiteral("(%1)").arg(second));
        return;
    }
    QMVCellLabel(this, kFirstTag)->setText(first);
    QMVCellLabel(this, kSecondTag)->setText(second);
}

// The colours go by label and not by text: first is for the left label, which holds the second
// text in the new style.
void QMVSearchGridTableCell::SetContentTextColor(int first, int second)
{
    SetColour(QMVCellLabel(this, kFirstTag), uint32_t(first));
    SetColour(QMVCellLabel(this, kSecondTag), uint32_t(second));
}

QMVTouchTableView::QMVTouchTableView(QWidget* parent)
    : qmv::TableView(parent)
{
}

QMVTouchTableView::~QMVTouchTableView()
{
    // The base table was given this object as its source, so it is detached while the object's own
    // part still exists.
    qmv::TableView::setSource(nullptr);
}

void QMVTouchTableView::setSource(qmv::TableSource* source, QMVTouchTableViewDelegate* delegate)
{
    // Both pointers are stored before the base table gets its source, since it may ask this object
    // for rows from then on. Neither is owned, so both must outlive their use here.
    m_userSource = source;
    m_touchDelegate = delegate;
    qmv::TableView::setSource(source ? this : nullptr);
}

void QMVTouchTableView::clickTableCellButton(const qmv::TableCell* cell)
{
    if (cell && m_touchDelegate)
        m_touchDelegate->clickButtonForRowWithIndexPath(this, cell->indexPath());
}

// Tells the user's source directly and leaves indexPathOfLastSelectedRow alone, unlike
// didSelectRow, so a selection passed this way does not count for the double tap check.
void QMVTouchTableView::didSelectRowAtIndexPath(qmv::IndexPath path)
{
    if (m_userSource)
        m_userSource->didSelectRow(*this, path);
}

// The forwarders from here on have a neutral answer for when there is no user source: no sections
// or rows, an empty cell, no title, the theme's row height, and no editing or moving.
int QMVTouchTableView::numberOfSections(const qmv::TableView& t)
{
    return m_userSource ? m_userSource->numberOfSections(t) : 0;
}

int QMVTouchTableView::numberOfRows(const qmv::TableView& t, int section)
{
    return m_userSource ? m_userSource->numberOfRows(t, section) : 0;
}

qmv::TableCell* QMVTouchTableView::cellForRow(qmv::TableView& t, qmv::IndexPath path)
{
    return m_userSource ? m_userSource->cellForRow(t, path) : new qmv::TableCell;
}

QString QMVTouchTableView::titleForHeader(const qmv::TableView& t, int section)
{
    return m_userSource ? m_userSource->titleForHeader(t, section) : QString();
}

int QMVTouchTableView::heightForRow(const qmv::TableView& t, qmv::IndexPath path)
{
    return m_userSource ? m_userSource->heightForRow(t, path) : qmv::Theme::kRowHeight;
}

bool QMVTouchTableView::canEditRow(const qmv::TableView& t, qmv::IndexPath path)
{
    return m_userSource && m_userSource->canEditRow(t, path);
}

bool QMVTouchTableView::canMoveRow(const qmv::TableView& t, qmv::IndexPath path)
{
    return m_userSource && m_userSource->canMoveRow(t, path);
}

void QMVTouchTableView::commitDelete(qmv::TableView& t, qmv::IndexPath path)
{
    if (m_userSource)
        m_userSource->commitDelete(t, path);
}

void QMVTouchTableView::moveRow(qmv::TableView& t, qmv::IndexPath from, qmv::IndexPath to)
{
    if (m_userSource)
        m_userSource->moveRow(t, from, to);
}

void QMVTouchTableView::didSelectRow(qmv::TableView& t, qmv::IndexPath path)
{
    // Recorded before the call, so the user's handler already sees the new row and a double tap
    // that follows can be matched with it.
    indexPathOfLastSelectedRow = path;
    if (m_userSource)
        m_userSource->didSelectRow(t, path);
}

void QMVTouchTableView::didDoubleTapRow(qmv::TableView&, qmv::IndexPath path)
{
    // The delegate hears a double tap only on the row selected last. After row 3 was selected, a
    // double tap on row 4 is merely recorded, and the next one on row 4 is passed on.
    const bool same = indexPathOfLastSelectedRow && *indexPathOfLastSelectedRow == path;
    indexPathOfLastSelectedRow = path;
    if (same && m_touchDelegate)
        m_touchDelegate->didDoubleTapRowAtIndexPath(this, path);
}
