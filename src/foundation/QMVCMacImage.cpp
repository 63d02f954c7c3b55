#include "foundation/QMVCMacImage.h"

#include "foundation/QMVCVugCDC.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace
{

// "Name.png" is drawn from the bundle's art/Name.svg at twice its size, for
// the window's scaling.
QPixmap LoadArtwork(const QString& name)
{
    const QString base = QFileInfo(name).completeBaseName();
    QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(base));
    if (!renderer.isValid())
        return {};
    constexpr qreal kScale = 2.0;
    QPixmap pixmap(renderer.defaultSize() * kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(kScale);
    return pixmap;
}

} // namespace

std::shared_ptr<QMVCMacImage> QMVCMacImage::CreateImageName(const char* name)
{
    auto image = std::make_shared<QMVCMacImage>();
    if (name && *name)
        image->m_image = LoadArtwork(QString::fromUtf8(name));
    return image;
}

QMVCVugSize QMVCMacImage::GetImageSize() const
{
    if (m_image.isNull())
        return {};
    const QSizeF size = m_image.deviceIndependentSize();
    return {int32_t(size.width()), int32_t(size.height())};
}

void QMVDrawImage(QMVCVugCDC* dc, int32_t left, int32_t top, int32_t right, int32_t bottom, const QMVCMacImage* image,
                  int blendMode, float opacity)
{
    QPainter* painter = dc ? dc->m_hDC() : nullptr;
    if (!painter || !image || image->m_hImage().isNull())
        return;
    // The few blend modes the pages use, in the order of the platform's list.
    static constexpr QPainter::CompositionMode kModes[] = {
        QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Multiply, QPainter::CompositionMode_Screen,
        QPainter::CompositionMode_Overlay,    QPainter::CompositionMode_Darken,   QPainter::CompositionMode_Lighten,
    };
    const auto mode = blendMode >= 0 && blendMode < int(std::size(kModes)) ? kModes[blendMode] : kModes[0];
    painter->save();
    painter->setCompositionMode(mode);
    if (opacity > 0.000001F)
        painter->setOpacity(painter->opacity() * qMin(1.0F, opacity));
    painter->drawPixmap(QRectF(left, top, qreal(right) - left, qreal(bottom) - top), image->m_hImage(),
                        QRectF(image->m_hImage().rect()));
    painter->restore();
}
