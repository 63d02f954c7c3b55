#include "screens/search/QMVStockQueryKey.h"

#include "platform/Images.h"
#include "platform/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
// The flat key: a light face on the keypad's grey ground.
const QColor kFace(0xFB, 0xFC, 0xFD);
const QColor kFacePressed(0xD4, 0xD9, 0xE1);
const QColor kEdge(0xC3, 0xC9, 0xD2);
} // namespace

QMVStockQueryKey::QMVStockQueryKey(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_font = qmv::Theme::font(24, true);
}

void QMVStockQueryKey::setTitleFont(const QFont& font)
{
    m_font = font;
    update();
}

void QMVStockQueryKey::setTitleColor(const QColor& normal, const QColor& pressed)
{
    m_titleNormal = normal;
    m_titlePressed = pressed;
    update();
}

void QMVStockQueryKey::setBackgroundImage(const QString& name)
{
    m_background = name;
    update();
}

void QMVStockQueryKey::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.5);
    const bool down = isDown();
    if (!m_background.isEmpty())
    {
        p.drawPixmap(rect(), qmv::Images::pixmap(m_background, size()));
        if (down)
        {
            QPainterPath path;
            path.addRoundedRect(face, qmv::Theme::kRadius, qmv::Theme::kRadius);
            p.fillPath(path, QColor(0, 0, 0, 40));
        }
    }
    else
    {
        // A hairline under the face gives the key its depth.
        QPainterPath shadow;
        shadow.addRoundedRect(face.translated(0, 1), qmv::Theme::kRadius, qmv::Theme::kRadius);
        p.fillPath(shadow, kEdge);
        QPainterPath path;
        path.addRoundedRect(face, qmv::Theme::kRadius, qmv::Theme::kRadius);
        p.fillPath(path, down ? kFacePressed : kFace);
    }
    if (text().isEmpty())
        return;
    p.setFont(m_font);
    p.setPen(down ? m_titlePressed : m_titleNormal);
    p.drawText(rect(), Qt::AlignCenter, text());
}
