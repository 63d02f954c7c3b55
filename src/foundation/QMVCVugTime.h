#pragma once

#include "foundation/QMVCHqDataBuffer.h"

#include <cstdint>

// A span of time in whole seconds.
class QMVCVugTimeSpan
{
public:
    QMVCVugTimeSpan() = default;
    explicit QMVCVugTimeSpan(int64_t seconds)
        : m_timeSpan(seconds)
    {
    }
    QMVCVugTimeSpan(int32_t days, int hours, int minutes, int seconds);

    int64_t GetDays() const { return m_timeSpan / 86400; }
    int64_t GetTotalHours() const { return m_timeSpan / 3600; }
    int GetHours() const { return int(GetTotalHours() % 24); }
    int64_t GetTotalMinutes() const { return m_timeSpan / 60; }
    int GetMinutes() const { return int(GetTotalMinutes() % 60); }
    int64_t GetTotalSeconds() const { return m_timeSpan; }
    int GetSeconds() const { return int(m_timeSpan % 60); }
    // strftime-like: %D days, %H hours, %M minutes, %S seconds (each of the
    // span's parts), %% a percent sign; other text as it stands.
    QMVCHqDataBuffer Format(const char* format) const;

    friend auto operator<=>(const QMVCVugTimeSpan&, const QMVCVugTimeSpan&) = default;

    int64_t m_timeSpan = 0;
};

// A calendar time: seconds since 1970 UTC, read in local time.
class QMVCVugTime
{
public:
    QMVCVugTime() = default;
    explicit QMVCVugTime(int64_t time)
        : m_time(time)
    {
    }
    // From local date parts: a year outside 1970-2038 becomes the current
    // year, a month outside 1-12 January, a day outside 1-31 the first; nDST
    // below 0 lets the system decide on summer time.
    QMVCVugTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

    // Now, by the client's clock (which a test can set).
    static QMVCVugTime GetCurrentTime();

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 0 Sunday to 6 Saturday.
    int GetDayOfWeek() const;
    // The date as the number YYYYMMDD.
    int32_t GetDate() const { return GetYear() * 10000 + GetMonth() * 100 + GetDay(); }
    // strftime format in local time; an empty buffer for NULL or "".
    QMVCHqDataBuffer Format(const char* format) const;

    friend QMVCVugTimeSpan operator-(const QMVCVugTime& a, const QMVCVugTime& b)
    {
        return QMVCVugTimeSpan(a.m_time - b.m_time);
    }
    friend QMVCVugTime operator+(const QMVCVugTime& t, const QMVCVugTimeSpan& s)
    {
        return QMVCVugTime(t.m_time + s.m_timeSpan);
    }
    friend QMVCVugTime operator-(const QMVCVugTime& t, const QMVCVugTimeSpan& s)
    {
        return QMVCVugTime(t.m_time - s.m_timeSpan);
    }
    friend auto operator<=>(const QMVCVugTime&, const QMVCVugTime&) = default;

    int64_t m_time = 0;
};
