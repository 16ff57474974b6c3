/*
 * Tests the stock processing window, which folds open stock movements into each product's stored
 * balance in two steps: step 1 reads the open purchase and sale (or repair) lines and shows the
 * new balances, and step 2 writes them and marks the lines. After a complete run, stock on hand
 * must be what it was before and no open line may remain. Step 2 must also store nothing if the
 * window is quit early or a write fails, and must take in nothing twice. While the window is open,
 * other stations' saves and a second window are refused.
 */
#include "documentbuilders.h"
#include "scriptedprompter.h"
#include "sqlitestatements.h"
#include "testdatabase.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/exclusiveuse.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/documents/stockprocessing.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Takes a StockOnHand reading per code, so a whole set can be compared before and after processing
// with one equality.
QHash<QString, double> onHandOfAll(const QSqlDatabase& db, const QStringList& codes) {
    QHash<QString, double> out;
    for (const QString& code : codes)
        out.insert(code, StockOnHand(db, code));
    return out;
}

// Counts the rows of a table whose stk_post equals the given code. Build::count receives "table
// WHERE stk_post = N" as its condition text.
qint64 open(const QSqlDatabase& db, const char* table, int code) {
    return Build::count(
        db, QStringLiteral("%1 WHERE stk_post = %2").arg(QString::fromLatin1(table)).arg(code));
}

// A: stored 10, bought 5 and 2.5, sold 3; B: stored 0, sold 4 twice; C: untouched; a purchase
// of a deleted product; a free-text sale; an open repair withdrawal of A.
void seed(const QSqlDatabase& db) {
    Build::product(db, QStringLiteral("A"), 10);
    Build::product(db, QStringLiteral("B"), 0);
    Build::product(db, QStringLiteral("C"), 5);
    // The last argument is the line's stk_post: 2 marks an open purchase line and 1 an open sale
    // line, which is what open() counts.
    Build::line(db, QStringLiteral("Order1"), QStringLiteral("BUYN3000001"), QStringLiteral("A"), 5,
                2);
    Build::line(db, QStringLiteral("Order1"), QStringLiteral("BUYN3000001"), QStringLiteral("A"),
                2.5, 2);
    // GONE has no product row; its line is still open and must be closed without a product being
    // created.
    Build::line(db, QStringLiteral("Order1"), QStringLiteral("BUYN3000001"), QStringLiteral("GONE"),
                7, 2);
    Build::line(db, QStringLiteral("Invoice1"), QStringLiteral("SALE1000001"), QStringLiteral("A"),
                3, 1);
    Build::line(db, QStringLiteral("Invoice1"), QStringLiteral("SALE1000001"), QStringLiteral("B"),
                4, 1);
    Build::line(db, QStringLiteral("Invoice1"), QStringLiteral("SALE1000002"), QStringLiteral("B"),
                4, 1);
    // A line with no product code and no stk_post; it must stay NULL after processing.
    Build::line(db, QStringLiteral("Invoice1"), QStringLiteral("SALE1000002"), QString(), 1,
                std::nullopt);
    Build::repairLine(db, QStringLiteral("J0001"), QStringLiteral("A"), 1, 1);
}

