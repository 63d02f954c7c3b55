/*
 * Turns the user's choice of period, indicator and ex-rights mode on the K-line chart into window
 * commands. A page label opens the drop-down that ShowList builds, and the chosen row comes back
 * through OnComboxSel; a long press opens a sheet with two wheels, answered in
 * actionSheetClickedButtonAtIndex. Both paths end in OnMenuMsg with the row's text, so the list
 * entries double as commands. The Row_ members hold what the chart showed when the sheet opened,
 * the m_nNew members what the wheels were turned to. NewDispObject has to run first, as it fills
 * the lists the rest look rows up in.
 */
#include "screens/stock/QMVUIStockTechView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "platform/ActionSheet.h"
#include "platform/Picker.h"
#include "platform/Theme.h"
#include "quote/charts/QMVCDrawPKLine.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIShell.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMetaObject>

#include <algorithm>

namespace
{
// The position of "确定" in showZhouqi's button list: four blanks take 0 to 3, so it is 4 and "取消"
// is 5. A change in the number of blanks moves both.
constexpr int kSheetOk = 4;
// The width sizes the wheels, the whole rectangle the anchor of the sheet; the wheels take their
// height from kWheelHeight instead.
const QSize kPickerSize{275, 220};
// The wheels lie over the sheet's four blank rows, so that "确定" and "取消"
// stay in sight below them.
constexpr int kSheetRow = 44;
constexpr int kWheelHeight = 4 * kSheetRow;

QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The K-line page on show in the window, null for none.
const QMVCTechAnalysis* TechPage(const QMVCMsgWnd* wnd)
{
    const QMVCFenShiObj* container = wnd ? wnd->GetFenShiObj() : nullptr;
    return container ? container->PageAs<QMVCTechAnalysis>(QMVPageRole::Tech) : nullptr;
}
} // namespace

const QStringList& QMVUIStockTechView::Periods()
{
    // Built on the first call and shared from then on. The order matters: ShownPeriodRow uses the
    // page's m_nPKLineType as a row here, and kDayRow (5) has to stay the place of "日线".
    static const QStringList periods =
        Texts({"1分钟线", "5分钟线", "15分钟线", "30分钟线", "60分钟线", "日线", "周线", "月线"});
    return periods;
}

const QStringList& QMVUIStockTechView::Indicators()
{
    // FindSaveZhiBiao looks the chart's indicator name up here by exact spelling, so an entry
    // spelt differently would never be found as the current row.
    static const QStringList indicators = Texts({"VOL", "MACD", "DMI", "DMA", "TRIX", "BRAR", "VR", "OBV", "ASI", "EMV",
                                                 "WVAD", "RSI", "WR", "KDJ", "CCI", "ROC", "BOLL"});
    return indicators;
}

const QStringList& QMVUIStockTechView::ExRights()
{
    static const QStringList exRights = Texts({"除权", "复权"});
    return exRights;
}

QMVUIStockTechView::~QMVUIStockTechView()
{
    // The sheet is made on the window and its callback captures this view, so it is taken away
    // together with the view.
    if (m_sheet)
        m_sheet->deleteLater();
}

void QMVUIStockTechView::NewDispObject(const QMVCVugRect& rect, bool bRefresh)
{
    QMVUIQuoteChartView::NewDispObject(rect, bRefresh);
    // Past this point is first-time set-up only: once the window exists, a new rectangle is left
    // to the base call above.
    if (GetMsgWnd())
        return;
    m_periods = Periods();
    m_indicators = Indicators();
    m_exRights = ExRights();
    // The indicator list has to be filled before this lookup. There is no window yet, so the name
    // comes from the saved display style, not from a page; -1 means it is not in the list.
    Row_zhibiao = FindSaveZhiBiao();
    Row_zhouqi = kDayRow;
    m_nNewZhiBiaoIndex = Row_zhibiao;
    m_nNewZhouQiIndex = Row_zhouqi;
    BuildWindow(rect, bRefresh, 0, QMVQuoteMenu::Tech);
}

