// Filling the scheme table with the rows of a scheme, against the floor of a plain
// QTreeView over a QStandardItemModel filled with the same rows directly.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <vector>

#include "client/MarketNameConfig.h"
#include "module/CAdvancedSolutionTable.h"
#include "module/SolutionTableRows.h"
#include "module/core/StringUtil.h"
#include "bench/support/PlainRuleRows.h"

namespace {

// `rules` finance rules of distinct keys (the tables they fetch, in distinct orders), each
// choosing `codes` codes of SH.
std::vector<DM::CAdvancedRequestParam> makeScheme(int rules, int codes)
{
    const int ids[] = {24501, 24502, 24503, 24504, 24506, 24508};
    std::vector<DM::CAdvancedRequestParam> out;
    for (int a = 0; a < 6 && static_cast<int>(out.size()) < rules; ++a)
        for (int b = 0; b < 6 && static_cast<int>(out.size()) < rules; ++b)
            for (int c = 0; c < 6 && static_cast<int>(out.size()) < rules; ++c)
                for (int d = 0; d < 6 && static_cast<int>(out.size()) < rules; ++d) {
                    if (a == b || a == c || a == d || b == c || b == d || c == d)
                        continue;
                    DM::CAdvancedRequestParam r;
                    r.dataType = DM::ADVANCED_DATA_FINANCE;
                    r.dateRangeType = DM::DATE_RANGE_ALL;
                    r.tableIds = {ids[a], ids[b], ids[c], ids[d]};
                    QSet<QString>& set = r.marketList[QStringLiteral("SH")];
                    for (int i = 0; i < codes; ++i)
                        set.insert(QString::number(600000 + i));
                    out.push_back(r);
                }
    return out;
}

int fillTable(DM::CAdvancedSolutionTable& table, const std::vector<DM::CAdvancedRequestParam>& scheme)
{
    table.clear();
    for (const DM::CAdvancedRequestParam& rule : scheme)
        DM::addSolutionRows(&table, rule);
    // The columns are fitted once the event loop is reached: that is part of the fill.
    QCoreApplication::sendPostedEvents(&table, QEvent::MetaCall);
    return table.model()->rowCount();
}

// The same rows the plainest way: texts built inline, items appended to a standard model.
int fillFloor(QStandardItemModel& model, const std::vector<DM::CAdvancedRequestParam>& scheme)
{
    model.clear();
    model.setColumnCount(2);
    QStandardItem* root = model.invisibleRootItem();
    for (const DM::CAdvancedRequestParam& rule : scheme)
        appendPlainRuleRows(root, rule);
    return model.rowCount();
}

// Both in one run, alternating, so the ratio is not skewed by the machine's load.
// Arguments: rules, codes per rule.
void BM_SchemeTableVsFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto scheme = makeScheme(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DM::CAdvancedSolutionTable table(0);
    table.setColumnWidth(1, 300);
    QTreeView view;
    QStandardItemModel model;
    view.setModel(&model);
    Clock::duration tableTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(fillTable(table, scheme));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(fillFloor(model, scheme));
        const auto t2 = Clock::now();
        tableTime += t1 - t0;
        floorTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double tableUs = std::chrono::duration<double, std::micro>(tableTime).count() / n;
    const double floorUs = std::chrono::duration<double, std::micro>(floorTime).count() / n;
    const double rows = static_cast<double>(table.dataModel()->totalRowCount());
    state.counters["rows"] = rows;
    state.counters["table_us"] = tableUs;
    state.counters["floor_us"] = floorUs;
    state.counters["ratio"] = floorUs > 0 ? tableUs / floorUs : 0;
    state.counters["table_ns_per_row"] = rows > 0 ? tableUs * 1000 / rows : 0;
}

BENCHMARK(BM_SchemeTableVsFloor)
    ->ArgNames({"rules", "codes"})
    ->Args({1, 1250})
    ->Args({1, 2500})
    ->Args({1, 5000})
    ->Args({75, 20})
    ->Args({150, 20})
    ->Args({300, 20})
    ->Unit(benchmark::kMillisecond);

}  // namespace
