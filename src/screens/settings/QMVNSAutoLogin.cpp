/*
 * Passes watch list requests on to a requester it owns and turns the two kinds of reply it knows
 * into delegate calls queued on the event loop.
 */
#include "screens/settings/QMVNSAutoLogin.h"

#include "ui/QMVServerUserStockDelegate.h"

#include <QPointer>

QMVNSAutoLogin::QMVNSAutoLogin(QMVServerUserStockDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate)
    , m_pComm(std::make_unique<QMVAccountData>())
{
    // The receiver and the quiet flag are in place before the requester is registered, so no reply
    // can find them unset.
    m_pComm->setm_pDelegate(this);
    m_pComm->m_bQuiet = true;
    m_pComm->AddComm();
}

QMVNSAutoLogin::~QMVNSAutoLogin()
{
    // The requester is taken off the link while it still exists; the member is destroyed only
    // after this body.
    m_pComm->RemoveComm();
}

void QMVNSAutoLogin::viewDidAppear(bool)
{
    m_pComm->AddComm();
}

bool QMVNSAutoLogin::OnDownloadStock()
{
    return GetUserStockByServer(0, kDownloadCount, 0);
}

bool QMVNSAutoLogin::GetUserStockByServer(int start, int count, int group)
{
    // The result is the requester's own; the success of the request itself is told later through
    // DealGetTradeDataSucc.
    return m_pComm->GetUserStockByServer(start, count, group);
}

bool QMVNSAutoLogin::AddDelUserStockByServer(const QMVCHqDataBuffer& code, int direction, int pos, int group)
{
    return m_pComm->AddDelUserStockByServer(code.View(), direction, pos, group);
}

void QMVNSAutoLogin::DealGetTradeDataSucc(const QMVTradeResult& result)
{
    // Reduced to a flag here, because the queued call must not refer to the result after this
    // method has returned.
    const bool download = result.m_nCode == QMVTradeCode::UserStockLoaded;
    if (!download && result.m_nCode != QMVTradeCode::UserStockChanged)
        return;
    // Told on the main loop, once the reply has been handled.
    QPointer<QMVNSAutoLogin> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, download]
        {
            // Checked when the call runs, so a delegate cleared in the meantime is not told.
            if (!self || !self->m_delegate)
                return;
            if (download)
                self->m_delegate->DownloadUserStockRecv(true);
            else
                self->m_delegate->AddDelUserStockRecv(true);
        },
        Qt::QueuedConnection);
}
