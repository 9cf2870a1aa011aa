/*
 * Turns a copy of the widget's fast-download choices into history-data requests. Periods and
 * selection come first, because the start decision reads both; the request builder then crosses
 * them, one record per period over the same markets and codes. Markets and code lists are parallel
 * vectors throughout: entry i of one belongs to entry i of the other. The structured-fund stage
 * takes its own path from CSV lines to a single record. Both paths read their dates from the "SH"
 * trading calendar and fall back to the local clock when it is too short.
 */
#include "module/CSuppleDataDialog/core/FastDownloadRequests.h"

#include <QDate>
#include <QDateTime>
#include <map>
#include <set>

#include "client/Clock.h"
#include "client/ConfigDir.h"
#include "client/DataCenter.h"
#include "client/InstrumentDetail.h"
#include "client/SHMStockListCache.h"
#include "client/Singleton.h"
#include "client/StockTypeCenter.h"
#include "client/TimeSeq.h"
#include "client/TimeUtil.h"
#include "datasource/IndexTest.h"
#include "module/core/StockTypeId.h"
#include "module/core/StringUtil.h"
#include "ux/UXString.h"

namespace DM {

namespace {

constexpr int kPeriodTick = 0;
constexpr int kPeriodMin1 = 60000;
constexpr int kPeriodMin5 = 300000;
constexpr int kPeriodDay = 86400000;
// Added to a midnight it gives the last millisecond of that day, so a day's range stops short of
// the next midnight.
constexpr qint64 kOneDayLessOneMs = 86399999;

constexpr int kMetaTick = 3000;
constexpr int kMetaKline = 3001;
constexpr int kMetaAdvanced = 4002;
constexpr int kMetaStructuredFund = 5003;

constexpr int kTypeStock = STOCK_TYPE_STOCK;
constexpr int kTypeIndex = STOCK_TYPE_INDEX;

bool isShSz(const std::string& market)
{
    return market == "SH" || market == "SZ";
}

bool isTyped(int type, const std::string& market, const std::string& code)
{
    return mdservice::StockTypeCenter::isTypedStock(type, market, code);
}

// Markets the picker's walk reached, with what it took from each.
struct CoveredMarket
{
    // Set when the market was taken with no checked texts; from then on every code of it counts as
    // covered.
    bool whole = false;
    // The checked texts as they came, so single codes can stand here beside the category captions.
    QStringList categories;
    // What the category loop took, tested again on demand rather than kept per code.
    bool stock = false;
    bool index = false;
    bool fund = false;
    std::set<std::string> codes;  // single codes only: texts, added and typed instruments

