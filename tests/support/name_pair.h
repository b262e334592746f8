#pragma once

#include <QString>
#include <ostream>

// Two names for a table of cases, in any script.
struct NamePair {
    const char16_t* first;
    const char16_t* second;
};

// Shows both names in a failing case's description.
inline void PrintTo(const NamePair& names, std::ostream* out) {
    *out << '"' << QString::fromUtf16(names.first).toStdString() << "\" and \""
         << QString::fromUtf16(names.second).toStdString() << '"';
}
