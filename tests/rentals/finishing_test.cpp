// The end of a customer's work: the finish question, the numbering of rentals and returns,
// the lines they carry, the drawer and which slip prints.
#include "counterfixture.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/rentals/rentalslip.h"
#include "shopcore/rentals/rentaltext.h"

#include <gtest/gtest.h>

namespace {

using namespace RentalShop;

// The column name is spliced into the SQL unbound, so only the fixed names the tests pass go
// there. The value is read from que as the number a series last handed out, or empty when the
// series has not started.
QString queued(const TestDatabase& t, const char* field) {
    return textOf(scalar(
        t.db(), QStringLiteral("SELECT %1 FROM que").arg(QString::fromLatin1(field)), {}, "test"));
}

// The numbers the lines carry, by line: V_BILL or R_BILL.
QStringList numbersOf(const TestDatabase& t, const char* column, const QString& customer) {
    // The column name is spliced into the text and the customer is bound as :C. Ordering by the
    // auto column gives the lines in the order they were stored, so equal numbers repeat once per
    // line.
    QSqlQuery q = runSql(t.db(),
                         QStringLiteral("SELECT %1 FROM v_rent WHERE m_code = :C ORDER BY auto")
                             .arg(QString::fromLatin1(column)),
                         {{QStringLiteral("C"), customer}}, "test");
    QStringList out;
    while (q.next())
        out << textOf(q.value(0));
    return out;
}

// A rental of the item for the customer, finished with Yes; the first number of the series
// typed when `first` is given; no slip.
void rentAndFinish(Counter& k, const QString& customer, const QString& first = {}) {
    k.member(customer);
    k.item(QStringLiteral("DVD001"));
    // Answers are queued in the order finish asks: Yes to the save question, then the first
    // sequence only when one is given, then No to the print question.
    k.prompter().yes();
    if (!first.isEmpty())
        k.prompter().type(first);
    k.prompter().no();
    k->finish();
}

// The captions of the boxes asked, in order ("" for the program's title).
QStringList captionsOf(const ScriptedPrompter& prompter) {
    QStringList out;
    for (const ScriptedPrompter::Asked& a : prompter.asked())
        out << a.caption;
    return out;
}

// Finds the item in return mode and saves its return (not finished).
void handBack(Counter& k, const QString& code) {
    // returnLine marks the found line and save stores it. finish is left to the caller, so the
    // return stays unnumbered until a later finish.
    k.item(code);
    k->returnLine();
    k->save();
}

TEST(Finishing, RentalAndReturnNumbersFollowTheTaxSystem) {
    struct Case {
        const char* name;
        const char* line9;
        const char* first;
        const char* second;
        const char* queue;
    };
    // LINE9 picks the series. With "0", rentals are numbered RENT + "2" and counted in QUE_REN_V.
    // With "1" or an empty setting, they use RENT + "1" and QUE_REN_N. The typed sequence follows,
    // so "000001" under "0" gives RENT2000001 and the next rental RENT2000002.
    const Case cases[] = {
        {"value-added tax", "0", "RENT2000001", "RENT2000002", "QUE_REN_V"},
        {"flat rate", "1", "RENT1000001", "RENT1000002", "QUE_REN_N"},
        {"no tax system set: flat rate", "", "RENT1000001", "RENT1000002", "QUE_REN_N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        seed(t.db());
        RentalBuild::setting(t.db(), "LINE9", QString::fromLatin1(c.line9));
        Counter k(t);
        // The series is empty here, so this finish asks for the first number; the next one counts
        // on from the queue.
        rentAndFinish(k, QStringLiteral("M001"), QStringLiteral("000001"));
        // The finish box is captioned "บันทึก", the print box "พิมพ์"; the first number's box
        // carries its own title.
        EXPECT_EQ(captionsOf(k.prompter()),
                  (QStringList{QStringLiteral("บันทึก"), QString(), QStringLiteral("พิมพ์")}));
        // Three messages in order: the save question, the first-number prompt and the print
        // question, answered Yes, "000001" and No.
        QStringList told = k.told();
        ASSERT_EQ(told.size(), 3) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(told[0], RentalText::SaveQuestion);
        EXPECT_EQ(told[1], NumberText::FirstPrompt);
        EXPECT_EQ(told[2], RentalText::PrintRentQuestion);
        EXPECT_EQ(k->currentRentNumber(), QString::fromLatin1(c.first));
        EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
                  QStringList{QString::fromLatin1(c.first)});
        // The finished line now lists under Return, and copiesOut finds its quantity of 1 with
        // STK_POST 1.
        EXPECT_EQ(k->store().lines(QStringLiteral("M001"), RentalMode::Return).size(), 1);
        EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 1);

        // The next rental counts on without a question.
        rentAndFinish(k, QStringLiteral("M002"));
        // The queue now holds the first number, so this finish asks no number and takes the next
        // one, RENT…0000002.
        EXPECT_EQ(k.told(), (QStringList{RentalText::SaveQuestion, RentalText::PrintRentQuestion}));
        EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M002")),
                  QStringList{QString::fromLatin1(c.second)});
        EXPECT_EQ(queued(t, c.queue), QString::fromLatin1(c.second));

