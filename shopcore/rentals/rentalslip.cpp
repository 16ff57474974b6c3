/*
 * Reads everything a rent or return slip prints straight from the database: rental settings from
 * v_rent_sys, shop details from kelmsys, the document's lines from v_rent and the customer. read()
 * loads the lines first, because the customer, the VAT rate and the rental day all come from the
 * first line. It then computes the rent totals with ComputeRentalTotals and adds up the fines and
 * deposits that return slips show.
 */
#include "rentalslip.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/vatrate.h"

RentalSlipSettings RentalSlipStore::settings(const QSqlDatabase& db) {
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT line1, line2, line3, line4, line9, view1, view2, "
                                        "head1, foot1, head2, foot2 FROM v_rent_sys"),
                         "RentalSlipStore::settings");
    RentalSlipSettings s;
    // When v_rent_sys has no record, every setting stays an empty string.
    if (!q.next())
        return s;
    // The order of these pointers must match the SELECT column order, because the loop assigns
    // fields by index.
    QString* fields[] = {&s.line1, &s.line2, &s.line3, &s.line4, &s.line9, &s.view1,
                         &s.view2, &s.head1, &s.foot1, &s.head2, &s.foot2};
    for (int i = 0; i < int(std::size(fields)); ++i)
        *fields[i] = textOf(q.value(i));
    return s;
}

namespace {

ShopRecord shopOf(const QSqlDatabase& db) {
    ShopRecord s;
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT of_name, of_taxid, of_add1, of_add2, of_add4, "
                                        "of_zip, of_tel, of_fax, of_menu FROM kelmsys"),
                         "RentalSlipStore::shop");
    // When kelmsys has no row, the slip prints with an empty shop record.
    if (!q.next())
        return s;
    s.name = textOf(q.value(0));
    s.taxId = textOf(q.value(1));
    s.address1 = textOf(q.value(2));
    s.address2 = textOf(q.value(3));
    s.province = textOf(q.value(4));
    s.zip = textOf(q.value(5));
    s.tel = textOf(q.value(6));
    s.fax = textOf(q.value(7));
    const QByteArray logo = q.value(8).toByteArray();
    // QImage::fromData gives a null image for bytes it cannot decode; the slip builder then leaves
    // the logo out.
    if (!logo.isEmpty())
        s.logo = QImage::fromData(logo);
    return s;
}

// The slip's customer, or only the code of one no longer in the register.
CustomerRecord customerOf(const QSqlDatabase& db, const QString& code) {
    // A code missing from the register still fills a default record, and the code is set so the
    // slip can print it.
    CustomerRecord c = CustomerStore::byCode(db, code).value_or(CustomerRecord());
    c.code = code;
    return c;
}

} // namespace

RentalSlip RentalSlipStore::read(const QSqlDatabase& db, RentalSlipKind kind,
                                 const QString& number) {
    RentalSlip slip;
    slip.kind = kind;
    slip.number = number;
    // Rent slips match on v_bill and return slips on r_bill; ordering by auto keeps the lines in
    // the order they were entered.
    QSqlQuery q =
        runSql(db,
               kind == RentalSlipKind::Rent
                   ? QStringLiteral("SELECT * FROM v_rent WHERE v_bill = :N ORDER BY auto")
                   : QStringLiteral("SELECT * FROM v_rent WHERE r_bill = :N ORDER BY auto"),
               {{QStringLiteral("N"), number}}, "RentalSlipStore::read");
    while (q.next())
        slip.lines << RentalLine::fromRow(rowOf(q));
    slip.settings = settings(db);
    slip.shop = shopOf(db);
    // The first line's mCode stands for the customer of the whole slip.
    if (!slip.lines.isEmpty())
        slip.customer = customerOf(db, slip.lines.first().mCode);
    // The rate the rental was finished at; a line without one (never finished) takes the
    // table's rate of its rental day.
    const QDate rented = slip.lines.isEmpty() ? QDate() : slip.lines.first().dBorrow;
    if (!slip.lines.isEmpty() && slip.lines.first().vatRate)
        slip.vatRate = *slip.lines.first().vatRate;
    else
        slip.vatRate = rented.isValid() ? VatRateStore::rateOn(db, rented)
                                        : VatRateStore::rateOn(db, QDate::currentDate());
    slip.totals = ComputeRentalTotals(slip.lines, slip.settings.line9, slip.vatRate);
    for (const RentalLine& l : slip.lines) {
        // Lines without a fine add nothing to fines, but every line's deposit is added.
        if (l.fineBath)
            slip.fines += *l.fineBath;
        slip.deposits += l.earn;
    }
    return slip;
}
