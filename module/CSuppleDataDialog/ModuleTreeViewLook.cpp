#include "module/CSuppleDataDialog/ModuleTreeViewLook.h"

#include <QTreeView>

#include "ux/CStyleSheetCenter.h"

namespace DM {

namespace {
constexpr int kTreeStyle = 14;  // the style-sheet centre's control type of tree views
}

void initModuleTreeView(QTreeView* view)
{
    view->setHeaderHidden(true);
    view->setFocusPolicy(Qt::NoFocus);
    view->setCursor(Qt::ArrowCursor);
    restyleModuleTreeView(view);
}

void restyleModuleTreeView(QTreeView* view)
{
    view->setStyleSheet(UX::CStyleSheetCenter::getStyle(kTreeStyle, nullptr));
}

}  // namespace DM
