/*
 * Builds, connects and takes down the process-wide objects that the rest of the client reaches
 * through globals. InitData fills those globals in a fixed order, and InitConnData later uses the
 * settings and server list made there to pick addresses and open the links. A small private state
 * holds the run-once flag, the start-up flag and the key of the token request. Two notification
 * handlers run between start and end: one repeats or cancels trading logins, the other holds the
 * push token back until start-up is over. ReleaseData undoes the set-up, users of a link before
 * the link itself, and clears the flags so that InitData can run again.
 */
#include "app/QMVIPadAppObj.h"

#include "app/QMVTabBarProfile.h"
#include "app/QMVUIBaseMessage.h"
#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVUserDefineBlock.h"
#include "foundation/QMVVugMsgBox.h"
#include "foundation/QMVfrom.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "net/QMVServerList.h"
#include "net/QMVServerListDeal.h"
#include "platform/Device.h"
#include "platform/Navigation.h"
#include "platform/Notifications.h"
#include "platform/Theme.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/charts/QMVCTechAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVStockTypeEx.h"
#include "quote/lists/QMVCReportPage.h"
#include "quote/lists/QMVHqInfoBase.h"
#include "quote/lists/QMVScrolReport.h"
#include "quote/panels/QMVCNowAndTrace.h"
#include "quote/panels/QMVCTraceBottomBox.h"
#include "quote/panels/QMVCTraceBox.h"
#include "quote/panels/QMVFinanceShow.h"
#include "screens/info/QMVUINewF10View.h"
#include "screens/settings/QMVSubAddServerIP.h"
#include "screens/stock/QMVKLineAvgViewController.h"
#include "screens/trade/QMVAddAccountViewController.h"
#include "screens/trade/QMVLoginViewController.h"
#include "screens/trade/QMVUIBaseBuySaleView.h"
#include "screens/trade/QMVUISearchDRWTView.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVInfoMinePage.h"
#include "ui/QMVInitReportMarketMenu.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINewsBar.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QObject>

int g_keyType = 0;
QVariantMap g_tips;
bool g_bIsIPhone4OS = false;

namespace
{

// The message number sent through QMVUIBaseMessage when a margin login is refused, the counterpart
// of QMVFunc::TradeLogout for a stock login.
constexpr int kFuncMarginLogout = 4600;
// The sheet of an order form or the withdrawal list in the pop-up container:
// its 439 x 335 page under the 44-point bar, inside the sheet's edge of 1
// point at the sides and 2 above and below.
constexpr QSize kOrderSheetSize{439 + 2, 335 + 44 + 4};

// The two flags change at different times: initialised follows InitData and ReleaseData, while
// startupPending stays true until the start screen reports "FinishInit".
struct AppObjState
{
    bool initialised = false;
    bool startupPending = true;
    // The key that the push-token request carries: this holder's own.
    int32_t key = QMVNewCommKey();
};

AppObjState& State()
{
    // Built at the first call, not while the program's other statics are being set up, so the key
    // is drawn no earlier than that. ReleaseData resets the two flags but leaves the key, which
    // therefore stays the same for the whole process.
    static AppObjState state;
    return state;
}

// The owner of the holder's observers; it lives for the whole run.
QObject* ObserverOwner()
{
    // InitData registers with this pointer and ReleaseData removes by it, so both must go through
    // this function.
    static QObject owner;
    return &owner;
}

bool LoadBalancingOn()
{
    // Counts as off until InitData has made the settings object.
    return g_pSystermConfig && g_pSystermConfig->m_bJHOpen;
}

// With no token yet this does nothing, so it may run at the end of start-up before the platform
// has supplied one.
void SendToken()
{
    // The token is a secret of the device: it is sent, never logged.
    if (!g_nsdeviceToken.isEmpty())
        QMVExchangeDealRequest::OnSendPushDeviceToken(g_nsdeviceToken.toStdString(), State().key);
}

} // namespace

// InitData calls this after the style and the theme are set, so a page that reads them while being
// installed finds the final values.
void QMVIPadAppObj::InstallPages()
{
    QMVCTechAnalysis::Install();
    QMVFinanceShow::Install();
    QMVCTraceBox::Install();
    QMVCTraceBottomBox::Install();
    QMVCNowAndTrace::Install();
    QMVCFenshiAnalysis::InstallPage();
    QMVCReportPage::Install();
    QMVScrolReport::Install();
    QMVHqInfoBase::Install();
    QMVSetInfoMinePageMaker(&QMVUINewF10View::MakeInfoMinePage);
}

