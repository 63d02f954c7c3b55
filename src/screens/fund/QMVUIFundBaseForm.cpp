#include "screens/fund/QMVUIFundBaseForm.h"

#include "platform/Clock.h"

QMVUIFundBaseForm::~QMVUIFundBaseForm()
{
    // A request still waiting holds the overlay that no answer will lower now.
    if (m_bBusy)
        QMVBaseTimerView::StopProcessBar();
}

void QMVUIFundBaseForm::InitData()
{
    QMVUIBaseTradeView::InitData();
    m_bBusy = false;
    m_timeOut = new qmv::Timer(this);
    connect(m_timeOut, &qmv::Timer::timeout, this,
            [this]
            {
                if (QMVBaseJYComm* requester = WaitingRequester())
                    requester->OnTimeOut();
            });
}

void QMVUIFundBaseForm::StarProcessBar(int kind)
{
    // A start whose overlay was tapped away or replaced is held no more.
    if (!m_bBusy || !HoldsProcessBar())
    {
        m_bBusy = true;
        QMVUIBaseTradeView::StarProcessBar(kind);
    }
    m_timeOut->start(kTimeOutMs, false);
}

void QMVUIFundBaseForm::StopProcessBar()
{
    m_timeOut->stop();
    if (!m_bBusy)
        return;
    m_bBusy = false;
    QMVUIBaseTradeView::StopProcessBar();
}

void QMVUIFundBaseForm::OnDealCancel()
{
    m_timeOut->stop();
    m_bBusy = false;
    QMVUIBaseTradeView::OnDealCancel();
}
