// The stock beside the list for every market family: a security chosen in
// the list fills the name, the latest price, the ladder, the report figures
// and the ticks with the simulator's own values, and a suspended security
// leaves tidy panes without a busy overlay.
#include "StockScreenJourney.h"
#include "app/QMVIPadAppObj.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"
#include "platform/Bundle.h"
#include "platform/TableView.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteRequest.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "screens/report/QMVUIHQINLeftView.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "sim/Server.h"
#include "sim/StartupData.h"
#include "support/Journey.h"
#include "support/TextRecorder.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVMyMenuView.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QLabel>
#include <QPainter>

#include <cmath>
#include <functional>

namespace
{

struct Family
{
    const char* shot;
    const char* tab;
    const char* group;  // the left-menu entry to choose, or none for the tab's own list
    const char* market; // the entry to choose in that group, or none for its first market
    uint16_t family;    // high nibble of the market types
    bool index;
    bool ladder; // a five-level ladder stands beside the figures (Shanghai and Shenzhen only)
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.shot;
}

constexpr Family kFamilies[] = {
    {"stock-share", "股票市场", "上证A股", nullptr, 0x1000, false, true},
    {"stock-index", "我的自选", nullptr, nullptr, 0x1000, true, false},
    {"stock-hong-kong", "股票市场", "港股市场", "港股主板", 0x2000, false, false},
    {"stock-futures", "股票市场", "期货市场", nullptr, 0x4000, false, false},
    {"stock-overseas", "股票市场", "外盘市场", nullptr, 0x5000, false, false},
    {"stock-forex", "股票市场", "外汇市场", nullptr, 0x8000, false, false},
};

// What a pane's window draws, as the user reads it.
class Drawn
{
public:
    explicit Drawn(QMVUIBaseHQView* pane)
    {
        if (!pane || !pane->GetMsgWnd())
            return;
        TextRecorder recorder(pane->width(), pane->height());
        {
            QPainter painter(&recorder);
            pane->GetMsgWnd()->DrawSelf(painter);
        }
        for (const auto& run : recorder.Runs())
            if (!run.text.trimmed().isEmpty())
                m_runs.push_back({run.text.trimmed(), run.point});
    }
    bool Has(const QString& text) const
    {
        return std::any_of(m_runs.begin(), m_runs.end(), [&](const Run& run) { return run.text == text; });
    }
    // The nth text right of the label on its line (0 the nearest).
    QString After(const QString& label, int nth = 0) const
    {
        const auto at = std::find_if(m_runs.begin(), m_runs.end(), [&](const Run& run) { return run.text == label; });
        if (at == m_runs.end())
            return QStringLiteral("no %1").arg(label);
        std::vector<Run> line;
        for (const Run& run : m_runs)
            if (std::abs(run.point.y() - at->point.y()) <= 3 && run.point.x() > at->point.x())
                line.push_back(run);
        std::sort(line.begin(), line.end(), [](const Run& a, const Run& b) { return a.point.x() < b.point.x(); });
        return size_t(nth) < line.size() ? line[size_t(nth)].text : QStringLiteral("nothing after %1").arg(label);
    }
    // The texts of the lowest line.
    QStringList LastLine() const
    {
        double bottom = -1;
        for (const Run& run : m_runs)
            bottom = std::max(bottom, run.point.y());
        std::vector<Run> line;
        for (const Run& run : m_runs)
            if (std::abs(run.point.y() - bottom) <= 3)
                line.push_back(run);
        std::sort(line.begin(), line.end(), [](const Run& a, const Run& b) { return a.point.x() < b.point.x(); });
        QStringList texts;
        for (const Run& run : line)
            texts << run.text;
        return texts;
    }
    QString All() const
    {
        QStringList texts;
        for (const Run& run : m_runs)
            texts << run.text;
        return texts.join(QLatin1Char('|'));
    }

private:
    struct Run
    {
        QString text;
        QPointF point;
    };
    std::vector<Run> m_runs;
};

} // namespace

class StockSideJourney : public StockScreenJourney
{
protected:
    QMVUIReportGridView* Grid() const { return Screen() ? Screen()->m_pGridView() : nullptr; }
    QMVUIStockDisplayView* Stock() const { return Screen() ? Screen()->m_pStockView() : nullptr; }

