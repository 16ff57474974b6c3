#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <optional>

// A customer of the register as the till, the rental counter, its slips and history and the
// repair screens read it: one record of the customer table, texts as stored.
struct CustomerRecord {
    QString code;       // CUST_NO
    QString name;       // CUST_NAME
    QString address1;   // CUST_ADD1
    QString address2;   // CUST_ADD2
    QString address3;   // CUST_ADD3
    QString province;   // CUST_ADD4
    QString zip;        // CUST_ZIP
    QString tel;        // CUST_TEL
    QString fax;        // CUST_FAX
    QString grade;      // CUST_GROUP: the rental quota's grade
    QString creditTerm; // CUST_CRE
    QString taxId;      // CUST_CARD: printed on a tax invoice
    QString branch;     // CUST_BRANCH, trimmed

    // A row of the customer table as rowOf reads it; a field the row lacks stays empty.
    static CustomerRecord fromRow(const QVariantMap& row);
};

// Reads customers from the customer table. StoreError when the engine refuses.
namespace CustomerStore {

// The customer of the code; nullopt for a code not in the register.
std::optional<CustomerRecord> byCode(const QSqlDatabase& db, const QString& code);
// The first customer (by code) of exactly that name.
std::optional<CustomerRecord> byName(const QSqlDatabase& db, const QString& name);
// Every customer, by code.
QList<CustomerRecord> all(const QSqlDatabase& db);

} // namespace CustomerStore
