#pragma once

#include "ux/CBaseHpfTable.h"

namespace UX {

// The framework's flat table: one line per top-level row of its model.
class CStandardHpfTable : public CBaseHpfTable
{
public:
    // menuFlags: the items of the client's context menu; kept for it, no menu is built here.
    CStandardHpfTable(int id, QWidget* parent = nullptr, int menuFlags = 0);
    ~CStandardHpfTable() override;

private:
    Q_DISABLE_COPY(CStandardHpfTable)
};

}  // namespace UX
