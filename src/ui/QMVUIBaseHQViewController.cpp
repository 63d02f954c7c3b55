#include "ui/QMVUIBaseHQViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerListDeal.h"
#include "platform/ActionSheet.h"
#include "platform/Navigation.h"
#include "quote/core/QMVCMsgWnd.h"
#include "trade/QMVJYLoginInfo.h"
#include "trade/QMVTradePageKind.h"
#include "ui/QMVUIBaseHQView.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLineEdit>

#include <algorithm>

namespace
{

constexpr int kSearchRightLimit = 935;

// The order pop-ups: title and page id for an ordinary and a credit account.
struct OrderPage
{
    int action;
    const char* title;
    int32_t page;
    int32_t creditPage;
};
constexpr OrderPage kOrderPages[] = {
    {QMVUIBaseHQViewController::kBuy, "买入", QMVTradePage::Buy, QMVTradePage::CreditBuy},
    {QMVUIBaseHQViewController::kSell, "卖出", QMVTradePage::Sell, QMVTradePage::CreditSell},
    {QMVUIBaseHQViewController::kWithdraw, "撤单", QMVTradePage::WithDraw, QMVTradePage::CreditWithDraw},
};

// Where a buy or sell pop-over stands when the screen on top can show one.
constexpr QRect kOrderPopover{300, 310, 425, 200};

} // namespace

QMVUIBaseHQViewController::QMVUIBaseHQViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
}

QMVUIBaseHQViewController::~QMVUIBaseHQViewController()
{
    if (m_navTitleView)
        m_navTitleView->deleteLater();
}

void QMVUIBaseHQViewController::viewDidLoad()
{
    m_nHaveRightButton = 0;
    m_nNavTitleWidth = 360;
    haveSwitch = false;
    nFlag = kNoAction;
    QMVUIBaseIPadViewController::viewDidLoad();
}

void QMVUIBaseHQViewController::viewDidAppear(bool animated)
{
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    if (g_pComm)
        if (QMVCMsgWnd* wnd = GetMsgWnd())
            g_pComm->Add(wnd);
}

