/*
 * Runs a screen with a menu on the left and one centre area, where a chosen entry shows as a page
 * of text, a web address, a picture page or an embedded settings view. OnMenu takes each choice,
 * ends the embedded view on show and looks up the handler in FindAction's table. Text pages are
 * built as HTML strings and, like addresses, go through PreparePageArea into one web view that is
 * made on first use. The account-manager page shows first without details; its request waits in
 * m_strSending until OnRequestData sends it, and OnCommNotify shows the page again with the reply.
 * Messages from the link arrive only while the screen is registered, from viewDidAppear to
 * viewDidDisappear.
 */
#include "screens/info/QMVUIServiceCenterViewController.h"

#include "foundation/QMVCMacFilePath.h"
#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVVugMsgBox.h"
#include "foundation/QMVfrom.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "platform/Bundle.h"
#include "platform/Images.h"
#include "platform/Theme.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "quote/core/QMVCDealInitStock.h"
#include "screens/settings/QMVServerSettingViewController.h"
#include "screens/settings/QMVSystermSettingViewController.h"
#include "screens/trade/QMVUIStockTradeChangePWView.h"
#include "trade/QMVJYLoginInfo.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIBaseViewController.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUISettingPages.h"

#include <QFont>
#include <QTextDocument>
#include <QTextOption>

#include <array>

namespace
{

// These are combined with | into m_nPageInfo, so each must keep a bit of its own.
constexpr uint32_t kLeftMenu = 0x1;
constexpr uint32_t kCentre = 0x4;

// The head every fixed page starts with, and its end.
constexpr char kPageHead[] = "<html><head><meta name=viewport content=width=320/></head><body>";
constexpr char kDisclaimerHead[] =
    "<html><head><title>免责条款</title><meta name=viewport content=width=320 /></head><body>";
constexpr char kPageTail[] = "</body></html>";
// A marker that AboutPage puts in and replaces itself. It differs from the next one only in the
// capital I, and QString::replace is case-sensitive by default, so the two are not
// interchangeable.
constexpr char kAboutBody[] = "[-bodyInfo-]";
// A marker that ServiceNoticePage leaves in its result; ShowFixedPage swaps it for the
// account-manager paragraphs or for nothing.
constexpr char kAccountBody[] = "[-bodyinfo-]";
// The alert service's own page, when no address format is set.
constexpr char kAlertPath[] = "/EarlyWarning/index.php?mobile_tel=";

// Settings and reply values pass through here before they are joined to markup, so that a "<" or
// "&" in them shows as a character. Escape once only: a second pass would show "&amp;" as text.
QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString CompanyName()
{
    return g_pSystermConfig ? g_pSystermConfig->m_strCompanyName.GetNsString() : QString();
}

// The page's colours follow the theme, so that a page reads like the rest.
QString PageStyle()
{
    // The colours are written into the page as it is built, so a page already on show keeps its
    // old ones until it is built again.
    const qmv::Palette& palette = qmv::Theme::palette();
    return QStringLiteral("<style>body{background:%1;color:%2;font-family:'%3',sans-serif;font-size:15px;"
                          "line-height:1.7;margin:18px 28px;}h3{font-size:17px;margin:6px 0 14px;}"
                          "li{margin:4px 0;}a{color:%4;}</style>")
        .arg(palette.ground.name(), palette.text.name(), qmv::Theme::fontFamily(), palette.accent.name());
}

// The hotline sentence of the pages: with the number when one is set.
QString HotlineLine()
{
    const QString phone = QMVUIBaseViewController::ServiceHotline();
    const QString firm = Escaped(CompanyName());
    if (phone.isEmpty())
        return QStringLiteral("如有疑问，请与%1客户服务中心联系。").arg(firm);
    // Both values go into one arg call, which fills the places in a single pass; a "%2" inside the
    // firm's name is therefore not taken for the phone's place.
    return QStringLiteral("如有疑问，请致电%1客户服务热线：%2。").arg(firm, Escaped(phone));
}

QString ProductPage()
{
    const QString firm = Escaped(CompanyName());
    return QString::fromUtf8(kPageHead) + PageStyle() +
           QStringLiteral(
               "<p>%1移动证券客户端把行情、交易与资讯放在一处：行情快速刷新，委托即时送达，资讯随时更新。</p>"
               "<p>主要功能:</p><ul>"
               "<li>沪深指数与个股的分时、K线走势和技术指标，图表参数可以按需设置；</li>"
               "<li>证券委托、撤单以及资金、持仓与成交的查询；</li>"
               "<li>期货行情；</li>"
               "<li>基金超市：基金的认购、申购与赎回；</li>"
               "<li>客户服务专区。</li></ul>")
               .arg(firm) +
           QString::fromUtf8(kPageTail);
}

QString AboutPage()
{
    // No PageStyle here: ShowImageVIew gives its HTML view a style sheet of its own for this page.
    QString page = QString::fromUtf8(kPageHead) + QString::fromUtf8(kAboutBody) + QString::fromUtf8(kPageTail);
    // The firm's own text, markup included.
    const QString text = g_pSystermConfig ? g_pSystermConfig->m_strAboutCopyright.GetNsString() : QString();
    return page.replace(QString::fromUtf8(kAboutBody), text);
}

QString ServiceNoticePage()
{
    const QString phone = QMVUIBaseViewController::ServiceHotline();
    const QString firm = Escaped(CompanyName());
    QString page = QString::fromUtf8(kPageHead) + PageStyle() + QStringLiteral("<p></p><p></p><p></p>") +
                   QStringLiteral("<p>想了解为您服务的客户经理，或有其他需要，欢迎致电%1客户服务热线。</p>").arg(firm);
    page += phone.isEmpty() ? QStringLiteral("<p>客服电话：请以营业部公布的号码为准</p>")
                            : QStringLiteral("<p>客服电话：%1</p>").arg(Escaped(phone));
    return page + QString::fromUtf8(kAccountBody) + QString::fromUtf8(kPageTail);
}

QString DisclaimerPage()
{
    return QString::fromUtf8(kDisclaimerHead) + PageStyle() +
           QStringLiteral("<h3>免责条款</h3>"
                          "<p>通过手机、平板电脑等移动互联网设备进行证券交易存在一定风险。使用本系统前，请您认真阅读并"
                          "理解以下条款；继续使用即表示您已了解并接受这些条款。</p>"
                          "<p>一、由于通信线路、系统或设备故障以及网络攻击等原因，行情信息可能延迟、中断或出现错误。"
                          "遇到这种情况，请通过其他渠道查询行情或进行委托。</p>"
                          "<p>二、本系统提供的文字与数据等信息仅供参考，不构成任何投资建议。</p>"
                          "<p>三、使用本系统产生的数据流量费用由您的通信运营商收取。</p>"
                          "<p>四、请妥善保管您的交易密码、移动设备与个人资料；凡以正确密码进行的委托，均视为您本人的"
                          "有效委托。</p>") +
           QStringLiteral("<p>%1</p>").arg(HotlineLine()) + QString::fromUtf8(kPageTail);
}

// Replaces what the buffer held. The view is made from a C string, so the copy ends at the first
// zero byte; the temporary UTF-8 bytes live until CopyStr returns.
void SetText(QMVCHqDataBuffer* buffer, const QString& text)
{
    buffer->Empty();
    buffer->CopyStr(std::string_view(text.toUtf8().constData()));
}

} // namespace

