/*
 * Checks the printed document layouts end to end: each test builds a fixture document, lays it out
 * through a layout looked up by name, and reads back the placed page items by their names. The
 * helper laidOut goes from a layout name through documentLayout and its report to layoutReport,
 * and the assertions then query the result with text, has, item, itemsNamed and bandsOf. Most
 * tests are tables of cases with SCOPED_TRACE naming each row. Together they cover titles,
 * captions, totals recomputed from the lines, pre-printed paper, line bands, margins, pagination,
 * till slips on the roll and the mapping from settings to layout names.
 */
#include "printfixtures.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/reportfont.h"
#include "shopcore/print/reportlayouter.h"

#include <gtest/gtest.h>

namespace {

// Looks the layout up by name, builds its report from the document, the variant and the POS
// payment, and lays that report out into pages. The variant defaults to DeliveryOrInvoice and the
// payment defaults to an empty PosPayment, so only the slip tests need to pass the last two
// arguments.
LaidOutReport laidOut(const QString& layout, const PrintDocument& doc,
                      PrintVariant variant = PrintVariant::DeliveryOrInvoice,
                      const PosPayment& payment = {}) {
    const auto l = documentLayout(layout);
    // EXPECT_NE only records a failure and does not stop the test, and the streamed layout name
    // says which lookup failed.
    EXPECT_NE(l, nullptr) << layout.toStdString();
    return layoutReport(l->report({doc, variant, payment}));
}

// Totals and amount in words are checked on the last page, because the pagination test expects the
// total to print only there.
LaidOutPage lastPage(const LaidOutReport& r) {
    return r.pages.last();
}

// What one layout prints for one document, by the names of the printed items.
struct TitleCase {
    const char* name;
    const char* layout;
    // Passed to fixtureDocument, and it also appears in the expected document number
    // "SALE-<kind>-000001".
    int kind;
    PrintVariant variant;
    // Written into header.creditTerm. The TPosDO8 rows show that the POS forms pick their title
    // from it: "สด" gives a receipt title, while a term such as "30 ว." gives a delivery title.
    const char* credit;
    const char* title;
    const char* english; // nullptr: no English title item
    bool payment;        // the payment-method block
    bool receiver;       // the "ผู้รับเงิน" signature
    bool taxCaption;
};

// The same layout gives different titles for different kinds, variants and credit terms. For
// example, TPrnDO8 with kind 1 prints a delivery order, but with the Receipt variant it prints a
// receipt together with the payment block and the receiver's signature.
TEST(DocumentLayouts, TitlesByKindVariantAndCreditTerm) {
    using V = PrintVariant;
    const TitleCase cases[] = {
        {"flat-rate delivery order", "TPrnDO8", 1, V::DeliveryOrInvoice, "สด", "ใบส่งของ",
         "DELIVERY ORDER", false, false, false},
        {"flat-rate receipt", "TPrnDO8", 1, V::Receipt, "สด", "ใบเสร็จรับเงิน", "RECEIPT", true, true,
         false},
        {"tax invoice", "TPrnDO8", 2, V::DeliveryOrInvoice, "สด", "ใบส่งสินค้า/ใบกำกับภาษี",
         "TAX INVOICE", false, false, true},
        {"receipt and tax invoice", "TPrnDO9", 2, V::Receipt, "สด", "ใบเสร็จรับเงิน/ใบกำกับภาษี",
         "RECEIPT/TAX INVOICE", true, true, true},
        {"half page receipt", "TPrnDO4s", 1, V::Receipt, "สด", "ใบเสร็จรับเงิน", "RECEIPT", true, true,
         false},
        {"half page purchase", "TPrnDO9s", 3, V::DeliveryOrInvoice, "สด", "ใบสั่งซื้อ", "ORDER", false,
         false, false},
        {"half page VAT purchase", "TPrnDO4s", 4, V::DeliveryOrInvoice, "30 ว.", "ใบสั่งซื้อ", "ORDER",
         false, false, true},
        {"purchase order", "TPrnORD3", 5, V::DeliveryOrInvoice, "30 ว.", "ใบสั่งซื้อ", "ORDER", false,
         false, false},
        {"quotation", "TPrnQUO3", 6, V::DeliveryOrInvoice, "30 ว.", "ใบเสนอราคา", "Quotation",
         false, false, false},
        {"POS cash flat-rate", "TPosDO8", 1, V::DeliveryOrInvoice, "สด", "ใบเสร็จรับเงิน", "RECIEPT",
         false, true, false},
        {"POS credit flat-rate", "TPosDO8", 1, V::DeliveryOrInvoice, "30 ว.", "ใบส่งสินค้า",
         "DELIVERY ORDER", false, false, false},
        {"POS cash VAT", "TPosDO8", 2, V::DeliveryOrInvoice, "สด", "ใบเสร็จรับเงิน / ใบกำกับภาษี",
         "RECEIPT/TAX INVOICE", false, true, true},
        {"POS credit VAT", "TPosDO8", 2, V::DeliveryOrInvoice, "1 ด.", "ใบส่งสินค้าชั่วคราว",
         "TEMP DELIVERY ORDER", false, false, true},
        {"POS half page: Thai title only", "TPosDO4s", 2, V::DeliveryOrInvoice, "1 ด.",
         "ใบส่งสินค้าชั่วคราว", nullptr, false, false, true},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrintDocument doc = fixtureDocument(c.kind);
        // Overrides the fixture's credit term so that each row controls the cash/credit choice.
        doc.header.creditTerm = QString::fromUtf8(c.credit);
        // Only the first page is checked. The title and heading repeat on every page, as the
        // pagination test shows.
        const LaidOutPage page = laidOut(QString::fromLatin1(c.layout), doc, c.variant).pages[0];
        EXPECT_EQ(page.text(QStringLiteral("title")), QString::fromUtf8(c.title));
        if (c.english)
            EXPECT_EQ(page.text(QStringLiteral("titleEnglish")), QString::fromUtf8(c.english));
        else
            EXPECT_FALSE(page.has(QStringLiteral("titleEnglish")));
        EXPECT_EQ(page.has(QStringLiteral("payment.title")), c.payment);
        EXPECT_EQ(page.has(QStringLiteral("payment.note")), c.payment);
        // Gathers every item named with the "sign." prefix, whatever its index, so the check does
        // not depend on the order of the signatures.
        QStringList signers;
        for (const PageItem& i : page.items)
            if (i.name.startsWith(QLatin1String("sign.")))
                signers << i.text;
        // On failure, the streamed list shows which signatures were actually printed.
        EXPECT_EQ(signers.contains(QStringLiteral("ผู้รับเงิน")), c.receiver)
            << signers.join(',').toStdString();
        EXPECT_EQ(page.has(QStringLiteral("cap.tax")), c.taxCaption);
        EXPECT_EQ(page.text(QStringLiteral("number")),
                  QStringLiteral("SALE-%1-000001").arg(c.kind));
    }
}

// The purchase order, the quotation and the delivery order share one frame but print their own
// party, term, price and confirmation captions and their own signatures. The quotation prints an
// empty confirmation.
TEST(DocumentLayouts, CaptionsOfPurchaseOrderAndQuotation) {
    struct Case {
        const char* layout;
        int kind;
        // The five captions are read in this order into printed, so the two lists compare element
        // by element.
        QStringList captions; // partyName, partyCode, term, unit price, confirmation
        QStringList signers;
    };
    const Case cases[] = {
        {"TPrnORD3",
         5,
         {"ผู้ขาย", "รหัสผู้ขาย", "กำหนดชำระเงิน", "หน่วยละ", "** โปรดจัดส่งสินค้าตามรายการข้างต้น"},
         {"ผู้สั่งซื้อ", "ผู้อนุมัติ"}},
        {"TPrnQUO3", 6, {"ผู้ซื้อ", "รหัสผู้ซื้อ", "กำหนดยืนราคา", "ราคา/หน่วย", ""}, {"ผู้เสนอราคา", "ผู้อนุมัติ"}},
        {"TPrnDO8",
         1,
         {"ชื่อลูกค้า", "รหัสลูกค้า", "กำหนดชำระเงิน", "ราคา/หน่วย", "** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"},
         {"ผู้รับของ", "ผู้ส่งของ", "ผู้จัดการ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const LaidOutPage page =
            laidOut(QString::fromLatin1(c.layout), fixtureDocument(c.kind)).pages[0];
        const QStringList printed{
            page.text(QStringLiteral("partyNameCaption")),
            page.text(QStringLiteral("partyCodeCaption")), page.text(QStringLiteral("termCaption")),
            page.text(QStringLiteral("col.unitPrice")), page.text(QStringLiteral("confirmation"))};
        EXPECT_EQ(printed, c.captions);
        QStringList signers;
        // Walks sign.0, sign.1 and so on until the first missing index, so the list keeps print
        // order and must match exactly, with no extra signature.
        for (int i = 0; page.has(QStringLiteral("sign.%1").arg(i)); ++i)
            signers << page.text(QStringLiteral("sign.%1").arg(i));
        EXPECT_EQ(signers, c.signers);
        EXPECT_EQ(page.text(QStringLiteral("referenceCaption")), QStringLiteral("อ้างถึง"));
    }
}

// One totals row. partyDiscount is a percentage, cashDiscount is whole money units for
// header.discount, and an empty expected string means the item prints blank.
struct TotalsCase {
    const char* name;
    const char* layout;
    int kind;
    double partyDiscount;
    int cashDiscount;
    const char* gross;
    const char* discount;
    const char* percent;
    const char* after;
    const char* tax;
    const char* total;
};

// Gross is always 1,000.00 from the fixture lines. A 5 % customer discount gives 50.00 off and
// 950.00 after, and under VAT 7 % of 950.00 is 66.50, which makes 1,016.50. A POS cash discount of
// 100 gives 900.00, tax 63.00 and 963.00. Entry layouts ignore the cash discount, and a POS
// customer discount of 10 % replaces it, printing percent "10".
TEST(DocumentLayouts, TotalsAndWordsAreRecomputedFromTheLines) {
    const TotalsCase cases[] = {
        {"flat-rate, no discount", "TPrnDO8", 1, 0, 0, "1,000.00", "", "0", "1,000.00", "",
         "1,000.00"},
        {"VAT adds 7 %", "TPrnDO8", 2, 0, 0, "1,000.00", "", "0", "1,000.00", "70.00", "1,070.00"},
        {"customer discount 5 %", "TPrnDO9", 1, 5, 0, "1,000.00", "50.00", "5", "950.00", "",
         "950.00"},
        {"customer discount under VAT", "TPrnDO4s", 2, 5, 0, "1,000.00", "50.00", "5", "950.00",
         "66.50", "1,016.50"},
        {"entry layouts ignore the POS cash discount", "TPrnDO8", 1, 0, 100, "1,000.00", "", "0",
         "1,000.00", "", "1,000.00"},
        {"VAT purchase carries its tax", "TPrnDO9s", 4, 0, 0, "1,000.00", "", "0", "1,000.00",
         "70.00", "1,070.00"},
        {"POS cash discount", "TPosDO8", 2, 0, 100, "1,000.00", "100.00", "", "900.00", "63.00",
         "963.00"},
        {"POS customer discount replaces the cash discount", "TPosDO4s", 1, 10, 100, "1,000.00",
         "100.00", "10", "900.00", "", "900.00"},
        {"purchase order prints no tax", "TPrnORD3", 5, 0, 0, "1,000.00", "", "0", "1,000.00", "",
         "1,000.00"},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrintDocument doc = fixtureDocument(c.kind);
        // Set on every row, including the zero ones, so that each row states its discounts
        // explicitly.
        doc.header.partyDiscount = c.partyDiscount;
        doc.header.discount = Money::fromInt(c.cashDiscount);
        // Stored totals that disagree with the lines must not be printed.
        doc.header.total = doc.header.amountDue = Money::fromInt(1);
        // Uses the default variant, so every row here is a DeliveryOrInvoice print.
        const LaidOutPage page = lastPage(laidOut(QString::fromLatin1(c.layout), doc));
        EXPECT_EQ(page.text(QStringLiteral("gross")), QString::fromUtf8(c.gross));
        EXPECT_EQ(page.text(QStringLiteral("discount")), QString::fromUtf8(c.discount));
        EXPECT_EQ(page.text(QStringLiteral("discountPercent")), QString::fromUtf8(c.percent));
        EXPECT_EQ(page.text(QStringLiteral("afterDiscount")), QString::fromUtf8(c.after));
        EXPECT_EQ(page.text(QStringLiteral("tax")), QString::fromUtf8(c.tax));
        EXPECT_EQ(page.text(QStringLiteral("total")), QString::fromUtf8(c.total));
        // Strips the thousands separators before BahtText, so for example "1,016.50" is spelled
        // from "1016.50".
        const QString total = QString::fromUtf8(c.total).remove(QLatin1Char(','));
        // The words are compared against BahtText of the printed total wrapped in angle brackets.
        // This ties the words to the recomputed total and not to the stored 1.
        EXPECT_EQ(page.text(QStringLiteral("words")),
                  QLatin1Char('<') + BahtText(total) + QLatin1Char('>'));
    }
    // The words of a receipt of 1,000.00 keep the routine's leading blank.
    EXPECT_EQ(lastPage(laidOut(QStringLiteral("TPrnDO8"), fixtureDocument(1)))
                  .text(QStringLiteral("words")),
              QStringLiteral("< หนึ่งพัน บาทถ้วน>"));
}

// On blank paper the layout draws its own frames, captions and signature lines. Pre-printed paper
// and the document set leave all of those out, while every data item still prints.
TEST(DocumentLayouts, PrePrintedPaperAndTheDocumentSetPrintOnlyTheData) {
    // Items that belong to the form. They must all be present or all be absent, depending on the
    // row.
    const QStringList captions{
        "frame.party",      "frame.document", "frame.columns",     "frame.totals",
        "col.first",        "col.name",       "col.qty",           "col.amount",
        "numberCaption",    "dateCaption",    "partyNameCaption",  "addressCaption",
        "partyCodeCaption", "termCaption",    "dueCaption",        "salesCaption",
        "cap.gross",        "cap.discount",   "cap.afterDiscount", "cap.total",
        "sign.0",           "signLine.0"};
    // Items that carry document data. They must print in every row.
    const QStringList data{"shopName",  "shopAddress", "number",     "date",
                           "partyName", "partyLine1",  "line.first", "line.amount",
                           "gross",     "total",       "words"};
    struct Case {
        const char* name;
        const char* layout;
        int kind;
        const char* paper;
        PrintVariant variant;
        bool captionsPrinted;
    };
    const Case cases[] = {
        {"blank paper", "TPrnDO8", 2, "1", PrintVariant::DeliveryOrInvoice, true},
        {"pre-printed full page", "TPrnDO8", 2, "0", PrintVariant::DeliveryOrInvoice, false},
        {"pre-printed half page", "TPrnDO4s", 1, "0", PrintVariant::Receipt, false},
        {"pre-printed POS form", "TPosDO8", 1, "0", PrintVariant::DeliveryOrInvoice, false},
        {"document set on blank paper", "TPrnDO8", 2, "1", PrintVariant::DocumentSet, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintDocument doc = fixtureDocument(c.kind);
        doc.shop.paperSetting = QString::fromLatin1(c.paper);
        const LaidOutPage page = laidOut(QString::fromLatin1(c.layout), doc, c.variant).pages[0];
        for (const QString& name : captions)
            EXPECT_EQ(page.has(name), c.captionsPrinted) << name.toStdString();
        for (const QString& name : data)
            EXPECT_TRUE(page.has(name)) << name.toStdString();
        // The payment block is never printed when the captions are not printed.
        EXPECT_FALSE(page.has(QStringLiteral("payment.title")) && !c.captionsPrinted);
    }
    // The document set has no title but still prints its tax.
    const LaidOutPage set =
        laidOut(QStringLiteral("TPrnDO8"), fixtureDocument(2), PrintVariant::DocumentSet).pages[0];
    EXPECT_EQ(set.text(QStringLiteral("title")), QString());
    EXPECT_EQ(set.text(QStringLiteral("titleEnglish")), QString());
    EXPECT_EQ(set.text(QStringLiteral("tax")), QStringLiteral("70.00"));
}

// Four lines cover each combination: no extra detail, a serial number only, a serial number plus a
// second detail, and a second detail only. The band heights must be identical on the full page,
// the half page and the POS form.
TEST(DocumentLayouts, LineBandGrowsWithSerialNumberAndSecondDetail) {
    PrintDocument doc = fixtureDocument(1);
    doc.lines = {fixtureLine("A", 1, 10), fixtureLine("B", 2, 10, "SN 123"),
                 fixtureLine("C", 3, 10, "SN 456", "สีแดง"), fixtureLine("D", 1, 10, {}, "สีดำ")};
    for (const char* layout : {"TPrnDO8", "TPrnDO4s", "TPosDO8"}) {
        SCOPED_TRACE(layout);
        const LaidOutPage page = laidOut(QString::fromLatin1(layout), doc).pages[0];
        QList<double> heights;
        for (const PlacedBand& b : page.bandsOf(BandKind::Detail))
            heights << b.height;
        // A line with only a second detail gets the same height as one with both details, so the
        // second detail keeps its own row.
        EXPECT_EQ(heights,
                  (QList<double>{millimetresFromBandUnits(25), millimetresFromBandUnits(51),
                                 millimetresFromBandUnits(69), millimetresFromBandUnits(69)}));
        QStringList details, details2;
        for (const PageItem* i : page.itemsNamed(QStringLiteral("line.detail")))
            details << i->text;
        for (const PageItem* i : page.itemsNamed(QStringLiteral("line.detail2")))
            details2 << i->text;
        // Lines B, C and D each place a line.detail item, and D's is empty. Line A places none, so
        // the list has three entries.
        EXPECT_EQ(details, (QStringList{"SN 123", "SN 456", ""}));
        EXPECT_EQ(details2, (QStringList{"สีแดง", "สีดำ"}));
    }
}

// Depending on the layout, the first column prints either the product code or a running sequence
// number starting at 1. The remaining columns are checked on TPrnDO8.
TEST(DocumentLayouts, LineColumnsAndTheFirstColumn) {
    PrintDocument doc = fixtureDocument(1);
    doc.lines = {fixtureLine("P001", 2, 1250), fixtureLine("P002", 1.5, 10)};
    // Only the second line gets a discount, so the first prints "0".
    doc.lines[1].discount = 10;
    struct Case {
        const char* layout;
        const char* caption;
        QStringList first;
    };
    const Case cases[] = {
        {"TPrnDO8", "รหัสสินค้า", {"P001", "P002"}}, {"TPrnDO9", "ลำดับที่", {"1", "2"}},
        {"TPrnDO4s", "ลำดับ", {"1", "2"}},         {"TPrnDO9s", "รหัส", {"P001", "P002"}},
        {"TPosDO4s", "ลำดับ", {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const LaidOutPage page = laidOut(QString::fromLatin1(c.layout), doc).pages[0];
        EXPECT_EQ(page.text(QStringLiteral("col.first")), QString::fromUtf8(c.caption));
        QStringList first;
        for (const PageItem* i : page.itemsNamed(QStringLiteral("line.first")))
            first << i->text;
        EXPECT_EQ(first, c.first);
    }
    const LaidOutPage page = laidOut(QStringLiteral("TPrnDO8"), doc).pages[0];
    // Collects the texts of one line column in print order.
    auto column = [&](const char* name) {
        QStringList out;
        for (const PageItem* i : page.itemsNamed(QString::fromLatin1(name)))
            out << i->text;
        return out;
    };
    // Quantities print with two decimals, while the discount prints as given.
    EXPECT_EQ(column("line.qty"), (QStringList{"2.00", "1.50"}));
    EXPECT_EQ(column("line.unitPrice"), (QStringList{"1,250.00", "10.00"}));
    EXPECT_EQ(column("line.discount"), (QStringList{"0", "10"}));
    // 2 × 1,250 = 2,500.00 and 1.5 × 10 = 15.00, so the amount here equals quantity times unit
    // price even on the discounted line.
    EXPECT_EQ(column("line.amount"), (QStringList{"2,500.00", "15.00"}));
    EXPECT_EQ(column("line.unit"), (QStringList{"ชิ้น", "ชิ้น"}));
}

// Top and left margins equal the shop's print offsets. The right margin is fixed per layout, and
// the bottom margin is 0 in every row.
TEST(DocumentLayouts, MarginsFollowThePrintOffsets) {
    struct Case {
        const char* layout;
        double top, left;
        PageMargins expected;
    };
    const Case cases[] = {
        {"TPrnDO8", 5, 7, {5, 7, 7.5, 0}},    {"TPrnDO9", 0, 0, {0, 0, 12.5, 0}},
        {"TPrnDO4s", 5, 0, {5, 0, 17, 0}},    {"TPrnDO9s", 10, 3, {10, 3, 12, 0}},
        {"TPosDO4s", 5, 0, {5, 0, 17, 0}},    {"TPrnORD3", 20, 0, {20, 0, 0, 0}},
        {"tPos_Slip3", 5, 2, {5, 2, 7.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        PrintDocument doc = fixtureDocument(1);
        doc.shop.printTop = c.top;
        doc.shop.printLeft = c.left;
        const LaidOutReport r = laidOut(QString::fromLatin1(c.layout), doc);
        EXPECT_EQ(r.margins, c.expected);
        // The form moves with the offsets.
        const LaidOutReport zero = [&] {
            PrintDocument d = fixtureDocument(1);
            return laidOut(QString::fromLatin1(c.layout), d);
        }();
        const QRectF moved = r.pages[0].item(QStringLiteral("shopName"))->rect;
        const QRectF at = zero.pages[0].item(QStringLiteral("shopName"))->rect;
        // The shop name moves by exactly the offsets, so the content shifts along with the
        // margins.
        EXPECT_DOUBLE_EQ(moved.left() - at.left(), c.left);
        EXPECT_DOUBLE_EQ(moved.top() - at.top(), c.top);
    }
    // The half-page layout uses half-letter paper and the full-page layout uses letter.
    EXPECT_EQ(laidOut(QStringLiteral("TPrnDO4s"), fixtureDocument(1)).paper,
              PaperSize::halfLetter());
    EXPECT_EQ(laidOut(QStringLiteral("TPrnDO8"), fixtureDocument(1)).paper, PaperSize::letter());
}

// The shop's address and contacts and the party's address lines are joined into single items,
// including their leading and trailing blanks.
TEST(DocumentLayouts, ShopAndPartyLines) {
    PrintDocument doc = fixtureDocument(1);
    doc.shop.fax = QStringLiteral("02-111-1112");
    doc.shop.email = QStringLiteral("shop@example.com");
    const LaidOutPage page = laidOut(QStringLiteral("TPrnDO8"), doc).pages[0];
    EXPECT_EQ(page.text(QStringLiteral("shopName")), QStringLiteral("ร้านทดสอบ"));
    EXPECT_EQ(page.text(QStringLiteral("shopAddress")),
              QStringLiteral("1 ถนนหนึ่ง แขวงสอง กรุงเทพฯ 10110 "));
    EXPECT_EQ(page.text(QStringLiteral("shopContact")),
              QStringLiteral(" Tel. 02-111-1111 Fax. 02-111-1112 Email : shop@example.com"));
    // An empty tax id gives an empty shopTaxId item.
    EXPECT_EQ(page.text(QStringLiteral("shopTaxId")), QString()) << "no tax id, no line";
    EXPECT_EQ(page.text(QStringLiteral("partyLine1")), QStringLiteral("9 หมู่ 1 ตำบลสาม"));
    EXPECT_EQ(page.text(QStringLiteral("partyLine2")),
              QStringLiteral(" นนทบุรี 11120 Tel. 02-222-2222"));

    // The tax id prints on every variant once it is set; an empty address line leaves no gap.
    doc.shop.taxId = QStringLiteral("1234567890123");
    // Clearing address2 drops "ตำบลสาม" from partyLine1, and with tel cleared partyLine2 shows the
    // fax in its place.
    doc.party.address2.clear();
    doc.party.tel.clear();
    doc.party.fax = QStringLiteral("02-333-3333");
    const LaidOutPage receipt =
        laidOut(QStringLiteral("TPrnDO8"), doc, PrintVariant::Receipt).pages[0];
    EXPECT_EQ(receipt.text(QStringLiteral("shopTaxId")),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี  1234567890123"));
    EXPECT_EQ(receipt.text(QStringLiteral("partyLine1")), QStringLiteral("9 หมู่ 1"));
    EXPECT_EQ(receipt.text(QStringLiteral("partyLine2")),
              QStringLiteral(" นนทบุรี 11120 Fax. 02-333-3333"));
}

// The logo prints only when logoSetting is "1". When it prints, the shop name starts at or right
// of the logo's right edge and further right than without a logo.
TEST(DocumentLayouts, LogoMovesTheShopNameRight) {
    PrintDocument doc = fixtureDocument(1);
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    doc.shop.logo = logo;
    doc.shop.logoSetting = QStringLiteral("0");
    const LaidOutPage without = laidOut(QStringLiteral("TPrnDO8"), doc).pages[0];
    doc.shop.logoSetting = QStringLiteral("1");
    const LaidOutPage with = laidOut(QStringLiteral("TPrnDO8"), doc).pages[0];
    EXPECT_FALSE(without.has(QStringLiteral("logo")));
    ASSERT_TRUE(with.has(QStringLiteral("logo")));
    // The placed picture must equal the shop's image.
    EXPECT_EQ(with.item(QStringLiteral("logo"))->picture, logo);
    EXPECT_GE(with.item(QStringLiteral("shopName"))->rect.left(),
              with.item(QStringLiteral("logo"))->rect.right());
    EXPECT_GT(with.item(QStringLiteral("shopName"))->rect.left(),
              without.item(QStringLiteral("shopName"))->rect.left());
}

// 40 lines of 25 each, coded P001 to P040, overflow onto at least two pages of TPrnDO9. Every line
// is placed exactly once, and the gross is 40 × 25 = 1,000.00.
TEST(DocumentLayouts, LongDocumentRepeatsItsHeadingAndTotalsOnce) {
    PrintDocument doc = fixtureDocument(2);
    doc.lines.clear();
    for (int i = 1; i <= 40; ++i)
        doc.lines << fixtureLine(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), 1, 25);
    const LaidOutReport r = laidOut(QStringLiteral("TPrnDO9"), doc);
    ASSERT_GE(r.pages.size(), 2);
    int lines = 0;
    for (const LaidOutPage& p : r.pages) {
        EXPECT_TRUE(p.has(QStringLiteral("title")));
        EXPECT_TRUE(p.has(QStringLiteral("col.first")));
        // Compares addresses, so the total is expected on the last page only.
        EXPECT_EQ(p.has(QStringLiteral("total")), &p == &r.pages.last());
        // Every page prints the same page count, "/" followed by the number of pages.
        EXPECT_EQ(p.text(QStringLiteral("pageCount")), QStringLiteral("/%1").arg(r.pages.size()));
        lines += int(p.itemsNamed(QStringLiteral("line.first")).size());
    }
    EXPECT_EQ(lines, 40);
    // TPrnDO9 numbers its first column, so the last line on the last page reads "40".
    EXPECT_EQ(r.pages.last().itemsNamed(QStringLiteral("line.first")).last()->text,
              QStringLiteral("40"));
    EXPECT_EQ(r.pages.last().text(QStringLiteral("gross")), QStringLiteral("1,000.00"));
}

// The POS half page prints the time and labels the header discount "ลดเงินสด". The entry half page
// leaves out the time and uses its own captions.
TEST(DocumentLayouts, PosFormPrintsTheTimeAndTheCashDiscountCaption) {
    PrintDocument doc = fixtureDocument(1);
    doc.header.time = QStringLiteral("14:05:09");
    doc.header.discount = Money::fromInt(20);
    const LaidOutPage half = laidOut(QStringLiteral("TPosDO4s"), doc).pages[0];
    EXPECT_EQ(half.text(QStringLiteral("time")), QStringLiteral("14:05:09"));
    EXPECT_EQ(half.text(QStringLiteral("cap.discount")), QStringLiteral("ลดเงินสด"));
    // The cash discount of 20 prints as 20.00 on the POS form.
    EXPECT_EQ(half.text(QStringLiteral("discount")), QStringLiteral("20.00"));
    const LaidOutPage entry = laidOut(QStringLiteral("TPrnDO4s"), doc).pages[0];
    EXPECT_FALSE(entry.has(QStringLiteral("time")));
    EXPECT_EQ(entry.text(QStringLiteral("cap.discount")), QStringLiteral("ลด"));
    EXPECT_EQ(entry.text(QStringLiteral("cap.total")), QStringLiteral("รวมทั้งสิ้น"));
    EXPECT_EQ(entry.text(QStringLiteral("cap.afterDiscount")), QStringLiteral("ราคาสุทธิ"));
}

// Two lines of 2 × 50 and 1 × 30 make 130.00, and a 10 discount leaves 120.00 due. The payment of
// 200 received with 80 change is passed to both slips.
TEST(DocumentLayouts, TillSlips) {
    PrintDocument doc = fixtureDocument(1);
    doc.lines = {fixtureLine("A", 2, 50), fixtureLine("B", 1, 30)};
    // A name long enough to need a second row on the roll.
    doc.lines[1].productName = QStringLiteral("สินค้าชื่อยาวมากจนต้องขึ้นบรรทัดใหม่ในใบเสร็จ");
    doc.header.discount = Money::fromInt(10);
    doc.header.amountDue = Money::fromInt(120);
    // PosPayment takes the amount received, then the change.
    const PosPayment paid{Money::fromInt(200), Money::fromInt(80)};

    // The braces value-initialise the variant, because the slips take their data from the payment
    // instead.
    const LaidOutPage slip3 = laidOut(QStringLiteral("tPos_Slip3"), doc, {}, paid).pages[0];
    EXPECT_EQ(slip3.text(QStringLiteral("shopName")), QStringLiteral("ร้านทดสอบ"));
    EXPECT_EQ(slip3.text(QStringLiteral("partyName")), QStringLiteral("ลูกค้าทดสอบ"));
    EXPECT_EQ(slip3.text(QStringLiteral("number")), QStringLiteral("SALE-1-000001"));
    EXPECT_EQ(slip3.text(QStringLiteral("cap.amountDue")), QStringLiteral("รวมเงิน"));
    EXPECT_EQ(slip3.text(QStringLiteral("amountDue")), QStringLiteral("120.00"));
    EXPECT_EQ(slip3.text(QStringLiteral("received")), QStringLiteral("200.00"));
    EXPECT_EQ(slip3.text(QStringLiteral("change")), QStringLiteral("80.00"));
    EXPECT_EQ(slip3.text(QStringLiteral("footer")),
              QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"));
    // Slip 3 prints no line names.
    EXPECT_TRUE(slip3.itemsNamed(QStringLiteral("line.name")).isEmpty());
    for (const PageItem& i : slip3.items)
        EXPECT_LE(i.rect.right(), PaperSize::RollWide) << i.name.toStdString();

    const LaidOutPage slip4 = laidOut(QStringLiteral("tPos_Slip4"), doc, {}, paid).pages[0];
    QStringList names;
    for (const PageItem* i : slip4.itemsNamed(QStringLiteral("line.name")))
        names << i->text;
    EXPECT_EQ(names.size(), 2);
    EXPECT_EQ(slip4.text(QStringLiteral("col.qty")), QStringLiteral("จำนวน"));
    // On the slip the quantity prints without decimals, unlike the "2.00" on the sheet forms.
    EXPECT_EQ(slip4.text(QStringLiteral("line.qty")), QStringLiteral("2"));
    EXPECT_EQ(slip4.text(QStringLiteral("gross")), QStringLiteral("130.00"));
    EXPECT_EQ(slip4.text(QStringLiteral("discount")), QStringLiteral("10.00"));
    EXPECT_EQ(slip4.text(QStringLiteral("net")), QStringLiteral("120.00"));
    EXPECT_EQ(slip4.text(QStringLiteral("change")), QStringLiteral("80.00"));
    EXPECT_FALSE(slip4.has(QStringLiteral("tax")));
    // The slip 4 footer has no blank before ">", unlike slip 3.
    EXPECT_EQ(slip4.text(QStringLiteral("footer")), QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี>"));
    const auto lines = slip4.bandsOf(BandKind::Detail);
    ASSERT_EQ(lines.size(), 2);
    // Both lines carry the same detail, so the extra height comes from the wrapped name.
    EXPECT_GT(lines[1].height, lines[0].height) << "the long name takes a second row";

    // Under VAT the slip shows the tax so that the cash taken adds up.
    PrintDocument vat = doc;
    // Kind "2" with a 7 % rate: 7 % of the 120.00 net is 8.40, giving 128.40.
    vat.header.kind = QStringLiteral("2");
    vat.header.taxRate = 7;
    const LaidOutPage slip4vat = laidOut(QStringLiteral("tPos_Slip4"), vat, {}, paid).pages[0];
    EXPECT_EQ(slip4vat.text(QStringLiteral("net")), QStringLiteral("120.00"));
    EXPECT_EQ(slip4vat.text(QStringLiteral("tax")), QStringLiteral("8.40"));
    EXPECT_EQ(slip4vat.text(QStringLiteral("total")), QStringLiteral("128.40"));
}

// The slips print on the roll: 80 mm wide unless the shop chose 58 mm, inside what the printer
// reaches, on one page exactly as long as the content, however many lines.
TEST(DocumentLayouts, TillSlipsPrintOnARollAsLongAsTheContent) {
    struct Case {
        const char* layout;
        const char* setting; // VIEW3
        double roll;
    };
    // Both "0" and an empty setting give the 80 mm roll, and only "1" gives 58 mm.
    const Case cases[] = {{"tPos_Slip3", "0", 80},
                          {"tPos_Slip4", "", 80},
                          {"tPos_Slip3", "1", 58},
                          {"tPos_Slip4", "1", 58}};
    const PosPayment paid{Money::fromInt(2000), Money::fromInt(5)};
    // Each case lays the slip out twice, before and after adding 60 lines, with a shop name long
    // enough to wrap.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " VIEW3 '" + c.setting + "'");
        PrintDocument doc = fixtureDocument(1);
        doc.shop.rollSetting = QString::fromLatin1(c.setting);
        doc.shop.name = QStringLiteral("ร้านทดสอบชื่อยาวมากพอที่จะขึ้นบรรทัดที่สองบนกระดาษม้วน");
        const LaidOutReport few = laidOut(QString::fromLatin1(c.layout), doc, {}, paid);
        for (int i = 1; i <= 60; ++i)
            doc.lines << fixtureLine(QStringLiteral("L%1").arg(i), 1, 10);
        const LaidOutReport many = laidOut(QString::fromLatin1(c.layout), doc, {}, paid);

        for (const LaidOutReport* r : {&few, &many}) {
            EXPECT_DOUBLE_EQ(r->paper.width(), c.roll);
            EXPECT_TRUE(r->paper.roll);
            EXPECT_FALSE(r->paper.landscape()) << "a short slip is still fed upright";
            ASSERT_EQ(r->pages.size(), 1);
            double bottom = 0;
            // The unprinted strip on each side, assuming the printable width rollPrintWidth is
            // centred on the roll.
            const double edge = (c.roll - PaperSize::rollPrintWidth(c.roll)) / 2;
            for (const PageItem& i : r->pages[0].items) {
                bottom = std::max(bottom, i.rect.bottom());
                // The 0.01 mm tolerance absorbs rounding in the placement.
                EXPECT_GE(i.rect.left(), edge - 0.01) << i.name.toStdString();
                EXPECT_LE(i.rect.right(), c.roll - edge + 0.01) << i.name.toStdString();
            }
            const PlacedBand last = r->pages[0].bands.last();
            // The paper ends exactly at the bottom of the last band plus the bottom margin, so its
            // length follows the content.
            EXPECT_DOUBLE_EQ(r->paper.height(), last.top + last.height + r->margins.bottom);
            EXPECT_GE(r->paper.height(), bottom);
            // At most the bottom margin plus 2 mm lies below the lowest item.
            EXPECT_LE(r->paper.height() - bottom, r->margins.bottom + 2) << "no page of blank";
            EXPECT_EQ(r->pages[0].text(QStringLiteral("change")), QStringLiteral("5.00"));
        }
        EXPECT_LT(few.paper.height(), 120);
        if (QString::fromLatin1(c.layout) == QLatin1String("tPos_Slip4")) {
            // The 60 added lines plus the fixture's own line give 61 names.
            EXPECT_EQ(many.pages[0].itemsNamed(QStringLiteral("line.name")).size(), 61);
            // Each added line adds at least one band of 25 band units.
            EXPECT_GT(many.paper.height(),
                      few.paper.height() + 60 * millimetresFromBandUnits(25) - 0.01);
        } else {
            EXPECT_DOUBLE_EQ(many.paper.height(), few.paper.height()) << "slip 3 prints no lines";
        }
    }
    // The other forms keep their sheets.
    EXPECT_FALSE(laidOut(QStringLiteral("TPosDO4s"), fixtureDocument(1)).paper.roll);
}

// A buyer's name too long for its row on the half page takes a second row in the body's font
// rather than shrinking out of reading; a short one keeps its row.
TEST(DocumentLayouts, AHalfPageBuyerNameWrapsInsteadOfShrinking) {
    // On each half-page form, a long buyer's name must wrap at the same point size as the short
    // one, grow to more than 1.5 times the row height, still fit its rectangle when wrapped, and
    // push the address below it.
    for (const char* layout : {"TPrnDO4s", "TPrnDO9s", "TPosDO4s"}) {
        SCOPED_TRACE(layout);
        PrintDocument doc = fixtureDocument(2);
        const PageItem shortName = *laidOut(QString::fromLatin1(layout), doc)
                                        .pages[0]
                                        .itemsNamed(QStringLiteral("partyName"))[0];
        doc.header.partyName = QStringLiteral("ห้างหุ้นส่วนจำกัด ศรีสวัสดิ์การช่างและวัสดุก่อสร้างครบวงจร");
        const LaidOutReport r = laidOut(QString::fromLatin1(layout), doc);
        const PageItem name = *r.pages[0].itemsNamed(QStringLiteral("partyName"))[0];
        EXPECT_TRUE(name.wrap);
        EXPECT_DOUBLE_EQ(name.font.pointSize, shortName.font.pointSize);
        EXPECT_GT(name.rect.height(), 1.5 * shortName.rect.height());
        // The last argument asks textFits to measure with wrapping.
        EXPECT_TRUE(textFits(name.text, name.font, name.rect.size(), true));
        // The address moves down below it.
        const PageItem address = *r.pages[0].itemsNamed(QStringLiteral("partyLine1"))[0];
        // The 0.01 mm tolerance lets the address touch the name's bottom edge.
        EXPECT_GE(address.rect.top(), name.rect.bottom() - 0.01);
    }
}

// On the narrow roll the closing footer breaks at its middle blank: no row holds ">" alone.
TEST(DocumentLayouts, TheSlipFooterKeepsItsClosingBracketWithItsWords) {
    // Runs both slips on both roll widths.
    for (const char* layout : {"tPos_Slip3", "tPos_Slip4"})
        for (const char* roll : {"0", "1"}) {
            SCOPED_TRACE(std::string(layout) + " roll " + roll);
            PrintDocument doc = fixtureDocument(1);
            doc.shop.rollSetting = QString::fromLatin1(roll);
            const LaidOutReport r = laidOut(QString::fromLatin1(layout), doc);
            const PageItem footer = *r.pages[0].itemsNamed(QStringLiteral("footer"))[0];
            // Wrapped rows are separated by QChar::LineSeparator.
            const QStringList rows = footer.text.split(QChar::LineSeparator);
            for (const QString& row : rows) {
                EXPECT_NE(row.trimmed(), QStringLiteral(">"));
                // Each row must fit the footer's width, within 0.05 mm.
                EXPECT_LE(textWidthMm(row, footer.font), footer.rect.width() + 0.05)
                    << row.toStdString();
            }
            // Nothing but the break is changed.
            EXPECT_EQ(rows.join(QLatin1Char(' ')).remove(QLatin1Char(' ')),
                      QStringLiteral("<ใบเสร็จรับเงินไม่ใช่ใบกำกับภาษี>"));
        }
}

// For entry printing, the layout depends on the kind, the setting in line5 and the variant. In
// these cases kind 5 maps to TPrnORD3, kind 6 to TPrnQUO3, and DocumentSet to TPrnDO8 even with
// setting "0". POS printing depends on the setting alone.
TEST(DocumentLayouts, LayoutChosenByTemplateKindAndVariant) {
    using V = PrintVariant;
    struct Case {
        int kind;
        const char* line5;
        V variant;
        const char* layout;
    };
    const Case entry[] = {
        {1, "0", V::DeliveryOrInvoice, "TPrnDO9s"}, {1, "1", V::Receipt, "TPrnDO8"},
        {2, "2", V::DeliveryOrInvoice, "TPrnDO4s"}, {2, "3", V::Receipt, "TPrnDO9"},
        {2, "4", V::DeliveryOrInvoice, "TPrnDO8"},  {2, "0", V::DocumentSet, "TPrnDO8"},
        {5, "0", V::DeliveryOrInvoice, "TPrnORD3"}, {6, "2", V::DeliveryOrInvoice, "TPrnQUO3"},
        {4, "2", V::DeliveryOrInvoice, "TPrnDO4s"},
    };
    for (const Case& c : entry)
        EXPECT_EQ(entryLayoutName(c.kind, QString::fromLatin1(c.line5), c.variant),
                  QString::fromLatin1(c.layout))
            << c.kind << " " << c.line5;
    // Settings "1" and "4" both select TPosDO8, "2" selects slip 3 and "3" selects slip 4.
    const std::pair<const char*, const char*> pos[] = {{"0", "TPosDO4s"},
                                                       {"1", "TPosDO8"},
                                                       {"2", "tPos_Slip3"},
                                                       {"3", "tPos_Slip4"},
                                                       {"4", "TPosDO8"}};
    for (const auto& [line5, layout] : pos)
        EXPECT_EQ(posLayoutName(QString::fromLatin1(line5)), QString::fromLatin1(layout));
    // Every registered name resolves to a layout that reports that same name.
    for (const QString& name : documentLayoutNames())
        EXPECT_EQ(documentLayout(name)->name(), name);
    // An unregistered name yields nullptr, which is why laidOut checks the lookup.
    EXPECT_EQ(documentLayout(QStringLiteral("TPrnDO7")), nullptr);
}

} // namespace
