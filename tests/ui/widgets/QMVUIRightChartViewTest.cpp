// The title button strip: which buttons it makes, where it puts them and
// what they tell the owner.
#include "ui/QMVUIRightChartView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "platform/Images.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Logs each call with its sender in the order they come, so a test can check both which action was
// raised and which widget raised it.
class Owner : public QObject, public QMVUIRightChartViewDelegate
{
public:
    void AddAndDelStock(QWidget* sender) override { log.push_back({"watch", sender}); }
    void ChartStockBuy(QWidget* sender) override { log.push_back({"buy", sender}); }
    void ChartStockSell(QWidget* sender) override { log.push_back({"sell", sender}); }
    void ChartStockWithdraw(QWidget* sender) override { log.push_back({"withdraw", sender}); }
    void ChartSearchStock(QWidget* sender, qmv::Screen*) override { log.push_back({"search", sender}); }
    std::vector<std::pair<std::string, QWidget*>> log;
};

// Lends the strip the global style and configuration. Either is made only if nobody made it
// before, and TearDown removes only what was made here, so tests sharing the process find the
// globals as they left them.
class RightChartView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!g_pDefStyle)
        {
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
            m_ownStyle = true;
        }
        if (!g_pSystermConfig)
        {
            g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
            m_ownConfig = true;
        }
        // Remembered after the objects are sure to exist, because each test overwrites both values
        // through Strip().
        m_showStyle = g_pDefStyle->m_nShowStyle;
        m_newQuery = g_pSystermConfig->m_bUseNewQueryStyle;
    }
    void TearDown() override
    {
        // The values go back before the resets below, which may leave the pointers null.
        g_pDefStyle->m_nShowStyle = m_showStyle;
        g_pSystermConfig->m_bUseNewQueryStyle = m_newQuery;
        if (m_ownStyle)
            g_pDefStyle.reset();
        if (m_ownConfig)
            g_pSystermConfig.reset();
    }
    // Builds a strip ready for use. The globals, the watch flag and the frame are set before
    // CreateMenuButton, which chooses and places the buttons by them; changing a global afterwards
    // would not alter a strip already made.
    std::unique_ptr<QMVUIRightChartView> Strip(int showStyle, bool newQuery, const QRect& frame = {0, 0, 600, 44},
                                               bool watch = true)
    {
        g_pDefStyle->m_nShowStyle = showStyle;
        g_pSystermConfig->m_bUseNewQueryStyle = newQuery;
        std::unique_ptr<QMVUIRightChartView> strip(qmv::make<QMVUIRightChartView>());
        strip->haveEditStock = watch;
        strip->setDelegate(&m_owner);
        strip->setFrame(frame);
        strip->CreateMenuButton(false);
        return strip;
    }
    // Describes the strip as text for comparison: a button without a title reads as [find], a line
    // edit as [bar] with its placeholder, and an entry of another kind is skipped.
    static QStringList Titles(const QMVUIRightChartView& strip)
    {
        QStringList titles;
        for (const auto& entry : strip.m_ayButton())
        {
            if (auto* button = qobject_cast<QAbstractButton*>(entry.button.data()))
                titles << (button->text().isEmpty() ? QStringLiteral("[find]") : button->text());
            else if (auto* bar = qobject_cast<QLineEdit*>(entry.button.data()))
                titles << QStringLiteral("[bar %1]").arg(bar->placeholderText());
        }
        return titles;
    }

    Owner m_owner;
    bool m_ownStyle = false;
    bool m_ownConfig = false;
    int m_showStyle = 0;
    bool m_newQuery = true;
};

} // namespace

TEST_F(RightChartView, TheButtonsFollowTheDisplayStyleAndTheSearchStyle)
{
    auto full = Strip(0, true);
    EXPECT_EQ(Titles(*full), QStringList({"添加自选", "买入", "卖出", "撤单", "[bar 代码或拼音]"}));
    int widths = 0;
    for (const auto& entry : full->m_ayButton())
        widths += entry.frame.width();
    // Five entries each bring a gap of 5, and 20 is added once for the whole strip.
    EXPECT_EQ(full->GetAllButtonSize(0), 5 * 5 + widths + 20);
    EXPECT_EQ(full->m_ayButton().back().frame.size(), QSize(160, 28));
    EXPECT_EQ(full->m_szButton, qmv::Images::naturalSize(QStringLiteral("QMVNavButtonBG.png")));

    EXPECT_EQ(Titles(*Strip(1, false)), QStringList({"[find]"}));
    // With haveEditStock off the first button is left out and the others move up, so an index into
    // the list depends on that flag.
    EXPECT_EQ(Titles(*Strip(0, false, {0, 0, 600, 44}, false)), QStringList({"买入", "卖出", "撤单", "[find]"}));

    std::unique_ptr<QMVUIRightChartView> empty(qmv::make<QMVUIRightChartView>());
    // A strip with no buttons reports 360 and not 0.
    EXPECT_EQ(empty->GetAllButtonSize(0), 360);
    EXPECT_TRUE(qmv::Images::missing().isEmpty()) << qmv::Images::missing().join(' ').toStdString();
}

