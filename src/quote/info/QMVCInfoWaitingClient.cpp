#include "quote/info/QMVCInfoWaitingClient.h"

#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"

namespace
{
bool LinkReady()
{
    return g_pExchangeCommManager && g_pExchangeCommManager->IsReady();
}
} // namespace

bool QMVCInfoWaitingClient::Request()
{
    QMVCHqDataBuffer request;
    const bool taken = GetMenu(nullptr, &request, 0, false) > 0;
    m_bWaiting = taken && g_pExchangeComm && !LinkReady();
    if (m_bWaiting)
        g_pExchangeComm->EnsureConnected();
    return taken;
}

unsigned QMVCInfoWaitingClient::OnRequestData(int, const CNI_General*)
{
    if (m_bWaiting)
        Request();
    return 0;
}
