/*
 * Keeps each station's till shifts in the Shift table: it opens one shift per station, logs cash
 * put in or taken out, sums a shift's takings and closes it with a numbered Z report. A shift is
 * open while its Z_NO is null or empty. Closing writes the report and stamps its number on the
 * shift in one transaction, and every write takes the database's write lock first. figures reads
 * SalePay, invoice, invoice1 and ShiftCash by SHIFT_ID, and zValues and zReport carry those
 * figures to and from the ZReport row. numbered lets a caller whose commit failed look for the
 * report under its number.
 */
#include "shiftstore.h"
#include "exclusiveuse.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

namespace {

// The order here is the order shiftOf reads by index 0 to 6; changing one means changing the
// other.
const QString ShiftColumns =
    QStringLiteral("SHIFT_ID, STATION, OPEN_DATE, OPEN_TIME, OPEN_USER, FLOAT_AMT, Z_NO");

ShiftRecord shiftOf(const QSqlQuery& q) {
    ShiftRecord s;
    s.id = q.value(0).toLongLong();
    s.station = textOf(q.value(1));
    s.openDate = textOf(q.value(2));
    s.openTime = q.value(3).toTime();
    s.openUser = textOf(q.value(4));
    s.openingFloat = Money::fromDouble(q.value(5).toDouble());
    // Trimmed so a blank, padded Z_NO reads empty, which is how checkOpen tells an open shift.
    s.zNumber = textOf(q.value(6)).trimmed();
    return s;
}

// `where` is pasted into the SQL as text, with its values passed in `binds`. Ordering by SHIFT_ID
// descending makes the newest row win when several match.
std::optional<ShiftRecord> oneShift(const QSqlDatabase& db, const QString& where,
                                    const QVariantMap& binds) {
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT %1 FROM Shift WHERE %2 ORDER BY SHIFT_ID DESC")
                             .arg(ShiftColumns, where),
                         binds, "ShiftStore");
    if (!q.next())
        return std::nullopt;
    return shiftOf(q);
}

// A NULL, such as SUM over no rows, converts to 0 and so to zero Money.
Money money(const QVariant& v) {
    return Money::fromDouble(v.toDouble());
}

// The record's pieces are counted from 0 and the columns from 1: index 0 is COUNT1, index 11 is
// COUNT12.
QString countField(int i) {
    return QStringLiteral("COUNT%1").arg(i + 1);
}

// EXPECTED, COUNTED and DIFFERENCE are written as computed at closing. zReport does not read them
// back; it rebuilds the figures and pieces they come from.
QVariantMap zValues(const ZReportRecord& z) {
    const ShiftFigures& f = z.figures;
    QVariantMap v{{QStringLiteral("Z_NO"), z.number},
                  {QStringLiteral("SHIFT_ID"), z.shift},
                  {QStringLiteral("STATION"), z.station},
                  {QStringLiteral("Z_DATE"), z.date},
                  {QStringLiteral("Z_TIME"), z.time},
                  {QStringLiteral("Z_USER"), z.user},
                  {QStringLiteral("OPEN_DATE"), z.openDate},
                  {QStringLiteral("OPEN_TIME"), z.openTime},
                  {QStringLiteral("SALE_COUNT"), f.saleCount},
                  {QStringLiteral("SALE_CASH"), f.salesCash.toDouble()},
                  {QStringLiteral("SALE_TRANSFER"), f.salesTransfer.toDouble()},
                  {QStringLiteral("SALE_CARD"), f.salesCard.toDouble()},
                  {QStringLiteral("SALE_CREDIT"), f.salesCredit.toDouble()},
                  {QStringLiteral("RETURN_COUNT"), f.returnCount},
                  {QStringLiteral("RETURN_CASH"), f.returnCash.toDouble()},
                  {QStringLiteral("RETURN_OTHER"), f.returnOther.toDouble()},
                  {QStringLiteral("DISCOUNT"), f.discount.toDouble()},
                  {QStringLiteral("TAX"), f.tax.toDouble()},
                  {QStringLiteral("FLOAT_AMT"), f.openingFloat.toDouble()},
                  {QStringLiteral("CASH_IN"), f.cashIn.toDouble()},
                  {QStringLiteral("CASH_OUT"), f.cashOut.toDouble()},
                  {QStringLiteral("EXPECTED"), f.expectedCash().toDouble()},
                  {QStringLiteral("COUNTED"), z.counted.total().toDouble()},
                  {QStringLiteral("DIFFERENCE"), z.difference().toDouble()}};
    for (int i = 0; i < z.counted.pieces.size(); ++i)
        v.insert(countField(i), z.counted.pieces[i]);
    return v;
}

} // namespace

