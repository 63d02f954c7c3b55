#include "foundation/QMVCMacImage.h"

#include "foundation/QMVCVugCDC.h"
#include "platform/Images.h"

#include <QPainter>

// Images are drawn at twice their size: the canvas is scaled as a whole and
// may be enlarged on the display.
constexpr qreal kImageScale = 2.0;

std::shared_ptr<QMVCMacImage> QMVCMacImage::CreateImageName(const char* name)
{
    auto image = std::make_shared<QMVCMacImage>();
    if (name && *name)
        image->m_name = QString::fromUtf8(name);
    // Missing artwork is found out, and noted, at once.
    if (image->m_name.isEmpty() || !qmv::Images::exists(image->m_name))
        image->m_hImage();
    return image;
}

const QPixmap& QMVCMacImage::m_hImage() const
{
    if (!m_image)
        m_image = m_name.isEmpty() ? QPixmap() : qmv::Images::pixmap(m_name, kImageScale);
    return *m_image;
}

QMVCVugSize QMVCMacImage::GetImageSize() const
{
    const QPixmap& image = m_hImage();
    if (image.isNull())
        return {};
    const QSizeF size = image.deviceIndependentSize();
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
