// Saves generations of every stored file.
//   qmv_save_loop DATA_FOLDER FIRST_GENERATION
//     saves one generation after another until killed, printing "ready" once
//     the first is written;
//   qmv_save_loop DATA_FOLDER GENERATION --full-disk
//     saves the generation with the file size limited to a few bytes, as on a
//     full disk, prints whether each file was saved ("0" or "1" each), waits
//     for a line on its input, then saves the next generation with room again
//     and prints the same.
#include "foundation/QMVCDisStyleObj.h"
#include "save_loop/StoredGenerations.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace
{
void Print(const std::vector<bool>& saved)
{
    for (const bool one : saved)
        std::fputs(one ? "1" : "0", stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

int FullDisk(int32_t generation)
{
    // Bytes: room for the small lock files of the settings, less than any
    // stored file.
    constexpr rlim_t kRoom = 1024;
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{kRoom, room.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &full) != 0)
        return 1;
    Print(saveloop::Save(generation));
    QMVCMacFilePath::WriteLog(QStringLiteral("generation %1").arg(generation));
    char line[8];
    if (!std::fgets(line, sizeof(line), stdin) || setrlimit(RLIMIT_FSIZE, &room) != 0)
        return 1;
    Print(saveloop::Save(generation + 1));
    QMVCMacFilePath::WriteLog(QStringLiteral("generation %1").arg(generation + 1));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int32_t first = 0;
    if (argc < 3 || !qmv::ParseInt(argv[2], first) || first < 0)
    {
        std::fputs("usage: qmv_save_loop DATA_FOLDER GENERATION [--full-disk]\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QMVCMacFilePath::SetDataFolder(folder))
        return 1;
    qmv::UserDefaults::open(folder + QStringLiteral("/UserDefaults.ini"));
    g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
    g_pDefStyle->m_nDebugInfo = 1;
    if (argc > 3 && std::strcmp(argv[3], "--full-disk") == 0)
        return FullDisk(first);
    for (int32_t generation = first;; ++generation)
    {
        saveloop::Save(generation);
        QMVCMacFilePath::WriteLog(QStringLiteral("generation %1").arg(generation));
        if (generation == first)
        {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
