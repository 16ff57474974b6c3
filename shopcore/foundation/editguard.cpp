/*
 * Implements the edit check. writeIfUnchanged opens a write-locked transaction and rereads the
 * record through the caller's readLocked. It compares that reading with the one taken when editing
 * began, using changedFields and sameValue, and only then runs the caller's write and commits.
 * Records with lines are flattened into one map by putLines, and allFields gives the field list
 * when the two readings may differ in shape. The message functions give the texts shown when a
 * save or delete is refused.
 */
#include "editguard.h"
#include "transaction.h"

namespace EditGuard {

namespace {

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

bool sameValue(const QVariant& a, const QVariant& b) {
    // Two nulls match, and a null never matches a value. A key missing from a map reads as a null
    // QVariant, so it matches a stored null.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    // SQLite gives a whole number stored in a float field as an integer.
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    return a.toString() == b.toString();
}

QStringList changedFields(const QStringList& fields, const QVariantMap& before,
                          const QVariantMap& after) {
    QStringList out;
    for (const QString& f : fields)
        if (!sameValue(before.value(f), after.value(f)))
            out << f;
    return out;
}

Result writeIfUnchanged(const QSqlDatabase& db, const QStringList& fields,
                        const QVariantMap& readAtStart,
                        const std::function<std::optional<QVariantMap>()>& readLocked,
                        const std::function<void()>& write) {
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    const std::optional<QVariantMap> now = readLocked();
    if (!now)
        return {Outcome::Gone, {}, {}};
    // With no fields given, keys found in only one reading are compared as null against a value,
    // so a line that appeared or vanished counts as a change.
    const QStringList compared = fields.isEmpty() ? allFields(readAtStart, *now) : fields;
    if (const QStringList changed = changedFields(compared, readAtStart, *now); !changed.isEmpty())
        return {Outcome::Changed, *now, changed};
    // Writing only after the comparison, inside the same locked transaction, keeps another station
    // from changing the record between the check and the write. Changed and Gone return before any
    // commit.
    write();
    tx.commit();
    return {Outcome::Written, *now, {}};
}

QStringList allFields(const QVariantMap& a, const QVariantMap& b) {
    QStringList out = a.keys();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            out << it.key();
    return out;
}

void putLines(QVariantMap& record, const QString& prefix, const QList<QVariantMap>& lines) {
    record.insert(prefix + QStringLiteral("#count"), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (auto it = lines[i].cbegin(); it != lines[i].cend(); ++it)
            record.insert(QStringLiteral("%1#%2.%3").arg(prefix).arg(i).arg(it.key()), it.value());
}

QString changedOnSaveMessage() {
    return QStringLiteral("ข้อมูลนี้ถูกแก้ไขจากเครื่องอื่นในระหว่างนี้ จึงไม่ได้บันทึก\n"
                          "ขณะนี้แสดงข้อมูลล่าสุดที่บันทึกไว้แล้ว กรุณากดแก้ไขแล้วแก้ไขใหม่อีกครั้ง");
}

QString changedOnSaveMessage(const QList<ShownValue>& storedNow) {
    QString text = changedOnSaveMessage();
    if (storedNow.isEmpty())
        return text;
    text += QStringLiteral("\n\nที่บันทึกไว้ขณะนี้");
    for (const ShownValue& v : storedNow)
        text += QStringLiteral("\n%1: %2").arg(v.label, v.value);
    return text;
}

QString changedOnDeleteMessage() {
    return QStringLiteral("ข้อมูลนี้ถูกแก้ไขจากเครื่องอื่นในระหว่างนี้ จึงไม่ได้ลบ\n"
                          "ขณะนี้แสดงข้อมูลล่าสุดที่บันทึกไว้แล้ว กรุณาตรวจสอบแล้วลบใหม่อีกครั้ง");
}

QString goneMessage() {
    return QStringLiteral("ไม่พบข้อมูลนี้แล้ว อาจถูกลบโดย User อื่น ");
}

} // namespace EditGuard
