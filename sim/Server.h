#pragma once

#include "sim/Broker.h"
#include "sim/Market.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace qmv
{
struct AskPacket;
}

namespace sim
{

enum class Link
{
    Quote,
    Trade,
    Directory,
};

// Faults the next replies of a link suffer, for tests. One-shot faults are
// used up by the reply (or request) they hit.
struct Faults
{
    int delayMs = 0;     // every reply is held this long
    int splitAt = -1;    // the next reply goes out in two writes, split after this many bytes
    int cutAt = -1;      // the next reply is written up to this many bytes, then the connection closes
    int dropReplies = 0; // this many replies are not sent
    // A stalled server: the connection of the next reply stays open and sends
    // nothing more, after the first stallAt bytes of that reply (stallAt) or
    // none of it (stallReplies).
    int stallAt = -1;
    bool stallReplies = false;
    bool closeAfterRead = false; // the next request is read, then the connection closes unanswered
    bool garble = false;         // the next reply's payload bytes are inverted
    bool badLength = false;      // the next reply's frame claims a length beyond any limit
    int errorNo = 0;             // the next trading reply fails with this error number
    std::string dropReplyTo;     // the next reply to this trading action (upper case) is not sent
    bool refuseLogin = false;    // quote logins are answered with a negative result
    // Replies to this quote type (0 none) leave slowMs later, and the
    // replies to later requests pass them, as a server's slow sort would.
    std::uint16_t slowType = 0;
    int slowMs = 0;
    // The next reply with rows (a trading grid, a code search or a short-row
    // sorted page) carries this many, its last row repeated, within the
    // frame limit.
    int oversizeRows = 0;
};

// One request as the simulator received it: a quote packet (each packet of a
// union on its own), or a trading text with its key=value lines.
struct Received
{
    Link link = Link::Quote;
    int connection = 0;                        // serial of the connection, from 1
    std::uint16_t type = 0;                    // quote message type; 0 for trading texts
    QByteArray bytes;                          // the packet or the plain text
    std::map<std::string, std::string> fields; // trading keys, upper-cased
    bool tunnelled = false;                    // came inside HTTP requests

    std::string Field(const std::string& key) const;
};

// The quote, trading and directory servers of the simulator, on loopback
// only. Quote replies come from the market; trading replies from the broker.
class Server : public QObject
{
    Q_OBJECT

public:
    Server(Market& market, Broker& broker, QObject* parent = nullptr);
    ~Server() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False when a port cannot
    // be had, with the port and the reason in why ("the trade port 7778: ...").
    bool Listen(std::uint16_t quotePort = 0, std::uint16_t tradePort = 0, std::uint16_t directoryPort = 0,
                QString* why = nullptr);
    std::uint16_t QuotePort() const;
    std::uint16_t TradePort() const;
    std::uint16_t DirectoryPort() const;
    // Stops accepting connections on one link; open ones stay.
    void StopListening(Link link);
    // Accepts connections on the link's port again; false when it is taken.
    bool ResumeListening(Link link);

    Market& MarketData() { return m_market; }
    Broker& BrokerData() { return m_broker; }
    Faults& FaultsOf(Link link) { return m_faults[static_cast<int>(link)]; }

    const std::vector<Received>& Requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }
    // Requests of one link and, when not 0, one quote type.
    std::vector<Received> RequestsOf(Link link, std::uint16_t type = 0) const;

    // The next request of the type (or every one, when not once) is answered
    // with these bytes; the head's packet index and key are those of the request.
    void ScriptQuote(std::uint16_t type, const QByteArray& reply, bool once = true);
    // The next request with this action is answered with these lines (the
    // action, key and request number are added).
    void ScriptTrade(const std::string& action, const std::map<std::string, std::string>& fields, bool once = true);

    // The server list text that the directory hands out ("Server").
    void SetServerListText(const QString& text) { m_serverList = text; }
    void SetDirectoryListText(const QString& text) { m_directoryList = text; }

    // Advances the market with the wall clock (the program does so; tests
    // set the market's time themselves).
    void SetLiveClock(bool on, double speed = 1.0);
    // Every interval the subscribed codes that traded are pushed.
    void SetPushInterval(int ms);
    void PushNow();

    int OpenConnections(Link link) const;
    // Closes every connection of the link, as a server restart would.
    void DropConnections(Link link);

signals:
    void RequestReceived(const sim::Received& request);
    void ConnectionCountChanged();

private:
    class Connection;
    friend class Connection;

    QTcpServer* ServerOf(Link link) const;
    void Accept(Link link);
    void Forget(Connection* connection);
    void Record(Received request);

    void HandleQuote(Connection& c, const QByteArray& packet);
    void HandleTrade(Connection& c, const QByteArray& text);
    QByteArray QuoteReply(Connection& c, const QByteArray& packet, std::uint16_t type);
    QByteArray LoginReply(Connection& c);
    void Subscribe(Connection& c, const qmv::AskPacket& ask);
    void PushVolumeStatistics(Connection& c);
    std::map<std::string, std::string> TradeReply(Connection& c, const Received& request);

    void Tick();

    Market& m_market;
    Broker& m_broker;
    std::unique_ptr<QTcpServer> m_servers[3];
    std::uint16_t m_stoppedPorts[3] = {};
    Faults m_faults[3];
    std::vector<Received> m_requests;
    std::vector<QPointer<Connection>> m_connections;
    int m_nextSerial = 1;
    struct ScriptedQuote
    {
        QByteArray reply;
        bool once = true;
    };
    std::multimap<std::uint16_t, ScriptedQuote> m_scriptedQuotes;
    struct ScriptedTrade
    {
        std::map<std::string, std::string> fields;
        bool once = true;
    };
    std::multimap<std::string, ScriptedTrade> m_scriptedTrades;
    QString m_serverList;
    QString m_directoryList;
    QTimer m_pushTimer;
    QElapsedTimer m_wall;
    bool m_live = false;
    double m_speed = 1.0;
    std::int64_t m_liveBase = 0;
};

} // namespace sim
