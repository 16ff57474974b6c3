#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Stock on hand = stored balance PRO_TOTAL + open purchase lines (Order1, code 2)
// - open sale lines (Invoice1, code 1) - open repair withdrawals (Service1, code 1).
// Quantities are floats, as stored. The POS leaves the repair withdrawals out.
enum class RepairLines { Counted, Ignored };

double StockOnHand(const QSqlDatabase& db, const QString& productCode,
                   RepairLines repairs = RepairLines::Counted);

// The three grouped sums of open movements, read once for a whole list of products. Each list
// is kept sorted by code and searched by halving: a shop of 100,000 products has some 260,000
// sums, and the window that reads them must open at once.
struct OpenMovements {
    struct Sum {
        QString code;
        double quantity = 0;
    };
    QList<Sum> purchases;
    QList<Sum> sales;
    QList<Sum> repairs;

    static OpenMovements read(const QSqlDatabase& db);
    double onHand(const QString& productCode, double storedBalance,
                  RepairLines repairLines = RepairLines::Counted) const;
};
