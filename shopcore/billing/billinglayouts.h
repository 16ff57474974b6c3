#pragma once

#include "billingrules.h"

#include "shopcore/print/printdocument.h"
#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// The printed forms of the billing windows, as report definitions for the report engine: the
// billing note and the receipt of a key, and the list of the keys processed. Element names
// find the printed values again ("number", "party", "total", "words", "cell.NUMBER", ...).
namespace BillingLayouts {

// "ใบวางบิล": the shop, the customer of the key, one row per document, the key total and its
// words; numbered with the key split as 0-47-07-2-00012.
Report billingNote(const ShopRecord& shop, const Billing::KeyRow& key,
                   const QList<Billing::KeyDocument>& documents, Money total);

// "ใบเสร็จรับเงิน": as the billing note, with the customer's address, the payment lines
// (filled with the details kept for the key) and the cheque note.
Report receipt(const ShopRecord& shop, const PartyRecord& customer, const Billing::KeyRow& key,
               const QList<Billing::KeyDocument>& documents, Money total,
               const Billing::PaymentDetails& payment);

// The rows of the report of the keys: the key's number (0-47-07-2-00012), the party, the
// count and the sum; the total "grand" and the text "month", the month line of the first key.
ReportResult keyListResult(const QList<Billing::KeyRow>& keys, Money grandTotal);
// "รายงานการ วางบิล" / "รายงานรับ วางบิล": the keys with the month line, the page number and
// "รวมเป็นเงิน".
Report keyList(const QString& title, const ReportResult& result);

} // namespace BillingLayouts
