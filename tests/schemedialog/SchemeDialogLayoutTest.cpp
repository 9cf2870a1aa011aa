/*
 * Checks what the scheme dialog shows for given stored files, and how its controls change the
 * settings. A test writes scheme text or a settings map, calls open(), then compares the widgets
 * with the engine's schemes and settings, which are read in memory without a save in between. The
 * tests that loop over cases release the engine before writing and close the dialog at the end, so
 * that one case's state does not reach the next.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "module/core/SchemeFiles.h"
#include "tests/schemedialog/SchemeDialogFixture.h"
#include "ux/EventId.h"
#include "tests/support/QtTexts.h"
#include "tests/support/ReadableTexts.h"

namespace {

using test::u;

using namespace DM;

// Gives the file text of one scheme with a single rule; callers join several with a newline. The
// name goes in unescaped, so it must hold no quote or backslash.
std::string schemeLine(const char* name)
{
    return std::string("{ \"name\" : \"") + name +
           "\", \"datas\" : [ { \"datatype\" : 0, \"daterangetype\" : 6, \"period\" : 86400000, "
           "\"metaid\" : 3001, \"SH\" : [ \"600000\" ], \"marketlist\" : [ \"SH\" ] } ] }";
}

class SchemeDialog : public test::SchemeDialogFixture
{
};

TEST_F(SchemeDialog, OpensWithItsControls)
{
    // 日线 is written first but listed second: the combo box follows the order of the names, where A
    // sorts before 日, and not the order in the file.
    writeConfig(kAdvancedSupplementSolutionFile, schemeLine("日线") + "\n" + schemeLine("A股"));
    auto& dialog = open();
    EXPECT_GE(dialog.minimumWidth(), 600);
    EXPECT_GE(dialog.minimumHeight(), 400);
    EXPECT_EQ(dialog.widget()->objectName(), u("CAdvancedDataSupplementWidget"));
    EXPECT_EQ(comboItems(), (QStringList{u("A股"), u("日线")}));

    const std::pair<ESchemeWidgetControlId, const char*> buttons[] = {
        {kRemoveSchemeButtonId, "删除方案"}, {kAddSchemeButtonId, "新增方案"},
        {kAddRuleButtonId, "增加"},          {kRemoveRowButtonId, "删除"},
        {kClearSchemeButtonId, "清空"},      {kStartButtonId, "开始"},
        {kStopButtonId, "停止"}};
    for (const auto& [id, text] : buttons) {
        ASSERT_NE(button(id), nullptr) << id;
        EXPECT_EQ(button(id)->text(), u(text)) << id;
        EXPECT_EQ(button(id)->size(), QSize(80, 24)) << id;
    }
    EXPECT_EQ(box(kTimedDownloadBoxId)->text(), u("定时下载"));
    EXPECT_EQ(box(kAutoClosingBoxId)->text(), u("下载完成后自动执行收盘"));
    EXPECT_FALSE(box(kTimedDownloadBoxId)->isChecked());
    EXPECT_FALSE(box(kAutoClosingBoxId)->isChecked());
    // Nothing is stored here, so 15:05 is the default time, and the edit stays disabled while the
    // timed box is off.
    EXPECT_EQ(timeEdit()->time(), QTime(15, 5));
    EXPECT_FALSE(timeEdit()->isEnabled());
    EXPECT_EQ(status()->fullText(), u("下载信息"));
    EXPECT_EQ(progress()->maximum(), 100);
    EXPECT_EQ(table()->model()->headerData(0, Qt::Horizontal).toString(), u("名称"));
    EXPECT_EQ(table()->model()->headerData(1, Qt::Horizontal).toString(), u("规则"));
    // One rule makes three rows: the rule, its market indented by two spaces, and the code under
    // it indented by four.
    const QStringList shown{u("K线数据(日线数据) | K线数据|日线数据|全部"),
                            u("  上海证券交易所 | 日线数据|全部"), u("    600000 | 日线数据|全部")};
    EXPECT_EQ(rows(), shown);
    dialog.show();
    test::expectReadableTexts(dialog.widget());  // the frame's title has a font of its own
}

TEST_F(SchemeDialog, TheStoredSchemeStaysTheOneTheDailyRunDownloads)
{
    struct Case
    {
        const char* what;
        std::string schemes;
        const char* stored;
        const char* shown;
        const char* storedAfter;
    };
    // With a and b present, a stored x falls back to the first scheme, so a is shown and also
    // replaces x in the settings. With no scheme there is nothing to fall back to: the combo box
    // is empty and x stays stored.
    const Case cases[] = {
        {"a stored scheme that exists", schemeLine("a") + "\n" + schemeLine("b"), "b", "b", "b"},
        {"a stored scheme that is gone", schemeLine("a") + "\n" + schemeLine("b"), "x", "a", "a"},
        {"no scheme at all", "", "x", "", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine goes before the files are written, so that open() works with one that loads
        // this case's files and not with the last case's schemes.
        releaseEngine();
        writeConfig(kAdvancedSupplementSolutionFile, c.schemes);
        writeSettings({{u("solutionName"), u(c.stored)}});
        open();
        EXPECT_EQ(combo()->currentText(), u(c.shown));
        EXPECT_EQ(settings().value(u("solutionName")), u(c.storedAfter));
        EXPECT_EQ(rows().isEmpty(), QString(u(c.shown)).isEmpty());
        closeDialog();
    }
}

TEST_F(SchemeDialog, ARefreshWritesTheSchemeItShows)
{
    writeConfig(kAdvancedSupplementSolutionFile, schemeLine("a") + "\n" + schemeLine("b"));
    writeSettings({{u("solutionName"), u("a")}});
    open();
    m_dialog->updateSolutionCombox(u("b"));
    EXPECT_EQ(combo()->currentText(), u("b"));
    EXPECT_EQ(settings().value(u("solutionName")), u("b"));
    // The user's choice in the combo box does the same.
    combo()->setCurrentIndex(0);
    EXPECT_EQ(settings().value(u("solutionName")), u("a"));
}

TEST_F(SchemeDialog, StoredTimeSettingsShowAndWriteBack)
{
    struct Case
    {
        QMap<QString, QString> stored;
        QTime shown;
        bool timedChecked;
        bool editEnabled;
        bool autoClosing;
        const char* timeAfter;  // nullptr: no "time" entry
    };
    // 9:5 is accepted and rewritten as 09:05. 0930 does not parse, so the edit shows the default
    // 15:05 and the stored text stays as it is. A timeDownload of 1 without a time checks the box,
    // but leaves the edit disabled and adds no time entry; x counts as unchecked.
    const Case cases[] = {
        {{{"time", "9:5"}}, QTime(9, 5), false, false, false, "09:05"},
        {{{"time", "0930"}}, QTime(15, 5), false, false, false, "0930"},
        {{{"time", "15:05"}}, QTime(15, 5), false, false, false, "15:05"},
        {{{"timeDownload", "1"}}, QTime(15, 5), true, false, false, nullptr},
        {{{"timeDownload", "1"}, {"time", "8:30"}, {"autoClosing", "1"}}, QTime(8, 30), true, true,
         true, "08:30"},
        {{{"timeDownload", "x"}, {"time", "10:00"}}, QTime(10, 0), false, false, false, "10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value(u("time")).toStdString());
        releaseEngine();
        writeSettings(c.stored);
        open();
        EXPECT_EQ(timeEdit()->time(), c.shown);
        EXPECT_EQ(box(kTimedDownloadBoxId)->isChecked(), c.timedChecked);
        EXPECT_EQ(timeEdit()->isEnabled(), c.editEnabled);
        EXPECT_EQ(box(kAutoClosingBoxId)->isChecked(), c.autoClosing);
        // Presence is checked apart from the value, because value() gives an empty string for a
        // missing entry too.
        EXPECT_EQ(settings().contains(u("time")), c.timeAfter != nullptr);
        if (c.timeAfter) {
            EXPECT_EQ(settings().value(u("time")), u(c.timeAfter));
        }
        closeDialog();
    }
}

TEST_F(SchemeDialog, TheTimedControlsWriteTheirSettings)
{
    // With no time stored, the checked box comes up beside a disabled edit. Switching the box off
    // and on again is what enables it.
    writeSettings({{u("timeDownload"), u("1")}});
    open();
    m_dialog->show();
    ASSERT_FALSE(timeEdit()->isEnabled());
    box(kTimedDownloadBoxId)->click();  // off
    EXPECT_EQ(settings().value(u("timeDownload")), u("0"));
    EXPECT_FALSE(timeEdit()->isEnabled());
    box(kTimedDownloadBoxId)->click();  // on again
    EXPECT_EQ(settings().value(u("timeDownload")), u("1"));
    EXPECT_TRUE(timeEdit()->isEnabled());
    timeEdit()->setTime(QTime(7, 45));
    EXPECT_EQ(settings().value(u("time")), u("07:45"));
    QTimer* timer = probe().dailyTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    box(kAutoClosingBoxId)->click();
    EXPECT_EQ(settings().value(u("autoClosing")), u("1"));
    box(kAutoClosingBoxId)->click();
    EXPECT_EQ(settings().value(u("autoClosing")), u("0"));
}

TEST_F(SchemeDialog, EventsOutsideTheTableAreConsumedWithoutEffect)
{
    writeConfig(kAdvancedSupplementSolutionFile, schemeLine("a"));
    open();
    const QMap<QString, QString> before = settings();
    const DM::AdvancedSolutions schemes = engine()->m_solutions;
    EXPECT_TRUE(deliver(UX::EVENT_BUTTON_CLICKED, 42));
    EXPECT_TRUE(deliver(UX::EVENT_CHECKBOX_TOGGLED, 3, 1));
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(engine()->m_solutions, schemes);
    // A combo-box change from any sender refreshes the table.
    scheme(u("a")).clear();
    // The scheme was emptied directly in the engine, so the rows disappear only if this event
    // makes the dialog rebuild its table.
    EXPECT_TRUE(deliver(UX::EVENT_COMBOBOX_CHANGED, 77));
    EXPECT_TRUE(rows().isEmpty());
}

}  // namespace
