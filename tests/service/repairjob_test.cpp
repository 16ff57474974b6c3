// The repair job: numbering, states, charge, commission and the checks at saving.
#include "servicefixture.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/foundation/vatrate.h"

#include <QSet>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using F = RepairJob::Field;

// The answer 001007 starts the numbering at SERV1001007. The second job counts on to SERV1001008
// without asking, which scriptDone confirms by showing the single answer was used.
TEST(RepairJob, TheFirstJobAsksForItsNumberAndTheNextCountsOn) {
    TestDatabase t;
    JobStation s(t);
    s.prompter.type(QStringLiteral("001007"));
    EXPECT_EQ(s.takeIn(QStringLiteral("สมชาย")), QStringLiteral("SERV1001007"));
    EXPECT_EQ(s.takeIn(QStringLiteral("สมหญิง")), QStringLiteral("SERV1001008"));
    EXPECT_TRUE(s.prompter.scriptDone());
    // The que table keeps the last number handed out.
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT que_srv_v FROM que"), {}, "test")),
              QStringLiteral("SERV1001008"));
    EXPECT_EQ(s.job.jobNumbers(),
              (QStringList{QStringLiteral("SERV1001007"), QStringLiteral("SERV1001008")}));
}

// Once PREFIX1 changes, jobs numbered under SERV are no longer listed and the station has no
// current job. The first job under FIXA asks for its number again.
TEST(RepairJob, JobsUnderAnOldPrefixAreHiddenAndTheNewPrefixAsksAgain) {
    TestDatabase t;
    {
        JobStation s(t);
        s.prompter.type(QStringLiteral("000001"));
        ASSERT_FALSE(s.takeIn(QStringLiteral("สมชาย")).isEmpty());
    }
    ServiceShop::setting(t.db(), "PREFIX1", QStringLiteral("FIXA"));
    JobStation s(t);
    EXPECT_TRUE(s.job.jobNumbers().isEmpty());
    EXPECT_FALSE(s.job.job().has_value());
    s.prompter.type(QStringLiteral("000050"));
    EXPECT_EQ(s.takeIn(QStringLiteral("สมหญิง")), QStringLiteral("FIXA1000050"));
    // The first thing asked was of kind input, the number box.
    EXPECT_EQ(s.prompter.asked().first().kind, QStringLiteral("input"));
}

// With F_PER1 set to 1, a new job proposes tax 7. It is stored with PROCESS 0 and no charge, even
// though another state was chosen.
TEST(RepairJob, ANewJobIsStoredInRepairWithNoChargeAndTheTaxOfTheShop) {
    TestDatabase t;
    ServiceShop::setting(t.db(), "F_PER1", QStringLiteral("1"));
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    s.job.add();
    // Until it is saved, the job shows a placeholder number and today's date in Thai form.
    EXPECT_EQ(s.job.text(F::Number), RepairText::TempNumber);
    EXPECT_EQ(s.job.text(F::TakenIn), ThaiDateText(QDate::currentDate()));
    EXPECT_EQ(s.job.text(F::Tax), QStringLiteral("7"));
    // HandedBack is chosen here, but the stored PROCESS is still 0.
    s.job.setState(JobState::HandedBack);
    s.job.setText(F::CustName, QStringLiteral("สมชาย"));
    ASSERT_TRUE(s.job.save());
    const QString no = s.job.currentNumber();
    EXPECT_EQ(ServiceShop::field(t.db(), no, "SUM").toDouble(), 0.0);
    EXPECT_EQ(ServiceShop::field(t.db(), no, "TOTAL").toDouble(), 0.0);
    EXPECT_EQ(ServiceShop::field(t.db(), no, "PROCESS").toInt(), 0);
    EXPECT_EQ(ServiceShop::field(t.db(), no, "TAX").toInt(), 7);
    // With no product chosen, the product code is stored as 0 and the finish date as the empty
    // date mask.
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "SPR_NO")), QStringLiteral("0"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "FINI_DATE")), EmptyDateText);
    EXPECT_EQ(s.job.mode(), RepairJob::Mode::Normal);
}

