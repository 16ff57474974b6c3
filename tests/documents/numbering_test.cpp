/*
 * Checks how a new document gets its number. A DocumentNumbering built from the kind's QueueSeries
 * is prepared first, outside any transaction, and may ask once for the first sequence of an empty
 * series. Its provider then goes to DocumentStore::saveNew, which takes the number inside the
 * save, and any refusal text is shown only after saveNew returns. The tests check several rules:
 * the next number follows the higher of the stored documents and the queue row in table que, bad
 * or full sequences are refused, and failed saves leave the queue as it was.
 */
#include "documentbuilders.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"

#include <gtest/gtest.h>

namespace {

// Four series prefixes: kind 1 gives SALE and kind 2 gives VATS below, while kinds 5 and 6 yield
// TORD and TQUO, which are not taken from this list.
const SeriesPrefixes Prefixes{{QStringLiteral("SALE"), QStringLiteral("VATS"),
                               QStringLiteral("BUYN"), QStringLiteral("BUYV")}};

// A minimal document of one line under a temporary number; the line repeats the header's number so
// both belong to the same document until saveNew gives them a real one.
Document oneLineDocument() {
    Document d;
    d.header.invNo = TemporaryNumber();
    d.header.invDate = QStringLiteral("15/01/2547");
    d.header.custNo = QStringLiteral("00012");
    d.header.custCre = QStringLiteral("สด");
    DocumentLine l;
    l.invNo = d.header.invNo;
    l.proNo = QStringLiteral("P1");
    l.proQty = 1;
    l.stkPost = 1;
    d.lines << l;
    return d;
}

// Saves a new document of the kind the way every screen does: the numbering prepared before
// the transaction, the number taken inside it, a refusal told after it.
std::optional<QString> saveNumbered(const QSqlDatabase& db, int kind, Prompter& prompter,
                                    const SeriesPrefixes& prefixes = Prefixes) {
    // prepare returns false when the first-number question is cancelled, and the save is then
    // never started.
    DocumentNumbering numbering(QueueSeries::ofKind(kind, prefixes));
    if (!numbering.prepare(db, prompter))
        return std::nullopt;
    DocumentStore store(db, kind);
    Document d = oneLineDocument();
    // nullopt means the provider refused a number; a failing store throws StoreError instead,
    // which this helper lets through to the test.
    const std::optional<QString> number = store.saveNew(d, numbering.provider());
    if (!number)
        prompter.information(numbering.refusal());
    return number;
}

// Convenience overload for tests that hold a TestDatabase rather than its connection.
std::optional<QString> saveNumbered(const TestDatabase& t, int kind, Prompter& prompter,
                                    const SeriesPrefixes& prefixes = Prefixes) {
    return saveNumbered(t.db(), kind, prompter, prefixes);
}

// Reads one column of the queue; the query has no WHERE, so it relies on que holding a single row.
// The field name is pasted into the SQL, so callers pass only literal column names.
QString queued(const TestDatabase& t, const char* field) {
    return textOf(scalar(
        t.db(), QStringLiteral("SELECT %1 FROM que").arg(QString::fromLatin1(field)), {}, "test"));
}

TEST(Numbering, FirstDocumentOfASeriesAsksOnceThenCountsOn) {
    TestDatabase t;
    ScriptedPrompter prompter;
    // The scripted answer is taken by the first-number question of the empty SALE series: prefix,
    // kind digit 1, then 000001.
    prompter.type(QStringLiteral("000001"));
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000001"));
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].kind, QStringLiteral("input"));
    EXPECT_EQ(prompter.asked()[0].text, NumberText::FirstPrompt);
    // The series now holds SALE1000001, so the next number is counted on to 000002 without asking.
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000002"));
    EXPECT_EQ(prompter.asked().size(), 1) << "no question once the series exists";
    // Each series counts on its own: the VAT sales start their own series in the same table.
    prompter.type(QStringLiteral("000500"));
    // The VAT series is still empty, so it asks again and takes the 000500 typed for it.
    EXPECT_EQ(saveNumbered(t, 2, prompter), QStringLiteral("VATS2000500"));
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000003"));
    // type returns the prompter itself, so an answer can be scripted inside the call.
    EXPECT_EQ(saveNumbered(t, 5, prompter.type(QStringLiteral("000001"))),
              QStringLiteral("TORD5000001"));
    EXPECT_EQ(saveNumbered(t, 6, prompter.type(QStringLiteral("000001"))),
              QStringLiteral("TQUO6000001"));
    // Every scripted answer was used: each of the four empty series asked exactly once.
    EXPECT_TRUE(prompter.scriptDone());
    // The queue follows every series that has a field in it; quotations have none.
    EXPECT_EQ(queued(t, "QUE_INV_N"), QStringLiteral("SALE1000003"));
    EXPECT_EQ(queued(t, "QUE_INV_V"), QStringLiteral("VATS2000500"));
    EXPECT_EQ(queued(t, "QUE_QUO_N"), QStringLiteral("TORD5000001"));
}

