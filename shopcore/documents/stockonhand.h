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

// The register products come from: the retail products (the till, the retail and repair
// programs' documents and search) or the rental items (the rental program's purchases of
// copies and its item search).
enum class ProductSource { Retail, Rental };

// The rental stock rule, in one place for the counter, the items register and the purchases
// of copies: the copies of an item bought for renting (purchase lines of Order_Rent1 taken
// from the rental register, STK_POST 2) less the copies out (rental lines with STK_POST 1,
// lines still being entered included).
double RentalCopiesBought(const QSqlDatabase& db, const QString& itemCode);
double RentalCopiesOut(const QSqlDatabase& db, const QString& itemCode);
double RentalStock(const QSqlDatabase& db, const QString& itemCode);
// The quantity on hand of a rental item: its own PRO_TOTAL in Product_Rent plus the rental
// stock. The counter checks the rental stock alone; the retail product of the same code takes
// no part in either.
double RentalOnHand(const QSqlDatabase& db, const QString& itemCode);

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
    // The rental items' movements: copies bought (Order_Rent1, code 2) as purchases, copies
    // out (v_rent, code 1) as sales, no repairs.
    static OpenMovements readRental(const QSqlDatabase& db);
    double onHand(const QString& productCode, double storedBalance,
                  RepairLines repairLines = RepairLines::Counted) const;
};
