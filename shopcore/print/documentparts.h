#pragma once

#include "shopcore/print/printdocument.h"

// The pieces every document layout prints the same way: the shop lines, the party lines, the
// printed number, the totals recomputed from the lines, the amount in words and the titles.
namespace DocumentParts {

struct ShopLines {
    QString name;
    QString address; // OF_ADD1, OF_ADD2, OF_ADD4, OF_ZIP, each followed by a blank
    QString contact; // " Tel. ...", " Fax. ...", " Email : ..." for the values that exist
    QString taxId; // "เลขประจำตัวผู้เสียภาษี  " + OF_TAXID, or empty
};
ShopLines shopLines(const ShopRecord& shop);

struct PartyLines {
    QString first;  // address line 1, a blank and address line 2
    QString second; // province, postcode, " Tel. ...", " Fax. ..."
};
PartyLines partyLines(const PartyRecord& party);

// SALE1000001 prints as SALE-1-000001.
QString printedNumber(const QString& number);

// The total in words between the angle brackets: "<" + BahtText of "#######0.00" + ">".
QString amountInWords(const Money& total);

// How the discount of the totals is found.
enum class DiscountRule {
    PartyPercent, // CUST_DISC % of the gross (document-entry layouts)
    CashDiscount, // the header's DISCOUNT, replaced by CUST_DISC % when that is above 0 (POS)
};

struct Totals {
    Money gross; // sum of the lines' PRICE
    Money discount;
    Money afterDiscount;
    Money tax; // the document's rate of afterDiscount on documents with tax
    Money total;
    bool taxed = false;
    double rate = 0; // the rate of the tax, printed beside it
    // The prices include the tax: afterDiscount is then the amount before tax inside the
    // total, and the lines, the sum and the discount carry the tax.
    bool taxInside = false;
};
Totals totals(const PrintDocument& document, DiscountRule rule);

// Whether the kind prints its tax: sales and purchases under value-added tax.
bool printsTax(int kind);

// The rate beside the tax: "7", "8.5".
QString rateText(double rate);

// What a full tax invoice (a sale under value-added tax) prints beyond the other documents.
bool isTaxInvoice(int kind);
// The seller's tax identification number and place of business: "เลขประจำตัวผู้เสียภาษี  0105...
// สำนักงานใหญ่"; either part alone when only one is set, empty when neither.
QString sellerTaxLine(const ShopRecord& shop);
// The buyer's: "เลขประจำตัวผู้เสียภาษี 0105...  สาขาที่ 00001", the same way.
QString buyerTaxLine(const PartyRecord& party);
// "ต้นฉบับ" on the first print of a tax invoice, "สำเนาใบกำกับภาษี" on every later one.
QString copyWord(int printCount);
// Printed on a tax invoice issued as part of a pre-printed document set.
inline const QString DocumentSetNote = QStringLiteral("เอกสารออกเป็นชุด");

struct Titles {
    QString thai;
    QString english;
    bool paymentBlock = false;    // "ชำระเงินโดย" with cash, card and cheque
    bool receiverOfMoney = false; // the "ผู้รับเงิน" signature
    bool documentSet = false;     // pre-printed set: no frames, headings, captions or signatures
};
// Document-entry layouts: by kind and print variant.
Titles entryTitles(int kind, PrintVariant variant);
// POS layouts: by kind and credit term.
Titles posTitles(int kind, bool cash);
// The notes of sales: 7 credit note, 8 debit note, 9 refund receipt.
Titles noteTitles(int kind);
// Whether a note is a tax document (a tax invoice's credit or debit note).
bool isTaxNote(int kind);
// "ต้นฉบับ" on a note's first print, "สำเนา" on every later one.
QString noteCopyWord(int printCount);

} // namespace DocumentParts
