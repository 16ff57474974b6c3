// Debit notes on tax invoices rung up at the till: the note, its figures and particulars, what
// it refuses, the stock, the month's sales-tax report, the billing of a credit sale, the forms.
#include "returnfixture.h"

#include "shopcore/billing/billingstore.h"
#include "shopcore/documents/debitnote.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/reports/taxreports.h"

#include <QStandardPaths>

namespace {

// Adds to the sale-return fixture a debit-note desk with a fixed clock and operator, a way to
// address a sale line by product, a one-call first debit note, and a count of stored notes.
class DebitNoteTest : public SaleReturnTest {
protected:
    std::unique_ptr<DebitNote> desk() {
        auto d = std::make_unique<DebitNote>(*connection, prompter);
        // 3 February 2024 is 03/02/2567 in the Buddhist-era dates the note stores, which puts
        // every note in February while the fixture's sales fall in January.
        d->setClock([] { return QDateTime(QDate(2024, 2, 3), QTime(9, 15, 0)); });
        // The operator is stored on the note as idCode1.
        d->setOperator(QStringLiteral("clerk"));
        return d;
    }

    // Returns the autoId of the opened sale's line for a product, the handle that setQuantity,
    // setValue and changes() take; with no such line it records a failure and returns 0.
    static qint64 lineOf(const DebitNote& d, const char* code) {
        for (const DocumentLine& line : d.sale()->sale.lines)
            if (line.proNo == QString::fromLatin1(code))
                return *line.autoId;
        ADD_FAILURE() << "no line of " << code;
        return 0;
    }

    // The first debit note of the series: `value` more on the line of one product.
    QString firstDebit(const QString& number, const char* code, const char* value) {
        auto d = desk();
        if (!d->open(number) || !d->setValue(lineOf(*d, code), QString::fromLatin1(value)))
            return {};
        d->setReason(QStringLiteral("คิดราคาต่ำไป"));
        // The scripted answer is taken by the save as the series number, giving VATS8000001 for
        // the first note.
        prompter.type(QStringLiteral("000001"));
        return d->save().value_or(QString());
    }

