#pragma once

#include "servicerecords.h"

#include <QPair>
#include <QString>
#include <QStringList>

// What the repair slips print alike on a page and on a roll: the captions by the kind of repair
// shop, the customer's lines, the technician, the dates.
namespace ServiceSlipParts {

// The tag and the value, or nothing when there is no value.
QString tagged(const QString& tag, const QString& value);
// The technician by name; a job stored without one shows the code.
QString technicianOf(const ServiceJob& job);
// Parts joined with a separator, the blank ones left out.
QString joined(const QStringList& parts, const QString& separator);

// The captions of the receipt slips by the kind of repair shop.
struct ReceiptCaptions {
    QString serial;
    QString staff;
    QString condition;
    QString customer;
    QString details;
    QString appointment;
    QString size;
    QString tearOff;
};
ReceiptCaptions receiptCaptions(QChar category);

// A stored date, or nothing for a date never set ("  /  /").
QString shownDate(const QString& stored);

QString customerFirstLine(const CustomerRecord& c);
QString customerSecondLine(const CustomerRecord& c);
// The buyer's tax ID and place of business, as a tax invoice prints them; empty when the
// register has neither.
QString customerTaxLine(const CustomerRecord& c);

// The return slip's date and serial captions of layouts 2 to 4.
QPair<QString, QString> returnCaptions(int layout, QChar category);

} // namespace ServiceSlipParts
