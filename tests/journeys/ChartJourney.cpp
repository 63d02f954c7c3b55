// The chart views against the simulator, hosted by a plain screen as the
// stock screens host them: the intraday chart of a share, an index and a
// futures contract, a push that carries the line on, the cursor; the K-line
// chart in each period and with each indicator, dragged back through its
// history, changed quickly between periods and stocks, an off-exchange fund's
// net values and the moving-average editor.
#include "SimBundle.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCVugCDC.h"
#include "net/QMVCCommDataManager.h"
#include "platform/ActionSheet.h"
#include "platform/Bundle.h"
#include "platform/Navigation.h"
#include "platform/Picker.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "quote/charts/QMVCDrawPKLine.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCLiangBi.h"
#include "quote/charts/QMVCPriceAVG.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCDrawBase.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/panels/QMVCTraceBox.h"
#include "screens/stock/QMVKLineAvgViewController.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockTechView.h"
#include "screens/stock/QMVUIStockTrendViewEx.h"
#include "sim/DayData.h"
#include "sim/Server.h"
#include "support/Journey.h"
#include "ui/QMVUIGlobals.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace
{

QPoint Centre(const QMVCVugRect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The view of the host: it gives its one chart the whole of its bounds.
class HostView : public qmv::View
{
public:
    explicit HostView(QMVUIBaseView* chart)
        : m_chart(chart)
    {
        addSubview(chart);
        setBackgroundColor(Qt::black);
    }
    void layoutSubviews() override { m_chart->setFrame(bounds()); }

private:
    QMVUIBaseView* m_chart;
};

// A plain screen with one chart view of the factory filling it. While it is
// on show its chart is on the quote link and it is the screen on show, over
// which the chart's sheets open; the stock it is given goes to the chart
// with a request, as a stock screen gives it.
class ChartHost : public qmv::Screen, public QMVUIBaseHQViewDelegate
{
public:
    explicit ChartHost(int pageType)
    {
        m_owned = QMVUIMutilHQViews::GetBaseView(pageType, QRect(0, 0, 1024, 680), this);
        m_chart = static_cast<QMVUIBaseHQView*>(m_owned.get());
    }
    QMVUIBaseHQView* chart() const { return m_chart; }
    void ShowStock(const StockUserInfo& stock)
    {
        setTitle(GetStockInfoName(&stock).GetNsString());
        m_chart->SetStock(&stock);
        m_chart->RequestData(m_chart->GetStock());
    }
    // The fixed index the chart was made with.
    void RequestFixed()
    {
        setTitle(GetStockInfoName(m_chart->GetStock()).GetNsString());
        m_chart->RequestData(m_chart->GetStock());
    }
    bool OnF5() override
    {
        ++m_switches;
        return true;
    }
    int m_switches = 0;

protected:
    qmv::View* loadView() override { return new HostView(m_owned.release()); }
    void viewDidAppear(bool animated) override
    {
        g_pCurrentShowVC = this;
        m_chart->viewDidAppear(animated);
    }
    void viewDidDisappear(bool animated) override { m_chart->viewDidDisappear(animated); }

private:
    std::unique_ptr<QMVUIBaseView> m_owned;
    QMVUIBaseHQView* m_chart = nullptr;
};

} // namespace

class ChartJourney : public qmv::test::Journey
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Journey::SetUp());
        ASSERT_TRUE(server.Listen());
        server.SetServerListText(QStringLiteral("127.0.0.1:%1").arg(server.QuotePort()));
        server.SetPushInterval(0); // pushes go out when the journey asks
        QMVCMacFilePath::SetDataFolder(dataFolder());
        ASSERT_TRUE(WriteSimBundle(dataFolder(), server.DirectoryPort(), server.TradePort(), server.QuotePort()));
        delegate = std::make_unique<VelmoAppDelegate>();
        delegate->didFinishLaunchingWithOptions(&window());
        ASSERT_TRUE(waitUntil([] { return g_tbTabBarController && g_tbTabBarController->count() > 0; }, 30000));
        ASSERT_TRUE(waitUntil(
            [] { return g_navigationController && g_pCurrentShowVC && g_pComm && g_pComm->IsReady(); }, 20000));
    }
    void TearDown() override
    {
        host = nullptr;
        delegate.reset();
        settle();
        qmv::Bundle::setOverlay({});
        Journey::TearDown();
    }

    // The first security of the market type the simulator serves.
    const sim::Security& Security(uint16_t type, size_t skip = 0) const
    {
        for (const auto& s : market.Securities())
            if (s.type == type && skip-- == 0)
                return s;
        ADD_FAILURE() << "no security of " << type;
        return market.Securities().front();
    }
    // The stock as the client's code tables hold it.
    StockUserInfo Stock(const sim::Security& s) const
    {
        const auto found =
            g_pDealInitStock ? g_pDealInitStock->GetStockUserInfoEx(s.code, s.type) : std::vector<StockUserInfo>{};
        for (const auto& stock : found)
            if (stock.m_ciStockCode.m_cCodeType == s.type)
                return stock;
        ADD_FAILURE() << "the code tables lack " << s.code;
        return {};
    }

    // Pushes a host screen with a chart of the page type.
    void Push(int pageType)
    {
        auto screen = std::make_unique<ChartHost>(pageType);
        host = screen.get();
        g_navigationController->push(std::move(screen), false);
        settle();
        ASSERT_TRUE(waitUntil([this] { return host->isVisible() && Chart()->isVisible(); }));
    }
    QMVUIBaseHQView* Chart() const { return host ? host->chart() : nullptr; }
    QMVCMsgWnd* Window() const { return Chart() ? Chart()->GetMsgWnd() : nullptr; }
    QMVCFenshiAnalysis* Trend() const
    {
        return Window() ? Window()->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi) : nullptr;
    }
    QMVCTechAnalysis* Tech() const
    {
        return Window() ? Window()->GetFenShiObj()->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech) : nullptr;
    }
    const QMVCTraceBox* Box() const
    {
        return Window() ? static_cast<const QMVCTraceBox*>(Window()->GetTraceBox()) : nullptr;
    }

    // Taps at a point of the chart.
    void Tap(QPoint at) { click(Chart(), at); }

    // The rows of the drop-down list on show, or null.
    qmv::TableView* List()
    {
        auto* list = window().canvas()->findChild<qmv::TableView*>(QStringLiteral("QMVComSlidDownPopList"));
        return list && list->isVisible() ? list : nullptr;
    }
    // Picks the row that reads the text in the list on show.
    bool Pick(const QString& text)
    {
        if (!waitUntil([this] { return List() != nullptr; }))
        {
            ADD_FAILURE() << "no list for " << text.toStdString();
            return false;
        }
        qmv::TableView* list = List();
        for (int row = 0; row < list->rowCount(0); ++row)
        {
            list->scrollToRow({0, row});
            settle();
            QWidget* cell = list->cellAt({0, row});
            if (!cell)
                continue;
            const auto labels = cell->findChildren<QLabel*>();
            const bool reads = std::any_of(labels.begin(), labels.end(),
                                           [&](const QLabel* label) { return label->text().trimmed() == text; });
            if (reads)
            {
                click(cell);
                const bool closed = waitUntil([this] { return List() == nullptr; });
                EXPECT_TRUE(closed) << "the list stays after " << text.toStdString();
                return closed;
            }
        }
        ADD_FAILURE() << "no row reads " << text.toStdString();
        return false;
    }
    QStringList ListTexts()
    {
        QStringList texts;
        if (qmv::TableView* list = List())
            for (int row = 0; row < list->rowCount(0); ++row)
                if (QWidget* cell = list->cellAt({0, row}))
                    for (const QLabel* label : cell->findChildren<QLabel*>())
                        if (!label->text().isEmpty())
                            texts << label->text().trimmed();
        return texts;
    }

    // Waits for the day of the security on the intraday chart.
    bool ShowsDay(const sim::Security& s)
    {
        const auto trend = market.Trend(s);
        const bool shown = waitUntil(
            [&]
            {
                const QMVCFenshiAnalysis* page = Trend();
                return page && std::string_view(CodeText(page->m_stockInfo.m_ciStockCode)) == s.code &&
                       page->m_nValueNum == int(trend.size()) && page->m_pPriceValues[trend.size() - 1] != 0;
            },
            20000);
        if (!shown)
            ADD_FAILURE() << s.code << ": " << (Trend() ? Trend()->m_nValueNum : -1) << " of " << trend.size()
                          << " minutes";
        return shown;
    }
    // The chart's minutes are the simulator's, price by price and volume by volume.
    void ExpectDay(const sim::Security& s, bool index)
    {
        const auto trend = market.Trend(s);
        const QMVCFenshiAnalysis& page = *Trend();
        ASSERT_EQ(page.m_nValueNum, int(trend.size()));
        for (size_t i = 0; i < trend.size(); ++i)
        {
            ASSERT_EQ(page.m_pPriceValues[i], trend[i].price) << s.code << " minute " << i;
            const uint32_t volume = index ? trend[i].volume / 100 : trend[i].volume;
            ASSERT_NEAR(page.m_pChengJiaoValues[i], int32_t(volume), index ? 1 : 0) << s.code << " minute " << i;
        }
        EXPECT_EQ(page.m_stockInfo.m_lPrevClose, market.QuoteOf(s).prevClose);
        // The box beside the chart shows the latest minute.
        ASSERT_TRUE(Box());
        EXPECT_EQ(Box()->m_pValues()[0], market.QuoteOf(s).price);
        EXPECT_EQ(Box()->m_pValues()[1], market.QuoteOf(s).price - market.QuoteOf(s).prevClose);
    }

    // The bars the simulator serves for a period, newest last.
    std::vector<sim::ChartBar> Bars(const sim::Security& s, int period, int count) const
    {
        static constexpr std::pair<int, int> kPeriods[] = {{192, 1}, {48, 1}, {48, 3}, {48, 6},
                                                           {48, 12}, {16, 1}, {16, 7}, {16, 30}};
        const bool adjusted = g_pDefStyle && g_pDefStyle->m_pParam && g_pDefStyle->m_pParam->GetKLineChuQuan() != 0;
        const auto [type, num] = kPeriods[period];
        return sim::ChartBars(market, s, type, num, 0, count, adjusted);
    }
    // Waits until the K-line chart shows the stock in the period.
    bool ShowsBars(const sim::Security& s, int period)
    {
        const bool shown = waitUntil(
            [&]
            {
                const QMVCTechAnalysis* page = Tech();
                return page && page->m_nPKLineType == period && page->m_nValueNum > 0 &&
                       std::string_view(CodeText(page->m_stockInfo.m_ciStockCode)) == s.code;
            },
            20000);
        if (!shown)
            ADD_FAILURE() << s.code << " period " << period << ": " << (Tech() ? Tech()->m_nValueNum : -1)
                          << " bars of period " << (Tech() ? Tech()->m_nPKLineType : -1);
        return shown;
    }
    // The chart's bars are the simulator's newest, date by date and price by price.
    void ExpectBars(const sim::Security& s, int period)
    {
        const QMVCTechAnalysis& page = *Tech();
        const auto bars = Bars(s, period, page.m_nValueNum);
        ASSERT_EQ(int(bars.size()), page.m_nValueNum) << "period " << period;
        for (size_t i = 0; i < bars.size(); ++i)
        {
            const StockCompDayDataEx& shown = page.m_pData[i];
            ASSERT_EQ(shown.m_lDate, bars[i].date) << "period " << period << " bar " << i;
            ASSERT_EQ(shown.m_lOpenPrice, bars[i].open) << "period " << period << " bar " << i;
            ASSERT_EQ(shown.m_lMaxPrice, bars[i].high) << "period " << period << " bar " << i;
            ASSERT_EQ(shown.m_lMinPrice, bars[i].low) << "period " << period << " bar " << i;
            ASSERT_EQ(shown.m_lClosePrice, bars[i].close) << "period " << period << " bar " << i;
        }
    }
    // True when the bars on show are the simulator's newest of the stock and
    // the period on show (or there are none yet).
    bool BarsMatch() const
    {
        const QMVCTechAnalysis* page = Tech();
        if (!page || page->m_nValueNum <= 0)
            return true;
        const CodeInfo& code = page->m_stockInfo.m_ciStockCode;
        const sim::Security* s = market.Find(code.m_cCodeType, std::string(CodeText(code)));
        if (!s)
            return false;
        const auto bars = Bars(*s, page->m_nPKLineType, page->m_nValueNum);
        if (int(bars.size()) != page->m_nValueNum)
            return false;
        for (size_t i = 0; i < bars.size(); ++i)
            if (page->m_pData[i].m_lDate != bars[i].date || page->m_pData[i].m_lClosePrice != bars[i].close)
                return false;
        return true;
    }
    // Turns a picker wheel with the mouse wheel, a row a step, to the row of the text.
    bool TurnTo(qmv::PickerWheel* wheel, const QString& text)
    {
        const int target = int(wheel->rows().indexOf(text));
        int direction = -1;
        for (int step = 0; step < 40 && wheel->selectedRow() != target; ++step)
        {
            const int before = wheel->selectedRow();
            this->wheel(wheel, wheel->selectedRow() < target ? direction : -direction);
            if (wheel->selectedRow() != before && (wheel->selectedRow() > before) != (before < target))
                direction = -direction; // that way the rows ran the other way
        }
        return wheel->selectedRow() == target;
    }
    // The period-name button of the K-line page opens the list of periods.
    // A tap on the busy overlay of a request still on its way takes it
    // away, as a user does who does not wait.
    void TapAwayBusy()
    {
        if (!g_pNewProgress || !g_pNewProgress->isVisible())
            return;
        clickAt({qmv::Window::kWidth / 2, qmv::Window::kHeight / 2});
        ASSERT_TRUE(waitUntil([] { return !g_pNewProgress || !g_pNewProgress->isVisible(); }));
    }
    void ChoosePeriod(const QString& text)
    {
        TapAwayBusy();
        TapButton(Tech()->KLineNameButton());
        ASSERT_TRUE(Pick(text));
    }
    void ChooseIndicator(const QString& text)
    {
        TapButton(Tech()->ZbNameButton());
        ASSERT_TRUE(Pick(text));
    }
    // Taps a button of the chart, a little to the left or the right of where
    // it was tapped last, so that two quick choices are not a double tap.
    void TapButton(const QMVCVugRect& button)
    {
        m_side = !m_side;
        const int quarter = (button.right - button.left) / 4;
        Tap({(m_side ? button.left + quarter : button.right - quarter), (button.top + button.bottom) / 2});
    }
    bool m_side = false;

    sim::Market market{11, QDate::currentDate(), 10000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<VelmoAppDelegate> delegate;
    ChartHost* host = nullptr;
};

