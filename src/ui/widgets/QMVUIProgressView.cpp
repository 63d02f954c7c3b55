/*
 * Runs the busy overlay from show() to done(), which a tap, a hide or the m_wait timer can each
 * reach first. done() acts once per show and then either hands the overlay to its delegate or,
 * when a delegate was set but has gone, closes and deletes it. A list of live overlays lets a
 * dying delegate clear itself from them.
 */
#include "ui/widgets/QMVUIProgressView.h"

#include "platform/Clock.h"
#include "ui/QMVRequestProgress.h"

#include <QFontMetrics>

#include <algorithm>
#include <vector>

namespace
{

// The overlays in existence, so that a delegate that goes can be forgotten
// by each.
std::vector<QMVUIProgressView*>& LiveOverlays()
{
    static std::vector<QMVUIProgressView*> overlays;
    return overlays;
}

const char* const kLoadingText = "正在加载数据...";
constexpr int kFadeMs = 300;

} // namespace

QMVUIProgressView::QMVUIProgressView(QWidget* view)
    : qmv::BusyOverlay(view, QString::fromUtf8(kLoadingText))
    , m_wait(new qmv::Timer(this))
{
    setObjectName(QStringLiteral("QMVUIProgressView"));
    connect(m_wait, &qmv::Timer::timeout, this,
            [this]
            {
                // The count is reset and the user told before done(), since the delegate called
                // there may remove the overlay.
                m_nCount = 0;
                QMVRequestProgress::ShowTimeOut();
                done();
            });
    // Made transparent: nothing shows until show().
    QWidget::hide();
    LiveOverlays().push_back(this);
}

QMVUIProgressView::~QMVUIProgressView()
{
    std::erase(LiveOverlays(), this);
}

QMVUIProgressViewDelegate::~QMVUIProgressViewDelegate()
{
    // m_bHadDelegate stays true, which is how done() later knows to delete the overlay itself.
    for (QMVUIProgressView* overlay : LiveOverlays())
        if (overlay->m_pDelegate.Get() == this)
            overlay->m_pDelegate.Clear();
}

QMVUIProgressView* QMVUIProgressView::initWithView(QWidget* view)
{
    if (!view)
        return nullptr;
    auto* progress = new QMVUIProgressView(view);
    progress->onTap = [progress] { progress->done(); };
    return progress;
}

void QMVUIProgressView::show(bool animated)
{
    m_bUseAnimation = animated;
    m_bDone = false;
    QWidget::show();
    raiseUnderAlerts();
    update();
    m_wait->start(kStuckMs, false);
}

void QMVUIProgressView::hidden(bool animated)
{
    m_bUseAnimation = animated;
    if (!animated)
    {
        done();
        return;
    }
    // The box fades out before it is done.
    qmv::Timer::singleShot(this, kFadeMs, [this] { done(); });
}

void QMVUIProgressView::done()
{
    // A tap during the fade wait finishes the overlay; the delayed call then stops here.
    if (m_bDone)
        return;
    m_bDone = true;
    m_wait->stop();
    QWidget::hide();
    if (auto* delegate = m_pDelegate.Get())
    {
        // Nothing may touch this object after the call, as the delegate may have deleted it.
        delegate->StopProgressView(this);
        return;
    }
    // The screen that raised the overlay has gone: end it here, as that
    // screen would have.
    if (m_bHadDelegate)
    {
        close();
        deleteLater();
    }
}

QSize QMVUIProgressView::BoxSize(QSize bounds, QSize indicator, QSize text, int margin)
{
    // In a window 320 wide with a margin of 20, 240 are left. A 37 by 37 indicator over a 150 by
    // 16 text then gives 190 by 98, gap included.
    const int widest = std::max(0, bounds.width() - 4 * margin);
    const int indicatorWidth = std::min(indicator.width(), widest);
    const int textWidth = std::min(text.width(), widest);
    int width = std::max(indicatorWidth, textWidth);
    int height = indicator.height() + text.height();
    if (indicator.height() > 0 && text.height() > 0)
        height += kGap;
    width += 2 * margin;
    height += 2 * margin;
    return {width, height};
}

void QMVUIProgressView::layoutPanel(const QRect& area)
{
    qmv::BusyOverlay::layoutPanel(area);
    const QFontMetrics fm(font());
    m_szSize = BoxSize(area.size(), {kIndicatorSize, kIndicatorSize}, {fm.horizontalAdvance(text()), fm.height()});
}
