#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// Statements are prepared once per connection and reused, the SQL text being the key. A
// Statement is the use of the connection's prepared statement for as long as it lives: its
// result is finished when it goes, so that no read outlives its use (an unfinished read keeps
// SQLite's read lock, and would keep an old view of the store into a later transaction).
// Asked for while that statement is in use (a read nested in the loop over the same read), the
// SQL is prepared afresh for the nested use alone.
//
// A connection's statements belong to its session: Connection drops them before it closes or
// reopens, and every connection prepares afresh after the layout of the tables changed.
class Statement {
public:
    // Throws StoreError (with `where` and the engine's message) when the engine refuses the SQL.
    Statement(const QSqlDatabase& db, const QString& sql, const char* where);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Values for the "?" marks in their order, or for the ":NAME" marks by name.
    Statement& bind(const QVariant& value);
    Statement& bind(const QString& name, const QVariant& value);
    // Runs with the values bound; throws StoreError when the engine fails.
    Statement& exec();

    bool next() { return m_query->next(); }
    QVariant value(int column) const { return m_query->value(column); }
    int rowsAffected() const { return m_query->numRowsAffected(); }
    QVariant lastInsertId() const { return m_query->lastInsertId(); }
    // The result's column names in upper case, read once per prepared statement.
    const QStringList& columnNames();
    // The current row keyed by its upper-case column names.
    QVariantMap row();

    struct Entry;

private:
    QSqlDatabase m_db;
    const char* m_where;
    std::shared_ptr<Entry> m_entry;
    QSqlQuery* m_query = nullptr;
    int m_position = 0;
};

namespace StatementCache {
// Drops the statements of a connection; done before it closes, while their session is current.
void forget(const QSqlDatabase& db);
// The tables' layout changed: every connection of this program prepares its statements afresh.
void layoutChanged();
// How many prepared statements the connection keeps.
int size(const QSqlDatabase& db);
// How many statements one connection keeps at most: the stores' statements, with room to spare.
constexpr int Capacity = 256;
} // namespace StatementCache
