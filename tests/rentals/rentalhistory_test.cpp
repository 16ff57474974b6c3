// A customer's rental history, without widgets.
#include "rentalbuilders.h"
#include "testdatabase.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/rentals/rentalhistory.h"

#include <gtest/gtest.h>

namespace {

using RentalHistory::Order;

// Adds one line of item DVD001, one copy, status "1", on `day` under `bill` for `member` (M001
// unless given). It returns the row's AUTO id, which returnedOn needs to find that same line
// again.
qint64 rentedOn(const TestDatabase& t, const QDate& day, const QString& bill,
                const QString& member = QStringLiteral("M001")) {
    return RentalBuild::line(t.db(), member, QStringLiteral("DVD001"), 1, QStringLiteral("1"), day,
                             bill);
}

// Marks the line with AUTO = `id` as back. It sets the return day, the return number and F_END "2"
// in one update, so a line is either fully returned or left as rented.
void returnedOn(const TestDatabase& t, qint64 id, const QDate& day, const QString& bill) {
    Records::update(t.db(), QStringLiteral("v_rent"),
                    {{QStringLiteral("D_RETURN"), day},
                     {QStringLiteral("R_BILL"), bill},
                     {QStringLiteral("F_END"), QStringLiteral("2")}},
                    {{QStringLiteral("AUTO"), id}}, "test");
}

// Takes one field (V_BILL unless named) from each row in the order given. The expected lists
// therefore check the order of the rows as well as which rows there are.
QStringList bills(const QList<QVariantMap>& rows, const char* field = "V_BILL") {
    QStringList out;
    for (const QVariantMap& row : rows)
        out << row.value(QString::fromLatin1(field)).toString();
    return out;
}

// The period the window starts with, or one whose "from" day was chosen: to the month's end.
QPair<QDate, QDate> monthOf(const QDate& from) {
    return {from, ThaiDateValue(MonthEndText(from.month(), from.year() + 543))};
}

// FindCustomer gives a value that tests false for an unknown or empty number. Memo gives two
// lines: the address, with CUST_ADD3 appended to the builder's address, and the phone with
// CUST_FAX after "Fax :".
TEST(RentalHistory, FindsTheCustomerWithTheAddressMemo) {
    TestDatabase t;
    RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"),
                          QStringLiteral("สมชาย"));
    // Fills the third address line and the fax, so both parts of the memo have something to show.
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_ADD3"), QStringLiteral("กรุงเทพ")},
                     {QStringLiteral("CUST_FAX"), QStringLiteral("022")}},
                    {{QStringLiteral("CUST_NO"), QStringLiteral("M001")}}, "test");
    const auto c = RentalHistory::FindCustomer(t.db(), QStringLiteral("M001"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, QStringLiteral("สมชาย"));
    EXPECT_EQ(RentalHistory::Memo(*c),
              (QStringList{QStringLiteral("ที่อยู่ : 1 ถนนสุขุมวิท คลองเตย กรุงเทพ"),
                           QStringLiteral("Tel. 021234567 Fax : 022")}));
    EXPECT_FALSE(RentalHistory::FindCustomer(t.db(), QStringLiteral("M999")));
    EXPECT_FALSE(RentalHistory::FindCustomer(t.db(), QString()));
}

