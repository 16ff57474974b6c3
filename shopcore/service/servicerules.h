#pragma once

#include "shopcore/foundation/money.h"

#include <QString>
#include <QStringList>

// The charge of a job, each figure to the satang as the return slip prints it (a tax invoice
// whose figures must add up): sum of the line amounts, discount = percent x sum / 100,
// tax = percent x (sum - discount) / 100, total = sum - discount + tax.
struct JobCharge {
    Money sum;
    Money discount;
    Money tax;
    Money total;
};
JobCharge JobChargeOf(Money linesSum, double discountPercent, double taxPercent);

// The technician's share of a job: their percent of the total, nothing at 0 % or below.
struct Commission {
    double percent = 0; // MAKER_PERC
    Money amount;       // FOR_MAKER
};
Commission CommissionOf(double technicianPercent, Money total);

// A code beginning with "0" names a service charge, which never touches stock.
bool IsServiceChargeCode(const QString& code);

// Texts cut to the job's field on purpose: a technician's name (50 characters in the register,
// 45 on the job) and a product code (15 in the register, 13 on the job).
QString JobTechnicianName(const QString& name);
QString JobProductCode(const QString& code);

// The number of a job: PREFIX1 + "1" + six digits.
QString JobNumberHead(const QString& prefix1);

// The number before (step -1) or after (step 1) the current one in a list of numbers in their
// order; empty at either end, or when the current one is not in the list.
QString NeighbourNumber(const QStringList& numbers, const QString& current, int step);
