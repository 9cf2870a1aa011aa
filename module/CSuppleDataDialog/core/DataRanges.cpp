/*
 * Turns the range choices of the download dialogs into checked dates or timestamps.
 * buildDataRangeTables makes the tables that map captions to presets, days and bar periods. A
 * preset caption then goes through computePresetRange, which counts back on the trading calendar,
 * while typed dates go through checkCustomRange, which counts calendar days against the account's
 * limit. Both report an ERangeCheck, and rangeCheckTip words it for the user. Captions are the
 * keys throughout, so their spelling must agree everywhere.
 */
#include "module/CSuppleDataDialog/core/DataRanges.h"

#include <QRegularExpression>
#include <algorithm>

#include "client/SHMStockListCache.h"
#include "client/TimeSeq.h"
#include "module/core/SuppleMentField.h"

namespace DM {

const std::string kNuMaxTicks = "nu_max_ticks";
const std::string kNuMax1Min = "nu_max_1min";
const std::string kNuMax5Min = "nu_max_5min";

// A floor, not a cap: an account limit of 3 still gives 6 days, and 10 stays 10.
int tickDayLimit(int accountLimit)
{
    return std::max(accountLimit, 6);
}

int barDayLimit(int accountLimit)
{
    return std::max(accountLimit, 250);
}

namespace {

QString lastDays(int n)
{
    return QStringLiteral("最近%1天").arg(n);
}

// "最近1天", then half the limit and the whole limit, or the fixed list of an unlimited
// account.
void addLimitList(CDataRangeTables& t, const QString& key, int limit, const QStringList& unlimited)
{
    // An unlimited account has no number to halve, so it gets the fixed captions, whose days
    // buildDataRangeTables enters itself.
    if (limit == kNoDayLimit) {
        t.rangeLists.insert(key, unlimited);
        return;
    }
    // Integer division: a limit of 250 offers 1, 125 and 250 days, a limit of 7 offers 1, 3 and 7.
    // The floors of the two limit functions keep the half at 3 or more.
    const int half = limit / 2;
    t.rangeLists.insert(key, {lastDays(1), lastDays(half), lastDays(limit)});
    // These captions depend on the account, so their days must be entered here; computePresetRange
    // would otherwise not know them.
    t.rangeDays.insert(lastDays(half), half);
    t.rangeDays.insert(lastDays(limit), limit);
}

}  // namespace

CDataRangeTables buildDataRangeTables(int tickLimit, int min1Limit, int min5Limit)
{
    CDataRangeTables t;
    const QStringList standard = {QStringLiteral("最近1周"), QStringLiteral("最近1月"),
                                  QStringLiteral("全部")};
    for (int kind : {16, 4, 14, 5, 19, 3, 6, 7, 8, 9, 10, 17, 11, 20, 22, 24, 25, 27, 28})
        t.rangeLists.insert(getSuppleMentFieldName(static_cast<ESuppleMentField>(kind)), standard);
    // These kinds have no presets; presetLabels answers an empty list with nothing, which leaves
    // the radios as they are.
    for (int kind :
         {SUPPLEMENT_FIELD_TURNOVER, SUPPLEMENT_FIELD_FACTOR, SUPPLEMENT_FIELD_BOND_INFO})
        t.rangeLists.insert(getSuppleMentFieldName(static_cast<ESuppleMentField>(kind)),
                            QStringList());

    addLimitList(t, QStringLiteral("分笔成交数据"), tickDayLimit(tickLimit),
                 {lastDays(1), lastDays(3), QStringLiteral("最近1周")});
    addLimitList(t, QStringLiteral("1分钟数据"), barDayLimit(min1Limit),
                 {lastDays(1), QStringLiteral("最近1月"), QStringLiteral("最近1年")});
    addLimitList(t, QStringLiteral("5分钟数据"), barDayLimit(min5Limit),
                 {lastDays(1), QStringLiteral("最近1月"), QStringLiteral("最近1年")});

    t.rangeLists.insert(QStringLiteral("1分钟璞衡高级数据"),
                        {lastDays(2), lastDays(6), lastDays(20)});
    t.rangeLists.insert(QStringLiteral("5分钟璞衡高级数据"),
                        {lastDays(5), lastDays(30), lastDays(100)});
    t.rangeLists.insert(QStringLiteral("分笔璞衡高级数据"),
                        {lastDays(2), lastDays(4), lastDays(6)});

    t.rangeDays.insert(QStringLiteral("最近1周"), 7);
    t.rangeDays.insert(QStringLiteral("最近1月"), 30);
    // -1 marks the whole history. computePresetRange tests for it when expired contracts are
    // chosen, so it must stay distinct from the 0 below.
    t.rangeDays.insert(QStringLiteral("全部"), -1);
    for (int n : {1, 2, 3, 4, 5, 6, 20, 30, 100})
        t.rangeDays.insert(lastDays(n), n);
    t.rangeDays.insert(QStringLiteral("最近1年"), 365);
    t.rangeDays.insert(QStringLiteral("增量"), 0);

    // Bar length in seconds, with 0 for ticks, which have no bars.
    t.rangePeriods.insert(QStringLiteral("1分钟数据"), 60);
    t.rangePeriods.insert(QStringLiteral("1分钟璞衡高级数据"), 60);
    t.rangePeriods.insert(QStringLiteral("5分钟数据"), 300);
    t.rangePeriods.insert(QStringLiteral("5分钟璞衡高级数据"), 300);
    t.rangePeriods.insert(QStringLiteral("分笔成交数据"), 0);
    t.rangePeriods.insert(QStringLiteral("分笔璞衡高级数据"), 0);
    t.rangePeriods.insert(QStringLiteral("日线成交数据"), 86400);
    t.rangePeriods.insert(QStringLiteral("日线璞衡高级数据"), 86400);
    // The advanced kind's own period list: without these every advanced request would go
    // out as daily bars whatever the user picked.
    t.rangePeriods.insert(QStringLiteral("日线高级数据"), 86400);
    t.rangePeriods.insert(QStringLiteral("5分钟高级数据"), 300);
    t.rangePeriods.insert(QStringLiteral("1分钟高级数据"), 60);
    t.rangePeriods.insert(QStringLiteral("分笔高级数据"), 0);

    t.advancedKinds.insert(QStringLiteral("1分钟璞衡高级数据"), 12);
    t.advancedKinds.insert(QStringLiteral("5分钟璞衡高级数据"), 13);
    t.advancedKinds.insert(QStringLiteral("日线璞衡高级数据"), 14);
    t.advancedKinds.insert(QStringLiteral("分笔璞衡高级数据"), 15);
    t.advancedKinds.insert(QStringLiteral("璞衡高级数据"), 17);
    return t;
}

// At most three captions are used and further ones are ignored; with two, the third radio stays
// marked as not visible.
std::optional<CPresetLabels> presetLabels(const QStringList& presets)
{
    if (presets.isEmpty())
        return std::nullopt;
    CPresetLabels labels;
    const int n = std::min(presets.size(), 3);
    for (int i = 0; i < n; ++i) {
        labels.captions[i] = presets.at(i);
        labels.visible[i] = true;
    }
    return labels;
}

// Accepts year-month-day with one or two digits for month and day and no leading zero in the year,
// and checks that the day exists: 2024-2-29 passes, 1900-2-29 and 2024-4-31 do not.
bool checkDate(const QString& text)
{
    // \A and \z: "$" would also match before a trailing line feed.
    static const QRegularExpression re(
        QStringLiteral("\\A([1-9][0-9]*)-([0-9]{1,2})-([0-9]{1,2})\\z"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    if (month < 1 || month > 12 || day < 1)
        return false;
    // Years of any length: 10000 is a multiple of 400, so the last four digits decide leap
    // years.
    const QString year = m.captured(1);
    // Four digits always fit an int, whatever the year's length: 12024 is judged as 2024.
    const int y4 = year.right(4).toInt();
    const bool leap = (y4 % 4 == 0 && y4 % 100 != 0) || y4 % 400 == 0;
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int maxDay = month == 2 && leap ? 29 : kDays[month - 1];
    return day <= maxDay;
}

// Pads month and day, so 2024-3-5 becomes 2024-03-05. Text without exactly three parts comes back
// unchanged.
QString adjustDateTime(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return text;
    auto pad = [](const QString& s) { return s.size() == 1 ? QLatin1Char('0') + s : s; };
    return parts.at(0) + QLatin1Char('-') + pad(parts.at(1)) + QLatin1Char('-') + pad(parts.at(2));
}

// Refused gives an empty text just as Ok does, so an empty tip does not mean that the range was
// accepted.
QString rangeCheckTip(ERangeCheck check)
{
    switch (check) {
        case ERangeCheck::BadStartDate:
        case ERangeCheck::BadEndDate:
            return QStringLiteral("日期格式错误");
        case ERangeCheck::IllegalOrder:
            return QStringLiteral("请注意起始时间合法性");
        case ERangeCheck::TooManyDays:
            return QStringLiteral("所设数据范围超过了最大天数");
        case ERangeCheck::ExpiredNeedsAll:
            return QStringLiteral("过期或退市合约只能选择全部下载, 请更改数据范围或单独下载");
        case ERangeCheck::Ok:
        case ERangeCheck::Refused:
            break;
    }
    return QString();
}

// No value means no limit, as for daily bars. The period text must match exactly, and the limits
// pass through the same floors as the presets.
std::optional<int> customDayLimit(int kind, const QString& periodText, int tickLimit, int min1Limit,
                                  int min5Limit)
{
    switch (kind) {
        case SUPPLEMENT_FIELD_TICK:
            // The tick kind hides the period list, whose text is stale: it has its own limit.
            return tickDayLimit(tickLimit);
        case SUPPLEMENT_FIELD_KLINE:
        case SUPPLEMENT_FIELD_ADVANCED:
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE:
            if (periodText == QStringLiteral("1分钟数据"))
                return barDayLimit(min1Limit);
            if (periodText == QStringLiteral("5分钟数据"))
                return barDayLimit(min5Limit);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

namespace {

// Needs three parts, so it may only follow a successful checkDate. A year too long for an int
// becomes 0, which QDate treats as invalid.
QDate dateOf(const QString& normalised)
{
    const QStringList p = normalised.split(QLatin1Char('-'));
    return QDate(p.at(0).toInt(), p.at(1).toInt(), p.at(2).toInt());
}

}  // namespace

CCustomRange checkCustomRange(const CCustomRangeInput& in)
{
    CCustomRange r;
    // The raw texts are stored first, so a format error hands back what the user typed rather than
    // a padded form.
    r.startText = in.startText;
    r.endText = in.endText;
    if (!checkDate(in.startText)) {
        r.check = ERangeCheck::BadStartDate;
        return r;
    }
    if (!checkDate(in.endText)) {
        r.check = ERangeCheck::BadEndDate;
        return r;
    }
    r.startText = adjustDateTime(in.startText);
    r.endText = adjustDateTime(in.endText);
    r.startDate = dateOf(r.startText);
    r.endDate = dateOf(r.endText);
    // A year beyond what QDate holds is invalid here and lies after today anyway.
    if (!r.startDate.isValid() || !r.endDate.isValid() || r.startDate > r.endDate ||
        r.startDate > in.today || r.endDate > in.today) {
        r.check = ERangeCheck::IllegalOrder;
        return r;
    }
    const std::optional<int> limit =
        customDayLimit(in.kind, in.periodText, in.tickLimit, in.min1Limit, in.min5Limit);
    // First and last day both count; counted on the calendar, so a daylight-saving shift
    // cannot lose a day.
    const qint64 days = r.startDate.daysTo(r.endDate) + 1;
    // The limit itself is allowed: with 6 days, March 1 to March 6 passes and March 1 to March 7
    // is refused.
    if (limit && days > *limit) {
        r.check = ERangeCheck::TooManyDays;
        return r;
    }
    r.check = ERangeCheck::Ok;
    return r;
}

// Expects the calendar in ascending order. With 10 entries and n = 3 the start is entry 7, which
// leaves entries 7, 8 and 9; a calendar shorter than n starts at its first entry.
qint64 lastTradingDaysStart(const std::vector<qint64>& calendarMs, int n, qint64 nowMs)
{
    const qint64 size = static_cast<qint64>(calendarMs.size());
    qint64 index = size - n;
    if (index < 1)
        index = 0;
    // Without a calendar, or with n at 0 or below, the start is now, cut to whole seconds.
    if (calendarMs.empty() || index >= size)
        return nowMs / 1000 * 1000;
    return calendarMs[static_cast<size_t>(index)];
}

// Keeps the order in which the cache delivers the dates; lastTradingDaysStart relies on it.
std::vector<qint64> shTradeCalendarMs()
{
    std::vector<qint64> dates;
    SHMStockListCache::getTradeDateList("SH", dates);
    std::vector<qint64> out;
    out.reserve(dates.size());
    for (qint64 d : dates)
        out.push_back(tradeDateToMs(d));
    return out;
}

// Turns a preset caption into start and end times. The table's days are counted as trading days,
// so the one-week preset reaches back seven calendar entries, not seven dates.
CPresetRange computePresetRange(const CPresetRangeInput& in)
{
    CPresetRange r;
    const bool known = in.rangeDays && in.rangeDays->contains(in.caption);
    const int days = known ? in.rangeDays->value(in.caption) : 0;
    if (in.kind == SUPPLEMENT_FIELD_KLINE) {
        // Expired contracts accept the whole history only: an unknown caption or any other number
        // of days is turned down.
        if (in.expiredChosen && !(known && days == -1)) {
            r.check = ERangeCheck::ExpiredNeedsAll;
            return r;
        }
    } else if (!known) {
        // Other kinds need a caption from the table, while the K-line kind goes on with an unknown
        // one as 0 days, which means the earliest start.
        r.check = ERangeCheck::Refused;
        return r;
    }
    // Both 0 and -1 take the earliest start, so the calendar is used only for a real number of
    // days.
    r.start = days >= 1 ? lastTradingDaysStart(in.calendarMs, days, in.nowMs)
                        : quoter::TimeSeq::TIME_START2;
    r.end = quoter::TimeSeq::TIME_LASTED;
    // Moves an earlier start up to the first moment allowed for this kind; a later start stays as
    // computed.
    if (in.kind == SUPPLEMENT_FIELD_HSGT_CAPITAL && r.start < kHsgtCapitalFirstMs)
        r.start = kHsgtCapitalFirstMs;
    r.check = ERangeCheck::Ok;
    return r;
}

}  // namespace DM
