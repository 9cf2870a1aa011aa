/*
 * Checks when the dialog's edits reach the files. openAndEdit() changes the schemes and the time
 * settings in the engine while the file still holds the old text; a test then closes the dialog in
 * some way and compares the files with the engine's state. Order matters between dialog and
 * engine: closing saves through a living engine, and a dialog closed after its engine was released
 * writes nothing.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "client/CInputFormulaNameDialog.h"
#include "module/core/SchemeFiles.h"
#include "tests/schemedialog/SchemeDialogFixture.h"
#include "ux/EventId.h"
#include "tests/support/QtTexts.h"

namespace {

using test::u;

using namespace DM;

const std::string kOldSchemes =
    "{ \"name\" : \"old\", \"datas\" : [ { \"datatype\" : 3, \"daterangetype\" : 1 } ] }";

class SchemeDialogSave : public test::SchemeDialogFixture
{
protected:
    // Opens over the old file, then edits: a new scheme with a rule and a daily time.
    void openAndEdit()
    {
        writeConfig(kAdvancedSupplementSolutionFile, kOldSchemes);
        open();
        m_dialog->show();
        DM::CInputFormulaNameScript names;
        names.pushConfirm(u("新方案"));
        click(kAddSchemeButtonId);
        CAdvancedRequestParam r;
        r.marketList = {{u("SZ"), {u("000002")}}};
        scheme(u("新方案")).insert(r.getKey(), r);
        box(kTimedDownloadBoxId)->click();
        timeEdit()->setTime(QTime(9, 40));
        // A failed ASSERT in a helper leaves only the helper, so the calling test would still go
        // on to its own checks.
        ASSERT_EQ(readConfig(kAdvancedSupplementSolutionFile), kOldSchemes)
            << "nothing is written while the dialog is open";
    }

    // The expected text is serialised from the engine's present state, so it must be taken after
    // the edits and before the close.
    std::string expectedSchemes() { return writeSolutionsText(engine()->m_solutions); }
    std::string expectedSettings() { return writeSettingsText(settings()); }
};

TEST_F(SchemeDialogSave, EveryWayOfClosingWritesTheFiles)
{
    struct Case
    {
        const char* what;
        std::function<void(std::unique_ptr<CAdvancedDataSupplementDialog>&)> close;
    };
    const Case cases[] = {
        {"Escape", [](std::unique_ptr<CAdvancedDataSupplementDialog>& d) {
             QTest::keyClick(d.get(), Qt::Key_Escape);
         }},
        {"the frame's close button", [](std::unique_ptr<CAdvancedDataSupplementDialog>& d) {
             d->handleEvent(UX::EVENT_BUTTON_CLICKED, UX::CBaseDialog::CLOSE_BUTTON_ID, 0, QString(), nullptr);
         }},
        {"close()", [](std::unique_ptr<CAdvancedDataSupplementDialog>& d) { d->close(); }},
        {"hide()", [](std::unique_ptr<CAdvancedDataSupplementDialog>& d) { d->hide(); }},
        {"destruction", [](std::unique_ptr<CAdvancedDataSupplementDialog>& d) { d.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        releaseEngine();
        openAndEdit();
        const std::string schemes = expectedSchemes();
        const std::string timeSettings = expectedSettings();
        c.close(m_dialog);
        // The destruction case leaves the pointer null, so there is no dialog left to ask.
        if (m_dialog) {
            EXPECT_FALSE(m_dialog->isVisible());
        }
        EXPECT_EQ(readConfig(kAdvancedSupplementSolutionFile), schemes);
        EXPECT_EQ(readConfig(kAdvancedSupplementSolutionTimeDownloadFile), timeSettings);
        EXPECT_NE(schemes.find("新方案"), std::string::npos);
        EXPECT_NE(timeSettings.find("\"time\" : \"09:40\""), std::string::npos);
        closeDialog();
    }
}

TEST_F(SchemeDialogSave, AReopenedDialogFindsEverythingAsLeft)
{
    openAndEdit();
    m_dialog->close();
    closeDialog();
    // Without a fresh engine the reopened dialog could show the schemes still in memory, and the
    // test would prove nothing about the files.
    releaseEngine();
    open();
    EXPECT_EQ(combo()->currentText(), u("新方案"));
    EXPECT_EQ(comboItems(), (QStringList{u("old"), u("新方案")}));
    // The rule, its market SZ and the code 000002.
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(box(kTimedDownloadBoxId)->isChecked());
    EXPECT_EQ(timeEdit()->time(), QTime(9, 40));
    EXPECT_TRUE(timeEdit()->isEnabled());
}

TEST_F(SchemeDialogSave, ADialogOutlivingTheEngineNeverBuildsItAgain)
{
    openAndEdit();
    // The engine goes first here, the reverse of the usual order. The unsaved edits are lost with
    // it, and the closing dialog must not create a new engine just to save, which could overwrite
    // the file.
    releaseEngine();
    closeDialog();
    EXPECT_FALSE(DM::CAdvancedSupplementManagerProbe::exists());
    EXPECT_EQ(readConfig(kAdvancedSupplementSolutionFile), kOldSchemes);
}

}  // namespace
