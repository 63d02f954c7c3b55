// Every tab of the bar, as a customer first meets it: no text stands outside
// the widget that holds it, none is cut off at its own edge, and no two texts
// side by side lie over each other.
#include "TradeJourney.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>

namespace
{

// The text a label or button shows, or "" for none.
QString TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// The widgets of a scroll area's content may lie beyond its view.
bool InScrolledContent(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    return false;
}

// The faults of one screen's texts, one line each.
QStringList LayoutFaults(const QWidget& canvas)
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

} // namespace

class LayoutJourney : public TradeJourney
{
};

TEST_F(LayoutJourney, EveryTabShowsItsTextsWholeAndApart)
{
    QMVUITabBar* bar = g_tbTabBarController->customTabBar();
    QStringList titles;
    for (const auto& item : bar->itemList())
        titles << item->title;
    for (const QString& title : titles)
    {
        if (title == QStringLiteral("更多"))
            continue; // a pop-over of tabs, walked by its own journey
        TouchTab(title);
        ASSERT_TRUE(NotBusy()) << title.toStdString();
        settle();
        // The trading tab asks for the login first: its sheet is what shows.
        QMVLoginViewController* login = nullptr;
        if (title == QStringLiteral("股票交易"))
        {
            ASSERT_TRUE(waitUntil([&] { return (login = Sheet<QMVLoginViewController>()) != nullptr; }));
        }
        EXPECT_EQ(LayoutFaults(*window().canvas()).join(QLatin1Char('\n')).toStdString(), "") << title.toStdString();
        if (login)
            Tap(login->view(), QStringLiteral("取消"));
    }
    shot(QStringLiteral("layout-last-tab"));
}
