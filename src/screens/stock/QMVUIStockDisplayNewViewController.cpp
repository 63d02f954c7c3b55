/*
 * Drives a stock page made of five factory panes, a chart switch in the title and a row of five
 * buttons under the right pane. A layout computes the rectangles from the centre size and the
 * ladder rule, makes missing panes and re-frames existing ones. SetStock hands a new stock to the
 * panes and runs the layout first when the ladder has to appear or go. The switches swap one pane
 * through ReplacePane and then feed the new one, because a fresh pane has no stock yet. QPointers
 * hold the panes and buttons, so a destroyed one reads as null.
 */
#include "screens/stock/QMVUIStockDisplayNewViewController.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "platform/Images.h"
#include "platform/Theme.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockPopScreen.h"
#include "ui/QMVScreenPush.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIShell.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QLabel>

#include <algorithm>

namespace
{
// Page types of the factory the screen asks for.
constexpr int kPageTrend = 11;
constexpr int kPageTech = 10;
constexpr int kPageNewPrice = 13;
constexpr int kPageMaiMai = 12;
constexpr int kPageReport = 14;
constexpr int kPageDetail = 7;
constexpr int kPageFinance = 5;
constexpr int kPageShanghai = 8;
constexpr int kPageShenzhen = 9;
constexpr int kPageInfo = 4;

constexpr int kColumnWidth = 220;

// The five right-pane buttons: title and the page type each shows.
struct RightButton
{
    // UTF-8 bytes, decoded with fromUtf8 when the button is made.
    const char* title;
    // Stored as the button's "tag" property, which the click handler reads back.
    int pageType;
};
// The order must match the field array in MakeButtons, which pairs the two by index.
constexpr RightButton kRightButtons[] = {
    {"分时", kPageTrend}, {"明细", kPageDetail}, {"财务", kPageFinance}, {"大盘", kPageShanghai}, {"F10", kPageInfo},
};

// These pages do not follow the screen's stock: SetStock passes them over, and a switch to one
// requests data with a null stock.
bool IsFixedIndexPage(int pageType)
{
    return pageType == kPageShanghai || pageType == kPageShenzhen;
}

void GiveStock(QMVUIBaseView* pane, const StockUserInfo* stock)
{
    if (!pane)
        return;
    // The stock is set before the request so that the pane already holds it when data is asked
    // for.
    pane->SetStock(stock);
    pane->RequestData(stock);
}

} // namespace

QMVStockScreenLayout QMVStockScreenLayout::Of(QSize centre, bool showMaiMai)
{
    QMVStockScreenLayout l;
    if (centre.width() < centre.height())
    {
        // Portrait: the chart over a row of the four panes.
        const int w = centre.width();
        // A 768 x 960 centre gives 960 - 420 - 26 = 514 for the chart; the row below runs from 514
        // to 908. A centre shorter than 446 leaves the chart no height.
        const int h = std::max(0, centre.height() - 420 - 26);
        l.main = {0, 0, w, h};
        l.newPrice = {0, h, 200, 394};
        l.maiMai = {200, h, showMaiMai ? 148 : 0, 394};
        // The report takes over the ladder's width: 200 + 148 + 200 and 200 + 0 + 348 both end at
        // 548, where the right pane starts.
        l.report = {l.maiMai.x() + l.maiMai.width(), h, showMaiMai ? 200 : 348, 394};
        l.right = {548, h, 220, 166};
    }
    else
    {
        // Landscape: the chart beside a column 220 wide.
        const int w = std::max(0, centre.width() - kColumnWidth);
        const int h = centre.height();
        l.main = {0, 0, w, h};
        l.newPrice = {w, 0, kColumnWidth, 75};
        // For a height of 700 the ladder is 247 high and ends at 322, the report ends at 502, the
        // right pane at 668, and the buttons run from 670 to 700. Without the ladder the report is
        // 427 high and ends at 502 as well. Under 453 the ladder is clamped to zero and the column
        // runs past the bottom.
        l.maiMai = {w, 75, kColumnWidth, showMaiMai ? std::max(0, h - 453) : 0};
        l.report = {w, l.maiMai.y() + l.maiMai.height(), kColumnWidth, showMaiMai ? 180 : std::max(0, h - 273)};
        l.right = {w, l.report.y() + l.report.height(), kColumnWidth, 166};
    }
    const int unit = QMVUIStockDisplayNewViewController::kButtonWidth;
    // PlaceButtons repeats this formula on the live right pane, so a change here has to be made
    // there too.
    l.firstButton = {l.right.x() + unit / 6, l.right.y() + l.right.height() + 2, unit,
                     QMVUIStockDisplayNewViewController::kButtonHeight};
    return l;
}

