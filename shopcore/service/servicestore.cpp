/*
 * Reads and writes repair jobs (table service) and their lines (service1), plus the technicians,
 * brands, customers and products the job screen lists. saveNew draws the job number and inserts
 * the job under one write lock. saveEdited and saveWithdrawal run through
 * EditGuard::writeIfUnchanged: it compares the values the screen read at the start with a fresh
 * read whose header row is locked, and only then runs the write. A withdrawal also recomputes the
 * job's SUM, TOTAL and FOR_MAKER from its lines, inside the same guarded step. A series of jobs is
 * selected by the half-open range HEAD <= serv_no < UPPER.
 */
#include "servicestore.h"
#include "servicerules.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

#include <QSqlQuery>

namespace {

// These names are passed to the Records helpers; the SQL text names the tables in lowercase
// directly.
const QString Job = QStringLiteral("Service");
const QString Lines = QStringLiteral("Service1");

QVariantMap bind(const char* name, const QVariant& value) {
    return {{QString::fromLatin1(name), value}};
}

// Besides code, name and unit, the whole product row is kept as the fourth field.
PartProduct productOf(const QSqlQuery& q) {
    const QVariantMap r = rowOf(q);
    return {textOf(r, "PRO_NO"), textOf(r, "PRO_NAME"), textOf(r, "PRO_UNIT"), r};
}

// The series of a prefix: its first four characters; a shorter prefix shows no job at all.
QVariantMap seriesBinds(const QString& prefix) {
    const QString head = prefix.left(4);
    // UPPER is whatever SeriesUpperBound gives for the head. The queries keep serv_no at or above
    // HEAD and strictly below UPPER.
    return {{QStringLiteral("HEAD"), head}, {QStringLiteral("UPPER"), SeriesUpperBound(head)}};
}

} // namespace

ServiceStore::ServiceStore(const QSqlDatabase& db) : m_db(db) {}

QStringList ServiceStore::jobNumbers(const QString& prefix) const {
    QStringList out;
    // An empty prefix lists every job, unfiltered.
    if (prefix.isEmpty()) {
        QSqlQuery all = runSql(m_db, QStringLiteral("SELECT serv_no FROM service ORDER BY serv_no"),
                               "ServiceStore::jobNumbers");
        while (all.next())
            out << all.value(0).toString();
        return out;
    }
    // A prefix of one to three characters gives an empty list rather than every job; for example,
    // "SV2" shows nothing.
    if (prefix.left(4).size() < 4)
        return out;
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT serv_no FROM service WHERE serv_no >= :HEAD AND "
                                        "serv_no < :UPPER ORDER BY serv_no"),
                         seriesBinds(prefix), "ServiceStore::jobNumbers");
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<ServiceJob> ServiceStore::load(const QString& servNo) const {
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT * FROM service WHERE serv_no = :NO"),
                         bind("NO", servNo), "ServiceStore::load");
    if (!q.next())
        return std::nullopt;
    return ServiceJob::fromRow(rowOf(q));
}

QList<ServiceLine> ServiceStore::linesOf(const QString& servNo) const {
    QList<ServiceLine> out;
    // Lines come in the order of their AUTO ids, which is the order saveWithdrawal inserted them.
    QSqlQuery q =
        runSql(m_db, QStringLiteral("SELECT * FROM service1 WHERE serv_no = :NO ORDER BY auto"),
               bind("NO", servNo), "ServiceStore::linesOf");
    while (q.next())
        out << ServiceLine::fromRow(rowOf(q));
    return out;
}

Money ServiceStore::linesSum(const QString& servNo) const {
    // The lines are read again here, so inside saveWithdrawal's write this sum includes the lines
    // just inserted in that transaction.
    return PrintedSumOf(linesOf(servNo));
}

