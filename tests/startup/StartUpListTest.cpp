/*
 * Tests the list in which the user ticks the schemes to download at start-up. The rows come from
 * the engine's schemes and the ticks from its start-up schemes; a click copies a scheme into the
 * second map or removes it, and saves the start-up file. Rows are addressed by keys that change
 * with each refresh, so the helpers look a key up by scheme name when it is needed. The file is
 * deleted before a step whose saving is under test, which turns its existence into proof of a
 * save.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "module/CStartUpDownloadData.h"
#include "module/CStartUpDownloadDataWidget.h"
#include "module/core/SupplementMsgType.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ItemViewClick.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StartUpDownloadDataWidgetProbe.h"
#include "ux/CBaseTableColumnCheckBoxDelegate.h"
#include "ux/CHpfItemModel.h"
#include "ux/CMessageBox.h"
#include "ux/CStandardHpfTable.h"
#include "ux/CUiResource.h"
#include "ux/EventId.h"

namespace {

// The names differ in their last letter, so A sorts before B and is the first row.
const QString kA = QStringLiteral("方案A");
const QString kB = QStringLiteral("方案B");

// Two schemes A and B, B a start-up scheme, and the list over them in a shown window.
class StartUpList : public test::EngineFixture
{
protected:
    StartUpList()
    {
        addScheme(kA, {rule(DM::ADVANCED_DATA_KLINE)});
        addScheme(kB, {rule(DM::ADVANCED_DATA_TICK, 0)});
        engine()->m_startUpSolutions.insert(kB, engine()->m_solutions.value(kB));
        // The tests read the file's existence as a sign of a save, so none may be there at the
        // start.
        QFile::remove(startUpFile());
    }

    DM::CStartUpDownloadDataWidget* makeList()
    {
        m_list = std::make_unique<DM::CStartUpDownloadDataWidget>();
        m_list->resize(400, 300);
        m_list->show();
        // Handles the pending show and layout events, so that the check boxes have their places
        // before a test clicks them.
        QApplication::processEvents();
        return m_list.get();
    }

    DM::CStartUpDownloadDataWidgetProbe probe() const
    {
        return DM::CStartUpDownloadDataWidgetProbe(m_list.get());
    }
    UX::CStandardHpfTable* table() const { return probe().table(); }
    UX::CBaseTableColumnCheckBoxDelegate* boxes() const
    {
        // The result is null if the column has another delegate; the tests use it unchecked.
        return dynamic_cast<UX::CBaseTableColumnCheckBoxDelegate*>(table()->columnDelegate(1));
    }
    // The row showing a scheme, or null.
    UX::IBaseHpfTableDataPtr rowOf(const QString& name) const
    {
        // The row is declared in the loop's condition, so the loop ends at the first index without
        // data and needs no row count.
        for (int i = 0; UX::IBaseHpfTableDataPtr r = table()->getData(i); ++i) {
            if (r->getText(0, 0) == name)
                return r;
        }
        return nullptr;
    }
    QString keyOf(const QString& name) const
    {
        const UX::IBaseHpfTableDataPtr r = rowOf(name);
        // An unknown scheme gives an empty key instead of a null dereference.
        return r ? r->getKey() : QString();
    }
    bool clickBox(const QString& name)
    {
        // Clicks the indicator as a user would, so the event passes through the view and its
        // delegate. Other tests call handleEvent directly to send what a click could not.
        return test::clickCheckIndicator(table(), table()->indexOfKey(keyOf(name), 1));
    }
    QStringList shownNames() const
    {
        QStringList out;
        for (int i = 0; UX::IBaseHpfTableDataPtr r = table()->getData(i); ++i)
            out << r->getText(0, 0);
        return out;
    }
    QString startUpFile() const
    {
        return m_dirs.configDir() + QDir::separator() +
               QStringLiteral("advancedDefaultStartUpDownload.txt");
    }
    QString fileText() const
    {
        QFile f(startUpFile());
        // A file that cannot be opened reads as empty, so a test that expects a name to be absent
        // must also check that the file exists.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // A member of the derived fixture, so it is destroyed before the base fixture and its members.
    std::unique_ptr<DM::CStartUpDownloadDataWidget> m_list;
};

TEST_F(StartUpList, RowsShowTheSchemesWithTheirStartUpBoxesOnAlternatingColours)
{
    makeList();
    ASSERT_EQ(shownNames(), (QStringList{kA, kB}));
    const QAbstractItemModel* m = table()->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("方案名称"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("启动下载"));
    const QModelIndex a = table()->indexOfKey(keyOf(kA), 1);
    const QModelIndex b = table()->indexOfKey(keyOf(kB), 1);
    EXPECT_EQ(a.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(b.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(a.data(Qt::BackgroundRole).value<QColor>(),
              UX::CUiResource::getColor(QStringLiteral("clr_table_background")));
    // B is the second row and so gets the second background colour.
    EXPECT_EQ(b.data(Qt::BackgroundRole).value<QColor>(),
              UX::CUiResource::getColor(QStringLiteral("clr_table_background2")));
    EXPECT_FALSE(QFile::exists(startUpFile()));  // showing saves nothing
}

TEST_F(StartUpList, NoSchemeNoRow)
{
    // The schemes are cleared while the start-up map still holds B, which must not produce a row
    // by itself.
    engine()->m_solutions.clear();
    makeList();
    EXPECT_EQ(table()->getData(0), nullptr);
}

TEST_F(StartUpList, AUserClickCopiesOrRemovesTheSchemeAndSaves)
{
    makeList();
    struct Click
    {
        QString name;
        bool startUpAfter;
    };
    // Each scheme is switched both ways: A on and then off, B off and then on. The order also
    // covers an empty start-up map, after A goes off and before B comes back.
    for (const Click& c : {Click{kA, true}, Click{kB, false}, Click{kA, false}, Click{kB, true}}) {
        SCOPED_TRACE(c.name.toStdString());
        QFile::remove(startUpFile());
        ASSERT_TRUE(clickBox(c.name));
        EXPECT_EQ(boxes()->itemChecked(keyOf(c.name)), c.startUpAfter);
        EXPECT_EQ(engine()->m_startUpSolutions.contains(c.name), c.startUpAfter);
        if (c.startUpAfter) {
            // The start-up entry must carry the scheme's rules, not just its name.
            EXPECT_EQ(engine()->m_startUpSolutions.value(c.name), engine()->m_solutions.value(c.name));
        }
        ASSERT_TRUE(QFile::exists(startUpFile()));
        EXPECT_EQ(fileText().contains(c.name), c.startUpAfter);
    }
    // Ticking changes the start-up map alone; the schemes themselves stay.
    EXPECT_EQ(engine()->m_solutions.keys(), (QList<QString>{kA, kB}));
}

TEST_F(StartUpList, ATogglesThatChangesNothingStillSaves)
{
    makeList();
    struct Case
    {
        QString name;
        bool checked;  // the box's state the toggle reports
    };
    // B is already a start-up scheme and A is not, so both toggles report what the map already
    // holds.
    for (const Case& c : {Case{kB, true}, Case{kA, false}}) {
        SCOPED_TRACE(c.name.toStdString());
        QFile::remove(startUpFile());
        const auto before = engine()->m_startUpSolutions;
        // The handler is called directly, so the delegate's state is set by hand to agree with the
        // reported one.
        boxes()->setItemChecked(keyOf(c.name), c.checked, true);
        EXPECT_TRUE(probe().handleEvent(UX::EVENT_TABLE_CHECKBOX_TOGGLED,
                                        DM::CStartUpDownloadDataWidget::ID_START_UP_COLUMN,
                                        c.checked, keyOf(c.name)));
        EXPECT_EQ(engine()->m_startUpSolutions, before);
        EXPECT_TRUE(QFile::exists(startUpFile()));
    }
}

TEST_F(StartUpList, OtherSendersAndUnknownKeysLeaveTheFileAlone)
{
    makeList();
    const auto before = engine()->m_startUpSolutions;
    struct Case
    {
        int sender;
        QString key;
    };
    const int column = DM::CStartUpDownloadDataWidget::ID_START_UP_COLUMN;
    // The first two cases have a valid key but the wrong sender, the last two the right sender but
    // a key without a row. Each event still counts as consumed.
    for (const Case& c : {Case{DM::CStartUpDownloadDataWidget::ID_TABLE, keyOf(kA)},
                          Case{2, keyOf(kA)}, Case{column, QStringLiteral("99999999")},
                          Case{column, QString()}}) {
        // A is ticked in the delegate but is not a start-up scheme. If one of these events were
        // acted on, A would turn up in the map and the comparison below would fail.
        boxes()->setItemChecked(keyOf(kA), true, false);
        EXPECT_TRUE(probe().handleEvent(UX::EVENT_TABLE_CHECKBOX_TOGGLED, c.sender, 1, c.key));
    }
    EXPECT_EQ(engine()->m_startUpSolutions, before);
    EXPECT_FALSE(QFile::exists(startUpFile()));
}

TEST_F(StartUpList, TheCopyIsTakenWhenTheBoxIsChecked)
{
    makeList();
    ASSERT_TRUE(clickBox(kA));
    const auto copy = engine()->m_startUpSolutions.value(kA);
    // Replaces A's rules in the engine. The start-up copy was taken at the click and must keep the
    // old ones.
    addScheme(kA, {rule(DM::ADVANCED_DATA_TICK, 0)});
    engine()->m_solutions.remove(kB);
    EXPECT_EQ(engine()->m_startUpSolutions.value(kA), copy);
    // B was removed from the schemes, yet its start-up copy lives on; removing from the map
    // directly does not touch the other one.
    EXPECT_TRUE(engine()->m_startUpSolutions.contains(kB));
}

TEST_F(StartUpList, AToggleForADeletedSchemeRecreatesNothingAndRefreshesTheList)
{
    makeList();
    const QString oldKey = keyOf(kA);
    engine()->m_solutions.remove(kA);  // deleted in the scheme dialog meanwhile
    const auto before = engine()->m_startUpSolutions;
    // The row for A is still on screen and can be clicked, because the list does not follow
    // changes made in the engine.
    ASSERT_TRUE(clickBox(kA));
    EXPECT_FALSE(engine()->m_solutions.contains(kA));
    EXPECT_EQ(engine()->m_startUpSolutions, before);
    EXPECT_FALSE(QFile::exists(startUpFile()));
    EXPECT_EQ(shownNames(), (QStringList{kB}));
    // The refresh gave new keys, and B's may not be the one A had; otherwise a late event for A
    // would act on B.
    EXPECT_NE(keyOf(kB), oldKey);
}

TEST_F(StartUpList, AFailedSaveIsLoggedAndTheBoxShowsWhatTheFileHolds)
{
    makeList();
    ASSERT_TRUE(QDir().mkpath(startUpFile()));  // a folder where the file goes: no write
    test::LogCapture log;
    ASSERT_TRUE(clickBox(kA));
    // The tick is taken back when the save fails, and so is the change to the map. B shows the
    // other direction: a failed removal leaves it ticked and in the map.
    EXPECT_FALSE(boxes()->itemChecked(keyOf(kA)));
    EXPECT_FALSE(engine()->m_startUpSolutions.contains(kA));
    ASSERT_TRUE(clickBox(kB));
    EXPECT_TRUE(boxes()->itemChecked(keyOf(kB)));
    EXPECT_TRUE(engine()->m_startUpSolutions.contains(kB));
    // One entry for each of the two failed clicks.
    EXPECT_EQ(log.messages(40000).size(), 2u);
}

TEST_F(StartUpList, RefreshingGivesNewKeysAndStatesFromTheStartUpSchemes)
{
    makeList();
    const QStringList first{keyOf(kA), keyOf(kB)};
    // The two schemes swap roles directly in the engine, so the boxes can be right only if the
    // refresh reads the start-up map again.
    engine()->m_startUpSolutions.remove(kB);
    engine()->m_startUpSolutions.insert(kA, engine()->m_solutions.value(kA));
    m_list->updateTableShowBySolution();
    const QStringList second{keyOf(kA), keyOf(kB)};
    // A reused key would let an event from before the refresh reach one of the new rows.
    for (const QString& k : second)
        EXPECT_FALSE(first.contains(k)) << k.toStdString();
    EXPECT_NE(second[0], second[1]);
    EXPECT_TRUE(boxes()->itemChecked(second[0]));
    EXPECT_FALSE(boxes()->itemChecked(second[1]));
    EXPECT_FALSE(boxes()->itemVisible(first[0]));  // the old rows' boxes are forgotten
}

TEST_F(StartUpList, FinishAndErrorMessagesShowABoxProgressNothing)
{
    makeList();
    struct Case
    {
        int type;
        QString text1;
        bool box;
        UX::CMessageBoxRecord::Kind kind;
        QString title;
        QString text;
    };
    // The finish case sends x but expects 下载完成, so its text is the list's own; the error case
    // shows the text it was sent. The last row stands for a type the list does not handle.
    const Case cases[] = {
        {DM::SUPPLEMENT_MSG_PROGRESS, QStringLiteral("x"), false, {}, {}, {}},
        {DM::SUPPLEMENT_MSG_FINISHED, QStringLiteral("x"), true, UX::CMessageBoxRecord::Information,
         QStringLiteral("提示"), QStringLiteral("下载完成")},
        {DM::SUPPLEMENT_MSG_ERROR, QStringLiteral("下载错误"), true, UX::CMessageBoxRecord::Warning,
         QStringLiteral("错误"), QStringLiteral("下载错误")},
        {7, QStringLiteral("x"), false, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new recorder for each case, so the box count starts at zero.
        UX::CMessageBoxRecorder boxes;
        emit engine()->sigSendSupplementMsg(c.type, 3, 10, c.text1, QStringLiteral("t2"));
        // Delivers what the signal may have queued, so that a late box is counted as well.
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(boxes.boxes().size(), c.box ? 1 : 0);
        if (!c.box)
            continue;
        EXPECT_EQ(boxes.boxes()[0].kind, c.kind);
        EXPECT_EQ(boxes.boxes()[0].title, c.title);
        EXPECT_EQ(boxes.boxes()[0].text, c.text);
        EXPECT_EQ(boxes.boxes()[0].buttons, QMessageBox::Ok);
        // The list is the box's parent, so the box belongs to its window.
        EXPECT_EQ(boxes.boxes()[0].parent, m_list.get());
    }
    // A message after the list is gone reaches nobody.
    m_list.reset();
    // The recorder is in place before the signal, so a box raised for the destroyed list would be
    // seen.
    UX::CMessageBoxRecorder boxes;
    emit engine()->sigSendSupplementMsg(DM::SUPPLEMENT_MSG_FINISHED, 0, 0, QString(), QString());
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
