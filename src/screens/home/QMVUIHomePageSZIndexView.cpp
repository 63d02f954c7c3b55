/*
 * Lays out a small quote panel from a fixed table of instruments and keeps an intraday and a
 * K-line chart on the same stock. A new frame runs GreatView, which makes missing parts and moves
 * existing ones. A segment change runs OnChangeStock, which uses one index for the title and the
 * stock record and hands the record to both charts. ChangeViewState therefore only swaps which
 * chart is visible, without a new request.
 */
#include "screens/home/QMVUIHomePageSZIndexView.h"

#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVCCommDataManager.h"
#include "platform/SegmentedControl.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/home/QMVHomePane.h"
#include "screens/stock/QMVUIStockTechView.h"
#include "screens/stock/QMVUIStockTrendViewEx.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace
{

const QString kBackground = QStringLiteral("QMVUIHomePageReport.png");
const QString kButton = QStringLiteral("QMVUIHomePageButton.png");
const QString kButtonHigh = QStringLiteral("QMVNavButtonBGHight.png");
// All three colour bytes are 0x53, so the grey is the same whichever end of the value holds red.
constexpr uint32_t kTint = 0x535353;

// The segment text labels the control, while name goes into the title and the stock record; the
// title and segment texts are read as UTF-8.
struct Instrument
{
    const char* segment;
    uint16_t market;
    const char* code;
    const char* name;
};

// Row order is the contract here: segment i, m_stocks[i] and kInstruments[i] must be the same
// instrument. A row added here gets its segment and record through the loops below.
constexpr Instrument kInstruments[] = {
    {"上证", QMVMarket::ShanghaiStock, "1A0001", "上证指数"},
    {"深证", QMVMarket::ShenzhenStock, "2A01", "深圳成指"},
    {"黄金", 0x5900, "60881", "伦敦金"},
    {"原油", 0x5400, "633", "美原油指"},
};

// A chart of the panel: it refreshes in place, its requests raising no busy
// overlay, which would hold up the whole screen each time the home page shows.
template <class Chart>
class Quiet : public Chart
{
public:
    using Chart::Chart;
    void StartProcess() override {}
    void StopProcess() override {}
};

// The instrument choice in the panel's own grey on its white face.
class Segments : public qmv::SegmentedControl
{
public:
    using qmv::SegmentedControl::SegmentedControl;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor tint = colorByCOLORREF(kTint);
        // The half-pixel inset puts the one-pixel outline on pixel centres: a control 30 high is
        // framed from 0.5 to 29.5, so the line stays sharp and is not cut at the edge.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(frame, 5, 5);
        p.fillPath(outline, Qt::white);
        // Clipping to the rounded outline keeps the fill of a chosen end segment from squaring off
        // the corners.
        p.setClipPath(outline);
        QFont font = p.font();
        font.setPixelSize(15);
        p.setFont(font);
        for (int i = 0; i < count(); ++i)
        {
            const QRect r = segmentRect(i);
            const bool on = i == selectedIndex();
            if (on)
                p.fillRect(r, tint);
            p.setPen(on ? QColor(Qt::white) : tint);
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, titles()[i]);
            if (i > 0)
            {
                // The text may have left the pen white, so the tint is set again. Starting at the
                // second segment gives four segments three dividers.
                p.setPen(tint);
                p.drawLine(QPointF(r.left() + 0.5, 0), QPointF(r.left() + 0.5, height()));
            }
        }
        // The outline is drawn last and unclipped, so that no segment fill covers it and the clip
        // does not shave its outer half.
        p.setClipping(false);
        p.setPen(QPen(tint, 1));
        p.drawPath(outline);
    }
};

} // namespace

QMVUIHomePageSZIndexView::QMVUIHomePageSZIndexView(QWidget* parent)
    : QMVUIBaseView(parent)
{
    setBackgroundColor(QColor());
}

QMVUIHomePageSZIndexView::~QMVUIHomePageSZIndexView() = default;

std::vector<StockUserInfo> QMVUIHomePageSZIndexView::GreatStockArray()
{
    std::vector<StockUserInfo> stocks;
    for (const Instrument& row : kInstruments)
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = row.market;
        SetCodeText(stock.m_ciStockCode, row.code);
        SetStockInfoName(row.name, &stock);
        stocks.push_back(stock);
    }
    return stocks;
}

void QMVUIHomePageSZIndexView::setFrame(const QRect& frame)
{
    // The base takes the frame first, because GreatView works from width() and height().
    QMVUIBaseView::setFrame(frame);
    GreatView();
}

void QMVUIHomePageSZIndexView::GreatView()
{
    const int w = width();
    const int h = height();
    if (!m_background)
    {
        m_background = new QMVUIImageView(kBackground, this);
        m_background->lower();
    }
    m_background->setFrame(QRect(0, 0, w, h));
    // PlaceSegments must come last of these steps: on its first run it calls OnChangeStock, which
    // fills the title and the charts only if they already exist. In a 265 by 295 panel the
    // segments take y 55 to 85 and the chart starts at y 100, 255 wide and 193 high.
    PlaceTitle();
    PlaceChangeButton();
    PlaceCharts(QRect(2, 100, w - 10, h - 102));
    PlaceSegments(QRect(7, 55, w - 14, 30));
    // Titled after the charts exist: the first layout shows the intraday one.
    m_change->setText(m_isTrend ? QStringLiteral("K线") : QStringLiteral("分时"));
    m_change->raise();
}

