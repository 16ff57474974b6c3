/*
 * Implements the counter's store: reads of settings, customers, items and lines, and the writes
 * rent, update and remove. Each write opens its own transaction and first refuses to go on while
 * the stock processing holds the database. Rent and a copy-adding update hold the item before the
 * quota check, so the check and the write see the same copies out.
 */
#include "rentalstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/storefaults.h"
#include "shopcore/foundation/thaiorder.h"
#include "shopcore/foundation/transaction.h"

#include <algorithm>

namespace {

// Maps the mode to the F_END values of its lines: '0' being entered, '1' out, '2' or '3' returned.
QString filterOf(RentalMode mode) {
    switch (mode) {
    case RentalMode::Rent:
        return QStringLiteral("f_end = '0'");
    case RentalMode::Return:
        return QStringLiteral("f_end = '1'");
    case RentalMode::Returned:
        return QStringLiteral("(f_end = '2' OR f_end = '3')");
    }
    return {};
}

// Rows arrive sorted by the database; names are sorted again in Thai dictionary order, stably, so
// equal names keep the database's order.
QList<CodeName> codeNames(QSqlQuery q, bool byName) {
    QList<CodeName> out;
    while (q.next())
        out << CodeName{textOf(q.value(0)), textOf(q.value(1))};
    if (byName)
        std::stable_sort(out.begin(), out.end(), [](const CodeName& a, const CodeName& b) {
            return ThaiOrder::less(a.name, b.name);
        });
    return out;
}

} // namespace

RentalSettings RentalStore::settings() const {
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT prefix1, prefix2, business, busi_name, view1, "
                                        "line3, line4, line9, com_port FROM v_rent_sys"),
                         "RentalStore::settings");
    // Only the first row of v_rent_sys is used; with no row the settings are the defaults.
    return q.next() ? RentalSettings::fromRow(rowOf(q)) : RentalSettings();
}

std::optional<CustomerRecord> RentalStore::customer(const QString& code) const {
    return CustomerStore::byCode(m_db, code);
}

std::optional<RentalItem> RentalStore::item(const QString& code) const {
    static const QString columns =
        QStringLiteral("SELECT pro_no, pro_name, pro_rprice, earn, fine FROM product_rent WHERE ");
    const QVariantMap binds{{QStringLiteral("CODE"), code}};
    // The code as typed is found by the key; only a code in other letter case needs the scan.
    QSqlQuery exact =
        runSql(m_db, columns + QStringLiteral("pro_no = :CODE"), binds, "RentalStore::item");
    // An exact match on the key is tried first and returned as is.
    if (exact.next())
        return RentalItem::fromRow(rowOf(exact));
    // Both sides are folded; ORDER BY pro_no makes the lowest of several codes differing only in
    // case the one returned.
    const Dialect dialect = Dialect::of(m_db);
    QSqlQuery folded = runSql(
        m_db,
        columns + dialect.foldLatinCase(QStringLiteral("pro_no")) + QStringLiteral(" = ") +
            dialect.foldLatinCase(QStringLiteral(":CODE")) + QStringLiteral(" ORDER BY pro_no"),
        binds, "RentalStore::item");
    if (folded.next())
        return RentalItem::fromRow(rowOf(folded));
    return std::nullopt;
}

double RentalStore::fineRate(const QString& code) const {
    // An exact match only, unlike item(); no row reads as 0.
    return scalar(m_db, QStringLiteral("SELECT fine FROM product_rent WHERE pro_no = :CODE"),
                  {{QStringLiteral("CODE"), code}}, "RentalStore::fineRate")
        .toDouble();
}

QList<RentalLine> RentalStore::lines(const QString& customer, RentalMode mode) const {
    // The customer code is bound; only the fixed filter text of the mode is spliced into the SQL.
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT * FROM v_rent WHERE m_code = :CODE AND ") +
                             filterOf(mode) + QStringLiteral(" ORDER BY auto"),
                         {{QStringLiteral("CODE"), customer}}, "RentalStore::lines");
    QList<RentalLine> out;
    while (q.next())
        out << RentalLine::fromRow(rowOf(q));
    return out;
}

