/*
 * Drives the screen of one security: it hands the stock and its data requests out to the chart,
 * the quote panels, the finance pane and the lower band, and swaps those panes as tabs and buttons
 * change. SetStock resets the tabs and settles which panes show before it passes the stock on;
 * RequestData then asks for the data, and both skip hidden panes. hqViewLevelView is no pane of
 * its own but points at the one now standing in for Level-2 in the band, and showing, hiding and
 * the touch relay all go through it. Reports from panes come back through two small relay objects.
 * Touches on the chart and the band are mirrored to each other, with the mode number of the band's
 * window telling which side sent them.
 */
#include "screens/stock/QMVUIStockDisplayView.h"

#include "foundation/QMVCMacFilePath.h"
#include "platform/Clock.h"
#include "platform/SegmentedControl.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/info/QMVUIBaseInfoView.h"
#include "screens/stock/QMVUIHqListInfoView.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockDetailView.h"
#include "screens/stock/QMVUIYuJingInfoView.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIImageButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <cstring>
#include <utility>

namespace
{

// The news pane's order button shows the order queue of the view. The relay
// belongs to the pane, so it goes with it.
class NewsPaneRelay : public QObject, public QMVUIBaseInfoViewDelegate
{
public:
    NewsPaneRelay(QObject* pane, QMVUIStockDisplayView* view)
        : QObject(pane)
        , m_view(view)
    {
    }
    void ShowLevelOrderQueue() override
    {
        if (m_view)
            m_view->ShowLevelOrderQueue();
    }

private:
    // Qt clears this when the view is destroyed, so a click arriving afterwards finds null and not
    // a dangling pointer.
    QPointer<QMVUIStockDisplayView> m_view;
};
// Page types of the factory the view uses.
enum Page : int
{
    kPageInfo = 4,
    kPageFinance = 5,
    kPageTech = 10,
    kPageTrend = 11,
    kPageOrderQueue = 50,
    kPageLevelDDJK = 52,
    kPageLevelZJLX = 53,
    kPageLevelTLJAll = 55,
};
constexpr uint16_t kModeTljAllStock = 22;
// The name label's font in the full arrangement, and the least it shrinks to.

bool IsTrendPage(int pageType)
{
    // Accepts the factory's page number and the base class constant alike. OnSwitchMainHQViewEx,
    // by contrast, matches the factory numbers alone.
    return pageType == kPageTrend || pageType == QMVUIBaseHQView::kTrendView;
}

bool IsTechPage(int pageType)
{
    return pageType == kPageTech || pageType == QMVUIBaseHQView::kTechView;
}

bool HasStock(const StockUserInfo* stock)
{
    // Mostly called with &m_pStock, which is never null, so there the two fields decide: a type of
    // 0 or an empty code means no stock yet.
    return stock && stock->m_ciStockCode.m_cCodeType != 0 && stock->m_ciStockCode.m_cCode[0] != '\0';
}

// A security of Shanghai or Shenzhen other than an index.
bool IsPlainSecurity(uint16_t type)
{
    return WhoMarket(type, QMVMarket::Stock) && !MakeIndexMarket(type);
}

void Show(QWidget* widget, bool shown)
{
    // Panes and buttons are made at different times or not at all, so a null widget is simply
    // passed over.
    if (widget)
        widget->setVisible(shown);
}

bool Visible(const QWidget* widget)
{
    // isHidden() is true only for a widget hidden itself, not for one whose parent is off screen.
    // With isVisible() the panes would miss their stock while the whole view is not showing.
    return widget && !widget->isHidden();
}

void HandStock(QMVUIBaseView* pane, const StockUserInfo* stock)
{
    // A hidden pane keeps its old stock, so code that shows it later has to call SetStock on it
    // again.
    if (Visible(pane))
        pane->SetStock(stock);
}

void Ask(QMVUIBaseView* pane, const StockUserInfo* stock)
{
    if (Visible(pane))
        pane->RequestData(stock);
}

// Where a pane of the band under the chart stands: under the band's tabs,
// as wide as the chart.
QRect BandPaneFrame(const QWidget& view)
{
    using View = QMVUIStockDisplayView;
    constexpr int kBandPaneHeight = 160;
    // The height is tied to two other constants: kBandHeight 190 less kTitleHeight 30 leaves 160.
    // In a view of 1000 by 700 the pane starts at y = 700 - 190 + 30 = 540, is 1000 - 240 = 760
    // wide and ends at 700, the bottom edge. A change to either constant needs the same change
    // here.
    return QRect(0, view.height() - View::kBandHeight + View::kTitleHeight, view.width() - View::kColumnWidth,
                 kBandPaneHeight);
}
} // namespace

