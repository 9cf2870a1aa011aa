// The data-centre progress pipeline: n reports fired from a library thread until the last one
// is painted.
//
// Module: the data-centre widget's bound history callback, as the library calls it
// (callback adapter, registry look-up, coalesced posted event, progress bar and status
// line), then a paint of the bar and the status line.
// Floor: the plainest coalescing reporter: one lock, the latest numbers and text stored, at
// most one pending event; the event sets a QProgressBar and a QLabel (the text converted
// once per delivered event), then the same paint of both.
// Both are timed from the first report to the painted last one, alternately in one run; a
// 5 ms timer on the user-interface thread counts its ticks meanwhile (the widget must stay
// responsive).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>
#include <string>
#include <thread>

#include "datasource/DemoDataSource.h"
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"
#include "ux/CLineEdit.h"
#include "ux/CProgressBar.h"
#include "ux/CSimpleTextWidget.h"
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

// The floor's window: a bar and a label fed by a coalescing reporter.
class FloorPanel final : public QWidget
{
public:
    FloorPanel()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&bar);
        layout->addWidget(&label);
    }

    // Called on the library's thread.
    void report(int total, int done, const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_total = total;
        m_done = done;
        m_text = text;
        if (m_pending)
            return;
        m_pending = true;
        QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(QEvent::User + 11)));
    }

    QProgressBar bar;
    QLabel label;

protected:
    void customEvent(QEvent*) override
    {
        int total = 0;
        int done = 0;
        std::string text;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            total = m_total;
            done = m_done;
            text.swap(m_text);
            m_pending = false;
        }
        if (bar.maximum() != total)
            bar.setRange(0, total);
        bar.setValue(done);
        label.setText(QString::fromStdString(text) + QStringLiteral(" %1/%2").arg(done).arg(total));
    }

private:
    std::mutex m_mutex;
    int m_total = 0;
    int m_done = 0;
    std::string m_text;
    bool m_pending = false;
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
    // One report first, to find the status line by what it shows.
    callback(1 << 30, 1, "SH600000");
    pumpUntil([bar] { return bar->value() == 1; });
    QWidget* status = nullptr;
    for (UX::CSimpleTextWidget* label : widget.findChildren<UX::CSimpleTextWidget*>())
        if (label->isVisible() && label->text().contains(QLatin1String("1")))
            status = label;
    FloorPanel floor;
    floor.show();
    QCoreApplication::processEvents();

    double widgetMs = 0;
    double floorMs = 0;
    int minTicks = 1 << 30;
    qint64 longestGap = 0;
    qint64 floorLongestGap = 0;
    const int total = 1 << 30;  // never reached: the run goes on across iterations
    int base = 1;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::thread library([&callback, n, base] {
            for (int i = 1; i <= n; ++i)
                callback(total, base + i, "SH600000");
        });
        const int last = base + n;
        const Ticks ticks = pumpUntil([bar, last] { return bar->value() == last; });
        bar->repaint();
        if (status)
            status->repaint();
        const double w = static_cast<double>(t.nsecsElapsed()) / 1e6;
        library.join();
        minTicks = std::min(minTicks, ticks.count);
        longestGap = std::max(longestGap, ticks.longestGapMs);

        t.restart();
        std::thread reporter([&floor, n, base] {
            for (int i = 1; i <= n; ++i)
                floor.report(total, base + i, "SH600000");
        });
        const Ticks floorTicks =
            pumpUntil([&floor, last] { return floor.bar.value() == last; });
        floor.bar.repaint();
        floor.label.repaint();
        const double f = static_cast<double>(t.nsecsElapsed()) / 1e6;
        reporter.join();
        floorLongestGap = std::max(floorLongestGap, floorTicks.longestGapMs);
        base = last;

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