    void ShowTab(const QString& title)
    {
        QMVUITabBar* bar = g_tbTabBarController->customTabBar();
        for (const auto& item : bar->itemList())
            if (item->title == title)
            {
                click(bar, item->drawRect.center());
                break;
            }
        ASSERT_TRUE(waitUntil([this, title] { return Screen() && Screen()->title() == title; }));
    }
    // Opens the family's list and waits for its rows.
    void OpenList(const Family& family)
    {
        ShowTab(QString::fromUtf8(family.tab));
        ASSERT_TRUE(waitUntil([this] { return Grid() && !Grid()->m_ayNameData.empty(); }, 20000));
        if (family.group)
        {
            // A touch under the busy overlay is held back: each waits for it.
            ASSERT_TRUE(Idle());
            const int group = MenuRow(QString::fromUtf8(family.group));
            ASSERT_TRUE(ChooseMenu(QString::fromUtf8(family.group)));
            if (family.market)
            {
                ASSERT_TRUE(waitUntil([&] { return MenuRow(QString::fromUtf8(family.market), group) >= 0; }));
                ASSERT_TRUE(Idle());
                ASSERT_TRUE(ChooseMenu(QString::fromUtf8(family.market), group));
            }
        }
        ASSERT_TRUE(waitUntil(
            [this, family]
            {
                const auto& rows = Screen()->m_pStockList();
                return rows.size() >= 4 && Grid()->m_ayNameData.size() >= 4 &&
                       std::all_of(rows.begin(), rows.end(),
                                   [&](const StockUserInfo& s)
                                   {
                                       const uint16_t type = s.m_ciStockCode.m_cCodeType;
                                       return family.index ||
                                              ((type & 0xF000) == family.family && !MakeIndexMarket(type));
                                   });
            },
            20000));
        ASSERT_TRUE(Idle());
    }
    // The first row from the given one whose security is of the family.
    int RowOf(const Family& family, int from) const
    {
        const auto& rows = Screen()->m_pStockList();
        for (size_t i = size_t(from); i < rows.size(); ++i)
        {
            const uint16_t type = rows[i].m_ciStockCode.m_cCodeType;
            if ((type & 0xF000) == family.family && MakeIndexMarket(type) == family.index)
                return int(i);
        }
        return -1;
    }
    const sim::Security* Chosen(int row) const
    {
        const StockUserInfo& stock = Screen()->m_pStockList()[size_t(row)];
        return market.Find(stock.m_ciStockCode.m_cCodeType, Code(stock));
    }
    void TapRow(int row)
    {
        QMVUIHQINLeftView* names = Grid()->m_pINLeftView();
        click(names, QPoint(names->width() / 2, row * names->cellHeight + names->cellHeight / 2));
    }
    // Taps the row and waits until the stock beside shows it.
    void Choose(int row)
    {
        const StockUserInfo chosen = Screen()->m_pStockList()[size_t(row)];
        TapRow(row);
        ASSERT_TRUE(waitUntil([&] { return Stock() && Code(*Stock()->GetStock()) == Code(chosen); }));
    }

    // The price text the panes show for a stored price of the security.
    QString Price(const sim::Security& security, int32_t value) const
    {
        if (value == 0)
            return QStringLiteral("—");
        const sim::MarketDef& def = market.MarketOf(security);
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = security.type;
        SetCodeText(stock.m_ciStockCode, security.code.c_str());
        const int decimals = QMVCMsgWnd::GetStockPriceDecimal(&stock, value);
        return QString::number(std::abs(double(value)) / def.priceUnit, 'f', decimals);
    }
    QString Volume(const sim::Security& security, uint32_t shares) const
    {
        const int lot = std::max(1, market.MarketOf(security).lot);
        return shares / uint32_t(lot) == 0 ? QStringLiteral("—") : QString::number(shares / uint32_t(lot));
    }

    // Waits until every pane holds the security's figures as the simulator
    // serves them.
    bool Filled(const sim::Security& security)
    {
        const qmv::RealTimeRow row = RealTimeRowOf(market, security);
        const auto holds = [&](QMVUIBaseHQView* pane)
        {
            QMVCMsgWnd* wnd = pane ? pane->GetMsgWnd() : nullptr;
            const StockUserInfo* stock = wnd ? wnd->GetCurrentStock() : nullptr;
            if (!stock || Code(*stock) != security.code)
                return false;
            if (MakeIndexMarket(security.type))
                return wnd->m_ABprice.m_indData.m_lNewPrice == row.block.m_indData.m_lNewPrice &&
                       stock->m_lPrevClose == row.head.m_othData.m_lPreClose;
            return std::memcmp(&wnd->m_nowData, &row.block, size_t(QMVCCommRealUnPack::GetStructSize(security.type))) ==
                   0;
        };
        return waitUntil(
            [&]
            {
                QMVUIStockDisplayView* view = Stock();
                if (!view)
                    return false;
                for (QMVUIBaseHQView* pane : {view->hqViewNewPrice.data(), view->hqViewReport.data(),
                                              view->hqViewRight.data(), view->hqViewMain.data()})
                    if (!holds(pane))
                        return false;
                return view->indexMarket() || holds(view->hqViewMaiMai);
            },
            20000);
    }
};

