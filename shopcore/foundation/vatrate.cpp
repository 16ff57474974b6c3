/*
 * Keeps the dated table of VAT rates. Free functions pick the rate in force on a date, print a
 * percent, warn about an expired newest row and check a table before it is saved. VatRateStore
 * reads and replaces the vatrate table through the SQL helpers. write checks the table first,
 * then, inside one write-locked transaction, reads the old rows, deletes them all and inserts the
 * new ones. rateOn and rateOnDateText read the store again on every call.
 */
#include "vatrate.h"

#include "records.h"
#include "sql.h"
#include "storeerror.h"
#include "thaitext.h"
#include "transaction.h"

#include <QSqlQuery>
#include <algorithm>

VatRateTable InitialVatRates() {
    return {VatRate{QDate(), InitialVatPercent, InitialVatReference, InitialVatUntil, {}}};
}

// A row applies when it has no first day, or when its first day is on or before a valid date.
// Among the rows that apply, a dated row beats the undated one and a later day beats an earlier
// one. Example with rows {undated: 7, 1 Oct: 8.5}: 5 Oct gives 8.5, 30 Sep gives 7, and an invalid
// date gives 7.
double VatRateOn(const VatRateTable& rates, const QDate& date) {
    double rate = InitialVatPercent;
    QDate best;
    bool found = false;
    for (const VatRate& r : rates) {
        const bool applies = !r.from.isValid() || (date.isValid() && r.from <= date);
        if (!applies)
            continue;
        // The first row that applies is taken whatever its day. An undated row met after a dated
        // one never replaces it, because r.from.isValid() is false.
        if (!found || (r.from.isValid() && (!best.isValid() || r.from > best))) {
            rate = r.percent;
            best = r.from;
            found = true;
        }
    }
    return rate;
}

double VatRateOnDateText(const VatRateTable& rates, const QString& dateText) {
    return VatRateOn(rates, ThaiDateValue(dateText));
}

QString VatRateText(double percent) {
    QString t = QString::number(percent, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

QString VatRateExpiryNote(const VatRateTable& rates, const QDate& today) {
    const VatRate* newest = nullptr;
    // An undated row is newest only while no dated row has been seen. Of two rows with the same
    // first day, the earlier one in the list is kept.
    for (const VatRate& r : rates)
        if (!newest || (r.from.isValid() && (!newest->from.isValid() || r.from > newest->from)))
            newest = &r;
    // No note for an empty table, for a newest row with no last day, or when today is on or before
    // that last day.
    if (!newest || !newest->until.isValid() || newest->until >= today)
        return {};
    const QString reference = newest->reference.trimmed().isEmpty()
                                  ? QString()
                                  : QStringLiteral(" ตาม") + newest->reference.trimmed();
    // %4 is the day after the last day, the first day no row is known to cover.
    return QStringLiteral("อัตราภาษีมูลค่าเพิ่มล่าสุด ร้อยละ %1%2 กำหนดใช้ถึงวันที่ %3 ซึ่งพ้นมาแล้ว "
                          "กรุณาตรวจสอบอัตราที่ใช้ตั้งแต่วันที่ %4 ตามประกาศของกรมสรรพากร "
                          "แล้วเพิ่มอัตรานั้นในตารางนี้")
        .arg(VatRateText(newest->percent), reference, ThaiDateText(newest->until),
             ThaiDateText(newest->until.addDays(1)));
}

// Rows are checked in table order and the first problem found is returned. A NaN percent fails the
// range test because both comparisons are false.
QString VatRateTableProblem(const VatRateTable& rates) {
    int sinceBeginning = 0;
    QList<QDate> days;
    for (const VatRate& r : rates) {
        if (!(r.percent >= 0 && r.percent <= 100))
            return QStringLiteral("อัตราภาษีมูลค่าเพิ่มต้องอยู่ระหว่าง 0 ถึง 100");
        if (!r.from.isValid()) {
            ++sinceBeginning;
            continue;
        }
        if (days.contains(r.from))
            return QStringLiteral("วันที่เริ่มใช้อัตราภาษี %1 ซ้ำกัน").arg(ThaiDateText(r.from));
        days << r.from;
    }
    // Zero undated rows and two or more undated rows both fail. The until-before-from test runs
    // only after every row has passed the first loop.
    if (sinceBeginning != 1)
        return QStringLiteral("ต้องมีอัตราภาษีที่ใช้ตั้งแต่เริ่มต้น หนึ่งรายการ");
    for (const VatRate& r : rates)
        if (r.until.isValid() && r.from.isValid() && r.until < r.from)
            return QStringLiteral("วันที่ใช้ถึง %1 อยู่ก่อนวันที่เริ่มใช้ %2")
                .arg(ThaiDateText(r.until), ThaiDateText(r.from));
    return {};
}

namespace VatRateStore {

namespace {
// An invalid date is written as a null typed as a date. dayOf turns a null back into the zero
// date, so the zero date survives a round trip.
QVariant dateOrNull(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}
QDate dayOf(const QVariant& v) {
    return v.isNull() ? QDate() : v.toDate();
}
} // namespace

VatRateTable read(const QSqlDatabase& db) {
    QSqlQuery q = runSql(
        db,
        QStringLiteral("select vat_from, vat_rate, vat_ref, vat_until, vat_changed from vatrate"),
        "VatRateStore::read");
    VatRateTable out;
    while (q.next())
        out << VatRate{dayOf(q.value(0)), q.value(1).toDouble(), q.value(2).toString().trimmed(),
                       dayOf(q.value(3)), dayOf(q.value(4))};
    // Undated row first, then dated rows by ascending first day, the order the header promises for
    // read.
    std::sort(out.begin(), out.end(), [](const VatRate& a, const VatRate& b) {
        if (a.from.isValid() != b.from.isValid())
            return !a.from.isValid();
        return a.from < b.from;
    });
    return out;
}

void write(const QSqlDatabase& db, const VatRateTable& rates) {
    if (const QString problem = VatRateTableProblem(rates); !problem.isEmpty())
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("VatRateStore::write"), problem);
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    // Read inside the transaction and before the delete, so each row that is unchanged can carry
    // over its old changed day.
    const VatRateTable before = read(db);
    runSql(db, QStringLiteral("delete from vatrate"), "VatRateStore::write");
    for (const VatRate& r : rates) {
        const auto kept = std::find(before.cbegin(), before.cend(), r);
        // operator== ignores changed, so any row equal in from, percent, reference and until keeps
        // its stored day. A row that differs in any of these gets today.
        const QDate changed = kept != before.cend() ? kept->changed : QDate::currentDate();
        Records::insert(db, QStringLiteral("VatRate"),
                        {{QStringLiteral("VAT_FROM"), dateOrNull(r.from)},
                         {QStringLiteral("VAT_RATE"), r.percent},
                         {QStringLiteral("VAT_REF"), r.reference.trimmed()},
                         {QStringLiteral("VAT_UNTIL"), dateOrNull(r.until)},
                         {QStringLiteral("VAT_CHANGED"), dateOrNull(changed)}},
                        "VatRateStore::write");
    }
    // Reached only after every insert has returned without throwing.
    tx.commit();
}

double rateOn(const QSqlDatabase& db, const QDate& date) {
    return VatRateOn(read(db), date);
}

double rateOnDateText(const QSqlDatabase& db, const QString& dateText) {
    return VatRateOnDateText(read(db), dateText);
}

} // namespace VatRateStore
