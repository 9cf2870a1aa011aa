#include "ux/CStandardHpfTable.h"

namespace UX {

CStandardHpfTable::CStandardHpfTable(int id, QWidget* parent, int menuFlags)
    : CBaseHpfTable(id, parent, menuFlags, false)
{}

CStandardHpfTable::~CStandardHpfTable() = default;

}  // namespace UX
