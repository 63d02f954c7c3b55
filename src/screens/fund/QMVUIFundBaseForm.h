#pragma once

#include "screens/trade/QMVUIBaseTradeView.h"

namespace qmv
{
class Timer;
}

// The base of the fund forms: the busy overlay is up once while any request
// of the form's requester waits, however many do, and comes down with the
// answer or the end of the wait; an answer that does not come within 55
// seconds ends the wait, and the customer hears that the exchange broke off.
class QMVUIFundBaseForm : public QMVUIBaseTradeView
{
    Q_OBJECT
public:
    static constexpr int kTimeOutMs = 55000;
    using QMVUIBaseTradeView::QMVUIBaseTradeView;
    ~QMVUIFundBaseForm() override;

    void InitData() override;
    void StarProcessBar(int kind) override;
    void StopProcessBar() override;
    using QMVUIBaseTradeView::StarProcessBar;
    void OnDealCancel() override;

protected:
    virtual QMVBaseJYComm* WaitingRequester() const = 0;

private:
    qmv::Timer* m_timeOut = nullptr;
    bool m_bBusy = false;
};
