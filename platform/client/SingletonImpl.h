/*
 * Creates one T on demand with double-checked locking and deletes it on release(). The acquire
 * load in instance() pairs with the release store, so a thread that sees the pointer without
 * locking also sees the finished object; under the lock a relaxed load is enough. If T's
 * constructor throws, the pointer stays null and the next call tries again. After release(),
 * pointers handed out earlier dangle, and a later instance() makes a new object.
 */
#pragma once

// Definitions of the singleton templates. Include only in the one source file that
// instantiates a singleton explicitly (the library owning T).

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "client/Singleton.h"

namespace utils {

// Both singleton templates share one creation protocol; the macro writes it for each.
#define MD_DEFINE_SINGLETON_MEMBERS(Tmpl)                                  \
    template <class T>                                                    \
    std::atomic<T*> Tmpl<T>::s_pInstance{nullptr};                        \
                                                                          \
    template <class T>                                                    \
    boost::shared_mutex& Tmpl<T>::s_mutex()                               \
    {                                                                     \
        static auto* m = new boost::shared_mutex;                         \
        return *m;                                                        \
    }                                                                     \
                                                                          \
    template <class T>                                                    \
    T* Tmpl<T>::instance()                                                \
    {                                                                     \
        T* p = s_pInstance.load(std::memory_order_acquire);               \
        if (p)                                                            \
            return p;                                                     \
        boost::unique_lock<boost::shared_mutex> lock(s_mutex());          \
        p = s_pInstance.load(std::memory_order_relaxed);                  \
        if (!p) {                                                         \
            p = new T();                                                  \
            s_pInstance.store(p, std::memory_order_release);              \
        }                                                                 \
        return p;                                                         \
    }                                                                     \
                                                                          \
    template <class T>                                                    \
    void Tmpl<T>::release()                                               \
    {                                                                     \
        boost::unique_lock<boost::shared_mutex> lock(s_mutex());          \
        T* p = s_pInstance.exchange(nullptr, std::memory_order_acq_rel);  \
        delete p;                                                         \
    }

// Each template gets its own pointer and mutex per type, so using both templates with one type
// makes two separate objects. The mutex is not recursive and is held while T is constructed and
// deleted: a constructor or destructor of T that calls its own instance() would block on it.
MD_DEFINE_SINGLETON_MEMBERS(CSingletonT)
MD_DEFINE_SINGLETON_MEMBERS(CManualSingletonT)

#undef MD_DEFINE_SINGLETON_MEMBERS

}  // namespace utils
