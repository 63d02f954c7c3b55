#include "ui/QMVUIImageView.h"

#include "platform/Images.h"

#include <QPainter>

#include <algorithm>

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

void QMVUIImageView::setCapWidth(int points)
{
    m_nCapWidth = std::max(0, points);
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
    const int cap = m_nCapWidth;
    const int artWidth = imageSize().width();
    if (cap == 0 || artWidth <= 2 * cap || width() <= 2 * cap)
    {
        painter.drawPixmap(rect(), qmv::Images::pixmap(m_strImage, size()));
        return;
    }
    // The artwork at its own width and the view's height, then its three
    // slices: the ends as they are, the middle stretched.
    const QPixmap art = qmv::Images::pixmap(m_strImage, QSize(artWidth, height()));
    const qreal ratio = art.devicePixelRatio();
    const qreal h = height();
    const auto slice = [&](qreal to, qreal toWidth, qreal from, qreal fromWidth)
    { painter.drawPixmap(QRectF(to, 0, toWidth, h), art, QRectF(from * ratio, 0, fromWidth * ratio, h * ratio)); };
    slice(0, cap, 0, cap);
    slice(cap, width() - 2 * cap, cap, artWidth - 2 * cap);
    slice(width() - cap, cap, artWidth - cap, cap);
}
