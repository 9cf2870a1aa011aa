#include "ux/CHpfTreeTable.h"

namespace UX {

CHpfTreeTable::CHpfTreeTable(int id, QWidget* parent, int menuFlags)
    : CBaseHpfTable(id, parent, menuFlags, true)
{}

CHpfTreeTable::~CHpfTreeTable() = default;

}  // namespace UX
