// The repair program's reports computed on the store, and a few of their printed forms.
#include "layoutoverlap.h"
#include "reportrows.h"
#include "servicefixture.h"

#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/reorderpoint.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/service/jobreports.h"
#include "shopcore/service/servicecharges.h"
#include "shopcore/service/servicehistory.h"

#include <gtest/gtest.h>

namespace {

using JobReport::Kind;

// One job row; the defaults stand for a job taken in with nothing else set: the blank date entry
// as return date, process 0, no technician and no commission.
struct Job {
    const char* number;
    const char* takenIn;
    const char* handedBack = "  /  /    ";
    int process = 0;
    double total = 0;
    const char* customer = "ลูกค้า";
    const char* technician = "";
    double percent = 0;
    const char* type = "ทีวี";
};

// Brand, model, location and evaluation date are the same for every job; the serial is "SN-" plus
// the number, and FOR_MAKER is total × percent / 100, e.g. 1000 × 10 / 100 = 100.
void job(const QSqlDatabase& db, const Job& j) {
    Records::insert(
        db, QStringLiteral("Service"),
        {{QStringLiteral("SERV_NO"), QString::fromUtf8(j.number)},
         {QStringLiteral("SERV_DATE"), QString::fromUtf8(j.takenIn)},
         {QStringLiteral("RECV_DATE"), QString::fromUtf8(j.handedBack)},
         {QStringLiteral("EVAL_DATE"), QStringLiteral("05/02/2567")},
         {QStringLiteral("CUST_NAME"), QString::fromUtf8(j.customer)},
         {QStringLiteral("TYPE"), QString::fromUtf8(j.type)},
         {QStringLiteral("BRAND"), QStringLiteral("Sony")},
         {QStringLiteral("MODEL"), QStringLiteral("KD-55")},
         {QStringLiteral("SER_NO1"), QStringLiteral("SN-") + QString::fromUtf8(j.number)},
         {QStringLiteral("LOCATE"), QStringLiteral("บางนา")},
         {QStringLiteral("MAKER_NAME"), QString::fromUtf8(j.technician)},
         {QStringLiteral("MAKER_PERC"), j.percent},
         {QStringLiteral("FOR_MAKER"), j.total * j.percent / 100},
         {QStringLiteral("TOTAL"), j.total},
         {QStringLiteral("PROCESS"), j.process}},
        "test");
}

// Builds report parameters from two dates, the option choices keyed by name and the picked name.
ReportParameters period(const char* from, const char* to, QMap<QString, int> choices = {},
                        const QString& pick = {}) {
    ReportParameters p;
    p.from = QString::fromLatin1(from);
    p.to = QString::fromLatin1(to);
    p.choices = choices;
    p.pick = pick;
    return p;
}

// Collects one field from each result row in row order; a missing field gives an empty string.
QStringList column(const ReportResult& r, const char* field) {
    QStringList out;
    for (const QVariantMap& row : r.rows)
        out << row.value(QString::fromLatin1(field)).toString();
    return out;
}

// Formats a total the way the screens show it, e.g. 1200 as "1,200.00" and 50.5 as "50.50".
QString amount(const ReportResult& r, const QString& total) {
    return ReportPeriod::FormatAmount(r.total(total), QStringLiteral("##,###,##0.00"));
}

// Texts of every laid-out item with the given name, in the order itemsNamed returns them.
QStringList printed(const LaidOutReport& out, const char* name) {
    QStringList texts;
    for (const PageItem* i : out.itemsNamed(QString::fromLatin1(name)))
        texts << i->text;
    return texts;
}

class JobReports : public ::testing::Test {
protected:
    // Jobs 1 and 5 are handed back (process 2), 2 and 4 in repair (0), 3 finished (1); only job 2
    // is of another type, and job 4 has no customer.
    void SetUp() override {
        // Taken in on the last day of January, handed back in February.
        job(t.db(), {"SERV1000001", "31/01/2567", "02/02/2567", 2, 1000, "นายก", "ช่างเอ", 10});
        job(t.db(),
            {"SERV1000002", "15/01/2567", "  /  /    ", 0, 200, "นายข", "ช่างบี", 20, "พัดลม"});
        job(t.db(), {"SERV1000003", "01/02/2567", "  /  /    ", 1, 300, "นายก", "ช่างเอ", 10});
        job(t.db(), {"SERV1000004", "10/02/2567", "  /  /    ", 0, 50.5, "", "ช่างเอ", 10});
        // The year before: the day and month alone would put it inside January.
        job(t.db(), {"SERV1000005", "20/01/2566", "25/01/2566", 2, 9999, "นายค", "ช่างซี", 5});
    }
    // Category defaults to '2', whose description ends with the serial.
    std::optional<ReportResult> run(Kind kind, const ReportParameters& p, QChar category = '2') {
        return JobReportRules(kind, category).compute(t.db(), p, nullptr);
    }
    TestDatabase t;
};

// Rows come in descending job number, not date: the range over the year's end lists SERV1000005
// first though it was taken in a year earlier.
TEST_F(JobReports, SelectionsNewestFirstWithTheirTotals) {
    using namespace JobReport;
    // Each case gives the listed job numbers and the formatted total, e.g. January by the date
    // taken in holds jobs 2 and 1, 200 + 1000 = 1,200.00, and February jobs 4 and 3, 300 + 50.5 =
    // 350.50.
    const struct {
        const char* name;
        Kind kind;
        ReportParameters parameters;
        QStringList listed;
        const char* total;
    } cases[] = {
        {"income of January by the date taken in",
         Kind::Income,
         period("01/01/2567", "31/01/2567", {{DateBy, 0}}),
         {"SERV1000002", "SERV1000001"},
         "1,200.00"},
        {"income of February by the date taken in",
         Kind::Income,
         period("01/02/2567", "29/02/2567", {{DateBy, 0}}),
         {"SERV1000004", "SERV1000003"},
         "350.50"},
        {"income of January by the return date",
         Kind::Income,
         period("01/01/2567", "31/01/2567", {{DateBy, 1}}),
         {},
         "0.00"},
        {"income of February by the return date",
         Kind::Income,
         period("01/02/2567", "29/02/2567", {{DateBy, 1}}),
         {"SERV1000001"},
         "1,000.00"},
        {"a range over the year's end",
         Kind::Income,
         period("20/01/2566", "31/01/2567"),
         {"SERV1000005", "SERV1000002", "SERV1000001"},
         "11,199.00"},
        {"progress, every state",
         Kind::Progress,
         period("01/01/2567", "29/02/2567", {{State, 3}}),
         {"SERV1000004", "SERV1000003", "SERV1000002", "SERV1000001"},
         "1,550.50"},
        {"progress, in repair",
         Kind::Progress,
         period("01/01/2567", "29/02/2567", {{State, 0}}),
         {"SERV1000004", "SERV1000002"},
         "250.50"},
        {"progress, finished",
         Kind::Progress,
         period("01/01/2567", "29/02/2567", {{State, 1}}),
         {"SERV1000003"},
         "300.00"},
        {"progress, handed back",
         Kind::Progress,
         period("01/01/2567", "29/02/2567", {{State, 2}}),
         {"SERV1000001"},
         "1,000.00"},
        {"not handed back: finished, any date", Kind::NotHandedBack, {}, {"SERV1000003"}, "300.00"},
        {"every customer",
         Kind::ByCustomer,
         period("01/01/2567", "29/02/2567"),
         {"SERV1000004", "SERV1000003", "SERV1000002", "SERV1000001"},
         "1,550.50"},
        {"one customer",
         Kind::ByCustomer,
         period("01/01/2567", "29/02/2567", {{Show, 1}}, QStringLiteral("นายก")),
         {"SERV1000003", "SERV1000001"},
         "1,300.00"},
        {"one item type",
         Kind::ByItemType,
         period("01/01/2567", "29/02/2567", {{Show, 1}}, QStringLiteral("พัดลม")),
         {"SERV1000002"},
         "200.00"},
        {"every technician: finished and handed back only",
         Kind::ByTechnician,
         period("01/01/2567", "29/02/2567"),
         {"SERV1000003", "SERV1000001"},
         "1,300.00"},
        {"one technician: jobs still in repair too",
         Kind::ByTechnician,
         period("01/01/2567", "29/02/2567", {{Show, 1}}, QStringLiteral("ช่างเอ")),
         {"SERV1000004", "SERV1000003", "SERV1000001"},
         "1,350.50"},
    };
    // By return date January finds nothing, job 1 having come back in February; the year-end range
    // sums jobs 5, 2 and 1, 9999 + 200 + 1000 = 11,199.00, and with no DateBy choice it goes by
    // the date taken in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // States: 0 in repair gives jobs 4 and 2, 50.5 + 200 = 250.50; 1 finished, job 3; 2 handed
        // back, job 1; 3 all four, 1,550.50. Not handed back takes only process 1, with no dates.
        const auto r = run(c.kind, c.parameters);
        ASSERT_TRUE(r);
        // Every technician lists only jobs 3 and 1, 300 + 1000; picking ช่างเอ adds job 4, still
        // in repair, for 1,350.50.
        EXPECT_EQ(column(*r, "SERV_NO"), c.listed);
        EXPECT_EQ(amount(*r, Total), QString::fromLatin1(c.total));
    }
}

