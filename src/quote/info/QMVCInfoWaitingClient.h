#pragma once

#include "quote/info/QMVCInfoBase.h"

// An information client whose menu, list or article request waits for the
// trading text link: a request the link could not take yet, because its
// session is still being set up, goes out once the link announces it is
// ready, instead of being lost.
class QMVCInfoWaitingClient : public QMVCInfoBase
{
public:
    // GetMenu for the current fields; false when the request was refused.
    bool Request();
    unsigned OnRequestData(int wParam, const CNI_General* event) override;
    bool IsWaiting() const { return m_bWaiting; }

private:
    bool m_bWaiting = false;
};
