#include "screens/trade/QMVUIBaseJYClientList.h"

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugColor.h"
#include "foundation/QMVVugMsgBox.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerListDeal.h"
#include "platform/SegmentedControl.h"
#include "quote/core/QMVCDealInitStock.h"
#include "screens/stock/QMVUIMutilHQViews.h"
#include "screens/stock/QMVUIStockTechView.h"
#include "screens/stock/QMVUIStockTrendViewEx.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVTradePageTable.h"
#include "screens/trade/QMVUIBaseSearchView.h"
#include "screens/trade/QMVUIBaseTradeView.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIShell.h"
#include "ui/widgets/QMVMyMenuView.h"

namespace
{
constexpr uint32_t kStockMenu = 0x100;
constexpr uint32_t kFundMenu = 0x200;
constexpr uint32_t kFuturesMenu = 0x400;
constexpr uint32_t kOtherMenu = 0x800;
constexpr uint32_t kCreditMenu = 0x1000000;
constexpr int kTrendKind = 22;
constexpr int kTechKind = 21;
constexpr int kKeyLeft = 37;
constexpr int kKeyRight = 39;

// Menu types of the fund menu views, apart from the base's own.
uint32_t NextFundMenuType()
{
    static uint32_t next = 0x7F000000;
    return ++next;
}

bool IsSwitchKind(uint32_t kind)
{
    return kind == kStockMenu || kind == kFundMenu || kind == kCreditMenu;
}

QStringList LoginAccounts()
{
    QStringList out;
    for (const std::string& account : QMVJYAccountOperate::GetLoginAccountString())
        out << QString::fromStdString(account);
    return out;
}

QString CurrentAccount()
{
    return QString::fromStdString(g_nsCurLoginAccount);
}
} // namespace

QMVUIBaseJYClientList::QMVUIBaseJYClientList(uint32_t pageType, const QString& title)
    : m_nFundMenuType(NextFundMenuType())
{
    m_nPageType = pageType;
    setTitle(title);
}

QMVUIBaseJYClientList::~QMVUIBaseJYClientList()
{
    if (m_pGridView)
        m_pGridView->viewDidDisappear(false);
}

std::unique_ptr<QMVUIBaseTradeView> QMVUIBaseJYClientList::GetBaseSearchView(int pageId, const QRect& frame)
{
    return QMVTradeMakePage(pageId, frame);
}

bool QMVUIBaseJYClientList::SwitchOn() const
{
    return g_pSystermConfig && g_pSystermConfig->m_bSupportJJGPTrade;
}

void QMVUIBaseJYClientList::viewDidLoad()
{
    if (SwitchOn())
        leftViewWidth = 220;
    else
        leftViewWidth = m_nPageType == kFundMenu ? 150 : 125;
    if (SwitchOn() && IsSwitchKind(m_nPageType))
    {
        m_pFundMenu = std::make_unique<QMVCMenuData>();
        if (auto* shell = QMVGetUIShell())
            shell->GetReportMarket(kFundMenu, m_pFundMenu.get());
    }
    m_nPreDisplayID = -1;
    m_nBaseHQViewHeight = kPageHeight;
    loginAccount.clear();
    m_bFlag = false;
    m_nPageInfo = 0x5;
    QMVUIBaseIPadViewController::viewDidLoad();
    if (SwitchOn())
        LoadJYSwitchControl();
}

void QMVUIBaseJYClientList::LoadLeftViewData(int pageType)
{
    (void)pageType;
    m_nPageInfo = 0x5;
    QMVUIBaseIPadViewController::LoadLeftViewData(int(m_nPageType));
}

QRect QMVUIBaseJYClientList::GetBaseTradeFrame(int pageId)
{
    (void)pageId;
    m_nBaseHQViewHeight = kPageHeight;
    if (!m_pCenterView)
        return {};
    return QRect(0, 0, m_pCenterView->width(), kPageHeight);
}

QMVUIBaseHQView* QMVUIBaseJYClientList::MakeChart(int kind, const QRect& frame)
{
    QMVUIBaseHQView* chart = nullptr;
    if (kind == kTrendKind)
        chart = qmv::make<QMVUIStockTrendViewEx>();
    else
        chart = qmv::make<QMVUIStockTechView>();
    chart->setPageType(kind);
    chart->setDelegate(this);
    chart->NewDispObject({0, 0, frame.width(), frame.height()}, false);
    if (g_pComm && chart->GetMsgWndComm())
        g_pComm->Add(chart->GetMsgWndComm());
    chart->setFrame(frame);
    return chart;
}