QMVUIStockDisplayNewViewController::QMVUIStockDisplayNewViewController(QObject* parent)
    : QMVUIBaseHQViewController(parent)
{
}

QMVUIStockDisplayNewViewController::~QMVUIStockDisplayNewViewController() = default;

bool QMVUIStockDisplayNewViewController::ShowsMaiMai(const StockUserInfo* stock)
{
    // A null stock is judged as family 0.
    const int family = stock ? MakeMarket(stock->m_ciStockCode.m_cCodeType) : 0;
    return family != QMVMarket::Forex && family != QMVMarket::Overseas && family != QMVMarket::Futures;
}

// Life cycle.

void QMVUIStockDisplayNewViewController::viewDidLoad()
{
    QMVUIBaseHQViewController::viewDidLoad();
    m_nHaveRightButton = 1;
    bWillDidAppear = 0;
}

void QMVUIStockDisplayNewViewController::viewWillAppear(bool animated)
{
    QMVUIBaseHQViewController::viewWillAppear(animated);
    if (g_pSystermConfig && g_pSystermConfig->m_bHiddenBottomBar)
        hidesBottomBarWhenPushed = true;
}

void QMVUIStockDisplayNewViewController::viewDidAppear(bool animated)
{
    // Claimed before the base call, so whatever the base runs already finds this screen in front.
    g_pCurrentShowVC = this;
    SetTitle(&m_pStock);
    QMVUIBaseHQViewController::viewDidAppear(animated);
    bWillDidAppear = 1;
    // The arrow keys work the main chart from the moment the screen shows:
    // the K-line zooms and moves its cursor without a click on it first.
    if (hqViewMain)
        hqViewMain->setFocus(Qt::OtherFocusReason);
    QMVScreenPush::SendLater();
}

void QMVUIStockDisplayNewViewController::viewWillDisappear(bool animated)
{
    // The title stays as it is; only the bar lends its views back.
    QMVUIBaseTitleVC::viewWillDisappear(animated);
}

void QMVUIStockDisplayNewViewController::viewDidDisappear(bool animated)
{
    QMVUIBaseHQViewController::viewDidDisappear(animated);
    // Left alone if another screen has claimed it in the meantime.
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}

// The stock.

bool QMVUIStockDisplayNewViewController::SetStock(const StockUserInfo* stock)
{
    // Has to come first: the layout below takes the stock from m_pStock, not from the argument.
    QMVUIBaseHQViewController::SetStock(stock);
    SetTitle(stock);
    // bShowMaiMai holds the result of the last layout, so moving between two stocks that both show
    // the ladder costs no new layout. A null stock never causes one.
    if (stock && ShowsMaiMai(stock) != bShowMaiMai)
        LoadLayoutMutilViews(0, 0);
    for (QMVUIBaseView* pane : {hqViewMain.data(), hqViewNewPrice.data()})
        GiveStock(pane, stock);
    // A hidden ladder still exists at zero size but is not asked for data; it gets the current
    // stock once a stock that shows it is set.
    if (bShowMaiMai)
        GiveStock(hqViewMaiMai, stock);
    GiveStock(hqViewReport, stock);
    if (hqViewRight && !IsFixedIndexPage(hqViewRight->pageType()))
        GiveStock(hqViewRight, stock);
    // These are null unless a holder has set them, and they get the request alone, without
    // SetStock.
    for (QMVUIWebInfoView* web : {infoViewLeft.data(), infoViewRight.data()})
        if (web)
            web->RequestData(stock);
    QMVScreenPush::SendLater();
    return true;
}

// The title.

void QMVUIStockDisplayNewViewController::SetTitle(const StockUserInfo* stock)
{
    setTitle(QMVStockTitleText(stock ? *stock : m_pStock));
    QMVUIBaseTitleVC::SetTitleView(stock ? stock : &m_pStock);
}

QWidget* QMVUIStockDisplayNewViewController::TitleView() const
{
    return navigationItem() ? navigationItem()->titleView() : nullptr;
}

