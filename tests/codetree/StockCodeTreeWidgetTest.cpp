#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QStringList>
#include <QTreeView>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/CSuppleDialogTreeItem.h"
#include "client/DataCenter.h"
#include "module/CSuppleDataDialog/CStockCodeTreeWidget.h"
#include "tests/support/ItemViewClick.h"
#include "tests/support/PlatformSeams.h"
#include "tests/support/StockCodeTreeWidgetProbe.h"

#if defined(__SANITIZE_ADDRESS__)
#define MD_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MD_TEST_ASAN 1
#endif
#endif
#ifdef MD_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Under the address sanitizer a freed block stays poisoned while it sits in quarantine,
// so a test can tell that an object it no longer reaches was really deleted. The leak
// checker cannot: it files a lost item with the Qt allocations it is told to ignore.
bool canTellFreed()
{
#ifdef MD_TEST_ASAN
    return true;
#else
    return false;
#endif
}

bool wasFreed(const void* p)
{
#ifdef MD_TEST_ASAN
    return __asan_address_is_poisoned(p) != 0;
#else
    (void)p;
    return false;
#endif
}

using InstrumentList = QVector<std::shared_ptr<mdservice::CInstrumentDetail>>;

// A top-level row as a user reads it: its text, its check state and its children's texts.
struct Row
{
    QString text;
    Qt::CheckState state;
    QStringList children;
    bool operator==(const Row& o) const
    {
        return text == o.text && state == o.state && children == o.children;
    }
};

std::ostream& operator<<(std::ostream& os, const Row& r)
{
    os << r.text.toStdString() << " [" << r.state << "] {"
       << r.children.join(QStringLiteral(", ")).toStdString() << "}";
    return os;
}

std::vector<Row> rowsOf(const QStandardItemModel* model)
{
    std::vector<Row> rows;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QStandardItem* item = model->item(i);
        Row row{item->text(), item->checkState(), {}};
        for (int j = 0; j < item->rowCount(); ++j)
            row.children.append(item->child(j)->text());
        rows.push_back(row);
    }
    return rows;
}

QStringList topTexts(const QStandardItemModel* model)
{
    QStringList texts;
    for (const Row& r : rowsOf(model))
        texts.append(r.text);
    return texts;
}

QStringList keysOf(const InstrumentList& list)
{
    QStringList keys;
    for (const auto& inst : list)
        keys.append(QString::fromStdString(inst->key()));
    return keys;
}

const QString kOther = QStringLiteral("其他");
const QString kFund = QStringLiteral("基金，债券，回购，权证");
const QString kIndex = QStringLiteral("指数");
const QString kStock = QStringLiteral("股票");

class StockCodeTreeWidgetTest : public ::testing::Test
{
protected:
    test::ScopedInstruments m_instruments{{
        test::instrument("SH", "600000", 100003, "浦发银行"),
        test::instrument("SH", "600016", 100003, "民生银行"),
        test::instrument("SZ", "000001", 100003, "平安银行"),
        test::instrument("SH", "000001", 100005, "上证指数"),
        test::instrument("SZ", "399001", 100005, "深证成指"),
        test::instrument("SZ", "159915", 100015, "创业板ETF"),
        test::instrument("SZ", "000002", 0, "无类型"),
        test::instrument("SF", "cu2501", 0, "沪铜2501"),
    }};

    std::unique_ptr<DM::CStockCodeTreeWidget> makeTree(QStringList codes)
    {
        auto tree = std::make_unique<DM::CStockCodeTreeWidget>();
        QList<QString> list = codes;
        tree->setStockCodes(list);
        return tree;
    }

    static InstrumentList storeInstruments(std::initializer_list<const char*> keys)
    {
        InstrumentList list;
        for (const char* key : keys)
            list.append(DM::DataCenter::getInstrument(key));
        return list;
    }
};

struct TreeCase
{
    const char* name;
    QStringList codes;
    std::vector<Row> expected;  // top-level rows in the model's order
};

