#include "ui/QMVBaseTimerView.h"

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
    // The view's own web pages go with it: none may report to it while it
    // is torn down.
    for (auto* web : findChildren<qmv::WebView*>())
        web->setDelegate(nullptr);
    m_progress.StopTicks();
    if (m_pTimerView)
        m_pTimerView->stopAnimating();
    // A view that goes while its requests are out never hears their replies:
    // it lowers the overlay it raised, so nothing stays busy on its account.
    m_held.ReleaseLater();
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
    panel->Dismiss();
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
    endLoadingAnimation();
    QPointer<QMVBaseTimerView> self(this);
    m_pTimerView =
        CMyTimerView::Show(this, rect, QRect(rect.topLeft(), QSize(rect.width(), rect.height() - kBarHeight)), this,
                           [self]
                           {
                               if (self)
                                   self->OnDealCancel();
                           });
}

void QMVBaseTimerView::StarProcessBar(bool)
{
    m_held.Start(this, this);
}

void QMVBaseTimerView::StopProcessBar()
{
    m_held.Stop();
}

void QMVBaseTimerView::StopProgressView(QMVUIProgressView*)
{
    QMVUIProcessBar::Remove();
}

void QMVBaseTimerView::incrementBar()
{
    if (m_progress.Advance() != QMVRequestProgress::Tick::TimedOut)
        return;
    m_progress.ReportTimeOut();
    OnRecvDataState();
}

void QMVBaseTimerView::ResetTimerView(const QRect& frame)
{
    m_progress.Reset(frame);
    if (m_pTimerView)
        m_pTimerView->ResetSize(frame);
}
