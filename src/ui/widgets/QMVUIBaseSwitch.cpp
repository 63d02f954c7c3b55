/*
 * Draws a two-state control from four stacked labels and reports its animated changes to a
 * delegate. InitFrame builds the labels at construction and afterwards only moves them, so every
 * new frame passes through it. A press goes through setOn, which changes the state at once, slides
 * the cover and calls the delegate when the slide time is over. A change without animation moves
 * the cover directly and does not call the delegate.
 */
#include "ui/widgets/QMVUIBaseSwitch.h"

#include "platform/Clock.h"
#include "platform/Images.h"
#include "platform/SlideAnimation.h"
#include "platform/Theme.h"

#include <QLabel>
#include <QMouseEvent>

namespace
{

QLabel* ImageView(QWidget* parent, const QString& name)
{
    auto* view = new QLabel(parent);
    view->setScaledContents(true);
    view->setPixmap(qmv::Images::pixmap(name));
    view->show();
    return view;
}

} // namespace

QMVUIBaseSwitch::QMVUIBaseSwitch(QWidget* parent)
    : qmv::View(parent)
{
    setBackgroundColor(QColor());
    InitFrame(frame());
}

void QMVUIBaseSwitch::setFrame(const QRect& frame)
{
    qmv::View::setFrame(frame);
    InitFrame(frame);
}

QRect QMVUIBaseSwitch::SliderFrame(bool on) const
{
    const int half = width() / 2;
    return on ? QRect(half, 0, half, height()) : QRect(0, 0, half, height());
}

QLabel* QMVUIBaseSwitch::MakeLabel(const QRect& frame, const QString& text)
{
    auto* label = new QLabel(this);
    // Plain text keeps Qt from reading a word that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(frame);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(qmv::Theme::font(17, true));
    label->setText(text);
    label->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(m_textColor.name()));
    label->show();
    return label;
}

// Places the parts for the frame's size; its position is not used, as the children lie in the
// switch's own coordinates. At width 100 in the on state the slider covers x 50 to 99, over the
// off word, and the on word stays visible at 0 to 49.
void QMVUIBaseSwitch::InitFrame(const QRect& frame)
{
    const int w = frame.width();
    const int h = frame.height();
    const int half = w / 2;
    if (!m_imgViewBG)
        m_imgViewBG = ImageView(this, QStringLiteral("CUSwitch-A.png"));
    m_imgViewBG->setGeometry(0, 0, w, h);
    if (!m_imgSlider)
        m_imgSlider = ImageView(this, QStringLiteral("CUSwitch-B.png"));
    m_imgSlider->setGeometry(m_on ? QRect(half, 0, half, h) : QRect(0, 0, half, h));
    if (!m_lblOn)
        m_lblOn = MakeLabel(QRect(0, 0, half, h), m_onText);
    else
        m_lblOn->setGeometry(0, 0, half, h);
    if (!m_lblOff)
        m_lblOff = MakeLabel(QRect(half, 0, half, h), m_offText);
    else
        m_lblOff->setGeometry(half, 0, half, h);
    // The labels lie under the slider, which hides the word of the other state.
    m_lblOn->stackUnder(m_imgSlider);
    m_lblOff->stackUnder(m_imgSlider);
    m_imgViewBG->lower();
}

void QMVUIBaseSwitch::setOn(bool on, bool animated)
{
    // The state changes before the slide, so on() already gives the new value while the slider is
    // still moving.
    m_on = on;
    const QRect target = SliderFrame(on);
    if (!animated || !m_imgSlider)
    {
        if (m_imgSlider)
            m_imgSlider->setGeometry(target);
        return;
    }
    qmv::slideTo(m_imgSlider, target.topLeft(), kSlideMs);
    // The delegate hears at the end of the slide, on the platform clock.
    qmv::Timer::singleShot(this, kSlideMs,
                           [this, target]
                           {
                               // A second press during the slide, or a new size, makes the target
                               // out of date; the slider is then left where the later change put
                               // it. The delegate is still called once for each animated call, and
                               // should read on() for the current state.
                               if (SliderFrame(m_on) == target)
                                   m_imgSlider->setGeometry(target);
                               if (auto* delegate = m_delegate.Get())
                                   delegate->UIBaseSwitchChange(this);
                           });
}

void QMVUIBaseSwitch::setOnText(const QString& text)
{
    if (m_lblOn)
        m_lblOn->setText(text);
}

void QMVUIBaseSwitch::setOffText(const QString& text)
{
    if (m_lblOff)
        m_lblOff->setText(text);
}

void QMVUIBaseSwitch::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    for (QLabel* label : {m_lblOn, m_lblOff})
        if (label)
            label->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(colour.name()));
}

void QMVUIBaseSwitch::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from passing on to the parent widget.
    event->accept();
    setOn(!m_on, true);
}
