#pragma once

// Definitions of the singleton templates. Include only in the one source file that
// instantiates a singleton explicitly (the library owning T).

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "client/Singleton.h"

namespace utils {

template <class T>
std::atomic<T*> CSingletonT<T>::s_pInstance{nullptr};

template <class T>
boost::shared_mutex& CSingletonT<T>::s_mutex()
{
    static auto* m = new boost::shared_mutex;
    return *m;
}

template <class T>
T* CSingletonT<T>::instance()
{
    T* p = s_pInstance.load(std::memory_order_acquire);
    if (p)
        return p;
    boost::unique_lock<boost::shared_mutex> lock(s_mutex());
    p = s_pInstance.load(std::memory_order_relaxed);
    if (!p) {
        p = new T();
        s_pInstance.store(p, std::memory_order_release);
    }
    return p;
}

template <class T>
void CSingletonT<T>::release()
{
    boost::unique_lock<boost::shared_mutex> lock(s_mutex());
    T* p = s_pInstance.exchange(nullptr, std::memory_order_acq_rel);
    delete p;
}

template <class T>
std::atomic<T*> CManualSingletonT<T>::s_pInstance{nullptr};

template <class T>
boost::shared_mutex& CManualSingletonT<T>::s_mutex()
{
    static auto* m = new boost::shared_mutex;
    return *m;
}

template <class T>
T* CManualSingletonT<T>::instance()
{
    T* p = s_pInstance.load(std::memory_order_acquire);
    if (p)
        return p;
    boost::unique_lock<boost::shared_mutex> lock(s_mutex());
    p = s_pInstance.load(std::memory_order_relaxed);
    if (!p) {
        p = new T();
        s_pInstance.store(p, std::memory_order_release);
    }
    return p;
}

template <class T>
void CManualSingletonT<T>::release()
{
    boost::unique_lock<boost::shared_mutex> lock(s_mutex());
    T* p = s_pInstance.exchange(nullptr, std::memory_order_acq_rel);
    delete p;
}

}  // namespace utils
