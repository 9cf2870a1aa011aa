/*
 * Drives the dialog's editing buttons and checks their effect on the engine's schemes, the combo
 * box, the table and the message boxes. Answers for the name dialog and the rule editor are queued
 * before the click that opens them, since the click does not return until the dialog is done.
 * Rules are merged by their key, and deleting table rows takes the matching entries out of the
 * rule; a rule left without entries leaves the scheme too.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "client/CInputFormulaNameDialog.h"
#include "module/core/SchemeFiles.h"
#include "tests/schemedialog/SchemeDialogFixture.h"
#include "ux/CMessageBox.h"
#include "tests/support/QtTexts.h"

namespace {

using test::textSet;
using test::u;

using namespace DM;

class SchemeDialogEditing : public test::SchemeDialogFixture
{
protected:
    // One K-line rule with a sector, an SH selection of a category and a code, and SZ with
    // one code.
    void openWithOneRule()
    {
        CAdvancedRequestParam r;
        r.sectors = {u("上证50")};
        r.marketList = {{u("SH"), textSet({"股票", "600000"})}, {u("SZ"), textSet({"000002"})}};
        addScheme(u("s"), {r});
        open();
    }

    static QString ruleKey() { return u("K线数据(日线数据)"); }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& b : m_boxes.boxes())
            texts << b.title + QLatin1Char('/') + b.text;
        return texts;
    }

    // Records message boxes instead of letting them block the test. The list grows over the whole
    // test, so comparing it with one entry also proves that earlier steps raised none.
    UX::CMessageBoxRecorder m_boxes;
};

TEST_F(SchemeDialogEditing, NewSchemesAreProposedNamedAndShown)
{
    // Numbers 1 and 3 are taken, so the proposal must fill the gap with 2 and not continue with 4.
    addScheme(u("新建方案1"), {});
    addScheme(u("新建方案3"), {});
    open();
    DM::CInputFormulaNameScript names;
    names.pushConfirmProposal();
    click(kAddSchemeButtonId);
    ASSERT_EQ(names.records().size(), 1);
    EXPECT_EQ(names.records()[0].prompt, u("请输入方案名"));
    EXPECT_EQ(names.records()[0].proposal, u("新建方案2"));
    EXPECT_EQ(combo()->currentText(), u("新建方案2"));
    EXPECT_TRUE(engine()->m_solutions.contains(u("新建方案2")));
    EXPECT_EQ(settings().value(u("solutionName")), u("新建方案2"));

    // A typed name is trimmed.
    names.pushConfirm(u("  日线  "));
    click(kAddSchemeButtonId);
    EXPECT_EQ(combo()->currentText(), u("日线"));
    // The list is in name order: 新 sorts before 日, so the scheme added last also stands last here.
    EXPECT_EQ(comboItems(), (QStringList{u("新建方案1"), u("新建方案2"), u("新建方案3"),
                                         u("日线")}));
}

TEST_F(SchemeDialogEditing, ExistingBlankAndCancelledNamesAddNothing)
{
    CAdvancedRequestParam r;
    r.marketList = {{u("SH"), {}}};
    addScheme(u("a"), {r});
    addScheme(u("b"), {});
    open();
    ASSERT_EQ(combo()->currentText(), u("a"));
    DM::CInputFormulaNameScript names;

    // An existing name selects that scheme and changes nothing else.
    names.pushConfirm(u("b"));
    click(kAddSchemeButtonId);
    EXPECT_EQ(combo()->currentText(), u("b"));
    EXPECT_EQ(engine()->m_solutions.size(), 2);

    combo()->setCurrentIndex(0);
    // Taken after the selection is back on a, so that a blank or cancelled name can be seen to
    // change neither the schemes nor the choice.
    const AdvancedSolutions before = engine()->m_solutions;
    for (const char* typed : {"", "   ", "\t\n"}) {
        names.pushConfirm(u(typed));
        click(kAddSchemeButtonId);
        EXPECT_EQ(engine()->m_solutions, before) << "blank: [" << typed << "]";
        EXPECT_EQ(comboItems(), (QStringList{u("a"), u("b")}));
        EXPECT_EQ(combo()->currentText(), u("a"));
    }
    names.pushCancel();
    click(kAddSchemeButtonId);
    EXPECT_EQ(engine()->m_solutions, before);
    EXPECT_TRUE(m_boxes.boxes().isEmpty());
}

TEST_F(SchemeDialogEditing, DeletingASchemeAlsoDropsItFromTheStartUpSchemes)
{
    addScheme(u("a"), {});
    addScheme(u("b"), {});
    // operator[] inserts an empty entry for a missing key, which is enough to make both schemes
    // start-up schemes.
    engine()->m_startUpSolutions[u("a")];
    engine()->m_startUpSolutions[u("b")];
    open();
    ASSERT_EQ(combo()->currentText(), u("a"));
    click(kRemoveSchemeButtonId);
    EXPECT_EQ(engine()->m_solutions.keys(), QList<QString>{u("b")});
    EXPECT_EQ(engine()->m_startUpSolutions.keys(), QList<QString>{u("b")});
    EXPECT_EQ(combo()->currentText(), u("b"));
    EXPECT_EQ(settings().value(u("solutionName")), u("b"));

    // The start-up file is written with the next save.
    engine()->saveData();
    EXPECT_EQ(readConfig(kAdvancedDefaultStartUpDownloadFile),
              R"({ "name" : "b", "datas" : [] })");

    click(kRemoveSchemeButtonId);
    EXPECT_TRUE(comboItems().isEmpty());
    // The second click removed b, the last scheme, so this third one finds nothing to delete and
    // asks for a scheme. The single box also shows that the two deletions went through without a
    // question.
    click(kRemoveSchemeButtonId);
    EXPECT_EQ(boxTexts(), QStringList{u("提示/请选择方案")});
}

TEST_F(SchemeDialogEditing, RulesComeFromTheEditorAndMergeByKey)
{
    addScheme(u("s"), {});
    open();
    confirmAllInEditor();
    click(kAddRuleButtonId);
    ASSERT_EQ(scheme(u("s")).keys(), QList<QString>{ruleKey()});
    ASSERT_FALSE(rows().isEmpty());
    // The row ends in 最近一天, the range taken from the editor, where rules built directly in these
    // tests show 全部.
    EXPECT_EQ(rows()[0], u("K线数据(日线数据) | K线数据|日线数据|最近一天"));
    EXPECT_TRUE(m_boxes.boxes().isEmpty());

    // The same choice again adds nothing to the rule of its key.
    const AdvancedSolution before = scheme(u("s"));
    const QStringList shown = rows();
    confirmAllInEditor();
    click(kAddRuleButtonId);
    EXPECT_EQ(boxTexts(), QStringList{u("提示/已存在同类型数据")});
    EXPECT_EQ(scheme(u("s")), before);
    EXPECT_EQ(rows(), shown);
}

TEST_F(SchemeDialogEditing, AddingARuleNeedsAScheme)
{
    open();
    click(kAddRuleButtonId);
    EXPECT_EQ(boxTexts(), QStringList{u("提示/请选择方案")});
    // The check for a scheme comes before the editor is opened, so no modal window may be left
    // waiting.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SchemeDialogEditing, DeletingARowRemovesWhatItShows)
{
    struct Case
    {
        const char* what;
        const char* row;
        int level;
        bool ruleStays;
        QMap<QString, QSet<QString>> selection;
        QList<QString> sectors;
    };
    const QList<QString> sector{u("上证50")};
    // Deleting the SH market row drops both of its entries at once, while deleting 股票 keeps
    // 600000. SZ holds just 000002, so deleting that code removes SZ from the selection as well,
    // leaving no empty set behind. The sector row touches only the sectors. For the rule row the
    // last two fields are not compared, because the rule is gone.
    const Case cases[] = {
        {"the rule row", "K线数据(日线数据)", 0, false, {}, {}},
        {"the SH market row", "上海证券交易所", 1, true, {{u("SZ"), textSet({"000002"})}}, sector},
        {"the 股票 row", "股票", 2, true,
         {{u("SH"), textSet({"600000"})}, {u("SZ"), textSet({"000002"})}}, sector},
        {"a code row", "000002", 2, true, {{u("SH"), textSet({"股票", "600000"})}}, sector},
        {"the sector row", "上证50", 1, true,
         {{u("SH"), textSet({"股票", "600000"})}, {u("SZ"), textSet({"000002"})}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine lives on between the cases, so what the last case deleted is cleared away
        // before the rule is added again.
        engine()->m_solutions.clear();
        openWithOneRule();
        const int shown = rows().size();
        ASSERT_TRUE(selectRow(u(c.row), c.level));
        click(kRemoveRowButtonId);
        // A const reference, so that the operator[] below reads the rule and cannot insert an
        // empty one.
        const AdvancedSolution& s = scheme(u("s"));
        ASSERT_EQ(s.contains(ruleKey()), c.ruleStays);
        if (c.ruleStays) {
            EXPECT_EQ(s[ruleKey()].marketList, c.selection);
            EXPECT_EQ(s[ruleKey()].sectors, c.sectors);
        }
        // The row leaves the table with its children; nothing else does.
        for (const QString& line : rows())
            EXPECT_FALSE(line.trimmed().startsWith(u(c.row) + u(" |"))) << line.toStdString();
        EXPECT_LT(rows().size(), shown);
        closeDialog();
    }
}

TEST_F(SchemeDialogEditing, TheLastEntryOfARuleTakesTheRuleButNotItsRowYet)
{
    CAdvancedRequestParam r;
    r.marketList = {{u("SZ"), textSet({"000002"})}};
    addScheme(u("s"), {r});
    open();
    ASSERT_TRUE(selectRow(u("000002"), 2));
    click(kRemoveRowButtonId);
    EXPECT_TRUE(scheme(u("s")).isEmpty());
    // Removing the code's row leaves the two rows above it on screen, although the rule they show
    // is no longer in the scheme.
    EXPECT_EQ(rows(), (QStringList{u("K线数据(日线数据) | K线数据|日线数据|全部"),
                                   u("  深圳证券交易所 | 日线数据|全部")}));
    // Nothing selected: nothing happens.
    table()->clearSelection();
    click(kRemoveRowButtonId);
    EXPECT_EQ(rows().size(), 2);
    // The refresh rebuilds the table from the scheme, and only now do the stale rows go.
    m_dialog->updateSolutionCombox(QString());
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(SchemeDialogEditing, ClearingEmptiesTheSchemeButKeepsIt)
{
    openWithOneRule();
    click(kClearSchemeButtonId);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(engine()->m_solutions.contains(u("s")));
    EXPECT_TRUE(scheme(u("s")).isEmpty());
    EXPECT_TRUE(m_boxes.boxes().isEmpty());
}

}  // namespace
