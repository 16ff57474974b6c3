#pragma once

#include <QSqlDatabase>

// Names sort in Thai dictionary order in the database itself, so that a register of 100,000
// records is browsed by name through an index. PostgreSQL has the order as an ICU collation
// made by the schema; SQLite is given the same comparison (ThaiOrder) on every connection,
// which it needs before it reads or writes a table with such an index.
namespace ThaiCollation {

inline constexpr char Name[] = "tekvo_thai";

// Makes the collation known to an SQLite connection; nothing to do for PostgreSQL. Returns false
// when the engine refused it.
bool registerOn(const QSqlDatabase& db);

} // namespace ThaiCollation