std::optional<QString> ServiceStore::nearestBySerial(const QString& prefix,
                                                     const QString& text) const {
    if (prefix.left(4).size() < 4)
        return std::nullopt;
    QVariantMap b = seriesBinds(prefix);
    b.insert(QStringLiteral("TEXT"), text);
    // Finds the first job by serial at or after the text, with a null serial compared as empty and
    // ties broken by serv_no. For example, serials "A10" and "B20" with text "B" give the job with
    // "B20".
    QVariant found = scalar(m_db,
                            QStringLiteral("SELECT serv_no FROM service WHERE serv_no >= :HEAD AND "
                                           "serv_no < :UPPER AND coalesce(ser_no1, '') >= :TEXT "
                                           "ORDER BY ser_no1, serv_no LIMIT 1"),
                            b, "ServiceStore::nearestBySerial");
    // When no serial sorts at or after the text, the job with the highest serial is taken instead.
    // This second query binds no TEXT, so it is empty only when the series has no jobs.
    if (found.isNull())
        found = scalar(m_db,
                       QStringLiteral("SELECT serv_no FROM service WHERE serv_no >= :HEAD AND "
                                      "serv_no < :UPPER ORDER BY ser_no1 DESC, serv_no DESC "
                                      "LIMIT 1"),
                       seriesBinds(prefix), "ServiceStore::nearestBySerial");
    if (found.isNull())
        return std::nullopt;
    return found.toString();
}

std::optional<QString> ServiceStore::saveNew(ServiceJob& job, const NumberProvider& provider) {
    // The number is drawn and the row inserted under the same write lock, so no other save can
    // take that number in between.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    const std::optional<QString> number = provider(m_db);
    // A provider that refuses leaves before anything is inserted.
    if (!number)
        return std::nullopt;
    // The work is done on a copy, so `job` is left untouched if the insert or the commit throws.
    ServiceJob saved = job;
    saved.servNo = *number;
    Records::insert(m_db, Job, saved.values(), HeaderWrite);
    try {
        tx.commit();
    } catch (const StoreError& e) {
        // A failed COMMIT may or may not have stored the row. The exception carries the number and
        // the job written, so that isStored can check afterwards.
        throw SaveOutcomeUnknown(e, *number, saved);
    }
    job = saved;
    return number;
}

NumberedKind ServiceStore::numbered() {
    return {QString::fromLatin1(HeaderWrite),
            [](const QSqlDatabase& db, const SaveOutcomeUnknown& lost) {
                return ServiceStore(db).isStored(lost.written<ServiceJob>());
            }};
}

bool ServiceStore::isStored(const ServiceJob& written) const {
    const std::optional<ServiceJob> stored = load(written.servNo);
    // Only a few fields are compared: customer code and name, date, serial, damage and total. A
    // different job later stored under the same number fails the check.
    return stored && stored->custNo == written.custNo && stored->custName == written.custName &&
           stored->servDate == written.servDate && stored->serNo1 == written.serNo1 &&
           stored->damage == written.damage && stored->total == written.total;
}

EditGuard::Result ServiceStore::saveEdited(const ServiceJob& job, const ServiceJob& readAtStart) {
    // The fields compared are the keys of readAtStart.values(), so a field that values() does not
    // yield is never compared.
    const QVariantMap atStart = readAtStart.values();
    return EditGuard::writeIfUnchanged(
        m_db, atStart.keys(), atStart,
        [&]() -> std::optional<QVariantMap> {
            // The row is read under Dialect's row lock, so no other station can write it between
            // the comparison and the update.
            QSqlQuery q = runSql(m_db,
                                 QStringLiteral("SELECT * FROM service WHERE serv_no = :NO") +
                                     Dialect::of(m_db).lockRows(),
                                 bind("NO", job.servNo), "ServiceStore::saveEdited");
            if (!q.next())
                return std::nullopt;
            // The stored row goes through fromRow and values() as well, so both sides of the
            // comparison have the same shape.
            return ServiceJob::fromRow(rowOf(q)).values();
        },
        [&] {
            Records::update(m_db, Job, job.values(), bind("SERV_NO", job.servNo),
                            "ServiceStore::saveEdited");
        });
}

QList<EditGuard::ShownValue> ServiceStore::shownValues(const ServiceJob& stored) {
    return {{QStringLiteral("เลขที่"), stored.servNo},
            {QStringLiteral("ลูกค้า"), QStringLiteral("%1 %2").arg(stored.custNo, stored.custName)},
            {QStringLiteral("อาการเสีย"), stored.damage},
            {QStringLiteral("ยอดรวม"), stored.total.format(2)}};
}

QList<EditGuard::ShownValue> ServiceStore::shownValues(const ServiceJob& stored,
                                                       const QList<ServiceLine>& lines) {
    QList<EditGuard::ShownValue> shown = shownValues(stored);
    // The line count goes just before the last entry, the total: of the four entries it lands at
    // index 3.
    shown.insert(shown.size() - 1, {QStringLiteral("จำนวนรายการ"), QString::number(lines.size())});
    return shown;
}