void QMVUIBaseJYClientList::LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode)
{
    (void)pageInfo;
    (void)mode;
    QMVUIBaseIPadViewController::LoadLayoutMutilViews(0, 0);
    if (!m_pCenterView)
        return;
    const int width = m_pCenterView->width();
    const QRect pageFrame(0, 0, width, m_nBaseHQViewHeight);
    if (!m_pGridView)
    {
        m_pGridView.reset(qmv::make<QMVUIBaseTradeView>());
        m_pGridView->setFrame(pageFrame);
        m_pCenterView->addSubview(m_pGridView.get());
        m_pGridView->show();
    }
    else
    {
        m_pGridView->setFrame(pageFrame);
    }
    const QRect chartFrame(0, m_nBaseHQViewHeight, width, std::max(0, m_pCenterView->height() - m_nBaseHQViewHeight));
    if (!m_pHQView)
    {
        QMVUIBaseHQView* chart = MakeChart(kTrendKind, chartFrame);
        m_pCenterView->addSubview(chart);
        chart->show();
        m_pHQView = chart;
        const StockUserInfo index = QMVUIMutilHQViews::GetFixedStockUserInfo(0);
        chart->SetStock(&index);
        chart->RequestData(&index);
    }
    else
    {
        m_pHQView->NewDispObject({0, 0, chartFrame.width(), chartFrame.height()}, false);
        m_pHQView->setFrame(chartFrame);
        m_pHQView->update();
    }
    if (SwitchOn() && IsSwitchKind(m_nPageType) && m_pFundMenu && !m_pFundView)
    {
        auto* fund = qmv::make<QMVMyMenuView>();
        fund->setFrame(GetSplitViewRect(LeftPart));
        fund->setBackgroundColor(QColor());
        fund->setDelegate(this, m_nFundMenuType);
        fund->SetMenu(m_pFundMenu.get());
        m_pFundView = fund;
        LoadJYSwitchControl();
        // The tab's own menu is the first on show: the fund tab's is its fund
        // menu.
        ShowHomeMenu();
    }
}

void QMVUIBaseJYClientList::LoadJYSwitchControl()
{
    if (!m_pLeftBaseView)
        return;
    const bool stockOrFund = m_nPageType == kStockMenu || m_nPageType == kFundMenu;
    m_pLeftBaseView->setTopLeft(QSizeF(0, stockOrFund ? 80 : 40));
    if (!tfAccount)
    {
        QMVUIImageView* background = QMVUIBaseStyle::GetTabelCellSubViewBG(16);
        background->setParent(m_pLeftBaseView);
        const QRect ground(10, 5, 200, 30);
        background->setFrame(ground);
        background->show();
        background->lower();
        QMVUIBaseTextField* field = QMVUIBaseStyle::GetTabelCellSubTextField(m_pLeftBaseView, 1);
        field->setParent(m_pLeftBaseView);
        // Level with its ground, so the account reads centred in the box.
        field->setFrame(ground.adjusted(10, 0, -10, 0));
        field->setEnabled(false);
        field->setHaveRight(0);
        field->setPlaceholderAlignment(1);
        field->setPlaceholderColor(QMVFormPlaceholder);
        field->SetBackgroundState(false);
        field->setAlignment(Qt::AlignCenter);
        field->show();
        tfAccount = field;
        if (g_pSystermConfig && g_pSystermConfig->m_bSupportMultiAccount)
        {
            auto* over = new QMVUIImageButton(m_pLeftBaseView);
            over->setGeometry(field->geometry());
            over->setAction([this] { OnSwitchTradeAccount(); });
            over->show();
            m_pAccountButton = over;
        }
    }
    tfAccount->raise();
    if (m_pAccountButton)
        m_pAccountButton->raise();
    if (!segTradeSwitch)
    {
        auto* control = new qmv::SegmentedControl({}, m_pLeftBaseView);
        control->setGeometry(10, 40, 200, 30);
        connect(control, &qmv::SegmentedControl::changed, this, [this](int index) { OnJYSwitchControl(index); });
        segTradeSwitch = control;
    }
    segTradeSwitch->raise();
    if (QMVJYLoginInfo::getcreditfund() != 0)
        segTradeSwitch->setTitles({QStringLiteral("融资融券")});
    else
        segTradeSwitch->setTitles({QStringLiteral("股票交易"), QStringLiteral("基金交易")});
    // The segment of the menu on show: back on the screen with the fund menu
    // chosen, the switch still says "基金交易".
    const bool fundOnShow = m_pFundView && m_pLeftBaseView->showInView() == m_pFundView.data();
    segTradeSwitch->setSelectedIndex(fundOnShow && segTradeSwitch->count() > 1 ? 1 : 0);
    segTradeSwitch->setVisible(stockOrFund);
}

