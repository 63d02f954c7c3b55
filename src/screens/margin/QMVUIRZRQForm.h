#pragma once

// What the margin forms share: their captions, fields and picker fields, the
// rows laid in one column or two, and the bottom toolbar.
#include "platform/Navigation.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVUIBaseTextField.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>
#include <QString>

#include <functional>
#include <vector>

namespace QMVRZRQForm
{
inline constexpr int kToolbarHeight = 44;
inline constexpr int kFormWidth = 320;
inline constexpr int kSecondColumnX = 330;

// A 17-point row caption.
QLabel* Caption(QWidget* form, const QString& text);
// A typed field of the form's keyboard and text type.
QMVUINumTextField* Typed(QWidget* form, const QString& placeholder, int length, int textType);
// A field that shows what is chosen in a list: the clear button over it
// opens the list, and the arrow at its right end says so.
qmv::TextField* Picker(QWidget* form, const QString& placeholder, std::function<void()> open,
                       QMVUIImageButton** button);
// A field that only shows.
qmv::TextField* Shown(QWidget* form, const QString& placeholder);

struct Row
{
    QLabel* caption = nullptr;
    QWidget* field = nullptr;
    QMVUIImageButton* button = nullptr; // over a picker field
};
// Lays the rows under the section title (none for an empty title), in one
// column, or in two side by side when one would reach under the toolbar.
void LayRows(QWidget* form, const QString& title, const std::vector<Row>& rows);
// The bottom toolbar: at y = height - 44, at most 320 wide.
void PlaceToolbar(qmv::Toolbar* toolbar, const QWidget* form);
} // namespace QMVRZRQForm
