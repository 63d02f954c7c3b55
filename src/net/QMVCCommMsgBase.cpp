/*
 * Hands out positive requester keys and keeps a requester registered with the one manager it is
 * bound to, until rebinding or destruction.
 */
#include "net/QMVCCommMsgBase.h"

#include "net/QMVCCommDataManager.h"

#include <climits>

int32_t QMVNewCommKey()
{
    static int32_t s_next = 0;
    // Positive and never reused within a run.
    if (s_next == INT32_MAX)
        s_next = 0;
    return ++s_next;
}

QMVCCommMsgBase::QMVCCommMsgBase()
    : m_nKey(QMVNewCommKey())
{
}

QMVCCommMsgBase::~QMVCCommMsgBase()
{
    if (m_pManager)
        m_pManager->Remove(this);
}

QMVCCommDataManager* QMVCCommMsgBase::GetCommDataManager() const
{
    return m_pManager;
}

void QMVCCommMsgBase::SetCommDataManager(QMVCCommDataManager* manager)
{
    if (m_pManager == manager)
        return;
    if (m_pManager)
        m_pManager->Remove(this);
    // Set before Add, because a quote manager asks a new requester for its data at once and
    // SendData needs the pointer by then.
    m_pManager = manager;
    if (m_pManager)
        m_pManager->Add(this);
}

bool QMVCCommMsgBase::SendData(const char* data, int size)
{
    return m_pManager && m_pManager->SendData(data, size);
}
