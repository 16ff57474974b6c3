#pragma once

#include "schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>

// What differs between SQLite and PostgreSQL, in one place. Generated SQL quotes every name in
// lower case: PostgreSQL folds the unquoted names of hand-written queries to lower case and
// SQLite compares names without case, so both meet the same tables.
class Dialect {
public:
    enum class Engine { Sqlite, Postgres };

    explicit Dialect(Engine engine) : m_engine(engine) {}
    static Dialect of(const QSqlDatabase& db);

    Engine engine() const { return m_engine; }
    bool isPostgres() const { return m_engine == Engine::Postgres; }

    // A name as an SQL identifier: lower case, in double quotes, a quote inside it doubled, so
    // that no name can end the identifier and add SQL of its own.
    static QString quote(const QString& name);
    // A plain identifier (a letter or "_", then letters, digits or "_", at most 63): the only
    // names a setting such as an alias's schema may give.
    static bool isPlainName(const QString& name);
    QString columnType(const Field& field) const;
    QString createTable(const TableDef& table) const;
    // Every index of the table, the Thai-ordered ones included; each leaves an existing index of
    // its name alone, so that an upgrade may run them again.
    QStringList createIndexes(const TableDef& table) const;
    // What the schema needs before its tables: PostgreSQL's Thai collation.
    QStringList createCollations() const;
    // A text expression compared and sorted in Thai dictionary order, the same on both engines
    // (PostgreSQL through ICU, SQLite through the collation every connection registers).
    QString thaiOrder(const QString& expression) const;
    QString beginTransaction(bool takeWriteLockNow) const;
    // Appended to a SELECT inside a write transaction so that the rows read stay as read until
    // the commit: PostgreSQL locks them (FOR UPDATE); SQLite holds the whole store's write
    // lock from BEGIN IMMEDIATE already.
    QString lockRows() const;

    // A text expression with the Latin letters a-z in upper case and every other character as
    // it is, the same on both engines (PostgreSQL's upper() would fold other letters too, by
    // the server's locale): searches that ignore case ignore it alike.
    QString foldLatinCase(const QString& expression) const;
    // A LIKE pattern for the text: "%" and "_" stay wildcards on both engines, a backslash is a
    // plain character on both (PostgreSQL would take it as its escape character).
    QString likePattern(const QString& text) const;

    // Classifies an engine error of a write.
    static bool isDuplicateKey(const QSqlError& error);
    static bool isLockConflict(const QSqlError& error);

private:
    Engine m_engine;
};
