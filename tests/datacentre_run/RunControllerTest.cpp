// The data-centre run without a window: reports of the current run coalesce into one posted
// event, reports of other runs or of a gone owner are dropped, counted kinds count against
// the instruments asked for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <memory>
#include <thread>

#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/CSuppleDataDialog/core/SuppleRunController.h"
#include "module/core/SuppleMentField.h"
#include "tests/support/EventWait.h"

namespace {

using DM::CSuppleReport;
using DM::CSuppleRunController;

// Counts the report events it receives and takes the report of each.
class Owner final : public QObject
{
public:
    // The owner passes itself as the receiver, so the controller's events arrive in customEvent
    // below.
    Owner() : run(this, DM::kSuppleProgressEventType) {}

    // Held as a member, so the controller dies with its Owner.
    // ACallbackOutlivingItsOwnerDoesNothing relies on that to leave callbacks behind without a
    // controller.
    CSuppleRunController run;
    int events = 0;
    std::vector<CSuppleReport> taken;

protected:
    // An event is counted before its report is looked at, so events and taken.size() can differ: a
    // stale report that was still posted would raise events and leave taken as it was.
    void customEvent(QEvent* e) override
    {
        if (e->type() != static_cast<QEvent::Type>(DM::kSuppleProgressEventType))
            return;
        ++events;
        CSuppleReport r;
        // The order matters: takeReport fills r, and isCurrent then judges the run number it wrote
        // there.
        if (run.takeReport(r) && run.isCurrent(r.run))
            taken.push_back(r);
    }
};

TEST(SuppleRunControllerThreadTest, AFloodOfReportsIsOneEventWithTheLatestNumbers)
{
    Owner owner;
    owner.run.beginRun(DM::SUPPLEMENT_FIELD_KLINE, 0, true);
    const rv::HistoryDataCallback cb = owner.run.historyCallback("suppledata");
    std::thread library([&cb] {
        for (int i = 1; i <= 1000; ++i)
            cb(2000, i, "SH600000");
    });
    // All 1000 calls are over before this thread handles an event. Flushing earlier could deliver
    // some reports on their own and make the event count depend on timing.
    library.join();
    test::flushEvents();
    EXPECT_EQ(owner.events, 1);
    ASSERT_EQ(owner.taken.size(), 1u);
    EXPECT_EQ(owner.taken[0].total, 2000);
    // The last report is 1000 of 2000, still short of the total, so none of the flood is an end of
    // run, which a later report could not replace.
    EXPECT_EQ(owner.taken[0].done, 1000);
    EXPECT_EQ(owner.taken[0].message, "SH600000");
    // The name given to historyCallback comes back as the report's extra.
    EXPECT_EQ(owner.taken[0].extra, "suppledata");
}

TEST(SuppleRunControllerTest, TheEndOfARunIsNeverReplacedBeforeItIsTaken)
{
    struct Case
    {
        const char* name;
        int total;
        int done;
    };
    // Both ways a run ends: done reaching the total (5 of 5), and a total of -1.
    for (const Case c : {Case{"complete", 5, 5}, Case{"failure", -1, 0}}) {
        Owner owner;
        owner.run.beginRun(DM::SUPPLEMENT_FIELD_KLINE, 0, true);
        const rv::HistoryDataCallback cb = owner.run.historyCallback("k");
        cb(c.total, c.done, "end");
        // Sent before the flush, while the end still waits to be taken. If the latest report
        // simply won, the test would see 3 of 5 and "late".
        cb(5, 3, "late");  // the library keeps talking after the end
        test::flushEvents();
        ASSERT_EQ(owner.taken.size(), 1u) << c.name;
        EXPECT_EQ(owner.taken[0].total, c.total) << c.name;
        EXPECT_EQ(owner.taken[0].done, c.done) << c.name;
        EXPECT_EQ(owner.taken[0].message, "end") << c.name;
    }
}

TEST(SuppleRunControllerTest, ReportsOfAnotherRunAreDropped)
{
    enum class Then { EndRun, NextRun };
    for (const Then then : {Then::EndRun, Then::NextRun}) {
        Owner owner;
        owner.run.beginRun(DM::SUPPLEMENT_FIELD_KLINE, 0, true);
        // The callback belongs to the run that was current when it was made, and keeps that tie
        // after the run ends or another begins.
        const rv::HistoryDataCallback old = owner.run.historyCallback("k");
        if (then == Then::EndRun)
            owner.run.endRun();
        else
            owner.run.beginRun(DM::SUPPLEMENT_FIELD_TICK, 0, true);
        old(10, 1, "stale");
        test::flushEvents();
        // No event at all means the stale report was stopped in the callback itself, before the
        // isCurrent check in customEvent could drop it.
        EXPECT_EQ(owner.events, 0);
        EXPECT_TRUE(owner.taken.empty());
        if (then == Then::NextRun) {
            // The slot was left free for the current run.
            owner.run.historyCallback("k")(10, 2, "fresh");
            test::flushEvents();
            ASSERT_EQ(owner.taken.size(), 1u);
            EXPECT_EQ(owner.taken[0].message, "fresh");
        }
    }
}

TEST(SuppleRunControllerTest, ACallbackOutlivingItsOwnerDoesNothing)
{
    // Declared outside the block so that both callbacks are still callable once the Owner is gone.
    rv::HistoryDataCallback cb;
    rv::FinanceDataCallback finance;
    int saved = 0;
    {
        Owner owner;
        // With one instrument asked for, a single finance report would complete the run and call
        // the saved handler, so saved staying 0 below shows that the report had no effect.
        owner.run.beginRun(DM::SUPPLEMENT_FIELD_FINANCE, 1, true);
        cb = owner.run.historyCallback("k");
        finance = owner.run.financeCallback(nullptr, [&saved] { ++saved; });
    }
    cb(1, 1, "late");
    finance(1, 1, "a", "b");
    test::flushEvents();
    EXPECT_EQ(saved, 0);
}

TEST(SuppleRunControllerTest, CountedReportsCountAgainstTheInstrumentsAskedFor)
{
    Owner owner;
    int saved = 0;
    // The second argument is the number of instruments asked for. It becomes the total of each
    // finance report in place of the library's 99.
    owner.run.beginRun(DM::SUPPLEMENT_FIELD_FINANCE, 3, true);
    const rv::FinanceDataCallback finance =
        owner.run.financeCallback(nullptr, [&saved] { ++saved; });
    // The library's own numbers do not count; each report is one instrument.
    for (int i = 0; i < 2; ++i) {
        finance(99, 7, "first", "second");
        // Flushed in each round, because two reports without a flush between them would coalesce
        // into one event and taken would not grow by one.
        test::flushEvents();
        ASSERT_EQ(owner.taken.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(owner.taken.back().total, 3);
        EXPECT_EQ(owner.taken.back().done, i + 1);
        EXPECT_EQ(owner.taken.back().message, "second");
        EXPECT_EQ(owner.taken.back().extra, "first");
    }
    // Two of three instruments are in, so the saved handler must not have run yet. The third
    // report below brings done to 3 and runs it once.
    EXPECT_EQ(saved, 0);
    finance(99, 7, "first", "second");
    test::flushEvents();
    EXPECT_EQ(owner.taken.back().done, 3);
    EXPECT_EQ(saved, 1);

    // A new run counts from nothing.
    owner.run.beginRun(DM::SUPPLEMENT_FIELD_TURNOVER, 2, false);
    // Read by its own numbers, 5 of 5 would be a finished run. Counted, it is the first of two
    // instruments: total 2, done 1.
    owner.run.turnoverCallback()(5, 5, "t");
    test::flushEvents();
    EXPECT_EQ(owner.taken.back().total, 2);
    EXPECT_EQ(owner.taken.back().done, 1);
}

TEST(SuppleRunControllerTest, AnIdleKindsWorkerIsBusyUntilItsLastReport)
{
    Owner owner;
    // The claim marks the kind as busy. The token is handed to the callback, which keeps the claim
    // alive after the local copy is dropped.
    std::shared_ptr<void> token = owner.run.claimWorker(DM::SUPPLEMENT_FIELD_MAIN_CONTRACTS);
    const rv::HistoryDataCallback cb = owner.run.sectorCallback(token);
    token.reset();  // the worker holds it through its callback only
    EXPECT_TRUE(owner.run.workerBusy(DM::SUPPLEMENT_FIELD_MAIN_CONTRACTS));
    cb(4, 2, "x");
    EXPECT_TRUE(owner.run.workerBusy(DM::SUPPLEMENT_FIELD_MAIN_CONTRACTS));
    // 4 of 4 is the last report and gives up the claim. The callback object itself still exists
    // here, so it is the report that ends the busy state, not the callback's destruction.
    cb(4, 4, "x");
    EXPECT_FALSE(owner.run.workerBusy(DM::SUPPLEMENT_FIELD_MAIN_CONTRACTS));
    EXPECT_FALSE(owner.run.workerBusy(DM::SUPPLEMENT_FIELD_ETF_LIST));
}

}  // namespace
