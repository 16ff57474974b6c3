#pragma once

#include "alias.h"

#include <QObject>
#include <QStringList>
#include <memory>

class Connection;
class Prompter;
class StoreError;

// The database tools window's behaviour: "&Pack" and "&Reindex" over every table of the store,
// in the store's exclusive use, then (after Reindex) the removal of headers without a number.
class DatabaseTools : public QObject {
    Q_OBJECT
public:
    DatabaseTools(const AliasEntry& alias, Prompter& prompter, QObject* parent = nullptr);
    ~DatabaseTools() override;

    // Connects and lists the tables; false after a message when the store cannot be had.
    bool open();
    const QStringList& tables() const { return m_tables; }
    const Connection& connection() const { return *m_connection; }

    // Each returns false when the run stopped (refused or failed on a table, after a message).
    bool pack();
    bool reindex();

    // The message of a store failure: the Thai sentence, the engine's text below it; a refusal
    // of our own (locked store) is already a whole Thai sentence.
    static QString failureText(const QString& sentence, const StoreError& e);

signals:
    void tableShown(const QString& text); // "invoice.db", or empty
    void progressMoved(int percent);

private:
    template <class Work> bool overTables(Work work, const QString& failure);

    AliasEntry m_alias;
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_connection;
    QStringList m_tables;
};
