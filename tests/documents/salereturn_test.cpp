// Goods taken back from sales rung up at the till: the note, its figures, the stock and the
// sale's lines as they stand after several returns, on one station and on two at once.
#include "returnfixture.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/billing/billingstore.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/salereturn.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/pdfexport.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/journals.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/taxreports.h"
#include "shopcore/reports/topproducts.h"
#include "tests/support/layoutoverlap.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Two credit notes against one tax invoice: two bottles on the first visit, then everything left
// on the second. The stock, the stored particulars and the payment are checked after each, and the
// notes must together give back the sale's 128.40.
TEST_F(SaleReturnTest, ATaxInvoiceTakenBackOverTwoVisitsGetsTwoCreditNotesAndTheStockBack) {
    // 3 × 10.00 and 2 × 45.50 less 1.00 cash discount: 120.00, tax 8.40, 128.40.
    const QString number = sale(2, QStringLiteral("00001"), {{"3", "8850001"}, {"2", "8850003"}},
                                QStringLiteral("1.00"));
    ASSERT_EQ(number, QStringLiteral("VATS2000001"));
    // Stock is read after the sale, so the return checks compare against what the sale left.
    const double waterBefore = StockOnHand(t.db(), QStringLiteral("8850001"));

    auto r = station(*connection, prompter);
    // The number is given with spaces around it and still opens the sale.
    ASSERT_TRUE(r->open(QStringLiteral(" VATS2000001 ")));
    EXPECT_EQ(r->payBack(), PayKind::Cash);
    ASSERT_TRUE(r->setQuantity(lineOf(*r, "8850001"), QStringLiteral("2")));
    r->setReason(QStringLiteral("ขวดรั่ว"));
    // The scripted answer gives the first number of the credit notes' series, which is asked for
    // because the series has no note yet.
    prompter.type(QStringLiteral("000001")); // the first credit note of the series
    ASSERT_EQ(r->save(), QStringLiteral("VATS7000001"));

    const Document& note = r->saved();
    EXPECT_EQ(note.header.invType, QStringLiteral("7"));
    EXPECT_EQ(note.header.refBill, number);
    EXPECT_EQ(note.header.invDate, QStringLiteral("03/02/2567"));
    EXPECT_EQ(note.header.custNo, QStringLiteral("00001"));
    EXPECT_EQ(note.header.idCode1, QStringLiteral("cashier2"));
    // 20.00 of 121.00 in lines: 0.17 of the discount back, 19.83 and tax 1.39.
    EXPECT_EQ(note.header.total, m("-19.83"));
    EXPECT_EQ(note.header.tax, m("-1.39"));
    EXPECT_EQ(note.header.sumTotal, m("-21.22"));
    ASSERT_EQ(note.lines.size(), 1);
    // The line's quantity and amount are negative, stkPost is 1, and the stock rises by the two
    // bottles.
    EXPECT_EQ(note.lines[0].proQty, -2);
    EXPECT_EQ(note.lines[0].price, m("-20.00"));
    EXPECT_EQ(note.lines[0].stkPost, 1);
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("8850001")), waterBefore + 2);

    ReturnStore store(t.db());
    const auto first = store.particulars(QStringLiteral("VATS7000001"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->saleNumber, number);
    EXPECT_EQ(first->saleDate, PosShop::Today);
    EXPECT_EQ(first->reason, QStringLiteral("ขวดรั่ว"));
    // The original value is the sale's 120.00 before any note. The correct value is 120.00 − 19.83
    // = 100.17.
    EXPECT_EQ(first->originalValue, m("120.00"));
    EXPECT_EQ(first->correctValue, m("100.17"));
    // The payment row is positive: the cash handed back equals the note's sum with tax.
    EXPECT_EQ(PaymentStore::read(t.db(), QStringLiteral("VATS7000001")),
              (Payments{{PayKind::Cash, m("21.22")}}));

    // Second visit: more than is left is refused before anything is saved.
    ASSERT_TRUE(r->open(number));
    prompter.clear();
    EXPECT_FALSE(r->setQuantity(lineOf(*r, "8850001"), QStringLiteral("2")));
    EXPECT_EQ(prompter.last(), QStringLiteral("น้ำดื่ม 600 มล. ขายไป 3 คืนแล้ว 2 คืนได้อีกไม่เกิน 1 ... "
                                              "คืน 2 ไม่ได้"));
    // Everything left goes back: the last bottle and both loaves. The series already has its first
    // note, so no number is asked for.
    r->returnEverything();
    r->setReason(QStringLiteral("ลูกค้าเปลี่ยนใจ"));
    ASSERT_EQ(r->save(), QStringLiteral("VATS7000002"));
    const auto second = store.particulars(QStringLiteral("VATS7000002"));
    ASSERT_TRUE(second);
    // The second note starts from the first note's correct value and brings it to zero.
    EXPECT_EQ(second->originalValue, m("100.17"));
    EXPECT_TRUE(second->correctValue.isZero());

    // Both notes give back the sale to the satang; nothing is left to return.
    Money back;
    for (const DocumentHeader& h : store.notesOf(number))
        back += h.sumTotal;
    // The second note must therefore be −107.18, the remainder of the sale to the satang.
    EXPECT_EQ(back, -m("128.40"));
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("8850001")), waterBefore + 3);
    prompter.clear();
    // With every line fully back, opening the sale again is refused.
    EXPECT_FALSE(r->open(number));
    EXPECT_EQ(prompter.last(), ReturnText::NothingLeft.arg(number));
}

