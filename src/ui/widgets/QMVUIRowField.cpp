/*
 * Builds the captions and fields of a form and lays them out as rows in one or two columns.
 * Caption, Typed, Shown and Picker make the widgets as children of the form; LayRows then moves
 * them onto fresh layer views, and may be called again with the same widgets to lay them anew. A
 * picker's button has to be put in its Row, because PlaceRows is what lays it over the field.
 */
#include "ui/widgets/QMVUIRowField.h"

#include "platform/TextField.h"
#include "platform/View.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>

#include <algorithm>

namespace QMVRowForm
{
namespace
{
constexpr int kArrowSize = 16;
constexpr const char* kArrowName = "dropArrow";
constexpr const char* kLayerName = "rowLayer";
constexpr int kNumberPad = 4;
const QRect kFieldFrame(0, 0, 160, 30);

// The box of the row at i of the rows from to to: the first, a middle or
// the last one.
int ModeOf(std::size_t i, std::size_t from, std::size_t to)
{
    // The first test wins, so a single row counts as the first: 0x10. Three rows give 0x10, 0x11
    // and 0x13.
    return i == from ? 0x10 : i + 1 == to ? 0x13 : 0x11;
}

qmv::View* NewLayer(QWidget* form, const QRect& frame)
{
    // The name is what LayRows finds the layer by when it clears the former layout.
    auto* layer = new qmv::View(form);
    layer->setObjectName(QString::fromLatin1(kLayerName));
    layer->setFrame(frame);
    return layer;
}

void PlaceRows(qmv::View* layer, const std::vector<Row>& rows, std::size_t from, std::size_t to, int top, bool wide)
{
    int y = top;
    for (std::size_t i = from; i < to; ++i)
    {
        const Row& row = rows[i];
        for (QWidget* widget : {static_cast<QWidget*>(row.caption), row.field, static_cast<QWidget*>(row.button)})
            if (widget)
            {
                // setParent hides a widget, so each one has to be shown again.
                widget->setParent(layer);
                widget->show();
            }
        const int mode = ModeOf(i, from, to);
        y = wide ? QMVUIBaseStyle::SetDialogTableCellBig(layer, y, mode, row.caption, row.field)
                 : QMVUIBaseStyle::SetDialogTableCell(layer, y, mode, row.caption, row.field, row.tag);
        if (!row.button || !row.field)
            continue;
        // Done after the cell call has placed the field; both share the layer as parent, so the
        // geometry can be copied. The button is raised to take the clicks.
        row.button->setGeometry(row.field->geometry());
        row.button->raise();
        // The arrow is a child of the field and is placed in its coordinates: in a field of 160 by
        // 30 it lands at 140, 7. Fields not made by Picker have none.
        if (auto* arrow = row.field->findChild<QMVUIImageView*>(QString::fromLatin1(kArrowName)))
            arrow->setFrame(QRect(row.field->width() - kArrowSize - 4, (row.field->height() - kArrowSize) / 2,
                                  kArrowSize, kArrowSize));
    }
}
} // namespace

QLabel* Caption(QWidget* form, const QString& text)
{
    QLabel* label = QMVUIBaseStyle::CreateLabelWithFrame(QRect(0, 0, 100, 43), text, 17);
    label->setParent(form);
    return label;
}

QMVUINumTextField* Typed(QWidget* form, const QString& placeholder, int length, int textType, bool secure)
{
    QMVUINumTextField* field =
        QMVUIBaseStyle::CreateNumTextFieldWithFrame(kFieldFrame, placeholder, kNumberPad, length, textType, secure);
    field->setParent(form);
    QMVSetRowFieldStyle(field);
    if (secure)
        field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return field;
}

qmv::TextField* Shown(QWidget* form, const QString& placeholder)
{
    qmv::TextField* field = QMVUIBaseStyle::CreateTextFieldWithFrame(kFieldFrame, placeholder);
    field->setParent(form);
    QMVSetRowFieldStyle(field);
    // The text can be set by code only; the user can neither type here nor reach the field by
    // tabbing.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

qmv::TextField* Picker(QWidget* form, const QString& placeholder, std::function<void()> open, QMVUIImageButton** button)
{
    qmv::TextField* field = Shown(form, placeholder);
    auto* arrow = new QMVUIImageView(QStringLiteral("QMVBaseTextFieldCmbBG.png"), field);
    arrow->setObjectName(QString::fromLatin1(kArrowName));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps the text clear of the arrow: its 16 points, the 4 to its right and 2 more.
    field->setTextMargins(0, 0, kArrowSize + 6, 0);
    auto* over = new QMVUIImageButton(form);
    over->setAction(std::move(open));
    if (button)
        *button = over;
    return field;
}

void LayRows(QWidget* form, const QString& title, const std::vector<Row>& rows, int bottom, bool wide, int firstWidth)
{
    // The widgets must leave the old layers before those are deleted, because a layer takes its
    // children with it. A widget left out of rows and still on an old layer is destroyed there.
    for (const Row& row : rows)
        for (QWidget* widget : {static_cast<QWidget*>(row.caption), row.field, static_cast<QWidget*>(row.button)})
            if (widget)
                widget->setParent(form);
    for (auto* layer : form->findChildren<qmv::View*>(QString::fromLatin1(kLayerName), Qt::FindDirectChildrenOnly))
        delete layer;
    const int height = std::max(0, bottom);
    qmv::View* first = NewLayer(form, QRect(0, 0, firstWidth, height));
    int top = 0;
    if (!title.isEmpty())
        QMVUIBaseStyle::initQMVUIBaseCellSection(first, title, &top);
    // Measured as if all rows stood in one column under the title.
    int total = top;
    for (std::size_t i = 0; i < rows.size(); ++i)
        total += QMVUIBaseStyle::QMVBaseCellHeight(ModeOf(i, 0, rows.size()));
    // Rows that do not fit are halved, the odd one going to the first column: 7 rows split into 4
    // and 3. A single row never splits.
    const std::size_t split = total > height ? (rows.size() + 1) / 2 : rows.size();
    qmv::View* second =
        split < rows.size() ? NewLayer(form, QRect(kSecondColumnX, 0, kSecondColumnX, height)) : nullptr;
    // Both columns start at the same top, so their rows line up although only the first carries
    // the title.
    PlaceRows(first, rows, 0, split, top, wide);
    if (second)
        PlaceRows(second, rows, split, rows.size(), top, wide);
    for (qmv::View* layer : {first, second})
        if (layer)
        {
            // Layers added to a form already on screen stay hidden until shown; lowering them
            // keeps the form's other children in front.
            layer->show();
            layer->lower();
        }
}
} // namespace QMVRowForm