void QMVUIHomePageSZIndexView::PlaceTitle()
{
    if (!m_title)
        m_title = QMVHomePaneTitle(this);
    m_title->setGeometry((width() - 80) / 2, 10, 80, 20);
}

// The button between the intraday and the K-line chart stays on show, so the
// K-line chart is always at hand.
void QMVUIHomePageSZIndexView::PlaceChangeButton()
{
    const QSize button = QMVHomeButtonSize(kButton);
    if (!m_change)
    {
        m_change = QMVHomePaneButton(this, kButton, kButtonHigh, Qt::black, [this] { ChangeViewState(); });
        m_change->setText(QStringLiteral("K线"));
    }
    m_change->setGeometry(5, 5, button.width(), button.height());
    m_change->show();
}

// The stock screens' chart views, made as their factory makes them for the
// page type, in the quiet form.
QMVUIBaseHQView* QMVUIHomePageSZIndexView::MakeChart(int pageType, const QRect& chart)
{
    QMVUIBaseHQView* view = nullptr;
    if (pageType == kKLinePage)
        view = qmv::make<Quiet<QMVUIStockTechView>>();
    else
        view = qmv::make<Quiet<QMVUIStockTrendViewEx>>();
    view->setPageType(pageType);
    view->setDelegate(this);
    // The values are edges, not a size: a chart at (2, 100) of 255 by 193 gives 2, 100, 257, 293.
    view->NewDispObject({chart.x(), chart.y(), chart.x() + chart.width(), chart.y() + chart.height()}, false);
    view->setHiddenTimerView(true);
    // The window joins the link here, ahead of the first RequestData, which comes later from
    // PlaceSegments.
    if (g_pComm && view->GetMsgWndComm())
        g_pComm->Add(view->GetMsgWndComm());
    // The panel becomes the chart's Qt parent and so its owner. Reparenting leaves a widget
    // hidden, which is why PlaceCharts shows the intraday chart itself.
    view->setParent(this);
    view->setFrame(chart);
    if (QMVCMsgWnd* wnd = view->GetMsgWnd(); wnd && wnd->m_pPrice())
        wnd->m_pPrice()->setOtherState(true);
    return view;
}

// The intraday chart, shown first, and the K-line chart behind it.
void QMVUIHomePageSZIndexView::PlaceCharts(const QRect& chart)
{
    if (!m_trend)
    {
        m_trend = MakeChart(kIntradayPage, chart);
        if (m_trend)
            m_trend->show();
        // Set only when the chart is made, so a later layout keeps the chart kind the user chose.
        m_isTrend = true;
    }
    else
    {
        m_trend->setFrame(chart);
        m_trend->update();
    }
    if (!m_tech)
    {
        m_tech = MakeChart(kKLinePage, chart);
        if (m_tech)
            m_tech->hide();
    }
    else
    {
        m_tech->setFrame(chart);
        m_tech->update();
    }
}

// One segment for each index; the first is chosen when they are made.
void QMVUIHomePageSZIndexView::PlaceSegments(const QRect& segmentRect)
{
    // Later layouts stop here, keeping the chosen segment and sending no new request.
    if (m_segment)
    {
        m_segment->setGeometry(segmentRect);
        return;
    }
    QStringList titles;
    for (const Instrument& row : kInstruments)
        titles << QString::fromUtf8(row.segment);
    m_segment = new Segments(titles, this);
    m_segment->setGeometry(segmentRect);
    connect(m_segment, &qmv::SegmentedControl::changed, this, [this] { OnChangeStock(m_segment); });
    m_stocks = GreatStockArray();
    m_segment->show();
    m_segment->setSelectedIndex(0);
    // Called directly, so the first instrument loads whether or not setSelectedIndex signals a
    // change.
    OnChangeStock(m_segment);
}

void QMVUIHomePageSZIndexView::OnChangeStock(QObject* sender)
{
    if (!sender || sender != m_segment.data())
        return;
    if (m_stocks.empty())
        m_stocks = GreatStockArray();
    const int index = m_segment->selectedIndex();
    // Covers a control with no choice as well as an index past the end. As m_stocks has one record
    // per table row, the check also guards the kInstruments lookup below.
    if (index < 0 || index >= int(m_stocks.size()))
        return;
    const StockUserInfo& stock = m_stocks[std::size_t(index)];
    if (m_title)
        m_title->setText(QString::fromUtf8(kInstruments[index].name));
    // Separate passes give both charts the new stock before either sends a request. The hidden
    // chart loads too, so it is ready for a swap; index 2, for example, puts 60881 in both.
    for (QMVUIBaseHQView* chart : {m_trend.data(), m_tech.data()})
        if (chart)
            chart->SetStock(&stock);
    for (QMVUIBaseHQView* chart : {m_trend.data(), m_tech.data()})
        if (chart)
            chart->RequestData(&stock);
    for (QMVUIBaseHQView* chart : {m_trend.data(), m_tech.data()})
        if (chart)
            chart->update();
}

void QMVUIHomePageSZIndexView::ChangeViewState()
{
    m_isTrend = !m_isTrend;
    if (m_trend)
        m_trend->setVisible(m_isTrend);
    if (m_tech)
        m_tech->setVisible(!m_isTrend);
    // The button names the chart it leads to, not the one on show: with the intraday chart visible
    // it reads K线.
    if (m_change)
        m_change->setText(m_isTrend ? QStringLiteral("K线") : QStringLiteral("分时"));
    for (QMVUIBaseHQView* chart : {m_trend.data(), m_tech.data()})
        if (chart)
            chart->update();
}
