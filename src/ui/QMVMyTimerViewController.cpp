/*
 * Ties a screen's requests on the trading link to the busy overlay, the input lock and a time-out.
 * OnSendDataState raises the overlay, locks input and starts the exchange; OnRecvDataState,
 * OnDealCancel or a time-out found by incrementBar lowers and unlocks again. The loading panel in
 * m_pTimerView is separate from that overlay and has its own begin and end, but its cancel also
 * ends in OnDealCancel.
 */
#include "ui/QMVMyTimerViewController.h"

#include "net/QMVCCommDataManager.h"
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "ui/CMyTimerView.h"
#include "ui/QMVUIFuncNumbers.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUIProcessBar.h"
#include "ui/QMVUIShell.h"

namespace
{
constexpr int kBarHeight = 44;
}

QMVMyTimerViewController::QMVMyTimerViewController(QObject* parent)
    : QMVUIBaseViewController(parent)
{
}

QMVMyTimerViewController::~QMVMyTimerViewController()
{
    m_progress.StopTicks();
    // A screen that goes while its requests are out never hears their
    // answers: it lowers the overlay it raised.
    m_held.ReleaseLater();
    // The guarded pointer is null if the panel has already been deleted, and deleting null does
    // nothing.
    delete m_pTimerView.data();
}

void QMVMyTimerViewController::viewDidLoad()
{
    QMVUIBaseViewController::viewDidLoad();
    m_cBeSending = 0;
    // Set at each load, so a subclass that wants another time-out must set it after calling this
    // method.
    m_progress.m_nTimeOut = 20;
    m_progress.m_maxPos = 100;
    m_progress.m_curPos = 0;
    m_progress.m_nCurTime = 0;
}

void QMVMyTimerViewController::viewDidDisappear(bool animated)
{
    StopProcessBar();
    QMVUIBaseViewController::viewDidDisappear(animated);
}

void QMVMyTimerViewController::OnReturnBack()
{
    // Without a navigation controller there is no stack to go back on, so the shell dismisses the
    // screen as a modal one.
    if (!g_navigationController)
    {
        if (auto* shell = QMVGetUIShell())
            shell->DismissModal(this, true);
        return;
    }
    QMVUIOnMsg(QMVFunc::Back);
}

void QMVMyTimerViewController::OnRootViewEX()
{
    QMVUIOnMsg(QMVFunc::Home);
}

void QMVMyTimerViewController::OnDealCancel()
{
    LockInterface(true);
    StopProcessBar();
}

void QMVMyTimerViewController::beginLoadingAnimation()
{
    endLoadingAnimation();
    InitProgressView(QSize(0, 0));
}

void QMVMyTimerViewController::endLoadingAnimation()
{
    if (!m_pTimerView)
        return;
    CMyTimerView* panel = m_pTimerView;
    // Cleared before Dismiss, so whatever the dismissal sets off finds no panel and cannot dismiss
    // it twice.
    m_pTimerView = nullptr;
    panel->Dismiss();
}

QRect QMVMyTimerViewController::GetProgBarFrame()
{
    const QRect frame = view()->frame();
    return {0, frame.height() - kBarHeight, frame.width(), 10};
}

QRect QMVMyTimerViewController::GetTimerViewFrame()
{
    return view()->frame();
}

void QMVMyTimerViewController::InitProgressView(QSize size)
{
    if (size.width() == 0 && size.height() == 0)
        size = QSize(view()->width(), view()->height() - kBarHeight);
    // Takes down a panel still on show, so the pointer never loses track of one.
    endLoadingAnimation();
    const QRect frame = GetTimerViewFrame();
    // The panel's callback may run after the screen has gone; the guarded pointer then reads null
    // and the cancel is dropped.
    QPointer<QMVMyTimerViewController> self(this);
    m_pTimerView = CMyTimerView::Show(view(), QRect(QPoint(0, 0), frame.size()), QRect(frame.topLeft(), size), this,
                                      [self]
                                      {
                                          if (self)
                                              self->OnDealCancel();
                                      });
}

void QMVMyTimerViewController::StarProcessBar(bool)
{
    m_held.Start(this, view());
}

void QMVMyTimerViewController::StopProcessBar()
{
    m_held.Stop();
}

void QMVMyTimerViewController::StopProgressView(QMVUIProgressView*)
{
    QMVUIProcessBar::Remove();
}

void QMVMyTimerViewController::incrementBar()
{
    switch (m_progress.Advance())
    {
    // Without a bar the ticks end here, so the time-out is never reported.
    case QMVRequestProgress::Tick::NoBar:
        m_progress.StopTicks();
        return;
    case QMVRequestProgress::Tick::Running:
        return;
    case QMVRequestProgress::Tick::TimedOut:
        m_progress.ReportTimeOut();
        // Handled like an answer, so a subclass's OnRecvDataState also runs when nothing was
        // received.
        OnRecvDataState();
        return;
    }
}

void QMVMyTimerViewController::OnSendDataState()
{
    StarProcessBar(true);
    LockInterface(false);
    // Set before the exchange starts, so it already stands when the link asks for the data.
    m_cBeSending = 1;
    // The screen sends its request when the link asks it for its data.
    QMVCCommDataManager::InitExchangeComm(QString(), 0, false);
}

void QMVMyTimerViewController::OnRecvDataState()
{
    StopProcessBar();
    LockInterface(true);
}

void QMVMyTimerViewController::ResetTimerView(const QRect& frame)
{
    m_progress.Reset(frame);
    if (m_pTimerView)
        m_pTimerView->ResetSize(frame);
}
