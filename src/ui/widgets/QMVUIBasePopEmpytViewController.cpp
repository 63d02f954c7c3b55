/*
 * Runs a popup or full-screen page that shows one of three things: a view built by the registered
 * QMVPopViewMaker, an article's HTML text, or a web page. viewDidLoad chooses between them from
 * showWebView and showHTMLData, so these and the page id have to be set before the view loads. For
 * web pages the title strip carries a back button and a stock code field; a submitted code or a
 * given stock becomes an address, which LoadAddress opens. The web view's callbacks share
 * m_bPageLoading to raise and lower the progress overlay in pairs, and m_failed covers the page
 * after a failed load.
 */
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include "foundation/QMVCSystermConfig.h"
#include "foundation/QMVMarketType.h"
#include "foundation/QMVVugColor.h"
#include "platform/HtmlView.h"
#include "platform/Images.h"
#include "platform/Navigation.h"
#include "trade/QMVTradePageKind.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUINavigationItem.h"
#include "ui/QMVUIShell.h"
#include "ui/QMVUITags.h"
#include "ui/widgets/QMVUIBaseTextField.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace
{

// Held as a plain pointer and not owned: whoever sets it must clear or replace it before the maker
// is destroyed. While it is null no order or workspace view can be built, and typing stays in the
// code field.
QMVPopViewMaker* g_pPopViewMaker = nullptr;

// Chooses the maker's method: an Order page passes on its side and a stock code, a Workspace page
// only its id and frame.
enum class PopKind
{
    Order,
    Workspace,
};

// One row for each page the container shows: adding a page is adding a row.
struct PopPage
{
    int32_t id;
    PopKind kind;
    int bs;          // order forms: 1 buy, 0 sell
    int width;       // the height is 335 for every page
    bool atLeftEdge; // placed at x 0 rather than centred
};

constexpr int kBaseWidth = 439;
constexpr int kNarrowWidth = 320;
constexpr int kHeight = 335;

// Ids must stay unique, as PageOf returns the first match and a second row with the same id would
// never be reached.
constexpr PopPage kPopPages[] = {
    {QMVTradePage::Buy, PopKind::Order, 1, kBaseWidth, true},
    {QMVTradePage::CreditBuy, PopKind::Order, 1, kBaseWidth, true},
    {QMVTradePage::Sell, PopKind::Order, 0, kBaseWidth, true},
    {QMVTradePage::CreditSell, PopKind::Order, 0, kBaseWidth, true},
    {QMVTradePage::WithDraw, PopKind::Workspace, 0, kBaseWidth, true},
    {QMVTradePage::CreditWithDraw, PopKind::Workspace, 0, kBaseWidth, false},
    {3807, PopKind::Workspace, 0, kNarrowWidth, false},
    {3808, PopKind::Workspace, 0, kNarrowWidth, false},
    {3809, PopKind::Workspace, 0, kNarrowWidth, false},
    {3811, PopKind::Workspace, 0, kNarrowWidth, false},
};

// The pointer refers to the constant table, so it stays valid and is not to be freed. Null means
// the container has no view for this id.
const PopPage* PageOf(int32_t id)
{
    for (const PopPage& page : kPopPages)
        if (page.id == id)
            return &page;
    return nullptr;
}

// Takes at most six characters and stops early at a terminator, so a field filled to the sixth
// character needs none. A code of "00700" gives five characters.
QString CodeOf(const StockUserInfo& stock)
{
    return QString::fromLatin1(stock.m_ciStockCode.m_cCode, qstrnlen(stock.m_ciStockCode.m_cCode, 6));
}

// Keeps characters such as "/", "&" or "?" in a code from changing the shape of the address. The
// encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing.
QString Encoded(const QString& code)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(code));
}

} // namespace

QMVPopViewMaker* QMVGetPopViewMaker()
{
    return g_pPopViewMaker;
}

void QMVSetPopViewMaker(QMVPopViewMaker* maker)
{
    g_pPopViewMaker = maker;
}

QMVUIBasePopEmpytViewController::QMVUIBasePopEmpytViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
}

// The web view is a child of view() and is not deleted here, so it has to forget this object
// first; otherwise a late load callback would reach a destroyed delegate.
QMVUIBasePopEmpytViewController::~QMVUIBasePopEmpytViewController()
{
    if (m_webView)
        m_webView->setDelegate(nullptr);
}

