/*
 * Shows web pages through Qt WebEngine when the build has it, and otherwise offers the same
 * methods with loads that fail. In the first case an Engine, made on first need, holds the browser
 * widget as a child filling the view, and its WebPage passes navigation requests and script
 * dialogs to the delegate. Load signals come back through reportStart() and reportFinish(), which
 * keep m_loading and tell the delegate. In the second case, failures and empty script results are
 * delivered from the event loop, so callers see them arrive after their call has returned, as they
 * would with an engine.
 */
#include "platform/WebView.h"

#include "platform/Alert.h"
#include "platform/Window.h"

#include <QTimer>

#ifdef QMV_HAVE_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#endif

namespace qmv
{

void WebViewDelegate::scriptAlert(WebView* view, const QString& message)
{
    // Without a window the message is shown over the web view itself.
    QWidget* host = Window::instance() ? static_cast<QWidget*>(Window::instance()) : view;
    // Untitled, with the page's message and one button.
    Alert::show(host, QString(), message, {QStringLiteral("好")});
}

#ifdef QMV_HAVE_WEBENGINE

class WebPage : public QWebEnginePage
{
public:
    WebPage(WebView* owner, QObject* parent)
        : QWebEnginePage(parent)
        , m_owner(owner)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // Loads in subframes go ahead without asking, as does everything while no delegate is set;
        // the delegate decides only about the main frame.
        if (!isMainFrame || !m_owner || !m_owner->m_delegate)
            return true;
        return m_owner->m_delegate->shouldStartLoad(m_owner, url, kind(type));
    }
    void javaScriptAlert(const QUrl&, const QString& message) override
    {
        // With no delegate set, a temporary one supplies the default message, so a page's alert()
        // is still shown.
        if (m_owner && m_owner->m_delegate)
            m_owner->m_delegate->scriptAlert(m_owner, message);
        else if (m_owner)
            WebViewDelegate().scriptAlert(m_owner, message);
    }
    bool javaScriptConfirm(const QUrl&, const QString& message) override
    {
        // Without a delegate the page gets false, as if the user had cancelled.
        return m_owner && m_owner->m_delegate && m_owner->m_delegate->scriptConfirm(m_owner, message);
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }

private:
    // The return type is written with qmv:: because inside this class the plain name means the
    // enumeration of QWebEnginePage. Kinds without a case of their own, such as typed addresses
    // and redirects, count as Other; FormResubmitted is never reported from here.
    static qmv::NavigationType kind(QWebEnginePage::NavigationType type)
    {
        switch (type)
        {
        case NavigationTypeLinkClicked:
            return qmv::NavigationType::LinkClicked;
        case NavigationTypeFormSubmitted:
            return qmv::NavigationType::FormSubmitted;
        case NavigationTypeBackForward:
            return qmv::NavigationType::BackForward;
        case NavigationTypeReload:
            return qmv::NavigationType::Reload;
        default:
            return qmv::NavigationType::Other;
        }
    }

    QPointer<WebView> m_owner;
};

class WebView::Engine
{
public:
    explicit Engine(WebView* owner)
        : view(new QWebEngineView(owner))
    {
        // The page is a child of the browser widget and is deleted with it.
        auto* page = new WebPage(owner, view);
        auto* settings = page->settings();
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        view->setPage(page);
        // The owner is the context of both connections: that is what lets the destructor cut them
        // by naming it as the receiver.
        QObject::connect(view, &QWebEngineView::loadStarted, owner, [owner] { owner->reportStart(); });
        QObject::connect(view, &QWebEngineView::loadFinished, owner, [owner](bool ok) { owner->reportFinish(ok); });
        // Layouts done before the engine existed did not reach this widget, so it takes the
        // owner's present size here.
        view->setGeometry(owner->rect());
        view->show();
    }
    QWebEngineView* view;
};

bool WebView::isAvailable()
{
    return true;
}

#else

class WebView::Engine
{
};

bool WebView::isAvailable()
{
    return false;
}

#endif

WebView::WebView(QWidget* parent)
    : View(parent)
{
}