TEST_F(JobReports, NameListsAndTheTechniciansShare) {
    using namespace JobReport;
    const auto customers = run(Kind::ByCustomer, period("01/01/2567", "29/02/2567"));
    ASSERT_TRUE(customers);
    EXPECT_EQ(customers->texts.value(Names).toStringList(),
              QStringList({QStringLiteral("นายข"), QStringLiteral("นายก")}))
        << "descending, each once, no empty name";
    // The list of technicians names every job of the period, in repair or not.
    const auto technicians = run(Kind::ByTechnician, period("01/01/2567", "29/02/2567"));
    ASSERT_TRUE(technicians);
    EXPECT_EQ(technicians->texts.value(Names).toStringList(),
              QStringList({QStringLiteral("ช่างเอ"), QStringLiteral("ช่างบี")}));
    // Commission over all technicians counts jobs 1 and 3 only: 100 + 30 = 130.
    EXPECT_EQ(amount(*technicians, ForMaker), QStringLiteral("130.00"));
    const auto one = run(Kind::ByTechnician,
                         period("01/01/2567", "29/02/2567", {{Show, 1}}, QStringLiteral("ช่างเอ")));
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->texts.contains(Names)) << "a run for one name offers no names";
    // For ช่างเอ alone job 4's 50.5 × 10 / 100 = 5.05 joins: 135.05.
    EXPECT_EQ(amount(*one, ForMaker), QStringLiteral("135.05"));
    // rows[0] is job 4, the highest number, and keeps ช่างเอ's 10 percent.
    EXPECT_EQ(one->rows[0].value(QStringLiteral("MAKER_PERC")).toDouble(), 10);
}