std::optional<RentalLine> RentalStore::line(qint64 id) const {
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT * FROM v_rent WHERE auto = :ID"),
                         {{QStringLiteral("ID"), id}}, "RentalStore::line");
    if (!q.next())
        return std::nullopt;
    return RentalLine::fromRow(rowOf(q));
}

QList<CodeName> RentalStore::customers(bool byName) const {
    // The ORDER BY column is one of two fixed literals, never caller text.
    return codeNames(runSql(m_db,
                            QStringLiteral("SELECT cust_no, cust_name FROM customer ORDER BY ") +
                                (byName ? QStringLiteral("cust_name") : QStringLiteral("cust_no")),
                            "RentalStore::customers"),
                     byName);
}

QList<CodeName> RentalStore::items(bool byName) const {
    return codeNames(runSql(m_db,
                            QStringLiteral("SELECT pro_no, pro_name FROM product_rent ORDER BY ") +
                                (byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no")),
                            "RentalStore::items"),
                     byName);
}

// Serialises the counters on one item until the commit: SQLite's BEGIN IMMEDIATE holds the
// store's write lock already; PostgreSQL locks the item's record.
void RentalStore::holdItem(const QString& code) const {
    // Must run inside the caller's transaction, so that on PostgreSQL the row lock lasts until its
    // commit.
    const Dialect dialect = Dialect::of(m_db);
    if (dialect.isPostgres())
        runSql(m_db,
               QStringLiteral("SELECT pro_no FROM product_rent WHERE pro_no = :CODE") +
                   dialect.lockRows(),
               {{QStringLiteral("CODE"), code}}, "RentalStore::holdItem");
}

RentalCheck RentalStore::rent(RentalLine& line) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    ExclusiveUse::refuseWhileProcessing(m_db);
    holdItem(line.vCode);
    const RentalCheck check = RentalQuotaCheck(m_db, line.mCode, line.vCode, line.qty);
    // Returning here leaves the transaction uncommitted, so a failed check stores nothing.
    if (check != RentalCheck::Passed)
        return check;
    StoreFaults::reach(m_db, StoreFaults::Point::AfterChecks);
    const auto id =
        Records::insert(m_db, QStringLiteral("v_rent"), line.values(), "RentalStore::rent");
    tx.commit();
    // The id is set only after the commit; an insert that gives no id leaves 0.
    line.id = id.value_or(0);
    return RentalCheck::Passed;
}

RentalCheck RentalStore::update(const RentalLine& line) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    ExclusiveUse::refuseWhileProcessing(m_db);
    // Copies that go out with this change: the line's own copies count as out already when it
    // stays on the same item.
    double added = 0;
    // Only a line still counting as out (STK_POST 1) can add copies; any other line is stored with
    // no check.
    if (line.stkPost == 1) {
        holdItem(line.vCode);
        const std::optional<RentalLine> stored = this->line(line.id);
        const bool sameItem = stored && stored->stkPost == 1 && stored->vCode == line.vCode;
        // Example: the stored line has 2 copies of the same item, edited to 3, so added is 1;
        // moved to another item, all 3 count. Fewer copies give added of zero or less and skip the
        // checks.
        added = sameItem ? line.qty - stored->qty : line.qty;
    }
    if (added > 0) {
        const RentalCheck check = RentalQuotaCheck(m_db, line.mCode, line.vCode, added);
        if (check != RentalCheck::Passed)
            return check;
    }
    const int changed = Records::update(m_db, QStringLiteral("v_rent"), line.values(),
                                        {{QStringLiteral("AUTO"), line.id}}, "RentalStore::update");
    // A count other than one, such as for a line deleted at another station, throws before the
    // commit, so nothing is written.
    if (changed != 1)
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("RentalStore::update"),
                         QStringLiteral("ไม่พบรายการนี้ในระบบแล้ว อาจถูกลบจากเครื่องอื่น"));
    tx.commit();
    return RentalCheck::Passed;
}

void RentalStore::remove(qint64 id) {
    // Unlike rent and update, a default transaction with no item hold: removing takes no copies
    // out.
    Transaction tx(m_db);
    ExclusiveUse::refuseWhileProcessing(m_db);
    Records::remove(m_db, QStringLiteral("v_rent"), {{QStringLiteral("AUTO"), id}},
                    "RentalStore::remove");
    tx.commit();
}
