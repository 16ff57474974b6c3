/*
 * Raises PostgreSQL's work_mem for the session on construction and resets it on destruction, only
 * when that SET succeeded and the connection is still open.
 */
#include "groupingmemory.h"

#include "shopcore/foundation/dialect.h"

#include <QSqlQuery>

GroupingMemory::GroupingMemory(const QSqlDatabase& db) : m_db(db) {
    if (!Dialect::of(db).isPostgres())
        return;
    QSqlQuery q(db);
    m_set = q.exec(QStringLiteral("SET work_mem = '64MB'"));
}

GroupingMemory::~GroupingMemory() {
    if (!m_set || !m_db.isOpen())
        return;
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("RESET work_mem"));
}
