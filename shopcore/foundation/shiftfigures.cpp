/*
 * Keeps the arithmetic of a cashier's shift. Denominations::all fixes the order of the notes and
 * coins, and CashCount::pieces follows that order. ShiftFigures adds up the sales by payment kind
 * and works out the cash the drawer should hold.
 */
#include "shiftfigures.h"

namespace Denominations {

const QList<Money>& all() {
    // The list is built once, on the first call. The last two entries are the 0.50 and 0.25 coins.
    static const QList<Money> values{
        Money::fromInt(1000), Money::fromInt(500),    Money::fromInt(100),   Money::fromInt(50),
        Money::fromInt(20),   Money::fromInt(10),     Money::fromInt(5),     Money::fromInt(2),
        Money::fromInt(1),    Money::fromUnits(5000), Money::fromUnits(2500)};
    return values;
}

QString caption(Money value) {
    // Values under one baht show two decimals, so 0.50 appears as "0.50". The others show none, so
    // 1000 appears as "1000".
    return value < Money::fromInt(1) ? value.format(2) : value.format(0, false);
}

} // namespace Denominations

Money CashCount::total() const {
    Money sum;
    const QList<Money>& values = Denominations::all();
    // The loop stops at the shorter list. For example, 2 × 1000 plus 4 × 0.25 gives 2001.00.
    for (qsizetype i = 0; i < values.size() && i < pieces.size(); ++i)
        sum = sum + values[i] * pieces[i];
    return sum;
}

Money ShiftFigures::sales(PayKind kind) const {
    switch (kind) {
    case PayKind::Cash:
        return salesCash;
    case PayKind::Transfer:
        return salesTransfer;
    case PayKind::Card:
        return salesCard;
    case PayKind::Credit:
        return salesCredit;
    }
    // Reached only for a value outside the four kinds, and then gives a zero amount.
    return {};
}

void ShiftFigures::addSale(PayKind kind, Money amount) {
    switch (kind) {
    case PayKind::Cash:
        salesCash = salesCash + amount;
        break;
    case PayKind::Transfer:
        salesTransfer = salesTransfer + amount;
        break;
    case PayKind::Card:
        salesCard = salesCard + amount;
        break;
    case PayKind::Credit:
        salesCredit = salesCredit + amount;
        break;
    }
}

Money ShiftFigures::salesTotal() const {
    return salesCash + salesTransfer + salesCard + salesCredit;
}

Money ShiftFigures::expectedCash() const {
    // cashOut is stored as a positive amount, so it is subtracted. For example, 500 float + 1200
    // cash sales − 100 paid back + 50 in − 30 out = 1620.
    return openingFloat + salesCash - returnCash + cashIn - cashOut;
}
