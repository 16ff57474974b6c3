/*
 * Checks what the full-page and till layouts print on tax documents: the seller and buyer tax ID
 * lines with head office or branch, the original or copy word, the rate beside the tax, the
 * abbreviated till invoice and its totals, and the PromptPay code on credit slips. Each test lays
 * a document out through documentLayout and layoutReport, then reads items back by name with text,
 * has, item or itemsNamed. firstPage and lastPage pick the page holding the head or the totals,
 * and taxInvoice supplies a kind 2 sale that the tests alter field by field.
 */
#include "layoutoverlap.h"
#include "longthaitexts.h"
#include "printedcode.h"
#include "printfixtures.h"

#include "shopcore/foundation/promptpay.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/pdfexport.h"
#include "shopcore/print/reportlayouter.h"

#include <gtest/gtest.h>

namespace {

// Looks a layout up by name, builds its report with no till payment, lays it out and returns the
// page where the head items such as the tax ID lines sit.
LaidOutPage firstPage(const QString& layout, const PrintDocument& doc,
                      PrintVariant variant = PrintVariant::DeliveryOrInvoice) {
    const auto l = documentLayout(layout);
    EXPECT_NE(l, nullptr) << layout.toStdString();
    return layoutReport(l->report({doc, variant, {}})).pages.first();
}

// Like firstPage, but returns the final page, where the totals, the tax rate and the footer are
// read.
LaidOutPage lastPage(const QString& layout, const PrintDocument& doc,
                     PrintVariant variant = PrintVariant::DeliveryOrInvoice) {
    const auto l = documentLayout(layout);
    return layoutReport(l->report({doc, variant, {}})).pages.last();
}

// A sale under VAT to a company's branch, from a shop's head office.
PrintDocument taxInvoice() {
    // Branch 00000 prints as the head office word and any other code as a numbered branch; the
    // seller and buyer lines below depend on this.
    PrintDocument d = fixtureDocument(2);
    d.shop.taxId = QStringLiteral("0105536092641");
    d.shop.branch = QStringLiteral("00000");
    d.party.taxId = QStringLiteral("1101700203450");
    d.party.branch = QStringLiteral("00001");
    return d;
}

// The seller line has two spaces between label and number, the buyer line one. The assertions
// compare whole strings, so this spacing is part of what is checked.
const QString SellerLine = QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105536092641  สำนักงานใหญ่");
const QString BuyerLine = QStringLiteral("เลขประจำตัวผู้เสียภาษี 1101700203450  สาขาที่ 00001");

// A layout name paired with the variant it is printed under, since one layout can print several
// variants.
struct Layout {
    const char* layout;
    PrintVariant variant;
};
// Every layout that prints a full tax invoice for a kind 2 sale.
const Layout TaxInvoiceLayouts[] = {
    {"TPrnDO8", PrintVariant::DeliveryOrInvoice},
    {"TPrnDO8", PrintVariant::Receipt},
    {"TPrnDO8", PrintVariant::DocumentSet},
    {"TPrnDO9", PrintVariant::DeliveryOrInvoice},
    {"TPrnDO9", PrintVariant::Receipt},
    {"TPrnDO4s", PrintVariant::DeliveryOrInvoice},
    {"TPrnDO4s", PrintVariant::Receipt},
    {"TPrnDO9s", PrintVariant::DeliveryOrInvoice},
    {"TPrnDO9s", PrintVariant::Receipt},
    {"TPosDO8", PrintVariant::DeliveryOrInvoice},
    {"TPosDO4s", PrintVariant::DeliveryOrInvoice},
};

TEST(TaxInvoiceLayouts, SellerAndBuyerPlacesOfBusinessAndTaxIdsOnEveryTaxInvoice) {
    for (const Layout& l : TaxInvoiceLayouts) {
        SCOPED_TRACE(std::string(l.layout) + " variant " + std::to_string(int(l.variant)));
        const QString name = QString::fromLatin1(l.layout);
        const LaidOutPage page = firstPage(name, taxInvoice(), l.variant);
        EXPECT_EQ(page.text(QStringLiteral("shopTaxId")), SellerLine);
        EXPECT_EQ(page.text(QStringLiteral("partyTaxId")), BuyerLine);
        EXPECT_EQ(page.text(QStringLiteral("copyWord")), QStringLiteral("ต้นฉบับ"));
        // The set note appears only under the DocumentSet variant, whichever layout prints it.
        EXPECT_EQ(page.has(QStringLiteral("setNote")), l.variant == PrintVariant::DocumentSet);
        // The rate is read from the last page, where the totals are; the kind 2 fixture is
        // expected to print 7.
        EXPECT_EQ(lastPage(name, taxInvoice(), l.variant).text(QStringLiteral("taxRate")),
                  QStringLiteral("7"));

        // A buyer at a head office, a seller at a branch.
        PrintDocument other = taxInvoice();
        // Swapping the codes shows that each side is decided from its own branch code: 00012 gives
        // the seller a numbered branch, and 00000 gives the buyer the head office word.
        other.shop.branch = QStringLiteral("00012");
        other.party.branch = QStringLiteral("00000");
        const LaidOutPage swapped = firstPage(name, other, l.variant);
        EXPECT_EQ(swapped.text(QStringLiteral("shopTaxId")),
                  QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105536092641  สาขาที่ 00012"));
        EXPECT_EQ(swapped.text(QStringLiteral("partyTaxId")),
                  QStringLiteral("เลขประจำตัวผู้เสียภาษี 1101700203450  สำนักงานใหญ่"));
    }
    const LaidOutPage set =
        firstPage(QStringLiteral("TPrnDO8"), taxInvoice(), PrintVariant::DocumentSet);
    EXPECT_EQ(set.text(QStringLiteral("setNote")), QStringLiteral("เอกสารออกเป็นชุด"));
}

TEST(TaxInvoiceLayouts, WhatIsNotSetUpOrNotATaxInvoicePrintsAsBefore) {
    // No places of business and no buyer's number: the seller line is the tax ID alone.
    PrintDocument bare = fixtureDocument(2);
    bare.shop.taxId = QStringLiteral("0105536092641");
    for (const Layout& l : TaxInvoiceLayouts) {
        SCOPED_TRACE(l.layout);
        const LaidOutPage page = firstPage(QString::fromLatin1(l.layout), bare, l.variant);
        EXPECT_EQ(page.text(QStringLiteral("shopTaxId")),
                  QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105536092641"));
        EXPECT_FALSE(page.has(QStringLiteral("partyTaxId")));
    }
    // A flat-rate sale, a purchase, a purchase order and a quotation print no branch lines
    // and no original/copy word, whatever is set up.
    struct Other {
        const char* layout;
        int kind;
    } others[] = {{"TPrnDO8", 1}, {"TPrnDO4s", 1}, {"TPosDO8", 1},
                  {"TPrnDO9", 4}, {"TPrnORD3", 5}, {"TPrnQUO3", 6}};
    for (const Other& o : others) {
        SCOPED_TRACE(o.layout);
        PrintDocument doc = taxInvoice();
        // The kind is stored as text in the header. The rate is zeroed, so only the kind decides
        // what is printed, even with both tax IDs and branches still set up.
        doc.header.kind = QString::number(o.kind);
        doc.header.taxRate = 0;
        const LaidOutPage page = firstPage(QString::fromLatin1(o.layout), doc);
        EXPECT_EQ(page.text(QStringLiteral("shopTaxId")),
                  QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105536092641"));
        EXPECT_FALSE(page.has(QStringLiteral("partyTaxId")));
        EXPECT_FALSE(page.has(QStringLiteral("copyWord")));
    }
}

// A print count of 2 or 3 marks a reprint, which must print the copy wording instead of the
// original word.
TEST(TaxInvoiceLayouts, APrintAfterTheFirstIsACopy) {
    for (int count : {2, 3}) {
        PrintDocument doc = taxInvoice();
        doc.printCount = count;
        for (const char* layout : {"TPrnDO8", "TPosDO4s"})
            EXPECT_EQ(firstPage(QString::fromLatin1(layout), doc).text(QStringLiteral("copyWord")),
                      QStringLiteral("สำเนาใบกำกับภาษี"))
                << layout << count;
    }
}

TEST(TaxInvoiceLayouts, TheRateOfTheDocumentIsPrintedBesideItsTax) {
    struct Case {
        const char* name;
        const char* layout;
        int kind;
        double storedRate; // TAX_RATE
        double vatRate;    // the rate the store finds in force on its date
        // The expected rate text, tax and total for a line base of 1000: at 8.5 % that is 85.00
        // tax and 1,085.00 in all.
        const char* rate;
        const char* tax;
        const char* total;
    } cases[] = {
        {"a sale stored at 8.5 %", "TPrnDO8", 2, 8.5, 8.5, "8.5", "85.00", "1,085.00"},
        {"a sale stored at 7 % keeps it when its date's rate is now 10 %", "TPrnDO4s", 2, 7, 10,
         "7", "70.00", "1,070.00"},
        {"a purchase at the rate of its date", "TPrnDO9", 4, 0, 10, "10", "100.00", "1,100.00"},
        {"a till sale at 8.5 %", "TPosDO8", 2, 8.5, 8.5, "8.5", "85.00", "1,085.00"},
    };
    // A non-zero stored rate wins over the rate in force on the date, as the 7 against 10 case
    // shows. A purchase stores 0, so its printed rate comes from vatRate, giving 100.00 tax on
    // 1000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintDocument doc = fixtureDocument(c.kind);
        doc.header.taxRate = c.storedRate;
        doc.header.vatRate = c.vatRate;
        const LaidOutPage page = lastPage(QString::fromLatin1(c.layout), doc);
        EXPECT_EQ(page.text(QStringLiteral("taxRate")), QString::fromLatin1(c.rate));
        EXPECT_EQ(page.text(QStringLiteral("tax")), QString::fromLatin1(c.tax));
        EXPECT_EQ(page.text(QStringLiteral("total")), QString::fromLatin1(c.total));
    }
    // The till slip puts the rate into the tax caption itself instead of into a separate taxRate
    // item.
    PrintDocument slip = fixtureDocument(2);
    slip.header.taxRate = slip.header.vatRate = 8.5;
    const LaidOutPage s = lastPage(QStringLiteral("tPos_Slip4"), slip);
    EXPECT_EQ(s.text(QStringLiteral("cap.tax")), QStringLiteral("ภาษี 8.5%"));
    EXPECT_EQ(s.text(QStringLiteral("tax")), QStringLiteral("85.00"));
}

// A shop not registered for VAT never says tax on its slip, even of a sale taken with it: the
// amounts carry it and still add up to what was paid.
TEST(TillSlips, AShopNotRegisteredForVatPrintsNoTaxLines) {
    PrintDocument doc = fixtureDocument(2);
    doc.shop.vatRegistration = QStringLiteral("0");
    // A second line, copied from the first and priced at 500, raises the gross to 1,605.00. That
    // amount holds exactly 105.00 of tax at 7 % (1,605 × 7 / 107).
    doc.lines << doc.lines.first();
    doc.lines.last().productName = QStringLiteral("สินค้าสอง");
    doc.lines.last().price = Money::fromInt(500);
    const LaidOutPage page = lastPage(QStringLiteral("tPos_Slip4"), doc);
    EXPECT_FALSE(page.has(QStringLiteral("tax")));
    EXPECT_FALSE(page.has(QStringLiteral("cap.tax")));
    EXPECT_EQ(page.text(QStringLiteral("gross")), QStringLiteral("1,605.00"));
    EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("1,605.00"));
    EXPECT_TRUE(page.text(QStringLiteral("footer")).contains(QStringLiteral("ไม่ใช่ใบกำกับภาษี")));

    // Once registered, the same document gains the tax row while the total stays 1,605.00, because
    // the tax is included in the amounts rather than added to them.
    doc.shop.vatRegistration = QStringLiteral("1");
    const LaidOutPage registered = lastPage(QStringLiteral("tPos_Slip4"), doc);
    EXPECT_EQ(registered.text(QStringLiteral("tax")), QStringLiteral("105.00"));
    EXPECT_EQ(registered.text(QStringLiteral("total")), QStringLiteral("1,605.00"));
}

TEST(TillSlips, AbbreviatedTaxInvoiceOnlyWithARegistrationNumberUnderVat) {
    PrintDocument doc = taxInvoice();
    doc.header.time = QStringLiteral("14:05:33");
    doc.header.amountDue = Money::fromInt(1070);
    struct Case {
        const char* name;
        int kind;
        const char* registration;
        bool abbreviated;
        const char* vatRegistration = ""; // VAT_REG; empty: a store from before it was asked
    } cases[] = {
        {"registered till, VAT sale", 2, "E051234567890", true},
        {"registered till of a shop registered for VAT", 2, "E051234567890", true, "1"},
        {"no registration number", 2, "", false},
        {"flat-rate sale", 1, "E051234567890", false},
        {"a shop not registered for VAT", 2, "E051234567890", false, "0"},
    };
    // The slip is abbreviated only when the sale is kind 2, the till has a registration number and
    // VAT_REG is not 0; the first case shows that an empty VAT_REG counts as registered.
    for (const char* layout : {"tPos_Slip3", "tPos_Slip4"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout) + ": " + c.name);
            PrintDocument d = doc;
            d.header.kind = QString::number(c.kind);
            // Only the kind 2 sale carries a 7 % rate; the flat-rate case gets 0.
            d.header.taxRate = c.kind == 2 ? 7 : 0;
            d.shop.posRegistration = QString::fromLatin1(c.registration);
            d.shop.vatRegistration = QString::fromLatin1(c.vatRegistration);
            const auto l = documentLayout(QString::fromLatin1(layout));
            const LaidOutReport r = layoutReport(l->report({d, PrintVariant::Receipt, {}}));
            const LaidOutPage& page = r.pages.first();
            if (c.abbreviated) {
                EXPECT_EQ(page.text(QStringLiteral("title")), QStringLiteral("ใบกำกับภาษีอย่างย่อ"));
                EXPECT_EQ(page.text(QStringLiteral("posRegistration")),
                          QStringLiteral("เลขทะเบียนเครื่อง E051234567890"));
                // The number and the place of business on rows of their own, neither broken.
                EXPECT_EQ(page.text(QStringLiteral("shopTaxId")),
                          QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105536092641"));
                EXPECT_EQ(page.text(QStringLiteral("shopBranch")), QStringLiteral("สำนักงานใหญ่"));
                // The abbreviated slip prints the time to the minute after the date, dropping the
                // seconds of 14:05:33; the plain receipt in the other branch prints the date
                // alone.
                EXPECT_EQ(page.text(QStringLiteral("date")), QStringLiteral("15/01/2547 14:05"));
                EXPECT_EQ(r.pages.last().text(QStringLiteral("footer")),
                          QStringLiteral("ราคารวมภาษีมูลค่าเพิ่มแล้ว"));
            } else {
                EXPECT_FALSE(page.has(QStringLiteral("title")));
                EXPECT_FALSE(page.has(QStringLiteral("posRegistration")));
                EXPECT_EQ(page.text(QStringLiteral("date")), QStringLiteral("15/01/2547"));
                EXPECT_TRUE(r.pages.last()
                                .text(QStringLiteral("footer"))
                                .contains(QStringLiteral("ไม่ใช่ใบกำกับภาษี")));
            }
            // The document number prints the same whether or not the slip is a tax invoice.
            EXPECT_EQ(page.text(QStringLiteral("number")), QStringLiteral("SALE-2-000001"));
        }
    }
}

TEST(TillSlips, ASaleOnCreditCarriesThePromptPayCodeForItsAmount) {
    PrintDocument doc = fixtureDocument(1);
    doc.header.creditTerm = QStringLiteral("30 ว.");
    doc.header.amountDue = Money::fromInt(1070);
    doc.shop.promptPay = QStringLiteral("081-234-5678");
    // The expected payload is built from the digits alone while the shop setting has dashes, so
    // the printed code must equal this payload regardless of how the stored number is formatted.
    const QString payload =
        PromptPay::transferPayload(QStringLiteral("0812345678"), Money::fromInt(1070));
    ASSERT_FALSE(payload.isEmpty());
    for (const char* layout : {"tPos_Slip3", "tPos_Slip4"}) {
        SCOPED_TRACE(layout);
        const LaidOutReport r = layoutReport(
            documentLayout(QString::fromLatin1(layout))->report({doc, PrintVariant::Receipt, {}}));
        // Exactly one QR item named promptPay must appear in the report.
        const auto codes = r.itemsNamed(QStringLiteral("promptPay"));
        ASSERT_EQ(codes.size(), 1);
        EXPECT_EQ(codes[0]->kind, ElementKind::QrCode);
        EXPECT_EQ(codes[0]->text, payload);
        // Large enough to scan from a phone: at least 3 cm square, inside the roll.
        EXPECT_GE(codes[0]->rect.width(), 30);
        EXPECT_NEAR(codes[0]->rect.width(), codes[0]->rect.height(), 0.01);
        EXPECT_LE(codes[0]->rect.right(), r.paper.width());
        EXPECT_LE(codes[0]->rect.bottom(), r.paper.height());

        // Paid at the till, or no PromptPay set up: no code.
        PrintDocument cash = doc;
        cash.header.creditTerm = QStringLiteral("สด");
        PrintDocument none = doc;
        none.shop.promptPay.clear();
        // A cash term and an empty PromptPay setting must each remove the code item entirely.
        for (const PrintDocument& d : {cash, none})
            EXPECT_TRUE(layoutReport(documentLayout(QString::fromLatin1(layout))
                                         ->report({d, PrintVariant::Receipt, {}}))
                            .itemsNamed(QStringLiteral("promptPay"))
                            .isEmpty());
    }
}

// The code printed on a slip decodes back to the payload, from a page rendered like a printer
// would get it.
TEST(TillSlips, ThePrintedPromptPayCodeDecodesFromTheRenderedPage) {
    // Decoding needs external rendering and barcode tools, so the test is skipped rather than
    // failed where they are absent.
    if (!PrintedCode::canDecode())
        GTEST_SKIP() << "poppler-utils or zbar-tools is not installed";
    struct Case {
        const char* receiver;
        const char* amount;
        const char* roll; // VIEW3
    } cases[] = {{"0812345678", "1070", "0"}, {"0105536092641", "4.22", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiver);
        PrintDocument doc = fixtureDocument(1);
        doc.header.creditTerm = QStringLiteral("30 ว.");
        doc.header.amountDue = *Money::parse(QString::fromLatin1(c.amount));
        doc.shop.promptPay = QString::fromLatin1(c.receiver);
        doc.shop.rollSetting = QString::fromLatin1(c.roll);
        EXPECT_EQ(PrintedCode::decodedFrom(
                      layoutReport(tPos_Slip3().report({doc, PrintVariant::Receipt, {}}))),
                  PromptPay::transferPayload(doc.shop.promptPay, doc.header.amountDue));
    }
}

// What the slips print, read back as amounts.
Money printed(const LaidOutPage& page, const char* name) {
    // A text that does not parse yields −1 rather than dereferencing an empty optional.
    return Money::parse(page.text(QString::fromLatin1(name))).value_or(Money::fromInt(-1));
}

// An abbreviated tax invoice prints every amount with its tax, and its lines add up to the
// amount due to the satang however the tax of each line rounds.
TEST(TillSlips, AbbreviatedInvoiceLinesCarryTheirTaxAndAddUpToTheTotal) {
    // Each total comes from lines rounded to the satang, less the discount, plus 7 % tax rounded.
    // Thirds print 0.33 each, giving 0.99 + 0.07 = 1.06. The discount case gives 99.99 − 10 =
    // 89.99, plus 6.30 = 96.29. The return gives 74.50, plus 5.22 = 79.72.
    struct Case {
        const char* name;
        QList<const char*> prices; // PRICE of each line, before tax
        const char* discount;      // the cash discount
        const char* total;         // the amount due with tax, as printed
    } cases[] = {
        {"one line", {"1000"}, "0", "1,070.00"},
        // The lines are summed as a full invoice prints them (0.33 each), as the till saves.
        {"thirds of a baht, each rounding up", {"0.3333", "0.3333", "0.3334"}, "0", "1.06"},
        {"halves of a satang", {"9.35", "9.35"}, "0", "20.01"},
        {"many small lines", {"0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05"}, "0", "0.37"},
        {"a cash discount", {"33.3333", "33.3333", "33.3334"}, "10", "96.29"},
        {"a line returned", {"100", "-25.5"}, "0", "79.72"},
    };
    for (const char* layout : {"tPos_Slip3", "tPos_Slip4"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout) + ": " + c.name);
            PrintDocument doc = taxInvoice();
            doc.shop.posRegistration = QStringLiteral("E051234567890");
            doc.header.discount = *Money::parse(QString::fromLatin1(c.discount));
            doc.lines.clear();
            for (const char* price : c.prices) {
                // Each line starts from a fixture line and takes its price from the case, so only
                // the prices vary between cases.
                PrintLine l = fixtureLine(QStringLiteral("P"), 1, 0);
                l.price = *Money::parse(QString::fromLatin1(price));
                doc.lines << l;
            }
            const LaidOutReport r = layoutReport(documentLayout(QString::fromLatin1(layout))
                                                     ->report({doc, PrintVariant::Receipt, {}}));
            const LaidOutPage& page = r.pages.last();
            Money lines;
            const auto amounts = r.itemsNamed(QStringLiteral("line.amount"));
            // Line amounts are collected from the whole report, so a slip spread over pages still
            // counts all its lines.
            ASSERT_EQ(amounts.size(), c.prices.size()) << "the lines are listed";
            for (const PageItem* i : amounts)
                lines += *Money::parse(i->text);
            EXPECT_EQ(page.text(QStringLiteral("total")), QString::fromLatin1(c.total));
            // The tax-inclusive line amounts must sum exactly to the printed gross, and gross less
            // discount must equal the total, however each line's tax rounds.
            EXPECT_EQ(lines, printed(page, "gross"));
            EXPECT_EQ(printed(page, "gross") - printed(page, "discount"), printed(page, "total"));
            EXPECT_EQ(page.text(QStringLiteral("cap.tax")),
                      QStringLiteral("ภาษีมูลค่าเพิ่ม 7% (รวมอยู่ในราคาแล้ว)"));
            EXPECT_FALSE(page.has(QStringLiteral("net"))) << "no price before tax is printed";
        }
}