// The delegate of the panes: what they report goes to the view.
class QMVUIStockDisplayView::PaneRelay : public QObject, public QMVUIBaseHQViewDelegate
{
public:
    explicit PaneRelay(QMVUIStockDisplayView* view)
        : QObject(view)
        , m_view(view)
    {
    }
    bool OnF5() override
    {
        // The answer is true even when the switch did nothing, for example because the chart is on
        // neither of the two factory pages.
        m_view->OnSwitchMainHQViewEx();
        return true;
    }
    void QMVUIBaseHQViewClick(QMVUIBaseHQView* pane, bool doubleClicked) override
    {
        m_view->QMVUIBaseHQViewClick(pane, doubleClicked);
    }
    void OnMouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start, bool bShow, int nType) override
    {
        m_view->OnMouseMove(nFlags, point, start, bShow, nType);
    }
    void OnLButtonDown(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType) override
    {
        m_view->OnLButtonDown(nFlags, point, bShow, nType);
    }
    void OnLButtonUp(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType) override
    {
        m_view->OnLButtonUp(nFlags, point, bShow, nType);
    }

private:
    // A raw pointer will do because the relay is a child of the view and is deleted with it.
    QMVUIStockDisplayView* m_view;
};

QMVUIStockDisplayView::PaneRelay* QMVUIStockDisplayView::Relay()
{
    // One relay serves every pane that reports to the view; it is made when the first of them asks
    // for it.
    if (!m_relay)
        m_relay = new PaneRelay(this);
    return m_relay;
}

QMVUIBaseHQView* QMVUIStockDisplayView::MakePane(int pageType, const QRect& frame, QWidget* parent, bool delegateIsThis)
{
    auto made = delegateIsThis ? QMVUIMutilHQViews::GetBaseView(pageType, frame, Relay())
                               : QMVUIMutilHQViews::GetBaseView(pageType, frame);
    // Ownership passes from the smart pointer to the widget tree here, so callers hold a plain
    // pointer and do not delete it. The result can be null, and callers have to check.
    QMVUIBaseHQView* pane = QMVUIMutilHQViews::AdoptQuoteView(std::move(made), parent, frame);
    if (pane)
        pane->show();
    return pane;
}

QMVUIStockDisplayView::~QMVUIStockDisplayView()
{
    // The child panes are deleted by the QWidget destructor, after this body, so they can still be
    // reached here to end their registration.
    RemoveComm();
}

void QMVUIStockDisplayView::setUp()
{
    QMVUIBaseHQView::setUp();
    // A tap on a title button or a label, which take no keys, would otherwise
    // give them to the view, which answers none: they stay where they are,
    // with the chart the switch then replaces, or with the list.
    setFocusPolicy(Qt::NoFocus);
}

// The stock.