void QMVUIBaseJYClientList::OnJYSwitchControl(int segment)
{
    if (!m_pLeftBaseView)
        return;
    if (segment == 0)
    {
        m_pLeftBaseView->setShowInView(m_pLeftView);
        // The segment's own title: "融资融券" for a credit account.
        const bool titled = segTradeSwitch && segTradeSwitch->count() > 0;
        SetFirstTitleView(titled ? segTradeSwitch->titles().front() : QStringLiteral("股票交易"));
        LoadTableViewCellDataEx(0);
    }
    else if (segment == 1 && m_pFundView)
    {
        m_pLeftBaseView->setShowInView(m_pFundView);
        SetFirstTitleView(QStringLiteral("基金交易"));
        LoadTableViewCellDataEx(1);
    }
}

QString QMVUIBaseJYClientList::ShownMenuTitle() const
{
    if (m_pFundView && m_pLeftBaseView && m_pLeftBaseView->showInView() == m_pFundView.data())
        return QStringLiteral("基金交易");
    // While the switch stands, its chosen segment names the menu on show: on
    // the fund tab segment 0 is the stock menu, not the tab's title.
    if (segTradeSwitch && !segTradeSwitch->isHidden() && segTradeSwitch->selectedIndex() >= 0 &&
        segTradeSwitch->selectedIndex() < segTradeSwitch->count())
        return segTradeSwitch->titles().at(segTradeSwitch->selectedIndex());
    return title();
}

void QMVUIBaseJYClientList::ViewControlSetTitle()
{
    // The base heads the screen on every appearance and layout: with the tab's
    // title, the fund or credit menu on show would be headed "股票交易".
    SetFirstTitleView(ShownMenuTitle());
}

void QMVUIBaseJYClientList::LoadTableViewCellDataEx(int menu)
{
    if (menu == 0)
        LoadTableViewCellData(0);
    else if (menu == 1 && m_pFundView)
        m_pFundView->SetSelect(0);
}

void QMVUIBaseJYClientList::ReSelectShownMenu()
{
    if (m_pFundView && m_pLeftBaseView && m_pLeftBaseView->showInView() == m_pFundView.data())
    {
        if (m_pFundView->m_nSelectIndex >= 0)
            m_pFundView->SetSelect(m_pFundView->m_nSelectIndex);
        return;
    }
    ReSelectMenu();
}

void QMVUIBaseJYClientList::loadLeftViewByAccount()
{
    // Tabs of their own kind keep their menu.
    if (m_nPageType == kFuturesMenu || m_nPageType == kOtherMenu || (m_nPageType == kFundMenu && !SwitchOn()))
        return;
    QMVUIShell* shell = QMVGetUIShell();
    if (!m_pLeftMenu || !shell)
        return;
    const uint32_t kind = QMVJYLoginInfo::getcreditfund() != 0 ? kCreditMenu : kStockMenu;
    QMVCMenuData fresh;
    shell->GetReportMarket(kind, &fresh);
    // The same entries again: the menu stays as the customer left it, its
    // groups open and its chosen row chosen (a choice made again after an
    // added account is that row's).
    if (SameTopEntries(*m_pLeftMenu, fresh))
        return;
    const QMVTMenuViewData* chosen = m_pLeftView ? m_pLeftMenu->GetDataAt(m_pLeftView->m_nSelectIndex) : nullptr;
    const int chosenId = chosen ? int(chosen->m_nID) : -1;
    shell->GetReportMarket(kind, m_pLeftMenu.get());
    if (!m_pLeftView)
        return;
    m_pLeftView->SetMenu(m_pLeftMenu.get());
    // The chosen entry keeps its choice where it now stands, or none is
    // chosen, so that no other entry's row is taken for it; the row of the
    // page on show is marked.
    const int at = TopRowOf(*m_pLeftMenu, chosenId);
    m_pLeftView->m_nSelectIndex = at;
    MarkShownEntry(m_pLeftView, m_pLeftMenu.get());
}