// Builds the view for a page at its table width and the common height. Returns null for an unknown
// id or without a maker, and viewDidLoad then keeps the default popover size. The stock may be
// null.
QMVUIBaseView* QMVUIBasePopEmpytViewController::CreateShowView(int32_t pageId, const StockUserInfo* stock)
{
    const PopPage* page = PageOf(pageId);
    QMVPopViewMaker* maker = QMVGetPopViewMaker();
    if (!page || !maker)
        return nullptr;
    const QRect frame(0, 0, page->width, kHeight);
    if (page->kind == PopKind::Workspace)
        return maker->MakeWorkspaceView(pageId, frame);
    QString code;
    if (stock)
    {
        const uint16_t type = stock->m_ciStockCode.m_cCodeType;
        // Only a stock-market code that is not an index fills in the order form. For anything else
        // the form is still made, with an empty code.
        if (WhoMarket(type, QMVMarket::Stock) && !MakeIndexMarket(type))
            code = CodeOf(*stock);
    }
    QMVUIBaseView* form = maker->MakeOrderForm(pageId, page->bs, frame, code);
    if (form)
        form->setPageType(pageId);
    return form;
}

QString QMVUIBasePopEmpytViewController::CompanyAddress(const QString& format, const QString& code)
{
    return qmv::FillWebAddress(format, {code});
}

// The page is filed under the code without its first character, so a six-character "H00700" asks
// for 00700.html. Without a configured host the result is empty, which LoadAddress treats as
// nothing to load.
QString QMVUIBasePopEmpytViewController::HongKongF9Address(const QString& code)
{
    const QString host = qmv::StockWebSetting("WebCompanyHost");
    if (host.isEmpty())
        return {};
    const QString shortened = code.mid(1);
    return host + QStringLiteral("/vatn/CacheHTML/NorvHKStockF9/") + Encoded(shortened) +
           QStringLiteral(".html?user=QMVNorv&gudi=") + Encoded(qmv::StockWebSetting("WebHKF9Token")) +
           QStringLiteral("&type=VIP");
}

void QMVUIBasePopEmpytViewController::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    if (m_nFullScreen)
        m_nPageType = 4;
    if (!showWebView)
        m_showView = CreateShowView(m_nPageID, GetStock());
    // The default size holds for web pages and for a missing view; a view that was built replaces
    // it with its own size below. The web branches read m_popoverSize, so it must be settled
    // before them.
    m_popoverSize = kPopoverSize;
    if (m_showView)
    {
        if (showType == 1)
        {
            const PopPage* page = PageOf(m_nPageID);
            QRect frame = m_showView->frame();
            // Pages not marked atLeftEdge are centred in the default popover width, half of the
            // spare width going to each side. Only showType 1 moves the view at all.
            frame.moveLeft(page && page->atLeftEdge ? 0 : (kPopoverSize.width() - frame.width()) / 2);
            m_showView->setFrame(frame);
        }
        view()->addSubview(m_showView);
        m_popoverSize = m_showView->size();
    }
    if (!showWebView)
        return;
    // Article text wins over showURLData. This branch returns before the web view and the failure
    // note are made, so later code must allow for both being null.
    if (!showHTMLData.isEmpty())
    {
        // A server's article text: its markup is shown, but it runs no script
        // and reads no local file.
        m_htmlView = new qmv::HtmlView(view());
        m_htmlView->setGeometry(QRect(QPoint(0, 0), m_popoverSize));
        m_htmlView->setStyleSheet(QStringLiteral("background:%1;").arg(colorByCOLORREF(0x1D1D1D).name()));
        m_htmlView->setPage(showHTMLData);
        m_htmlView->show();
        return;
    }
    m_webView = new qmv::WebView(view());
    m_webView->setDelegate(this);
    m_webView->setBackgroundColor(colorByCOLORREF(0x1D1D1D));
    m_webView->setFrame(QRect(QPoint(0, 0), m_popoverSize));
    m_webView->show();
    m_failed = new QLabel(view());
    m_failed->setTextFormat(Qt::PlainText);
    m_failed->setAlignment(Qt::AlignCenter);
    m_failed->setText(QStringLiteral("页面暂时无法打开"));
    m_failed->setStyleSheet(QStringLiteral("background:%1; color:%2; font-size:18px;")
                                .arg(colorByCOLORREF(0x1D1D1D).name(), colorByCOLORREF(0xE1E1E1).name()));
    m_failed->setGeometry(QRect(QPoint(0, 0), m_popoverSize));
    m_failed->hide();
    // With no address yet the web view stays empty until LoadAddress supplies one.
    if (!showURLData.isEmpty())
        m_webView->load(QUrl(showURLData));
}

