#pragma once

#include "protocol/QMVInitData.h"
#include "protocol/QMVQuotePackets.h"
#include "sim/Market.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

// The market's data in the records of the quote protocol.
namespace sim
{

// The code-table entry of a security (GBK name, previous close, five-day volume).
StockInitInfo InitEntryOf(const Market& market, const Security& security);
qmv::InitInfo InitInfoOf(const Market& market);
std::vector<StockType> MarketInfoOf(const Market& market);
// The bytes of a named server file: "block.def", "Fund_Com_Class.ini" or
// "curfinance.ini"; nothing for a name the server does not keep.
std::optional<QByteArray> ServerFileOf(const Market& market, const std::string& name);
qmv::RealTimeRow RealTimeRowOf(const Market& market, const Security& security);
QByteArray SearchReplyOf(const Market& market, std::int8_t index, std::uint32_t key,
                         const std::vector<const Security*>& found);
QByteArray Gbk(const QString& text);

} // namespace sim
