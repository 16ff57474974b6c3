#pragma once

#include "billingrules.h"

#include "shopcore/print/printdocument.h"
#include "shopcore/print/reportdefinition.h"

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

// "รายงานการ วางบิล" / "รายงานรับ วางบิล": the keys with their party, count and sum, the month
// line of the first key and the grand total.
Report keyList(const QString& title, const QList<Billing::KeyRow>& keys, Money grandTotal);

} // namespace BillingLayouts