TEST_F(JobReports, TheDescriptionFollowsTheKindOfShop) {
    // Category '2' ends the description with the serial, '1' with the location; only job 3 is not
    // handed back, so it is rows[0] in both.
    const auto others = run(Kind::NotHandedBack, {}, '2');
    const auto callOuts = run(Kind::NotHandedBack, {}, '1');
    ASSERT_TRUE(others && callOuts);
    EXPECT_EQ(others->rows[0].value(QStringLiteral("DESCRIPTION")).toString(),
              QStringLiteral("ทีวี / Sony / KD-55 / SN-SERV1000003"));
    EXPECT_EQ(callOuts->rows[0].value(QStringLiteral("DESCRIPTION")).toString(),
              QStringLiteral("ทีวี / Sony / KD-55 / บางนา"));
    EXPECT_EQ(JobReport::DescriptionCaption('0'), QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / เลขทะเบียน"));
    EXPECT_EQ(JobReport::DescriptionCaption('1'), QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / สถานที่"));
    EXPECT_EQ(JobReport::Title(Kind::NotHandedBack, '0'), QStringLiteral("รายงานลูกค้ายังไม่มารับ"));
    EXPECT_EQ(JobReport::Title(Kind::ByItemType, '1'), QStringLiteral("รายงานประเภทสินค้าที่แจ้งซ่อม"));
    EXPECT_EQ(JobReport::FromCaption('0'), QStringLiteral("วันที่รับรถตั้งแต่"));
    EXPECT_EQ(JobReport::RowMessage({{QStringLiteral("SERV_NO"), QStringLiteral("SERV1000003")}}),
              QStringLiteral("หมายเลขใบรับเครื่อง = SERV1000003"));
}

// Category '1' with ช่างเอ picked: the printout holds the same three jobs as the screen, with
// commission 5.05, 30.00 and 100.00.
TEST_F(JobReports, ThePrintedTechnicianReport) {
    using namespace JobReport;
    const ReportParameters p =
        period("01/01/2567", "29/02/2567", {{Show, 1}}, QStringLiteral("ช่างเอ"));
    const auto r = run(Kind::ByTechnician, p, '1');
    ASSERT_TRUE(r);
    const LaidOutReport out = layoutReport(JobReportPrint(Kind::ByTechnician, '1', p, *r));
    // The three rows fit on a single page.
    ASSERT_EQ(out.pages.size(), 1);
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("รายงานผลงานช่าง"));
    EXPECT_EQ(page.text(QStringLiteral("col.SERV_DATE")), QStringLiteral("ว.ด.ป.รับแจ้ง"));
    EXPECT_EQ(page.text(QStringLiteral("col.RECV_DATE")), QStringLiteral("ว.ด.ป.ส่งงาน"));
    EXPECT_EQ(page.text(QStringLiteral("col.MAKER_PERC")), QStringLiteral("อัตรา % ช่าง"));
    EXPECT_EQ(printed(out, "cell.SERV_NO"),
              QStringList({"SERV1000004", "SERV1000003", "SERV1000001"}));
    EXPECT_EQ(printed(out, "cell.FOR_MAKER"), QStringList({"5.05", "30.00", "100.00"}));
    EXPECT_EQ(printed(out, "cell.PROCESS"), QStringList({"0", "1", "2"}));
    // Jobs not handed back print no return date, not the blank of the date entry "  /  /".
    QStringList handedBack = printed(out, "cell.RECV_DATE");
    // Blank return dates print as empty cells, removed here so only job 1's date is compared.
    handedBack.removeAll(QString());
    EXPECT_EQ(handedBack, QStringList{"02/02/2567"});
    EXPECT_EQ(page.text(QStringLiteral("summary.0.caption")), QStringLiteral("รวมเงิน"));
    EXPECT_EQ(page.text(QStringLiteral("summary.0.TOTAL")), QStringLiteral("1,350.50"));
    EXPECT_EQ(page.text(QStringLiteral("summary.0.FOR_MAKER")), QStringLiteral("135.05"));
    EXPECT_EQ(page.text(QStringLiteral("summary.1.caption")), JobReport::Legend);
    EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า 1"));
}

// Category '0' on the not-handed-back list prints the evaluation date and no return-date column at
// all.
TEST_F(JobReports, ThePrintedListOfJobsNotHandedBack) {
    const auto r = run(Kind::NotHandedBack, {}, '0');
    ASSERT_TRUE(r);
    const LaidOutReport out = layoutReport(JobReportPrint(Kind::NotHandedBack, '0', {}, *r));
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("รายงานลูกค้ายังไม่มารับ"));
    EXPECT_EQ(page.text(QStringLiteral("col.DESCRIPTION")),
              QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / เลขทะเบียน"));
    EXPECT_EQ(printed(out, "cell.EVAL_DATE"), QStringList{"05/02/2567"});
    EXPECT_TRUE(out.itemsNamed(QStringLiteral("cell.RECV_DATE")).isEmpty());
    EXPECT_EQ(page.text(QStringLiteral("summary.0.TOTAL")), QStringLiteral("300.00"));
}

// Lines of March: 0102, 01, 0201, P0100, an empty code and one with no code; 0100 belongs to an
// April job.
TEST(ServiceChargesRules, OnlyLinesOfTheChosenPrefixInTheJobsOfThePeriod) {
    TestDatabase t;
    job(t.db(), {"SERV1000001", "10/03/2567"});
    job(t.db(), {"SERV1000002", "10/04/2567"});
    const auto line = [&](const char* jobNo, const char* code, double price) {
        ServiceShop::line(t.db(), QString::fromLatin1(jobNo), QString::fromLatin1(code), 1, price,
                          0);
    };
    line("SERV1000001", "0102", 150);
    line("SERV1000001", "01", 100);
    line("SERV1000001", "0201", 80);
    line("SERV1000001", "P0100", 999);
    line("SERV1000001", "", 55);
    line("SERV1000002", "0100", 70); // a job of April
    // A line without any code at all.
    Records::insert(t.db(), QStringLiteral("Service1"),
                    {{QStringLiteral("SERV_NO"), QStringLiteral("SERV1000001")},
                     {QStringLiteral("QTY"), 1.0},
                     {QStringLiteral("SUM"), 33.0}},
                    "test");
    const struct {
        int prefix;
        QStringList codes;
        const char* total;
    } cases[] = {
        {1, {"01", "0102"}, "250.00"},
        {2, {"0201"}, "80.00"},
        {0, {}, "0.00"},
    };
    // Prefix 1 takes codes beginning 01, listed 01 before 0102, 100 + 150 = 250; P0100 is left out
    // though it holds 01, and the April 0100 falls outside the period. Choice 0 finds no line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const ReportParameters p =
            period("01/03/2567", "31/03/2567", {{ServiceCharges::Prefix, c.prefix}});
        const auto r = ServiceChargesRules().compute(t.db(), p, nullptr);
        ASSERT_TRUE(r);
        EXPECT_EQ(column(*r, "SPR_NO"), c.codes);
        EXPECT_EQ(amount(*r, ServiceCharges::Total), QString::fromLatin1(c.total));
    }
    const ReportParameters p = period("01/03/2567", "31/03/2567", {{ServiceCharges::Prefix, 1}});
    const auto r = ServiceChargesRules().compute(t.db(), p, nullptr);
    // The printout numbers its rows from 1 and prints each line's job date.
    const LaidOutReport out = layoutReport(ServiceChargesReport(p, *r));
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("รายงานค่าตรวจซ่อม / บริการ"));
    EXPECT_EQ(page.text(QStringLiteral("col.DESCRIP")), QStringLiteral("ค่าตรวจซ่อม /  บริการ"));
    EXPECT_EQ(printed(out, "cell.number"), QStringList({"1", "2"}));
    EXPECT_EQ(printed(out, "cell.SERV_DATE"), QStringList({"10/03/2567", "10/03/2567"}));
    EXPECT_EQ(page.text(QStringLiteral("summary.0.caption")), QStringLiteral("รวม"));
    EXPECT_EQ(page.text(QStringLiteral("summary.0.SUM")), QStringLiteral("250.00"));
}

