#pragma once

#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;
class QMVUIImageButton;
class QMVUINumTextField;
namespace qmv
{
class TextField;
}

// A field laid in a form's row: the row draws the field's box, so the field
// draws none of its own, and its text keeps the size of the form's fields
// whatever the application's style sheet gives other widgets. The row lays
// the field 2 below its box; the padding centres the text in the box.
inline void QMVSetRowFieldStyle(QLineEdit* field)
{
    if (!field)
        return;
    if (auto* typed = qobject_cast<QMVUIBaseTextField*>(field))
        typed->SetBackgroundState(false);
    field->setStyleSheet(
        QStringLiteral("QLineEdit{border:none;background:transparent;font-size:%1px;padding:0 0 4px 0;}")
            .arg(QMVUIBaseTextField::kFontSize));
}

// The controls of the trading forms laid in rows (the bank transfer, the
// margin forms), and the rows laid in one column or two.
namespace QMVRowForm
{
inline constexpr int kSecondColumnX = 330;

// A 17-point row caption.
QLabel* Caption(QWidget* form, const QString& text);
// A typed field of the form's keyboard and text type; a secure one shows
// dots and keeps what is typed from the input method.
QMVUINumTextField* Typed(QWidget* form, const QString& placeholder, int length, int textType, bool secure = false);
// A field that only shows.
qmv::TextField* Shown(QWidget* form, const QString& placeholder);
// A field that shows what is chosen in a list: the clear button over it
// opens the list, and the arrow at its right end says so.
qmv::TextField* Picker(QWidget* form, const QString& placeholder, std::function<void()> open,
                       QMVUIImageButton** button);

struct Row
{
    QLabel* caption = nullptr;
    QWidget* field = nullptr;
    QMVUIImageButton* button = nullptr; // over a picker field
    int tag = 0;                        // the row's box, to be found again
};
// Lays the rows anew, in layers of the form above its bottom: under the
// section title (none for an empty title) in one column firstWidth wide
// (with wide cells when wide), or in two side by side when one would reach
// the bottom. The rows' controls leave the former layers first; controls
// of rows not given must leave them before.
void LayRows(QWidget* form, const QString& title, const std::vector<Row>& rows, int bottom, bool wide = false,
             int firstWidth = kSecondColumnX);
} // namespace QMVRowForm
