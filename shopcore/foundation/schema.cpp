/*
 * Looks up tables and fields by name, builds runs of numbered fields and writes the SQL of the
 * date indexes the reports use. The full table list is put together once, on first use, from the
 * table families, and every lookup searches it in order.
 */
#include "schema.h"

// The first field matching regardless of case; the pointer lives as long as the TableDef.
const Field* TableDef::field(const QString& fieldName) const {
    for (const Field& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Empty when from is greater than to.
QList<Field> numberedTexts(const QString& stem, int from, int to, int width) {
    QList<Field> out;
    for (int i = from; i <= to; ++i)
        out << text(stem + QString::number(i), width);
    return out;
}

QList<Field> numberedReals(const QString& stem, int from, int to) {
    QList<Field> out;
    for (int i = from; i <= to; ++i)
        out << real(stem + QString::number(i));
    return out;
}

namespace Schema {

QString sortableDateSql(const QString& column) {
    // Relies on the fixed dd/mm/yyyy positions: "05/03/2547" gives "2547" + "03" + "05", that is
    // "25470305".
    return QStringLiteral("substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2)").arg(column);
}

// The doubled parentheses make this an index on the expression rather than on a column.
QString dateIndex(const QString& name, const QString& table, const QString& column) {
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 ((%3))")
        .arg(name, table, sortableDateSql(column));
}

QStringList dueAndCloseDateIndexes() {
    return {dateIndex(QStringLiteral("invoice_due_day"), QStringLiteral("invoice"),
                      QStringLiteral("due_date")),
            dateIndex(QStringLiteral("order0_due_day"), QStringLiteral("order0"),
                      QStringLiteral("due_date")),
            dateIndex(QStringLiteral("zreport_day"), QStringLiteral("zreport"),
                      QStringLiteral("z_date"))};
}

const QList<TableDef>& tables() {
    // Built on the first call; the order of the families is the order table() searches, so a
    // duplicate name finds the earlier table.
    static const QList<TableDef> all = [] {
        QList<TableDef> t = sharedTables();
        t += documentTables();
        t += billingTables();
        t += rentalTables();
        t += serviceTables();
        t += taxTables();
        t += tillTables();
        return t;
    }();
    return all;
}

const TableDef* table(const QString& name) {
    for (const TableDef& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace Schema
