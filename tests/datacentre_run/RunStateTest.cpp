// The data-centre run's state machine without a window: the service's pause, resume and
// disconnect notices, the user's stop, the progress offset of a resumed download and the
// capital-flow stages.
#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <optional>

#include "module/CSuppleDataDialog/core/SuppleProgressReading.h"
#include "module/CSuppleDataDialog/core/SuppleRequestBuild.h"
#include "module/CSuppleDataDialog/core/SuppleRunController.h"
#include "module/CSuppleDataDialog/core/SuppleRunRules.h"
#include "module/CSuppleDataDialog/core/SuppleServiceMessage.h"
#include "module/core/ReceiveMsgCode.h"
#include "module/core/SuppleMentField.h"

namespace {

using DM::CSuppleRunController;
using DM::ESuppleNotice;
using DM::ESupplePauseLook;
using DM::ESuppleProgressEnd;

// A controller and its owner, in one of the states a run passes through.
struct RunAt
{
    // Idle has no run at all. Disconnected and Paused are both paused states and differ in who may
    // resume. Stopped is a run that the user has ended.
    enum class State { Idle, Running, Disconnected, Paused, Stopped };

    // Reaches each state through the controller's own calls, in the order a real run would make
    // them, so that all its flags agree with each other.
    explicit RunAt(State state) : run(&owner, DM::kSuppleProgressEventType)
    {
        if (state == State::Idle)
            return;
        run.beginRun(DM::SUPPLEMENT_FIELD_KLINE, 0, true);
        // The start press comes after beginRun and is what allows a later resume: an idle
        // controller has resumeAllowed false, a running one has it true.
        run.pressStart();
        if (state == State::Disconnected)
            run.serviceNotice(DM::RECEIVE_MSG_DISCONNECTED, true);
        else if (state == State::Paused)
            run.serviceNotice(DM::RECEIVE_MSG_PAUSED, true);
        else if (state == State::Stopped)
            run.stopped();
    }

