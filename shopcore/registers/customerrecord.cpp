/*
 * Reads customer records from the customer table. Each lookup appends its own clause to one shared
 * column list, runs it through runSql, and turns a row into a record with fromRow, keyed by the
 * upper-case column names. byCode and byName keep only the first row returned, and all collects
 * every row in code order.
 */
#include "customerrecord.h"

#include "shopcore/foundation/sql.h"

#include <QSqlQuery>

CustomerRecord CustomerRecord::fromRow(const QVariantMap& row) {
    CustomerRecord c;
    c.code = textOf(row, "CUST_NO");
    c.name = textOf(row, "CUST_NAME");
    c.address1 = textOf(row, "CUST_ADD1");
    c.address2 = textOf(row, "CUST_ADD2");
    c.address3 = textOf(row, "CUST_ADD3");
    c.province = textOf(row, "CUST_ADD4");
    c.zip = textOf(row, "CUST_ZIP");
    c.tel = textOf(row, "CUST_TEL");
    c.fax = textOf(row, "CUST_FAX");
    c.grade = textOf(row, "CUST_GROUP");
    c.creditTerm = textOf(row, "CUST_CRE");
    c.taxId = textOf(row, "CUST_CARD");
    c.branch = textOf(row, "CUST_BRANCH").trimmed();
    return c;
}

namespace CustomerStore {

namespace {

// The trailing space lets each lookup append its WHERE or ORDER clause directly. The column order
// here needs no match with fromRow, which reads by name.
const QString Columns = QStringLiteral(
    "SELECT cust_no, cust_name, cust_add1, cust_add2, cust_add3, cust_add4, cust_zip, cust_tel, "
    "cust_fax, cust_group, cust_cre, cust_card, cust_branch FROM customer ");

// Reads one row at most, so any further rows are ignored. A query with no row gives nullopt.
std::optional<CustomerRecord> first(QSqlQuery q) {
    if (!q.next())
        return std::nullopt;
    return CustomerRecord::fromRow(rowOf(q));
}

} // namespace

std::optional<CustomerRecord> byCode(const QSqlDatabase& db, const QString& code) {
    // There is no LIMIT or ORDER here, so if two rows shared a code, whichever the engine returned
    // first would be taken.
    return first(runSql(db, Columns + QStringLiteral("WHERE cust_no = :CODE"),
                        {{QStringLiteral("CODE"), code}}, "CustomerStore::byCode"));
}

std::optional<CustomerRecord> byName(const QSqlDatabase& db, const QString& name) {
    // ORDER BY cust_no with LIMIT 1 makes the lowest code win when several customers share the
    // name.
    return first(
        runSql(db, Columns + QStringLiteral("WHERE cust_name = :NAME ORDER BY cust_no LIMIT 1"),
               {{QStringLiteral("NAME"), name}}, "CustomerStore::byName"));
}

QList<CustomerRecord> all(const QSqlDatabase& db) {
    QList<CustomerRecord> out;
    QSqlQuery q = runSql(db, Columns + QStringLiteral("ORDER BY cust_no"), "CustomerStore::all");
    while (q.next())
        out << CustomerRecord::fromRow(rowOf(q));
    return out;
}

} // namespace CustomerStore
