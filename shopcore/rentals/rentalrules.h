#pragma once

#include "rentalrecords.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/foundation/vatrate.h"

#include <QList>

// The counter's figures and the return of a line: pure rules, no store, no widgets.

// The totals of the lines on screen. Each line adds its amount, deposit and copies; VAT is the
// rate in force (7 % unless the shop's rate table says otherwise) of the running amount; the grand
// total adds the VAT only under the VAT system (LINE9 "0"). Every step keeps four decimals, halves
// to even.
struct RentalTotals {
    Money amount;
    Money vat;
    Money deposits;
    Money grand;
    double copies = 0;
};
RentalTotals ComputeRentalTotals(const QList<RentalLine>& lines, const QString& line9,
                                 double vatPercent = InitialVatPercent);
// The VAT inside an amount that includes it at the rate.
Money VatInside(Money amount, double vatPercent);

// "###,##0.00;;0": two decimals with thousands separators, zero as "0".
QString RentalAmountText(Money value);
// "###,##0.00;;0.00": the same, zero as "0.00".
QString RentalMoneyText(Money value);

// The fine rate of an item as the return applies it: a whole number, halves to the even
// neighbour (2.5 is 2, 3.5 is 4).
Money WholeFineRate(double fine);

// A line taken back today under the temporary return number: on time when the due day is
// today or later (status "2", days and fine untouched), otherwise late (status "3") with the
// whole days past the due day and the rate times those days, whatever the number of copies.
RentalLine ReturnedLine(RentalLine line, const QDate& today, const QString& returnNumber,
                        double fine);

// The line a rent makes: N copies of the item for the customer, due after the rental period.
RentalLine RentedLine(const RentalItem& item, const QString& customer, int copies,
                      const QDate& today, int periodDays, const QString& rentNumber);

// Levels 1 to 3 may delete a line they found to return.
inline bool MayDeleteFoundLine(int accessLevel) {
    return accessLevel >= 1 && accessLevel <= 3;
}

// The temporary document number of a customer's work: "TEMP" and a number 0 .. 999998.
QString TemporaryRentalNumber();

// The series a finished rental is numbered in: under value-added tax (LINE9 "0") PREFIX1 + "2"
// kept in QUE_REN_V, otherwise PREFIX1 + "1" in QUE_REN_N (a setting other than "0" or "1"
// rents at the flat rate, as the totals do, so it numbers there too).
QueueSeries RentalSeries(const RentalSettings& settings);
// Returns: PREFIX2 + "2" in QUE_RET_V whatever the tax system.
QueueSeries ReturnSeries(const RentalSettings& settings);
// Why the prefix of a series cannot number documents (it must have four characters), or empty.
QString SeriesPrefixProblem(const QueueSeries& series);
