#include "vatrate.h"

#include "records.h"
#include "sql.h"
#include "storeerror.h"
#include "thaitext.h"
#include "transaction.h"

#include <QSqlQuery>
#include <algorithm>

VatRateTable InitialVatRates() {
    return {VatRate{QDate(), InitialVatPercent}};
}

double VatRateOn(const VatRateTable& rates, const QDate& date) {
    double rate = InitialVatPercent;
    QDate best;
    bool found = false;
    for (const VatRate& r : rates) {
        const bool applies = !r.from.isValid() || (date.isValid() && r.from <= date);
        if (!applies)
            continue;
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
    if (sinceBeginning != 1)
        return QStringLiteral("ต้องมีอัตราภาษีที่ใช้ตั้งแต่เริ่มต้น หนึ่งรายการ");
    return {};
}

namespace VatRateStore {

VatRateTable read(const QSqlDatabase& db) {
    QSqlQuery q =
        runSql(db, QStringLiteral("select vat_from, vat_rate from vatrate"), "VatRateStore::read");
    VatRateTable out;
    while (q.next())
        out << VatRate{q.value(0).isNull() ? QDate() : q.value(0).toDate(), q.value(1).toDouble()};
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
    runSql(db, QStringLiteral("delete from vatrate"), "VatRateStore::write");
    for (const VatRate& r : rates)
        Records::insert(
            db, QStringLiteral("VatRate"),
            {{QStringLiteral("VAT_FROM"),
              r.from.isValid() ? QVariant(r.from) : QVariant(QMetaType(QMetaType::QDate))},
             {QStringLiteral("VAT_RATE"), r.percent}},
            "VatRateStore::write");
    tx.commit();
}

double rateOn(const QSqlDatabase& db, const QDate& date) {
    return VatRateOn(read(db), date);
}

double rateOnDateText(const QSqlDatabase& db, const QString& dateText) {
    return VatRateOnDateText(read(db), dateText);
}

} // namespace VatRateStore