void QMVUIStockDisplayView::SetStock(const StockUserInfo* stock)
{
    // An unusable stock is ignored and the previous one stays on screen.
    if (!HasStock(stock))
        return;
    QMVCMacFilePath::WriteLog(QStringLiteral("stockDisplayView设置股票代码"));
    // Everything below reads m_pStock, so the base class has to take the stock first.
    QMVUIBaseHQView::SetStock(stock);
    SetTitleText();

    const uint16_t type = m_pStock.m_ciStockCode.m_cCodeType;
    // Both flags are worked out anew for each stock; otherwise those set for an index below would
    // carry over to the next security.
    m_bSHIndex = false;
    m_bHaveLevel2 = MakeLevelMarket(type);
    // Anything that is not a plain Shanghai or Shenzhen security counts as index market here,
    // other markets included. It has to be settled before ShowQuotePanes, which goes by it for
    // hqViewMaiMai.
    setIndexMarket(!IsPlainSecurity(type));

    if (seg_hqInfo)
    {
        QStringList titles{QStringLiteral("报价")};
        if (IsPlainSecurity(type))
            titles << QStringLiteral("财务");
        seg_hqInfo->setTitles(titles);
    }
    QStringList mid{QStringLiteral("最新要闻")};
    const QString code = qmv::StockCodeText(m_pStock);
    // The order of the titles is a contract with OnMidTitleSegment, which picks the pane by
    // position. A Level-2 stock gets three tabs, 0 to 2; the two index codes get two tabs, and
    // m_bSHIndex makes tab 1 open the pane that is otherwise under tab 2.
    if (m_bHaveLevel2)
        mid << QStringLiteral("大单监控") << QStringLiteral("资金流向");
    else if (code.compare(QStringLiteral("1A0001"), Qt::CaseInsensitive) == 0)
    {
        mid << QStringLiteral("上证BBD");
        m_bHaveLevel2 = m_bSHIndex = true;
    }
    else if (code.compare(QStringLiteral("2A01"), Qt::CaseInsensitive) == 0)
    {
        mid << QStringLiteral("深证BBD");
        // The flag is raised for 2A01 as well as for 1A0001, so it means "one of these two
        // indexes".
        m_bHaveLevel2 = m_bSHIndex = true;
    }
    if (seg_MidTitle)
    {
        seg_MidTitle->setTitles(mid);
        // Each tab is 80 wide: three titles make the control 240, the news tab alone 80.
        seg_MidTitle->setGeometry(0, 0, 80 * int(mid.size()), kTitleHeight);
    }

    // A new stock always opens on its quote panels and its news: panes that
    // were hidden under another tab would otherwise keep the old stock.
    ShowQuotePanes();
    if (seg_hqInfo)
        seg_hqInfo->setSelectedIndex(0);
    if (seg_MidTitle)
        seg_MidTitle->setSelectedIndex(0);
    // This is the state that tab 0 of the band stands for: news shown, Level-2 pane and close
    // button hidden.
    Show(hqViewLevelView, false);
    Show(pBtnClose, false);
    Show(pInfoView, true);

    // The stock goes out only now that visibility is settled, since HandStock skips hidden panes.
    // The finance and Level-2 panes get it when their tab is chosen.
    HandStock(hqViewMain, &m_pStock);
    HandStock(hqViewNewPrice, &m_pStock);
    HandStock(hqViewMaiMai, &m_pStock);
    HandStock(hqViewRight, &m_pStock);
    HandStock(hqViewReport, &m_pStock);
    OnChangeAddDelState();
    HandStock(pInfoView, &m_pStock);
    HandStock(hqViewLevelView, &m_pStock);
    HandStock(hqViewOrder, &m_pStock);
    HandStock(hqViewFinance, &m_pStock);
}

void QMVUIStockDisplayView::RequestData(const StockUserInfo* stock)
{
    if (!HasStock(stock))
        return;
    Ask(hqViewMain, stock);
    Ask(hqViewNewPrice, stock);
    // hqViewMaiMai is kept out of the way for index markets, so no request is spent on it.
    if (!m_indexMarket)
        Ask(hqViewMaiMai, stock);
    Ask(hqViewRight, stock);
    Ask(hqViewReport, stock);
    Ask(pInfoView, stock);
    Ask(hqViewLevelView, stock);
    Ask(hqViewOrder, stock);
    Ask(hqViewFinance, stock);
}

void QMVUIStockDisplayView::GetStockList(std::vector<CodeInfo>& list) const
{
    // Appends without clearing, so a caller can gather the codes of several views in one list.
    if (HasStock(&m_pStock))
        list.push_back(m_pStock.m_ciStockCode);
}

void QMVUIStockDisplayView::AddComm()
{
    // Unlike stocks and requests, registration also reaches hidden panes. hqViewLevelView normally
    // points at one of the last four, which is then called twice in one pass, so a pane's AddComm
    // has to bear repeats.
    for (QMVUIBaseHQView* pane :
         {hqViewMain.data(), hqViewMaiMai.data(), hqViewNewPrice.data(), hqViewReport.data(), hqViewRight.data(),
          hqViewLevelView.data(), hqViewOrder.data(), hqViewFinance.data(), hqViewLevelOrderQueue.data(),
          hqViewLevelDDJK.data(), hqViewLevelZJLX.data(), hqViewLevelTLJ.data()})
        if (pane)
            pane->AddComm();
}