// Worked balances: A is 10 + 5 + 2.5 - 3 = 14.5, B is 0 - 4 - 4 = -8, and C has no open lines, so
// it gets no new balance.
TEST(StockProcessing, FoldsOpenMovementsAndKeepsEveryStockOnHand) {
    TestDatabase t;
    seed(t.db());
    const QStringList codes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const auto before = onHandOfAll(t.db(), codes);
    ScriptedPrompter prompter;
    {
        StockProcessing flow(t.alias(), StockProcessingForm::retail(), prompter);
        ASSERT_TRUE(flow.open());
        EXPECT_TRUE(flow.step1Enabled());
        EXPECT_FALSE(flow.step2Enabled());
        // Step 1 only reads, and afterwards only step 2 is enabled, so the steps can only run in
        // order.
        flow.runStep1();
        EXPECT_FALSE(flow.step1Enabled());
        EXPECT_TRUE(flow.step2Enabled());
        ASSERT_EQ(flow.incoming().size(), 3);
        ASSERT_EQ(flow.outgoing().size(), 3);
        // After step 1, every shown line carries 0, the code it will have once written.
        for (const Movement& line : flow.incoming() + flow.outgoing())
            EXPECT_EQ(line.stockCode, 0);
        EXPECT_EQ(flow.newBalance(QStringLiteral("A")), 14.5);
        EXPECT_EQ(flow.newBalance(QStringLiteral("B")), -8) << "two lines of one product add up";
        EXPECT_EQ(flow.newBalance(QStringLiteral("C")), std::nullopt);
        EXPECT_EQ(flow.newBalance(QStringLiteral("GONE")), std::nullopt);
        flow.runStep2();
        EXPECT_FALSE(flow.step1Enabled());
        EXPECT_FALSE(flow.step2Enabled());
    }
    // A full run asks no question.
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("A")), 14.5);
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("B")), -8);
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("C")), 5);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("product")), 3) << "no product is made up";
    // Every purchase and sale line with a product is now posted.
    EXPECT_EQ(open(t.db(), "order1", 2), 0);
    EXPECT_EQ(open(t.db(), "invoice1", 1), 0);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1 WHERE stk_post IS NULL")), 1);
    EXPECT_EQ(open(t.db(), "service1", 1), 1) << "the retail form leaves repair lines open";
    // Folding moves amounts from open lines into the stored balance, so the on-hand figure each
    // product had before is unchanged.
    EXPECT_EQ(onHandOfAll(t.db(), codes), before);
    // The line of a product no longer in the register is closed without a balance to move.
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("GONE")), 0);
    // Stock on hand is now the stored balance less the open repair withdrawals.
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("A")), 14.5 - 1);
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("A"), RepairLines::Ignored), 14.5);
}

// A fixed seed makes the random mix the same on every run.
TEST(StockProcessing, ManyLinesOfManyProductsKeepTheirStockOnHand) {
    TestDatabase t;
    QStringList codes;
    QRandomGenerator random(20240615);
    {
        Transaction tx(t.db());
        for (int p = 0; p < 30; ++p) {
            codes << QStringLiteral("P%1").arg(p, 3, 10, QLatin1Char('0'));
            Build::product(t.db(), codes.last(), random.bounded(100));
        }
        for (int i = 0; i < 300; ++i) {
            const QString& code = codes[random.bounded(codes.size())];
            // Quantities are quarters from 0.25 to 9.75.
            const double qty = random.bounded(1, 40) / 4.0;
            const int kind = random.bounded(4);
            // Kind 0 is an open purchase, 1 an open sale, 2 a sale already posted (stk_post 0),
            // which must not be counted again, and 3 an open repair line.
            if (kind == 0)
                Build::line(t.db(), QStringLiteral("Order1"), QStringLiteral("BUYN3000001"), code,
                            qty, 2);
            else if (kind == 1)
                Build::line(t.db(), QStringLiteral("Invoice1"), QStringLiteral("SALE1000001"), code,
                            qty, 1);
            else if (kind == 2)
                Build::line(t.db(), QStringLiteral("Invoice1"), QStringLiteral("SALE1000001"), code,
                            qty, 0);
            else
                Build::repairLine(t.db(), QStringLiteral("J0001"), code, qty, 1);
        }
        tx.commit();
    }
    const auto before = onHandOfAll(t.db(), codes);
    // The retail form folds purchases and sales and the service form folds repair lines, so
    // between them no open line should remain.
    for (const StockProcessingForm& form :
         {StockProcessingForm::retail(), StockProcessingForm::service()}) {
        ScriptedPrompter prompter;
        StockProcessing flow(t.alias(), form, prompter);
        ASSERT_TRUE(flow.open());
        flow.runStep1();
        flow.runStep2();
    }
    EXPECT_EQ(open(t.db(), "order1", 2) + open(t.db(), "invoice1", 1) + open(t.db(), "service1", 1),
              0);
    const auto after = onHandOfAll(t.db(), codes);
    for (const QString& code : codes) {
        EXPECT_NEAR(after[code], before[code], 1e-9) << code.toStdString();
        // With nothing left open, the stored total alone must equal stock on hand.
        EXPECT_NEAR(Build::productTotal(t.db(), code), after[code], 1e-9) << code.toStdString();
    }
}

