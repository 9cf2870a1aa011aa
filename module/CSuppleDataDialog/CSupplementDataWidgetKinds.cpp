// Data kinds: what the panel shows for the kind the user picks.
#include "module/CSuppleDataDialog/CSupplementDataWidget.h"

namespace DM {

void CSupplementDataWidget::slotDataTypeChange(int) {}

}  // namespace DM
