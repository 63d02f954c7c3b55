#include "ui/QMVUIImageButton.h"

#include "platform/Images.h"
#include "platform/Theme.h"

#include <QFontMetrics>
#include <QPainter>

QMVUIImageButton::QMVUIImageButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    const auto& palette = qmv::Theme::palette();
    m_titleNormal = palette.text;
    m_titlePressed = palette.textSecondary;
    setFont(qmv::Theme::font(15));
    connect(this, &QAbstractButton::clicked, this,
            [this]
            {
                if (m_action)
                    m_action();
            });
}

void QMVUIImageButton::setBackgroundImage(const QString& normal, const QString& pressed)
{
    m_bgNormal = normal;
    m_bgPressed = pressed;
    update();
}

void QMVUIImageButton::setImage(const QString& normal, const QString& pressed)
{
    m_imgNormal = normal;
    m_imgPressed = pressed;
    update();
}

void QMVUIImageButton::setTitleColor(const QColor& normal, const QColor& pressed)
{
    m_titleNormal = normal;
    m_titlePressed = pressed;
    update();
}

void QMVUIImageButton::setFontSize(int pixelSize, bool bold)
{
    setFont(qmv::Theme::font(pixelSize, bold));
}

void QMVUIImageButton::setAction(std::function<void()> action)
{
    m_action = std::move(action);
}

QSize QMVUIImageButton::sizeHint() const
{
    return size().isEmpty() ? QSize(50, 44) : size();
}

void QMVUIImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool pressed = isDown();
    // A pressed state without its own picture keeps the normal one.
    const QString background = pressed && !m_bgPressed.isEmpty() ? m_bgPressed : m_bgNormal;
    const QString picture = pressed && !m_imgPressed.isEmpty() ? m_imgPressed : m_imgNormal;

    if (!background.isEmpty() && qmv::Images::exists(background))
        painter.drawPixmap(rect(), qmv::Images::pixmap(background, size()));
    if (!picture.isEmpty() && qmv::Images::exists(picture))
    {
        QSize natural = qmv::Images::naturalSize(picture);
        natural.scale(natural.boundedTo(size()), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - natural.width()) / 2, (height() - natural.height()) / 2), natural);
        painter.drawPixmap(target, qmv::Images::pixmap(picture, natural));
    }
    if (!text().isEmpty())
    {
        painter.setFont(titleFont());
        painter.setPen(pressed ? m_titlePressed : m_titleNormal);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
}

QFont QMVUIImageButton::titleFont() const
{
    // A figure cut short misleads: a title too wide for the button is set
    // smaller, down to kLeastTitlePixels, before it is elided.
    QFont fitted = font();
    for (int pixels = fitted.pixelSize(); pixels > kLeastTitlePixels; --pixels)
    {
        if (QFontMetrics(fitted).horizontalAdvance(text()) <= width())
            break;
        fitted.setPixelSize(pixels - 1);
    }
    return fitted;
}
