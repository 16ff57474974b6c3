#pragma once

#include <QString>

// Thai dictionary order of names (ICU collation for Thai): a leading vowel (เ แ โ ใ ไ) sorts
// by the consonant after it, so "ไก่" stands among the words of "ก", not after "ฮ". Used where
// the database engine sorts by code point.
namespace ThaiOrder {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compare(const QString& a, const QString& b);
inline bool less(const QString& a, const QString& b) {
    return compare(a, b) < 0;
}

} // namespace ThaiOrder
