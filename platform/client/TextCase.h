#pragma once

#include <string>

namespace utils {

// ASCII upper case; other bytes (UTF-8 sequences) are kept as they are.
std::string toUpper(const std::string& text);

}  // namespace utils
