// Returns taken at the desk and what they change downstream: a credit sale already billed asks
// the customer less, and the salesperson and income analyses count what came back.
#include "entryfixture.h"
#include "returnfixture.h"

#include "shopcore/billing/billingnotes.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/records.h"
#include "shopcore/reports/incomeexpenses.h"
#include "shopcore/reports/salespeople.h"

namespace {

TEST_F(SaleReturnTest, ABilledCreditSaleTakenBackAsksTheCustomerLess) {
    // 4 × 10.00 on 30 days: 42.80, due on 14/02/2567.
    const QString credit = sale(2, QStringLiteral("00020"), {{"4", "8850001"}});
    ScriptedPrompter billingPrompter;
    BillingNotes billing(t.alias(), billingPrompter);
    billing.setClock([] { return QDate(2024, 2, 1); });
    billing.start();
    billing.setKindChoice(1);
    billing.process();
    ASSERT_EQ(billing.keys().size(), 1);
    billing.selectKey(0);
    // The billing note is out: the key waits to be collected.
    billing.beginEdit();
    billing.setEditedState(2);
    ASSERT_TRUE(billing.save()) << billingPrompter.texts().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(firstReturn(credit, "8850001", "1", QStringLiteral("ส่งเกิน")),
              QStringLiteral("VATS7000001"));

    // The key waiting to be collected asks for the sale less the note: 42.80 − 10.70.
    billing.setStateFilter(2);
    ASSERT_EQ(billing.keys().size(), 1);
    EXPECT_EQ(billing.keys()[0].count, 2);
    EXPECT_EQ(billing.keys()[0].sum, m("32.10"));
    EXPECT_EQ(billing.grandTotal(), m("32.10"));
    billing.selectKey(0);
    QStringList numbers;
    for (const Billing::KeyDocument& d : billing.documents())
        numbers << d.number;
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{credit, QStringLiteral("VATS7000001")}));
    EXPECT_EQ(billing.keyTotal(), m("32.10")) << "what the billing note asks";
    // Nothing of it is left among the keys not yet dealt with.
    billing.setStateFilter(0);
    EXPECT_TRUE(billing.keys().isEmpty());
}

class DeskReturnTest : public testing::Test {
protected:
    void SetUp() override {
        EntryShop::seed(t.db());
        for (const char* code : {"S01", "S02"})
            Records::update(t.db(), QStringLiteral("Sale"), {{QStringLiteral("SALE_COM"), 5.0}},
                            {{QStringLiteral("SALE_NO"), QString::fromLatin1(code)}}, "test");
    }
    TestDatabase t;
};

TEST_F(DeskReturnTest, TheSalespersonAndIncomeAnalysesCountAReturnTakenAtTheDesk) {
    EntryDesk desk(t, 2);
    desk.start(QStringLiteral("00001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("10"), QStringLiteral("10.00"));
    ASSERT_EQ(desk.save(), QStringLiteral("VATS2000001"));
    const double waterBefore = StockOnHand(t.db(), QStringLiteral("8850001"));

    // The desk's return opens on the sale shown: 3 of the 10 bottles come back.
    std::unique_ptr<NoteDesk> notes = desk->noteDesk(NoteDesk::Kind::Return);
    ASSERT_TRUE(notes && notes->isOpen());
    ASSERT_TRUE(notes->setQuantity(0, QStringLiteral("3")));
    notes->setReason(QStringLiteral("ชำรุด"));
    EXPECT_EQ(notes->amount(), m("32.10"));
    desk.prompter().yes().type(QStringLiteral("000001"));
    ASSERT_EQ(notes->save(), QStringLiteral("VATS7000001"));
    EXPECT_EQ(notes->savedKind(), 7);
    EXPECT_EQ(StockOnHand(t.db(), QStringLiteral("8850001")), waterBefore + 3);

    ReportParameters january;
    january.from = QStringLiteral("01/01/2567");
    january.to = QStringLiteral("31/01/2567");
    // 107.00 sold less 32.10 back; commission 5 % of 100.00 less 5 % of 30.00.
    const auto people = SalesBySalespersonRules().compute(t.db(), january, nullptr);
    ASSERT_TRUE(people);
    EXPECT_EQ(people->rows.size(), 2);
    EXPECT_EQ(people->total(QStringLiteral("sales")), m("74.90"));
    EXPECT_EQ(people->total(QStringLiteral("commission")), m("3.50"));
    for (const QVariantMap& row : people->rows)
        EXPECT_EQ(row.value(QStringLiteral("SALE_NAME")),
                  people->rows[0].value(QStringLiteral("SALE_NAME")))
            << "the note counts for the sale's salesperson";

    const auto income = IncomeExpensesRules().compute(t.db(), january, nullptr);
    ASSERT_TRUE(income);
    EXPECT_EQ(income->total(QStringLiteral("sales")), m("74.90"));
    EXPECT_EQ(income->total(QStringLiteral("profit")), m("74.90"));
}

} // namespace
