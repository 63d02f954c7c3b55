/*
 * Keeps the event loop running when an event handler throws. Once the crash handler is installed,
 * notify() catches the exception and passes its text to report(), which logs it and presents it
 * unless an earlier report is still unanswered. The file's globals hold this state, and a
 * presenter must call its answer function before another report can be shown.
 */
#include "platform/Application.h"

#include "platform/Alert.h"
#include "platform/Window.h"

#include <QPointer>

#include <unistd.h>

namespace qmv
{
namespace
{

bool g_installed = false;
bool g_showing = false;
int g_reports = 0;
CrashHandler::Presenter g_presenter;

void presentInWindow(const QString& message, std::function<void(bool)> answer)
{
    Window* window = Window::instance();
    // With no window there is nobody to ask, so the answer is to continue; giving it also releases
    // g_showing.
    if (!window)
    {
        qCritical("unhandled exception: %s", qPrintable(message));
        answer(false);
        return;
    }
    Alert::show(window, QStringLiteral("系统提示"), message, {QStringLiteral("Continue"), QStringLiteral("Quit")},
                [answer = std::move(answer)](int index) { answer(index == 1); });
}

} // namespace

void prepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Both variables are set only when unset or empty, so a value given by the user wins.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Off screen there is no GPU to share: let the web engine draw in software.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("qmv"));
    setApplicationVersion(QStringLiteral(QMV_VERSION));
    setOrganizationName(QStringLiteral("qmv"));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Until install() is called, exceptions pass through as in a plain QApplication.
    if (!CrashHandler::isInstalled())
        return QApplication::notify(receiver, event);
    try
    {
        return QApplication::notify(receiver, event);
    }
    catch (const std::exception& error)
    {
        CrashHandler::report(QString::fromUtf8(error.what()));
    }
    catch (...)
    {
        CrashHandler::report(QStringLiteral("unknown exception"));
    }
    return false;
}

void CrashHandler::install()
{
    g_installed = true;
}

bool CrashHandler::isInstalled()
{
    return g_installed;
}

void CrashHandler::setPresenter(Presenter presenter)
{
    g_presenter = std::move(presenter);
}

int CrashHandler::reportCount()
{
    return g_reports;
}

void CrashHandler::report(const QString& message)
{
    // Counting and logging come before the test, so reports that are not shown still leave a
    // trace.
    ++g_reports;
    qCritical("unhandled exception: %s", qPrintable(message));
    if (g_showing)
        return;
    // Set before presenting, because a presenter may answer at once. Set afterwards, the flag
    // would stay true and block later reports.
    g_showing = true;
    auto answer = [](bool quit)
    {
        g_showing = false;
        if (quit)
            QCoreApplication::exit(1);
    };
    if (g_presenter)
        g_presenter(message, answer);
    else
        presentInWindow(message, answer);
}

} // namespace qmv