void QMVUIStockDisplayView::RemoveComm()
{
    // The list must stay the same as in AddComm, or a pane left out here would stay registered
    // after the view disappears or is destroyed.
    for (QMVUIBaseHQView* pane :
         {hqViewMain.data(), hqViewMaiMai.data(), hqViewNewPrice.data(), hqViewReport.data(), hqViewRight.data(),
          hqViewLevelView.data(), hqViewOrder.data(), hqViewFinance.data(), hqViewLevelOrderQueue.data(),
          hqViewLevelDDJK.data(), hqViewLevelZJLX.data(), hqViewLevelTLJ.data()})
        if (pane)
            pane->RemoveComm();
}

void QMVUIStockDisplayView::viewDidAppear(bool)
{
    AddComm();
}

void QMVUIStockDisplayView::viewDidDisappear(bool)
{
    RemoveComm();
}

void QMVUIStockDisplayView::setViewDidLoad(bool loaded)
{
    m_viewDidLoad = loaded;
    // The news pane is made once, after a delay. m_infoScheduled covers the time between this call
    // and the timer, when pInfoView is still null and a second call would start another timer.
    if (pInfoView || m_infoScheduled)
        return;
    m_infoScheduled = true;
    qmv::Timer::singleShot(this, 200, [this] { DealyNewInfoView(); });
}

void QMVUIStockDisplayView::DealyNewInfoView()
{
    // The method is public and can run before the timer does; the later call then finds the pane
    // and leaves it alone.
    if (pInfoView)
        return;
    const QRect frame = BandPaneFrame(*this);
    auto pane = QMVUIMutilHQViews::GetBaseView(kPageInfo, QRect(QPoint(0, 0), frame.size()), Relay());
    if (!pane)
        return;
    // From release() on nothing owns the pane until setParent, so the two lines belong together.
    pInfoView = pane.release();
    pInfoView->setParent(this);
    // The relay is a child of the news pane itself, so it needs no clean-up here.
    if (auto* news = qobject_cast<QMVUIBaseInfoView*>(pInfoView.data()))
        news->setInfoDelegate(new NewsPaneRelay(news, this));
    pInfoView->setFrame(frame);
    // If a Level-2 pane already fills the band, the news pane starts hidden and does not cover it.
    pInfoView->setVisible(!Visible(hqViewLevelView));
    if (!HasStock(&m_pStock))
        return;
    pInfoView->SetStock(&m_pStock);
    // The stock came before the pane: the request every other pane had then
    // is the pane's now, or it would wait for the next stock.
    if (pInfoView->isVisibleTo(this))
        pInfoView->RequestData(&m_pStock);
}

// Tabs and panes.

void QMVUIStockDisplayView::ShowQuotePanes()
{
    // Sets visibility only. Callers still have to hand the stock to panes that were hidden when it
    // changed.
    Show(hqViewReport, true);
    Show(hqViewNewPrice, true);
    Show(hqViewMaiMai, !m_indexMarket);
    Show(hqViewRight, true);
    Show(hqViewOrder, false);
    Show(hqViewFinance, false);
}

void QMVUIStockDisplayView::OnSegMentChange(qmv::SegmentedControl* control)
{
    if (!control)
        return;
    const int index = control->selectedIndex();
    // The index test matters because ShowTljAllStockPane sets seg_MidTitle to -1, meaning no tab.
    // Without it, that change would be handled like a Level-2 tab and replace the pane being
    // opened.
    if (control == seg_hqInfo)
        OnHqInfoSegment(index);
    else if (control == seg_MidTitle && index >= 0)
        OnMidTitleSegment(index);
    else if (control == seg_MidTLJD && index == 0)
        ShowTljAllStockPane();
    // Runs after every change, because the panes just shown or made have to be fitted to the
    // current frame.
    LayoutViewEx(frame());
}

