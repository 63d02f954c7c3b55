// The platform's controls and overlays on one canvas, in the dark and the
// white theme: a watch list with a row opened for deleting, an order form
// with filtered fields and an account wheel, pages that scroll, a pane that
// is loading, and over them a pop-over, a date sheet and an alert. Saved as
// the pictures "platform-dark" and "platform-white".
#include "platform/ActionSheet.h"
#include "platform/Alert.h"
#include "platform/BusyOverlay.h"
#include "platform/Picker.h"
#include "platform/Popover.h"
#include "platform/ScrollView.h"
#include "platform/SegmentedControl.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/Theme.h"
#include "support/Journey.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

struct Quote
{
    const char* name;
    const char* price;
};

// The watch list: two sections of names and prices.
struct WatchList : qmv::TableSource
{
    std::vector<std::vector<Quote>> sections{
        {{"浦发银行", "7.86"}, {"招商银行", "35.12"}, {"中国平安", "48.30"}, {"贵州茅台", "1688.00"}},
        {{"上证指数", "3052.17"}, {"深证成指", "9410.62"}, {"创业板指", "1856.03"}},
    };
    std::optional<qmv::IndexPath> selected;

    int numberOfSections(const qmv::TableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRows(const qmv::TableView&, int s) override { return static_cast<int>(sections[s].size()); }
    QString titleForHeader(const qmv::TableView&, int s) override { return s == 0 ? "自选股" : "指数"; }
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath p) override
    {
        auto* cell = new qmv::TableCell(qmv::TableCell::Style::Value);
        cell->textLabel()->setText(sections[p.section][p.row].name);
        cell->detailLabel()->setText(sections[p.section][p.row].price);
        return cell;
    }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath p) override { return p.section == 0; }
    void didSelectRow(qmv::TableView&, qmv::IndexPath p) override { selected = p; }
};

// The indicator list shown in the pop-over.
struct Indicators : qmv::TableSource
{
    QStringList names{"MA 均线", "MACD 指数平滑", "KDJ 随机指标", "RSI 相对强弱"};
    int numberOfRows(const qmv::TableView&, int) override { return static_cast<int>(names.size()); }
    qmv::TableCell* cellForRow(qmv::TableView&, qmv::IndexPath p) override
    {
        auto* cell = new qmv::TableCell;
        cell->textLabel()->setText(names[p.row]);
        return cell;
    }
};

QLabel* caption(const QString& text, QWidget* parent, QRect frame, bool secondary = true)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(frame);
    if (secondary)
    {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, qmv::Theme::palette().textSecondary);
        label->setPalette(pal);
    }
    label->show();
    return label;
}

// Digits only, at most six: a security code.
bool codeFilter(const qmv::TextField& field, qmv::EditRange range, const QString& text)
{
    for (QChar ch : text)
    {
        if (!ch.isDigit())
            return false;
    }
    return field.text().size() - range.length + text.size() <= 6;
}

// Digits and one point: a price.
bool priceFilter(const qmv::TextField& field, qmv::EditRange range, const QString& text)
{
    QString after = field.text();
    after.replace(range.location, range.length, text);
    return after.count(QLatin1Char('.')) <= 1 &&
           std::all_of(after.begin(), after.end(), [](QChar ch) { return ch.isDigit() || ch == QLatin1Char('.'); });
}

class PlatformJourney : public qmv::test::Journey
{
protected:
    void walk(qmv::Theme::Kind kind, const QString& pictureName);

    WatchList m_watch;
    Indicators m_indicators;
};

