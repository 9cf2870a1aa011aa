#include "module/CSuppleDataDialog/core/SuppleRequestBuild.h"

#include "client/TimeSeq.h"
#include "module/CSuppleDataDialog/core/MarketByExchange.h"
#include "module/core/MetaId.h"
#include "module/core/SuppleMentField.h"

namespace DM {

qint64 periodMsOfCaption(const QString& caption, const QMap<QString, int>& rangePeriods)
{
    const auto it = rangePeriods.constFind(caption);
    return it == rangePeriods.constEnd() ? kDayMs : static_cast<qint64>(it.value()) * 1000;
}

bool turnoverCodeLists(const std::vector<std::string>& markets,
                       const std::vector<std::string>& codes,
                       std::vector<std::vector<std::string>>& lists)
{
    if (markets.size() != codes.size())
        return false;
    std::vector<std::vector<std::string>> out(2);
    for (size_t i = 0; i < markets.size(); ++i) {
        if (markets[i] == "SH")
            out[0].push_back(codes[i]);
        else if (markets[i] == "SZ")
            out[1].push_back(codes[i]);
        else
            return false;
    }
    lists = std::move(out);
    return true;
}

std::vector<std::vector<std::string>> expiredContractCodeLists(
    const std::vector<std::string>& markets, const CHistoryContractsQuery& historyContracts)
{
    std::vector<std::vector<std::string>> lists;
    lists.reserve(markets.size());
    for (const std::string& market : markets) {
        std::vector<std::string> contracts;
        if (historyContracts)
            historyContracts(getMarketByExchange(market), contracts);
        std::vector<std::string> codes;
        for (const std::string& entry : contracts) {
            std::string code;
            std::string exchange;
            if (splitPair(entry, exchange, code, "."))
                codes.push_back(code);
        }
        lists.push_back(std::move(codes));
    }
    return lists;
}

std::vector<int> financeTableIds(bool incremental, const std::array<bool, 6>& checked)
{
    if (incremental)
        return {24501, 24502, 24503, 24504, 24506, 24508, 24509, 24510};
    static const int single[5] = {24501, 24502, 24503, 24504, 24506};
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i)
        if (checked[static_cast<size_t>(i)])
            ids.push_back(single[i]);
    if (checked[5]) {
        // "股东类数据" is three tables.
        ids.insert(ids.end(), {24508, 24509, 24510});
    }
    return ids;
}

std::vector<int> factorIds(const std::array<bool, 16>& checked)
{
    std::vector<int> ids;
    for (bool on : checked)
        if (on)
            ids.push_back(0);
    return ids;
}

QMap<int, int> capitalFlowStages(bool statistics, bool details)
{
    QMap<int, int> stages;
    if (statistics)
        stages.insert(META_ID_HSGT_CAPITAL_STAT, static_cast<int>(kDayMs));
    if (details)
        stages.insert(META_ID_HSGT_CAPITAL_DETAIL, 0);
    return stages;
}

bool takeFirstCapitalStage(QMap<int, int>& stages, int& dataCode, qint64& period)
{
    if (stages.isEmpty())
        return false;
    const auto first = stages.begin();
    dataCode = first.key();
    period = first.value();
    stages.erase(first);
    return true;
}

std::optional<rv::RPCHistoryDataParamD> buildSuppleRequest(const CSuppleRequestInput& in)
{
    rv::RPCHistoryDataParamD r;
    r.markets = in.markets;
    r.codes = in.codes;
    r.incremental = in.incremental;
    r.startTime = in.start;
    r.endTime = in.end;
    switch (in.kind) {
        case SUPPLEMENT_FIELD_TICK:
            r.period = 0;
            r.dataCode = META_ID_TICK;
            break;
        case SUPPLEMENT_FIELD_KLINE:
            r.period = in.periodMs;
            r.dataCode = META_ID_KLINE;
            break;
        case SUPPLEMENT_FIELD_ADVANCED:
            r.period = in.periodMs;
            r.dataCode = META_ID_ADVANCED;
            break;
        case SUPPLEMENT_FIELD_STRUCTURED_FUND:
            r.period = kDayMs;
            r.dataCode = META_ID_STRUCTURED_FUND;
            break;
        case SUPPLEMENT_FIELD_TURNOVER:
            // Turnover has no range: the service sends what it has.
            r.markets = {"SH", "SZ"};
            if (!turnoverCodeLists(in.financeMarkets, in.financeCodes, r.codes))
                return std::nullopt;
            r.period = kDayMs;
            r.dataCode = META_ID_TURNOVER;
            r.startTime = -1;
            r.endTime = -1;
            break;
        case SUPPLEMENT_FIELD_LONGHUBANG:
            r.period = kDayMs;
            r.dataCode = META_ID_LONGHUBANG;
            break;
        case SUPPLEMENT_FIELD_EXPIRED_CONTRACT_KLINE:
            // The picker only names the exchanges; their contracts come from the service.
            r.codes = expiredContractCodeLists(in.markets, in.historyContracts);
            r.period = in.periodMs;
            r.dataCode = META_ID_KLINE;
            r.startTime = quoter::TimeSeq::TIME_START;
            r.endTime = quoter::TimeSeq::TIME_LASTED;
            break;
        case SUPPLEMENT_FIELD_HSGT_CAPITAL:
            r.period = in.stagePeriod;
            r.dataCode = in.stageDataCode;
            break;
        case SUPPLEMENT_FIELD_LIANGRONG:
            r.period = kDayMs;
            r.dataCode = META_ID_LIANGRONG;
            break;
        default:
            return std::nullopt;
    }
    return r;
}

}  // namespace DM
