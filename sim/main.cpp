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

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace
{

// An option that names a port, with its default.
QCommandLineOption PortOption(const char* name, const char* description, const char* port)
{
    // The default is text like a typed value, so both go through the same check in Port. The
    // fourth argument supplies it whenever the option is not given.
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description), QStringLiteral("port"),
                              QString::fromLatin1(port));
}

// The command line's options, with their defaults.
struct Options
{
    // The default is worked out when the Options object is made, from the folder the program was
    // started in; starting elsewhere gives another data folder and so another accounts file.
    QCommandLineOption dataDir{QStringLiteral("data-dir"), QStringLiteral("Folder of the broker's accounts file."),
                               QStringLiteral("dir"), QDir::current().filePath(QStringLiteral("qmv-sim-data"))};
    QCommandLineOption seed{QStringLiteral("seed"), QStringLiteral("Seed of the market."), QStringLiteral("n"),
                            QStringLiteral("1")};
    QCommandLineOption quotePort = PortOption("quote-port", "Quote server port.", "8001");
    QCommandLineOption tradePort = PortOption("trade-port", "Trading server port.", "7778");
    QCommandLineOption directoryPort = PortOption("directory-port", "Directory (load-balancing) server port.", "7779");
    QCommandLineOption proxyPort = PortOption("proxy-port", "HTTP proxy port.", "8808");
    QCommandLineOption webPort = PortOption("web-port", "Web server port.", "8090");
    // The number options from here on are plain texts to the parser. They are converted where they
    // are used, and a text that is no number becomes 0 there without a message, unlike a bad port.
    QCommandLineOption pushMs{QStringLiteral("push-ms"), QStringLiteral("Push interval in milliseconds."),
                              QStringLiteral("ms"), QStringLiteral("3000")};
    QCommandLineOption speed{QStringLiteral("speed"), QStringLiteral("Simulated seconds per second."),
                             QStringLiteral("x"), QStringLiteral("1")};
    // Hostile modes, for trying the client against a broken server.
    QCommandLineOption oversizeRows{QStringLiteral("oversize-rows"),
                                    QStringLiteral("Every quote or trading reply with rows carries n rows."),
                                    QStringLiteral("n"), QStringLiteral("0")};
    QCommandLineOption garbleEvery{QStringLiteral("garble-every"),
                                   QStringLiteral("After every n-th quote or trading request, the next frame its "
                                                  "link sends (its reply, or a push or another connection's reply) "
                                                  "has its bytes after the frame's head inverted."),
                                   QStringLiteral("n"), QStringLiteral("0")};
    QCommandLineOption cutEvery{QStringLiteral("cut-every"),
                                QStringLiteral("After every n-th quote or trading request, the next frame its link "
                                               "sends (its reply, or a push or another connection's reply) stops "
                                               "after 10 bytes and its connection closes."),
                                QStringLiteral("n"), QStringLiteral("0")};
    // Has no default, so its value is empty when it is not given and no action is chosen.
    QCommandLineOption cutRepliesTo{QStringLiteral("cut-replies-to"),
                                    QStringLiteral("The replies to these trading actions (comma-separated) are cut "
                                                   "part way and their connection closed."),
                                    QStringLiteral("actions")};
    QCommandLineOption stallEvery{QStringLiteral("stall-every"),
                                  QStringLiteral("After every n-th quote or trading request, the next frame its link "
                                                 "sends (its reply, or a push or another connection's reply) stops "
                                                 "after 10 bytes and its connection stays open, sending nothing "
                                                 "more."),
                                  QStringLiteral("n"), QStringLiteral("0")};
    QCommandLineOption stallRepliesTo{QStringLiteral("stall-replies-to"),
                                      QStringLiteral("After a trading request of these actions (comma-separated), "
                                                     "the next frame of the trading link (its reply, or another "
                                                     "connection's reply) is never sent, and the connection that was "
                                                     "to carry it stays open, sending nothing more."),
                                      QStringLiteral("actions")};

    void AddTo(QCommandLineParser& parser) const
    {
        // The parser knows only the options in this list: a new member of Options must be added
        // here too, or the command line will reject it. Pointers spare copying each option into
        // the list.
        for (const auto* option :
             {&dataDir, &seed, &quotePort, &tradePort, &directoryPort, &proxyPort, &webPort, &pushMs, &speed,
              &oversizeRows, &garbleEvery, &cutEvery, &cutRepliesTo, &stallEvery, &stallRepliesTo})
            parser.addOption(*option);
    }
};

// A port option's value; a value that is no port ends the program.
std::uint16_t Port(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // "8001" passes; "abc", "-1" and an empty text fail the conversion, and "70000" converts but
    // exceeds 65535. Zero passes this check.
    bool ok = false;
    const uint value = parser.value(option).toUInt(&ok);
    if (!ok || value > 65535)
    {
        QTextStream(stderr) << "qmv-sim: bad port " << parser.value(option) << "\n";
        // Leaves with status 2, while the failures main handles itself return 1. std::exit does
        // not destroy the objects local to main.
        std::exit(2);
    }
    return static_cast<std::uint16_t>(value);
}

