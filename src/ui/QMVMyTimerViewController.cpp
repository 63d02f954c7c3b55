#include "ui/QMVMyTimerViewController.h"

#include "foundation/QMVVugMsgBox.h"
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
    if (m_progress.m_proTimer)
        m_progress.m_proTimer->stop();
    delete m_pTimerView.data();
}

void QMVMyTimerViewController::viewDidLoad()
{
    QMVUIBaseViewController::viewDidLoad();
    m_cBeSending = 0;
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
    m_pTimerView = nullptr;
    panel->stopAnimating();
    panel->hide();
    panel->deleteLater();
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
    endLoadingAnimation();
    const QRect frame = GetTimerViewFrame();
    auto* panel = new CMyTimerView(view());
    panel->setTag(CMyTimerView::kTag);
    panel->setFrame(QRect(QPoint(0, 0), frame.size()));
    panel->InitViewPage(QRect(frame.topLeft(), size));
    QPointer<QMVMyTimerViewController> self(this);
    panel->SetTarget(this,
                     [self]
                     {
                         if (self)
                             self->OnDealCancel();
                     });
    panel->startAnimating();
    panel->show();
    panel->raise();
    m_pTimerView = panel;
}

void QMVMyTimerViewController::StarProcessBar(bool)
{
    QMVUIProcessBar::Start(this, view());
}

void QMVMyTimerViewController::StopProcessBar()
{
    QMVUIProcessBar::Stop();
}

void QMVMyTimerViewController::StopProgressView(QMVUIProgressView*)
{
    QMVUIProcessBar::Remove();
}

void QMVMyTimerViewController::incrementBar()
{
    switch (m_progress.Advance())
    {
    case QMVRequestProgress::Tick::NoBar:
        if (m_progress.m_proTimer)
            m_progress.m_proTimer->stop();
        return;
    case QMVRequestProgress::Tick::Running:
        return;
    case QMVRequestProgress::Tick::TimedOut:
        VugMsgBox("系统提示", "通信中断：本次通信可能中断，请重试。");
        if (m_progress.m_proTimer)
            m_progress.m_proTimer->stop();
        OnRecvDataState();
        return;
    }
}

void QMVMyTimerViewController::OnSendDataState()
{
    StarProcessBar(true);
    LockInterface(false);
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