int QMVUIBaseJYClientList::TopRowOf(const QMVCMenuData& menu, int id)
{
    for (int i = 0; id != -1 && i < menu.GetCount(); ++i)
        if (const QMVTMenuViewData* item = menu.GetDataAt(i); item && item->m_pParent == 0 && int(item->m_nID) == id)
            return i;
    return -1;
}

bool QMVUIBaseJYClientList::SameTopEntries(const QMVCMenuData& shown, const QMVCMenuData& fresh)
{
    // The rows of an open group stand among the shown ones: only the top
    // level is compared.
    int at = 0;
    for (int i = 0; i < shown.GetCount(); ++i)
    {
        const QMVTMenuViewData* row = shown.GetDataAt(i);
        if (!row || row->m_pParent != 0)
            continue;
        const QMVTMenuViewData* entry = fresh.GetDataAt(at++);
        if (!entry || entry->m_nID != row->m_nID || entry->m_nType != row->m_nType ||
            entry->m_strName != row->m_strName)
            return false;
    }
    return at == fresh.GetCount();
}

void QMVUIBaseJYClientList::MarkShownEntry(QMVMyMenuView* view, const QMVCMenuData* menu)
{
    // The row of the page on show is marked, not chosen again.
    if (!view || !menu || m_nPreDisplayID == -1 || !view->m_tvMenu())
        return;
    for (int i = 0; i < menu->GetCount(); ++i)
        if (const QMVTMenuViewData* item = menu->GetDataAt(i); item && int(item->m_nID) == m_nPreDisplayID)
            return view->m_tvMenu()->selectRow(qmv::IndexPath{0, i});
}

void QMVUIBaseJYClientList::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVUIBaseIPadViewController::OnMenu(menuType, item);
    if (!item || int32_t(item->m_nID) == -1)
        return;
    const bool own = menuType == LeftMenuType() || (SwitchOn() && m_pFundView && menuType == m_nFundMenuType);
    if (!own || m_bLeft)
        return;
    const int id = int(item->m_nID);
    const QMVTradeMenuRoute route = QMVTradeRouteMenu(id);
    if (route.action == QMVTradeMenuRoute::Nothing)
        return;
    if (route.action == QMVTradeMenuRoute::Command)
    {
        if (id == QMVFunc::TradeLogout || id == 4600)
            m_bFlag = true;
        QMVUIOnMsg(id, 1u, 0u);
        // The row of the page on show stays marked: a command is no page.
        if (menuType == LeftMenuType())
            MarkShownEntry(m_pLeftView, m_pLeftMenu.get());
        else
            MarkShownEntry(m_pFundView, m_pFundMenu.get());
        return;
    }
    // The page's own gate decides, so that the login asked for here opens it.
    if (route.loginTest != 0 && !QMVTradeGateInForce(id))
    {
        if (auto* shell = QMVGetUIShell())
            shell->StockTradeLogin(this, uint32_t(route.loginAsk));
        return;
    }
    if (id == m_nPreDisplayID && m_pGridView)
    {
        m_pGridView->viewDidAppear(true);
        return;
    }
    m_nPreDisplayID = id;
    ClearPage();
    if (!m_pCenterView)
        return;
    m_pGridView = GetBaseSearchView(id, GetBaseTradeFrame(id).translated(0, 0));
    const int searchToTrade = g_pSystermConfig ? g_pSystermConfig->m_bSearchToTrade : 1;
    AttachPage(m_pGridView.get(), searchToTrade);
    m_pCenterView->addSubview(m_pGridView.get());
    m_pGridView->show();
    m_pGridView->viewDidAppear(true);
}

void QMVUIBaseJYClientList::AttachPage(QMVUIBaseTradeView* page, int searchToTrade)
{
    page->AttachWorkspace(this, searchToTrade);
}

void QMVUIBaseJYClientList::ClearPage()
{
    if (!m_pGridView)
        return;
    m_pGridView->viewDidDisappear(false);
    m_pGridView->hide();
    // A page may be running its own handler: it goes later.
    m_pGridView.release()->deleteLater();
}

