/*
 * Supplies the payment-side hooks of BillingFlow: a month and a Buddhist year pick the purchase
 * keys whose key carries that year and month, in any state. The documents of a key are listed
 * without a period bound, and the grand total adds the four-decimal sums as they are. setMonth and
 * setYear call reprocess only when the value really changes and is in range; start only sets the
 * values.
 */
#include "receivedbills.h"

#include "shopcore/reports/reportperiod.h"

using namespace Billing;

ReceivedBills::ReceivedBills(const AliasEntry& alias, Prompter& prompter)
    : BillingFlow(Side::Payment, alias, prompter) {}

void ReceivedBills::start() {
    const QDate d = today();
    m_month = d.month();
    // Adding 543 gives the Buddhist year, so a date in 2004 starts the window at 2547.
    m_year = d.year() + 543;
}

QStringList ReceivedBills::yearChoices() const {
    return ReportPeriod::YearList(today());
}

void ReceivedBills::setMonth(int month) {
    if (month == m_month || month < 1 || month > 12)
        return;
    m_month = month;
    reprocess();
}

void ReceivedBills::setYear(int buddhistYear) {
    if (buddhistYear == m_year || buddhistYear < 1)
        return;
    m_year = buddhistYear;
    reprocess();
}

QList<KeyRow> ReceivedBills::findKeys(const BillingStore& store) const {
    // One month: the key's year (two digits) and month.
    const QString month = QStringLiteral("%1%2")
                              .arg(m_year % 100, 2, 10, QLatin1Char('0'))
                              .arg(m_month, 2, 10, QLatin1Char('0'));
    return store.purchaseKeys(month, month, kindDigit());
}

QList<KeyDocument> ReceivedBills::findDocuments(const BillingStore& store,
                                                const QString& key) const {
    return store.purchaseDocuments(key);
}

Money ReceivedBills::grandTotalOf(const QList<KeyRow>& rows) const {
    // Four-decimal sums are added unrounded; rounding happens once, when the total is shown.
    return PaymentGrandTotal(rows);
}

QString ReceivedBills::noKeysMessage() const {
    return QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้..");
}

QString ReceivedBills::titleHead() const {
    return QStringLiteral("การรับวางบิล / จ่ายเงิน  ");
}

QString ReceivedBills::processingTitle() const {
    return QStringLiteral("....กำลังประมวลผล....");
}

QString ReceivedBills::reportTitle() const {
    return QStringLiteral("รายงานรับ วางบิล");
}
