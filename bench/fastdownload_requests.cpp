// The fast-download widget's current-day request lists for all four periods with every
// SH and SZ category checked, against the floor: one plain loop over the same instruments
// applying the same type tests and filling the same four records.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "client/DataCenter.h"
#include "client/InstrumentDetail.h"
#include "client/StockTypeCenter.h"
#include "module/FastDownloadRequests.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds the widget's choices by hand, so no widget is needed. Both the periods and the markets
// must be filled, as hotPath() derives its requests from the two together.
DM::CFastDownloadChoices everyCategory()
{
    DM::CFastDownloadChoices c;
    c.tick = c.min1 = c.min5 = c.day = true;
    for (const char* key : {"SH", "SZ"}) {
        DM::CFastDownloadMarketChoice m;
        m.key = key;
        m.hasItem = true;
        m.state = Qt::Checked;  // all three categories ticked (and "过期股票" left out)
        m.checkedTexts =
            QStringList{DM::fastCategoryStock(), DM::fastCategoryIndex(), DM::fastCategoryFund()};
        c.markets.push_back(m);
    }
    return c;
}

// The order is fixed by the data: the periods come first because their advanced member is an input
// to the selection, and the request builder then needs both.
std::vector<rv::RPCHistoryDataParamD> hotPath(const DM::CFastDownloadChoices& c)
{
    const DM::CFastDownloadPeriods p = DM::buildFastDownloadPeriods(c);
    const DM::CFastDownloadSelection s = DM::buildFastDownloadSelection(c, p.advanced);
    return DM::buildFastDownloadRequests(p, s, DM::fastDownloadCurrentDay(false), false);
}

// Collects the codes once per market and copies the finished lists into four records, one for each
// period. The copying is part of the floor's time.
std::vector<rv::RPCHistoryDataParamD> floorPath()
{
    static const int kFund[] = {100016, 100004, 126, 100017, 100015, 100013};
    std::vector<std::string> markets;
    std::vector<std::vector<std::string>> codes;
    for (const char* market : {"SH", "SZ"}) {
        std::vector<std::string> list;
        for (const auto& inst : DM::DataCenter::getInstruments(market)) {
            const std::string& code = inst->code();
            bool take = mdservice::StockTypeCenter::isTypedStock(100003, market, code) ||
                        mdservice::StockTypeCenter::isTypedStock(100005, market, code);
            // Runs only while nothing has matched and stops at the first hit: a code matched by
            // 126 alone takes three tests, one matched by 100003 takes none.
            for (int i = 0; !take && i < 6; ++i)
                take = mdservice::StockTypeCenter::isTypedStock(kFund[i], market, code);
            if (take)
                list.push_back(code);
        }
        // Markets and codes are parallel lists: codes[k] belongs to markets[k], so both must grow
        // together, even when a market yields no codes.
        markets.emplace_back(market);
        codes.push_back(std::move(list));
    }
    std::vector<rv::RPCHistoryDataParamD> out(4);
    const qint64 periods[] = {0, 60000, 300000, 86400000};
    for (int i = 0; i < 4; ++i) {
        out[i].markets = markets;
        out[i].codes = codes;
        out[i].period = periods[i];
    }
    return out;
}

std::size_t codeCount(const std::vector<rv::RPCHistoryDataParamD>& r)
{
    std::size_t n = 0;
    for (const auto& list : r.front().codes)
        n += list.size();
    return n;
}

// The store holds `perMarket` instruments of each of SH and SZ (0: the default universe),
// spread over the categories and some codes of no category.
void installUniverse(int perMarket)
{
    if (perMarket == 0) {
        DM::DataCenter::restoreDefaultInstruments();
        return;
    }
    // Dealt out in turn by i % 8, so of every eight instruments three get 100003 and one gets 0:
    // numbers 0, 1, 2 and 8 get 100003, numbers 7 and 15 get 0.
    static const int kTypes[] = {100003, 100003, 100003, 100005, 100015, 100004, 126, 0};
    std::vector<mdservice::CInstrumentDetailPtr> list;
    for (const char* market : {"SH", "SZ"})
        for (int i = 0; i < perMarket; ++i) {
            char code[16];
            // Number 42 becomes code 000042 and name i000042. Both markets use the same codes, so
            // only the market tells such a pair apart.
            std::snprintf(code, sizeof code, "%06d", i);
            list.push_back(std::make_shared<mdservice::CInstrumentDetail>(
                market, code, std::string("i") + code, kTypes[i % 8]));
        }
    DM::DataCenter::setInstrumentsForTest(list);
}

void BM_FastDownloadRequests(benchmark::State& state)
{
    installUniverse(static_cast<int>(state.range(0)));
    const DM::CFastDownloadChoices c = everyCategory();
    double hotNs = 0;
    double floorNs = 0;
    std::size_t codes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Both results live until the end of the iteration, after the last clock reading, so
        // freeing them is charged to neither side.
        auto hot = hotPath(c);
        const auto t1 = Clock::now();
        auto plain = floorPath();
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(hot);
        benchmark::DoNotOptimize(plain);
        // Guards the comparison: a ratio means little if the two sides select different amounts.
        // Only the counts are compared, not the codes themselves.
        if (codeCount(hot) != codeCount(plain))
            state.SkipWithError("the hot path and the floor disagree");
        codes = codeCount(hot);
        hotNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        floorNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        // Only the request building counts as the iteration's time, in seconds; the floor appears
        // in the counters alone.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["hot_us"] = hotNs / n / 1000.0;
    state.counters["floor_us"] = floorNs / n / 1000.0;
    state.counters["ratio"] = floorNs > 0 ? hotNs / floorNs : 0.0;
    state.counters["codes"] = static_cast<double>(codes);
    // The linear fit uses the number of codes selected, not the benchmark's argument, which is 0
    // for the default universe.
    state.SetComplexityN(static_cast<int64_t>(codes));
    // The store is shared by the whole process, so it is put back for whatever runs next.
    DM::DataCenter::restoreDefaultInstruments();
}

}  // namespace

// 0: the default universe; then growing stores to show the cost stays linear.
BENCHMARK(BM_FastDownloadRequests)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
