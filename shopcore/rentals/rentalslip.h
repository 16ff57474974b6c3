#pragma once

#include "rentalrecords.h"
#include "rentalrules.h"

#include "shopcore/print/printdocument.h"

#include <QSqlDatabase>

// What a rent or return slip prints, read afresh at every print.

// The rental settings a slip reads (first record of v_rent_sys).
struct RentalSlipSettings {
    QString line1; // LINE1: "1" blank paper (captions and frames printed), else pre-printed forms
    QString line2; // LINE2: "1" the shop logo
    QString line3; // LINE3: rent slip layout, "0" short, "1" long
    QString line4; // LINE4: return slip layout
    QString line9; // LINE9: "0" value-added tax
    QString view1; // VIEW1: rent slips, "0" preview first
    QString view2; // VIEW2: return slips
    QString head1, foot1; // title and note of rent slips
    QString head2, foot2; // of return slips

    bool blankPaper() const { return line1.trimmed() == QLatin1String("1"); }
    bool printsLogo() const { return line2.trimmed() == QLatin1String("1"); }
    bool vatSystem() const { return line9 == QLatin1String("0"); }
};

enum class RentalSlipKind { Rent, Return };

struct RentalSlip {
    RentalSlipKind kind = RentalSlipKind::Rent;
    QString number;          // V_BILL of a rent slip, R_BILL of a return slip
    QList<RentalLine> lines; // in the order they were entered
    CustomerRecord customer;
    RentalSlipSettings settings;
    ShopRecord shop; // Kelmsys: name, tax number, address, telephone; the logo is OF_MENU
    // Rent slips: the rental's figures by the counter's rule, at the rate in force on the day
    // it was rented (vatRate).
    RentalTotals totals;
    double vatRate = InitialVatPercent;
    // Return slips: the sums of the lines' fines and deposits.
    Money fines;
    Money deposits;
};

namespace RentalSlipStore {
// Errors of the engine raise StoreError.
RentalSlipSettings settings(const QSqlDatabase& db);
// The slip of the document of that number; a slip without lines when none carries it.
RentalSlip read(const QSqlDatabase& db, RentalSlipKind kind, const QString& number);
} // namespace RentalSlipStore
