#pragma once

#include <QString>

namespace DM {

// The data kinds of the data-centre widget. A kind is known everywhere by its caption
// (getSuppleMentFieldName): the kind list shows captions and the range tables are keyed
// by them, so the values and captions below must not change.
enum ESuppleMentField : int {
    SUPPLEMENT_FIELD_MIN1 = 0,
    SUPPLEMENT_FIELD_MIN5 = 1,
    SUPPLEMENT_FIELD_TICK = 2,
    SUPPLEMENT_FIELD_EXTENDED = 3,
    SUPPLEMENT_FIELD_DAY = 4,
    SUPPLEMENT_FIELD_FINANCE = 5,
    SUPPLEMENT_FIELD_EX_RIGHTS = 6,
    SUPPLEMENT_FIELD_EX_RIGHTS_DIVIDEND = 7,
    SUPPLEMENT_FIELD_SECTOR_STOCKS = 8,
    SUPPLEMENT_FIELD_INDUSTRY_STOCKS = 9,
    SUPPLEMENT_FIELD_MACRO = 10,
    SUPPLEMENT_FIELD_STRUCTURED_FUND = 11,
    SUPPLEMENT_FIELD_ADVANCED_MIN1 = 12,
    SUPPLEMENT_FIELD_ADVANCED_MIN5 = 13,
    SUPPLEMENT_FIELD_ADVANCED_DAY = 14,
    SUPPLEMENT_FIELD_ADVANCED_TICK = 15,
    SUPPLEMENT_FIELD_KLINE = 16,
    SUPPLEMENT_FIELD_ADVANCED = 17,
    SUPPLEMENT_FIELD_TURNOVER = 18,
    SUPPLEMENT_FIELD_LONGHUBANG = 19,
    SUPPLEMENT_FIELD_EXPIRED_CONTRACT_LIST = 20,
    SUPPLEMENT_FIELD_BOND_INFO = 21,
    SUPPLEMENT_FIELD_MAIN_CONTRACTS = 22,
    SUPPLEMENT_FIELD_ETF_LIST = 23,
    SUPPLEMENT_FIELD_ALL_SECTORS = 24,
    SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE = 25,
    SUPPLEMENT_FIELD_FACTOR = 26,
    SUPPLEMENT_FIELD_HSGT_CAPITAL = 27,
    SUPPLEMENT_FIELD_LIANGRONG = 28,
    SUPPLEMENT_FIELD_PRIVATE_FUND_INFO = 29,
};

// Number of kinds; the valid values are 0 .. kSuppleMentFieldCount - 1.
constexpr int kSuppleMentFieldCount = 30;

// The caption of a kind; an empty text for a value outside the enumeration.
QString getSuppleMentFieldName(ESuppleMentField field);

}  // namespace DM
