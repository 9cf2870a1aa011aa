/*
 * Checks how DM::applyTriStateCheck carries a check state through a tree of checkable items, down
 * to descendants and up to ancestors. The fixture connects the model's itemChanged signal to the
 * helper, so one setCheckState in a test sets off the whole propagation, and states() then reads
 * the result. A tree outside a model emits no such signal, so there the test has to call the
 * helper itself after each change.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include "client/CSuppleDialogTreeItem.h"
#include "module/TriStateCheck.h"

using DM::CSuppleDialogTreeItem;

namespace {

CSuppleDialogTreeItem* node(const QString& text, CSuppleDialogTreeItem* parent = nullptr)
{
    auto* item = new CSuppleDialogTreeItem(text);
    item->setCheckable(true);
    // setFlags replaces the whole set, including the flag setCheckable just added, so the value
    // has to carry the user-checkable bit itself.
    item->setFlags(Qt::ItemFlags(49));
    item->setCheckState(Qt::Unchecked);
    if (parent) {
        // Both links are needed: appendRow makes the Qt row and passes ownership to the parent,
        // while appendChild fills the item's own list of logical children.
        parent->appendRow(item);
        parent->appendChild(item);
    }
    return item;
}

// root - a - (a1, a2), root - b: a model wired the way the widgets wire theirs.
class TriStateCheck : public ::testing::Test
{
protected:
    TriStateCheck()
    {
        root = node(QStringLiteral("root"));
        a = node(QStringLiteral("a"), root);
        a1 = node(QStringLiteral("a1"), a);
        a2 = node(QStringLiteral("a2"), a);
        b = node(QStringLiteral("b"), root);
        // The model takes ownership of root and everything below it. Connecting after the tree is
        // built keeps the construction itself from triggering the helper.
        model.appendRow(root);
        QObject::connect(&model, &QStandardItemModel::itemChanged, &model,
                         [](QStandardItem* item) { DM::applyTriStateCheck(item); });
    }

    // The order is root, a, a1, a2, b, which is how the expected lists in the tests must be read.
    std::vector<Qt::CheckState> states() const
    {
        return {root->checkState(), a->checkState(), a1->checkState(), a2->checkState(),
                b->checkState()};
    }

    QStandardItemModel model;
    CSuppleDialogTreeItem *root, *a, *a1, *a2, *b;
};

}  // namespace

TEST_F(TriStateCheck, ChangesTravelDownAndUp)
{
    using S = std::vector<Qt::CheckState>;
    const Qt::CheckState C = Qt::Checked, U = Qt::Unchecked, P = Qt::PartiallyChecked;

    root->setCheckState(C);
    EXPECT_EQ(states(), (S{C, C, C, C, C}));
    // One of a's two children is now off, so a turns partial, and root follows although b is still
    // checked.
    a2->setCheckState(U);
    EXPECT_EQ(states(), (S{P, P, C, U, C}));
    a2->setCheckState(C);
    EXPECT_EQ(states(), (S{C, C, C, C, C}));
    b->setCheckState(U);
    EXPECT_EQ(states(), (S{P, C, C, C, U}));
    // Clearing a also clears a1 and a2. With b already off, root has no checked child left and
    // becomes unchecked instead of partial.
    a->setCheckState(U);
    EXPECT_EQ(states(), (S{U, U, U, U, U}));
    // A partly checked state is never pushed down.
    a1->setCheckState(C);
    EXPECT_EQ(states(), (S{P, P, C, U, U}));
}

TEST_F(TriStateCheck, EachItemChangesOnceAndUnconnectedTreesWork)
{
    QSignalSpy spy(&model, &QStandardItemModel::itemChanged);
    // Each state the helper sets emits itemChanged again and re-enters it, so a count of 5, one
    // for each item in the fixture, shows that the recursion does no repeated work.
    root->setCheckState(Qt::Checked);
    EXPECT_EQ(spy.count(), 5);  // no item is set twice

    // Items outside a model report nothing; the helper walks them itself.
    CSuppleDialogTreeItem* top = node(QStringLiteral("top"));
    CSuppleDialogTreeItem* mid = node(QStringLiteral("mid"), top);
    CSuppleDialogTreeItem* leaf = node(QStringLiteral("leaf"), mid);
    top->setCheckState(Qt::Checked);
    DM::applyTriStateCheck(top);
    EXPECT_EQ(mid->checkState(), Qt::Checked);
    EXPECT_EQ(leaf->checkState(), Qt::Checked);
    leaf->setCheckState(Qt::Unchecked);
    DM::applyTriStateCheck(leaf);
    EXPECT_EQ(mid->checkState(), Qt::Unchecked);
    EXPECT_EQ(top->checkState(), Qt::Unchecked);
    DM::applyTriStateCheck(nullptr);
    // No model owns this tree. Deleting top also deletes mid and leaf, which are its rows.
    delete top;
}

TEST_F(TriStateCheck, PlainItemsUseTheirRows)
{
    // A plain QStandardItem has no separate list of logical children, so the helper has to find
    // the child and the parent through the Qt rows.
    auto* plainRoot = new QStandardItem(QStringLiteral("plain"));
    plainRoot->setCheckable(true);
    auto* child = new QStandardItem(QStringLiteral("child"));
    child->setCheckable(true);
    plainRoot->appendRow(child);
    model.appendRow(plainRoot);
    plainRoot->setCheckState(Qt::Checked);
    EXPECT_EQ(child->checkState(), Qt::Checked);
    child->setCheckState(Qt::Unchecked);
    EXPECT_EQ(plainRoot->checkState(), Qt::Unchecked);
}
