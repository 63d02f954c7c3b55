/*
 * Gives tables, cells and form rows the look of the dark or the white skin, which is read anew
 * from g_nQMVBlackTitle as they are styled; a widget already styled changes when it is styled
 * again. Cell styles put background views under a cell through a helper object that keeps them
 * fitted and stacked. Form rows are driven by one integer mode that packs a row's position in its
 * group, the kind of its controls and some flags, from which heights, offsets and images are
 * looked up. Widgets returned without a parent belong to the caller.
 */
#include "ui/QMVUIBaseStyle.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/Secret.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/Theme.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>

namespace
{
// The trading page whose form rows are 42 high, its last row 45.
constexpr uint32_t kCompactFormPage = 4560;

// These object names are the lookup keys: a cell's background, selected view and helper are found
// by name among its direct children, so no pointers to them need to be stored.
constexpr const char* kBackgroundName = "qmvCellBackground";
constexpr const char* kSelectedName = "qmvCellSelectedBackground";
constexpr const char* kHelperName = "qmvCellBackgrounds";
constexpr const char* kInsetProperty = "qmvCellInset";
// A grouped row's artwork: its ends up to where its separator line starts
// are kept as drawn; the group stands this far in from the table's sides.
constexpr int kGroupCapWidth = 12;
constexpr int kGroupInset = 20;

bool IsDark()
{
    return g_nQMVBlackTitle == 1;
}

// Points between a menu row's left edge and its text.
constexpr int kMenuTextInset = 12;

// A menu row's artwork in the skin on show: the white set carries "White"
// before ".png".
QString MenuArt(const char* name)
{
    return QString::fromLatin1(name) + (IsDark() ? QString() : QStringLiteral("White")) + QStringLiteral(".png");
}

QString MenuCellArt()
{
    return MenuArt("QMVMenuCellColor");
}

QString MenuSelectArt()
{
    return MenuArt("QMVMenuSelect");
}

void SetTextColor(QWidget* widget, int colour)
{
    QMVSetTextColor(widget, colorByCOLORREF(uint32_t(colour)));
}

// Keeps a cell's background views the cell's size and shows the selected one
// while the cell is selected.
class CellBackgrounds : public QObject
{
public:
    explicit CellBackgrounds(qmv::TableCell* cell)
        : QObject(cell)
        , m_cell(cell)
    {
        // The helper is a child of the cell, so it goes with it, and the name set here is what Of
        // searches for to keep one helper, and one event filter, per cell.
        setObjectName(QString::fromLatin1(kHelperName));
        cell->installEventFilter(this);
    }

    static CellBackgrounds* Of(qmv::TableCell* cell)
    {
        // Only this helper carries the name, so the cast is sound.
        if (auto* existing = cell->findChild<QObject*>(QString::fromLatin1(kHelperName), Qt::FindDirectChildrenOnly))
            return static_cast<CellBackgrounds*>(existing);
        return new CellBackgrounds(cell);
    }

    // The view covers the cell but for `inset` points at either side.
    void Set(const char* name, QWidget* view, int inset = 0)
    {
        // The earlier view of this name is deleted at once, so the search by name in Sync cannot
        // find two. A null view thus just removes the old one.
        delete m_cell->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!view)
            return;
        view->setObjectName(QString::fromLatin1(name));
        view->setProperty(kInsetProperty, inset);
        // A widget is hidden when it gets a new parent; the Sync below sizes it and decides
        // whether it shows.
        view->setParent(m_cell);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        Sync();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Selection is read at paint time, so a cell repainted after being selected swaps its
        // views without any signal. Returning false lets the cell handle the event itself.
        if (watched == m_cell && (event->type() == QEvent::Resize || event->type() == QEvent::Paint))
            Sync();
        return false;
    }

private:
    void Sync()
    {
        auto* background =
            m_cell->findChild<QWidget*>(QString::fromLatin1(kBackgroundName), Qt::FindDirectChildrenOnly);
        auto* selected = m_cell->findChild<QWidget*>(QString::fromLatin1(kSelectedName), Qt::FindDirectChildrenOnly);
        if (selected)
        {
            selected->setGeometry(Inside(m_cell->rect(), selected));
            selected->setVisible(m_cell->isSelected());
        }
        if (background)
        {
            background->setGeometry(Inside(m_cell->rect(), background));
            // The background gives way only when there is a selected view to take its place;
            // alone, it stays visible in a selected cell.
            background->setVisible(!selected || !m_cell->isSelected());
        }
        // Under the cell's content: the background lowest, the selected view
        // above it. They are restacked only when out of that order, since a
        // restacked view is repainted, and this runs at every paint of the
        // cell: restacking them each time would repaint the cell for ever.
        const QObjectList& stack = m_cell->children();
        // Qt keeps child widgets in stacking order, lowest first, so positions 0 and 1 tell
        // whether the pair is already right. With a single view, position 0 is enough.
        const bool inOrder = selected && background ? stack.indexOf(background) == 0 && stack.indexOf(selected) == 1
                                                    : stack.indexOf(selected ? selected : background) == 0;
        if (inOrder || (!selected && !background))
            return;
        // Each lower sends a view to the very bottom, so the background has to come last to end up
        // under the selected view.
        if (selected)
            selected->lower();
        if (background)
            background->lower();
    }

