#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// Records the text of every statement that the SQLite connections opened while it lives run,
// with how often each ran; the programs' own connections included, whoever opens them.
// One at a time.
class SqliteStatementLog {
public:
    SqliteStatementLog();
    ~SqliteStatementLog();
    SqliteStatementLog(const SqliteStatementLog&) = delete;
    SqliteStatementLog& operator=(const SqliteStatementLog&) = delete;

    // Statement text to the number of times it was run.
    const QMap<QString, int>& runs() const { return m_runs; }
    void clear() { m_runs.clear(); }

    void record(const QString& sql) { ++m_runs[sql]; }

private:
    QMap<QString, int> m_runs;
};

// The engine's query plan of a statement (its steps, one a line), placeholders left unbound.
QString SqlitePlanOf(const QSqlDatabase& db, const QString& sql);
