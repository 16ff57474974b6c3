/*
 * Builds and runs the INSERT, UPDATE and DELETE statements for the schema's tables from maps of
 * field name to value. Each write asks planOf for a Plan keyed by engine, kind of write, table and
 * the maps' field names. The first time, the plan's maker checks every name and width against the
 * schema and writes the SQL; later calls with the same names reuse that plan and only check the
 * text widths again. Values are bound in each map's key order, which is the order the SQL lists
 * them in. Every failure is thrown as a StoreError.
 */
#include "records.h"

#include "dialect.h"
#include "fieldcaptions.h"
#include "schema.h"
#include "sql.h"
#include "statement.h"
#include "storeerror.h"

#include <QHash>
#include <functional>
#include <memory>
#include <mutex>

namespace {

// The lookup is case-insensitive; an unknown table is refused with where naming the caller.
const TableDef& tableOrThrow(const QString& table, const char* where) {
    const TableDef* t = Schema::table(table);
    if (!t)
        throw StoreError(StoreError::Kind::Refused, QString::fromLatin1(where),
                         QStringLiteral("ไม่มีแฟ้มข้อมูล %1").arg(table));
    return *t;
}

// "NAME = ?" for each name of the map, joined.
QString assignments(const QVariantMap& fields, const QString& separator) {
    // A QVariantMap iterates in key order, so these placeholders follow the same order runPlan
    // binds the values in.
    QStringList parts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        parts << Dialect::quote(it.key()) + QStringLiteral(" = ?");
    return parts.join(separator);
}

// The statement of a write, made once for a table and a set of field names: its SQL and the
// fields of its values in the order they are bound (the order of the map's names).
struct Plan {
    QString table;
    QString sql;
    // One entry per bound value: the values' fields first, then the key's, matching the
    // placeholders of sql.
    QList<const Field*> fields;
    // The table's AutoInc field; only insert sets it.
    const Field* autoField = nullptr;
};

// Plans are kept by engine, kind of write, table and field names.
std::shared_ptr<const Plan> planOf(const QString& memoKey, const std::function<Plan()>& make) {
    // Shared by every thread and connection, so every access to plans goes through this mutex.
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const Plan>> plans;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // A plan is made outside the lock, so two threads may build the same one; the later insert
        // replaces the earlier, which is equivalent.
        if (auto found = plans.value(memoKey))
            return found;
    }
    auto plan = std::make_shared<const Plan>(make());
    const std::lock_guard<std::mutex> lock(mutex);
    // The cache is bounded by dropping every plan at once past 1024; callers still holding a
    // shared_ptr keep theirs alive.
    if (plans.size() > 1024)
        plans.clear();
    plans.insert(memoKey, plan);
    return plan;
}

QString memoKeyOf(const QSqlDatabase& db, char kind, const QString& table,
                  std::initializer_list<const QVariantMap*> maps) {
    // For table "Invoice" on SQLite, inserting fields A and B gives "invoicesi|A,B,". The '|'
    // keeps update's values {A} with key {B,K} apart from values {A,B} with key {K}.
    QString key = table.toLower();
    key += QLatin1Char(Dialect::of(db).isPostgres() ? 'p' : 's');
    key += QLatin1Char(kind);
    for (const QVariantMap* m : maps) {
        key += QLatin1Char('|');
        for (auto it = m->cbegin(); it != m->cend(); ++it)
            key += it.key() + QLatin1Char(',');
    }
    return key;
}

// Entries are nullptr for unknown names; every maker calls checkValues first, so none reach here.
QList<const Field*> fieldsOf(const TableDef& t, const QVariantMap& values) {
    QList<const Field*> out;
    out.reserve(values.size());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out << t.field(it.key());
    return out;
}

// A text longer than its field, refused with the field's Thai caption.
void checkWidth(const QString& table, const Field& f, const QVariant& value) {
    // Null values and non-text fields are not checked; the length counts QString code units.
    if (f.type == FieldType::Text && !value.isNull() && value.toString().size() > f.width)
        throw StoreError(StoreError::Kind::TooWide, QStringLiteral("Records::checkValues"),
                         QStringLiteral("ข้อมูล %1 ยาวเกิน %2 ตัวอักษร ไม่ได้บันทึก")
                             .arg(FieldCaption(table, f.name))
                             .arg(f.width));
}

// The widths checked again for every write through a plan (the names were checked once).
void checkWidths(const Plan& plan, const QVariantMap& values, qsizetype from) {
    // from is where this map's fields start in plan.fields: with values {A,B} and key {K} the
    // fields are [A,B,K], so the key's check starts at 2.
    auto it = values.cbegin();
    for (qsizetype i = from; it != values.cend(); ++it, ++i)
        checkWidth(plan.table, *plan.fields[i], it.value());
}

