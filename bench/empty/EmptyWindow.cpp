// The reference of the launch and memory benchmarks: the client's window,
// empty, in a program linked to the same libraries. It says "shown" once the
// window is on show and ends; with --rss it waits for the window's first
// paint and says "rss KIB", its resident memory, before it ends.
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

// Ends the program after the first paint of the watched widget, once the
// event loop is idle again.
class AfterFirstPaint : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen)
        {
            m_seen = true;
            QTimer::singleShot(0, this,
                               []
                               {
                                   std::printf("rss %ld\n", ResidentKiB());
                                   std::fflush(stdout);
                                   QCoreApplication::quit();
                               });
        }
        return false;
    }

private:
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
    AfterFirstPaint painted;
    if (rss)
        window.canvas()->installEventFilter(&painted);
    window.show();
    QTimer::singleShot(0, &app,
                       [&app, rss]
                       {
                           std::printf("shown\n");
                           std::fflush(stdout);
                           if (!rss)
                               app.quit();
                       });
    return app.exec();
}
