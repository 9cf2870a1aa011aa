#include "ux/CHpfTreeTableModel.h"

namespace UX {

CHpfTreeTableModel::CHpfTreeTableModel(bool indexByKey) : IBaseHpfTableModel(indexByKey) {}

CHpfTreeTableModel::~CHpfTreeTableModel() = default;

}  // namespace UX
