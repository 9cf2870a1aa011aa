#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "datasource/RPCHistoryDataParamD.h"

// The history request of each data-centre kind, built from what the widget read off its
// controls. Needs no widget, so every kind's request is checked in a table.
namespace DM {

constexpr qint64 kDayMs = 86400000;

// The bar period of a period-list caption in ms: the range periods hold seconds; a caption
// they do not know (such as "日线数据") means daily bars.
qint64 periodMsOfCaption(const QString& caption, const QMap<QString, int>& rangePeriods);

// The expired contracts of a service market code, each "code.market"; false when none.
using CHistoryContractsQuery =
    std::function<bool(const std::string& market, std::vector<std::string>& list)>;

// What the widget knows when it fills the request of a kind.
struct CSuppleRequestInput
{
    int kind = 0;
    // Record form left by the kind's builder.
    std::vector<std::string> markets;
    std::vector<std::vector<std::string>> codes;
    qint64 periodMs = kDayMs;  // of the period list (K-line, advanced, expired bars)
    qint64 start = rv::RPCHistoryDataParamD::kUnset64;
    qint64 end = rv::RPCHistoryDataParamD::kUnset64;
    bool incremental = false;
    // Turnover (18): the flat form of the second picker.
    std::vector<std::string> financeMarkets;
    std::vector<std::string> financeCodes;
    // Capital flow (27): the stage this request downloads.
    int stageDataCode = 0;
    qint64 stagePeriod = 0;
    // Expired-contract bars (25): the code lists come from the service's contract lists.
    CHistoryContractsQuery historyContracts;
};

// The request of a history kind (2, 11, 16, 17, 18, 19, 25, 27, 28). Nothing for any other
// kind, or for a turnover selection that is not all "SH" and "SZ".
std::optional<rv::RPCHistoryDataParamD> buildSuppleRequest(const CSuppleRequestInput& in);

// Turnover code lists: the "SH" codes, then the "SZ" codes. False (and `lists` untouched)
// when the two flat lists differ in length or hold another market.
bool turnoverCodeLists(const std::vector<std::string>& markets,
                       const std::vector<std::string>& codes,
                       std::vector<std::vector<std::string>>& lists);

// One code list per market, from the market's expired contracts; an entry that is not
// exactly "code.market" is skipped.
std::vector<std::vector<std::string>> expiredContractCodeLists(
    const std::vector<std::string>& markets, const CHistoryContractsQuery& historyContracts);

// Finance tables of the six boxes in box order; the incremental range takes them all.
std::vector<int> financeTableIds(bool incremental, const std::array<bool, 6>& checked);
// One entry per checked factor box; the boxes carry no ids, so every entry is 0.
std::vector<int> factorIds(const std::array<bool, 16>& checked);

// Capital-flow stages, data code -> period: statistics (2013, daily), details (2014, ticks).
QMap<int, int> capitalFlowStages(bool statistics, bool details);
// Takes the first stage (smallest data code) out of the stages; false when none is left.
bool takeFirstCapitalStage(QMap<int, int>& stages, int& dataCode, qint64& period);

}  // namespace DM
