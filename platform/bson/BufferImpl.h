#pragma once

#include <bson.h>

#include <memory>
#include <string>

namespace bson {
namespace detail {

// Owns the bytes of a built document (a bson_t) or a parsed one (plain bytes); sub-documents
// share it.
struct Buffer
{
    explicit Buffer(bson_t* d) : doc(d) {}
    explicit Buffer(std::string b) : bytes(std::move(b)) {}
    ~Buffer()
    {
        if (doc)
            bson_destroy(doc);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    const std::uint8_t* data() const
    {
        return doc ? bson_get_data(doc) : reinterpret_cast<const std::uint8_t*>(bytes.data());
    }
    std::uint32_t size() const { return doc ? doc->len : static_cast<std::uint32_t>(bytes.size()); }

    bson_t* doc = nullptr;
    std::string bytes;
};

}  // namespace detail
}  // namespace bson