void QMVUIStockDisplayNewViewController::SetTitleView(const QString& first, const QString&, const QString&)
{
    m_lTitleNum = 1;
    m_lLeftbtnWidth = m_szLog.width();
    if (!TitleView())
        CreateTitleView();
    QWidget* title = TitleView();
    if (!title)
        return;
    const int strip = m_pNavTitleView() ? m_pNavTitleView()->GetAllButtonSize(0) : 0;

    auto* toggle = qobject_cast<QMVUIImageButton*>(QMVViewWithTag(title, kTagChartSwitch));
    if (!toggle)
    {
        // The caption names the chart a click leads to, not the one on show: over the K-line chart
        // it reads "分时". With no main chart yet it starts as "K线".
        toggle = MakeButton(
            hqViewMain && hqViewMain->pageType() == kPageTech ? QStringLiteral("分时") : QStringLiteral("K线"), title);
        QSize size(60, 24);
        if (qmv::Images::exists(QStringLiteral("QMVNavButtonBG.png")))
            size = qmv::Images::naturalSize(QStringLiteral("QMVNavButtonBG.png"));
        toggle->setGeometry(m_lLeftbtnWidth, 10, size.width(), size.height());
        toggle->setAction([this, toggle] { OnTitleButtonClicked(toggle); });
        // The tag is how the next call finds this button instead of adding a second one.
        QMVSetTag(toggle, kTagChartSwitch);
    }

    auto* label = qobject_cast<QLabel*>(QMVViewWithTag(title, kTagTitleLabel));
    // With a 400 wide title, a strip of 200 and a left width of 50, the name gets 400 - 200 - 50 -
    // 55 = 95. A wide title is capped at 300, a narrow one at 0.
    const int width = std::max(0, std::min(300, title->width() - strip - m_lLeftbtnWidth - 55));
    const QRect frame(m_lLeftbtnWidth + 5, 0, width, m_lNavHeight);
    if (!label)
    {
        label = new QLabel(title);
        QMVSetTag(label, kTagTitleLabel);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->show();
    }
    // The name and code are written in the ink of the title's ground: white
    // on the dark bar, dark on the white theme's.
    const bool light = g_pDefStyle && g_pDefStyle->m_nBackStyle != 0;
    QMVSetTextColor(label, light ? colorByCOLORREF(QMVWhiteInk) : QColor(Qt::white));
    label->setGeometry(frame);
    // 20 points, shrinking to fit the width down to 12.
    int size = 20;
    // Measures again at each size and stops at the first that fits. At 12 it stops regardless, and
    // a name still too wide is cut off by the label.
    while (size > 12 && QFontMetrics(qmv::Theme::font(size)).horizontalAdvance(first) > width)
        --size;
    label->setFont(qmv::Theme::font(size));
    label->setText(first);
    label->raise();
    toggle->raise();
    // navigationItem() cannot be null here, since TitleView() obtained the title through it.
    navigationItem()->setTitleView(title);
}

void QMVUIStockDisplayNewViewController::LayoutTitleView()
{
    QMVUIBaseHQViewController::LayoutTitleView();
    QWidget* title = TitleView();
    QWidget* toggle = title ? QMVViewWithTag(title, kTagChartSwitch) : nullptr;
    if (!toggle || !m_pNavTitleView())
        return;
    const QRect strip = m_pNavTitleView()->geometry();
    // The switch sits 5 left of the button strip: a strip at 600 and a switch 60 wide put it at
    // 535. A label at 55 may then be at most 535 - 55 - 5 = 475 wide. The label is narrowed here
    // but never widened; SetTitleView computes its full width afresh.
    toggle->move(strip.x() - toggle->width() - 5, toggle->y());
    // The name keeps clear of the switch.
    if (auto* label = QMVViewWithTag(title, kTagTitleLabel))
        label->resize(std::max(0, std::min(label->width(), toggle->x() - label->x() - 5)), label->height());
}

void QMVUIStockDisplayNewViewController::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    // The title and action passed in are ignored; the button always leads to OnReturnBack().
    QMVSetCloseButton(navigationItem(), kind, [this] { OnReturnBack(); });
}

// Layout.