// Intraday.

TEST_F(ChartJourney, ChartIntradayShareShowsTheDayAndItsVolumeRatio)
{
    const sim::Security& share = Security(0x1101);
    Push(QMVUIBaseHQView::kTrendView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsDay(share));
    ExpectDay(share, false);
    // The panes lie below the cursor box along the top.
    EXPECT_GE(Trend()->m_pPrice->GetRect().top, Box()->GetRect().bottom);

    // The indicator button offers the panes of a share; the volume ratio fills the lower pane.
    Tap(Centre(Trend()->m_rcDrawBtn));
    ASSERT_TRUE(waitUntil([this] { return List() != nullptr; }));
    EXPECT_EQ(ListTexts(),
              (QStringList{QStringLiteral("分时走势"), QStringLiteral("买卖力道"), QStringLiteral("量比指标")}));
    ASSERT_TRUE(Pick(QStringLiteral("量比指标")));
    ASSERT_TRUE(waitUntil([this] { return Trend()->m_pLiangBi->IsShow(); }));
    const int last = Trend()->m_nValueNum - 1;
    EXPECT_GT(Trend()->m_pLiangBiValues[size_t(last)], 0);
    shot(QStringLiteral("intraday-share"));
}

TEST_F(ChartJourney, ChartIntradayIndexShowsTheShanghaiIndexAndItsADL)
{
    Push(8); // the chart made with the Shanghai index
    host->RequestFixed();
    const sim::Security* index = market.Find(0x1100, "1A0001");
    ASSERT_TRUE(index);
    ASSERT_TRUE(ShowsDay(*index));
    ExpectDay(*index, true);

    Tap(Centre(Trend()->m_rcDrawBtn));
    ASSERT_TRUE(waitUntil([this] { return List() != nullptr; }));
    EXPECT_EQ(ListTexts(), (QStringList{QStringLiteral("分时走势"), QStringLiteral("上证ＡＤＬ指标"),
                                        QStringLiteral("上证多空指标"), QStringLiteral("上证买卖力道")}));
    const size_t asked = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_INDEX_ADL).size();
    ASSERT_TRUE(Pick(QStringLiteral("上证ＡＤＬ指标")));
    ASSERT_TRUE(
        waitUntil([&] { return server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_INDEX_ADL).size() > asked; }));
    const size_t last = size_t(Trend()->m_nValueNum - 1);
    ASSERT_TRUE(waitUntil([&] { return Trend()->m_pLiangBi->IsShow() && Trend()->m_pADLValues[last] != 0; }))
        << "lower pane " << Trend()->m_pPrice->GetSubType();
    // The box still reads the change against the previous close.
    const sim::Quote quote = market.QuoteOf(*index);
    EXPECT_EQ(Box()->m_pValues()[0], quote.price);
    EXPECT_EQ(Box()->m_pValues()[1], quote.price - quote.prevClose);
    shot(QStringLiteral("intraday-index"));
}

