// The instrument code tree filled with every instrument of the generated universe,
// against its floor: a QStandardItemModel filled with the same texts, grouped the same
// way, and sorted, with no store look-ups, no type tests and no maps.
#include <benchmark/benchmark.h>

#include <QList>
#include <QStandardItemModel>
#include <QString>
#include <chrono>
#include <vector>

#include "client/DataCenter.h"
#include "module/CSuppleDataDialog/CStockCodeTreeWidget.h"
#include "module/CSuppleDataDialog/core/StockCodeCategories.h"

namespace {

// Keys come out market by market, in the store's own order within each market; nothing here sorts
// them or drops duplicates.
QList<QString> universeKeys()
{
    QList<QString> keys;
    for (const std::string& market : DM::DataCenter::getMarkets())
        for (const auto& inst : DM::DataCenter::getInstruments(market))
            keys.append(QString::fromStdString(inst->key()));
    return keys;
}

// The rows the tree shows, per group, worked out once outside the timing.
struct FloorTexts
{
    QStringList groups;
    // Parallel to groups: rows[i] holds the texts shown under groups[i], and i is the numeric
    // value of the category.
    std::vector<QStringList> rows;
};

FloorTexts floorTexts(const QList<QString>& keys)
{
    FloorTexts t;
    // Sized before the keys are read, because the loop below indexes by category instead of
    // appending; a category without instruments keeps an empty list.
    t.rows.resize(DM::kStockCodeCategoryCount);
    for (int i = 0; i < DM::kStockCodeCategoryCount; ++i)
        t.groups.append(DM::stockCodeCategoryCaption(static_cast<DM::EStockCodeCategory>(i)));
    for (const QString& key : keys) {
        const auto inst = DM::DataCenter::getInstrument(key.toStdString());
        const int group = static_cast<int>(DM::stockCodeCategoryOf(inst.get()));
        // A key the store has no instrument for is still listed, with the key itself as its text.
        t.rows[static_cast<size_t>(group)].append(inst ? DM::stockCodeItemText(*inst) : key);
    }
    return t;
}

int fillFloor(QStandardItemModel& model, const FloorTexts& t)
{
    // Clearing deletes the items of the previous pass, so from the second iteration on that
    // teardown is part of the measured time.
    model.clear();
    // 49 = 32 + 16 + 1: enabled, user-checkable and selectable, but not editable.
    const Qt::ItemFlags flags(49);
    for (int i = 0; i < t.groups.size(); ++i) {
        auto* group = new QStandardItem(t.groups.at(i));
        group->setFlags(flags);
        group->setCheckState(Qt::Unchecked);
        model.appendRow(group);
        QList<QStandardItem*> rows;
        rows.reserve(t.rows[static_cast<size_t>(i)].size());
        for (const QString& text : t.rows[static_cast<size_t>(i)]) {
            auto* item = new QStandardItem(text);
            item->setFlags(flags);
            item->setCheckState(Qt::Unchecked);
            rows.append(item);
        }
        // Handing over the whole list at once makes the model announce one insertion per group,
        // not one per row. The model owns the items from here on.
        group->appendRows(rows);
    }
    // The sort also descends into each group's rows, and it may reorder the groups by caption. The
    // count returned is that of the top-level groups, not of the codes.
    model.sort(0, Qt::AscendingOrder);
    return model.rowCount();
}

void BM_CodeTreeSetStockCodes(benchmark::State& state)
{
    DM::DataCenter::restoreDefaultInstruments();
    QList<QString> keys = universeKeys();
    DM::CStockCodeTreeWidget tree;
    for (auto _ : state) {
        // One tree serves all iterations, so each pass after the first starts from a tree that was
        // already filled.
        tree.setStockCodes(keys);
        benchmark::DoNotOptimize(tree.model()->rowCount());
    }
    state.counters["codes"] = keys.size();
}

void BM_CodeTreeFloor(benchmark::State& state)
{
    DM::DataCenter::restoreDefaultInstruments();
    // Look-ups and grouping finish before the loop, leaving only item creation and sorting to be
    // timed.
    const FloorTexts texts = floorTexts(universeKeys());
    QStandardItemModel model;
    for (auto _ : state)
        benchmark::DoNotOptimize(fillFloor(model, texts));
}

// Both in one run, alternating, so the ratio is not skewed by the machine's load.
void BM_CodeTreeVsFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    DM::DataCenter::restoreDefaultInstruments();
    QList<QString> keys = universeKeys();
    const FloorTexts texts = floorTexts(keys);
    DM::CStockCodeTreeWidget tree;
    QStandardItemModel model;
    Clock::duration treeTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        tree.setStockCodes(keys);
        benchmark::DoNotOptimize(tree.model()->rowCount());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(fillFloor(model, texts));
        const auto t2 = Clock::now();
        // t1 closes the tree's span and opens the floor's. The benchmark's own time covers both,
        // so only these sums tell them apart.
        treeTime += t1 - t0;
        floorTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double treeMs = std::chrono::duration<double, std::milli>(treeTime).count() / n;
    const double floorMs = std::chrono::duration<double, std::milli>(floorTime).count() / n;
    state.counters["codes"] = keys.size();
    state.counters["tree_ms"] = treeMs;
    state.counters["floor_ms"] = floorMs;
    // Totals of 30 ms and 20 ms over 10 iterations give 3, 2 and a ratio of 1.5; a floor of zero
    // reports 0 instead of dividing.
    state.counters["ratio"] = floorMs > 0 ? treeMs / floorMs : 0;
}

}  // namespace

BENCHMARK(BM_CodeTreeSetStockCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeTreeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodeTreeVsFloor)->Unit(benchmark::kMillisecond);
