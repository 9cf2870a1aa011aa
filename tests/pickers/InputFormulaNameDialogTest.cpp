/*
 * Tests the modal dialog that asks for a name, both as a user works it and as a test script
 * answers it. For the user's side, runAsUser() queues the actions and enters the dialog's own
 * loop, so clicks and keys arrive while exec() is running. For the scripted side, a script object
 * that is alive makes exec() return at once with a queued answer and records the call. In both
 * cases exec() gives 1 for confirm and 0 for cancel, and getText() gives the text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <functional>

#include "client/CInputFormulaNameDialog.h"
#include "tests/support/EventWait.h"
#include "ux/CLineEdit.h"
#include "ux/CPushButton.h"

using DM::CInputFormulaNameDialog;

namespace {

// Runs the dialog modally while `user` acts on it from inside the loop.
int runAsUser(CInputFormulaNameDialog& dialog, std::function<void(CInputFormulaNameDialog&)> user)
{
    // Queued before exec(), because exec() blocks until the dialog ends; the timer fires once its
    // loop is running. The user's action must end the dialog, or exec() never returns.
    QTimer::singleShot(0, &dialog, [&dialog, user] {
        EXPECT_TRUE(test::waitUntil(
            [&dialog] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
        user(dialog);
    });
    return dialog.exec();
}

// Gives null when no button has the id, so check the result before using it.
UX::CPushButton* button(CInputFormulaNameDialog& dialog, int id)
{
    for (auto* b : dialog.findChildren<UX::CPushButton*>()) {
        if (b->id() == id)
            return b;
    }
    return nullptr;
}

}  // namespace

TEST(InputFormulaNameDialog, ShowsPromptAndSelectedProposal)
{
    CInputFormulaNameDialog dialog("请输入方案名", "新建方案2", nullptr);
    EXPECT_EQ(dialog.prompt(), "请输入方案名");
    EXPECT_EQ(dialog.getText(), "新建方案2");
    EXPECT_EQ(dialog.nameEdit()->selectedText(), "新建方案2");
    ASSERT_NE(button(dialog, CInputFormulaNameDialog::OK_BUTTON_ID), nullptr);
    EXPECT_EQ(button(dialog, CInputFormulaNameDialog::OK_BUTTON_ID)->text(), "确定");
    EXPECT_EQ(button(dialog, CInputFormulaNameDialog::CANCEL_BUTTON_ID)->text(), "取消");
}

TEST(InputFormulaNameDialog, UserEndsTheDialogEachWay)
{
    struct Case
    {
        const char* name;
        std::function<void(CInputFormulaNameDialog&)> finish;
        int expected;
    };
    const std::vector<Case> cases = {
        {"ok button",
         [](CInputFormulaNameDialog& d) {
             QTest::mouseClick(button(d, CInputFormulaNameDialog::OK_BUTTON_ID), Qt::LeftButton);
         },
         1},
        {"enter key",
         [](CInputFormulaNameDialog& d) { QTest::keyClick(d.nameEdit(), Qt::Key_Return); }, 1},
        {"cancel button",
         [](CInputFormulaNameDialog& d) {
             QTest::mouseClick(button(d, CInputFormulaNameDialog::CANCEL_BUTTON_ID),
                               Qt::LeftButton);
         },
         0},
        {"escape key",
         [](CInputFormulaNameDialog& d) { QTest::keyClick(d.nameEdit(), Qt::Key_Escape); }, 0},
        {"frame close button",
         [](CInputFormulaNameDialog& d) { QTest::mouseClick(d.closeButton(), Qt::LeftButton); }, 0},
    };
    for (const Case& c : cases) {
        CInputFormulaNameDialog dialog("请输入方案名", "新建方案1", nullptr);
        // Capturing the case by reference is fine, as the dialog has ended before the loop moves
        // on.
        const int result = runAsUser(dialog, [&c](CInputFormulaNameDialog& d) {
            // Typing (through the input method, as Chinese is typed)
            // replaces the selected proposal.
            QInputMethodEvent typed;
            // The outer spaces are there to show that the dialog does not trim the text.
            typed.setCommitString(QStringLiteral(" 日线 "));
            QApplication::sendEvent(d.nameEdit(), &typed);
            c.finish(d);
        });
        EXPECT_EQ(result, c.expected) << c.name;
        // Holds for the cancelled cases too: the typed text stays readable, so callers have to
        // look at the result first.
        EXPECT_EQ(dialog.getText(), " 日线 ") << c.name << ": the text is handed back untrimmed";
    }
}

TEST(InputFormulaNameDialog, ScriptAnswersWithoutShowingAndRecords)
{
    DM::CInputFormulaNameScript outer;
    outer.pushConfirm("方案A");
    {
        // Scripts nest. While this one lives it takes the calls, and when its block ends the outer
        // one answers again.
        DM::CInputFormulaNameScript inner;
        inner.pushConfirmProposal();
        inner.pushCancel();
        CInputFormulaNameDialog first("请输入方案名", "新建方案1", nullptr);
        EXPECT_EQ(first.exec(), 1);
        EXPECT_EQ(first.getText(), "新建方案1");
        EXPECT_FALSE(first.isVisible());
        CInputFormulaNameDialog second("请输入方案名", "新建方案2", nullptr);
        EXPECT_EQ(second.exec(), 0);
        CInputFormulaNameDialog third("请输入方案名", "新建方案3", nullptr);
        EXPECT_EQ(third.exec(), 0) << "an empty script cancels";
        // The third call had no queued answer but is recorded all the same.
        ASSERT_EQ(inner.records().size(), 3);
        EXPECT_EQ(inner.records().at(1).proposal, "新建方案2");
        EXPECT_EQ(inner.records().at(1).result, 0);
        EXPECT_TRUE(outer.records().isEmpty()) << "the innermost script answers";
    }
    // The outer script's answer is still queued, untouched by the three calls above.
    CInputFormulaNameDialog dialog("请输入方案名", "新建方案1", nullptr);
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(dialog.getText(), "方案A");
    EXPECT_EQ(dialog.result(), 1);
    ASSERT_EQ(outer.records().size(), 1);
    EXPECT_EQ(outer.records().at(0).prompt, "请输入方案名");
}
