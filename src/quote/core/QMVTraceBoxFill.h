#pragma once

#include <array>
#include <cstdint>
#include <string>

// The cursor information box as the chart pages fill it: the time or date
// text of the cursor point, seven figures whose meaning the writing page
// gives, the side of the chart the cursor stands on and the layout. The
// intraday and the K-line page both write through it; the box formats and
// draws what they wrote.
class QMVTraceBoxFill
{
public:
    using Values7 = std::array<int32_t, 7>;

    virtual ~QMVTraceBoxFill() = default;
    virtual void SetTimeText(const std::string& text) = 0;
    virtual const std::string& TimeText() const = 0;
    virtual void SetValues(const Values7& values) = 0;
    virtual const Values7& Values() const = 0;
    // True when the cursor lies in the right half (the box's figures then
    // stand on the left); the box is shown from then on.
    virtual void SetShowLeft(bool bLeft) = 0;
    virtual bool ShowLeft() const = 0;
    // 0 the normal row, other values the interval statistics.
    virtual void setM_nMode(int nMode) = 0;
    virtual int m_nMode() const = 0;
};