// Returns a pointer into a static table, valid for the whole run, or nullptr for an unknown
// number. The table also holds numbers that LoadLeftViewData does not offer, such as kProduct and
// kTerms. Keep the array size equal to the number of rows: a larger size would compile and add
// rows with number 0 and a null handler.
const QMVUIServiceCenterViewController::Action* QMVUIServiceCenterViewController::FindAction(int32_t number)
{
    using S = QMVUIServiceCenterViewController;
    // Each entry: whether choosing it again at once does nothing, and what it does.
    static constexpr std::array<Action, 19> kActions = {{
        {kAbout, true, &S::ShowImageVIew},
        {kDisclaimer, true, &S::ShowDisclaimer},
        {kChartSettings, true, &S::ShowChartSettings},
        {kReportSettings, true, &S::ShowReportSettings},
        {kColourSettings, true, &S::ShowColourSettings},
        {kServerSettings, true, &S::ShowServerSettings},
        {kRefreshCodes, false, &S::RefreshCodes},
        {kRefreshBlocks, false, &S::RefreshBlocks},
        {kPriceAlert, false, &S::ShowPriceAlert},
        {kSettings, true, &S::ShowSettings},
        {kProduct, true, &S::ShowProduct},
        {kAccountManager, true, &S::ShowAccountManager},
        {kCommPassword, true, &S::ShowCommPassword},
        {kReservation, true, &S::ShowReservation},
        {kTerms, true, &S::ShowTerms},
        {kWebSite, true, &S::ShowWebSite},
        {kAllMarkets, false, &S::RequestAllMarkets},
        {kShowLog, false, &S::ShowLog},
        {kClearLog, false, &S::ClearLog},
    }};
    for (const Action& action : kActions)
        if (action.number == number)
            return &action;
    return nullptr;
}