// The accounts file lives in the data folder; the demonstration one is
// copied there on first start. Its path, or nothing when the folder cannot
// be made.
std::optional<QString> AccountsFile(const QString& folder, QTextStream& err)
{
    const QDir data(folder);
    // mkpath makes missing parent folders as well and also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(data.path()))
    {
        err << "qmv-sim: cannot make " << data.path() << "\n";
        return std::nullopt;
    }
    const QString accounts = data.filePath(QStringLiteral("accounts.ini"));
    // An existing file is never overwritten, so changes to the accounts last from one start to the
    // next. A file copied out of the Qt resources is read-only, hence the permissions, which also
    // keep other users from reading the passwords. A failed copy is not reported here; the path is
    // returned all the same and Load has to deal with it.
    if (!QFile::exists(accounts) && QFile::copy(QStringLiteral(":/sim/accounts.ini"), accounts))
        QFile::setPermissions(accounts, QFile::ReadOwner | QFile::WriteOwner);
    return accounts;
}

// What the hostile options do to the replies of the quote and trading links.
struct Hostility
{
    int rows = 0;                       // rows of every reply with rows
    int garbleEvery = 0;                // every n-th reply garbled
    int cutEvery = 0;                   // every n-th reply cut
    std::set<std::string> cutActions;   // trading actions whose replies are cut
    int stallEvery = 0;                 // every n-th reply stalled part way
    std::set<std::string> stallActions; // trading actions whose replies never come

    // False when no option asks for a fault; StartServer then connects no handler at all. Zero and
    // negative numbers count as off.
    bool Any() const
    {
        return rows > 0 || garbleEvery > 0 || cutEvery > 0 || !cutActions.empty() || stallEvery > 0 ||
               !stallActions.empty();
    }
};

// A cut or stalled reply ends part way into its frame: the head and two bytes.
constexpr int kCutAtBytes = 10;

// Listens on the quote, trading and directory ports, and tells the
// directory's answer: the quote and trading servers ("host:port" joined by
// "&"), and the directory servers themselves.
bool StartServer(sim::Server& server, const QCommandLineParser& parser, const Options& options, QString* why)
{
    // The ports are opened first, because the texts below need the numbers the server really has.
    // A false result leaves everything after this undone.
    if (!server.Listen(Port(parser, options.quotePort), Port(parser, options.tradePort),
                       Port(parser, options.directoryPort), why))
        return false;
    server.SetServerListText(
        QStringLiteral("127.0.0.1:%1&127.0.0.1:%2").arg(server.QuotePort()).arg(server.TradePort()));
    server.SetDirectoryListText(QStringLiteral("127.0.0.1"));
    server.SetLiveClock(true, parser.value(options.speed).toDouble());
    server.SetPushInterval(parser.value(options.pushMs).toInt());
    // A request is recorded before it is answered: the faults set here reach
    // its reply.
    Hostility hostility;
    hostility.rows = parser.value(options.oversizeRows).toInt();
    hostility.garbleEvery = parser.value(options.garbleEvery).toInt();
    hostility.cutEvery = parser.value(options.cutEvery).toInt();
    // Blanks are trimmed and letters raised, so "abc, Def" gives ABC and DEF. The handler raises
    // the request's action in the same way, which makes the match independent of case. Empty
    // parts, as in "abc,,def", are skipped.
    for (const QString& action : parser.value(options.cutRepliesTo).split(u',', Qt::SkipEmptyParts))
        hostility.cutActions.insert(action.trimmed().toUpper().toStdString());
    hostility.stallEvery = parser.value(options.stallEvery).toInt();
    for (const QString& action : parser.value(options.stallRepliesTo).split(u',', Qt::SkipEmptyParts))
        hostility.stallActions.insert(action.trimmed().toUpper().toStdString());
    // The handler takes a copy of hostility, because the local one is gone when requests arrive.
    // count lives inside the handler from one request to the next, which is why the lambda is
    // mutable.
    if (hostility.Any())
        QObject::connect(&server, &sim::Server::RequestReceived, &server,
                         [&server, hostility, count = 0](const sim::Received& request) mutable
                         {
                             // Directory requests get no faults and do not advance the count
                             // either.
                             if (request.link == sim::Link::Directory)
                                 return;
                             // One count serves both links. With cut-every 3 and the requests
                             // quote, trade, quote, the third one is cut on the quote link, though
                             // it is only the second request there.
                             ++count;
                             sim::Faults& faults = server.FaultsOf(request.link);
                             // Set again with every request, since this option applies to every
                             // reply and not to each n-th one.
                             if (hostility.rows > 0)
                                 faults.oversizeRows = hostility.rows;
                             // With garble-every 5 this holds for requests 5, 10, 15 and so on.
                             // The test for more than zero comes first and keeps the remainder
                             // from dividing by zero.
                             if (hostility.garbleEvery > 0 && count % hostility.garbleEvery == 0)
                                 faults.garble = true;
                             // A quote request gets an empty action, which the tests below
                             // exclude, so the action lists touch only the trading link.
                             const std::string action =
                                 request.link == sim::Link::Trade
                                     ? QString::fromStdString(request.Field("Action")).toUpper().toStdString()
                                     : std::string();
                             // Either reason is enough, and both cut at the same byte. A request
                             // that meets both is cut once.
                             if ((hostility.cutEvery > 0 && count % hostility.cutEvery == 0) ||
                                 (!action.empty() && hostility.cutActions.contains(action)))
                                 faults.cutAt = kCutAtBytes;
                             // Independent of the cut above: with cut-every 2 and stall-every 3,
                             // the sixth request sets both faults.
                             if (hostility.stallEvery > 0 && count % hostility.stallEvery == 0)
                                 faults.stallAt = kCutAtBytes;
                             // Unlike stallAt, which lets the first 10 bytes out, this holds back
                             // the whole reply.
                             if (!action.empty() && hostility.stallActions.contains(action))
                                 faults.stallReplies = true;
                         });
    return true;
}