class StockFamilyJourney : public StockSideJourney, public ::testing::WithParamInterface<Family>
{
};

TEST_P(StockFamilyJourney, ChoosingASecurityFillsEveryPaneWithTheSimulatorsFigures)
{
    const Family family = GetParam();
    OpenList(family);
    const int row = RowOf(family, family.index ? 0 : 2);
    ASSERT_GE(row, 0);
    const sim::Security* security = Chosen(row);
    ASSERT_TRUE(security);
    Choose(row);
    ASSERT_TRUE(Filled(*security)) << security->code;
    ASSERT_TRUE(Idle());
    const sim::Quote q = market.QuoteOf(*security);
    QMVUIStockDisplayView* view = Stock();

    // The name and code over the chart, and the chart of the day.
    EXPECT_EQ(view->pLblStockName->text(), security->name + QLatin1Char(' ') + QString::fromStdString(security->code));
    const auto trend = market.Trend(*security);
    ASSERT_FALSE(trend.empty());
    auto* page = view->hqViewMain->GetMsgWnd()->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi);
    ASSERT_TRUE(page);
    EXPECT_TRUE(waitUntil([&] { return page->m_nValueNum == int(trend.size()); }, 20000));
    EXPECT_EQ(page->m_pPriceValues[trend.size() - 1], trend.back().price);
    EXPECT_EQ(page->m_stockInfo.m_lPrevClose, q.prevClose) << "the chart is drawn against the previous close";

    // The latest price at the top of the column.
    const Drawn latest(view->hqViewNewPrice);
    EXPECT_TRUE(latest.Has(Price(*security, q.price))) << latest.All().toStdString();

    // The report figures.
    const Drawn report(view->hqViewReport);
    for (const auto& [label, value] : {std::pair{"开盘", q.open}, std::pair{"最高", q.high}, std::pair{"最低", q.low}})
        EXPECT_EQ(report.After(QString::fromUtf8(label)), Price(*security, value))
            << label << report.All().toStdString();

    if (family.ladder)
    {
        // The turnover over the circulating shares and the volume ratio over
        // the five days before, as the code tables and finance file give them.
        ASSERT_TRUE(security->hasFinance);
        const float rate = std::trunc(float(q.volume) / float(security->finance.floatShares) + 0.5f);
        EXPECT_EQ(report.After(QStringLiteral("换手")), QString::number(rate / 100, 'f', 2) + QLatin1Char('%'));
        const int lot = market.MarketOf(*security).lot;
        const double base = double(market.FiveDayVolume(*security) / 5 / uint64_t(lot)) * (q.point + 1);
        const double ratio = double(q.volume) * lot * 240 / base / (lot * lot);
        EXPECT_NEAR(report.After(QStringLiteral("量比")).toDouble(), ratio, 0.011) << report.All().toStdString();
        EXPECT_GT(ratio, 0.05);
    }

    // Five levels a side, each its price and volume.
    if (family.ladder)
    {
        ASSERT_TRUE(view->hqViewMaiMai && !view->hqViewMaiMai->isHidden());
        const Drawn ladder(view->hqViewMaiMai);
        static const char* const asks[] = {"卖①", "卖②", "卖③", "卖④", "卖⑤"};
        static const char* const bids[] = {"买①", "买②", "买③", "买④", "买⑤"};
        for (size_t k = 0; k < 5; ++k)
        {
            EXPECT_EQ(ladder.After(QString::fromUtf8(asks[k])), Price(*security, q.ask[k])) << asks[k];
            EXPECT_EQ(ladder.After(QString::fromUtf8(asks[k]), 1), Volume(*security, q.askVolume[k])) << asks[k];
            EXPECT_EQ(ladder.After(QString::fromUtf8(bids[k])), Price(*security, q.bid[k])) << bids[k];
            EXPECT_EQ(ladder.After(QString::fromUtf8(bids[k]), 1), Volume(*security, q.bidVolume[k])) << bids[k];
        }
    }
    else
        EXPECT_TRUE(!view->hqViewMaiMai || view->hqViewMaiMai->isHidden());

    // The newest tick closes the tick list, which comes with a reply of its own.
    if (family.family == 0x5000 || family.family == 0x8000)
    {
        const Drawn ticks(view->hqViewRight);
        EXPECT_TRUE(ticks.Has(QStringLiteral("无相关明细数据"))) << ticks.All().toStdString();
    }
    else
    {
        const auto trades = market.Ticks(*security);
        ASSERT_FALSE(trades.empty());
        const QString price = Price(*security, trades.back().price);
        const QString volume = Volume(*security, trades.back().volume);
        waitUntil(
            [&]
            {
                const QStringList last = Drawn(view->hqViewRight).LastLine();
                return last.value(1) == price && last.value(3) == volume;
            },
            20000);
        const Drawn ticks(view->hqViewRight);
        const QStringList last = ticks.LastLine();
        EXPECT_EQ(last.value(1), price) << ticks.All().toStdString();
        EXPECT_EQ(last.value(3), volume) << ticks.All().toStdString();
    }

    // The show/hide button stands beside the list, not over it.
    QWidget* button = Screen()->showHideButton();
    const QPoint listLeft = Grid()->m_pINLeftView()->mapTo(Screen()->view(), QPoint(0, 0));
    EXPECT_GE(listLeft.x(), button->geometry().right() + 1);
    shot(QString::fromUtf8(family.shot));
}

