// qmv-sim: the simulated market and broker that ./run and the tests talk to.
// Everything listens on 127.0.0.1 only.
#include "sim/Broker.h"
#include "sim/Market.h"
#include "sim/Proxy.h"
#include "sim/Server.h"
#include "sim/WebServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmv-sim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated quote server, broker, directory, proxy and web pages"));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder of the broker's accounts file."), QStringLiteral("dir"),
                                     QDir::current().filePath(QStringLiteral("qmv-sim-data")));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the market."), QStringLiteral("n"),
                                  QStringLiteral("1"));
    const QCommandLineOption quotePort(QStringLiteral("quote-port"), QStringLiteral("Quote server port."),
                                       QStringLiteral("port"), QStringLiteral("8001"));
    const QCommandLineOption tradePort(QStringLiteral("trade-port"), QStringLiteral("Trading server port."),
                                       QStringLiteral("port"), QStringLiteral("7778"));
    const QCommandLineOption directoryPort(QStringLiteral("directory-port"),
                                           QStringLiteral("Directory (load-balancing) server port."),
                                           QStringLiteral("port"), QStringLiteral("7779"));
    const QCommandLineOption proxyPort(QStringLiteral("proxy-port"), QStringLiteral("HTTP proxy port."),
                                       QStringLiteral("port"), QStringLiteral("8808"));
    const QCommandLineOption webPort(QStringLiteral("web-port"), QStringLiteral("Web server port."),
                                     QStringLiteral("port"), QStringLiteral("8090"));
    const QCommandLineOption pushMs(QStringLiteral("push-ms"), QStringLiteral("Push interval in milliseconds."),
                                    QStringLiteral("ms"), QStringLiteral("3000"));
    const QCommandLineOption speed(QStringLiteral("speed"), QStringLiteral("Simulated seconds per second."),
                                   QStringLiteral("x"), QStringLiteral("1"));
    for (const auto* option :
         {&dataDir, &seed, &quotePort, &tradePort, &directoryPort, &proxyPort, &webPort, &pushMs, &speed})
        parser.addOption(*option);
    parser.process(app);

    auto port = [&parser, &err](const QCommandLineOption& option)
    {
        bool ok = false;
        const uint value = parser.value(option).toUInt(&ok);
        if (!ok || value > 65535)
        {
            err << "qmv-sim: bad port " << parser.value(option) << "\n";
            std::exit(2);
        }
        return static_cast<std::uint16_t>(value);
    };

    // The accounts file lives in the data folder; the demonstration one is
    // copied there on first start.
    const QDir data(parser.value(dataDir));
    if (!QDir().mkpath(data.path()))
    {
        err << "qmv-sim: cannot make " << data.path() << "\n";
        return 1;
    }
    const QString accounts = data.filePath(QStringLiteral("accounts.ini"));
    if (!QFile::exists(accounts) && QFile::copy(QStringLiteral(":/sim/accounts.ini"), accounts))
        QFile::setPermissions(accounts, QFile::ReadOwner | QFile::WriteOwner);
    sim::Broker broker;
    QString why;
    if (!broker.Load(accounts, &why))
    {
        err << "qmv-sim: " << accounts << ": " << why << "\n";
        return 1;
    }

    sim::Market market(parser.value(seed).toULongLong());
    sim::Server server(market, broker);
    if (!server.Listen(port(quotePort), port(tradePort), port(directoryPort)))
    {
        err << "qmv-sim: a port is taken\n";
        return 1;
    }
    // The directory's answer: the quote and trading servers ("host:port"
    // joined by "&"), and the directory servers themselves.
    server.SetServerListText(
        QStringLiteral("127.0.0.1:%1&127.0.0.1:%2").arg(server.QuotePort()).arg(server.TradePort()));
    server.SetDirectoryListText(QStringLiteral("127.0.0.1"));
    server.SetLiveClock(true, parser.value(speed).toDouble());
    server.SetPushInterval(parser.value(pushMs).toInt());
    sim::Proxy proxy;
    sim::WebServer web(market);
    if (!proxy.Listen(port(proxyPort)) || !web.Listen(port(webPort)))
    {
        err << "qmv-sim: a port is taken\n";
        return 1;
    }

    out << "qmv-sim: simulated data, seed " << market.Seed() << ", " << market.Securities().size() << " securities\n"
        << "  quote 127.0.0.1:" << server.QuotePort() << "  trade 127.0.0.1:" << server.TradePort()
        << "  directory 127.0.0.1:" << server.DirectoryPort() << "  proxy 127.0.0.1:" << proxy.Port()
        << "  web http://127.0.0.1:" << web.Port() << "/\n"
        << "demonstration accounts (their passwords are in " << accounts << "):\n"
        << broker.Describe();
    out.flush();
    return app.exec();
}
