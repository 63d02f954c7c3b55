#pragma once

#include "platform/Clock.h"
#include "platform/View.h"
#include "ui/QMVUIImageButton.h"

#include <QLabel>
#include <QPointer>

#include <functional>

// The in-view loading panel: it covers the view, swallows its clicks, and
// shows along its bottom a 44-high dark bar with a turning indicator, the
// loading text and a "取消" button; it cancels by itself after 50 seconds.
class CMyTimerView : public qmv::View
{
    Q_OBJECT
public:
    static constexpr int kTag = 0xFFFE;
    static constexpr int kCancelTag = 999;
    static constexpr int kAutoStopMs = 50000;

    explicit CMyTimerView(QWidget* parent = nullptr);
    ~CMyTimerView() override;

    // Lays a new panel over the frame inside the parent, with its bar built
    // along the bottom of the bar rectangle, the cancel action wired and the
    // 50-second stop armed.
    static CMyTimerView* Show(QWidget* parent, const QRect& frame, const QRect& barRect, QObject* target,
                              std::function<void()> cancel);
    // Stops the panel and takes it off the view; it is deleted once control
    // returns to the event loop.
    void Dismiss();

    // Builds the bar along the bottom of the rectangle (its height is where
    // the bar starts).
    void InitViewPage(const QRect& rect);
    // Follows a new frame.
    void ResetSize(const QRect& rect);
    // The 50 seconds have passed: the cancel action is sent.
    void AutoStop();
    // The cancel action; the target is not owned and is called only while it lives.
    void SetTarget(QObject* target, std::function<void()> action);
    // (Re)arms the 50-second stop.
    void startAnimating();
    void stopAnimating();

    // Whether the 50-second stop is armed.
    bool IsArmed() const { return m_pOutTime; }
    qmv::View* subView() const { return m_pSubView; }
    QLabel* label() const { return m_pLabel; }
    QMVUIImageButton* cancelButton() const { return m_pBotton; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SendCancel();

    QPointer<qmv::View> m_pSubView;
    QPointer<QMVUIImageButton> m_pBotton;
    QPointer<QLabel> m_pLabel;
    QPointer<qmv::Timer> m_pOutTime;
    QPointer<QObject> m_delegate;
    std::function<void()> m_Sel;
    QPointer<qmv::View> m_toolbar;
};
