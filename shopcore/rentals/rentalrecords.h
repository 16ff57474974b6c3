#pragma once

#include "shopcore/foundation/money.h"
#include "shopcore/registers/customerrecord.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

// The counter's three modes: renting, taking back what is out, looking at what came back.
enum class RentalMode { Rent, Return, Returned };

// The rental settings the counter reads on its first activation (first record of v_rent_sys).
struct RentalSettings {
    QString prefix1;  // PREFIX1, rental series
    QString prefix2;  // PREFIX2, return series
    QString business; // BUSINESS: "2" shows the quantity field
    QString busiName; // BUSI_NAME
    QString view1;    // VIEW1
    QString line3;    // LINE3
    QString line4;    // LINE4
    QString line9;    // LINE9: "0" VAT is added to the grand total, "1" flat rate
    int comPort = 0;  // COM_PORT as a number

    static RentalSettings fromRow(const QVariantMap& row);
};

// A rental item as the counter rents it.
struct RentalItem {
    QString code;    // PRO_NO
    QString name;    // PRO_NAME
    Money rentPrice; // PRO_RPRICE, price of one copy for one rental
    Money deposit;   // EARN, deposit per copy
    double fine = 0; // FINE, per day late

    static RentalItem fromRow(const QVariantMap& row);
};

// One line of v_rent: a rented item line, later carrying its return and fine.
struct RentalLine {
    qint64 id = 0;                 // AUTO; 0 before the line is stored
    QString vBill;                 // V_BILL, rental number (temporary while being entered)
    QString vCode;                 // V_CODE
    QString vMedia;                // V_MEDIA
    QString rBill;                 // R_BILL, return number (temporary until the return is finished)
    QString vName;                 // V_NAME
    QString mCode;                 // M_CODE, the customer
    QDate dBorrow;                 // D_BORROW
    QDate dLimit;                  // D_LIMIT, due day
    QDate dReturn;                 // D_RETURN; null while out
    double qty = 0;                // QTY, whole copies
    Money price;                   // PRICE of one copy
    std::optional<double> fineC;   // FINE_C, days late
    std::optional<Money> fineBath; // FINE_BATH, the line's fine
    Money earn;                    // EARN, deposit of the line
    double stkPost = 0;            // STK_POST: 1 out, 0 back
    std::optional<double> stkRet;  // STK_RET: 2 in an unfinished return, 0 after
    QString fEnd;                  // F_END: "0" entered, "1" out, "2" back on time, "3" late
    QString fOk;                   // F_OK
    std::optional<double> vatRate; // VAT_RATE, set when the rental is finished

    // PRICE x QTY, to four decimals.
    Money sumPrice() const;
    // The kind name of V_MEDIA's first character.
    QString kindName() const;

    static RentalLine fromRow(const QVariantMap& row);
    // The stored fields (without AUTO), as Records writes them.
    QVariantMap values() const;
};

// A code and a name, as the search pages list customers and items.
struct CodeName {
    QString code;
    QString name;
};

// A row of the reprint page: one rental line's rental and return numbers and dates.
struct ReprintRow {
    QString vBill;
    QString rBill;
    QDate dBorrow;
    QDate dReturn;
};
// The orders of the reprint page's choice "  จัดเรียงโดย  ".
enum class ReprintOrder { RentNumber, ReturnNumber, RentDate, ReturnDate };
