// The data-centre progress pipeline: reports fired from a library thread through the bound
// history callback (registry look-up, posted event, progress bar and status line) until the
// widget shows the last one, against the floor of as many bare events posted from a thread
// to a plain QObject. A timer on the user-interface thread counts its ticks meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <thread>

#include "datasource/DemoDataSource.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "ux/CLineEdit.h"
#include "ux/CProgressBar.h"
#include "ux/CSoftCalendarLineEdit.h"
#include "ux/EventId.h"

namespace {

// Opens the widget's protected run for the benchmark.
class BenchWidget final : public DM::CSupplementDataWidget
{
public:
    using DM::CSupplementDataWidget::handleEvent;
    using DM::CSupplementDataWidget::historyCallback;
};

class Counter final : public QObject
{
public:
    int seen = 0;

protected:
    void customEvent(QEvent*) override { ++seen; }
};

struct Ticks
{
    int count = 0;
    qint64 longestGapMs = 0;
    QElapsedTimer since;
};

// Pumps the event loop until done() holds, with a 5 ms timer counting its ticks.
template <class Done>
Ticks pumpUntil(Done done)
{
    Ticks ticks;
    QTimer timer;
    timer.setInterval(5);
    ticks.since.start();
    QObject::connect(&timer, &QTimer::timeout, [&ticks] {
        ++ticks.count;
        ticks.longestGapMs = std::max(ticks.longestGapMs, ticks.since.restart());
    });
    timer.start();
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return ticks;
}

void BM_DataCentreProgressPipeline(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    // The demo library sleeps before its first report: only ours arrive.
    auto demo = rv::DemoDataSource::instance();
    rv::DemoDataSourceSettings settings = demo->settings();
    const rv::DemoDataSourceSettings saved = settings;
    settings.paceMs = 3600000;
    demo->setSettings(settings);

    BenchWidget widget;
    widget.show();
    QCoreApplication::processEvents();
    // The instrument edit: the one line edit that is no date edit.
    for (UX::CLineEdit* edit : widget.findChildren<UX::CLineEdit*>())
        if (!qobject_cast<UX::CSoftCalendarLineEdit*>(edit))
            edit->setText(QStringLiteral("SH_600000"));
    widget.handleEvent(UX::EVENT_BUTTON_CLICKED, 5, 0, QString(), nullptr);
    if (!widget.isDownloading()) {
        state.SkipWithError("the widget did not start");
        return;
    }
    const rv::HistoryDataCallback callback = widget.historyCallback();
    UX::CProgressBar* bar = widget.findChild<UX::CProgressBar*>();
    Counter counter;

    double widgetMs = 0;
    double floorMs = 0;
    int minTicks = 1 << 30;
    qint64 longestGap = 0;
    qint64 floorLongestGap = 0;
    const int total = 1 << 30;  // never reached: the run goes on across iterations
    int base = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::thread library([&callback, n, base] {
            for (int i = 1; i <= n; ++i)
                callback(total, base + i, "SH600000");
        });
        const int last = base + n;
        const Ticks ticks = pumpUntil([bar, last] { return bar->value() == last; });
        library.join();
        const double w = static_cast<double>(t.nsecsElapsed()) / 1e6;
        base = last;
        minTicks = std::min(minTicks, ticks.count);
        longestGap = std::max(longestGap, ticks.longestGapMs);

        counter.seen = 0;
        t.restart();
        std::thread poster([&counter, n] {
            for (int i = 0; i < n; ++i)
                QCoreApplication::postEvent(
                    &counter, new QEvent(static_cast<QEvent::Type>(QEvent::User + 10)));
        });
        const Ticks floorTicks = pumpUntil([&counter, n] { return counter.seen == n; });
        floorLongestGap = std::max(floorLongestGap, floorTicks.longestGapMs);
        poster.join();
        const double f = static_cast<double>(t.nsecsElapsed()) / 1e6;

        widgetMs += w;
        floorMs += f;
        state.SetIterationTime((w + f) / 1000.0);
    }
    demo->setSettings(saved);
    demo->stopDownload();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["widget_ms"] = widgetMs / iterations;
    state.counters["floor_ms"] = floorMs / iterations;
    state.counters["ratio"] = floorMs > 0 ? widgetMs / floorMs : 0;
    state.counters["timer_ticks_min"] = minTicks;
    state.counters["longest_gap_ms"] = static_cast<double>(longestGap);
    state.counters["floor_longest_gap_ms"] = static_cast<double>(floorLongestGap);
}

}  // namespace

BENCHMARK(BM_DataCentreProgressPipeline)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