void QMVUIBaseHQViewController::viewDidDisappear(bool animated)
{
    if (g_pComm)
        if (QMVCMsgWnd* wnd = GetMsgWnd())
            g_pComm->Remove(wnd);
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

bool QMVUIBaseHQViewController::SetStock(const StockUserInfo* stock)
{
    const bool taken = QMVUIBaseIPadViewController::SetStock(stock);
    if (taken && m_nPageType != kMainReportPage)
        ChangeNavTitle();
    return taken;
}

// The title strip.

void QMVUIBaseHQViewController::CreateTitleView()
{
    QMVUIBaseIPadViewController::CreateTitleView();
    CreateNavTitleView();
}

void QMVUIBaseHQViewController::CreateNavTitleView()
{
    QWidget* title = navigationItem() ? navigationItem()->titleView() : nullptr;
    if (!title || m_navTitleView)
        return;
    auto* strip = qmv::make<QMVUIRightChartView>();
    strip->m_nType = int(m_nPageType);
    strip->setDelegate(this);
    strip->setTag(QMVUIRightChartView::kTag);
    strip->CreateMenuButton(false);
    m_navTitleView = strip;
    m_nNavTitleWidth = strip->GetAllButtonSize(0);
    strip->setParent(title);
    strip->setFrame(QRect(title->width() - m_nNavTitleWidth, 0, m_nNavTitleWidth, kStripHeight));
    if (m_nPageType == kMainReportPage)
        strip->ResetButtonInfo(0, 2);
    strip->setBackgroundColor(QColor());
    strip->show();
    navigationItem()->setTitleView(title);
}

void QMVUIBaseHQViewController::LayoutTitleView()
{
    QMVUIBaseIPadViewController::LayoutTitleView();
    QWidget* title = navigationItem() ? navigationItem()->titleView() : nullptr;
    if (!title || !m_navTitleView)
        return;
    m_nNavTitleWidth = m_navTitleView->GetAllButtonSize(0);
    const int x = title->width() - m_nNavTitleWidth - (m_nHaveRightButton ? 50 : 10);
    m_navTitleView->setFrame(QRect(x, 0, m_nNavTitleWidth, kStripHeight));
}

void QMVUIBaseHQViewController::ChangeNavTitle()
{
    if (!m_navTitleView || !m_navTitleView->haveEditStock)
        return;
    const int pos = QMVCMsgWnd::FindUserStock(0, GetStock(), 0);
    m_navTitleView->ResetButtonInfo(0, pos == -1 ? 0 : 1);
}

QRect QMVUIBaseHQViewController::GetNowButtonRect(int button, qmv::Screen* screen)
{
    if (!m_navTitleView)
        return {};
    QWidget* sender = m_nowSender;
    const QRect rect = m_navTitleView->GetButtonRectByBtn(sender, 1);
    if (button == 0)
        ChartStockWithdraw(sender);
    else if (button == 1)
        ChartSearchStock(sender, screen);
    return rect;
}

void QMVUIBaseHQViewController::SetFieldTextValue(const QString& text)
{
    if (m_navTitleView && m_navTitleView->m_searchBar())
        m_navTitleView->m_searchBar()->setText(text);
}

// Order pop-ups.

void QMVUIBaseHQViewController::ChartStockBuy(QWidget* sender)
{
    OpenOrderPopup(kBuy, sender);
}

void QMVUIBaseHQViewController::ChartStockSell(QWidget* sender)
{
    OpenOrderPopup(kSell, sender);
}

void QMVUIBaseHQViewController::ChartStockWithdraw(QWidget* sender)
{
    OpenOrderPopup(kWithdraw, sender);
}

void QMVUIBaseHQViewController::OpenOrderPopup(int action, QWidget* sender)
{
    nFlag = action;
    if (action == kWithdraw)
        m_nowSender = sender;
    if (!QMVServerListDeal::IsTradeLogin(QMVTradeLoginKind::Stock))
    {
        // The login screen resumes the action through nFlag and the sender.
        m_nowSender = sender;
        if (auto* shell = QMVGetUIShell())
            shell->StockTradeLogin(nullptr, QMVTradeLoginKind::Stock);
        return;
    }
    const auto* row = std::find_if(std::begin(kOrderPages), std::end(kOrderPages),
                                   [action](const OrderPage& p) { return p.action == action; });
    auto container = std::make_unique<QMVUIBasePopEmpytViewController>();
    container->showType = 1;
    container->m_nPageID = QMVJYLoginInfo::getcreditfund() ? row->creditPage : row->page;
    container->setTitle(QString::fromUtf8(row->title));
    if (action != kWithdraw)
    {
        m_nowSender = sender;
        container->SetStock(GetStock());
        container->view();
        container->navigationItem()->setRightBarButton(nullptr);
    }
    else if (sender)
    {
        m_nowSender = sender;
    }
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(container));
    auto* top = g_navigationController ? g_navigationController->topScreen() : nullptr;
    auto* popping = qobject_cast<QMVUIBaseIPadViewController*>(top);
    if (action != kWithdraw && popping)
        popping->PopViewControllerWithoutArrow(std::move(navigation), kOrderPopover, 1);
    else if (auto* shell = QMVGetUIShell())
        shell->PresentSheet(this, std::move(navigation), 1);
    nFlag = kNoAction;
    haveSwitch = false;
}

// Search.

