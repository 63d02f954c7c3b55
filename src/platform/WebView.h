#pragma once

#include "platform/View.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

namespace qmv
{

class WebView;

// How a page load began, in the numbering the screens use.
enum class NavigationType
{
    LinkClicked = 0,
    FormSubmitted = 1,
    BackForward = 2,
    Reload = 3,
    FormResubmitted = 4,
    Other = 5,
};

// What a web view asks of its owner; every operation is optional.
class WebViewDelegate
{
public:
    virtual ~WebViewDelegate() = default;
    // False stops the load before it starts.
    virtual bool shouldStartLoad(WebView*, const QUrl&, NavigationType) { return true; }
    virtual void didStartLoad(WebView*) {}
    virtual void didFinishLoad(WebView*) {}
    virtual void didFailLoad(WebView*, const QString& /*error*/) {}
    // A page's alert(); the default shows it in a message over the window.
    virtual void scriptAlert(WebView* view, const QString& message);
    // A page's confirm(): the page waits for this answer, so it must come at once.
    virtual bool scriptConfirm(WebView*, const QString& /*message*/) { return false; }
};

// A remote web page, PDF documents included. The web engine is started when
// the first page is loaded, not before.
class WebView : public View
{
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // Whether this build can show web pages at all.
    static bool isAvailable();

    // The delegate must outlive the view or be cleared first.
    void setDelegate(WebViewDelegate* delegate) { m_delegate = delegate; }

    void load(const QUrl& url);
    void loadHtml(const QString& html, const QUrl& baseUrl = {});
    void goBack();
    bool canGoBack() const;
    void goForward();
    bool canGoForward() const;
    void stop();
    void reload();
    QUrl url() const;
    bool isLoading() const { return m_loading; }
    // Runs script in the page; done gets its result from the event loop.
    void runScript(const QString& script, std::function<void(const QVariant&)> done = {});

    void layoutSubviews() override;

private:
    class Engine;
    Engine& engine();
    void reportStart();
    void reportFinish(bool ok);

    std::unique_ptr<Engine> m_engine;
    WebViewDelegate* m_delegate = nullptr;
    bool m_loading = false;
    // Set when the view goes: scripts still waiting get no answer.
    bool m_closing = false;

    friend class WebPage;
};

} // namespace qmv
