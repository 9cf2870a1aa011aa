/*
 * Reads a BSON document in place: the lookups walk its bytes with a libbson iterator and return
 * elements made from the shared owner, the document base and an offset. Each walk starts at the
 * first member, so a lookup takes time in proportion to the members before the one it finds.
 */
#include "bson/BSONObj.h"

#include <cstring>

#include "bson/BufferImpl.h"
#include "bson/Json.h"

namespace bson {

namespace {

// Four bytes of little-endian length, which counts itself, and the closing zero: 4 + 1 = 5.
const std::uint8_t kEmptyDoc[5] = {5, 0, 0, 0, 0};

}  // namespace

BSONObj::BSONObj() : m_data(kEmptyDoc), m_size(5) {}

BSONObj::BSONObj(std::shared_ptr<const detail::Buffer> owner, const std::uint8_t* data,
                 std::uint32_t size)
    : m_owner(std::move(owner)), m_data(data), m_size(size)
{}

BSONObj BSONObj::adopt(void* bsonT)
{
    auto owner = std::make_shared<const detail::Buffer>(static_cast<bson_t*>(bsonT));
    return BSONObj(owner, owner->data(), owner->size());
}

BSONObj BSONObj::adopt(std::string&& bytes)
{
    // The pointer is read from the buffer after the move, because a short std::string keeps its
    // bytes inside the object and they change address when it moves.
    auto owner = std::make_shared<const detail::Buffer>(std::move(bytes));
    return BSONObj(owner, owner->data(), owner->size());
}

int BSONObj::nFields() const
{
    bson_iter_t it;
    int n = 0;
    if (bson_iter_init_from_data(&it, m_data, m_size))
        while (bson_iter_next(&it))
            ++n;
    return n;
}

BSONElement BSONObj::getField(const char* name) const
{
    bson_iter_t it;
    if (!bson_iter_init_from_data(&it, m_data, m_size))
        return BSONElement();
    const std::size_t nameLen = std::strlen(name);
    while (bson_iter_next(&it)) {
        const std::uint32_t keyLen = bson_iter_key_len(&it);
        // The length is compared first, so looking for "a" does not match a member "ab".
        if (keyLen == nameLen && std::memcmp(bson_iter_key(&it), name, nameLen) == 0)
            return BSONElement(m_owner, m_data, bson_iter_offset(&it), keyLen,
                               static_cast<std::uint8_t>(bson_iter_type(&it)));
    }
    return BSONElement();
}

std::vector<BSONElement> BSONObj::elements() const
{
    std::vector<BSONElement> out;
    bson_iter_t it;
    if (!bson_iter_init_from_data(&it, m_data, m_size))
        return out;
    while (bson_iter_next(&it))
        out.push_back(BSONElement(m_owner, m_data, bson_iter_offset(&it), bson_iter_key_len(&it),
                                  static_cast<std::uint8_t>(bson_iter_type(&it))));
    return out;
}

std::string BSONObj::jsonString() const
{
    return bson::jsonString(*this);
}

bool BSONObj::binaryEqual(const BSONObj& other) const
{
    return m_size == other.m_size && std::memcmp(m_data, other.m_data, m_size) == 0;
}

}  // namespace bson
