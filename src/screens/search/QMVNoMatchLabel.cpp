/*
 * Sets up a centred line of plain text that lets mouse events through to the results beneath, and
 * raises it above its sibling widgets each time it is shown.
 */
#include "screens/search/QMVNoMatchLabel.h"

QMVNoMatchLabel::QMVNoMatchLabel(QWidget* parent, bool lightGround)
    : QLabel(QStringLiteral("没有找到匹配的股票"), parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(lightGround ? QStringLiteral("color:#808080;background:transparent;")
                              : QStringLiteral("color:#a0a0a0;background:transparent;"));
    hide();
}

void QMVNoMatchLabel::Show(bool show)
{
    setVisible(show);
    if (show)
        raise();
}
