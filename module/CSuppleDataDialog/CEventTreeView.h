#pragma once

#include <QTreeView>

#include "module/core/HistoryDataExport.h"
#include "ux/CEventWidgetT.h"

// Tree views that take part in the framework's event chain. The module owns this one
// instantiation and exports it, so the host and the module share a single copy of its code.
extern template class HISTORYDATA_EXPORT UX::CEventWidgetT<QTreeView>;
