#pragma once

#include "ui/CMyTimerView.h"
#include "ui/QMVRequestProgress.h"
#include "ui/QMVUIBaseViewController.h"
#include "ui/QMVUIProcessBar.h"
#include "ui/widgets/QMVUIProgressView.h"

#include <QPointer>

// The screen level of request progress: the one busy overlay with its
// nesting count, the request time-out of 20 seconds and the in-view loading
// panel.
class QMVMyTimerViewController : public QMVUIBaseViewController, public QMVUIProgressViewDelegate
{
    Q_OBJECT
public:
    explicit QMVMyTimerViewController(QObject* parent = nullptr);
    ~QMVMyTimerViewController() override;

    void OnReturnBack() override;
    void OnReflushEX() { OnSendDataState(); }
    void OnRootViewEX();
    virtual void OnTurnPageNextEX() {}
    virtual void OnTurnPageBackEX() {}
    virtual void OnOptionalEX() {}

    // The user or the loading panel cancelled the request.
    virtual void OnDealCancel();
    void beginLoadingAnimation();
    void endLoadingAnimation();
    bool shouldAutorotateToInterfaceOrientation(int) const { return true; }

    QRect GetProgBarFrame();
    QRect GetTimerViewFrame();
    // Shows the loading panel; a zero size stands for the view less the bar.
    void InitProgressView(QSize size);
    // Hook for screens that place a progress bar; a zero rectangle stands for
    // GetProgBarFrame. The base makes none.
    virtual void InitBarRect(const QRect& rect) { (void)rect; }
    virtual void myTask() {}

    void StarProcessBar(bool animated);
    void StopProcessBar();
    // Whether a start of the screen's still stands on the overlay on show:
    // one tapped away or replaced holds none.
    bool HoldsProcessBar() const { return m_held.Starts() > 0; }
    // One tick of the request time-out.
    void incrementBar();
    virtual void PostMessage(long message, long delay)
    {
        (void)message;
        (void)delay;
    }
    // Hook: enable (true) or disable the screen's input.
    virtual void LockInterface(bool enabled) { (void)enabled; }
    // A request is about to go out on the trading link.
    virtual void OnSendDataState();
    virtual void OnRecvDataState();
    bool IsLoadingData() const { return m_pTimerView; }
    virtual QString SetFieldTextValue() { return {}; }
    virtual void SetFieldTextValue(const QString& text) { (void)text; }
    virtual void doClearText() {}
    void ResetTimerView(const QRect& frame);
    void StopProgressView(QMVUIProgressView* view) override;

    // The time-out, the progress bar and its tick timer.
    QMVRequestProgress m_progress{20};
    char m_cBeSending = 0;
    QPointer<CMyTimerView> m_pTimerView;
    char m_bIsInfoComm = 0;

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    QMVUIProcessBar::Held m_held;
};
