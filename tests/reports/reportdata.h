#pragma once

#include <QSqlDatabase>
#include <QString>

// Document headers and parties as the report tests need them.
namespace ReportData {

struct Doc {
    QString number; // "VATS2000001": the fifth character is the kind
    QString date;   // "05/03/2547"
    double total = 0;
    double tax = 0;
    double sumTotal = 0;
    int state = 0; // FG_OK
    QString due = QStringLiteral("  /  /    ");
    QString party = QStringLiteral("C0001");
    QString partyName = QStringLiteral("ลูกค้าทดสอบ");
    QString salespersonCode = {};
    QString salespersonName = {};
};

// A header in Invoice, Order0, ...
void document(const QSqlDatabase& db, const QString& table, const Doc& doc);
// A customer ("Customer") or supplier ("Supply") with its code and name.
void party(const QSqlDatabase& db, const QString& table, const QString& code, const QString& name);
void salesperson(const QSqlDatabase& db, const QString& code, const QString& name, double rate,
                 const QString& tel = {});
void shop(const QSqlDatabase& db, const QString& name, const QString& taxId);

// A line in Invoice1, Order1, ... of the document `number`.
struct Line {
    QString number;
    QString code;
    QString name;
    double quantity = 1;
    double price = 0;
    int post = 0; // STK_POST
};
void line(const QSqlDatabase& db, const QString& table, const Line& line);
// A product with its stored balance and minimum.
void product(const QSqlDatabase& db, const QString& code, const QString& name, double total = 0,
             double minimum = 0);

} // namespace ReportData