// The discount comes off the sum and tax is taken on what is left: 1000 less 10 % is 900, 7 % of
// 900 is 63, total 963. 200 with tax 7 gives 14 and 214, and a zero sum gives zeros whatever the
// rates.
TEST(RepairJob, ChargeRounding) {
    struct Case {
        const char* name;
        double sum, discount, tax;
        double expectDiscount, expectTax, expectTotal;
    };
    const Case cases[] = {
        {"discount 10 and tax 7", 1000, 10, 7, 100, 63, 963},
        {"no discount, no tax", 500, 0, 0, 0, 0, 500},
        {"tax only", 200, 0, 7, 0, 14, 214},
        {"no lines", 0, 10, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const JobCharge j = JobChargeOf(Money::fromDouble(c.sum), c.discount, c.tax);
        EXPECT_EQ(j.discount, Money::fromDouble(c.expectDiscount)) << c.name;
        EXPECT_EQ(j.tax, Money::fromDouble(c.expectTax)) << c.name;
        EXPECT_EQ(j.total, Money::fromDouble(c.expectTotal)) << c.name;
    }
}

// Two at 300 plus one at 400 make 1000. 10 % off and then 7 % tax give 963, which is shown before
// the save and stored by it.
TEST(RepairJob, SavingAJobTotalsItsLinesWithDiscountAndTax) {
    TestDatabase t;
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    const QString no = s.takeIn(QStringLiteral("สมชาย"));
    ServiceShop::line(t.db(), no, QStringLiteral("P1"), 2, 300, 1);
    ServiceShop::line(t.db(), no, QStringLiteral("0SV"), 1, 400, 0);
    // The lines were written behind the station's back, so refresh() reads them in before editing.
    s.job.refresh();
    s.job.edit();
    s.job.setText(F::Discount, QStringLiteral("10"));
    s.job.setText(F::Tax, QStringLiteral("7"));
    EXPECT_EQ(s.job.charge().total, Money::fromInt(963));
    ASSERT_TRUE(s.job.save());
    EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), no, "SUM").toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), no, "TOTAL").toDouble(), 963.0);
}

// One job has a 500 line, and each case names a technician and checks the stored percent, amount,
// code and name. 20 % of 500 is 100 and 10 % is 50. A name not in the register stores 0 % and no
// code but keeps the name.
TEST(RepairJob, CommissionFollowsTheTechnicianChosen) {
    struct Case {
        const char* name;
        QString technician;
        double percent;
        double amount;
        QString code;
    };
    TestDatabase t;
    ServiceShop::technician(t.db(), QStringLiteral("T1"), QStringLiteral("ช่างหนึ่ง"), 10);
    ServiceShop::technician(t.db(), QStringLiteral("T2"), QStringLiteral("ช่างสอง"), 20);
    ServiceShop::technician(t.db(), QStringLiteral("T3"), QStringLiteral("ช่างสาม"), 0);
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    const QString no = s.takeIn(QStringLiteral("สมชาย"));
    ServiceShop::line(t.db(), no, QStringLiteral("0SV"), 1, 500, 0);
    s.job.refresh();
    const Case cases[] = {
        {"second technician, 20 %", QStringLiteral("ช่างสอง"), 20, 100, QStringLiteral("T2")},
        {"first technician, 10 %", QStringLiteral("ช่างหนึ่ง"), 10, 50, QStringLiteral("T1")},
        {"no commission", QStringLiteral("ช่างสาม"), 0, 0, QStringLiteral("T3")},
        {"a name no longer in the register", QStringLiteral("ช่างเก่า"), 0, 0, QString()},
    };
    for (const Case& c : cases) {
        // technician() opens only the technician box for writing, so the customer name stays
        // locked.
        s.job.technician();
        ASSERT_TRUE(s.job.writable(F::Technician));
        EXPECT_FALSE(s.job.writable(F::CustName));
        s.job.setText(F::Technician, c.technician);
        ASSERT_TRUE(s.job.save()) << c.name;
        EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), no, "MAKER_PERC").toDouble(), c.percent)
            << c.name;
        EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), no, "FOR_MAKER").toDouble(), c.amount)
            << c.name;
        EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "MAKER_NO")), c.code) << c.name;
        EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "MAKER_NAME")), c.technician) << c.name;
    }
}

