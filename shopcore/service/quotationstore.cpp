/*
 * Reads and writes repair quotations in Quo_Serv and their lines in Quo_Serv1 through the shared
 * runSql, scalar and Records helpers. Listing and the serial search cover only numbers in the
 * range from "QUOT" up to SeriesUpperBound("QUOT"). saveNew() takes the number from a provider
 * inside a write-locked transaction and turns a failed commit into SaveOutcomeUnknown; numbered()
 * then uses isStored() to check whether that write landed. saveEdited() lets EditGuard compare the
 * values read at the start with those read now before it runs the header update and the line
 * changes.
 */
#include "quotationstore.h"
#include "serviceslipstore.h"
#include "servicestore.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QSqlQuery>

namespace {

const QString Header = QStringLiteral("Quo_Serv");
const QString Lines = QStringLiteral("Quo_Serv1");
// Quotations are listed under "QUOT", whatever the job prefix is.
const QString ListHead = QStringLiteral("QUOT");

// A single named query parameter, for example bind("NO", n) gives {"NO": n}.
QVariantMap bind(const char* name, const QVariant& value) {
    return {{QString::fromLatin1(name), value}};
}

} // namespace

QStringList QuotationStore::numbers() const {
    QStringList out;
    // The half-open range [HEAD, UPPER) bounds the rows by plain string comparison.
    QSqlQuery q = runSql(
        m_db,
        QStringLiteral("SELECT serv_no FROM quo_serv WHERE serv_no >= :HEAD AND "
                       "serv_no < :UPPER ORDER BY serv_no"),
        {{QStringLiteral("HEAD"), ListHead}, {QStringLiteral("UPPER"), SeriesUpperBound(ListHead)}},
        "QuotationStore::numbers");
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<ServiceJob> QuotationStore::load(const QString& number) const {
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT * FROM quo_serv WHERE serv_no = :NO"),
                         bind("NO", number), "QuotationStore::load");
    // No row for the number gives nullopt; otherwise only the first row is read.
    if (!q.next())
        return std::nullopt;
    return ServiceJob::fromRow(rowOf(q));
}

QList<ServiceLine> QuotationStore::linesOf(const QString& number) const {
    QList<ServiceLine> out;
    QSqlQuery q =
        runSql(m_db, QStringLiteral("SELECT * FROM quo_serv1 WHERE serv_no = :NO ORDER BY auto"),
               bind("NO", number), "QuotationStore::linesOf");
    while (q.next())
        out << ServiceLine::fromRow(rowOf(q));
    return out;
}

std::optional<QString> QuotationStore::firstBySerial(const QString& text) const {
    const QVariant found =
        scalar(m_db,
               QStringLiteral("SELECT serv_no FROM quo_serv WHERE serv_no >= :HEAD AND "
                              "serv_no < :UPPER AND lower(ser_no1) = lower(:TEXT) "
                              "ORDER BY serv_no LIMIT 1"),
               {{QStringLiteral("HEAD"), ListHead},
                {QStringLiteral("UPPER"), SeriesUpperBound(ListHead)},
                {QStringLiteral("TEXT"), text}},
               "QuotationStore::firstBySerial");
    if (found.isNull())
        return std::nullopt;
    return found.toString();
}

QVariantMap QuotationStore::headerValues(const ServiceJob& h) {
    return {{QStringLiteral("SERV_NO"), h.servNo},
            {QStringLiteral("SERV_DATE"), h.servDate},
            {QStringLiteral("CUST_NO"), h.custNo},
            {QStringLiteral("CUST_NAME"), h.custName},
            {QStringLiteral("DISCOUNT"), h.discount},
            {QStringLiteral("TAX"), h.tax},
            {QStringLiteral("TYPE"), h.type},
            {QStringLiteral("BRAND"), h.brand},
            {QStringLiteral("MODEL"), h.model},
            {QStringLiteral("COLOR"), h.color},
            {QStringLiteral("SER_NO1"), h.serNo1},
            {QStringLiteral("SER_NO2"), h.serNo2},
            {QStringLiteral("LOCATE"), h.locate},
            {QStringLiteral("DAMAGE"), h.damage},
            {QStringLiteral("SUM"), h.sum.toDouble()},
            {QStringLiteral("TOTAL"), h.total.toDouble()},
            {QStringLiteral("PROCESS"), 1}};
}

