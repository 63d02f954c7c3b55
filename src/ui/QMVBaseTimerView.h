#pragma once

#include "platform/WebView.h"
#include "ui/QMVRequestProgress.h"
#include "ui/QMVUIBaseView.h"
#include "ui/QMVUIProcessBar.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QPointer>

class CMyTimerView;

// The view level of request progress, base of the quote views and the
// trading forms: the one busy overlay with its nesting count, the request
// time-out of 55 seconds, the in-view loading panel, and the busy overlay
// while a web page loads.
class QMVBaseTimerView : public QMVUIBaseView, public QMVUIProgressViewDelegate, public qmv::WebViewDelegate
{
    Q_OBJECT
public:
    explicit QMVBaseTimerView(QWidget* parent = nullptr);
    ~QMVBaseTimerView() override;

    void setUp() override;

    virtual void OnReturnBack() {}
    virtual void OnReflush() {}
    virtual void OnDealCancel();
    void beginLoadingAnimation();
    void endLoadingAnimation();

    QRect GetProgBarFrame();
    QRect GetTimerViewFrame() { return bounds(); }
    // Shows the loading panel over the rectangle; a zero-size rectangle
    // stands for the bounds. The bar lies along its bottom 44 points.
    void InitProgressView(QRect rect);
    virtual void InitBarRect(const QRect& rect) { (void)rect; }
    virtual void myTask() {}
    virtual void PostMessage(long message, long delay)
    {
        (void)message;
        (void)delay;
    }

    void StarProcessBar(bool animated);
    void StopProcessBar();
    // Whether a start of the view's still stands on the overlay on show: one
    // tapped away or replaced holds none.
    bool HoldsProcessBar() const { return m_held.Starts() > 0; }
    void StopProgressView(QMVUIProgressView* view) override;
    void incrementBar();
    virtual void OnSendDataState() { StarProcessBar(true); }
    virtual void OnRecvDataState() { StopProcessBar(); }
    void ResetTimerView(const QRect& frame);

    // A web page of the view starts, finishes or fails to load: the busy
    // overlay is up while it loads, and comes down however the load ends.
    void webViewDidStartLoad() { StarProcessBar(true); }
    void webViewDidFinishLoad() { StopProcessBar(); }
    void webViewDidFailLoad() { StopProcessBar(); }
    void didStartLoad(qmv::WebView*) override { webViewDidStartLoad(); }
    void didFinishLoad(qmv::WebView*) override { webViewDidFinishLoad(); }
    void didFailLoad(qmv::WebView*, const QString&) override { webViewDidFailLoad(); }

    bool hiddenTimerView() const { return m_bHiddenTimerView; }
    void setHiddenTimerView(bool hidden) { m_bHiddenTimerView = hidden; }

    QMVRequestProgress m_progress{55};
    QPointer<CMyTimerView> m_pTimerView;

private:
    bool m_bHiddenTimerView = false;
    QMVUIProcessBar::Held m_held;
};
