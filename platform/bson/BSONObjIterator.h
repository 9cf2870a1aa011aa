#pragma once

#include <cstdint>

#include "bson/BSONElement.h"
#include "bson/BSONObj.h"

namespace bson {

// Walks the members of a document in order without building a list of them:
//   for (BSONObjIterator it(obj); it.more();) { const BSONElement& e = it.next(); ... }
// The element returned by next() is replaced by the following call; copy it to keep it.
class BSONObjIterator
{
public:
    explicit BSONObjIterator(const BSONObj& obj);
    bool more() const { return m_next.type() != EOO; }
    const BSONElement& next();

private:
    void advance();

    BSONObj m_obj;
    BSONElement m_current;
    BSONElement m_next;
    alignas(8) unsigned char m_iter[160];  // libbson's iterator state
};

}  // namespace bson
