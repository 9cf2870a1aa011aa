#pragma once

#include <string>

namespace rv {

// Whether the instrument is an index (by default: the store's type 100005).
bool isIndexEx(const std::string& market, const std::string& code);

}  // namespace rv
