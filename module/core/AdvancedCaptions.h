#pragma once

#include <QString>
#include <QtGlobal>

namespace DM {

// What a download rule fetches (stored as "datatype").
enum EAdvancedDataType : int {
    ADVANCED_DATA_KLINE = 0,
    ADVANCED_DATA_TICK = 1,
    ADVANCED_DATA_FINANCE = 2,
    ADVANCED_DATA_DIVIDEND = 3,
    ADVANCED_DATA_DIVIDEND_BONUS = 4,
    ADVANCED_DATA_SECTOR_STOCK = 5,
    ADVANCED_DATA_INDUSTRY_STOCK = 6,
    ADVANCED_DATA_INNER_OUTER = 7,
    ADVANCED_DATA_STRUCTURED_FUND = 8,
    ADVANCED_DATA_LONGHUBANG = 9,
    ADVANCED_DATA_HSGT_CAPITAL_STAT = 10,
    ADVANCED_DATA_LIANGRONG = 11,
};

// The date range of a rule (stored as "daterangetype").
enum EDateRangeType : int {
    DATE_RANGE_LAST_DAY = 0,
    DATE_RANGE_LAST_3_DAYS = 1,
    DATE_RANGE_LAST_6_DAYS = 2,
    DATE_RANGE_LAST_WEEK = 3,
    DATE_RANGE_LAST_MONTH = 4,
    DATE_RANGE_INCREMENTAL = 5,
    DATE_RANGE_ALL = 6,
    DATE_RANGE_CUSTOM = 7,
};

// Bar periods in ms; 86401000 is the second kind of daily bars, passed on unchanged.
constexpr qint64 kPeriodTick = 0;
constexpr qint64 kPeriodMinute = 60000;
constexpr qint64 kPeriodFiveMinutes = 300000;
constexpr qint64 kPeriodDay = 86400000;
constexpr qint64 kPeriodNewDay = 86401000;

// Joins the items of a rule text: "K线数据|日线数据|全部".
extern const QString kRuleTextSeparator;

// Captions; "未知" for an unknown data type or period, an empty text for an unknown range
// or finance table.
QString getDataTypeName(int dataType);
QString getDateRangeName(const int& rangeType);
// Trading days of a range: -1 for the incremental range, 0 for custom and unknown ids.
int getDateRangeDays(const int& rangeType);
QString getPeriodName(const qint64& period);
QString getTableIdName(const int& tableId);

}  // namespace DM