        // Returns: PREFIX2 + "2" and QUE_RET_V under either system; QUE_RET_N stays unused.
        k.mode(RentalMode::Return);
        k.member(QStringLiteral("M001"));
        handBack(k, QStringLiteral("DVD001"));
        // Returns have their own series, so the first return again asks for its first sequence.
        k.prompter().yes().type(QStringLiteral("000001")).no();
        k->finish();
        EXPECT_EQ(captionsOf(k.prompter()),
                  (QStringList{QStringLiteral("บันทึก"), QString(), QStringLiteral("พิมพ์")}));
        EXPECT_EQ(k.told(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                         RentalText::PrintReturnQuestion}));
        EXPECT_EQ(k->currentReturnNumber(), QStringLiteral("RETN2000001"));
        // The returned line carries the return number, STK_RET 0, F_END "2" and F_OK "1". It was
        // returned on the day it was rented.
        const RentalLine back = k->store().lines(QStringLiteral("M001"), RentalMode::Returned)[0];
        EXPECT_EQ(back.rBill, QStringLiteral("RETN2000001"));
        EXPECT_EQ(back.stkRet, 0);
        EXPECT_EQ(back.fEnd, QStringLiteral("2"));
        EXPECT_EQ(back.fOk, QStringLiteral("1"));
        EXPECT_EQ(queued(t, "QUE_RET_V"), QStringLiteral("RETN2000001"));
        EXPECT_EQ(queued(t, "QUE_RET_N"), QString());
    }
}

// A two-digit sequence brings the NotSixDigits warning, then is appended as typed: RENT + "1" (no
// LINE9, so flat rate) + "12" gives RENT112.
TEST(Finishing, AFirstSequenceThatIsNotSixDigitsIsUsedAsTypedAfterItsWarning) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    rentAndFinish(k, QStringLiteral("M001"), QStringLiteral("12"));
    EXPECT_EQ(k.told(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                     NumberText::NotSixDigits, RentalText::PrintRentQuestion}));
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
              QStringList{QStringLiteral("RENT112")});
}

TEST(Finishing, CancellingTheFirstNumberNumbersNothingAndOffersToTryAgain) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    const QString temporary = k->temporaryRentNumber();
    // Yes to save, Cancel at the first-number box, then No to TryAgain. The line keeps its
    // temporary number and QUE_REN_N stays empty.
    k.prompter().yes().cancel().no();
    k->finish();
    EXPECT_EQ(k.told(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                     RentalText::TryAgain}));
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")), QStringList{temporary});
    EXPECT_EQ(queued(t, "QUE_REN_N"), QString());
}

// A rental keeps the rate the table gave its day when it was finished, a row added since the
// counter opened included; its slip shows that rate after the table changes again.
TEST(Finishing, ARentalKeepsTheRateOfItsDayAsTheTableSaidWhenItWasFinished) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::setting(t.db(), "LINE9", QStringLiteral("0"));
    Counter k(t);
    // The table is written after the counter opened: 7 % from any day and 10 % from Today. Storing
    // 10 shows that finish reads the table afresh.
    VatRateStore::write(t.db(), {{QDate(), 7}, {Today, 10}});
    rentAndFinish(k, QStringLiteral("M001"), QStringLiteral("000001"));
    const QString number = k->currentRentNumber();
    ASSERT_FALSE(number.isEmpty()) << k.told().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT vat_rate FROM v_rent WHERE v_bill = :N"),
                     {{QStringLiteral("N"), number}}, "test")
                  .toDouble(),
              10);
    const RentalSlip first = RentalSlipStore::read(t.db(), RentalSlipKind::Rent, number);
    EXPECT_EQ(first.vatRate, 10);

    // Without Today's row the table would give 7 for the day. The slip still shows the 10 stored
    // with the line, and its VAT and grand totals are unchanged.
    VatRateStore::write(t.db(), {{QDate(), 7}});
    const RentalSlip again = RentalSlipStore::read(t.db(), RentalSlipKind::Rent, number);
    EXPECT_EQ(again.vatRate, 10);
    EXPECT_EQ(again.totals.vat, first.totals.vat);
    EXPECT_EQ(again.totals.grand, first.totals.grand);
}

