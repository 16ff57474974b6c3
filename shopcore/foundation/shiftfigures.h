#pragma once

#include "money.h"
#include "paykinds.h"

#include <QList>
#include <QString>
#include <QTime>
#include <optional>

// The drawer's notes and coins, largest first: 1000, 500, 100, 50, 20, 10, 5, 2, 1, 0.50 and
// 0.25 baht.
namespace Denominations {
const QList<Money>& all();
// "1000", "0.50": as the count sheet names each.
QString caption(Money value);
} // namespace Denominations

// The cash counted at the close: how many of each denomination, in the order of
// Denominations::all().
struct CashCount {
    QList<int> pieces = QList<int>(11, 0);
    Money total() const;
    bool operator==(const CashCount&) const = default;
};

// What a shift took, as its X and Z reports show it.
struct ShiftFigures {
    int saleCount = 0;
    Money salesCash, salesTransfer, salesCard, salesCredit;
    int returnCount = 0;
    Money returnCash;  // paid back from the drawer
    Money returnOther; // paid back otherwise (transfer, card, set against the account)
    Money discount;    // cash discounts and line discounts of the sales
    Money tax;         // VAT of the sales
    Money openingFloat, cashIn, cashOut; // cashOut as a positive amount

    Money sales(PayKind kind) const;
    void addSale(PayKind kind, Money amount);
    Money salesTotal() const;
    // The opening float, the cash sales less the cash paid back, and the cash put in less the
    // cash paid out.
    Money expectedCash() const;
    bool operator==(const ShiftFigures&) const = default;
};

// An X report (the shift goes on) or a Z report (it closes), as the roll prints it.
struct ShiftReport {
    bool closing = false; // Z
    QString number;       // the Z report's number; empty for an X report
    QString station;
    QString openDate;
    QTime openTime;
    QString date; // when the report was made
    QTime time;
    QString user;
    ShiftFigures figures;
    std::optional<CashCount> counted; // Z only
};