// A 50-character technician name is stored as its first 45 characters, and a 15-character product
// code as its first 13.
TEST(RepairJob, LongTechnicianNamesAndProductCodesAreCutToTheJobsFields) {
    TestDatabase t;
    const QString longName = QString(50, QChar(0x0E01));
    ServiceShop::technician(t.db(), QStringLiteral("T1"), longName, 10);
    ServiceShop::product(t.db(), QStringLiteral("123456789012345"), QStringLiteral("ตู้เย็น"), 1, 100);
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    s.job.add();
    s.job.setText(F::CustName, QStringLiteral("สมชาย"));
    s.job.setText(F::Technician, longName);
    // Sold opens the product code box, locks the type box, and is stored as TYPE_BUSINESS 1.
    s.job.setKind(ItemKind::Sold);
    EXPECT_TRUE(s.job.writable(F::ProductCode));
    EXPECT_FALSE(s.job.writable(F::Type));
    s.job.takeProduct(QStringLiteral("123456789012345"), QStringLiteral("ตู้เย็น"));
    ASSERT_TRUE(s.job.save()) << s.prompter.texts().join(QLatin1Char('|')).toStdString();
    const QString no = s.job.currentNumber();
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "MAKER_NAME")), longName.left(45));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "MAKER_NO")), QStringLiteral("T1"));
    // 123456789012345 is cut to 13 characters.
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "SPR_NO")), QStringLiteral("1234567890123"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "TYPE_BUSINESS")), QStringLiteral("1"));
}

TEST(RepairJob, ADateTakenInThatIsEmptyOrWrongKeepsTheJobInEditing) {
    struct Case {
        const char* name;
        QString date;
        QString message;
    };
    // The bare mask counts as an empty date, not as a bad one. Each case uses a fresh database.
    const Case cases[] = {
        {"empty", QString(), RepairText::NoDateTakenIn},
        {"the bare mask", EmptyDateText, RepairText::NoDateTakenIn},
        {"no such day", QStringLiteral("31/02/2567"), RepairText::BadDate},
    };
    for (const Case& c : cases) {
        TestDatabase t;
        JobStation s(t);
        s.job.add();
        s.job.setText(F::CustName, QStringLiteral("สมชาย"));
        s.job.setText(F::TakenIn, c.date);
        EXPECT_FALSE(s.job.save()) << c.name;
        EXPECT_EQ(s.prompter.texts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(s.job.mode(), RepairJob::Mode::Add) << c.name;
        // Save stays on and Add stays off, so the date can be corrected and the save tried again.
        EXPECT_TRUE(s.job.enabled(RepairJob::Command::Save)) << c.name;
        EXPECT_FALSE(s.job.enabled(RepairJob::Command::Add)) << c.name;
        EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 0) << c.name;
    }
}

// finished() and then handedBack() take the job through PROCESS 1 and 2, each with its own date
// box.
TEST(RepairJob, AJobIsFinishedThenHandedBack) {
    TestDatabase t;
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    const QString no = s.takeIn(QStringLiteral("สมชาย"));
    s.job.finished();
    // Only the finish date may be typed while finishing.
    EXPECT_TRUE(s.job.writable(F::FinishDate));
    EXPECT_FALSE(s.job.writable(F::ReturnDate));
    s.job.setText(F::FinishDate, QStringLiteral("05/01/2568"));
    ASSERT_TRUE(s.job.save());
    EXPECT_EQ(ServiceShop::field(t.db(), no, "PROCESS").toInt(), 1);
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "FINI_DATE")), QStringLiteral("05/01/2568"));
    s.job.handedBack();
    s.job.setText(F::ReturnDate, QStringLiteral("07/01/2568"));
    ASSERT_TRUE(s.job.save());
    EXPECT_EQ(ServiceShop::field(t.db(), no, "PROCESS").toInt(), 2);
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), no, "RECV_DATE")), QStringLiteral("07/01/2568"));
    EXPECT_EQ(s.job.state(), JobState::HandedBack);

    // A wrong return date is refused, also at saving.
    s.job.handedBack();
    // Day 99 of month 99 is refused when leaving the box and again at save, so cancel restores the
    // stored 07/01/2568.
    s.job.setText(F::ReturnDate, QStringLiteral("99/99/9999"));
    EXPECT_FALSE(s.job.leaveDate(F::ReturnDate));
    EXPECT_FALSE(s.job.save());
    EXPECT_EQ(s.prompter.last(), RepairText::BadDateLeaving);
    s.job.cancel();
    EXPECT_EQ(s.job.text(F::ReturnDate), QStringLiteral("07/01/2568"));
}

