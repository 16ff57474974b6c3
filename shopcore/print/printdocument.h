#pragma once

#include "shopcore/foundation/money.h"
#include "shopcore/foundation/paykinds.h"
#include "shopcore/print/paper.h"

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// What the document prints are made of: plain values read from the tables by
// PrintDocumentStore (or built by a caller), independent of the database.

// The shop record (Kelmsys) as the prints use it.
struct ShopRecord {
    QString name;                               // OF_NAME
    QString taxId;                              // OF_TAXID
    QString address1, address2, province, zip;  // OF_ADD1, OF_ADD2, OF_ADD4, OF_ZIP
    QString tel, fax, email;                    // OF_TEL, OF_FAX, OF_EMAIL
    QImage logo;                                // OF_LOGO
    QString paperSetting = QStringLiteral("1"); // LINE1: "1" blank paper, "0" pre-printed forms
    QString logoSetting = QStringLiteral("0");  // LINE4: "0" no logo
    double printTop = 0;                        // PRN_TOP, mm
    double printLeft = 0;                       // PRN_LEFT, mm
    QString rollSetting;                        // VIEW3: "1" the 58 mm slip roll, else 80 mm
    QString branch;              // OF_BRANCH: "00000" head office, a branch number, or empty
    QString posRegistration;     // POS_REGNO: the till's registration number, or empty
    QString promptPay;           // PP_ID: the PromptPay receiver, or empty
    QString promptPayBiller;     // PP_BILLER: the biller identifier for bill payment, or empty
    QString promptPayReference2; // PP_REF2: "1" the customer code as the second reference
    QString vatRegistration;     // VAT_REG: "0" not registered for VAT
    // A store from before the setting was registered: it printed tax invoices.
    bool vatRegistered() const { return vatRegistration.trimmed() != QLatin1String("0"); }
    bool customerCodeAsReference2() const {
        return promptPayReference2.trimmed() == QLatin1String("1");
    }

    double rollWidth() const {
        return rollSetting.trimmed() == QLatin1String("1") ? PaperSize::RollNarrow
                                                           : PaperSize::RollWide;
    }
    bool preprintedPaper() const { return paperSetting.trimmed() == QLatin1String("0"); }
    // An empty setting counts as "no logo", as a new installation stores "0".
    bool printsLogo() const {
        const QString s = logoSetting.trimmed();
        return !s.isEmpty() && s != QLatin1String("0");
    }
    // The name a slip heads with. A shop that has not set its name yet gets, in its place,
    // what is missing ("ยังไม่ได้กำหนด ชื่อร้าน / ที่อยู่ ..."), never an empty heading.
    QString headingName() const;
};

// A customer or supplier (Customer, Supply: the same fields).
struct PartyRecord {
    QString code;                              // CUST_NO
    QString name;                              // CUST_NAME
    QString address1, address2, province, zip; // CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP
    QString tel, fax;                          // CUST_TEL, CUST_FAX
    QString taxId;                             // CUST_CARD: 13-digit tax identification number
    QString branch;                            // CUST_BRANCH: "00000" head office, or a branch
};

struct PrintLine {
    QString productCode; // PRO_NO
    QString productName; // PRO_NAME
    QString detail;      // ATTRIB: serial number or detail
    QString detail2;     // ATTRIB2
    double quantity = 0; // PRO_QTY
    QString unit;        // PRO_UNIT
    Money unitPrice;     // UNIT_PRICE
    double discount = 0; // DISCOUNT, percent
    Money price;         // PRICE, after the line discount
};

struct PrintHeader {
    QString number;           // INV_NO
    QString kind;             // INV_TYPE, "1" to "6"
    QString date;             // INV_DATE, date text
    QString time;             // INV_TIME as hh:mm:ss, POS sales only
    QString partyCode;        // CUST_NO
    QString partyName;        // CUST_NAME
    QString reference;        // REF_ORDER
    QString creditTerm;       // CUST_CRE
    QString dueDate;          // DUE_DATE
    QString salesCode;        // SALE_NO
    QString salesName;        // SALE_NAME
    double taxRate = 0;       // TAX_RATE
    double vatRate = 7;       // the rate in force on INV_DATE: the tax rate of a document that
                              // stores TAX_RATE 0 but adds the tax (kind 4)
    double partyDiscount = 0; // CUST_DISC, percent
    Money discount;           // DISCOUNT: the POS cash discount, or the sum of line discounts
    Money total;              // TOTAL
    Money tax;                // TAX
    Money amountDue;          // SUM_TOTAL
    bool vatIncluded = false; // VAT_INCL "1": the line prices include the tax
};

// What a credit or debit note (or a refund receipt) prints beyond its lines: the sale it
// corrects, why, and its figures, all positive on paper.
struct NoteDetails {
    QString saleNumber;
    QString saleDate;
    QString reason;
    Money originalValue; // the sale's value before the note
    Money correctValue;  // the value it should have
    Money tax;           // the tax on the difference
    Money difference() const {
        return correctValue > originalValue ? correctValue - originalValue
                                            : originalValue - correctValue;
    }
};

// The return an exchange's sale took as part of its payment: its note, what came back and the
// refund the sale took (positive).
struct ExchangeDetails {
    QString noteNumber;
    QList<PrintLine> lines;
    Money credit;
};

struct PrintDocument {
    PrintHeader header;
    QList<PrintLine> lines;
    PartyRecord party;
    ShopRecord shop;
    int printCount = 1; // this print is the n-th of the document: 1 the original, later copies
    std::optional<NoteDetails> note;         // a note's particulars; none on every other document
    Payments payments;                       // how a sale was paid, by kind
    std::optional<ExchangeDetails> exchange; // a sale that took a return's refund

    // The kind digit 1..9 (7 to 9 the notes of sales): INV_TYPE, or the fifth character of the
    // number when it is empty; 0 when neither says.
    int kind() const;
    bool isCash() const { return header.creditTerm.trimmed() == QStringLiteral("สด"); }
};

// What the POS payment step hands to the till slips.
struct PosPayment {
    Money received; // "รับมา"
    Money change;   // "เงินทอน"
};

// The print variant chosen on the document-entry screen.
enum class PrintVariant {
    DocumentSet = 0,       // the third button: pre-printed set, no titles
    DeliveryOrInvoice = 1, // the first button
    Receipt = 2,           // the second button
};

// Everything one layout needs to print one document.
struct PrintRequest {
    PrintDocument document;
    PrintVariant variant = PrintVariant::DeliveryOrInvoice;
    PosPayment payment;
};
