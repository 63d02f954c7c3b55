/*
 * Small helpers for the screens: a background picture, number text, splitting text and giving up
 * the keyboard focus. They share no state.
 */
#include "ui/QMVUIExtensions.h"

#include "foundation/QMVTextUtil.h"
#include "ui/QMVUIImageView.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

void setupBackgroudImage(QWidget* view, const QString& imageName)
{
    if (!view || imageName.isEmpty())
        return;
    auto* image = new QMVUIImageView(imageName, view);
    image->setFrame(QRect(0, 0, view->width(), view->height()));
    image->show();
    // Puts the picture at the bottom of the stacking order, so existing children stay visible.
    image->lower();
}

QString stringFromfloatValue(double value, int validBit)
{
    const int decimals = std::clamp(validBit, 0, 9);
    // With two decimals the limit is 0.001, so 0.0005 gives "0" while 0.004 is formatted. The
    // negated test also catches NaN.
    if (!(value >= std::pow(10.0, -(decimals + 1))))
        return QStringLiteral("0");
    return QString::fromStdString(qmv::FormatFixed(value, decimals));
}

QStringList tokensSeparatedByCharactersFromSet(const QString& text, const QString& separators)
{
    QStringList tokens;
    QString run;
    for (const QChar ch : text)
    {
        if (separators.contains(ch))
        {
            // Skips empty runs: "a,,b" split at "," gives "a" and "b".
            if (!run.isEmpty())
                tokens.append(run);
            run.clear();
        }
        else
        {
            run.append(ch);
        }
    }
    // The last run has no separator after it to close it.
    if (!run.isEmpty())
        tokens.append(run);
    return tokens;
}

void QMVResignDirectResponders(QWidget* view)
{
    if (!view)
        return;
    for (auto* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->hasFocus())
            child->clearFocus();
}