TEST(RepairJob, LevelsAndDeleting) {
    TestDatabase t;
    {
        // A station opened at level 4 shows neither Edit nor Delete, while one at level 1 shows
        // Edit.
        JobStation s(t, 4);
        s.prompter.type(QStringLiteral("000001"));
        ASSERT_FALSE(s.takeIn(QStringLiteral("สมชาย")).isEmpty());
        EXPECT_FALSE(s.job.visible(RepairJob::Command::Edit));
        EXPECT_FALSE(s.job.visible(RepairJob::Command::Delete));
    }
    JobStation s(t, 1);
    // The new station opens on the job just taken in.
    const QString no = s.job.currentNumber();
    ServiceShop::line(t.db(), no, QStringLiteral("P1"), 1, 10, 1);
    EXPECT_TRUE(s.job.visible(RepairJob::Command::Edit));
    // Answering no keeps the job. Answering yes deletes it along with its line and asks the window
    // to close.
    s.prompter.no();
    s.job.remove();
    EXPECT_EQ(s.prompter.last(), RepairText::NotDeleting);
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 1);
    bool closed = false;
    QObject::connect(&s.job, &RepairJob::closeRequested, [&] { closed = true; });
    s.prompter.yes();
    s.job.remove();
    EXPECT_EQ(s.prompter.last(), RepairText::Deleted);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 0);
    // The job's line in service1 goes with it.
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 0);
}

// Serials SN-300, SN-100 and SN-200 go to jobs 1, 2 and 3.
TEST(RepairJob, SearchesByNumberAndBySerial) {
    TestDatabase t;
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    s.takeIn(QStringLiteral("ก"), QStringLiteral("SN-300"));
    s.takeIn(QStringLiteral("ข"), QStringLiteral("SN-100"));
    s.takeIn(QStringLiteral("ค"), QStringLiteral("SN-200"));
    // No job has serial SN-15. In string order it falls between SN-100 and SN-200, and the search
    // lands on SN-200, which is job 3.
    s.job.searchSerial(QStringLiteral("SN-15"));
    EXPECT_EQ(s.job.currentNumber(), QStringLiteral("SERV1000003"));
    // A number prefix finds the first job it matches, and next() then steps on to job 2.
    s.job.searchNumber(QStringLiteral("SERV10000"));
    EXPECT_EQ(s.job.currentNumber(), QStringLiteral("SERV1000001"));
    s.job.next();
    EXPECT_EQ(s.job.currentNumber(), QStringLiteral("SERV1000002"));
}

// The customer code fills the name and address from the register. Once the customer is deleted,
// the address is no longer found, but the name saved on the job stays.
TEST(RepairJob, ACustomerCodeNotInTheRegisterKeepsTheNameWrittenOnTheJob) {
    TestDatabase t;
    ServiceShop::customer(t.db(), QStringLiteral("C01"), QStringLiteral("ร้านสมชาย"));
    JobStation s(t);
    s.prompter.type(QStringLiteral("000001"));
    s.job.add();
    s.job.setText(F::CustNo, QStringLiteral("C01"));
    s.job.customerCodeEntered();
    EXPECT_EQ(s.job.text(F::CustName), QStringLiteral("ร้านสมชาย"));
    EXPECT_EQ(s.job.text(F::Add1), QStringLiteral("1 ถนนสุขุมวิท"));
    ASSERT_TRUE(s.job.save());
    Records::remove(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_NO"), QStringLiteral("C01")}}, "test");
    s.job.refresh();
    EXPECT_EQ(s.job.text(F::Add1), QString());
    EXPECT_EQ(s.job.text(F::CustName), QStringLiteral("ร้านสมชาย"));
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), s.job.currentNumber(), "CUST_NAME")),
              QStringLiteral("ร้านสมชาย"));
}

