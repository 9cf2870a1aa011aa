// The one definition of the core services' singleton statics.
#include "client/CSmartKeyboardDialog.h"
#include "client/DataCenter.h"
#include "client/SHMStockListCache.h"
#include "client/SingletonImpl.h"

template class utils::CManualSingletonT<DM::DataCenter>;
template class utils::CSingletonT<DM::DataCenter>;
template class utils::CSingletonT<DM::SHMStockListCache>;
template class utils::CSingletonT<DM::CSmartKeyboardDialog>;
