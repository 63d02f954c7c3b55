#include "ui/QMVUIBaseTitleVC.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIExtensions.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageView.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIQuoteViewLink.h"
#include "ui/QMVUIShell.h"
#include "ui/QMVUITags.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cstring>

namespace
{
// The function number of a left-button press waiting to be sent; -1 for none.
int g_nLeftButtonInfo = -1;

constexpr int kLogoDefaultWidth = 96;
constexpr int kLeftButtonDelayMs = 400;

bool IsDarkTitle()
{
    return g_nQMVBlackTitle == 1;
}
} // namespace

QMVUIBaseTitleVC::QMVUIBaseTitleVC(QObject* parent)
    : qmv::Screen(parent)
    , m_pNavItem(new QMVUINavigationItem(this))
{
    setTitle(QString());
}

QMVUIBaseTitleVC::~QMVUIBaseTitleVC()
{
    // The navigation item takes its views with it.
    delete m_pNavItem;
}

void QMVUIBaseTitleVC::viewDidLoad()
{
    m_lLeftbtnWidth = 0;
    m_bTitleHor = 0;
    m_bHqTitle = 0;
    m_lTitleNum = 1;
    m_lNavWidth = view()->width();
    m_lNavHeight = 44;
    m_szLog = QSize();
    qmv::Screen::viewDidLoad();
    setHidesBackButton(true);
    CreateTitleView();
    view()->setBackgroundColor(colorByCOLORREF(QMVScreenGround(IsDarkTitle())));
    SetLeftButtonItem(uint16_t(0));
    SetRightButtonItem(0L);
}

void QMVUIBaseTitleVC::NavigationBarHidden(bool hidden)
{
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(hidden);
}

void QMVUIBaseTitleVC::viewWillAppear(bool animated)
{
    qmv::Screen::viewWillAppear(animated);
    auto* navigation = navigationController();
    m_pNavItem->Install(navigation ? navigation->navigationBar() : nullptr);
}

void QMVUIBaseTitleVC::viewDidAppear(bool animated)
{
    qmv::Screen::viewDidAppear(animated);
    LayoutTitleView();
}

void QMVUIBaseTitleVC::viewWillDisappear(bool animated)
{
    m_pNavItem->Uninstall();
    qmv::Screen::viewWillDisappear(animated);
}

void QMVUIBaseTitleVC::viewDidDisappear(bool animated)
{
    qmv::Screen::viewDidDisappear(animated);
}

QRect QMVUIBaseTitleVC::GetNowButtonRect(int, qmv::Screen*)
{
    return {};
}

void QMVUIBaseTitleVC::ReSetNavTitleWidth()
{
    m_lNavWidth = view()->bounds().width();
}

QRect QMVUIBaseTitleVC::TitleViewFrame()
{
    const QRect bounds = view()->bounds();
    return {bounds.x() - 8, bounds.y(), bounds.width() + 16, 44};
}

void QMVUIBaseTitleVC::LayoutTitleView()
{
    ReSetNavTitleWidth();
    if (auto* titleView = qobject_cast<qmv::View*>(m_pNavItem->titleView()))
    {
        const QRect frame = TitleViewFrame();
        titleView->setFrame(frame);
        if (auto* background = titleView->viewWithTag(kTitleBackgroundTag))
            background->setFrame(frame);
        m_pNavItem->Layout();
    }
    ViewControlSetTitle();
}

void QMVUIBaseTitleVC::CreateTitleView()
{
    if (m_pNavItem->titleView())
        return;
    const QRect frame = TitleViewFrame();
    auto* titleView = new qmv::View;
    titleView->setFrame(frame);

    auto* background = new QMVUIImageView(
        IsDarkTitle() ? QStringLiteral("QMVnavbarbg.png") : QStringLiteral("QMVnavbarbgwhite.png"), titleView);
    background->setTag(kTitleBackgroundTag);
    background->setFrame(frame);

    const QString logo =
        IsDarkTitle() ? QStringLiteral("QMVnavbarlogbg.png") : QStringLiteral("QMVnavbarlogbgwhite.png");
    const QSize logoSize = qmv::Images::exists(logo) ? qmv::Images::naturalSize(logo) : QSize();
    const int logoWidth = logoSize.isEmpty() ? kLogoDefaultWidth : logoSize.width();
    auto* logoView = new QMVUIImageView(titleView);
    logoView->setTag(kTitleLogoTag);
    logoView->setFrame(QRect(frame.x(), frame.y(), logoWidth, 44));
    m_szLog = QSize(logoWidth, 44);
    m_pTitleImageV = logoView;

    m_pTitleView = titleView;
    m_pNavItem->setTitleView(titleView);
}

