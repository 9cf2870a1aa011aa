/*
 * Tables of cases check the decisions behind a running download: an engine or update message goes
 * in, and the returned reaction says what action to take, whether to stop the engine, which box to
 * show and what progress to display. A second group turns stored settings, a map of strings, into
 * optional control values and a time back into text. The functions take plain values, so a case is
 * nothing but its inputs and the expected result.
 */
#include <gtest/gtest.h>

#include "module/core/SupplementMsgType.h"
#include "module/core/SchemeRunReaction.h"
#include "module/core/TimeDownloadSettings.h"
#include "tests/support/QtTexts.h"

namespace {

using test::u;

using DM::CSchemeRunReaction;
using DM::ESchemeMessage;

TEST(SchemeRunReaction, EngineMessages)
{
    struct Case
    {
        const char* what;
        int type;
        // For a progress message a is the maximum and b the value reached, so 10 and 3 give the
        // text "3/10".
        int a;
        int b;
        const char* text1;
        bool started;
        bool autoClosing;
        CSchemeRunReaction::EAction action;
        bool stopEngine;
        // Without a value no box is expected. Auto-closing suppresses the Finished box but not the
        // one for an engine error.
        std::optional<ESchemeMessage> box;
        const char* text;  // status or box text
    };
    // The "%2%1" case guards how the status is put together: with chained QString::arg calls, a
    // marker inside an inserted text would be replaced by the next argument.
    const Case cases[] = {
        {"progress 10 / 3", DM::SUPPLEMENT_MSG_PROGRESS, 10, 3, "600000", true, false,
         CSchemeRunReaction::Progress, false, std::nullopt, "正在下载K线数据:600000... 3/10"},
        {"a text holding %1 is shown as it is", DM::SUPPLEMENT_MSG_PROGRESS, 2, 1, "%2%1", true,
         false, CSchemeRunReaction::Progress, false, std::nullopt, "正在下载K线数据:%2%1... 1/2"},
        {"not started", DM::SUPPLEMENT_MSG_PROGRESS, 10, 3, "", false, false,
         CSchemeRunReaction::Ignore, false, std::nullopt, ""},
        {"error", DM::SUPPLEMENT_MSG_ERROR, 0, 0, "网络断开,请稍后重试", true, true,
         CSchemeRunReaction::Idle, true, ESchemeMessage::EngineError, "网络断开,请稍后重试"},
        {"error, not started", DM::SUPPLEMENT_MSG_ERROR, 0, 0, "下载错误", false, false,
         CSchemeRunReaction::Ignore, false, std::nullopt, ""},
        {"finish", DM::SUPPLEMENT_MSG_FINISHED, 0, 0, "", true, false, CSchemeRunReaction::Idle,
         false, ESchemeMessage::Finished, ""},
        {"finish, auto-closing", DM::SUPPLEMENT_MSG_FINISHED, 0, 0, "", true, true,
         CSchemeRunReaction::Ignore, false, std::nullopt, ""},
        {"an unknown type counts as progress", 7, 4, 4, "x", true, false,
         CSchemeRunReaction::Progress, false, std::nullopt, "正在下载K线数据:x... 4/4"},
    };
    for (const Case& c : cases) {
        const CSchemeRunReaction r = DM::reactToSupplementMsg(
            c.type, c.a, c.b, u(c.text1), u("K线数据"), c.started, c.autoClosing);
        EXPECT_EQ(r.action, c.action) << c.what;
        EXPECT_EQ(r.stopEngine, c.stopEngine) << c.what;
        EXPECT_EQ(r.box, c.box) << c.what;
        if (c.action == CSchemeRunReaction::Progress) {
            EXPECT_EQ(r.maximum, c.a) << c.what;
            EXPECT_EQ(r.value, c.b) << c.what;
            EXPECT_EQ(r.status, u(c.text)) << c.what;
        }
        // The reaction carries the kind of box and its raw text; schemeMessageBox makes the shown
        // text from both. The Finished box is checked by its kind alone.
        if (c.box == ESchemeMessage::EngineError) {
            EXPECT_EQ(DM::schemeMessageBox(*c.box, r.boxText).text, u(c.text)) << c.what;
        }
    }
}

TEST(SchemeRunReaction, UpdateMessagesReadDoneThenTotal)
{
    const CSchemeRunReaction r = DM::reactToUpdateMsg(3, 10, u("正在补充"), u("ADDS"));
    EXPECT_EQ(r.action, CSchemeRunReaction::Progress);
    EXPECT_EQ(r.maximum, 10);
    EXPECT_EQ(r.value, 3);
    EXPECT_EQ(r.status, u("正在补充"));
    // The tag is compared with case: "adds" is ignored although "ADDS" counts as progress.
    EXPECT_EQ(DM::reactToUpdateMsg(3, 10, u("x"), u("adds")).action, CSchemeRunReaction::Ignore);
}

TEST(TimeDownloadSettings, StoredValuesToControls)
{
    struct Case
    {
        QMap<QString, QString> settings;
        std::optional<bool> timeDownload;
        // Tells that a time entry is stored, even one that can't be read: "25:00" gives hasTime
        // true and no time.
        bool hasTime;
        std::optional<QTime> time;
        std::optional<bool> autoClosing;
    };
    // A flag that is not stored stays nullopt, which keeps it apart from a stored "0", read as
    // false. For the time, hours and minutes with a colon are read; "0930" and "9:30:00" are not.
    const Case cases[] = {
        {{}, std::nullopt, false, std::nullopt, std::nullopt},
        {{{"time", "9:5"}}, std::nullopt, true, QTime(9, 5), std::nullopt},
        {{{"time", "0930"}}, std::nullopt, true, std::nullopt, std::nullopt},
        {{{"time", "15:05"}}, std::nullopt, true, QTime(15, 5), std::nullopt},
        {{{"time", "9:30:00"}}, std::nullopt, true, std::nullopt, std::nullopt},
        {{{"time", "25:00"}}, std::nullopt, true, std::nullopt, std::nullopt},
        {{{"timeDownload", "1"}}, true, false, std::nullopt, std::nullopt},
        {{{"timeDownload", "on"}, {"autoClosing", "2"}}, false, false, std::nullopt, true},
        {{{"timeDownload", "0"}, {"autoClosing", "0"}}, false, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const DM::CTimeDownloadControls controls = DM::timeDownloadControls(c.settings);
        // QMap::first() needs a non-empty map, hence the "{}" label. It gives the value of the
        // smallest key, so the case with "on" and "2" is labelled "2".
        const QString what = c.settings.isEmpty() ? QStringLiteral("{}") : c.settings.first();
        EXPECT_EQ(controls.timeDownload, c.timeDownload) << what.toStdString();
        EXPECT_EQ(controls.hasTime, c.hasTime) << what.toStdString();
        EXPECT_EQ(controls.time, c.time) << what.toStdString();
        EXPECT_EQ(controls.autoClosing, c.autoClosing) << what.toStdString();
    }
    // Writing pads both parts to two digits, although reading also takes "9:5".
    EXPECT_EQ(DM::timeSettingText(QTime(9, 5)), u("09:05"));
}

}  // namespace
