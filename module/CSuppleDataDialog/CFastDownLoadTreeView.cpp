/*
 * Gives a tree view the module's look when built and again on a theme change, and swallows mouse
 * moves, only resetting the cursor to an arrow.
 */
#include "module/CSuppleDataDialog/CFastDownLoadTreeView.h"

#include "module/CSuppleDataDialog/ModuleTreeViewLook.h"

namespace DM {

CFastDownLoadTreeView::CFastDownLoadTreeView(QWidget* parent)
    : UX::CEventWidgetT<QTreeView>(parent, Qt::WindowFlags())
{
    initModuleTreeView(this);
}

CFastDownLoadTreeView::~CFastDownLoadTreeView() = default;

void CFastDownLoadTreeView::mouseMoveEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void CFastDownLoadTreeView::themeChanged()
{
    restyleModuleTreeView(this);
}

}  // namespace DM