// The base class lays out the centre view first, since its frame is then copied to whichever
// content exists. Outside full screen the content keeps the popover frame from viewDidLoad, and
// only the timer view is placed.
void QMVUIBasePopEmpytViewController::LoadLayoutMutilViews(uint32_t pageInfo, uint32_t mode)
{
    if (m_nFullScreen)
    {
        QMVUIBaseIPadViewController::LoadLayoutMutilViews(pageInfo, mode);
        if (m_pCenterView)
        {
            if (m_webView)
                m_webView->setFrame(m_pCenterView->frame());
            if (m_failed)
                m_failed->setGeometry(m_pCenterView->frame());
            if (m_htmlView)
                m_htmlView->setGeometry(m_pCenterView->frame());
        }
    }
    const QRect centre = m_pCenterView ? m_pCenterView->frame() : QRect(QPoint(0, 0), m_popoverSize);
    ResetTimerView(QRect(0, centre.y(), view()->width(), centre.height()));
}

// The text and action passed in are not used: the button made here calls OnReturnBack.
void QMVUIBasePopEmpytViewController::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    QMVSetCloseButton(navigationItem(), kind, [this] { OnReturnBack(); });
}

// The strip reaches 10 points beyond the view on both sides: a view 439 wide gives x -10 and width
// 459. A child at x 10 of the strip therefore lines up with the view's left edge.
QRect QMVUIBasePopEmpytViewController::StripRect() const
{
    QRect bounds = const_cast<QMVUIBasePopEmpytViewController*>(this)->view()->rect();
    return QRect(bounds.x() - 10, bounds.y(), bounds.width() + 20, 44);
}

void QMVUIBasePopEmpytViewController::CreateTitleView()
{
    if (!showSearchBar)
        return;
    if (!showWebView)
    {
        QMVUIBaseIPadViewController::CreateTitleView();
        return;
    }
    // Keeps the strip from being built twice when this is called again.
    if (navigationItem()->titleView())
        return;
    const QRect strip = StripRect();
    auto* title = new qmv::View;
    title->setFrame(strip);
    m_pTitleView = title;
    auto* background = new QLabel(title);
    background->setObjectName(QStringLiteral("tag1"));
    background->setScaledContents(true);
    background->setPixmap(qmv::Images::pixmap(g_nQMVBlackTitle == 1 ? QStringLiteral("QMVnavbarbg.png")
                                                                    : QStringLiteral("QMVnavbarbgwhite.png")));
    background->setGeometry(QRect(QPoint(0, 0), strip.size()));
    const QSize logo = qmv::Images::naturalSize(g_nQMVBlackTitle == 1 ? QStringLiteral("QMVnavbarlogbg.png")
                                                                      : QStringLiteral("QMVnavbarlogbgwhite.png"));
    m_szLog = QSize(logo.width() > 0 ? logo.width() : 96, 44);

    // The button's picture is its ground; it says "返回" on it, as the
    // information pages' back button on the same picture does.
    const QString backImage = QStringLiteral("QMVUIZXbackButton.png");
    auto* back = new QMVUIImageButton(title);
    back->setObjectName(QStringLiteral("tag4"));
    back->setBackgroundImage(backImage, backImage);
    back->setText(QStringLiteral("返回"));
    back->setTitleColor(QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xD2, 0xE0));
    back->setFontSize(15);
    // A missing image has no natural size, so the button falls back to 50 by 44 and can still be
    // tapped. LayoutTitleView later sets its own fixed size.
    QSize size = qmv::Images::naturalSize(backImage);
    if (size.width() <= 0 || size.height() <= 0)
        size = QSize(50, 44);
    back->setGeometry(10, (44 - size.height()) / 2, size.width(), size.height());
    back->setAction([this] { OnWebBack(); });

    if (!m_search)
    {
        m_search = new QMVUIBaseTextField(title);
        // Centred, then moved 20 points left. In a strip 459 wide, (459 - 160) / 2 - 20 gives x
        // 129. LayoutTitleView repeats this formula, so the two must change together.
        m_search->setFrame(QRect((strip.width() - 160) / 2 - 20, 10, 160, 28));
        m_search->setPlaceholder(QStringLiteral("股票代码"));
        // These are hints to an on-screen keyboard and do not reject other characters typed on a
        // real one.
        m_search->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        // The filter answers false on both paths. Typed text reaches the field through
        // searchBarTextDidChange instead, which limits its length.
        m_search->setEditFilter(
            [this](qmv::EditRange, const QString& text)
            {
                // The stock search screen takes the typing where there is one.
                if (!searchBarShouldBeginEditing())
                    return false;
                QString next = m_search->text() + text;
                searchBarTextDidChange(next);
                return false;
            });
        connect(m_search, &QLineEdit::returnPressed, this,
                &QMVUIBasePopEmpytViewController::searchBarSearchButtonClicked);
    }
    navigationItem()->setTitleView(title);
}

