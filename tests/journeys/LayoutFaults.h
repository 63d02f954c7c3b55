#pragma once
// The faults of the texts on show: a text outside the widget that holds it,
// a label cut off at its own edge, two texts side by side over each other.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace layout
{

// The text a label or button shows, or "" for none.
inline QString TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// The widgets of a scroll area's content may lie beyond its view.
inline bool InScrolledContent(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    return false;
}

// The faults of one screen's texts, one line each.
inline QStringList LayoutFaults(const QWidget& canvas)
{
    QStringList faults;
    std::vector<const QWidget*> texts;
    for (const QWidget* widget : canvas.findChildren<QWidget*>())
    {
        const QString text = TextOf(widget).trimmed();
        if (text.isEmpty() || !widget->isVisible() || InScrolledContent(widget))
            continue;
        texts.push_back(widget);
        const QWidget* parent = widget->parentWidget();
        const QRect inParent = widget->geometry();
        if (parent && !parent->rect().adjusted(-1, -1, 1, 1).contains(inParent))
            faults << QStringLiteral("\"%1\" (%2) stands outside its %3")
                          .arg(text, widget->metaObject()->className(), parent->metaObject()->className());
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label && !label->wordWrap() && !text.contains(QLatin1Char('\n')) &&
            QFontMetrics(label->font()).horizontalAdvance(text) > label->contentsRect().width() + 1)
            faults << QStringLiteral("\"%1\" is cut off").arg(text);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
        {
            if (texts[i]->parentWidget() != texts[j]->parentWidget())
                continue;
            const QRect both = texts[i]->geometry() & texts[j]->geometry();
            if (both.width() > 2 && both.height() > 2)
                faults << QStringLiteral("\"%1\" lies over \"%2\"").arg(TextOf(texts[i]), TextOf(texts[j]));
        }
    return faults;
}

} // namespace layout