TEST_F(RightChartView, TheFirstButtonIsRetitledAndASearchBarIsLeftAlone)
{
    auto strip = Strip(0, true);
    auto* first = qobject_cast<QAbstractButton*>(strip->m_ayButton().front().button.data());
    // Types 1 and 0 have titles of their own; 7 gets the same title as 2.
    const struct
    {
        int type;
        const char* title;
    } cases[] = {{2, "编辑"}, {1, "删除自选"}, {0, "添加自选"}, {7, "编辑"}};
    for (const auto& c : cases)
    {
        strip->ResetButtonInfo(0, c.type);
        EXPECT_EQ(first->text(), QString::fromUtf8(c.title)) << c.type;
    }
    // Indexes before the first and past the last entry are ignored.
    strip->ResetButtonInfo(-1, 1);
    strip->ResetButtonInfo(9, 1);

    // Here the search bar is the first entry, so the title must reach neither its text nor its
    // placeholder.
    auto bar = Strip(1, true);
    bar->ResetButtonInfo(0, 2);
    EXPECT_TRUE(bar->m_searchBar()->text().isEmpty());
    EXPECT_EQ(bar->m_searchBar()->placeholderText(), QStringLiteral("代码或拼音"));
}

TEST_F(RightChartView, ButtonsStandOnOneRowFlushLeftOrRightOrInOneColumn)
{
    auto strip = Strip(0, false, {0, 0, 600, 44});
    const int total = strip->GetAllButtonSize(0);
    // Refers to the strip's own list, so it shows each new layout and is valid only while the
    // strip lives.
    const auto& entries = strip->m_ayButton();
    EXPECT_EQ(entries[0].button->x(), 0);
    // The gap between neighbours is 5, and each button is centred in the height of 44.
    EXPECT_EQ(entries[1].button->x(), entries[0].frame.width() + 5);
    EXPECT_EQ(entries[1].button->y(), (44 - strip->m_szButton.height()) / 2);

    strip->buttonAlignment = 2;
    // A new alignment takes effect at the next layout, so the same frame is set again.
    strip->setFrame({0, 0, 600, 44});
    // Flush right the row begins at 600 less its whole length, which includes the extra 20.
    EXPECT_EQ(entries[0].button->x(), 600 - total);

    // At 100 by 400 the buttons go one below another with the same gap of 5, centred across the
    // width whatever the alignment.
    strip->setFrame({0, 0, 100, 400});
    EXPECT_EQ(entries[0].button->y(), 0);
    EXPECT_EQ(entries[1].button->y(), entries[0].frame.height() + 5);
    EXPECT_EQ(entries[1].button->x(), (100 - strip->m_szButton.width()) / 2);
}

TEST_F(RightChartView, ARectangleIsGivenOnlyForAButtonOfTheStrip)
{
    auto strip = Strip(0, false, {300, 0, 500, 44});
    QWidget* buy = strip->m_ayButton()[1].button;
    // With 0 the rectangle is in the strip's own coordinates; with 1 the strip's origin is added,
    // 300 to the right here.
    EXPECT_EQ(strip->GetButtonRectByBtn(buy, 0), buy->geometry());
    EXPECT_EQ(strip->GetButtonRectByBtn(buy, 1), buy->geometry().translated(300, 0));
    // The last rectangle found is also kept in the strip.
    EXPECT_EQ(strip->m_rectButtonNow, buy->geometry().translated(300, 0));
    QWidget stranger;
    // A widget that is not in the list, or null, gives an empty rectangle, so a caller can tell it
    // from a real button.
    EXPECT_EQ(strip->GetButtonRectByBtn(&stranger, 1), QRect());
    EXPECT_EQ(strip->GetButtonRectByBtn(nullptr, 1), QRect());
}

TEST_F(RightChartView, EachButtonTellsTheOwnerWithItself)
{
    auto strip = Strip(0, true);
    strip->show();
    // Stops before the last entry, the search bar, which is clicked by itself below; writing i + 1
    // keeps the bound from wrapping when the list is empty.
    for (size_t i = 0; i + 1 < strip->m_ayButton().size(); ++i)
        QTest::mouseClick(strip->m_ayButton()[i].button, Qt::LeftButton);
    // A click on the bar asks the owner to open the search instead of starting to type there.
    QTest::mouseClick(strip->m_searchBar(), Qt::LeftButton);
    std::vector<std::string> actions;
    for (const auto& [name, sender] : m_owner.log)
        actions.push_back(name);
    EXPECT_EQ(actions, (std::vector<std::string>{"watch", "buy", "sell", "withdraw", "search"}));
    EXPECT_EQ(m_owner.log[1].second, strip->m_ayButton()[1].button.data());
    EXPECT_EQ(m_owner.log[4].second, strip->m_searchBar());
    EXPECT_FALSE(strip->m_searchBar()->hasFocus()) << "the bar never takes the keyboard";

    // True means there was nothing to clear; with text in the bar the call empties it and answers
    // false.
    EXPECT_TRUE(strip->didClearText());
    strip->m_searchBar()->setText(QStringLiteral("600"));
    EXPECT_FALSE(strip->didClearText());
    EXPECT_TRUE(strip->m_searchBar()->text().isEmpty());

    auto find = Strip(1, false);
    find->show();
    QTest::mouseClick(find->m_ayButton()[0].button, Qt::LeftButton);
    // The log is shared by both strips, so only its last entry belongs to this click.
    EXPECT_EQ(m_owner.log.back().first, "search");
}
