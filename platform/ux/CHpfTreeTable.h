#pragma once

#include "ux/CBaseHpfTable.h"

namespace UX {

// The framework's tree table: top-level rows with their children, expandable.
class CHpfTreeTable : public CBaseHpfTable
{
public:
    CHpfTreeTable(int id, QWidget* parent = nullptr, int menuFlags = 0);
    ~CHpfTreeTable() override;

private:
    Q_DISABLE_COPY(CHpfTreeTable)
};

}  // namespace UX