void QMVUIStockTechView::ShowList(const QRect& rect, const QStringList& texts, bool upwards)
{
    // One slider serves all three lists. It is made on first use, and again if it has been
    // destroyed, since the QPointer is then null.
    if (!m_slider)
    {
        m_slider = new QMVComSlidDownView(this);
        m_slider->m_nFontSize = 13;
        m_slider->_maxRowCount = 8;
        m_slider->m_nCellHeight = 30;
        m_slider->isJYSlider = false;
        m_slider->m_bTechSlider = true;
        m_slider->setDelegate(this);
    }
    // A list as narrow as its button would set the chosen mark over the
    // longer entries ("60分钟线"): it widens to the right, to hold its widest
    // entry centred between the mark and a margin as wide.
    const QFontMetrics metrics(qmv::Theme::font(m_slider->m_nFontSize));
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    QRect frame = rect;
    frame.setWidth(std::max(rect.width(), widest + 2 * QMVComSlidDownView::kMarkRoom));
    m_slider->setGeometry(frame);
    m_slider->tableData = texts;
    m_slider->m_bShowFromBottom = upwards;
    m_slider->show();
    m_slider->doShowList();
}

void QMVUIStockTechView::OnChangeTime(const QRect& rect)
{
    ShowList(rect, m_periods, false);
}

void QMVUIStockTechView::OnChangeObj(const QRect& rect)
{
    // Of the three lists only this one passes true, which sets m_bShowFromBottom.
    ShowList(rect, m_indicators, true);
}

void QMVUIStockTechView::OnChangeChuQuan(const QRect& rect)
{
    ShowList(rect, m_exRights, false);
}

void QMVUIStockTechView::OnComboxSel(uint32_t sender, int nSel, const QString& text)
{
    (void)sender, (void)nSel;
    // The text alone tells which list was used, as the slider is shared and the row number would
    // be ambiguous: row 0 is "1分钟线", "VOL" or "除权". An entry must therefore not occur in two
    // lists.
    OnMenuMsg(text);
}

void QMVUIStockTechView::OnSetJunXian()
{
    QMVUIShell* shell = QMVGetUIShell();
    if (!shell)
        return;
    auto editor = std::make_unique<QMVKLineAvgViewController>();
    // The delegate is set before the editor is moved into the navigation controller, after which
    // this pointer is empty. A change of the averages comes back through OnRefreshView.
    editor->setDelegate(this);
    // Any sheet over the screen goes first, at once.
    shell->DismissModal(nullptr, false);
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(editor));
    navigation->setNavigationBarHidden(true);
    shell->PresentSheet(g_pCurrentShowVC, std::move(navigation), 1);
}

void QMVUIStockTechView::OnRefreshView()
{
    // Both calls get a local copy, so neither is handed a pointer to m_pStock itself.
    const StockUserInfo stock = m_pStock;
    SetStock(&stock);
    RequestData(&stock);
}

void QMVUIStockTechView::OnF5()
{
    // The owner is asked first, and the move 37 is sent to it only when its own OnF5 returns
    // false. Without an owner nothing happens.
    if (QMVUIBaseHQViewDelegate* owner = delegate(); owner && !owner->OnF5())
        owner->QMVUIBaseHQViewMoving(this, 37);
}

void QMVUIStockTechView::OnZoomIn()
{
    OnMenuMsgID(1654);
}

void QMVUIStockTechView::OnZoomOut()
{
    OnMenuMsgID(1655);
}

QString QMVUIStockTechView::GetZhiBiaoName() const
{
    if (!g_pDefStyle || !g_pDefStyle->m_pParam)
        return {};
    // The indicator of the page on show wins; the kind saved in the style is the answer only when
    // there is no page or it has no indicator object.
    const QMVCTechAnalysis* page = TechPage(GetMsgWnd());
    if (page && page->m_pTechAnaObj && page->m_pTechAnaObj->m_pTechObj())
        return QString::fromUtf8(page->m_pTechAnaObj->m_pTechObj()->GetName());
    return QString::fromStdString(g_pDefStyle->m_pParam->GetGifZbkind());
}

int QMVUIStockTechView::FindSaveZhiBiao() const
{
    QString name = GetZhiBiaoName();
    // The indicator library names Williams %R "W%R"; the list and the
    // window's command map call it "WR".
    if (name == QStringLiteral("W%R"))
        name = QStringLiteral("WR");
    // An empty or unknown name gives -1. "W%R", for example, becomes "WR" and is found at row 12.
    return name.isEmpty() ? -1 : int(m_indicators.indexOf(name));
}

int QMVUIStockTechView::ShownPeriodRow() const
{
    const QMVCTechAnalysis* page = TechPage(GetMsgWnd());
    const int row = page ? int(page->m_nPKLineType) : kDayRow;
    // A type outside the list falls back to the day row, so the result can be handed to the period
    // wheel as it is.
    return row >= 0 && row < m_periods.size() ? row : kDayRow;
}

