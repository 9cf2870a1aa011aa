#pragma once

class QStandardItem;

namespace DM {

// The tri-state check rule of the module's instrument trees, for items that are
// DM::CSuppleDialogTreeItem (other items use their model rows as the child list):
// unless the item is partly checked, every child takes its state; then a parent with another
// state takes the item's state when all its children have it and becomes partly checked
// otherwise. Each state so set is propagated the same way, down to every descendant and up
// until a parent already agrees. Changes that this makes, reported back through the model's
// itemChanged, are ignored, so it can be connected to itemChanged directly.
void applyTriStateCheck(QStandardItem* item);

}  // namespace DM
