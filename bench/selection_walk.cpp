// The selection walk over whole exchanges with every category checked, against the
// plainest loop doing the same type tests over the same instruments.
#include <benchmark/benchmark.h>

#include <QVector>
#include <chrono>
#include <memory>
#include <vector>

#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "module/CSuppleDataDialog/SelectionWalk.h"
#include "module/SuppleMentField.h"

namespace {

// 0: the generated default universe; otherwise that many SH and SZ instruments, spread
// over the category types like a real exchange.
void installUniverse(int size)
{
    // Restoring first makes the result independent of what an earlier run installed; for size 0
    // this is the whole job.
    DM::DataCenter::restoreDefaultInstruments();
    if (size == 0)
        return;
    // The cycle of twelve meets the alternating markets: SH takes the even entries and SZ the odd
    // ones. So 100005 goes only to SH, and type 0 only to SZ, to one in six of its instruments.
    static const int kTypes[] = {100003, 100003, 100003, 100003, 100005, 100015,
                                 100016, 100004, 126,    100013, 100017, 0};
    std::vector<mdservice::CInstrumentDetailPtr> list;
    list.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        const char* market = i % 2 ? "SZ" : "SH";
        char code[16];
        // Halving i gives both markets the same run of codes: 6 is SH 000003 and 7 is SZ 000003.
        std::snprintf(code, sizeof code, "%06d", i / 2);
        list.push_back(std::make_shared<mdservice::CInstrumentDetail>(
            market, code, std::string("N") + code, kTypes[i % 12]));
    }
    DM::DataCenter::setInstrumentsForTest(list);
}

// The order of the markets, SH then SZ, matches the order in which floorLoop() visits them.
DM::CSelectionInput everyCategory()
{
    const QStringList all = {DM::kCategoryStock, DM::kCategoryIndex, DM::kCategoryFund,
                             DM::kCategoryExpired};
    DM::CSelectionInput in;
    in.kind = DM::SUPPLEMENT_FIELD_KLINE;
    in.markets = {{QStringLiteral("SH"), true, all}, {QStringLiteral("SZ"), true, all}};
    return in;
}

// Returns the number of codes over both markets, which gives the benchmarks a value to keep and to
// report. It relies on the walk giving at least two lists, one for each market in the input.
int walk(const DM::CSelectionInput& in)
{
    const DM::CSelectionLists lists = DM::walkSelection(in);
    return lists.codes.at(0).size() + lists.codes.at(1).size();
}

// The floor: one loop over the same instruments, the same type tests, the same output.
int floorLoop()
{
    QVector<QVector<QString>> codes;
    for (const char* market : {"SH", "SZ"}) {
        QVector<QString> list;
        for (const auto& p : DM::DataCenter::getInstruments(market)) {
            const std::string& m = p->market();
            const std::string& c = p->code();
            // The tests stop at the first match, so an instrument is added once even if several
            // would accept it, and the fund test runs only for those the first two reject.
            if (mdservice::StockTypeCenter::isTypedStock(100003, m, c) ||
                mdservice::StockTypeCenter::isTypedStock(100005, m, c) ||
                DM::isFundGroupStock(m, c))
                list.append(QString::fromStdString(c));
        }
        codes.append(list);
    }
    return codes.at(0).size() + codes.at(1).size();
}

// The universe and the input are prepared before the loop, so only the walk is timed.
void BM_SelectionWalk(benchmark::State& state)
{
    installUniverse(static_cast<int>(state.range(0)));
    const DM::CSelectionInput in = everyCategory();
    int codes = 0;
    // Storing the result inside the call keeps the walk from being optimised away and leaves the
    // last count for the counter below.
    for (auto _ : state)
        benchmark::DoNotOptimize(codes = walk(in));
    state.counters["codes"] = codes;
    state.SetComplexityN(codes);
    DM::DataCenter::restoreDefaultInstruments();
}

// Run with the same arguments as the walk, so its codes counter can be compared with the walk's
// for each size.
void BM_SelectionFloor(benchmark::State& state)
{
    installUniverse(static_cast<int>(state.range(0)));
    int codes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(codes = floorLoop());
    state.counters["codes"] = codes;
    DM::DataCenter::restoreDefaultInstruments();
}

// Both in one run, alternating, so the ratio is not skewed by the machine's load.
void BM_SelectionWalkVsFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    installUniverse(static_cast<int>(state.range(0)));
    const DM::CSelectionInput in = everyCategory();
    Clock::duration walkTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(walk(in));
        // This reading closes the walk's share and opens the floor's, so each pair is measured
        // back to back.
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(floorLoop());
        const auto t2 = Clock::now();
        walkTime += t1 - t0;
        floorTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double walkUs = std::chrono::duration<double, std::micro>(walkTime).count() / n;
    const double floorUs = std::chrono::duration<double, std::micro>(floorTime).count() / n;
    state.counters["walk_us"] = walkUs;
    state.counters["floor_us"] = floorUs;
    // The guard avoids dividing by zero and reports 0 when the floor took no measurable time.
    state.counters["ratio"] = floorUs > 0 ? walkUs / floorUs : 0;
    DM::DataCenter::restoreDefaultInstruments();
}

}  // namespace

// The argument is the total over both markets: 20000 means 10000 in each, and 0 selects the
// default universe.
BENCHMARK(BM_SelectionWalk)->Arg(0)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionFloor)->Arg(0)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);
// The reported time covers the walk and the floor together; the counters hold each one's share.
BENCHMARK(BM_SelectionWalkVsFloor)->Arg(0)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);
