#pragma once

#include "foundation/QMVCVugRect.h"

#include <QPixmap>
#include <QString>

#include <memory>
#include <optional>

// A bundle image for the drawing context, asked for as "Name.png".
class QMVCMacImage
{
public:
    // The wrapper of the named image; its m_hImage() is null when the bundle
    // has no such image.
    static std::shared_ptr<QMVCMacImage> CreateImageName(const char* name);

    // Drawn from its artwork when first asked for: the pages make their
    // images when they are made, most of them long before they draw.
    const QPixmap& m_hImage() const;
    // The image's size in points, (0, 0) without image.
    QMVCVugSize GetImageSize() const;

private:
    QString m_name;
    mutable std::optional<QPixmap> m_image;
};

class QMVCVugCDC;

// Draws the image into the rectangle with a blend mode (0 plain) and an
// opacity (0 or less is opaque); nothing without context or image.
void QMVDrawImage(QMVCVugCDC* dc, int32_t left, int32_t top, int32_t right, int32_t bottom, const QMVCMacImage* image,
                  int blendMode, float opacity);
