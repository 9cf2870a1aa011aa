#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datasource/DataSourceTypes.h"

// The missing-data report of the data-centre widget: the gaps the local store reports, as
// JSON text for a page to show.
namespace DM {

// Compact JSON: null without a row, else one array per row of
// [code, market, name, start, end, count]. A text that is not valid UTF-8 has the bad bytes
// replaced (U+FFFD) instead of failing the report. Null rows are left out.
QString missingDataReportJson(const std::vector<std::shared_ptr<rv::FormulaQuoteData>>& rows);

// The time range the report asks about. `days` is the range days of the checked preset
// (0 for none or for a caption without days); with at least one day the range is the last
// `days` trading days up to the latest; otherwise the custom range when `custom` is set and
// one of its dates could be read, else everything.
struct CMissingDataRangeInput
{
    int days = 0;
    bool custom = false;
    qint64 customStart = 0;
    qint64 customEnd = 0;
    std::vector<qint64> calendarMs;  // the "SH" trading dates, ascending, in ms
    qint64 nowMs = 0;
};
struct CMissingDataRange
{
    qint64 start = 0;
    qint64 end = 0;
};
CMissingDataRange missingDataRange(const CMissingDataRangeInput& in);

// Asks the local store for the gaps of each (market, code) over the range and returns the
// report; the quote reader is subscribed first, as the store's reads need it.
QString queryMissingDataReport(const std::vector<std::pair<std::string, std::string>>& instruments,
                               qint64 periodMs, const CMissingDataRange& range);

}  // namespace DM
