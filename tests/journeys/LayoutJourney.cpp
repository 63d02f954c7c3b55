// Every tab of the bar, as a customer first meets it: no text stands outside
// the widget that holds it, none is cut off at its own edge, and no two texts
// side by side lie over each other.
#include "LayoutFaults.h"
#include "TradeJourney.h"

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
        EXPECT_EQ(layout::LayoutFaults(*window().canvas()).join(QLatin1Char('\n')).toStdString(), "")
            << title.toStdString();
        if (login)
            Tap(login->view(), QStringLiteral("取消"));
    }
    shot(QStringLiteral("layout-last-tab"));
}