void QMVUIBaseJYClientList::DropEndedSessionPage()
{
    // The page on show was the ended session's: shown again it would ask the
    // broker for that session's data under the next login (a credit page's
    // queries for an ordinary account).
    ClearPage();
    m_nPreDisplayID = -1;
    // The tab's own menu stands again under its segment, so that the first
    // entry opened later is shown under its own menu and heading, also when
    // the other menu was on show.
    ShowHomeMenu();
}

int QMVUIBaseJYClientList::HomeSegment() const
{
    // The fund tab is chosen for its funds: with the switch it opens on the
    // fund menu, the stock menu a touch away under segment 0. A credit
    // account has the one segment of its credit menu. The login in force
    // decides, not the segments on show: those may still be the ones of a
    // session that has just ended.
    const bool fundTab = m_nPageType == kFundMenu && m_pFundView && QMVJYLoginInfo::getcreditfund() == 0;
    return fundTab ? 1 : 0;
}

void QMVUIBaseJYClientList::ShowHomeMenu()
{
    const int home = HomeSegment();
    if (segTradeSwitch)
        segTradeSwitch->setSelectedIndex(home);
    QMVMyMenuView* shown = home == 1 ? m_pFundView.data() : m_pLeftView.data();
    if (m_pLeftBaseView && shown)
        m_pLeftBaseView->setShowInView(shown);
}

void QMVUIBaseJYClientList::viewDidAppear(bool animated)
{
    m_bLeft = false;
    const bool multi = g_pSystermConfig && g_pSystermConfig->m_bSupportMultiAccount;
    if (multi)
    {
        ayAccount = LoginAccounts();
        const int at = ayAccount.indexOf(loginAccount);
        if (at >= 0)
            QMVJYAccountOperate::ChangeLoginAccountByIndex(at);
    }
    g_pCurrentShowVC = this;
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    const QString current = CurrentAccount();
    // The page was made under a session that has since ended (logged out on
    // another tab): shown again it would ask for that session's data under
    // the login now in force. It goes, and the menu's first entry opens.
    if (loginAccount.size() > 1 && loginAccount != current && !LoginAccounts().contains(loginAccount))
        DropEndedSessionPage();
    if (loginAccount.size() > 1 && loginAccount != current && m_pGridView)
    {
        m_pGridView->ClearInterface();
        if (g_curJYLoginInfo && g_curJYLoginInfo->m_iCreditFund)
            m_pGridView->ShouldResetAction(true);
    }
    loginAccount = current;
    if (m_pGridView)
        m_pGridView->viewDidAppear(true);
    ShowAccountField();
    if (g_pSystermConfig && g_pSystermConfig->m_bSupportRZRQ)
        loadLeftViewByAccount();
    if (!SwitchOn())
        LoadTableViewCellData(0);
    else
    {
        LoadJYSwitchControl();
        OpenFirstEntryIfNoneChosen();
    }
    // The switch and the menu on show are those of the account now in force.
    ViewControlSetTitle();
}

void QMVUIBaseJYClientList::OpenFirstEntryIfNoneChosen()
{
    // With the switch on, nothing above chooses an entry: a tab first shown
    // with its login already in force (the margin tab after its login, the
    // stock tab after a login made on another) would stand blank until one
    // is touched. The first entry of the menu on show opens, unless that
    // would ask for a login.
    if (m_nPreDisplayID != -1)
        return;
    const bool fund = m_pFundView && m_pLeftBaseView && m_pLeftBaseView->showInView() == m_pFundView.data();
    const QMVCMenuData* menu = fund ? m_pFundMenu.get() : m_pLeftMenu.get();
    if (!menu || menu->GetCount() == 0)
        return;
    const QMVTMenuViewData* first = menu->GetDataAt(0);
    if (!first || int32_t(first->m_nID) == -1)
        return;
    const int id = int(first->m_nID);
    const QMVTradeMenuRoute route = QMVTradeRouteMenu(id);
    if (route.action != QMVTradeMenuRoute::Page || (route.loginTest != 0 && !QMVTradeGateInForce(id)))
        return;
    LoadTableViewCellDataEx(fund ? 1 : 0);
}

void QMVUIBaseJYClientList::ShowAccountField()
{
    if (!SwitchOn() || !tfAccount)
        return;
    const std::string masked = QMVJYAccountOperate::EncryptString(loginAccount.toUtf8().constData(), 2, 0);
    tfAccount->setText(loginAccount.isEmpty() ? QString() : QString::fromStdString(masked));
}