QMVUIServiceCenterViewController::QMVUIServiceCenterViewController()
    : m_nKey(QMVNewCommKey())
    , m_pageLoad(
          [this]
          {
              // The second callback undoes these two calls one for one. A change to either
              // callback needs its counterpart in the other, or the busy state and the progress
              // box no longer balance.
              OnSendDataState();
              StarProcessBar(true);
          },
          [this]
          {
              OnRecvDataState();
              StopProcessBar();
          })
{
}

QMVUIServiceCenterViewController::~QMVUIServiceCenterViewController()
{
    // Covers a screen destroyed while still registered, without a viewDidDisappear before it; the
    // link was given a plain pointer to this object.
    if (m_bRegistered && g_pExchangeComm)
        g_pExchangeComm->Remove(this);
    // The web view is a child of view() and may still report while the members go, so it must stop
    // calling this object first.
    if (contentWebView)
        contentWebView->setDelegate(nullptr);
}

void QMVUIServiceCenterViewController::viewDidLoad()
{
    // The page parts, and the left width below, are set before the base viewDidLoad runs, so that
    // it finds them in place.
    m_nPageInfo = kLeftMenu | kCentre;
    // Zero is no entry's number, so the first entry reported is not mistaken for a repeat.
    preMenuID = 0;
    m_strSending.Empty();
    m_cBeSending = 0;
    leftViewWidth = kLeftWidth;
    QMVUIBaseIPadViewController::viewDidLoad();
    if (m_pLeftView)
        m_pLeftView->SetMenu(m_pLeftMenu.get());
    // The menu reports the entry it selects, so the screen opens on it.
    LoadTableViewCellData(-1);
}

void QMVUIServiceCenterViewController::viewDidAppear(bool animated)
{
    g_pCurrentShowVC = this;
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    if (showViewController)
        showViewController->sendAppear(false);
    // The flag keeps a second appearance without a disappearance from adding the screen twice.
    // With no link yet it stays false, so the next appearance tries again.
    if (g_pExchangeComm && !m_bRegistered)
    {
        g_pExchangeComm->Add(this);
        m_bRegistered = true;
    }
}

void QMVUIServiceCenterViewController::viewDidDisappear(bool animated)
{
    if (m_bRegistered && g_pExchangeComm)
        g_pExchangeComm->Remove(this);
    // Cleared even when the link is gone, so that the next appearance registers anew and the
    // destructor does not remove the screen a second time.
    m_bRegistered = false;
    if (showViewController)
        showViewController->sendDisappear(false);
    // A load still on show ends with the screen, giving back both of its
    // starts; a load that ends later must not lower the box again.
    m_pageLoad.Ended();
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

void QMVUIServiceCenterViewController::LoadLeftViewData(int)
{
    if (!m_pLeftMenu)
        return;
    // Emptying the menu first lets this run again without doubling the entries.
    m_pLeftMenu->ClearMenu();
    m_pLeftMenu->AppendMenu(QMVMenuType::Leaf, kAbout, QStringLiteral("版本信息"));
    m_pLeftMenu->AppendMenu(QMVMenuType::Leaf, kDisclaimer, QStringLiteral("免责条款"));
    auto settings = std::make_shared<QMVCMenuData>();
    settings->AppendMenu(QMVMenuType::Leaf, kChartSettings, QStringLiteral("分时k线设置"));
    settings->AppendMenu(QMVMenuType::Leaf, kReportSettings, QStringLiteral("报价排名设置"));
    settings->AppendMenu(QMVMenuType::Leaf, kColourSettings, QStringLiteral("颜色设置"));
    m_pLeftMenu->AppendMenu(QMVMenuType::Group, std::move(settings), QStringLiteral("行情设置"));
    // Offered only when the configuration is loaded and allows changing the server.
    if (g_pSystermConfig && g_pSystermConfig->m_bOpenChangeServerAdd)
        m_pLeftMenu->AppendMenu(QMVMenuType::Leaf, kServerSettings, QStringLiteral("服务器设置"));
    m_pLeftMenu->AppendMenu(QMVMenuType::Leaf, kRefreshCodes, QStringLiteral("刷新代码表"));
    m_pLeftMenu->AppendMenu(QMVMenuType::Leaf, kRefreshBlocks, QStringLiteral("更新板块"));
    m_pLeftMenu->AppendMenu(QMVMenuType::Leaf, kPriceAlert, QStringLiteral("预警设置"));
}

void QMVUIServiceCenterViewController::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVUIBaseIPadViewController::OnMenu(menuType, item);
    // Groups, entries without a number (-1) and the entry remembered in preMenuID stop here,
    // before anything on show is touched.
    if (!item || (item->m_nType & QMVMenuType::Group) || item->m_nID == uint32_t(-1) ||
        int32_t(item->m_nID) == preMenuID)
        return;
    const int32_t number = int32_t(item->m_nID);
    // The about page is only hidden here; ShowImageVIew deletes it when it builds the next one.
    // For kAbout itself the old page stays up until then.
    if (number != kAbout && m_pAboutView)
        m_pAboutView->hide();
    EndEmbedded();
    // Forgotten before the lookup, so an unknown or unremembered number leaves -1. For example,
    // 3436 chosen twice runs once, but 3436, 3461, 3436 runs three times, because 3461 is not
    // remembered and clears the 3436.
    preMenuID = -1;
    const Action* action = FindAction(number);
    if (!action)
        return;
    // Set before the handler runs, so the same entry reported again while it runs is ignored.
    if (action->remembered)
        preMenuID = number;
    (this->*action->run)();
}

