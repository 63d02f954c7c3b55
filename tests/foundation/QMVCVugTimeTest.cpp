/*
 * Checks that a time built from local date parts gives the same parts back, and that the
 * difference of two times splits into days, hours, minutes and seconds. Parts outside their range
 * are replaced, not refused.
 */
#include "foundation/QMVCVugTime.h"

#include <gtest/gtest.h>

TEST(QMVCVugTime, ReadsLocalDateParts)
{
    const QMVCVugTime time(2024, 3, 15, 9, 30, 5);
    EXPECT_EQ(time.GetYear(), 2024);
    EXPECT_EQ(time.GetMonth(), 3);
    EXPECT_EQ(time.GetDay(), 15);
    EXPECT_EQ(time.GetHour(), 9);
    EXPECT_EQ(time.GetMinute(), 30);
    EXPECT_EQ(time.GetSecond(), 5);
    EXPECT_EQ(time.GetDayOfWeek(), 5); // a Friday
    EXPECT_EQ(time.GetDate(), 20240315);
    EXPECT_EQ(time.Format("%Y-%m-%d %H:%M").View(), "2024-03-15 09:30");
    EXPECT_TRUE(time.Format(nullptr).IsEmpty());
    // The stored value alone is enough to rebuild the same local time.
    EXPECT_EQ(QMVCVugTime(time.m_time).GetMinute(), 30);
}

TEST(QMVCVugTime, OutOfRangePartsFallBack)
{
    const int thisYear = QMVCVugTime::GetCurrentTime().GetYear();
    // Each part falls back by itself: the year to the current one, month 13 and day 40 to 1.
    const QMVCVugTime time(1900, 13, 40, 8, 0, 0);
    EXPECT_EQ(time.GetYear(), thisYear);
    EXPECT_EQ(time.GetMonth(), 1);
    EXPECT_EQ(time.GetDay(), 1);
    EXPECT_EQ(QMVCVugTime(2039, 0, 0, 0, 0, 0).GetYear(), thisYear);
}

TEST(QMVCVugTimeSpan, SplitsAndFormats)
{
    const QMVCVugTime a(2024, 3, 15, 9, 30, 0);
    const QMVCVugTime b = a + QMVCVugTimeSpan(1, 2, 3, 4);
    const QMVCVugTimeSpan span = b - a;
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);
    // 86400 + 7200 + 180 + 4 seconds.
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
    EXPECT_EQ(span.Format("%D天 %H:%M:%S %%").View(), "1天 02:03:04 %");
    EXPECT_LT(a, b);
    EXPECT_EQ(b - span, a);
}