    int notesStored() const {
        // Type 8 is the debit note's inv_type, so this counts every note whatever its number.
        return scalar(t.db(), QStringLiteral("SELECT count(*) FROM invoice WHERE inv_type = '8'"),
                      {}, "test")
            .toInt();
    }
};

TEST_F(DebitNoteTest, MoreGoodsAndAPriceTooLowGiveOneDebitNoteWhichALaterReturnCounts) {
    // 3 × 10.00 and 2 × 45.50 less 1.00 cash discount: 120.00, tax 8.40, 128.40.
    const QString number = sale(2, QStringLiteral("00001"), {{"3", "8850001"}, {"2", "8850003"}},
                                QStringLiteral("1.00"));
    // Stock is read beforehand so the end can show that an added quantity moves stock and an added
    // value does not.
    const double waterBefore = StockOnHand(t.db(), QStringLiteral("8850001"));
    const double milkBefore = StockOnHand(t.db(), QStringLiteral("8850003"));

    auto d = desk();
    ASSERT_TRUE(d->open(number));
    // payIn reports cash for this sale, and the payment stored with the note at the end is of that
    // kind.
    EXPECT_EQ(d->payIn(), PayKind::Cash);
    // One bottle more than invoiced at the line's 10.00 a bottle; the milk 5.25 short.
    ASSERT_TRUE(d->setQuantity(lineOf(*d, "8850001"), QStringLiteral("1")));
    // A quantity of one is valued at the line's own price, 10.00, without any value being typed.
    EXPECT_EQ(d->changes().value(lineOf(*d, "8850001")).value, m("10.00"));
    // A value alone adds money to the milk line while its quantity stays 0.
    ASSERT_TRUE(d->setValue(lineOf(*d, "8850003"), QStringLiteral("5.25")));
    // 15.25 and 7 % of it, 1.0675, to the satang.
    EXPECT_EQ(d->figures().value, m("15.25"));
    EXPECT_EQ(d->figures().tax, m("1.07"));
    EXPECT_EQ(d->figures().amountDue, m("16.32"));
    d->setReason(QStringLiteral("ส่งของเกินและคิดราคาต่ำไป"));
    prompter.type(QStringLiteral("000001")); // the first debit note of the series
    ASSERT_EQ(d->save(), QStringLiteral("VATS8000001"));

    const Document& note = d->saved();
    EXPECT_EQ(note.header.invType, QStringLiteral("8"));
    EXPECT_EQ(note.header.refBill, number);
    EXPECT_EQ(note.header.invDate, QStringLiteral("03/02/2567"));
    EXPECT_EQ(note.header.custNo, QStringLiteral("00001"));
    EXPECT_EQ(note.header.idCode1, QStringLiteral("clerk"));
    EXPECT_EQ(note.header.total, m("15.25"));
    EXPECT_EQ(note.header.tax, m("1.07"));
    EXPECT_EQ(note.header.sumTotal, m("16.32"));
    EXPECT_EQ(note.header.fgOk, 1);
    // Each note line points back to its sale line: the water carries quantity 1 at 10.00, the milk
    // quantity 0 at 5.25.
    ASSERT_EQ(note.lines.size(), 2);
    for (const DocumentLine& line : note.lines) {
        const bool water = line.proNo == QLatin1String("8850001");
        EXPECT_EQ(line.proQty, water ? 1 : 0);
        EXPECT_EQ(line.price, water ? m("10.00") : m("5.25"));
        EXPECT_TRUE(line.refAuto);
    }
    // The bottle delivered beyond the invoice leaves the stock; a price put right moves none.
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("8850001")), waterBefore - 1);
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("8850003")), milkBefore);
    const auto particulars = ReturnStore(t.db()).particulars(QStringLiteral("VATS8000001"));
    ASSERT_TRUE(particulars);
    EXPECT_EQ(particulars->saleNumber, number);
    EXPECT_EQ(particulars->saleDate, PosShop::Today);
    // 120.00 is the sale's value after its discount; 135.25 is that plus the note's 15.25.
    EXPECT_EQ(particulars->originalValue, m("120.00"));
    EXPECT_EQ(particulars->correctValue, m("135.25"));
    // The whole 16.32 due on the note is recorded as one cash payment.
    EXPECT_EQ(PaymentStore::read(t.db(), QStringLiteral("VATS8000001")),
              (Payments{{PayKind::Cash, m("16.32")}}));

    // A later credit note starts from the value with the debit note; the bottles it may take
    // back are those invoiced, at the invoice's share of the discount.
    ASSERT_EQ(firstReturn(number, "8850001", "3"), QStringLiteral("VATS7000001"));
    const auto credit = ReturnStore(t.db()).particulars(QStringLiteral("VATS7000001"));
    ASSERT_TRUE(credit);
    // The return starts from the corrected value the debit note left, not from the sale's own
    // 120.00.
    EXPECT_EQ(credit->originalValue, m("135.25"));
    // 30.00 of 121.00 in lines: 0.25 of the discount, 29.75 back.
    EXPECT_EQ(credit->correctValue, m("105.50"));
}

