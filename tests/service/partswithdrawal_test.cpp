// The parts withdrawal: stock on hand, service charges, line amounts, the cache and saving.
#include "servicefixture.h"

#include "documentbuilders.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/registers/registers.h"

#include <gtest/gtest.h>

namespace {

using P = PartsWithdrawal::PanelField;

// The product starts with 5 in stock. The Order1 line and the line already on another job are
// counted in as well, and the cases show the desk will give out 6: 7 is refused, 6 is taken, and
// then even 1 is refused because the second case used up all six.
TEST(PartsWithdrawal, StockOnHandCountsOpenPurchasesAndWithdrawals) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 5, 100);
    Build::line(t.db(), QStringLiteral("Order1"), QStringLiteral("PART3000001"),
                QStringLiteral("P1"), 3, 2);
    ServiceShop::line(t.db(), QStringLiteral("OTHER000001"), QStringLiteral("P1"), 2, 100, 1);
    // Each case types one quantity into a fresh line of the same desk and says whether saveLine
    // must keep it. The cases run in order, so each one sees what the ones before it took.
    struct Case {
        const char* name;
        QString qty;
        bool accepted;
    };
    const Case cases[] = {{"more than on hand", QStringLiteral("7"), false},
                          {"all on hand", QStringLiteral("6"), true},
                          {"nothing left after it", QStringLiteral("1"), false}};
    WithdrawalDesk w(t);
    ASSERT_TRUE(w.desk.start());
    for (const Case& c : cases) {
        // Cleared so that last() can only be a message this case caused.
        w.prompter.clear();
        w.desk.newLine();
        w.desk.setPanelText(P::Code, QStringLiteral("P1"));
        // The lookup must succeed in every case, so a refusal cannot come from a code that was not
        // found.
        ASSERT_TRUE(w.desk.lookUp()) << c.name;
        w.desk.setPanelText(P::Quantity, c.qty);
        EXPECT_EQ(w.desk.saveLine(), c.accepted) << c.name;
        if (!c.accepted) {
            // A refusal must give NotEnough as its reason, not just return false.
            EXPECT_EQ(w.prompter.last(), WithdrawalText::NotEnough) << c.name;
        }
    }
    // Refused lines are dropped, so only the line from the second case remains.
    EXPECT_EQ(w.desk.lines().size(), 1);
    // stkPost 1 marks the kept line as one that moves stock. Its unit is not typed; it is read
    // with the product.
    EXPECT_EQ(w.desk.lines().first().stkPost, 1);
    EXPECT_EQ(w.desk.lines().first().unit, QStringLiteral("ชิ้น"));
}

// A product stocked at 0 still takes a quantity of 10, and a line with a name and price but no
// code is kept too. Each says through its own message that it leaves stock alone.
TEST(PartsWithdrawal, ServiceChargesAndLinesWithoutACodeNeverTouchStock) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("0LABOUR"), QStringLiteral("ค่าแรง"), 0, 300);
    WithdrawalDesk w(t);
    ASSERT_TRUE(w.desk.start());
    EXPECT_TRUE(w.addLine(QStringLiteral("0LABOUR"), QStringLiteral("10")));
    // The message is NoStockCharge, where a stocked part short of quantity would get NotEnough.
    EXPECT_EQ(w.prompter.last(), WithdrawalText::NoStockCharge);
    w.desk.newLine();
    w.desk.setPanelText(P::Name, QStringLiteral("ค่าเดินทาง"));
    w.desk.setPanelText(P::Price, QStringLiteral("50"));
    EXPECT_TRUE(w.desk.saveLine());
    EXPECT_EQ(w.prompter.last(), WithdrawalText::NoStockNoCode);
    ASSERT_TRUE(w.desk.save());
    // Both saved lines, the charge and the codeless one, carry stk_post 0.
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1 WHERE stk_post = 0")), 2);
    // Withdrawing 10 of it left its stock at 0 rather than at -10.
    EXPECT_DOUBLE_EQ(StockOnHand(t.db(), QStringLiteral("0LABOUR")), 0.0);
}

