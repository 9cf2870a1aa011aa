#include "ux/CEventWidgetT.h"

#include <QDialog>
#include <QWidget>

// The framework's own bases live here once; other instances are made where
// they are used.
template class UX::CEventWidgetT<QWidget>;
template class UX::CEventWidgetT<QDialog>;