    static QRect Inside(const QRect& cell, const QWidget* view)
    {
        const int inset = view->property(kInsetProperty).toInt();
        return cell.adjusted(inset, 0, -inset, 0);
    }

    qmv::TableCell* m_cell;
};

QMVUIImageView* ImageBackground(const QString& name)
{
    // Null tells the callers there is no such artwork, and they then leave the cell's present
    // background in place.
    if (!qmv::Images::exists(name))
        return nullptr;
    return new QMVUIImageView(name);
}

QWidget* PlainBackground(QSize size, int colour)
{
    auto* view = new qmv::View;
    view->resize(size);
    view->setBackgroundColor(colorByCOLORREF(uint32_t(colour)));
    return view;
}

void StyleTable(qmv::TableView* table, int background, bool whiteIndicators, int separator, bool clear = false)
{
    if (!table)
        return;
    QPalette palette = table->palette();
    // With clear set the background colour is not used: the palette goes transparent and the
    // viewport stops filling itself, so what lies behind the table shows.
    const QColor ground = clear ? QColor(Qt::transparent) : colorByCOLORREF(uint32_t(background));
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::Base, ground);
    table->setPalette(palette);
    table->viewport()->setPalette(palette);
    table->viewport()->setAutoFillBackground(!clear);
    const QString handle =
        whiteIndicators ? QStringLiteral("rgba(255,255,255,110)") : QStringLiteral("rgba(0,0,0,110)");
    const QString sheet = QStringLiteral("QScrollBar { background: transparent; width: 6px; height: 6px; }"
                                         "QScrollBar::handle { background: %1; border-radius: 3px; }"
                                         "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }")
                              .arg(handle);
    table->verticalScrollBar()->setStyleSheet(sheet);
    table->horizontalScrollBar()->setStyleSheet(sheet);
    table->setProperty("separatorColor", colorByCOLORREF(uint32_t(separator)));
    table->setProperty("separatorStyle", 0);
}

QLabel* MenuTitle(qmv::TableCell* cell)
{
    return qobject_cast<QLabel*>(QMVViewWithTag(cell, QMVUIBaseStyle::kMenuTitleTag));
}