void QMVIPadAppObj::InitData()
{
    AppObjState& state = State();
    // Both the start screen's constructor and InitGlobalData come here, so whichever is second
    // returns at once.
    if (state.initialised)
        return;
    auto& center = qmv::NotificationCenter::instance();
    center.addObserver(ObserverOwner(), QStringLiteral("QMV_OnJyChangeAdd"), &QMVIPadAppObj::OnChangeJyAddress);
    center.addObserver(ObserverOwner(), QStringLiteral("QMV_OnSendDeviceToken"), &QMVIPadAppObj::OnSendDeviceToken);

    QMVCCommDataManager::RestoreTrafficCount();
    g_nRecieve = 0;
    g_nSend = 0;
    // Set before the objects below are made: a nested call to InitData then returns instead of
    // building them twice.
    state.initialised = true;

    g_pQMVfrom = std::make_unique<QMVfrom>();
    g_pQMVfrom->InitPath(QMVCMacFilePath::BundleFile(QStringLiteral("QMVfrom.ini")));
    QMVExchangeDealRequest::LoadHeaderInfo();
    // LoadBalancingOn, InitConnData and DirectoryServers read these settings, so they must be in
    // place before the connection stage.
    g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
    g_pSystermConfig->InitPath(QMVCMacFilePath::BundleFile(QStringLiteral("QMVSystermSetting.ini")));

    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    g_pDefStyle->Init(QMVCMacFilePath::DataRoot() + QStringLiteral("Setting/SysParam.cfg"),
                      QMVCMacFilePath::BundleFile(QStringLiteral("SysParam.cfg")));
    g_pDefStyle->InitStyle();
    g_pDefStyle->CalcFontSize();
    // Needs the parameters read by Init above. A setting other than 0 or 1 leaves g_keyType as it
    // was.
    SetKeyboardType(g_pDefStyle->m_pParam->GetInt(MekKey::GifKeyboard));
    // The iPad layout is the one this client is laid out for.
    g_pDefStyle->m_nShowStyle = 1;
    QMVNoteOwnSave(g_pDefStyle->WriteToFile());
    // The skin of titles, tabs and tables follows the theme of the display
    // settings, read once a start.
    const bool white = g_pDefStyle->m_nBackStyle != 0;
    // 1 is the dark skin and 2 the white one: m_nBackStyle 0 gives 1, and any other value gives 2.
    // The splash compares this with 1 to decide on its first picture and its progress bar.
    g_nQMVBlackTitle = white ? 2 : 1;
    const auto theme = white ? qmv::Theme::Kind::White : qmv::Theme::Kind::Dark;
    // Applied only when the kind differs, so a start in the current theme does not apply it again.
    if (qmv::Theme::kind() != theme)
        qmv::Theme::apply(theme);

    InstallPages();
    // Sizes are registered by meta-object, that is by class, so they can be given here before any
    // of these screens exists.
    QMVUIBaseMessage::SetSheetSize(&QMVKLineAvgViewController::staticMetaObject, QMVKLineAvgViewController::kSheetSize);
    QMVUIBaseMessage::SetSheetSize(&QMVLoginViewController::staticMetaObject, QMVLoginViewController::kSheetSize);
    QMVUIBaseMessage::SetSheetSize(&QMVAddAccountViewController::staticMetaObject,
                                   QMVAddAccountViewController::kSheetSize);
    QMVUIBaseMessage::SetSheetSize(&QMVSubAddServerIP::staticMetaObject, QMVSubAddServerIP::kSheetSize);
    // Both classes use the same sheet, 441 points wide (439 + 2) and 383 high (335 + 44 + 4).
    QMVUIBaseMessage::SetSheetSize(&QMVUIBaseBuySaleView::staticMetaObject, kOrderSheetSize);
    QMVUIBaseMessage::SetSheetSize(&QMVUISearchWithdrawView::staticMetaObject, kOrderSheetSize);

    g_pQMVTabBarProfile = std::make_unique<QMVTabBarProfile>();
    g_pQMVTabBarProfile->LoadTabBarItem();

    // ReleaseData does not reset this object, so a second InitData in the same process finds it
    // and keeps it.
    if (!g_pStockTypeEx)
        g_pStockTypeEx = std::make_unique<QMVStockTypeEx>();
    g_ayUserStock.clear();
    QMVCMsgWnd::ForgetEmptyUserStockFile();
    g_ayRecentBrowse.clear();
    g_ayKeyboard.clear();
    QMVUserDefineBlock::WriteDefaultKeyboard(g_ayKeyboard, 0);

    // Comes after the settings and the style, and makes the connection objects without opening a
    // link; that waits for InitConnData.
    InitServerList();

    qmv::NetworkMonitor::instance().start();
    g_remoteHostStatus = 1;
}

