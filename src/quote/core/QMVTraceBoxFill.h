#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the chart pages write into their window's cursor information box: the
// time or date text of the cursor point, seven figures whose meaning the
// writing page gives, the side it stands on and its layout.
class QMVTraceBoxFill
{
public:
    virtual ~QMVTraceBoxFill() = default;
    virtual void SetTimeText(const std::string& text) = 0;
    virtual std::string TimeText() const = 0;
    virtual void SetValues(const std::array<int32_t, 7>& values) = 0;
    virtual std::array<int32_t, 7> Values() const = 0;
    // Left (true) or right of the chart; the box is shown from then on.
    virtual void SetShowLeft(bool bLeft) = 0;
    virtual bool ShowLeft() const = 0;
    // 0 the normal row, other values the interval statistics.
    virtual void setM_nMode(int nMode) = 0;
};
