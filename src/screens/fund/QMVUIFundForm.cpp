/*
 * Supplies the parts a fund order form is put together from: captions, read-only and typed fields,
 * the picker marker, the ground and the toolbar's place, with small text helpers beside them. The
 * functions keep no state between calls. Captions and fields become children of the form passed
 * in, the marker a child of its button, so Qt deletes them with their parent. Colours follow the
 * skin flag as it stands at the moment of the call.
 */
#include "screens/fund/QMVUIFundForm.h"

#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/View.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"

#include <algorithm>

namespace QMVFundForm
{

QLabel* Caption(QWidget* form, const QString& text)
{
    QLabel* label = QMVUIBaseStyle::GetTabelCellSubLable(form, 1);
    label->setParent(form);
    // Plain text keeps markup characters in a caption from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // setParent() hides a widget when it moves it to a new parent, so it is shown explicitly.
    label->show();
    return label;
}

QMVUIBaseTextField* ReadOnlyField(QWidget* form, int tag)
{
    QMVUIBaseTextField* field = QMVUIBaseStyle::GetTabelCellSubTextField(form, 1);
    field->setParent(form);
    field->setObjectName(QStringLiteral("field%1").arg(tag));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setHaveRight(0);
    field->SetBackgroundState(false);
    field->show();
    return field;
}

QMVUINumTextField* TypedField(QWidget* form, int tag, int length, int textType)
{
    auto* field = new QMVUINumTextField(form);
    field->setObjectName(QStringLiteral("field%1").arg(tag));
    QMVUIBaseStyle::SetTableCellSubTxt(field, 0);
    // The qualified name picks QLineEdit's border switch rather than a setFrame() of a class in
    // between.
    field->QLineEdit::setFrame(false);
    field->numOfLength = length;
    field->textType = textType;
    field->setPlaceholderAlignment(0);
    field->setPlaceholderColor(QMVFormPlaceholder);
    field->setHaveRight(0);
    field->SetBackgroundState(false);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Typed text reads as the customer's own, brighter than the read-only rows.
    QMVSetTextColor(field, colorByCOLORREF(QMVFieldText(g_nQMVBlackTitle == 1)));
    field->show();
    return field;
}

void AddDropMarker(QMVUIImageButton* button, std::function<void()> action)
{
    if (!button)
        return;
    const QString image = QStringLiteral("QMVTradeValueDown1.png");
    auto* marker = new QMVUIImageButton(button);
    marker->setImage(image, image);
    // The marker at its artwork's own size: a button without a size of its
    // own would take a whole bar button's and stand over the field's text.
    const QSize natural = qmv::Images::naturalSize(image);
    // Artwork without a size falls back to 26 by 26, so the marker can still be touched.
    const QSize size = natural.isEmpty() ? QSize(26, 26) : natural;
    // Right-aligned with a gap of 5: on a button 200 wide, a marker 26 wide starts at 200 - 26 - 5
    // = 169.
    marker->setGeometry(button->width() - size.width() - 5, 2, size.width(), size.height());
    marker->setAction(std::move(action));
    marker->show();
}

void PaintGround(QWidget* form)
{
    if (auto* view = qobject_cast<qmv::View*>(form))
        view->setBackgroundColor(colorByCOLORREF(QMVScreenGround(g_nQMVBlackTitle == 1)));
}

void PlaceToolbar(qmv::Toolbar* toolbar, const QRect& formFrame)
{
    if (!toolbar)
        return;
    // Only the frame's size counts, as the toolbar sits in the form's own coordinates. A height of
    // 335 gives y = 291; a form lower than the bar gives 0.
    toolbar->setFrame(QRect(0, std::max(0, formFrame.height() - kToolbarHeight), std::min(formFrame.width(), kWidth),
                            kToolbarHeight));
    toolbar->raise();
}

bool IsCodeText(const QString& code)
{
    if (code.isEmpty())
        return false;
    // isLetterOrNumber() also accepts letters and digits outside ASCII, hence the range test
    // beside it.
    for (const QChar c : code)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return true;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

QString ConfirmText(const QString& heading, const std::vector<std::pair<QString, QString>>& pairs)
{
    QString text = QStringLiteral(" %1\r\n").arg(heading);
    for (const auto& [caption, value] : pairs)
        text += QStringLiteral(" %1:%2\r\n").arg(caption, value);
    return text;
}

} // namespace QMVFundForm
