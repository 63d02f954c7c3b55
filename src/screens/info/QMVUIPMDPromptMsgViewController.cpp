#include "screens/info/QMVUIPMDPromptMsgViewController.h"

#include "foundation/QMVVugColor.h"
#include "platform/Alert.h"
#include "platform/Bundle.h"
#include "platform/Images.h"
#include "platform/Theme.h"
#include "platform/Window.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace
{
constexpr int kTextTop = 10;                  // the text view sits this far down the page
constexpr QRect kBackButton{-40, 10, 30, 20}; // x from the right edge
constexpr const char* kBackImage = "QMVInfoBack.png";

// A bare file name: no folder, nothing that climbs or names the current one.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// Links a page may open in itself: web addresses and the bundle's own pages,
// never a local file named by a page.
bool OpensInPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("qrc");
}

QWidget* AlertHost(QWidget* fallback)
{
    return qmv::Window::instance() ? static_cast<QWidget*>(qmv::Window::instance()) : fallback;
}

constexpr int kFontPixels = 20;

// White text of the page's size on its grey; the application's style sheet
// would otherwise give its own colours and size.
QString GroundSheet(const char* widget)
{
    return QStringLiteral("%1 { background: %2; color: white; border: none; font-size: %3px; }")
        .arg(QLatin1String(widget), colorByCOLORREF(QMVUIPMDPromptMsgViewController::kGround).name())
        .arg(kFontPixels);
}
} // namespace

QMVUIPMDPromptMsgViewController::QMVUIPMDPromptMsgViewController(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
    , m_pageLoad([this] { OnSendDataState(); }, [this] { OnRecvDataState(); })
{
}

QMVUIPMDPromptMsgViewController::~QMVUIPMDPromptMsgViewController()
{
    // A page closed while it loads gives back what it raised from the event
    // loop, with the screen's other starts (the base's release).
    if (uiWebView)
        uiWebView->setDelegate(nullptr);
}

std::unique_ptr<qmv::Screen> QMVUIPMDPromptMsgViewController::MakeMessagePage(const QString& text)
{
    std::unique_ptr<QMVUIPMDPromptMsgViewController> page(qmv::make<QMVUIPMDPromptMsgViewController>());
    page->showViewMsg(text, kShowText);
    return page;
}

void QMVUIPMDPromptMsgViewController::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    view()->setFrame(QRect(QPoint(0, 0), kPopoverSize));
    view()->setBackgroundColor(colorByCOLORREF(kGround));
}

void QMVUIPMDPromptMsgViewController::viewDidDisappear(bool animated)
{
    // The base lowers the overlay once as the page goes: the raise of a load
    // still running is the one it takes down.
    m_pageLoad.Dropped();
    QMVUIBaseIPadViewController::viewDidDisappear(animated);
}

void QMVUIPMDPromptMsgViewController::showViewMsg(const QString& msg, int type)
{
    switch (type)
    {
    case kShowText:
        showTextView(msg);
        break;
    case kShowWeb:
    case kShowHtmlFile:
        showWebView(msg, type);
        break;
    case kShowFile:
        showFileContent(msg);
        break;
    default:
        break;
    }
}

// Text forms.

void QMVUIPMDPromptMsgViewController::initWithTextView(const QString& text)
{
    showMessage = text;
}

void QMVUIPMDPromptMsgViewController::initWithFileContent(const QString& fileName)
{
    showMessage.clear();
    if (!IsPlainFileName(fileName))
        return;
    const QByteArray bytes = qmv::Bundle::read(QStringLiteral("config/") + fileName);
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return (c & 0x80) == 0; });
    if (ascii)
        showMessage = QString::fromLatin1(bytes);
}

