#pragma once

// The client's trading link opened to a server on this machine, and closed
// again: the ground of the tests that talk to a trading server over a
// socket.
#include "net/QMVCCommDataManager.h"
#include "net/QMVServerList.h"

#include <QTest>

namespace testsupport
{

// Opens the trading link to 127.0.0.1:port with short retry intervals; true
// once the link is ready.
inline bool OpenTradeLink(int port)
{
    QMVCCommDataManager::SetProxyResolver({});
    g_bUseWap = false;
    g_nQMVBack = 0;
    QMVServerList::initListServerConnect();
    g_pServerList->SetJYAddress("127.0.0.1");
    g_pServerList->SetJYPort(port);
    QMVCCommDataManager::InitAllComm();
    g_pExchangeCommManager->SetIntervals(30, 10, 40, 2000, 10);
    QMVCCommDataManager::InitExchangeComm(QString(), 0);
    return QTest::qWaitFor([] { return g_pExchangeCommManager->IsReady(); }, 20000);
}

inline void CloseTradeLink()
{
    QMVCCommDataManager::ReleaseAllComm();
    QMVServerList::releaseServerList();
}

} // namespace testsupport
