/*
 * Gives each data kind its caption through one switch, with no table or state behind it. The
 * captions serve as lookup keys elsewhere, so they are all different and a changed character would
 * break the match with the range tables.
 */
#include "module/core/SuppleMentField.h"

namespace DM {

QString getSuppleMentFieldName(ESuppleMentField field)
{
    // Kind 12 really carries "数据" twice; the range tables know that kind under the
    // shorter text, so the caption must stay as it is.
    switch (field) {
        // The switch has no default, so a compiler that warns about unhandled enumerators can
        // point out a kind added without a caption.
        case SUPPLEMENT_FIELD_MIN1:
            return QStringLiteral("1分钟数据");
        case SUPPLEMENT_FIELD_MIN5:
            return QStringLiteral("5分钟数据");
        case SUPPLEMENT_FIELD_TICK:
            return QStringLiteral("分笔成交数据");
        case SUPPLEMENT_FIELD_EXTENDED:
            return QStringLiteral("扩展数据");
        case SUPPLEMENT_FIELD_DAY:
            return QStringLiteral("日线数据");
        case SUPPLEMENT_FIELD_FINANCE:
            return QStringLiteral("财务数据");
        // Differs from the next caption only by the two characters in the middle; the two are
        // separate kinds with separate keys.
        case SUPPLEMENT_FIELD_EX_RIGHTS:
            return QStringLiteral("除权数据");
        case SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND:
            return QStringLiteral("除权分红数据");
        // Not every caption ends in "数据", so the ending cannot be added by common code.
        case SUPPLEMENT_FIELD_SECTOR_STOCKS:
            return QStringLiteral("板块成份股");
        case SUPPLEMENT_FIELD_INDUSTRY_STOCKS:
            return QStringLiteral("行业成份股");
        case SUPPLEMENT_FIELD_MACRO:
            return QStringLiteral("宏观经济指标");
        case SUPPLEMENT_FIELD_STRUCTURED_FUND:
            return QStringLiteral("分级基金数据");
        // The text meant by the note above: its doubled ending sets it apart from the three
        // captions that follow.
        case SUPPLEMENT_FIELD_ADVANCED_MIN1:
            return QStringLiteral("1分钟璞衡高级数据数据");
        case SUPPLEMENT_FIELD_ADVANCED_MIN5:
            return QStringLiteral("5分钟璞衡高级数据");
        case SUPPLEMENT_FIELD_ADVANCED_DAY:
            return QStringLiteral("日线璞衡高级数据");
        case SUPPLEMENT_FIELD_ADVANCED_TICK:
            return QStringLiteral("分笔璞衡高级数据");
        case SUPPLEMENT_FIELD_KLINE:
            return QStringLiteral("K线数据");
        // This text is also the ending of the captions of kinds 13 to 15, so captions have to be
        // compared whole, not by their endings.
        case SUPPLEMENT_FIELD_ADVANCED:
            return QStringLiteral("高级数据");
        case SUPPLEMENT_FIELD_TURNOVER:
            return QStringLiteral("换手率");
        case SUPPLEMENT_FIELD_LONGHUBANG:
            return QStringLiteral("龙虎榜数据");
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST:
            return QStringLiteral("过期合约列表");
        case SUPPLEMENT_FIELD_BOND_INFO:
            return QStringLiteral("债券基本信息");
        case SUPPLEMENT_FIELD_MAIN_CONTRACTS:
            return QStringLiteral("历史主力合约");
        case SUPPLEMENT_FIELD_ETF_LIST:
            return QStringLiteral("ETF申赎清单");
        case SUPPLEMENT_FIELD_ALL_SECTORS:
            return QStringLiteral("全部板块");
        // Shares its first four characters with the caption of kind 20, so a comparison by prefix
        // would confuse the two.
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE:
            return QStringLiteral("过期合约K线");
        case SUPPLEMENT_FIELD_FACTOR:
            return QStringLiteral("多因子数据");
        case SUPPLEMENT_FIELD_HSGT_CAPITAL:
            return QStringLiteral("港股资金流向数据");
        case SUPPLEMENT_FIELD_LIANGRONG:
            return QStringLiteral("融资融券");
        case SUPPLEMENT_FIELD_PRIVATE_FUND_INFO:
            return QStringLiteral("私募基金基础信息");
    }
    // Reached only by a number cast to the enumeration that matches no case, such as 30 or -1.
    return QString();
}

}  // namespace DM
