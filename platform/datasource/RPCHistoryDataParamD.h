#pragma once

#include <QtGlobal>
#include <limits>
#include <string>
#include <vector>

namespace rv {

// A history request of the data-source library. Fields in the library's order; an
// unset period, start or end holds the largest int64, an unset data code the largest
// int32. Copied member by member (the implicit operator=).
struct RPCHistoryDataParamD
{
    static constexpr qint64 kUnset64 = std::numeric_limits<qint64>::max();
    static constexpr int kUnset32 = std::numeric_limits<int>::max();

    std::vector<std::string> markets;  // UTF-8 market codes
    qint64 period = kUnset64;          // ms: 0 ticks, 60000, 300000, 86400000
    int dataCode = kUnset32;           // DM::EMetaId: 3000 ticks, 3001 bars, ...
    qint64 startTime = kUnset64;       // ms since the epoch
    qint64 endTime = kUnset64;
    std::vector<std::vector<std::string>> codes;  // entry i: the codes of markets[i]
    bool incremental = false;
    int reserved = 0;  // always 0
};

}  // namespace rv