void QMVUIBasePopEmpytViewController::LayoutTitleView()
{
    if (!showWebView)
    {
        QMVUIBaseIPadViewController::LayoutTitleView();
        return;
    }
    if (m_pTitleView)
    {
        const QRect strip = StripRect();
        m_pTitleView->setFrame(strip);
        if (auto* background = m_pTitleView->findChild<QLabel*>(QStringLiteral("tag1")))
            background->setGeometry(QRect(QPoint(0, 0), strip.size()));
        if (auto* back = m_pTitleView->findChild<QAbstractButton*>(QStringLiteral("tag4")))
            back->setGeometry(10, (44 - 31) / 2, 65, 31);
        if (m_search)
            m_search->setFrame(QRect((strip.width() - 160) / 2 - 20, 10, 160, 28));
    }
    // Sets the title before its label is looked up, because the correction below works on the
    // label's resulting frame.
    ViewControlSetTitle();
    // The page's title stands right of the back button, not over it.
    if (m_pTitleView)
    {
        auto* back = m_pTitleView->findChild<QAbstractButton*>(QStringLiteral("tag4"));
        auto* label = qobject_cast<QLabel*>(QMVViewWithTag(m_pTitleView, kTitleLabelTag));
        // QRect::right() is x + width - 1, so the button at 10 with width 65 ends at 74 and the
        // title starts at 84. With the field at 129 it ends at 119. Where there is no room,
        // std::max leaves a width of one point rather than a negative one.
        if (back && label && label->x() < back->geometry().right() + 10)
        {
            QRect frame = label->geometry();
            const int left = back->geometry().right() + 10;
            const int right = m_search ? m_search->frame().x() - 10 : frame.right();
            frame.setLeft(left);
            frame.setRight(std::max(left, right));
            label->setGeometry(frame);
        }
    }
}

// A page with the search bar registers itself as the front controller before the base class and
// the shown view hear of the appearance, so both already find it there.
void QMVUIBasePopEmpytViewController::viewDidAppear(bool animated)
{
    if (showSearchBar)
        g_pCurrentShowVC = this;
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    if (m_showView)
        m_showView->viewDidAppear(animated);
}

