/*
 * Shows a thin overlay bar when a scroll area's value changes and hides it again on a timer. Both
 * scroll bars feed Flash, which asks Place for the bar's start and length and moves the one widget
 * to the right or bottom edge. That widget serves both directions, so the latest movement decides
 * where it stands.
 */
#include "platform/ScrollIndicator.h"

#include "platform/Clock.h"
#include "platform/Theme.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace qmv
{

namespace
{

constexpr int kInset = 2;     // from the edge and from the ends
constexpr int kShortest = 24; // the bar's least length

} // namespace

ScrollIndicator::ScrollIndicator(QAbstractScrollArea* area)
    : QWidget(area)
    , m_area(area)
    , m_hide(new Timer(this))
{
    setObjectName(QStringLiteral("qmvScrollIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    connect(m_hide, &Timer::timeout, this, &QWidget::hide);
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Flash(Qt::Vertical); });
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Flash(Qt::Horizontal); });
}

// For a length of 400, a max of 1200 and a value of 600, the track is 396, the bar 396 * 400 /
// 1600 = 99 and its start 2 + 297 * 600 / 1200 = 150, rounded down.
std::pair<int, int> ScrollIndicator::Place(int length, int value, int max)
{
    const int track = std::max(0, length - 2 * kInset);
    // Content that does not scroll gets a bar over the full track; this also keeps a zero max out
    // of the division below.
    if (max <= 0 || track <= 0)
        return {kInset, track};
    // The lower bound shrinks with a track under 24, because std::clamp needs it to be no greater
    // than the upper one. The products are 64-bit so that long content does not overflow them.
    const int bar = std::clamp(int(qint64(track) * length / (qint64(length) + max)), std::min(kShortest, track), track);
    const int at = int(qint64(track - bar) * std::clamp(value, 0, max) / max);
    return {kInset + at, bar};
}

void ScrollIndicator::Flash(Qt::Orientation orientation)
{
    const QScrollBar* scroll =
        orientation == Qt::Vertical ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    // The viewport's geometry is in the scroll area's coordinates, which are also those of this
    // child widget.
    const QRect view = m_area->viewport()->geometry();
    if (scroll->maximum() <= 0 || view.isEmpty())
        return;
    if (orientation == Qt::Vertical)
    {
        const auto [at, length] = Place(view.height(), scroll->value(), scroll->maximum());
        // QRect::right() is the last pixel inside, hence the + 1: in a viewport 300 wide from 0
        // the bar covers 295 to 297 and leaves 2 pixels free.
        setGeometry(view.right() - kInset - kThickness + 1, view.top() + at, kThickness, length);
    }
    else
    {
        const auto [at, length] = Place(view.width(), scroll->value(), scroll->maximum());
        setGeometry(view.left() + at, view.bottom() - kInset - kThickness + 1, length, kThickness);
    }
    show();
    raise();
    m_hide->start(kShownMs, false);
}

void ScrollIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor colour = Theme::palette().textSecondary;
    colour.setAlpha(160);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal radius = kThickness / 2.0;
    p.drawRoundedRect(QRectF(rect()), radius, radius);
}

} // namespace qmv
