/*
 * Exercises a tree item that keeps a logical child list beside the rows a QStandardItemModel
 * holds. checkable() makes the items and SmallTree links them both ways, so a state set on one
 * item can be followed through checkedAll(), the text lists and propagateCheckState(). A row is
 * owned by its parent item or model, while a logical link owns nothing, so items on the stack or
 * in a unique_ptr can be linked too. Destroying either end of a logical link has to clear the
 * other end.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <memory>

#include "client/CSuppleDialogTreeItem.h"

using DM::CSuppleDialogTreeItem;

namespace {

// Returns an item nobody owns yet: pass it to appendRow() or wrap it in a unique_ptr, or it leaks.
CSuppleDialogTreeItem* checkable(const QString& text, Qt::CheckState state = Qt::Unchecked)
{
    auto* item = new CSuppleDialogTreeItem(text);
    item->setCheckable(true);
    item->setCheckState(state);
    return item;
}

// root -> {a -> {a1, a2}, b}, attached both as rows and as logical children,
// the way the trees of the module build them.
struct SmallTree
{
    // Owns the five items once the constructor has run, because root is its row and the others are
    // rows below root. The raw pointers that follow must not be deleted, and one dangles as soon
    // as its row is removed.
    QStandardItemModel model;
    CSuppleDialogTreeItem* root = checkable("root");
    CSuppleDialogTreeItem* a = checkable("a");
    CSuppleDialogTreeItem* a1 = checkable("a1");
    CSuppleDialogTreeItem* a2 = checkable("a2");
    CSuppleDialogTreeItem* b = checkable("b");

    SmallTree()
    {
        model.appendRow(root);
        attach(root, a);
        attach(a, a1);
        attach(a, a2);
        attach(root, b);
    }
    // appendRow() hands over ownership and appendChild() records the logical link. Without the
    // first the child would leak; without the second the check-state methods would not find it.
    static void attach(CSuppleDialogTreeItem* parent, CSuppleDialogTreeItem* child)
    {
        parent->appendRow(child);
        parent->appendChild(child);
    }
};

}  // namespace

TEST(SuppleDialogTreeItem, ChildListIsOwnAndKeepsOrderWithoutDuplicates)
{
    CSuppleDialogTreeItem parent("p");
    CSuppleDialogTreeItem other("o");
    CSuppleDialogTreeItem c1("c1");
    CSuppleDialogTreeItem c2("c2");
    parent.appendChild(&c1);
    parent.appendChild(&c2);
    parent.appendChild(&c1);  // already there
    parent.appendChild(nullptr);
    parent.appendChild(&parent);
    // Five calls leave two entries: the repeated c1, the null pointer and the parent itself are
    // ignored, and c1 keeps its first position.
    ASSERT_EQ(parent.childCount(), 2);
    EXPECT_EQ(parent.childAt(0), &c1);
    EXPECT_EQ(parent.childAt(1), &c2);
    // An index past the end gives null instead of failing.
    EXPECT_EQ(parent.childAt(2), nullptr);
    EXPECT_EQ(parent.rowCount(), 0) << "the logical list is not the model's rows";

    // Taking a child for another parent moves it.
    other.appendChild(&c1);
    // c1 has one logical parent at a time, so appending it to other also takes it out of this
    // list.
    EXPECT_EQ(parent.childList(), QList<CSuppleDialogTreeItem*>{&c2});
    EXPECT_EQ(c1.logicalParent(), &other);
    parent.removeChild(&c1);  // not its child any more: no effect
    EXPECT_EQ(other.childCount(), 1);
}

TEST(SuppleDialogTreeItem, DeletingEitherSideUnlinksTheOther)
{
    // A child removed from the model leaves its logical parent's list.
    SmallTree tree;
    tree.a->removeRow(1);  // deletes a2
    EXPECT_EQ(tree.a->childList(), QList<CSuppleDialogTreeItem*>{tree.a1});
    // a1 is unchecked, so the list is empty. The call also walks the children after the deletion,
    // which would read freed memory if a2 were still linked.
    EXPECT_EQ(tree.a->checkdList(), QStringList{});

    // A logical root that is no row (owned by a widget) dies before its
    // children, and the children after it: neither may touch freed memory.
    auto root = std::make_unique<CSuppleDialogTreeItem>("root");
    QStandardItemModel model;
    auto* cat = checkable("cat", Qt::Checked);
    model.appendRow(cat);
    root->appendChild(cat);
    // The model keeps cat alive here, so cat's parent pointer has to be cleared, or the next
    // appendChild() would start from a pointer to a freed parent.
    root.reset();
    EXPECT_EQ(cat->logicalParent(), nullptr);
    auto root2 = std::make_unique<CSuppleDialogTreeItem>("root2");
    root2->appendChild(cat);
    // Now the child dies first, while root2 still exists and must drop it from its list.
    model.clear();
    EXPECT_EQ(root2->childCount(), 0);
}

TEST(SuppleDialogTreeItem, CheckedAllAndUncheckedAllReachEveryLogicalDescendant)
{
    SmallTree tree;
    tree.root->checkedAll();
    for (auto* item : {tree.root, tree.a, tree.a1, tree.a2, tree.b})
        EXPECT_EQ(item->checkState(), Qt::Checked) << item->text().toStdString();
    // Starts at a, so a1 and a2 change while root stays Checked above an unchecked branch.
    // Bringing ancestors into line is left to propagateCheckState().
    tree.a->unCheckedAll();
    EXPECT_EQ(tree.a1->checkState(), Qt::Unchecked);
    EXPECT_EQ(tree.a2->checkState(), Qt::Unchecked);
    EXPECT_EQ(tree.b->checkState(), Qt::Checked) << "a sibling is not a descendant";
    EXPECT_EQ(tree.root->checkState(), Qt::Checked) << "no upward propagation here";

    // A row that is no logical child is not reached.
    auto* rowOnly = checkable("row only");
    tree.b->appendRow(rowOnly);
    tree.root->unCheckedAll();
    EXPECT_EQ(rowOnly->checkState(), Qt::Unchecked);
    // This is the telling half: rowOnly began unchecked, so the expectation after unCheckedAll()
    // would hold even if it had been reached.
    tree.root->checkedAll();
    EXPECT_EQ(rowOnly->checkState(), Qt::Unchecked);
}

// checkdList() looks one level down and checkTextList() goes through the whole logical subtree.
// Neither includes the item it is called on.
TEST(SuppleDialogTreeItem, CheckdListHoldsFullyCheckedChildrenAndCheckTextListAllDescendants)
{
    SmallTree tree;
    tree.a1->setCheckState(Qt::Checked);
    tree.a->setCheckState(Qt::PartiallyChecked);
    tree.b->setCheckState(Qt::Checked);
    EXPECT_EQ(tree.root->checkdList(), QStringList{"b"}) << "partly checked children are left out";
    EXPECT_EQ(tree.a->checkdList(), QStringList{"a1"});
    // The partly checked a is left out, but the walk still passes through it and finds a1.
    EXPECT_EQ(tree.root->checkTextList(), (QStringList{"a1", "b"}));
    tree.a2->setCheckState(Qt::Checked);
    tree.a->setCheckState(Qt::Checked);
    // A parent comes before its own children, and siblings keep their list order.
    EXPECT_EQ(tree.root->checkTextList(), (QStringList{"a", "a1", "a2", "b"}));
    EXPECT_EQ(tree.a1->checkdList(), QStringList{});
    EXPECT_EQ(tree.a1->checkTextList(), QStringList{});
}

// The caller sets the item's own state first; propagateCheckState() then adjusts descendants and
// ancestors and returns how many items it changed.
TEST(SuppleDialogTreeItem, PropagationGoesDownUnlessPartlyCheckedAndUpUntilAParentAgrees)
{
    SmallTree tree;
    // Down from the root.
    tree.root->setCheckState(Qt::Checked);
    // Counts a, a1, a2 and b; the starting item is not included.
    EXPECT_EQ(DM::propagateCheckState(tree.root), 4);
    EXPECT_EQ(tree.a2->checkState(), Qt::Checked);

    // One leaf off: its parent and the root become partly checked.
    tree.a1->setCheckState(Qt::Unchecked);
    // a now has one unchecked and one checked child, so it turns partial, and that makes root
    // partial as well.
    DM::propagateCheckState(tree.a1);
    EXPECT_EQ(tree.a->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(tree.root->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(tree.a2->checkState(), Qt::Checked) << "a partly checked parent pushes nothing down";

    // The other leaf off: a agrees with its children again, root stays partial (b checked).
    tree.a2->setCheckState(Qt::Unchecked);
    DM::propagateCheckState(tree.a2);
    EXPECT_EQ(tree.a->checkState(), Qt::Unchecked);
    EXPECT_EQ(tree.root->checkState(), Qt::PartiallyChecked);

    tree.b->setCheckState(Qt::Unchecked);
    DM::propagateCheckState(tree.b);
    EXPECT_EQ(tree.root->checkState(), Qt::Unchecked);
    // b has no children and root already matches its children, so the count is zero.
    EXPECT_EQ(DM::propagateCheckState(tree.b), 0) << "nothing left to change";
    EXPECT_EQ(DM::propagateCheckState(nullptr), 0);
}

TEST(SuppleDialogTreeItem, CombinedStateTable)
{
    struct Case
    {
        std::vector<Qt::CheckState> children;
        Qt::CheckState expected;
    };
    // No children counts as unchecked. One partly checked child is enough for a partial result, as
    // is a mix of checked and unchecked.
    const std::vector<Case> cases = {
        {{}, Qt::Unchecked},
        {{Qt::Checked}, Qt::Checked},
        {{Qt::Checked, Qt::Checked}, Qt::Checked},
        {{Qt::Unchecked, Qt::Unchecked}, Qt::Unchecked},
        {{Qt::Checked, Qt::Unchecked}, Qt::PartiallyChecked},
        {{Qt::PartiallyChecked}, Qt::PartiallyChecked},
        {{Qt::Checked, Qt::PartiallyChecked}, Qt::PartiallyChecked},
    };
    for (const Case& c : cases) {
        // Keeps the items alive while list borrows their pointers, and frees them at the end of
        // the pass.
        std::vector<std::unique_ptr<CSuppleDialogTreeItem>> owned;
        QList<CSuppleDialogTreeItem*> list;
        for (Qt::CheckState s : c.children) {
            owned.emplace_back(checkable("x", s));
            list.append(owned.back().get());
        }
        EXPECT_EQ(DM::combinedCheckState(list), c.expected) << c.children.size();
    }
}

TEST(SuppleDialogTreeItem, ModelsHoldThemAsTheirOwnTypeAndClonesKeepState)
{
    QStandardItemModel model;
    model.appendRow(checkable("x", Qt::Checked));
    model.appendRow(new QStandardItem("plain"));
    auto* found = dynamic_cast<CSuppleDialogTreeItem*>(model.item(0));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(DM::asSuppleItem(model.item(0)), found);
    EXPECT_EQ(DM::asSuppleItem(model.item(1)), nullptr);
    EXPECT_EQ(DM::asSuppleItem(nullptr), nullptr);

    // Sorting and drag copies go through the prototype's clone.
    std::unique_ptr<QStandardItem> copy(found->clone());
    // A clone of the base type would lose the logical list and give null here. The caller owns the
    // clone, hence the unique_ptr.
    auto* copied = DM::asSuppleItem(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), "x");
    EXPECT_EQ(copied->checkState(), Qt::Checked);
    EXPECT_TRUE(copied->isCheckable());
}

TEST(SuppleDialogTreeItem, CheckChangesReachTheModelsItemChangedSignal)
{
    // QSignalSpy stores signal arguments as QVariant values, so the pointer type must be
    // registered before the spy records one.
    qRegisterMetaType<QStandardItem*>("QStandardItem*");
    SmallTree tree;
    // Created after the tree is built, so signals from its construction are not counted.
    QSignalSpy spy(&tree.model, &QStandardItemModel::itemChanged);
    tree.root->checkedAll();
    // One signal for each of root, a, a1, a2 and b.
    EXPECT_EQ(spy.count(), 5);
    tree.root->checkedAll();
    EXPECT_EQ(spy.count(), 5) << "setting a state an item already has reports nothing";
}
