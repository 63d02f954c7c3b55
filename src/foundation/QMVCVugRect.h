#pragma once

#include <QPointF>
#include <QRectF>

#include <cstdint>

// The integer geometry of the drawing layer. Rectangles keep the left, top,
// right and bottom edges of the desktop code base; y grows downward.
struct QMVCVugPoint
{
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const QMVCVugPoint&, const QMVCVugPoint&) = default;
};

struct QMVCVugSize
{
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const QMVCVugSize&, const QMVCVugSize&) = default;
};

struct QMVCVugRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const QMVCVugRect&, const QMVCVugRect&) = default;
};

// The chart character cell: the common font size wide and two more high.
extern QMVCVugSize m_szFont;

// Fills the four edges; a null rectangle is ignored.
void QMVCVugRectMake(QMVCVugRect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom);
inline QMVCVugRect QMVCVugRectMake(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {left, top, right, bottom};
}
inline QMVCVugPoint QMVCVugPointMake(int32_t x, int32_t y)
{
    return {x, y};
}
inline QMVCVugSize QMVCVugSizeMake(int32_t width, int32_t height)
{
    return {width, height};
}

void QMVSetRectEmpty(QMVCVugRect* rect);
// True for a null rectangle or one without width or height.
bool QMVIsRectEmpty(const QMVCVugRect* rect);
// Inside with all four edges included.
bool QMVPtInRect(const QMVCVugRect& rect, const QMVCVugPoint& point);
inline int32_t QMVWidth(const QMVCVugRect& rect)
{
    return rect.right - rect.left;
}
inline int32_t QMVHeight(const QMVCVugRect& rect)
{
    return rect.bottom - rect.top;
}
inline int32_t QMVGetVugRectWidth(const QMVCVugRect& rect)
{
    return QMVWidth(rect);
}
inline int32_t QMVGetVugRectHeight(const QMVCVugRect& rect)
{
    return QMVHeight(rect);
}
// left += l, top += t, right -= r, bottom -= b; a null rectangle is ignored.
void QMVDeflateRect(QMVCVugRect* rect, int32_t l, int32_t t, int32_t r, int32_t b);

// Conversions to and from the platform's floating-point geometry. Edges are
// truncated toward zero; a null rectangle gives a zero rectangle.
QRectF QMVCVugRectMakeCG(const QMVCVugRect* rect);
inline QRectF QMVCVugRectMakeCG(const QMVCVugRect& rect)
{
    return QMVCVugRectMakeCG(&rect);
}
QMVCVugRect QMVCVugRectFromCG(const QRectF& rect);
QMVCVugPoint QMVCVugPointFromCG(const QPointF& point);
// Inside with the edges included.
bool QMVCGPointInCGRect(const QPointF& point, const QRectF& rect);
// Mode 1 compares the coordinates as integers (after adding 0.00001); any
// other mode asks each coordinate to lie within 0.00001 of the other's.
bool QMVCGPointEqual(const QPointF& a, const QPointF& b, int mode);
