/*
 * Builds the shortcut panel's parts on the first layout and sends each touch to a tab, a market
 * menu entry, a web page or the stock search. The table kShortcuts drives the buttons: a row's
 * kind picks the handler and its index picks the button. A touch on the search field goes through
 * eventFilter to the search, which opens in a pop-over that PopViewController sets up. The panel
 * owns the popped-up screen in m_popoverScreen, and ClosePopover is the one place that takes both
 * screen and pop-over down.
 */
#include "screens/home/QMVUIHomePageLeftView.h"

#include "platform/Navigation.h"
#include "platform/Overlay.h"
#include "platform/Popover.h"
#include "screens/home/QMVUIHomeTabs.h"
#include "ui/QMVStockWebAddress.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/widgets/QMVUIBasePopEmpytViewController.h"

#include <QEvent>
#include <QLineEdit>
#include <QUrl>

namespace
{
const QString kBackground = QStringLiteral("QMVUIHomePageMenu.png");
const QRect kSearchRect(30, 150, 150, 40);
constexpr int kButtonX = 30;
constexpr int kButtonY = 200;
// Button i starts at y = 200 + 50 * i, so the 40-point buttons stand 10 apart and the sixth runs
// from 450 to 490.
constexpr int kButtonStep = 50;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 40;
} // namespace

// The order counts: the row index is the button index, and the header's named accessors, such as
// m_btnFutures for 3, rely on it. The address of a Web row starts with a slash because WebAddress
// strips the slashes that end the host.
const QMVUIHomePageLeftView::Shortcut QMVUIHomePageLeftView::kShortcuts[6] = {
    {"我的自选", Shortcut::Market, "股票市场", 3404, ""},
    {"综合排名", Shortcut::Tab, "股票市场", 0, ""},
    {"委托交易", Shortcut::Tab, "股票交易", 0, ""},
    {"期货市场", Shortcut::Market, "股票市场", 0x4201, ""},
    {"追踪操盘手", Shortcut::Web, "HomeTraderHost", 0, "/?filter=planList&op=new_free"},
    {"新股申购", Shortcut::Web, "HomeNewStockHost", 0, "/shuju.php?catid=26"},
};

QMVUIHomePageLeftView::QMVUIHomePageLeftView(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

QMVUIHomePageLeftView::~QMVUIHomePageLeftView()
{
    ClosePopover();
}

void QMVUIHomePageLeftView::setFrame(const QRect& frame)
{
    // The base class takes the frame first, since LayoutView may read size() from it.
    QMVUIBaseView::setFrame(frame);
    LayoutView();
}

QMVUIImageButton* QMVUIHomePageLeftView::button(int index) const
{
    // Also null for a valid index until the first LayoutView has made the button.
    return index >= 0 && index < 6 ? m_buttons[index].data() : nullptr;
}

// Runs on every frame change: a part is made only while its pointer is null, then placed again
// each time.
void QMVUIHomePageLeftView::LayoutView()
{
    if (!m_background)
    {
        m_background = new QMVUIImageView(kBackground, this);
        m_background->lower();
    }
    const QSize picture = m_background->imageSize();
    // The picture keeps its own size; the panel's size stands in when the image has none.
    m_background->setFrame(QRect(QPoint(0, 0), picture.isEmpty() ? size() : picture));

    if (!m_search)
    {
        m_search = new QLineEdit(this);
        m_search->setPlaceholderText(QStringLiteral("股票代码"));
        // Read-only stops typing but not setText, so SetFieldTextValue can still fill the field.
        m_search->setReadOnly(true);
        m_search->setFocusPolicy(Qt::NoFocus);
        m_search->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid #9AA3AE;"
                                               " border-radius: 6px; padding: 0 10px; font-size: 17px; }"));
        // A line edit handles its own mouse events, so the panel has to filter them to learn of a
        // touch.
        m_search->installEventFilter(this);
    }
    m_search->setGeometry(kSearchRect);

    for (int i = 0; i < 6; ++i)
    {
        if (!m_buttons[i])
        {
            auto* button = new QMVUIImageButton(this);
            button->setText(QString::fromUtf8(kShortcuts[i].title));
            button->setTitleColor(Qt::white, QColor(0xC8, 0xDC, 0xFF));
            button->setFontSize(18);
            // The lambdas copy i, so each button keeps its own index after the loop ends.
            if (kShortcuts[i].kind == Shortcut::Web)
                button->setAction([this, i] { OpenWebView(i); });
            else
                button->setAction([this, i] { OnPaiming(i); });
            m_buttons[i] = button;
        }
        m_buttons[i]->setGeometry(kButtonX, kButtonY + i * kButtonStep, kButtonWidth, kButtonHeight);
    }
}