// The right column's tabs: 0 the quote panes, 1 the finance pane.
void QMVUIStockDisplayView::OnHqInfoSegment(int index)
{
    if (index == 0)
    {
        ShowQuotePanes();
        // The pane was hidden under the finance tab and may have missed a stock handed out
        // meanwhile.
        if (hqViewReport)
            hqViewReport->SetStock(&m_pStock);
        const uint16_t type = m_pStock.m_ciStockCode.m_cCodeType;
        if (type != 0 && !IsPlainSecurity(type))
            Show(hqViewMaiMai, false);
    }
    else if (index == 1)
    {
        for (QWidget* pane :
             {(QWidget*)hqViewReport.data(), (QWidget*)hqViewNewPrice.data(), (QWidget*)hqViewMaiMai.data(),
              (QWidget*)hqViewOrder.data(), (QWidget*)hqViewRight.data()})
            Show(pane, false);
        if (hqViewFinance)
        {
            // The pane was skipped by SetStock and RequestData while hidden, so it needs both the
            // stock and a request now.
            hqViewFinance->show();
            hqViewFinance->raise();
            hqViewFinance->SetStock(&m_pStock);
            hqViewFinance->RequestData(&m_pStock);
        }
    }
}

// The band under the chart: 0 the news, the others a Level-2 pane.
void QMVUIStockDisplayView::OnMidTitleSegment(int index)
{
    if (seg_MidTLJD)
    {
        // An empty control would stand as a bare frame in the strip.
        seg_MidTLJD->setTitles({});
        seg_MidTLJD->hide();
    }
    if (index == 0)
        HiddenLevelOrderQueue();
    else
    {
        Show(pInfoView, false);
        // The outgoing pane is hidden before the pointer moves on. Afterwards nothing here would
        // know which pane to hide, and it would stay up behind the new one.
        Show(hqViewLevelView, false);
        // On a Level-2 stock tab 1 gives hqViewLevelDDJK and tab 2 hqViewLevelZJLX; on the two
        // indexes tab 1 already gives hqViewLevelZJLX. If the chosen pane is null,
        // ShowLevelOrderQueue falls back to the order queue.
        hqViewLevelView = (index == 2 || m_bSHIndex) ? hqViewLevelZJLX : hqViewLevelDDJK;
        ShowLevelOrderQueue();
    }
}

// "全盘" of the tractor orders: the whole market's pane in the band, made on
// first use.
void QMVUIStockDisplayView::ShowTljAllStockPane()
{
    // This pane belongs to another control, so no tab of seg_MidTitle may look selected.
    if (seg_MidTitle)
        seg_MidTitle->setSelectedIndex(-1);
    Show(pInfoView, false);
    Show(hqViewLevelView, false);
    // Made without the view as delegate, so its touches do not come back through PaneRelay.
    if (!hqViewLevelTLJ)
        hqViewLevelTLJ = MakePane(kPageLevelTLJAll, BandPaneFrame(*this), this, false);
    if (hqViewLevelTLJ)
    {
        if (auto* list = qobject_cast<QMVUIHqListInfoView*>(hqViewLevelTLJ.data()))
        {
            // The mode is set on the list before ShowLevelOrderQueue sends the request, and old
            // rows are cleared so that they do not stand under the new mode.
            list->setM_ShowNowAndTrace(kModeTljAllStock);
            list->ClearData();
        }
        // The window needs the mode too: FromLevelPane compares the window's number with that of
        // an incoming touch.
        if (QMVCMsgWnd* wnd = hqViewLevelTLJ->GetMsgWnd())
            wnd->setM_ShowNowAndTrace(kModeTljAllStock);
    }
    hqViewLevelView = hqViewLevelTLJ;
    // Without a tractor-order pane the band stays empty under "全盘".
    if (hqViewLevelView)
        ShowLevelOrderQueue();
}