TEST_F(ChartJourney, ChartIntradayFuturesCarryTheirOpenInterest)
{
    const sim::Security& contract = Security(0x4501);
    Push(QMVUIBaseHQView::kTrendView);
    host->ShowStock(Stock(contract));
    ASSERT_TRUE(ShowsDay(contract));
    ExpectDay(contract, false);
    const size_t last = size_t(Trend()->m_nValueNum - 1);
    ASSERT_TRUE(waitUntil([&] { return Trend()->m_pChiCangValues[last] > 0; }));
    // Every minute holds an open interest: the line never drops to 0.
    for (size_t i = 0; i <= last; ++i)
        EXPECT_GT(Trend()->m_pChiCangValues[i], 0) << "minute " << i;
    shot(QStringLiteral("intraday-futures"));
}

TEST_F(ChartJourney, ChartIntradayHongKongCountsEachMinuteOnItsOwn)
{
    // Hong Kong's trend carries each minute's own volume, not the day's running total.
    const sim::Security& share = Security(0x2101);
    Push(QMVUIBaseHQView::kTrendView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsDay(share));
    ExpectDay(share, false);
    shot(QStringLiteral("intraday-hongkong"));
}

TEST_F(ChartJourney, ChartIntradayPushCarriesTheLineOn)
{
    const sim::Security& share = Security(0x1201);
    Push(QMVUIBaseHQView::kTrendView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsDay(share));
    // The link's subscription holds the stock the chart on show shows.
    Chart()->SendAutoPushData();
    ASSERT_TRUE(waitUntil(
        [&]
        {
            const auto asked = server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH);
            const auto ask = asked.empty() ? std::nullopt : qmv::ReadAskData(asked.back().bytes);
            return ask && std::any_of(ask->codes.begin(), ask->codes.end(),
                                      [&](const CodeInfo& code) { return CodeText(code) == share.code; });
        },
        20000));
    const int before = Trend()->m_nValueNum;
    market.SetNow(market.Now() + 180);
    server.PushNow();
    ASSERT_TRUE(waitUntil([&] { return Trend()->m_nValueNum > before; }, 20000));
    const sim::Quote quote = market.QuoteOf(share);
    EXPECT_EQ(Trend()->m_pPriceValues[size_t(Trend()->m_nValueNum - 1)], quote.price);
    EXPECT_EQ(Trend()->m_lTotalVol, double(quote.volume));
    // The minutes before the push keep the simulator's figures.
    const auto trend = market.Trend(share);
    for (int i = 0; i < before - 1; ++i)
        ASSERT_EQ(Trend()->m_pPriceValues[size_t(i)], trend[size_t(i)].price) << "minute " << i;
    // With no cursor shown the box above the chart names the pushed minute.
    const std::string newest = Trend()->m_pPrice->GetObj()->GetPosTime(Trend()->m_nValueNum - 1);
    ASSERT_TRUE(waitUntil([&] { return Box()->m_lTime() == newest; })) << Box()->m_lTime();
    EXPECT_EQ(Box()->m_pValues()[0], quote.price);
    shot(QStringLiteral("intraday-push"));
}

