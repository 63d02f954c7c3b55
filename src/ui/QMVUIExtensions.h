#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Lays a picture over the whole of a view (or a navigation bar), behind all
// its other children; nothing for a missing view or picture name.
void setupBackgroudImage(QWidget* view, const QString& imageName);

// The value with the given decimals when it is at least 10^-(decimals+1);
// "0" for anything smaller, zero and every negative value. Decimals are
// taken between 0 and 9.
QString stringFromfloatValue(double value, int validBit);

// Every maximal run of characters outside the set, in order.
QStringList tokensSeparatedByCharactersFromSet(const QString& text, const QString& separators);

// Every direct child of the view that holds the keyboard focus gives it up,
// which closes the keyboard.
void QMVResignDirectResponders(QWidget* view);