TEST_F(DebitNoteTest, WhatADebitNoteRefusesLeavesNothingStored) {
    const QString plain = sale(1, QStringLiteral("01000"), {{"1", "8850002"}});
    const QString taxed = sale(2, QStringLiteral("00001"), {{"2", "8850001"}});
    auto d = desk();
    struct Refusal {
        const char* what;
        std::function<bool()> step;
        QString told;
    };
    // One desk runs every step in turn, so order matters: the taxed sale opened by the third step
    // stays open for the value and reason steps on its 8850001 line.
    const QList<Refusal> refusals = {
        {"no such sale", [&] { return d->open(QStringLiteral("VATS2999999")); },
         ReturnText::NotFound.arg(QStringLiteral("VATS2999999"))},
        {"no tax invoice", [&] { return d->open(plain); }, DebitNotOfTaxInvoice.arg(plain)},
        {"nothing added", [&] { return d->open(taxed) && d->save().has_value(); },
         DebitNothingAdded},
        {"a value that is no number",
         [&] { return d->setValue(lineOf(*d, "8850001"), QStringLiteral("ห้าบาท")); },
         {}},
        {"a negative value",
         [&] { return d->setValue(lineOf(*d, "8850001"), QStringLiteral("-5")); },
         {}},
        {"no reason",
         [&] {
             // 5 is a valid value, so only the missing reason can refuse this save.
             return d->setValue(lineOf(*d, "8850001"), QStringLiteral("5")) &&
                    d->save().has_value();
         },
         DebitText::NoReason},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        // Cleared for each step so that last() holds this step's message only.
        prompter.clear();
        EXPECT_FALSE(r.step());
        EXPECT_FALSE(prompter.last().isEmpty());
        // The two invalid values only have to produce some message; the other steps must produce
        // the exact text.
        if (!r.told.isEmpty()) {
            EXPECT_EQ(prompter.last(), r.told);
        }
    }
    // No refused step may leave a type-8 row behind.
    EXPECT_EQ(notesStored(), 0);
}

TEST_F(DebitNoteTest, TheSalesTaxReportListsADebitNoteInItsMonthAsAPositiveLine) {
    // Sold in January, put right in February.
    const QString number = sale(2, QStringLiteral("00001"), {{"3", "8850001"}});
    ASSERT_EQ(firstDebit(number, "8850001", "3.00"), QStringLiteral("VATS8000001"));

    const TaxReportRules rules(TaxReportKind::sales());
    ReportParameters p;
    p.year = QStringLiteral("2567");
    p.month = QStringLiteral("01");
    // The report for January holds only the sale, dated in that month; the note, dated 03/02/2567,
    // falls in February.
    const auto january = rules.compute(t.db(), p, nullptr);
    ASSERT_TRUE(january);
    EXPECT_EQ(january->rows.size(), 1) << "the sale alone";
    p.month = QStringLiteral("02");
    const auto february = rules.compute(t.db(), p, nullptr);
    ASSERT_TRUE(february);
    ASSERT_EQ(february->rows.size(), 1);
    const QVariantMap& note = february->rows.first();
    EXPECT_EQ(note.value(QStringLiteral("INV_NO")).toString(), QStringLiteral("VATS8000001"));
    EXPECT_EQ(note.value(QStringLiteral("REF_BILL")).toString(), number);
    // The customer name carries the referred sale number, so the report line shows which sale the
    // note corrects.
    EXPECT_EQ(note.value(QStringLiteral("CUST_NAME")).toString(),
              QStringLiteral("ลูกค้าเงินสด (ใบเพิ่มหนี้ อ้างถึง VATS2000001)"));
    EXPECT_EQ(note.value(QStringLiteral("TOTAL")).value<Money>(), m("3.00"));
    // 7 % of 3.00 is 0.21, and the grand total of 3.21 shows the note counted as a positive
    // amount.
    EXPECT_EQ(note.value(QStringLiteral("TAX")).value<Money>(), m("0.21"));
    EXPECT_EQ(february->total(QStringLiteral("grand")), m("3.21"));
}

TEST_F(DebitNoteTest, ACreditSalesDebitNoteIsBilledWithTheSale) {
    // 4 × 10.00 on 30 days: 42.80, due in February.
    const QString credit = sale(2, QStringLiteral("00020"), {{"4", "8850001"}});
    ASSERT_EQ(firstDebit(credit, "8850001", "2.00"), QStringLiteral("VATS8000001"));
    const auto saleHeader = DocumentStore(t.db(), 2).load(credit)->header;
    const auto note = DocumentStore(t.db(), 2).load(QStringLiteral("VATS8000001"));
    EXPECT_TRUE(PaymentStore::read(t.db(), QStringLiteral("VATS8000001")).isEmpty())
        << "owed with the sale, nothing paid";

    const BillingStore billing(t.db());
    // The range 25670201 to 25670229 is February 2567, 2024 being a leap year, the month in which
    // the sale's 30 days fall due.
    const QList<Billing::KeyRow> keys =
        billing.saleKeys(QStringLiteral("25670201"), QStringLiteral("25670229"), 2, 0);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0].key, saleHeader.pBill);
    // The sale and its note share the sale's pBill key, so the key counts two documents.
    EXPECT_EQ(keys[0].count, 2);
    EXPECT_EQ(keys[0].sum, m("44.94")) << "42.80 and 2.00 with 0.14 tax";
}

