// Walks a navigation stack with real clicks: open a page from the bar, read
// it, and come back.
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "support/Journey.h"

#include <QLabel>

namespace
{

// A one-line page whose text differs per instance, so the test can tell which page is showing by
// reading the window.
class TextScreen : public qmv::Screen
{
public:
    TextScreen(QString title, QString text)
        : m_text(std::move(text))
    {
        setTitle(std::move(title));
    }

protected:
    void viewDidLoad() override
    {
        // The label's parent is the screen's view, so Qt deletes it along with that view.
        auto* label = new QLabel(m_text, view());
        label->setTextFormat(Qt::PlainText);
        label->setFont(qmv::Theme::font(16));
        label->setGeometry(24, 24, 600, 30);
        view()->setBackgroundColor(qmv::Theme::palette().ground);
    }

private:
    QString m_text;
};

} // namespace

class NavigationJourney : public qmv::test::Journey
{
};

TEST_F(NavigationJourney, OpensAPageFromTheBarAndComesBack)
{
    auto stack = std::make_unique<qmv::NavigationController>(
        std::make_unique<TextScreen>(QStringLiteral("行情"), QStringLiteral("沪深A股 涨幅排名")));
    // Taken before the move below empties `stack`; the button's lambda and the later checks reach
    // the controller through this pointer.
    auto* nav = stack.get();
    nav->rootScreen()->setRightItems(
        {{QStringLiteral("详情"), {}, [nav] {
              nav->push(std::make_unique<TextScreen>(QStringLiteral("个股详情"), QStringLiteral("600000 浦发银行")));
          }}});
    window().setRootScreen(std::move(stack));
    settle();
    EXPECT_TRUE(reads(QStringLiteral("沪深A股 涨幅排名")));

    click(find(QStringLiteral("详情")));
    EXPECT_TRUE(reads(QStringLiteral("600000 浦发银行")));
    // Finding the new text alone would also pass if both pages were readable at once.
    EXPECT_FALSE(reads(QStringLiteral("沪深A股 涨幅排名")));
    EXPECT_EQ(nav->navigationBar()->title(), QStringLiteral("个股详情"));
    shot(QStringLiteral("navigation"));

    click(nav->navigationBar()->backButton());
    // Polled rather than checked once, since the pop may finish later; the count falls from 2 to
    // 1, leaving the root.
    EXPECT_TRUE(waitUntil([nav] { return nav->count() == 1; }));
    EXPECT_TRUE(reads(QStringLiteral("沪深A股 涨幅排名")));
}
