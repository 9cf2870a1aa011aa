#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bson/BSONElement.h"

namespace bson {

namespace detail {
struct Buffer;
}

// An immutable document. Copies share the bytes; elements and sub-documents taken from
// it keep pointing into them.
class BSONObj
{
public:
    BSONObj();  // the empty document

    bool isEmpty() const { return m_size <= 5; }
    int nFields() const;
    bool hasField(const char* name) const { return !getField(name).eoo(); }
    // The first member of that name, or the end marker.
    BSONElement getField(const char* name) const;
    BSONElement operator[](const char* name) const { return getField(name); }
    BSONElement operator[](const std::string& name) const { return getField(name.c_str()); }
    std::vector<BSONElement> elements() const;

    // The document as one line of JSON text (see bson/Json.h).
    std::string jsonString() const;

    const std::uint8_t* objdata() const { return m_data; }
    int objsize() const { return static_cast<int>(m_size); }
    bool binaryEqual(const BSONObj& other) const;

private:
    friend class BSONElement;
    friend class BSONObjIterator;
    friend class BSONObjBuilder;
    friend class BSONArrayBuilder;
    friend BSONObj fromjson(const char* text, std::size_t length);
    BSONObj(std::shared_ptr<const detail::Buffer> owner, const std::uint8_t* data,
            std::uint32_t size);
    static BSONObj adopt(void* bsonT);          // takes over a heap bson_t
    static BSONObj adopt(std::string&& bytes);  // takes over well-formed document bytes

    std::shared_ptr<const detail::Buffer> m_owner;
    const std::uint8_t* m_data;
    std::uint32_t m_size;
};

}  // namespace bson