bool QMVUIHomePageLeftView::eventFilter(QObject* watched, QEvent* event)
{
    // Only the release is taken, and returning true keeps it from the field; other events take the
    // normal path.
    if (watched == m_search && event->type() == QEvent::MouseButtonRelease)
    {
        searchBarShouldBeginEditing();
        return true;
    }
    return QMVUIBaseView::eventFilter(watched, event);
}

QString QMVUIHomePageLeftView::WebAddress(const Shortcut& shortcut)
{
    if (shortcut.kind != Shortcut::Web)
        return {};
    QString host = qmv::StockWebSetting(shortcut.target).trimmed();
    if (host.isEmpty())
        return {};
    // The row's address brings its own leading slash, so a setting of "host//" is cut to "host"
    // before the two are joined.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (!host.contains(QStringLiteral("://")))
        host.prepend(QStringLiteral("http://"));
    // A setting may carry its own scheme; one other than http or https gives an empty address, and
    // OpenWebView then opens nothing.
    const QUrl url(host + QString::fromLatin1(shortcut.address));
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
               ? url.toString()
               : QString();
}

void QMVUIHomePageLeftView::OnPaiming(int index)
{
    if (index < 0 || index >= 6)
        return;
    const Shortcut& shortcut = kShortcuts[index];
    // A Tab row goes by its target alone, a Market row by its menuID alone; a Web row does nothing
    // here.
    if (shortcut.kind == Shortcut::Tab)
        QMVHomeTabs::ShowTab(QString::fromUtf8(shortcut.target));
    else if (shortcut.kind == Shortcut::Market)
        QMVHomeTabs::OpenMarketMenu(shortcut.menuID);
}

void QMVUIHomePageLeftView::OpenWebView(int index)
{
    if (index < 0 || index >= 6 || kShortcuts[index].kind != Shortcut::Web)
        return;
    const Shortcut& shortcut = kShortcuts[index];
    const QString address = WebAddress(shortcut);
    qmv::NavigationController* navigation = g_navigationController;
    if (address.isEmpty() || !navigation)
        return;
    auto* page = qmv::make<QMVUIBasePopEmpytViewController>();
    // Takes ownership at once; page stays usable as a plain pointer until the push hands the
    // screen over.
    std::unique_ptr<qmv::Screen> owned(page);
    page->m_nFullScreen = 1;
    page->setTitle(QString::fromUtf8(shortcut.title));
    page->m_nPageID = 0;
    page->showType = 1;
    page->showWebView = true;
    page->showURLData = address;
    page->showSearchBar = false;
    page->showF9WebView = false;
    page->view();
    const bool homeRoot =
        navigation->rootScreen() && navigation->rootScreen()->inherits("QMVUINewHomePageViewController");
    navigation->push(std::move(owned), false);
    // The home page keeps its stack's bar hidden; the page needs it to go back.
    if (homeRoot)
        navigation->setNavigationBarHidden(false);
}