// Folding must take time in proportion to the lines: each chunk of the write finds its lines by
// their ids, never by walking the open lines left; each read of step 1 runs once.
TEST(StockProcessing, EveryWriteFindsItsRowsByKeyAndEveryReadRunsOnce) {
    // Plan text differs by engine, so only SQLite is checked.
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "the plans read here are SQLite's";
    TestDatabase t;
    {
        Transaction tx(t.db());
        for (const char* code : {"A", "B", "C"})
            Build::product(t.db(), QString::fromLatin1(code), 100);
        // More lines than one chunk of the write holds, on both sides.
        for (int i = 0; i < 1200; ++i)
            Build::line(t.db(), QStringLiteral("Invoice1"), QStringLiteral("SALE1000001"),
                        QStringLiteral("ABC").mid(i % 3, 1), 1, 1);
        // Purchases are also over one chunk, so both sides are written in several chunks.
        for (int i = 0; i < 1100; ++i)
            Build::line(t.db(), QStringLiteral("Order1"), QStringLiteral("BUYN3000001"),
                        QStringLiteral("ABC").mid(i % 3, 1), 2, 2);
        tx.commit();
    }
    ScriptedPrompter prompter;
    SqliteStatementLog log;
    StockProcessing flow(t.alias(), StockProcessingForm::retail(), prompter);
    ASSERT_TRUE(flow.open());
    // Cleared after open so that only step 1's statements are counted.
    log.clear();
    flow.runStep1();
    for (auto it = log.runs().cbegin(); it != log.runs().cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    log.clear();
    flow.runStep2();
    // Every line on both sides has been marked, including those past the first chunk.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1 WHERE stk_post = 0")), 1200);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("order1 WHERE stk_post = 0")), 1100);
    EXPECT_GT(Build::count(t.db(), QStringLiteral("sqlite_stat1 WHERE lower(tbl) = 'invoice1'")), 0)
        << "the planner learns that most lines are posted now";
    // These are the statements step 2 ran, keyed by their text.
    const QMap<QString, int> writes = log.runs();
    ASSERT_FALSE(writes.isEmpty());
    // Planned as in a store without statistics, where the engine takes every table to be large
    // (this one has just measured its few lines, for which a scan is right).
    TestDatabase large;
    for (auto it = writes.cbegin(); it != writes.cend(); ++it) {
        // Each write is planned again in the fresh store. A full SCAN, or going through an _open
        // index, would mean rows are not found by their ids, as the file's own comment above the
        // test requires.
        const QString plan = SqlitePlanOf(large.db(), it.key());
        EXPECT_FALSE(plan.contains(QStringLiteral("SCAN"))) << it.key().toStdString() << '\n'
                                                            << plan.toStdString();
        EXPECT_FALSE(plan.contains(QStringLiteral("_open"))) << it.key().toStdString() << '\n'
                                                             << plan.toStdString();
    }
    EXPECT_TRUE(prompter.asked().isEmpty());
}

// Product A starts at 1; one purchase of 2 arrives later, so the result must be 3.
TEST(StockProcessing, NothingToDoLeavesStep2OffAndASecondRunFindsNothing) {
    TestDatabase t;
    Build::product(t.db(), QStringLiteral("A"), 1);
    ScriptedPrompter prompter;
    {
        StockProcessing empty(t.alias(), StockProcessingForm::retail(), prompter);
        ASSERT_TRUE(empty.open());
        empty.runStep1();
        // With no open lines, step 1 leaves step 2 disabled.
        EXPECT_FALSE(empty.step2Enabled());
    }
    Build::line(t.db(), QStringLiteral("Order1"), QStringLiteral("BUYN3000001"),
                QStringLiteral("A"), 2, 2);
    // The second run finds the line already posted by the first. It shows nothing, and its step 2
    // adds nothing.
    for (int run = 0; run < 2; ++run) {
        StockProcessing flow(t.alias(), StockProcessingForm::retail(), prompter);
        ASSERT_TRUE(flow.open());
        flow.runStep1();
        EXPECT_EQ(flow.step2Enabled(), run == 0) << run;
        EXPECT_EQ(flow.incoming().size(), run == 0 ? 1 : 0) << run;
        flow.runStep2();
    }
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("A")), 3);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

