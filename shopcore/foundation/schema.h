#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The tables of the database, declared once: fields with type and width, the unique key,
// the secondary indexes and the records a new installation starts with.
//
// No table or field name here is a reserved word of PostgreSQL or SQLite, so hand-written SQL
// writes every one of them unquoted (POSITION, TYPE, SUM and SERVICE are keywords or function
// names that both engines accept as names). A name added later that is reserved (USER, ORDER,
// GROUP, TABLE, LIMIT, DESC, LEFT, ...) must go through Dialect::quote in hand-written SQL;
// the schema tests run every name unquoted on both engines and fail on such a name.
enum class FieldType { Text, Float, SmallInt, Integer, AutoInc, Date, Time, Graphic, Logical };

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int width = 0; // characters, for text fields
};

struct TableDef {
    QString name;                      // as the programs name it, without ".DB"
    QList<Field> fields;               // in table order
    QStringList uniqueKey;             // empty: no unique key
    QList<QStringList> indexes;        // secondary indexes, each one or more fields
    QList<QVariantMap> initialRecords; // written when a database is installed
    // Name fields browsed in Thai dictionary order: each has an index in that order, followed
    // by the unique key, so that a register steps from name to name without a sort.
    QStringList thaiOrdered{};

    const Field* field(const QString& fieldName) const; // case-insensitive; nullptr if none
};

// Builders that keep the table lists short.
inline Field text(const QString& name, int width) {
    return {name, FieldType::Text, width};
}
inline Field real(const QString& name) {
    return {name, FieldType::Float, 0};
}
inline Field smallInt(const QString& name) {
    return {name, FieldType::SmallInt, 0};
}
inline Field integer(const QString& name) {
    return {name, FieldType::Integer, 0};
}
inline Field autoInc(const QString& name) {
    return {name, FieldType::AutoInc, 0};
}
inline Field date(const QString& name) {
    return {name, FieldType::Date, 0};
}
inline Field time(const QString& name) {
    return {name, FieldType::Time, 0};
}
inline Field graphic(const QString& name) {
    return {name, FieldType::Graphic, 0};
}
inline Field logical(const QString& name) {
    return {name, FieldType::Logical, 0};
}
// "PREFIX", 5, 9, 4 gives PREFIX5 .. PREFIX9, text 4 each.
QList<Field> numberedTexts(const QString& stem, int from, int to, int width);
QList<Field> numberedReals(const QString& stem, int from, int to);

namespace Schema {
// Raised when the layout changes; upgrade steps bring older databases up to it.
constexpr int Version = 17;

const QList<TableDef>& tables();
const TableDef* table(const QString& name); // case-insensitive; nullptr if unknown

// The table families, each declared in its own file.
QList<TableDef> sharedTables();
QList<TableDef> documentTables();
QList<TableDef> billingTables();
// Indexes on expressions the billing windows compare (a sale's due date in date order, the
// month and kind of a purchase's billing key): CREATE INDEX statements in the SQL both engines
// share, safe to run again.
QStringList billingIndexes();
// Indexes that cover what the product analyses read of every sale and purchase line (code,
// name, posting code, document number, quantity and value), so that they sum the lines per
// code from the index in code order rather than reading the wide line records.
QStringList lineSumIndexes();
// Indexes of the open movement lines by posting code first: what has not been posted to stock
// yet is summed per code from these alone, without reading the lines already posted.
QStringList openLineIndexes();
// The sales' and purchases' headers by their date rearranged to year, month, day, which the
// retail reports select a period by: a month is one range of the index however many years the
// shop has kept. CREATE INDEX statements both engines share, safe to run again.
QStringList documentDateIndexes();
// A date text column ("05/03/2547") rearranged to year, month, day ("25470305") in SQL both
// engines share, so that text order follows the calendar; the reports compare by it and the
// date indexes are made of it.
QString sortableDateSql(const QString& column);
// CREATE INDEX IF NOT EXISTS of that expression on a table's date text column.
QString dateIndex(const QString& name, const QString& table, const QString& column);
// The other dates the reports select a period by, indexed the same way: the sales' and
// purchases' due dates (the journals and the salespeople's sales by due date) and the day of
// the Z reports.
QStringList dueAndCloseDateIndexes();
QList<TableDef> rentalTables();
QList<TableDef> serviceTables();
// Indexes the repair program's reports and histories select by: a job's dates in date order,
// its state and its customer's name. CREATE INDEX statements both engines share, safe to run
// again.
QStringList serviceIndexes();
QList<TableDef> taxTables();
QList<TableDef> tillTables();

// Layouts that more than one table has: the rental items and purchases repeat them.
QList<Field> productFields();
QList<Field> documentHeaderFields();
QList<Field> documentLineFields();
// A header table and its line table with their keys and indexes.
QList<TableDef> documentPair(const QString& header, const QString& lines);
} // namespace Schema
