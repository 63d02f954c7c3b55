/*
 * Converts between the integer edge rectangles of the drawing layer and Qt's floating-point
 * geometry, and tests and shrinks them. Conversions to integers go through one truncating helper,
 * so points, edges and the mode 1 comparison round alike.
 */
#include "foundation/QMVCVugRect.h"

#include <algorithm>
#include <climits>
#include <cmath>

QMVCVugSize m_szFont{15, 17};

namespace
{

// NaN and infinities become 0. The clamp comes before the cast because casting an out-of-range
// double to int32_t is undefined; 7.9 gives 7 and -7.9 gives -7.
int32_t Truncate(qreal value)
{
    if (!std::isfinite(value))
        return 0;
    const qreal clamped = std::clamp<qreal>(value, INT32_MIN, INT32_MAX);
    return static_cast<int32_t>(std::trunc(clamped));
}

} // namespace

void QMVCVugRectMake(QMVCVugRect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (rect)
        *rect = {left, top, right, bottom};
}

void QMVSetRectEmpty(QMVCVugRect* rect)
{
    if (rect)
        *rect = {};
}

bool QMVIsRectEmpty(const QMVCVugRect* rect)
{
    return !rect || rect->left == rect->right || rect->top == rect->bottom;
}

bool QMVPtInRect(const QMVCVugRect& rect, const QMVCVugPoint& point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

void QMVDeflateRect(QMVCVugRect* rect, int32_t l, int32_t t, int32_t r, int32_t b)
{
    if (!rect)
        return;
    rect->left += l;
    rect->top += t;
    rect->right -= r;
    rect->bottom -= b;
}

QRectF QMVCVugRectMakeCG(const QMVCVugRect* rect)
{
    if (!rect)
        return {};
    // Subtracting as qreal keeps a span wider than int32_t from overflowing.
    return {qreal(rect->left), qreal(rect->top), qreal(rect->right) - rect->left, qreal(rect->bottom) - rect->top};
}

QMVCVugRect QMVCVugRectFromCG(const QRectF& rect)
{
    // The far edges are truncated from the sum, not from the width: x 0.6 and width 1.6 give left
    // 0, right 2.
    return {Truncate(rect.x()), Truncate(rect.y()), Truncate(rect.x() + rect.width()),
            Truncate(rect.y() + rect.height())};
}

QMVCVugPoint QMVCVugPointFromCG(const QPointF& point)
{
    return {Truncate(point.x()), Truncate(point.y())};
}

bool QMVCGPointInCGRect(const QPointF& point, const QRectF& rect)
{
    return point.x() >= rect.x() && point.x() <= rect.x() + rect.width() && point.y() >= rect.y() &&
           point.y() <= rect.y() + rect.height();
}

bool QMVCGPointEqual(const QPointF& a, const QPointF& b, int mode)
{
    constexpr qreal kEpsilon = 0.00001;
    // The epsilon lifts values just under an integer: 2.999995 counts as 3.
    if (mode == 1)
        return Truncate(a.x() + kEpsilon) == Truncate(b.x() + kEpsilon) &&
               Truncate(a.y() + kEpsilon) == Truncate(b.y() + kEpsilon);
    return std::fabs(a.x() - b.x()) <= kEpsilon && std::fabs(a.y() - b.y()) <= kEpsilon;
}
