#pragma once

namespace DM {

// Data codes of the history requests.
enum EMetaId : int {
    META_ID_HSGT_CAPITAL_STAT = 2013,
    META_ID_HSGT_CAPITAL_DETAIL = 2014,
    META_ID_LIANGRONG = 2016,
    META_ID_TICK = 3000,
    META_ID_KLINE = 3001,
    META_ID_ADVANCED = 4002,
    META_ID_LONGHUBANG = 5002,
    META_ID_STRUCTURED_FUND = 5003,
    META_ID_TURNOVER = 6000,
};

}  // namespace DM
