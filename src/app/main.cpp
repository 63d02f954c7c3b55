// qmv: the desktop trading client.
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Theme.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QScreen>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

QString defaultDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/qmv");
}

// The window is laid out in 1024 x 768 points; on a display that is much
// larger or smaller, the whole process is started again scaled to fit.
void rescaleToDisplay(char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") || QGuiApplication::platformName() == "offscreen")
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const qreal scale = qmv::Window::fitScale(screen->availableSize() - QSize(0, 40)); // room for the title bar
    if (scale == 1.0)
        return;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    ::execv("/proc/self/exe", argv);
}

// SIGTERM and SIGINT end the event loop, so that the client closes as it
// does from its window: the traffic total is kept and the lock released.
int g_quitPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_quitPipe[1], &byte, 1);
}

void quitOnTerminationSignals(QObject* owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// What the command line asks for. `exitStatus` is set where the command is
// answered without starting the client (help, version, a wrong option).
struct StartOptions
{
    QString dataFolder;
    std::optional<QString> bundle;
    std::optional<int> exitStatus;
};

void printHelp(const QCommandLineParser& options, const QCommandLineOption& dataDir, const QCommandLineOption& bundle)
{
    std::printf("Usage: qmv [--data-dir DIR] [--bundle DIR]\n\n%s\n\n"
                "  -h, --help        Show this help.\n"
                "  -v, --version     Show the version.\n"
                "  --data-dir DIR    %s\n"
                "  --bundle DIR      %s\n",
                qPrintable(options.applicationDescription()), qPrintable(dataDir.description()),
                qPrintable(bundle.description()));
}

// Parsed before the application exists, so that --help and --version work without a display.
StartOptions parseCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("QMV: quotes and trading for the Chinese securities markets."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keep settings, watch lists and market tables in DIR (default: %1).").arg(defaultDataFolder()),
        QStringLiteral("DIR"));
    const QCommandLineOption bundle(QStringLiteral("bundle"),
                                    QStringLiteral("Files in DIR take the place of the built-in configuration and "
                                                   "artwork."),
                                    QStringLiteral("DIR"));
    options.addOptions({help, version, dataDir, bundle});
    StartOptions start;
    if (!options.parse(arguments))
    {
        std::fprintf(stderr, "qmv: %s\nTry qmv --help.\n", qPrintable(options.errorText()));
        start.exitStatus = 2;
    }
    else if (options.isSet(help))
    {
        printHelp(options, dataDir, bundle);
        start.exitStatus = 0;
    }
    else if (options.isSet(version))
    {
        std::printf("qmv %s\n", QMV_VERSION);
        start.exitStatus = 0;
    }
    else
    {
        start.dataFolder = options.isSet(dataDir) ? options.value(dataDir) : defaultDataFolder();
        if (options.isSet(bundle))
            start.bundle = options.value(bundle);
    }
    return start;
}

bool hasDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    {
        std::fprintf(stderr,
                     "qmv: there is no display (set DISPLAY, or QT_QPA_PLATFORM=offscreen to run off screen)\n");
        return false;
    }
    return true;
}

// Makes the data folder and takes its lock; none where either fails.
std::unique_ptr<QLockFile> openDataFolder(const QString& folder)
{
    if (!QMVCMacFilePath::SetDataFolder(folder))
    {
        std::fprintf(stderr, "qmv: cannot create the data folder %s\n", qPrintable(folder));
        return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/qmv.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
    {
        std::fprintf(stderr, "qmv: another qmv is already running with the data folder %s\n", qPrintable(folder));
        return nullptr;
    }
    return lock;
}

bool overlayBundle(const std::optional<QString>& given)
{
    if (!given)
        return true;
    const QString overlay = QFileInfo(*given).absoluteFilePath();
    if (!QFileInfo(overlay).isDir())
    {
        std::fprintf(stderr, "qmv: the bundle folder %s does not exist\n", qPrintable(overlay));
        return false;
    }
    qmv::Bundle::setOverlay(overlay);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const StartOptions start = parseCommandLine(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    if (!hasDisplay())
        return 1;

    qmv::prepareProcess();
    qmv::Application app(argc, argv);
    // The desktop entry's name and icon, for the task bar and the window list.
    QGuiApplication::setDesktopFileName(QStringLiteral("qmv"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/qmv.svg")));
    rescaleToDisplay(argv);
    const QString folder = QFileInfo(start.dataFolder).absoluteFilePath();
    const std::unique_ptr<QLockFile> lock = openDataFolder(folder);
    if (!lock || !overlayBundle(start.bundle))
        return 1;
    qmv::UserDefaults::open(folder + QStringLiteral("/UserDefaults.ini"));
    qmv::CrashHandler::install();
    qmv::Theme::apply(qmv::Theme::Kind::Dark);

    qmv::Window window;
    VelmoAppDelegate delegate;
    delegate.didFinishLaunchingWithOptions(&window);
    window.show();
    quitOnTerminationSignals(&app);
    // The delegate, going first, ends the run: the traffic total is kept and
    // the links are closed while the window still stands.
    return app.exec();
}
