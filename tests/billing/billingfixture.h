/*
 * Seeds billing test rows directly into the store. store() writes one credit document into the
 * header table chosen by its kind, with P_BILL set to the key that saving computes. party() writes
 * a customer or supplier record with a fixed address, and stateOf() reads a document's FG_OK back.
 * Every write goes through Records::insert, so the tests see rows shaped as the application stores
 * them.
 */
#pragma once

#include "shopcore/documents/settlement.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"

#include <QSqlDatabase>

// Stored credit documents for the billing tests, keyed as saving keys them.
namespace BillingFixture {

// Filled by aggregate initialisation in field order. For example, {"SALE1000018", "00013", due,
// 300, 1} stores state 1 and leaves billed at 0.
struct Doc {
    const char* number;  // INV_NO; its fifth character is the kind
    const char* party;   // CUST_NO
    const char* dueDate; // DUE_DATE
    double amount;       // SUM_TOTAL
    int state = 0;       // FG_OK
    int billed = 0;      // FG_BILL
};

// Kinds 1 and 2 go to Invoice and every other kind goes to Order0. For example, "PURC3000001" has
// '3' at index 4, so it lands in Order0.
inline QString headerTable(const Doc& d) {
    const QChar kind = QString::fromLatin1(d.number).at(4);
    return kind == u'1' || kind == u'2' ? QStringLiteral("Invoice") : QStringLiteral("Order0");
}

inline void store(const QSqlDatabase& db, const Doc& d,
                  const QString& partyName = QStringLiteral("ร้านสมใจการค้า")) {
    const QString number = QString::fromLatin1(d.number);
    const QString due = QString::fromLatin1(d.dueDate);
    // P_BILL comes from BillingKey on the due date, number and party. A document's key therefore
    // follows its due month, not the fixed INV_DATE written beside it.
    Records::insert(
        db, headerTable(d),
        {{QStringLiteral("INV_NO"), number},
         {QStringLiteral("INV_TYPE"), number.mid(4, 1)},
         {QStringLiteral("INV_DATE"), QStringLiteral("15/06/2547")},
         {QStringLiteral("CUST_NO"), QString::fromLatin1(d.party)},
         {QStringLiteral("CUST_NAME"), partyName},
         {QStringLiteral("SUM_TOTAL"), d.amount},
         {QStringLiteral("DUE_DATE"), due},
         {QStringLiteral("FG_OK"), d.state},
         {QStringLiteral("FG_BILL"), d.billed},
         {QStringLiteral("P_BILL"), BillingKey(due, number, QString::fromLatin1(d.party))}},
        "BillingFixture");
}

inline void party(const QSqlDatabase& db, const QString& table, const QString& code,
                  const QString& name) {
    Records::insert(db, table,
                    {{QStringLiteral("CUST_NO"), code},
                     {QStringLiteral("CUST_NAME"), name},
                     {QStringLiteral("CUST_ADD1"), QStringLiteral("12 ถนนสุขุมวิท")},
                     {QStringLiteral("CUST_ADD4"), QStringLiteral("กรุงเทพฯ")},
                     {QStringLiteral("CUST_ZIP"), QStringLiteral("10110")}},
                    "BillingFixture");
}

// Only the number is bound as a parameter; the table name is pasted into the SQL with arg().
// Callers pass one of the known header tables.
inline int stateOf(const QSqlDatabase& db, const QString& table, const QString& number) {
    return scalar(db, QStringLiteral("SELECT fg_ok FROM %1 WHERE inv_no = :N").arg(table),
                  {{QStringLiteral("N"), number}}, "BillingFixture")
        .toInt();
}

} // namespace BillingFixture
