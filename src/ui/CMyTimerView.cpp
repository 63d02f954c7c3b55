/*
 * Builds a loading panel that blocks its parent view and gives up by itself after a fixed wait.
 * Show constructs the panel, builds the bar, stores the cancel action, then arms the timer, so a
 * time-out always finds its target set. The button and the timer both end in SendCancel, which
 * runs the caller's action. Neither path removes the panel: that takes Dismiss, which the owner
 * calls.
 */
#include "ui/CMyTimerView.h"

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVVugColor.h"
#include "platform/Clock.h"
#include "platform/Theme.h"
#include "ui/QMVUIColors.h"
#include "ui/QMVUIImageButton.h"
#include "ui/QMVUITags.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace
{
// A small white turning indicator.
class Spinner : public QWidget
{
public:
    explicit Spinner(QWidget* parent)
        : QWidget(parent)
        , m_spin(new QVariantAnimation(this))
    {
        // Clicks on the indicator pass through to the bar below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_spin->setStartValue(0);
        m_spin->setEndValue(12);
        m_spin->setDuration(1000);
        m_spin->setLoopCount(-1);
        // The animation counts from 0 to 12 once a second without end; each change of value
        // repaints the indicator one stroke further.
        connect(m_spin, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value)
                {
                    // The end value 12 folds onto 0, as both stand for the upright stroke.
                    m_step = value.toInt() % 12;
                    update();
                });
        m_spin->start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        const qreal outer = std::min(width(), height()) / 2.0 - 2;
        for (int i = 0; i < 12; ++i)
        {
            const qreal angle = (i * 30.0) * M_PI / 180.0;
            QColor colour(Qt::white);
            // The stroke just behind the step is brightest and the one at the step faintest. With
            // m_step 3, stroke 2 gets 11/11, so alpha 1.0, and stroke 3 gets 0, so alpha 0.25.
            colour.setAlphaF(0.25 + 0.75 * (((i - m_step + 12) % 12) / 11.0));
            painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
            // Widget y grows downwards, so the negated cosine puts stroke 0 at the top and the
            // rest follow clockwise.
            const QPointF direction(std::sin(angle), -std::cos(angle));
            painter.drawLine(centre + direction * outer * 0.5, centre + direction * outer);
        }
    }

private:
    QVariantAnimation* m_spin;
    int m_step = 0;
};

// The dark bar behind the indicator, text and button.
class BarGround : public qmv::View
{
public:
    using qmv::View::View;
    QColor tint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), tint);
        painter.fillRect(QRect(0, 0, width(), 1), QColor(255, 255, 255, 28));
    }
};
} // namespace

CMyTimerView::CMyTimerView(QWidget* parent)
    : qmv::View(parent)
{
}

CMyTimerView::~CMyTimerView()
{
    stopAnimating();
}

CMyTimerView* CMyTimerView::Show(QWidget* parent, const QRect& frame, const QRect& barRect, QObject* target,
                                 std::function<void()> cancel)
{
    auto* panel = new CMyTimerView(parent);
    panel->setTag(kTag);
    panel->setFrame(frame);
    panel->InitViewPage(barRect);
    panel->SetTarget(target, std::move(cancel));
    // This arms the time-out only; the indicator has been turning since its constructor.
    panel->startAnimating();
    panel->show();
    panel->raise();
    return panel;
}

void CMyTimerView::Dismiss()
{
    stopAnimating();
    hide();
    // Deletion waits for the event loop, so a cancel action may dismiss the panel while SendCancel
    // is still running on it.
    deleteLater();
}

