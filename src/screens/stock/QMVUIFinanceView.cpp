/*
 * Draws a stock's finance figures as a fixed table inside a scroll view. The outer view takes the
 * record from its quote window in HandFinance and gives it to the table, which keeps a copy and
 * paints from that alone. The table shows figures only when it has a record and haveFinance is
 * set; otherwise it shows a notice. The outer view sets that flag in SetStock, and only once
 * setFrame has made the table, so setFrame must run before SetStock.
 */
#include "screens/stock/QMVUIFinanceView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "platform/ScrollView.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/QMVUIColors.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kNoFinance = "无相关财务数据";

// The row labels, in row order; row i shows figure i + 2.
constexpr const char* kTitles[QMVUIFinanceINView::kRows] = {
    "总股本",     "国家股",     "发起人法人股", "法人股",     "B股",        "H股",      "流通A股",    "职工股",
    "A2转配股",   "总资产",     "流动资产",     "固定资产",   "无形资产",   "长期投资", "流动负债",   "长期负债",
    "资本公积金", "每股公积金", "股东权益",     "主营收入",   "主营利润",   "其他利润", "营业利润",   "投资收益",
    "补贴收入",   "营业外收支", "上年损益调整", "利润总额",   "税后利润 ",  "净利润",   "未分配利润", "每股未分配",
    "每股收益",   "每股净资产", "调整每股净资", "股东权益比", "净资收益率",
};

// True for a code of the stock market that is not an index; RequestData sends nothing for the
// others.
bool HasFinance(const StockUserInfo& stock)
{
    const uint16_t type = stock.m_ciStockCode.m_cCodeType;
    return WhoMarket(type, QMVMarket::Stock) && !MakeIndexMarket(type);
}

QFont TableFont()
{
    QFont font;
    font.setPixelSize(16);
    return font;
}
} // namespace

QMVUIFinanceINView::QMVUIFinanceINView(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

void QMVUIFinanceINView::setUp()
{
    QMVUIBaseView::setUp();
    const bool light = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
    // In the light style drawRect paints no background of its own and relies on the white set
    // here.
    setBackgroundColor(light ? Qt::white : Qt::black);
}

QString QMVUIFinanceINView::RowTitle(int nRow)
{
    return nRow >= 0 && nRow < kRows ? QString::fromUtf8(kTitles[nRow]) : QString();
}

void QMVUIFinanceINView::setM_pFinance(const QMVFinanceData* finance)
{
    // The record is copied, so painting does not depend on how long the caller's record lives.
    // Null drops the copy and brings back the notice.
    if (finance)
        m_finance = *finance;
    else
        m_finance.reset();
}

void QMVUIFinanceINView::AutoAdjustUnit(uint16_t nRow, double dbData, QString* strUnit, int32_t* pUnit)
{
    if (!strUnit || !pUnit)
        return;
    const int id = QMVFinanceData::GetDataID(int(nRow) + 2);
    // The unit is chosen by magnitude, so a loss gets the same unit as a profit of that size.
    const double magnitude = std::fabs(dbData);
    if (id >= 11151 && id <= 11159)
    {
        // These figures count in 万 as they come: 9999 stays in 万, while 25000 is divided by 10000
        // and reads as 2.5 亿.
        const bool small = magnitude < 10000;
        *pUnit = small ? 1 : 10000;
        *strUnit = small ? QStringLiteral("万") : QStringLiteral("亿");
    }
    else if ((id >= 11172 && id <= 11179) || (id >= 11181 && id <= 11193))
    {
        // These figures are ten times finer: 5000 divided by 10 is 500 万, and 250000 divided by
        // 100000 is 2.5 亿.
        const bool small = magnitude < 100000;
        *pUnit = small ? 10 : 100000;
        *strUnit = small ? QStringLiteral("万") : QStringLiteral("亿");
    }
    else if (id == 11198 || id == 11199)
    {
        *pUnit = 1;
        *strUnit = QStringLiteral("％");
    }
    else
    {
        *pUnit = 1;
        *strUnit = QStringLiteral("元");
    }
}

QString QMVUIFinanceINView::ValueText(uint16_t nRow, double dbData)
{
    // A figure that is zero, or as good as zero, leaves its cell blank, without even a unit.
    if (std::fabs(dbData) < 0.0001)
        return {};
    QString unit;
    int32_t divisor = 1;
    AutoAdjustUnit(nRow, dbData, &unit, &divisor);
    if (divisor == 0)
        divisor = 1;
    return QString::fromStdString(qmv::FormatFixed(dbData / divisor, 2)) + unit;
}

void QMVUIFinanceINView::paintEvent(QPaintEvent* event)
{
    QMVUIBaseView::paintEvent(event);
    QPainter painter(this);
    drawRect(painter, QRectF(rect()));
}

void QMVUIFinanceINView::drawRect(QPainter& painter, const QRectF& rect)
{
    const bool light = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
    if (!light)
        painter.fillRect(rect, Qt::black);
    painter.setPen(colorByCOLORREF(light ? QMVWhiteInk : 0xE1E1E1));
    const QFont font = TableFont();
    painter.setFont(font);
    const int wrap = Qt::TextWrapAnywhere;
    if (!m_finance || !haveFinance)
    {
        painter.drawText(rect, Qt::AlignCenter | wrap, QString::fromUtf8(kNoFinance));
        return;
    }
    // The labels are filled in once, by the first paint that has figures to show; until then
    // m_ayTitle is empty.
    if (m_titles.isEmpty())
        for (int n = 0; n < kRows; ++n)
            m_titles << RowTitle(n);
    const QFontMetricsF metrics(font);
    // The height of the notice stands for the height of a line of text: a height of 16 in a row of
    // 20 moves all rows down by 2.
    const qreal textHeight =
        metrics.boundingRect(QRectF(0, 0, rect.width(), kRowHeight), wrap, QString::fromUtf8(kNoFinance)).height();
    const qreal offset = std::round((kRowHeight - textHeight) / 2);
    for (int n = 0; n < kRows; ++n)
    {
        // The labels and figures keep clear of the column's edges.
        const QRectF row(rect.x() + kTextInset, rect.y() + kRowHeight * n + offset, rect.width() - 2 * kTextInset,
                         kRowHeight);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | wrap, m_titles.value(n));
        const double value = m_finance->GetDataByPos(n + 1);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter | wrap, ValueText(uint16_t(n), value));
    }
}

