#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

class QTcpServer;

namespace sim
{

// An HTTP proxy on loopback that carries the client's links: CONNECT opens
// a tunnel, and a request for an absolute http:// address is passed to that
// host with the path alone. It reaches loopback addresses only. For tests it
// can refuse one mode with status 306 or 310, as a carrier's proxy does.
class Proxy : public QObject
{
    Q_OBJECT

public:
    explicit Proxy(QObject* parent = nullptr);
    ~Proxy() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False when the port
    // cannot be had, with the port and the reason in why.
    bool Listen(std::uint16_t port = 0, QString* why = nullptr);
    std::uint16_t Port() const;

    // 0 lets the mode through; otherwise the status it is refused with.
    void RefuseConnect(int status) { m_refuseConnect = status; }
    void RefusePost(int status) { m_refusePost = status; }

    int Tunnels() const { return m_tunnels; }   // CONNECT requests carried
    int Forwards() const { return m_forwards; } // other requests carried

private:
    class Session;
    void Accept();

    std::unique_ptr<QTcpServer> m_server;
    int m_refuseConnect = 0;
    int m_refusePost = 0;
    int m_tunnels = 0;
    int m_forwards = 0;
};

} // namespace sim
