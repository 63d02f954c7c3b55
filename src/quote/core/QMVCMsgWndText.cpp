// Texts of stored integer prices and volumes.
#include "quote/core/QMVCMsgWnd.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace
{
// The text of a value without a figure.
QString EmptyValueText(int nDecimal, int32_t lMask)
{
    if (lMask & 0x8)
        return QStringLiteral("  ");
    const int32_t zeros = lMask & 0x1F0;
    if (zeros == 0)
        return QStringLiteral(" —");
    int decimals = 0;
    if (zeros == 0x1F0)
    {
        if (nDecimal < 0 || nDecimal > 4)
            return QStringLiteral("  ");
        decimals = nDecimal;
    }
    else
    {
        while (!(zeros & (0x10 << decimals)))
            ++decimals;
    }
    return decimals == 0 ? QStringLiteral(" 0") : QStringLiteral(" 0.") + QString(decimals, QLatin1Char('0'));
}

// Sign and |value| / unit, as the class comment of LongToString says.
QString ValueText(bool above, bool below, double magnitude, double unit, int nDecimal, int32_t lMask)
{
    QString out;
    if (above)
        out = (lMask & 0x1) ? QStringLiteral(" ") : QStringLiteral("+");
    else if (below)
        out = (lMask & 0x2) ? QStringLiteral(" ") : QStringLiteral("-");
    else
        out = QStringLiteral(" ");
    const double quotient = magnitude / unit;
    if (nDecimal > 0)
        out += QString::number(quotient + 0.000001, 'f', nDecimal);
    else
    {
        const double whole = std::trunc(quotient);
        QString digits = QString::number(whole, 'f', 0);
        if (nDecimal < 0 && digits.size() < -nDecimal)
            digits = QString(-nDecimal - digits.size(), QLatin1Char('0')) + digits;
        out += digits;
    }
    if (lMask & 0x4)
        out += QLatin1Char('%');
    return out;
}

const char* Put(QMVCHqDataBuffer* buffer, const QString& text)
{
    if (!buffer)
        return "";
    buffer->CopyStr(text.toUtf8().toStdString());
    return buffer->m_lpszBuffer() ? buffer->m_lpszBuffer() : "";
}
} // namespace

const char* QMVCMsgWnd::LongToString(int32_t value, int32_t lClose, int32_t lUnit, int nDecimal,
                                     QMVCHqDataBuffer* buffer, int32_t lMask)
{
    if (value == 0 || lUnit <= 0)
        return Put(buffer, EmptyValueText(nDecimal, lMask));
    const double magnitude = std::fabs(double(value)); // INT32_MIN has no int32 magnitude
    return Put(buffer, ValueText(value > lClose, value < lClose, magnitude, double(lUnit), nDecimal, lMask));
}

const char* QMVCMsgWnd::LongToString3(double value, double lClose, double lUnit, int nDecimal, QMVCHqDataBuffer* buffer,
                                      int32_t lMask)
{
    if (lUnit == 0)
        lUnit = 1;
    if (value == 0 || lUnit <= 0 || !std::isfinite(value) || !std::isfinite(lUnit))
        return Put(buffer, EmptyValueText(nDecimal, lMask));
    return Put(buffer, ValueText(value > lClose, value < lClose, std::fabs(value), lUnit, nDecimal, lMask));
}

const char* QMVCMsgWnd::floatToString(float value, float lClose, float lUnit, int nDecimal, QMVCHqDataBuffer* buffer)
{
    if (value == 0 || !(lUnit > 0) || !std::isfinite(value))
        return Put(buffer, EmptyValueText(nDecimal, 0));
    return Put(buffer, ValueText(value > lClose, value < lClose, std::fabs(double(value)), double(lUnit), nDecimal, 0));
}