void StyleMenuLabel(QLabel* label, int fontSize)
{
    label->setFont(qmv::Theme::font(fontSize, true));
    label->setContentsMargins(kMenuTextInset, 0, 0, 0);
    QMVSetTextColor(label, colorByCOLORREF(IsDark() ? 0x999999 : 0x3D4450));
    QPalette palette = label->palette();
    palette.setColor(QPalette::HighlightedText, colorByCOLORREF(IsDark() ? 0xF9D6A0 : 0x1F6FE0));
    // The artwork is a tiled brush, not a stretched picture, so it covers any label size; without
    // it a flat skin colour is used. Either one shows only because auto-fill is on.
    const QString pattern = MenuCellArt();
    if (qmv::Images::exists(pattern))
        palette.setBrush(QPalette::Window, QBrush(qmv::Images::pixmap(pattern)));
    else
        palette.setColor(QPalette::Window, colorByCOLORREF(IsDark() ? QMVColour::DarkGround : QMVColour::White));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// A menu cell's title label: made (with the cell's backgrounds) when missing.
QLabel* MenuLabel(qmv::TableCell* cell, const QString& text, int fontSize, bool setSelectionStyle, bool* made)
{
    // The made flag tells the caller which case it has: a new label comes with text, style and any
    // backgrounds, leaving the caller little or nothing to do, while a found one belongs to a
    // reused cell and has to be given its new text.
    QLabel* label = MenuTitle(cell);
    *made = !label;
    if (!label)
    {
        label = new QLabel(cell);
        label->setTextFormat(Qt::PlainText);
        QMVSetTag(label, QMVUIBaseStyle::kMenuTitleTag);
        label->setGeometry(0, 0, 320, 43);
        StyleMenuLabel(label, fontSize);
        label->setText(text);
        if (label->isHidden())
            label->show();
        auto* backgrounds = CellBackgrounds::Of(cell);
        if (auto* selected = ImageBackground(MenuSelectArt()))
            backgrounds->Set(kSelectedName, selected);
        if (auto* background = ImageBackground(MenuCellArt()))
            backgrounds->Set(kBackgroundName, background);
        if (setSelectionStyle)
            cell->setProperty("selectionStyle", QStringLiteral("blue"));
    }
    return label;
}
} // namespace

void QMVUIBaseStyle::SetTableViewStyle(qmv::TableView* table, int nMode)
{
    // -1 follows the skin on show and 0 forces the dark look; any other value gives the white one.
    if (nMode == -1)
        nMode = IsDark() ? 0 : 1;
    if (nMode == 0)
        StyleTable(table, QMVColour::DarkGround, true, 0x262626);
    else
        StyleTable(table, QMVColour::WhiteGround, false, QMVColour::Red);
}

void QMVUIBaseStyle::SetTableViewStyleQuery(qmv::TableView* table, int nMode)
{
    SetTableViewStyle(table, nMode);
}

void QMVUIBaseStyle::SetTableViewStyleMenu(qmv::TableView* table, int)
{
    if (IsDark())
        StyleTable(table, QMVColour::DarkGround, true, 0x353535);
    else
        StyleTable(table, QMVColour::White, false, 0xE3E6EA);
}

void QMVUIBaseStyle::SetTableViewStyleReport(qmv::TableView* table, int)
{
    StyleTable(table, 0, true, 0xFFFFFF, true);
}

void QMVUIBaseStyle::SetTableCellStyle(qmv::TableCell* cell, int nRow)
{
    if (!cell)
        return;
    cell->setProperty("selectionStyle", QStringLiteral("none"));
    // A group of rows stands in from the table's sides, its borders and
    // corners as wide as the artwork draws them however wide the table.
    if (auto* background = ImageBackground(QMVBaseCellBackImage(GetTabelCellSubViewMode(nRow))))
    {
        background->setCapWidth(kGroupCapWidth);
        CellBackgrounds::Of(cell)->Set(kBackgroundName, background, kGroupInset);
    }
}

void QMVUIBaseStyle::SetTableCellStyleQuery(qmv::TableCell* cell, int)
{
    if (!cell)
        return;
    cell->setProperty("selectionStyle", QStringLiteral("none"));
    if (g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle)
    {
        // 320 by 40 is just a starting size: Set fits the view to the cell, and the helper does so
        // again at each resize or paint.
        CellBackgrounds::Of(cell)->Set(kBackgroundName, PlainBackground(QSize(320, 40), 0xFFFFFF));
        // A tap opens its row at once; the row the Up and Down keys choose
        // shows on a pale blue, so Return opens the row the customer sees.
        CellBackgrounds::Of(cell)->Set(kSelectedName, PlainBackground(QSize(320, 40), 0xDCE8FB));
    }
    else if (auto* background = ImageBackground(QStringLiteral("QMVReportContentBG.png")))
        CellBackgrounds::Of(cell)->Set(kBackgroundName, background);
}

void QMVUIBaseStyle::SetTableCellStyleReport(qmv::TableCell* cell, int)
{
    if (!cell)
        return;
    CellBackgrounds::Of(cell)->Set(kSelectedName, PlainBackground(QSize(320, 36), 0x555555));
}

