// The reference of the launch benchmark: the client's window, empty, in a
// program linked to the same libraries. It says "shown" once the window is
// on show and ends.
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Theme.h"
#include "platform/Window.h"

#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    qmv::prepareProcess();
    qmv::Application app(argc, argv);
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
    qmv::Window window;
    window.setRootScreen(std::make_unique<qmv::Screen>());
    window.show();
    QTimer::singleShot(0, &app,
                       [&app]
                       {
                           std::printf("shown\n");
                           std::fflush(stdout);
                           app.quit();
                       });
    return app.exec();
}
