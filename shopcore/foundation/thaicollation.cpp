/*
 * Registers the Thai dictionary comparison (ThaiOrder) as a named SQLite collation on one
 * connection. The engine then calls compareUtf16 with two UTF-16 buffers each time that collation
 * orders or compares text.
 */
#include "thaicollation.h"
#include "sqlitehandle.h"
#include "thaiorder.h"

#include <sqlite3.h>

namespace {

int compareUtf16(void*, int lengthA, const void* a, int lengthB, const void* b) {
    // The engine hands native UTF-16 with lengths in bytes.
    const QString left = QString::fromRawData(static_cast<const QChar*>(a), lengthA / 2);
    // fromRawData wraps the engine's buffers without copying, so the strings are only valid for
    // this call. The byte lengths are halved into QChar counts, for example 6 bytes becoming 3
    // characters.
    const QString right = QString::fromRawData(static_cast<const QChar*>(b), lengthB / 2);
    return ThaiOrder::compare(left, right);
}

} // namespace

namespace ThaiCollation {

bool registerOn(const QSqlDatabase& db) {
    sqlite3* handle = sqliteHandleOf(db);
    // A connection without an SQLite handle needs no collation, so it counts as success rather
    // than refusal.
    if (!handle)
        return true;
    // The null user-data pointer and the null destructor mean the engine owns nothing here, and
    // compareUtf16 ignores its first argument.
    return sqlite3_create_collation_v2(handle, Name, SQLITE_UTF16, nullptr, compareUtf16,
                                       nullptr) == SQLITE_OK;
}

} // namespace ThaiCollation
