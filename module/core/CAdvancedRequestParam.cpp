#include "module/core/CAdvancedRequestParam.h"

#include <QStringList>

#include "module/core/StringUtil.h"

namespace DM {

QString CAdvancedRequestParam::getKey() const
{
    const QString type = getDataTypeName(dataType);
    if (dataType != ADVANCED_DATA_FINANCE)
        return type + QLatin1Char('(') + getPeriodName(period) + QLatin1Char(')');
    QStringList tables;
    for (int id : tableIds)
        tables << getTableIdName(id);
    const QString joined = tables.join(QLatin1Char(','));
    if (joined.isEmpty())
        return type;
    return type + QLatin1Char('(') + joined + QLatin1Char(')');
}

QString CAdvancedRequestParam::getRuleText() const
{
    const QString type = getDataTypeName(dataType);
    if (dataType >= ADVANCED_DATA_FINANCE && dataType <= ADVANCED_DATA_INDUSTRY_STOCK)
        return type;
    return type + kRuleTextSeparator + getPeriodName(period) + kRuleTextSeparator +
           getDateRangeName(dateRangeType);
}

bool CAdvancedRequestParam::isValid() const
{
    switch (dataType) {
        case ADVANCED_DATA_KLINE:
        case ADVANCED_DATA_TICK:
        case ADVANCED_DATA_FINANCE:
        case ADVANCED_DATA_SECTOR_STOCK:
        case ADVANCED_DATA_INNER_OUTER:
        case ADVANCED_DATA_STRUCTURED_FUND:
            return !requestCodes.isEmpty() || !sectors.isEmpty() || !markets.isEmpty() ||
                   !marketList.isEmpty();
        default:
            return true;
    }
}

rv::RPCHistoryDataParamD CAdvancedRequestParam::toHistoryDataParam() const
{
    rv::RPCHistoryDataParamD request;
    request.period = period;
    request.dataCode = metaId;
    request.startTime = startTime;
    request.endTime = endTime;
    request.incremental = dateRangeType == DATE_RANGE_INCREMENTAL;
    request.reserved = 0;
    for (auto it = requestCodes.cbegin(); it != requestCodes.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        request.markets.push_back(qsToS(it.key()));
        std::vector<std::string> codes;
        codes.reserve(static_cast<std::size_t>(it.value().size()));
        for (const QString& code : it.value())
            codes.push_back(qsToS(code));
        request.codes.push_back(std::move(codes));
    }
    return request;
}

bool CAdvancedRequestParam::operator==(const CAdvancedRequestParam& o) const
{
    return name == o.name && dataType == o.dataType && dateRangeType == o.dateRangeType &&
           period == o.period && startTime == o.startTime && endTime == o.endTime &&
           metaId == o.metaId && requestCodes == o.requestCodes && sectors == o.sectors &&
           markets == o.markets && tableIds == o.tableIds && marketList == o.marketList;
}

}  // namespace DM
