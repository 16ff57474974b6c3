/*
 * Builds PrintDocument values from the database for the prints. load picks the header, line and
 * party tables by the kind digit and reads them through the row helpers in the anonymous
 * namespace. It then adds the shop record and, by kind, payments, an exchange or a note, and last
 * passes everything through keepIssued, so a reprint shows the particulars DocIssued kept at the
 * first load. countPrint and nextPrint keep and read a per-document print counter in DocPrint,
 * writing inside write-locked transactions and retrying once on a duplicate key raised by another
 * station.
 */
#include "printdocumentstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/foundation/vatrate.h"

#include <QSqlQuery>
#include <QTime>

#include <cmath>

namespace {

// The three tables one kind reads: the header, its lines under the same INV_NO, and the register
// its CUST_NO is looked up in.
struct DocumentTables {
    const char* header;
    const char* lines;
    const char* party;
};

// Any digit outside 1 to 9 gives nothing, and load turns that into no document; this includes the
// 0 that a non-numeric character yields.
std::optional<DocumentTables> tablesOf(int kind) {
    switch (kind) {
    case 1:
    case 2:
    case 7: // the notes of sales
    case 8:
    case 9:
        return DocumentTables{"invoice", "invoice1", "customer"};
    case 3:
    case 4:
        return DocumentTables{"order0", "order1", "supply"};
    case 5:
        return DocumentTables{"tmpord", "tmpord1", "supply"};
    case 6:
        return DocumentTables{"quotation", "quotation1", "customer"};
    default:
        return std::nullopt;
    }
}

double real(const QVariantMap& row, const char* field) {
    return row.value(QString::fromLatin1(field)).toDouble();
}

// A null INV_TIME gives empty text. A value the driver returns as a time prints as HH:mm:ss, and a
// text value keeps its first eight characters, so "09:15:30.000" gives "09:15:30".
QString timeText(const QVariant& value) {
    if (value.isNull())
        return {};
    const QTime time = value.toTime();
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : value.toString().left(8);
}

// Customer, Supply and DocIssued share these field names, so one reader serves all three.
PartyRecord partyOf(const QVariantMap& r) {
    PartyRecord p;
    p.code = textOf(r, "CUST_NO");
    p.name = textOf(r, "CUST_NAME");
    p.address1 = textOf(r, "CUST_ADD1");
    p.address2 = textOf(r, "CUST_ADD2");
    p.province = textOf(r, "CUST_ADD4");
    p.zip = textOf(r, "CUST_ZIP");
    p.tel = textOf(r, "CUST_TEL");
    p.fax = textOf(r, "CUST_FAX");
    p.taxId = textOf(r, "CUST_CARD");
    p.branch = textOf(r, "CUST_BRANCH");
    return p;
}

// What a document shows of the shop: the shop record's or DocIssued's fields.
void readShopParticulars(const QVariantMap& r, ShopRecord& s) {
    s.name = textOf(r, "OF_NAME");
    s.taxId = textOf(r, "OF_TAXID");
    s.address1 = textOf(r, "OF_ADD1");
    s.address2 = textOf(r, "OF_ADD2");
    s.province = textOf(r, "OF_ADD4");
    s.zip = textOf(r, "OF_ZIP");
    s.tel = textOf(r, "OF_TEL");
    s.fax = textOf(r, "OF_FAX");
    s.email = textOf(r, "OF_EMAIL");
    // Only the branch is trimmed here; the other fields keep their stored text.
    s.branch = textOf(r, "OF_BRANCH").trimmed();
}

PrintHeader headerOf(const QVariantMap& r) {
    PrintHeader h;
    h.number = textOf(r, "INV_NO");
    h.kind = textOf(r, "INV_TYPE");
    h.date = textOf(r, "INV_DATE");
    h.time = timeText(r.value(QStringLiteral("INV_TIME")));
    h.partyCode = textOf(r, "CUST_NO");
    h.partyName = textOf(r, "CUST_NAME");
    h.reference = textOf(r, "REF_ORDER");
    h.creditTerm = textOf(r, "CUST_CRE");
    h.dueDate = textOf(r, "DUE_DATE");
    h.salesCode = textOf(r, "SALE_NO");
    h.salesName = textOf(r, "SALE_NAME");
    h.taxRate = real(r, "TAX_RATE");
    h.partyDiscount = real(r, "CUST_DISC");
    h.discount = amountOf(r, "DISCOUNT");
    h.total = amountOf(r, "TOTAL");
    h.tax = amountOf(r, "TAX");
    h.amountDue = amountOf(r, "SUM_TOTAL");
    // Any VAT_INCL other than "1" after trimming, empty included, means the line prices exclude
    // the tax.
    h.vatIncluded = textOf(r, "VAT_INCL").trimmed() == QLatin1String("1");
    return h;
}

// Here DISCOUNT is the line's percent, read as a plain number, while the header's DISCOUNT is read
// as an amount.
PrintLine lineOf(const QVariantMap& r) {
    PrintLine l;
    l.productCode = textOf(r, "PRO_NO");
    l.productName = textOf(r, "PRO_NAME");
    l.detail = textOf(r, "ATTRIB");
    l.detail2 = textOf(r, "ATTRIB2");
    l.quantity = real(r, "PRO_QTY");
    // Till lines keep the unit name in P_BILL and leave PRO_UNIT empty.
    l.unit = textOf(r, "PRO_UNIT");
    if (l.unit.trimmed().isEmpty())
        l.unit = textOf(r, "P_BILL");
    l.unitPrice = amountOf(r, "UNIT_PRICE");
    l.discount = real(r, "DISCOUNT");
    l.price = amountOf(r, "PRICE");
    return l;
}

} // namespace

