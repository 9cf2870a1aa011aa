#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <memory>
#include <string>
#include <vector>

#include "datasource/HistoryDataDownloader.h"
#include "module/core/StockCategories.h"

namespace mdservice {
class CInstrumentDetail;
}

namespace DM {

// One entry of the picker's market map as it stood when the user pressed start.
struct CFastDownloadMarketChoice
{
    std::string key;       // market key, e.g. "SH"
    bool hasItem = false;  // the map entry carried a tree item
    Qt::CheckState state = Qt::Unchecked;
    QStringList checkedTexts;  // the item's checkdList(): categories or codes
};

// Everything the request lists are built from: a copy of the widget's choices, so that
// the lists can be built (and tested) without a widget.
struct CFastDownloadChoices
{
    bool tick = false;
    bool min1 = false;
    bool min5 = false;
    bool day = false;
    bool nonDate = false;                            // "非日期数据": the structured-fund stage
    bool incremental = false;                        // "增量"
    Qt::CheckState advancedState = Qt::Unchecked;    // "内外盘数据"
    std::vector<CFastDownloadMarketChoice> markets;  // ascending key order
    std::vector<std::shared_ptr<mdservice::CInstrumentDetail>> added;
    QString typedKey;         // the key line edit, market "_" code
    QStringList addDataList;  // the picker's getAddDataList()
};

struct CFastDownloadPeriods
{
    std::vector<int> periods;  // ms, in box order
    bool anyPeriodBox = false;
    bool advanced = false;
};

struct CFastDownloadSelection
{
    std::vector<std::string> markets;  // UTF-8, a market may repeat
    std::vector<std::vector<std::string>> codes;
    int count = 0;  // codes over all lists
};

struct CFastDownloadRange
{
    qint64 start = 0;
    qint64 end = 0;
};

struct CFastDownloadFundRequest
{
    rv::RPCHistoryDataParamD param;
    int count = 0;
};

enum class EFastDownloadStart {
    NoPeriod,      // "请指定需要下载的周期"
    NoInstrument,  // "请指定需要下载的股票"
    PeriodRun,
    FundStage,
    WrongMode,  // "下载方式不正确"
};

CFastDownloadPeriods buildFastDownloadPeriods(const CFastDownloadChoices& c);

// The markets and code lists of a run. With the advanced flag the request stands for the
// stocks of SH and SZ ("沪深A股"), otherwise for the picker, the added and the typed instruments.
CFastDownloadSelection buildFastDownloadSelection(const CFastDownloadChoices& c, bool advanced);

// What a press of the start button leads to.
EFastDownloadStart decideFastDownloadStart(const CFastDownloadChoices& c,
                                           const CFastDownloadPeriods& p,
                                           const CFastDownloadSelection& s);
// The tip of a refused start; empty for a start that runs.
QString fastDownloadRefusalText(EFastDownloadStart decision);

// The current trading day: the last "SH" calendar date (today's local midnight with an empty
// calendar) and one day less one millisecond; with incremental the whole time line.
CFastDownloadRange fastDownloadCurrentDay(bool incremental);

// One record per period over the same selection and range.
std::vector<rv::RPCHistoryDataParamD> buildFastDownloadRequests(const CFastDownloadPeriods& p,
                                                                const CFastDownloadSelection& s,
                                                                const CFastDownloadRange& r,
                                                                bool incremental);

// Gives every record the range of the current day again (a repeat after midnight).
void refreshFastDownloadRange(std::vector<rv::RPCHistoryDataParamD>& requests, bool incremental);

// Start of the structured-fund stage: the third-last "SH" calendar date, or two days before
// today's local midnight with a shorter calendar.
qint64 fastDownloadFundStart();

// The fund record from the lines of "structuredFund.csv" (see module/StructuredFundFile.h;
// the first line is the heading): fields 2 to 4 of each line as code "." market, repeats
// kept, markets in ascending order.
CFastDownloadFundRequest buildFastDownloadFundRequest(const QStringList& lines);

}  // namespace DM