INSTANTIATE_TEST_SUITE_P(Families, StockFamilyJourney, ::testing::ValuesIn(kFamilies),
                         [](const auto& param)
                         {
                             std::string name = param.param.shot;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A share, an index and a Hong Kong stock read their volume in one unit in
// every view: the hands of the latest minute over the intraday chart, the
// day's 总手 beside it, and today's bar under the K-line's cursor.
class StockVolumeJourney : public StockSideJourney, public ::testing::WithParamInterface<Family>
{
};

TEST_P(StockVolumeJourney, EveryViewCountsTheVolumeInTheSameHands)
{
    const Family family = GetParam();
    OpenList(family);
    const int row = RowOf(family, 0);
    ASSERT_GE(row, 0);
    const sim::Security* security = Chosen(row);
    ASSERT_TRUE(security);
    if (!family.index)
        Choose(row);
    ASSERT_TRUE(Filled(*security)) << security->code;
    ASSERT_TRUE(Idle());
    QMVUIStockDisplayView* view = Stock();
    // An index's volumes come in hands of 100 shares; a share's in shares
    // over its hand, a Hong Kong stock's over its board lot.
    const uint64_t hand = family.index ? 1 : uint64_t(std::max(1, market.MarketOf(*security).lot));
    const uint64_t shares = family.index ? 100 : 1;
    const auto handsOf = [&](uint64_t volume) { return volume / shares / hand; };

    // The latest minute's hands over the intraday chart; an index's minutes
    // are the whole hands of its running total.
    const auto minuteHands = [&]
    {
        const auto trend = market.Trend(*security);
        uint64_t total = 0, before = 0;
        for (const auto& point : trend)
            before = total, total += point.volume;
        const uint64_t hands = family.index ? total / shares - before / shares : handsOf(trend.back().volume);
        return hands == 0 ? QStringLiteral("—") : QString::number(hands);
    };
    EXPECT_TRUE(waitUntil([&] { return Drawn(view->hqViewMain).After(QStringLiteral("手")) == minuteHands(); }, 20000))
        << minuteHands().toStdString() << " in " << Drawn(view->hqViewMain).All().toStdString();

    // The day's 总手 beside the chart, as the quote counts it: in 万 and 亿
    // above 10000, a Hong Kong stock's as a plain count.
    const auto dayHands = [&]
    {
        QMVCHqDataBuffer text;
        QMVCNowAndTrace::GetTotalHandString(int64_t(handsOf(market.QuoteOf(*security).volume)), &text);
        return QString::fromUtf8(text.m_lpszBuffer() + 1);
    };
    const auto dayCount = [&] { return QString::number(handsOf(market.QuoteOf(*security).volume)); };
    const auto total = family.family == 0x2000 ? std::function<QString()>(dayCount) : dayHands;
    EXPECT_TRUE(waitUntil([&] { return Drawn(view->hqViewReport).After(QStringLiteral("总手")) == total(); }, 20000))
        << total().toStdString() << " in " << Drawn(view->hqViewReport).All().toStdString();

    // The K-line's cursor stands on today's bar: its 量 is the same text.
    click(view->pBtnTrendTechSwitch);
    const auto tech = [this]() -> QMVCTechAnalysis*
    {
        QMVUIBaseHQView* main = Stock() ? Stock()->hqViewMain.data() : nullptr;
        QMVCMsgWnd* wnd = main ? main->GetMsgWnd() : nullptr;
        return wnd ? wnd->GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech) : nullptr;
    };
    const uint32_t today = uint32_t(market.QuoteOf(*security).date);
    ASSERT_TRUE(
        waitUntil([&] { return tech() && tech()->m_nValueNum > 0 && tech()->m_pData.back().m_lDate == today; }, 20000));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(waitUntil([&] { return Drawn(Stock()->hqViewMain).After(QStringLiteral("量")) == dayHands(); }, 20000))
        << dayHands().toStdString() << " in " << Drawn(Stock()->hqViewMain).All().toStdString();
    EXPECT_EQ(tech()->m_pData.back().m_lTotal, handsOf(market.QuoteOf(*security).volume));
    shot(QStringLiteral("kline-volume-") + QString::fromUtf8(family.shot));
}

INSTANTIATE_TEST_SUITE_P(Families, StockVolumeJourney, ::testing::Values(kFamilies[0], kFamilies[1], kFamilies[2]),
                         [](const auto& param)
                         {
                             std::string name = param.param.shot;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(StockSideJourney, ASuspendedShareLeavesTidyPanesAndNoBusyOverlay)
{
    const Family& family = kFamilies[0];
    OpenList(family);
    const int row = RowOf(family, 2);
    ASSERT_GE(row, 0);
    const sim::Security* security = Chosen(row);
    ASSERT_TRUE(security);
    market.Suspend(*security);
    const sim::Quote q = market.QuoteOf(*security);
    ASSERT_EQ(q.price, 0);
    ASSERT_GT(q.prevClose, 0);
    Choose(row);
    // Every pane holds the empty quote, and the busy overlay comes down.
    ASSERT_TRUE(Filled(*security));
    ASSERT_TRUE(Idle());
    QMVUIStockDisplayView* view = Stock();
    const QString dash = QStringLiteral("—");

    const Drawn latest(view->hqViewNewPrice);
    EXPECT_TRUE(latest.Has(dash)) << latest.All().toStdString();
    const Drawn report(view->hqViewReport);
    for (const char* label : {"开盘", "最高", "最低"})
        EXPECT_EQ(report.After(QString::fromUtf8(label)), dash) << label;
    EXPECT_EQ(report.After(QStringLiteral("昨收")), Price(*security, q.prevClose));
    for (const char* label : {"换手", "市盈率", "总手", "金额"})
        EXPECT_EQ(report.After(QString::fromUtf8(label)), dash) << label;
    // The cursor strip over the chart: no price and no change.
    const Drawn chart(view->hqViewMain);
    EXPECT_EQ(chart.After(QStringLiteral("价")), dash) << chart.All().toStdString();
    EXPECT_EQ(chart.After(QStringLiteral("涨")), dash) << chart.All().toStdString();
    const Drawn ladder(view->hqViewMaiMai);
    for (const char* label : {"卖⑤", "卖①", "买①", "买⑤"})
    {
        EXPECT_EQ(ladder.After(QString::fromUtf8(label)), dash) << label;
        EXPECT_EQ(ladder.After(QString::fromUtf8(label), 1), dash) << label;
    }
    // The tick list is its heading alone.
    const Drawn ticks(view->hqViewRight);
    EXPECT_EQ(ticks.LastLine().value(0), QStringLiteral("时间")) << ticks.All().toStdString();
    EXPECT_FALSE(g_pNewProgress && g_pNewProgress->isVisible());
}

TEST_F(StockSideJourney, TheClassicPanelsOfEveryFamilyShowTheSimulatorsFigures)
{
    // The classic now-price panel, the "报价" pane of the factory, for one
    // security of each family, side by side over the screen.
    ShowTab(QStringLiteral("股票市场"));
    ASSERT_TRUE(waitUntil([this] { return Grid() && !Grid()->m_ayNameData.empty(); }, 20000));
    ASSERT_TRUE(Idle());
    const std::pair<uint16_t, const char*> picks[] = {{0x1101, "600000"}, {0x1100, "1A0001"}, {0x2101, nullptr},
                                                      {0x4201, nullptr},  {0x5101, nullptr},  {0x8100, nullptr}};
    auto* gallery = qmv::make<qmv::View>();
    gallery->setParent(window().canvas());
    gallery->setBackgroundColor(Qt::black);
    gallery->setFrame(QRect(0, 0, qmv::Window::kWidth, qmv::Window::kHeight));
    gallery->show();
    gallery->raise();
    struct Shown
    {
        const sim::Security* security;
        StockUserInfo stock;
        std::unique_ptr<QMVUIBaseView> pane;
    };
    std::vector<Shown> shown;
    const int w = qmv::Window::kWidth / 2, h = qmv::Window::kHeight / 3;
    for (const auto& [type, code] : picks)
    {
        const sim::Security* security = nullptr;
        if (code)
            security = market.Find(type, code);
        else
            for (const auto& s : market.Securities())
                if (s.type == type)
                {
                    security = &s;
                    break;
                }
        ASSERT_TRUE(security) << type;
        Shown one{security, {}, nullptr};
        one.stock.m_ciStockCode.m_cCodeType = security->type;
        SetCodeText(one.stock.m_ciStockCode, security->code.c_str());
        SetStockInfoName(security->name.toUtf8().constData(), &one.stock);
        one.stock.m_lPrevClose = market.PrevCloseOf(*security);
        const int lot = std::max(1, market.MarketOf(*security).lot);
        one.stock.m_l5DayVol = uint32_t(market.FiveDayVolume(*security) / 5 / uint64_t(lot));
        const int at = int(shown.size());
        const QRect frame(at % 2 * w, at / 2 * h, w - 2, h - 2);
        one.pane = QMVUIMutilHQViews::GetBaseView(3, frame);
        ASSERT_TRUE(one.pane);
        one.pane->setParent(gallery);
        one.pane->setFrame(frame);
        one.pane->show();
        one.pane->SetStock(&one.stock);
        one.pane->RequestData(&one.stock);
        shown.push_back(std::move(one));
    }
    for (const Shown& one : shown)
    {
        auto* pane = static_cast<QMVUIBaseHQView*>(one.pane.get());
        const qmv::RealTimeRow row = RealTimeRowOf(market, *one.security);
        ASSERT_TRUE(waitUntil(
            [&]
            {
                QMVCMsgWnd* wnd = pane->GetMsgWnd();
                if (MakeIndexMarket(one.security->type))
                    return wnd->m_ABprice.m_indData.m_lNewPrice == row.block.m_indData.m_lNewPrice;
                return std::memcmp(&wnd->m_nowData, &row.block,
                                   size_t(QMVCCommRealUnPack::GetStructSize(one.security->type))) == 0;
            },
            20000))
            << one.security->code;
        const sim::Quote q = market.QuoteOf(*one.security);
        const Drawn drawn(pane);
        for (const int32_t figure : {q.price, q.high, q.low})
            EXPECT_TRUE(drawn.Has(Price(*one.security, figure)))
                << one.security->code << " " << Price(*one.security, figure).toStdString() << " in "
                << drawn.All().toStdString();
    }
    ASSERT_TRUE(Idle());
    shot(QStringLiteral("panels-classic"));
    shown.clear();
    delete gallery;
}

TEST_F(StockSideJourney, TheWatchListOpensOnItsFirstIndexWithItsFigures)
{
    // The watch list's own record of an index carries no previous close; the
    // stock beside the list takes it from the replies, untouched by the user.
    ShowTab(QStringLiteral("我的自选"));
    ASSERT_TRUE(waitUntil([this] { return Grid() && !Grid()->m_ayNameData.empty() && Stock(); }, 20000));
    ASSERT_TRUE(waitUntil([this] { return Code(*Stock()->GetStock()) == "1A0001"; }, 20000));
    const sim::Security* security = market.Find(0x1100, "1A0001");
    ASSERT_TRUE(security);
    ASSERT_TRUE(Filled(*security));
    ASSERT_TRUE(Idle());
    const sim::Quote q = market.QuoteOf(*security);
    const Drawn chart(Stock()->hqViewMain);
    EXPECT_EQ(chart.After(QStringLiteral("指")), Price(*security, q.price)) << chart.All().toStdString();
    EXPECT_EQ(chart.After(QStringLiteral("涨")), Price(*security, q.price - q.prevClose)) << chart.All().toStdString();
    const Drawn report(Stock()->hqViewReport);
    EXPECT_EQ(report.After(QStringLiteral("昨收")), Price(*security, q.prevClose)) << report.All().toStdString();
}
