#pragma once
// The faults of the texts on show: a text outside the widget that holds it,
// a label cut off at its own edge, two texts side by side over each other;
// and the controls on show that no touch can reach.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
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

// A widget that lets touches through passes over everything in it too: a
// button or an editable field inside one is dead.
inline bool UnderTouchThrough(const QWidget* widget, const QWidget& canvas)
{
    for (const QWidget* up = widget->parentWidget(); up && up != &canvas; up = up->parentWidget())
        if (up->testAttribute(Qt::WA_TransparentForMouseEvents))
            return true;
    return false;
}

inline bool IsControl(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget))
        return true;
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    return field && !field->isReadOnly();
}

// The controls on show that no touch reaches, one line each.
inline QStringList DeadControls(const QWidget& canvas)
{
    QStringList faults;
    for (const QWidget* widget : canvas.findChildren<QWidget*>())
        if (IsControl(widget) && widget->isVisible() && widget->isEnabled() && UnderTouchThrough(widget, canvas))
            faults << QStringLiteral("\"%1\" (%2 in %3) cannot be touched")
                          .arg(TextOf(widget), widget->metaObject()->className(),
                               widget->parentWidget()->metaObject()->className());
    return faults;
}

// The faults of one screen's texts and controls, one line each.
inline QStringList LayoutFaults(const QWidget& canvas)
{
    QStringList faults = DeadControls(canvas);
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
