#pragma once

#include <atomic>

namespace boost {
class shared_mutex;
}

namespace utils {

// Process-wide singleton of T: created on first use under an exclusive lock with a
// second check inside it, deleted by release().
//
// The members are defined in "client/SingletonImpl.h" and instantiated once, in the
// library that owns T:   template class EXPORT utils::CSingletonT<T>;
// Every other library links to that one instantiation, so the instance pointer and
// the lock exist once per process.
template <class T>
class CSingletonT
{
public:
    static T* instance();
    static void release();

protected:
    CSingletonT() = default;
    ~CSingletonT() = default;

    static std::atomic<T*> s_pInstance;
    // The creation lock; never destroyed, so a late caller at exit still finds it.
    static boost::shared_mutex& s_mutex();
};

// The same protocol for services whose lifetime the client manages by hand
// (created on first use, released explicitly).
template <class T>
class CManualSingletonT
{
public:
    static T* instance();
    static void release();

protected:
    CManualSingletonT() = default;
    ~CManualSingletonT() = default;

    static std::atomic<T*> s_pInstance;
    static boost::shared_mutex& s_mutex();
};

}  // namespace utils
