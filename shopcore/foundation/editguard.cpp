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
        return {Outcome::Gone, {}};
    if (!changedFields(fields, readAtStart, *now).isEmpty())
        return {Outcome::Changed, *now};
    write();
    tx.commit();
    return {Outcome::Written, *now};
}

QString changedOnSaveMessage() {
    return QStringLiteral("ข้อมูลนี้ถูกแก้ไขจากเครื่องอื่นในระหว่างนี้ จึงไม่ได้บันทึก\n"
                          "ขณะนี้แสดงข้อมูลล่าสุดที่บันทึกไว้แล้ว กรุณากดแก้ไขแล้วแก้ไขใหม่อีกครั้ง");
}

QString changedOnDeleteMessage() {
    return QStringLiteral("ข้อมูลนี้ถูกแก้ไขจากเครื่องอื่นในระหว่างนี้ จึงไม่ได้ลบ\n"
                          "ขณะนี้แสดงข้อมูลล่าสุดที่บันทึกไว้แล้ว กรุณาตรวจสอบแล้วลบใหม่อีกครั้ง");
}

QString goneMessage() {
    return QStringLiteral("ไม่พบข้อมูลนี้แล้ว อาจถูกลบโดย User อื่น ");
}

} // namespace EditGuard