// PRO_SP2 is set to 140 and SCALE2 to 12. A quantity of 12 then gets the 140 price, and a quantity
// of 2 gets the list price 150.
TEST(PartsWithdrawal, LineAmountsAndPricesByQuantity) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("น้ำมันเครื่อง"), 100, 150);
    Records::update(t.db(), QStringLiteral("Product"), {{QStringLiteral("PRO_SP2"), 140.0}},
                    {{QStringLiteral("PRO_NO"), QStringLiteral("P1")}}, "test");
    Records::updateSingle(t.db(), QStringLiteral("scale"),
                          {{QStringLiteral("SCALE1"), 1.0}, {QStringLiteral("SCALE2"), 12.0}},
                          "test");
    WithdrawalDesk w(t);
    ASSERT_TRUE(w.desk.start());
    w.desk.newLine();
    w.desk.setPanelText(P::Code, QStringLiteral("P1"));
    ASSERT_TRUE(w.desk.lookUp());
    EXPECT_EQ(w.desk.panelText(P::Name), QStringLiteral("น้ำมันเครื่อง"));
    // No other line touches P1, so all 100 in stock are available.
    EXPECT_EQ(w.desk.available(), 100.0);
    w.desk.setPanelText(P::Quantity, QStringLiteral("12"));
    // The price is only worked out again when the quantity is reported as entered; setting the
    // text alone does not do it.
    w.desk.quantityEntered();
    EXPECT_EQ(w.desk.panelText(P::Price).toDouble(), 140.0);
    w.desk.setPanelText(P::Quantity, QStringLiteral("2"));
    w.desk.quantityEntered();
    EXPECT_EQ(w.desk.panelText(P::Price).toDouble(), 150.0);
    // At 2 × 150 = 300, the expected sum of 270 shows that the discount of 10 is taken as a
    // percent: 300 − 30 = 270.
    w.desk.setPanelText(P::Discount, QStringLiteral("10"));
    ASSERT_TRUE(w.desk.saveLine());
    EXPECT_EQ(w.desk.lines().last().sum, Money::fromInt(270));
}

// A code that is not on file is refused and wiped from the panel. Picking the product from the
// list instead fills the line as a lookup would.
TEST(PartsWithdrawal, AnUnknownCodeIsRefusedAndAListChoiceFillsTheLine) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 5, 100);
    WithdrawalDesk w(t);
    ASSERT_TRUE(w.desk.start());
    w.desk.newLine();
    w.desk.setPanelText(P::Code, QStringLiteral("NOPE"));
    EXPECT_FALSE(w.desk.lookUp());
    EXPECT_EQ(w.prompter.last(), WithdrawalText::NotFound);
    // The wrong code is not left in the code box.
    EXPECT_EQ(w.desk.panelText(P::Code), QString());
    ASSERT_TRUE(w.desk.choose(QStringLiteral("P1")));
    EXPECT_EQ(w.desk.panelText(P::Name), QStringLiteral("สายพาน"));
    // A chosen product starts at quantity 1 and discount 0, and its unit comes with it.
    EXPECT_EQ(w.desk.panelText(P::Quantity), QStringLiteral("1"));
    EXPECT_EQ(w.desk.panelText(P::Discount), QStringLiteral("0"));
    EXPECT_EQ(w.desk.unit(), QStringLiteral("ชิ้น"));
}

// The register the retail program reads must see the same stock as the withdrawal, but only once
// the withdrawal is saved.
TEST(PartsWithdrawal, ASavedWithdrawalLowersTheStockTheRetailProgramShows) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 5, 100);
    const RegisterConfig retail = productRegister();
    const QVariantMap record{{QStringLiteral("PRO_NO"), QStringLiteral("P1")}};
    // This reads through the register the retail side uses, before anything is withdrawn.
    EXPECT_DOUBLE_EQ(retail.balance(t.db(), record), 5.0);

    WithdrawalDesk w(t);
    ASSERT_TRUE(w.desk.start());
    w.desk.setMemo(QStringLiteral("เปลี่ยนสายพาน"));
    ASSERT_TRUE(w.addLine(QStringLiteral("P1"), QStringLiteral("2")));
    // Not saved yet: the other programs see nothing.
    EXPECT_DOUBLE_EQ(retail.balance(t.db(), record), 5.0);
    ASSERT_TRUE(w.desk.save());
    // Saving ends the desk's editing, so another change needs start() again.
    EXPECT_FALSE(w.desk.working());
    EXPECT_DOUBLE_EQ(retail.balance(t.db(), record), 3.0);
    // Open movements counted from the 5 in stock give the same 3, so both readings agree.
    EXPECT_DOUBLE_EQ(OpenMovements::read(t.db()).onHand(QStringLiteral("P1"), 5.0), 3.0);
    // The memo set before saving is stored on the job in REM2.
    EXPECT_EQ(textOf(ServiceShop::field(t.db(), w.job, "REM2")), QStringLiteral("เปลี่ยนสายพาน"));

    // The job screen totals the lines at its next save.
    JobStation s(t);
    s.job.edit();
    ASSERT_TRUE(s.job.save());
    // The two parts at 100 each give the 200 now stored in TOTAL.
    EXPECT_DOUBLE_EQ(ServiceShop::field(t.db(), w.job, "TOTAL").toDouble(), 200.0);
}

