// The fast-download widget's current-day request lists: all four periods, every SH and SZ
// category checked.
//
// Module: DM::buildFastDownloadPeriods, buildFastDownloadSelection and
// buildFastDownloadRequests, as the widget runs them on start (the store's instruments per
// market, the category tests through the type centre, four records of the same lists).
// Floor: one direct loop over the store's own sets (no copy), reading each instrument's type
// from the instrument itself, then the four records filled with those lists and the same
// current-day range. Both must give the same codes; the ratio is module / floor, timed
// alternately in one run. Growing stores show whether the lists stay linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/CategoryTypes.h"
#include "client/DataCenter.h"
#include "client/InstrumentDetail.h"
#include "client/StockTypeCenter.h"
#include "module/CSuppleDataDialog/core/FastDownloadRequests.h"

namespace {

using Clock = std::chrono::steady_clock;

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
            QStringList{DM::kCategoryStock, DM::kCategoryIndex, DM::kCategoryFund};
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

std::vector<rv::RPCHistoryDataParamD> floorPath()
{
    rv::RPCHistoryDataParamD one;
    for (const char* market : {"SH", "SZ"}) {
        std::vector<std::string> list;
        for (const auto& inst : *DM::DataCenter::getInstrumentsShared(market))
            if (bench::inAnyCategory(inst->typeId()))
                list.push_back(inst->code());
        one.markets.emplace_back(market);
        one.codes.push_back(std::move(list));
    }
    const DM::CFastDownloadRange range = DM::fastDownloadCurrentDay(false);
    one.startTime = range.start;
    one.endTime = range.end;
    std::vector<rv::RPCHistoryDataParamD> out(4, one);
    const qint64 periods[] = {0, 60000, 300000, 86400000};
    for (int i = 0; i < 4; ++i) {
        out[i].period = periods[i];
        out[i].dataCode = i == 0 ? 3000 : 3001;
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
        auto hot = hotPath(c);
        const auto t1 = Clock::now();
        auto plain = floorPath();
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(hot);
        benchmark::DoNotOptimize(plain);
        if (hot.size() != plain.size() || hot.front().codes != plain.front().codes ||
            hot.front().markets != plain.front().markets) {
            state.SkipWithError("the hot path and the floor disagree");
            break;
        }
        codes = codeCount(hot);
        hotNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        floorNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["hot_us"] = hotNs / n / 1000.0;
    state.counters["floor_us"] = floorNs / n / 1000.0;
    state.counters["ratio"] = floorNs > 0 ? hotNs / floorNs : 0.0;
    state.counters["codes"] = static_cast<double>(codes);
    state.SetComplexityN(static_cast<int64_t>(codes));
    DM::DataCenter::restoreDefaultInstruments();
}

}  // namespace

// 0: the default universe; then growing stores to show the cost stays linear.
BENCHMARK(BM_FastDownloadRequests)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(80000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