TEST_F(ChartJourney, ChartIntradayCursorFollowsTheTapAndTheFinger)
{
    const sim::Security& share = Security(0x1101, 3);
    Push(QMVUIBaseHQView::kTrendView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsDay(share));
    const auto trend = market.Trend(share);
    QMVCFenshiAnalysis& page = *Trend();
    const QMVCVugRect pane = page.m_pPrice->GetRect();
    const int y = (pane.top + pane.bottom) / 2;
    // A tap a third of the way into the day puts the cursor on that minute.
    const int x = pane.left + (pane.right - pane.left) / 6;
    Tap({x, y});
    ASSERT_TRUE(page.m_bNeedDrawCurLine);
    const int minute = page.m_nCursorPos;
    ASSERT_GT(minute, 0);
    ASSERT_LT(minute, page.m_nValueNum / 2);
    EXPECT_EQ(Box()->m_pValues()[0], trend[size_t(minute)].price);
    EXPECT_EQ(Box()->m_lTime().size(), 5u) << Box()->m_lTime(); // "HH:MM"
    // The finger carries it to the right.
    drag(Chart(), {x, y}, {x + 120, y});
    EXPECT_GT(page.m_nCursorPos, minute);
    EXPECT_EQ(Box()->m_pValues()[0], trend[size_t(page.m_nCursorPos)].price);
    shot(QStringLiteral("intraday-cursor"));
    // A second tap hides it and the box goes back to the latest minute.
    Tap({x, y});
    EXPECT_FALSE(page.m_bNeedDrawCurLine);
    EXPECT_EQ(Box()->m_pValues()[0], market.QuoteOf(share).price);
}