// The steps keep a fixed order: header, lines, party, shop, then the kind's extras, and keepIssued
// last. keepIssued may replace the party and shop read earlier, and it must see the sale's buyer
// that readNote has already put in place.
std::optional<PrintDocument> PrintDocumentStore::load(const QString& number, int kind) const {
    // An explicit kind wins over the number. With kind 0, a number such as "ABCD7001" reads kind
    // 7, a sales note, while a fifth character that is not a digit gives 0 and so no document.
    if (kind == 0 && number.size() >= 5)
        kind = number.mid(4, 1).toInt();
    const auto tables = tablesOf(kind);
    if (!tables)
        return std::nullopt;
    // The number is trimmed for the queries, and the one binding serves both the header and the
    // lines.
    const QVariantMap byNumber{{QStringLiteral("NO"), number.trimmed()}};
    QSqlQuery header = runSql(
        m_db,
        QStringLiteral("select * from %1 where inv_no = :NO").arg(QLatin1String(tables->header)),
        byNumber, "PrintDocumentStore::load");
    // Without a header row there is no document, and no other table is read.
    if (!header.next())
        return std::nullopt;
    PrintDocument doc;
    doc.header = headerOf(rowOf(header));
    // An empty INV_TYPE takes the kind the document was loaded as, so PrintDocument::kind() agrees
    // with the tables chosen here.
    if (doc.header.kind.trimmed().isEmpty())
        doc.header.kind = QString::number(kind);
    // The rate in force on the document's date; keepIssued below may replace it with the rate kept
    // at the first load.
    doc.header.vatRate = VatRateStore::rateOnDateText(m_db, doc.header.date);

    QSqlQuery lines = runSql(m_db,
                             QStringLiteral("select * from %1 where inv_no = :NO order by auto")
                                 .arg(QLatin1String(tables->lines)),
                             byNumber, "PrintDocumentStore::load");
    // Lines come in the order of the auto column; a document without lines loads with an empty
    // list.
    while (lines.next())
        doc.lines << lineOf(rowOf(lines));

    QSqlQuery party = runSql(
        m_db,
        QStringLiteral("select * from %1 where cust_no = :CODE").arg(QLatin1String(tables->party)),
        {{QStringLiteral("CODE"), doc.header.partyCode}}, "PrintDocumentStore::load");
    // A party code the register does not hold leaves an empty PartyRecord instead of failing the
    // load.
    if (party.next())
        doc.party = partyOf(rowOf(party));
    doc.shop = shop();
    // Only sales (kinds 1 and 2) read payments and a possible exchange here; the notes read theirs
    // below, and kinds 3 to 6 read neither.
    if (kind == 1 || kind == 2) {
        doc.payments = PaymentStore::readOrAssumed(m_db, doc.header.number, doc.header.amountDue,
                                                   doc.isCash());
        readExchange(doc);
    }
    // Notes read their payments with plain read rather than readOrAssumed. readNote makes every
    // amount positive, so it has to run after the lines are loaded.
    if (kind >= 7) {
        // What the return paid back, and how.
        doc.payments = PaymentStore::read(m_db, doc.header.number);
        readNote(doc);
    }
    // This runs for every kind and after readNote, so a note's own kept record stores the sale's
    // buyer that readNote put in place.
    keepIssued(doc);
    return doc;
}

