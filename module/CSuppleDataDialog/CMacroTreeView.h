#pragma once

#include "module/CSuppleDataDialog/CEventTreeView.h"
#include "ux/CUiResourceChangeHandler.h"

class QMouseEvent;

namespace DM {

// The macro-indicator tree of the data-centre widget.
// Mouse moves are swallowed, so dragging with a button held neither selects nor drags.
class CMacroTreeView final : public UX::CEventWidgetT<QTreeView>,
                             public UX::CUiResourceChangeHandler
{
    Q_DISABLE_COPY(CMacroTreeView)

public:
    explicit CMacroTreeView(QWidget* parent = nullptr);
    ~CMacroTreeView() override;

    void themeChanged() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace DM
