#pragma once

#include <string>

#include "client/Singleton.h"

namespace rv {

// The data service's per-account limits. Callable statically or through
// utils::CSingletonT<rv::CAuthCenter>::instance().
class CAuthCenter final
{
public:
    CAuthCenter() = default;
    CAuthCenter(const CAuthCenter&) = delete;
    CAuthCenter& operator=(const CAuthCenter&) = delete;

    static constexpr int kNoLimit = 1000000;
    // Days the account may download for "nu_max_ticks", "nu_max_1min", "nu_max_5min";
    // kNoLimit means no limit.
    static int getMaxLimit(const std::string& key);
};

}  // namespace rv
