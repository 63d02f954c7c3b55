// The widgets of the screens on one canvas, in the dark and the white theme:
// the left menu in its panel with a market group opened, an order form of
// typed fields with a switch and an account drop-down, a quote grid with a
// frozen header and first column pulled past its top, and a currency wheel
// over them. Saved as the pictures "widgets-dark" and "widgets-white".
#include "foundation/QMVCMenuData.h"
#include "platform/ActionSheet.h"
#include "platform/Clock.h"
#include "platform/Theme.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/grids/QMVUIBaseGridView.h"
#include "ui/widgets/QMVCMenuMessageEx.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVComSlidDownView.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVTableCells.h"
#include "ui/widgets/QMVUIBaseLeftView.h"
#include "ui/widgets/QMVUIBaseSwitch.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// One line of the quote grid, already formatted as UTF-8 text. The entries of values stand in the
// order of kColumns, so values[1] is the change that walk tests for a flat price.
struct Row
{
    const char* name;
    const char* values[5];
    // Picks the rise or the fall colour, but only where the change is not "0.00"; for a flat row
    // the flag has no effect.
    bool rising;
};

const char* const kColumns[] = {"最新", "涨跌", "涨幅", "成交量", "金额"};
// Eight rows of five values. Both counts are written out again in walk, in maxShowRows, the size
// of the body and the loops, so a row added here needs those changed too.
const Row kRows[] = {
    {"浦发银行", {"7.86", "+0.12", "+1.55%", "52.3万", "4.1亿"}, true},
    {"招商银行", {"35.12", "-0.28", "-0.79%", "38.9万", "13.7亿"}, false},
    {"中国平安", {"48.30", "+0.65", "+1.36%", "41.2万", "19.9亿"}, true},
    {"贵州茅台", {"1688.00", "-12.50", "-0.74%", "2.1万", "35.4亿"}, false},
    {"宁德时代", {"182.40", "+3.20", "+1.79%", "29.8万", "54.3亿"}, true},
    {"中信证券", {"21.06", "+0.08", "+0.38%", "63.5万", "13.4亿"}, true},
    {"工商银行", {"5.12", "0.00", "0.00%", "88.1万", "4.5亿"}, true},
    {"比亚迪", {"246.10", "-4.90", "-1.95%", "17.6万", "43.3亿"}, false},
};

// Listens to the menu, its panel and the account drop-down at once and only records what they
// report, so walk can compare it after each click.
class Owner : public QObject, public QMVCMenuMessageEx, public QMVUILeftViewDelegate, public QMVComSlidDownViewDelegate
{
public:
    std::vector<int32_t> chosen;
    int toggles = 0;
    QString account;
    void OnMenu(uint32_t, const QMVTMenuViewData* item) override
    {
        // Calls without an entry are left out, so chosen holds only the identifiers of real picks,
        // in the order they came.
        if (item)
            chosen.push_back(int32_t(item->m_nID));
    }
    // Shares its name with the menu's callback and differs by its parameters. This one comes from
    // the panel and is counted, so a tap reported twice would show.
    void OnMenu(QMVUIBaseLeftView*, QWidget*, int) override { ++toggles; }
    void OnComboxSel(uint32_t, int, const QString& text) override { account = text; }
};

// Makes a label that takes its colour from the theme in force at the call, so the theme must be
// applied before. Plain text keeps Qt from reading markup into the words.
QLabel* Caption(const QString& text, QWidget* parent, QRect frame, bool title = false)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(frame);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, title ? qmv::Theme::palette().text : qmv::Theme::palette().textSecondary);
    label->setPalette(palette);
    if (title)
        label->setFont(qmv::Theme::font(18, true));
    // Qt does not show a child that is added to a parent already on screen, so each label is shown
    // by hand.
    label->show();
    return label;
}

// Puts one text into a pane of the grid. The frame is in the pane's own coordinates, so a cell
// scrolls with the content view it is given. Figures stand to the right, names to the left.
QLabel* Cell(QWidget* pane, const QString& text, QRect frame, const QColor& colour, bool right = true)
{
    auto* label = new QLabel(pane);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(frame);
    label->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    label->setFont(qmv::Theme::font(15));
    // QColor::name() gives the form #rrggbb, so an alpha value in the colour would be lost here.
    label->setStyleSheet(QStringLiteral("background:transparent;color:%1;padding:0 8px;").arg(colour.name()));
    label->show();
    return label;
}

