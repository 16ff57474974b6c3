// The removal of unfinished rental lines and the rental stock adjustment, without widgets.
#include "rentalbuilders.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/rentals/rentalcleanup.h"
#include "shopcore/rentals/rentalstock.h"
#include "shopcore/rentals/rentalstockadjustment.h"
#include "shopcore/rentals/rentalstore.h"

#include <gtest/gtest.h>

namespace {

// Fixed rental day for every line built in these tests, so lists, due dates and counts do not
// depend on the clock.
const QDate Day(2024, 3, 1);
const QString Item = QStringLiteral("DVD001");

// Rents `copies` of `code` to member M001 on Day under bill number `bill` and returns the new
// row's id, the value the later queries look up in the auto column.
qint64 line(const TestDatabase& t, const QString& bill, double copies = 1,
            const QString& code = Item) {
    return RentalBuild::line(t.db(), QStringLiteral("M001"), code, copies, QStringLiteral("1"), Day,
                             bill);
}

// Writes `bill` into R_BILL of the v_rent row whose AUTO is `id`, so a rented line carries a
// return number as well, here a temporary one.
void returnNumber(const TestDatabase& t, qint64 id, const QString& bill) {
    Records::update(t.db(), QStringLiteral("v_rent"), {{QStringLiteral("R_BILL"), bill}},
                    {{QStringLiteral("AUTO"), id}}, "test");
}

// Gathers one column from each row as text, in row order, so a whole list can be compared at once;
// a row without the column gives an empty string.
QStringList field(const QList<QVariantMap>& rows, const char* name) {
    QStringList out;
    for (const QVariantMap& row : rows)
        out << row.value(QString::fromLatin1(name)).toString();
    return out;
}

// Gives an item a v_video record with a starting V_INSTOCK, the value the stock adjustment later
// lowers.
void video(const TestDatabase& t, const QString& code, double inStock) {
    Records::insert(t.db(), QStringLiteral("v_video"),
                    {{QStringLiteral("V_CODE"), code}, {QStringLiteral("V_INSTOCK"), inStock}},
                    "test");
}

// Current v_instock of one item, read straight from the table after the adjustment has closed.
double inStock(const TestDatabase& t, const QString& code) {
    return scalar(t.db(), QStringLiteral("SELECT v_instock FROM v_video WHERE v_code = :C"),
                  {{QStringLiteral("C"), code}}, "test")
        .toDouble();
}

// The stk_post mark of one rental line, read from the table; the adjustment clears it to 0 once
// its copies are taken off the stock.
double stkPost(const TestDatabase& t, qint64 id) {
    return scalar(t.db(), QStringLiteral("SELECT stk_post FROM v_rent WHERE auto = :ID"),
                  {{QStringLiteral("ID"), id}}, "test")
        .toDouble();
}

// Three copies are bought and four lines are entered: TEMP2 with 2 copies, TEMP1 with 1, a
// finished RENT2000001, and RENT2000002, which is then given the temporary return number TEMP9.
TEST(RentalCleanup, ListsTemporaryRentalsOrReturnsAndRemovingFreesTheCopies) {
    TestDatabase t;
    RentalBuild::bought(t.db(), Item, 3);
    const qint64 unfinished = line(t, QStringLiteral("TEMP2"), 2);
    line(t, QStringLiteral("TEMP1"));
    const qint64 finished = line(t, QStringLiteral("RENT2000001"));
    const qint64 returning = line(t, QStringLiteral("RENT2000002"));
    returnNumber(t, returning, QStringLiteral("TEMP9"));

    // Without returns only lines whose rental bill is still temporary come back, TEMP1 before
    // TEMP2 even though TEMP2 was entered first; with returns only the line whose return number is
    // temporary comes back, showing both its bills.
    EXPECT_EQ(field(RentalCleanup::TemporaryLines(t.db(), false), "V_BILL"),
              (QStringList{QStringLiteral("TEMP1"), QStringLiteral("TEMP2")}));
    const QList<QVariantMap> returns = RentalCleanup::TemporaryLines(t.db(), true);
    EXPECT_EQ(field(returns, "V_BILL"), QStringList{QStringLiteral("RENT2000002")});
    EXPECT_EQ(field(returns, "R_BILL"), QStringList{QStringLiteral("TEMP9")});

    // Copies out are 2 + 1 + 1 + 1 = 5, more than the 3 bought; removing the 2-copy line leaves 5
    // - 2 = 3.
    EXPECT_EQ(RentalCopiesOut(t.db(), Item), 5);
    EXPECT_TRUE(RentalCleanup::Remove(t.db(), unfinished));
    EXPECT_EQ(RentalCopiesOut(t.db(), Item), 3) << "its copies count as available again";
    // Listed for its temporary return: the whole rental line goes.
    EXPECT_TRUE(RentalCleanup::Remove(t.db(), returning));
    // The row itself is deleted, so looking up its id yields no value at all.
    EXPECT_FALSE(scalar(t.db(), QStringLiteral("SELECT auto FROM v_rent WHERE auto = :ID"),
                        {{QStringLiteral("ID"), returning}}, "test")
                     .isValid());
    // A line finished meanwhile at a counter is not removed.
    EXPECT_FALSE(RentalCleanup::Remove(t.db(), finished));
    // The refused removal leaves the finished line's stock mark at 1.
    EXPECT_EQ(stkPost(t, finished), 1);
    EXPECT_FALSE(RentalCleanup::Remove(t.db(), unfinished)) << "already gone";
}

// Stock starts at 5 for DVD001 and 7 for VCD002; the lines are a finished 2-copy rental, a rental
// of a code with no v_video record, an unfinished TEMP1 line, and a 4-copy line marked returned.
TEST(RentalStockAdjustment, LowersTheStockOfEachItemAndClearsTheMarks) {
    TestDatabase t;
    video(t, Item, 5);
    video(t, QStringLiteral("VCD002"), 7);
    const qint64 two = line(t, QStringLiteral("RENT2000001"), 2);
    const qint64 unknown = line(t, QStringLiteral("RENT2000002"), 1, QStringLiteral("NOVIDEO"));
    const qint64 unfinished = line(t, QStringLiteral("TEMP1"), 1);
    const qint64 back = line(t, QStringLiteral("RENT2000003"), 4);
    RentalBuild::markReturned(t.db(), back);

    // One scripted yes, used up by the confirmation that runStep2 asks.
    ScriptedPrompter prompter;
    prompter.yes();
    {
        // Built in its own scope so the adjustment is destroyed before the table is checked from
        // outside.
        RentalStockAdjustment a(t.alias(), prompter);
        ASSERT_TRUE(a.open());
        EXPECT_TRUE(a.step1Enabled());
        EXPECT_FALSE(a.step2Enabled());
        // Step 1 has to run first: it turns itself off and step 2 on.
        a.runStep1();
        EXPECT_FALSE(a.step1Enabled());
        ASSERT_TRUE(a.step2Enabled());
        // Three lines are listed: the two finished rentals and the unfinished one, but not the
        // returned line.
        ASSERT_EQ(a.lines().size(), 3);
        EXPECT_EQ(a.lines()[0].stkPost, 0) << "shown cleared before it is written";
        // DVD001 goes to 5 - 2 - 1 = 2; VCD002 has no listed line, so it gets no new value and
        // keeps its stock.
        EXPECT_EQ(a.newInStock(Item), 2);
        EXPECT_FALSE(a.newInStock(QStringLiteral("VCD002")));
        // Step 2 asks for confirmation, takes the scripted yes, writes the stock and marks, and
        // then turns itself off.
        EXPECT_TRUE(a.runStep2());
        EXPECT_FALSE(a.step2Enabled());
    }
    // The single scripted yes was used, by exactly one yes/no question whose text names the 3
    // lines.
    EXPECT_TRUE(prompter.scriptDone());
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].kind, QStringLiteral("yesno"));
    EXPECT_TRUE(prompter.asked()[0].text.contains(QStringLiteral("3 รายการ")));
    EXPECT_EQ(inStock(t, Item), 2) << "5 less the 2 and the 1 still being entered";
    EXPECT_EQ(inStock(t, QStringLiteral("VCD002")), 7);
    // Every listed line has its mark cleared, including the one whose code has no v_video record.
    for (const qint64 id : {two, unknown, unfinished})
        EXPECT_EQ(stkPost(t, id), 0);
    // With the finished and unfinished lines unmarked and the last line returned, no copy of
    // DVD001 counts as out.
    EXPECT_EQ(RentalCopiesOut(t.db(), Item), 0);
}

