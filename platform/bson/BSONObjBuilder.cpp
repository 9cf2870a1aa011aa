/*
 * Appends typed members to a libbson document and hands the finished bytes over as a BSONObj.
 * Every append to an object passes its name through a length and zero-byte test and its libbson
 * result through check, so a refused member ends in a BSONException instead of being dropped
 * silently. The array builder wraps an object builder and supplies the names itself from a running
 * count. Both can be used again once obj() or arr() has taken the document away.
 */
#include "bson/BSONObjBuilder.h"

#include <bson.h>

#include <cstring>

#include "bson/BSONException.h"
#include "bson/BufferImpl.h"

namespace bson {

namespace {

bson_t* doc(void* p)
{
    return static_cast<bson_t*>(p);
}

// A member name is stored as a C string, so it cannot hold a zero byte.
int checkedName(const char* name, std::size_t length)
{
    if (length > 0x7fffffff || std::memchr(name, 0, length))
        throw BSONException("member name holds a zero byte or is too long");
    return static_cast<int>(length);
}

// libbson reports a refused append by returning false, for instance when the document would grow
// past its size limit.
void check(bool ok)
{
    if (!ok)
        throw BSONException("document too large");
}

}  // namespace

BSONObjBuilder::BSONObjBuilder() : m_doc(bson_new()) {}

BSONObjBuilder::~BSONObjBuilder()
{
    bson_destroy(doc(m_doc));
}

// Expands to two arguments, the name's bytes and its tested length, so libbson does not have to
// measure the name.
#define MD_BSON_NAME name.data(), checkedName(name.data(), name.size())

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, int value)
{
    check(bson_append_int32(doc(m_doc), MD_BSON_NAME, value));
    return *this;
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, long long value)
{
    check(bson_append_int64(doc(m_doc), MD_BSON_NAME, value));
    return *this;
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, double value)
{
    check(bson_append_double(doc(m_doc), MD_BSON_NAME, value));
    return *this;
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, bool value)
{
    check(bson_append_bool(doc(m_doc), MD_BSON_NAME, value));
    return *this;
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, const std::string& value)
{
    if (value.size() > 0x7ffffff0)
        throw BSONException("string too large");
    check(bson_append_utf8(doc(m_doc), MD_BSON_NAME, value.data(), static_cast<int>(value.size())));
    return *this;
}

// Without this overload a string literal would go to the bool one, since pointer to bool is a
// built-in conversion and beats the one to std::string.
BSONObjBuilder& BSONObjBuilder::append(const std::string& name, const char* value)
{
    return append(name, std::string(value));
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, const BSONObj& value)
{
    // child is only a view of value's bytes; the append copies them, so value need not outlive the
    // call.
    bson_t child;
    check(bson_init_static(&child, value.objdata(), value.objsize()));
    check(bson_append_document(doc(m_doc), MD_BSON_NAME, &child));
    return *this;
}

BSONObjBuilder& BSONObjBuilder::appendArray(const std::string& name, const BSONObj& array)
{
    bson_t child;
    check(bson_init_static(&child, array.objdata(), array.objsize()));
    check(bson_append_array(doc(m_doc), MD_BSON_NAME, &child));
    return *this;
}

// Builds the array apart and then copies it in: {"a", "b"} becomes members "0" and "1", and an
// empty vector becomes an empty array rather than no member.
BSONObjBuilder& BSONObjBuilder::append(const std::string& name,
                                       const std::vector<std::string>& values)
{
    BSONArrayBuilder a;
    for (const auto& v : values)
        a.append(v);
    return appendArray(name, a.arr());
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, const std::vector<int>& values)
{
    BSONArrayBuilder a;
    for (int v : values)
        a.append(v);
    return appendArray(name, a.arr());
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name,
                                       const std::vector<long long>& values)
{
    BSONArrayBuilder a;
    for (long long v : values)
        a.append(v);
    return appendArray(name, a.arr());
}