void QMVUIBaseJYClientList::viewDidDisappear(bool animated)
{
    m_bLeft = true;
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
    if (m_pGridView)
        m_pGridView->viewDidDisappear(true);
    if (g_pCurrentShowVC == this)
        g_pCurrentShowVC = nullptr;
}

void QMVUIBaseJYClientList::TradeLoginChange(int change)
{
    const bool multi = g_pSystermConfig && g_pSystermConfig->m_bSupportMultiAccount;
    QMVUIShell* shell = QMVGetUIShell();
    auto leave = [this, shell]
    {
        // The next appearance opens the first entry of the menu of the login
        // then in force.
        DropEndedSessionPage();
        if (shell)
            shell->ShowRootTab(QStringLiteral("我的自选"));
    };
    if (change == kLoginChangeLogout)
    {
        if (SwitchOn() && tfAccount)
            tfAccount->setText(QString());
        if (!multi)
            return leave();
        if (g_LoginAccountArray.empty())
        {
            leave();
            if (g_pExchangeComm)
                g_pExchangeComm->setM_bIsJYConnect(false);
            return;
        }
        g_JYLoginAccountIndex = 0;
        if (g_LoginAccountArray.size() < 2)
        {
            leave();
            if (g_pExchangeComm)
                g_pExchangeComm->setM_bIsJYConnect(false);
            return;
        }
        QMVJYAccountOperate::ChangeLoginAccountByIndex(0);
        m_bFlag = false;
    }
    // A credit account's login brings the credit menu, any other the stock one.
    if (g_pSystermConfig && g_pSystermConfig->m_bSupportRZRQ)
        loadLeftViewByAccount();
    if (m_pGridView)
    {
        m_pGridView->ClearInterface();
        if (QMVJYLoginInfo::getcreditfund() != 0)
            m_pGridView->ShouldResetAction(true);
    }
    loginAccount = g_LoginAccountArray.empty() ? QString() : CurrentAccount();
    const bool credit = QMVJYLoginInfo::getcreditfund() != 0;
    if (segTradeSwitch && !credit)
        segTradeSwitch->setTitles({QStringLiteral("股票交易"), QStringLiteral("基金交易")});
    // The first entry of the tab's own menu: the fund menu's on the fund tab.
    LoadTableViewCellDataEx(HomeSegment());
    ShowAccountField();
    if (segTradeSwitch)
    {
        if (credit)
        {
            segTradeSwitch->setTitles({QStringLiteral("融资融券")});
            segTradeSwitch->setSelectedIndex(0);
            OnJYSwitchControl(0);
        }
        else
        {
            // That menu's first entry was just opened: the switch and the menu
            // on show say so, also when the other menu was on show.
            ShowHomeMenu();
            ViewControlSetTitle();
        }
    }
}

void QMVUIBaseJYClientList::OnSwitchTradeAccount()
{
    ayAccount = LoginAccounts();
    if (ayAccount.isEmpty())
    {
        VugMsgBox("系统提示", "当前帐号列表为空，请先登录交易。");
        return;
    }
    const int at = std::max<int>(0, int(ayAccount.indexOf(loginAccount)));
    auto* picker = qmv::make<QMVCMyComboxView>();
    picker->setFrame(view()->rect());
    picker->m_rcShowRect = tfAccount ? tfAccount->geometry() : QRect();
    picker->SetCombox(kAccountPicker, ayAccount, at);
    picker->setDelegate(this);
    picker->setTitle(QStringLiteral("选择已经登录的帐号"));
    view()->addSubview(picker);
    picker->ShowInView();
}

void QMVUIBaseJYClientList::OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText)
{
    (void)nsText;
    if (nComboxID == 99)
        return exitAccountVQ(nSel);
    selectLoginAccount = nSel;
    if (nSel >= 0 && nSel < int(g_LoginAccountArray.size()) && QMVJYAccountOperate::ChangeLoginAccountByIndex(nSel))
    {
        g_curJyLoginIndex = nSel;
        QMVJYLoginInfo::GetCurJYLoginInfo();
        QMVLoginViewController::OnTradeLoginAccount(g_curJYLoginInfo);
        // The field and the page follow the login whose token is sent now.
        loginAccount = CurrentAccount();
        ShowAccountField();
    }
    if (g_pSystermConfig && g_pSystermConfig->m_bSupportRZRQ)
        loadLeftViewByAccount();
}

