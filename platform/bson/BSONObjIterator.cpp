/*
 * Walks a document one member ahead of its caller: m_next already holds the member that next()
 * will return, which is how more() can answer without moving. m_obj keeps the bytes alive for the
 * libbson iterator, which points into them.
 */
#include "bson/BSONObjIterator.h"

#include <bson.h>

#include <new>

namespace bson {

static_assert(sizeof(bson_iter_t) <= 160, "iterator state does not fit");

BSONObjIterator::BSONObjIterator(const BSONObj& obj) : m_obj(obj)
{
    auto* it = new (m_iter) bson_iter_t;
    // On failure m_next stays the end marker, so more() is false at once.
    if (!bson_iter_init_from_data(it, m_obj.objdata(), static_cast<size_t>(m_obj.objsize())))
        return;
    m_next.m_owner = m_obj.m_owner;
    m_current.m_owner = m_obj.m_owner;
    m_next.m_doc = m_current.m_doc = m_obj.objdata();
    advance();
}

void BSONObjIterator::advance()
{
    auto* it = reinterpret_cast<bson_iter_t*>(m_iter);
    if (!bson_iter_next(it)) {
        m_next.m_type = EOO;
        return;
    }
    m_next.m_offset = bson_iter_offset(it);
    m_next.m_keyLen = bson_iter_key_len(it);
    m_next.m_type = static_cast<std::uint8_t>(bson_iter_type(it));
}

const BSONElement& BSONObjIterator::next()
{
    // Only the position changes: the owner is shared once for the whole walk.
    m_current.m_offset = m_next.m_offset;
    m_current.m_keyLen = m_next.m_keyLen;
    m_current.m_type = m_next.m_type;
    advance();
    return m_current;
}

}  // namespace bson
