#pragma once

#include "net/QMVCommEvents.h"

#include <QPointer>

class QMVCCommDataManager;

// The base of every object bound to a connection manager: it has a key of
// its own and sends through its manager. It leaves the manager when it goes.
class QMVCCommMsgBase : public CCommMsg
{
public:
    QMVCCommMsgBase();
    ~QMVCCommMsgBase() override;
    QMVCCommMsgBase(const QMVCCommMsgBase&) = delete;
    QMVCCommMsgBase& operator=(const QMVCCommMsgBase&) = delete;

    // Binds to a manager and registers there (the old one is left).
    void SetCommDataManager(QMVCCommDataManager* manager);
    QMVCCommDataManager* GetCommDataManager() const;
    // Sends a request packet; false when it did not go out.
    bool SendData(const char* data, int size);

    int32_t CommKey() const override { return m_nKey; }
    int32_t m_nKey;

private:
    QPointer<QMVCCommDataManager> m_pManager;
};
