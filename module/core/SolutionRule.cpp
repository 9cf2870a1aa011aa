/*
 * Describes which controls, periods and date ranges go with each data type, and composes a request
 * rule from the choices made. Chosen instruments land in rule.marketList, where an empty set
 * stands for the whole market; the helpers take care not to create or fill such a set by accident.
 * The order in composeSolutionRule matters: checked categories are stored before added and typed
 * instruments are compared with them, and the special cases for periods and dates overwrite the
 * general values set before.
 */
#include "module/core/SolutionRule.h"

#include <QDate>

#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "client/TimeSeq.h"
#include "client/TimeUtil.h"
#include "datasource/IndexTest.h"
#include "module/CSuppleDataDialog/core/DataRanges.h"
#include "module/core/StockTypeId.h"
#include "module/core/StringUtil.h"
#include "module/core/StructuredFundFile.h"
#include "ux/UXString.h"

namespace DM {

namespace {

const QString kMarketEntryTag = QStringLiteral("(市场)");
const QString kSectorEntryTag = QStringLiteral("(板块)");

bool isShSz(const QString& market)
{
    return market == QLatin1String("SH") || market == QLatin1String("SZ");
}

bool typed(int type, const std::string& market, const std::string& code)
{
    return mdservice::StockTypeCenter::isTypedStock(type, market, code);
}

// The date of a normalised "yyyy-MM-dd" text, invalid when it is no calendar date.
QDate dateOfText(const QString& text)
{
    // The parts are read by position, so a text that checkDate refuses must stop here. QDate
    // itself is invalid for a day such as 2023-02-30.
    if (!checkDate(text))
        return QDate();
    const QStringList parts = text.split(QLatin1Char('-'));
    return QDate(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
}

qint64 midnightMs(const QDate& date)
{
    return utils::timeToMilliseconds(date.year(), date.month(), date.day(), 0, 0, 0);
}

// Added instruments are stored only where no checked category of their market covers them.
void addInstrument(QMap<QString, QSet<QString>>& marketList, const std::string& market,
                   const std::string& code, bool fullTest)
{
    const QString m = UX::sToQs(market);
    const QString category = solutionCategory(market, code, fullTest);
    // constFind, because the index operator would create an empty set for a missing market and so
    // choose all of it. If the set for SH holds the stock word, a stock of SH adds nothing.
    const auto it = marketList.constFind(m);
    if (!category.isEmpty() && it != marketList.constEnd() && it->contains(category))
        return;
    addSolutionCode(marketList, m, UX::sToQs(code));
}

void addPicker(CAdvancedRequestParam& rule, const CSolutionPickerChoice& picker, bool fullTest)
{
    for (const CMarketChoice& node : picker.markets) {
        // A copy, since the expired word is taken out of it.
        QStringList texts = node.checkedTexts;
        // "过期股票" adds no code; a market chosen only through it is not chosen at all (an
        // empty set would mean the whole market).
        const bool hadExpired = texts.removeAll(kCategoryExpired) > 0;
        if (texts.isEmpty() && (hadExpired || !node.checked))
            continue;
        // With no texts left, the set just created stays empty and stands for the whole market. A
        // checked node without texts gives that empty set; expired plus stock gives the stock word
        // alone.
        QSet<QString>& set = rule.marketList[node.market];
        for (const QString& text : qAsConst(texts))
            set.insert(text);
    }
    // Runs after the nodes, because addInstrument looks for category words already stored.
    for (const mdservice::CInstrumentDetailPtr& p : picker.added)
        if (p)
            addInstrument(rule.marketList, p->market(), p->code(), fullTest);
    for (const QString& entry : picker.addedData) {
        // Names may hold blanks: the tag follows the last one.
        const int blank = entry.lastIndexOf(QLatin1Char(' '));
        // Without a blank there is no tag to tell a market from a sector, so the entry is passed
        // over.
        if (blank < 0)
            continue;
        // "A B (市场)" splits into the name "A B" and the tag "(市场)". An entry with another tag is
        // dropped.
        const QString name = entry.left(blank);
        const QString tag = entry.mid(blank + 1);
        if (tag == kMarketEntryTag)
            rule.markets.append(name);
        else if (tag == kSectorEntryTag)
            rule.sectors.append(name);
    }
}

void addFunds(CAdvancedRequestParam& rule, const CSolutionChoices& c)
{
    // Naming the key is enough: it creates the empty set that means the whole market. Codes for
    // "OF" that follow are then ignored by addSolutionCode.
    if (c.fundRootChecked)
        rule.marketList[QStringLiteral("OF")];
    QStringList keys;
    // Checked keys that are not among the funds at hand are left out before the codes are looked
    // up.
    for (const QString& key : c.checkedFunds)
        if (c.funds.contains(key))
            keys.append(key);
    const auto codes = structuredFundCodes(c.funds, false, keys);
    for (const auto& entry : codes)
        for (const std::string& code : entry.second)
            addSolutionCode(rule.marketList, UX::sToQs(entry.first), UX::sToQs(code));
}

void addTypedCode(CAdvancedRequestParam& rule, QString text)
{
    // The prefix is cut in either case of letters, from a copy of the text, before the store is
    // asked.
    if (text.startsWith(QLatin1String("ZJ"), Qt::CaseInsensitive))
        text.remove(0, 2);
    const mdservice::CInstrumentDetailPtr p = DataCenter::getInstrument(qsToS(text));
    // A code the store does not give leaves the rule as it was, without any report.
    if (!p)
        return;
    // On the two exchanges the full category test applies, so a typed fund or index whose word is
    // already checked is not stored again. Other markets have no category words and need just the
    // check in addSolutionCode.
    if (isShSz(UX::sToQs(p->market())))
        addInstrument(rule.marketList, p->market(), p->code(), true);
    else
        addSolutionCode(rule.marketList, UX::sToQs(p->market()), UX::sToQs(p->code()));
}

}  // namespace

QMap<int, QList<int>> solutionDateRanges()
{
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    const QList<int> tick{0, 1, 2, 5};
    const QList<int> longer{3, 4, 5, 6, 7};
    // Holds the same numbers as the list above but with 5 last, so the order is part of the data
    // and must not be sorted.
    const QList<int> advanced{3, 4, 6, 7, 5};
    const QList<int> recent{1, 5};
    return {{ADVANCED_DATA_KLINE, all},
            {ADVANCED_DATA_TICK, tick},
            {ADVANCED_DATA_FINANCE, longer},
            {ADVANCED_DATA_SECTOR_STOCK, longer},
            {ADVANCED_DATA_INNER_OUTER, advanced},
            {ADVANCED_DATA_STRUCTURED_FUND, advanced},
            {ADVANCED_DATA_DIVIDEND, recent},
            {ADVANCED_DATA_DIVIDEND_BONUS, recent},
            {ADVANCED_DATA_INDUSTRY_STOCK, recent},
            {ADVANCED_DATA_LONGHUBANG, recent},
            {ADVANCED_DATA_HSGT_CAPITAL_STAT, recent},
            {ADVANCED_DATA_LIANGRONG, recent}};
}

QList<QPair<QString, int>> solutionDayPeriods()
{
    // The two day entries differ by one, 86400 and 86401, which keeps them apart wherever the
    // number alone identifies the choice.
    return {{QStringLiteral("日线数据"), 86400},
            {QStringLiteral("新日线数据"), 86401},
            {QStringLiteral("5分钟数据"), 300},
            {QStringLiteral("1分钟数据"), 60}};
}

CSolutionTypeUi solutionTypeUi(int dataType)
{
    // Whatever a case does not set keeps the default of CSolutionTypeUi, and types without a case
    // keep them all.
    CSolutionTypeUi ui;
    switch (dataType) {
        case ADVANCED_DATA_KLINE:
        case ADVANCED_DATA_TICK:
        case ADVANCED_DATA_INNER_OUTER:
            ui.picker = ESolutionPicker::Main;
            ui.mainPickerEnabled = true;
            break;
        case ADVANCED_DATA_FINANCE:
            ui.picker = ESolutionPicker::Finance;
            ui.financeBoxes = true;
            break;
        case ADVANCED_DATA_SECTOR_STOCK:
            ui.picker = ESolutionPicker::SectorMarket;
            break;
        case ADVANCED_DATA_STRUCTURED_FUND:
            ui.picker = ESolutionPicker::Fund;
            break;
        case ADVANCED_DATA_LONGHUBANG:
        case ADVANCED_DATA_HSGT_CAPITAL_STAT:
            ui.picker = ESolutionPicker::List;
            break;
        case ADVANCED_DATA_LIANGRONG:
            ui.picker = ESolutionPicker::Margin;
            break;
        default:  // 3, 4, 6: the main picker, shown for looks only
            break;
    }
    // These settings cut across the picker groups above: tick data shares the main picker with
    // bars but has no period to choose.
    ui.selectButton = dataType == ADVANCED_DATA_KLINE || dataType == ADVANCED_DATA_TICK ||
                      dataType == ADVANCED_DATA_FINANCE || dataType == ADVANCED_DATA_LIANGRONG;
    ui.periodEnabled = dataType == ADVANCED_DATA_KLINE || dataType == ADVANCED_DATA_INNER_OUTER;
    // The inner and outer list leaves out 86401 and adds an entry of 0. For the remaining types
    // the list is not filled here.
    if (dataType == ADVANCED_DATA_KLINE)
        ui.periods = solutionDayPeriods();
    else if (dataType == ADVANCED_DATA_INNER_OUTER)
        ui.periods = {{QStringLiteral("日线数据"), 86400},
                      {QStringLiteral("5分钟数据"), 300},
                      {QStringLiteral("1分钟数据"), 60},
                      {QStringLiteral("分笔数据"), 0}};
    return ui;
}

QList<int> solutionDataTypes()
{
    QList<int> types;
    // Relies on the enum running without gaps between these two ends. A type placed after the last
    // one would not be listed until the bound is moved.
    for (int type = ADVANCED_DATA_KLINE; type <= ADVANCED_DATA_LIANGRONG; ++type)
        if (type != ADVANCED_DATA_DIVIDEND_BONUS)
            types.append(type);
    return types;
}

const std::vector<CSolutionTableBox>& solutionTableBoxes()
{
    // Allocated once and not freed, so the returned reference stays good during exit. The order is
    // a contract: composeSolutionRule matches financeBoxes to these entries by index, so a new box
    // shifts the meaning of those after it.
    static const std::vector<CSolutionTableBox>* const boxes = new std::vector<CSolutionTableBox>{
        {QStringLiteral("资产负债表"), {24501}},     {QStringLiteral("利润表"), {24502}},
        {QStringLiteral("现金流量表"), {24503}},     {QStringLiteral("每股指标"), {24504}},
        {QStringLiteral("股本结构"), {24506}},       {QStringLiteral("股东类数据"), {24508, 24509, 24510}},
    };
    return *boxes;
}

bool isTypedStock126Or100017(const std::string& market, const std::string& code)
{
    return typed(STOCK_TYPE_FUND_GROUP_126, market, code) ||
           typed(STOCK_TYPE_FUND_GROUP_100017, market, code);
}

// The first matching test wins, in the order stock, fund, index, so an instrument gets at most one
// category.
QString solutionCategory(const std::string& market, const std::string& code, bool fullTest)
{
    if (typed(STOCK_TYPE_STOCK, market, code))
        return kCategoryStock;
    // In the short test nothing but stocks has a category. A fund or index is then stored by its
    // own code even where its word is checked.
    if (!fullTest)
        return QString();
    if (isFundGroupStock(market, code))
        return kCategoryFund;
    if (rv::isIndexEx(market, code))
        return kCategoryIndex;
    return QString();
}

void addSolutionCode(QMap<QString, QSet<QString>>& marketList, const QString& market,
                     const QString& code)
{
    // A missing market gets a new set with this code, and a set with entries gains it. An empty
    // set is left alone: it means the whole market, and one code put into it would narrow the
    // choice to that code.
    const auto it = marketList.find(market);
    if (it == marketList.end())
        marketList.insert(market, QSet<QString>{code});
    else if (!it->isEmpty())
        it->insert(code);
}

CSolutionBuild composeSolutionRule(const CSolutionChoices& c)
{
    CSolutionBuild out;
    CAdvancedRequestParam& rule = out.rule;
    const int type = c.dataType;
    rule.name = getDataTypeName(type);
    rule.dataType = static_cast<EAdvancedDataType>(type);
    rule.dateRangeType = c.dateRangeType;
    // These types need no instruments, tables or dates, so the rule goes back with name, type and
    // range alone. A typed code is ignored, and the date fields of the result keep their defaults.
    if (type == ADVANCED_DATA_DIVIDEND || type == ADVANCED_DATA_DIVIDEND_BONUS ||
        type == ADVANCED_DATA_INDUSTRY_STOCK)
        return out;

    switch (type) {
        case ADVANCED_DATA_SECTOR_STOCK:
            // Sector data takes its markets by name in rule.markets and leaves marketList to a
            // typed code, if there is one.
            rule.markets = c.sectorMarkets;
            break;
        case ADVANCED_DATA_KLINE:
        case ADVANCED_DATA_TICK:
        case ADVANCED_DATA_INNER_OUTER:
        case ADVANCED_DATA_LIANGRONG:
            addPicker(rule, c.picker, true);
            break;
        case ADVANCED_DATA_FINANCE:
        case ADVANCED_DATA_LONGHUBANG:
        case ADVANCED_DATA_HSGT_CAPITAL_STAT:
            // The short category test is used for these types, so added instruments are compared
            // with the stock word alone.
            addPicker(rule, c.picker, false);
            break;
        case ADVANCED_DATA_STRUCTURED_FUND:
            addFunds(rule, c);
            break;
        default:
            break;
    }
    if (type == ADVANCED_DATA_FINANCE) {
        const std::vector<CSolutionTableBox>& boxes = solutionTableBoxes();
        // Bounded by both lists, so boxes the caller did not report count as not ticked. With the
        // first and the last of the six ticked, the tables are 24501, 24508, 24509 and 24510.
        for (size_t i = 0; i < boxes.size() && i < c.financeBoxes.size(); ++i)
            if (c.financeBoxes[i])
                rule.tableIds.insert(rule.tableIds.end(), boxes[i].tableIds.begin(),
                                     boxes[i].tableIds.end());
    }

    // Seconds become milliseconds, 300 giving 300000. Tick data then replaces the value with its
    // own constant, so this line has to come first.
    rule.period = c.periodSeconds * 1000;
    if (type == ADVANCED_DATA_TICK) {
        rule.metaId = META_ID_TICK;
        rule.period = kPeriodTick;
    } else if (type == ADVANCED_DATA_INNER_OUTER) {
        rule.metaId = META_ID_ADVANCED;
    } else {
        rule.metaId = META_ID_KLINE;
    }

    // Tells the caller that the normalised texts below were filled in, which the early return
    // above leaves undone.
    out.datesTouched = true;
    out.startText = DM::adjustDateTime(c.startText);
    out.endText = DM::adjustDateTime(c.endText);
    const QDate start = dateOfText(out.startText);
    const QDate end = dateOfText(out.endText);
    // A text that is no date never reaches the time conversion; the custom range, whose
    // dates are the rule's own, is refused with it.
    out.datesValid = c.dateRangeType != DATE_RANGE_CUSTOM || (start.isValid() && end.isValid());
    // Outside the custom range a text that is no date is tolerated: that bound just keeps the
    // rule's default.
    if (start.isValid())
        rule.startTime = midnightMs(start);
    if (end.isValid())
        rule.endTime = midnightMs(end);
    if (c.dateRangeType == DATE_RANGE_INCREMENTAL) {
        // An incremental range ignores the dates given, so it is set after them and replaces both
        // bounds.
        rule.startTime = quoter::TimeSeq::TIME_START2;
        rule.endTime = quoter::TimeSeq::TIME_LASTED;
    } else if (type == ADVANCED_DATA_HSGT_CAPITAL_STAT && rule.startTime < kHsgtCapitalFirstMs) {
        // A start below this bound is raised to it and the end is left alone. The incremental
        // branch goes before this one, so its start is not raised.
        rule.startTime = kHsgtCapitalFirstMs;
    }

    // Comes last, when the checked categories and whole markets are in place: a typed code they
    // cover adds nothing.
    if (!c.typedCode.isEmpty())
        addTypedCode(rule, c.typedCode);
    return out;
}

}  // namespace DM
