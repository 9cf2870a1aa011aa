#include "module/core/AdvancedCaptions.h"

namespace DM {

const QString kRuleTextSeparator = QStringLiteral("|");

QString getDataTypeName(int dataType)
{
    switch (dataType) {
        case ADVANCED_DATA_KLINE:
            return QStringLiteral("K线数据");
        case ADVANCED_DATA_TICK:
            return QStringLiteral("分笔数据");
        case ADVANCED_DATA_FINANCE:
            return QStringLiteral("财务数据");
        case ADVANCED_DATA_DIVIDEND:
            return QStringLiteral("除权数据");
        case ADVANCED_DATA_DIVIDEND_BONUS:
            return QStringLiteral("除权分红数据");
        case ADVANCED_DATA_SECTOR_STOCK:
            return QStringLiteral("板块成分股");
        case ADVANCED_DATA_INDUSTRY_STOCK:
            return QStringLiteral("行业成分股");
        case ADVANCED_DATA_INNER_OUTER:
            return QStringLiteral("内外盘数据");
        case ADVANCED_DATA_STRUCTURED_FUND:
            return QStringLiteral("分级基金");
        case ADVANCED_DATA_LONGHUBANG:
            return QStringLiteral("龙虎榜数据");
        case ADVANCED_DATA_HSGT_CAPITAL_STAT:
            return QStringLiteral("港股资金流向统计数据");
        case ADVANCED_DATA_LIANGRONG:
            return QStringLiteral("两融数据");
        default:
            return QStringLiteral("未知");
    }
}

QString getDateRangeName(const int& rangeType)
{
    switch (rangeType) {
        case DATE_RANGE_LAST_DAY:
            return QStringLiteral("最近一天");
        case DATE_RANGE_LAST_3_DAYS:
            return QStringLiteral("最近三天");
        case DATE_RANGE_LAST_6_DAYS:
            return QStringLiteral("最近六天");
        case DATE_RANGE_LAST_WEEK:
            return QStringLiteral("最近一周");
        case DATE_RANGE_LAST_MONTH:
            return QStringLiteral("最近一月");
        case DATE_RANGE_INCREMENTAL:
            return QStringLiteral("增量");
        case DATE_RANGE_ALL:
            return QStringLiteral("全部");
        case DATE_RANGE_CUSTOM:
            return QStringLiteral("自定义时段");
        default:
            return QString();
    }
}

int getDateRangeDays(const int& rangeType)
{
    switch (rangeType) {
        case DATE_RANGE_LAST_DAY:
            return 1;
        case DATE_RANGE_LAST_3_DAYS:
            return 3;
        case DATE_RANGE_LAST_6_DAYS:
            return 6;
        case DATE_RANGE_LAST_WEEK:
            return 7;
        case DATE_RANGE_LAST_MONTH:
            return 30;
        case DATE_RANGE_INCREMENTAL:
            return -1;
        case DATE_RANGE_ALL:
            return 1000000;
        default:
            return 0;
    }
}

QString getPeriodName(const qint64& period)
{
    switch (period) {
        case kPeriodTick:
            return QStringLiteral("分笔数据");
        case kPeriodMinute:
            return QStringLiteral("一分钟数据");
        case kPeriodFiveMinutes:
            return QStringLiteral("五分钟数据");
        case kPeriodDay:
            return QStringLiteral("日线数据");
        case kPeriodNewDay:
            return QStringLiteral("新日线数据");
        default:
            return QStringLiteral("未知");
    }
}

QString getTableIdName(const int& tableId)
{
    switch (tableId) {
        case 24501:
            return QStringLiteral("资产负债表");
        case 24502:
            return QStringLiteral("利润表");
        case 24503:
            return QStringLiteral("现金流量表");
        case 24504:
            return QStringLiteral("每股指标");
        case 24506:
            return QStringLiteral("股本结构");
        default:
            return QString();
    }
}

}  // namespace DM
