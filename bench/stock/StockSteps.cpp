// The subject of the memory benchmarks: the client, started as qmv starts it,
// on a data folder and bundle, opens the watch-list tab and waits for the
// stock beside the list to show its intraday chart; it then prints
// "shown KIB", its resident memory. Given a file of securities (one
// "market-type code" a line), it then shows each in turn as the stock beside
// the list, waiting each time for that stock's intraday chart, and prints
// "step N KIB" after each step named on the command line. It prints "done"
// and ends; "failed TEXT" when it could not get there.
//
//   qmv-stock-steps DATA BUNDLE [STOCKS STEP...]
#include "ProcessMemory.h"
#include "app/QMVUIBaseTabBarViewController.h"
#include "app/VelmoAppDelegate.h"
#include "foundation/QMVCMacFilePath.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Theme.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"
#include "quote/charts/QMVCFenshiAnalysis.h"
#include "quote/core/QMVCDealInitStock.h"
#include "quote/core/QMVCFenShiObj.h"
#include "quote/core/QMVCMsgWnd.h"
#include "screens/report/QMVUIReportStockViewController.h"
#include "ui/QMVUIGlobals.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

namespace
{

constexpr int kBoundMs = 60000;

void Say(const char* what, long value = -1)
{
    if (value >= 0)
        std::printf("%s %ld\n", what, value);
    else
        std::printf("%s\n", what);
    std::fflush(stdout);
}

QMVUIReportStockViewController* Screen()
{
    return qobject_cast<QMVUIReportStockViewController*>(g_pCurrentShowVC.data());
}

// Whether the stock beside the list shows the intraday chart of the stock.
bool ChartOf(const StockUserInfo& stock)
{
    QMVUIReportStockViewController* screen = Screen();
    QMVUIStockDisplayView* view = screen ? screen->m_pStockView() : nullptr;
    QMVUIBaseHQView* main = view ? view->hqViewMain.data() : nullptr;
    QMVCMsgWnd* window = main ? main->GetMsgWnd() : nullptr;
    const auto* page = window ? window->GetFenShiObj()->PageAs<QMVCFenshiAnalysis>(QMVPageRole::FenShi) : nullptr;
    return page && QMVComCodeInfo(&page->m_stockInfo.m_ciStockCode, &stock.m_ciStockCode) == 0 && page->m_nValueNum > 0;
}

std::vector<StockUserInfo> ReadStocks(const QString& path)
{
    std::vector<StockUserInfo> stocks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stocks;
    while (!file.atEnd())
    {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() != 2 || !g_pDealInitStock)
            continue;
        CodeInfo code{};
        code.m_cCodeType = uint16_t(fields[0].toUInt());
        SetCodeText(code, fields[1].toStdString());
        const StockInitInfo* info = g_pDealInitStock->GetStockInitInfo(code);
        if (!info)
            continue;
        StockUserInfo stock{};
        stock.m_ciStockCode = code;
        std::memcpy(stock.m_cStockName, info->m_cStockName, sizeof(stock.m_cStockName));
        stock.m_lPrevClose = info->m_lPrevClose;
        stocks.push_back(stock);
    }
    return stocks;
}

// Runs the steps one after another from the event loop, each when its
// condition holds.
class Driver : public QObject
{
public:
    Driver(QString stocksFile, std::set<int> marks)
        : m_stocksFile(std::move(stocksFile))
        , m_marks(std::move(marks))
    {
        m_clock.start();
        m_poll.setInterval(1);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { Poll(); });
        m_poll.start();
    }

private:
    void Fail(const char* why)
    {
        std::printf("failed %s\n", why);
        std::fflush(stdout);
        QCoreApplication::exit(1);
        m_poll.stop();
    }
    void Poll()
    {
        if (m_clock.elapsed() > kBoundMs)
            return Fail(m_stage == Stage::Steps ? "a stock's chart did not come" : "the stock screen did not come");
        switch (m_stage)
        {
        case Stage::TabBar:
            if (!g_tbTabBarController || g_tbTabBarController->count() == 0)
                return;
            for (const auto& item : g_tbTabBarController->customTabBar()->itemList())
                if (item->title == QStringLiteral("我的自选"))
                    g_tbTabBarController->tabBarItemClicked(item);
            m_stage = Stage::Shown;
            return;
        case Stage::Shown:
            if (!Screen() || !Screen()->m_pStockView() || !ChartOf(*Screen()->GetStock()))
                return;
            Say("shown", ResidentKiB());
            if (!m_stocksFile.isEmpty())
                m_stocks = ReadStocks(m_stocksFile);
            if (m_stocks.empty())
            {
                Say("done");
                QCoreApplication::exit(0);
                m_poll.stop();
                return;
            }
            m_stage = Stage::Steps;
            Next();
            return;
        case Stage::Steps:
            if (!ChartOf(m_stocks[m_step % m_stocks.size()]))
                return;
            ++m_step;
            if (m_marks.count(m_step))
                Say(QStringLiteral("step %1").arg(m_step).toUtf8().constData(), ResidentKiB());
            if (m_step >= *m_marks.rbegin())
            {
                Say("done");
                QCoreApplication::exit(0);
                m_poll.stop();
                return;
            }
            Next();
            return;
        }
    }
    // The next security becomes the stock beside the list, as a row chosen
    // in the list makes it.
    void Next()
    {
        m_clock.restart();
        Screen()->SetStock(&m_stocks[m_step % m_stocks.size()], false);
    }

    enum class Stage
    {
        TabBar,
        Shown,
        Steps,
    };
    Stage m_stage = Stage::TabBar;
    QString m_stocksFile;
    std::set<int> m_marks;
    std::vector<StockUserInfo> m_stocks;
    int m_step = 0;
    QElapsedTimer m_clock;
    QTimer m_poll;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: qmv-stock-steps DATA BUNDLE [STOCKS STEP...]\n");
        return 2;
    }
    qmv::prepareProcess();
    qmv::Application app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QMVCMacFilePath::SetDataFolder(folder))
        return 1;
    qmv::Bundle::setOverlay(QString::fromLocal8Bit(argv[2]));
    qmv::UserDefaults::open(folder + QStringLiteral("/UserDefaults.ini"));
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
    std::set<int> marks;
    for (int i = 4; i < argc; ++i)
        marks.insert(QByteArray(argv[i]).toInt());
    if (marks.empty())
        marks.insert(0);

    qmv::Window window;
    VelmoAppDelegate delegate;
    delegate.didFinishLaunchingWithOptions(&window);
    window.show();
    Driver driver(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString(), std::move(marks));
    return app.exec();
}
