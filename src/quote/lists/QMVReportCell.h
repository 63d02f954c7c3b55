#pragma once

#include "foundation/QMVCDisStyleObj.h"
#include "foundation/QMVCHqDataBuffer.h"

#include <cstdint>
#include <optional>

// One cell being formatted: its text and its colour, either fixed or by the
// direction of its figure.
struct QMVReportCell
{
    QMVCHqDataBuffer text;
    int32_t color = 0;
    // The colour tells the direction, so the sign goes.
    bool bySign = false;
    // The minus stays whatever the colour (a figure whose colour is fixed).
    bool keepMinus = false;
};

// The value formats of the list cells.
namespace QMVReportText
{
// The display style, or the built-in one before it is loaded.
const QMVCDisStyleObj& Style();
// Colours the cell's figure by its direction (that of v against ref where
// the figure rounds to zero and shows no sign); its sign then goes.
void BySign(QMVReportCell& cell, double v, double ref);
// v against a reference with the unit and decimals, coloured by sign.
void Price(QMVReportCell& cell, double v, double ref, double unit, int nDecimal);
// v / d with 0 decimals in a fixed colour.
void Count(QMVReportCell& cell, double v, double d, int32_t color);
// A count in 亿 above 100,000,000, in 万 above 10,000, else whole.
void Large(QMVReportCell& cell, double q, int32_t color);
// A turnover amount: 亿 with 2 decimals, whole 万, or whole units, for the
// given unit of 万 (10,000 for shares, 100 for indices held in hundreds).
void Amount(QMVReportCell& cell, double amount, double tenThousand, int32_t color);
// The empty mark in a fixed colour.
void Empty(QMVReportCell& cell, int32_t color);
// The change and the percentage change of last against pc, coloured by
// direction; the empty mark before the first trade.
void Change(QMVReportCell& cell, double last, double pc, double unit, int nDecimal);
void ChangePercent(QMVReportCell& cell, double last, double pc);
// The amplitude of high and low against pc.
void Amplitude(QMVReportCell& cell, double high, double low, double pc);
// An order ratio in hundredths of a percent; the empty mark without one.
void OrderRatio(QMVReportCell& cell, std::optional<double> ratio);
// Signs become colour: see the cell's finishing rules.
void Finish(QMVReportCell& cell);
} // namespace QMVReportText
