// The sales journal of a day tells cash from transfer.
#include "reportdata.h"
#include "testdatabase.h"

#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/reports/journals.h"

#include <gtest/gtest.h>

namespace {

TEST(JournalPayments, TheSalesOfADayByHowTheyWerePaid) {
    TestDatabase t;
    const QString day = QStringLiteral("15/01/2567");
    // Each sale writes an invoice for the shared day and then sets cust_cre, the term the journal
    // falls back on when a sale has no payment rows.
    const auto sale = [&](const char* number, double amount, const char* term) {
        ReportData::document(t.db(), QStringLiteral("Invoice"),
                             {QString::fromLatin1(number), day, amount, 0, amount, 1});
        runSql(t.db(), QStringLiteral("UPDATE invoice SET cust_cre = :T WHERE inv_no = :N"),
               {{QStringLiteral("T"), QString::fromUtf8(term)},
                {QStringLiteral("N"), QString::fromLatin1(number)}},
               "test");
    };
    const auto m = [](double v) { return Money::fromDouble(v); };
    sale("VATS2000001", 192.07, "สด");
    // A split payment: both parts count toward their own kinds and are listed with their amounts
    // in PAY_BY.
    PaymentStore::write(t.db(), QStringLiteral("VATS2000001"),
                        {{PayKind::Cash, m(100)}, {PayKind::Transfer, m(92.07)}});
    sale("SALE1000001", 50, "สด");
    PaymentStore::write(t.db(), QStringLiteral("SALE1000001"), {{PayKind::Transfer, m(50)}});
    sale("SALE1000002", 20, "สด");
    PaymentStore::write(t.db(), QStringLiteral("SALE1000002"), {{PayKind::Card, m(20)}});
    // Stored before payments were recorded: cash, or on account for a credit customer.
    sale("SALE1000003", 30, "สด");
    sale("SALE1000004", 40, "30 ว.");
    // Another day's sale is not counted.
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {QStringLiteral("SALE1000005"), QStringLiteral("16/01/2567"), 9, 0, 9, 1});
    PaymentStore::write(t.db(), QStringLiteral("SALE1000005"), {{PayKind::Transfer, m(9)}});

    ReportParameters p;
    p.from = day;
    p.to = day;
    p.choices = {{Journal::GroupBy, 0}, {Journal::Type, 2}};
    const auto result = JournalRules(JournalKind::sales()).compute(t.db(), p, nullptr);
    ASSERT_TRUE(result);
    // 130 is the 100 cash of the split sale plus SALE1000003, whose cash term with no payment rows
    // counts as cash.
    EXPECT_EQ(result->total(Journal::PayTotal(PayKind::Cash)), m(130));
    // 92.07 plus 50; the 9 paid by transfer on the next day is outside the range.
    EXPECT_EQ(result->total(Journal::PayTotal(PayKind::Transfer)), m(142.07));
    EXPECT_EQ(result->total(Journal::PayTotal(PayKind::Card)), m(20));
    // Credit is only SALE1000004, the unpaid sale whose term is not the cash one.
    EXPECT_EQ(result->total(Journal::PayTotal(PayKind::Credit)), m(40));
    // The day's five sales: 192.07 + 50 + 20 + 30 + 40 = 332.07.
    EXPECT_EQ(result->total(QStringLiteral("all")), m(332.07));

    // Maps each invoice number to its PAY_BY text, so the checks do not depend on row order.
    QMap<QString, QString> paidBy;
    for (const QVariantMap& row : result->rows)
        paidBy[row.value(QStringLiteral("INV_NO")).toString()] =
            row.value(QStringLiteral("PAY_BY")).toString();
    // Several kinds are joined with a slash, each with its amount, while a single kind shows its
    // name alone.
    EXPECT_EQ(paidBy.value(QStringLiteral("VATS2000001")),
              QStringLiteral("เงินสด 100.00 / พร้อมเพย์ 92.07"));
    EXPECT_EQ(paidBy.value(QStringLiteral("SALE1000001")), QStringLiteral("พร้อมเพย์"));
    EXPECT_EQ(paidBy.value(QStringLiteral("SALE1000003")), QStringLiteral("เงินสด"));
    EXPECT_EQ(paidBy.value(QStringLiteral("SALE1000004")), QStringLiteral("เงินเชื่อ"));

    // The purchases have no payments of the till.
    const auto purchases = JournalRules(JournalKind::purchases()).compute(t.db(), p, nullptr);
    ASSERT_TRUE(purchases);
    // The result is an empty Money rather than an error when the till recorded nothing for the
    // kind.
    EXPECT_EQ(purchases->total(Journal::PayTotal(PayKind::Cash)), Money());
}

} // namespace