// Only lines whose last argument is 1 reduce what is available: A has 10 − 4 − 2 = 4, below 5. C
// stays off the list, so neither of its lines counts, or 10 − 9 = 1 would fall under 5.
TEST(PartsReorderPoint, WithdrawalsNotYetPostedCountAgainstWhatIsAvailable) {
    TestDatabase t;
    const auto product = [&](const char* code, double total, double minimum) {
        Records::insert(t.db(), QStringLiteral("Product"),
                        {{QStringLiteral("PRO_NO"), QString::fromLatin1(code)},
                         {QStringLiteral("PRO_NAME"), QStringLiteral("อะไหล่ ") + code},
                         {QStringLiteral("PRO_TOTAL"), total},
                         {QStringLiteral("PRO_RORDER"), minimum}},
                        "test");
    };
    product("A", 10, 5); // withdrawals of 6 not posted: 4 available, below 5
    product("B", 10, 5); // 5 available: at the minimum, not below
    product("C", 10, 5); // withdrawals already posted (2) do not count again
    product("D", 2, 5);  // no lines at all: 2
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QStringLiteral("A"), 4, 10, 1);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000002"), QStringLiteral("A"), 2, 10, 1);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QStringLiteral("B"), 5, 10, 1);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QStringLiteral("C"), 9, 10, 2);
    ServiceShop::line(t.db(), QStringLiteral("SERV1000001"), QStringLiteral("C"), 9, 10, 0);
    const auto r =
        ReorderPointRules(ReorderPoint::Counting::repairShop()).compute(t.db(), {}, nullptr);
    ASSERT_TRUE(r);
    EXPECT_EQ(column(*r, "PRO_NO"), QStringList({"A", "D"}));
    EXPECT_EQ(r->rows[0].value(QStringLiteral("ON_HAND")).toDouble(), 4);
    const LaidOutReport out = layoutReport(ReorderPointReport(*r));
    EXPECT_EQ(out.pages[0].text(QStringLiteral("col.ON_HAND")), QStringLiteral("จำนวนที่มี"));
    EXPECT_EQ(printed(out, "cell.ON_HAND"), QStringList({"4.00", "2.00"}));
    EXPECT_EQ(printed(out, "cell.PRO_RORDER"), QStringList({"5.00", "5.00"}));

    // The shop's own count leaves the withdrawals alone and lists what is at the minimum too.
    const auto shop = ReorderPointRules().compute(t.db(), {}, nullptr);
    ASSERT_TRUE(shop);
    // Without the repair-shop counting A and B keep 10 each, so only D, with 2 under 5, is listed.
    EXPECT_EQ(column(*shop, "PRO_NO"), QStringList({"D"}));
}