// A part's name may take 50 characters, a job line's 45: the line takes what fits and saves,
// where the whole name made every save fail.
TEST(PartsWithdrawal, APartWithTheLongestNameIsWithdrawnUnderItsFirst45Characters) {
    // Twenty-five of one letter and then twenty-five of another make 50 characters. The first 45
    // are therefore all 25 of the first letter and 20 of the second.
    TestDatabase t;
    const QString name = QString(25, QChar(u'ก')) + QString(25, QChar(u'ข'));
    ServiceShop::product(t.db(), QStringLiteral("P1"), name, 5, 100);
    WithdrawalDesk w(t);
    ASSERT_TRUE(w.desk.start());
    ASSERT_TRUE(w.addLine(QStringLiteral("P1"), QStringLiteral("1")));
    // On failure, every message the desk gave is printed, joined by |.
    ASSERT_TRUE(w.desk.save()) << w.prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        textOf(scalar(t.db(), QStringLiteral("SELECT descrip FROM service1 WHERE serv_no = :N"),
                      {{QStringLiteral("N"), w.job}}, "test")),
        name.left(45));
}

// One stored line plus three added make four, and removing one leaves three. Cancel then returns
// to the single stored line, with nothing written.
TEST(PartsWithdrawal, CancelLeavesTheLinesAsTheyWere) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 50, 100);
    WithdrawalDesk w(t);
    // This line is written straight to the store after the desk was made, so refresh() must read
    // it in before start().
    ServiceShop::line(t.db(), w.job, QStringLiteral("P1"), 1, 100, 1);
    w.desk.refresh();
    ASSERT_TRUE(w.desk.start());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(w.addLine(QStringLiteral("P1"), QStringLiteral("1")));
    // The yes is queued before removeLine asks, so it answers the question.
    w.prompter.yes();
    ASSERT_TRUE(w.desk.removeLine(0));
    // The removal exists only in the desk's list until a save.
    EXPECT_EQ(w.desk.lines().size(), 3);
    w.desk.cancel();
    EXPECT_EQ(w.desk.lines().size(), 1);
    // The database still holds just the line written before the desk started.
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 1);
}

// A line stored with last value 0 counts as already posted. Removing it asks, warns, and asks
// again; here the second answer, no, keeps the line.
TEST(PartsWithdrawal, DeletingALineAlreadyPostedAsksTwice) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 50, 100);
    WithdrawalDesk w(t);
    ServiceShop::line(t.db(), w.job, QStringLiteral("P1"), 1, 100, 0); // absorbed by processing
    w.desk.refresh();
    ASSERT_TRUE(w.desk.start());
    w.prompter.yes().no();
    EXPECT_FALSE(w.desk.removeLine(0));
    // There are four texts for two answers: the question, the warning, the second question, and
    // the notice that nothing was done.
    EXPECT_EQ(w.prompter.texts(),
              (QStringList{WithdrawalText::DeleteQuestion, WithdrawalText::AlreadyPosted,
                           WithdrawalText::DeleteQuestion, WithdrawalText::DoingNothing}));
    // Two yes answers get through both questions, and the save then removes the row.
    w.prompter.yes().yes();
    EXPECT_TRUE(w.desk.removeLine(0));
    ASSERT_TRUE(w.desk.save());
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 0);
}

