/*
 * Turns a settings section into a left menu of web pages and shows the chosen one in a centre web
 * view, with an optional advertisement strip below it. Configuration is read before the base class
 * loads its view, because the number of pages decides whether a left menu is asked for. A page is
 * known by its index: ayWebData, ayDetailList and the menu ids share it, the ids being offset by
 * kFirstPageID. The centre view's delegate calls drive a single load overlay through m_pageLoad,
 * and links to PDF documents are diverted to a page pushed on the navigation controller.
 */
#include "screens/info/QMVUITempInformationViewController.h"

#include "foundation/QMVCMenuData.h"
#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVTextUtil.h"
#include "platform/Images.h"
#include "platform/Navigation.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QUrl>

namespace
{

constexpr char kSection[] = "WebInfoList";
constexpr uint32_t kLeftMenu = 0x1;
constexpr uint32_t kCentre = 0x4;
// Used when the button image is missing or reports an empty size, so that the button keeps an area
// to press.
const QSize kRefreshDefault(30, 30);

// A settings value as text: UTF-8, or GB18030 for older files.
QString Text(const std::optional<QMVCHqDataBuffer>& value)
{
    // Absent and empty settings both become an empty string, which ReadWebList takes as "no
    // address".
    if (!value || value->GetLength() == 0)
        return {};
    // The view is copied into a std::string first, because a string_view need not end in a null
    // character and a C string is passed on.
    return AllocMultChar(std::string(value->View()).c_str());
}

} // namespace

QMVUITempInformationViewController::WebList
QMVUITempInformationViewController::ReadWebList(const QMVCSystermConfig* config)
{
    WebList list;
    if (!config)
        return list;
    const auto names = config->GetSysCFGInfo(kSection, "InfoList", "");
    // Without page names the advertisement settings are not read either, so supportAD stays 0 and
    // no strip is wanted.
    if (!names || names->GetLength() == 0)
        return list;
    std::vector<QMVCHqDataBuffer> pieces;
    const std::string text(names->View());
    QMVAnalyzeStr(text.c_str(), "|", pieces, true);
    for (const QMVCHqDataBuffer& piece : pieces)
    {
        // Two "|" in a row name no page.
        if (piece.GetLength() == 0)
            continue;
        // Each piece serves twice: as the key of the page's address in the same section and as the
        // page's menu name. "News|Funds" therefore needs one entry called News and one called
        // Funds.
        const std::string key(piece.View());
        const QString url = Text(config->GetSysCFGInfo(kSection, key.c_str(), ""));
        // Pages without an address are dropped here, so later indexes count kept pages only. If
        // the second of three keys has no address, the third becomes index 1.
        if (!url.isEmpty())
            list.pages.push_back(QMVUIWebURLData::initWithName(AllocMultChar(key.c_str()), url));
    }
    const auto support = config->GetSysCFGInfo(kSection, "SupportAD", "0");
    list.supportAD = support ? qmv::TextToInt(support->View()) : 0;
    list.adURL = Text(config->GetSysCFGInfo(kSection, "ADURL", ""));
    const auto size = config->GetSysCFGInfo(kSection, "ADPageSize", "0");
    if (size && size->GetLength() > 0)
    {
        // "w,h"; a missing number stays 0.
        const std::string_view value = size->View();
        const size_t comma = value.find(',');
        const int width = qmv::TextToInt(value.substr(0, comma));
        // "600,170" splits at index 3 into 600 and 170. With no comma the first substr takes the
        // whole text, so "600" gives 600 by 0; the npos test is needed because npos + 1 wraps to 0
        // and would read the width again as the height.
        const int height = comma == std::string_view::npos ? 0 : qmv::TextToInt(value.substr(comma + 1));
        list.adPageSize = QSize(width, height);
    }
    return list;
}

// A centre at y 44, 768 wide and 960 high, with supportAD 1 gives the strip y 834 and height 170,
// and leaves the page 790. A centre 1024 wide and 700 high keeps its full height for the page. The
// strip's rectangle is filled in even when it is not wanted, so callers must look at adWanted.
QMVUITempInformationViewController::ContentFrames QMVUITempInformationViewController::LayoutContent(const QRect& centre,
                                                                                                    int32_t supportAD)
{
    ContentFrames frames;
    frames.content = centre;
    frames.ad = QRect(centre.x(), centre.y() + centre.height() - kADHeight, centre.width(), kADHeight);
    frames.adWanted = supportAD != 0 && centre.height() > centre.width();
    // A tall centre lower than the strip, say 100 high, would give the page a height of -70; it is
    // held at 0.
    if (frames.adWanted)
        frames.content.setHeight(std::max(0, centre.height() - kADHeight));
    return frames;
}

bool QMVUITempInformationViewController::IsDocumentLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return url.toString(QUrl::FullyEncoded).contains(QLatin1String(".pdf"));
}