// K-line.

TEST_F(ChartJourney, ChartKLineEachPeriodShowsTheSimulatorsBars)
{
    const sim::Security& share = Security(0x1101, 1);
    Push(QMVUIBaseHQView::kTechView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsBars(share, 5));
    ExpectBars(share, 5);
    const QStringList& periods = QMVUIStockTechView::Periods();
    for (int period : {0, 1, 2, 3, 4, 6, 7, 5})
    {
        ChoosePeriod(periods[period]);
        ASSERT_TRUE(ShowsBars(share, period));
        ExpectBars(share, period);
        if (period == 1)
            shot(QStringLiteral("kline-minutes"));
    }
}

TEST_F(ChartJourney, ChartKLineEachIndicatorFillsTheLowerPane)
{
    const sim::Security& share = Security(0x1201, 2);
    Push(QMVUIBaseHQView::kTechView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsBars(share, 5));
    for (const QString& name : QMVUIStockTechView::Indicators())
    {
        ChooseIndicator(name);
        const QMVCDrawPKLine* pane = Tech()->m_pTechAnaObj;
        ASSERT_TRUE(pane && pane->m_pTechObj());
        EXPECT_EQ(QString::fromUtf8(pane->m_pTechObj()->GetName()), name == QStringLiteral("WR") ? "W%R" : name);
        // The button names what the pane draws, and the pane has a range to draw in.
        EXPECT_EQ(static_cast<QMVUIStockTechView*>(Chart())->GetZhiBiaoName(),
                  QString::fromUtf8(pane->m_pTechObj()->GetName()));
        EXPECT_LT(pane->m_lMinValue, pane->m_lMaxValue) << name.toStdString();
        if (name == QStringLiteral("MACD"))
            shot(QStringLiteral("kline-macd"));
        if (name == QStringLiteral("BOLL"))
            shot(QStringLiteral("kline-boll"));
    }

    // A long press opens the picker of indicator and period, turned to what
    // the chart shows; the user turns both wheels and confirms.
    auto* view = static_cast<QMVUIStockTechView*>(Chart());
    const QMVCVugRect area = Tech()->m_pKLineObj->m_rectDraw;
    QTest::mousePress(Chart(), Qt::LeftButton, Qt::NoModifier, Centre(area));
    ASSERT_TRUE(waitUntil([&] { return view->m_subSheet() && view->m_subSheet()->isVisible(); }));
    QTest::mouseRelease(Chart(), Qt::LeftButton, Qt::NoModifier, Centre(area));
    settle();
    const auto wheels = view->m_PickerView();
    EXPECT_EQ(wheels[0]->titleOf(wheels[0]->selectedRow()), QStringLiteral("BOLL"));
    EXPECT_EQ(wheels[1]->titleOf(wheels[1]->selectedRow()), QStringLiteral("日线"));
    ASSERT_TRUE(TurnTo(wheels[0], QStringLiteral("KDJ")));
    ASSERT_TRUE(TurnTo(wheels[1], QStringLiteral("周线")));
    QAbstractButton* ok = nullptr;
    for (auto* button : view->m_subSheet()->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("确定"))
            ok = button;
    click(ok);
    ASSERT_TRUE(ShowsBars(share, 6));
    ExpectBars(share, 6);
    EXPECT_EQ(Tech()->m_nTechIndex, 1913);
    EXPECT_EQ(QString::fromUtf8(Tech()->m_pTechAnaObj->m_pTechObj()->GetName()), QStringLiteral("KDJ"));
}