// Fills doc.exchange only when REF_ORDER names an invoice of kind 7 or 9 that has a REF_BILL; any
// other reference, or none, leaves the sale without one.
void PrintDocumentStore::readExchange(PrintDocument& doc) const {
    const QString note = doc.header.reference.trimmed();
    if (note.isEmpty())
        return;
    // The sale of an exchange names the return whose refund it took.
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("select sum_total from invoice where inv_no = :NO and "
                                        "inv_type in ('7', '9') and ref_bill is not null"),
                         {{QStringLiteral("NO"), note}}, "PrintDocumentStore::load");
    if (!q.next())
        return;
    // The note's SUM_TOTAL is negated, so a return stored with a negative total gives a positive
    // credit; a null sum reads as 0.
    ExchangeDetails exchange{note, {}, -Money::fromDouble(q.value(0).toDouble())};
    QSqlQuery lines =
        runSql(m_db, QStringLiteral("select * from invoice1 where inv_no = :NO order by auto"),
               {{QStringLiteral("NO"), note}}, "PrintDocumentStore::load");
    // Each returned line loses the sign of its quantity and has its price negated, the same turn
    // the credit takes above.
    while (lines.next()) {
        PrintLine line = lineOf(rowOf(lines));
        line.quantity = std::abs(line.quantity);
        line.price = -line.price;
        exchange.lines << line;
    }
    doc.exchange = exchange;
}

// Without a DocNote row it returns at once, leaving doc.note empty and every amount with its
// stored sign.
void PrintDocumentStore::readNote(PrintDocument& doc) const {
    QSqlQuery q =
        runSql(m_db, QStringLiteral("select * from docnote where inv_no = :NO"),
               {{QStringLiteral("NO"), doc.header.number.trimmed()}}, "PrintDocumentStore::load");
    if (!q.next())
        return;
    const QVariantMap r = rowOf(q);
    NoteDetails note{textOf(r, "REF_NO"),       textOf(r, "REF_DATE"),      textOf(r, "REASON"),
                     amountOf(r, "ORIG_VALUE"), amountOf(r, "RIGHT_VALUE"), doc.header.tax};
    // What goes back prints as it is: quantities, amounts and the tax without their sign.
    const auto positive = [](Money m) { return m.isNegative() ? -m : m; };
    // The note's tax is the header's tax, copied before the header amounts below lose their sign,
    // and then made positive itself.
    note.tax = positive(note.tax);
    for (PrintLine& line : doc.lines) {
        line.quantity = std::abs(line.quantity);
        line.price = positive(line.price);
    }
    doc.header.discount = positive(doc.header.discount);
    doc.header.total = positive(doc.header.total);
    doc.header.tax = positive(doc.header.tax);
    doc.header.amountDue = positive(doc.header.amountDue);
    doc.note = note;
    // The buyer as the sale showed it: its kept particulars, which the note repeats.
    IssuedParticulars sale{doc.header.partyCode, doc.header.partyName, doc.party, doc.shop,
                           doc.header.taxRate};
    // Looks up DocIssued under the sale's number, not the note's. If the sale was loaded before,
    // the note repeats its kept buyer; if not, the note's current particulars are kept for the
    // sale. The kept shop comes back in sale but is not copied to doc, so the note keeps its own
    // shop.
    keepIssued(note.saleNumber, sale);
    doc.header.partyName = sale.partyName;
    doc.party = sale.party;
}

