#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// The date ranges of the data-centre widget: the preset tables built from the account's
// limits, custom date checks, and the turn of a chosen range into request times. None of it
// needs a widget; the widget passes in what its controls show.
namespace DM {

// Keys of the permission service's per-account day limits.
extern const std::string kNuMaxTicks;
extern const std::string kNuMax1Min;
extern const std::string kNuMax5Min;

// A limit of this many days means the account has no limit.
constexpr int kNoDayLimit = 1000000;
// Hong Kong capital-flow statistics begin on 2014-11-10 (00:00 at UTC+8).
constexpr qint64 kHsgtCapitalFirstMs = 1415548800000LL;

// An account never gets fewer days than these, whatever the service answers.
int tickDayLimit(int accountLimit);  // at least 6
int barDayLimit(int accountLimit);   // at least 250

// The four tables of the range radios and the period list.
struct CDataRangeTables
{
    QMap<QString, QStringList> rangeLists;  // kind or period caption -> preset captions
    QMap<QString, int> rangeDays;           // preset caption -> trading days (-1 all)
    QMap<QString, int> rangePeriods;        // period caption -> seconds
    QMap<QString, int> advancedKinds;       // advanced caption -> kind
};

// Builds the tables from the three account limits as the service reports them.
CDataRangeTables buildDataRangeTables(int tickLimit, int min1Limit, int min5Limit);

// How the three preset radios are labelled for a preset list: caption and visibility of
// each. Nothing changes for an empty list.
struct CPresetLabels
{
    QString captions[3];
    bool visible[3] = {false, false, false};
};
std::optional<CPresetLabels> presetLabels(const QStringList& presets);

// A text of the form year-month-day: the year without a leading 0, month and day of one or
// two digits and a real Gregorian date.
bool checkDate(const QString& text);
// The same date with month and day padded to two digits; a text that is not three parts
// joined by "-" comes back unchanged.
QString adjustDateTime(const QString& text);

// Outcome of a range check; each refusal has its own tip.
enum class ERangeCheck {
    Ok,
    BadStartDate,  // "日期格式错误" under the start edit
    BadEndDate,    // "日期格式错误" under the end edit
    IllegalOrder,  // "请注意起始时间合法性"
    TooManyDays,   // "所设数据范围超过了最大天数"
    ExpiredNeedsAll,  // "过期或退市合约只能选择全部下载, 请更改数据范围或单独下载"
    Refused,  // no tip
};
// The tip text of a refusal; empty for Ok and Refused.
QString rangeCheckTip(ERangeCheck check);

// The custom range "自定义时段": the two edits' texts, today, the kind and the period list's
// text, and the account limits as the service reports them.
struct CCustomRangeInput
{
    QString startText;
    QString endText;
    QDate today;
    int kind = 0;
    QString periodText;
    int tickLimit = kNoDayLimit;
    int min1Limit = kNoDayLimit;
    int min5Limit = kNoDayLimit;
};
struct CCustomRange
{
    ERangeCheck check = ERangeCheck::Refused;
    QString startText;  // normalised texts, to be written back (valid once both dates are)
    QString endText;
    QDate startDate;  // the two days, both taken from midnight
    QDate endDate;
};
CCustomRange checkCustomRange(const CCustomRangeInput& in);

// The most days a custom range of the kind may span, or nullopt for no limit: the tick
// kind has the tick limit; K-line, advanced and expired-contract bars the 1- or 5-minute
// limit of the period shown.
std::optional<int> customDayLimit(int kind, const QString& periodText, int tickLimit, int min1Limit,
                                  int min5Limit);

// A preset, "全部" or "增量": caption of the checked radio (empty when none), the kind, and
// whether the main picker has expired or delisted contracts chosen.
struct CPresetRangeInput
{
    int kind = 0;
    QString caption;
    bool expiredChosen = false;
    const QMap<QString, int>* rangeDays = nullptr;
    std::vector<qint64> calendarMs;  // the "SH" trading dates, ascending, in ms
    qint64 nowMs = 0;
};
struct CPresetRange
{
    ERangeCheck check = ERangeCheck::Refused;
    qint64 start = 0;
    qint64 end = 0;
};
CPresetRange computePresetRange(const CPresetRangeInput& in);

// Start of the last n trading days: the n-th last calendar date, the first when the
// calendar is shorter, now (whole seconds) when it is empty.
qint64 lastTradingDaysStart(const std::vector<qint64>& calendarMs, int n, qint64 nowMs);

// The "SH" trading calendar as the range inputs take it: each date's local midnight in ms,
// ascending.
std::vector<qint64> shTradeCalendarMs();

}  // namespace DM