// A first job is taken in alone, so the numbering already has a start before the threads run.
TEST(RepairJob, TwoStationsTakingJobsInAtOnceGetDistinctNumbers) {
    TestDatabase t;
    {
        JobStation s(t);
        s.prompter.type(QStringLiteral("000001"));
        ASSERT_FALSE(s.takeIn(QStringLiteral("แรก")).isEmpty());
    }
    constexpr int Each = 10;
    std::atomic<int> ready{0};
    QStringList a, b;
    QStringList toldA, toldB;
    // Each thread builds its own station and then waits until both are built, so their takeIn
    // calls overlap.
    const auto station = [&](QStringList& out, QStringList& told) {
        JobStation s(t);
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        for (int i = 0; i < Each; ++i)
            out << s.takeIn(QStringLiteral("ลูกค้า"));
        told = s.prompter.texts();
    };
    std::thread first(station, std::ref(a), std::ref(toldA));
    std::thread second(station, std::ref(b), std::ref(toldB));
    first.join();
    second.join();
    EXPECT_TRUE(toldA.isEmpty()) << toldA.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(toldB.isEmpty()) << toldB.join(QLatin1Char('|')).toStdString();
    // An empty result is dropped, so it cannot count as a number and any failure leaves the set
    // short of 20.
    QSet<QString> all(a.cbegin(), a.cend());
    all.unite(QSet<QString>(b.cbegin(), b.cend()));
    all.remove(QString());
    EXPECT_EQ(all.size(), 2 * Each);
    // This is 20 jobs from the threads plus the first job.
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 2 * Each + 1);
    // The last number handed out is the 21st, padded to six digits: SERV1000021.
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT que_srv_v FROM que"), {}, "test")),
              QStringLiteral("SERV1%1").arg(2 * Each + 1, 6, 10, QLatin1Char('0')));
}

} // namespace

namespace {

// With AnswerLost, the commit is stored and save reports success at once. With NotWritten, the
// save fails and stays in Add with nothing stored, and a retry stores it. Both end with exactly
// one row, numbered SERV1000001.
TEST(RepairJob, ASaveWhoseAnswerWasLostIsNeverStoredTwice) {
    struct Case {
        const char* name;
        TestFaults::CommitFault fault;
        bool storedAtOnce;
    };
    const Case cases[] = {{"stored after all", TestFaults::CommitFault::AnswerLost, true},
                          {"not written", TestFaults::CommitFault::NotWritten, false}};
    for (const Case& c : cases) {
        TestDatabase t;
        JobStation s(t);
        s.prompter.type(QStringLiteral("000001"));
        s.job.add();
        s.job.setText(RepairJob::Field::CustName, QStringLiteral("สมชาย"));
        // The fault hits only the next commit, so the retry below goes through.
        t.faults().failNextCommit(c.fault);
        EXPECT_EQ(s.job.save(), c.storedAtOnce) << c.name;
        if (!c.storedAtOnce) {
            EXPECT_TRUE(s.prompter.last().startsWith(RepairText::SaveFailed)) << c.name;
            EXPECT_EQ(s.job.mode(), RepairJob::Mode::Add) << c.name;
            EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 0) << c.name;
            // The retry is given the first number again, since no job was stored.
            s.prompter.type(QStringLiteral("000001"));
            EXPECT_TRUE(s.job.save()) << c.name;
        }
        EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service")), 1) << c.name;
        EXPECT_EQ(s.job.currentNumber(), QStringLiteral("SERV1000001")) << c.name;
        EXPECT_EQ(s.job.mode(), RepairJob::Mode::Normal) << c.name;
    }
}

} // namespace