TEST_F(StockCodeTreeWidgetTest, CodesAreSortedIntoTheFourGroups)
{
    const Qt::CheckState off = Qt::Unchecked;
    const TreeCase cases[] = {
        {"no codes",
         {},
         {{kOther, off, {}}, {kFund, off, {}}, {kIndex, off, {}}, {kStock, off, {}}}},
        {"a stock, an index and a code the store does not know",
         {"SH600000", "SH000001", "XX999"},
         {{kOther, off, {"XX999"}},
          {kFund, off, {}},
          {kIndex, off, {"SH000001 上证指数"}},
          {kStock, off, {"SH600000 浦发银行"}}}},
        {"known instruments of no listed type go with the funds",
         {"SZ000002", "SFcu2501", "SZ159915"},
         {{kOther, off, {}},
          {kFund, off, {"SFcu2501 沪铜2501", "SZ000002 无类型", "SZ159915 创业板ETF"}},
          {kIndex, off, {}},
          {kStock, off, {}}}},
        {"rows sort ascending whatever order the codes come in",
         {"SZ000001", "SH600016", "SH600000", "SZ399001", "SH000001"},
         {{kOther, off, {}},
          {kFund, off, {}},
          {kIndex, off, {"SH000001 上证指数", "SZ399001 深证成指"}},
          {kStock, off, {"SH600000 浦发银行", "SH600016 民生银行", "SZ000001 平安银行"}}}},
        {"a bare code is shown with its market",
         {"600016"},
         {{kOther, off, {}}, {kFund, off, {}}, {kIndex, off, {}},
          {kStock, off, {"SH600016 民生银行"}}}},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tree = makeTree(c.codes);
        EXPECT_EQ(rowsOf(tree->model()), c.expected);
        // The root is no row; its logical children are the four groups in making order.
        const DM::CSuppleDialogTreeItem* root = DM::CStockCodeTreeWidgetProbe(tree.get()).root();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(), QStringLiteral("所有品种"));
        QStringList groups;
        for (const DM::CSuppleDialogTreeItem* g : root->childList())
            groups.append(g->text());
        EXPECT_EQ(groups, (QStringList{kStock, kFund, kIndex, kOther}));
    }
}

TEST_F(StockCodeTreeWidgetTest, EveryRowIsACheckBoxThatCannotBeEdited)
{
    const auto tree = makeTree({"SH600000", "XX999"});
    InstrumentList added = storeInstruments({"SZ000001"});
    tree->addItem(added);
    const Qt::ItemFlags expected(49);
    QStandardItemModel* model = tree->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        const QStandardItem* top = model->item(i);
        EXPECT_EQ(top->flags(), expected) << top->text().toStdString();
        EXPECT_NE(DM::asSuppleItem(const_cast<QStandardItem*>(top)), nullptr);
        for (int j = 0; j < top->rowCount(); ++j)
            EXPECT_EQ(top->child(j)->flags(), expected) << top->child(j)->text().toStdString();
    }
    EXPECT_TRUE(tree->treeView()->isHeaderHidden());
    EXPECT_EQ(tree->objectName(), QStringLiteral("common_ui_widget"));
}

struct AddCase
{
    const char* name;
    QStringList codes;               // shown in the groups
    std::vector<const char*> added;  // keys; nullptr adds a null instrument
    QStringList expectedTop;         // top-level rows after the groups
    QStringList expectedReturned;
};

