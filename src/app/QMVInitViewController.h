#pragma once

#include "foundation/QMVCHqDataBuffer.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCCommMsgBase.h"
#include "platform/View.h"
#include "ui/QMVMyTimerViewController.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <functional>

namespace qmv
{
class Timer;
struct Notification;
} // namespace qmv

// The splash behind which the start-up runs: the splash image, a tip line, a
// spinning indicator and a progress bar that fills every 12 seconds. Its tick
// of 0.3 seconds also counts the time-out: 150 ticks after the last reset the
// delegate's action runs, 0.4 seconds later. Touches on it are swallowed.
class QMVInitSysterm : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 300;
    static constexpr int kTimeOutTicks = 150;
    static constexpr int kTimeOutDelayMs = 400;

    explicit QMVInitSysterm(const QRect& frame, QWidget* parent = nullptr);
    ~QMVInitSysterm() override;

    // Lays the splash out for a rectangle: the portrait image when it is
    // taller than wide, the tip 200 and the indicator 250 points above the foot.
    void LayoutView(const QRect& rect);
    // The object told of the time-out, and what it is told; not owned.
    void SetDelgate(QObject* delegate, std::function<void()> action, std::function<void()> failAction);

    void StarTimer();
    void StopTimer();
    void OnUpdate();

    float m_nTimerOut() const { return m_fTimerOut; }
    void setM_nTimerOut(float ticks) { m_fTimerOut = ticks; }
    float m_nCurTimer() const { return m_fCurTimer; }
    bool IsTicking() const;

    QLabel* m_lblTipsTitle() const { return m_pTips; }
    QWidget* m_pActivityV() const;
    QWidget* m_progbar() const;
    QLabel* m_imgInitView() const { return m_pImageView; }
    QPixmap m_imgInit;
    int m_initKind = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Indicator;
    class ProgressBar;
    static QPixmap SplashImage(const QString& name);

    QPointer<QLabel> m_pImageView;
    QPointer<QLabel> m_pTips;
    QPointer<Indicator> m_pIndicator;
    QPointer<ProgressBar> m_pProgress;
    qmv::Timer* m_proTimer = nullptr;
    float m_fCurTimer = 0;
    float m_fTimerOut = 0;
    QPointer<QObject> m_delgate;
    std::function<void()> m_Succaction;
    std::function<void()> m_FailAction;
};

// The start-up controller: shows the splash and runs the start-up sequence,
// step by step: load balancing over the trading link when it is switched on,
// the connections, the code tables (skipped when they were refreshed today),
// the system block file and the finance data, then the main screen. A step
// advances when its answer comes as "QMV_OnInitFinish", or by the splash's
// time-out when it does not.
class QMVInitViewController : public QMVMyTimerViewController, public QMVCCommMsgBase
{
    Q_OBJECT
public:
    // The steps of m_nInitStep.
    enum Step
    {
        StepStart = 0,
        StepBalance = 1,
        StepBalanced = 2,
        StepConnect = 3,
        StepCodeTables = 4,
        StepSysBlock = 5,
        StepFinance = 6,
        StepRefreshed = 7,
        StepFinishing = 8,
        StepFinished = 9,
    };

    explicit QMVInitViewController(QObject* parent = nullptr);
    ~QMVInitViewController() override;

    void OpenInit(bool show);
    void setInitViewFrame(const QRect& frame);
    void willAnimateRotationToInterfaceOrientation(int orientation, double duration);
    static bool shouldAutorotateToInterfaceOrientation(int) { return true; }

    void OnInit();
    bool OnJhInit();
    void OnGetQmvJHAction();
    void OnJHFinish();
    bool doConnectHQ();
    void doRequestInit();
    bool doRequestMarket();
    bool doRequestSysBlock();
    bool doRequestCaiWu();
    void OnFinish();
    // The step driver: runs the current step again.
    void OnTimeOutAction();
    // What the splash's time-out runs.
    void OnSplashTimeOut();
    void OnFinishAction(const qmv::Notification& notification);

    unsigned OnRequestData(int wParam, const CNI_General* event) override;
    unsigned OnCommNotify(const QMVCJyDataParse* reply, const CNI_General* event) override;

    // A random entry of the directory list, as text.
    static QString GetJhServer();
    void OpenAndCloseTimer(bool open);
    void SwithchComm();
    void LoadLeftBackItem(bool show, const QString& title);
    // Sets the tip; the indicator spins only for a shown, non-empty tip.
    void setlblTitle(const QString& text, bool show);

    int m_nMsgType = 0;
    QPointer<QMVInitSysterm> m_pInitView;
    // Whether the directory step of this run has been left.
    bool IsBalanced() const { return m_nInitStep >= StepConnect; }
    QMVCHqDataBuffer m_strSending;
    float m_fTimeSpace = 0;
    qmv::Timer* m_pDelaySwitchComm = nullptr;
    int m_nInitStep = StepStart;
    int m_nIndex = 0;
    int m_nStepCount = 0;

signals:
    // A tip was shown on the splash.
    void tipShown(const QString& text);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void ResetTimeOut();
    bool LoadBalancing() const;
    void StopObserving();

    bool m_bObserving = false;
};