// Leaving the window after step 1 must leave A at 10 and every line still open.
TEST(StockProcessing, QuittingAfterStep1StoresNothing) {
    TestDatabase t;
    seed(t.db());
    ScriptedPrompter prompter;
    {
        StockProcessing flow(t.alias(), StockProcessingForm::retail(), prompter);
        ASSERT_TRUE(flow.open());
        flow.runStep1();
    }
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("A")), 10);
    EXPECT_EQ(open(t.db(), "order1", 2), 3);
    EXPECT_EQ(open(t.db(), "invoice1", 1), 3);
}

// Makes every UPDATE of product fail, so step 2 fails partway. PostgreSQL needs a plpgsql function
// for the trigger; SQLite raises ABORT directly.
void makeProductWritesFail(const QSqlDatabase& db) {
    if (TestDatabase::onPostgres()) {
        runSql(db,
               QStringLiteral("CREATE FUNCTION refuse_write() RETURNS trigger AS "
                              "$$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql"),
               "test");
        runSql(db,
               QStringLiteral("CREATE TRIGGER product_refused BEFORE UPDATE ON product "
                              "FOR EACH ROW EXECUTE FUNCTION refuse_write()"),
               "test");
    } else {
        runSql(db,
               QStringLiteral("CREATE TRIGGER product_refused BEFORE UPDATE ON product "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
               "test");
    }
}

// One message and both steps disabled show the window gives up after a failed write. The unchanged
// total and open counts show the line marks were rolled back with the balances.
TEST(StockProcessing, AFailedWriteRollsEverythingBackAndSaysSo) {
    TestDatabase t;
    seed(t.db());
    makeProductWritesFail(t.db());
    ScriptedPrompter prompter;
    {
        StockProcessing flow(t.alias(), StockProcessingForm::retail(), prompter);
        ASSERT_TRUE(flow.open());
        flow.runStep1();
        flow.runStep2();
        EXPECT_EQ(prompter.texts(), QStringList{StockProcessingText::WriteFailed});
        EXPECT_FALSE(flow.step1Enabled());
        EXPECT_FALSE(flow.step2Enabled());
        // When the write fails, the shown lines return to their stored code 2 instead of the 0
        // step 1 gave them.
        for (const Movement& line : flow.incoming())
            EXPECT_EQ(line.stockCode, 2) << "the discarded lines show their codes again";
    }
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("A")), 10);
    EXPECT_EQ(open(t.db(), "order1", 2), 3);
    EXPECT_EQ(open(t.db(), "invoice1", 1), 3);
}

// Service form: A is 10 + 5 + 2.5 - 1 repair = 16.5, repair lines close, and sales stay open.
TEST(StockProcessing, TheServiceFormFoldsRepairPartsInsteadOfSales) {
    TestDatabase t;
    seed(t.db());
    ScriptedPrompter prompter;
    {
        StockProcessing flow(t.alias(), StockProcessingForm::service(), prompter);
        EXPECT_EQ(flow.form().title, QStringLiteral("ปรับระบบฐานข้อมูล"));
        ASSERT_TRUE(flow.open());
        flow.runStep1();
        EXPECT_EQ(flow.outgoing().size(), 1);
        flow.runStep2();
    }
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("A")), 10 + 7.5 - 1);
    EXPECT_EQ(open(t.db(), "service1", 1), 0);
    EXPECT_EQ(open(t.db(), "invoice1", 1), 3) << "sales are not folded there";
    // The rental form folds the same tables as the retail one.
    EXPECT_EQ(StockProcessingForm::rental().incoming.table, QStringLiteral("Order1"));
    EXPECT_EQ(StockProcessingForm::rental().outgoing.table, QStringLiteral("Invoice1"));
    EXPECT_EQ(StockProcessingForm::retail().title, QStringLiteral("ปรับ STOCK สินค้า"));
}

// A minimal cash sale header with a temporary number, for a save from another station.
Document smallSale() {
    Document d;
    d.header.invNo = TemporaryNumber();
    d.header.invDate = QStringLiteral("01/02/2547");
    d.header.custNo = QStringLiteral("00001");
    d.header.custCre = QStringLiteral("สด");
    return d;
}

// A number provider that always returns the given number. The refused save and the later save can
// therefore both ask for SALE1000010, and the second gets it only if the first left nothing.
NumberProvider fixed(const QString& number) {
    return [number](const QSqlDatabase&) { return std::optional<QString>(number); };
}

