#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// Writes a first-day set-up: the shop record's fields, the prefixes into the program's single
// settings record, the first number of each series, a customer and a salesperson (each only
// when its code is not taken yet), in one transaction.
namespace FirstDayStore {

struct SetUp {
    QVariantMap shop;         // Kelmsys fields
    QString prefixTable;      // Kelmsys, v_rent_sys or Sevrsys
    QVariantMap prefixes;     // PREFIXn fields of it
    QStringList firstNumbers; // whole numbers, head and six digits
    QString customerNo, customerName;
    QString customerGrade; // empty: none
    QString saleNo, saleName;
};

void save(const QSqlDatabase& db, const SetUp& setUp);

} // namespace FirstDayStore
