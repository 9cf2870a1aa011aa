// Reports from several library threads while data-centre widgets are made and destroyed:
// none may crash, race, or reach a widget it was not bound to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <memory>
#include <random>
#include <thread>

#include "tests/support/DataCentreWidgetFixture.h"
#include "tests/support/EventWait.h"
#include "ux/CLineEdit.h"
#include "ux/CProgressBar.h"
#include "ux/EventId.h"

namespace {

class DataCentreRunStressTest : public test::DataCentreWidgetTest
{
};

TEST_F(DataCentreRunStressTest, ReportsWhileWidgetsComeAndGo)
{
    constexpr int kRounds = 60;
    constexpr int kLive = 6;
    std::atomic<bool> done{false};
    std::atomic<int> fired{0};
    // Call i reports a total of 1000 + i and never ends, so a widget's bar can only show
    // the total of its own call.
    // Each thread fires one batch per round the widget loop opens.
    constexpr int kBatch = 20;
    constexpr int kThreads = 4;
    std::atomic<int> batchRound{0};
    auto fire = [&](unsigned seed) {
        std::mt19937 rng(seed);
        int lastRound = 0;
        while (!done.load()) {
            const auto calls = ds->calls("getHistoryDataAsync2");
            if (calls.empty() || batchRound.load() == lastRound) {
                std::this_thread::yield();
                continue;
            }
            lastRound = batchRound.load();
            for (int k = 0; k < kBatch; ++k) {
                const size_t i = rng() % calls.size();
                const int total = 1000 + static_cast<int>(i);
                calls[i].callback(total, static_cast<int>(rng() % static_cast<unsigned>(total)),
                                  "SH600000");
                fired.fetch_add(1);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < kThreads; ++t)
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
        p.handleEvent(UX::EVENT_BUTTON_CLICKED, DM::kSuppleStartButton);
        ASSERT_TRUE(ds->waitForCount("getHistoryDataAsync2", ++calls));
        live.push_back({std::move(w), calls - 1});
        if (static_cast<int>(live.size()) > kLive)
            live.erase(live.begin() + static_cast<long>(rng() % live.size()));
        check();
        // Reports race the widgets' coming and going, a batch from every thread.
        const int want = fired.load() + kBatch * kThreads;
        batchRound.fetch_add(1);
        if (!test::waitUntil([&] { return fired.load() >= want; })) {
            ADD_FAILURE() << "round " << round << ": the reports stopped";
            break;  // the threads are joined below
        }
        check();
    }
    done = true;
    for (std::thread& t : threads)
        t.join();
    check();
    live.clear();
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(fired.load(), 0);
}

}  // namespace