bool QMVUIStockTechView::DealLongPress(QPointF point)
{
    showZhouqi(point);
    return true;
}

void QMVUIStockTechView::showZhouqi(QPointF point)
{
    // A second long press replaces the sheet. The old one is deleted later, but m_sheet points to
    // the new one at once.
    if (m_sheet)
        m_sheet->deleteLater();
    // The four blank buttons make room for the wheels laid over them.
    m_sheet = new qmv::ActionSheet(
        window(), QStringLiteral("请选择指标和周期"),
        {QString(), QString(), QString(), QString(), QStringLiteral("确定"), QStringLiteral("取消")},
        [this](int index) { actionSheetClickedButtonAtIndex(index); });
    m_sheet->setCancelIndex(5);

    auto* picker = new QWidget;
    picker->resize(kPickerSize.width(), kWheelHeight);
    auto* layout = new QHBoxLayout(picker);
    layout->setContentsMargins(0, 0, 0, 0);
    // Component 0 is the indicator wheel and 1 the period wheel; the rowSelected handler and the
    // m_wheels indexes below depend on this order.
    const QStringList* rows[] = {&m_indicators, &m_periods};
    for (int component = 0; component < 2; ++component)
    {
        auto* wheel = new qmv::PickerWheel(picker);
        wheel->setRows(*rows[component]);
        connect(wheel, &qmv::PickerWheel::rowSelected, this,
                [this, component](int row) { (component == 0 ? m_nNewZhiBiaoIndex : m_nNewZhouQiIndex) = row; });
        layout->addWidget(wheel);
        m_wheels[size_t(component)] = wheel;
    }
    // Everything starts from what the chart shows now, so confirming without
    // a turn of a wheel changes nothing.
    Row_zhibiao = FindSaveZhiBiao();
    Row_zhouqi = ShownPeriodRow();
    m_nNewZhiBiaoIndex = Row_zhibiao;
    m_nNewZhouQiIndex = Row_zhouqi;
    // With no known indicator the wheel is not set and m_nNewZhiBiaoIndex stays -1 until it is
    // turned, so confirming sends no indicator.
    if (Row_zhibiao >= 0)
        m_wheels[0]->setSelectedRow(Row_zhibiao);
    m_wheels[1]->setSelectedRow(Row_zhouqi);
    m_sheet->setContent(picker, kWheelHeight);

    const QPoint at = mapTo(window(), point.toPoint());
    showRect = QRect(at, kPickerSize);
    // The sheet is shown from the event loop, and by then another press may have deleted it; the
    // QPointer copy is null in that case. With this view as the context, the call is dropped if
    // the view goes first.
    QPointer<qmv::ActionSheet> sheet = m_sheet;
    QMetaObject::invokeMethod(
        this,
        [this, sheet]
        {
            if (!sheet)
                return;
            sheet->setAnchor(showRect);
            sheet->show();
        },
        Qt::QueuedConnection);
}

void QMVUIStockTechView::actionSheetClickedButtonAtIndex(int index)
{
    if (index != kSheetOk)
        return;
    // Only a wheel that differs from the chart sends its text, the indicator before the period.
    // From MACD and "日线" (1, 5) to KDJ and "周线" (13, 6), "KDJ" goes out and then "周线"; with just
    // the period turned, only "周线" does.
    if (m_nNewZhiBiaoIndex != Row_zhibiao)
    {
        Row_zhibiao = m_nNewZhiBiaoIndex;
        if (Row_zhibiao >= 0 && Row_zhibiao < m_indicators.size())
            OnMenuMsg(m_indicators[Row_zhibiao]);
    }
    if (m_nNewZhouQiIndex != Row_zhouqi)
    {
        Row_zhouqi = m_nNewZhouQiIndex;
        if (Row_zhouqi >= 0 && Row_zhouqi < m_periods.size())
            OnMenuMsg(m_periods[Row_zhouqi]);
    }
}

void QMVUIStockTechView::drawRect(QPainter& painter)
{
    // The chart is drawn over the ground even when the base draws only the
    // ground this time.
    const bool groundOnly = bDrawBack();
    QMVUIQuoteChartView::drawRect(painter);
    if (groundOnly)
        drawContect(painter);
    // The shift keeps the size of the rectangle, so the name is placed as in the full view but 90
    // further left.
    if (pageType() == kChartPage21)
        drawStockName(painter, QRectF(rect()).translated(-90, 0));
}