void QMVIPadAppObj::InitServerList()
{
    QMVServerListDeal::InitAllState(0);
    // The login kinds are bits, so one call sets the state of several kinds.
    QMVServerListDeal::SetTradeLogState(0, QMVTradeLoginKind::Stock | 2 | QMVTradeLoginKind::Futures);
    QMVServerListDeal::SaveAndLoadLogin(true, 0);
    // The server list is made before the connection objects. ReleaseData takes them down the other
    // way round, connections first.
    QMVServerList::initListServerConnect();
    QMVCCommDataManager::InitAllComm();
}

// Called by the start screen when the directory step ends, or by InitGlobalData when there is no
// navigation. The keeper and the report menu are made only if absent, while the address choice and
// both connects run at each call.
void QMVIPadAppObj::InitConnData()
{
    if (g_pServerList && g_pSystermConfig)
    {
        QMVServerList& list = *g_pServerList;
        const QMVCSystermConfig& config = *g_pSystermConfig;
        // True when load balancing is on and the list is not forced. A forced list keeps its
        // current address, apart from the empty case below.
        const bool chosen = !list.m_bForce && LoadBalancingOn();
        // Three cases: an empty list takes the defaults from the settings, a balanced one takes
        // its front entry for both trading and quotes, and a list that is forced or not balanced
        // is left as it stands.
        if (list.m_ayAddList.isEmpty())
        {
            list.SetLocList(config.m_strDefWAPURL.GetNsString());
            list.SetJYAddress(config.m_strDefURLSTR.GetNsString());
            list.SetHQAddress(config.m_strDefURLSTR.GetNsString());
        }
        else if (chosen)
        {
            const QString first = list.m_ayAddList.front();
            list.SetJYAddress(first);
            list.SetHQAddress(first);
        }
        // Ports are decided apart from addresses, so a list with addresses but no ports still gets
        // both default ports.
        if (list.m_ayPortList.isEmpty())
        {
            list.SetJYPort(config.m_nJYServerPort);
            list.SetHQPort(config.m_nHQServerPort);
        }
        else if (chosen)
        {
            // Only the trading port goes back to the configured value here; the quote port keeps
            // what the list holds.
            list.SetJYPort(config.m_nJYServerPort);
        }
        // Written after both choices, so the saved list matches the addresses and ports used for
        // the connects below.
        QMVNoteOwnSave(list.SaveAndLoadServerList(true));
    }
    QMVCCommDataManager::InitComm(QString(), 0);
    QMVCCommDataManager::InitExchangeComm(QString(), 0, true);

    if (!g_pDealInitStock)
    {
        // Made after InitComm because it is handed g_pComm, the connection it sends its requests
        // over.
        g_pDealInitStock = std::make_unique<QMVCDealInitStock>();
        g_pDealInitStock->SetCommDataManager(g_pComm);
    }
    if (g_pDealInitStock)
        g_pDealInitStock->LoadInitData();
    // The menu is read when it is first made. A newer one that arrives during start-up is read
    // again by the start screen as it finishes.
    if (!g_pReportMarket)
    {
        g_pReportMarket = std::make_unique<QMVInitReportMarketMenu>();
        g_pReportMarket->ReadReportMenuData();
    }
}

// The object text selects the action: "JYLoginOut" and "RZRQLoginOut" are refusals, "JYLOGIN" and
// "CreditLogin" report a link ready for a stock or a margin login. Other texts, and calls before
// the login data exist, do nothing.
void QMVIPadAppObj::OnChangeJyAddress(const qmv::Notification& notification)
{
    if (notification.name != QLatin1String("QMV_OnJyChangeAdd") || !g_pJyLoginInfo)
        return;
    const QString object = notification.object.toString();
    if (object == QLatin1String("JYLoginOut"))
    {
        // The pending re-login is dropped before the logout message, so a later ready notice does
        // not send the refused login again.
        g_pJyLoginInfo->m_nChange = 0;
        QMVUIBaseMessage::OnMsg(QMVFunc::TradeLogout, 0, 0);
        return;
    }
    if (object == QLatin1String("RZRQLoginOut"))
    {
        g_pJyLoginInfo->m_nChange = 0;
        QMVUIBaseMessage::OnMsg(kFuncMarginLogout, 0, 0);
        return;
    }
    const bool stock = object == QLatin1String("JYLOGIN");
    const bool margin = object == QLatin1String("CreditLogin");
    // m_nChange marks a re-login as pending. While it is 0, a ready link sends nothing.
    if ((!stock && !margin) || !g_pExchangeComm || g_pJyLoginInfo->m_nChange == 0)
        return;
    // Only a kind that counts as logged in is repeated: a "CreditLogin" notice with just a stock
    // login open stops here.
    if (!QMVServerListDeal::IsTradeLogin(stock ? QMVTradeLoginKind::Stock : QMVTradeLoginKind::Margin))
        return;
    // The key is taken from the current link before the request is built.
    g_pJyLoginInfo->m_nKey = g_pExchangeComm->CommKey();
    QMVCHqDataBuffer request;
    if (stock)
        QMVExchangeDealRequest::JYLogin(*g_pJyLoginInfo, &request);
    else
        QMVExchangeDealRequest::RZRQLogin(*g_pJyLoginInfo, &request);
    // A request that could not be built leaves the buffer invalid or empty, and nothing is sent.
    if (request.IsValid() && !request.IsEmpty())
        g_pExchangeComm->SendData(request.m_lpszBuffer(), request.GetLength());
}

