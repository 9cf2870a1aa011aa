#include "module/SolutionTableRows.h"

#include <QStringList>
#include <algorithm>
#include <boost/make_shared.hpp>

#include "client/MarketNameConfig.h"
#include "module/core/StringUtil.h"
#include "ux/CBaseHpfTable.h"

namespace DM {

namespace {

// Child keys are the rule key, a kind letter and a position (and a code), joined by a
// character no caption contains, so no two rows of one rule, and no child and another
// rule's row, share a key; a rule row's key is the rule key itself.
const QChar kKeySeparator(0x1f);

QString childKey(const QString& ruleKey, char kind, int position)
{
    return ruleKey + kKeySeparator + QLatin1Char(kind) + kKeySeparator +
           QString::number(position);
}

CAdvancedSolutionDataPtr makeRow(const QString& key, const QString& name,
                                 const QString& ruleText, const QString& parentKey, int kind,
                                 const QString& ruleKey)
{
    auto row = boost::make_shared<CAdvancedSolutionData>(0);
    row->key = key;
    row->name = name;
    row->setName(name);
    row->ruleText = ruleText;
    row->parentKey = parentKey;
    row->kind = kind;
    row->ruleKey = ruleKey;
    return row;
}

QString marketDisplayName(const QString& market)
{
    const std::string exchange = getExchangeByMarket(qsToS(market));
    if (const CMarketNameConfig* config = getMarketNameConfig()) {
        const auto it = config->data().find(exchange);
        if (it != config->data().end())
            return QString::fromStdString(it->second);
    }
    return QString::fromStdString(exchange);
}

}  // namespace

std::string getExchangeByMarket(const std::string& market)
{
    if (market == "SF")
        return "SHFE";
    if (market == "DF")
        return "DCE";
    if (market == "ZF")
        return "CZCE";
    if (market == "IF")
        return "CFFEX";
    if (market == "HKEX")
        return "HKIF";
    return market;
}

CAdvancedSolutionDataPtr buildSolutionRows(const CAdvancedRequestParam& rule)
{
    QString detail;
    if (rule.dataType == ADVANCED_DATA_FINANCE) {
        QStringList tables;
        for (int id : rule.tableIds)
            tables << getTableIdName(id);
        detail = tables.join(QLatin1Char(','));
    } else {
        detail = getPeriodName(rule.period);
    }
    const QString range = getDateRangeName(rule.dateRangeType);
    const QString ruleKey = rule.getKey();
    const QString sep = kRuleTextSeparator;

    CAdvancedSolutionDataPtr root =
        makeRow(ruleKey, ruleKey, rule.getRuleText(), ruleKey, SOLUTION_ROW_SELECTION, ruleKey);

    // Sector and whole-market entries: one row each, in list order.
    const auto appendEntries = [&](const QList<QString>& entries, const QString& caption,
                                   char tag, int kind) {
        const QString text = caption + sep + detail + sep + range;
        for (int i = 0; i < entries.size(); ++i) {
            auto row = makeRow(childKey(ruleKey, tag, i), entries[i], text, ruleKey, kind, ruleKey);
            row->entry = entries[i];
            root->appendChild(row);
        }
    };
    appendEntries(rule.sectors, QStringLiteral("板块"), 's', SOLUTION_ROW_SECTOR);
    appendEntries(rule.markets, QStringLiteral("市场"), 'w', SOLUTION_ROW_WHOLE_MARKET);
    const QString selectionText = detail + sep + range;
    int position = 0;
    for (auto it = rule.marketList.cbegin(); it != rule.marketList.cend(); ++it, ++position) {
        const QString marketKey = childKey(ruleKey, 'm', position);
        auto marketRow = makeRow(marketKey, marketDisplayName(it.key()), selectionText, ruleKey,
                                 SOLUTION_ROW_SELECTION, ruleKey);
        marketRow->market = it.key();
        QStringList codes;
        codes.reserve(it.value().size());
        for (const QString& code : it.value()) {
            if (!code.isEmpty())
                codes << code;
        }
        std::sort(codes.begin(), codes.end());
        for (const QString& code : qAsConst(codes)) {
            auto codeRow = makeRow(marketKey + kKeySeparator + code, code, selectionText,
                                   marketKey, SOLUTION_ROW_SELECTION, ruleKey);
            codeRow->market = it.key();
            codeRow->entry = code;
            marketRow->appendChild(codeRow);
        }
        root->appendChild(marketRow);
    }
    return root;
}

void addSolutionRows(UX::CBaseHpfTable* table, const CAdvancedRequestParam& rule)
{
    if (!table)
        return;
    table->updateData(buildSolutionRows(rule), true);
    table->adjustColumnWidth();
}

}  // namespace DM