// Both NULL and '' are taken as open, covering however the empty Z_NO written by open ends up
// stored.
std::optional<ShiftRecord> ShiftStore::openAt(const QString& station) const {
    return oneShift(m_db, QStringLiteral("STATION = :S AND (Z_NO IS NULL OR Z_NO = '')"),
                    {{QStringLiteral("S"), station}});
}

std::optional<ShiftRecord> ShiftStore::shift(qint64 id) const {
    return oneShift(m_db, QStringLiteral("SHIFT_ID = :I"), {{QStringLiteral("I"), id}});
}

ShiftRecord ShiftStore::open(const QString& station, Money openingFloat, const QString& user,
                             const QString& date, const QTime& time) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    // The queue record's lock keeps two windows of one station from opening two shifts at once
    // on PostgreSQL; SQLite's write lock is already held.
    runSql(m_db, QStringLiteral("SELECT QUE_INV_N FROM que") + Dialect::of(m_db).lockRows(),
           "ShiftStore::open");
    // Checked after the lock is taken, so a second window opening the same station waits, then
    // finds the first shift and is refused.
    if (openAt(station))
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("ShiftStore::open"),
                         ShiftText::AlreadyOpen);
    ShiftRecord s;
    s.station = station;
    s.openDate = date;
    // Drops milliseconds so the time stored is the one read back.
    s.openTime = QTime(time.hour(), time.minute(), time.second());
    s.openUser = user;
    s.openingFloat = openingFloat;
    // If the insert yields no id, the returned record carries id 0.
    s.id = Records::insert(m_db, QStringLiteral("Shift"),
                           {{QStringLiteral("STATION"), station},
                            {QStringLiteral("OPEN_DATE"), date},
                            {QStringLiteral("OPEN_TIME"), s.openTime},
                            {QStringLiteral("OPEN_USER"), user},
                            {QStringLiteral("FLOAT_AMT"), openingFloat.toDouble()},
                            {QStringLiteral("Z_NO"), QString()}},
                           "ShiftStore::open")
               .value_or(0);
    tx.commit();
    return s;
}

// An unknown id and a closed shift are refused alike, with ShiftText::Closed.
void ShiftStore::checkOpen(qint64 shift) const {
    const auto s = this->shift(shift);
    if (!s || !s->zNumber.isEmpty())
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("ShiftStore::checkOpen"),
                         ShiftText::Closed);
}

// amount carries its sign: figures counts a positive row as cash in and a negative one as cash
// out. The shift is checked inside the write-locked transaction, so a close cannot come between
// the check and the insert.
void ShiftStore::moveCash(qint64 shift, Money amount, const QString& reason, const QString& user,
                          const QString& date, const QTime& time) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    checkOpen(shift);
    Records::insert(
        m_db, QStringLiteral("ShiftCash"),
        {{QStringLiteral("SHIFT_ID"), shift},
         {QStringLiteral("CASH_DATE"), date},
         {QStringLiteral("CASH_TIME"), QTime(time.hour(), time.minute(), time.second())},
         {QStringLiteral("CASH_AMOUNT"), amount.toDouble()},
         {QStringLiteral("CASH_REASON"), reason},
         {QStringLiteral("CASH_USER"), user}},
        "ShiftStore::moveCash");
    tx.commit();
}