void QMVUIBaseHQViewController::ChartSearchStock(QWidget* sender, qmv::Screen* screen)
{
    (void)screen;
    if (!m_navTitleView)
        return;
    QRect anchor = m_navTitleView->GetButtonRectByBtn(sender, 1).translated(0, -kStripHeight);
    if (anchor.x() > kSearchRightLimit)
        anchor.moveLeft(kSearchRightLimit);
    m_nowSender = sender;
    const bool newStyle = g_pSystermConfig && g_pSystermConfig->m_bUseNewQueryStyle;
    // A search already on show in this screen's pop-over stays there.
    if (auto* shown = qobject_cast<QMVUIStockQuery*>(PopoverContent()); newStyle && shown)
    {
        shown->m_rcFrom = anchor;
        return;
    }
    auto query =
        QMVUIStockQuery::Make(QString::fromLatin1(newStyle ? QMVUIStockQuery::kNibDigits : QMVUIStockQuery::kNibQuery));
    if (!query)
        return;
    query->needCancelButton = false;
    query->view()->setBackgroundColor(Qt::white);
    if (newStyle)
    {
        query->delegate = this;
        query->m_nMarketType = m_nMarketType;
    }
    QMVUIStockQuery* shown = query.get();
    PopViewController(std::move(query), anchor, 1);
    shown->m_rcFrom = anchor;
}

void QMVUIBaseHQViewController::DidSelectStock(const StockUserInfo* stock, int mode)
{
    PushViewController(nullptr, 0);
    if (m_navTitleView && m_navTitleView->m_searchBar())
        m_navTitleView->m_searchBar()->clear();
    if (auto* owner = delegate())
        owner->QMVUIBaseHQViewControllerSelectedSearchStock(this, stock, mode);
}

// The watch list.

void QMVUIBaseHQViewController::AddAndDelStock(QWidget* sender)
{
    if (m_nPageType == kMainReportPage)
    {
        OnEditUserStock();
        return;
    }
    auto* quoteView = isViewLoaded() ? dynamic_cast<QMVUIBaseHQView*>(view()) : nullptr;
    if (!quoteView || !qobject_cast<QAbstractButton*>(sender))
        return;
    if (QMVCMsgWnd::FindUserStock(0, quoteView->GetStock(), 0) == -2)
        return;
    quoteView->AddDelUserStock(0, quoteView->GetStock(), 0, 1);
}

void QMVUIBaseHQViewController::OnEditUserStock()
{
    if (g_navigationController)
        QMVUIOnMsg(QMVFunc::EditUserStock, QMVMsgParam(0u), QMVMsgParam(0u));
}

// Account choice.

void QMVUIBaseHQViewController::SwitchAccount()
{
    QStringList buttons;
    for (const auto& login : g_LoginAccountArray)
        if (login)
            buttons << QStringLiteral("%1-%2").arg(
                QString::fromStdString(login->m_nsUserName),
                QString::fromStdString(QMVJYLoginInfo::HideFund(login->m_nsFundAccount)));
    const int cancel = int(buttons.size());
    buttons << QStringLiteral("取消");
    QPointer<QMVUIBaseHQViewController> self(this);
    auto* sheet = new qmv::ActionSheet(view(), QStringLiteral("请选择帐号"), buttons,
                                       [self](int index)
                                       {
                                           if (self)
                                               self->actionSheetClickedButtonAtIndex(kAccountSheetTag, index);
                                       });
    sheet->setCancelIndex(cancel);
    haveSwitch = true;
}

void QMVUIBaseHQViewController::actionSheetClickedButtonAtIndex(int tag, int index)
{
    if (tag != kAccountSheetTag)
        return;
    if (index < 0 || size_t(index) >= g_LoginAccountArray.size())
    {
        haveSwitch = false;
        return;
    }
    QMVJYAccountOperate::ChangeLoginAccountByIndex(index);
    switch (nFlag)
    {
    case kBuy:
        ChartStockBuy(m_nowSender);
        break;
    case kSell:
        ChartStockSell(m_nowSender);
        break;
    case kWithdraw:
        ChartStockWithdraw(m_nowSender);
        break;
    default:
        break;
    }
}