// Without a registration number the summary slip stays a receipt of the amounts only.
TEST(TillSlips, TheSummarySlipListsItsLinesOnlyAsAnAbbreviatedInvoice) {
    PrintDocument doc = taxInvoice();
    doc.lines << fixtureLine(QStringLiteral("P002"), 2, 150);
    // Builds the summary slip for a copy of the two-line document, using the given till
    // registration.
    const auto slip = [&](const QString& registration) {
        PrintDocument d = doc;
        d.shop.posRegistration = registration;
        return layoutReport(tPos_Slip3().report({d, PrintVariant::Receipt, {}}));
    };
    const LaidOutReport registered = slip(QStringLiteral("E051234567890"));
    // With a registration both lines are listed and the title is the abbreviated invoice; without
    // one, no line names appear and the footer calls it a receipt only.
    EXPECT_EQ(registered.itemsNamed(QStringLiteral("line.name")).size(), 2);
    EXPECT_EQ(registered.pages[0].text(QStringLiteral("title")), QStringLiteral("ใบกำกับภาษีอย่างย่อ"));
    const LaidOutReport receipt = slip({});
    EXPECT_TRUE(receipt.itemsNamed(QStringLiteral("line.name")).isEmpty());
    EXPECT_EQ(receipt.pages[0].text(QStringLiteral("footer")),
              QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"));
}

// On the narrow roll the number and the date take a row each; a long name takes as many rows
// as it needs and pushes what follows down.
TEST(TillSlips, OnTheNarrowRollTheHeadGrowsWithItsTexts) {
    PrintDocument doc = taxInvoice();
    doc.shop.posRegistration = QStringLiteral("E051234567890");
    doc.header.time = QStringLiteral("14:05:33");
    doc.header.number = QStringLiteral("DOC2200001");
    // A long company name as the customer forces wrapping over several rows.
    doc.header.partyName = LongThai::CompanyName;
    for (const char* roll : {"0", "1"}) {
        SCOPED_TRACE(roll);
        doc.shop.rollSetting = QString::fromLatin1(roll);
        const LaidOutPage page =
            layoutReport(tPos_Slip4().report({doc, PrintVariant::Receipt, {}})).pages[0];
        const PageItem* number = page.item(QStringLiteral("number"));
        const PageItem* date = page.item(QStringLiteral("date"));
        const PageItem* party = page.item(QStringLiteral("partyName"));
        ASSERT_TRUE(number && date && party);
        // On the narrow roll the number must end where the date starts or above it; on the wide
        // roll both share a top. The 0.01 allows for floating-point rounding.
        if (doc.shop.rollWidth() == PaperSize::RollNarrow)
            EXPECT_LE(number->rect.bottom(), date->rect.top() + 0.01) << "a row each";
        else
            EXPECT_EQ(number->rect.top(), date->rect.top()) << "side by side";
        EXPECT_LE(party->rect.bottom(), number->rect.top() + 0.01);
        // Two line heights of the customer's font is the least a wrapped name takes, which shows
        // the head grew instead of clipping.
        EXPECT_GE(party->rect.height(), 2 * lineHeightMm(party->font) - 0.01)
            << "the customer takes the rows it needs";
        // No item may overflow its space on either roll.
        EXPECT_EQ(LayoutOverlap::overflowsOn(page), QStringList());
    }
}

// A till sale on credit prints as a temporary delivery order: not a tax invoice, so neither
// "ต้นฉบับ" nor the buyer's tax line; paid, it is the tax invoice.
TEST(TillSlips, OnlyATaxInvoiceSaysOriginalOrCopy) {
    PrintDocument credit = taxInvoice();
    // A credit term turns the till sale into a temporary delivery order, although it is otherwise
    // the same kind 2 document.
    credit.header.creditTerm = QStringLiteral("30 ว.");
    for (const char* layout : {"TPosDO8", "TPosDO4s"}) {
        SCOPED_TRACE(layout);
        const LaidOutPage onCredit = firstPage(QString::fromLatin1(layout), credit);
        EXPECT_EQ(onCredit.text(QStringLiteral("title")), QStringLiteral("ใบส่งสินค้าชั่วคราว"));
        EXPECT_FALSE(onCredit.has(QStringLiteral("copyWord")));
        EXPECT_FALSE(onCredit.has(QStringLiteral("partyTaxId")));
        // countsPrints is false for the credit document and true for the paid invoice, so only the
        // tax invoice is counted as printed.
        EXPECT_FALSE(documentLayout(QString::fromLatin1(layout))->countsPrints(credit));
        EXPECT_TRUE(documentLayout(QString::fromLatin1(layout))->countsPrints(taxInvoice()));
    }
}

} // namespace
