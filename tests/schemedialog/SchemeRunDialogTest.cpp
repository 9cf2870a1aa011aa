/*
 * Follows a download from the start button to its end and checks that the dialog's display and the
 * engine's run flag agree. Starting expands the scheme's categories into codes and calls the data
 * source; progress, finish and error messages then come back through the engine's signal. Tests
 * either let the data source report or emit that signal themselves. A run can end by the stop
 * button, a message or a lost connection, and idle() describes the state expected afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <optional>

#include "module/core/ReceiveMsgCode.h"
#include "module/core/SupplementMsgType.h"
#include "tests/schemedialog/SchemeDialogFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/QtTexts.h"
#include "ux/CMessageBox.h"

namespace {

using test::u;

using namespace DM;

const char kHistory[] = "getHistoryDataAsync2";

class SchemeDialogRunAsync : public test::SchemeDialogFixture
{
protected:
    // A scheme "s" of one K-line rule over the SH stocks.
    void openWithScheme()
    {
        CAdvancedRequestParam r;
        r.marketList = {{u("SH"), {u("股票")}}};
        addScheme(u("s"), {r});
        open();
    }

    // The call to the data source comes some time after the click, hence the wait. The count
    // covers calls made earlier in the test too, so a second start needs n = 2.
    void startAndWaitForTheCall(int n = 1)
    {
        click(kStartButtonId);
        ASSERT_TRUE(waitForCalls(kHistory, n));
    }

    // Idle takes all three together: start button enabled, status text back to its resting value,
    // and the engine's flag cleared. The const_cast is there because engine() is not const.
    bool idle() const
    {
        return button(kStartButtonId)->isEnabled() && status()->fullText() == u("下载信息") &&
               !const_cast<SchemeDialogRunAsync*>(this)->engine()->isStarted();
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& b : m_recorder->boxes())
            texts << b.title + QLatin1Char('/') + b.text;
        return texts;
    }

    SchemeDialogRunAsync() { m_recorder.emplace(); }
    UX::CMessageBoxRecorder& boxes() { return *m_recorder; }

    // Optional, so that a test can drop the recorder and let a real message box open.
    std::optional<UX::CMessageBoxRecorder> m_recorder;
};

TEST_F(SchemeDialogRunAsync, StartRebuildsTheRequestCodesAndShowsProgress)
{
    openWithScheme();
    click(kStartButtonId);
    EXPECT_FALSE(button(kStartButtonId)->isEnabled());
    EXPECT_EQ(status()->fullText(), u("下载中..."));
    EXPECT_TRUE(engine()->isStarted());
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    // Category words became today's codes, kept in the scheme for the run.
    const CAdvancedRequestParam& rule = scheme(u("s")).first();
    EXPECT_EQ(rule.requestCodes.value(u("SH")), (QSet<QString>{u("600000"), u("600001")}));
    EXPECT_EQ(rule.marketList.value(u("SH")), QSet<QString>{u("股票")});

    // The first number is the total and the second the amount done: 10 and 3 give a bar from 0 to
    // 10 standing at 3, and the text 3/10.
    emit engine()->sigSendSupplementMsg(SUPPLEMENT_MSG_PROGRESS, 10, 3, u("600001"),
                                        u("K线数据"));
    EXPECT_EQ(progress()->minimum(), 0);
    EXPECT_EQ(progress()->maximum(), 10);
    EXPECT_EQ(progress()->value(), 3);
    EXPECT_EQ(status()->fullText(), u("正在下载K线数据:600001... 3/10"));

    // The stop button ends it all.
    click(kStopButtonId);
    EXPECT_TRUE(idle());
    EXPECT_EQ(progress()->maximum(), 100);
    // The display being idle is not enough; the engine itself must have stopped downloading.
    EXPECT_FALSE(probe().supplementing());
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(SchemeDialogRunAsync, StartsThatCannotRunSayWhy)
{
    struct Case
    {
        const char* what;
        bool withScheme;
        const char* box;
    };
    const Case cases[] = {
        {"no scheme", false, "提示/请选择下载方案"},
        {"a scheme without rules", true, "错误/请添加方案规则"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine()->m_solutions.clear();
        if (c.withScheme)
            addScheme(u("empty"), {});
        open();
        // Leaves just the box of this case's click for the comparison below.
        boxes().clear();
        click(kStartButtonId);
        EXPECT_EQ(boxTexts(), QStringList{u(c.box)});
        EXPECT_TRUE(idle());
        EXPECT_EQ(m_ds->count(kHistory), 0);
        closeDialog();
    }
}

TEST_F(SchemeDialogRunAsync, StartDuringAStartUpRunAsksFirst)
{
    openWithScheme();
    CAdvancedRequestParam startUp = rule(ADVANCED_DATA_KLINE);
    // The start-up run is set going through its queue, without a click in the dialog, so the start
    // button is still enabled when the question is due.
    probe().startUpQueue() = {startUp};
    engine()->startDownloadStartUpData();
    ASSERT_TRUE(waitForCalls(kHistory, 1));
    ASSERT_TRUE(engine()->isStartUpDownloaded());

    // The answer must be queued before the click, since the recorder replies while the click is
    // being handled. After No the start-up run goes on and nothing is stopped.
    boxes().pushAnswer(QMessageBox::No);
    click(kStartButtonId);
    ASSERT_EQ(boxes().boxes().size(), 1);
    const UX::CMessageBoxRecord& question = boxes().boxes()[0];
    EXPECT_EQ(question.kind, UX::CMessageBoxRecord::Question);
    EXPECT_EQ(question.title, u("提示"));
    EXPECT_EQ(question.text,
              u("默认启动下载设置中的方案正在下载,是否停止下载中的方案并开始下载本方案?"));
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.defaultButton, QMessageBox::NoButton);
    EXPECT_TRUE(engine()->isStartUpDownloaded());
    EXPECT_TRUE(button(kStartButtonId)->isEnabled());
    EXPECT_EQ(m_ds->count("stopDownload"), 0);

    boxes().pushAnswer(QMessageBox::Yes);
    click(kStartButtonId);
    EXPECT_FALSE(engine()->isStartUpDownloaded());
    EXPECT_EQ(m_ds->count("stopDownload"), 1);
    // One call came from the start-up run, so the dialog's own run makes it two.
    ASSERT_TRUE(waitForCalls(kHistory, 2));
    EXPECT_EQ(probe().runningSolution(), u("s"));
    EXPECT_FALSE(button(kStartButtonId)->isEnabled());
}

TEST_F(SchemeDialogRunAsync, ErrorsAndFinishesEndTheRunShown)
{
    struct Case
    {
        const char* what;
        int type;
        bool autoClosing;
        const char* box;  // nullptr: none, and the run stays shown
    };
    // An error ends the run with a box whatever the auto-closing box says. A finish does so only
    // with auto-closing off; with it on there is no box, the start button stays disabled and the
    // engine stays started until the stop button is clicked.
    const Case cases[] = {
        {"error", SUPPLEMENT_MSG_ERROR, false, "错误/下载错误"},
        {"error, auto-closing", SUPPLEMENT_MSG_ERROR, true, "错误/下载错误"},
        {"finish", SUPPLEMENT_MSG_FINISHED, false, "提示/下载完成"},
        {"finish, auto-closing", SUPPLEMENT_MSG_FINISHED, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWithScheme();
        // The box as the case wants it (the last case's close saved its state).
        if (box(kAutoClosingBoxId)->isChecked() != c.autoClosing)
            box(kAutoClosingBoxId)->click();
        boxes().clear();
        click(kStartButtonId);
        // The same first text goes out in each case, but a finish shows its own 下载完成, while an
        // error shows the text it was sent.
        emit engine()->sigSendSupplementMsg(c.type, 0, 0, u("下载错误"), QString());
        if (c.box) {
            EXPECT_EQ(boxTexts(), QStringList{u(c.box)});
            EXPECT_TRUE(idle());
        } else {
            EXPECT_TRUE(boxes().boxes().isEmpty());
            EXPECT_FALSE(button(kStartButtonId)->isEnabled());
            EXPECT_TRUE(engine()->isStarted());
        }
        // Messages while not started show nothing.
        click(kStopButtonId);
        EXPECT_TRUE(idle());
        boxes().clear();
        emit engine()->sigSendSupplementMsg(SUPPLEMENT_MSG_ERROR, 0, 0, u("x"), QString());
        emit engine()->sigSendSupplementMsg(SUPPLEMENT_MSG_PROGRESS, 10, 3, u("x"), QString());
        EXPECT_TRUE(boxes().boxes().isEmpty());
        EXPECT_EQ(progress()->maximum(), 100);
        closeDialog();
        releaseEngine();
        // Forgets the calls recorded in this case, so that the next one starts with an empty
        // record.
        m_ds->clear();
    }
}

TEST_F(SchemeDialogRunAsync, ADroppedConnectionAlsoStopsTheEnginesRun)
{
    openWithScheme();
    startAndWaitForTheCall();
    // The engine gets the message, not the dialog, so both have to react: the dialog with a box
    // and an idle display, the engine by stopping the download.
    engine()->onReceiveMsg(RECEIVE_MSG_DISCONNECTED, std::string());
    EXPECT_EQ(boxTexts(), QStringList{u("错误/网络断开,请稍后重试")});
    EXPECT_TRUE(idle());
    // Nothing downloads behind the idle display.
    EXPECT_FALSE(probe().supplementing());
    EXPECT_EQ(m_ds->count("stopDownload"), 1);
    // A late report of the stopped download starts nothing.
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "SH600000"));
    test::flushEvents();
    EXPECT_EQ(m_ds->count(kHistory), 1);
    EXPECT_EQ(boxTexts().size(), 1);
}

TEST_F(SchemeDialogRunAsync, ARunStartedWhileTheBoxIsOpenIsNotSetIdleAfterIt)
{
    // s sorts before timed, so the dialog shows and starts s. Finding timed as the running scheme
    // at the end can then only come from the timed run.
    addScheme(u("timed"), {rule(ADVANCED_DATA_KLINE)});
    openWithScheme();
    startAndWaitForTheCall();
    // The real box, with its own event loop, in which the timed run starts.
    m_recorder.reset();
    bool boxShown = false;
    bool idleInBox = false;
    // Set up before the report is fired, because the box blocks in its own event loop and this
    // callback must run inside it. It notes whether the dialog is already idle, then starts the
    // timed run. If the dialog reset its display and flag after the box closed, it would wipe out
    // the state of this new run.
    whenModal([&](QDialog* box) {
        boxShown = true;
        idleInBox = idle();
        settings()[u("timeDownload")] = u("1");
        settings()[u("solutionName")] = u("timed");
        probe().callSlotTimerout();
        box->done(QMessageBox::Ok);
    });
    ASSERT_TRUE(m_ds->fire(kHistory, 1, 1, "SH600000"));
    // Waits for the second call as well as for the box, as the timed run reaches the data source
    // only later.
    ASSERT_TRUE(test::waitUntil([&] { return boxShown && m_ds->count(kHistory) == 2; }));
    EXPECT_TRUE(idleInBox) << "the display and the flag are set before the box";
    EXPECT_TRUE(engine()->isStarted()) << "the timed run keeps its flag";
    EXPECT_EQ(probe().runningSolution(), u("timed"));
}

}  // namespace
