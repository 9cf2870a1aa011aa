#pragma once

#include "module/CSuppleDataDialog/CEventTreeView.h"
#include "module/core/HistoryDataExport.h"
#include "ux/CUiResourceChangeHandler.h"

class QMouseEvent;

namespace DM {

// The structured-fund tree of the data-centre widget and of the rule editor.
// Mouse moves are swallowed, so dragging with a button held neither selects nor drags.
class HISTORYDATA_EXPORT CSuppleTreeView final : public UX::CEventWidgetT<QTreeView>,
                                                 public UX::CUiResourceChangeHandler
{
    Q_DISABLE_COPY(CSuppleTreeView)

public:
    explicit CSuppleTreeView(QWidget* parent = nullptr);
    ~CSuppleTreeView() override;

    void themeChanged() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace DM