// The maps must come in the order the plan's SQL was written from; returns the rows affected.
int runPlan(const QSqlDatabase& db, const Plan& plan,
            std::initializer_list<const QVariantMap*> maps, const char* where) {
    Statement s(db, plan.sql, where);
    for (const QVariantMap* m : maps)
        for (auto it = m->cbegin(); it != m->cend(); ++it)
            s.bind(it.value());
    s.exec();
    return s.rowsAffected();
}

} // namespace

namespace Records {

// Refuses an unknown field and throws TooWide for an over-long text; an empty map passes.
void checkValues(const QString& table, const QVariantMap& values) {
    const TableDef& t = tableOrThrow(table, "Records::checkValues");
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const Field* f = t.field(it.key());
        if (!f)
            throw StoreError(StoreError::Kind::Refused, QStringLiteral("Records::checkValues"),
                             QStringLiteral("ไม่มีช่อง %1 ในแฟ้ม %2").arg(it.key(), t.name));
        checkWidth(t.name, *f, it.value());
    }
}

std::optional<qint64> insert(const QSqlDatabase& db, const QString& table,
                             const QVariantMap& values, const char* where) {
    const bool postgres = Dialect::of(db).isPostgres();
    // The maker runs only when no plan is cached for this engine, table and set of names.
    const auto plan = planOf(memoKeyOf(db, 'i', table, {&values}), [&] {
        checkValues(table, values);
        const TableDef& t = tableOrThrow(table, where);
        Plan p;
        p.table = t.name;
        p.fields = fieldsOf(t, values);
        QStringList cols, marks;
        for (const Field* f : std::as_const(p.fields)) {
            cols << Dialect::quote(f->name);
            marks << QStringLiteral("?");
        }
        // With more than one AutoInc field the last one is kept.
        for (const Field& f : t.fields)
            if (f.type == FieldType::AutoInc)
                p.autoField = &f;
        // An empty map inserts a row made of the defaults alone.
        p.sql = cols.isEmpty()
                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Dialect::quote(t.name))
                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Dialect::quote(t.name), cols.join(QStringLiteral(", ")),
                               marks.join(QStringLiteral(", ")));
        // PostgreSQL hands the new number back as a result row; on SQLite it is read from
        // lastInsertId below.
        if (p.autoField && postgres)
            p.sql += QStringLiteral(" RETURNING ") + Dialect::quote(p.autoField->name);
        return p;
    });
    checkWidths(*plan, values, 0);
    Statement s(db, plan->sql, where);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s.bind(it.value());
    s.exec();
    // A table without an AutoInc field gives nullopt even when the row was stored.
    if (!plan->autoField)
        return std::nullopt;
    if (postgres)
        return s.next() ? std::optional<qint64>(s.value(0).toLongLong()) : std::nullopt;
    return s.lastInsertId().toLongLong();
}

int update(const QSqlDatabase& db, const QString& table, const QVariantMap& values,
           const QVariantMap& key, const char* where) {
    const auto plan = planOf(memoKeyOf(db, 'u', table, {&values, &key}), [&] {
        checkValues(table, values);
        checkValues(table, key);
        const TableDef& t = tableOrThrow(table, where);
        Plan p;
        p.table = t.name;
        // The values' fields come before the key's, as the SET placeholders come before the WHERE
        // ones.
        p.fields = fieldsOf(t, values) + fieldsOf(t, key);
        p.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                    .arg(Dialect::quote(t.name), assignments(values, QStringLiteral(", ")),
                         assignments(key, QStringLiteral(" AND ")));
        return p;
    });
    checkWidths(*plan, values, 0);
    // The key's widths start after the values' fields in the plan.
    checkWidths(*plan, key, values.size());
    return runPlan(db, *plan, {&values, &key}, where);
}

// The statement has no WHERE, so every row of the table takes the values.
int updateSingle(const QSqlDatabase& db, const QString& table, const QVariantMap& values,
                 const char* where) {
    const auto plan = planOf(memoKeyOf(db, 's', table, {&values}), [&] {
        checkValues(table, values);
        const TableDef& t = tableOrThrow(table, where);
        Plan p;
        p.table = t.name;
        p.fields = fieldsOf(t, values);
        p.sql = QStringLiteral("UPDATE %1 SET %2")
                    .arg(Dialect::quote(t.name), assignments(values, QStringLiteral(", ")));
        return p;
    });
    checkWidths(*plan, values, 0);
    return runPlan(db, *plan, {&values}, where);
}

// Deletes every row whose key fields all equal the given values.
int remove(const QSqlDatabase& db, const QString& table, const QVariantMap& key,
           const char* where) {
    const auto plan = planOf(memoKeyOf(db, 'd', table, {&key}), [&] {
        checkValues(table, key);
        const TableDef& t = tableOrThrow(table, where);
        Plan p;
        p.table = t.name;
        p.fields = fieldsOf(t, key);
        p.sql = QStringLiteral("DELETE FROM %1 WHERE %2")
                    .arg(Dialect::quote(t.name), assignments(key, QStringLiteral(" AND ")));
        return p;
    });
    checkWidths(*plan, key, 0);
    return runPlan(db, *plan, {&key}, where);
}

} // namespace Records
