// The engine's singleton statics live here, once, in the module; every other library and
// the host link to this instantiation (declared, exported, in the engine's header).

#include "client/SingletonImpl.h"
#include "module/CAdvancedSupplementManager.h"

template class utils::CSingletonT<DM::CAdvancedSupplementManager>;
