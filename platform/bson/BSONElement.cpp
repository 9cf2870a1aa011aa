/*
 * Reads one member of a BSON document in place. An element knows the document's start, the offset
 * of its type byte and the length of its key, from which value() finds the value's bytes. The
 * accessors test the type before they touch the value; the strict ones throw through wrongType,
 * the lenient ones return null, false or an empty text. A nested document shares the owner buffer,
 * which keeps the bytes alive.
 */
#include "bson/BSONElement.h"

#include <cstring>

#include "bson/BSONException.h"
#include "bson/BSONObj.h"
#include "bson/BufferImpl.h"

namespace bson {

namespace {

std::uint32_t readU32(const char* p)
{
    std::uint32_t v;
    // A value can start at any address, so it is copied out; reading through a cast pointer would
    // need alignment.
    std::memcpy(&v, p, 4);
    return BSON_UINT32_FROM_LE(v);
}

}  // namespace

BSONElement::BSONElement(std::shared_ptr<const detail::Buffer> owner, const std::uint8_t* doc,
                         std::uint32_t offset, std::uint32_t keyLen, std::uint8_t type)
    : m_owner(std::move(owner)), m_doc(doc), m_offset(offset), m_keyLen(keyLen), m_type(type)
{}

const char* BSONElement::fieldName() const
{
    if (eoo())
        return "";
    return reinterpret_cast<const char*>(m_doc + m_offset + 1);
}

const char* BSONElement::value() const
{
    // The layout is type byte, key, zero byte, value: with offset 4 and the key "ab" the value
    // starts at 4 + 1 + 2 + 1 = 8.
    return reinterpret_cast<const char*>(m_doc + m_offset + 1 + m_keyLen + 1);
}

bool BSONElement::isNumber() const
{
    return m_type == NumberDouble || m_type == NumberInt || m_type == NumberLong;
}

void BSONElement::wrongType(int expected) const
{
    throw BSONException(std::string("wrong type for field (") + fieldName() + ") " +
                        std::to_string(static_cast<int>(m_type)) +
                        " != " + std::to_string(expected));
}

double BSONElement::Double() const
{
    if (m_type != NumberDouble)
        wrongType(NumberDouble);
    std::uint64_t bits;
    std::memcpy(&bits, value(), 8);
    // The byte order is settled on the integer, before the bits are taken as a double.
    bits = BSON_UINT64_FROM_LE(bits);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

int BSONElement::Int() const
{
    if (m_type != NumberInt)
        wrongType(NumberInt);
    return static_cast<int>(readU32(value()));
}

long long BSONElement::Long() const
{
    if (m_type != NumberLong)
        wrongType(NumberLong);
    std::uint64_t v;
    std::memcpy(&v, value(), 8);
    return static_cast<long long>(BSON_UINT64_FROM_LE(v));
}

bool BSONElement::Bool() const
{
    if (m_type != bson::Bool)
        wrongType(bson::Bool);
    return *value() != 0;
}

const char* BSONElement::valuestr(std::uint32_t* length) const
{
    if (m_type != bson::String)
        return nullptr;
    const char* v = value();
    if (length)
        *length = readU32(v) - 1;  // stored length counts the trailing zero byte
    // Points into the shared buffer, past the four length bytes, so it must not outlive the last
    // holder of that buffer.
    return v + 4;
}

std::string BSONElement::String() const
{
    std::uint32_t len = 0;
    const char* s = valuestr(&len);
    if (!s)
        wrongType(bson::String);
    // Built with the length, so zero bytes inside the string are kept.
    return std::string(s, len);
}

std::string BSONElement::str() const
{
    std::uint32_t len = 0;
    const char* s = valuestr(&len);
    // An empty result can mean an empty string or another type; type() tells them apart.
    return s ? std::string(s, len) : std::string();
}

bool BSONElement::boolean() const
{
    return m_type == bson::Bool && *value() != 0;
}

BSONObj BSONElement::Obj() const
{
    if (!isABSONObj())
        wrongType(Object);
    // The value's first four bytes are the nested document's own length and belong to it, so data
    // is not moved past them.
    const auto* data = reinterpret_cast<const std::uint8_t*>(value());
    return BSONObj(m_owner, data, readU32(value()));
}

std::vector<BSONElement> BSONElement::Array() const
{
    if (m_type != bson::Array)
        wrongType(bson::Array);
    // BSON stores an array as a document with the keys "0", "1" and so on, which is why Obj() can
    // read it.
    return Obj().elements();
}

}  // namespace bson