void PlatformJourney::walk(qmv::Theme::Kind kind, const QString& pictureName)
{
    qmv::Theme::apply(kind);
    qmv::View* canvas = window().canvas();
    canvas->setBackgroundColor(qmv::Theme::palette().ground);

    caption("控件与浮层", canvas, {16, 8, 300, 30}, false)->setFont(qmv::Theme::font(18, true));

    // Left: the watch list.
    caption("自选股列表（左滑删除）", canvas, {16, 52, 320, 22});
    auto* table = new qmv::TableView(canvas);
    table->setGeometry(16, 78, 320, 400);
    table->setSource(&m_watch);
    table->show();

    // Middle: the order form.
    caption("证券代码", canvas, {352, 52, 100, 22});
    auto* code = new qmv::TextField(canvas);
    code->setGeometry(352, 78, 320, 36);
    code->setPlaceholderText("请输入股票代码");
    code->setEditFilter([code](qmv::EditRange r, const QString& t) { return codeFilter(*code, r, t); });
    code->show();
    caption("委托价格", canvas, {352, 122, 100, 22});
    auto* price = new qmv::TextField(canvas);
    price->setGeometry(352, 148, 320, 36);
    price->setEditFilter([price](qmv::EditRange r, const QString& t) { return priceFilter(*price, r, t); });
    price->show();
    caption("股东账号", canvas, {352, 192, 100, 22});
    auto* accounts = new qmv::PickerWheel(canvas);
    accounts->setGeometry(352, 216, 320, 90);
    accounts->setRows({"上海A股 A123456789", "深圳A股 0123456789", "资金账号 10001234"});
    accounts->show();
    // The order buttons stand below the pages, where the alert over the middle leaves them in view.
    auto* buy = new QPushButton("买入", canvas);
    buy->setGeometry(16, 660, 154, 40);
    buy->show();
    auto* withdraw = new QPushButton("撤单", canvas);
    withdraw->setGeometry(182, 660, 154, 40);
    withdraw->show();

    // Left, below the list: pages that scroll.
    caption("分页浏览（拖动翻页）", canvas, {16, 494, 320, 22});
    auto* pages = new qmv::ScrollView(canvas);
    pages->setGeometry(16, 520, 320, 120);
    pages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget;
    strip->resize(960, 120);
    strip->setAutoFillBackground(true);
    QPalette stripPalette = strip->palette();
    stripPalette.setColor(QPalette::Window, qmv::Theme::palette().surface);
    strip->setPalette(stripPalette);
    const char* pageTitles[] = {"第1页 涨幅排名", "第2页 跌幅排名", "第3页 成交额排名"};
    for (int i = 0; i < 3; ++i)
        caption(pageTitles[i], strip, {i * 320 + 16, 40, 288, 40}, false)->setAlignment(Qt::AlignCenter);
    pages->setWidget(strip);
    pages->setPagingEnabled(true);
    pages->show();

    // Right: the chart period, and a pane that is loading.
    caption("K线周期", canvas, {688, 52, 320, 22});
    auto* periods = new qmv::SegmentedControl({"分时", "日K", "周K", "月K"}, canvas);
    periods->setGeometry(688, 78, 320, 30);
    periods->show();
    caption("资讯（加载中）", canvas, {688, 330, 320, 22});
    auto* news = new QWidget(canvas);
    news->setGeometry(688, 356, 320, 260);
    news->setProperty("qmvCanvas", true);
    news->setAutoFillBackground(true);
    QPalette newsPalette = news->palette();
    newsPalette.setColor(QPalette::Window, qmv::Theme::palette().surface);
    news->setPalette(newsPalette);
    const char* headlines[] = {"沪指震荡收涨 成交额温和放大", "央行开展逆回购操作", "多家券商发布年度策略报告",
                               "北向资金净流入超五十亿元",    "两市成交额连续放量", "新股申购提示：本周三只"};
    for (int i = 0; i < 6; ++i)
        caption(headlines[i], news, {12, 12 + i * 40, 296, 24}, false);
    news->show();

    settle();

    // Typing goes through the filters: letters and a second point are refused.
    typeText(code, "60a0036");
    EXPECT_EQ(code->text(), "600036");
    typeText(price, "35.1.2");
    EXPECT_EQ(price->text(), "35.12");

    // The chart period, the account wheel and the pages answer clicks, keys and drags.
    click(periods, periods->segmentRect(2).center());
    EXPECT_EQ(periods->selectedIndex(), 2);
    key(accounts, Qt::Key_Down);
    EXPECT_EQ(accounts->selectedRow(), 1);
    drag(pages->viewport(), {250, 60}, {120, 60});
    EXPECT_EQ(pages->currentPage(), 1);
    pages->setCurrentPage(0);

    // A tap selects a row; a swipe to the left opens another for deleting.
    click(table->cellAt({1, 0}));
    EXPECT_EQ(m_watch.selected, (qmv::IndexPath{1, 0}));
    drag(table->cellAt({0, 1}), {260, 22}, {160, 24});
    EXPECT_EQ(table->confirmingDelete(), (qmv::IndexPath{0, 1}));
    EXPECT_NE(find("删除"), nullptr);

    auto* busy = new qmv::BusyOverlay(news, "正在加载数据...");
    busy->setProgress(60);
    EXPECT_EQ(busy->parentWidget(), news);

    // Over everything: the indicator pop-over, the date sheet and an alert.
    auto* list = new qmv::TableView;
    list->setSource(&m_indicators);
    auto* popover = new qmv::Popover(
        periods, list, QRect(periods->mapTo(canvas, periods->segmentRect(2).topLeft()), periods->segmentRect(2).size()),
        true, QSize(220, 4 * 44 + 8));
    int sheetAnswer = -1;
    QDate chosen;
    auto* date = new qmv::DatePicker;
    auto* sheet = new qmv::ActionSheet(canvas, "  ", {"", "", "", "", "确定", "取消"},
                                       [&, date](int i)
                                       {
                                           sheetAnswer = i;
                                           chosen = date->date();
                                       });
    date->setRange(QDate(2020, 1, 1), QDate(2026, 12, 31));
    date->setDate(QDate(2026, 12, 28));
    sheet->setContent(date, 4 * 44);
    int alertAnswer = -1;
    auto* alert = qmv::Alert::show(canvas, "系统提示", "委托已提交，合同号 1024。\n是否继续下单？", {"确定", "取消"},
                                   [&](int i) { alertAnswer = i; });
    alert->setDim(110);
    settle();
    EXPECT_EQ(qmv::Overlay::topmost(canvas), alert);
    EXPECT_TRUE(reads("系统提示"));

    // The alert holds back the keys meant for the form below.
    typeText(code, "9");
    EXPECT_EQ(code->text(), "600036");

    shot(pictureName);

    // Esc answers "取消"; then the sheet's "确定" gives the date.
    key(code, Qt::Key_Escape);
    EXPECT_EQ(alertAnswer, 1);
    click(find("确定"));
    EXPECT_EQ(sheetAnswer, 4);
    EXPECT_EQ(chosen, QDate(2026, 12, 28));
    key(code, Qt::Key_Escape); // dismisses the pop-over
    EXPECT_TRUE(waitUntil([&] { return qmv::Overlay::topmost(canvas) == nullptr; }));
    (void)popover;
    busy->close();
}

TEST_F(PlatformJourney, ControlsAndOverlaysInTheDarkTheme)
{
    walk(qmv::Theme::Kind::Dark, "platform-dark");
}

TEST_F(PlatformJourney, ControlsAndOverlaysInTheWhiteTheme)
{
    walk(qmv::Theme::Kind::White, "platform-white");
}

} // namespace