// Only the rental day is matched against the period. March 1 and March 31 are in March and April 1
// is not. A line rented on February 28 and returned on March 2 belongs to February only. M002's
// line is never listed for M001. With Order::Borrowed the newest rental comes first, so the 31st
// comes before the 1st.
TEST(RentalHistory, ThePeriodAppliesToTheRentalDate) {
    TestDatabase t;
    rentedOn(t, QDate(2024, 3, 1), QStringLiteral("RENT2000001"));
    rentedOn(t, QDate(2024, 3, 31), QStringLiteral("RENT2000002"));
    rentedOn(t, QDate(2024, 4, 1), QStringLiteral("RENT2000003"));
    // Rented before March, returned in it.
    returnedOn(t, rentedOn(t, QDate(2024, 2, 28), QStringLiteral("RENT2000004")), QDate(2024, 3, 2),
               QStringLiteral("RETN2000001"));
    rentedOn(t, QDate(2024, 3, 10), QStringLiteral("RENT2000005"), QStringLiteral("M002"));
    // A fixed today keeps the result from depending on the machine's clock.
    const QDate today(2024, 4, 10);
    struct Case {
        const char* name;
        QPair<QDate, QDate> period;
        QStringList bills;
    } cases[] = {
        {"the whole month",
         monthOf(QDate(2024, 3, 1)),
         {QStringLiteral("RENT2000002"), QStringLiteral("RENT2000001")}},
        {"from the 15th to the month's end",
         monthOf(QDate(2024, 3, 15)),
         {QStringLiteral("RENT2000002")}},
        {"February", monthOf(QDate(2024, 2, 1)), {QStringLiteral("RENT2000004")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bills(RentalHistory::Lines(t.db(), QStringLiteral("M001"), c.period.first,
                                             c.period.second, Order::Borrowed, today)),
                  c.bills);
    }
    EXPECT_EQ(monthOf(QDate(2024, 3, 15)).second, QDate(2024, 3, 31));
}

// Each line is due the day after it is rented. COUNT_DAY is today minus the due day, whether or
// not the line came back. Lines rented on the 18th are due on the 19th, so with today the 20th
// they count 1, the line returned on the 19th included. A line rented today is due on the 21st and
// counts -1.
TEST(RentalHistory, DaysPastDueAreCountedToTodayReturnedOrNot) {
    TestDatabase t;
    const QDate today(2024, 3, 20);
    // Due yesterday (rented the day before): one out, one back.
    rentedOn(t, today.addDays(-2), QStringLiteral("RENT2000001"));
    returnedOn(t, rentedOn(t, today.addDays(-2), QStringLiteral("RENT2000002")), today.addDays(-1),
               QStringLiteral("RETN2000001"));
    // Due tomorrow.
    rentedOn(t, today, QStringLiteral("RENT2000003"));
    // Order::RentalNumber puts the highest bill first: RENT2000003 (due tomorrow), then
    // RENT2000002 (returned), then RENT2000001 (still out).
    const auto rows = RentalHistory::Lines(t.db(), QStringLiteral("M001"), QDate(2024, 3, 1),
                                           QDate(2024, 3, 31), Order::RentalNumber, today);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value(QStringLiteral("COUNT_DAY")).toLongLong(), -1);
    EXPECT_EQ(rows[1].value(QStringLiteral("COUNT_DAY")).toLongLong(), 1);
    EXPECT_EQ(rows[2].value(QStringLiteral("COUNT_DAY")).toLongLong(), 1);
    // The dates come back as dd/MM text in the Thai year, so 19 March 2024 reads 19/03/2567.
    EXPECT_EQ(rows[1].value(QStringLiteral("D_RETURN")).toString(), QStringLiteral("19/03/2567"));
    EXPECT_EQ(rows[1].value(QStringLiteral("D_LIMIT")).toString(), QStringLiteral("19/03/2567"));
    EXPECT_EQ(rows[1].value(QStringLiteral("F_END")).toString(), QStringLiteral("2"));
    EXPECT_EQ(rows[0].value(QStringLiteral("SUM_TOTAL")).value<Money>(), Money::fromInt(20));
}

// Lines are rented on the 5th (RENT2000002), the 9th (RENT2000001) and the 7th (RENT2000003). The
// first two come back on the 20th and the 12th, and the third is never returned. By rental or due
// day the newest comes first: 9th, 7th, 5th. By return day the order is 20th, then 12th, with the
// unreturned line last. By rental number the order is 3, 2, 1.
TEST(RentalHistory, EachOrderNewestFirstLinesNotReturnedLast) {
    TestDatabase t;
    const qint64 a = rentedOn(t, QDate(2024, 3, 5), QStringLiteral("RENT2000002"));
    const qint64 b = rentedOn(t, QDate(2024, 3, 9), QStringLiteral("RENT2000001"));
    rentedOn(t, QDate(2024, 3, 7), QStringLiteral("RENT2000003"));
    // Return numbers are given in the reverse order of the rental numbers. Ordering by
    // ReturnNumber then gives RETN2000002 (RENT2000001) before RETN2000001 (RENT2000002), which
    // differs from the rental-number order, and the line with no return number comes last.
    returnedOn(t, a, QDate(2024, 3, 20), QStringLiteral("RETN2000001"));
    returnedOn(t, b, QDate(2024, 3, 12), QStringLiteral("RETN2000002"));
    const struct {
        Order order;
        QStringList bills;
    } cases[] = {
        {Order::Borrowed, {"RENT2000001", "RENT2000003", "RENT2000002"}},
        {Order::Due, {"RENT2000001", "RENT2000003", "RENT2000002"}},
        {Order::Returned, {"RENT2000002", "RENT2000001", "RENT2000003"}},
        {Order::RentalNumber, {"RENT2000003", "RENT2000002", "RENT2000001"}},
        {Order::ReturnNumber, {"RENT2000001", "RENT2000002", "RENT2000003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.order));
        EXPECT_EQ(bills(RentalHistory::Lines(t.db(), QStringLiteral("M001"), QDate(2024, 3, 1),
                                             QDate(2024, 3, 31), c.order, QDate(2024, 3, 31))),
                  c.bills);
    }
}

} // namespace