void QMVUIBaseJYClientList::exitAccountVQ(int choice)
{
    if (choice != 0)
        return;
    QMVJYLoginInfo::SetLoginAllOut();
    QMVUIOnMsg(QMVFunc::TradeLogout, 1u, 0u);
}

void QMVUIBaseJYClientList::actionSheetClickedButtonAtIndex(int tag, int index, int buttonCount)
{
    if (tag == 99)
    {
        if (index < buttonCount - 1)
            exitAccountVQ(index);
        return;
    }
    if (tag != 998)
        return;
    if (index == 0)
    {
        QMVJYLoginInfo::SetLoginAllOut();
        QMVUIOnMsg(QMVFunc::TradeLogout, 1u, 0u);
        return;
    }
    if (index < 1 || index > int(g_LoginAccountArray.size()))
        return;
    const QString name = QString::fromStdString(g_LoginAccountArray[std::size_t(index - 1)]->m_nsUserName);
    const QString exitText = QStringLiteral("%1帐号已经退出!\r\n").arg(name);
    QMVJYLoginInfo::SetLoginOutAccount(index - 1);
    if (g_LoginAccountArray.empty())
    {
        QMVUIOnMsg(QMVFunc::TradeLogout, 0u, 0u);
        return;
    }
    QMVJYLoginInfo::GetCurJYLoginInfo();
    if (!g_curJYLoginInfo || !g_curJYLoginInfo->m_bGetInfoSuc || g_curJYLoginInfo->m_nsUserName.empty())
        return;
    QMVJYAccountOperate::ChangeLoginAccountByIndex(0);
    if (g_pSystermConfig && g_pSystermConfig->m_bSupportRZRQ)
        loadLeftViewByAccount();
    LoadTableViewCellData(0);
    const QString text =
        QStringLiteral("%1当前交易帐号为:%2").arg(exitText, QString::fromStdString(g_curJYLoginInfo->m_nsUserName));
    VugMsgBox("系统提示", text.toUtf8().constData());
}

void QMVUIBaseJYClientList::OnSearchViewSel(QMVUIBaseView* page, const QString& code, int market)
{
    (void)page;
    if (code.size() <= 1 || !g_pDealInitStock || !m_pHQView)
        return;
    const std::string text = code.toStdString();
    uint16_t type = market == -1 ? 0 : uint16_t(market);
    if (type == 0)
    {
        std::vector<const StockInitInfo*> found;
        if (g_pDealInitStock->Search(nullptr, &found, text, 0) <= 0 || found.empty())
            return;
        type = found.front()->m_ciStockCode.m_cCodeType;
    }
    const std::vector<StockUserInfo> stocks = g_pDealInitStock->GetStockUserInfoEx(text, type);
    if (stocks.empty())
        return;
    m_pHQView->SetStock(&stocks.front());
    m_pHQView->RequestData(&stocks.front());
}

bool QMVUIBaseJYClientList::QMVUIBaseHQViewMoving(QMVUIBaseHQView* view, unsigned dir)
{
    if (view != m_pHQView.data() || (dir != kKeyLeft && dir != kKeyRight) || !m_pCenterView)
        return false;
    int kind = view->pageType() + (dir == kKeyLeft ? 1 : -1);
    if (kind < kTechKind)
        kind = kTrendKind;
    else if (kind > kTrendKind)
        kind = kTechKind;
    const QRect frame = view->frame();
    QMVUIBaseHQView* chart = MakeChart(kind, frame);
    m_pCenterView->addSubview(chart);
    chart->show();
    if (const StockUserInfo* stock = view->GetStock())
    {
        const StockUserInfo copy = *stock;
        chart->SetStock(&copy);
        chart->RequestData(&copy);
    }
    m_pHQView = chart;
    view->hide();
    view->deleteLater();
    m_pCenterView->update();
    return true;
}

long QMVUIBaseJYClientList::GetPreHisTrendDate()
{
    return m_pHQView ? m_pHQView->GetPreActiveDate() : -1;
}

long QMVUIBaseJYClientList::GetNextHisTrendDate()
{
    return m_pHQView ? m_pHQView->GetNextActiveDate() : -1;
}

int QMVUIBaseJYClientList::LoginTypeAndState(int type, int state)
{
    QMVUIBaseIPadViewController::LoginTypeAndState(type, state);
    VugMsgBox("系统提示", "登录交易");
    return 1;
}