// Closing the connection makes the save fail without losing the desk's state.
TEST(PartsWithdrawal, AFailedSaveKeepsTheChangesForAnotherTry) {
    TestDatabase t;
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 50, 100);
    WithdrawalDesk w(t);
    ASSERT_TRUE(w.desk.start());
    ASSERT_TRUE(w.addLine(QStringLiteral("P1"), QStringLiteral("2")));
    // The store cannot be reached at the moment of saving.
    w.connection->db().close();
    EXPECT_FALSE(w.desk.save());
    EXPECT_TRUE(w.prompter.last().startsWith(WithdrawalText::SaveFailed));
    // The desk is still working with the line in hand, so nothing has to be typed again.
    EXPECT_TRUE(w.desk.working());
    EXPECT_EQ(w.desk.lines().size(), 1);
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 0);
    // Once it can, the same changes are saved.
    ASSERT_TRUE(w.desk.save()) << w.prompter.last().toStdString();
    EXPECT_EQ(ServiceShop::count(t.db(), QStringLiteral("service1")), 1);
}

// P1 at 2 × 100 plus the labour at 300 gives 500. This is totalled onto the job as soon as the
// withdrawal saves, but the open job window only shows it after followLines().
TEST(PartsWithdrawal, TheJobsChargeFollowsTheWithdrawnLinesAtOnce) {
    TestDatabase t;
    ServiceShop::technician(t.db(), QStringLiteral("T1"), QStringLiteral("ช่างเอ"), 5);
    ServiceShop::product(t.db(), QStringLiteral("P1"), QStringLiteral("สายพาน"), 50, 100);
    ServiceShop::product(t.db(), QStringLiteral("0LABOUR"), QStringLiteral("ค่าแรง"), 0, 300);
    // The job screen stays open on the job, 10 % off and 7 % tax, while parts are withdrawn.
    JobStation s(t);
    // The first job asks for its number, and this answer fills it.
    s.prompter.type(QStringLiteral("000001"));
    s.job.add();
    s.job.setText(RepairJob::Field::CustName, QStringLiteral("สมชาย"));
    s.job.setText(RepairJob::Field::Discount, QStringLiteral("10"));
    s.job.setText(RepairJob::Field::Tax, QStringLiteral("7"));
    ASSERT_TRUE(s.job.save());
    // The number the job got is passed to the desk, so the desk withdraws for this job.
    const QString job = s.job.currentNumber();

    WithdrawalDesk w(t, job);
    // The product list gives each product's price.
    const QList<ServiceStore::ProductRow> rows = w.desk.productRows();
    // Both products are listed. 0LABOUR comes first, so P1 is at index 1.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).code, QStringLiteral("P1"));
    EXPECT_EQ(rows.at(1).price.format(2), QStringLiteral("100.00"));
    ASSERT_TRUE(w.desk.start());
    ASSERT_TRUE(w.addLine(QStringLiteral("P1"), QStringLiteral("2")));
    ASSERT_TRUE(w.addLine(QStringLiteral("0LABOUR"), QStringLiteral("1")));
    ASSERT_TRUE(w.desk.save());

    // 500.00 - 10 % = 450.00, + 7 % = 481.50; the technician's 5 % of it.
    const QSqlDatabase db = t.db();
    EXPECT_DOUBLE_EQ(ServiceShop::field(db, job, "SUM").toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(ServiceShop::field(db, job, "TOTAL").toDouble(), 481.5);
    EXPECT_DOUBLE_EQ(ServiceShop::field(db, job, "FOR_MAKER").toDouble(), 24.075);
    // The window read the charge when the job was saved, so it still shows nothing.
    EXPECT_EQ(s.job.charge().total, Money()) << "read before the withdrawal";
    s.job.followLines();
    EXPECT_EQ(s.job.charge().total.format(2), QStringLiteral("481.50"));
    // While the job is being edited only the charge follows; the typed boxes stay.
    s.job.edit();
    s.job.setText(RepairJob::Field::Remark, QStringLiteral("รอคุยกับลูกค้า"));
    // The job window stays in edit mode while the desk saves one more P1, bringing the sum to 600.
    ASSERT_TRUE(w.desk.start());
    ASSERT_TRUE(w.addLine(QStringLiteral("P1"), QStringLiteral("1")));
    ASSERT_TRUE(w.desk.save());
    s.job.followLines();
    EXPECT_TRUE(s.job.editing());
    EXPECT_EQ(s.job.text(RepairJob::Field::Remark), QStringLiteral("รอคุยกับลูกค้า"));
    EXPECT_EQ(s.job.charge().sum.format(2), QStringLiteral("600.00"));
}

} // namespace