TEST(Finishing, AfterYesTheScreenWaitsForTheNextCustomer) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    rentAndFinish(k, QStringLiteral("M001"), QStringLiteral("000001"));
    // After Yes the screen returns to member entry: no customer, empty lines and grand, no
    // temporary number, and finish disabled.
    EXPECT_FALSE(k->customerOnScreen());
    EXPECT_TRUE(k->memberEditable());
    EXPECT_TRUE(k->modeEnabled());
    EXPECT_TRUE(k->quitEnabled());
    EXPECT_FALSE(k->finishEnabled());
    EXPECT_TRUE(k->emergencyEnabled());
    EXPECT_EQ(k->displays().grand, QString());
    EXPECT_EQ(k->lines()->rowCount(), 0);
    EXPECT_EQ(k->focus(), RentalCounter::Focus::Member);
    EXPECT_TRUE(k->temporaryRentNumber().isEmpty());
    // The seed leaves COM_PORT unset, so no drawer is opened or shown.
    EXPECT_FALSE(k->drawerShown()) << "COM_PORT 0: no drawer";
}

TEST(Finishing, NoGivesUpTheRentalWithEveryLineStillBeingEntered) {
    TestDatabase t;
    seed(t.db());
    // Left from an earlier entry that was never finished, and another customer's.
    RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("0"), Today, QStringLiteral("TEMP77"));
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("0"), Today, QStringLiteral("TEMP78"));
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    // Two rows: M001's leftover TEMP77 line shows beside the new one, and M002's TEMP78 does not.
    ASSERT_EQ(k->lines()->rowCount(), 2);
    k.prompter().no();
    k->finish();
    EXPECT_EQ(k.told(), QStringList{RentalText::SaveQuestion});
    // No removes both of M001's lines, so no v_bill is left for M001. M002's line keeps TEMP78,
    // and nothing is numbered.
    EXPECT_TRUE(numbersOf(t, "v_bill", QStringLiteral("M001")).isEmpty());
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M002")),
              QStringList{QStringLiteral("TEMP78")});
    EXPECT_FALSE(k->customerOnScreen());
    EXPECT_TRUE(k->emergencyEnabled());
    EXPECT_EQ(queued(t, "QUE_REN_N"), QString());
}

TEST(Finishing, CancelEmptiesTheItemFieldAndChangesNothingElse) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    // Text typed in the item field is what Cancel clears. The customer, the one line and its
    // temporary number all stay.
    k->setItemText(QStringLiteral("DVD"));
    k.prompter().cancel();
    k->finish();
    EXPECT_EQ(k.told(), QStringList{RentalText::SaveQuestion});
    EXPECT_TRUE(k->itemText().isEmpty());
    EXPECT_TRUE(k->customerOnScreen());
    EXPECT_EQ(k->lines()->rowCount(), 1);
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
              QStringList{k->temporaryRentNumber()});
}

TEST(Finishing, TheRentalTakesEveryLineOnScreenAndNoOtherLine) {
    TestDatabase t;
    seed(t.db());
    // An earlier entry of the same customer, never finished, is on screen with the new line.
    RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("0"), Today, QStringLiteral("TEMP77"));
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("0"), Today, QStringLiteral("TEMP78"));
    Counter k(t);
    rentAndFinish(k, QStringLiteral("M001"), QStringLiteral("000001"));
    // Both lines on screen take the one number, and both are marked F_END "1", out with the
    // customer. M002's line is left alone.
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
              (QStringList{QStringLiteral("RENT1000001"), QStringLiteral("RENT1000001")}));
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M002")),
              QStringList{QStringLiteral("TEMP78")});
    for (const RentalLine& l : k->store().lines(QStringLiteral("M001"), RentalMode::Return))
        EXPECT_EQ(l.fEnd, QStringLiteral("1"));
}

TEST(Finishing, NothingToFinishTakesNoNumber) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    // In each mode M001 has nothing to finish, so Yes asks for no number and only clears the
    // screen. Both queues stay empty.
    for (const RentalMode mode : {RentalMode::Rent, RentalMode::Return, RentalMode::Returned}) {
        k.mode(mode);
        k.member(QStringLiteral("M001"));
        k.prompter().yes();
        k->finish();
        EXPECT_EQ(k.told(), QStringList{RentalText::SaveQuestion}) << int(mode);
        EXPECT_FALSE(k->customerOnScreen());
    }
    EXPECT_EQ(queued(t, "QUE_REN_N"), QString());
    EXPECT_EQ(queued(t, "QUE_RET_V"), QString());
}

