#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace qmv
{

// Settings the process needs before the application object exists: shared
// GL contexts for the web view, and its sandbox off only when running as root
// (where it cannot start). Call first thing in main.
void prepareProcess();

// The application object. An exception that escapes an event handler is
// caught here and reported to the crash handler instead of ending the process.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// What happens when an exception escapes an event: by default an alert with
// the message and the buttons "Continue" (index 0, the default) and "Quit"
// (index 1) over the window. The event loop keeps running meanwhile; "Quit"
// ends it with exit code 1.
class CrashHandler
{
public:
    // Presents the failure; answer(quit) is called with the user's choice.
    using Presenter = std::function<void(const QString& message, std::function<void(bool quit)> answer)>;

    static void install();
    static bool isInstalled();
    // Replaces the presentation (tests answer at once).
    static void setPresenter(Presenter presenter);
    // Reports a failure; repeated reports while one is on show are dropped.
    static void report(const QString& message);
    static int reportCount();
};

} // namespace qmv
