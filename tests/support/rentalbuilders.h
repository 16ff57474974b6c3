#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Small builders of rental-shop data: items, the copies bought of them, customers with a
// grade, grade quotas, rental lines and settings.
namespace RentalBuild {

void item(const QSqlDatabase& db, const QString& code, double rentPrice = 20, double deposit = 50,
          double fine = 10, const QString& name = QStringLiteral("หนังทดสอบ"),
          double storedTotal = 0);
// A purchase line of copies in Order_Rent1; STK_POST 2 marks a line taken from the register.
void bought(const QSqlDatabase& db, const QString& code, double copies, int stockCode = 2);
void customer(const QSqlDatabase& db, const QString& code, const QString& grade,
              const QString& name = QStringLiteral("ลูกค้าทดสอบ"));
// OTHER_UNIT of a grade, the grade's record made when there is none.
void quota(const QSqlDatabase& db, const QString& grade, double copies);
void removeGrade(const QSqlDatabase& db, const QString& grade);
// A rental line of the customer: status "0" being entered, "1" out (both STK_POST 1).
qint64 line(const QSqlDatabase& db, const QString& customer, const QString& code, double copies,
            const QString& status, const QDate& borrowed,
            const QString& bill = QStringLiteral("TEMP1"), double price = 20, double deposit = 50);
// A line handed back and saved: STK_POST 0, STK_RET 2.
void markReturned(const QSqlDatabase& db, qint64 id);
void setting(const QSqlDatabase& db, const char* field, const QString& value);

} // namespace RentalBuild
