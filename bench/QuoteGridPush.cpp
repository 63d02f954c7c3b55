// A push of 20 rows as it arrives from the quote server, up to the repainted
// list screen, against a bare QPainter loop drawing the text that the grid
// then shows, in the fonts and colours it shows it in.
//
// The subject starts once the pushed frame is in the client's socket, as a
// real push arrives: the session reads and unframes it, the connection
// manager inflates it and hands it to the list's quote window, the list merges
// the rows, the screen fills its grid and the window paints it. The server is
// the simulator, reached through a relay in this process that passes the
// bytes of both sides on and puts the pushes on the way to the client; writing
// a push is the server's work and is not timed.
#include "Harness.h"
#include "app/QMVIPadAppObj.h"
#include "foundation/QMVCDisStyleObj.h"
#include "net/QMVCCommDataManager.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "protocol/QMVFrame.h"
#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVQuoteTypes.h"
#include "screens/report/QMVUIHQINCenterView.h"
#include "screens/report/QMVUIReportGridView.h"
#include "screens/report/QMVUIReportViewController.h"
#include "sim/Server.h"
#include "sim/StartupData.h"
#include "support/TextRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace
{
constexpr int kRows = 20;
constexpr int kPages = 64; // distinct pushes, taken in turn so the text is new each time
constexpr int kBoundMs = 30000;
constexpr int kSecondsApart = 60;  // the market moves on this far between pushes
constexpr int kRiseRanking = 2207; // the command of the ranking by "涨幅"

// Passes the bytes of one client connection to the simulator's quote port and
// back, and writes frames of its own to the client.
class Relay : public QObject
{
public:
    explicit Relay(quint16 upstream)
        : m_upstream(upstream)
    {
        connect(&m_listener, &QTcpServer::newConnection, this, &Relay::Accept);
        m_listener.listen(QHostAddress::LocalHost, 0);
    }

    quint16 Port() const { return m_listener.serverPort(); }

    // Waits until what was sent is in the client's socket, ready to be read:
    // the loopback's delivery is the kernel's work, not the client's. False
    // when the client's socket is not found or nothing comes in time.
    bool WaitDelivered()
    {
        if (!m_down)
            return false;
        if (m_client < 0 || !IsClientSocket(m_client))
            m_client = FindClientSocket();
        if (m_client < 0)
            return false;
        pollfd wanted{m_client, POLLIN, 0};
        return ::poll(&wanted, 1, kBoundMs) == 1 && (wanted.revents & POLLIN);
    }

    // Writes bytes to the client as the server would; false without a client.
    bool Send(const QByteArray& bytes)
    {
        if (!m_down || m_down->write(bytes) != bytes.size())
            return false;
        return m_down->flush() || m_down->bytesToWrite() == 0;
    }

private:
    // Whether the descriptor is this process's end of the client's connection:
    // a socket bound where the relay's connection is from.
    bool IsClientSocket(int fd) const
    {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET)
            return false;
        sockaddr_in peer{};
        length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
            return false;
        return ntohs(local.sin_port) == m_down->peerPort() && ntohs(peer.sin_port) == Port();
    }

    int FindClientSocket() const
    {
        for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        {
            bool ok = false;
            const int fd = entry.fileName().toInt(&ok);
            if (ok && IsClientSocket(fd))
                return fd;
        }
        return -1;
    }

    void Accept()
    {
        while (QTcpSocket* down = m_listener.nextPendingConnection())
        {
            // A new connection of the client takes the place of the old.
            delete m_down;
            delete m_up;
            m_pending.clear();
            m_down = down;
            // Each push goes out at once. Left to Nagle's rule, a push written
            // while the client had not yet acknowledged the one before would
            // wait for the client's delayed acknowledgement, and the timed
            // pushes would no longer be one burst (docs/performance.md).
            m_down->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_up = new QTcpSocket(this);
            connect(m_up, &QTcpSocket::connected, this,
                    [this]
                    {
                        m_up->write(m_pending);
                        m_pending.clear();
                    });
            connect(m_up, &QTcpSocket::readyRead, this,
                    [this]
                    {
                        if (m_down)
                            m_down->write(m_up->readAll());
                    });
            connect(m_down, &QTcpSocket::readyRead, this,
                    [this]
                    {
                        const QByteArray bytes = m_down->readAll();
                        if (m_up && m_up->state() == QAbstractSocket::ConnectedState)
                            m_up->write(bytes);
                        else
                            m_pending += bytes;
                    });
            m_up->connectToHost(QHostAddress::LocalHost, m_upstream);
        }
    }

    QTcpServer m_listener;
    quint16 m_upstream;
    QPointer<QTcpSocket> m_down;
    QPointer<QTcpSocket> m_up;
    QByteArray m_pending;
    int m_client = -1;
};