namespace {

// The particulars a document shows, as DocIssued keeps them.
QVariantMap issuedValues(const QString& number, const IssuedParticulars& i) {
    const PartyRecord& p = i.party;
    const ShopRecord& s = i.shop;
    const auto v = [](const QString& text) { return QVariant(text); };
    // The keys are DocIssued's columns, named as in the registers and the shop record, so
    // applyIssued can reuse partyOf and readShopParticulars on the row read back.
    return {{QStringLiteral("INV_NO"), number},
            {QStringLiteral("CUST_NO"), v(i.partyCode.trimmed())},
            {QStringLiteral("CUST_NAME"), v(i.partyName)},
            {QStringLiteral("CUST_ADD1"), v(p.address1)},
            {QStringLiteral("CUST_ADD2"), v(p.address2)},
            {QStringLiteral("CUST_ADD4"), v(p.province)},
            {QStringLiteral("CUST_ZIP"), v(p.zip)},
            {QStringLiteral("CUST_TEL"), v(p.tel)},
            {QStringLiteral("CUST_FAX"), v(p.fax)},
            {QStringLiteral("CUST_CARD"), v(p.taxId)},
            {QStringLiteral("CUST_BRANCH"), v(p.branch)},
            {QStringLiteral("OF_NAME"), v(s.name)},
            {QStringLiteral("OF_ADD1"), v(s.address1)},
            {QStringLiteral("OF_ADD2"), v(s.address2)},
            {QStringLiteral("OF_ADD4"), v(s.province)},
            {QStringLiteral("OF_ZIP"), v(s.zip)},
            {QStringLiteral("OF_TEL"), v(s.tel)},
            {QStringLiteral("OF_FAX"), v(s.fax)},
            {QStringLiteral("OF_EMAIL"), v(s.email)},
            {QStringLiteral("OF_TAXID"), v(s.taxId)},
            {QStringLiteral("OF_BRANCH"), v(s.branch)},
            {QStringLiteral("VAT_RATE"), i.rate}};
}

// DocIssued names its fields as the registers do.
void applyIssued(IssuedParticulars& i, const QVariantMap& r) {
    // CUST_NO is not read back, because keepIssued applies a kept row only when its code already
    // equals the caller's.
    i.partyName = textOf(r, "CUST_NAME");
    i.party = partyOf(r);
    readShopParticulars(r, i.shop);
    // A null or non-numeric VAT_RATE in the kept row gives the rate 0.
    i.rate = real(r, "VAT_RATE");
}

} // namespace

// Copies back the kept party name, party, shop particulars and rate. Shop settings such as the
// logo and paper stay as shop() read them.
void PrintDocumentStore::keepIssued(PrintDocument& doc) const {
    // A positive TAX_RATE is kept as the rate; a stored 0 keeps the rate in force on the date. For
    // example, TAX_RATE 0 with the rate table giving 7 keeps 7.
    IssuedParticulars issued{doc.header.partyCode, doc.header.partyName, doc.party, doc.shop,
                             doc.header.taxRate > 0 ? doc.header.taxRate : doc.header.vatRate};
    keepIssued(doc.header.number, issued);
    doc.header.partyName = issued.partyName;
    doc.party = issued.party;
    doc.shop = issued.shop;
    // From here on vatRate is the kept rate, so a later change to the rate table does not reach a
    // reprint.
    doc.header.vatRate = issued.rate;
}

// It reads the kept row outside any transaction. Only when the row is missing, or names another
// party, does it take a write lock and rewrite it.
void PrintDocumentStore::keepIssued(const QString& documentNumber,
                                    IssuedParticulars& issued) const {
    const QString number = documentNumber.trimmed();
    const QVariantMap key{{QStringLiteral("INV_NO"), number}};
    std::optional<QVariantMap> kept;
    {
        QSqlQuery q = runSql(m_db, QStringLiteral("select * from docissued where inv_no = :INV_NO"),
                             key, "PrintDocumentStore::keepIssued");
        // Only the first row is used, looked up by the trimmed number.
        if (q.next())
            kept = rowOf(q);
    }
    // A document since changed to another party was issued anew to it.
    if (kept && textOf(*kept, "CUST_NO").trimmed() == issued.partyCode.trimmed()) {
        // The kept row wins over what the caller passed, so a reprint shows what the first print
        // showed.
        applyIssued(issued, *kept);
        return;
    }
    // The delete and the insert below share this write-locked transaction and are committed
    // together.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    // Removing first lets a row kept for an earlier party be replaced; with no row it removes
    // nothing.
    Records::remove(m_db, QStringLiteral("DocIssued"), key, "PrintDocumentStore::keepIssued");
    try {
        Records::insert(m_db, QStringLiteral("DocIssued"), issuedValues(number, issued),
                        "PrintDocumentStore::keepIssued");
    } catch (const StoreError& e) {
        // Another station kept the same document's particulars at the same moment: they are
        // the same registers read a moment apart.
        if (e.kind() != StoreError::Kind::DuplicateKey)
            throw;
        // On a duplicate key the caller keeps its own particulars, and nothing is committed here.
        return;
    }
    tx.commit();
}

