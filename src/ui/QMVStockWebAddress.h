#pragma once

#include "foundation/QMVStockRecords.h"

#include <QString>
#include <QStringList>

// The web addresses of the company pages and the price alert page, built
// from the settings of [SystemSetting].
namespace qmv
{
// A setting of [SystemSetting]; empty when unset or before start-up.
QString StockWebSetting(const char* key);

// The format with its "%@" places filled, in order, by the values
// percent-encoded; a format without "%@" takes "%s" places instead, as the
// settings files write them. Every other "%" is the format's own text: an
// escape stays as written and a lone "%" is a literal percent sign ("%25"),
// as are places beyond the values. Empty for an empty format.
QString FillWebAddress(const QString& format, const QStringList& values);

// The stock's code, at most six characters.
QString StockCodeText(const StockUserInfo& stock);
} // namespace qmv