TEST_F(StockCodeTreeWidgetTest, AddItemAddsCheckedRowsForInstrumentsNotShownYet)
{
    const AddCase cases[] = {
        {"one already shown in a group", {"SH600000"}, {"SH600000"}, {}, {}},
        {"a new one", {"SH600000"}, {"SH600016"}, {"600016 民生银行"}, {"SH600016"}},
        {"the same one twice", {}, {"SH600016", "SH600016"}, {"600016 民生银行"}, {"SH600016"}},
        {"a null one", {}, {nullptr, "SZ000001"}, {"000001 平安银行"}, {"SZ000001"}},
        {"returned in key order",
         {},
         {"SZ000001", "SH600016"},
         {"000001 平安银行", "600016 民生银行"},
         {"SH600016", "SZ000001"}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tree = makeTree(c.codes);
        InstrumentList list;
        for (const char* key : c.added)
            list.append(key ? DM::DataCenter::getInstrument(key) : nullptr);
        tree->addItem(list);

        QStandardItemModel* model = tree->model();
        QStringList top;
        for (int i = 4; i < model->rowCount(); ++i) {
            EXPECT_EQ(model->item(i)->checkState(), Qt::Checked);
            EXPECT_FALSE(model->item(i)->hasChildren());
            top.append(model->item(i)->text());
        }
        EXPECT_EQ(top, c.expectedTop);
        EXPECT_EQ(keysOf(tree->getAddStockDetailList()), c.expectedReturned);
    }
}

TEST_F(StockCodeTreeWidgetTest, AUserUncheckingOneOfTwoAddedRowsLeavesTheOther)
{
    const auto tree = makeTree({"SH600000"});
    tree->resize(300, 400);
    InstrumentList added = storeInstruments({"SH600016", "SZ000001"});
    tree->addItem(added);
    QStandardItemModel* model = tree->model();
    const QList<QStandardItem*> found =
        model->findItems(QStringLiteral("000001 平安银行"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);

    ASSERT_TRUE(test::clickCheckIndicator(tree->treeView(), found.first()->index()));
    EXPECT_EQ(found.first()->checkState(), Qt::Unchecked);
    EXPECT_EQ(keysOf(tree->getAddStockDetailList()), QStringList{"SH600016"});

    tree->checkAll();
    EXPECT_EQ(keysOf(tree->getAddStockDetailList()), (QStringList{"SH600016", "SZ000001"}));
    for (const Row& r : rowsOf(model))
        EXPECT_EQ(r.state, Qt::Checked) << r;
    EXPECT_EQ(DM::CStockCodeTreeWidgetProbe(tree.get()).root()->checkState(), Qt::Checked);
    const QStandardItem* stock = model->findItems(kStock).value(0);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->child(0)->checkState(), Qt::Checked);

    tree->unCheckAll();
    EXPECT_TRUE(tree->getAddStockDetailList().isEmpty());
    EXPECT_EQ(stock->child(0)->checkState(), Qt::Unchecked);
    for (const Row& r : rowsOf(model))
        EXPECT_EQ(r.state, Qt::Unchecked) << r;
}

TEST_F(StockCodeTreeWidgetTest, ADisabledTreeTakesNoClicks)
{
    const auto tree = makeTree({"SH600000"});
    tree->resize(300, 400);
    const QStandardItem* stock = tree->model()->findItems(kStock).value(0);
    ASSERT_NE(stock, nullptr);
    tree->setEnable(false);
    test::clickCheckIndicator(tree->treeView(), stock->index());
    EXPECT_EQ(stock->checkState(), Qt::Unchecked);
    tree->setEnable(true);
    ASSERT_TRUE(test::clickCheckIndicator(tree->treeView(), stock->index()));
    EXPECT_EQ(stock->checkState(), Qt::Checked);

    tree->treeView()->setCurrentIndex(stock->index());
    ASSERT_TRUE(tree->treeView()->selectionModel()->hasSelection());
    tree->clearSelection();
    EXPECT_FALSE(tree->treeView()->selectionModel()->hasSelection());
}

TEST_F(StockCodeTreeWidgetTest, ClearAddItemTakesOnlyTheAddedRows)
{
    const auto tree = makeTree({"SH600000", "XX999"});
    const std::vector<Row> before = rowsOf(tree->model());
    InstrumentList added = storeInstruments({"SZ000001", "SH600016", "SZ399001"});
    tree->addItem(added);
    ASSERT_EQ(tree->model()->rowCount(), 7);

    tree->clearAddItem();
    EXPECT_EQ(rowsOf(tree->model()), before);
    EXPECT_TRUE(tree->getAddStockDetailList().isEmpty());

    // The same instruments can be added again.
    tree->addItem(added);
    EXPECT_EQ(tree->getAddStockDetailList().size(), 3);
}

TEST_F(StockCodeTreeWidgetTest, ReloadWithoutClearAppendsAnotherSetOfGroups)
{
    struct ReloadCase
    {
        int reloads;
        int copies;
    };
    for (const ReloadCase c : {ReloadCase{1, 2}, ReloadCase{2, 3}}) {
        SCOPED_TRACE(c.reloads);
        const auto tree = makeTree({"SH600000", "XX999"});
        InstrumentList added = storeInstruments({"SZ000001"});
        tree->addItem(added);
        for (int i = 0; i < c.reloads; ++i)
            tree->reload();

        QStringList expected;
        for (const QString& group : {kOther, kFund, kIndex, kStock})
            for (int i = 0; i < c.copies; ++i)
                expected.append(group);
        expected.insert(0, QStringLiteral("000001 平安银行"));  // added rows survive, sorted in
        EXPECT_EQ(topTexts(tree->model()), expected);
        for (const QStandardItem* stock : tree->model()->findItems(kStock))
            EXPECT_EQ(stock->rowCount(), 1);

        // Only the newest groups hang from the root; the replaced roots are gone.
        EXPECT_EQ(DM::CStockCodeTreeWidgetProbe(tree.get()).root()->childCount(), 4);
        tree->checkAll();
        int checkedGroups = 0;
        for (const Row& r : rowsOf(tree->model()))
            checkedGroups += r.state == Qt::Checked && r.text != QStringLiteral("000001 平安银行");
        EXPECT_EQ(checkedGroups, 4);
        EXPECT_EQ(tree->getAddStockDetailList().size(), 1);
    }
}

// Run under the address sanitizer too: no freed item is touched and nothing leaks.
TEST_F(StockCodeTreeWidgetTest, ClearThenCheckAllThenDestructionTouchNoFreedItem)
{
    auto tree = makeTree({"SH600000", "SH000001", "XX999"});
    InstrumentList added = storeInstruments({"SZ000001"});
    tree->addItem(added);

    tree->clear();
    EXPECT_EQ(tree->model()->rowCount(), 0);
    EXPECT_EQ(DM::CStockCodeTreeWidgetProbe(tree.get()).root(), nullptr);
    tree->checkAll();
    tree->unCheckAll();
    EXPECT_TRUE(tree->getAddStockDetailList().isEmpty());
    tree->clearAddItem();

    // A tree built again after clear() works as a new one.
    tree->reload();
    EXPECT_EQ(rowsOf(tree->model()).size(), 4u);
    tree->checkAll();
    EXPECT_EQ(tree->model()->findItems(kStock).value(0)->child(0)->checkState(), Qt::Checked);
    tree.reset();
}

TEST_F(StockCodeTreeWidgetTest, EveryOperationThatDropsTheRootFreesIt)
{
    struct DropCase
    {
        const char* name;
        std::function<void(std::unique_ptr<DM::CStockCodeTreeWidget>&)> drop;
        bool replaced;  // a new root takes its place
        bool keepsRows;  // the old groups stay rows of the model
    };
    const DropCase cases[] = {
        {"createTree", [](auto& t) { t->createTree(); }, true, true},
        {"reload", [](auto& t) { t->reload(); }, true, true},
        {"setStockCodes",
         [](auto& t) {
             QList<QString> codes{"SH600016"};
             t->setStockCodes(codes);
         },
         true, false},
        {"clear", [](auto& t) { t->clear(); }, false, false},
        {"destruction", [](auto& t) { t.reset(); }, false, false},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = makeTree({"SH600000"});
        const DM::CSuppleDialogTreeItem* old = DM::CStockCodeTreeWidgetProbe(tree.get()).root();
        ASSERT_NE(old, nullptr);
        // The old groups stay rows until the model is emptied; they must not keep
        // pointing at a root that is gone.
        QStandardItem* oldGroup = tree->model()->item(0);
        c.drop(tree);
        // (The new root may sit at the old one's address: only the freed check tells.)
        if (tree) {
            EXPECT_EQ(DM::CStockCodeTreeWidgetProbe(tree.get()).root() != nullptr, c.replaced);
        }
        if (c.keepsRows) {
            EXPECT_EQ(DM::asSuppleItem(oldGroup)->logicalParent(), nullptr);
        }
        if (canTellFreed()) {
            EXPECT_TRUE(wasFreed(old));
        }
    }
}

TEST_F(StockCodeTreeWidgetTest, SetStockCodesRebuildsFromScratch)
{
    const auto tree = makeTree({"SH600000"});
    InstrumentList added = storeInstruments({"SZ000001"});
    tree->addItem(added);

    QList<QString> codes{"SZ399001", "SH600016"};
    tree->setStockCodes(codes);
    EXPECT_EQ(rowsOf(tree->model()),
              (std::vector<Row>{{kOther, Qt::Unchecked, {}},
                                {kFund, Qt::Unchecked, {}},
                                {kIndex, Qt::Unchecked, {"SZ399001 深证成指"}},
                                {kStock, Qt::Unchecked, {"SH600016 民生银行"}}}));
    EXPECT_TRUE(tree->getAddStockDetailList().isEmpty());
    // The rebuilt groups know their codes again: an instrument shown now is not added,
    // one shown only before is.
    InstrumentList again = storeInstruments({"SH600016", "SH600000"});
    tree->addItem(again);
    EXPECT_EQ(keysOf(tree->getAddStockDetailList()), QStringList{"SH600000"});
}

}  // namespace
