#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

#include "client/Singleton.h"

namespace DM {

// Calendar dates are yyyymmdd numbers (20240315). Turn one into a time only through
// tradeDateToMs: that date's local midnight in ms since the epoch (0 for a number that
// is no date).
qint64 tradeDateToMs(qint64 date);
// The calendar date (yyyymmdd) of a time in ms since the epoch, local time.
qint64 msToTradeDate(qint64 ms);

// The trading calendar. By default every weekday from 2010-01-04 up to today (the clock
// seam's today), for every market. Reached statically or through
// utils::CSingletonT<DM::SHMStockListCache>::instance(). Thread-safe.
class SHMStockListCache final
{
public:
    SHMStockListCache() = default;
    SHMStockListCache(const SHMStockListCache&) = delete;
    SHMStockListCache& operator=(const SHMStockListCache&) = delete;

    // Replaces `dates` with the market's trading dates, ascending (yyyymmdd).
    static void getTradeDateList(const std::string& market, std::vector<qint64>& dates);

    // Test seam: a fixed calendar for every market (may be empty)...
    static void setTradeDatesForTest(const std::vector<qint64>& dates);
    // ...and back to the generated weekdays.
    static void restoreTradeDates();
};

}  // namespace DM