QVariantMap QuotationStore::lineValues(const ServiceLine& l) {
    QVariantMap v = l.values();
    // Removed because Quo_Serv1 has no such column.
    v.remove(QStringLiteral("STK_POST"));
    return v;
}

std::optional<QString> QuotationStore::saveNew(const ServiceJob& header,
                                               const QList<ServiceLine>& lines,
                                               const NumberProvider& provider) {
    // The lock is taken before the number is drawn, so the number is taken and used under one
    // lock.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    const std::optional<QString> number = provider(m_db);
    // No number: the method returns before anything is inserted.
    if (!number)
        return std::nullopt;
    ServiceJob saved = header;
    saved.servNo = *number;
    Records::insert(m_db, Header, headerValues(saved), HeaderWrite);
    // Each line is a copy, stamped with the new number before it is inserted.
    for (ServiceLine line : lines) {
        line.servNo = *number;
        Records::insert(m_db, Lines, lineValues(line), LineWrite);
    }
    // Insert failures propagate as plain StoreError tagged HeaderWrite or LineWrite; only a failed
    // commit becomes SaveOutcomeUnknown, carrying the number and the header written.
    try {
        tx.commit();
    } catch (const StoreError& e) {
        throw SaveOutcomeUnknown(e, *number, saved);
    }
    return number;
}

NumberedKind QuotationStore::numbered() {
    return {QString::fromLatin1(HeaderWrite),
            [](const QSqlDatabase& db, const SaveOutcomeUnknown& lost) {
                // The check builds a store on the database it is given and compares against the
                // header the lost save carried.
                return QuotationStore(db).isStored(lost.written<ServiceJob>());
            }};
}

bool QuotationStore::isStored(const ServiceJob& written) const {
    const std::optional<ServiceJob> stored = load(written.servNo);
    // Only customer code and name, date, first serial, fault and total are compared; a quotation
    // under that number that differs in any of them counts as not stored.
    return stored && stored->custNo == written.custNo && stored->custName == written.custName &&
           stored->servDate == written.servDate && stored->serNo1 == written.serNo1 &&
           stored->damage == written.damage && stored->total == written.total;
}

EditGuard::Result QuotationStore::saveEdited(const ServiceJob& header,
                                             const QVariantMap& readAtStart,
                                             const QList<ServiceLine>& added,
                                             const QList<qint64>& removed) {
    // EveryField guards the whole header; the first lambda rereads header and lines for the
    // comparison, and the second writes only when they match the snapshot.
    return EditGuard::writeIfUnchanged(
        m_db, EditGuard::EveryField, readAtStart,
        [&] { return ServiceStore::readGuarded(m_db, Header, Lines, header.servNo); },
        [&] {
            Records::update(m_db, Header, headerValues(header), bind("SERV_NO", header.servNo),
                            "QuotationStore::saveEdited");
            for (qint64 id : removed)
                Records::remove(
                    m_db, Lines,
                    {{QStringLiteral("AUTO"), id}, {QStringLiteral("SERV_NO"), header.servNo}},
                    "QuotationStore::saveEdited");
            for (ServiceLine line : added) {
                line.servNo = header.servNo;
                Records::insert(m_db, Lines, lineValues(line), "QuotationStore::saveEdited");
            }
        });
}

std::optional<QuotationSlipData> QuotationStore::slip(const QString& number) const {
    const std::optional<ServiceJob> q = load(number);
    if (!q)
        return std::nullopt;
    QuotationSlipData d;
    d.settings = ServiceSlipStore::settings(m_db);
    d.shop = ServiceSlipStore::shop(m_db);
    d.quotation = *q;
    d.customer = ServiceStore(m_db).customer(q->custNo);
    d.lines = linesOf(number);
    // The charge is worked out from the printed sum of the lines with the quotation's own discount
    // and tax.
    d.charge = QuotationChargeOf(PrintedSumOf(d.lines), q->discount, q->tax);
    return d;
}
