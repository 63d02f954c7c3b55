#pragma once

#include "platform/BusyOverlay.h"
#include "platform/Clock.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QSize>

class QMVUIProgressView;

// Told when the busy overlay is done: hidden, or tapped by the user. The
// overlay does not remove itself; the delegate does.
class QMVUIProgressViewDelegate
{
public:
    // Every overlay forgets a delegate that goes, before the children of its
    // widget are torn down, so none calls back into a half-destroyed object.
    virtual ~QMVUIProgressViewDelegate();
    virtual void StopProgressView(QMVUIProgressView* view) = 0;
};

// The one busy overlay of the client: a dark rounded box in the middle of the
// window with a turning indicator over the text "正在加载数据...". It covers
// the whole window and holds back every click and key while it is up.
// m_nCount counts the starts still open beyond the first.
class QMVUIProgressView : public qmv::BusyOverlay
{
    Q_OBJECT
public:
    static constexpr int kMargin = 20;
    static constexpr int kIndicatorSize = 37;
    static constexpr int kGap = 5;

    // Covers the given view's canvas; transparent until shown.
    explicit QMVUIProgressView(QWidget* view);
    ~QMVUIProgressView() override;
    // Null for a null view.
    static QMVUIProgressView* initWithView(QWidget* view);

    // The longest the overlay stays up: the 55-second request time-out and a
    // margin. Every request under it has had its answer or its time-out by
    // then, so a start whose stop never came (an answer or a link lost) is
    // ended as a tap would end it, and the user is told.
    static constexpr int kStuckMs = 60000;

    void show(bool animated);
    void hidden(bool animated);
    // Hides it, whatever the count, as the last show or hide asked: with the
    // fade when that was animated.
    void FinishProgress() { hidden(m_bUseAnimation); }
    // Sets the overlay transparent and tells the delegate.
    void done();
    // Done and waiting for its delegate to remove it, or for deletion.
    bool IsDone() const { return m_bDone; }

    int m_nCount = 0;
    bool m_bUseAnimation = false;
    // The rounded box, from the last layout.
    QSize m_szSize;

    // The delegate is not owned; once it has gone, a finished overlay closes
    // and deletes itself instead, which also empties every guarded reference
    // to it.
    template <class T>
    void setM_pDelegate(T* delegate)
    {
        m_pDelegate.Set(delegate);
        m_bHadDelegate = delegate != nullptr;
    }
    QMVUIProgressViewDelegate* m_pDelegate_() const { return m_pDelegate.Get(); }

    // The box for a window of the bounds, an indicator and a text of the given
    // sizes: both cut to the widest the margins leave, stacked with a gap of 5
    // and a margin of 20 around.
    static QSize BoxSize(QSize bounds, QSize indicator, QSize text, int margin = kMargin);

protected:
    void layoutPanel(const QRect& area) override;

private:
    friend class QMVUIProgressViewDelegate;
    QMVWeakDelegate<QMVUIProgressViewDelegate> m_pDelegate;
    bool m_bHadDelegate = false;
    bool m_bDone = false;
    qmv::Timer* m_wait;
};
