#pragma once

#include "sim/Market.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QTcpServer;

namespace sim
{

// A small web server on loopback for the pages the client shows from
// configured addresses: a company page per security (/stock/CODE), news
// articles (/news/N) and an index of both (/).
class WebServer : public QObject
{
    Q_OBJECT

public:
    explicit WebServer(const Market& market, QObject* parent = nullptr);
    ~WebServer() override;

    bool Listen(std::uint16_t port = 0);
    std::uint16_t Port() const;

    // The status and page for a path, as served.
    static QByteArray Page(const Market& market, const QByteArray& path, int* status);

private:
    void Accept();

    const Market& m_market;
    std::unique_ptr<QTcpServer> m_server;
};

} // namespace sim
