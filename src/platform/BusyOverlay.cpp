/*
 * Draws a spinner in a centred panel, with an optional line of text and a progress bar. A looping
 * animation advances m_angle and repaints only the panel, while setText() and setProgress() ask
 * for a new layout because they can change its size. layoutPanel() reserves the space that
 * paintEvent() fills using its own offsets, so the two must be changed together.
 */
#include "platform/BusyOverlay.h"

#include "platform/PanelButton.h"
#include "platform/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace qmv
{

namespace
{

constexpr int kMargin = 20;
constexpr int kIndicator = 37;
constexpr int kSpokes = 12;

} // namespace

BusyOverlay::BusyOverlay(QWidget* host, const QString& text)
    : Overlay(host)
    , m_text(text)
{
    setObjectName(QStringLiteral("qmvBusy"));
    setDim(0);
    m_spin = new QVariantAnimation(this);
    m_spin->setStartValue(0);
    m_spin->setEndValue(kSpokes);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v)
            {
                // The animation runs from 0 to 12 each second. Its end value wraps to 0, so the
                // end of one turn and the start of the next show the same position.
                m_angle = v.toInt() % kSpokes;
                update(m_panel);
            });
    m_spin->start();
    relayout();
}

void BusyOverlay::setText(const QString& text)
{
    m_text = text;
    relayout();
}

void BusyOverlay::setProgress(int percent)
{
    // Any negative value becomes -1, which removes the bar; 0 still shows an empty track, and
    // values above 100 count as 100.
    m_progress = percent < 0 ? -1 : std::min(percent, 100);
    relayout();
}

void BusyOverlay::layoutPanel(const QRect& area)
{
    const QFontMetrics fm(font());
    // Four margins are held back, two inside the panel and two outside. In an area 400 wide the
    // text gets at most 320 and the panel 360; longer text is cut with an ellipsis when painted.
    const int widest = std::max(0, area.width() - 4 * kMargin);
    const int textWidth = std::min(fm.horizontalAdvance(m_text), widest);
    int w = std::max(kIndicator, textWidth);
    int h = kIndicator + (m_text.isEmpty() ? 0 : 5 + fm.height());
    if (m_progress >= 0)
    {
        w = std::max(w, 160);
        // With text present, these 12 pixels hold the gap of 6 and the bar of 4 drawn by
        // paintEvent(), with 2 to spare.
        h += 12;
    }
    m_panel = QRect(0, 0, w + 2 * kMargin, h + 2 * kMargin);
    m_panel.moveCenter(area.center());
    update();
}

void BusyOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The callback comes last, so nothing of the overlay is used after it returns.
    if (onTap)
        onTap();
}

void BusyOverlay::paintEvent(QPaintEvent* event)
{
    Overlay::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // An opaque panel, so that nothing below reads through the message; on the dark
    // ground it is lifted and outlined to stand apart from the surface it covers.
    if (Theme::kind() == Theme::Kind::Dark)
    {
        p.setPen(QPen(Theme::palette().divider, 1));
        p.setBrush(Theme::palette().raised);
    }
    else
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x12, 0x16));
    }
    // The inset of half a pixel centres the one-pixel outline on whole pixels and keeps it inside
    // m_panel.
    p.drawRoundedRect(QRectF(m_panel).adjusted(0.5, 0.5, -0.5, -0.5), PanelColors::kRadius * 2,
                      PanelColors::kRadius * 2);

    const QPointF centre(m_panel.center().x(), m_panel.top() + kMargin + kIndicator / 2.0);
    for (int i = 0; i < kSpokes; ++i)
    {
        // Spokes fade behind the one in front.
        const int age = (m_angle - i + kSpokes) % kSpokes;
        p.save();
        p.translate(centre);
        p.rotate(i * 360.0 / kSpokes);
        // Opacity falls by 18 for each step of age, from 255 in front to 57 at age 11. With
        // m_angle 2, spoke 5 has age (2 - 5 + 12) % 12 = 9 and opacity 93; adding 12 keeps the
        // remainder from going negative.
        p.setBrush(QColor(255, 255, 255, 255 - age * 18));
        p.drawRoundedRect(QRectF(-2, -kIndicator / 2.0, 4, kIndicator / 3.0), 2, 2);
        p.restore();
    }
    int y = m_panel.top() + kMargin + kIndicator + 5;
    if (!m_text.isEmpty())
    {
        p.setPen(Qt::white);
        const QFontMetrics fm(font());
        const QRect line(m_panel.left() + kMargin, y, m_panel.width() - 2 * kMargin, fm.height());
        p.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, fm.elidedText(m_text, Qt::ElideRight, line.width()));
        y += fm.height();
    }
    if (m_progress >= 0)
    {
        const QRectF bar(m_panel.left() + kMargin, y + 6, m_panel.width() - 2 * kMargin, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(bar, 2, 2);
        p.setBrush(PanelColors::of(this).accent);
        // The filled part is a share of the track's width: 25 percent of 160 is 40.
        p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * m_progress / 100.0, bar.height()), 2, 2);
    }
}

} // namespace qmv