void QMVUIPMDPromptMsgViewController::loadTextView()
{
    if (m_showTextView)
        return;
    qmv::View* page = view();
    auto* text = new QPlainTextEdit(page);
    text->setObjectName(QStringLiteral("qmvPromptText"));
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(qmv::Theme::font(kFontPixels));
    text->setStyleSheet(GroundSheet("QPlainTextEdit"));
    text->document()->setDocumentMargin(8);
    // Moved down from the page's frame; its foot stays inside the page, so
    // the last line is never cut off.
    const QRect bounds = page->rect();
    text->setGeometry(QRect(bounds.x(), bounds.y() + kTextTop, bounds.width(), bounds.height() - kTextTop));
    text->show();
    m_showTextView = text;
}

void QMVUIPMDPromptMsgViewController::showTextView(const QString& text)
{
    if (uiWebView)
        removeView(uiWebView);
    initWithTextView(text);
    loadTextView();
    m_showTextView->setPlainText(showMessage);
    m_showTextView->update();
}

void QMVUIPMDPromptMsgViewController::showFileContent(const QString& fileName)
{
    if (uiWebView)
        removeView(uiWebView);
    initWithFileContent(fileName);
    loadTextView();
    m_showTextView->setPlainText(showMessage);
    m_showTextView->update();
}

// Web forms.

void QMVUIPMDPromptMsgViewController::initWithWebView(const QString& string)
{
    webURL = string.isNull() ? QString(QLatin1String("")) : string;
}

