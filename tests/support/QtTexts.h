#pragma once

#include <QSet>
#include <QString>
#include <initializer_list>
#include <ostream>

// Readable failures: gtest finds this through QString's (global) namespace.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace test {

// Texts of the tests' tables, written as UTF-8 literals.
inline QString u(const char* s)
{
    return QString::fromUtf8(s);
}

inline QSet<QString> textSet(std::initializer_list<const char*> items)
{
    QSet<QString> s;
    for (const char* i : items)
        s.insert(u(i));
    return s;
}

}  // namespace test
