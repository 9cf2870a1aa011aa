// The report gate between the data service's callbacks and their owners: a report reaches
// its owner on the owner's thread while its run is current, and is dropped once the run has
// ended or moved on, or the owner is gone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "module/core/ReportGate.h"
#include "tests/support/EventWait.h"

namespace {

const QEvent::Type kReportEvent = static_cast<QEvent::Type>(QEvent::User + 417);

// A report as an event; counts how many of them are destroyed, delivered or not.
struct ReportEvent final : QEvent
{
    ReportEvent(qint64 r, int* destroyed) : QEvent(kReportEvent), run(r), m_destroyed(destroyed) {}
    ~ReportEvent() override { ++*m_destroyed; }
    qint64 run;
    int* m_destroyed;
};

// An owner with its gate as a member, as the widgets and the engine hold it.
class Owner final : public QObject
{
public:
    Owner() : gate(this) {}

    bool event(QEvent* e) override
    {
        if (e->type() != kReportEvent)
            return QObject::event(e);
        auto* report = static_cast<ReportEvent*>(e);
        if (gate.isCurrent(report->run))
            acceptedRuns.push_back(report->run);
        return true;
    }

    DM::CReportGate gate;
    std::vector<qint64> acceptedRuns;
};

// Posts from a thread of its own, as the library reports.
bool postFromWorker(const DM::CReportTicket& ticket, std::function<void()> fn)
{
    bool posted = false;
    std::thread([&] { posted = ticket.post(std::move(fn)); }).join();
    return posted;
}

TEST(ReportGateTest, ReportReachesOwnerThreadOnlyAfterHandOver)
{
    Owner owner;
    const DM::CReportTicket ticket = owner.gate.beginRun();
    ASSERT_TRUE(ticket.wanted());
    QThread* ranOn = nullptr;
    ASSERT_TRUE(postFromWorker(ticket, [&] { ranOn = QThread::currentThread(); }));
    EXPECT_EQ(ranOn, nullptr);  // queued, not run on the library's thread
    test::flushEvents();
    EXPECT_EQ(ranOn, owner.thread());
}

TEST(ReportGateTest, OwnThreadPostIsQueuedAndKeepsOrder)
{
    Owner owner;
    const DM::CReportTicket ticket = owner.gate.beginRun();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(ticket.post([&seen, i] { seen.push_back(i); }));
    EXPECT_TRUE(seen.empty());
    test::flushEvents();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
}

// What the owner does around one report of the run it began first.
enum class Step { Nothing, BeginAnotherRun, EndRun, DestroyOwner };

struct StaleCase
{
    const char* name;
    Step beforePost;
    Step beforeArrival;
    bool posted;
    bool delivered;
};

void PrintTo(const StaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportGateStaleTest : public ::testing::TestWithParam<StaleCase>
{
};

void apply(Step step, std::unique_ptr<Owner>& owner)
{
    switch (step) {
        case Step::Nothing:
            break;
        case Step::BeginAnotherRun:
            owner->gate.beginRun();
            break;
        case Step::EndRun:
            owner->gate.endRun();
            break;
        case Step::DestroyOwner:
            owner.reset();
            break;
    }
}

TEST_P(ReportGateStaleTest, StaleReportIsDropped)
{
    const StaleCase& c = GetParam();
    auto owner = std::make_unique<Owner>();
    const DM::CReportTicket ticket = owner->gate.beginRun();
    apply(c.beforePost, owner);
    EXPECT_EQ(ticket.wanted(), c.posted);
    int calls = 0;
    EXPECT_EQ(postFromWorker(ticket, [&] { ++calls; }), c.posted);
    apply(c.beforeArrival, owner);
    test::flushEvents();
    EXPECT_EQ(calls, c.delivered ? 1 : 0);
}

TEST_P(ReportGateStaleTest, StaleEventIsDroppedAndFreed)
{
    const StaleCase& c = GetParam();
    auto owner = std::make_unique<Owner>();
    const DM::CReportTicket ticket = owner->gate.beginRun();
    apply(c.beforePost, owner);
    int destroyed = 0;
    bool posted = false;
    std::thread([&] { posted = ticket.postEvent(new ReportEvent(ticket.run(), &destroyed)); })
        .join();
    EXPECT_EQ(posted, c.posted);
    apply(c.beforeArrival, owner);
    test::flushEvents();
    EXPECT_EQ(destroyed, 1);  // delivered or dropped, never leaked
    if (owner)
        EXPECT_EQ(owner->acceptedRuns.size(), c.delivered ? 1u : 0u);
    else
        EXPECT_FALSE(c.delivered);
}

const StaleCase kStaleCases[] = {
    {"current", Step::Nothing, Step::Nothing, true, true},
    {"laterRunBeforePost", Step::BeginAnotherRun, Step::Nothing, false, false},
    {"runEndedBeforePost", Step::EndRun, Step::Nothing, false, false},
    {"ownerGoneBeforePost", Step::DestroyOwner, Step::Nothing, false, false},
    {"laterRunInFlight", Step::Nothing, Step::BeginAnotherRun, true, false},
    {"runEndedInFlight", Step::Nothing, Step::EndRun, true, false},
    {"ownerGoneInFlight", Step::Nothing, Step::DestroyOwner, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReportGateStaleTest, ::testing::ValuesIn(kStaleCases),
                         [](const ::testing::TestParamInfo<StaleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ReportGateTest, RunNumbersAreNeverReusedAcrossGates)
{
    // An owner made where an earlier one died must not take the earlier one's reports.
    auto first = std::make_unique<Owner>();
    const DM::CReportTicket old = first->gate.beginRun();
    first.reset();
    Owner second;
    const DM::CReportTicket fresh = second.gate.beginRun();
    EXPECT_NE(fresh.run(), old.run());
    EXPECT_FALSE(second.gate.isCurrent(old));
    EXPECT_FALSE(old.wanted());

    // Nor does a ticket of another living gate count, even with the current number.
    Owner other;
    const DM::CReportTicket foreign = other.gate.beginRun();
    EXPECT_FALSE(second.gate.isCurrent(foreign));
    EXPECT_TRUE(second.gate.isCurrent(fresh));
}

TEST(ReportGateTest, TicketsWithoutRunWantNothing)
{
    Owner owner;
    const DM::CReportTicket none;
    EXPECT_FALSE(none.wanted());
    EXPECT_FALSE(none.post([] { ADD_FAILURE() << "a ticket without run delivered"; }));
    EXPECT_FALSE(owner.gate.ticket().wanted());  // nothing begun yet
    EXPECT_EQ(owner.gate.currentRun(), 0);
    EXPECT_FALSE(owner.gate.isCurrent(0));

    const DM::CReportTicket begun = owner.gate.beginRun();
    EXPECT_EQ(owner.gate.ticket().run(), begun.run());
    owner.gate.endRun();
    EXPECT_FALSE(owner.gate.ticket().wanted());
    test::flushEvents();
}

// Library threads report without pause while the owner ends runs and finally dies: no
// report of an ended run is delivered and nothing touches the dead owner (the sanitizer
// builds catch the latter).
TEST(ReportGateThreadTest, ReportsRacingRunEndsAndOwnerDeath)
{
    auto owner = std::make_unique<Owner>();
    const DM::CReportTicket ticket = owner->gate.beginRun();
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    int delivered = 0;
    int stale = 0;
    auto* gate = &owner->gate;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            const DM::CReportTicket mine = ticket;
            while (!stop.load()) {
                if (mine.post([&, run = mine.run()] {
                        // Runs on the owner's thread: the gate is alive there.
                        if (gate->isCurrent(run))
                            ++delivered;
                        else
                            ++stale;
                    }))
                    ++posted;
            }
        });
    }
    ASSERT_TRUE(test::waitUntil([&] { return posted.load() > 100; }));
    test::flushEvents();
    EXPECT_GT(delivered, 0);
    owner->gate.endRun();  // every report from here on is stale
    const int deliveredBefore = delivered;
    test::flushEvents();
    EXPECT_EQ(delivered, deliveredBefore);
    owner.reset();  // while the threads still post
    stop = true;
    for (auto& th : threads)
        th.join();
    test::flushEvents();
    EXPECT_EQ(delivered, deliveredBefore);
    EXPECT_EQ(stale, 0);  // a stale report never reaches its function
}

}  // namespace
