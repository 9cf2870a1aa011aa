/*
 * Replaces a rule's stored times by those of the coming run, chosen by its date range type, and
 * returns a write-back only for an incremental rule whose stored end is not past the last trading
 * date.
 */
#include "module/core/RuleRunDates.h"

#include <vector>

#include "client/Clock.h"
#include "client/SHMStockListCache.h"
#include "client/TimeSeq.h"

namespace DM {

std::optional<CIncrementalWriteBack> setRunDates(CAdvancedRequestParam& rule)
{
    if (rule.dateRangeType == DATE_RANGE_CUSTOM || rule.dateRangeType == -1)
        return std::nullopt;
    const int days = getDateRangeDays(rule.dateRangeType);
    std::vector<qint64> dates;
    SHMStockListCache::getTradeDateList("SH", dates);
    const qint64 now = utils::nowMs() / 1000 * 1000;

    if (days >= 1) {
        // With 10 dates and 3 days the index is 7, the third date from the end; with 20 days it
        // would be -10 and becomes 0.
        long long index = static_cast<long long>(dates.size()) - days;
        if (index <= 0)
            index = 0;
        rule.startTime =
            dates.empty() ? now : tradeDateToMs(dates[static_cast<std::size_t>(index)]);
        rule.endTime = quoter::TimeSeq::TIME_LASTED;
        return std::nullopt;
    }
    if (days == -1) {
        const qint64 last = dates.empty() ? now : tradeDateToMs(dates.back());
        if (rule.endTime > last)
            return std::nullopt;
        CIncrementalWriteBack back;
        back.ruleKey = rule.getKey();
        // Copied before rule.endTime is overwritten below.
        back.startTime = rule.endTime;
        back.endTime = last;
        rule.startTime = rule.endTime;
        rule.endTime = quoter::TimeSeq::TIME_LASTED;
        return back;
    }
    rule.startTime = quoter::TimeSeq::TIME_START2;
    rule.endTime = quoter::TimeSeq::TIME_LASTED;
    return std::nullopt;
}

}  // namespace DM
