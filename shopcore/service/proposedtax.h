#pragma once

#include "shopcore/foundation/vatrate.h"

#include <QDate>
#include <QString>

// The tax rate a new job or quotation is given under value-added tax: the rate in force on its
// date, following the date while the user has not typed another rate over it. Under flat-rate
// tax nothing is proposed (the box keeps "0").
class ProposedTax {
public:
    // The rate for a new document of `date`, or empty when no tax applies.
    QString start(bool valueAddedTax, const VatRateTable& rates, const QDate& date);
    // The rate for the date text now typed, when the box still holds the rate proposed last
    // (`shown`) and the text is a whole date; empty otherwise.
    QString follow(const QString& dateText, const QString& shown);

private:
    VatRateTable m_rates;
    QString m_proposed;
};