void QMVUIBaseStyle::SetTableCellStyleMenu(qmv::TableCell* cell, const QString& nsName)
{
    if (!cell)
        return;
    bool made = false;
    QLabel* label = MenuLabel(cell, nsName, 16, true, &made);
    if (made)
        return;
    // A reused label sits one point in from the top and bottom of a 43-point row (1 + 41 + 1) and
    // is styled again, so it follows a change of skin.
    label->setGeometry(0, 1, 320, 41);
    StyleMenuLabel(label, 16);
    label->setText(nsName);
}

void QMVUIBaseStyle::SetTableCellStyleMenuEx(qmv::TableCell* cell, const QString& nsName, int nType)
{
    if (!cell)
        return;
    bool made = false;
    QLabel* label = MenuLabel(cell, nsName, nType ? 14 : 16, false, &made);
    if (made)
        return;
    if (nType == 0)
    {
        label->setText(nsName);
        return;
    }
    label->setGeometry(0, 0, 320, 43);
    StyleMenuLabel(label, 14);
    label->setText(nsName);
}

void QMVUIBaseStyle::SetNewTableCellStyleMenu(qmv::TableCell* cell, const QString& nsName, unsigned nMenuType,
                                              bool bExpand)
{
    if (!cell)
        return;
    // The indent is made of spaces in the text: three here, eight for the deeper rows of
    // SetNewTableCellStyleMenuEx.
    const QString text = QStringLiteral("   %1").arg(nsName);
    bool made = false;
    QLabel* label = MenuLabel(cell, text, 16, true, &made);
    if (!made)
    {
        label->setGeometry(0, 1, 320, 41);
        StyleMenuLabel(label, 16);
        label->setText(text);
        return;
    }
    delete QMVViewWithTag(cell, kMenuIndicatorTag);
    // Only an entry with bit 0x10000 that is not expanded gets the square 12 by 12 mark; the
    // others get 12 by 4. In a 43-point cell the mark then starts at (43 - 12) / 2 = 15 or (43 -
    // 4) / 2 = 19.
    const bool leafOrOpen = !(nMenuType & 0x10000) || bExpand;
    const QSize size = leafOrOpen ? QSize(12, 4) : QSize(12, 12);
    auto* indicator = new QMVUIImageView(cell);
    indicator->setTag(kMenuIndicatorTag);
    indicator->setFrame(QRect(QPoint(0, (cell->height() - size.height()) / 2), size));
    indicator->show();
    indicator->raise();
}

void QMVUIBaseStyle::SetNewTableCellStyleMenuEx(qmv::TableCell* cell, const QString& nsName, int nType)
{
    if (!cell)
        return;
    const QString deep = QStringLiteral("        %1").arg(nsName);
    bool made = false;
    QLabel* label = MenuLabel(cell, deep, 14, true, &made);
    if (made)
        return;
    if (nType == 0)
    {
        label->setText(QStringLiteral("   %1").arg(nsName));
        return;
    }
    label->setGeometry(0, 0, 320, 43);
    StyleMenuLabel(label, 16);
    label->setText(deep);
    // Here a reused cell also gets its backgrounds anew, which the other menu styles leave alone;
    // Set deletes the old pair, so nothing piles up.
    auto* backgrounds = CellBackgrounds::Of(cell);
    if (auto* selected = ImageBackground(MenuSelectArt()))
        backgrounds->Set(kSelectedName, selected);
    if (auto* background = ImageBackground(MenuCellArt()))
        backgrounds->Set(kBackgroundName, background);
}

QLabel* QMVUIBaseStyle::GetTabelCellSubLable(QWidget*, int nRow)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    // The first row is 48 high, 5 more than a centre row, with the extra at its top, so its label
    // starts 5 lower to look centred.
    label->setGeometry(18, nRow == 0 ? 5 : 0, 100, 43);
    SetTableCellSubLbl(label, 0);
    return label;
}