TEST(Finishing, AReturnGathersEveryLineHandedBackAndNotYetFinished) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::bought(t.db(), QStringLiteral("DVD001"), 3);
    // Three lines out from two rentals, rented three days before Today and stored with status "1".
    for (const char* bill : {"RENT1000001", "RENT1000002", "RENT1000002"})
        RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                          QStringLiteral("1"), Today.addDays(-3), QString::fromLatin1(bill));
    Counter k(t);
    k.mode(RentalMode::Return);
    // Two items from two rentals come back; the return is left unfinished (No).
    k.member(QStringLiteral("M001"));
    handBack(k, QStringLiteral("DVD001"));
    handBack(k, QStringLiteral("DVD001"));
    k.prompter().no();
    k->finish();
    EXPECT_EQ(k.told(), QStringList{RentalText::SaveQuestion});
    // The No left both saved returns without a number, and unfinishedReturns counts them.
    EXPECT_EQ(k->store().unfinishedReturns(QStringLiteral("M001")), 2);
    // A week later the third comes back, and this return is finished.
    k.setToday(Today.addDays(7));
    k.member(QStringLiteral("M001"));
    handBack(k, QStringLiteral("DVD001"));
    k.prompter().yes().type(QStringLiteral("000001")).no();
    k->finish();
    // The return finished a week later gathers the two earlier handed-back lines with the new one.
    // All three get RETN2000001.
    EXPECT_EQ(numbersOf(t, "r_bill", QStringLiteral("M001")),
              QStringList(3, QStringLiteral("RETN2000001")));
    EXPECT_EQ(k->store().unfinishedReturns(QStringLiteral("M001")), 0);
}

TEST(Finishing, AStatusTypedBackToOutBecomesReturnedOnTime) {
    TestDatabase t;
    seed(t.db());
    const qint64 id = RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                                        QStringLiteral("1"), Today, QStringLiteral("RENT1000001"));
    // The line is marked returned with its status still "1". Finishing a return in Return mode
    // picks it up without handBack and sets F_END "2", the on-time status.
    RentalBuild::markReturned(t.db(), id); // saved with the status left at "1"
    Counter k(t);
    k.mode(RentalMode::Return);
    k.member(QStringLiteral("M001"));
    k.prompter().yes().type(QStringLiteral("000001")).no();
    k->finish();
    const RentalLine l = *k->store().line(id);
    EXPECT_EQ(l.fEnd, QStringLiteral("2"));
    EXPECT_EQ(l.rBill, QStringLiteral("RETN2000001"));
    EXPECT_EQ(l.stkRet, 0);
}

TEST(Finishing, AQueueThatCannotBeCountedOnAsksToTryAgainAndNoLeavesTheLines) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("1"), Today, QStringLiteral("RENT1000004"));
    // A queued value whose sequence part is not digits cannot be counted on from. The message
    // quotes it, RENT1abc.
    Records::updateSingle(t.db(), QStringLiteral("Que"),
                          {{QStringLiteral("QUE_REN_N"), QStringLiteral("RENT1abc")}}, "test");
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    const QString temporary = k->temporaryRentNumber();
    // Yes to save, Yes to the first TryAgain, then No to the second. This gives five messages: the
    // queue message and TryAgain, twice.
    k.prompter().yes().yes().no();
    k->finish();
    const QStringList told = k.told();
    ASSERT_EQ(told.size(), 5) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(told[0], RentalText::SaveQuestion);
    EXPECT_TRUE(told[1].contains(QStringLiteral("RENT1abc"))) << told[1].toStdString();
    EXPECT_EQ(told[2], RentalText::TryAgain);
    EXPECT_EQ(told[3], told[1]);
    EXPECT_EQ(told[4], RentalText::TryAgain);
    // Nothing numbered: the line waits under its temporary number; the screen is cleared.
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")), QStringList{temporary});
    EXPECT_EQ(queued(t, "QUE_REN_N"), QStringLiteral("RENT1abc"));
    EXPECT_FALSE(k->customerOnScreen());
}

