#pragma once

#include <QtGlobal>
#include <limits>
#include <string>
#include <vector>

namespace mdservice {

// A finance-data request: one instrument per position of the two parallel lists.
struct RPCFinanceDataParam
{
    std::vector<std::string> markets;
    std::vector<std::string> codes;
    qint64 startTime = std::numeric_limits<qint64>::max();  // ms since the epoch
    qint64 endTime = std::numeric_limits<qint64>::max();
    std::vector<int> tableIds;  // 24501 ... 24510
};

}  // namespace mdservice
