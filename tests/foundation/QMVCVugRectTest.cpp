/*
 * Checks the rectangle, point and colour helpers against literal values, with the stress on edges,
 * null pointers and numbers outside the range. Rectangles are stored as four integer edges, so
 * width and height are differences, and conversions from floating-point geometry work on the edges
 * too. Colours are packed as one byte per channel with red on top.
 */
#include "foundation/QMVCVugRect.h"

#include "foundation/QMVVugColor.h"

#include <gtest/gtest.h>

#include <array>

TEST(QMVCVugRect, HelpersFollowTheEdges)
{
    QMVCVugRect rect;
    QMVCVugRectMake(&rect, 10, 20, 110, 70);
    QMVCVugRectMake(nullptr, 1, 2, 3, 4);
    EXPECT_EQ(QMVWidth(rect), 100);
    EXPECT_EQ(QMVGetVugRectHeight(rect), 50);
    EXPECT_TRUE(QMVPtInRect(rect, {10, 20}));
    // The right and bottom edges count as inside for this test, although the width is their plain
    // difference.
    EXPECT_TRUE(QMVPtInRect(rect, {110, 70}));
    EXPECT_FALSE(QMVPtInRect(rect, {111, 70}));
    QMVDeflateRect(&rect, 1, 2, 3, 4);
    // The four amounts go to left, top, right and bottom, each moving inward: 10+1, 20+2, 110-3,
    // 70-4.
    EXPECT_EQ(rect, (QMVCVugRect{11, 22, 107, 66}));
    QMVDeflateRect(nullptr, 1, 1, 1, 1);

    EXPECT_TRUE(QMVIsRectEmpty(nullptr));
    const QMVCVugRect line = QMVCVugRectMake(5, 1, 5, 9);
    EXPECT_TRUE(QMVIsRectEmpty(&line));
    EXPECT_FALSE(QMVIsRectEmpty(&rect));
    QMVSetRectEmpty(&rect);
    QMVSetRectEmpty(nullptr);
    EXPECT_EQ(rect, QMVCVugRect{});
}

TEST(QMVCVugRect, ConvertsPlatformGeometryTruncatingTowardZero)
{
    // Each edge is summed first and truncated afterwards: 1.9+10.5 is 12.4 and gives 12, and
    // -2.7+3.2 is 0.5 and gives 0.
    EXPECT_EQ(QMVCVugRectFromCG(QRectF(1.9, -2.7, 10.5, 3.2)), (QMVCVugRect{1, -2, 12, 0}));
    EXPECT_EQ(QMVCVugPointFromCG(QPointF(-0.9, 3.99)), (QMVCVugPoint{0, 3}));
    // An infinite edge becomes 0, while a finite one that is too large stops at INT32_MAX.
    EXPECT_EQ(QMVCVugRectFromCG(QRectF(qInf(), 0, 1e12, 1)), (QMVCVugRect{0, 0, 0, 1}));
    EXPECT_EQ(QMVCVugRectFromCG(QRectF(0, 0, 1e12, 1)).right, INT32_MAX);
    EXPECT_EQ(QMVCVugRectMakeCG(QMVCVugRectMake(2, 3, 12, 5)), QRectF(2, 3, 10, 2));
    EXPECT_EQ(QMVCVugRectMakeCG(nullptr), QRectF());

    EXPECT_TRUE(QMVCGPointInCGRect({10, 20}, QRectF(0, 0, 10, 20)));
    EXPECT_FALSE(QMVCGPointInCGRect({10.01, 20}, QRectF(0, 0, 10, 20)));
    EXPECT_FALSE(QMVCGPointEqual({1.999999, 2}, {1.5, 2.2}, 0));
    EXPECT_TRUE(QMVCGPointEqual({1.999999, 2}, {2.0, 2.0}, 1));
    EXPECT_TRUE(QMVCGPointEqual({1.000001, 2}, {1.0, 2.0}, 0));
}

TEST(QMVVugColor, PacksSplitsAndConverts)
{
    EXPECT_EQ(VugRGB(255, 0, 0), 0xFF0000);
    EXPECT_EQ(VugRGB(0x1FF, 0x102, 0x103), 0xFF0203); // each channel keeps its own byte
    EXPECT_EQ(VugIntToRGB(1, 2, 3, 9, 9, 9), 0x010203);
    // One channel outside 0 to 255 replaces the whole colour with the fallback, not just that
    // channel.
    EXPECT_EQ(VugIntToRGB(-1, 2, 3, 9, 8, 7), 0x090807);
    EXPECT_EQ(VugIntToRGB(1, 256, 3, 9, 8, 7), 0x090807);
    int32_t r = 0, g = 0, b = 0;
    MakeRGBDataByInt(&r, &g, &b, 0x123456);
    EXPECT_EQ((std::array{r, g, b}), (std::array{0x12, 0x34, 0x56}));
    MakeRGBDataByInt(nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(colorByCOLORREF(0xFF123456), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(colorByCOLORREF(0x00FF00).alpha(), 255);
    EXPECT_NEAR(colorByCOLORREF(0x00FF00, 0.5).alphaF(), 0.5, 0.01);
}
