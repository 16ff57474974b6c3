#pragma once

#include "money.h"

#include <QList>

// The figures a document prints below its lines, each to the satang, so that they add up on
// paper exactly: the sum of the line amounts as printed, less the discount, is the amount after
// the discount; that and the tax make the total. Saving stores these figures and every print
// works them out the same way, so a reprint of an older document (amounts of four decimals)
// adds up as well.
struct DocumentFigures {
    Money sum;           // the lines' amounts, each to the satang, added up
    Money discount;      // to the satang
    Money afterDiscount; // sum - discount
    Money tax;           // to the satang
    Money total;         // afterDiscount + tax where the tax is added, else afterDiscount
};

// A figure as it is printed and stored: to the satang, halves away from zero.
inline Money ToSatang(Money amount) {
    return amount.shown(2);
}

// The sum of the line amounts as each is printed.
Money PrintedSum(const QList<Money>& lineAmounts);

// The discount of `percent` % of the sum, to the satang; zero for no percent.
Money PercentDiscount(Money sum, double percent);

// Prices before tax: the tax is taxPercent % of the amount after the discount. It is always
// worked out; `taxAdded` says whether the total carries it.
DocumentFigures FiguresOf(Money sum, Money discount, double taxPercent, bool taxAdded);

// Prices that include the tax: the amount after the discount is what is due, and the tax in it
// is taxPercent / (100 + taxPercent) of it, rounded once for the document. `afterDiscount` is
// then the amount before tax and `total` the amount due.
DocumentFigures FiguresVatInside(Money sum, Money discount, double taxPercent);

// The tax inside an amount that includes it, to the satang.
Money TaxInside(Money amountWithTax, double taxPercent);

// quantity x price, rounded once to the satang: the amount of a weighed line.
Money SatangTimes(Money quantity, Money price);
