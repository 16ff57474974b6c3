// Every printed report of the repair program laid out from what its own rules read from a store
// whose jobs went through the job screen and the parts withdrawal, with the longest names a
// shop types: nothing overlaps, every text stays inside its box, every figure prints as the
// screen shows it.
#include "longthaitexts.h"
#include "reportprintcheck.h"
#include "servicefixture.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/reports/screens/productreportwindows.h"
#include "shopcore/service/screens/servicereportwindows.h"
#include "shopcore/service/servicehistory.h"

#include <gtest/gtest.h>

namespace {

// The ASSERTs inside the filling loops end the test at the first refused save, start or lookup, so
// no report is laid out on a half-filled store.
TEST(ServicePrintsFromAStore, EveryRepairReportPrintsCleanFromAStoreFilledThroughItsScreens) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    ServiceShop::setting(db, "F_PER1", QStringLiteral("1"));
    ServiceShop::technician(db, QStringLiteral("T1"), LongThai::PersonName, 12.5);
    ServiceShop::technician(db, QStringLiteral("T2"),
                            LongThai::PersonName + QStringLiteral(" ที่สอง"), 10);
    // With the i % 3 split below, the 36 jobs fall into three groups of 12: left in repair,
    // finished, and finished then handed back.
    const int jobs = 36;
    for (int i = 0; i < jobs; ++i) {
        // n is the index padded to three digits, e.g. i = 7 gives "007", which keeps every
        // customer, part, charge and serial code distinct.
        const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
        // Names are cut with left: a customer's to 80 characters, and a part's to 41 plus a space
        // and the three digits, 45 in all, so the part's number survives the 45 characters a
        // withdrawn line keeps.
        ServiceShop::customer(db, QStringLiteral("C") + n,
                              (LongThai::CompanyName + QLatin1Char(' ') + n).left(80));
        // A withdrawn line keeps 45 characters of the name.
        ServiceShop::product(db, QStringLiteral("P") + n,
                             (LongThai::ProductName.left(41) + QLatin1Char(' ') + n), 100,
                             1234.5 + i * 0.25);
        // Service charges are the codes beginning with "0".
        ServiceShop::product(db, QStringLiteral("00") + n,
                             QStringLiteral("ค่าบริการตรวจเช็คและเปลี่ยนอะไหล่นอกสถาน %1").arg(n), 0,
                             450.75);
    }

    // Every job is taken in, its part withdrawn; two in three are finished, one in three also
    // handed back.
    JobStation s(t);
    for (int i = 0; i < jobs; ++i) {
        const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
        s.job.add();
        s.job.setText(RepairJob::Field::CustNo, QStringLiteral("C") + n);
        s.job.customerCodeEntered();
        // The type cycles through four values, e.g. job 5 gets suffix 1, so the item-type report
        // has several jobs under each type.
        s.job.setText(RepairJob::Field::Type, QStringLiteral("เครื่องซักผ้าฝาหน้าอัตโนมัติ %1").arg(i % 4));
        s.job.setText(RepairJob::Field::Serial, QStringLiteral("WM-2024-%1-ABCDEFGHIJ").arg(n));
        s.job.setText(RepairJob::Field::Fault, LongThai::ProductName);
        // Only the first save has an answer queued on the prompter; the later saves run with
        // nothing queued.
        if (i == 0)
            s.prompter.type(QStringLiteral("000001"));
        ASSERT_TRUE(s.job.save()) << s.prompter.texts().join(QLatin1Char('|')).toStdString();
        const QString job = s.job.currentNumber();
        {
            // The withdrawal desk gets its own connection and prompter, and the block releases
            // both before the job screen goes on with the same job.
            auto connection = t.connect(QStringLiteral("withdrawal"));
            ScriptedPrompter prompter;
            PartsWithdrawal desk(*connection, prompter);
            desk.open(job);
            ASSERT_TRUE(desk.start());
            // Each job withdraws three of its part and three of its service charge, so every job
            // has lines under a part code and under a code beginning with "00".
            for (const QString& code : {QStringLiteral("P") + n, QStringLiteral("00") + n}) {
                desk.newLine();
                desk.setPanelText(PartsWithdrawal::PanelField::Code, code);
                ASSERT_TRUE(desk.lookUp());
                desk.setPanelText(PartsWithdrawal::PanelField::Quantity, QStringLiteral("3"));
                desk.quantityEntered();
                ASSERT_TRUE(desk.saveLine());
            }
            ASSERT_TRUE(desk.save()) << prompter.texts().join(QLatin1Char('|')).toStdString();
        }
        s.job.followLines();
        // Jobs with i % 3 == 0 stay in repair; the others are finished and saved, and those with i
        // % 3 == 2 are saved again once handed back.
        if (i % 3 == 0)
            continue;
        s.job.finished();
        ASSERT_TRUE(s.job.save());
        if (i % 3 == 2) {
            s.job.handedBack();
            ASSERT_TRUE(s.job.save());
        }
    }

