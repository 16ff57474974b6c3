/*
 * Keeps the settings window's values in two single-row tables: Kelmsys for the shop fields and
 * v_rent_sys for the rental fields. Both are presented as one flat map keyed by field name.
 * readRecord turns every value into text except the logo OF_MENU, which stays bytes. writeRecord
 * does the reverse, updating the row and inserting one when no row was updated. read() and write()
 * go through both tables in turn, write() inside one Transaction, while writeIfUnchanged reads
 * both again under the dialect's row lock through EditGuard before writing.
 */
#include "rentalsettingsstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

namespace RentalSettingsStore {

namespace {

const QString Logo = QStringLiteral("OF_MENU");

QStringList fieldsOf(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

// The first row's values, or an empty map when the table has no row, so every field then comes out
// as empty text, or empty bytes for the logo; lockRows is appended right after the table name, so
// it has to carry its own leading space.
QVariantMap readRecord(const QSqlDatabase& db, const QString& table, const QStringList& fields,
                       const QString& lockRows = {}) {
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT %1 FROM %2")
                                 .arg(fields.join(QStringLiteral(", ")), table.toLower()) +
                             lockRows,
                         "RentalSettingsStore::read");
    const QVariantMap row = q.next() ? rowOf(q) : QVariantMap();
    QVariantMap out;
    for (const QString& f : fields) {
        const QVariant v = row.value(f);
        // A null logo becomes an empty byte array, so callers can always read OF_MENU as bytes.
        out.insert(f,
                   f == Logo ? (v.isNull() ? QByteArray() : v.toByteArray()) : QVariant(textOf(v)));
    }
    return out;
}

// The given fields of `values` into the single record of `table`, which is made when missing.
void writeRecord(const QSqlDatabase& db, const QString& table, const QStringList& fields,
                 const QVariantMap& values) {
    QVariantMap clean;
    for (const QString& f : fields) {
        // Fields missing from values are left out of the written record, so a partial map writes
        // only what it holds.
        if (!values.contains(f))
            continue;
        const QVariant v = values.value(f);
        // An empty logo is written as a null of byte-array type, the counterpart of readRecord
        // turning a null back into empty bytes.
        if (f == Logo)
            clean.insert(f, v.toByteArray().isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                      : QVariant(v.toByteArray()));
        else
            clean.insert(f, v.toString());
    }
    // Zero rows updated is taken as the row not existing yet, and the same values are inserted
    // instead.
    if (Records::updateSingle(db, table, clean, "RentalSettingsStore::write") == 0)
        Records::insert(db, table, clean, "RentalSettingsStore::write");
}

} // namespace

const QStringList& shopFields() {
    static const QStringList fields =
        fieldsOf({"OF_NAME", "OF_TAXID", "OF_BRANCH", "OF_ADD1", "OF_ADD2", "OF_ADD4", "OF_ZIP",
                  "OF_TEL", "OF_FAX", "OF_MENU"});
    return fields;
}

const QStringList& rentalFields() {
    static const QStringList fields = fieldsOf(
        {"PREFIX1", "PREFIX2", "PREFIX3", "PREFIX4", "HEAD1", "FOOT1", "HEAD2", "FOOT2", "BUSINESS",
         "LINE1", "LINE2", "LINE3", "LINE4", "LINE9", "VIEW1", "VIEW2", "COM_PORT", "SKIN_RENT"});
    return fields;
}

// Fields of shopFields are looked up in Kelmsys and any other in v_rent_sys; 0 when the schema has
// no such table or field.
int width(const QString& field) {
    const TableDef* table = Schema::table(
        shopFields().contains(field) ? QStringLiteral("Kelmsys") : QStringLiteral("v_rent_sys"));
    const Field* f = table ? table->field(field) : nullptr;
    return f ? f->width : 0;
}

QVariantMap read(const QSqlDatabase& db) {
    QVariantMap values = readRecord(db, QStringLiteral("Kelmsys"), shopFields());
    // The two field lists share no name, so inserting the rental values adds to the shop values
    // without overwriting any.
    values.insert(readRecord(db, QStringLiteral("v_rent_sys"), rentalFields()));
    return values;
}

void write(const QSqlDatabase& db, const QVariantMap& values) {
    // Both writes come before commit, so an exception from either leaves commit unreached.
    Transaction t(db);
    writeRecord(db, QStringLiteral("Kelmsys"), shopFields(), values);
    writeRecord(db, QStringLiteral("v_rent_sys"), rentalFields(), values);
    t.commit();
}

EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const QVariantMap& values,
                                   const QVariantMap& readAtStart) {
    // The lock text comes from the database's dialect; the first lambda gives the values stored
    // now, read under that lock, to compare with readAtStart over both field lists, and the second
    // writes both records.
    const QString lock = Dialect::of(db).lockRows();
    return EditGuard::writeIfUnchanged(
        db, shopFields() + rentalFields(), readAtStart,
        [&]() -> std::optional<QVariantMap> {
            QVariantMap now = readRecord(db, QStringLiteral("Kelmsys"), shopFields(), lock);
            now.insert(readRecord(db, QStringLiteral("v_rent_sys"), rentalFields(), lock));
            return now;
        },
        [&] {
            writeRecord(db, QStringLiteral("Kelmsys"), shopFields(), values);
            writeRecord(db, QStringLiteral("v_rent_sys"), rentalFields(), values);
        });
}

// Reads SKIN_RENT alone with a scalar query instead of the whole settings.
QString skinSetting(const QSqlDatabase& db) {
    return textOf(scalar(db, QStringLiteral("select skin_rent from v_rent_sys"), {},
                         "RentalSettingsStore::skinSetting"));
}

} // namespace RentalSettingsStore