void QMVUIBaseTitleVC::returnToCalService(QObject* sender)
{
    if (!sender)
        return;
    if (auto* shell = QMVGetUIShell())
        shell->DismissModal(parentScreen() ? parentScreen() : this, true);
}

bool QMVUIBaseTitleVC::SetStock(const StockUserInfo* stock)
{
    if (!stock)
    {
        SetLeftButtonItem(uint16_t(0));
        m_lTitleNum = 1;
        return false;
    }
    if (QMVComCodeInfo(&stock->m_ciStockCode, &m_pStock.m_ciStockCode) == 0)
        return false;
    m_pStock = *stock;
    SetLeftButtonItem(stock->m_ciStockCode.m_cCodeType);
    if (QuoteView())
        if (auto* quoteView = BaseView())
            quoteView->SetStock(stock);
    return true;
}

void QMVUIBaseTitleVC::ViewControlSetTitle()
{
    SetTitleView(&m_pStock);
}

void QMVUIBaseTitleVC::SetTitleView(const StockUserInfo*)
{
    SetFirstTitleView(title());
}

void QMVUIBaseTitleVC::SetFirstTitleView(const QString& first)
{
    SetTitleView(first, QString(), QString());
}

void QMVUIBaseTitleVC::SetTitleView(const QString& first, const QString& second)
{
    SetTitleView(first, second, QString());
}

void QMVUIBaseTitleVC::SetTitleView(const QString& first, const QString&, const QString&)
{
    m_lTitleNum = 1;
    auto* titleView = qobject_cast<qmv::View*>(m_pNavItem->titleView());
    m_pTitleImageV = titleView ? qobject_cast<QMVUIImageView*>(titleView->viewWithTag(kTitleLogoTag)) : nullptr;
    m_lLeftbtnWidth = (!m_pTitleImageV || m_pTitleImageV->isHidden()) ? 10 : m_szLog.width();

    auto* front = qobject_cast<QMVUIBaseTitleVC*>(g_pCurrentShowVC.data());
    if (front && front->IsPopUpScreen())
        return;
    if (!titleView)
    {
        CreateTitleView();
        titleView = qobject_cast<qmv::View*>(m_pNavItem->titleView());
        if (!titleView)
            return;
    }
    auto* label = qobject_cast<QLabel*>(QMVViewWithTag(titleView, kTitleLabelTag));
    const QRect frame(m_lLeftbtnWidth, 0, 300, m_lNavHeight);
    if (!label)
    {
        label = new QLabel(titleView);
        QMVSetTag(label, kTitleLabelTag);
        label->setTextFormat(Qt::PlainText);
        label->setFont(qmv::Theme::font(20));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->show();
    }
    label->setGeometry(frame);
    // Shrinks to fit the 300 points, down to a font of 14.
    int fontSize = 20;
    while (fontSize > 14 && QFontMetrics(qmv::Theme::font(fontSize)).horizontalAdvance(first) > frame.width())
        --fontSize;
    const QFont font = qmv::Theme::font(fontSize);
    label->setFont(font);
    // Without a display style the skin decides.
    const bool light = g_pDefStyle ? g_pDefStyle->m_nBackStyle != 0 : !IsDarkTitle();
    QMVSetTextColor(label, light ? colorByCOLORREF(QMVWhiteInk) : QColor(Qt::white));
    label->setText(first);
    label->raise();
    m_pNavItem->Layout();
}

