/*
 * Writes test rows straight into the store with parameterized SQL. Document headers and lines go
 * into whichever table the caller names, parties into a named register, and salespeople, products
 * and the shop's own name and tax ID into fixed tables. Each function is a single runSql call
 * whose last argument labels the statement, and none reads anything back, so tests call them to
 * seed a database before running report rules. Table names are lower-cased before they go into the
 * statement, so callers may spell them as the reports do, such as "Invoice" or "Order0".
 */
#include "reportdata.h"

#include "shopcore/foundation/sql.h"

namespace ReportData {

// The caller never gives the document kind: inv_type is cut from the fifth character of the
// number. "VATS2000001" stores "2" and "BUYN3000001" stores "3", and a number shorter than five
// characters stores an empty type.
void document(const QSqlDatabase& db, const QString& table, const Doc& d) {
    runSql(db,
           QStringLiteral(
               "INSERT INTO %1 (inv_no, inv_type, inv_date, due_date, cust_no, cust_name,"
               " total, tax, sum_total, fg_ok, sale_no, sale_name) VALUES (:no, :type,"
               " :date, :due, :party, :name, :total, :tax, :sum, :state, :saleNo, :saleName)")
               .arg(table.toLower()),
           {{QStringLiteral("no"), d.number},
            {QStringLiteral("type"), d.number.mid(4, 1)},
            {QStringLiteral("date"), d.date},
            {QStringLiteral("due"), d.due},
            {QStringLiteral("party"), d.party},
            {QStringLiteral("name"), d.partyName},
            {QStringLiteral("total"), d.total},
            {QStringLiteral("tax"), d.tax},
            {QStringLiteral("sum"), d.sumTotal},
            {QStringLiteral("state"), d.state},
            {QStringLiteral("saleNo"), d.salespersonCode},
            {QStringLiteral("saleName"), d.salespersonName}},
           "ReportData::document");
}

// Only code and name are written, so a test that needs a party's tax number or branch has to
// insert that row with its own statement.
void party(const QSqlDatabase& db, const QString& table, const QString& code, const QString& name) {
    runSql(db,
           QStringLiteral("INSERT INTO %1 (cust_no, cust_name) VALUES (:code, :name)")
               .arg(table.toLower()),
           {{QStringLiteral("code"), code}, {QStringLiteral("name"), name}}, "ReportData::party");
}

// The rate is bound as a double into sale_com, and a salesperson without a telephone gets the
// empty default string.
void salesperson(const QSqlDatabase& db, const QString& code, const QString& name, double rate,
                 const QString& tel) {
    runSql(db,
           QStringLiteral("INSERT INTO sale (sale_no, sale_name, sale_com, sale_tel)"
                          " VALUES (:code, :name, :rate, :tel)"),
           {{QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("rate"), rate},
            {QStringLiteral("tel"), tel}},
           "ReportData::salesperson");
}

// The UPDATE has no WHERE clause, so it sets name and tax ID on every kelmsys row and changes
// nothing when the table is empty.
void shop(const QSqlDatabase& db, const QString& name, const QString& taxId) {
    runSql(db, QStringLiteral("UPDATE kelmsys SET of_name = :name, of_taxid = :id"),
           {{QStringLiteral("name"), name}, {QStringLiteral("id"), taxId}}, "ReportData::shop");
}

// The line is tied to its header only by the number; with the Line defaults it is one unit at
// price zero with post 0.
void line(const QSqlDatabase& db, const QString& table, const Line& l) {
    runSql(db,
           QStringLiteral("INSERT INTO %1 (inv_no, pro_no, pro_name, pro_qty, price, stk_post)"
                          " VALUES (:no, :code, :name, :qty, :price, :post)")
               .arg(table.toLower()),
           {{QStringLiteral("no"), l.number},
            {QStringLiteral("code"), l.code},
            {QStringLiteral("name"), l.name},
            {QStringLiteral("qty"), l.quantity},
            {QStringLiteral("price"), l.price},
            {QStringLiteral("post"), l.post}},
           "ReportData::line");
}

// total goes to pro_total and minimum to pro_rorder, and both default to zero, so a plain call
// makes a product with no stock and no reorder level.
void product(const QSqlDatabase& db, const QString& code, const QString& name, double total,
             double minimum) {
    runSql(db,
           QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_total, pro_rorder)"
                          " VALUES (:code, :name, :total, :minimum)"),
           {{QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("total"), total},
            {QStringLiteral("minimum"), minimum}},
           "ReportData::product");
}

} // namespace ReportData