BSONObjBuilder& BSONObjBuilder::append(const std::string& name, const std::vector<BSONObj>& values)
{
    BSONArrayBuilder a;
    for (const auto& v : values)
        a.append(v);
    return appendArray(name, a.arr());
}

BSONObjBuilder& BSONObjBuilder::appendNull(const std::string& name)
{
    check(bson_append_null(doc(m_doc), MD_BSON_NAME));
    return *this;
}

#undef MD_BSON_NAME

BSONObj BSONObjBuilder::obj()
{
    BSONObj built = BSONObj::adopt(m_doc);
    // The returned object now owns the old bson_t and will destroy it, so m_doc must point to a
    // new one or the destructor would free the same document twice.
    m_doc = bson_new();
    return built;
}

// --- arrays

BSONArrayBuilder::BSONArrayBuilder() = default;
BSONArrayBuilder::~BSONArrayBuilder() = default;

// libbson points key at a constant string for small numbers and formats larger ones into scratch,
// so the result is good only while scratch lives. The longest index, 4294967295, needs 11 bytes
// with its zero.
const char* BSONArrayBuilder::nextKey(char* scratch, std::size_t* length)
{
    const char* key = nullptr;
    *length = bson_uint32_to_string(m_count++, &key, scratch, 16);
    return key;
}

// Declares locals, so it can stand only once in a scope, and uses up one index each time.
#define MD_BSON_INDEX                            \
    char scratch[16];                            \
    std::size_t keyLen = 0;                      \
    const char* key = nextKey(scratch, &keyLen); \
    bson_t* d = doc(m_builder.m_doc);            \
    (void)d

BSONArrayBuilder& BSONArrayBuilder::append(int value)
{
    MD_BSON_INDEX;
    check(bson_append_int32(d, key, static_cast<int>(keyLen), value));
    return *this;
}

BSONArrayBuilder& BSONArrayBuilder::append(long long value)
{
    MD_BSON_INDEX;
    check(bson_append_int64(d, key, static_cast<int>(keyLen), value));
    return *this;
}

BSONArrayBuilder& BSONArrayBuilder::append(double value)
{
    MD_BSON_INDEX;
    check(bson_append_double(d, key, static_cast<int>(keyLen), value));
    return *this;
}

BSONArrayBuilder& BSONArrayBuilder::append(bool value)
{
    MD_BSON_INDEX;
    check(bson_append_bool(d, key, static_cast<int>(keyLen), value));
    return *this;
}

BSONArrayBuilder& BSONArrayBuilder::append(const std::string& value)
{
    // Tested before the index is taken, so a refused string leaves no gap in the numbering.
    if (value.size() > 0x7ffffff0)
        throw BSONException("string too large");
    MD_BSON_INDEX;
    check(bson_append_utf8(d, key, static_cast<int>(keyLen), value.data(),
                           static_cast<int>(value.size())));
    return *this;
}

BSONArrayBuilder& BSONArrayBuilder::append(const char* value)
{
    return append(std::string(value));
}

BSONArrayBuilder& BSONArrayBuilder::append(const BSONObj& value)
{
    MD_BSON_INDEX;
    bson_t child;
    check(bson_init_static(&child, value.objdata(), value.objsize()));
    check(bson_append_document(d, key, static_cast<int>(keyLen), &child));
    return *this;
}

BSONArrayBuilder& BSONArrayBuilder::appendArray(const BSONObj& array)
{
    MD_BSON_INDEX;
    bson_t child;
    check(bson_init_static(&child, array.objdata(), array.objsize()));
    check(bson_append_array(d, key, static_cast<int>(keyLen), &child));
    return *this;
}

#undef MD_BSON_INDEX

BSONObj BSONArrayBuilder::arr()
{
    // obj() empties the builder, so the count goes back with it and the next array starts at "0"
    // again.
    m_count = 0;
    return m_builder.obj();
}

}  // namespace bson
