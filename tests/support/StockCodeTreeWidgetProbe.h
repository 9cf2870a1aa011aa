#pragma once

#include "module/CSuppleDataDialog/CStockCodeTreeWidget.h"

namespace DM {

// Test access to the code tree's root (a friend of the widget): the root is no row of the
// model, so a user never sees it, but its checks drive the groups'.
struct CStockCodeTreeWidgetProbe
{
    explicit CStockCodeTreeWidgetProbe(const CStockCodeTreeWidget* widget) : w(widget) {}

    CSuppleDialogTreeItem* root() const { return w->m_root; }

    const CStockCodeTreeWidget* w;
};

}  // namespace DM