TEST(RentalStockAdjustment, NothingIsStoredWithoutTheConfirmationOrAfterQuitting) {
    // Each case either answers no to the step 2 question or destroys the adjustment straight after
    // step 1.
    const struct {
        const char* name;
        bool askStep2;
    } cases[] = {{"confirmation refused", true}, {"quit after step 1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        video(t, Item, 5);
        const qint64 id = line(t, QStringLiteral("RENT2000001"), 2);
        // The prompter starts with an empty script; only the refusing case gives it a no, right
        // before step 2.
        ScriptedPrompter prompter;
        {
            RentalStockAdjustment a(t.alias(), prompter);
            ASSERT_TRUE(a.open());
            a.runStep1();
            if (c.askStep2) {
                prompter.no();
                EXPECT_FALSE(a.runStep2());
                // A refusal stores nothing and leaves step 2 on, so the same run can still be
                // confirmed.
                EXPECT_TRUE(a.step2Enabled()) << "may still be confirmed";
            }
        }
        // In both cases the stock stays at 5 and the line keeps its mark.
        EXPECT_EQ(inStock(t, Item), 5);
        EXPECT_EQ(stkPost(t, id), 1);
    }
}

// A commit that fails during step 2 has to leave both the table and the lines held in memory as
// they were.
TEST(RentalStockAdjustment, AFailedWriteSaysSoAndStoresNothing) {
    TestDatabase t;
    video(t, Item, 5);
    const qint64 id = line(t, QStringLiteral("RENT2000001"), 2);
    ScriptedPrompter prompter;
    prompter.yes();
    {
        RentalStockAdjustment a(t.alias(), prompter);
        ASSERT_TRUE(a.open());
        a.runStep1();
        // Only the next commit fails, which is the one step 2 makes after the scripted yes.
        t.faults().failNextCommit(TestFaults::CommitFault::NotWritten);
        EXPECT_FALSE(a.runStep2());
        // The failure is reported through the prompter with WriteFailed, and step 2 is switched
        // off.
        EXPECT_EQ(prompter.last(), RentalStockText::WriteFailed);
        EXPECT_FALSE(a.step2Enabled()) << "the window must be opened again";
        // The line in memory shows its mark as 1 again, whereas after a plain step 1 it reads 0.
        EXPECT_EQ(a.lines()[0].stkPost, 1);
    }
    EXPECT_EQ(inStock(t, Item), 5);
    EXPECT_EQ(stkPost(t, id), 1);
}

// A second adjustment on the same alias cannot open while the first one holds it: step 1 stays
// off, and the only message shown is the busy text.
TEST(RentalStockAdjustment, NeedsTheDatabaseToItself) {
    TestDatabase t;
    ScriptedPrompter prompter;
    RentalStockAdjustment first(t.alias(), prompter);
    ASSERT_TRUE(first.open());
    RentalStockAdjustment second(t.alias(), prompter);
    EXPECT_FALSE(second.open());
    EXPECT_FALSE(second.step1Enabled());
    EXPECT_EQ(prompter.texts(), QStringList{ExclusiveUse::busyMessage()});
}

// The counter uses its own connection, as it would at a separate till.
TEST(RentalStockAdjustment, ACounterCannotRentWhileItRuns) {
    TestDatabase t;
    RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"));
    RentalBuild::item(t.db(), Item);
    RentalBuild::bought(t.db(), Item, 3);
    const auto counter = t.connect(QStringLiteral("counter"));
    // On SQLite a blocked write waits up to 100 ms before giving up, so the locked rent fails
    // quickly rather than stalling the test.
    if (!TestDatabase::onPostgres())
        runSql(counter->db(), QStringLiteral("PRAGMA busy_timeout = 100"), "test");
    // A one-copy TEMP1 rental for M001 on Day, due the next day, marked as out and not finished.
    RentalLine l;
    l.vBill = QStringLiteral("TEMP1");
    l.vCode = Item;
    l.mCode = QStringLiteral("M001");
    l.dBorrow = Day;
    l.dLimit = Day.addDays(1);
    l.qty = 1;
    l.stkPost = 1;
    l.fEnd = QStringLiteral("0");
    ScriptedPrompter prompter;
    {
        RentalStockAdjustment a(t.alias(), prompter);
        ASSERT_TRUE(a.open());
        // While the adjustment is open, renting on the other connection has to throw a StoreError
        // of kind Locked; reaching the next line means the rent went through.
        try {
            RentalStore(counter->db()).rent(l);
            ADD_FAILURE() << "rented while the rental stock was being adjusted";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::Locked) << e.what();
        }
    }
    // Once the adjustment's scope has closed, the same line is stored and DVD001 has exactly that
    // one copy out.
    EXPECT_EQ(RentalStore(counter->db()).rent(l), RentalCheck::Passed) << "once it is closed";
    EXPECT_EQ(RentalCopiesOut(t.db(), Item), 1);

    // Nor finish a rental or a return, which change the copies out it counts.
    const qint64 id =
        scalar(t.db(), QStringLiteral("SELECT MAX(auto) FROM v_rent"), {}, "test").toLongLong();
    // Always hands out the same final number, so finishing does not depend on a number series.
    const NumberProvider number = [](const QSqlDatabase&) {
        return std::optional<QString>(QStringLiteral("RENT1000001"));
    };
    {
        RentalStockAdjustment a(t.alias(), prompter);
        ASSERT_TRUE(a.open());
        RentalStore store(counter->db());
        // Finishing a rental and finishing a return are both refused while the adjustment is open.
        EXPECT_THROW(store.finishRental(QStringLiteral("M001"), {id}, number), StoreError);
        EXPECT_THROW(store.finishReturn(QStringLiteral("M001"), number), StoreError);
    }
    // After it closes, finishing the same line succeeds.
    EXPECT_EQ(RentalStore(counter->db()).finishRental(QStringLiteral("M001"), {id}, number).outcome,
              RentalStore::FinishOutcome::Finished);
}

} // namespace