ShiftFigures ShiftStore::figures(const ShiftRecord& shift) const {
    ShiftFigures f;
    f.openingFloat = shift.openingFloat;
    const QVariantMap byShift{{QStringLiteral("S"), shift.id}};
    // The payments by document kind and payment kind, and how many documents of each.
    QSqlQuery pay = runSql(m_db,
                           QStringLiteral("SELECT PAY_DOC, PAY_KIND, SUM(PAY_AMOUNT) FROM SalePay "
                                          "WHERE SHIFT_ID = :S GROUP BY PAY_DOC, PAY_KIND"),
                           byShift, "ShiftStore::figures");
    while (pay.next()) {
        // Rows whose PAY_KIND code PayKinds does not know are skipped and count toward no figure.
        const auto kind = PayKinds::fromCode(pay.value(1).toInt());
        if (!kind)
            continue;
        const Money amount = money(pay.value(2));
        // Return payments split only into cash and the rest. Every other document kind is a sale,
        // booked by payment kind through addSale.
        if (pay.value(0).toInt() == int(PaymentStore::Document::Return)) {
            if (*kind == PayKind::Cash)
                f.returnCash = f.returnCash + amount;
            else
                f.returnOther = f.returnOther + amount;
        } else {
            f.addSale(*kind, amount);
        }
    }
    // COUNT(DISTINCT INV_NO) counts a document once however many payments it took, so a sale paid
    // half in cash and half by card counts as one.
    QSqlQuery counts = runSql(m_db,
                              QStringLiteral("SELECT PAY_DOC, COUNT(DISTINCT INV_NO) FROM SalePay "
                                             "WHERE SHIFT_ID = :S GROUP BY PAY_DOC"),
                              byShift, "ShiftStore::figures");
    while (counts.next()) {
        if (counts.value(0).toInt() == int(PaymentStore::Document::Return))
            f.returnCount = counts.value(1).toInt();
        else
            f.saleCount = counts.value(1).toInt();
    }
    // The sales' cash discounts and VAT, and what their lines' discounts took off, less what
    // the returns of the shift gave back of them: a note stores its share of the discount, its
    // tax and its lines with the sign of goods coming back, so one sum over both nets them.
    const QString sales = QStringLiteral("SELECT DISTINCT INV_NO FROM SalePay WHERE SHIFT_ID = :S");
    QSqlQuery heads =
        runSql(m_db,
               QStringLiteral("SELECT SUM(DISCOUNT), SUM(TAX) FROM invoice WHERE INV_NO IN (%1)")
                   .arg(sales),
               byShift, "ShiftStore::figures");
    if (heads.next()) {
        f.discount = money(heads.value(0)).shown();
        f.tax = money(heads.value(1)).shown();
    }
    // A line's discount is its list value less what it was sold for: 3 × 100.00 − 270.00 gives
    // 30.00. Only lines with a positive DISCOUNT are summed.
    QSqlQuery lines =
        runSql(m_db,
               QStringLiteral("SELECT SUM(PRO_QTY * UNIT_PRICE - PRICE) FROM invoice1 WHERE "
                              "INV_NO IN (%1) AND DISCOUNT > 0")
                   .arg(sales),
               byShift, "ShiftStore::figures");
    if (lines.next())
        f.discount = f.discount + money(lines.value(0)).shown();
    // ShiftCash rows are split by sign: +500, −200 and +100 give cash in 600 and cash out 200.
    QSqlQuery cash = runSql(m_db,
                            QStringLiteral("SELECT SUM(CASE WHEN CASH_AMOUNT > 0 THEN CASH_AMOUNT "
                                           "ELSE 0 END), SUM(CASE WHEN CASH_AMOUNT < 0 THEN "
                                           "-CASH_AMOUNT ELSE 0 END) FROM ShiftCash "
                                           "WHERE SHIFT_ID = :S"),
                            byShift, "ShiftStore::figures");
    if (cash.next()) {
        f.cashIn = money(cash.value(0));
        f.cashOut = money(cash.value(1));
    }
    return f;
}

// The queue prefix is Z followed by the station's first four characters, zero-padded on the left:
// station "12" gives "Z0012" and "POS12345" gives "ZPOS1". Numbers start at 000001.
QueueSeries ShiftStore::zSeries(const QString& station) {
    QueueSeries s{QStringLiteral("Z") + station.left(4).rightJustified(4, QLatin1Char('0')),
                  QStringLiteral("ZReport"), QString(), QStringLiteral("Z_NO")};
    s.firstSequence = QStringLiteral("000001");
    return s;
}