TEST_F(ChartJourney, ChartKLineDraggingBackThroughHistoryMissesNoDate)
{
    const sim::Security& share = Security(0x1101, 2);
    Push(QMVUIBaseHQView::kTechView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsBars(share, 5));
    QMVCTechAnalysis& page = *Tech();
    const QMVCDrawPKLine& pane = *page.m_pKLineObj;
    const int cells = pane.GetLastPoint() - pane.GetFirstPoint();
    // The wheel zooms out: more bars fit the pane.
    wheel(Chart(), -1, Centre(pane.m_rectDraw));
    EXPECT_GT(pane.GetLastPoint() - pane.GetFirstPoint(), cells);
    const int first = page.m_nValueNum;
    const QMVCVugRect area = pane.m_rectDraw;
    const int y = (area.top + area.bottom) / 2;
    // Quick drags to the right bring older and older bars.
    for (int round = 0; round < 12 && page.m_nValueNum < first + 250; ++round)
    {
        drag(Chart(), {area.left + 40, y}, {area.left + 400, y}, 8);
        waitUntil([&] { return !page.m_bWaitOlder; }, 20000);
    }
    EXPECT_FALSE(page.m_bDrawCurLine) << "a drag scrolls; it does not turn the cursor on";
    page.OnUpdateEx();
    ASSERT_GT(page.m_nValueNum, first + 200);
    ExpectBars(share, 5);
    // Every bar follows the one before it: no trading day is left out.
    for (int i = 1; i < page.m_nValueNum; ++i)
        ASSERT_LT(page.m_pData[size_t(i - 1)].m_lDate, page.m_pData[size_t(i)].m_lDate) << i;
    EXPECT_LT(pane.GetFirstPoint(), page.m_nValueNum - first);
}

