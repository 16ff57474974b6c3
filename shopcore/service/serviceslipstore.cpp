/*
 * Gathers what the repair slips print, at the moment of printing. settings() reads the sevrsys
 * row, and shop() takes the shop from PrintDocumentStore but swaps in kelmsys's OF_MENU as the
 * logo. job() combines both with the stored job, its customer, its lines and its charge.
 * handedBack() starts from job(). When tax applies, it offers the current particulars to
 * PrintDocumentStore::keepIssued and prints whatever comes back in `issued` instead of the
 * register.
 */
#include "serviceslipstore.h"
#include "servicestore.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/printdocumentstore.h"

#include <QSqlQuery>

namespace ServiceSlipStore {

// Only the first row of sevrsys is read. With no row, the SlipSettings defaults stand: category
// '2', not blank, no logo, no tax and zero margins.
SlipSettings settings(const QSqlDatabase& db) {
    SlipSettings s;
    QSqlQuery q = runSql(db, QStringLiteral("SELECT * FROM sevrsys"), "ServiceSlipStore::settings");
    if (!q.next())
        return s;
    const QVariantMap r = rowOf(q);
    s.line1 = textOf(r, "LINE1");
    s.line2 = textOf(r, "LINE2");
    s.line3 = textOf(r, "LINE3");
    s.remark1 = textOf(r, "REMARK1");
    s.remark2 = textOf(r, "REMARK2");
    s.remark3 = textOf(r, "REMARK3");
    // A blank CATAGORY keeps the default '2'; otherwise only the first character after trimming
    // counts, so " 3A" gives '3'.
    const QString category = textOf(r, "CATAGORY").trimmed();
    if (!category.isEmpty())
        s.category = category.at(0);
    s.blank = r.value(QStringLiteral("BLANK")).toInt() == 1;
    s.logo = r.value(QStringLiteral("LOGO")).toInt() == 1;
    // F_PER1 is text; after trimming, text that is not a whole number parses as 0 and so counts as
    // no tax.
    s.valueAddedTax = textOf(r, "F_PER1").trimmed().toInt() > 0;
    s.printTop = r.value(QStringLiteral("PRN_TOP")).toDouble();
    s.printLeft = r.value(QStringLiteral("PRN_LEFT")).toDouble();
    return s;
}

ShopRecord shop(const QSqlDatabase& db) {
    ShopRecord s = PrintDocumentStore(db).shop();
    // The repair program's logo is the shop picture OF_MENU.
    s.logo = QImage();
    QSqlQuery q =
        runSql(db, QStringLiteral("SELECT of_menu FROM kelmsys"), "ServiceSlipStore::shop");
    // The logo was cleared first, so an empty OF_MENU or no kelmsys row prints no logo rather than
    // the shop's usual one.
    if (q.next()) {
        const QByteArray picture = q.value(0).toByteArray();
        if (!picture.isEmpty())
            s.logo = QImage::fromData(picture);
    }
    return s;
}

JobSlipData job(const QSqlDatabase& db, const QString& servNo) {
    JobSlipData d;
    d.settings = settings(db);
    d.shop = shop(db);
    d.number = servNo;
    ServiceStore store(db);
    // For an unknown number the data goes back with settings, shop and number only; customer,
    // lines and charge keep their defaults.
    d.job = store.load(servNo);
    if (!d.job)
        return d;
    // A customer gone from the register leaves d.customer empty, while the job still carries its
    // own custName.
    if (const auto c = store.customer(d.job->custNo))
        d.customer = *c;
    d.lines = store.linesOf(servNo);
    d.charge = JobChargeOf(PrintedSumOf(d.lines), d.job->discount, d.job->tax);
    return d;
}

JobSlipData handedBack(const QSqlDatabase& db, const QString& servNo) {
    JobSlipData d = job(db, servNo);
    // Layout 1 titles the slip by the job's own tax, the others by the shop's tax setting.
    if (!d.job || (d.job->tax <= 0 && !d.settings.valueAddedTax))
        return d;
    // The register's copy is offered to keepIssued. Afterwards `issued` holds the particulars to
    // print, which may be ones kept earlier for this job.
    const CustomerRecord& c = d.customer;
    PartyRecord party;
    party.code = d.job->custNo;
    party.name = c.name;
    party.address1 = c.address1;
    party.address2 = c.address2;
    party.province = c.province;
    party.zip = c.zip;
    party.tel = c.tel;
    party.fax = c.fax;
    party.taxId = c.taxId;
    party.branch = c.branch;
    IssuedParticulars issued{d.job->custNo, d.job->custName, party, d.shop, d.job->tax};
    PrintDocumentStore(db).keepIssued(servNo, issued);
    d.job->custName = issued.partyName;
    const PartyRecord& kept = issued.party;
    // The customer is rebuilt from nothing, so no register field survives beside the kept
    // particulars.
    d.customer = CustomerRecord();
    d.customer.code = kept.code;
    d.customer.name = kept.name;
    d.customer.address1 = kept.address1;
    d.customer.address2 = kept.address2;
    d.customer.province = kept.province;
    d.customer.zip = kept.zip;
    d.customer.tel = kept.tel;
    d.customer.fax = kept.fax;
    d.customer.taxId = kept.taxId;
    d.customer.branch = kept.branch;
    // Only the particulars are replaced: the logo and the print settings are today's.
    d.shop = issued.shop;
    return d;
}

} // namespace ServiceSlipStore
