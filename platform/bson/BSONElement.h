#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bson/BSONType.h"

namespace bson {

class BSONObj;
namespace detail {
struct Buffer;
}

// One member of a document. An element shares the bytes of the document it came from, so
// it stays valid on its own.
class BSONElement
{
public:
    BSONElement() = default;  // the end marker: eoo() is true

    BSONType type() const { return static_cast<BSONType>(m_type); }
    bool eoo() const { return m_type == EOO; }
    const char* fieldName() const;  // "" for the end marker

    bool isNumber() const;
    bool isBoolean() const { return m_type == bson::Bool; }
    bool isABSONObj() const { return m_type == bson::Object || m_type == bson::Array; }

    // Typed accessors: throw BSONException when the element has another type.
    double Double() const;
    int Int() const;
    long long Long() const;
    bool Bool() const;
    std::string String() const;
    BSONObj Obj() const;  // an object or an array as a document
    std::vector<BSONElement> Array() const;

    // Lenient accessors: the value when the type matches, else the empty value.
    std::string str() const;
    bool boolean() const;
    // The string's bytes without copying; null when not a string.
    const char* valuestr(std::uint32_t* length) const;

private:
    friend class BSONObj;
    friend class BSONObjIterator;
    BSONElement(std::shared_ptr<const detail::Buffer> owner, const std::uint8_t* doc,
                std::uint32_t offset, std::uint32_t keyLen, std::uint8_t type);
    [[noreturn]] void wrongType(int expected) const;
    const char* value() const;  // first byte of the value

    std::shared_ptr<const detail::Buffer> m_owner;
    const std::uint8_t* m_doc = nullptr;
    std::uint32_t m_offset = 0;  // of the type byte within the document
    std::uint32_t m_keyLen = 0;
    std::uint8_t m_type = EOO;
};

}  // namespace bson