void QMVUIBasePopEmpytViewController::viewDidDisappear(bool animated)
{
    if (m_showView)
        m_showView->viewDidDisappear(animated);
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

// A full-screen page was pushed and is popped; a popup is dismissed through the shell, naming the
// front controller if there is one and this one otherwise.
void QMVUIBasePopEmpytViewController::OnReturnBack()
{
    if (m_nFullScreen)
    {
        if (g_navigationController)
            g_navigationController->pop(false);
        return;
    }
    if (auto* shell = QMVGetUIShell())
        shell->DismissModal(g_pCurrentShowVC ? g_pCurrentShowVC.data() : this, true);
}

// Steps back through the pages visited first, and leaves the screen only when the web view has no
// earlier page.
void QMVUIBasePopEmpytViewController::OnWebBack()
{
    if (m_webView && m_webView->canGoBack())
    {
        m_webView->goBack();
        return;
    }
    OnReturnBack();
}

bool QMVUIBasePopEmpytViewController::shouldStartLoad(qmv::WebView* view, const QUrl& url, qmv::NavigationType type)
{
    // The false answer cancels the original navigation, which the load call replaces. Other kinds
    // of navigation go ahead unchanged.
    if (type == qmv::NavigationType::LinkClicked)
    {
        // A tapped link opens in this very view.
        view->load(url);
        return false;
    }
    return true;
}

void QMVUIBasePopEmpytViewController::didStartLoad(qmv::WebView*)
{
    if (m_failed)
        m_failed->hide();
    // A load already shown keeps its start, unless its overlay was tapped
    // away or replaced.
    if (m_bPageLoading && HoldsProcessBar())
        return;
    // Set together with the overlay, so that several starts within one load still need just one
    // LoadEnded to undo them.
    m_bPageLoading = true;
    LockInterface(false);
    StarProcessBar(true);
}

void QMVUIBasePopEmpytViewController::LoadEnded()
{
    // A load lowers the overlay it raised once, however it ends.
    if (!m_bPageLoading)
        return;
    // The flag falls before the calls that undo didStartLoad, so a further end report finds
    // nothing left to lower.
    m_bPageLoading = false;
    StopProcessBar();
    LockInterface(true);
}

void QMVUIBasePopEmpytViewController::didFinishLoad(qmv::WebView*)
{
    LoadEnded();
    // A page that arrives after a failed one takes the note's place.
    if (m_failed)
        m_failed->hide();
}

void QMVUIBasePopEmpytViewController::didFailLoad(qmv::WebView*, const QString&)
{
    LoadEnded();
    // The engine's own error page is in another language: a note of ours
    // covers it.
    if (m_failed)
    {
        m_failed->show();
        m_failed->raise();
    }
}

// isHidden() tells whether the note itself was hidden, not whether it can be seen now, so a
// failure still counts while the whole page is off screen.
bool QMVUIBasePopEmpytViewController::isLoadFailed() const
{
    return m_failed && !m_failed->isHidden();
}

// True lets the caller put the text into the field itself, which happens without a maker or when
// the search screen did not open. The anchor keeps the field's x up to 935: 129 stays 129, while
// 1000 becomes 935.
bool QMVUIBasePopEmpytViewController::searchBarShouldBeginEditing()
{
    QMVPopViewMaker* maker = QMVGetPopViewMaker();
    if (!maker || !m_search)
        return true;
    QRect anchor = m_search->frame();
    anchor.moveLeft(std::min(anchor.x(), 935));
    anchor.moveTop(-30);
    // Typing happens in the search screen, which reports back.
    return !maker->OpenStockSearch(this, anchor);
}

// Cuts the text to kCodeLength before showing it, both for typing and for a code handed in through
// SetFieldTextValue.
void QMVUIBasePopEmpytViewController::searchBarTextDidChange(const QString& text)
{
    if (!m_search)
        return;
    m_search->setText(text.size() > kCodeLength ? text.left(kCodeLength) : text);
}

void QMVUIBasePopEmpytViewController::SetFieldTextValue(const QString& text)
{
    searchBarTextDidChange(text);
}

// The address is stored even before the web view exists, so viewDidLoad can open it later. An
// empty address leaves the present page in place, but the title still changes and the field is
// still cleared. The layout follows setTitle because the title label has to be fitted beside the
// back button again.
void QMVUIBasePopEmpytViewController::LoadAddress(const QString& address, const QString& title)
{
    showURLData = address;
    if (m_webView && !address.isEmpty())
        m_webView->load(QUrl(address));
    setTitle(title);
    LayoutTitleView();
    if (m_search)
        m_search->setText(QString());
}

// Builds the address from the company host and a fixed path, unlike SetSearchBarText, which takes
// whole formats from the configuration. With showF9WebView set, code 600000 fills the placeholder
// to end in /StockF9/600000.html, and the code becomes the title.
void QMVUIBasePopEmpytViewController::searchBarSearchButtonClicked()
{
    if (!showWebView || !m_search)
        return;
    const QString code = m_search->text().left(kCodeLength);
    const QString path = showF9WebView ? QStringLiteral("/vatn/cachehtml/StockF9/%@.html")
                                       : QStringLiteral("/vatn/cachehtml/StockF10/CPBD/%@.html");
    // Without a configured server the typed code opens nothing.
    const QString host = qmv::StockWebSetting("WebCompanyHost");
    LoadAddress(host.isEmpty() ? QString() : CompanyAddress(host + path, code), code);
}

// Opens the F9 or F10 page of a stock chosen elsewhere. Does nothing for a null stock or a page
// that is not a web page; a missing configuration gives an empty format.
void QMVUIBasePopEmpytViewController::SetSearchBarText(const StockUserInfo* stock)
{
    if (!showWebView || !stock)
        return;
    QString code = CodeOf(*stock);
    QString address;
    if (showF9WebView)
    {
        const QString format = g_pSystermConfig ? g_pSystermConfig->m_strWebF9URL.GetNsString() : QString();
        address = CompanyAddress(format, code);
        // A Hong Kong stock has its own F9 address, which replaces the one just built. The code
        // loses its first character only after that call, since HongKongF9Address drops it itself;
        // shortening it earlier would cut two. The title then shows the same short code as the
        // address.
        if (MakeMarket(stock->m_ciStockCode.m_cCodeType) == QMVMarket::HongKong)
        {
            address = HongKongF9Address(code);
            code = code.mid(1);
        }
    }
    else
    {
        const QString format = g_pSystermConfig ? g_pSystermConfig->m_strWebF10URL.GetNsString() : QString();
        address = CompanyAddress(format, code);
    }
    LoadAddress(address, code);
    if (auto* front = qobject_cast<QMVUIBaseIPadViewController*>(g_pCurrentShowVC.data()))
        front->PushViewController(nullptr, 0);
}