QMVUIBaseTextField* QMVUIBaseStyle::GetTabelCellSubTextField(QWidget*, int nRow)
{
    auto* field = new QMVUIBaseTextField;
    field->setFrame(QRect(110, (nRow == 0 ? 5 : 0) + 10, 162, 24));
    SetTableCellSubTxt(field, 0);
    // Turns off the line edit's border. The class name is needed because the setFrame that takes a
    // rectangle hides the one of the base.
    field->QLineEdit::setFrame(false);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

void QMVUIBaseStyle::SetTableCellSubLbl(QLabel* label, int)
{
    if (!label)
        return;
    label->setFont(qmv::Theme::font(16));
    SetTextColor(label, QMVLabelText(IsDark()));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
}

void QMVUIBaseStyle::SetTableCellSubTxt(QWidget* field, int)
{
    if (!field)
        return;
    field->setFont(qmv::Theme::font(16));
    SetTextColor(field, IsDark() ? 0x969696 : 0x676767);
}

// Turns a row code into the position that the height and image tables are indexed with: 0 is the
// header, 48 high; -1 the footer, 53; -2 the big footer, 64; and any other row a centre piece, 43.
int QMVUIBaseStyle::GetTabelCellSubViewMode(int nRow)
{
    switch (nRow)
    {
    case 0:
        return 0;
    case -1:
        return 3;
    case -2:
        return 4;
    default:
        return 1;
    }
}

QMVUIImageView* QMVUIBaseStyle::GetTabelCellSubViewBG(int nMode)
{
    const int kind = nMode & kKindMask;
    QString image;
    int x = 100;
    int width = 180;
    int height = 30;
    if (kind == kKindField)
        image = QStringLiteral("QMVBaseTextFieldBG.png");
    else if (kind == kKindWideField)
    {
        image = QStringLiteral("QMVDialogEditBGBig.png");
        x = 20;
        width = 260;
        height = 35;
    }
    auto* background = new QMVUIImageView(image);
    // Centred in the 43-point part of the row and moved down 5 in a first row: a normal field of
    // 30 gets y 6 or 11, a wide one of 35 gets 4 or 9.
    const int y = (43 - height) / 2 + ((nMode & kPositionMask) == 0 ? 5 : 0);
    background->setFrame(QRect(x, y, width, height));
    return background;
}

int QMVUIBaseStyle::QMVBaseCellHeight(int nMode)
{
    static constexpr int kHeights[] = {48, 43, 64, 53, 64};
    const int position = nMode & kPositionMask;
    return position < 5 ? kHeights[position] : 48;
}

int QMVUIBaseStyle::QMVBaseCellVCenter(int nMode)
{
    const int position = nMode & kPositionMask;
    // Shifts a 43-point label in rows that are taller at one end: down 5 in the 48-point header,
    // up 5 in the 64-point big footer.
    return position == 0 ? 5 : (position == 4 ? -5 : 0);
}

QString QMVUIBaseStyle::QMVBaseCellBackImage(int nMode)
{
    static const char* const kImages[] = {"QMVTableGroupCellHeader", "QMVTableGroupCellCenter",
                                          "QMVTableGroupCellCenter", "QMVTableGroupCellFooter",
                                          "QMVTableGroupCellFooterBig"};
    const int position = nMode & kPositionMask;
    if (position >= 5)
        return {};
    return QString::fromLatin1(kImages[position]) + (IsDark() ? QString() : QStringLiteral("White")) +
           QStringLiteral(".png");
}

qmv::View* QMVUIBaseStyle::initQMVUIBaseCellSection(QWidget* parent, const QString& nsTitle, int* nTop)
{
    auto* header = new qmv::View;
    header->setFrame(QRect(0, 0, 320, 45));
    header->setTag(kSectionTag);
    if (!IsDark())
    {
        auto* pattern = new QMVUIImageView(QStringLiteral("QMVTableGroupCellSectionWhite.png"), header);
        pattern->setPattern(true);
        pattern->setFrame(header->bounds());
    }
    auto* title = new QLabel(header);
    title->setTextFormat(Qt::PlainText);
    title->setGeometry(20, 0, 200, 45);
    title->setFont(qmv::Theme::font(20, true));
    SetTextColor(title, QMVTitleText(IsDark()));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setText(nsTitle);
    // QRect::bottom is the last row of points inside the rectangle, so one more gives 45, the y
    // where the next row starts.
    if (nTop)
        *nTop = header->frame().bottom() + 1;
    if (parent)
    {
        // setParent hides a widget and moves it to (0, 0), so the frame is saved and put back
        // before it is shown.
        const QRect frame = header->frame();
        header->setParent(parent);
        header->setGeometry(frame);
        header->show();
        header->lower();
    }
    return header;
}

int QMVUIBaseStyle::SetDialogTableCell(QWidget* parent, int nTop, int nMode, QWidget* label, QWidget* field, int nTag)
{
    return DialogCell(parent, nTop, nMode, label, field, nTag, false);
}

int QMVUIBaseStyle::SetDialogTableCellBig(QWidget* parent, int nTop, int nMode, QWidget* label, QWidget* field)
{
    return DialogCell(parent, nTop, nMode, label, field, 0, true);
}

int QMVUIBaseStyle::DialogCell(QWidget* parent, int nTop, int nMode, QWidget* label, QWidget* field, int nTag,
                               bool wide)
{
    const QString image = QMVBaseCellBackImage(nMode);
    int height = QMVBaseCellHeight(nMode);
    const int offset = QMVBaseCellVCenter(nMode);
    // The whole mode is compared, so 0x13 combined with another flag counts as an ordinary
    // 42-point row. Wide forms keep the heights of the table.
    if (!wide && g_nPageType == kCompactFormPage)
        height = nMode == 0x13 ? 45 : 42;
    auto* row = new QMVUIImageView((nMode & kNoRowImage) ? QString() : image);
    const QRect rowFrame(8, nTop, wide ? 374 : 304, height);
    row->setFrame(rowFrame);
    const int kind = nMode & kKindMask;
    // Label and field are placed in the parent's coordinates, next to the row and not inside it;
    // this is why the row itself is lowered at the end. A kind that matches neither branch leaves
    // both where they are.
    if (kind == kKindField || kind == kKindWideField)
        PlaceFieldRow(*row, rowFrame, nMode, offset, {label, field, nTag, wide});
    else if (kind == kKindBoxes && !wide)
        PlaceBoxesRow(*row, rowFrame, offset, label, field);
    // Without a parent the call still positions the controls and returns the next y, but the row
    // itself is thrown away.
    if (parent)
    {
        row->setParent(parent);
        row->setGeometry(rowFrame);
        row->show();
        row->lower();
    }
    else
        delete row;
    // The y just below this row, to be passed as nTop of the next: a header at 0 gives 48, a
    // centre row after it 91.
    return rowFrame.y() + rowFrame.height();
}

// A label and a text field on the field's own background, which the field
// may carry inside itself.
void QMVUIBaseStyle::PlaceFieldRow(QMVUIImageView& row, const QRect& rowFrame, int nMode, int offset,
                                   const RowParts& parts)
{
    QMVUIImageView* background = GetTabelCellSubViewBG(nMode);
    QRect bg = background->frame();
    if (parts.wide)
        bg.setWidth(bg.width() + 70);
    else
        background->setTag(parts.tag - 1);
    background->setFrame(bg);
    // The background ends up owned by the row here or by the field below. If neither takes it, it
    // has no parent and is deleted at the end.
    if (!(nMode & (kNoBackground | kBackgroundInField)))
        row.addSubview(background);
    if (parts.label)
        parts.label->setGeometry(rowFrame.x() + 18, rowFrame.y() + offset, 100, 43);
    if (parts.field)
    {
        const int inset = (nMode & kFlushMask) == kFlush ? 0 : 2;
        // For a header row at (8, 100) with a normal field, the background is at (100, 11) inside
        // the row and 180 by 30, so the field gets (124, 113), 156 by 30. The flush setting drops
        // the 2 from y, giving 111.
        parts.field->setGeometry(rowFrame.x() + bg.x() + 16, rowFrame.y() + bg.y() + inset, bg.width() - 24, 30);
    }
    if ((nMode & kBackgroundInField) && parts.field)
    {
        background->setParent(parts.field);
        // The -16 cancels the 16 points by which the field was moved in, so the artwork starts
        // where it would in the row.
        background->setFrame(QRect(-16, 0, bg.width(), bg.height()));
        background->show();
        background->lower();
    }
    else if (!background->parent())
        delete background;
}

// Two boxes side by side, the label in the left one and the field in the
// right, as large as the larger of them (at least 78 by 38).
void QMVUIBaseStyle::PlaceBoxesRow(QMVUIImageView& row, const QRect& rowFrame, int offset, QWidget* label,
                                   QWidget* field)
{
    int boxHeight = 38;
    int boxWidth = 78;
    if (label)
    {
        // A label's own size replaces the 78 by 38, even when smaller, and the field can then only
        // enlarge it. A 78 by 38 label with a 90 by 30 field gives two boxes of 90 by 38, at x 20
        // and 190.
        boxHeight = label->height();
        boxWidth = label->width();
    }
    if (field)
    {
        boxHeight = std::max(boxHeight, field->height());
        boxWidth = std::max(boxWidth, field->width());
    }
    int boxTop = (rowFrame.height() - boxHeight) / 2 + offset;
    // A box taller than its row would start above it: 50 in a 43-point row gives (43 - 50) / 2 =
    // -3, which becomes 2.
    if (boxTop <= 0)
        boxTop = 2;
    const QString boxImage = QStringLiteral("QMVDialogButton2.png");
    for (const int x : {20, 280 - boxWidth})
    {
        auto* box = new QMVUIImageView(boxImage);
        box->setFrame(QRect(x, boxTop, boxWidth, boxHeight));
        row.addSubview(box);
        box->lower();
    }
    if (label)
        label->setGeometry(rowFrame.x() + 20, rowFrame.y() + boxTop, boxWidth, boxHeight);
    if (field)
        field->setGeometry(rowFrame.x() + 280 - boxWidth, rowFrame.y() + boxTop, boxWidth, boxHeight);
}

void QMVUIBaseStyle::SetDialogBackgroud(qmv::View* view, const QString& imageName)
{
    if (!view || imageName.isEmpty() || !qmv::Images::exists(imageName))
        return;
    // The pattern is given the view's bounds once, here, so the view should have its size by now.
    auto* pattern = new QMVUIImageView(imageName, view);
    pattern->setPattern(true);
    pattern->setFrame(view->bounds());
    pattern->show();
    pattern->lower();
}

QLabel* QMVUIBaseStyle::CreateLabelWithFrame(const QRect& frame, const QString& text, qreal fontSize)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(frame);
    label->setText(text);
    label->setFont(qmv::Theme::font(int(fontSize)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColor(label, QMVLabelText(IsDark()));
    return label;
}

qmv::TextField* QMVUIBaseStyle::CreateTextFieldWithFrame(const QRect& frame, const QString& placeholder)
{
    auto* field = new qmv::TextField;
    field->setGeometry(frame);
    field->setPlaceholderText(placeholder);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setFont(qmv::Theme::font(18));
    field->setFrame(false);
    field->setClearButtonEnabled(false);
    field->setStyleSheet(QStringLiteral("background: transparent;"));
    return field;
}

QMVUINumTextField* QMVUIBaseStyle::CreateNumTextFieldWithFrame(const QRect& frame, const QString& placeholder,
                                                               int keyboardType, int numOfLength, int textType,
                                                               bool secureTextEntry)
{
    auto* field = new QMVUINumTextField;
    field->setFrame(frame);
    field->setPlaceholder(placeholder);
    field->numOfLength = numOfLength;
    field->setHaveRight(0);
    field->textType = textType;
    field->setPlaceholderAlignment(0);
    field->setPlaceholderColor(QMVFormPlaceholder);
    field->setProperty("keyboardType", keyboardType);
    field->setEchoMode(secureTextEntry ? QLineEdit::Password : QLineEdit::Normal);
    field->setNewString(QString());
    if (secureTextEntry)
        qmv::WipeField(field);
    return field;
}

QMVUIImageButton* QMVUIBaseStyle::CreateButtonWithFrame(const QRect& frame, std::function<void()> action)
{
    // No image, style or parent is set here; until the button gets a parent the caller has to
    // delete it.
    auto* button = new QMVUIImageButton;
    button->setGeometry(frame);
    button->setAction(std::move(action));
    return button;
}