TEST(Numbering, AFirstSequenceNotOfSixDigitsIsUsedButTheNextNumberIsRefused) {
    struct Case {
        const char* name;
        const char* typed;
        QStringList warnings;
        const char* first; // nullptr: refused, nothing saved
    };
    // "12" yields SALE112 and "abc" yields SALE1abc, each with its warnings; "1234567" would give
    // SALE11234567, twelve characters, and is refused with nothing saved.
    const Case cases[] = {
        {"short", "12", {NumberText::NotSixDigits}, "SALE112"},
        {"letters", "abc", {NumberText::NotNumeric, NumberText::NotSixDigits}, "SALE1abc"},
        {"too long for the field", "1234567", {NumberText::NotSixDigits}, nullptr},
    };
    for (const Case& c : cases) {
        TestDatabase t;
        ScriptedPrompter prompter;
        prompter.type(QString::fromLatin1(c.typed));
        const auto first = saveNumbered(t, 1, prompter);
        // The first recorded text is the first-number question itself; what follows are the
        // warnings and, when refused, the refusal.
        QStringList told = prompter.texts().mid(1);
        if (!c.first) {
            EXPECT_EQ(first, std::nullopt) << c.name;
            // The warnings plus one more text, the refusal, which names the rejected number.
            ASSERT_EQ(told.size(), c.warnings.size() + 1) << c.name;
            EXPECT_TRUE(told.last().contains(QStringLiteral("SALE11234567"))) << c.name;
            EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 0) << c.name;
            continue;
        }
        EXPECT_EQ(first, QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(told, c.warnings) << c.name;
        // clear drops the recorded texts so the next checks see only the second save.
        prompter.clear();
        // The series exists now, so no question is asked, but a sequence that is not six digits
        // cannot be counted on and the second number is refused.
        EXPECT_EQ(saveNumbered(t, 1, prompter), std::nullopt) << c.name;
        // The one text asked is the refusal, which quotes the stored first number.
        ASSERT_EQ(prompter.asked().size(), 1) << c.name;
        EXPECT_TRUE(prompter.last().contains(QString::fromLatin1(c.first))) << c.name;
        // The first document and its single line are still there; the refused save added nothing.
        EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1) << c.name;
        EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1")), 1) << c.name;
    }
}

TEST(Numbering, AFullSeriesIsRefusedInsteadOfATwelveCharacterNumber) {
    TestDatabase t;
    // SALE1999999 stored means the next sequence would be 1000000, seven digits, making a
    // twelve-character number.
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("SALE1999999"));
    ScriptedPrompter prompter;
    // Refused before any question: the one text asked is the refusal naming 999999.
    EXPECT_EQ(saveNumbered(t, 1, prompter), std::nullopt);
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("999999")));
    // Only the header built above is in the table.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
}