// The overlay helper gets the sending-state calls as callbacks. They capture this, which holds
// because the helper is a member and ends with the screen.
QMVUITempInformationViewController::QMVUITempInformationViewController()
    : m_pageLoad([this] { OnSendDataState(); }, [this] { OnRecvDataState(); })
{
}

// The pointer is a QPointer and reads null if the view has already been destroyed. The
// advertisement view is given no delegate, so only the centre view needs detaching.
QMVUITempInformationViewController::~QMVUITempInformationViewController()
{
    // The pages go with the view: none may report to the screen while it is
    // torn down.
    if (contentWebView)
        contentWebView->setDelegate(nullptr);
}

void QMVUITempInformationViewController::viewDidLoad()
{
    leftViewWidth = kLeftWidth;
    m_nPageInfo = kLeftMenu | kCentre;
    LoadWebList();
    // A menu of one page offers no choice, so with fewer than two pages the left bit is dropped.
    // This has to be settled before the base's viewDidLoad below.
    if (ayWebData.size() < 2)
        m_nPageInfo = kCentre;
    QMVUIBaseIPadViewController::viewDidLoad();
    LoadTableViewCellData(0);
}

void QMVUITempInformationViewController::viewDidDisappear(bool animated)
{
    // The base takes the overlay down with the screen; a load that ends
    // later must not lower it again.
    m_pageLoad.Dropped();
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

// With no settings object the reader returns its defaults, so the members are reset and keep
// nothing from an earlier call.
void QMVUITempInformationViewController::LoadWebList()
{
    const WebList list = ReadWebList(g_pSystermConfig.get());
    ayWebData = list.pages;
    m_nSupportAD = list.supportAD;
    m_nsADURL = list.adURL;
    m_szADPageSize = list.adPageSize;
}

void QMVUITempInformationViewController::LoadLeftViewData(int)
{
    if (!m_pLeftMenu)
        return;
    // Built afresh, so that a second call does not list the pages twice.
    m_pLeftMenu->ClearMenu();
    // Cleared together with the menu, since OnMenu finds an address by the position of its menu
    // entry. Page 0 gets id 100, page 1 gets id 101, and so on.
    ayDetailList.clear();
    for (size_t i = 0; i < ayWebData.size(); ++i)
    {
        m_pLeftMenu->AppendMenu(QMVMenuType::Leaf, kFirstPageID + uint32_t(i), ayWebData[i].name);
        ayDetailList.append(ayWebData[i].URL);
    }
}

void QMVUITempInformationViewController::OnMenu(uint32_t menuType, const QMVTMenuViewData* item)
{
    QMVUIBaseIPadViewController::OnMenu(menuType, item);
    // Choosing the page already shown does not load it again. preMenuID starts at 0, below
    // kFirstPageID, so the first real choice is not mistaken for a repeat.
    if (!item || item->m_nID == uint32_t(-1) || int32_t(item->m_nID) == preMenuID)
        return;
    // With three pages the ids 100 to 102 pass, and 103 gives index 3 and is refused. The lower
    // bound is tested first because the subtraction is unsigned. A refused item leaves preMenuID
    // as it was.
    if (item->m_nID < kFirstPageID || item->m_nID - kFirstPageID >= uint32_t(ayDetailList.size()))
        return;
    preMenuID = int32_t(item->m_nID);
    ShowWebView(item->m_strName, ayDetailList[int(item->m_nID - kFirstPageID)]);
}

void QMVUITempInformationViewController::ShowWebView(const QString&, const QString& url)
{
    // A page may be chosen before the centre has been laid out, so the view is built on demand.
    // Without a centre view there is still none, and only m_strURL is recorded.
    if (!contentWebView)
        LoadWebViewContent();
    m_strURL = url;
    if (contentWebView)
        contentWebView->load(QUrl(url));
}

void QMVUITempInformationViewController::LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode)
{
    // The base goes first because the steps below read the centre view's frame.
    QMVUIBaseIPadViewController::LoadLayoutMutilViews(pageInfo, mode);
    LoadWebViewContent();
    const QRect centre = m_pCenterView ? m_pCenterView->frame() : QRect();
    ResetTimerView(QRect(0, centre.y(), view()->width(), centre.height()));
    setRefreshBtn();
}

void QMVUITempInformationViewController::LoadWebViewContent()
{
    if (!m_pCenterView)
        return;
    const ContentFrames frames = LayoutContent(m_pCenterView->frame(), m_nSupportAD);
    ShowADView(frames.adWanted);
    // The web view is built once and afterwards only given a new frame, so a change of layout
    // keeps the page and its history.
    if (!contentWebView)
    {
        auto* web = new QMVUIWebView(view());
        web->setDelegate(this);
        web->setBackgroundColor(view()->backgroundColor());
        // Over the centre, under the left panel.
        if (m_pLeftBaseView)
            web->stackUnder(m_pLeftBaseView);
        web->show();
        contentWebView = web;
    }
    contentWebView->setFrame(frames.content);
}

