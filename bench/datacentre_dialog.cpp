// Opening the data-centre dialog (construction, show, first paint) against the plainest
// way to put the same instruments on screen: one QTreeView over a QStandardItemModel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <chrono>
#include <memory>

#include "client/DataCenter.h"
#include "module/CSuppleDataDialog/CSupplementDataDialog.h"
#include "bench/support/OpenAgainstFloor.h"

namespace {

using Clock = std::chrono::steady_clock;

// Shows w and lets the offscreen platform paint it once.
void showAndPaint(QWidget& w)
{
    w.show();
    QApplication::processEvents();
    w.repaint();
}

double openDialogMs()
{
    const auto start = Clock::now();
    {
        DM::CSupplementDataDialog dialog;
        showAndPaint(dialog);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double openFloorMs()
{
    const auto start = Clock::now();
    {
        QTreeView view;
        auto* model = new QStandardItemModel(&view);
        for (const std::string& market : DM::DataCenter::getMarkets()) {
            auto* marketItem = new QStandardItem(QString::fromStdString(market));
            marketItem->setCheckable(true);
            for (const auto& instrument : DM::DataCenter::getInstruments(market)) {
                auto* item = new QStandardItem(
                    QString::fromStdString(instrument->code() + " " + instrument->name()));
                item->setCheckable(true);
                marketItem->appendRow(item);
            }
            model->appendRow(marketItem);
        }
        view.setModel(model);
        view.resize(550, 410);
        showAndPaint(view);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_OpenDataCentreDialog(benchmark::State& state)
{
    openAgainstFloor(state, openDialogMs, openFloorMs);
    state.counters["instruments"] = [] {
        double count = 0;
        for (const std::string& market : DM::DataCenter::getMarkets())
            count += DM::DataCenter::getInstruments(market).size();
        return count;
    }();
}

}  // namespace

BENCHMARK(BM_OpenDataCentreDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
