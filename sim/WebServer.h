#pragma once

#include "sim/Market.h"

#include <QObject>

#include <cstdint>
#include <memory>

class QTcpServer;

namespace sim
{

// A small web server on loopback for the pages the client shows from
// configured addresses: a company page per security (/stock/CODE and the
// cached fund and Hong Kong pages), the price-alert form, news articles
// (/news/N) and an index of both (/), and the information tab's pages
// (/webinfo/, sim/WebPages.h).
class WebServer : public QObject
{
    Q_OBJECT

public:
    // The access token the Hong Kong company pages are served for: the value
    // of the client's WebHKF9Token setting.
    static constexpr const char* kHongKongToken = "Q7W2E9R4T6Y1U3I8O5";

    explicit WebServer(const Market& market, QObject* parent = nullptr);
    ~WebServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False when the port
    // cannot be had, with the port and the reason in why.
    bool Listen(std::uint16_t port = 0, QString* why = nullptr);
    std::uint16_t Port() const;

    // The status and page for a path, as served.
    static QByteArray Page(const Market& market, const QByteArray& path, int* status);

private:
    void Accept();

    const Market& m_market;
    std::unique_ptr<QTcpServer> m_server;
};

} // namespace sim
