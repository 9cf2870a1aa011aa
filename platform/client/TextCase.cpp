/*
 * Changes letters by an explicit a-z range test, so the process locale has no influence.
 */
#include "client/TextCase.h"

namespace utils {

std::string toUpper(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace utils
