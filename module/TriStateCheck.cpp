/*
 * Spreads a check change through a tree: step pushes an item's state down to its children and then
 * settles its parent, while setState changes an item and calls step on it, so the two recurse
 * until neighbours agree. A counter for each thread makes applyTriStateCheck ignore calls that
 * arrive during a propagation.
 */
#include "module/TriStateCheck.h"

#include <QStandardItem>
#include <vector>

#include "client/CSuppleDialogTreeItem.h"

namespace DM {

namespace {

// Re-entry through itemChanged while a propagation runs adds nothing: the walk below
// already visits every item whose state it sets.
thread_local int t_depth = 0;

std::vector<QStandardItem*> childrenOf(QStandardItem* item)
{
    std::vector<QStandardItem*> out;
    if (auto* tree = dynamic_cast<CSuppleDialogTreeItem*>(item)) {
        for (auto* child : tree->childList())
            if (child)
                out.push_back(child);
        return out;
    }
    for (int row = 0; row < item->rowCount(); ++row)
        if (QStandardItem* child = item->child(row))
            out.push_back(child);
    return out;
}

// The logical parent of a tree item, else the model parent.
QStandardItem* parentOf(QStandardItem* item)
{
    if (auto* tree = dynamic_cast<CSuppleDialogTreeItem*>(item))
        if (CSuppleDialogTreeItem* logical = tree->logicalParent())
            return logical;
    return item->parent();
}

void setState(QStandardItem* item, Qt::CheckState state);

void step(QStandardItem* item)
{
    const Qt::CheckState s = item->checkState();
    // A partly checked item does not tell what its children should be, so they keep their states.
    if (s != Qt::PartiallyChecked)
        for (QStandardItem* child : childrenOf(item))
            if (child->checkState() != s)
                setState(child, s);
    QStandardItem* parent = parentOf(item);
    // Ends the climb, and also stops a child set by the loop above from coming back through this
    // item, which already has state s.
    if (!parent || parent->checkState() == s)
        return;
    bool all = true;
    for (QStandardItem* sibling : childrenOf(parent))
        if (sibling->checkState() != s) {
            all = false;
            break;
        }
    // With one child checked and another unchecked the parent becomes partly checked; its own step
    // then skips the children and only climbs.
    setState(parent, all ? s : Qt::PartiallyChecked);
}

void setState(QStandardItem* item, Qt::CheckState state)
{
    item->setCheckState(state);
    step(item);
}

}  // namespace

void applyTriStateCheck(QStandardItem* item)
{
    if (!item || t_depth > 0)
        return;
    ++t_depth;
    step(item);
    --t_depth;
}

}  // namespace DM
