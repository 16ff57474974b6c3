/*
 * Small rules of repair jobs: the charge figures and commission from a job's amounts, the
 * service-charge code test, cutting texts to job field lengths, the job number head, and the
 * neighbour lookup in a list of numbers.
 */
#include "servicerules.h"

#include "shopcore/foundation/documentfigures.h"

JobCharge JobChargeOf(Money linesSum, double discountPercent, double taxPercent) {
    const DocumentFigures f =
        FiguresOf(linesSum, PercentDiscount(linesSum, discountPercent), taxPercent, true);
    return {f.sum, f.discount, f.tax, f.total};
}

Commission CommissionOf(double technicianPercent, Money total) {
    // A percent of zero or below gives a default Commission, so nothing is credited to the
    // technician.
    if (technicianPercent <= 0)
        return {};
    return {technicianPercent, total.percent(Money::fromDouble(technicianPercent))};
}

bool IsServiceChargeCode(const QString& code) {
    return code.startsWith(QLatin1Char('0'));
}

QString JobTechnicianName(const QString& name) {
    return name.left(45);
}

QString JobProductCode(const QString& code) {
    return code.left(13);
}

QString JobNumberHead(const QString& prefix1) {
    return prefix1 + QLatin1Char('1');
}

QString NeighbourNumber(const QStringList& numbers, const QString& current, int step) {
    // A current number not in the list gives an empty result. Stepping past either end also gives
    // one, because value() returns an empty string out of range: in {A, B}, B with step 1 looks at
    // index 2 and gives "".
    const qsizetype i = numbers.indexOf(current);
    if (i < 0)
        return {};
    return numbers.value(i + step);
}
