#pragma once

#include <QSqlDatabase>

// While it lives, a PostgreSQL session may use more memory per grouping, join and sort: a
// product analysis groups every line of a table into some 100,000 sums, which the server's
// default (4 MB) would sort through temporary files, taking twice as long. Nothing on SQLite.
class GroupingMemory {
public:
    explicit GroupingMemory(const QSqlDatabase& db);
    ~GroupingMemory();
    GroupingMemory(const GroupingMemory&) = delete;
    GroupingMemory& operator=(const GroupingMemory&) = delete;

private:
    QSqlDatabase m_db;
    bool m_set = false;
};