void QMVUIServiceCenterViewController::EndEmbedded()
{
    // The view of an embedded screen goes with the screen; a form shown
    // without a screen of its own goes by itself. Nothing stays on show for
    // an entry that shows nothing itself.
    if (showInView)
        showInView->hide();
    if (showViewController)
    {
        // The screen hears of its disappearance while it is still whole. Then release() empties
        // the pointer and deleteLater() leaves the deletion to the event loop, so a screen with a
        // call still running is not destroyed under it.
        showViewController->sendDisappear(false);
        showViewController.release()->deleteLater();
    }
    else if (showInView)
    {
        showInView->deleteLater();
    }
    // A QPointer clears itself only when the widget is really destroyed, which deleteLater puts
    // off, so it is cleared by hand to keep later code from using a view on its way out.
    showInView = nullptr;
}

bool QMVUIServiceCenterViewController::GetFixSoftInfo(int32_t number, QMVCHqDataBuffer* buffer)
{
    if (!buffer)
        return false;
    switch (number)
    {
    case kProduct:
        SetText(buffer, ProductPage());
        return true;
    case kAbout:
        SetText(buffer, AboutPage());
        return true;
    case kAccountManager:
        SetText(buffer, ServiceNoticePage());
        return true;
    case kDisclaimer:
        SetText(buffer, DisclaimerPage());
        return true;
    default:
        return false;
    }
}

void QMVUIServiceCenterViewController::ShowFixedPage(int32_t number, const QString& body)
{
    QMVCHqDataBuffer page;
    if (!GetFixSoftInfo(number, &page))
        return;
    QString html = page.GetNsString();
    // An empty body simply removes the marker. Pages without the marker pass through unchanged.
    html.replace(QString::fromUtf8(kAccountBody), body);
    ShowWebView(html);
}

void QMVUIServiceCenterViewController::ShowDisclaimer()
{
    ShowFixedPage(kDisclaimer);
}

void QMVUIServiceCenterViewController::ShowProduct()
{
    ShowFixedPage(kProduct);
}

void QMVUIServiceCenterViewController::ShowAccountManager()
{
    // The page goes up before the request, so the hotline can be read while the reply is on its
    // way or if none comes.
    ShowFixedPage(kAccountManager);
    GetKeFuJingLi();
}

void QMVUIServiceCenterViewController::ShowChartSettings()
{
    // ShowSettings takes no argument; the page wanted travels in this global and must be set
    // before the screen is made. The plain kSettings entry leaves the global at its last value.
    g_nCurrentID = QMVSettingPage::Chart;
    ShowSettings();
}

void QMVUIServiceCenterViewController::ShowReportSettings()
{
    g_nCurrentID = QMVSettingPage::Report;
    ShowSettings();
}

void QMVUIServiceCenterViewController::ShowColourSettings()
{
    g_nCurrentID = QMVSettingPage::Colour;
    ShowSettings();
}