// A port that cannot be had: which one and why, and how to start beside
// whatever holds it.
void PrintTaken(QTextStream& err, const QString& why)
{
    // why continues this sentence, so it has to begin with the port's name, as in
    // WebServer::Listen: "the web port 8090: " and then the reason.
    err << "qmv-sim: cannot listen on 127.0.0.1, " << why << "\n"
        << "  Another program, perhaps another qmv-sim, may hold it. Stop that program, or start on free ports:\n"
        << "    qmv-sim --quote-port N --trade-port N --directory-port N --proxy-port N --web-port N\n"
        << "  and start qmv with a copy of the simulator's bundle (sim/bundle) whose config/QMVSystermSetting.ini\n"
        << "  names those ports: qmv --bundle DIR (sim/README.md says which keys).\n";
}

void PrintStart(QTextStream& out, const sim::Market& market, const sim::Server& server, const sim::Proxy& proxy,
                const sim::WebServer& web, const QString& accounts, const sim::Broker& broker)
{
    // The ports are read from the running servers and not from the options, so the line shows what
    // is really open, even where the system chose the port.
    out << "qmv-sim: simulated data, seed " << market.Seed() << ", " << market.Securities().size() << " securities\n"
        << "  quote 127.0.0.1:" << server.QuotePort() << "  trade 127.0.0.1:" << server.TradePort()
        << "  directory 127.0.0.1:" << server.DirectoryPort() << "  proxy 127.0.0.1:" << proxy.Port()
        << "  web http://127.0.0.1:" << web.Port() << "/\n"
        << "demonstration accounts (their passwords are in " << accounts << "):\n"
        << broker.Describe();
    // The stream holds its text in a buffer, and main goes straight on into the event loop.
    // Without the flush, a reader of the output might not see these lines until the program ends.
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the parser reads the arguments and before the servers open their sockets,
    // which need its event loop to work.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmv-sim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated quote server, broker, directory, proxy and web pages"));
    parser.addHelpOption();
    const Options options;
    options.AddTo(parser);
    // Ends the program by itself after --help, and with an error for an unknown option or a
    // missing value. All options must have been added by then.
    parser.process(app);

    const std::optional<QString> accounts = AccountsFile(parser.value(options.dataDir), err);
    if (!accounts)
        return 1;
    sim::Broker broker;
    QString why;
    // The accounts are loaded before any port is opened, so a file that cannot be used stops the
    // start without a listener having appeared.
    if (!broker.Load(*accounts, &why))
    {
        err << "qmv-sim: " << *accounts << ": " << why << "\n";
        return 1;
    }

    // A seed that is no number becomes 0 without a message; PrintStart shows the seed in use.
    sim::Market market(parser.value(options.seed).toULongLong());
    // Local objects are destroyed in reverse order, so the web server goes before the market it
    // refers to. Keep the market and the broker declared ahead of the servers built on them.
    sim::Server server(market, broker);
    sim::Proxy proxy;
    sim::WebServer web(market);
    // Tried from left to right, stopping at the first failure, so why belongs to the listener that
    // failed. The port values are read along the way: a bad web port is noticed only when the
    // other servers are already listening.
    if (!StartServer(server, parser, options, &why) || !proxy.Listen(Port(parser, options.proxyPort), &why) ||
        !web.Listen(Port(parser, options.webPort), &why))
    {
        PrintTaken(err, why);
        return 1;
    }
    PrintStart(out, market, server, proxy, web, *accounts, broker);
    // The servers answer only while this loop runs; its exit code becomes the program's.
    return app.exec();
}