// Returns false whether or not the search could be made, so the field never starts editing.
bool QMVUIHomePageLeftView::searchBarShouldBeginEditing()
{
    auto query = QMVUIStockQuery::Make(QString::fromLatin1(QMVUIStockQuery::kNibDigits));
    if (!query)
        return false;
    query->view()->setBackgroundColor(Qt::white);
    query->m_bInfoType = true;
    query->needCancelButton = false;
    query->delegate = this;
    QRect anchor = m_search ? m_search->geometry() : kSearchRect;
    // Only the left edge moves and the width stays: an anchor at x 1000 goes to 935, the usual one
    // at 30 is untouched.
    if (anchor.x() > kAnchorRightLimit)
        anchor.moveLeft(kAnchorRightLimit);
    // Kept because query is empty after the move; the panel still owns the screen, so the pointer
    // holds for the line after the call.
    QMVUIStockQuery* shown = query.get();
    PopViewController(std::move(query), anchor, 1);
    shown->m_rcFrom = anchor;
    return false;
}

// Moves the screen out of the caller's pointer, which is empty afterwards.
bool QMVUIHomePageLeftView::PopSearchViewController(std::unique_ptr<qmv::Screen>& screen, const QRect& rect, int type)
{
    PopViewController(std::move(screen), rect, type);
    return true;
}

void QMVUIHomePageLeftView::PopViewController(std::unique_ptr<qmv::Screen> screen, const QRect& rect, int)
{
    // Checked before ClosePopover, so a null screen leaves an open pop-over as it is.
    if (!screen)
        return;
    ClosePopover();
    QWidget* canvas = qmv::Overlay::canvasOf(this);
    // Turns panel coordinates into canvas ones: with the panel at (20, 60) on the canvas, a corner
    // at (30, 150) becomes (50, 210). mapTo needs the canvas to be an ancestor of the panel.
    const QRect anchor(mapTo(canvas, rect.topLeft()), rect.size());
    qmv::View* content = screen->view();
    m_popoverScreen = std::move(screen);
    auto* popover = new qmv::Popover(this, content, anchor, true);
    // Looks up the screen when called rather than capturing it, so it finds null once ClosePopover
    // has moved the screen out. Dismissal is always allowed; a search just has its text cleared
    // first.
    popover->shouldDismiss = [this]
    {
        if (auto* search = dynamic_cast<QMVUISearchClearable*>(m_popoverScreen.get()))
            search->didClearText();
        return true;
    };
    connect(popover, &qmv::Popover::dismissed, this,
            [this, popover]
            {
                // A late signal from an older pop-over must not close the one that has replaced
                // it.
                if (popover == m_popover)
                    ClosePopover();
            });
    m_popover = popover;
    m_popoverScreen->sendAppear(true);
}

// Ignores both arguments; hideKeyboard and OnSelectStock use it just to close the pop-over.
void QMVUIHomePageLeftView::PushViewController(qmv::Screen*, int)
{
    ClosePopover();
}

void QMVUIHomePageLeftView::ClosePopover()
{
    // Moved out first, so a nested call during the steps below finds no screen and cannot send it
    // away or delete it twice.
    std::unique_ptr<qmv::Screen> screen = std::move(m_popoverScreen);
    if (screen)
    {
        screen->sendDisappear(false);
        if (screen->isViewLoaded())
        {
            screen->view()->hide();
            // A Qt parent deletes its children, so the view leaves its parent before the pop-over
            // closes and stays with its screen.
            screen->view()->setParent(nullptr);
        }
    }
    if (m_popover)
        m_popover->close();
    m_popover = nullptr;
    if (screen)
        screen.release()->deleteLater();
}

void QMVUIHomePageLeftView::OnSelectStock(const StockUserInfo* stock)
{
    if (!stock)
        return;
    // Copied before the tab changes and the pop-over closes, so nothing below depends on the
    // caller's record.
    const StockUserInfo chosen = *stock;
    // Without the watch-list tab the choice is dropped and the pop-over stays open.
    if (!QMVHomeTabs::HaveTab(QMVHomeTabs::kUserStock))
        return;
    QMVHomeTabs::OpenUserStock(chosen);
    if (m_search)
        m_search->clear();
    PushViewController(nullptr, 0);
}

void QMVUIHomePageLeftView::SetFieldTextValue(const QString& text)
{
    if (m_search)
        m_search->setText(text);
}