TEST_F(DebitNoteTest, ADebitNotePrintsEveryParticularOnTheFullAndTheHalfPage) {
    // The printed text is read back with pdftotext, so without that tool nothing can be checked
    // and the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    // Shop address, tax ID and branch 00000 in Kelmsys, and the customer's card and branch 00003,
    // are set so that each appears among the particulars checked below.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_ADD1"), QStringLiteral("99 ถนนพหลโยธิน")},
                           {QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00000")}},
                          "test");
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_CARD"), QStringLiteral("1101700203450")},
                     {QStringLiteral("CUST_BRANCH"), QStringLiteral("00003")}},
                    {{QStringLiteral("CUST_NO"), QStringLiteral("00001")}}, "test");
    // 3 × 10.00 less 1.00: 29.00, tax 2.03; 3.50 more, tax 0.245 → 0.25.
    const QString number =
        sale(2, QStringLiteral("00001"), {{"3", "8850001"}}, QStringLiteral("1.00"));
    ASSERT_EQ(firstDebit(number, "8850001", "3.50"), QStringLiteral("VATS8000001"));

    const PrintDocumentStore store(t.db());
    std::optional<PrintDocument> debit = store.load(QStringLiteral("VATS8000001"));
    ASSERT_TRUE(debit);
    // The print count read before any printing makes both layouts print as a first print.
    debit->printCount = store.countPrint(debit->header.number);
    const QStringList particulars = {QStringLiteral("ใบเพิ่มหนี้"),
                                     QStringLiteral("ร้านทดสอบ"),
                                     QStringLiteral("99 ถนนพหลโยธิน"),
                                     QStringLiteral("0105536092641"),
                                     QStringLiteral("สำนักงานใหญ่"),
                                     QStringLiteral("ลูกค้าเงินสด"),
                                     QStringLiteral("12 ถนนสุขุมวิท"),
                                     QStringLiteral("1101700203450"),
                                     QStringLiteral("00003"),
                                     QStringLiteral("VATS-8-000001"),
                                     QStringLiteral("03/02/2567"),
                                     QStringLiteral("VATS-2-000001"),
                                     PosShop::Today,
                                     QStringLiteral("29.00"),
                                     QStringLiteral("32.50"),
                                     QStringLiteral("มูลค่าที่เพิ่มขึ้น"),
                                     QStringLiteral("3.50"),
                                     QStringLiteral("0.25"),
                                     QStringLiteral("3.75"),
                                     QStringLiteral("คิดราคาต่ำไป"),
                                     QStringLiteral("ต้นฉบับ")};
    // Both the full-page TPrnNote8 and the half-page TPrnNote4s must carry every particular,
    // including formatted numbers such as VATS-8-000001.
    for (const QString& layout : {QStringLiteral("TPrnNote8"), QStringLiteral("TPrnNote4s")}) {
        SCOPED_TRACE(layout.toStdString());
        const QString text = printedText(*debit, layout);
        for (const QString& p : particulars)
            EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
    }
    // Printing counted each layout, so reading the count again makes both layouts print the copy
    // mark.
    debit->printCount = store.countPrint(debit->header.number);
    for (const QString& layout : {QStringLiteral("TPrnNote8"), QStringLiteral("TPrnNote4s")})
        EXPECT_TRUE(printedText(*debit, layout).contains(QStringLiteral("สำเนา")))
            << layout.toStdString();
}

} // namespace
