/*
 * Checks the customer report end to end on one test database. SetUp inserts four customers, which
 * then go through CustomerSelectionRules for each selection mode, through CustomerPickListRules
 * for the pick lists, and into the label and list layouts. The helpers keep the checks short:
 * customer() writes one row with a fixed padded address, select() packs a mode and its bounds into
 * ReportParameters, and codes() reads CUST_NO back in row order. SetUp runs before each test, so
 * every test starts from the same four rows.
 */
#include "testdatabase.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/customerlist.h"

#include <gtest/gtest.h>

namespace {

// Both address lines carry stray blanks, so the layouts' trimming shows up in the expected texts;
// zip and grade default to empty QStrings.
void customer(const QSqlDatabase& db, const QString& code, const QString& name,
              const QString& province, const QString& zip = {}, const QString& grade = {}) {
    runSql(db,
           QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_add2,"
                          " cust_add4, cust_zip, cust_group) VALUES (:code, :name, :add1,"
                          " :add2, :province, :zip, :grade)"),
           {{QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("add1"), QStringLiteral("12 ถนนสุข ")},
            {QStringLiteral("add2"), QStringLiteral("  ตำบลใน  ")},
            {QStringLiteral("province"), province},
            {QStringLiteral("zip"), zip},
            {QStringLiteral("grade"), grade}},
           "customer");
}

QStringList codes(const ReportResult& r) {
    QStringList out;
    for (const QVariantMap& row : r.rows)
        out << row.value(QStringLiteral("CUST_NO")).toString();
    return out;
}

// The mode goes into choices under CustomerList::Mode; the name and province modes below read
// their one value from to and leave from empty.
ReportParameters select(int mode, const QString& start, const QString& end) {
    ReportParameters p;
    p.choices = {{CustomerList::Mode, mode}};
    p.from = start;
    p.to = end;
    return p;
}

class CustomerListTest : public ::testing::Test {
protected:
    // C0005 and C0010 differ only in a final percent sign against a digit, and C0011 has no zip or
    // grade; these rows drive the wildcard, prefix and blank-value cases.
    void SetUp() override {
        customer(t.db(), QStringLiteral("C0001"), QStringLiteral("สมชาย"),
                 QStringLiteral("  เชียงใหม่  "), QStringLiteral("50000"), QStringLiteral("A"));
        customer(t.db(), QStringLiteral("C0005"), QStringLiteral("กมล 100%"),
                 QStringLiteral("เชียงราย"), QStringLiteral("57000"), QStringLiteral("B"));
        customer(t.db(), QStringLiteral("C0010"), QStringLiteral("กมล 1000"),
                 QStringLiteral("ลำปาง"), {}, QStringLiteral("C"));
        customer(t.db(), QStringLiteral("C0011"), QStringLiteral("ดารา"), QStringLiteral("ลำพูน"));
    }
    // Runs the selection rules and returns the codes as a std::vector, so each check compares them
    // with a V brace list in one EXPECT_EQ.
    std::vector<QString> run(const ReportParameters& p) {
        const auto r = CustomerSelectionRules().compute(t.db(), p, nullptr);
        EXPECT_TRUE(r);
        std::vector<QString> out;
        for (const QString& c : codes(*r))
            out.push_back(c);
        return out;
    }
    TestDatabase t;
};

TEST_F(CustomerListTest, SelectionsByMode) {
    using V = std::vector<QString>;
    // Start C0010 and end C0001 still yield C0001 through C0010 inclusive, and C0011, beyond the
    // upper bound, is left out.
    EXPECT_EQ(run(select(0, QStringLiteral("C0010"), QStringLiteral("C0001"))),
              V({"C0001", "C0005", "C0010"}))
        << "the bounds exchanged";
    EXPECT_EQ(run(select(0, QStringLiteral("C0005"), QStringLiteral("C0005"))), V({"C0005"}));
    // Name order puts กมล 100% before กมล 1000, and both before ดารา and สมชาย.
    EXPECT_EQ(run(select(1, {}, {})), V({"C0005", "C0010", "C0011", "C0001"}))
        << "an empty name selects everyone, by name";
    // Only C0005 matches, so the percent sign is compared as a literal character and not as a LIKE
    // wildcard.
    EXPECT_EQ(run(select(1, {}, QStringLiteral("กมล 100%"))), V({"C0005"}))
        << "a percent sign is a character of the name";
    // A shorter name matches as a prefix, so กมล 100 selects both names that begin with it.
    EXPECT_EQ(run(select(1, {}, QStringLiteral("กมล 100"))), V({"C0005", "C0010"}));
    // Mode 2 compares the province by prefix and picks ลำปาง and ลำพูน.
    EXPECT_EQ(run(select(2, {}, QStringLiteral("ลำ"))), V({"C0010", "C0011"}));
    // Grade bounds C and B are exchanged like the code bounds, which keeps B and C and drops A and
    // C0011's blank grade.
    EXPECT_EQ(run(select(4, QStringLiteral("C"), QStringLiteral("B"))), V({"C0005", "C0010"}));
}

