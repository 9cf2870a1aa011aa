#pragma once

class QTreeView;

namespace DM {

// The look the module's tree views share: headerless, never focused, an arrow cursor and
// the framework's tree style sheet.
void initModuleTreeView(QTreeView* view);
// Re-reads the tree style sheet after a theme change.
void restyleModuleTreeView(QTreeView* view);

}  // namespace DM