// Of these, only SALE1 numbers in Invoice belong to the series: SALE2, SALF1, SALD1 and SALE0 are
// other series, and SALE1000500 sits in a different table. So 41 is the highest and 42 comes next.
TEST(Numbering, TheHighestNumberOfTheSeriesIsFollowedWhateverElseIsStored) {
    TestDatabase t;
    for (const char* n :
         {"SALE1000005", "SALE1000041", "SALE2000099", "SALF1000077", "SALD1000088", "SALE0000066"})
        Build::header(t.db(), QStringLiteral("Invoice"), QString::fromLatin1(n));
    Build::header(t.db(), QStringLiteral("Order0"), QStringLiteral("SALE1000500"));
    ScriptedPrompter prompter;
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000042"));
    // HighestDocumentNumber looks only at the given table and series prefix, and gives an empty
    // string when the series has no number stored.
    EXPECT_EQ(HighestDocumentNumber(t.db(), QStringLiteral("Invoice"), QStringLiteral("SALE2")),
              QStringLiteral("SALE2000099"));
    EXPECT_TRUE(HighestDocumentNumber(t.db(), QStringLiteral("Invoice"), QStringLiteral("SALE3"))
                    .isEmpty());
}

// With a two-character prefix the numbers are nine characters long, such as AB1000001, and the
// series asks for its sequence on every save even though a number is already stored.
TEST(Numbering, AShortPrefixAsksForTheFirstNumberEveryTime) {
    TestDatabase t;
    SeriesPrefixes shortPrefix = Prefixes;
    shortPrefix.prefix[0] = QStringLiteral("AB");
    ScriptedPrompter prompter;
    // Two answers are queued, one for each save.
    prompter.type(QStringLiteral("000001")).type(QStringLiteral("000002"));
    EXPECT_EQ(saveNumbered(t, 1, prompter, shortPrefix), QStringLiteral("AB1000001"));
    // The second number is the typed 000002, not a count from the first.
    EXPECT_EQ(saveNumbered(t, 1, prompter, shortPrefix), QStringLiteral("AB1000002"));
    EXPECT_EQ(prompter.asked().size(), 2);
}

// Cancelling makes prepare fail, so saveNumbered returns before the store is touched and no
// refusal is shown: the question is the only text.
TEST(Numbering, CancellingTheFirstNumberSavesNothingAndSaysNothing) {
    TestDatabase t;
    ScriptedPrompter prompter;
    prompter.cancel();
    EXPECT_EQ(saveNumbered(t, 1, prompter), std::nullopt);
    EXPECT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 0);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1")), 0);
}

TEST(Numbering, TheHigherOfQueueAndTableIsFollowedAndTheQueueAdvanced) {
    TestDatabase t;
    ScriptedPrompter prompter;
    prompter.type(QStringLiteral("000001"));
    // Kind 2 keeps its queue in QUE_INV_V, which follows each saved number.
    EXPECT_EQ(saveNumbered(t, 2, prompter), QStringLiteral("VATS2000001"));
    EXPECT_EQ(queued(t, "QUE_INV_V"), QStringLiteral("VATS2000001"));
    EXPECT_EQ(saveNumbered(t, 2, prompter), QStringLiteral("VATS2000002"));
    EXPECT_EQ(queued(t, "QUE_INV_V"), QStringLiteral("VATS2000002"));
    EXPECT_EQ(prompter.asked().size(), 1);

    // A queue ahead of the table is followed ...
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_INV_V"), QStringLiteral("VATS2000050")}}, "test");
    // The queue at 50 is ahead of the table's 2, so 51 comes next.
    EXPECT_EQ(saveNumbered(t, 2, prompter), QStringLiteral("VATS2000051"));

    // ... and so is a table ahead of the queue: re-seeded from the settings to six zeros, the
    // series goes on after its highest stored number instead of clashing with it.
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("SALE1000007"));
    // The queue is set back to SALE1000000 while the table holds SALE1000007, so the table wins
    // and 8 comes next.
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_INV_N"), QStringLiteral("SALE1000000")}}, "test");
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000008"));
    // The queue is moved up to the number just taken.
    EXPECT_EQ(queued(t, "QUE_INV_N"), QStringLiteral("SALE1000008"));

    // A queue number of an earlier prefix says nothing about this series.
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_INV_N"), QStringLiteral("OLDP1000900")}}, "test");
    // OLDP1000900 does not start with this series' prefix, so only the table's highest, 8, counts
    // and 9 comes next.
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000009"));

    // Purchase orders keep their numbers in QUE_QUO_N and their documents in Tmpord.
    Build::header(t.db(), QStringLiteral("Tmpord"), QStringLiteral("TORD5000003"));
    // Queue and table both stand at 3, so 4 comes next and the queue follows it.
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_QUO_N"), QStringLiteral("TORD5000003")}}, "test");
    EXPECT_EQ(saveNumbered(t, 5, prompter), QStringLiteral("TORD5000004"));
    EXPECT_EQ(queued(t, "QUE_QUO_N"), QStringLiteral("TORD5000004"));
    // The one question asked in the whole test was the VAT series' first number.
    EXPECT_EQ(prompter.asked().size(), 1);
}