QUrl QMVUIPMDPromptMsgViewController::BundlePageAddress(const QString& fileName)
{
    if (!IsPlainFileName(fileName))
        return {};
    const QString path = qmv::Bundle::path(QStringLiteral("html/") + fileName);
    if (path.isEmpty())
        return {};
    // Built-in pages live in the program's resources.
    if (path.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

void QMVUIPMDPromptMsgViewController::loadWebViewContent()
{
    if (uiWebView)
        return;
    qmv::View* page = view();
    auto* web = new qmv::WebView(page);
    web->setDelegate(this);
    web->setBackgroundColor(colorByCOLORREF(kGround));
    web->setFrame(page->rect());
    web->show();
    web->raise();
    uiWebView = web;
    SetRightButtonItem(QString(), page);
}

void QMVUIPMDPromptMsgViewController::SetRightButtonItem(const QString&, QWidget* view)
{
    if (!view)
        return;
    if (m_backButton)
        removeView(m_backButton);
    auto* back = new QPushButton(view);
    back->setObjectName(QStringLiteral("qmvPromptBack"));
    back->setFlat(true);
    back->setFocusPolicy(Qt::NoFocus);
    back->setCursor(Qt::PointingHandCursor);
    // A dark backing keeps the button in sight over white pages and the grey note alike.
    back->setStyleSheet(
        QStringLiteral("QPushButton { border: none; border-radius: 4px; background: rgba(0, 0, 0, 110); "
                       "padding: 0; min-height: 0; }"
                       "QPushButton:pressed { background: rgba(0, 0, 0, 170); }"));
    const QPixmap image = qmv::Images::pixmap(QString::fromLatin1(kBackImage));
    back->setIcon(QIcon(image));
    back->setIconSize(kBackButton.size());
    back->setMinimumSize(0, 0);
    back->setGeometry(view->width() + kBackButton.x(), kBackButton.y(), kBackButton.width(), kBackButton.height());
    connect(back, &QPushButton::clicked, this, &QMVUIPMDPromptMsgViewController::onGoBack);
    back->show();
    back->raise();
    m_backButton = back;
}

void QMVUIPMDPromptMsgViewController::showWebView(const QString& string, int type)
{
    if (m_showTextView)
        removeView(m_showTextView);
    initWithWebView(string);
    loadWebViewContent();
    HideLoadError();
    const QUrl address(webURL);
    if (type == kShowWeb && !webURL.isEmpty() && address.isValid() &&
        (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https")))
        uiWebView->load(address);
    else if (type == kShowHtmlFile && !webURL.isEmpty())
    {
        const QUrl page = BundlePageAddress(webURL);
        if (page.isEmpty())
            ShowLoadError(); // the bundle has no such page
        else
            uiWebView->load(page);
    }
    else
        qmv::Alert::show(AlertHost(view()), QString::fromUtf8(kWarnTitle), QString::fromUtf8(kWarnMessage),
                         {QStringLiteral("OK")});
    uiWebView->update();
}

void QMVUIPMDPromptMsgViewController::onGoBack()
{
    if (uiWebView && uiWebView->canGoBack())
        uiWebView->goBack();
}

void QMVUIPMDPromptMsgViewController::onGoForward()
{
    if (uiWebView && uiWebView->canGoForward())
        uiWebView->goForward();
}

void QMVUIPMDPromptMsgViewController::onReload()
{
    if (uiWebView && !uiWebView->isLoading())
        uiWebView->reload();
}

void QMVUIPMDPromptMsgViewController::removeView(QWidget* gone)
{
    if (!gone)
        return;
    if (gone == uiWebView.data())
    {
        // The back button and the failure note belong to the web form.
        uiWebView->setDelegate(nullptr);
        EndLoadBusy();
        uiWebView = nullptr;
        removeView(m_backButton);
        removeView(m_loadError);
    }
    // Cleared at once: a form shown again makes its view anew.
    if (gone == m_showTextView.data())
        m_showTextView = nullptr;
    if (gone == m_backButton.data())
        m_backButton = nullptr;
    if (gone == m_loadError.data())
        m_loadError = nullptr;
    gone->hide();
    gone->setParent(nullptr);
    gone->deleteLater();
}

QPlainTextEdit* QMVUIPMDPromptMsgViewController::textView() const
{
    return m_showTextView;
}

QPushButton* QMVUIPMDPromptMsgViewController::backButton() const
{
    return m_backButton;
}

bool QMVUIPMDPromptMsgViewController::isLoadFailed() const
{
    return m_loadError && !m_loadError->isHidden();
}

void QMVUIPMDPromptMsgViewController::ShowLoadError()
{
    if (!uiWebView)
        return;
    if (!m_loadError)
    {
        auto* note = new QLabel(view());
        note->setObjectName(QStringLiteral("qmvPromptLoadError"));
        note->setTextFormat(Qt::PlainText);
        note->setAlignment(Qt::AlignCenter);
        note->setFont(qmv::Theme::font(kFontPixels));
        note->setStyleSheet(GroundSheet("QLabel"));
        note->setText(QString::fromUtf8(kLoadError));
        m_loadError = note;
    }
    m_loadError->setGeometry(uiWebView->geometry());
    m_loadError->show();
    m_loadError->raise();
    if (m_backButton)
        m_backButton->raise();
}

void QMVUIPMDPromptMsgViewController::HideLoadError()
{
    if (m_loadError)
        m_loadError->hide();
}

void QMVUIPMDPromptMsgViewController::EndLoadBusy()
{
    m_pageLoad.Ended();
}

// WebViewDelegate

bool QMVUIPMDPromptMsgViewController::shouldStartLoad(qmv::WebView* view, const QUrl& url, qmv::NavigationType type)
{
    if (type != qmv::NavigationType::LinkClicked)
        return true;
    // Every link opens in this page itself.
    if (view && OpensInPage(url))
        view->load(url);
    return false;
}

void QMVUIPMDPromptMsgViewController::didStartLoad(qmv::WebView* view)
{
    if (view != uiWebView.data())
        return;
    HideLoadError();
    // A load whose overlay was tapped away or replaced meanwhile raises it
    // again.
    m_pageLoad.Started();
}

void QMVUIPMDPromptMsgViewController::didFinishLoad(qmv::WebView* view)
{
    if (view != uiWebView.data())
        return;
    EndLoadBusy();
    HideLoadError();
}

void QMVUIPMDPromptMsgViewController::didFailLoad(qmv::WebView* view, const QString&)
{
    if (view != uiWebView.data())
        return;
    EndLoadBusy();
    ShowLoadError();
}

void QMVUIPMDPromptMsgViewController::scriptAlert(qmv::WebView* view, const QString& message)
{
    qmv::Alert::show(AlertHost(view), QString(), message, {QStringLiteral("好")});
}
