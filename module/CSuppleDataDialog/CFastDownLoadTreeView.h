#pragma once

#include "module/CSuppleDataDialog/CEventTreeView.h"
#include "ux/CUiResourceChangeHandler.h"

class QMouseEvent;

namespace DM {

// The advanced tree of the fast-download widget.
// Mouse moves are swallowed, so dragging with a button held neither selects nor drags.
class CFastDownLoadTreeView final : public UX::CEventWidgetT<QTreeView>,
                                    public UX::CUiResourceChangeHandler
{
    Q_DISABLE_COPY(CFastDownLoadTreeView)

public:
    explicit CFastDownLoadTreeView(QWidget* parent = nullptr);
    ~CFastDownLoadTreeView() override;

    void themeChanged() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace DM
