#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <boost/make_shared.hpp>

#include "tests/support/EventWait.h"
#include "tests/support/ItemViewClick.h"
#include "tests/ux/RecordingOwner.h"
#include "ux/CBaseTableColumnCheckBoxDelegate.h"
#include "ux/CHpfItemModel.h"
#include "ux/CHpfTreeTable.h"
#include "ux/CHpfTreeTableData.h"
#include "ux/CHpfTreeTableModel.h"
#include "ux/CStandardHpfTable.h"
#include "ux/EventId.h"

namespace {

using UX::CHpfTreeTableData;
using UX::IBaseHpfTableDataPtr;

boost::shared_ptr<CHpfTreeTableData> row(const char* name)
{
    auto r = boost::make_shared<CHpfTreeTableData>();
    r->setName(QString::fromUtf8(name));
    return r;
}

// Two columns; counts its destructions so ownership can be seen.
class TwoColumns : public UX::CHpfTreeTableModel
{
public:
    explicit TwoColumns(int* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~TwoColumns() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    int getColumnCount() const override { return 2; }
    QString getHeaderText(int column) const override
    {
        return column == 0 ? QStringLiteral("名称") : QStringLiteral("选择");
    }

private:
    int* m_destroyed;
};

// A shown window holding one table, in the event chain of a recording owner.
template <class Table>
struct Window
{
    RecordingOwner owner;
    Table* table = new Table(7, &owner);
    Window()
    {
        owner.resize(400, 300);
        table->resize(400, 300);
        table->setDataModel(new TwoColumns, 0);
    }
    void show()
    {
        owner.show();
        QApplication::processEvents();
    }
    QModelIndex index(const char* key, int column = 0) const
    {
        return table->indexOfKey(QString::fromUtf8(key), column);
    }
    void clickText(const char* key)
    {
        table->scrollTo(index(key));
        const QRect r = table->visualRect(index(key));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
};

QStringList names(const UX::CBaseHpfTable& table)
{
    QStringList out;
    for (int i = 0; IBaseHpfTableDataPtr r = table.getData(i); ++i)
        out << QString::number(r->level()) + QLatin1Char(' ') + r->getText(0, 0);
    return out;
}

TEST(HpfTreeTable, UserSelectionIsTheSelectedRowInDisplayOrder)
{
    Window<UX::CHpfTreeTable> w;
    auto a = row("a");
    a->appendChild(row("a1"));
    a->appendChild(row("a2"));
    ASSERT_TRUE(w.table->updateData(a, true));
    ASSERT_TRUE(w.table->updateData(row("b"), true));
    w.table->expandAll();
    w.show();
    EXPECT_EQ(w.table->selectedRow(), -1);

    struct Click
    {
        const char* key;
        int row;
    };
    for (const Click& c : {Click{"a2", 2}, Click{"b", 3}, Click{"a", 0}, Click{"a1", 1}}) {
        SCOPED_TRACE(c.key);
        w.clickText(c.key);
        ASSERT_EQ(w.table->selectedRow(), c.row);
        EXPECT_EQ(w.table->getData(c.row)->getKey(), QString::fromUtf8(c.key));
    }
    // The selected row leaves: nothing is selected, and nothing points at it.
    ASSERT_TRUE(w.table->removeDataByKey(QStringLiteral("a1"), true));
    EXPECT_EQ(w.table->selectedRow(), -1);
    EXPECT_EQ(names(*w.table), (QStringList{"0 a", "1 a2", "0 b"}));
    EXPECT_EQ(w.table->getData(3), nullptr);
    EXPECT_EQ(w.table->getData(-1), nullptr);
}

TEST(HpfTreeTable, UpdateAndRemoveKeepTheRestInPlace)
{
    Window<UX::CHpfTreeTable> w;
    auto a = row("a");
    a->appendChild(row("a1"));
    w.table->updateData(a, true);
    w.table->updateData(row("b"), true);
    EXPECT_FALSE(w.table->updateData(row("c"), false));  // missing and not to be added

    // The same key again replaces the row where it is, with its new children.
    auto a2 = row("a");
    a2->appendChild(row("x"));
    a2->appendChild(row("y"));
    ASSERT_TRUE(w.table->updateData(a2, true));
    EXPECT_EQ(names(*w.table), (QStringList{"0 a", "1 x", "1 y", "0 b"}));
    EXPECT_EQ(w.table->dataModel()->getDataByKey(QStringLiteral("a1")), nullptr);

    // Without its children, a row's children take its place.
    ASSERT_TRUE(w.table->removeDataByKey(QStringLiteral("a"), false));
    EXPECT_EQ(names(*w.table), (QStringList{"0 x", "0 y", "0 b"}));
    ASSERT_TRUE(w.table->removeDataByKey(QStringLiteral("y"), true));
    EXPECT_EQ(names(*w.table), (QStringList{"0 x", "0 b"}));
    EXPECT_EQ(w.table->model()->rowCount(), 2);
    w.table->clear();
    EXPECT_EQ(w.table->model()->rowCount(), 0);
    EXPECT_EQ(a2->parentData(), nullptr);
}

TEST(HpfTables, TheTableOwnsItsModel)
{
    int destroyed = 0;
    {
        UX::CHpfTreeTable table(0);
        table.setDataModel(new TwoColumns(&destroyed), 0);
        table.updateData(row("a"), true);
        table.setDataModel(new TwoColumns(&destroyed), 0);  // the first goes
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(table.model()->rowCount(), 0);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(HpfTables, FlagsWithoutMovingDraggingAndMultiSelection)
{
    UX::CStandardHpfTable table(0, nullptr, 511);
    EXPECT_EQ(table.menuFlags(), 511);
    table.setTableFlags(table.tableFlags() & ~42);
    EXPECT_FALSE(table.isHeaderHidden());
    EXPECT_FALSE(table.header()->sectionsMovable());
    EXPECT_FALSE(table.dragEnabled());
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(table.alternatingRowColors());
}

// A flat table whose column 1 holds check boxes for rows "0", "1" and none for "2".
struct CheckWindow : Window<UX::CStandardHpfTable>
{
    UX::CBaseTableColumnCheckBoxDelegate* boxes = new UX::CBaseTableColumnCheckBoxDelegate(table);
    CheckWindow()
    {
        table->setColumnDelegate(1, boxes);
        for (const char* key : {"0", "1", "2"})
            table->dataModel()->addData(row(key));
        boxes->setItemChecked(QStringLiteral("0"), true, true);
        boxes->setItemVisible(QStringLiteral("0"), true, true);
        boxes->setItemVisible(QStringLiteral("1"), true, true);
        show();
    }
    QList<DeliveredEvent> toggles() const
    {
        QList<DeliveredEvent> out;
        for (const DeliveredEvent& e : owner.controlEvents()) {
            if (e.event == UX::EVENT_TABLE_CHECKBOX_TOGGLED)
                out << e;
        }
        return out;
    }
};

TEST(HpfTableCheckBoxes, AUserClickTogglesAndDeliversOnce)
{
    CheckWindow w;
    EXPECT_EQ(w.index("0", 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(w.index("1", 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    struct Toggle
    {
        const char* key;
        int value;
    };
    int expected = 0;
    for (const Toggle& t : {Toggle{"1", 1}, Toggle{"0", 0}, Toggle{"1", 0}}) {
        SCOPED_TRACE(t.key);
        ASSERT_TRUE(test::clickCheckIndicator(w.table, w.index(t.key, 1)));
        test::flushEvents();
        const QList<DeliveredEvent> toggles = w.toggles();
        ASSERT_EQ(toggles.size(), ++expected);
        EXPECT_EQ(toggles.last().sender, 1);
        EXPECT_EQ(toggles.last().value, t.value);
        EXPECT_EQ(toggles.last().text, QString::fromUtf8(t.key));
        EXPECT_EQ(w.boxes->itemChecked(QString::fromUtf8(t.key)), t.value == 1);
    }
    // Row "2" shows no box, and clicking its cell toggles nothing.
    EXPECT_FALSE(w.index("2", 1).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(test::clickCheckIndicator(w.table, w.index("2", 1)));
    w.clickText("2");
    EXPECT_EQ(w.toggles().size(), expected);
    EXPECT_FALSE(w.boxes->itemChecked(QStringLiteral("2")));
}

TEST(HpfTableCheckBoxes, SpaceOnTheCurrentCellToggles)
{
    CheckWindow w;
    w.table->setFocus();
    w.table->setCurrentIndex(w.index("1", 1));
    QTest::keyClick(w.table, Qt::Key_Space);
    ASSERT_EQ(w.toggles().size(), 1);
    EXPECT_EQ(w.toggles()[0].value, 1);
    EXPECT_TRUE(w.boxes->itemChecked(QStringLiteral("1")));
}

TEST(HpfTableCheckBoxes, ProgrammaticChangesAreSilentButShown)
{
    CheckWindow w;
    w.boxes->setItemChecked(QStringLiteral("1"), true, true);
    w.boxes->setItemChecked(QStringLiteral("0"), false, false);
    w.boxes->setItemVisible(QStringLiteral("2"), true, true);
    test::flushEvents();
    EXPECT_TRUE(w.toggles().isEmpty());
    EXPECT_EQ(w.index("1", 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(w.index("0", 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(w.index("2", 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Clearing the table forgets the boxes.
    w.table->clear();
    EXPECT_FALSE(w.boxes->itemVisible(QStringLiteral("1")));
    EXPECT_FALSE(w.boxes->itemChecked(QStringLiteral("1")));
}

}  // namespace