void QMVUIServiceCenterViewController::ShowSettings()
{
    auto* settings = qmv::make<QMVSystermSettingViewController>();
    settings->setTitle(QStringLiteral("行情设置"));
    // Must be stored before ShowInView, which looks at showViewController to choose the parent and
    // the fitting, and to pass on the appearance.
    showViewController.reset(settings);
    ShowInView(settings->view());
}

void QMVUIServiceCenterViewController::ShowServerSettings()
{
    if (!m_pCenterView)
        return;
    // Its form fills the centre, as the display settings do.
    auto* servers = qmv::make<QMVServerSettingViewController>();
    servers->setTitle(QStringLiteral("服务器设置"));
    showViewController.reset(servers);
    ShowInView(servers->view());
}

void QMVUIServiceCenterViewController::ShowCommPassword()
{
    if (!m_pCenterView)
        return;
    // Set before the form is made, as g_nCurrentID is for the display settings.
    g_nPageType = kCommPassword;
    auto* form = qmv::make<QMVUIStockTradeChangePWView>();
    form->setParent(view());
    form->setFrame(QRect(m_pCenterView->frame().topLeft(), kFormSize));
    form->setPageType(kCommPassword);
    // There is no screen object to pass the appearance on, so the form is told directly. With
    // showViewController empty, ShowInView keeps the frame set above: 320 by 416 at the centre's
    // top left corner.
    form->viewDidAppear(true);
    ShowInView(form);
}

void QMVUIServiceCenterViewController::RefreshCodes()
{
    if (!g_pDealInitStock)
        return;
    // The progress flag is raised before the request goes out, so it already holds when the
    // request starts.
    g_pDealInitStock->setM_bShowProcess(true);
    g_pDealInitStock->ReQuestInitData(258);
}

void QMVUIServiceCenterViewController::RefreshBlocks()
{
    // No progress text: the block file's answer shows none, so asking for it
    // would leave it to surface at the next request of the code tables.
    if (g_pDealInitStock)
        g_pDealInitStock->RequestSysBlockFile();
}

void QMVUIServiceCenterViewController::RequestAllMarkets()
{
    if (g_pDealInitStock)
        g_pDealInitStock->ReQuestAllMarketInfoData();
}

QString QMVUIServiceCenterViewController::PriceAlertAddress()
{
    const QString phone = qmv::StockWebSetting("MobilePhone");
    // A configured address format wins over the host setting. With neither, the result is empty
    // and ShowAddress shows its note instead.
    const QString format = g_pSystermConfig ? g_pSystermConfig->m_strWebWarningURL.GetNsString() : QString();
    if (!format.isEmpty())
        return qmv::FillWebAddress(format, {phone, QString()});
    const QString host = qmv::StockWebSetting("WebWarningHost");
    return host.isEmpty() ? QString() : host + QString::fromLatin1(kAlertPath);
}

void QMVUIServiceCenterViewController::ShowPriceAlert()
{
    ShowAddress(PriceAlertAddress());
}

void QMVUIServiceCenterViewController::ShowReservation()
{
    ShowAddress(qmv::StockWebSetting("AccountReserveURL"));
}

void QMVUIServiceCenterViewController::ShowWebSite()
{
    ShowAddress(qmv::StockWebSetting("CompanyWebSite"));
}

void QMVUIServiceCenterViewController::ShowAddress(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    // An empty address makes an invalid QUrl, so an unset setting and any scheme other than these
    // two both end at the note below.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
    {
        ShowUrlView(address);
        return;
    }
    ShowWebView(QString::fromUtf8(kPageHead) + PageStyle() +
                QStringLiteral("<p>%1尚未开通此项服务。</p>").arg(Escaped(CompanyName())) +
                QString::fromUtf8(kPageTail));
}

QString QMVUIServiceCenterViewController::TermsPage(const QString& name)
{
    const QByteArray bytes = qmv::Bundle::read(QStringLiteral("html/") + name);
    if (bytes.isEmpty())
        return {};
    QString page = QString::fromUtf8(bytes);
    const QString phone = QMVUIBaseViewController::ServiceHotline();
    page.replace(QStringLiteral("[-style-]"), PageStyle());
    page.replace(QStringLiteral("[-company-]"), Escaped(CompanyName()));
    // HotlineLine has already escaped its values, so its text goes in as it is, unlike the firm's
    // name above.
    page.replace(QStringLiteral("[-hotline-]"), HotlineLine());
    return page;
}

