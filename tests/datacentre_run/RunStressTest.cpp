// Reports from several library threads while data-centre widgets are made and destroyed:
// none may crash, race, or reach a widget it was not bound to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <memory>
#include <random>
#include <thread>

#include "tests/support/DataCentreWidgetFixture.h"
#include "ux/CLineEdit.h"
#include "ux/CProgressBar.h"

namespace {

class DataCentreRunStressTest : public test::DataCentreWidgetTest
{
};

// Four threads keep calling the callbacks of every request made so far, also those of widgets
// already destroyed, while the main thread creates, checks and destroys widgets.
TEST_F(DataCentreRunStressTest, ReportsWhileWidgetsComeAndGo)
{
    constexpr int kRounds = 60;
    constexpr int kLive = 6;
    std::atomic<bool> done{false};
    std::atomic<int> fired{0};
    // Call i reports a total of 1000 + i and never ends, so a widget's bar can only show
    // the total of its own call.
    auto fire = [&](unsigned seed) {
        std::mt19937 rng(seed);
        while (!done.load()) {
            // This is a copy of the recorded calls, so a callback can still be called here after
            // its widget is gone.
            const auto calls = ds->calls("getHistoryDataAsync2");
            if (calls.empty()) {
                std::this_thread::yield();
                continue;
            }
            for (int k = 0; k < 20; ++k) {
                const size_t i = rng() % calls.size();
                const int total = 1000 + static_cast<int>(i);
                // The second number is a remainder by the total: for 1003 it lies between 0 and
                // 1002, so it can't reach the total and complete a run.
                calls[i].callback(total, static_cast<int>(rng() % static_cast<unsigned>(total)),
                                  "SH600000");
                fired.fetch_add(1);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 4; ++t)
        threads.emplace_back(fire, t + 1);

    struct Live
    {
        std::unique_ptr<DM::CSupplementDataWidget> widget;
        int call;
    };
    std::vector<Live> live;
    std::mt19937 rng(7);
    int calls = 0;
    const auto check = [&]() {
        // Delivers the queued reports on this thread, so the bars are read after them.
        QCoreApplication::sendPostedEvents();
        for (const Live& l : live) {
            const DM::CSupplementDataWidgetProbe p(l.widget.get());
            const int max = p.progressBar()->maximum();
            EXPECT_TRUE(max == 100 || max == 1000 + l.call)
                << "widget of call " << l.call << " shows a total of " << max;
        }
    };
    for (int round = 0; round < kRounds; ++round) {
        auto w = std::make_unique<DM::CSupplementDataWidget>();
        DM::CSupplementDataWidgetProbe p(w.get());
        p.stockEdit()->setText(QStringLiteral("SH_600000"));
        p.handleEvent(5, 5);
        // Waiting for each request before the next widget starts keeps the recorded index equal to
        // the creation order, which Live::call relies on.
        ASSERT_TRUE(ds->waitForCount("getHistoryDataAsync2", ++calls));
        live.push_back({std::move(w), calls - 1});
        if (static_cast<int>(live.size()) > kLive)
            live.erase(live.begin() + static_cast<long>(rng() % live.size()));
        check();
        QThread::msleep(5);
        check();
    }
    // Has to come before the joins, or the firing loops would not end.
    done = true;
    for (std::thread& t : threads)
        t.join();
    check();
    live.clear();
    // Delivers what is still queued after the last widgets are destroyed.
    QCoreApplication::sendPostedEvents();
    // Without a single report the checks above would prove nothing.
    EXPECT_GT(fired.load(), 0);
}

}  // namespace