    // The three flags are set for SH and SZ alone, so for other markets this is false and only
    // `whole` and `codes` decide.
    bool takenByCategories(const std::string& market, const std::string& code) const
    {
        return (stock && isTyped(kTypeStock, market, code)) ||
               (index && isTyped(kTypeIndex, market, code)) ||
               (fund && isFundGroupStock(market, code));
    }
};

using Covered = std::map<std::string, CoveredMarket>;

// Tells whether an earlier step already took the instrument. A market the walk never reached
// covers nothing; otherwise the cheap flag comes first and the type tests after it.
bool isCovered(const Covered& covered, const mdservice::CInstrumentDetail& inst)
{
    const std::string& market = inst.market();
    const std::string& code = inst.code();
    const auto it = covered.find(market);
    if (it == covered.end())
        return false;
    const CoveredMarket& m = it->second;
    if (m.whole || m.takenByCategories(market, code) || m.codes.count(code))
        return true;
    // Category captions have a meaning for SH and SZ only, so elsewhere they cover no instrument.
    if (!isShSz(market))
        return false;
    if (m.categories.contains(kCategoryStock) && isTyped(kTypeStock, market, code))
        return true;
    if (m.categories.contains(kCategoryFund) && isFundGroupStock(market, code))
        return true;
    return m.categories.contains(kCategoryIndex) && rv::isIndexEx(market, code);
}

// An added or typed instrument forms an entry of its own unless the picker already covers it.
void addSingle(CFastDownloadSelection& s, Covered& covered,
               const std::shared_ptr<mdservice::CInstrumentDetail>& inst)
{
    // A null instrument, such as a failed lookup of the typed key, is dropped here without a tip,
    // so callers need not test for it.
    if (!inst || isCovered(covered, *inst))
        return;
    // The market gets a new entry even if the picker listed it already, which keeps this one code
    // paired with its own market.
    s.markets.push_back(inst->market());
    s.codes.push_back({inst->code()});
    s.count += 1;
    // Recording the code keeps a second addition, or a typed key naming the same instrument, from
    // being counted twice. The index operator creates the market's entry when the picker did not
    // reach it.
    covered[inst->market()].codes.insert(inst->code());
}

// kCategoryExpired marks a market in the pickers and is no instrument code.
bool isCodeText(const QString& text)
{
    return !text.isEmpty() && text != kCategoryExpired;
}

// Collects the codes of one picker entry and notes in `cov` how they were taken, which isCovered
// reads later. An empty text list means the whole market, so the caller must first rule out an
// entry that is merely unselected.
std::vector<std::string> marketCodes(const CFastDownloadMarketChoice& m, CoveredMarket& cov)
{
    std::vector<std::string> out;
    const QStringList& l = m.checkedTexts;
    if (l.isEmpty()) {
        // The store's codes of a market are distinct: nothing to de-duplicate.
        cov.whole = true;
        const mdservice::InstrumentSet& set = DM::DataCenter::getInstruments(m.key);
        out.reserve(set.size());
        for (const auto& inst : set)
            if (inst)
                out.push_back(inst->code());
        return out;
    }
    const bool stock = l.contains(kCategoryStock);
    const bool index = l.contains(kCategoryIndex);
    const bool fund = l.contains(kCategoryFund);
    if (isShSz(m.key) && (stock || index || fund)) {
        // Must be set before the single-code loop below, which asks takenByCategories whether a
        // code is already in the list.
        cov.stock = stock;
        cov.index = index;
        cov.fund = fund;
        for (const auto& inst : DM::DataCenter::getInstruments(m.key)) {
            if (!inst)
                continue;
            const std::string& code = inst->code();
            // One joined condition, so a code that fits two chosen categories is still pushed
            // once.
            if ((stock && isTyped(kTypeStock, m.key, code)) ||
                (index && isTyped(kTypeIndex, m.key, code)) ||
                (fund && isFundGroupStock(m.key, code)))
                out.push_back(code);
        }
    }
    // Texts that are no category are single instruments of the market.
    for (const QString& text : l) {
        if (text == kCategoryStock || text == kCategoryIndex ||
            text == kCategoryFund || !isCodeText(text))
            continue;
        const std::string code = qsToS(text);
        // Drops a code its category already brought in, and a text that occurs twice: the second
        // insert reports false. With the stock category and one stock's code both checked, that
        // code appears once.
        if (!cov.takenByCategories(m.key, code) && cov.codes.insert(code).second)
            out.push_back(code);
    }
    return out;
}

QDateTime localMidnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0, 0));
}

}  // namespace

CFastDownloadPeriods buildFastDownloadPeriods(const CFastDownloadChoices& c)
{
    CFastDownloadPeriods p;
    if (c.tick)
        p.periods.push_back(kPeriodTick);
    if (c.min1)
        p.periods.push_back(kPeriodMin1);
    if (c.min5)
        p.periods.push_back(kPeriodMin5);
    if (c.day)
        p.periods.push_back(kPeriodDay);
    // Read before the advanced branch adds the day period, so it speaks for the four boxes alone.
    // With only the advanced box set, `periods` holds the day period while this stays false, and
    // decideFastDownloadStart answers NoPeriod unless the non-date box is set.
    p.anyPeriodBox = !p.periods.empty();
    // A partially checked box counts as chosen too.
    if (c.advancedState != Qt::Unchecked) {
        // The day period is needed by the advanced data but must not be queued twice when its own
        // box is checked.
        if (!c.day)
            p.periods.push_back(kPeriodDay);
        p.advanced = true;
    }
    return p;
}

