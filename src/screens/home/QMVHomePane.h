#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QWidget;
class QMVUIImageButton;

// What the home page's list and index panes share: their title and their
// picture buttons.

// A pane's title: plain white text, left-aligned, at 20 pixels.
QLabel* QMVHomePaneTitle(QWidget* pane);

// A button of a pane over its picture (pressed: the other one), titled at
// 16 pixels in the colour.
QMVUIImageButton* QMVHomePaneButton(QWidget* pane, const QString& picture, const QString& pressed, const QColor& title,
                                    std::function<void()> action);

// The picture's natural size, or 30 x 30 where the bundle lacks it.
QSize QMVHomeButtonSize(const QString& picture);
