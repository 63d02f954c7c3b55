#include "ui/QMVUIColors.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

void QMVSetTextColor(QWidget* widget, const QColor& colour)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
    if (!qobject_cast<QLabel*>(widget))
        return;
    // A sheet of the widget's own takes the application's font rules with
    // it, so it states the widget's font too.
    const QFont font = widget->font();
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF() * 96 / 72);
    widget->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: %3;")
                              .arg(colour.name())
                              .arg(pixels)
                              .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal")));
}
