#pragma once

#include "shopcore/foundation/money.h"

#include <QHash>
#include <QList>
#include <QString>

// One line of a sale as a return reads it: its identity, what was sold and its net amount after
// the line discount, as stored.
struct SoldLine {
    qint64 autoId = 0;
    QString proName;
    double quantity = 0;
    Money price;
};

// A sale as its returns share it out: its lines and the header's amounts as stored. The document
// discount is what the lines add up to above TOTAL; the tax added is SUM_TOTAL above TOTAL
// (nothing on a sale whose tax is not added).
struct SoldAmounts {
    QList<SoldLine> lines;
    Money total;
    Money sumTotal;
};

// Quantities by line identity.
using LineQuantities = QHash<qint64, double>;

// What one return gives back. Every figure is worked out from everything returned up to and
// including this return, less everything returned before it, so that the returns of a sale
// never give back more or less than it was, to the satang, however it is split over visits;
// partial figures are rounded to the satang (halves away from zero).
struct ReturnFigures {
    QHash<qint64, Money> lineValues; // each line's net amount taken back, before the discount
    Money discount;                  // the document discount's share given back
    Money value;                     // value taken back, before tax: the lines less the discount
    Money tax;                       // the tax added on it
    Money refund() const { return value + tax; }
};

ReturnFigures FiguresOfReturn(const SoldAmounts& sale, const LineQuantities& before,
                              const LineQuantities& now);

// A quantity to return of a line that sold `sold` of which `before` was already returned: empty
// when it may be returned, otherwise why not, in Thai.
QString ReturnQuantityRefusal(const SoldLine& line, double before, double now);

// The figures a credit or debit note shows: the value of the sale before the note, the value it
// should have, the difference and the tax on the difference (all positive on the note).
struct NoteFigures {
    Money originalValue;
    Money correctValue;
    Money difference() const {
        return correctValue > originalValue ? correctValue - originalValue
                                            : originalValue - correctValue;
    }
    Money tax;
};

// `valueBefore`: the sale's TOTAL with every earlier note of it; `change`: this note's value,
// negative for a credit note, positive for a debit note.
NoteFigures FiguresOfNote(Money valueBefore, Money change, Money tax);

// What a debit note adds to a line of the sale: goods beyond those invoiced (quantity) and the
// value they, or a price that was too low, add, as the sale priced its lines (the tax inside
// or not).
struct DebitLineChange {
    double quantity = 0;
    Money value;
};
using DebitChanges = QHash<qint64, DebitLineChange>;

// What a debit note comes to: the value added before tax, the tax on it and what the customer
// pays more.
struct DebitFigures {
    Money value;
    Money tax;
    Money amountDue;
};
DebitFigures FiguresOfDebit(const DebitChanges& changes, double taxPercent, bool taxInsidePrices);

// The value of `quantity` more of a sold line at the line's net unit price, to the satang.
Money ValueOfMore(const SoldLine& line, double quantity);

// A change to a line of a debit note: empty when it may be added, otherwise why not, in Thai.
QString DebitChangeRefusal(const SoldLine& line, const DebitLineChange& change);