// Only the first row of kelmsys is read. With no row the defaults stay, including paper "1" and
// logo "0".
ShopRecord PrintDocumentStore::shop() const {
    ShopRecord s;
    QSqlQuery q = runSql(m_db, QStringLiteral("select * from kelmsys"), "PrintDocumentStore::shop");
    if (!q.next())
        return s;
    const QVariantMap r = rowOf(q);
    readShopParticulars(r, s);
    const QByteArray logo = r.value(QStringLiteral("OF_LOGO")).toByteArray();
    // An empty OF_LOGO leaves a null image, and so do bytes QImage cannot decode.
    if (!logo.isEmpty())
        s.logo = QImage::fromData(logo);
    // When a row exists, its settings replace the defaults even when they are empty. An empty
    // LINE1, for example, is not "0" and so counts as blank paper.
    s.paperSetting = textOf(r, "LINE1");
    s.logoSetting = textOf(r, "LINE4");
    s.printTop = real(r, "PRN_TOP");
    s.printLeft = real(r, "PRN_LEFT");
    s.rollSetting = textOf(r, "VIEW3");
    s.posRegistration = textOf(r, "POS_REGNO").trimmed();
    s.promptPay = textOf(r, "PP_ID").trimmed();
    s.promptPayBiller = textOf(r, "PP_BILLER").trimmed();
    s.promptPayReference2 = textOf(r, "PP_REF2").trimmed();
    s.vatRegistration = textOf(r, "VAT_REG").trimmed();
    return s;
}

// On a duplicate key it tries once more, and a second failure propagates. By then the other
// station's row exists, so the retry updates it: station A inserts 1, and station B's insert
// collides, rereads 1 and writes 2.
int PrintDocumentStore::countPrint(const QString& number) const {
    try {
        return countPrintOnce(number);
    } catch (const StoreError& e) {
        // Another station counted the first print of the same document at the same moment:
        // this one is the next.
        if (e.kind() != StoreError::Kind::DuplicateKey)
            throw;
        return countPrintOnce(number);
    }
}

// The read takes no lock and no transaction, so a concurrent print can take the place a preview
// showed.
int PrintDocumentStore::nextPrint(const QString& number) const {
    const QVariant prints =
        scalar(m_db, QStringLiteral("select prints from docprint where inv_no = :NO"),
               {{QStringLiteral("NO"), number.trimmed()}}, "PrintDocumentStore::nextPrint");
    // No row gives 1, and a stored count of 3 gives 4.
    return prints.isValid() ? prints.toInt() + 1 : 1;
}

int PrintDocumentStore::countPrintOnce(const QString& number) const {
    // Counted in one transaction, so two stations printing at once get 1 and 2.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    const QVariantMap key{{QStringLiteral("NO"), number.trimmed()}};
    // The dialect's row-lock clause locks the counter row for this transaction while it is read
    // and rewritten.
    const QVariant before =
        scalar(m_db,
               QStringLiteral("select prints from docprint where inv_no = :NO") +
                   Dialect::of(m_db).lockRows(),
               key, "PrintDocumentStore::countPrint");
    // For example, no DocPrint row gives 1 and inserts it, while PRINTS 2 gives 3 and updates the
    // row.
    const int prints = before.isValid() ? before.toInt() + 1 : 1;
    if (before.isValid())
        Records::update(m_db, QStringLiteral("DocPrint"), {{QStringLiteral("PRINTS"), prints}},
                        {{QStringLiteral("INV_NO"), number.trimmed()}},
                        "PrintDocumentStore::countPrint");
    else
        Records::insert(
            m_db, QStringLiteral("DocPrint"),
            {{QStringLiteral("INV_NO"), number.trimmed()}, {QStringLiteral("PRINTS"), prints}},
            "PrintDocumentStore::countPrint");
    tx.commit();
    return prints;
}

// The code is bound as given, untrimmed; no row gives nothing.
std::optional<PartyRecord> PrintDocumentStore::customer(const QString& code) const {
    QSqlQuery q = runSql(m_db, QStringLiteral("select * from customer where cust_no = :CODE"),
                         {{QStringLiteral("CODE"), code}}, "PrintDocumentStore::customer");
    if (!q.next())
        return std::nullopt;
    return partyOf(rowOf(q));
}

// ByName sorts by PRO_NAME, and every other order sorts by PRO_NO.
QList<ProductListRow> PrintDocumentStore::productList(ProductListOrder order) const {
    QSqlQuery q = runSql(m_db,
                         order == ProductListOrder::ByName
                             ? QStringLiteral("select * from product order by pro_name")
                             : QStringLiteral("select * from product order by pro_no"),
                         "PrintDocumentStore::productList");
    QList<ProductListRow> out;
    while (q.next()) {
        const QVariantMap r = rowOf(q);
        // The balance is PRO_TOTAL as the product row stores it, read as a plain number.
        out << ProductListRow{textOf(r, "PRO_NO"), textOf(r, "PRO_NAME"), amountOf(r, "PRO_BPRICE"),
                              amountOf(r, "PRO_SPRICE"), real(r, "PRO_TOTAL")};
    }
    return out;
}
