// The customer record the till, the rental counter and the repair screens read.
#include "testdatabase.h"

#include "shopcore/foundation/records.h"
#include "shopcore/registers/customerrecord.h"

#include <gtest/gtest.h>

namespace {

// Tests that CustomerStore reads a stored customer back field by field by its code, picks one
// record when a name is shared, and lists every customer. The customer helper writes one row into
// the Customer table through Records::insert. It starts from any extra columns passed in, then
// sets CUST_NO and CUST_NAME over them, so those two always come from the arguments. The test then
// reads the rows back by code, by name and all together, and checks which record each lookup
// returns and in what order.
void customer(const TestDatabase& t, const char* code, const QString& name,
              const QVariantMap& more = {}) {
    QVariantMap row = more;
    row.insert(QStringLiteral("CUST_NO"), QString::fromLatin1(code));
    row.insert(QStringLiteral("CUST_NAME"), name);
    Records::insert(t.db(), QStringLiteral("Customer"), row, "test");
}

TEST(CustomerStore, ReadsTheWholeRecordByCodeByNameAndAll) {
    TestDatabase t;
    // C02 is inserted before C01, and both have the same name, so the later checks show that order
    // comes from the code and not from the order of insertion.
    customer(t, "C02", QStringLiteral("ร้านสมใจ"),
             {{QStringLiteral("CUST_ADD1"), QStringLiteral("1 ถนนสุขุมวิท")},
              {QStringLiteral("CUST_ADD2"), QStringLiteral("คลองเตย")},
              {QStringLiteral("CUST_ADD3"), QStringLiteral("แขวงสาม")},
              {QStringLiteral("CUST_ADD4"), QStringLiteral("กรุงเทพฯ")},
              {QStringLiteral("CUST_ZIP"), QStringLiteral("10110")},
              {QStringLiteral("CUST_TEL"), QStringLiteral("021234567")},
              {QStringLiteral("CUST_FAX"), QStringLiteral("027654321")},
              {QStringLiteral("CUST_GROUP"), QStringLiteral("A")},
              {QStringLiteral("CUST_CRE"), QStringLiteral("30 ว.")},
              {QStringLiteral("CUST_CARD"), QStringLiteral("0105551234567")},
              {QStringLiteral("CUST_BRANCH"), QStringLiteral("01 ")}});
    customer(t, "C01", QStringLiteral("ร้านสมใจ"));
    customer(t, "C03", QStringLiteral("บ้านสวน"));

    const auto c = CustomerStore::byCode(t.db(), QStringLiteral("C02"));
    ASSERT_TRUE(c);
    const QStringList read = {c->code,       c->name,  c->address1, c->address2, c->address3,
                              c->province,   c->zip,   c->tel,      c->fax,      c->grade,
                              c->creditTerm, c->taxId, c->branch};
    // The branch was written as "01 " with a trailing blank and is expected back as "01", so the
    // reader trims it. CUST_ADD4 comes back as province and CUST_GROUP as grade.
    EXPECT_EQ(read,
              (QStringList{"C02", "ร้านสมใจ", "1 ถนนสุขุมวิท", "คลองเตย", "แขวงสาม", "กรุงเทพฯ", "10110",
                           "021234567", "027654321", "A", "30 ว.", "0105551234567", "01"}));
    // An unknown code and an empty code both give an empty result, not a default record.
    EXPECT_FALSE(CustomerStore::byCode(t.db(), QStringLiteral("C99")));
    EXPECT_FALSE(CustomerStore::byCode(t.db(), QString()));

    // Two of the same name: the lower code.
    const auto byName = CustomerStore::byName(t.db(), QStringLiteral("ร้านสมใจ"));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->code, QStringLiteral("C01"));
    // A name must match in full: the leading part shared by both stored names finds nothing.
    EXPECT_FALSE(CustomerStore::byName(t.db(), QStringLiteral("ร้าน")));

    QStringList codes;
    for (const CustomerRecord& each : CustomerStore::all(t.db()))
        codes << each.code;
    // all() orders by code: C01, C02, C03, even though C02 was stored first.
    EXPECT_EQ(codes, (QStringList{"C01", "C02", "C03"}));
}

} // namespace
