#pragma once

#include <bson.h>

#include <memory>

namespace bson {
namespace detail {

// Owns the bytes of a built or parsed document; sub-documents share it.
struct Buffer
{
    explicit Buffer(bson_t* d) : doc(d) {}
    ~Buffer() { bson_destroy(doc); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    bson_t* doc;
};

}  // namespace detail
}  // namespace bson