namespace {

// Rate rows apply from their date on, and the base row has no date. A row from yesterday applies,
// one from tomorrow does not yet, and a rate like 8.5 is shown with its decimal.
TEST(RepairJob, ANewJobTakesTheVatRateInForceOnTheDay) {
    TestDatabase t;
    ServiceShop::setting(t.db(), "F_PER1", QStringLiteral("1"));
    const QDate today = QDate::currentDate();
    struct Case {
        const char* name;
        VatRateTable rates;
        QString shown;
    };
    const Case cases[] = {
        {"a rate since yesterday", {{QDate(), 7}, {today.addDays(-1), 10}}, QStringLiteral("10")},
        {"a rate from tomorrow", {{QDate(), 7}, {today.addDays(1), 10}}, QStringLiteral("7")},
        {"a rate that is no whole percent", {{QDate(), 8.5}}, QStringLiteral("8.5")},
    };
    for (const Case& c : cases) {
        // Each case rewrites the rates before a new station is opened.
        VatRateStore::write(t.db(), c.rates);
        JobStation s(t);
        s.prompter.type(QStringLiteral("000001"));
        s.job.add();
        EXPECT_EQ(s.job.text(RepairJob::Field::Tax), c.shown) << c.name;
        s.job.setText(RepairJob::Field::CustName, QStringLiteral("สมชาย"));
        ASSERT_TRUE(s.job.save()) << c.name;
        EXPECT_EQ(ServiceShop::field(t.db(), s.job.currentNumber(), "TAX").toDouble(),
                  c.shown.toDouble())
            << c.name;
        // Read back, the job shows the rate it was saved with.
        EXPECT_EQ(s.job.text(RepairJob::Field::Tax), c.shown) << c.name;
    }
}

// A window open since before a rate row was added starts its next job at the new rate.
TEST(RepairJob, ANewJobTakesARateAddedSinceTheWindowOpened) {
    // The rate rows are written after the station opened, yet add() still proposes the new 10.
    TestDatabase t;
    ServiceShop::setting(t.db(), "F_PER1", QStringLiteral("1"));
    JobStation s(t);
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate::currentDate().addDays(-1), 10}});
    s.prompter.type(QStringLiteral("000001"));
    s.job.add();
    EXPECT_EQ(s.job.text(RepairJob::Field::Tax), QStringLiteral("10"));
    s.job.setText(RepairJob::Field::CustName, QStringLiteral("สมชาย"));
    ASSERT_TRUE(s.job.save());
    EXPECT_EQ(ServiceShop::field(t.db(), s.job.currentNumber(), "TAX").toDouble(), 10);
}

} // namespace

namespace {

// The tax system and rates are read at add() time, and the taken-in date picks the rate. 20 days
// back falls before the row from 10 days back and gets 7, today gets 10, and a rate typed by hand
// is kept when the date changes.
TEST(RepairJob, ANewJobTakesTheTaxSystemSavedMeanwhileAndTheRateOfItsDate) {
    TestDatabase t;
    const QDate today = QDate::currentDate();
    VatRateStore::write(t.db(), {{QDate(), 7}, {today.addDays(-10), 10}});
    JobStation s(t);
    // Flat-rate tax: no tax is proposed.
    s.job.add();
    EXPECT_EQ(s.job.text(RepairJob::Field::Tax), QStringLiteral("0"));
    // Cancelled so the next add() starts over under the changed setting.
    s.job.cancel();
    // Value-added tax chosen in the settings while this window was open.
    ServiceShop::setting(t.db(), "F_PER1", QStringLiteral("1"));
    s.job.add();
    EXPECT_EQ(s.job.text(RepairJob::Field::Tax), QStringLiteral("10"));
    struct Step {
        const char* name;
        QDate takenIn;
        const char* typedTax; // typed over the proposed rate first, or nullptr
        const char* tax;
    };
    const Step steps[] = {
        {"taken in before the new rate", today.addDays(-20), nullptr, "7"},
        {"and back to today", today, nullptr, "10"},
        {"a rate typed over stays", today.addDays(-20), "5", "5"},
    };
    for (const Step& step : steps) {
        // Each step runs on the same job and carries on from the one before.
        SCOPED_TRACE(step.name);
        if (step.typedTax)
            s.job.setText(RepairJob::Field::Tax, QString::fromLatin1(step.typedTax));
        s.job.setText(RepairJob::Field::TakenIn, ThaiDateText(step.takenIn));
        EXPECT_EQ(s.job.text(RepairJob::Field::Tax), QString::fromLatin1(step.tax));
    }
}

} // namespace