TEST_F(CustomerListTest, PickListsByMode) {
    // The code pick list holds all four customers in code order and carries CUST_NAME for display.
    const auto byCode = CustomerPickListRules().compute(t.db(), select(0, {}, {}), nullptr);
    ASSERT_TRUE(byCode);
    EXPECT_EQ(codes(*byCode), QStringList({"C0001", "C0005", "C0010", "C0011"}));
    EXPECT_EQ(byCode->rows[0].value(QStringLiteral("CUST_NAME")).toString(),
              QStringLiteral("สมชาย"));
    const auto regions = CustomerPickListRules().compute(t.db(), select(3, {}, {}), nullptr);
    ASSERT_TRUE(regions);
    // Mode 3 lists distinct CUST_ADD5 values; no insert here sets that column, so all four
    // customers collapse into one empty row.
    ASSERT_EQ(regions->rows.size(), 1) << "no window writes the region: one empty value";
    EXPECT_EQ(regions->rows[0].value(QStringLiteral("CUST_ADD5")).toString(), QString());
    const auto grades = CustomerPickListRules().compute(t.db(), select(4, {}, {}), nullptr);
    ASSERT_TRUE(grades);
    // Grades A, B and C plus C0011's blank one give four rows, so a blank value is listed as its
    // own entry.
    EXPECT_EQ(grades->rows.size(), 4);
}

TEST_F(CustomerListTest, LabelsTwoAcrossAndTheList) {
    // Codes C0001 to C0010 select three customers, an odd count for two-across labels.
    const auto r = CustomerSelectionRules().compute(
        t.db(), select(0, QStringLiteral("C0001"), QStringLiteral("C0010")), nullptr);
    ASSERT_TRUE(r);
    const LaidOutReport labels = layoutReport(CustomerLabelsReport(*r));
    ASSERT_EQ(labels.pages.size(), 1);
    const LaidOutPage& page = labels.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า 1"));
    // label.C.L names line L of the label in column C, so two items named label.0.0 mean two rows
    // of labels on the page.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.0.0")).size(), 2) << "two rows of labels";
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.0.0"))[0]->text, QStringLiteral("กรุณาส่ง"));
    // Labels fill left, then right: C0001 at the left of row one, C0005 at its right, and C0010 at
    // the left of row two.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.0.1"))[0]->text, QStringLiteral("สมชาย"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.1.1"))[0]->text, QStringLiteral("กมล 100%"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.0.3"))[0]->text, QStringLiteral("ตำบลใน"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.0.4"))[0]->text,
              QStringLiteral("เชียงใหม่  50000"))
        << "the province without its blanks, two blanks, the postcode";
    EXPECT_EQ(page.itemsNamed(QStringLiteral("label.0.1"))[1]->text, QStringLiteral("กมล 1000"));
    const PageItem* left = page.itemsNamed(QStringLiteral("label.0.0"))[0];
    const PageItem* right = page.itemsNamed(QStringLiteral("label.1.0"))[0];
    EXPECT_DOUBLE_EQ(left->rect.top(), right->rect.top());
    EXPECT_GT(right->rect.left(), left->rect.right()) << "side by side";
    EXPECT_TRUE(page.itemsNamed(QStringLiteral("label.1.1"))[1]->text.isEmpty())
        << "an odd count leaves the last right label empty";

    // The list prints the given QDate with its year plus 543, as heading.1 expects.
    const LaidOutPage list = layoutReport(CustomerListReport(*r, QDate(2026, 12, 12))).pages[0];
    EXPECT_EQ(list.text(QStringLiteral("heading.0")), QStringLiteral("รายงานข้อมูลลูกค้า"));
    EXPECT_EQ(list.text(QStringLiteral("heading.1")), QStringLiteral("วันที่ 12/12/2569"));
    // The two address lines are each trimmed and joined with one blank.
    EXPECT_EQ(list.itemsNamed(QStringLiteral("cell.ADDRESS"))[0]->text,
              QStringLiteral("12 ถนนสุข ตำบลใน"));
    EXPECT_EQ(list.itemsNamed(QStringLiteral("cell.PROVINCE_ZIP"))[0]->text,
              QStringLiteral("เชียงใหม่  50000"));
}

} // namespace