void QMVUIStockDisplayView::ShowLevelOrderQueue()
{
    Show(pInfoView, false);
    // The pointer survives when the pane is merely hidden. After a Level-2 tab has been used, the
    // news pane's order button therefore brings back that pane, and the queue appears only if none
    // was chosen before.
    if (!hqViewLevelView)
    {
        // The news pane's order button, before any Level-2 tab: the order queue.
        if (!hqViewLevelOrderQueue)
            hqViewLevelOrderQueue = MakePane(kPageOrderQueue, BandPaneFrame(*this), this, false);
        hqViewLevelView = hqViewLevelOrderQueue;
    }
    if (!hqViewLevelView)
        return;
    hqViewLevelView->show();
    hqViewLevelView->raise();
    if (HasStock(&m_pStock))
    {
        // The pane may have been made just now or hidden when the stock changed, so it gets stock
        // and request each time it is shown.
        hqViewLevelView->SetStock(&m_pStock);
        hqViewLevelView->RequestData(&m_pStock);
    }
}

void QMVUIStockDisplayView::HiddenLevelOrderQueue()
{
    Show(pInfoView, true);
    // Hides the pane but keeps hqViewLevelView pointing at it.
    Show(hqViewLevelView, false);
    Show(pBtnClose, false);
    // The news pane received nothing while the Level-2 pane covered the band, so it is brought up
    // to date here.
    if (pInfoView && HasStock(&m_pStock))
    {
        pInfoView->SetStock(&m_pStock);
        pInfoView->RequestData(&m_pStock);
    }
}

void QMVUIStockDisplayView::ForceRequestTechData()
{
    // Does nothing on the intraday chart, so callers need not check which chart is up.
    if (!hqViewMain || !IsTechPage(hqViewMain->pageType()))
        return;
    hqViewMain->SetStock(&m_pStock);
    hqViewMain->RequestData(&m_pStock);
}

// The main chart.

void QMVUIStockDisplayView::OnSwitchMainHQView(QObject* sender)
{
    if (!sender || !hqViewMain)
        return;
    auto* button = qobject_cast<QMVUIImageButton*>(sender);
    // The button's tag holds the page that the next click opens. A sender of another class gives
    // -1 and is ignored.
    const int wanted = button ? button->property("tag").toInt() : -1;
    if (wanted == -1 || wanted == hqViewMain->pageType())
        return;
    if (pBtnTrendTechSwitch)
        pBtnTrendTechSwitch->setText(wanted == kPageTech ? QStringLiteral("分时") : QStringLiteral("K线"));
    // The tag is turned round for the next click. With tag 10 the K-line opens, the tag becomes 11
    // and the label reads "分时", the page a further click leads to.
    button->setProperty("tag", wanted == kPageTech ? kPageTrend : kPageTech);
    OnChangeMainHQView(wanted);
    if (m_YuJingInfo)
        SetYuJingWebHidden(false);
}

void QMVUIStockDisplayView::OnSwitchMainHQViewEx()
{
    if (!hqViewMain)
        return;
    // With no button to ask, the chart's own page decides: 10 leads to 11 and 11 to 10. Other
    // pages are left as they are.
    const int now = hqViewMain->pageType();
    int next = 0;
    if (now == kPageTech)
        next = kPageTrend;
    else if (now == kPageTrend)
        next = kPageTech;
    else
        return;
    // The title button has to follow a switch made from the chart, or its next click would ask for
    // the page already showing.
    if (pBtnTrendTechSwitch)
    {
        pBtnTrendTechSwitch->setText(next == kPageTech ? QStringLiteral("分时") : QStringLiteral("K线"));
        pBtnTrendTechSwitch->setProperty("tag", next == kPageTech ? kPageTrend : kPageTech);
    }
    OnChangeMainHQView(next);
}

void QMVUIStockDisplayView::OnF5()
{
    OnSwitchMainHQViewEx();
}

