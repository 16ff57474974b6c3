// The repair and parts-usage histories: exact searches, the list of every entry a page at a
// time, and the printed histories.
#include "servicefixture.h"

#include "shopcore/print/reportlayouter.h"
#include "shopcore/service/servicehistory.h"

#include <gtest/gtest.h>

namespace {

using ServiceHistory::Kind;

// Each job shares one customer code, receive date, status, remark and PROCESS 2, and varies only
// in number, date, customer name, serial and damage. The searches therefore tell jobs apart by
// those fields alone. Only SERV1000003 is given the second damage text.
void job(const QSqlDatabase& db, const char* number, const char* date, const char* customer,
         const char* serial, const char* damage = "เปิดไม่ติด") {
    Records::insert(db, QStringLiteral("Service"),
                    {{QStringLiteral("SERV_NO"), QString::fromUtf8(number)},
                     {QStringLiteral("SERV_DATE"), QString::fromUtf8(date)},
                     {QStringLiteral("CUST_NO"), QStringLiteral("C01")},
                     {QStringLiteral("CUST_NAME"), QString::fromUtf8(customer)},
                     {QStringLiteral("SER_NO1"), QString::fromUtf8(serial)},
                     {QStringLiteral("RECV_DATE"), QStringLiteral("20/03/2567")},
                     {QStringLiteral("STATUS"), QStringLiteral("มีรอยขีดข่วน")},
                     {QStringLiteral("DAMAGE"), QString::fromUtf8(damage)},
                     {QStringLiteral("REM"), QStringLiteral("ลูกค้าประจำ")},
                     {QStringLiteral("PROCESS"), 2}},
                    "test");
}

// Every line is priced at 35 a unit, so SUM is qty times 35; a quantity of 3 stores 105. The fixed
// description is what the printed part history shows after the code in its heading.
void part(const QSqlDatabase& db, const char* jobNo, const char* code, double qty) {
    Records::insert(db, QStringLiteral("Service1"),
                    {{QStringLiteral("SERV_NO"), QString::fromLatin1(jobNo)},
                     {QStringLiteral("SPR_NO"), QString::fromLatin1(code)},
                     {QStringLiteral("DESCRIP"), QStringLiteral("คาปาซิเตอร์")},
                     {QStringLiteral("QTY"), qty},
                     {QStringLiteral("U_NAME"), QStringLiteral("ตัว")},
                     {QStringLiteral("P_PERU"), 35.0},
                     {QStringLiteral("SUM"), qty * 35},
                     {QStringLiteral("STK_POST"), 1}},
                    "test");
}

// Reads one field from each row as text, keeping the row order, so a comparison checks order as
// well as content. A row without the field adds an empty string.
QStringList column(const QList<QVariantMap>& rows, const char* field) {
    QStringList out;
    for (const QVariantMap& row : rows)
        out << row.value(QString::fromLatin1(field)).toString();
    return out;
}

// The five jobs and five lines come in near-pairs: "AB123", "ab123" and "AB1234"; a name with one
// space and with two; "CAP-10", "cap-10" and "CAP-100". A search that ignored case, collapsed
// spaces or matched a prefix would return extra jobs and fail. SERV1000005 has an empty serial.
class Histories : public ::testing::Test {
protected:
    void SetUp() override {
        job(t.db(), "SERV1000001", "01/03/2567", "สมชาย ใจดี", "AB123");
        job(t.db(), "SERV1000002", "05/03/2567", "สมชาย  ใจดี", "ab123");
        job(t.db(), "SERV1000003", "09/03/2567", "สมชาย ใจดี", "AB1234", "จอดับ");
        job(t.db(), "SERV1000004", "12/03/2567", "สมหญิง", "AB123");
        job(t.db(), "SERV1000005", "13/03/2567", "สมหญิง", "");
        part(t.db(), "SERV1000001", "CAP-10", 1);
        part(t.db(), "SERV1000003", "CAP-10", 2);
        part(t.db(), "SERV1000004", "CAP-10", 3);
        part(t.db(), "SERV1000004", "CAP-100", 1);
        part(t.db(), "SERV1000002", "cap-10", 1);
    }
    // The typed text goes in as the report's pick. If compute fails, EXPECT_TRUE records the
    // failure and an empty list comes back, so the caller's comparison fails too.
    QStringList found(Kind kind, const QString& text, const char* field = "SERV_NO") {
        ReportParameters p;
        p.pick = text;
        const auto r = ServiceHistoryRules(kind).compute(t.db(), p, nullptr);
        EXPECT_TRUE(r);
        return r ? column(r->rows, field) : QStringList();
    }
    TestDatabase t;
};

// Each expected list is in job-number order. The case with quote characters must be matched as
// literal text and find no job, and an empty pick must return no rows, not every job.
TEST_F(Histories, ASearchMatchesTheWholeTextAsTyped) {
    const struct {
        const char* name;
        Kind kind;
        QString text;
        QStringList jobs;
    } cases[] = {
        {"the serial as stored",
         Kind::Serial,
         QStringLiteral("AB123"),
         {"SERV1000001", "SERV1000004"}},
        {"another case", Kind::Serial, QStringLiteral("ab123"), {"SERV1000002"}},
        {"a case never stored", Kind::Serial, QStringLiteral("Ab123"), {}},
        {"trailing characters", Kind::Serial, QStringLiteral("AB123 "), {}},
        {"a beginning only", Kind::Serial, QStringLiteral("AB12"), {}},
        {"the customer as spelled",
         Kind::Customer,
         QStringLiteral("สมชาย ใจดี"),
         {"SERV1000001", "SERV1000003"}},
        {"the other spelling", Kind::Customer, QStringLiteral("สมชาย  ใจดี"), {"SERV1000002"}},
        {"a part on three jobs",
         Kind::Part,
         QStringLiteral("CAP-10"),
         {"SERV1000001", "SERV1000003", "SERV1000004"}},
        {"a quote is only a character", Kind::Part, QStringLiteral("CAP' OR '1'='1"), {}},
        {"an empty box looks for nothing", Kind::Serial, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(found(c.kind, c.text), c.jobs);
    }
    // Each use of the part with its own job's date.
    EXPECT_EQ(found(Kind::Part, QStringLiteral("CAP-10"), "SERV_DATE"),
              QStringList({"01/03/2567", "09/03/2567", "12/03/2567"}));
    // The part search repeats a line for each job that used it, with that line's own quantity;
    // SERV1000002 is left out because its line is "cap-10".
    EXPECT_EQ(found(Kind::Part, QStringLiteral("CAP-10"), "QTY"), QStringList({"1", "2", "3"}));
}

// Walks each list two rows at a time. The first call passes an empty key, and each later call
// passes the previous page's last, until more is false. Five entries come back as 2, 2 and 1 rows,
// so three pages. The serial list includes the job with the empty serial. In the part list the
// first page ends between two "CAP-10" rows from different jobs. A key holding only the code would
// skip or repeat the third one, and the list check would catch that. Upper case sorts before
// "cap-10".
TEST_F(Histories, TheListOfEveryEntryAPageAtATime) {
    for (const Kind kind : {Kind::Serial, Kind::Part}) {
        SCOPED_TRACE(int(kind));
        QList<QVariantMap> all;
        ServiceHistory::ListPage page = ServiceHistory::List(t.db(), kind, {}, 2);
        int pages = 1;
        all += page.rows;
        while (page.more) {
            page = ServiceHistory::List(t.db(), kind, page.last, 2);
            all += page.rows;
            ++pages;
        }
        if (kind == Kind::Serial) {
            EXPECT_EQ(column(all, "SERV_NO"),
                      QStringList({"SERV1000001", "SERV1000002", "SERV1000003", "SERV1000004",
                                   "SERV1000005"}));
            EXPECT_EQ(pages, 3);
        } else {
            EXPECT_EQ(column(all, "SPR_NO"),
                      QStringList({"CAP-10", "CAP-10", "CAP-10", "CAP-100", "cap-10"}));
            EXPECT_EQ(pages, 3);
        }
    }
}

// Serial "AB123" finds jobs 1 and 4. Both carry the default damage text, so the page has two
// damage cells and two receive-date cells.
TEST_F(Histories, ThePrintedHistories) {
    ReportParameters p;
    p.pick = QStringLiteral("AB123");
    const auto serial = ServiceHistoryRules(Kind::Serial).compute(t.db(), p, nullptr);
    ASSERT_TRUE(serial);
    const LaidOutReport jobs = layoutReport(ServiceHistoryReport(Kind::Serial, p.pick, *serial));
    const LaidOutPage& page = jobs.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("ประวัติการซ่อม ของ : AB123"));
    QStringList damages;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.DAMAGE")))
        damages << i->text;
    EXPECT_EQ(damages, QStringList({"เปิดไม่ติด", "เปิดไม่ติด"}));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("cell.RECV_DATE")).size(), 2);

    // The heading of the part history appends the line's description after two spaces.
    p.pick = QStringLiteral("CAP-10");
    const auto parts = ServiceHistoryRules(Kind::Part).compute(t.db(), p, nullptr);
    ASSERT_TRUE(parts);
    const LaidOutReport used = layoutReport(ServiceHistoryReport(Kind::Part, p.pick, *parts));
    EXPECT_EQ(used.pages[0].text(QStringLiteral("heading.0")),
              QStringLiteral("ประวัติการใช้อะไหล่ : CAP-10  คาปาซิเตอร์"));
    QStringList dates;
    for (const PageItem* i : used.pages[0].itemsNamed(QStringLiteral("cell.SERV_DATE")))
        dates << i->text;
    EXPECT_EQ(dates, QStringList({"01/03/2567", "09/03/2567", "12/03/2567"}));
}

} // namespace
