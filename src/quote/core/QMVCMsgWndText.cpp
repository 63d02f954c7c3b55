// Texts of stored integer prices and volumes.
#include "quote/core/QMVCMsgWnd.h"
#include "quote/indicators/QMVTechNumberText.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace
{
// Formats stored numbers into text held by the caller's buffer, so a returned pointer is good only
// until that buffer is written again or destroyed. Each class method passes its figures to a free
// formatting function and the result to Put, which gives an empty string instead of null.
const char* Put(QMVCHqDataBuffer* buffer, const std::string& text)
{
    if (!buffer)
        return "";
    buffer->CopyStr(text);
    return buffer->m_lpszBuffer() ? buffer->m_lpszBuffer() : "";
}
} // namespace

const char* QMVCMsgWnd::LongToString(int32_t value, int32_t lClose, int32_t lUnit, int nDecimal,
                                     QMVCHqDataBuffer* buffer, int32_t lMask)
{
    // The leading :: picks the free function; without it the name would mean this class's own
    // method.
    return Put(buffer, ::LongToString(value, lClose, lUnit, nDecimal, lMask));
}

const char* QMVCMsgWnd::LongToString3(double value, double lClose, double lUnit, int nDecimal, QMVCHqDataBuffer* buffer,
                                      int32_t lMask)
{
    return Put(buffer, ::LongToString3(value, lClose, lUnit, nDecimal, lMask));
}

const char* QMVCMsgWnd::floatToString(float value, float lClose, float lUnit, int nDecimal, QMVCHqDataBuffer* buffer)
{
    // A unit of 0 has no text here, where the double form would take it as 1.
    if (!(lUnit > 0))
        return Put(buffer, ::LongToString(0, 0, 0, nDecimal, 0));
    // Reached only with a unit above 0: the negated test also turns away negative units and NaN.
    return Put(buffer, ::LongToString3(double(value), double(lClose), double(lUnit), nDecimal, 0));
}
