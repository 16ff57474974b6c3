/*
 * Reads and writes the shop record in Kelmsys for the shop settings window, limited to the fields
 * listed in editedFields. Reads go through fromRow, which types each value and fills in defaults
 * for settings a store never set. Writes update the one record, turning an empty logo into a typed
 * null. A guarded write compares the given fields with the snapshot from when editing began, and
 * skinSetting, shopName and customerCodes read single values for other screens.
 */
#include "shopsettingsstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"

#include <QSqlQuery>

namespace ShopSettingsStore {

// This one list sets the SELECT columns, the fields fromRow types and the defaults that apply, so
// a field added here is read as text unless a rule below handles it.
const QStringList& editedFields() {
    static const QStringList fields = {
        QStringLiteral("OF_NAME"),   QStringLiteral("OF_TAXID"),      QStringLiteral("OF_ADD1"),
        QStringLiteral("OF_ADD2"),   QStringLiteral("OF_ADD4"),       QStringLiteral("OF_ZIP"),
        QStringLiteral("OF_TEL"),    QStringLiteral("OF_FAX"),        QStringLiteral("OF_EMAIL"),
        QStringLiteral("OF_LOGO"),   QStringLiteral("LINE1"),         QStringLiteral("LINE5"),
        QStringLiteral("PREFIX1"),   QStringLiteral("PREFIX2"),       QStringLiteral("PREFIX3"),
        QStringLiteral("PREFIX4"),   QStringLiteral("LINE4"),         QStringLiteral("VIEW1"),
        QStringLiteral("VIEW3"),     QStringLiteral("COM_PORT"),      QStringLiteral("PRN_TOP"),
        QStringLiteral("PRN_LEFT"),  QStringLiteral("SKIN_BUSINESS"), QStringLiteral("OF_BRANCH"),
        QStringLiteral("POS_REGNO"), QStringLiteral("PP_ID"),         QStringLiteral("PP_BILLER"),
        QStringLiteral("PP_REF2"),   QStringLiteral("VAT_INCL"),      QStringLiteral("VAT_REG"),
    };
    return fields;
}

namespace {

// Text fields as text, the logo as bytes, the offsets as numbers or null.
QVariantMap fromRow(const QVariantMap& row) {
    // A missing row value reads as null and becomes empty text, empty bytes or a null offset.
    QVariantMap out;
    for (const QString& f : editedFields()) {
        const QVariant v = row.value(f);
        if (f == QLatin1String("OF_LOGO"))
            out.insert(f, v.isNull() ? QByteArray() : v.toByteArray());
        else if (f.startsWith(QLatin1String("PRN_")))
            out.insert(f, v.isNull() ? QVariant() : QVariant(v.toDouble()));
        else
            out.insert(f, textOf(v));
    }
    // The slip roll of a store from before the setting is the 80 mm one.
    if (out.value(QStringLiteral("VIEW3")).toString().trimmed().isEmpty())
        out.insert(QStringLiteral("VIEW3"), QStringLiteral("0"));
    // So is a store from before the VAT registration was asked: it printed tax invoices.
    if (out.value(QStringLiteral("VAT_REG")).toString().trimmed().isEmpty())
        out.insert(QStringLiteral("VAT_REG"), QStringLiteral("1"));
    // With an empty row the result has empty texts, an empty logo, null offsets, VIEW3 "0" and
    // VAT_REG "1".
    return out;
}

// The record, or nullopt when there is none; lockRows for the read of a guarded write.
std::optional<QVariantMap> readRecord(const QSqlDatabase& db, const QString& lockRows) {
    // Only the listed columns are selected, so the query does not depend on other columns of the
    // table.
    const QString sql =
        QStringLiteral("SELECT %1 FROM kelmsys").arg(editedFields().join(QStringLiteral(", "))) +
        lockRows;
    QSqlQuery q = runSql(db, sql, "ShopSettingsStore::read");
    // Only the first row is read.
    if (!q.next())
        return std::nullopt;
    return fromRow(rowOf(q));
}

} // namespace

QVariantMap read(const QSqlDatabase& db) {
    // With no record, read gives the defaults fromRow builds from an empty row rather than
    // nullopt.
    return readRecord(db, QString()).value_or(fromRow({}));
}

void write(const QSqlDatabase& db, const QVariantMap& values) {
    QVariantMap clean;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key() == QLatin1String("OF_LOGO")) {
            const QByteArray bytes = it.value().toByteArray();
            // An empty logo is written as a null of byte-array type.
            clean.insert(it.key(), bytes.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                   : QVariant(bytes));
        } else {
            clean.insert(it.key(), it.value());
        }
    }
    // Only updates the existing record; unlike SettingsRecordStore, no insert follows when there
    // is none.
    Records::updateSingle(db, QStringLiteral("Kelmsys"), clean, "ShopSettingsStore::write");
}

EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const QVariantMap& values,
                                   const QVariantMap& readAtStart) {
    // Only the keys being written are compared with the snapshot, read again under the dialect's
    // row lock.
    return EditGuard::writeIfUnchanged(
        db, values.keys(), readAtStart, [&] { return readRecord(db, Dialect::of(db).lockRows()); },
        [&] { write(db, values); });
}

bool nameMissing(const QSqlDatabase& db) {
    // True when the trimmed shop name is empty, including when there is no shop record.
    return shopName(db).isEmpty();
}

QString skinSetting(const QSqlDatabase& db) {
    // Returned untrimmed, unlike shopName.
    return textOf(scalar(db, QStringLiteral("select skin_business from kelmsys"), {},
                         "ShopSettingsStore::skinSetting"));
}

QStringList customerCodes(const QSqlDatabase& db) {
    QSqlQuery q = runSql(db, QStringLiteral("select cust_no from customer order by cust_no"),
                         "ShopSettingsStore::customerCodes");
    QStringList out;
    // Codes are trimmed and come in cust_no order.
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

QString shopName(const QSqlDatabase& db) {
    return textOf(scalar(db, QStringLiteral("select of_name from kelmsys"), {},
                         "ShopSettingsStore::shopName"))
        .trimmed();
}

} // namespace ShopSettingsStore