WebView::~WebView()
{
#ifdef QMV_HAVE_WEBENGINE
    // The engine's view goes while this is still a web view: a load that it
    // ends on its way out must not reach an owner half torn down, nor a
    // script's answer one who asked before.
    m_closing = true;
    if (m_engine)
    {
        // Engine holds a plain pointer and deletes nothing itself. The connections are cut before
        // the widget is deleted, so no load signal reaches the delegate from here on.
        QObject::disconnect(m_engine->view, nullptr, this, nullptr);
        delete m_engine->view;
    }
#endif
}

WebView::Engine& WebView::engine()
{
    // Only load(), loadHtml() and runScript() come here and so start the engine. The other methods
    // test m_engine themselves and, before that, do nothing or answer false or an empty address.
    if (!m_engine)
        m_engine = std::make_unique<Engine>(this);
    return *m_engine;
}

void WebView::reportStart()
{
    // Set before the delegate is told, so that isLoading() is already right inside its callback;
    // reportFinish() does the same.
    m_loading = true;
    if (m_delegate)
        m_delegate->didStartLoad(this);
}

void WebView::reportFinish(bool ok)
{
    m_loading = false;
    if (!m_delegate)
        return;
    if (ok)
        m_delegate->didFinishLoad(this);
    else
        m_delegate->didFailLoad(this, QStringLiteral("the page could not be loaded"));
}

#ifdef QMV_HAVE_WEBENGINE

void WebView::load(const QUrl& url)
{
    engine().view->load(url);
}

void WebView::loadHtml(const QString& html, const QUrl& baseUrl)
{
    engine().view->setHtml(html, baseUrl);
}

void WebView::goBack()
{
    if (m_engine)
        m_engine->view->back();
}

bool WebView::canGoBack() const
{
    return m_engine && m_engine->view->history()->canGoBack();
}

void WebView::goForward()
{
    if (m_engine)
        m_engine->view->forward();
}

bool WebView::canGoForward() const
{
    return m_engine && m_engine->view->history()->canGoForward();
}

void WebView::stop()
{
    if (m_engine)
        m_engine->view->stop();
}

void WebView::reload()
{
    if (m_engine)
        m_engine->view->reload();
}

QUrl WebView::url() const
{
    return m_engine ? m_engine->view->url() : QUrl();
}

void WebView::runScript(const QString& script, std::function<void(const QVariant&)> done)
{
    QPointer<WebView> guard(this);
    engine().view->page()->runJavaScript(script,
                                         [guard, done = std::move(done)](const QVariant& result)
                                         {
                                             // The answer may arrive when the view is gone or
                                             // being destroyed; done is then dropped without a
                                             // call. An empty done is allowed.
                                             if (guard && !guard->m_closing && done)
                                                 done(result);
                                         });
}

void WebView::layoutSubviews()
{
    if (m_engine)
        m_engine->view->setGeometry(rect());
}

#else

void WebView::load(const QUrl&)
{
    // The failure is reported once load() has returned, to the delegate set at that moment. The
    // timer is bound to this view, so nothing is reported if the view is deleted first. No
    // didStartLoad comes before it.
    QTimer::singleShot(0, this, [this] { reportFinish(false); });
}

void WebView::loadHtml(const QString&, const QUrl&)
{
    load({});
}

void WebView::goBack() {}

bool WebView::canGoBack() const
{
    return false;
}

void WebView::goForward() {}

bool WebView::canGoForward() const
{
    return false;
}

void WebView::stop() {}

void WebView::reload() {}

QUrl WebView::url() const
{
    return {};
}

void WebView::runScript(const QString&, std::function<void(const QVariant&)> done)
{
    QPointer<WebView> guard(this);
    QTimer::singleShot(0, this,
                       [guard, done = std::move(done)]
                       {
                           // done still gets its one call, with an invalid QVariant, so a caller
                           // waiting for the result can go on.
                           if (guard && done)
                               done({});
                       });
}

void WebView::layoutSubviews() {}

#endif

} // namespace qmv