CFastDownloadSelection buildFastDownloadSelection(const CFastDownloadChoices& c, bool advanced)
{
    CFastDownloadSelection s;
    // The picker, the added instruments and the typed key play no part here; the result has
    // exactly two entries, SH and SZ, even if one has no codes.
    if (advanced) {
        // "沪深A股": the stocks of both exchanges.
        for (const char* market : {"SH", "SZ"}) {
            std::vector<std::string> codes;
            for (const auto& inst : DM::DataCenter::getInstruments(market))
                if (inst && inst->market() == market &&
                    isTyped(kTypeStock, inst->market(), inst->code()))
                    codes.push_back(inst->code());
            s.count += static_cast<int>(codes.size());
            s.markets.emplace_back(market);
            s.codes.push_back(std::move(codes));
        }
        return s;
    }

    // Filled in order by the picker, the added instruments and the typed key, each step skipping
    // what an earlier one took. The picker has to come first, since its entries are not checked
    // against single instruments.
    Covered covered;
    for (const CFastDownloadMarketChoice& m : c.markets) {
        if (!m.hasItem)
            continue;
        // A partially checked item without texts must be skipped, as marketCodes would read the
        // empty list as the whole market.
        if (m.checkedTexts.isEmpty() && m.state != Qt::Checked)
            continue;
        CoveredMarket& cov = covered[m.key];
        cov.categories += m.checkedTexts;
        std::vector<std::string> codes = marketCodes(m, cov);
        s.count += static_cast<int>(codes.size());
        s.markets.push_back(m.key);
        s.codes.push_back(std::move(codes));
    }

    for (const auto& inst : c.added)
        addSingle(s, covered, inst);

    // Keeping empty parts leaves at least one element even for an empty text, so first() and
    // last() are valid. "SH_600000" gives "SH" and "600000"; without a "_" both are the whole
    // text, and parts in the middle are ignored.
    const QStringList parts = c.typedKey.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (!c.typedKey.trimmed().isEmpty()) {
        QString key = UX::kxStockKey(parts.first(), parts.last());
        if (key.startsWith(QLatin1String("ZJ"), Qt::CaseInsensitive))
            key = key.mid(2);
        if (!key.isEmpty())
            addSingle(s, covered, DM::DataCenter::getInstrument(qsToS(key)));
    }
    return s;
}

EFastDownloadStart decideFastDownloadStart(const CFastDownloadChoices& c,
                                           const CFastDownloadPeriods& p,
                                           const CFastDownloadSelection& s)
{
    if (!c.nonDate && !p.anyPeriodBox)
        return EFastDownloadStart::NoPeriod;
    // A run with no instrument would wait for reports that never come.
    if (s.count == 0)
        return EFastDownloadStart::NoInstrument;
    // Periods win over the fund stage: with both chosen the start is a period run.
    if (!p.periods.empty())
        return EFastDownloadStart::PeriodRun;
    if (c.nonDate && !c.addDataList.isEmpty())
        return EFastDownloadStart::FundStage;
    // Reached only with the non-date box set, no period to fetch and an empty add-data list.
    return EFastDownloadStart::WrongMode;
}

QString fastDownloadRefusalText(EFastDownloadStart decision)
{
    switch (decision) {
        case EFastDownloadStart::NoPeriod:
            return QStringLiteral("请指定需要下载的周期");
        case EFastDownloadStart::NoInstrument:
            return QStringLiteral("请指定需要下载的股票");
        case EFastDownloadStart::WrongMode:
            return QStringLiteral("下载方式不正确");
        default:
            return QString();
    }
}

