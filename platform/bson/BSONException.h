#pragma once

#include <stdexcept>
#include <string>

namespace bson {

// Thrown by fromjson on text that is not one JSON object, and by the typed element
// accessors when the element has another type; readers catch it per document.
class BSONException : public std::runtime_error
{
public:
    explicit BSONException(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace bson
