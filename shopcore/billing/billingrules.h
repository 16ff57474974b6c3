#pragma once

#include "shopcore/foundation/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of the billing windows, with no database and no widgets: the billing-note number
// and month line of a key, the totals with their rounding and the states the windows offer.
// Date order and the month and year lists are the report windows' (ReportPeriod).
namespace Billing {

// The two sides: credit sales collected from customers (Invoice, kinds 1 and 2) and credit
// purchases paid to suppliers (Order0, kinds 3 and 4).
enum class Side { Collection, Payment };

// The billing-note number of a key: 04707200012 prints as 0-47-07-2-00012. A key shorter than
// eleven characters is printed as it is.
QString BillingNoteNumber(const QString& key);

// "มกราคม" .. "ธันวาคม"; empty outside 1-12.
QString ThaiMonthName(int month);
// The month line of the reports: "เดือน " + the month of characters 4-5 of the key +
// " พ.ศ. 25" + characters 2-3 of the key.
QString KeyMonthLine(const QString& key);

// The states of FG_OK as each side offers them, indexed by the state 0, 1, 2.
QStringList StateNames(Side side);

// One billing key of the key list: its party, how many documents and their sum.
struct KeyRow {
    QString key; // P_BILL
    QString partyCode;
    QString partyName;
    int count = 0;
    Money sum; // as the engine summed the documents, to four decimals
};

// A document of a key as the document list shows it.
struct KeyDocument {
    QString number; // INV_NO
    QString date;   // INV_DATE
    QString dueDate;
    Money sumTotal;
    int state = 0; // FG_OK
};

// True when the engine found nothing: no row, or one row whose key is empty.
bool NoKeys(const QList<KeyRow>& rows);

// Collection: every key's sum rounded to two decimals, then added.
Money CollectionGrandTotal(const QList<KeyRow>& rows);
// Payment: the sums added as they are (four decimals); the shown figure rounds once.
Money PaymentGrandTotal(const QList<KeyRow>& rows);
// The total of a key: every document's amount rounded to two decimals, then added.
Money KeyTotal(const QList<KeyDocument>& documents);

// How a key was paid, kept in the key's PBILL record. Amounts of zero mean "not by this way".
struct PaymentDetails {
    Money cash;         // M_PRICE
    QString cashDate;   // M_DATE
    Money cheque;       // C_PRICE
    QString chequeDate; // C_DATE
    QString bank;
    QString branch;
    QString chequeNumber; // CHE_NO

    bool operator==(const PaymentDetails&) const = default;
};

} // namespace Billing
