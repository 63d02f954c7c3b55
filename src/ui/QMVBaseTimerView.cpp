#include "ui/QMVBaseTimerView.h"

#include "foundation/QMVVugMsgBox.h"
#include "platform/Clock.h"
#include "ui/CMyTimerView.h"
#include "ui/QMVUIProcessBar.h"

namespace
{
constexpr int kBarHeight = 44;
}

QMVBaseTimerView::QMVBaseTimerView(QWidget* parent)
    : QMVUIBaseView(parent)
{
}

QMVBaseTimerView::~QMVBaseTimerView()
{
    if (m_progress.m_proTimer)
        m_progress.m_proTimer->stop();
    if (m_pTimerView)
        m_pTimerView->stopAnimating();
}

void QMVBaseTimerView::setUp()
{
    QMVUIBaseView::setUp();
    InitBarRect(QRect());
}

void QMVBaseTimerView::OnDealCancel()
{
    StopProcessBar();
}

void QMVBaseTimerView::beginLoadingAnimation()
{
    if (m_bHiddenTimerView)
        return;
    endLoadingAnimation();
    InitProgressView(QRect());
}

void QMVBaseTimerView::endLoadingAnimation()
{
    if (m_bHiddenTimerView || !m_pTimerView)
        return;
    CMyTimerView* panel = m_pTimerView;
    m_pTimerView = nullptr;
    panel->stopAnimating();
    panel->hide();
    panel->deleteLater();
}

QRect QMVBaseTimerView::GetProgBarFrame()
{
    return {0, height() - 49, width(), 10};
}

void QMVBaseTimerView::InitProgressView(QRect rect)
{
    if (m_bHiddenTimerView)
        return;
    if (rect.width() == 0 || rect.height() == 0)
        rect = bounds();
    if (m_pTimerView)
    {
        CMyTimerView* old = m_pTimerView;
        m_pTimerView = nullptr;
        old->stopAnimating();
        old->hide();
        old->deleteLater();
    }
    auto* panel = new CMyTimerView(this);
    panel->setTag(CMyTimerView::kTag);
    panel->setFrame(rect);
    panel->InitViewPage(QRect(rect.topLeft(), QSize(rect.width(), rect.height() - kBarHeight)));
    QPointer<QMVBaseTimerView> self(this);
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

void QMVBaseTimerView::StarProcessBar(bool)
{
    QMVUIProcessBar::Start(this, this);
}

void QMVBaseTimerView::StopProcessBar()
{
    QMVUIProcessBar::Stop();
}

void QMVBaseTimerView::StopProgressView(QMVUIProgressView*)
{
    QMVUIProcessBar::Remove();
}

void QMVBaseTimerView::incrementBar()
{
    if (m_progress.Advance() != QMVRequestProgress::Tick::TimedOut)
        return;
    VugMsgBox("系统提示", "通信中断：本次通信可能中断，请重试。");
    if (m_progress.m_proTimer)
        m_progress.m_proTimer->stop();
    OnRecvDataState();
}

void QMVBaseTimerView::ResetTimerView(const QRect& frame)
{
    m_progress.Reset(frame);
    if (m_pTimerView)
        m_pTimerView->ResetSize(frame);
}
