#include "module/CSuppleDataDialog/CEventTreeView.h"

// The export attribute comes with the declaration in the header; repeating it here would be
// ignored.
template class UX::CEventWidgetT<QTreeView>;
