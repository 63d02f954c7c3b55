// The reference of the launch and memory benchmarks: the client's window,
// empty, in a program linked to the same libraries. It says "shown" once the
// window is on show and "painted" once its first paint pass is over, then
// ends; with --rss it says "rss KIB", its resident memory, after that first
// paint instead.
#include "ProcessMemory.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Theme.h"
#include "platform/View.h"
#include "platform/Window.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

// Ends the program after the first paint of the watched widget, once that
// paint pass is over, saying "painted" or its resident memory.
class AfterFirstPaint : public QObject
{
public:
    explicit AfterFirstPaint(bool rss)
        : m_rss(rss)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen)
        {
            m_seen = true;
            QMetaObject::invokeMethod(
                this,
                [rss = m_rss]
                {
                    if (rss)
                        std::printf("rss %ld\n", ResidentKiB());
                    else
                        std::printf("painted\n");
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_rss;
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool rss = argc > 1 && std::strcmp(argv[1], "--rss") == 0;
    qmv::prepareProcess();
    qmv::Application app(argc, argv);
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
    qmv::Window window;
    window.setRootScreen(std::make_unique<qmv::Screen>());
    AfterFirstPaint painted(rss);
    window.canvas()->installEventFilter(&painted);
    window.show();
    QTimer::singleShot(0, &app,
                       []
                       {
                           std::printf("shown\n");
                           std::fflush(stdout);
                       });
    return app.exec();
}