void QMVUIFinanceView::setFrame(const QRect& frame)
{
    QMVUIStockDetailView::setFrame(frame);
    // The scroll view and table are made on the first call only; later calls just resize them. The
    // scroll view owns the table once it is set as its widget.
    if (!m_scroll)
    {
        m_scroll = new qmv::ScrollView(this);
        m_scroll->setStyleSheet(QStringLiteral("background: transparent;"));
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_inView = qmv::make<QMVUIFinanceINView>();
        m_scroll->setWidget(m_inView);
        HandFinance();
        m_scroll->show();
    }
    const int w = frame.width();
    const int h = frame.height();
    m_scroll->setGeometry(1, 1, w - 2, h - 2);
    // The table is as wide as the pane less the bar it scrolls by, so that
    // its right-aligned values are not cut off.
    const bool scrolls = QMVUIFinanceINView::kTableHeight > h - 2;
    // The table's height is fixed at 798, so a frame height of 600 leaves room for the bar, while
    // 800 leaves exactly 798 and needs none.
    const int bar = scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    m_inView->setGeometry(1, 1, std::max(0, w - 2 - bar), QMVUIFinanceINView::kTableHeight);
}

void QMVUIFinanceView::SetStock(const StockUserInfo* stock)
{
    if (!stock)
        return;
    QMVUIStockDetailView::SetStock(stock);
    if (!m_inView)
        return;
    // The flag is set even without a window, so that a table kept from an earlier stock is not
    // shown for one that has no figures.
    m_inView->haveFinance = HasFinance(m_pStock);
    if (GetMsgWnd())
    {
        HandFinance();
        m_inView->update();
    }
}

void QMVUIFinanceView::RequestData(const StockUserInfo* stock)
{
    // The flag comes from SetStock, so the stock must be set before its data is requested.
    if (!m_inView || !GetMsgWnd() || !m_inView->haveFinance)
        return;
    QMVUIStockDetailView::RequestData(stock);
    HandFinance();
    m_inView->update();
}

void QMVUIFinanceView::RefreshView()
{
    setNeedsDisplay();
}

void QMVUIFinanceView::setNeedsDisplay()
{
    if (m_inView)
    {
        // The record is fetched anew before each repaint, as the table paints its own copy and
        // would otherwise show old figures.
        HandFinance();
        m_inView->update();
    }
    update();
}

void QMVUIFinanceView::HandFinance()
{
    // Without a window the table keeps the record it has; with one, a null record clears it.
    if (m_inView && GetMsgWnd())
        m_inView->setM_pFinance(QMVFinanceShow::GetFinanceData(GetMsgWnd()->GetFenShiObj()));
}
