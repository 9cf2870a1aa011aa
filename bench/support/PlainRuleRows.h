#pragma once

#include <QStandardItem>
#include <QStringList>
#include <algorithm>

#include "client/MarketNameConfig.h"
#include "module/core/CAdvancedRequestParam.h"
#include "module/SolutionTableRows.h"
#include "module/core/StringUtil.h"

// The floor of the scheme table's rows: the rows of one rule (its markets and their codes)
// appended to a standard model the plainest way, texts built inline.
inline void appendPlainRuleRows(QStandardItem* root, const DM::CAdvancedRequestParam& rule)
{
    QString detail;
    if (rule.dataType == DM::ADVANCED_DATA_FINANCE) {
        QStringList tables;
        for (int id : rule.tableIds)
            tables << DM::getTableIdName(id);
        detail = tables.join(QLatin1Char(','));
    } else {
        detail = DM::getPeriodName(rule.period);
    }
    const QString text = detail + QLatin1Char('|') + DM::getDateRangeName(rule.dateRangeType);
    QList<QStandardItem*> ruleRow{new QStandardItem(rule.getKey()),
                                  new QStandardItem(rule.getRuleText())};
    for (auto it = rule.marketList.cbegin(); it != rule.marketList.cend(); ++it) {
        const std::string exchange = DM::getExchangeByMarket(DM::qsToS(it.key()));
        QList<QStandardItem*> marketRow{
            new QStandardItem(QString::fromStdString(DM::getMarketNameConfig()->name(exchange))),
            new QStandardItem(text)};
        QStringList codes = it.value().values();
        std::sort(codes.begin(), codes.end());
        for (const QString& code : qAsConst(codes))
            marketRow.first()->appendRow({new QStandardItem(code), new QStandardItem(text)});
        ruleRow.first()->appendRow(marketRow);
    }
    root->appendRow(ruleRow);
}
