#pragma once

#include <QtGlobal>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rv {

// One row of the missing-data report: a gap in the local store.
struct FormulaQuoteData
{
    std::string code;
    std::string market;
    std::string name;      // the instrument's name, UTF-8
    qint64 startTime = 0;  // first missing day, ms
    qint64 endTime = 0;    // last missing day, ms
    int count = 0;         // missing trading days
};

// One record of the local store, as the quote subscriber finds it.
struct QuoteRecord
{
    qint64 time = 0;  // ms since the epoch
    double value = 0;
};

// One top-trader-list record.
struct LonghubangRecord
{
    std::string reason;  // UTF-8
    double buyAmount = 0;
    double sellAmount = 0;
};

// Macro series: indicator name -> (time ms, value), as orvo::downMacro fills it.
using MacroSeries = std::map<std::string, std::vector<std::pair<qint64, double>>>;

// The client's subscriber to the local quote store.
class CQuoteSubscriber final
{
public:
    CQuoteSubscriber() = default;
    CQuoteSubscriber(const CQuoteSubscriber&) = delete;
    CQuoteSubscriber& operator=(const CQuoteSubscriber&) = delete;

    // Records of (market, code, period ms, data code) between start and end (ms,
    // inclusive), oldest first. False when the store holds none.
    bool requestDataRegion(const std::string& market, const std::string& code, qint64 period,
                           int dataCode, qint64 start, qint64 end,
                           std::vector<QuoteRecord>& records) const;
};

}  // namespace rv
