/*
 * Holds the database-free rules shared by the collection and payment billing windows: formatting a
 * key into a note number and a month line, naming the three FG_OK states per side, detecting an
 * empty key result, and adding totals with each side's rounding.
 */
#include "billingrules.h"

namespace Billing {

QString BillingNoteNumber(const QString& key) {
    // A key of eleven or more characters is split into pieces of 1, 2, 2 and 1 characters plus the
    // rest; anything after the eleventh character stays in the last piece.
    if (key.size() < 11)
        return key;
    return QStringList{key.mid(0, 1), key.mid(1, 2), key.mid(3, 2), key.mid(5, 1), key.mid(6)}.join(
        QLatin1Char('-'));
}

QString ThaiMonthName(int month) {
    static const QStringList names = {
        QStringLiteral("มกราคม"),  QStringLiteral("กุมภาพันธ์"),  QStringLiteral("มีนาคม"),
        QStringLiteral("เมษายน"),  QStringLiteral("พฤษภาคม"),  QStringLiteral("มิถุนายน"),
        QStringLiteral("กรกฎาคม"), QStringLiteral("สิงหาคม"),   QStringLiteral("กันยายน"),
        QStringLiteral("ตุลาคม"),   QStringLiteral("พฤศจิกายน"), QStringLiteral("ธันวาคม")};
    // Out-of-range months, including 0 from a text that does not parse, give an empty name instead
    // of an index error.
    return month >= 1 && month <= 12 ? names.at(month - 1) : QString();
}

QString KeyMonthLine(const QString& key) {
    // Key 04707200012 gives month "07", so the seventh name, and year text "25" + "47", that is
    // 2547.
    return QStringLiteral("เดือน ") + ThaiMonthName(key.mid(3, 2).toInt()) +
           QStringLiteral(" พ.ศ. 25") + key.mid(1, 2);
}

QStringList StateNames(Side side) {
    // Index 0 is the same on both sides; only states 1 and 2 differ in wording between collection
    // and payment.
    return {QStringLiteral("ยังไม่ดำเนินการ"),
            side == Side::Collection ? QStringLiteral("ได้รับเงินแล้ว") : QStringLiteral("จ่ายเงินแล้ว"),
            side == Side::Collection ? QStringLiteral("รอเรียกเก็บ") : QStringLiteral("รอจ่าย")};
}

bool NoKeys(const QList<KeyRow>& rows) {
    return rows.isEmpty() || (rows.size() == 1 && rows.first().key.trimmed().isEmpty());
}

Money CollectionGrandTotal(const QList<KeyRow>& rows) {
    Money total;
    for (const KeyRow& r : rows)
        total += r.sum.shown(2);
    return total;
}

Money PaymentGrandTotal(const QList<KeyRow>& rows) {
    Money total;
    for (const KeyRow& r : rows)
        total += r.sum;
    return total;
}

Money KeyTotal(const QList<KeyDocument>& documents) {
    Money total;
    for (const KeyDocument& d : documents)
        total += d.sumTotal.shown(2);
    return total;
}

} // namespace Billing