    // Declared before run, because the controller is given its address on construction. Members
    // are destroyed in reverse order, so the owner also outlives the controller.
    QObject owner;
    CSuppleRunController run;
};

using State = RunAt::State;

TEST(SuppleRunStateTest, ServiceNotices)
{
    constexpr int kOtherCode = 3;  // none of the codes the run knows
    struct Row
    {
        const char* name;
        State state;
        bool downloading;
        int code;
        ESuppleNotice notice;
        // The three flags together tell the states apart. A lost connection and a pause by the
        // service both set paused, but only the lost connection leaves resumeAllowed true.
        bool paused, stopRequested, resumeAllowed;  // after the notice
    };
    // A Resume notice leaves paused true: it tells the caller that it may resume, and the start
    // press that follows clears the flag. The two stopped rows differ only in downloading, which
    // decides whether the pause notice is reported as StopConfirmed. Either way the stop request
    // is used up.
    const Row rows[] = {
        {"idle: a pause is someone else's", State::Idle, false, DM::RECEIVE_MSG_PAUSED,
         ESuppleNotice::None, false, false, false},
        {"idle: a lost connection is someone else's", State::Idle, false,
         DM::RECEIVE_MSG_DISCONNECTED, ESuppleNotice::None, false, false, false},
        {"idle: nothing to resume", State::Idle, false, DM::RECEIVE_MSG_RESUME, ESuppleNotice::None,
         false, false, false},
        {"running: paused", State::Running, true, DM::RECEIVE_MSG_PAUSED, ESuppleNotice::Paused,
         true, false, false},
        {"running: disconnected", State::Running, true, DM::RECEIVE_MSG_DISCONNECTED,
         ESuppleNotice::Disconnected, true, false, true},
        {"running: another code pauses too", State::Running, true, kOtherCode, ESuppleNotice::Other,
         true, false, true},
        {"running: nothing paused to resume", State::Running, true, DM::RECEIVE_MSG_RESUME,
         ESuppleNotice::None, false, false, true},
        {"disconnected: the service resumes", State::Disconnected, true, DM::RECEIVE_MSG_RESUME,
         ESuppleNotice::Resume, true, false, true},
        {"paused by the service: only the user resumes", State::Paused, true,
         DM::RECEIVE_MSG_RESUME, ESuppleNotice::None, true, false, false},
        {"stopped: the pause notice confirms the stop", State::Stopped, false,
         DM::RECEIVE_MSG_PAUSED, ESuppleNotice::None, false, false, false},
        {"stopped while the service still runs: confirmed", State::Stopped, true,
         DM::RECEIVE_MSG_PAUSED, ESuppleNotice::StopConfirmed, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh controller for each row, since a notice changes the state that the next row
        // would start from.
        RunAt at(r.state);
        EXPECT_EQ(at.run.serviceNotice(r.code, r.downloading), r.notice);
        EXPECT_EQ(at.run.paused(), r.paused);
        EXPECT_EQ(at.run.stopRequested(), r.stopRequested);
        EXPECT_EQ(at.run.resumeAllowed(), r.resumeAllowed);
    }
}

TEST(SuppleRunStateTest, TheStartPressResumesOnlyAPausedRun)
{
    struct Row
    {
        State state;
        bool resumes;
    };
    for (const Row r :
         {Row{State::Idle, false}, Row{State::Running, false}, Row{State::Disconnected, true},
          Row{State::Paused, true}, Row{State::Stopped, false}}) {
        SCOPED_TRACE(static_cast<int>(r.state));
        RunAt at(r.state);
        // The return value tells whether to resume or to begin a new download. It must be read
        // from the state before the press, because the press itself clears paused.
        EXPECT_EQ(at.run.pressStart(), r.resumes);
        // Whatever the state was, a press ends in the same flags. It also withdraws an earlier
        // stop request and allows resuming again after a pause by the service.
        EXPECT_FALSE(at.run.paused());
        EXPECT_FALSE(at.run.stopRequested());
        EXPECT_TRUE(at.run.resumeAllowed());
    }
}

TEST(SuppleRunStateTest, APauseNamesWhereTheResumedDownloadCountsFrom)
{
    struct Row
    {
        const char* name;
        DM::CSupplePausePosition pos;
        ESupplePauseLook look;
        bool paused;
        int offset;
    };
    // The position's fields are whether there is one, whether it belongs to this request, and the
    // count reached. In the second row the pause is cleared but its count of 5 still becomes the
    // offset, so the look and the offset are decided separately.
    const Row rows[] = {
        {"one of the request's", {true, true, 3}, ESupplePauseLook::Paused, true, 3},
        {"none of the request's", {true, false, 5}, ESupplePauseLook::Idle, false, 5},
        {"no position", {false, false, 0}, ESupplePauseLook::Ended, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RunAt at(State::Paused);
        EXPECT_EQ(at.run.pausedAt(r.pos), r.look);
        EXPECT_EQ(at.run.paused(), r.paused);
        EXPECT_EQ(at.run.progressOffset(), r.offset);
    }

    // Pauses add up; the service's counts go on from the offset until the run is over.
    RunAt at(State::Paused);
    // The two pauses give an offset of 2 + 3 = 5. The second adds to the first because the service
    // counts from nothing again after each resume.
    at.run.pausedAt({true, true, 2});
    at.run.pausedAt({true, true, 3});
    DM::CSuppleReport report;
    report.total = 5;
    report.done = 1;
    // The offset is added to both numbers: total 5 + 5 = 10 and done 1 + 5 = 6, so the share shown
    // does not fall back after a resume.
    DM::CSuppleProgressStep step = at.run.readReport(report);
    EXPECT_EQ(step.total, 10);
    EXPECT_EQ(step.done, 6);
    report.done = 5;
    // 5 of 5 from the service is 10 of 10 with the offset, and still complete.
    EXPECT_EQ(at.run.readReport(report).end, ESuppleProgressEnd::Complete);
    // Reading a completed report does not clear the offset; runOver does.
    at.run.runOver();
    EXPECT_EQ(at.run.progressOffset(), 0);
    EXPECT_FALSE(at.run.paused());
    // The same report as before, now read without an offset: its total is 5 again instead of 10.
    step = at.run.readReport(report);
    EXPECT_EQ(step.total, 5);

    // The user's stop, and a new download, count from nothing too.
    at.run.pausedAt({true, true, 4});
    // Clears the count and records the stop request in one call.
    at.run.stopped();
    EXPECT_EQ(at.run.progressOffset(), 0);
    EXPECT_TRUE(at.run.stopRequested());
    at.run.pausedAt({true, true, 4});
    at.run.restartCount();
    EXPECT_EQ(at.run.progressOffset(), 0);
}

TEST(SuppleRunStateTest, CapitalFlowStagesRunOneAfterAnother)
{
    struct Row
    {
        const char* name;
        int kind;
        bool statistics, details;
        // NextStage tells the caller to start another download, Complete that the run is finished.
        ESuppleProgressEnd firstEnd;  // when the first stage's download completes
    };
    const Row rows[] = {
        {"both stages", DM::SUPPLEMENT_FIELD_HSGT_CAPITAL, true, true,
         ESuppleProgressEnd::NextStage},
        {"one stage", DM::SUPPLEMENT_FIELD_HSGT_CAPITAL, false, true, ESuppleProgressEnd::Complete},
        {"stages mean nothing to another kind", DM::SUPPLEMENT_FIELD_KLINE, true, true,
         ESuppleProgressEnd::Complete},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RunAt at(State::Idle);
        at.run.beginRun(r.kind, 0, true);
        at.run.setCapitalStages(DM::capitalFlowStages(r.statistics, r.details));
        int dataCode = 0;
        qint64 period = -1;
        // Taking a stage does not look at the kind, so this succeeds for the K-line row too. The
        // kind matters later, when readReport decides how the download ended.
        ASSERT_TRUE(at.run.takeCapitalStage(dataCode, period));
        at.run.pausedAt({true, true, 2});  // a resumed stage counts from its offset
        DM::CSuppleReport report;
        report.total = 3;
        report.done = 3;
        // 3 of 3 with an offset of 2 gives done 5. Reading the last report of a stage that has a
        // successor also sets the offset back to 0, while a Complete leaves it at 2.
        const DM::CSuppleProgressStep step = at.run.readReport(report);
        EXPECT_EQ(step.end, r.firstEnd);
        EXPECT_EQ(step.done, 5);
        // The next stage counts from nothing.
        EXPECT_EQ(at.run.progressOffset(), r.firstEnd == ESuppleProgressEnd::NextStage ? 0 : 2);
        if (r.firstEnd == ESuppleProgressEnd::NextStage) {
            const int first = dataCode;
            ASSERT_TRUE(at.run.takeCapitalStage(dataCode, period));
            // The second take must give the other stage. Getting the same data code again would
            // download the first stage twice.
            EXPECT_NE(dataCode, first);
            // The same 3 of 3 now means Complete, because no stage is left to follow.
            EXPECT_EQ(at.run.readReport(report).end, ESuppleProgressEnd::Complete);
        }
        // Capital flow has used up its stages here. The K-line row still has one, since its
        // Complete came after a single take, so it is left out of this check.
        if (r.kind == DM::SUPPLEMENT_FIELD_HSGT_CAPITAL) {
            EXPECT_FALSE(at.run.takeCapitalStage(dataCode, period));
        }
    }

    RunAt at(State::Idle);
    at.run.beginRun(DM::SUPPLEMENT_FIELD_HSGT_CAPITAL, 0, true);
    DM::CSuppleReport failure;
    failure.total = -1;
    at.run.setCapitalStages(DM::capitalFlowStages(true, true));
    // Both stages are still waiting, yet a total of -1 gives Failure: a failed download does not
    // lead on to the next stage.
    EXPECT_EQ(at.run.readReport(failure).end, ESuppleProgressEnd::Failure);
}

TEST(SuppleRunStateTest, TheStopStopsOnlyWhatThisRunUses)
{
    struct Row
    {
        const char* name;
        State state;
        bool downloading;
        int busyKind;  // a worker of this kind is busy; -1 for none
        int shownKind;
        // The kind whose stop should be called, or empty when a press of stop has nothing of this
        // run to stop.
        std::optional<int> stop;
    };
    // RunAt begins its run with K-line, so a running or paused download gives K-line although the
    // list shows tick data. Without a run, the shown kind counts, and only if a worker of that
    // same kind is busy.
    const Row rows[] = {
        {"the running download, whatever the list shows", State::Running, true, -1,
         DM::SUPPLEMENT_FIELD_TICK, DM::SUPPLEMENT_FIELD_KLINE},
        {"the paused download", State::Paused, false, -1, DM::SUPPLEMENT_FIELD_TICK,
         DM::SUPPLEMENT_FIELD_KLINE},
        {"an idle list's busy worker", State::Idle, false, DM::SUPPLEMENT_FIELD_EX_RIGHTS,
         DM::SUPPLEMENT_FIELD_EX_RIGHTS, DM::SUPPLEMENT_FIELD_EX_RIGHTS},
        {"an idle list whose worker is done", State::Idle, false, -1,
         DM::SUPPLEMENT_FIELD_EX_RIGHTS, std::nullopt},
        {"another kind's busy worker", State::Idle, false, DM::SUPPLEMENT_FIELD_EX_RIGHTS,
         DM::SUPPLEMENT_FIELD_MAIN_CONTRACTS, std::nullopt},
        {"nothing runs", State::Idle, false, -1, DM::SUPPLEMENT_FIELD_KLINE, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RunAt at(r.state);
        // Declared outside the if so that the claim is still held when kindToStop is asked.
        std::shared_ptr<void> busy;
        // Zero is a valid kind, so "no worker" is -1 and the test is for zero or more.
        if (r.busyKind >= 0)
            busy = at.run.claimWorker(r.busyKind);
        EXPECT_EQ(at.run.kindToStop(r.downloading, r.shownKind), r.stop);
    }

    // Idle, no kind's stop reaches the shared downloader: its download may be another
    // requester's.
    for (int kind = 0; kind < DM::kSuppleMentFieldCount; ++kind) {
        SCOPED_TRACE(
            DM::getSuppleMentFieldName(static_cast<DM::ESuppleMentField>(kind)).toStdString());
        RunAt at(State::Idle);
        // Claimed for each kind, so the worker is busy in all cases and the answer depends on the
        // kind alone.
        const std::shared_ptr<void> busy = at.run.claimWorker(kind);
        const std::optional<int> stop = at.run.kindToStop(false, kind);
        // No answer is acceptable for a kind. An answer must be the kind itself, and its stop rule
        // must not go through the shared downloader.
        if (stop) {
            EXPECT_EQ(*stop, kind);
            EXPECT_NE(DM::suppleStopRule(kind).call, DM::ESuppleStopCall::Downloader);
        }
    }
}

}  // namespace