// The strip is created on the first call even if it is to stay hidden; each later call moves it
// and sets its visibility again. It has no delegate, so its loads neither touch the overlay nor
// pass through shouldStartLoad.
void QMVUITempInformationViewController::ShowADView(bool show)
{
    if (!m_pCenterView)
        return;
    const ContentFrames frames = LayoutContent(m_pCenterView->frame(), m_nSupportAD);
    if (!adWebView)
    {
        auto* strip = new QMVUIWebView(view());
        if (m_pLeftBaseView)
            strip->stackUnder(m_pLeftBaseView);
        adWebView = strip;
    }
    adWebView->setFrame(frames.ad);
    adWebView->setHidden(!(show && m_nSupportAD != 0));
    if (show && !m_nsADURL.isEmpty())
        adWebView->load(QUrl(m_nsADURL));
}

// The title and action passed in are not used: for a kind other than -1 the button steps back in
// the centre page's history. Kind -1 only removes the present button.
void QMVUITempInformationViewController::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    navigationItem()->setRightBarButton(nullptr);
    if (kind == -1)
        return;
    navigationItem()->setRightBarButton(new QMVUINavgationbarView(
        QStringLiteral("返回"), kRightButtonTag, [this] { OnGoBack(); }, false));
    setRefreshBtn();
}

// Called after each layout and whenever the right button is set; the button is made once and
// placed anew each time.
void QMVUITempInformationViewController::setRefreshBtn()
{
    if (!m_pTitleView)
        CreateTitleView();
    if (!m_pTitleView)
        return;
    const QString image = QStringLiteral("QMVRefreshBtn.png");
    if (!pBtnRefresh)
    {
        auto* button = new QMVUIImageButton(m_pTitleView);
        button->setBackgroundImage(image, image);
        button->setFontSize(16, true);
        button->setTitleColor(Qt::white, Qt::white);
        button->setAction([this] { OnReload(); });
        button->show();
        pBtnRefresh = button;
    }
    QSize size = qmv::Images::exists(image) ? qmv::Images::naturalSize(image) : QSize();
    if (size.isEmpty())
        size = kRefreshDefault;
    const QRect title = m_pTitleView->frame();
    // In a view 1024 wide a 30 by 30 button gets x 894, which leaves 100 between it and the right
    // edge.
    pBtnRefresh->setGeometry(view()->width() - size.width() - 100, title.y() + (title.height() - size.height()) / 2,
                             size.width(), size.height());
    pBtnRefresh->raise();
}

void QMVUITempInformationViewController::OnReload()
{
    // A press during a load is ignored, so the running load is not restarted.
    if (contentWebView && !contentWebView->isLoading())
        contentWebView->reload();
}

void QMVUITempInformationViewController::OnGoBack()
{
    if (contentWebView)
        contentWebView->goBack();
}

void QMVUITempInformationViewController::OnGoForward()
{
    if (contentWebView && contentWebView->canGoForward())
        contentWebView->goForward();
}

void QMVUITempInformationViewController::OnDealCancel()
{
    // The base lowers the overlay; the stopped load then lowers nothing more.
    QMVUIBaseIPadViewController::OnDealCancel();
    m_pageLoad.Dropped();
    if (contentWebView && contentWebView->isLoading())
        contentWebView->stop();
}

// Returning true lets the centre view load the address itself. An address containing ".pdf" gets
// false in either case, whether it is opened as a document or refused.
bool QMVUITempInformationViewController::shouldStartLoad(qmv::WebView*, const QUrl& url, qmv::NavigationType)
{
    if (!url.toString(QUrl::FullyEncoded).contains(QLatin1String(".pdf")))
        return true;
    // A document opens full screen over the tab; only web addresses do, so
    // that a page cannot make the application open a local file.
    if (!IsDocumentLink(url) || !g_navigationController)
        return false;
    auto* page = qmv::make<QMVUIBasePopEmpytViewController>();
    // The owner takes the page at once, so it is freed if anything below throws. The raw pointer
    // is used only until the owner is moved into the navigation controller.
    std::unique_ptr<qmv::Screen> owner(page);
    page->m_nFullScreen = 1;
    page->setTitle(QString());
    page->m_nPageID = 0;
    page->showType = 1;
    page->showWebView = true;
    page->showURLData = url.toString(QUrl::FullyEncoded);
    // This comes after the fields are set, so that whatever it builds can read them.
    page->view();
    g_navigationController->push(std::move(owner), false);
    return false;
}

void QMVUITempInformationViewController::didStartLoad(qmv::WebView* view)
{
    // The three load reports compare the sender with contentWebView, so that only the centre page
    // raises or lowers the overlay.
    if (view == contentWebView)
        m_pageLoad.Started();
}

void QMVUITempInformationViewController::didFinishLoad(qmv::WebView* view)
{
    if (view == contentWebView)
        m_pageLoad.Ended();
}

void QMVUITempInformationViewController::didFailLoad(qmv::WebView* view, const QString&)
{
    // A page that cannot be had shows what the engine shows; its overlay
    // comes down as a finished one does.
    if (view == contentWebView)
        m_pageLoad.Ended();
}
