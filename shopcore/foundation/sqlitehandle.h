#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The engine's own handle behind an open SQLite connection; nullptr for any other engine.
sqlite3* sqliteHandleOf(const QSqlDatabase& db);