TEST_F(SaleReturnTest, ReturnsOfOtherSalesAndWhatIsRefused) {
    // A sale that was no tax invoice: a refund receipt in a series of its own, no tax.
    const QString plain = sale(1, QStringLiteral("01000"), {{"1", "8850002"}});
    auto r = station(*connection, prompter);
    ASSERT_TRUE(r->open(plain));
    r->returnEverything();
    r->setReason(QStringLiteral("หมดอายุ"));
    prompter.type(QStringLiteral("000001"));
    // A sale of kind 1 gets a note of kind 9 in a series of its own, which again asks for its
    // first number.
    ASSERT_EQ(r->save(), QStringLiteral("SALE9000001"));
    EXPECT_EQ(r->saved().header.invType, QStringLiteral("9"));
    EXPECT_EQ(r->saved().header.sumTotal, m("-25.00"));
    EXPECT_TRUE(r->saved().header.tax.isZero());

    // A credit sale: the note lowers what the customer owes, in the sale's billing.
    const QString credit = sale(2, QStringLiteral("00020"), {{"4", "8850001"}});
    ASSERT_TRUE(r->open(credit));
    // Customer 00020 is the credit customer, so the return lowers what is owed rather than paying
    // cash.
    EXPECT_EQ(r->payBack(), PayKind::Credit);
    ASSERT_TRUE(r->setQuantity(lineOf(*r, "8850001"), QStringLiteral("1")));
    r->setReason(QStringLiteral("ส่งเกิน"));
    prompter.type(QStringLiteral("000001"));
    ASSERT_EQ(r->save(), QStringLiteral("VATS7000001"));
    const auto saleHeader = DocumentStore(t.db(), 2).load(credit)->header;
    // The note is stored with fgOk 0 and copies the sale's pBill and due date, which puts it under
    // the same billing key as the sale.
    EXPECT_EQ(r->saved().header.fgOk, 0);
    EXPECT_EQ(r->saved().header.pBill, saleHeader.pBill);
    EXPECT_EQ(r->saved().header.dueDate, saleHeader.dueDate);
    EXPECT_EQ(r->saved().header.sumTotal, m("-10.70"));
    // The billing of the month the sale falls due asks for the sale less the note.
    const QList<Billing::KeyRow> keys =
        BillingStore(t.db()).saleKeys(QStringLiteral("25670201"), QStringLiteral("25670229"), 2, 0);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0].key, saleHeader.pBill);
    EXPECT_EQ(keys[0].count, 2);
    EXPECT_EQ(keys[0].sum, m("32.10"));

    // Refused, with nothing saved: no such sale, a note is no sale, nothing chosen, no reason,
    // a quantity that is no number.
    prompter.clear();
    EXPECT_FALSE(r->open(QStringLiteral("VATS2999999")));
    EXPECT_EQ(prompter.last(), ReturnText::NotFound.arg(QStringLiteral("VATS2999999")));
    // A note's own number is refused; only a sale can be opened for return.
    EXPECT_FALSE(r->open(QStringLiteral("VATS7000001")));
    ASSERT_TRUE(r->open(credit));
    // The sale opens, but saving with no quantity chosen is refused.
    EXPECT_FALSE(r->save());
    EXPECT_EQ(prompter.last(), ReturnText::NoQuantity);
    // A quantity written in words is no number and is refused.
    EXPECT_FALSE(r->setQuantity(lineOf(*r, "8850001"), QStringLiteral("สอง")));
    ASSERT_TRUE(r->setQuantity(lineOf(*r, "8850001"), QStringLiteral("1")));
    EXPECT_FALSE(r->save());
    EXPECT_EQ(prompter.last(), ReturnText::NoReason);
    // Only the two notes saved earlier in this test exist. None of the refusals stored a row.
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT count(*) FROM invoice WHERE inv_type >= '7'"),
                     {}, "test")
                  .toInt(),
              2);
}

