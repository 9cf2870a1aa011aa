#pragma once

#include "ux/IBaseHpfTableModel.h"

namespace UX {

// The model of a tree table: top-level rows keep their children (CHpfTreeTableData).
// One text column unless a subclass says otherwise.
class CHpfTreeTableModel : public IBaseHpfTableModel
{
public:
    explicit CHpfTreeTableModel(bool indexByKey = true);
    ~CHpfTreeTableModel() override;
};

}  // namespace UX