void QMVIPadAppObj::OnSendDeviceToken(const qmv::Notification& notification)
{
    if (notification.name != QLatin1String("QMV_OnSendDeviceToken"))
        return;
    const QString object = notification.object.toString();
    if (object == QLatin1String("SendDeviceToken"))
    {
        // A token that arrives during start-up is not sent now. For example, "SendDeviceToken"
        // followed by "FinishInit" sends once, at the second notice; a "SendDeviceToken" after
        // that sends at once.
        if (!State().startupPending)
            SendToken();
    }
    else if (object == QLatin1String("FinishInit"))
    {
        // Cleared before sending, so that from here on each new token notice goes straight out.
        State().startupPending = false;
        SendToken();
    }
}

bool QMVIPadAppObj::InitGlobalData()
{
    g_nQMVBlackTitle = 1;
    g_nsJyAccount.clear();
    InitData();
    // With a navigation controller the start screen runs the directory step first and then calls
    // InitConnData itself.
    if (!g_navigationController)
        InitConnData();
    return true;
}

QString QMVIPadAppObj::DirectoryServers()
{
    // The stored list wins, and the setting is read only when that list is empty. With neither,
    // the result is empty and the start screen skips the directory step.
    QString list = QMVServerListDeal::GetQmvJHServer();
    if (list.isEmpty() && g_pSystermConfig)
    {
        if (const auto text = g_pSystermConfig->GetSysCFGInfo("SystemSetting", "qmvJHServer", ""))
            list = text->GetNsString();
    }
    return list;
}

bool QMVIPadAppObj::IsStartupPending()
{
    return State().startupPending;
}

void QMVIPadAppObj::ReleaseData()
{
    AppObjState& state = State();
    // A call before InitData, or a second call in a row, ends here.
    if (!state.initialised)
        return;
    // Observers go first, so no notification reaches the handlers while the objects they use are
    // being released.
    qmv::NotificationCenter::instance().removeObserver(ObserverOwner());
    // Saved while the connection objects still exist.
    QMVCCommDataManager::SaveTrafficCount();
    // Whatever asks over a link leaves it while the link still exists.
    g_pReportMarket.reset();
    QMVJYLoginInfo::SetLoginAllOut();
    g_pDealInitStock.reset();
    QMVCCommDataManager::ReleaseAllComm();
    QMVServerList::releaseServerList();
    QMVUIGlobalData::deleteQmvGlobalData();
    // Both flags return to their starting values: InitData will build again, and the token waits
    // for the next "FinishInit".
    state.initialised = false;
    state.startupPending = true;
}

// Runs as the last part of ReleaseData, after the links and the server list have gone.
void QMVUIGlobalData::deleteQmvGlobalData()
{
    QMVUserDefineBlock::FreeStockUserInfo(&g_ayUserStock);
    QMVUserDefineBlock::FreeStockUserInfo(&g_ayRecentBrowse);
    QMVUserDefineBlock::FreeStockUserInfo(&g_ayKeyboard);
    QMVServerListDeal::ReleaseAllData();
    g_pDefStyle.reset();
    g_nsJyAccount.clear();
    g_nsJyCurAccount.clear();
    qmv::Wipe(g_nsJyCurAccountPW);
    // Between two screens the news bar stands alone, so no window takes it
    // with its own; the busy overlay goes with its canvas, or here.
    delete g_pScrollNews.data();
    g_pQMVTabBarProfile.reset();
    // data() is null when the overlay has already gone with its canvas, and deleting null does
    // nothing.
    delete g_pNewProgress.data();
}

void SetKeyboardType(int setting)
{
    if (setting == 0)
        g_keyType = 1;
    else if (setting == 1)
        g_keyType = 2;
}