void CMyTimerView::InitViewPage(const QRect& rect)
{
    m_pSubView = new qmv::View(this);
    // The bar starts where the rectangle ends: for a panel 480 high the caller passes a height of
    // 436, and the bar fills 436 to 480.
    m_pSubView->setFrame(QRect(0, rect.height(), rect.width(), 44));

    auto* toolbar = new BarGround(m_pSubView);
    const bool dark = !g_pDefStyle || g_pDefStyle->m_nBackStyle == 0;
    toolbar->tint = dark ? QColor(0x0b, 0x0d, 0x11, 235) : QColor(0x4a, 0x50, 0x58, 235);
    toolbar->setFrame(QRect(0, 0, rect.width(), 44));
    m_toolbar = toolbar;

    auto* spinner = new Spinner(toolbar);
    spinner->setGeometry(10, 4, 36, 36);

    m_pLabel = new QLabel(toolbar);
    m_pLabel->setTextFormat(Qt::PlainText);
    // At a width of 320 the label spans 70 to 240 and the button 250 to 310; ResetSize repeats the
    // same 150 and 70.
    m_pLabel->setGeometry(70, 4, rect.width() - 150, 40);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setFont(qmv::Theme::font(18));
    QMVSetTextColor(m_pLabel, Qt::white);
    m_pLabel->setText(rect.width() <= 384 && rect.height() <= 231 ? QStringLiteral("正在加载....")
                                                                  : QStringLiteral("正在加载中,请稍等...."));

    m_pBotton = new QMVUIImageButton(toolbar);
    m_pBotton->setGeometry(rect.width() - 70, 4, 60, 36);
    m_pBotton->setText(QStringLiteral("取消"));
    m_pBotton->setTitleColor(Qt::white, QColor(0xc8, 0xc8, 0xc8));
    m_pBotton->setFontSize(20, true);
    QMVSetTag(m_pBotton, kCancelTag);
    m_pBotton->setAction([this] { SendCancel(); });
}

void CMyTimerView::ResetSize(const QRect& rect)
{
    setFrame(rect);
    // Here the rectangle is the whole panel, so the bar height is subtracted, unlike in
    // InitViewPage.
    if (m_pSubView)
        m_pSubView->setFrame(QRect(m_pSubView->x(), rect.height() - 44, rect.width(), m_pSubView->height()));
    if (m_toolbar)
        m_toolbar->setFrame(QRect(m_toolbar->x(), m_toolbar->y(), rect.width(), m_toolbar->height()));
    if (m_pLabel)
        m_pLabel->setGeometry(m_pLabel->x(), m_pLabel->y(), rect.width() - 150, m_pLabel->height());
    if (m_pBotton)
        m_pBotton->move(rect.width() - 70, m_pBotton->y());
}

void CMyTimerView::AutoStop()
{
    // Disarming comes first, so the time-out cannot fire a second time during the delay below.
    stopAnimating();
    if (!m_delegate || !m_Sel)
        return;
    // The action runs after this timer callback has returned. SendCancel checks the target again,
    // since it may have gone within the 10 ms.
    qmv::Timer::singleShot(this, 10, [this] { SendCancel(); });
}

void CMyTimerView::SetTarget(QObject* target, std::function<void()> action)
{
    m_delegate = target;
    m_Sel = std::move(action);
}

void CMyTimerView::SendCancel()
{
    if (m_delegate && m_Sel)
        m_Sel();
}

void CMyTimerView::startAnimating()
{
    // Dropping the earlier timer keeps one time-out at most and restarts the full wait.
    stopAnimating();
    m_pOutTime = new qmv::Timer(this);
    connect(m_pOutTime, &qmv::Timer::timeout, this, [this] { AutoStop(); });
    m_pOutTime->start(kAutoStopMs, false);
}

void CMyTimerView::stopAnimating()
{
    if (!m_pOutTime)
        return;
    qmv::Timer* timer = m_pOutTime;
    m_pOutTime = nullptr;
    timer->stop();
    // AutoStop gets here from the timer's own timeout signal, so the timer must not be deleted on
    // the spot.
    timer->deleteLater();
}

void CMyTimerView::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event keeps it from travelling on to the parent view.
    event->accept();
}

void CMyTimerView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CMyTimerView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
