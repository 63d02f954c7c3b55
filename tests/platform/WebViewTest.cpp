#include "platform/WebView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <memory>

namespace
{

bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(60000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

struct Recorder : qmv::WebViewDelegate
{
    std::vector<QString> events;
    QStringList alerts;
    bool vetoOthers = false;
    bool shouldStartLoad(qmv::WebView*, const QUrl& url, qmv::NavigationType) override
    {
        events.push_back("ask " + url.scheme());
        return !vetoOthers;
    }
    void didStartLoad(qmv::WebView*) override { events.push_back("start"); }
    void didFinishLoad(qmv::WebView*) override { events.push_back("finish"); }
    void didFailLoad(qmv::WebView*, const QString&) override { events.push_back("fail"); }
    void scriptAlert(qmv::WebView*, const QString& message) override { alerts.append(message); }
    bool scriptConfirm(qmv::WebView*, const QString& message) override { return message == "yes?"; }
};

} // namespace

#if defined(QMV_HAVE_WEBENGINE)
TEST(WebView, LoadsReportsAndAnswersScript)
{
    Recorder recorder;
    qmv::WebView view;
    view.setDelegate(&recorder);
    view.setFrame(QRect(0, 0, 400, 300));
    view.show();
    view.loadHtml(QStringLiteral("<html><body><script>alert('提示'); document.title = confirm('yes?') + ',' + "
                                 "confirm('no?');</script></body></html>"));
    ASSERT_TRUE(waitFor([&] { return !recorder.events.empty() && recorder.events.back() == "finish"; }));
    EXPECT_EQ(recorder.alerts, QStringList{"提示"});
    QVariant title;
    view.runScript("document.title", [&](const QVariant& v) { title = v; });
    ASSERT_TRUE(waitFor([&] { return title.isValid(); }));
    EXPECT_EQ(title.toString(), "true,false");

    recorder.events.clear();
    recorder.vetoOthers = true;
    view.load(QUrl("http://127.0.0.1:1/never"));
    ASSERT_TRUE(waitFor([&] { return !recorder.events.empty(); }));
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(recorder.events.front(), "ask http");
    view.setDelegate(nullptr);
}

TEST(WebView, AScriptAskedBeforeTheViewGoesGetsNoAnswer)
{
    auto answered = std::make_shared<bool>(false);
    {
        qmv::WebView view;
        view.setFrame(QRect(0, 0, 200, 100));
        view.show();
        view.loadHtml(QStringLiteral("<html><body></body></html>"));
        view.runScript(QStringLiteral("1 + 1"), [answered](const QVariant&) { *answered = true; });
    }
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(*answered);
}
#endif

#if defined(__SANITIZE_ADDRESS__)
// The web engine's own code frees some objects through a base of another
// size; that is not this program's fault and would stop every web test.
extern "C" const char* __asan_default_options()
{
    // Full stacks, so that the suppressions below can see which library made
    // an allocation (Qt is built without frame pointers).
    return "new_delete_type_mismatch=0:fast_unwind_on_malloc=0";
}

// Nor are the allocations that it and the font library keep until exit, or
// those of a network request aborted just before the program ends, which the
// network library's own thread frees after the test has finished.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libQt6Network.so\n";
}
#endif
