#pragma once

#include <QtGlobal>

namespace quoter {

// Open ends of a time range, in ms since the epoch; all lie below 2^32 seconds.
struct TimeSeq
{
    static constexpr qint64 TIME_START = 315532800000LL;    // 1980-01-01 00:00 UTC
    static constexpr qint64 TIME_START2 = 631152000000LL;   // 1990-01-01 00:00 UTC
    static constexpr qint64 TIME_LASTED = 4102444800000LL;  // 2100-01-01 00:00 UTC
};

}  // namespace quoter
