/*
 * Builders for a rental store that each write rows through Records, tagging each call with the
 * builder's name. An item and its bought copies share a product code. A customer's grade matches
 * the quota record of that grade. line() returns the record id that markReturned() needs.
 */
#include "rentalbuilders.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"

namespace RentalBuild {

// PRO_TOTAL is stored as given and is not worked out from the copies bought.
void item(const QSqlDatabase& db, const QString& code, double rentPrice, double deposit,
          double fine, const QString& name, double storedTotal) {
    Records::insert(db, QStringLiteral("Product_Rent"),
                    {{QStringLiteral("PRO_NO"), code},
                     {QStringLiteral("PRO_NAME"), name},
                     {QStringLiteral("PRO_RPRICE"), rentPrice},
                     {QStringLiteral("EARN"), deposit},
                     {QStringLiteral("FINE"), fine},
                     {QStringLiteral("PRO_TOTAL"), storedTotal}},
                    "RentalBuild::item");
}

// Every purchase line goes under the same invoice number. The stock code is stored as a number, so
// the default 2 is written as 2.0.
void bought(const QSqlDatabase& db, const QString& code, double copies, int stockCode) {
    Records::insert(db, QStringLiteral("Order_Rent1"),
                    {{QStringLiteral("INV_NO"), QStringLiteral("RBUY3000001")},
                     {QStringLiteral("PRO_NO"), code},
                     {QStringLiteral("PRO_QTY"), copies},
                     {QStringLiteral("STK_POST"), double(stockCode)}},
                    "RentalBuild::bought");
}

// Every customer gets the same Bangkok address and phone. Only the code, name and grade vary.
void customer(const QSqlDatabase& db, const QString& code, const QString& grade,
              const QString& name) {
    Records::insert(db, QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_NO"), code},
                     {QStringLiteral("CUST_NAME"), name},
                     {QStringLiteral("CUST_ADD1"), QStringLiteral("1 ถนนสุขุมวิท")},
                     {QStringLiteral("CUST_ADD2"), QStringLiteral("คลองเตย")},
                     {QStringLiteral("CUST_ADD4"), QStringLiteral("กรุงเทพฯ")},
                     {QStringLiteral("CUST_TEL"), QStringLiteral("021234567")},
                     {QStringLiteral("CUST_GROUP"), grade}},
                    "RentalBuild::customer");
}

// Updates the grade's record first and inserts one only when no row was changed. Calling it for
// "A" with 3 and then 5 leaves a single record holding 5.
void quota(const QSqlDatabase& db, const QString& grade, double copies) {
    const QVariantMap key{{QStringLiteral("GRADE"), grade}};
    if (Records::update(db, QStringLiteral("v_grade"), {{QStringLiteral("OTHER_UNIT"), copies}},
                        key, "RentalBuild::quota") == 0)
        Records::insert(db, QStringLiteral("v_grade"),
                        {{QStringLiteral("GRADE"), grade}, {QStringLiteral("OTHER_UNIT"), copies}},
                        "RentalBuild::quota");
}

void removeGrade(const QSqlDatabase& db, const QString& grade) {
    Records::remove(db, QStringLiteral("v_grade"), {{QStringLiteral("GRADE"), grade}},
                    "RentalBuild::removeGrade");
}

// The due date is one day after borrowing. The deposit is stored for all copies, so 2 copies at 50
// store EARN 100. Medium and title are fixed. The returned id is 0 when the insert gives none.
qint64 line(const QSqlDatabase& db, const QString& customer, const QString& code, double copies,
            const QString& status, const QDate& borrowed, const QString& bill, double price,
            double deposit) {
    return Records::insert(db, QStringLiteral("v_rent"),
                           {{QStringLiteral("V_BILL"), bill},
                            {QStringLiteral("V_CODE"), code},
                            {QStringLiteral("V_MEDIA"), QStringLiteral("5")},
                            {QStringLiteral("V_NAME"), QStringLiteral("หนังทดสอบ")},
                            {QStringLiteral("M_CODE"), customer},
                            {QStringLiteral("D_BORROW"), borrowed},
                            {QStringLiteral("D_LIMIT"), borrowed.addDays(1)},
                            {QStringLiteral("QTY"), copies},
                            {QStringLiteral("PRICE"), price},
                            {QStringLiteral("EARN"), deposit * copies},
                            {QStringLiteral("STK_POST"), 1.0},
                            {QStringLiteral("F_END"), status},
                            {QStringLiteral("F_OK"), QStringLiteral("1")}},
                           "RentalBuild::line")
        .value_or(0);
}

// Finds the line by its AUTO id, as returned by line(), and moves it from out (STK_POST 1) to
// returned.
void markReturned(const QSqlDatabase& db, qint64 id) {
    Records::update(db, QStringLiteral("v_rent"),
                    {{QStringLiteral("STK_POST"), 0.0}, {QStringLiteral("STK_RET"), 2.0}},
                    {{QStringLiteral("AUTO"), id}}, "RentalBuild::markReturned");
}

// Writes one field of the settings table's single record. The field name is taken as Latin-1 text.
void setting(const QSqlDatabase& db, const char* field, const QString& value) {
    Records::updateSingle(db, QStringLiteral("v_rent_sys"), {{QString::fromLatin1(field), value}},
                          "RentalBuild::setting");
}

} // namespace RentalBuild
