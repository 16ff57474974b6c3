/*
 * Remembers the rate table and the rate last proposed, so follow() changes the proposal only while
 * the box still shows it.
 */
#include "proposedtax.h"

#include "shopcore/foundation/thaitext.h"

QString ProposedTax::start(bool valueAddedTax, const VatRateTable& rates, const QDate& date) {
    m_rates = rates;
    m_proposed = valueAddedTax ? VatRateText(VatRateOn(rates, date)) : QString();
    return m_proposed;
}

QString ProposedTax::follow(const QString& dateText, const QString& shown) {
    // An empty proposal, which flat-rate tax gives, never follows the date.
    if (m_proposed.isEmpty() || shown != m_proposed || !IsThaiDate(dateText))
        return {};
    m_proposed = VatRateText(VatRateOnDateText(m_rates, dateText));
    return m_proposed;
}