void QMVUIStockDisplayNewViewController::LoadLayoutMutilViews(uint32_t, uint32_t)
{
    QMVUIBaseHQViewController::LoadLayoutMutilViews(0, 0);
    if (!m_pCenterView)
        return;
    // Stored before the panes are placed, because SetStock compares against it to decide on the
    // next layout.
    bShowMaiMai = ShowsMaiMai(&m_pStock);
    const QMVStockScreenLayout layout = QMVStockScreenLayout::Of(m_pCenterView->frame().size(), bShowMaiMai);
    const bool portrait = m_pCenterView->width() < m_pCenterView->height();
    // The page type matters just for a pane that does not exist yet. After a rotation the chart
    // keeps the type it has, including one chosen with the title switch.
    PlacePane(hqViewMain, portrait || !showKLine ? kPageTrend : kPageTech, layout.main);
    PlacePane(hqViewNewPrice, kPageNewPrice, layout.newPrice);
    PlacePane(hqViewMaiMai, kPageMaiMai, layout.maiMai);
    PlacePane(hqViewReport, kPageReport, layout.report);
    PlacePane(hqViewRight, kPageDetail, layout.right);
    if (!initAllButton)
    {
        initAllButton = true;
        MakeButtons();
    }
    // Must follow the placing of the right pane, whose frame the buttons are measured from.
    PlaceButtons();
    view()->update();
}

QMVUIBaseView* QMVUIStockDisplayNewViewController::MakePane(int pageType, const QRect& frame)
{
    auto made = QMVUIMutilHQViews::GetBaseView(pageType, frame);
    if (!made)
        return nullptr;
    // The factory's owning pointer lets go here; from now on the pane lives in the root view, and
    // ReplacePane disposes of it with deleteLater().
    QMVUIBaseView* pane = made.release();
    view()->addSubview(pane);
    pane->setFrame(frame);
    pane->show();
    return pane;
}

// An existing pane ignores pageType. Its window works in the pane's own coordinates, so it gets a
// rectangle starting at 0, 0, while the frame is a position in the root view.
void QMVUIStockDisplayNewViewController::PlacePane(QPointer<QMVUIBaseView>& pane, int pageType, const QRect& frame)
{
    if (!pane)
    {
        pane = MakePane(pageType, frame);
        return;
    }
    // The window first takes the pane's new bounds, then the pane its frame.
    if (auto* quote = qobject_cast<QMVUIBaseHQView*>(pane.data()); quote && quote->GetMsgWnd())
        quote->GetMsgWnd()->SetRect({0, 0, frame.width(), frame.height()});
    pane->setFrame(frame);
    pane->update();
}

// The pane must not be null, as its frame is read at once; both callers check. The new pane is
// made before the old one is touched, so when the factory gives nothing the old pane stays in use
// and null comes back. The caller has to supply the stock or a request.
QMVUIBaseView* QMVUIStockDisplayNewViewController::ReplacePane(QPointer<QMVUIBaseView>& pane, int pageType)
{
    QMVUIBaseView* made = MakePane(pageType, pane->frame());
    if (!made)
        return nullptr;
    // The old pane leaves the connection now and goes once its events are done.
    QMVUIBaseView* old = pane;
    old->hide();
    if (auto* quote = qobject_cast<QMVUIBaseHQView*>(old))
        quote->RemoveComm();
    old->deleteLater();
    // The field moves to the new pane before the old one is deleted, so that deletion cannot null
    // it.
    pane = made;
    // This can put the pane over neighbouring controls, which is why the right-pane switch calls
    // PlaceButtons afterwards to raise the buttons again.
    made->raise();
    return made;
}

QMVUIImageButton* QMVUIStockDisplayNewViewController::MakeButton(const QString& title, QWidget* parent)
{
    auto* button = new QMVUIImageButton(parent);
    button->setText(title);
    button->setBackgroundImage(QStringLiteral("QMVNavButtonBG.png"), QStringLiteral("QMVNavButtonBGHight.png"));
    button->setTitleColor(colorByCOLORREF(QMVColour::White), colorByCOLORREF(QMVColour::White));
    button->setFontSize(16, true);
    button->show();
    return button;
}

void QMVUIStockDisplayNewViewController::MakeButtons()
{
    // Same order as kRightButtons: index 3, for example, ties btnDaPan to "大盘".
    QPointer<QMVUIImageButton>* fields[] = {&btnFenShi, &btnMingXi, &btnCaiWu, &btnDaPan, &btnF10};
    for (std::size_t i = 0; i < std::size(kRightButtons); ++i)
    {
        if (*fields[i])
            continue;
        QMVUIImageButton* button = MakeButton(QString::fromUtf8(kRightButtons[i].title), view());
        button->setProperty("tag", kRightButtons[i].pageType);
        button->setAction([this, button] { OnRightButtonClicked(button); });
        *fields[i] = button;
    }
}