CFastDownloadRange fastDownloadCurrentDay(bool incremental)
{
    CFastDownloadRange r;
    if (incremental) {
        r.start = quoter::TimeSeq::TIME_START;
        r.end = quoter::TimeSeq::TIME_LASTED;
        return r;
    }
    std::vector<qint64> dates;
    DM::SHMStockListCache::getTradeDateList("SH", dates);
    // The calendar is ascending, so its last element is the latest trading date.
    if (!dates.empty())
        r.start = DM::tradeDateToMs(dates.back());
    else
        r.start = localMidnight(utils::now().date()).toMSecsSinceEpoch();
    r.end = r.start + kOneDayLessOneMs;
    return r;
}

std::vector<rv::RPCHistoryDataParamD> buildFastDownloadRequests(const CFastDownloadPeriods& p,
                                                                const CFastDownloadSelection& s,
                                                                const CFastDownloadRange& r,
                                                                bool incremental)
{
    std::vector<rv::RPCHistoryDataParamD> out;
    out.reserve(p.periods.size());
    for (int period : p.periods) {
        rv::RPCHistoryDataParamD param;
        param.markets = s.markets;
        param.period = period;
        // The advanced code applies to every period of the run, so a tick record carries it as
        // well instead of the tick code.
        if (p.advanced)
            param.dataCode = kMetaAdvanced;
        else
            param.dataCode = period == kPeriodTick ? kMetaTick : kMetaKline;
        param.startTime = r.start;
        param.endTime = r.end;
        param.codes = s.codes;
        param.incremental = incremental;
        param.reserved = 0;
        out.push_back(std::move(param));
    }
    return out;
}

// Only the two times change; markets, codes and the incremental flag stay as they were when the
// records were built. Pass the flag the records were built with, or range and flag disagree.
void refreshFastDownloadRange(std::vector<rv::RPCHistoryDataParamD>& requests, bool incremental)
{
    const CFastDownloadRange r = fastDownloadCurrentDay(incremental);
    for (auto& param : requests) {
        param.startTime = r.start;
        param.endTime = r.end;
    }
}

qint64 fastDownloadFundStart()
{
    std::vector<qint64> dates;
    DM::SHMStockListCache::getTradeDateList("SH", dates);
    // Three dates are enough: the index is then 0, the first date. With one or two the subtraction
    // would wrap below zero, hence the fallback.
    if (dates.size() > 2)
        return DM::tradeDateToMs(dates[dates.size() - 3]);
    const QDate day = utils::now().date().addDays(-2);
    return utils::timeToMilliseconds(day.year(), day.month(), day.day(), 0, 0, 0);
}

CFastDownloadFundRequest buildFastDownloadFundRequest(const QStringList& lines)
{
    CFastDownloadFundRequest out;
    std::map<std::string, std::vector<std::string>> byMarket;
    for (int i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        line.remove(QLatin1Char('"'));
        const QStringList fields = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
        // The loop below reads up to index 4, so a shorter line is skipped whole.
        if (fields.size() < 5)
            continue;
        for (int f = 2; f <= 4; ++f) {
            const QStringList parts = fields[f].split(QLatin1Char('.'), Qt::KeepEmptyParts);
            // "150001.SZ" gives code 150001 and market SZ; a field with no dot or with two is
            // passed over, and the other fields of the line still count.
            if (parts.size() != 2)
                continue;
            const QString code = parts[0].trimmed();
            const QString market = parts[1].trimmed();
            // A field without a code or a market names no fund.
            if (code.isEmpty() || market.isEmpty())
                continue;
            byMarket[qsToS(market)].push_back(qsToS(code));
        }
    }
    rv::RPCHistoryDataParamD& param = out.param;
    for (auto& entry : byMarket) {
        // The size has to be read before the codes are moved out below.
        out.count += static_cast<int>(entry.second.size());
        param.markets.push_back(entry.first);
        param.codes.push_back(std::move(entry.second));
    }
    param.period = kPeriodDay;
    param.dataCode = kMetaStructuredFund;
    param.startTime = fastDownloadFundStart();
    param.endTime = quoter::TimeSeq::TIME_LASTED;
    param.incremental = false;
    param.reserved = 0;
    return out;
}

}  // namespace DM