TEST(StockProcessing, ExclusiveUseAgainstOtherStations) {
    TestDatabase t;
    seed(t.db());
    const auto other = t.connect(QStringLiteral("other station"));
    // A short busy timeout makes the other connection's SQLite lock waits end quickly instead of
    // stalling the test.
    if (!TestDatabase::onPostgres())
        runSql(other->db(), QStringLiteral("PRAGMA busy_timeout = 100"), "test");
    ScriptedPrompter prompter;

    {
        // Another station is in the middle of a save.
        Transaction saving(other->db(), Transaction::Lock::WriteLockNow);
        // The other station marks its save as under way before writing a header, so opening the
        // window must fail with the busy message.
        ExclusiveUse::refuseWhileProcessing(other->db());
        Build::header(other->db(), QStringLiteral("Invoice"), QStringLiteral("SALE1000009"));
        StockProcessing refused(t.alias(), StockProcessingForm::retail(), prompter);
        EXPECT_FALSE(refused.open());
        EXPECT_FALSE(refused.step1Enabled());
        EXPECT_EQ(prompter.texts(), QStringList{ExclusiveUse::busyMessage()});
    }

    prompter.clear();
    {
        StockProcessing flow(t.alias(), StockProcessingForm::retail(), prompter);
        ASSERT_TRUE(flow.open());
        // A second processing window elsewhere is refused ...
        StockProcessing second(t.alias(), StockProcessingForm::retail(), prompter);
        // The first window holds exclusive use, so a second one, even on the same station, is
        // refused.
        EXPECT_FALSE(second.open());
        EXPECT_EQ(prompter.texts(), QStringList{ExclusiveUse::busyMessage()});
        // ... and so is another station's save, which leaves nothing behind.
        Document d = smallSale();
        try {
            // A save from another station while the window is open must throw a Locked StoreError.
            // Only PostgreSQL is checked for the processing message text.
            DocumentStore(other->db(), 1).saveNew(d, fixed(QStringLiteral("SALE1000010")));
            ADD_FAILURE() << "saved while stock was being processed";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::Locked) << e.what();
            if (TestDatabase::onPostgres()) {
                EXPECT_EQ(e.message(), ExclusiveUse::processingMessage());
            }
        }
        // The window still finishes its work after refusing the other save.
        flow.runStep1();
        flow.runStep2();
    }
    // Once the window is gone the other station saves again.
    Document d = smallSale();
    // Once the window is destroyed, the lock is released and the save succeeds. A single invoice
    // row shows the refused save stored nothing.
    EXPECT_EQ(DocumentStore(other->db(), 1).saveNew(d, fixed(QStringLiteral("SALE1000010"))),
              QStringLiteral("SALE1000010"));
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("A")), 14.5);
}

TEST(StockProcessing, ALineChangedByAnotherProgramMeanwhileFailsTheWholeWrite) {
    // PostgreSQL and SQLite with its write-ahead log let another program write while the
    // window is open (the lock binds only the programs that ask for it); the write then must
    // not count a line twice.
    TestDatabase t;
    // Under SQLite's rollback journal no other writer can get in while the window is open, so this
    // case exists only under WAL or PostgreSQL.
    if (!TestDatabase::onPostgres() &&
        textOf(scalar(t.db(), QStringLiteral("PRAGMA journal_mode"), {}, "test")) != "wal")
        GTEST_SKIP() << "the rollback journal keeps every other writer out meanwhile";
    seed(t.db());
    ScriptedPrompter prompter;
    StockProcessing flow(t.alias(), StockProcessingForm::retail(), prompter);
    ASSERT_TRUE(flow.open());
    flow.runStep1();
    // Between the steps, another connection marks A's sale line posted. If step 2 still subtracted
    // it, that sale would be counted twice.
    runSql(t.db(), QStringLiteral("UPDATE invoice1 SET stk_post = 0 WHERE pro_no = 'A'"), "test");
    flow.runStep2();
    EXPECT_EQ(prompter.texts(), QStringList{StockProcessingText::WriteFailed});
    // The whole write is refused: A keeps 10 and the purchase lines stay open, not just the
    // changed line.
    EXPECT_EQ(Build::productTotal(t.db(), QStringLiteral("A")), 10);
    EXPECT_EQ(open(t.db(), "order1", 2), 3);
}

} // namespace