QVariantMap ServiceStore::guardedValues(const ServiceJob& header, const QList<ServiceLine>& lines) {
    QVariantMap record = header.values();
    // REM2 is added to the header values explicitly, so an edit of REM2 at another station also
    // counts as a change.
    record.insert(QStringLiteral("REM2"), header.rem2);
    QList<QVariantMap> values;
    for (const ServiceLine& line : lines) {
        QVariantMap v = line.values();
        // A line not yet stored has a null AUTO.
        v.insert(QStringLiteral("AUTO"), line.autoId ? QVariant(*line.autoId) : QVariant());
        values << v;
    }
    // The lines go into the same map under the LINE key, so one comparison covers the header and
    // all its lines.
    EditGuard::putLines(record, QStringLiteral("LINE"), values);
    return record;
}

std::optional<QVariantMap> ServiceStore::readGuarded(const QSqlDatabase& db,
                                                     const QString& headerTable,
                                                     const QString& lineTable,
                                                     const QString& number) {
    // The table names come from the caller through arg(), while the number is bound. Only the
    // header row is locked; the lines are read without a lock.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT * FROM %1 WHERE serv_no = :NO").arg(headerTable) +
                             Dialect::of(db).lockRows(),
                         bind("NO", number), "ServiceStore::readGuarded");
    if (!q.next())
        return std::nullopt;
    const ServiceJob header = ServiceJob::fromRow(rowOf(q));
    QList<ServiceLine> lines;
    QSqlQuery l = runSql(
        db, QStringLiteral("SELECT * FROM %1 WHERE serv_no = :NO ORDER BY auto").arg(lineTable),
        bind("NO", number), "ServiceStore::readGuarded");
    while (l.next())
        lines << ServiceLine::fromRow(rowOf(l));
    return guardedValues(header, lines);
}

void ServiceStore::remove(const QString& servNo) {
    // The lock is taken first so that the processing check and both deletes happen in one
    // transaction.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    // Lines taken from stock are part of the stock on hand until processed: not while it runs.
    ExclusiveUse::refuseWhileProcessing(m_db);
    // Lines and job are deleted in the same transaction, so neither stays behind without the
    // other.
    Records::remove(m_db, Lines, bind("SERV_NO", servNo), "ServiceStore::remove");
    Records::remove(m_db, Job, bind("SERV_NO", servNo), "ServiceStore::remove");
    tx.commit();
}

EditGuard::Result ServiceStore::saveWithdrawal(const QString& servNo,
                                               const QVariantMap& readAtStart, const QString& rem2,
                                               QList<ServiceLine>& added,
                                               const QList<qint64>& removed) {
    // The inserts fill AUTO ids into this copy; `added` receives them only when the write went
    // through.
    QList<ServiceLine> saved = added;
    const EditGuard::Result result = EditGuard::writeIfUnchanged(
        m_db, EditGuard::EveryField, readAtStart,
        [&] { return readGuarded(m_db, Job, Lines, servNo); },
        [&] {
            // The processing check runs inside the guarded write, under the same lock as the
            // changes.
            ExclusiveUse::refuseWhileProcessing(m_db);
            Records::update(m_db, Job, {{QStringLiteral("REM2"), rem2}}, bind("SERV_NO", servNo),
                            "ServiceStore::saveWithdrawal");
            for (qint64 id : removed)
                Records::remove(m_db, Lines,
                                {{QStringLiteral("AUTO"), id}, {QStringLiteral("SERV_NO"), servNo}},
                                "ServiceStore::saveWithdrawal");
            for (ServiceLine& line : saved) {
                line.servNo = servNo;
                // Each insert returns the new AUTO, which is kept on the line.
                line.autoId =
                    Records::insert(m_db, Lines, line.values(), "ServiceStore::saveWithdrawal");
            }
            // The job's charge and its technician's share follow its lines at once, with the
            // discount, tax and commission percents the job was saved with: the reports read
            // them from the job.
            if (const std::optional<ServiceJob> job = load(servNo)) {
                const JobCharge c = JobChargeOf(linesSum(servNo), job->discount, job->tax);
                // The technician's share is taken from the job's makerPerc applied to the new
                // total, not to the sum.
                const Commission share = CommissionOf(job->makerPerc, c.total);
                Records::update(m_db, Job,
                                {{QStringLiteral("SUM"), c.sum.toDouble()},
                                 {QStringLiteral("TOTAL"), c.total.toDouble()},
                                 {QStringLiteral("FOR_MAKER"), share.amount.toDouble()}},
                                bind("SERV_NO", servNo), "ServiceStore::saveWithdrawal");
            }
        });
    // With Changed or Gone nothing was written, and `added` keeps the lines as the caller passed
    // them.
    if (result.outcome == EditGuard::Outcome::Written)
        added = saved;
    return result;
}

