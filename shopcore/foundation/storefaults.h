#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

// What a test puts between a connection and its store, to see how a workflow copes with a
// connection that drops at COMMIT or with another station acting at a given moment of a save.
// It comes with the alias a connection is opened from (AliasEntry::faults). The programs take
// their aliases from the alias file, which never gives one: their connections run untouched.
class StoreFaults {
public:
    // Moments inside a save's transaction where another station may be let in.
    enum class Point {
        AfterChecks,    // a rental line's checks have passed, the line is not yet written
        AfterNumbering, // a numbered document has its number, nothing else is written yet
    };

    virtual ~StoreFaults() = default;

    // Inside Transaction::commit, before COMMIT. May end the transaction itself and throw
    // StoreError, as when the connection is lost at that moment.
    virtual void atCommit(const QSqlDatabase& db) = 0;
    virtual void reached(Point point) = 0;

    // The faults the connection of `db` carries: none for a program's connection.
    static StoreFaults* of(const QSqlDatabase& db);
    static void reach(const QSqlDatabase& db, Point point);

    // For Connection: what a named connection carries while it is open.
    static void attach(const QString& connectionName, std::shared_ptr<StoreFaults> faults);
    static void detach(const QString& connectionName);
};
