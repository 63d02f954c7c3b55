/*
 * Turns second counts into calendar parts and text, and local date parts back into seconds.
 * Calendar getters and formatting share one local-time conversion, so their results follow the
 * system's time zone, while spans are split by plain division.
 */
#include "foundation/QMVCVugTime.h"

#include "platform/Clock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace
{
std::tm Local(int64_t time)
{
    std::tm parts{};
    const std::time_t value = std::time_t(time);
    // On failure the parts are cleared again, so callers read zeros: year 1900, month 1, day 0.
    if (!localtime_r(&value, &parts))
        parts = std::tm{};
    return parts;
}
} // namespace

// Days are widened before multiplying, since 32-bit seconds would overflow beyond 24855 days.
QMVCVugTimeSpan::QMVCVugTimeSpan(int32_t days, int hours, int minutes, int seconds)
    : m_timeSpan(int64_t(days) * 86400 + int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds)
{
}

// A span of 93784 seconds with "%D %H:%M:%S" gives "1 02:03:04". Null gives empty text.
QMVCHqDataBuffer QMVCVugTimeSpan::Format(const char* format) const
{
    std::string out;
    for (const char* p = format; p && *p; ++p)
    {
        // A percent sign ending the format has no letter after it and is copied as it stands.
        if (*p != '%' || !p[1])
        {
            out += *p;
            continue;
        }
        ++p;
        char part[32];
        switch (*p)
        {
        case 'D':
            std::snprintf(part, sizeof(part), "%lld", static_cast<long long>(GetDays()));
            break;
        case 'H':
            std::snprintf(part, sizeof(part), "%02d", GetHours());
            break;
        case 'M':
            std::snprintf(part, sizeof(part), "%02d", GetMinutes());
            break;
        case 'S':
            std::snprintf(part, sizeof(part), "%02d", GetSeconds());
            break;
        // An unknown letter loses its percent sign, which is also how %% yields one.
        default:
            part[0] = *p;
            part[1] = '\0';
        }
        out += part;
    }
    return QMVCHqDataBuffer(std::string_view(out));
}

QMVCVugTime::QMVCVugTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    if (nYear < 1970 || nYear > 2038)
        nYear = GetCurrentTime().GetYear();
    if (nMonth < 1 || nMonth > 12)
        nMonth = 1;
    if (nDay < 1 || nDay > 31)
        nDay = 1;
    std::tm parts{};
    parts.tm_year = nYear - 1900;
    parts.tm_mon = nMonth - 1;
    parts.tm_mday = nDay;
    parts.tm_hour = nHour;
    parts.tm_min = nMin;
    parts.tm_sec = nSec;
    parts.tm_isdst = nDST < 0 ? -1 : (nDST > 0 ? 1 : 0);
    // mktime normalises what the range checks let through: 31 February 2023 becomes 3 March, and
    // hour 25 becomes 1 o'clock the next day. Its failure value -1 is stored as 0.
    const std::time_t value = std::mktime(&parts);
    m_time = value == std::time_t(-1) ? 0 : int64_t(value);
}

QMVCVugTime QMVCVugTime::GetCurrentTime()
{
    return QMVCVugTime(int64_t(qmv::Clock::nowMs() / 1000));
}

int QMVCVugTime::GetYear() const
{
    return Local(m_time).tm_year + 1900;
}

int QMVCVugTime::GetMonth() const
{
    return Local(m_time).tm_mon + 1;
}

int QMVCVugTime::GetDay() const
{
    return Local(m_time).tm_mday;
}

int QMVCVugTime::GetHour() const
{
    return Local(m_time).tm_hour;
}

int QMVCVugTime::GetMinute() const
{
    return Local(m_time).tm_min;
}

int QMVCVugTime::GetSecond() const
{
    return Local(m_time).tm_sec;
}

int QMVCVugTime::GetDayOfWeek() const
{
    return Local(m_time).tm_wday;
}

QMVCHqDataBuffer QMVCVugTime::Format(const char* format) const
{
    if (!format || !*format)
        return {};
    const std::tm parts = Local(m_time);
    char text[256];
    // strftime returns 0 when the result does not fit in 256 bytes, leaving the array's contents
    // unspecified; passing the size then gives an empty buffer.
    const std::size_t size = std::strftime(text, sizeof(text), format, &parts);
    return QMVCHqDataBuffer(std::string_view(text, size));
}