// Two stations take back the two bottles left at the same time. The first to take a number holds
// on for 400 ms, and the second must then find nothing left and fail with a message saying so.
TEST_F(SaleReturnTest, TwoStationsReturningTheSameLineAtOnceTheSecondIsRefused) {
    const QString number = sale(2, QStringLiteral("00001"), {{"3", "8850001"}});
    // The credit notes' series has its first note, so that no station asks for a first number.
    ASSERT_EQ(firstReturn(number, "8850001", "1"), QStringLiteral("VATS7000001"));
    // Both stations see 2 left and take back 2; the first holds on after its number so that
    // the second saves meanwhile: it must wait and then find only what the first left.
    std::atomic<int> taken{0};
    // The fault hook runs after a note has taken its number. Only the first call sleeps, so the
    // station that numbers first holds its save open while the other tries.
    t.faults().at(StoreFaults::Point::AfterNumbering, [&taken] {
        if (++taken == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    // Each thread writes only its own slot, and the slots are read after both joins.
    std::optional<QString> saved[2];
    QString told[2];
    std::atomic<int> opened{0};
    // Each thread has its own connection and prompter, so the two stations share nothing but the
    // database.
    const auto run = [&](int n, const std::function<bool()>& go) {
        const auto connection = t.connect(QStringLiteral("station"));
        ScriptedPrompter p;
        auto r = station(*connection, p);
        if (!r->open(number) || !r->setQuantity(lineOf(*r, "8850001"), QStringLiteral("2")))
            return;
        r->setReason(QStringLiteral("ชำรุด"));
        // Neither thread saves until both have opened the sale and set 2. Both therefore saw two
        // bottles left before either save began.
        ++opened;
        while (opened.load() < 2 || !go())
            std::this_thread::yield();
        saved[n] = r->save();
        told[n] = p.last();
    };
    // The first thread saves at once. The second waits until the first has taken its number and is
    // sleeping in the hook.
    std::thread first(run, 0, [] { return true; });
    std::thread second(run, 1, [&taken] { return taken.load() >= 1; });
    first.join();
    second.join();
    // The hook is cleared so that later saves on this database run without the delay.
    t.faults().at(StoreFaults::Point::AfterNumbering, {});

    EXPECT_EQ(saved[0], QStringLiteral("VATS7000002"));
    EXPECT_FALSE(saved[1]);
    EXPECT_TRUE(told[1].startsWith(ReturnText::SaveFailed)) << told[1].toStdString();
    EXPECT_TRUE(told[1].contains(QStringLiteral("คืนได้อีกไม่เกิน 0"))) << told[1].toStdString();
    // Every return line together takes back 3: the first visit's 1 and the winning station's 2,
    // with nothing from the refused one.
    EXPECT_EQ(scalar(t.db(),
                     QStringLiteral("SELECT sum(pro_qty) FROM invoice1 WHERE ref_auto IS NOT NULL"),
                     {}, "test")
                  .toDouble(),
              -3);
}

TEST_F(SaleReturnTest, TheSalesTaxReportListsANoteInTheMonthItWasIssuedAsANegativeLine) {
    // Sold in January, taken back in February.
    const QString number = sale(2, QStringLiteral("00001"), {{"3", "8850001"}});
    ASSERT_EQ(firstReturn(number, "8850001", "1"), QStringLiteral("VATS7000001"));

    const TaxReportRules rules(TaxReportKind::sales());
    // Computes the sales tax report for one month of the Buddhist-era year 2567.
    const auto month = [&](const char* mm) {
        ReportParameters p;
        p.month = QString::fromLatin1(mm);
        p.year = QStringLiteral("2567");
        return rules.compute(t.db(), p, nullptr);
    };
    const auto january = month("01");
    ASSERT_TRUE(january);
    QStringList numbers;
    for (const QVariantMap& row : january->rows)
        numbers << row.value(QStringLiteral("INV_NO")).toString();
    EXPECT_TRUE(numbers.contains(number));
    // The note was issued in February, so January lists the sale alone.
    EXPECT_FALSE(numbers.contains(QStringLiteral("VATS7000001")));

    const auto february = month("02");
    ASSERT_TRUE(february);
    ASSERT_EQ(february->rows.size(), 1);
    const QVariantMap& note = february->rows.first();
    EXPECT_EQ(note.value(QStringLiteral("INV_NO")).toString(), QStringLiteral("VATS7000001"));
    EXPECT_EQ(note.value(QStringLiteral("INV_DATE")).toString(), QStringLiteral("03/02/2567"));
    EXPECT_EQ(note.value(QStringLiteral("REF_BILL")).toString(), number);
    // The customer cell names the note and the sale it refers to.
    EXPECT_EQ(note.value(QStringLiteral("CUST_NAME")).toString(),
              QStringLiteral("ลูกค้าเงินสด (ใบลดหนี้ อ้างถึง VATS2000001)"));
    EXPECT_EQ(note.value(QStringLiteral("TOTAL")).value<Money>(), m("-10.00"));
    EXPECT_EQ(note.value(QStringLiteral("TAX")).value<Money>(), m("-0.70"));
    // The February grand total is the note alone: −10.00 and −0.70 tax.
    EXPECT_EQ(february->total(QStringLiteral("grand")), m("-10.70"));
}

TEST_F(SaleReturnTest, TheSalesReportsCountWhatCameBack) {
    const QString number = sale(2, QStringLiteral("00001"), {{"3", "8850001"}});
    ASSERT_EQ(firstReturn(number, "8850001", "1"), QStringLiteral("VATS7000001"));

    ReportParameters period;
    period.from = QStringLiteral("01/01/2567");
    period.to = QStringLiteral("29/02/2567");
    // With the type choice at 1 or 2 the journal total is the same: three bottles at 10.70 with
    // tax, less the one that came back.
    for (int type : {1, 2}) {
        period.choices[Journal::Type] = type;
        const auto journal = JournalRules(JournalKind::sales()).compute(t.db(), period, nullptr);
        ASSERT_TRUE(journal);
        EXPECT_EQ(journal->total(QStringLiteral("all")), m("21.40")) << "32.10 less 10.70";
    }
    period.choices[Journal::Type] = 0; // delivery notes only: neither the sale nor its note
    EXPECT_TRUE(
        JournalRules(JournalKind::sales()).compute(t.db(), period, nullptr)->rows.isEmpty());

    const auto sellers =
        TopProductsRules(TopProductsKind::sales()).compute(t.db(), period, nullptr);
    ASSERT_TRUE(sellers);
    bool found = false;
    for (const QVariantMap& row : sellers->rows) {
        if (row.value(QStringLiteral("PRO_NO")).toString() != QLatin1String("8850001"))
            continue;
        found = true;
        // Two bottles are left of the three sold, worth 20.00. The note adds no line to the count.
        EXPECT_EQ(row.value(QStringLiteral("QTY")).toDouble(), 2);
        EXPECT_EQ(row.value(QStringLiteral("AMOUNT")).value<Money>(), m("20.00"));
        EXPECT_EQ(row.value(QStringLiteral("LINES")).toDouble(), 1) << "a return is no sale";
    }
    EXPECT_TRUE(found);

    const auto people = SalesBySalespersonRules().compute(t.db(), period, nullptr);
    ASSERT_TRUE(people);
    EXPECT_EQ(people->total(QStringLiteral("sales")), m("21.40"));
}

TEST_F(SaleReturnTest, EachNotePrintsEveryParticularOnTheFullAndTheHalfPage) {
    // Without pdftotext the printed text cannot be read, so the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    // The shop's address, tax id and branch are set so that they appear on the printed note.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_ADD1"), QStringLiteral("99 ถนนพหลโยธิน")},
                           {QStringLiteral("OF_ADD4"), QStringLiteral("เชียงใหม่")},
                           {QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00000")}},
                          "test");
    // The customer's tax id and branch are set before the sale, so they are among the particulars
    // the note must print.
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_CARD"), QStringLiteral("1101700203450")},
                     {QStringLiteral("CUST_BRANCH"), QStringLiteral("00003")}},
                    {{QStringLiteral("CUST_NO"), QStringLiteral("00001")}}, "test");
    const QString taxSale = sale(2, QStringLiteral("00001"), {{"3", "8850001"}, {"2", "8850003"}},
                                 QStringLiteral("1.00"));
    const QString plainSale = sale(1, QStringLiteral("01000"), {{"1", "8850002"}});
    const QString reason = QStringLiteral("ขวดรั่ว ลูกค้าขอคืน");
    ASSERT_EQ(firstReturn(taxSale, "8850001", "2", reason), QStringLiteral("VATS7000001"));
    ASSERT_EQ(firstReturn(plainSale, "8850002", "1", reason), QStringLiteral("SALE9000001"));
    // The customer moves after the sale: the note shows the buyer as the sale did.
    const PrintDocumentStore store(t.db());
    ASSERT_TRUE(store.load(taxSale));
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_ADD1"), QStringLiteral("ย้ายไปแล้ว")}},
                    {{QStringLiteral("CUST_NO"), QStringLiteral("00001")}}, "test");

    std::optional<PrintDocument> credit = store.load(QStringLiteral("VATS7000001"));
    ASSERT_TRUE(credit);
    // The first count gives the marking of the original. The second count, further down, gives the
    // copy's marking.
    credit->printCount = store.countPrint(credit->header.number);
    const QStringList particulars = {QStringLiteral("ใบลดหนี้"),
                                     QStringLiteral("ร้านทดสอบ"),
                                     QStringLiteral("99 ถนนพหลโยธิน"),
                                     QStringLiteral("0105536092641"),
                                     QStringLiteral("สำนักงานใหญ่"),
                                     QStringLiteral("ลูกค้าเงินสด"),
                                     QStringLiteral("12 ถนนสุขุมวิท"),
                                     QStringLiteral("1101700203450"),
                                     QStringLiteral("00003"),
                                     QStringLiteral("VATS-7-000001"),
                                     QStringLiteral("03/02/2567"),
                                     QStringLiteral("VATS-2-000001"),
                                     PosShop::Today,
                                     QStringLiteral("120.00"),
                                     QStringLiteral("100.17"),
                                     QStringLiteral("19.83"),
                                     QStringLiteral("1.39"),
                                     QStringLiteral("21.22"),
                                     QStringLiteral("ขวดรั่ว ลูกค้าขอคืน"),
                                     QStringLiteral("ต้นฉบับ"),
                                     QStringLiteral("20.00")};
    // Every particular must show on both the full-page and the half-page layout, and the
    // customer's new address must appear on neither.
    for (const QString& layout : {QStringLiteral("TPrnNote8"), QStringLiteral("TPrnNote4s")}) {
        SCOPED_TRACE(layout.toStdString());
        const QString text = printedText(*credit, layout);
        for (const QString& p : particulars)
            EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("ย้ายไปแล้ว")));
    }
    credit->printCount = store.countPrint(credit->header.number);
    EXPECT_TRUE(
        printedText(*credit, QStringLiteral("TPrnNote8")).contains(QStringLiteral("สำเนา")));

    // A sale that was no tax invoice: a refund receipt without a tax line.
    const std::optional<PrintDocument> refund = store.load(QStringLiteral("SALE9000001"));
    ASSERT_TRUE(refund);
    const QString text = printedText(*refund, QStringLiteral("TPrnNote8"));
    for (const QString& p :
         {QStringLiteral("ใบรับคืนสินค้า / ใบคืนเงิน"), QStringLiteral("SALE-9-000001"),
          QStringLiteral("SALE-1-000001"), QStringLiteral("25.00")})
        EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
    // The refund receipt of a sale that was no tax invoice prints no tax line.
    EXPECT_FALSE(text.contains(QStringLiteral("ภาษี 7")));
}

} // namespace