QList<Technician> ServiceStore::technicians() const {
    QList<Technician> out;
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT mak_no, mak_name, mak_com FROM maker "
                                        "ORDER BY mak_no"),
                         "ServiceStore::technicians");
    while (q.next())
        out << Technician{textOf(q.value(0)), textOf(q.value(1)), q.value(2).toDouble()};
    return out;
}

QStringList ServiceStore::brands() const {
    QStringList out;
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT brand FROM brand ORDER BY brand"),
                         "ServiceStore::brands");
    while (q.next())
        out << textOf(q.value(0));
    return out;
}

std::optional<CustomerRecord> ServiceStore::customer(const QString& code) const {
    // Lookup by code is left to CustomerStore, so the job screen and the slips read customers the
    // same way.
    return CustomerStore::byCode(m_db, code);
}

std::optional<CustomerRecord> ServiceStore::customerByName(const QString& name) const {
    return CustomerStore::byName(m_db, name);
}

QList<QPair<QString, QString>> ServiceStore::customers(bool byName) const {
    QList<QPair<QString, QString>> out;
    // Sorting by name breaks ties by cust_no, so customers sharing a name keep a fixed order.
    QSqlQuery q = runSql(m_db,
                         byName ? QStringLiteral("SELECT cust_no, cust_name FROM customer "
                                                 "ORDER BY cust_name, cust_no")
                                : QStringLiteral("SELECT cust_no, cust_name FROM customer "
                                                 "ORDER BY cust_no"),
                         "ServiceStore::customers");
    while (q.next())
        out << qMakePair(textOf(q.value(0)), textOf(q.value(1)));
    return out;
}

std::optional<PartProduct> ServiceStore::product(const QString& code) const {
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT * FROM product WHERE pro_no = :NO"),
                         bind("NO", code), "ServiceStore::product");
    if (!q.next())
        return std::nullopt;
    return productOf(q);
}

std::optional<PartProduct> ServiceStore::nearestProduct(const QString& text, bool byName) const {
    // Returns the first product at or after the text, and nullopt only when the text sorts after
    // every product. For example, products "A1" and "B7" with text "B" give "B7".
    QSqlQuery q = runSql(m_db,
                         byName ? QStringLiteral("SELECT * FROM product WHERE pro_name >= :T "
                                                 "ORDER BY pro_name, pro_no LIMIT 1")
                                : QStringLiteral("SELECT * FROM product WHERE pro_no >= :T "
                                                 "ORDER BY pro_no LIMIT 1"),
                         bind("T", text), "ServiceStore::nearestProduct");
    if (!q.next())
        return std::nullopt;
    return productOf(q);
}

QList<ServiceStore::ProductRow> ServiceStore::products(bool byName) const {
    QList<ProductRow> out;
    QSqlQuery q = runSql(m_db,
                         byName ? QStringLiteral("SELECT pro_no, pro_name, pro_sprice FROM product "
                                                 "ORDER BY pro_name, pro_no")
                                : QStringLiteral("SELECT pro_no, pro_name, pro_sprice FROM product "
                                                 "ORDER BY pro_no"),
                         "ServiceStore::products");
    while (q.next())
        out << ProductRow{textOf(q.value(0)), textOf(q.value(1)),
                          Money::fromDouble(q.value(2).toDouble())};
    return out;
}

QList<QPair<QString, QString>> ServiceStore::rentedGoods() const {
    QList<QPair<QString, QString>> out;
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT pro_no, pro_name FROM product_rent "
                                        "ORDER BY pro_name, pro_no"),
                         "ServiceStore::rentedGoods");
    while (q.next())
        out << qMakePair(textOf(q.value(0)), textOf(q.value(1)));
    return out;
}

QString ServiceStore::productName(const QString& code, bool rented) const {
    return textOf(
        scalar(m_db,
               rented ? QStringLiteral("SELECT pro_name FROM product_rent WHERE pro_no = :NO")
                      : QStringLiteral("SELECT pro_name FROM product WHERE pro_no = :NO"),
               bind("NO", code), "ServiceStore::productName"));
}