TEST(Numbering, AQueueThatCannotBeCountedOnIsRefused) {
    TestDatabase t;
    // The table holds 41 while the queue field is still empty.
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("SALE1000041"));
    ScriptedPrompter prompter;
    // Begun on the document-entry screen: the empty queue continues from the stored numbers.
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000042"));
    EXPECT_TRUE(prompter.asked().isEmpty());

    // A queue value whose sequence is not digits cannot be counted on, even with a valid number in
    // the table.
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_INV_N"), QStringLiteral("SALE1abc")}}, "test");
    // Refused, with the refusal quoting the bad queue value.
    EXPECT_EQ(saveNumbered(t, 1, prompter), std::nullopt);
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("SALE1abc")));
    // The refused save left the queue value as it was.
    EXPECT_EQ(queued(t, "QUE_INV_N"), QStringLiteral("SALE1abc"));

    // The header built above plus the one saved from the empty queue.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 2);

    // Quotations keep no queue field and count on from the table alone.
    prompter.clear();
    // No queue field for kind 6, so the table's 10 alone gives 11, without any question.
    Build::header(t.db(), QStringLiteral("Quotation"), QStringLiteral("TQUO6000010"));
    EXPECT_EQ(saveNumbered(t, 6, prompter), QStringLiteral("TQUO6000011"));
    EXPECT_TRUE(prompter.asked().isEmpty());
}

// Queue and table both stand at 9, so the number taken during the save would be 10.
TEST(Numbering, AFailedSaveLeavesTheQueueAsItWas) {
    TestDatabase t;
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_INV_N"), QStringLiteral("SALE1000009")}}, "test");
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("SALE1000009"));
    ScriptedPrompter prompter;
    DocumentStore store(t.db(), 1);
    Document d = oneLineDocument();
    // A line field wider than its column makes the save throw after the number has been taken.
    d.lines[0].proName = QString(51, QLatin1Char('x')); // wider than PRO_NAME
    DocumentNumbering numbering(QueueSeries::ofKind(1, Prefixes));
    // Prepare succeeds: the series exists, so nothing is asked.
    ASSERT_TRUE(numbering.prepare(t.db(), prompter));
    // The failure reaches the caller as a StoreError rather than as a refusal.
    EXPECT_THROW(store.saveNew(d, numbering.provider()), StoreError);
    // The queue still shows 9, so the number taken did not outlast the failed save.
    EXPECT_EQ(queued(t, "QUE_INV_N"), QStringLiteral("SALE1000009"));
    // Only the header built above, and no line, is stored.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1")), 0);
    EXPECT_TRUE(IsTemporaryNumber(d.header.invNo)) << "the document keeps its temporary number";
}