// Counts the paints of a widget.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until the condition holds; false when it did not
// within the bound (which only guards against a hang).
bool SpinUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        if (clock.elapsed() > kBoundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The Shanghai A-share list screen on show in a window, its first page in and
// its push subscription sent to the simulator through the relay, and the
// pushes of the first 20 rows of that page at kPages moments of the market.
struct Stage
{
    sim::Market market{11, QDate::currentDate(), 2000};
    sim::Broker broker;
    sim::Server server{market, broker};
    std::unique_ptr<Relay> relay;
    std::unique_ptr<qmv::Window> window;
    QPointer<QMVUIReportViewController> screen;
    PaintCounter counter;
    std::vector<QByteArray> frames;
    std::vector<std::vector<TextRecorder::Run>> shown; // what the grid shows after each push
    std::string error;

    Stage()
    {
        if (!g_pDefStyle)
            g_pDefStyle = std::make_unique<QMVCDisStyleObj>();
        g_pDefStyle->m_nAutoPush = 1;
        server.SetPushInterval(0);
        if (!server.Listen())
        {
            error = "the simulator did not listen";
            return;
        }
        relay = std::make_unique<Relay>(server.QuotePort());
        QMVCCommDataManager::InitAllComm();
        g_pComm->ConnectTo(QStringLiteral("127.0.0.1"), relay->Port());
        if (!SpinUntil([] { return g_pComm->IsReady(); }))
        {
            error = "the quote link did not become ready";
            return;
        }
        // Every page, as the client makes them at its start: the panes under
        // the list show the first row's charts.
        QMVIPadAppObj::InstallPages();
        auto list = std::unique_ptr<QMVUIReportViewController>(qmv::make<QMVUIReportViewController>());
        list->SetMainReport(false, QMVUIReportViewController::PageStockMarket);
        screen = list.get();
        window = std::make_unique<qmv::Window>();
        window->setRootScreen(std::move(list));
        window->show();
        // The Shanghai A-share ranking by rise, as its market tab's menu opens it.
        screen->refreshViewWithMarketType(0x1101, kRiseRanking, QStringLiteral("上证A股"));
        const auto subscribed = [this]
        {
            return screen && screen->m_pGridView() && screen->m_pStockList().size() >= std::size_t(kRows) &&
                   !server.RequestsOf(sim::Link::Quote, QMVQuoteType::RT_AUTOPUSH).empty();
        };
        if (!SpinUntil(subscribed))
        {
            error = "the list did not fill and subscribe";
            error += " grid=" + std::to_string(screen && screen->m_pGridView()) +
                     " rows=" + std::to_string(screen ? screen->m_pStockList().size() : 0) + " requests:";
            for (const auto& r : server.RequestsOf(sim::Link::Quote))
                error += " " + std::to_string(r.type);
            return;
        }
        MakePushes();
        screen->m_pGridView()->m_pINCenterView()->installEventFilter(&counter);
        // Each push once, untimed: what the grid then shows is the reference's
        // text, and every push must reach the screen.
        for (int page = 0; page < kPages && error.empty(); ++page)
        {
            if (!Push(page))
                error = "a push did not reach the grid";
            const QSize size = screen->m_pGridView()->size();
            TextRecorder recorder(size.width(), size.height());
            screen->m_pGridView()->render(&recorder);
            shown.push_back(recorder.Runs());
        }
    }

    ~Stage()
    {
        if (window)
            window->setRootScreen(nullptr);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMVCCommDataManager::ReleaseAllComm();
        QCoreApplication::processEvents();
    }

    void MakePushes()
    {
        std::vector<const sim::Security*> stocks;
        for (const StockUserInfo& stock : screen->m_pStockList())
        {
            const auto& code = stock.m_ciStockCode;
            if (const sim::Security* security = market.Find(
                    code.m_cCodeType, std::string(code.m_cCode, ::strnlen(code.m_cCode, sizeof code.m_cCode))))
                stocks.push_back(security);
            if (stocks.size() == std::size_t(kRows))
                break;
        }
        const std::int64_t start = market.Now();
        for (int page = 0; page < kPages; ++page)
        {
            market.SetNow(start + std::int64_t(page + 1) * kSecondsApart);
            std::vector<qmv::RealTimeRow> rows;
            rows.reserve(stocks.size());
            for (const sim::Security* security : stocks)
                rows.push_back(sim::RealTimeRowOf(market, *security));
            // As the simulator frames a reply of this size: compressed.
            frames.push_back(qmv::MakeCompressedFrame(qmv::MakeRealTimeReply(QMVQuoteType::RT_AUTOPUSH, 0, 0, rows)));
        }
        market.SetNow(start);
    }

    // Puts the push in the client's socket and runs the event loop until the
    // grid has painted it; the writing is not timed.
    bool Push(int page, benchmark::State* state = nullptr)
    {
        if (state)
            state->PauseTiming();
        const int before = counter.paints;
        const bool sent = relay->Send(frames[std::size_t(page % kPages)]) && relay->WaitDelivered();
        if (state)
            state->ResumeTiming();
        return sent && SpinUntil([this, before] { return counter.paints != before; });
    }
};

void PushAndRepaint(benchmark::State& state)
{
    Stage stage;
    if (!stage.error.empty())
    {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    int page = 0;
    for (auto _ : state)
        if (!stage.Push(page++, &state))
        {
            state.SkipWithError("a push did not reach the grid");
            break;
        }
    state.counters["rows"] = double(kRows);
}

void BareTextLoop(benchmark::State& state)
{
    Stage stage;
    if (!stage.error.empty())
    {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    QImage image(stage.screen->m_pGridView()->size(), QImage::Format_ARGB32_Premultiplied);
    int page = 0;
    for (auto _ : state)
    {
        image.fill(Qt::black);
        QPainter painter(&image);
        for (const TextRecorder::Run& run : stage.shown[std::size_t(page++ % kPages)])
        {
            painter.setFont(run.font);
            painter.setPen(run.colour);
            painter.drawText(run.point, run.text);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["texts"] = double(stage.shown.front().size());
}
} // namespace

QMV_BENCHMARK_PAIR("quote grid: push of 20 rows to the repainted grid vs bare text loop", 1.5, PushAndRepaint,
                   BareTextLoop);
