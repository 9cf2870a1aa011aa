// The engine's singleton statics live here, once, in the module; every other library and
// the host link to this instantiation (declared, exported, in the engine's header).

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "client/SingletonImpl.h"
#include "module/core/CAdvancedSupplementManager.h"

template class utils::CSingletonT<DM::CAdvancedSupplementManager>;

namespace DM {

CAdvancedSupplementManager* CAdvancedSupplementManager::existingInstance()
{
    boost::shared_lock<boost::shared_mutex> lock(s_mutex());
    return s_pInstance.load(std::memory_order_acquire);
}

}  // namespace DM