void QMVUIServiceCenterViewController::ShowTerms()
{
    ShowLocalHtml(QString::fromLatin1(kTermsFile));
}

QString QMVUIServiceCenterViewController::LogPage(const QString& log)
{
    // Each record is a line that opens with "<br>": that stays markup, the
    // rest is text, a "<br>" inside a record's own text included.
    const QString mark = QStringLiteral("<br>");
    // Lines are treated one by one: "<br>a<br>b" becomes "<br>a&lt;br&gt;b", where only the
    // leading mark still breaks the line. A line without the mark is escaped whole.
    QStringList lines = log.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.startsWith(mark) ? mark + Escaped(line.mid(mark.size())) : Escaped(line);
    return lines.join(QLatin1Char('\n'));
}

void QMVUIServiceCenterViewController::ShowLog()
{
    const QMVCHqDataBuffer log = QMVCMacFilePath::ShowLog();
    ShowWebView(LogPage(log.IsEmpty() ? QString() : log.GetNsString()));
}

void QMVUIServiceCenterViewController::ClearLog()
{
    if (QMVCMacFilePath::ClearLog())
        VugMsgBox("系统提示", "清空日志成功!");
}

// Returns null as long as there is no centre to take the frame from; callers must check. If the
// view is ever destroyed, the QPointer turns null and the next call makes a new one.
qmv::WebView* QMVUIServiceCenterViewController::PageArea()
{
    if (!contentWebView && m_pCenterView)
    {
        auto* web = new qmv::WebView(view());
        // Set before the first load, so that its start and end both reach m_pageLoad.
        web->setDelegate(this);
        web->setBackgroundColor(qmv::Theme::palette().ground);
        web->setFrame(m_pCenterView->frame());
        // Just above the centre, under the left panel.
        if (m_pLeftBaseView)
            web->stackUnder(m_pLeftBaseView);
        web->show();
        contentWebView = web;
    }
    return contentWebView;
}

void QMVUIServiceCenterViewController::PreparePageArea()
{
    qmv::WebView* web = PageArea();
    if (!web)
        return;
    // OnMenu has done this already for a chosen entry, but OnCommNotify shows its page without
    // passing through OnMenu.
    EndEmbedded();
    // ShowInView and ShowImageVIew hide the web view, so it has to be brought back for each new
    // page.
    web->show();
    if (web->isLoading())
        web->stop();
}

void QMVUIServiceCenterViewController::ShowUrlView(const QString& address)
{
    PreparePageArea();
    if (!contentWebView || address.isEmpty())
        return;
    m_shown = address;
    contentWebView->load(QUrl(address));
}

void QMVUIServiceCenterViewController::ShowWebView(const QString& html)
{
    PreparePageArea();
    // The area has been readied by now, but with empty text the last page and m_shown stay as they
    // were.
    if (!contentWebView || html.isEmpty())
        return;
    m_shown = html;
    contentWebView->loadHtml(html);
}

void QMVUIServiceCenterViewController::ShowLocalHtml(const QString& name)
{
    // The page is read before the area is touched. An empty result, as for a file that cannot be
    // read, loads nothing.
    const QString page = TermsPage(name);
    PreparePageArea();
    if (!contentWebView || page.isEmpty())
        return;
    m_shown = page;
    contentWebView->loadHtml(page);
}

void QMVUIServiceCenterViewController::ShowInView(QWidget* shown)
{
    // A different view is only hidden and let go here; deleting one is the work of EndEmbedded. A
    // null argument hides the web view too and then returns.
    if (showInView && showInView != shown)
    {
        showInView->hide();
        showInView = nullptr;
    }
    if (contentWebView)
    {
        if (contentWebView->isLoading())
            contentWebView->stop();
        contentWebView->hide();
    }
    if (!shown)
        return;
    showInView = shown;
    // A screen that fits itself to a pane lies in the centre, in its
    // coordinates; a form placed by its own frame lies under the left menu.
    const bool fitsPane = dynamic_cast<QMVUIBaseTitleVCDelegate*>(showViewController.get()) != nullptr;
    if (fitsPane && m_pCenterView)
    {
        shown->setParent(m_pCenterView);
    }
    else
    {
        shown->setParent(view());
        if (m_pLeftBaseView)
            shown->stackUnder(m_pLeftBaseView);
    }
    // Fitted before show(), so that the view does not appear first at its old size. The show() is
    // needed in any case, because setParent hides a widget.
    FitEmbedded();
    shown->show();
    // While this screen is itself hidden nothing is sent; viewDidAppear passes the appearance on
    // later.
    if (showViewController && isVisible())
        showViewController->sendAppear(false);
}