std::array<QMVUIImageButton*, 5> QMVUIStockDisplayNewViewController::Buttons() const
{
    return {btnFenShi.data(), btnMingXi.data(), btnCaiWu.data(), btnDaPan.data(), btnF10.data()};
}

void QMVUIStockDisplayNewViewController::PlaceButtons()
{
    if (!hqViewRight)
        return;
    const QRect right = hqViewRight->frame();
    QRect at(right.x() + kButtonWidth / 6, right.y() + right.height() + 2, kButtonWidth, kButtonHeight);
    for (QMVUIImageButton* button : Buttons())
    {
        if (button)
        {
            button->setGeometry(at);
            button->raise();
        }
        // Moves on even when a button is missing, so the others keep their places. Multiplying
        // first matters in integers: 36 * 7 / 6 is 42, while 7 / 6 alone would be 1. The buttons
        // start 6, 48, 90, 132 and 174 into the pane, and the last ends at 210 of 220.
        at.translate(kButtonWidth * 7 / 6, 0);
    }
}

// The switches.

void QMVUIStockDisplayNewViewController::OnTitleButtonClicked(QObject* sender)
{
    auto* button = qobject_cast<QAbstractButton*>(sender);
    if (!button || !hqViewMain)
        return;
    const QString text = button->text();
    if (text.isEmpty())
        return;
    // The caption, not the current page, picks the target: "分时" asks for the intraday chart, other
    // text for the K-line chart. Over an intraday chart a click on "K线" therefore changes the
    // caption to "分时" and swaps in page 10.
    const int now = hqViewMain->pageType();
    int target = kPageTech;
    if (text == QStringLiteral("分时"))
    {
        target = kPageTrend;
        if (now != kPageTrend)
            button->setText(QStringLiteral("K线"));
    }
    else if (now != kPageTech)
    {
        button->setText(QStringLiteral("分时"));
    }
    // The chart asked for is already on show, so it keeps its state and the caption was not
    // changed either.
    if (now == target)
        return;
    if (QMVUIBaseView* chart = ReplacePane(hqViewMain, target))
    {
        GiveStock(chart, GetStock());
        // The old chart may have held the keyboard focus; without this the arrow keys would not
        // reach the new one.
        chart->setFocus(Qt::OtherFocusReason);
    }
}

void QMVUIStockDisplayNewViewController::OnRightButtonClicked(QObject* sender)
{
    if (!sender || !hqViewRight)
        return;
    const int pageType = sender->property("tag").toInt();
    // A click on the button of the page already shown neither rebuilds the pane nor asks for data
    // again.
    if (pageType == hqViewRight->pageType())
        return;
    QMVUIBaseView* pane = ReplacePane(hqViewRight, pageType);
    if (!pane)
        return;
    if (IsFixedIndexPage(pageType))
        pane->RequestData(nullptr);
    else
        GiveStock(pane, GetStock());
    PlaceButtons();
    QMVScreenPush::SendLater();
}

// History dates and web articles.

long QMVUIStockDisplayNewViewController::GetPreHisTrendDate()
{
    auto* chart = qobject_cast<QMVUIBaseHQView*>(hqViewMain.data());
    // -1 covers both a missing main pane and one that is not a quote view.
    return chart ? chart->GetPreActiveDate() : -1;
}

long QMVUIStockDisplayNewViewController::GetNextHisTrendDate()
{
    auto* chart = qobject_cast<QMVUIBaseHQView*>(hqViewMain.data());
    return chart ? chart->GetNextActiveDate() : -1;
}

void QMVUIStockDisplayNewViewController::QMVUIWebInfoViewShowContent(QMVUIWebInfoView* pane, const QString& text)
{
    // Articles from panes other than this screen's own two are ignored.
    if (!pane || (pane != infoViewLeft && pane != infoViewRight))
        return;
    auto page = std::make_unique<QMVUIBasePopEmpytViewController>();
    page->setTitle(pane->webTitle());
    page->m_nPageID = 0;
    page->showType = 1;
    page->showWebView = true;
    page->showHTMLData = text;
    // Ownership of the page moves into the navigation controller and on to the shell. Without a
    // shell the page is destroyed on return and nothing is shown.
    if (auto* shell = QMVGetUIShell())
        shell->PresentSheet(this, std::make_unique<QMVUIBaseNavController>(std::move(page)), 1);
}
