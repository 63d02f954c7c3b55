#include "ui/QMVUIImageView.h"

#include "platform/Images.h"

#include <QPainter>

QMVUIImageView::QMVUIImageView(QWidget* parent)
    : qmv::View(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QMVUIImageView::QMVUIImageView(const QString& imageName, QWidget* parent)
    : QMVUIImageView(parent)
{
    setImage(imageName);
}

void QMVUIImageView::setImage(const QString& imageName)
{
    m_strImage = imageName;
    m_bHasImage = !imageName.isEmpty() && qmv::Images::exists(imageName);
    update();
}

QSize QMVUIImageView::imageSize() const
{
    return m_bHasImage ? qmv::Images::naturalSize(m_strImage) : QSize();
}

void QMVUIImageView::setPattern(bool pattern)
{
    m_bPattern = pattern;
    update();
}

void QMVUIImageView::paintEvent(QPaintEvent* event)
{
    qmv::View::paintEvent(event);
    if (!m_bHasImage || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    if (m_bPattern)
    {
        const QSize tile = imageSize();
        if (!tile.isEmpty())
            painter.drawTiledPixmap(rect(), qmv::Images::pixmap(m_strImage, tile));
        return;
    }
    painter.drawPixmap(rect(), qmv::Images::pixmap(m_strImage, size()));
}
