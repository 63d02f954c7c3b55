#pragma once

#include "protocol/QMVQuotePackets.h"
#include "protocol/QMVReportPackets.h"
#include "sim/Market.h"

#include <QByteArray>

#include <vector>

// Quote lists of the simulator: rankings and server blocks sorted by any
// list column over every security they hold, cut into the page asked for,
// and the general ranking's categories.
namespace sim
{

// The securities of a ranking of a market type (a market of that type, or
// every market under a family or exchange prefix), or of a server block
// whose GBK name, with ".blk" and cut as the request cuts it, is given.
std::vector<const Security*> ListMembers(const Market& market, const qmv::SortRequest& request);
// The figure a list column sorts by, read from the row the client is sent,
// so that the order agrees with what it shows.
double ColumnValue(const Market& market, const Security& security, const qmv::RealTimeRow& row, int column);
// The members sorted by the column; equal figures keep the code order, and
// a security that has not traded yet comes last either way.
std::vector<const Security*> SortedMembers(const Market& market, const std::vector<const Security*>& members,
                                           int column, bool descending);
// The reply to a ranking or server-block request: 0x0D05 short rows, or
// 0x0203 full rows; the page asked for, and the size of the whole list.
QByteArray SortReplyOf(const Market& market, const qmv::SortRequest& request);
// The reply to a general ranking: the categories asked for (+24 of the
// request; every category for 0), count rows each.
QByteArray GeneralSortReplyOf(const Market& market, const qmv::GeneralSortRequest& request);

} // namespace sim