void QMVUIStockDisplayView::OnChangeMainHQView(int pageType)
{
    if (!hqViewMain || !pUnderView)
        return;
    // The new chart is made before the old one is touched, so if the factory has none the old
    // chart stays in place.
    QMVUIBaseHQView* chart = MakePane(pageType, hqViewMain->frame(), pUnderView, true);
    if (!chart)
        return;
    // The old chart may be the one reporting the switch: it goes later.
    QMVUIBaseHQView* old = hqViewMain;
    // The switch is worked on the chart, so the chart it puts up takes the
    // keys (from the list beside too): Up and Down zoom the K-line just
    // opened. Only a text being typed keeps them.
    const bool keys = !qobject_cast<QLineEdit*>(QApplication::focusWidget());
    old->hide();
    // Registration ends here because the old chart is about to leave hqViewMain, and RemoveComm of
    // the view would no longer reach it.
    old->RemoveComm();
    old->deleteLater();
    hqViewMain = chart;
    chart->setFrame(QRect(0, 0, pUnderView->width(), pUnderView->height()));
    chart->show();
    if (keys)
        chart->setFocus(Qt::OtherFocusReason);
    pUnderView->raise();
    if (pViewTitle)
        pViewTitle->raise();
    if (HasStock(&m_pStock))
    {
        // The new chart starts empty; without a stock and a request it would wait for the next
        // SetStock.
        chart->SetStock(&m_pStock);
        chart->RequestData(&m_pStock);
    }
    // The two buttons go with the K-line page and disappear on any other.
    Show(pBtnHisTrend, pageType == kPageTech);
    Show(pBtnPriod, pageType == kPageTech);
}

// Touches relayed between the main chart and the Level-2 pane.

bool QMVUIStockDisplayView::FromLevelPane(int nType) const
{
    // Tells the sender of a touch by its mode number: a match with the band's window means the
    // band, anything else is taken as the main chart.
    return hqViewLevelView && hqViewLevelView->GetMsgWnd() && nType == hqViewLevelView->GetMsgWnd()->m_ShowNowAndTrace;
}

void QMVUIStockDisplayView::OnMouseMove(unsigned nFlags, QMVCVugPoint point, QMVCVugPoint start, bool bShow, int nType)
{
    if (!hqViewLevelView || !hqViewLevelView->GetMsgWnd())
        return;
    QMVCMsgWnd* level = hqViewLevelView->GetMsgWnd();
    QMVCMsgWnd* main = hqViewMain ? hqViewMain->GetMsgWnd() : nullptr;
    if (FromLevelPane(nType))
    {
        if (!main)
            return;
        if (bShow)
            main->SetDrawCurLineFlag(true);
        // The two windows share the time axis but not the vertical one, so x is passed on and y is
        // replaced by the last one seen on the main chart. With 120 remembered, a move at (300,
        // 40) in the band reaches the chart as (300, 120).
        if (IsTrendPage(hqViewMain->pageType()))
            main->OnMouseMove(nFlags, QMVCVugPoint{point.x, m_nFenshiPre_y}, start);
        return;
    }
    if (hqViewMain && IsTechPage(hqViewMain->pageType()))
    {
        // On the K-line a move is not mirrored to the band; its y is only kept for a later press
        // there.
        m_nTechPre_y = point.y;
        return;
    }
    if (bShow)
    {
        m_nFenshiPre_y = point.y;
        level->SetDrawCurLineFlag(true);
        level->OnMouseMove(nFlags, point, start);
    }
}

void QMVUIStockDisplayView::OnLButtonDown(unsigned nFlags, QMVCVugPoint point, bool bShow, int nType)
{
    if (!hqViewLevelView || !hqViewLevelView->GetMsgWnd())
        return;
    QMVCMsgWnd* level = hqViewLevelView->GetMsgWnd();
    QMVCMsgWnd* main = hqViewMain ? hqViewMain->GetMsgWnd() : nullptr;
    if (!main)
        return;
    const bool trend = IsTrendPage(hqViewMain->pageType());
    const bool tech = IsTechPage(hqViewMain->pageType());
    const bool fromLevel = FromLevelPane(nType);
    // Both price objects learn which side was pressed before either window handles the press. A
    // window without a price object is skipped.
    for (QMVCMsgWnd* wnd : {main, level})
        if (QMVCFenShiObj* price = wnd->m_pPrice())
            price->setMouseDownPageIsLiangbi(fromLevel);
    if (fromLevel)
    {
        // As with moves, the band's y means nothing on the chart. On the K-line with 90
        // remembered, a press at (200, 15) arrives as (200, 90); on a page of neither kind the
        // point goes through unchanged.
        QMVCVugPoint at = point;
        if (trend)
            at.y = m_nFenshiPre_y;
        else if (tech)
            at.y = m_nTechPre_y;
        main->OnLButtonDown(nFlags, at);
        main->SetDrawCurLineFlag(bShow);
        return;
    }
    // The height is kept separately for each kind of chart, so switching between them does not mix
    // up the two positions.
    if (trend)
        m_nFenshiPre_y = point.y;
    else if (tech)
        m_nTechPre_y = point.y;
    level->OnLButtonDown(nFlags, point);
    level->SetDrawCurLineFlag(bShow);
}

