#pragma once

// The information service: an invented tree of menus, article lists and
// articles, stock pages and the news list, served without a login.
#include "sim/Broker.h"

#include <optional>

namespace sim
{

class Market;

// The answer to an information request (Actions 79 to 82 and 41011), or
// nothing for any other request.
std::optional<TradeFields> InformationAnswer(int action, const TradeFields& request, const Market& market);

} // namespace sim