class WidgetsJourney : public qmv::test::Journey
{
protected:
    // The whole scenario, run once per theme. It builds all the widgets first and then works them
    // one after the other; later checks rely on the state earlier steps leave. It returns void, as
    // the ASSERT macros require.
    void walk(qmv::Theme::Kind kind, const QString& pictureName);

    // The widgets are given the addresses of these two, so they are members and not locals of
    // walk. GoogleTest makes a new fixture for each test, so the menu starts empty in both themes.
    Owner m_owner;
    QMVCMenuData m_menu;
};

void WidgetsJourney::walk(qmv::Theme::Kind kind, const QString& pictureName)
{
    // Comes before any widget is made, because the captions and cells below copy their colours on
    // creation and would keep those of the previous theme.
    qmv::Theme::apply(kind);
    g_nQMVBlackTitle = kind == qmv::Theme::Kind::Dark ? 1 : 2;
    const qmv::Palette& palette = qmv::Theme::palette();
    qmv::View* canvas = window().canvas();
    canvas->setBackgroundColor(palette.ground);
    Caption(QStringLiteral("界面部件"), canvas, {240, 8, 300, 30}, true);

    // The left menu in its panel.
    auto markets = std::make_shared<QMVCMenuData>();
    markets->AppendMenu(QMVMenuType::Leaf, 0x101, QStringLiteral("上证A股"));
    markets->AppendMenu(QMVMenuType::Leaf, 0x102, QStringLiteral("深证A股"));
    markets->AppendMenu(QMVMenuType::Leaf, 0x103, QStringLiteral("创业板"));
    auto blocks = std::make_shared<QMVCMenuData>();
    blocks->AppendMenu(QMVMenuType::Leaf, 0x201, QStringLiteral("行业板块"));
    blocks->AppendMenu(QMVMenuType::Leaf, 0x202, QStringLiteral("概念板块"));
    // The order matters to the clicks below: the market group is the second entry, hence row 1 in
    // the menu's list.
    m_menu.AppendMenu(QMVMenuType::Leaf, 0x1, QStringLiteral("我的自选"));
    m_menu.AppendMenu(QMVMenuType::Group, markets, QStringLiteral("沪深市场"));
    m_menu.AppendMenu(QMVMenuType::Group, blocks, QStringLiteral("板块指数"));
    m_menu.AppendMenu(QMVMenuType::Leaf, 0x2, QStringLiteral("最近浏览"));
    auto* menu = new QMVMyMenuView;
    menu->setDelegate(&m_owner, 1);
    menu->SetDefaultID(0x1);
    auto* panel = qmv::make<QMVUIBaseLeftView>(canvas);
    panel->setM_delegate(&m_owner);
    panel->setShowInView(menu);
    panel->setFrame({0, 0, 210, 768});
    panel->show();
    menu->SetMenu(&m_menu);

    // The order form.
    const int fx = 252;
    Caption(QStringLiteral("证券代码"), canvas, {fx, 52, 100, 22});
    auto* code = new QMVUINumTextField(canvas);
    code->textType = QMVTextType::Digits;
    // Six digits are the limit, which the code typed below reaches exactly.
    code->numOfLength = 6;
    code->setFrame({fx, 78, 240, 36});
    code->setPlaceholder(QStringLiteral("请输入股票代码"));
    code->setPlaceholderAlignment(0);
    code->show();
    Caption(QStringLiteral("委托价格"), canvas, {fx, 122, 100, 22});
    auto* price = new QMVUINumTextField(canvas);
    price->textType = QMVTextType::Decimal;
    price->textDecimal = 2;
    price->setFrame({fx, 148, 240, 36});
    price->setPlaceholder(QStringLiteral("价格"));
    price->setPlaceholderAlignment(0);
    price->show();
    Caption(QStringLiteral("委托数量"), canvas, {fx, 192, 100, 22});
    auto* amount = new QMVUINumTextField(canvas);
    amount->textType = QMVTextType::Whole;
    amount->setFrame({fx, 218, 240, 36});
    amount->setPlaceholder(QStringLiteral("股数"));
    amount->setPlaceholderAlignment(0);
    amount->show();
    Caption(QStringLiteral("记住账号"), canvas, {fx, 270, 100, 28});
    auto* remember = new QMVUIBaseSwitch(canvas);
    // The switch ends at 146 + 94 = 240 from the form's left edge, in line with the fields above
    // it.
    remember->setFrame({fx + 146, 270, 94, 28});
    remember->show();
    Caption(QStringLiteral("股东账号"), canvas, {fx, 314, 100, 22});
    auto* accounts = new QMVComSlidDownView(canvas);
    accounts->setDelegate(&m_owner);
    accounts->m_textColor = palette.text;
    accounts->setFrame({fx, 340, 240, 35});
    accounts->tableData = {QStringLiteral("上海A股 A123456789"), QStringLiteral("深圳A股 0123456789"),
                           QStringLiteral("资金账号 10001234")};
    accounts->show();

    // The quote grid: names stay on the left, the header stays on top.
    auto* grid = qmv::make<QMVUIBaseGridView>(canvas);
    grid->m_nLeftViewWidth = 96;
    grid->m_nTopViewHeight = 36;
    grid->maxShowRows = 8;
    grid->setFrame({520, 52, 488, 340});
    const int columnWidth = 96;
    const int rowHeight = 36;
    // The columns take 5 * 96 = 480, while the frame leaves 488 - 96 = 392 beside the names, so
    // the body can move sideways. The rows take 8 * 36 = 288 of the 340 - 36 = 304 below the
    // header, so they fit without scrolling.
    grid->SetCenterViewSize(QSizeF(columnWidth * 5, rowHeight * 8));
    Cell(grid->m_pTopLeftView(), QStringLiteral("名称"), {0, 0, 96, rowHeight}, palette.textSecondary, false);
    for (int c = 0; c < 5; ++c)
        Cell(grid->m_pTopView()->contentView(), QString::fromUtf8(kColumns[c]),
             {c * columnWidth, 0, columnWidth, rowHeight}, palette.textSecondary);
    for (int r = 0; r < 8; ++r)
    {
        const Row& row = kRows[r];
        // Names use the same row offset as the figures in the body. The two lie in separate panes,
        // and a different height in one would put names beside the wrong prices.
        Cell(grid->m_pLeftView()->contentView(), QString::fromUtf8(row.name), {0, r * rowHeight, 96, rowHeight},
             palette.text, false);
        for (int c = 0; c < 5; ++c)
        {
            // Only price, change and percentage are coloured; volume and amount stay in the text
            // colour. The row with the change "0.00" is plain throughout, although its rising flag
            // is true.
            const bool priced = c < 3 && QString::fromUtf8(row.values[1]) != QStringLiteral("0.00");
            const QColor colour = priced ? (row.rising ? palette.rise : palette.fall) : palette.text;
            Cell(grid->m_pCenterView()->contentView(), QString::fromUtf8(row.values[c]),
                 {c * columnWidth, r * rowHeight, columnWidth, rowHeight}, colour);
        }
    }
    grid->show();
    // These three values supply the numbers of the page hint read further down: page 1 of 3, 20
    // entries in all.
    grid->nCurPage = 1;
    grid->nPageCount = 3;
    grid->setNMaxCount(20);

    // Search results of a code, clear of the wheel that rises over the middle.
    Caption(QStringLiteral("代码查询"), canvas, {680, 470, 200, 22});
    auto* result = new QMVSearchGridTableCell(canvas);
    result->setGeometry(680, 496, 328, 40);
    result->SetContentText(QStringLiteral("600000"), QStringLiteral("浦发银行"));
    result->show();
    settle();

    // Typing goes through the typed filters.
    typeText(code, QStringLiteral("60a0000-"));
    // The letter and the minus sign are refused and the digits around them kept: 60, then 0000,
    // gives 600000.
    EXPECT_EQ(code->text(), QStringLiteral("600000"));
    typeText(price, QStringLiteral("7.865"));
    // The third decimal is dropped, not rounded: 7.865 becomes 7.86 and not 7.87.
    EXPECT_EQ(price->text(), QStringLiteral("7.86"));
    typeText(amount, QStringLiteral("0500"));
    // A leading zero does not stay in a whole number, so 0500 reads 500.
    EXPECT_EQ(amount->text(), QStringLiteral("500"));
    EXPECT_TRUE(amount->m_lblPlaceHolder()->isHidden());

    // The switch turns off at a press; the drop-down opens and takes a choice.
    click(remember);
    EXPECT_FALSE(remember->on());
    click(accounts);
    EXPECT_FALSE(accounts->bHidden);
    // Stops the walk if the list has no second row, since the click that follows needs the cell.
    ASSERT_NE(accounts->listView()->cellAt({0, 1}), nullptr);
    click(accounts->listView()->cellAt({0, 1}));
    EXPECT_EQ(m_owner.account, QStringLiteral("深圳A股 0123456789"));
    // The choice is written back as the title here, by the test, before the screen is searched for
    // it.
    accounts->SetTitle(m_owner.account);
    EXPECT_TRUE(reads(QStringLiteral("深圳A股 0123456789")));

    // A click on a market group opens it in place and picks its first entry.
    click(menu->m_tvMenu()->cellAt({0, 1}));
    EXPECT_TRUE(waitUntil([&] { return !m_owner.chosen.empty(); }));
    // The click was on the group, yet the identifier reported is that of its first entry, 0x101.
    EXPECT_EQ(m_owner.chosen.front(), 0x101);
    EXPECT_TRUE(reads(QString::fromUtf8(" ▼ 沪深市场")));
    EXPECT_TRUE(reads(QString::fromUtf8("     -深证A股")));

    // A tap on the splitter asks the screen to fold the panel away.
    click(panel, {207, 600});
    // The tapped point has x = 207 in a panel 210 wide, so it lies in the last few pixels at the
    // right edge.
    EXPECT_EQ(m_owner.toggles, 1);

    // The grid's header and names follow a drag of the body.
    drag(grid->m_pCenterView()->viewport(), {300, 200}, {220, 203});
    // The drag goes 80 to the left and 3 down. The header must have moved by exactly as much as
    // the body, or titles would stand over the wrong columns.
    EXPECT_EQ(grid->m_pTopView()->contentOffset().x(), grid->m_pCenterView()->contentOffset().x());
    EXPECT_GT(grid->m_pCenterView()->contentOffset().x(), 0);
    // The 3 pixels downwards must leave no vertical offset behind.
    EXPECT_EQ(grid->m_pCenterView()->contentOffset().y(), 0);
    // Back to the first column, and the header with it.
    grid->m_pCenterView()->setContentOffset({0, 0});
    EXPECT_EQ(grid->m_pTopView()->contentOffset().x(), 0);
    // Calls the scroll handler directly with the body at its origin, so the page hint can be
    // checked without another drag.
    grid->scrollViewDidScroll(grid->m_pCenterView());
    EXPECT_TRUE(reads(QString::fromUtf8("上拉向后翻页 1/3  共20条")));

    // Over everything: the currency wheel.
    auto* currency = new QMVCMyComboxView(canvas);
    currency->SetCombox(1, {QStringLiteral("人民币"), QStringLiteral("美元"), QStringLiteral("港币")}, 0);
    currency->setTitle(QStringLiteral("选择币种"));
    settle();
    ASSERT_NE(currency->m_baseSheet(), nullptr);
    EXPECT_TRUE(reads(QStringLiteral("确定")));

    // Taken while the wheel is still up, so the picture holds it together with the results of all
    // the steps before.
    shot(pictureName);

    click(find(QStringLiteral("取消")));
    // Waits until no overlay is left on the canvas, which shows that cancelling removed the wheel.
    EXPECT_TRUE(waitUntil([&] { return qmv::Overlay::topmost(canvas) == nullptr; }));
}

TEST_F(WidgetsJourney, TheWidgetsInTheDarkTheme)
{
    walk(qmv::Theme::Kind::Dark, QStringLiteral("widgets-dark"));
}

TEST_F(WidgetsJourney, TheWidgetsInTheWhiteTheme)
{
    walk(qmv::Theme::Kind::White, QStringLiteral("widgets-white"));
}

} // namespace
