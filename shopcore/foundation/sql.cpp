/*
 * Runs the stores' SQL and reads its results back. runSql executes one statement and turns any
 * failure into a StoreError through ErrorOf. scalar and rowOf read values from the rows, and
 * dateOf reads a date the same way from either engine.
 */
#include "sql.h"
#include "dialect.h"
#include "statement.h"
#include "storeerror.h"

#include <QSqlError>
#include <QSqlRecord>

QSqlQuery runSql(const QSqlDatabase& db, const QString& sql, const QVariantMap& binds,
                 const char* where) {
    QSqlQuery q(db);
    // Rows are read once, in order, so the query need not keep the rows it has passed.
    q.setForwardOnly(true);
    // Statements without binds run unprepared: PostgreSQL cannot prepare DDL or BEGIN.
    bool ok = false;
    if (binds.isEmpty()) {
        ok = q.exec(sql);
    } else {
        // A statement that fails to prepare is reported before any value is bound.
        if (!q.prepare(sql))
            throw ErrorOf(db, q.lastError(), where);
        for (auto it = binds.cbegin(); it != binds.cend(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        ok = q.exec();
    }
    if (!ok)
        throw ErrorOf(db, q.lastError(), where);
    return q;
}

StoreError ErrorOf(const QSqlDatabase& db, const QSqlError& e, const char* where) {
    StoreError::Kind kind = StoreError::Kind::Engine;
    // The closed connection is tested first because its error may carry no text for the dialect
    // tests to recognise.
    if (!db.isOpen())
        kind = StoreError::Kind::Unreachable;
    else if (Dialect::isDuplicateKey(e))
        kind = StoreError::Kind::DuplicateKey;
    else if (Dialect::isLockConflict(e))
        kind = StoreError::Kind::Locked;
    return StoreError::fromEngine(kind, QString::fromLatin1(where), e.text(), e.nativeErrorCode());
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantMap& binds,
                const char* where) {
    // Without binds, the query runs unprepared through runSql. With binds, it goes through
    // Statement.
    if (binds.isEmpty()) {
        QSqlQuery q = runSql(db, sql, binds, where);
        return q.next() ? q.value(0) : QVariant();
    }
    Statement s(db, sql, where);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        s.bind(it.key(), it.value());
    s.exec();
    return s.next() ? s.value(0) : QVariant();
}

QVariantMap rowOf(const QSqlQuery& query) {
    QVariantMap row;
    const QSqlRecord rec = query.record();
    for (int i = 0; i < rec.count(); ++i)
        row.insert(rec.fieldName(i).toUpper(), query.value(i));
    return row;
}

QDate dateOf(const QVariant& v) {
    if (v.isNull())
        return {};
    // Only the first ten characters of a text are read, so a time part after the ISO day is
    // dropped. A text that does not parse gives an invalid date.
    return v.typeId() == QMetaType::QDate ? v.toDate()
                                          : QDate::fromString(v.toString().left(10), Qt::ISODate);
}