    // The period runs from 31 days before today to tomorrow, so it holds every job taken in during
    // this run.
    const QDate today = QDate::currentDate();
    ReportParameters month;
    month.from = ThaiDateText(today.addDays(-31));
    month.to = ThaiDateText(today.addDays(1));
    month.month = QString::number(today.month()).rightJustified(2, QLatin1Char('0'));
    // The year is written in the Buddhist era, the Gregorian year plus 543, as the shop's date
    // fields are.
    month.year = QString::number(today.year() + 543);
    // Each entry pairs a window's name and configuration with the row count handed to the print
    // check: all 36 jobs for service charges, 0 for reorder, 10 for each job report.
    QList<std::tuple<QString, ReportWindowConfig, int>> windows = {
        {QStringLiteral("service charges"), ServiceChargesWindowConfig(), jobs},
        {QStringLiteral("parts reorder"),
         ReorderPointWindowConfig(ReorderPoint::Counting::repairShop()), 0},
    };
    using K = JobReport::Kind;
    // Six kinds times three categories add 18 job report windows, 20 windows in all.
    for (K kind :
         {K::Income, K::Progress, K::NotHandedBack, K::ByCustomer, K::ByTechnician, K::ByItemType})
        for (QChar category : {QLatin1Char('0'), QLatin1Char('1'), QLatin1Char('2')})
            windows << std::tuple{QStringLiteral("job report %1 %2").arg(int(kind)).arg(category),
                                  JobReportWindowConfig(kind, category), 10};
    for (const auto& [name, config, rows] : windows) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(ReportPrintCheck::problemsOf(name, config, db, month, rows), "");
    }

    // The histories, of a customer, a serial number and a part.
    using H = ServiceHistory::Kind;
    // The customer name is cut to 80 characters exactly as when it was stored, so it matches job
    // 001's customer; the serial and the part are job 001's as well.
    for (const auto& [kind, found] :
         {std::pair{H::Customer, (LongThai::CompanyName + QStringLiteral(" 001")).left(80)},
          std::pair{H::Serial, QStringLiteral("WM-2024-001-ABCDEFGHIJ")},
          std::pair{H::Part, QStringLiteral("P001")}}) {
        SCOPED_TRACE(int(kind));
        ReportParameters p;
        p.pick = found;
        const auto result = ServiceHistoryRules(kind).compute(db, p, nullptr);
        ASSERT_TRUE(result);
        // A non-empty result shows the search found the jobs, so the printout below is laid out on
        // real rows.
        EXPECT_FALSE(result->rows.isEmpty());
        EXPECT_EQ(ReportPrintCheck::printoutFindings(QStringLiteral("history %1").arg(int(kind)),
                                                     ServiceHistoryReport(kind, found, *result),
                                                     *result, {}),
                  QStringList());
    }
}

} // namespace
