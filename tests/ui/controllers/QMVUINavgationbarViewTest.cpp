#include "ui/QMVUINavgationbarView.h"

#include "ui/QMVBarButtonItem.h"
#include "ui/QMVUIExtensions.h"
#include "ui/QMVUIGlobals.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(QMVUINavgationbarView, KindAndTitleChooseTheLook)
{
    struct Case
    {
        const char* title; // null: no title
        int kind;
        bool left;
        int skin;
        QRect frame;
        const char* image;
        const char* background;
        const char* text;
    };
    const Case cases[] = {
        {"返回", 0, true, 1, {0, 0, 50, 44}, "QMVnavbarbackbg.png", "", ""},
        {nullptr, 0, true, 2, {0, 0, 50, 44}, "QMVnavbarbackbgwhite.png", "", ""},
        {"行情", 0, true, 1, {0, 7, 70, 30}, "QMVnavbarback.png", "QMVnavbarleftbg.png", "行情"},
        {"行情", 999, true, 1, {0, 0, 50, 44}, "QMVCmpInfoFront.png", "", ""},
        {"行情", -100, true, 1, {0, 0, 50, 44}, "QMVnavbarbackbg.png", "", ""},
        {"行情", 5, true, 1, {0, 7, 70, 30}, "", "QMVnavbarleftbg.png", "行情"},
        {"x", 0, false, 2, {0, 0, 60, 44}, "QMVnavbarlogbgwhite.png", "", ""},
        {"编辑", 1, false, 1, {0, 7, 50, 30}, "", "QMVnavbarrightbg.png", "编辑"},
        {"编辑", 2, false, 1, {0, 7, 50, 30}, "", "", "编辑"},
        {"关闭", 4, false, 1, {0, 0, 44, 44}, "QMVButtonClose.png", "", ""},
        {"返回", 9, false, 1, {0, 0, 64, 31}, "QMVInfoBack.png", "", ""},
        {nullptr, 5, false, 1, {0, 0, 44, 44}, "QMVButtonClose.png", "", ""},
        {"x", 9, false, 1, {0, 0, 50, 44}, "", "", ""},
    };
    for (const auto& c : cases)
    {
        g_nQMVBlackTitle = c.skin;
        const QString title = c.title ? QString::fromUtf8(c.title) : QString();
        QMVUINavgationbarView button(title, c.kind, {}, c.left);
        const auto where = ::testing::Message() << (c.title ? c.title : "(none)") << " kind " << c.kind;
        EXPECT_EQ(button.frame(), c.frame) << where;
        EXPECT_EQ(button.image(), QString::fromUtf8(c.image)) << where;
        EXPECT_EQ(button.backgroundImage(), QString::fromUtf8(c.background)) << where;
        EXPECT_EQ(button.text(), QString::fromUtf8(c.text)) << where;
        EXPECT_EQ(button.actionid(), c.kind) << where;
    }
    g_nQMVBlackTitle = 1;
}

TEST(QMVUINavgationbarView, ThemedBackHasItsPressedTwin)
{
    QMVUINavgationbarView dark(QStringLiteral("返回"), 0, {}, true);
    EXPECT_EQ(dark.image(true), QStringLiteral("QMVnavbarbackDownbg.png"));
    int clicks = 0;
    QMVUINavgationbarView button(
        QStringLiteral("返回"), 3, [&] { ++clicks; }, false);
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(QMVBarButtonItem, ButtonsShareTheBarByCountAndTitle)
{
    struct Case
    {
        int tag;
        const char* title;
        qreal x;
        qreal width;
    };
    const Case cases[] = {
        {0x62, "买入", 48.333, 66},  {0x66, "撤单查询", 200, 140}, {0x31, "买入", -5, 80},
        {0x32, "卖出", 101.667, 80}, {0x33, "撤单", 208.333, 80},  {0x06, "F10", 261.667, 66},
    };
    QObject target;
    for (const auto& c : cases)
    {
        QMVBarButtonItem item(QString::fromUtf8(c.title), c.tag, &target, [] {});
        EXPECT_NEAR(item.frame().x(), c.x, 0.01) << std::hex << c.tag;
        EXPECT_EQ(item.width(), c.width) << std::hex << c.tag;
        EXPECT_TRUE(item.IsHaveActionAndDelegate());
        EXPECT_EQ(item.GetTitleString(), QString::fromUtf8(c.title));
    }
}

TEST(QMVBarButtonItem, TitleItemAndGoneTargets)
{
    QMVBarButtonItem title(QStringLiteral("ignored"), 0, nullptr, {});
    EXPECT_FALSE(title.isEnabled());
    EXPECT_EQ(title.width(), 310);
    EXPECT_TRUE(title.GetTitleString().isEmpty());
    EXPECT_FALSE(title.IsHaveActionAndDelegate());

    int sent = 0;
    auto target = std::make_unique<QObject>();
    QMVBarButtonItem button(QStringLiteral("买入"), 0x21, target.get(), [&] { ++sent; });
    auto* view = qobject_cast<QAbstractButton*>(button.customView());
    ASSERT_NE(view, nullptr);
    view->click();
    target.reset();
    EXPECT_FALSE(button.IsHaveActionAndDelegate());
    view->click();
    EXPECT_EQ(sent, 1) << "nothing is sent to a target that has gone";
}

TEST(QMVUIExtensions, NumbersWithDecimals)
{
    const std::tuple<double, int, const char*> cases[] = {
        {0.0005, 2, "0"}, {0.004, 2, "0.00"},  {0.005, 2, "0.01"}, {-3.2, 2, "0"},
        {0.0, 2, "0"},    {12.345, 1, "12.3"}, {7.6, 0, "8"},      {1.5, -3, "2"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(stringFromfloatValue(value, decimals), QString::fromUtf8(text)) << value << " " << decimals;
}

TEST(QMVUIExtensions, TokensDropEverySeparatorRun)
{
    EXPECT_EQ(tokensSeparatedByCharactersFromSet(QStringLiteral(",a,,b,"), QStringLiteral(",")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(tokensSeparatedByCharactersFromSet(QStringLiteral(",,,"), QStringLiteral(",")).isEmpty());
    EXPECT_TRUE(tokensSeparatedByCharactersFromSet(QString(), QStringLiteral(",")).isEmpty());
    EXPECT_EQ(tokensSeparatedByCharactersFromSet(QStringLiteral("a b;c"), QStringLiteral(" ;")).size(), 3);
}

TEST(QMVUIExtensions, BackgroundPictureGoesBehindTheChildren)
{
    QWidget view;
    view.resize(200, 44);
    auto* child = new QWidget(&view);
    setupBackgroudImage(&view, QStringLiteral("QMVnavbarbg.png"));
    const auto children = view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(view.childAt(10, 10), child);
    setupBackgroudImage(nullptr, QStringLiteral("QMVnavbarbg.png"));
}