void QMVUIBaseTitleVC::OnRightItem()
{
    OnQueryStock();
}

void QMVUIBaseTitleVC::OnLeftItem()
{
    QWidget* pressed = m_pNavItem->leftBarButton();
    if (!pressed)
        pressed = QMVViewWithTag(m_pNavItem->titleView(), kTitleLeftButtonTag);
    auto* button = qobject_cast<QMVUINavgationbarView*>(pressed);
    if (!button)
        return;
    g_nLeftButtonInfo = button->actionid();
    qmv::Timer::singleShot(this, kLeftButtonDelayMs, [this] { OnLeftItemDelay(); });
}

void QMVUIBaseTitleVC::OnLeftItemDelay()
{
    const int pending = g_nLeftButtonInfo;
    g_nLeftButtonInfo = -1;
    QMVUIOnMsg(pending, 1u, 0u);
}

void QMVUIBaseTitleVC::SetLeftButtonItem(uint16_t kind)
{
    SetLeftButtonItem(kind, QString(""), {});
}

// An empty hook for the screens with a left button to build it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a sink, which those screens keep
void QMVUIBaseTitleVC::SetLeftButtonItem(uint16_t, const QString&, std::function<void()>) {}

void QMVUIBaseTitleVC::doShowInfo()
{
    QMVUIOnMsg(QMVFunc::ShowInfo);
}

void QMVUIBaseTitleVC::SetRightButtonItem(long kind)
{
    if (kind == 1)
        SetRightButtonItem(1L, QStringLiteral("换 股"), [this] { OnRightItem(); });
    else
        SetRightButtonItem(kind, QString(""), [this] { OnF10Info(); });
}

// An empty hook for the screens with a right button to build it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a sink, which those screens keep
void QMVUIBaseTitleVC::SetRightButtonItem(long, const QString&, std::function<void()>) {}

void QMVUIBaseTitleVC::OnQueryStock()
{
    QMVUIOnMsg(QMVFunc::QueryStock);
}

void QMVUIBaseTitleVC::OnRootView()
{
    QMVUIOnMsg(QMVFunc::Home);
}

void QMVUIBaseTitleVC::OnF10Info()
{
    QMVUIOnMsg(QMVFunc::F10Info);
}

const StockUserInfo* QMVUIBaseTitleVC::GetLeftButtonInfo(uint16_t marketType, int* tag)
{
    static StockUserInfo s_info;
    s_info = StockUserInfo{};
    const int family = MakeMarket(marketType);
    const int exchange = MakeMidMarket(marketType);
    const bool lead = family == QMVMarket::Stock && !MakeIndexMarket(marketType);
    int function = 0;
    const char* name = nullptr;
    if (marketType == 0)
    {
        function = QMVFunc::Back;
        name = "";
    }
    // A Shanghai or Shenzhen stock leads to its exchange's leaders, every
    // other known family to the watch list.
    else if (lead && exchange == QMVMarket::Shanghai)
        function = QMVFunc::ShanghaiLead, name = "上证领先";
    else if (lead && exchange == QMVMarket::Shenzhen)
        function = QMVFunc::ShenzhenLead, name = "深证领先";
    else if (family == QMVMarket::Stock || family == QMVMarket::HongKong || family == QMVMarket::Futures ||
             family == QMVMarket::Overseas || family == QMVMarket::Forex)
    {
        function = QMVFunc::UserStock;
        name = "我的自选";
    }
    if (tag)
        *tag = function;
    if (!name)
        return nullptr;
    // Cut to the field, always ending with a zero byte.
    std::strncpy(s_info.m_cStockName, name, sizeof(s_info.m_cStockName) - 1);
    return &s_info;
}

void QMVUIBaseTitleVC::OnCloseKeybord()
{
    QMVResignDirectResponders(view());
}

QMVUIBaseView* QMVUIBaseTitleVC::BaseView()
{
    return qobject_cast<QMVUIBaseView*>(view());
}

QMVUIQuoteViewLink* QMVUIBaseTitleVC::QuoteView()
{
    return dynamic_cast<QMVUIQuoteViewLink*>(view());
}
