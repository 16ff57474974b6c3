/*
 * Runs the database tools window. open connects and lists the tables. pack and reindex walk every
 * table through overTables, which holds the store's exclusive use for the whole run, reports the
 * current table and the progress by signals, and ends with one call for the whole store under an
 * empty table name. Failures are caught and shown through the prompter with failureText, never
 * rethrown, and the tool then returns false. After the tables, reindex removes empty headers under
 * a second exclusive use and reports each count.
 */
#include "databasetools.h"
#include "connection.h"
#include "exclusiveuse.h"
#include "maintenance.h"
#include "maintenancetext.h"
#include "prompter.h"
#include "storeerror.h"

#include <cmath>

DatabaseTools::DatabaseTools(const AliasEntry& alias, Prompter& prompter, QObject* parent)
    : QObject(parent), m_alias(alias), m_prompter(prompter) {}

DatabaseTools::~DatabaseTools() = default;

// A Locked error from ExclusiveUse already carries a whole sentence, so it is shown alone; any
// other error gets the sentence, a blank line, then the engine's message.
QString DatabaseTools::failureText(const QString& sentence, const StoreError& e) {
    if (e.kind() == StoreError::Kind::Locked && e.where() == QLatin1String("ExclusiveUse"))
        return e.message();
    return sentence + QStringLiteral("\n\n") + e.message();
}

bool DatabaseTools::open() {
    try {
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("database-tools"));
        m_tables = Maintenance::tableNames(m_connection->db());
    } catch (const StoreError& e) {
        m_connection.reset();
        m_prompter.information(failureText(MaintenanceText::OpenFailed, e));
        return false;
    }
    emit tableShown(QString());
    return true;
}

template <class Work> bool DatabaseTools::overTables(Work work, const QString& failure) {
    // Connects on demand; an open that fails has already shown its message.
    if (!m_connection && !open())
        return false;
    const QSqlDatabase db = m_connection->db();
    emit progressMoved(0);
    QString current;
    try {
        ExclusiveUse exclusive(db, MaintenanceText::ToolsBusy);
        const int count = int(m_tables.size());
        for (int i = 0; i < count; ++i) {
            current = m_tables[i];
            emit tableShown(current + QStringLiteral(".db"));
            work(db, current);
            // With 3 tables the bar moves to 33, 67 and 100 (lround of 33.3, 66.7 and 100).
            emit progressMoved(int(std::lround((i + 1) * 100.0 / count)));
            emit tableShown(QString());
        }
        // Cleared so that a failure in the whole-store step leaves the table name in the failure
        // text empty.
        current.clear();
        work(db, QString()); // the whole store's part, after the tables
    } catch (const StoreError& e) {
        emit tableShown(QString());
        emit progressMoved(0);
        // The %1 of failure is the table being worked on when the error came.
        m_prompter.information(failureText(failure.arg(current), e));
        return false;
    }
    // Reached with 100 even for a store without tables, where the loop never divides by the zero
    // count.
    emit progressMoved(100);
    return true;
}

bool DatabaseTools::pack() {
    const bool done = overTables(
        [](const QSqlDatabase& db, const QString& table) {
            // The empty name is the whole-store step: pack ends by packing the file itself.
            if (table.isEmpty())
                Maintenance::packFile(db);
            else
                Maintenance::packTable(db, table);
        },
        MaintenanceText::PackFailed);
    if (!done)
        return false;
    m_prompter.information(MaintenanceText::onScreen(MaintenanceText::PackDone));
    emit progressMoved(0);
    return true;
}

bool DatabaseTools::reindex() {
    const bool done = overTables(
        [](const QSqlDatabase& db, const QString& table) {
            // Reindex has no whole-store step, so the empty name is passed over.
            if (!table.isEmpty())
                Maintenance::reindexTable(db, table);
        },
        MaintenanceText::ReindexFailed);
    if (!done)
        return false;
    m_prompter.information(MaintenanceText::onScreen(MaintenanceText::ReindexDone));
    emit progressMoved(0);
    // A separate exclusive use: the reindex has already been reported done, even if this part
    // fails.
    Maintenance::EmptyHeaders removed;
    try {
        ExclusiveUse exclusive(m_connection->db(), MaintenanceText::ToolsBusy);
        removed = Maintenance::removeEmptyHeaders(m_connection->db());
    } catch (const StoreError& e) {
        m_prompter.information(failureText(MaintenanceText::EmptyFailed, e));
        return false;
    }
    const auto report = [&](const QString& what, int count) {
        m_prompter.information(what + QString::number(count) + MaintenanceText::Records);
    };
    report(MaintenanceText::EmptyPurchases, removed.purchases);
    report(MaintenanceText::EmptySales, removed.sales);
    report(MaintenanceText::EmptyRepairs, removed.repairs);
    return true;
}
