/*
 * Declares the two builders that turn a series of append calls into an immutable BSONObj. Appends
 * return the builder, so calls can be chained, and obj() or arr() ends the series and leaves the
 * builder ready for another. Nested values are built first with a builder of their own and then
 * appended whole.
 */
#pragma once

#include <string>
#include <vector>

#include "bson/BSONObj.h"

namespace bson {

class BSONArrayBuilder;

// Builds one document member by member, in the order of the calls.
class BSONObjBuilder
{
public:
    BSONObjBuilder();
    ~BSONObjBuilder();
    // Each builder owns its bson_t and destroys it, so a copy would lead to a second destroy of
    // the same one.
    BSONObjBuilder(const BSONObjBuilder&) = delete;
    BSONObjBuilder& operator=(const BSONObjBuilder&) = delete;

    BSONObjBuilder& append(const std::string& name, int value);
    BSONObjBuilder& append(const std::string& name, long long value);
    BSONObjBuilder& append(const std::string& name, double value);
    BSONObjBuilder& append(const std::string& name, bool value);
    BSONObjBuilder& append(const std::string& name, const std::string& value);
    BSONObjBuilder& append(const std::string& name, const char* value);
    BSONObjBuilder& append(const std::string& name, const BSONObj& value);  // sub-document
    BSONObjBuilder& appendArray(const std::string& name, const BSONObj& array);
    BSONObjBuilder& append(const std::string& name, const std::vector<std::string>& values);
    BSONObjBuilder& append(const std::string& name, const std::vector<int>& values);
    BSONObjBuilder& append(const std::string& name, const std::vector<long long>& values);
    BSONObjBuilder& append(const std::string& name, const std::vector<BSONObj>& values);
    BSONObjBuilder& appendNull(const std::string& name);

    // The document built so far; the builder starts again empty.
    BSONObj obj();

private:
    friend class BSONArrayBuilder;
    // Held as void* so that the declaration itself needs no bson.h; the methods cast it back.
    void* m_doc;  // bson_t
};

// Builds an array: members named "0", "1", ... in the order of the calls.
class BSONArrayBuilder
{
public:
    BSONArrayBuilder();
    ~BSONArrayBuilder();
    BSONArrayBuilder(const BSONArrayBuilder&) = delete;
    BSONArrayBuilder& operator=(const BSONArrayBuilder&) = delete;

    BSONArrayBuilder& append(int value);
    BSONArrayBuilder& append(long long value);
    BSONArrayBuilder& append(double value);
    BSONArrayBuilder& append(bool value);
    BSONArrayBuilder& append(const std::string& value);
    BSONArrayBuilder& append(const char* value);
    BSONArrayBuilder& append(const BSONObj& value);
    BSONArrayBuilder& appendArray(const BSONObj& array);
    // Counts the indexes handed out since the last arr().
    int size() const { return static_cast<int>(m_count); }

    // The result is a plain document with numbered members; appendArray stores it as an array,
    // while append would store it as a sub-document.
    BSONObj arr();

private:
    const char* nextKey(char* scratch, std::size_t* length);
    BSONObjBuilder m_builder;
    unsigned m_count = 0;
};

}  // namespace bson
