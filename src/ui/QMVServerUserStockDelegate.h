#pragma once

// Who hears the results of keeping the watch list in step with the trading
// server. Both are optional.
class QMVServerUserStockDelegate
{
public:
    virtual ~QMVServerUserStockDelegate() = default;

    // The server's watch list was downloaded and stored.
    virtual void DownloadUserStockRecv(bool succ) { (void)succ; }
    // An addition or deletion reached the server.
    virtual void AddDelUserStockRecv(bool succ) { (void)succ; }
};