TEST_F(ChartJourney, ChartKLineQuickChangesNeverMixTheirBars)
{
    const sim::Security& first = Security(0x1101, 4);
    const sim::Security& second = Security(0x1201, 4);
    Push(QMVUIBaseHQView::kTechView);
    host->ShowStock(Stock(first));
    ASSERT_TRUE(ShowsBars(first, 5));
    // Replies now take a while: each choice is made before the one before
    // is answered, and what is shown is never a mixture.
    server.FaultsOf(sim::Link::Quote).delayMs = 400;
    bool mixed = false;
    const auto shows = [&](const sim::Security& s, int period)
    {
        return waitUntil(
            [&]
            {
                mixed = mixed || !BarsMatch();
                const QMVCTechAnalysis* page = Tech();
                return page->m_nPKLineType == period && page->m_nValueNum > 0 &&
                       std::string_view(CodeText(page->m_stockInfo.m_ciStockCode)) == s.code;
            },
            20000);
    };
    ChoosePeriod(QStringLiteral("月线"));
    ChoosePeriod(QStringLiteral("15分钟线"));
    ASSERT_TRUE(shows(first, 2));
    // Another stock, at once back and to it again, then another period:
    // the last answer comes after every earlier one.
    host->ShowStock(Stock(second));
    host->ShowStock(Stock(first));
    host->ShowStock(Stock(second));
    ChoosePeriod(QStringLiteral("30分钟线"));
    ASSERT_TRUE(shows(second, 3));
    EXPECT_FALSE(mixed);
    ExpectBars(second, 3);
    server.FaultsOf(sim::Link::Quote).delayMs = 0;

    // The intraday chart, changed as quickly, shows only the last stock's day.
    g_navigationController->pop(false);
    settle();
    Push(QMVUIBaseHQView::kTrendView);
    host->ShowStock(Stock(first));
    host->ShowStock(Stock(second));
    ASSERT_TRUE(ShowsDay(second));
    ExpectDay(second, false);
}

TEST_F(ChartJourney, ChartKLineCursorStepsWithTheArrowKeys)
{
    const sim::Security& share = Security(0x1201, 1);
    Push(QMVUIBaseHQView::kTechView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsBars(share, 5));
    QMVCTechAnalysis& page = *Tech();
    const auto bars = Bars(share, 5, page.m_nValueNum);
    Chart()->setFocus();
    // The box shows the newest bar; each left arrow steps one bar back.
    key(Chart(), Qt::Key_Left);
    key(Chart(), Qt::Key_Left);
    key(Chart(), Qt::Key_Left);
    const int cursor = page.m_nCurLine;
    ASSERT_GE(cursor, 0);
    EXPECT_EQ(cursor, page.m_nValueNum - 4);
    const auto& bar = bars[size_t(cursor)];
    EXPECT_EQ(Box()->m_pValues()[0], bar.open);
    EXPECT_EQ(Box()->m_pValues()[1], bar.high);
    EXPECT_EQ(Box()->m_pValues()[2], bar.low);
    EXPECT_EQ(Box()->m_pValues()[3], bar.close);
    EXPECT_EQ(Box()->m_pValues()[6], bars[size_t(cursor - 1)].close);
    key(Chart(), Qt::Key_Right);
    EXPECT_EQ(page.m_nCurLine, cursor + 1);
    // A tap on the chart turns the cursor line on at the tapped bar.
    const QMVCDrawPKLine& pane = *page.m_pKLineObj;
    const int tapped = page.m_nValueNum - 20;
    Tap({pane.GetDataPos(tapped), (pane.m_rectDraw.top + pane.m_rectDraw.bottom) / 2});
    ASSERT_TRUE(page.m_bDrawCurLine);
    EXPECT_EQ(page.m_nCurLine, tapped);
    EXPECT_EQ(Box()->m_pValues()[3], bars[size_t(tapped)].close);
    shot(QStringLiteral("kline-cursor"));
}