void QMVUIServiceCenterViewController::FitEmbedded()
{
    auto* fitted = dynamic_cast<QMVUIBaseTitleVCDelegate*>(showViewController.get());
    if (!fitted || !showInView || !m_pCenterView)
        return;
    const QRect centre = m_pCenterView->frame();
    fitted->SetViewSize(centre);
    // Read after SetViewSize, so what the screen did to its own frame counts. Only the width is
    // then forced: with a centre 800 wide, a view of 700 by 500 becomes 800 by 500 at the same
    // position.
    QRect frame = showInView->geometry();
    frame.setWidth(centre.width());
    showInView->setGeometry(frame);
}

void QMVUIServiceCenterViewController::ShowImageVIew()
{
    const QString name = QString::fromLatin1(kVersionPicture);
    // Checked before anything is hidden or deleted, so without a centre or the picture the method
    // changes nothing.
    if (!m_pCenterView || !qmv::Images::exists(name))
        return;
    // Built anew each time it is chosen.
    if (m_pAboutView)
    {
        m_pAboutView->hide();
        // The picture, captions and text page are children of this view and go with it.
        m_pAboutView->deleteLater();
    }
    if (contentWebView)
        contentWebView->hide();
    const QPixmap picture = qmv::Images::pixmap(name);
    const QSize size = qmv::Images::naturalSize(name);
    auto* about = new qmv::View(view());
    about->setBackgroundColor(Qt::white);
    about->setFrame(m_pCenterView->frame());
    about->show();
    // The order matters: the page rises above everything in the centre, then the left panel rises
    // above the page.
    about->raise();
    if (m_pLeftBaseView)
        m_pLeftBaseView->raise();
    m_pAboutView = about;

    auto* image = new QLabel(about);
    image->setPixmap(picture);
    image->setGeometry((about->width() - size.width()) / 2, kPictureTop, size.width(), size.height());
    pViewBackBg = image;
    const QMVfrom* from = g_pQMVfrom.get();
    struct Caption
    {
        QString text;
        QRect frame;
        int size;
    };
    // The frames count from the picture's top left corner, since the labels are its children; they
    // move with it when LayoutAboutPage centres it again. Without version data the captions are
    // empty.
    const Caption captions[] = {
        {from ? from->m_strsysver.GetNsString() : QString(), QRect(288, 58, 100, 28), 22},
        {from ? from->m_strfromver.GetNsString() : QString(), QRect(302, 88, 300, 20), 18},
        {from ? from->m_strInnerVer.GetNsString() : QString(), QRect(302, 98, 300, 40), 18},
    };
    for (const Caption& caption : captions)
    {
        auto* label = new QLabel(image);
        // Keeps a version string from being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setFont(qmv::Theme::font(caption.size));
        QMVSetTextColor(label, QColor(0x33, 0x3a, 0x46));
        label->setGeometry(caption.frame);
        label->setText(caption.text);
        label->show();
    }

    QMVCHqDataBuffer text;
    if (GetFixSoftInfo(kAbout, &text) && !text.IsEmpty())
    {
        auto* page = new qmv::HtmlView(about);
        page->setFrameShape(QFrame::NoFrame);
        page->setAttribute(Qt::WA_TranslucentBackground);
        page->viewport()->setAutoFillBackground(false);
        // The firm's words stand centred under the picture, dark on the page.
        page->document()->setDefaultStyleSheet(QStringLiteral("body{color:#3a4250;font-size:15px;}"));
        page->document()->setDocumentMargin(24);
        QTextOption centred = page->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        page->document()->setDefaultTextOption(centred);
        page->setPage(text.GetNsString());
        page->show();
        m_pWebView = page;
    }
    image->show();
    LayoutAboutPage();
}