// Every report and history of the repair program with a page and more of full rows: nothing
// overlaps, every text inside its rectangle.
TEST(ServiceReportPrints, NoItemOverlapsOrOverflowsWithAPageOfFullRows) {
    // One layout per report: service charges, 18 job reports and three histories, each filled with
    // rows from ReportRows::fullRows.
    ReportParameters period;
    period.from = QStringLiteral("01/01/2567");
    period.to = QStringLiteral("31/12/2567");
    // The service charges builder captures period by reference; it lives until the loop below
    // ends.
    QList<std::pair<QString, ReportRows::Build>> reports = {
        {QStringLiteral("service charges"),
         [&](const ReportResult& r) { return ServiceChargesReport(period, r); }},
    };
    using K = JobReport::Kind;
    for (K kind :
         {K::Income, K::Progress, K::NotHandedBack, K::ByCustomer, K::ByTechnician, K::ByItemType})
        for (QChar category : {QLatin1Char('0'), QLatin1Char('1'), QLatin1Char('2')})
            reports << std::pair{QStringLiteral("job report %1 %2").arg(int(kind)).arg(category),
                                 ReportRows::Build([=](const ReportResult& r) {
                                     // kind and category are copied into each lambda, so every
                                     // builder keeps its own pair after the loops move on.
                                     return JobReportPrint(kind, category, period, r);
                                 })};
    using H = ServiceHistory::Kind;
    for (H kind : {H::Serial, H::Customer, H::Part})
        reports << std::pair{QStringLiteral("history %1").arg(int(kind)),
                             ReportRows::Build([=](const ReportResult& r) {
                                 // Every history is printed under one long company name as the
                                 // searched text.
                                 return ServiceHistoryReport(
                                     kind, QStringLiteral("บริษัท สยามอุตสาหกรรมการเกษตร จำกัด"), r);
                             })};
    for (const auto& [name, build] : reports) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(LayoutOverlap::problemsOf(layoutReport(build(ReportRows::fullRows(build)))), "");
    }
}

} // namespace
