#include "stockmovements.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Ids per statement: well below the bind limits of both engines.
constexpr int Chunk = 500;

// Maps a logical table, and optionally a field, through the schema to the engine's quoted name; an
// unknown table or field is refused rather than put into a statement.
QString name(const QString& table, const QString& field = QString()) {
    const TableDef* t = Schema::table(table);
    if (!t || (!field.isEmpty() && !t->field(field)))
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("StockMovements"),
                         QStringLiteral("ไม่มีแฟ้มข้อมูล %1 %2").arg(table, field));
    return Dialect::quote(field.isEmpty() ? t->name : t->field(field)->name);
}

void execOrThrow(const QSqlDatabase& db, QSqlQuery& q, const char* where) {
    if (!q.exec())
        throw ErrorOf(db, q.lastError(), where);
}

// Both helpers turn a failed prepare or exec into the error ErrorOf builds, labelled with the
// step.
QSqlQuery prepared(const QSqlDatabase& db, const QString& sql, const char* where) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw ErrorOf(db, q.lastError(), where);
    return q;
}

// Marks the lines 0 in chunks; every line must still be open. Each chunk finds its lines by
// their ids: the open code is only checked (the unary plus keeps the engine from walking the
// open-line index, which would read every line still open once per chunk).
void markFolded(const QSqlDatabase& db, const FoldedSide& side) {
    // Folded product by product: the indexes that change (by posting code and product) are
    // then written in their own order, a few pages at a time, rather than all over.
    QList<const Movement*> lines;
    lines.reserve(side.lines->size());
    for (const Movement& line : *side.lines)
        lines << &line;
    // Stable, so the lines of one product keep the order of their ids that readOpen returned.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Movement* a, const Movement* b) { return a->code < b->code; });
    const QString table = name(side.source.table);
    // Builds an UPDATE with n positional marks :a0 to :a(n-1); the arg calls fill %1 with the
    // table, %2 with the open code and %3 with the marks.
    auto statementFor = [&](int n) {
        QStringList marks;
        for (int i = 0; i < n; ++i)
            marks << QStringLiteral(":a%1").arg(i);
        return prepared(db,
                        QStringLiteral("UPDATE %1 SET stk_post = 0 WHERE auto IN (%3) AND "
                                       "+stk_post = %2")
                            .arg(table)
                            .arg(side.source.openCode)
                            .arg(marks.join(QLatin1Char(','))),
                        "StockMovements::fold");
    };
    // Prepared once and reused for every full chunk; only a shorter last chunk gets a statement of
    // its own. For 1,200 lines the chunks are 500, 500 and 200.
    QSqlQuery full = statementFor(Chunk);
    for (qsizetype start = 0; start < lines.size(); start += Chunk) {
        const int n = int(std::min<qsizetype>(Chunk, lines.size() - start));
        QSqlQuery partial;
        QSqlQuery& q = n == Chunk ? full : (partial = statementFor(n));
        for (int i = 0; i < n; ++i)
            q.bindValue(i, lines[start + i]->autoId);
        execOrThrow(db, q, "StockMovements::fold");
        // A line already marked, or gone, matches nothing, so fewer rows than ids means the lines
        // changed since they were read; the throw comes before the commit.
        if (q.numRowsAffected() != n)
            throw StoreError(
                StoreError::Kind::Refused, QStringLiteral("StockMovements::fold"),
                QStringLiteral("รายการใน %1 ถูกเปลี่ยนแปลงระหว่างปรับ STOCK").arg(side.source.table));
    }
}

} // namespace

// Each source is its line table, code field, quantity field and open code: purchase lines are open
// at 2, sale and repair lines at 1.
MovementSource MovementSource::purchases() {
    return {QStringLiteral("Order1"), QStringLiteral("PRO_NO"), QStringLiteral("PRO_QTY"), 2};
}

MovementSource MovementSource::sales() {
    return {QStringLiteral("Invoice1"), QStringLiteral("PRO_NO"), QStringLiteral("PRO_QTY"), 1};
}

MovementSource MovementSource::repairParts() {
    return {QStringLiteral("Service1"), QStringLiteral("SPR_NO"), QStringLiteral("QTY"), 1};
}

namespace StockMovements {

// Lines come back in order of their auto id; stk_post is read as a number and truncated to int.
QList<Movement> readOpen(const QSqlDatabase& db, const MovementSource& s) {
    QSqlQuery q =
        runSql(db,
               QStringLiteral("SELECT auto, %1, %2, stk_post FROM %3 "
                              "WHERE stk_post = %4 ORDER BY auto")
                   .arg(name(s.table, s.codeField), name(s.table, s.quantityField), name(s.table))
                   .arg(s.openCode),
               "StockMovements::readOpen");
    QList<Movement> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), textOf(q.value(1)), q.value(2).toDouble(),
                    int(q.value(3).toDouble())});
    return out;
}

QHash<QString, double> balances(const QSqlDatabase& db) {
    QHash<QString, double> out;
    QSqlQuery q = runSql(db, QStringLiteral("SELECT pro_no, pro_total FROM product"),
                         "StockMovements::balances");
    while (q.next())
        out.insert(textOf(q.value(0)), q.value(1).toDouble());
    return out;
}

void fold(const QSqlDatabase& db, const QList<FoldedSide>& sides,
          const QHash<QString, double>& balanceChanges) {
    // Every mark and balance update shares this transaction; nothing is kept unless commit is
    // reached.
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    for (const FoldedSide& side : sides)
        markFolded(db, side);
    QSqlQuery product = prepared(db,
                                 QStringLiteral("UPDATE product SET pro_total = "
                                                "coalesce(pro_total, 0) + :CHANGE "
                                                "WHERE pro_no = :CODE"),
                                 "StockMovements::fold");
    // coalesce lets a product with a null total start from 0; a code with no product row updates
    // nothing and raises no error. Example: a total of 10 and a change of -3 store 7.
    for (auto it = balanceChanges.cbegin(); it != balanceChanges.cend(); ++it) {
        product.bindValue(QStringLiteral(":CHANGE"), it.value());
        product.bindValue(QStringLiteral(":CODE"), it.key());
        execOrThrow(db, product, "StockMovements::fold");
    }
    tx.commit();
}

} // namespace StockMovements
