#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "trade/QMVAccountData.h"

#include <QObject>

#include <memory>

class QMVServerUserStockDelegate;

// Keeps watch list 0 in step with the copy the trading server keeps for the
// customer: it sends each addition and deletion, and downloads the server's
// list, which then replaces the local one. Its requester stays registered on
// the trading link for the whole run and works in the background: a lost
// link or a time-out says nothing. The results reach the delegate later on
// the main loop, never within the reply's handling.
class QMVNSAutoLogin : public QObject, public CJYBaseMSg
{
    Q_OBJECT
public:
    static constexpr int kDownloadCount = 200;

    explicit QMVNSAutoLogin(QMVServerUserStockDelegate* delegate = nullptr, QObject* parent = nullptr);
    ~QMVNSAutoLogin() override;

    // The delegate is not owned and must outlive this object or be cleared.
    void setDelegate(QMVServerUserStockDelegate* delegate) { m_delegate = delegate; }
    QMVServerUserStockDelegate* delegate() const { return m_delegate; }

    // Registers the requester on the trading link again (the link may have
    // been made since).
    void viewDidAppear(bool animated);
    // The server's watch list 0, from its start, at most 200 stocks.
    bool OnDownloadStock();
    bool GetUserStockByServer(int start, int count, int group);
    // One change: direction 0 adds the code at the position, 1 deletes it.
    bool AddDelUserStockByServer(const QMVCHqDataBuffer& code, int direction, int pos, int group);

    void DealGetTradeDataSucc(const QMVTradeResult& result) override;

    QMVAccountData* requester() const { return m_pComm.get(); }

private:
    QMVServerUserStockDelegate* m_delegate = nullptr;
    std::unique_ptr<QMVAccountData> m_pComm;
};
