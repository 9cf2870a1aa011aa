/*
 * Leaves its setup to initModuleTreeView and restyling after a theme change to
 * restyleModuleTreeView; mouse moves only set the arrow cursor and bypass QTreeView's handler.
 */
#include "module/CSuppleDataDialog/CSuppleTreeView.h"

#include "module/CSuppleDataDialog/ModuleTreeViewLook.h"

namespace DM {

CSuppleTreeView::CSuppleTreeView(QWidget* parent)
    : UX::CEventWidgetT<QTreeView>(parent, Qt::WindowFlags())
{
    initModuleTreeView(this);
}

CSuppleTreeView::~CSuppleTreeView() = default;

void CSuppleTreeView::mouseMoveEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void CSuppleTreeView::themeChanged()
{
    restyleModuleTreeView(this);
}

}  // namespace DM
