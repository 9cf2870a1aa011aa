/*
 * Turns the gaps the local store reports into JSON text. missingDataRange chooses the time span
 * from the widget's settings; queryMissingDataReport asks the store about each instrument over
 * such a span and passes the rows to missingDataReportJson.
 */
#include "module/CSuppleDataDialog/core/MissingDataReport.h"

#include <nlohmann/json.hpp>

#include "client/TimeSeq.h"
#include "datasource/Orvo.h"
#include "module/CSuppleDataDialog/core/DataRanges.h"

namespace DM {

QString missingDataReportJson(const std::vector<std::shared_ptr<rv::FormulaQuoteData>>& rows)
{
    // The first push_back turns null into an array, so a report without rows reads "null" and not
    // "[]".
    nlohmann::json report;  // null
    for (const auto& row : rows) {
        if (!row)
            continue;
        report.push_back(nlohmann::json::array(
            {row->code, row->market, row->name, row->startTime, row->endTime, row->count}));
    }
    // The library's texts are not checked for UTF-8; a bad byte must not throw out of
    // the button's handler.
    const std::string text = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return QString::fromStdString(text);
}

CMissingDataRange missingDataRange(const CMissingDataRangeInput& in)
{
    CMissingDataRange r;
    // Preset days win over custom dates. A custom range with one date at 0 is still used, with the
    // 0 passed on as it is.
    if (in.days >= 1) {
        r.start = lastTradingDaysStart(in.calendarMs, in.days, in.nowMs);
        r.end = quoter::TimeSeq::TIME_LASTED;
    } else if (in.custom && (in.customStart != 0 || in.customEnd != 0)) {
        r.start = in.customStart;
        r.end = in.customEnd;
    } else {
        r.start = quoter::TimeSeq::TIME_START2;
        r.end = quoter::TimeSeq::TIME_LASTED;
    }
    return r;
}

QString queryMissingDataReport(const std::vector<std::pair<std::string, std::string>>& instruments,
                               qint64 periodMs, const CMissingDataRange& range)
{
    orvo::setFormulaQuoteDataSub(orvo::getQuoteSubscriber());
    // One vector goes through all the calls. The pairs hold market first, while the store takes
    // the code first, hence second before first.
    std::vector<std::shared_ptr<rv::FormulaQuoteData>> rows;
    for (const auto& inst : instruments)
        orvo::getFormulaQuoteDataRegion(inst.second, inst.first, periodMs, range.start, range.end,
                                        rows);
    return missingDataReportJson(rows);
}

}  // namespace DM