void QMVUIStockDisplayView::OnLButtonUp(unsigned nFlags, QMVCVugPoint point, bool, int nType)
{
    if (!hqViewLevelView || !hqViewLevelView->GetMsgWnd())
        return;
    if (FromLevelPane(nType))
    {
        // The release goes to the opposite window from the one touched, with its point unchanged:
        // no remembered height is put in here.
        if (QMVCMsgWnd* main = hqViewMain ? hqViewMain->GetMsgWnd() : nullptr)
            main->OnLButtonUp(nFlags, point);
        return;
    }
    hqViewLevelView->GetMsgWnd()->OnLButtonUp(nFlags, point);
}

void QMVUIStockDisplayView::OnLButtonDblClk(unsigned nFlags, QMVCVugPoint point, bool, int nType)
{
    if (!hqViewLevelView || !hqViewLevelView->GetMsgWnd())
        return;
    // Same direction as the release: a double click in the band goes to the chart, any other to
    // the band.
    if (FromLevelPane(nType))
    {
        if (QMVCMsgWnd* main = hqViewMain ? hqViewMain->GetMsgWnd() : nullptr)
            main->OnLButtonDblClk(nFlags, point);
        return;
    }
    hqViewLevelView->GetMsgWnd()->OnLButtonDblClk(nFlags, point);
}

void QMVUIStockDisplayView::QMVUIBaseHQViewClick(QMVUIBaseHQView*, bool)
{
    // The holder of the view is optional, and without one the click has no effect.
    if (QMVUIStockDisplayViewDelegate* owner = m_pDelegate())
        owner->OnDoubleClickedMainView();
}

// Title bar.

void QMVUIStockDisplayView::SetTitleText()
{
    // Without a stock, or before the title bar exists, the two company page buttons are hidden and
    // the rest of the bar is left alone.
    if (!HasStock(&m_pStock) || !pLblStockName)
    {
        Show(pBtnWebViewF9, false);
        Show(pBtnWebViewF10, false);
        return;
    }
    // Passing both texts to one arg() call fills them in a single pass, so a percent sign in a
    // name is not taken for a placeholder.
    const QString title =
        QStringLiteral("%1 %2").arg(GetStockInfoName(&m_pStock).GetNsString(), qmv::StockCodeText(m_pStock));
    pLblStockName->setText(title);
    const uint16_t type = m_pStock.m_ciStockCode.m_cCodeType;
    const int kind = MakeSubMarket(type);
    const bool plain = IsPlainSecurity(type);
    const bool company = plain && (kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 11);
    const bool fund = WhoMarket(type, QMVMarket::Stock) && kind == QMVMarket::KindFund && plain;
    Show(pBtnWebViewF10, company);
    // F9 reaches further than F10: a fund or a Hong Kong security has F9 alone, a company of the
    // listed kinds has both, and an index has neither.
    Show(pBtnWebViewF9, company || fund || WhoMarket(type, QMVMarket::HongKong));
    // Orders are taken for the securities of Shanghai and Shenzhen only.
    Show(pBtnBuy, plain);
    Show(pBtnSell, plain);
    // Comes last, since the buttons are placed anew after their visibility has changed.
    SetButtonPosition();
}

void QMVUIStockDisplayView::OnChangeAddDelState()
{
    if (!HasStock(&m_pStock) || !pAddDelStock)
        return;
    // A negative position means the stock is not in the watch list, so the button offers to add
    // it. Position 0 is a real entry and gives the delete image.
    const int pos = QMVCMsgWnd::FindUserStock(0, &m_pStock, 0);
    const QString image = pos < 0 ? QStringLiteral("QMVNavAddStock.png") : QStringLiteral("QMVNavDelStock.png");
    pAddDelStock->setImage(image, image);
}
