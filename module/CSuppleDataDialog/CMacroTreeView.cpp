/*
 * Leaves setup to initModuleTreeView and theme changes to restyleModuleTreeView, while mouse moves
 * only set the arrow cursor and never reach QTreeView.
 */
#include "module/CSuppleDataDialog/CMacroTreeView.h"

#include "module/CSuppleDataDialog/ModuleTreeViewLook.h"

namespace DM {

CMacroTreeView::CMacroTreeView(QWidget* parent)
    : UX::CEventWidgetT<QTreeView>(parent, Qt::WindowFlags())
{
    initModuleTreeView(this);
}

CMacroTreeView::~CMacroTreeView() = default;

void CMacroTreeView::mouseMoveEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void CMacroTreeView::themeChanged()
{
    restyleModuleTreeView(this);
}

}  // namespace DM
