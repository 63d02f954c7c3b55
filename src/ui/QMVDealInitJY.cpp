/*
 * Asks the trading server whether the user holds the right in m_right for its stock.
 * RequestLevelRight builds the text, registers on the link and starts the exchange; DealOtherData
 * writes the answer into the same shared object, drops the registration and tells the client. The
 * right must be set before the request.
 */
#include "ui/QMVDealInitJY.h"

#include "foundation/QMVTextUtil.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "protocol/QMVCJyDataParse.h"
#include "protocol/QMVExchangeDealRequest.h"
#include "protocol/QMVRequestText.h"
#include "quote/core/QMVLevelRight.h"
#include "ui/QMVUIBaseHQView.h"

#include <string>

QMVDealInitJY::~QMVDealInitJY()
{
    RemoveComm();
}

void QMVDealInitJY::SetClient(QMVLevelRightClient* client)
{
    m_client = client;
    // The token is kept beside the raw pointer, so the flag can still be read once the client is
    // gone.
    m_clientAlive = client ? client->AliveToken() : nullptr;
}

bool QMVDealInitJY::RequestLevelRight()
{
    if (!m_right || m_right->m_nsLevel.isEmpty())
        return false;
    const std::string code(CodeText(m_right->m_stock.m_ciStockCode));
    if (code.empty())
        return false;
    qmv::RequestText text;
    text.Line("Action", kAction)
        .Line("RightCode", m_right->m_nsLevel.toStdString())
        .Line("StockCode", code)
        .Line("CodeType", int(m_right->m_stock.m_ciStockCode.m_cCodeType));
    QMVExchangeDealRequest::WriteHeader(text, m_nKey, true);
    m_strSending.Empty();
    if (text.AppendTo(&m_strSending) <= 0)
        return false;
    AddComm();
    m_cSend = 1;
    QMVCCommDataManager::InitExchangeComm(QString(), 0, false);
    return true;
}

void QMVDealInitJY::DealOtherData(const QMVCJyDataParse& reply)
{
    if (!m_right || !reply.IsAction(kAction))
        return;
    const QMVCHqDataBuffer* value = reply.GetByName("Right");
    m_right->m_nRight = value ? qmv::TextToInt(value->View()) : 0;
    // Codes are stored in lower case; a denial takes out nothing already there.
    if (m_right->m_nRight != 0)
        g_rights.insert(m_right->m_nsLevel.toLower());
    // Unregistered before the client is told, so a new request made from SetLevelRight keeps its
    // registration.
    RemoveComm();
    // Only a client that is still there, on a screen still shown, hears it.
    if (m_client && m_clientAlive && *m_clientAlive && QMVUIBaseHQView::GetTopViewController())
        m_client->SetLevelRight(m_right);
}
