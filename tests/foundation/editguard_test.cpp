/*
 * Checks EditGuard's value comparison and its write-if-unchanged flow. A parameterised suite
 * compares value pairs in both orders: nulls of different types, null against empty text or zero,
 * an integer against a double, trailing spaces and byte arrays. The second test runs writes
 * through writeIfUnchanged and reads the row back. A write that throws is undone as a whole. A row
 * still matching its starting values is written. A row that has changed since then is reported as
 * Changed, with its stored values.
 */
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

// One comparison: two values, and whether sameValue should call them equal.
struct SameCase {
    const char* name;
    QVariant a, b;
    bool same;
};

class EditGuardSameValue : public ::testing::TestWithParam<SameCase> {};

TEST_P(EditGuardSameValue, ComparesStoredValuesWhateverTheDriversType) {
    const SameCase& c = GetParam();
    EXPECT_EQ(EditGuard::sameValue(c.a, c.b), c.same);
    // The pair is checked in both orders, so the comparison must be symmetric.
    EXPECT_EQ(EditGuard::sameValue(c.b, c.a), c.same);
}

// Null values typed as text and as a number, so nulls of different types can be compared.
const QVariant NullText{QMetaType(QMetaType::QString)};
const QVariant NullNumber{QMetaType(QMetaType::Double)};

INSTANTIATE_TEST_SUITE_P(
    Values, EditGuardSameValue,
    ::testing::Values(
        SameCase{"both_null", NullText, NullNumber, true},
        SameCase{"null_and_empty_text", NullText, QString(""), false},
        SameCase{"null_and_zero", NullNumber, 0.0, false},
        SameCase{"whole_number_as_integer", qlonglong(12), 12.0, true},
        SameCase{"numbers_differ", 12.75, 12.7, false},
        SameCase{"texts_equal", QStringLiteral("ปากกา"), QStringLiteral("ปากกา"), true},
        SameCase{"trailing_space_counts", QStringLiteral("a "), QStringLiteral("a"), false},
        SameCase{"bytes_differ", QByteArray("\x89PNG1"), QByteArray("\x89PNG2"), false},
        SameCase{"bytes_equal", QByteArray("\x89PNG1"), QByteArray("\x89PNG1"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditGuard, AFailedWriteLeavesNothingWrittenAndTheConnectionUsable) {
    TestDatabase t;
    Records::insert(t.db(), QStringLiteral("Sale"),
                    {{QStringLiteral("SALE_NO"), QStringLiteral("S1")},
                     {QStringLiteral("SALE_NAME"), QStringLiteral("สมชาย")}},
                    "test");
    const QVariantMap atStart{{QStringLiteral("SALE_NAME"), QStringLiteral("สมชาย")}};
    const auto read = [&]() -> std::optional<QVariantMap> {
        return QVariantMap{
            {QStringLiteral("SALE_NAME"),
             scalar(t.db(), QStringLiteral("SELECT sale_name FROM sale"), {}, "test")}};
    };
    const auto update = [&](const QString& name) {
        Records::update(t.db(), QStringLiteral("Sale"), {{QStringLiteral("SALE_NAME"), name}},
                        {{QStringLiteral("SALE_NO"), QStringLiteral("S1")}}, "test");
    };
    // The second update, at 200 characters, throws. The first update has already run and must be
    // undone as well.
    EXPECT_THROW(EditGuard::writeIfUnchanged(t.db(), {QStringLiteral("SALE_NAME")}, atStart, read,
                                             [&] {
                                                 update(QStringLiteral("สมหญิง"));
                                                 update(QString(200, QLatin1Char('x')));
                                             }),
                 StoreError);
    EXPECT_EQ(read()->value(QStringLiteral("SALE_NAME")), QVariant(QStringLiteral("สมชาย")));

    // The row still matches atStart, so the write goes through.
    const EditGuard::Result r =
        EditGuard::writeIfUnchanged(t.db(), {QStringLiteral("SALE_NAME")}, atStart, read,
                                    [&] { update(QStringLiteral("สมหญิง")); });
    EXPECT_EQ(r.outcome, EditGuard::Outcome::Written);
    EXPECT_EQ(read()->value(QStringLiteral("SALE_NAME")), QVariant(QStringLiteral("สมหญิง")));

    // The row now holds the name written above, not atStart's, so the result is Changed and
    // carries the stored name.
    const EditGuard::Result again = EditGuard::writeIfUnchanged(
        t.db(), {QStringLiteral("SALE_NAME")}, atStart, read, [&] { update(QString()); });
    EXPECT_EQ(again.outcome, EditGuard::Outcome::Changed);
    EXPECT_EQ(again.stored.value(QStringLiteral("SALE_NAME")), QVariant(QStringLiteral("สมหญิง")));
}

} // namespace
