/*
 * Turns the market list of a rule into concrete request codes, walking the instrument store for
 * whole markets and for category words and copying plain codes as they are. Expanding a scheme
 * runs the same step on each of its rules, after dropping the codes they held.
 */
#include "module/core/SelectionExpansion.h"

#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "module/core/SelectionWalk.h"
#include "module/core/StockTypeId.h"
#include "module/core/StringUtil.h"

namespace DM {

namespace {

QString fromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

void addInstrument(CAdvancedRequestParam& rule, const mdservice::CInstrumentDetail& inst)
{
    // The index operator creates the market's entry on first use, so a market for which the store
    // yields no instruments gets no entry from here.
    rule.requestCodes[fromStd(inst.market())].insert(fromStd(inst.code()));
}

}  // namespace

void expandSelection(CAdvancedRequestParam& rule)
{
    for (auto entry = rule.marketList.cbegin(); entry != rule.marketList.cend(); ++entry) {
        const QString& market = entry.key();
        const QSet<QString>& chosen = entry.value();
        if (chosen.isEmpty()) {
            for (const auto& inst : DataCenter::getInstruments(qsToS(market)))
                if (inst)
                    addInstrument(rule, *inst);
            continue;
        }
        if (market != QLatin1String("SH") && market != QLatin1String("SZ")) {
            rule.requestCodes[market].unite(chosen);
            continue;
        }
        // Taking the words out of a copy leaves marketList whole for a later expansion. remove()
        // also tells whether the word was there: a stock word plus "600000" sets stock and leaves
        // "600000" to be copied.
        QSet<QString> codes = chosen;
        const bool stock = codes.remove(kCategoryStock);
        const bool index = codes.remove(kCategoryIndex);
        const bool fund = codes.remove(kCategoryFund);
        if (!codes.isEmpty())
            rule.requestCodes[market].unite(codes);
        // Plain codes alone need no walk through the market's instruments.
        if (!stock && !index && !fund)
            continue;
        for (const auto& inst : DataCenter::getInstruments(qsToS(market))) {
            if (!inst)
                continue;
            const std::string& m = inst->market();
            const std::string& c = inst->code();
            if ((stock && mdservice::StockTypeCenter::isTypedStock(STOCK_TYPE_STOCK, m, c)) ||
                (index && mdservice::StockTypeCenter::isTypedStock(STOCK_TYPE_INDEX, m, c)) ||
                (fund && isFundGroupStock(inst->market(), inst->code())))
                addInstrument(rule, *inst);
        }
    }
}

void expandSchemeSelection(AdvancedSolution& scheme)
{
    // The loop reads from a copy because the scheme itself is emptied and refilled.
    const AdvancedSolution rules = scheme;
    scheme.clear();
    for (CAdvancedRequestParam rule : rules) {
        // expandSelection only adds, so codes left from an earlier run would otherwise survive
        // beside the new ones.
        rule.requestCodes.clear();
        expandSelection(rule);
        scheme.insert(rule.getKey(), rule);
    }
}

}  // namespace DM