TEST_F(ChartJourney, ChartKLineFundShowsItsNetValues)
{
    const sim::Security& fund = Security(0x4601);
    Push(QMVUIBaseHQView::kTechView);
    host->ShowStock(Stock(fund));
    ASSERT_TRUE(ShowsBars(fund, 5));
    EXPECT_EQ(Tech()->GetKLineType(), QMVKLineKind::OutFund);
    ExpectBars(fund, 5);
    // The net values' scale has room for its texts: once the chart has been
    // drawn with the bars it starts right of the widest.
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    QMVCVugCDC dc(&painter);
    const auto leftOfScale = [&] { return Tech()->m_pKLineObj->GetRect().left; };
    const auto widest = [&] { return Tech()->m_pKLineObj->GetLeftMaxWidth(dc); };
    EXPECT_TRUE(waitUntil([&] { return leftOfScale() >= widest(); }, 20000))
        << "the chart starts at " << leftOfScale() << ", the widest text is " << widest();
    shot(QStringLiteral("kline-fund"));
}

TEST_F(ChartJourney, ChartKLineMovingAverageEditorSetsThePeriods)
{
    const sim::Security& share = Security(0x1101, 5);
    Push(QMVUIBaseHQView::kTechView);
    host->ShowStock(Stock(share));
    ASSERT_TRUE(ShowsBars(share, 5));
    Tap(Centre(Tech()->m_rcDrawKLineAvg));
    ASSERT_TRUE(waitUntil([this] { return reads(QStringLiteral("K线均线")); }));
    auto* editor = window().canvas()->findChild<qmv::TextField*>();
    ASSERT_TRUE(editor);
    const auto fields = window().canvas()->findChildren<qmv::TextField*>();
    ASSERT_EQ(fields.size(), 3);
    const char* periods[] = {"7", "14", "28"};
    for (int i = 0; i < 3; ++i)
    {
        fields[i]->selectAll();
        typeText(fields[i], QStringLiteral("x-") + QString::fromLatin1(periods[i])); // letters and signs are refused
        EXPECT_EQ(fields[i]->text(), QString::fromLatin1(periods[i]));
    }
    const size_t asked = server.RequestsOf(sim::Link::Quote, 0x040A).size();
    click(find(QStringLiteral("完成")));
    ASSERT_TRUE(waitUntil([this] { return !reads(QStringLiteral("K线均线")); }));
    EXPECT_EQ(g_pDefStyle->m_pParam->GetKLineAvg1(), 7);
    EXPECT_EQ(g_pDefStyle->m_pParam->GetKLineAvg2(), 14);
    EXPECT_EQ(g_pDefStyle->m_pParam->GetKLineAvg3(), 28);
    // The chart asks again and draws the averages of the new periods.
    ASSERT_TRUE(waitUntil([&] { return server.RequestsOf(sim::Link::Quote, 0x040A).size() > asked; }));
    ASSERT_TRUE(ShowsBars(share, 5));
    QMVCTechAnalysis& page = *Tech();
    const QMVCTechMasterObj* averages = page.m_pKLineObj->m_pTechObj();
    ASSERT_TRUE(averages);
    ASSERT_GE(averages->m_nParams, 3);
    EXPECT_EQ(averages->m_pParamValue[0], 7);
    EXPECT_EQ(averages->m_pParamValue[2], 28);
    // The 7-bar average of the newest bar is the mean of the last seven closes.
    const int last = page.m_nValueNum - 1;
    ASSERT_GE(last, 7);
    int64_t sum = 0;
    for (int i = last - 6; i <= last; ++i)
        sum += page.m_pData[size_t(i)].m_lClosePrice;
    EXPECT_NEAR(averages->m_ppCurveValue[0][size_t(last)], double(sum) / 7, 1);
}