// Order matters: first the lock, then the refusal while processing, then the number, the report
// row and last the shift's stamp. A provider that yields no number ends the call here without
// commit.
std::optional<QString> ShiftStore::close(ZReportRecord& z, const NumberProvider& provider) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    ExclusiveUse::refuseWhileProcessing(m_db);
    const std::optional<QString> number = provider(m_db);
    if (!number)
        return std::nullopt;
    ZReportRecord written = z;
    written.number = *number;
    Records::insert(m_db, QStringLiteral("ZReport"), zValues(written), ZWrite);
    // Only a shift still open is closed: a second close of it (another window) changes nothing
    // and is refused.
    const int closed = runSql(m_db,
                              QStringLiteral("UPDATE Shift SET Z_NO = :N WHERE SHIFT_ID = :I AND "
                                             "(Z_NO IS NULL OR Z_NO = '')"),
                              {{QStringLiteral("N"), *number}, {QStringLiteral("I"), z.shift}},
                              "ShiftStore::close")
                           .numRowsAffected();
    // Zero rows means the shift is gone or already closed. Throwing before commit leaves the
    // inserted report uncommitted as well.
    if (closed != 1)
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("ShiftStore::close"),
                         ShiftText::Closed);
    try {
        tx.commit();
    } catch (const StoreError& e) {
        throw SaveOutcomeUnknown(e, *number, written);
    }
    // The caller's record takes the number only once the commit has gone through.
    z = written;
    return number;
}

// Registered under ZWrite: after an unknown outcome, the save counts as done when a Z report with
// the lost number exists and belongs to the same shift.
NumberedKind ShiftStore::numbered() {
    return {QString::fromLatin1(ZWrite),
            [](const QSqlDatabase& db, const SaveOutcomeUnknown& lost) {
                const ZReportRecord& z = lost.written<ZReportRecord>();
                const auto stored = ShiftStore(db).zReport(z.number);
                return stored && stored->shift == z.shift;
            }};
}

// Fields are looked up by name from SELECT *, so the column order of ZReport does not matter here.
std::optional<ZReportRecord> ShiftStore::zReport(const QString& number) const {
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT * FROM ZReport WHERE Z_NO = :N"),
                         {{QStringLiteral("N"), number}}, "ShiftStore::zReport");
    if (!q.next())
        return std::nullopt;
    const QVariantMap r = rowOf(q);
    const auto v = [&r](const char* field) { return r.value(QString::fromLatin1(field)); };
    ZReportRecord z;
    z.number = textOf(v("Z_NO"));
    z.shift = v("SHIFT_ID").toLongLong();
    z.station = textOf(v("STATION"));
    z.date = textOf(v("Z_DATE"));
    z.time = v("Z_TIME").toTime();
    z.user = textOf(v("Z_USER"));
    z.openDate = textOf(v("OPEN_DATE"));
    z.openTime = v("OPEN_TIME").toTime();
    ShiftFigures& f = z.figures;
    f.saleCount = v("SALE_COUNT").toInt();
    f.salesCash = money(v("SALE_CASH"));
    f.salesTransfer = money(v("SALE_TRANSFER"));
    f.salesCard = money(v("SALE_CARD"));
    f.salesCredit = money(v("SALE_CREDIT"));
    f.returnCount = v("RETURN_COUNT").toInt();
    f.returnCash = money(v("RETURN_CASH"));
    f.returnOther = money(v("RETURN_OTHER"));
    f.discount = money(v("DISCOUNT"));
    f.tax = money(v("TAX"));
    f.openingFloat = money(v("FLOAT_AMT"));
    f.cashIn = money(v("CASH_IN"));
    f.cashOut = money(v("CASH_OUT"));
    // As many COUNTn columns are read as a fresh record has pieces; any further columns are
    // ignored.
    for (int i = 0; i < z.counted.pieces.size(); ++i)
        z.counted.pieces[i] = v(countField(i).toLatin1().constData()).toInt();
    return z;
}
