// The data-centre selection walk over SH and SZ with every category checked.
//
// Module: DM::walkSelection, as the dialog runs it (the store's instruments per market, the
// category tests through the type centre, the code lists as QStrings).
// Floor: one direct loop over the store's own sets (no copy), reading each instrument's
// type from the instrument itself and appending the codes of the checked categories as
// QStrings, in the same order. Both must give the same codes; the ratio is module / floor,
// timed alternately in one run. Growing stores show whether the walk stays linear.
#include <benchmark/benchmark.h>

#include <QString>
#include <QVector>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/support/CategoryTypes.h"
#include "client/DataCenter.h"
#include "client/StockTypeCenter.h"
#include "module/core/SelectionWalk.h"
#include "module/core/SuppleMentField.h"

namespace {

using Clock = std::chrono::steady_clock;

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

DM::CSelectionLists floorLoop()
{
    DM::CSelectionLists out;
    for (const char* market : {"SH", "SZ"}) {
        QVector<QString> list;
        for (const auto& p : *DM::DataCenter::getInstrumentsShared(market))
            if (bench::inAnyCategory(p->typeId()))
                list.append(QString::fromStdString(p->code()));
        out.markets.append(QLatin1String(market));
        out.codes.append(list);
    }
    return out;
}

void BM_SelectionWalk(benchmark::State& state)
{
    installUniverse(static_cast<int>(state.range(0)));
    const DM::CSelectionInput in = everyCategory();
    double walkNs = 0;
    double floorNs = 0;
    int codes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const DM::CSelectionLists walked = DM::walkSelection(in);
        const auto t1 = Clock::now();
        const DM::CSelectionLists plain = floorLoop();
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(walked);
        benchmark::DoNotOptimize(plain);
        if (walked.markets != plain.markets || walked.codes != plain.codes) {
            state.SkipWithError("the walk and the floor disagree");
            break;
        }
        codes = walked.codes.at(0).size() + walked.codes.at(1).size();
        walkNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        floorNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["walk_us"] = walkNs / n / 1000.0;
    state.counters["floor_us"] = floorNs / n / 1000.0;
    state.counters["ratio"] = floorNs > 0 ? walkNs / floorNs : 0.0;
    state.counters["codes"] = codes;
    state.SetComplexityN(codes);
    DM::DataCenter::restoreDefaultInstruments();
}

}  // namespace

BENCHMARK(BM_SelectionWalk)
    ->Arg(0)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(160000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