void QMVUIServiceCenterViewController::LayoutAboutPage()
{
    if (!m_pAboutView || !pViewBackBg || !m_pCenterView)
        return;
    m_pAboutView->setFrame(m_pCenterView->frame());
    const QSize size = pViewBackBg->size();
    pViewBackBg->move((m_pAboutView->width() - size.width()) / 2, kPictureTop);
    if (m_pWebView)
    {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1, with a gap of 10
        // after it. For a picture 200 high at y 28, bottom is 227 and the text starts at 238. In a
        // low centre the height stops at 0 instead of going negative.
        const int top = pViewBackBg->geometry().bottom() + 1 + 10;
        m_pWebView->setGeometry(0, top, m_pAboutView->width(), std::max(0, m_pAboutView->height() - top));
    }
}

void QMVUIServiceCenterViewController::LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode)
{
    // The base class lays out first; the web view, the embedded screen and the about page then
    // follow the centre's new frame.
    QMVUIBaseIPadViewController::LoadLayoutMutilViews(pageInfo, mode);
    if (!m_pCenterView)
        return;
    if (contentWebView)
        contentWebView->setFrame(m_pCenterView->frame());
    FitEmbedded();
    LayoutAboutPage();
}

bool QMVUIServiceCenterViewController::shouldStartLoad(qmv::WebView* web, const QUrl& url, qmv::NavigationType type)
{
    // A tapped link opens in the same page area.
    if (type == qmv::NavigationType::LinkClicked && web == contentWebView)
    {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            web->load(url);
        return false;
    }
    return true;
}

void QMVUIServiceCenterViewController::didStartLoad(qmv::WebView* web)
{
    // Reports from any other web view are ignored, so they cannot upset the count of starts and
    // ends.
    if (web == contentWebView)
        m_pageLoad.Started();
}

void QMVUIServiceCenterViewController::didFinishLoad(qmv::WebView* web)
{
    if (web == contentWebView)
        m_pageLoad.Ended();
}

void QMVUIServiceCenterViewController::didFailLoad(qmv::WebView* web, const QString&)
{
    if (web == contentWebView)
        m_pageLoad.Ended();
}

void QMVUIServiceCenterViewController::GetKeFuJingLi()
{
    // Only prepares the request under this screen's key; the bytes leave when the link calls
    // OnRequestData. The OnSendDataState below is matched by OnRecvDataState in OnCommNotify.
    m_cBeSending = 1;
    QMVExchangeDealRequest::GetKuHuJingLi(m_nKey, &m_strSending);
    OnSendDataState();
}

unsigned QMVUIServiceCenterViewController::OnRequestData(int, const CNI_General*)
{
    if (g_pExchangeComm && m_cBeSending && m_strSending.GetLength() > 0)
        g_pExchangeComm->SendData(m_strSending.m_lpszBuffer(), m_strSending.GetLength());
    // Cleared whether or not anything was sent, so one prepared request goes out at most once.
    m_strSending.Empty();
    m_cBeSending = 0;
    return 0;
}

QString QMVUIServiceCenterViewController::AccountManagerBlock(const QMVCJyDataParse& reply)
{
    // Cells 0 to 4 are read below, so the row needs at least five. The test for an empty grid must
    // stay ahead of front().
    if (reply.GetErrorNo() < 0 || reply.m_ayRetGrid.empty() || reply.m_ayRetGrid.front().size() <= 4)
        return {};
    const auto& row = reply.m_ayRetGrid.front();
    const auto cell = [&row](std::size_t i) { return Escaped(row[i].GetNsString()); };
    const std::string account(row[3].View());
    // Masked first and escaped second; the other way round, the masking would work on entities
    // such as "&amp;" rather than on the account's own characters.
    const QString masked = Escaped(QString::fromStdString(QMVJYAccountOperate::EncryptString(account.c_str(), 2, 0)));
    // One arg call with all five values, so a "%3" inside a reply cell stays text. The account,
    // cell 3, comes first on the page.
    return QStringLiteral("<p>帐号:%1</p><p>营业部:%2</p><p>%3</p><p>联系电话:%4</p><p>%5</p>")
        .arg(masked, cell(0), cell(1), cell(2), cell(4));
}

unsigned QMVUIServiceCenterViewController::OnCommNotify(const QMVCJyDataParse* reply, const CNI_General*)
{
    // Returns 0 for a reply with another key, and 1 once it is taken as this screen's own.
    if (!reply || !reply->IsIphoneKey(m_nKey))
        return 0;
    // Comes before the test of the action, so any reply with this key ends the waiting state. A
    // refused request gives an empty block, and the page then shows without details.
    OnRecvDataState();
    if (reply->IsAction("63"))
        ShowFixedPage(kAccountManager, AccountManagerBlock(*reply));
    return 1;
}