// With QUE_REN_N empty but a rental stored, the next number follows the highest stored one.
// RENT1000004 makes M001's RENT1000005, with no first-number prompt.
TEST(Finishing, AnEmptyQueueCountsOnFromTheStoredRentals) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("1"), Today, QStringLiteral("RENT1000004"));
    Counter k(t);
    rentAndFinish(k, QStringLiteral("M001"));
    EXPECT_EQ(k.told(), (QStringList{RentalText::SaveQuestion, RentalText::PrintRentQuestion}));
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
              QStringList{QStringLiteral("RENT1000005")});
    EXPECT_EQ(queued(t, "QUE_REN_N"), QStringLiteral("RENT1000005"));
}

TEST(Finishing, APrefixOfThreeCharactersNumbersNothing) {
    TestDatabase t;
    seed(t.db());
    // A three-character PREFIX1 is refused. The second message quotes it, and the line keeps its
    // temporary number.
    RentalBuild::setting(t.db(), "PREFIX1", QStringLiteral("RNT"));
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    const QString temporary = k->temporaryRentNumber();
    k.prompter().yes();
    k->finish();
    const QStringList told = k.told();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains(QStringLiteral("\"RNT\""))) << told[1].toStdString();
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")), QStringList{temporary});
}

TEST(Finishing, LinesChangedAtAnotherStationAreNotFinished) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k.item(QStringLiteral("DVD001"));
    ASSERT_EQ(k->lines()->rowCount(), 2);
    // Another station removes one of the lines meanwhile.
    RentalStore(t.db()).remove(k->lines()->at(0).id);
    k.prompter().yes().type(QStringLiteral("000001"));
    k->finish();
    EXPECT_EQ(k.told(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                     RentalText::LinesChanged}));
    EXPECT_TRUE(k->customerOnScreen());
    EXPECT_EQ(k->lines()->rowCount(), 1);
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
              QStringList{k->temporaryRentNumber()});
    EXPECT_EQ(queued(t, "QUE_REN_N"), QString()) << "the number went back with the transaction";
}

TEST(Finishing, ACommitWhoseAnswerWasLostIsSettledWithoutASecondNumber) {
    struct Case {
        const char* name;
        TestFaults::CommitFault fault;
        int tries; // how many finishes it takes
    };
    // AnswerLost stores the commit but reports it lost, so the counter must find its rental stored
    // and not take a second number. NotWritten drops the commit: SaveFailed and TryAgain follow,
    // and a second Yes with the same sequence still numbers RENT1000001.
    const Case cases[] = {{"stored after all", TestFaults::CommitFault::AnswerLost, 1},
                          {"not stored: tried again", TestFaults::CommitFault::NotWritten, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        seed(t.db());
        Counter k(t);
        k.member(QStringLiteral("M001"));
        k.item(QStringLiteral("DVD001"));
        t.faults().failNextCommit(c.fault);
        k.prompter().yes().type(QStringLiteral("000001"));
        // The queue went back with the failed commit, so the retry again asks for the first
        // sequence.
        if (c.tries == 2)
            k.prompter().yes().type(QStringLiteral("000001"));
        k.prompter().no();
        k->finish();
        const QStringList told = k.told();
        EXPECT_EQ(told.last(), RentalText::PrintRentQuestion);
        if (c.tries == 2) {
            EXPECT_TRUE(told[2].startsWith(RentalText::SaveFailed)) << told[2].toStdString();
            EXPECT_EQ(told[3], RentalText::TryAgain);
        } else {
            EXPECT_EQ(told.size(), 3) << told.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
                  QStringList{QStringLiteral("RENT1000001")});
        EXPECT_EQ(queued(t, "QUE_REN_N"), QStringLiteral("RENT1000001"));
    }
}

TEST(Finishing, ADrawerThatCannotBeOpenedIsToldAndTheRentalStaysFinished) {
    TestDatabase t;
    seed(t.db());
    // COM_PORT 1 sends the drawer to the alias's com1. A port that does not exist makes opening
    // fail, and the third message names COM1.
    RentalBuild::setting(t.db(), "COM_PORT", QStringLiteral("1"));
    AliasEntry alias = t.alias();
    alias.com1 = QStringLiteral("/dev/no-such-drawer-port");
    Counter k(alias, 1);
    rentAndFinish(k, QStringLiteral("M001"), QStringLiteral("000001"));
    const QStringList told = k.told();
    ASSERT_EQ(told.size(), 4);
    EXPECT_TRUE(told[2].contains(QStringLiteral("COM1"))) << told[2].toStdString();
    EXPECT_EQ(told[3], RentalText::PrintRentQuestion);
    EXPECT_FALSE(k->drawerShown());
    // The rental keeps its number although the drawer failed.
    EXPECT_EQ(numbersOf(t, "v_bill", QStringLiteral("M001")),
              QStringList{QStringLiteral("RENT1000001")});
}

} // namespace
