// The repair quotation: numbering, the lines held until saved, the charge and the searches.
#include "servicefixture.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/service/quotationstore.h"
#include "shopcore/service/repairquotation.h"

#include <QSet>
#include <atomic>

#include <gtest/gtest.h>
#include <thread>

namespace {

using F = RepairQuotation::Field;
using L = RepairQuotation::LineField;

// Seeds the shared test data: customer C01, priced at 1000 for part A01 and 500 for labour code
// 0SV. Most charge figures below are built from these two prices.
void shop(const QSqlDatabase& db) {
    ServiceShop::customer(db, QStringLiteral("C01"), QStringLiteral("สมชาย"));
    ServiceShop::product(db, QStringLiteral("A01"), QStringLiteral("บอร์ด"), 5, 1000);
    ServiceShop::product(db, QStringLiteral("0SV"), QStringLiteral("ค่าแรง"), 0, 500);
}

// Counts the stored lines of one quotation number in quo_serv1. The tests use it to show that
// lines are written only on save, and only under the final number.
qint64 quotationLines(const QSqlDatabase& db, const QString& number) {
    return scalar(db, QStringLiteral("SELECT count(*) FROM quo_serv1 WHERE serv_no = :NO"),
                  {{QStringLiteral("NO"), number}}, "test")
        .toLongLong();
}

// The column name is spliced into the SQL text rather than bound, so it must be a literal column
// of quo_serv written by the test itself.
QVariant header(const QSqlDatabase& db, const QString& number, const char* field) {
    return scalar(
        db, QStringLiteral("SELECT %1 FROM quo_serv WHERE serv_no = :NO").arg(QLatin1String(field)),
        {{QStringLiteral("NO"), number}}, "test");
}

TEST(RepairQuotation, TheFirstQuotationAsksForItsNumberAndHeaderAndLinesAreSavedTogether) {
    TestDatabase t;
    shop(t.db());
    QuotationStation s(t);
    EXPECT_FALSE(s.quotation.quotation().has_value());
    // A new quotation shows the temporary number and today's date until it is saved; the real
    // number is settled only at save.
    s.quotation.newQuotation();
    EXPECT_EQ(s.quotation.text(F::Number), QuotationText::TempNumber);
    EXPECT_EQ(s.quotation.text(F::Date), ThaiDateText(QDate::currentDate()));
    ASSERT_TRUE(s.quotation.takeCustomer(QStringLiteral("C01"), true));
    EXPECT_EQ(s.quotation.text(F::CustName), QStringLiteral("สมชาย"));
    EXPECT_EQ(s.quotation.text(F::Add1), QStringLiteral("1 ถนนสุขุมวิท"));
    ASSERT_TRUE(s.addLine(QStringLiteral("A01"), QStringLiteral("1")));
    ASSERT_TRUE(s.addLine(QStringLiteral("0SV"), QStringLiteral("1")));
    s.quotation.setText(F::Discount, QStringLiteral("5"));
    s.quotation.setText(F::Tax, QStringLiteral("7"));
    // Sum 1000 + 500 = 1500. Discount 5% of 1500 = 75. Tax 7% of the discounted 1425 = 99.75.
    // Total 1425 + 99.75 = 1524.75.
    const QuotationCharge c = s.quotation.charge();
    EXPECT_EQ(c.sum, Money::fromInt(1500));
    EXPECT_EQ(c.discount, Money::fromInt(75));
    EXPECT_EQ(c.tax, Money::fromDouble(99.75));
    EXPECT_EQ(c.total, Money::fromDouble(1524.75));
    // Nothing is written before the save.
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv1")), 0);

    // The scripted answer to the first-number question; with the QUOT5 prefix, 000001 becomes
    // QUOT5000001.
    s.prompter.type(QStringLiteral("000001"));
    ASSERT_TRUE(s.quotation.save());
    EXPECT_TRUE(s.prompter.scriptDone());
    EXPECT_EQ(s.quotation.mode(), RepairQuotation::Mode::Browsing);
    const QString no = s.quotation.quotation()->servNo;
    EXPECT_EQ(no, QStringLiteral("QUOT5000001"));
    EXPECT_EQ(s.quotation.printNumber(), no);
    EXPECT_EQ(quotationLines(t.db(), no), 2);
    // The lines held under the temporary number must not remain in the table once the real number
    // is assigned.
    EXPECT_EQ(quotationLines(t.db(), QuotationText::TempNumber), 0);
    EXPECT_DOUBLE_EQ(header(t.db(), no, "SUM").toDouble(), 1500);
    EXPECT_DOUBLE_EQ(header(t.db(), no, "TOTAL").toDouble(), 1524.75);
    EXPECT_EQ(header(t.db(), no, "PROCESS").toInt(), 1);
    // The counter row in que records the last quotation number issued, which is how later
    // quotations continue without asking.
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT que_quo_v FROM que"), {}, "test")), no);

    // The next one counts on without asking.
    EXPECT_EQ(s.quote(QStringLiteral("C01")), QStringLiteral("QUOT5000002"));
    EXPECT_EQ(s.quotation.numbers(), (QStringList{no, QStringLiteral("QUOT5000002")}));
}

// Only numbers under the QUOT prefix are listed, so a FIXA record in the same table stays out of
// numbers(). The typed 000010 fixes where numbering starts.
TEST(RepairQuotation, QuotationsAreListedOnlyUnderQuot) {
    TestDatabase t;
    shop(t.db());
    ServiceShop::setting(t.db(), "PREFIX1", QStringLiteral("FIXA"));
    Records::insert(t.db(), QStringLiteral("Quo_Serv"),
                    {{QStringLiteral("SERV_NO"), QStringLiteral("FIXA5000001")}}, "test");
    QuotationStation s(t);
    EXPECT_TRUE(s.quotation.numbers().isEmpty());
    s.prompter.type(QStringLiteral("000010"));
    EXPECT_EQ(s.quote(QStringLiteral("C01")), QStringLiteral("QUOT5000010"));
    EXPECT_EQ(s.quotation.numbers(), QStringList{QStringLiteral("QUOT5000010")});
}

TEST(RepairQuotation, TheLinePanel) {
    TestDatabase t;
    shop(t.db());
    Records::insert(t.db(), QStringLiteral("Product"),
                    {{QStringLiteral("PRO_NO"), QStringLiteral("B02")},
                     {QStringLiteral("PRO_NAME"), QStringLiteral("ไม่มีราคา")}},
                    "test");
    QuotationStation s(t);
    s.quotation.newQuotation();
    // Opening the line panel starts the quantity at 0, and putLine refuses while no product code
    // has been chosen, leaving the panel open.
    s.quotation.addLine();
    EXPECT_TRUE(s.quotation.panelOpen());
    EXPECT_EQ(s.quotation.lineText(L::Qty), QStringLiteral("0"));
    // An empty code does nothing.
    EXPECT_FALSE(s.quotation.putLine());
    EXPECT_TRUE(s.quotation.lines().isEmpty());
    EXPECT_TRUE(s.quotation.panelOpen());
    // A product without a price takes 0; empty boxes become 0.
    ASSERT_TRUE(s.quotation.chooseProduct(QStringLiteral("B02")));
    EXPECT_EQ(s.quotation.lineText(L::Price), QStringLiteral("0"));
    s.quotation.setLineText(L::Discount, QString());
    ASSERT_TRUE(s.quotation.putLine());
    EXPECT_FALSE(s.quotation.panelOpen());
    EXPECT_EQ(s.quotation.lines().last().sum, Money());

    struct Case {
        const char* qty;
        const char* discount;
        double amount;
    };
    // Line discounts are percentages of quantity times price, with price 1000: 2 × 1000 − 10% =
    // 1800, 3 × 1000 − 0 = 3000, and 1.5 × 1000 with an empty discount = 1500.
    const Case cases[] = {{"2", "10", 1800}, {"3", "0", 3000}, {"1.5", "", 1500}};
    for (const Case& c : cases) {
        ASSERT_TRUE(s.addLine(QStringLiteral("A01"), QString::fromLatin1(c.qty),
                              QString::fromLatin1(c.discount)));
        EXPECT_EQ(s.quotation.lines().last().sum, Money::fromDouble(c.amount)) << c.qty;
        EXPECT_EQ(s.quotation.lines().last().unitPrice, Money::fromInt(1000));
    }
    // A quantity that is no number is refused with the entry's message.
    s.quotation.addLine();
    s.quotation.chooseProduct(QStringLiteral("A01"));
    // A non-numeric quantity fails putLine with the entry's own not-a-number message. finishLines
    // then closes the panel without adding the line, so four lines remain.
    s.quotation.setLineText(L::Qty, QStringLiteral("สอง"));
    EXPECT_FALSE(s.quotation.putLine());
    EXPECT_EQ(s.prompter.last(), NotANumberMessage(QStringLiteral("สอง")));
    s.quotation.finishLines();
    EXPECT_FALSE(s.quotation.panelOpen());
    EXPECT_EQ(s.quotation.lines().size(), 4);
}

TEST(RepairQuotation, DeletingALineUpdatesTheChargeAtOnceAndIsSavedWithTheHeader) {
    TestDatabase t;
    shop(t.db());
    QuotationStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    s.quotation.newQuotation();
    s.quotation.takeCustomer(QStringLiteral("C01"), true);
    s.addLine(QStringLiteral("A01"), QStringLiteral("1"));
    s.addLine(QStringLiteral("0SV"), QStringLiteral("1"));
    ASSERT_TRUE(s.quotation.save());
    const QString no = s.quotation.quotation()->servNo;

    s.quotation.edit();
    ASSERT_EQ(s.quotation.mode(), RepairQuotation::Mode::Editing);
    s.quotation.deleteLine(0);
    EXPECT_EQ(s.quotation.charge().total, Money::fromInt(500));
    // An index past the end changes nothing and only reports NoLine.
    s.quotation.deleteLine(5);
    EXPECT_EQ(s.prompter.last(), QuotationText::NoLine);
    s.addLine(QStringLiteral("A01"), QStringLiteral("2"));
    // A01 × 2 = 2000 plus labour 500 = 2500, recomputed at once without saving.
    EXPECT_EQ(s.quotation.charge().total, Money::fromInt(2500));
    // Cancel brings the stored quotation back.
    s.quotation.cancel();
    EXPECT_EQ(s.quotation.lines().size(), 2);
    EXPECT_EQ(s.quotation.charge().total, Money::fromInt(1500));

    s.quotation.edit();
    s.quotation.deleteLine(0);
    s.addLine(QStringLiteral("A01"), QStringLiteral("2"));
    // The edited save replaces the stored lines under the same number. The result is still two
    // lines (labour and A01 × 2), and numbers() still has one entry.
    ASSERT_TRUE(s.quotation.save());
    EXPECT_EQ(quotationLines(t.db(), no), 2);
    EXPECT_DOUBLE_EQ(header(t.db(), no, "TOTAL").toDouble(), 2500);
    EXPECT_EQ(s.quotation.numbers().size(), 1);
}

TEST(RepairQuotation, CancellingANewQuotationWritesNothing) {
    TestDatabase t;
    shop(t.db());
    QuotationStation s(t);
    s.quotation.newQuotation();
    s.addLine(QStringLiteral("A01"), QStringLiteral("1"));
    // Cancelling an unsaved new quotation leaves nothing in either table and empties the held
    // lines.
    s.quotation.cancel();
    EXPECT_FALSE(s.quotation.editing());
    EXPECT_TRUE(s.quotation.lines().isEmpty());
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv")), 0);
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv1")), 0);
}

TEST(RepairQuotation, DecliningToTryAgainLeavesTheQuotationUnsaved) {
    TestDatabase t;
    shop(t.db());
    QuotationStation s(t);
    s.quotation.newQuotation();
    s.addLine(QStringLiteral("A01"), QStringLiteral("1"));
    // The scripted prompter first cancels the number question, then answers no to the try-again
    // question. Save fails and the quotation stays in Inserting with its line.
    s.prompter.cancel().no();
    EXPECT_FALSE(s.quotation.save());
    EXPECT_EQ(s.prompter.last(), QuotationText::TryAgain);
    EXPECT_EQ(s.quotation.mode(), RepairQuotation::Mode::Inserting);
    EXPECT_EQ(s.quotation.lines().size(), 1);
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv")), 0);
    // Trying again with a number saves it.
    s.prompter.type(QStringLiteral("000001"));
    EXPECT_TRUE(s.quotation.save());
}

TEST(RepairQuotation, BadEntriesAreRefusedAtSaving) {
    struct Case {
        const char* name;
        F field;
        const char* text;
    };
    // Each entry is invalid in its own way: a date that does not exist, a discount above 100, and
    // a tax above 100. Each must make save fail with the quotation still editing and nothing
    // written.
    const Case cases[] = {
        {"date", F::Date, "31/02/2569"}, {"discount", F::Discount, "120"}, {"tax", F::Tax, "101"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database per case keeps one refused save from affecting the next.
        TestDatabase t;
        QuotationStation s(t);
        s.quotation.newQuotation();
        s.quotation.setText(c.field, QString::fromUtf8(c.text));
        EXPECT_FALSE(s.quotation.save());
        EXPECT_TRUE(s.quotation.editing());
        EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv")), 0);
    }
}

TEST(RepairQuotation, UnderValueAddedTaxANewQuotationTakesTheRateOfTheDay) {
    TestDatabase t;
    ServiceShop::setting(t.db(), "F_PER1", QStringLiteral("1"));
    {
        QuotationStation s(t);
        // With no rate stored, a new quotation starts with tax 7.
        s.quotation.newQuotation();
        EXPECT_EQ(s.quotation.text(F::Tax), QStringLiteral("7"));
    }
    // A rate with a fraction is kept as it is, and shown again as saved.
    VatRateStore::write(t.db(), {{QDate(), 8.5}});
    shop(t.db());
    QuotationStation s(t);
    s.quotation.newQuotation();
    EXPECT_EQ(s.quotation.text(F::Tax), QStringLiteral("8.5"));
    ASSERT_TRUE(s.quotation.takeCustomer(QStringLiteral("C01"), true));
    ASSERT_TRUE(s.addLine(QStringLiteral("A01"), QStringLiteral("1")));
    EXPECT_EQ(s.quotation.charge().tax, Money::fromInt(85)) << "8.5 % of 1,000.00";
    s.prompter.type(QStringLiteral("000001"));
    ASSERT_TRUE(s.quotation.save());
    const QString no = s.quotation.quotation()->servNo;
    EXPECT_DOUBLE_EQ(header(t.db(), no, "TAX").toDouble(), 8.5);
    EXPECT_EQ(s.quotation.text(F::Tax), QStringLiteral("8.5"));
}

TEST(RepairQuotation, SearchingByNumberAndBySerial) {
    TestDatabase t;
    shop(t.db());
    QuotationStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    // Only the first quotation asks for a number; the next two continue at QUOT5000002 and
    // QUOT5000003.
    const QString a = s.quote(QStringLiteral("C01"), QStringLiteral("AbC-1"));
    const QString b = s.quote(QStringLiteral("C01"), QStringLiteral("xyz"));
    const QString c = s.quote(QStringLiteral("C01"), QStringLiteral("abc-1"));
    ASSERT_EQ(c, QStringLiteral("QUOT5000003"));
    // The serial search ignores case but needs the whole serial. ABC-1 matches both a and c and
    // lands on a, the first; ABC alone matches nothing.
    EXPECT_TRUE(s.quotation.searchSerial(QStringLiteral("ABC-1")));
    EXPECT_EQ(s.quotation.quotation()->servNo, a);
    EXPECT_FALSE(s.quotation.searchSerial(QStringLiteral("ABC")));
    // A partial number finds the first quotation that starts with it, which is a. The full number
    // finds b exactly.
    s.quotation.searchNumber(QStringLiteral("QUOT50000"));
    EXPECT_EQ(s.quotation.quotation()->servNo, a);
    s.quotation.searchNumber(QStringLiteral("QUOT5000002"));
    EXPECT_EQ(s.quotation.quotation()->servNo, b);
    // last moves to c and prior steps back to b, and printNumber follows the current record.
    s.quotation.last();
    EXPECT_EQ(s.quotation.quotation()->servNo, c);
    s.quotation.prior();
    EXPECT_EQ(s.quotation.printNumber(), b);
}

TEST(RepairQuotation, TheSlipDataOfACustomerLaterDeleted) {
    TestDatabase t;
    shop(t.db());
    QuotationStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    s.quotation.newQuotation();
    s.quotation.takeCustomer(QStringLiteral("C01"), true);
    s.addLine(QStringLiteral("A01"), QStringLiteral("1"));
    ASSERT_TRUE(s.quotation.save());
    auto data = s.quotation.slipData();
    ASSERT_TRUE(data.has_value());
    ASSERT_TRUE(data->customer.has_value());
    EXPECT_EQ(data->lines.size(), 1);
    EXPECT_EQ(data->charge.total, Money::fromInt(1000));
    // After the customer row is deleted, the slip data still comes back. Its optional customer
    // record is empty, while the name stored on the quotation header remains.
    Records::remove(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_NO"), QStringLiteral("C01")}}, "test");
    data = s.quotation.slipData();
    ASSERT_TRUE(data.has_value());
    EXPECT_FALSE(data->customer.has_value());
    EXPECT_EQ(data->quotation.custName, QStringLiteral("สมชาย"));
}

TEST(RepairQuotation, TwoStationsNumberingAtOnceNeverGetTheSameNumber) {
    TestDatabase t;
    shop(t.db());
    {
        // One quotation is saved first so the number question is answered once. The threaded
        // stations then only count on and should never prompt.
        QuotationStation s(t);
        s.prompter.type(QStringLiteral("000001"));
        ASSERT_FALSE(s.quote(QStringLiteral("C01")).isEmpty());
    }
    constexpr int Each = 8;
    // Each thread increments ready and spins until both have, so the two stations start numbering
    // together instead of one after the other.
    std::atomic<int> ready{0};
    QStringList a, b, toldA, toldB;
    const auto station = [&](QStringList& out, QStringList& told) {
        QuotationStation s(t);
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        for (int i = 0; i < Each; ++i)
            out << s.quote(QStringLiteral("C01"));
        told = s.prompter.texts();
    };
    std::thread first(station, std::ref(a), std::ref(toldA));
    std::thread second(station, std::ref(b), std::ref(toldB));
    first.join();
    second.join();
    // Any prompter text means a station hit a question or an error while numbering. It is joined
    // into the failure message.
    EXPECT_TRUE(toldA.isEmpty()) << toldA.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(toldB.isEmpty()) << toldB.join(QLatin1Char('|')).toStdString();
    QSet<QString> all(a.cbegin(), a.cend());
    all.unite(QSet<QString>(b.cbegin(), b.cend()));
    // A failed quote is dropped as an empty string, so failures lower the count. Sixteen distinct
    // numbers prove no collisions, and the table holds those plus the first.
    all.remove(QString());
    EXPECT_EQ(all.size(), 2 * Each);
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv")), 2 * Each + 1);
}

TEST(RepairQuotation, ASaveWhoseAnswerWasLostIsNeverStoredTwice) {
    struct Case {
        const char* name;
        TestFaults::CommitFault fault;
        bool storedAtOnce;
    };
    // AnswerLost means the commit happened but its answer did not arrive, so save reports success
    // through StoredAfterAll. NotWritten means nothing reached the table, so save fails and may be
    // repeated.
    const Case cases[] = {{"stored after all", TestFaults::CommitFault::AnswerLost, true},
                          {"not written", TestFaults::CommitFault::NotWritten, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        shop(t.db());
        QuotationStation s(t);
        s.prompter.type(QStringLiteral("000001"));
        s.quotation.newQuotation();
        s.quotation.takeCustomer(QStringLiteral("C01"), true);
        s.addLine(QStringLiteral("A01"), QStringLiteral("1"));
        // The fault applies only to the next commit, so the retry in the NotWritten case commits
        // normally.
        t.faults().failNextCommit(c.fault);
        EXPECT_EQ(s.quotation.save(), c.storedAtOnce);
        if (c.storedAtOnce) {
            EXPECT_EQ(s.prompter.last(),
                      QuotationText::StoredAfterAll(QStringLiteral("QUOT5000001")));
            EXPECT_FALSE(s.quotation.editing());
        } else {
            EXPECT_TRUE(s.prompter.last().startsWith(QuotationText::SaveFailed));
            EXPECT_EQ(s.quotation.mode(), RepairQuotation::Mode::Inserting);
            EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv")), 0);
            // Saving again stores it once.
            s.prompter.type(QStringLiteral("000001"));
            EXPECT_TRUE(s.quotation.save());
        }
        // Either way the table ends with exactly one header and one line: the lost answer does not
        // lead to a second insert, and the retry stores the quotation once.
        EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv")), 1);
        EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("quo_serv1")), 1);
    }
}

TEST(RepairQuotation, AQuotationOfAJobTakesItsItemAndItsPartsAndLabour) {
    TestDatabase t;
    shop(t.db());
    QString job;
    {
        JobStation s(t);
        s.prompter.type(QStringLiteral("000001"));
        s.job.add();
        s.job.setText(RepairJob::Field::CustNo, QStringLiteral("C01"));
        s.job.setText(RepairJob::Field::CustName, QStringLiteral("สมชาย"));
        s.job.setText(RepairJob::Field::Type, QStringLiteral("โน้ตบุ๊ก"));
        s.job.setText(RepairJob::Field::Brand, QStringLiteral("ยี่ห้อเอ"));
        s.job.setText(RepairJob::Field::Serial, QStringLiteral("SN-77"));
        s.job.setText(RepairJob::Field::Fault, QStringLiteral("เปิดไม่ติด"));
        // The job's discount 5 and tax 7 carry into the quotation. Lines of 1000 and 500 then give
        // the same 1524.75 worked out in the first test.
        s.job.setText(RepairJob::Field::Discount, QStringLiteral("5"));
        s.job.setText(RepairJob::Field::Tax, QStringLiteral("7"));
        ASSERT_TRUE(s.job.save());
        job = s.job.currentNumber();
    }
    ServiceShop::line(t.db(), job, QStringLiteral("A01"), 1, 1000, 1);
    ServiceShop::line(t.db(), job, QStringLiteral("0SV"), 1, 500, 0);

    QuotationStation q(t);
    // quoteJob starts an unsaved quotation in Inserting with the temporary number and today's
    // date. It copies the job's customer, item and lines, and takes the address from the customer
    // register.
    ASSERT_TRUE(q.quotation.quoteJob(job));
    EXPECT_EQ(q.quotation.mode(), RepairQuotation::Mode::Inserting);
    EXPECT_EQ(q.quotation.text(F::Number), QuotationText::TempNumber);
    EXPECT_EQ(q.quotation.text(F::Date), ThaiDateText(QDate::currentDate()));
    EXPECT_EQ(q.quotation.text(F::CustName), QStringLiteral("สมชาย"));
    EXPECT_EQ(q.quotation.text(F::Add1), QStringLiteral("1 ถนนสุขุมวิท")) << "from the register";
    EXPECT_EQ(q.quotation.text(F::Type), QStringLiteral("โน้ตบุ๊ก"));
    EXPECT_EQ(q.quotation.text(F::Serial), QStringLiteral("SN-77"));
    EXPECT_EQ(q.quotation.text(F::Fault), QStringLiteral("เปิดไม่ติด"));
    ASSERT_EQ(q.quotation.lines().size(), 2);
    // Lines 1,000.00 and 500.00, discount 5, tax 7.
    EXPECT_EQ(q.quotation.charge().total.format(2), QStringLiteral("1,524.75"));
    q.prompter.type(QStringLiteral("000001"));
    ASSERT_TRUE(q.quotation.save());
    const QString no = q.quotation.quotation()->servNo;
    EXPECT_EQ(no, QStringLiteral("QUOT5000001"));
    EXPECT_EQ(quotationLines(t.db(), no), 2);
    EXPECT_DOUBLE_EQ(header(t.db(), no, "TOTAL").toDouble(), 1524.75);
    // Copying lines into the quotation leaves the job's two service1 lines in place.
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 2) << "the job keeps its own";

    // A job that is no longer there starts nothing and says so.
    EXPECT_FALSE(q.quotation.quoteJob(QStringLiteral("SERV1999999")));
    EXPECT_EQ(q.prompter.last(), QuotationText::NoJob(QStringLiteral("SERV1999999")));
    EXPECT_FALSE(q.quotation.editing());
}

} // namespace