// While the first-number box is up, another station writes to the queue and stores the first
// document of the series. It can only when the box is asked outside the save's transaction
// (its waits are cut short so that a locked store fails at once instead of hanging).
class OtherStationMeanwhile : public ScriptedPrompter {
public:
    // A second connection named "other" stands for another station; its lock wait is cut to 300
    // milliseconds on either engine.
    explicit OtherStationMeanwhile(const TestDatabase& t) : m_other(t.connect("other")) {
        runSql(m_other->db(),
               TestDatabase::onPostgres() ? QStringLiteral("SET lock_timeout TO 300")
                                          : QStringLiteral("PRAGMA busy_timeout = 300"),
               "test");
    }
    // Before giving the scripted answer, the other station writes the queue row and stores
    // SALE1000500. A StoreError is kept in failure rather than thrown, so the test can report why
    // wrote stayed false.
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& initial) override {
        try {
            // Any write to the queue row will do; it only shows that the row is not locked while
            // the question is up.
            Records::updateSingle(m_other->db(), QStringLiteral("Que"),
                                  {{QStringLiteral("QUE_QUO2_V"), QStringLiteral("TQUO6000001")}},
                                  "other station");
            Build::header(m_other->db(), QStringLiteral("Invoice"), QStringLiteral("SALE1000500"));
            wrote = true;
        } catch (const StoreError& e) {
            failure = e.message();
        }
        // The scripted answer is then given as usual.
        return ScriptedPrompter::input(title, prompt, initial);
    }
    // Set only when both writes of the other station went through.
    bool wrote = false;
    // The store's message when the other station's write failed, empty otherwise.
    QString failure;

private:
    // Owned here and kept open for the whole test.
    std::unique_ptr<Connection> m_other;
};

TEST(Numbering, TheFirstNumberIsAskedWhileOtherStationsCanSaveAndYieldsToTheirs) {
    TestDatabase t;
    OtherStationMeanwhile prompter(t);
    prompter.type(QStringLiteral("000001"));
    // The typed 000001 gives way to the other station's SALE1000500, stored while the question was
    // up, so 501 is taken.
    EXPECT_EQ(saveNumbered(t, 1, prompter), QStringLiteral("SALE1000501"));
    EXPECT_TRUE(prompter.wrote) << prompter.failure.toStdString();
    EXPECT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(queued(t, "QUE_INV_N"), QStringLiteral("SALE1000501"));
    // The other station's document plus this one.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 2);
}

TEST(Numbering, StoreErrorsReachTheCallerInsteadOfAGenericRefusal) {
    // A numbering that cannot read the store fails like any save, with the engine's cause,
    // so that the caller can reconnect; it is not swallowed into "try again later".
    TestDatabase t;
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("SALE1000001"));
    ScriptedPrompter prompter;
    DocumentNumbering numbering(QueueSeries::ofKind(1, Prefixes));
    ASSERT_TRUE(numbering.prepare(t.db(), prompter));
    // Renaming the queue table between prepare and save makes the provider's read fail inside the
    // save.
    runSql(t.db(), QStringLiteral("ALTER TABLE que RENAME TO que_away"), "test");
    DocumentStore store(t.db(), 1);
    Document d = oneLineDocument();
    // The engine's failure comes out of saveNew as a StoreError.
    EXPECT_THROW(store.saveNew(d, numbering.provider()), StoreError);
    // Nothing was shown: the failure is not turned into a refusal message.
    EXPECT_TRUE(prompter.asked().isEmpty());
    // The table is renamed back so that closing the connection is the only fault in the next
    // check.
    runSql(t.db(), QStringLiteral("ALTER TABLE que_away RENAME TO que"), "test");
    // QSqlDatabase copies share one connection, so closing the copy closes the test's connection
    // too.
    QSqlDatabase closed = t.db();
    closed.close();
    // Preparing on a closed connection also throws rather than returning false.
    EXPECT_THROW(numbering.prepare(closed, prompter), StoreError);
    EXPECT_TRUE(prompter.asked().isEmpty());
}

} // namespace
