// The till's customer step, lines, keys and totals, through its workflow.
#include "posfixture.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"

#include <gtest/gtest.h>

namespace {

using Focus = PosSale::Focus;
using PosShop::seed;

// Every test starts from the seeded shop alone; products and customers come from the seed.
class PosSaleTest : public ::testing::Test {
protected:
    void SetUp() override { seed(t.db()); }
    TestDatabase t;
};

// Collects one column's display texts row by row, so that the tests compare the formatted figures
// the grid shows rather than stored values.
QStringList column(const PosLinesModel& model, int col) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.data(model.index(r, col), Qt::DisplayRole).toString();
    return out;
}

TEST_F(PosSaleTest, OpensInItsKindAndReadsTheSettingsOnce) {
    PosTill flat(t, 1);
    // Kind 1 gives the yellow panel and kind 2 the red one.
    EXPECT_EQ(flat->panelColour(), PosSale::PanelColour::Yellow);
    PosTill vat(t, 2);
    EXPECT_EQ(vat->panelColour(), PosSale::PanelColour::Red);

    EXPECT_EQ(flat->salespersonNames(),
              (QStringList{QStringLiteral("สมชาย ขายเก่ง"), QStringLiteral("สมศรี ใจดี")}));
    // The first salesperson is preselected when the till opens.
    EXPECT_EQ(flat->salespersonIndex(), 0);
    EXPECT_EQ(flat->settings().shopName, QStringLiteral("ร้านทดสอบ"));
    EXPECT_EQ(flat->settings().slipLayout, 2);
    EXPECT_EQ(flat->step(), PosSale::Step::NoSale);
    EXPECT_EQ(flat->focus(), Focus::CustomerCode);
    EXPECT_FALSE(flat->productCodeEnabled());
    EXPECT_EQ(flat->amountDueText(), QStringLiteral("0.00"));
    EXPECT_EQ(flat->quantityText(), QStringLiteral("0"));

    // Coming back to the window reads nothing again.
    PosShop::setting(t.db(), "OF_NAME", QStringLiteral("ร้านใหม่"));
    // Reactivating succeeds but keeps the shop name read at open, and asks nothing.
    EXPECT_TRUE(flat->activate());
    EXPECT_EQ(flat->settings().shopName, QStringLiteral("ร้านทดสอบ"));
    EXPECT_TRUE(flat.prompter().asked().isEmpty());
}

// A code matches when it begins with the typed text, and the first match in code order wins. "02",
// "1" and the longer "000010" begin no code of the seed, so no sale starts.
TEST_F(PosSaleTest, TheCustomerCodeFindsTheFirstCustomerItBegins) {
    struct Case {
        const char* typed;
        const char* found; // nullptr: no sale starts
    };
    const Case cases[] = {{"00001", "00001"}, {"00", "00001"},    {"0002", "00020"},
                          {"0", "00001"},     {"01", "01000"},    {"02", nullptr},
                          {"1", nullptr},     {"000010", nullptr}};
    for (const Case& c : cases) {
        PosTill till(t);
        till.customer(QString::fromLatin1(c.typed));
        if (!c.found) {
            EXPECT_EQ(till->step(), PosSale::Step::NoSale) << c.typed;
            EXPECT_EQ(till->focus(), Focus::CustomerCode) << c.typed;
            EXPECT_TRUE(till->customerName().isEmpty()) << c.typed;
            EXPECT_TRUE(till->creditTerm().isEmpty()) << c.typed;
            continue;
        }
        EXPECT_EQ(till->step(), PosSale::Step::SaleOpen) << c.typed;
        EXPECT_EQ(till->header().custNo, QString::fromLatin1(c.found)) << c.typed;
        EXPECT_EQ(till->focus(), Focus::ProductCode) << c.typed;
        EXPECT_TRUE(till->customerLocked());
        EXPECT_TRUE(till->productCodeEnabled());
        // A found customer starts the sale without any question.
        EXPECT_TRUE(till.prompter().asked().isEmpty()) << c.typed;
    }
}

TEST_F(PosSaleTest, StartingASaleShowsTheCustomerAndItsTerms) {
    PosTill till(t);
    till.customer(QStringLiteral("00020"));
    EXPECT_EQ(till->customerName(), QStringLiteral("บริษัท เครดิต จำกัด"));
    EXPECT_EQ(till->customerAddress1(), QStringLiteral("12 ถนนสุขุมวิท แขวงคลองเตย"));
    EXPECT_EQ(till->customerAddress2(), QStringLiteral("กรุงเทพฯ Tel 02-333-4444"));
    EXPECT_EQ(till->creditTerm(), QStringLiteral("30 ว."));
    // Credit term 30 days from 15/01/2567: 16 days left in January plus 14 gives 14/02/2567.
    EXPECT_EQ(till->dueDate(), QStringLiteral("14/02/2567"));
    // Until the save gives it a real number, the sale carries a TEMP number.
    EXPECT_TRUE(till->header().invNo.startsWith(QStringLiteral("TEMP")));
    EXPECT_EQ(till->header().invDate, PosShop::Today);

    PosTill cash(t);
    cash.customer(QStringLiteral("00001"));
    // The second address part appends Tel and fax when the customer has them. Customer 01000 has
    // neither, so only the first word remains.
    EXPECT_EQ(cash->customerAddress2(), QStringLiteral("กรุงเทพฯ Tel 02-111-2222 fax 02-111-2223"));
    EXPECT_EQ(cash->dueDate(), PosShop::Today);
    PosTill plain(t);
    plain.customer(QStringLiteral("01000"));
    EXPECT_EQ(plain->customerAddress2(), QStringLiteral("กรุงเทพฯ"));
}

TEST_F(PosSaleTest, AnEmptyCustomerCodeOpensTheListWhoseRowsFillTheField) {
    PosTill till(t);
    till.customer(QString());
    EXPECT_TRUE(till->customerListVisible());
    EXPECT_EQ(till->focus(), Focus::CustomerList);
    // The list holds all three customers in code order: 00001, 00020, 01000.
    ASSERT_EQ(till->customerList()->rowCount(), 3);
    EXPECT_EQ(till->customerList()->codeAt(2), QStringLiteral("01000"));

    // A click copies the row's code into the field but leaves the list open.
    till->clickCustomer(1);
    EXPECT_EQ(till->customerCodeText(), QStringLiteral("00020"));
    EXPECT_TRUE(till->customerListVisible());
    // Closing on row 2 copies that row's code and closes the list, yet the sale still waits for
    // Enter.
    till->closeCustomerList(2);
    EXPECT_EQ(till->customerCodeText(), QStringLiteral("01000"));
    EXPECT_FALSE(till->customerListVisible());
    EXPECT_EQ(till->focus(), Focus::CustomerCode);
    EXPECT_EQ(till->step(), PosSale::Step::NoSale) << "the sale starts on Enter in the field";
    till->enterCustomerCode();
    EXPECT_EQ(till->header().custName, QStringLiteral("คุณสมหญิง"));
}

TEST_F(PosSaleTest, AScannedCodeBecomesALineOfTheSale) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850003"));
    ASSERT_EQ(till->lines()->rowCount(), 1);
    const DocumentLine& line = till->lines()->lines().at(0);
    EXPECT_EQ(line.proNo, QStringLiteral("8850003"));
    EXPECT_EQ(line.proName, QStringLiteral("นมสด 1 ลิตร"));
    EXPECT_EQ(line.proQty, 1);
    EXPECT_EQ(line.unitPrice, Money::parse(QStringLiteral("45.5")));
    EXPECT_EQ(line.discount, 0);
    EXPECT_EQ(line.stkPost, 1);
    EXPECT_EQ(line.earn, 1);
    EXPECT_EQ(line.vStatus, QStringLiteral("0"));
    EXPECT_EQ(line.pBill, QStringLiteral("กล่อง"));
    // The line's own unit stays unset, while the product's unit is held in pBill.
    EXPECT_EQ(line.proUnit, std::nullopt);
    EXPECT_EQ(line.price, *Money::parse(QStringLiteral("45.5")));
    // The line carries the header's TEMP number, so it belongs to the sale not yet saved.
    EXPECT_EQ(line.invNo, till->header().invNo);
    EXPECT_EQ(till->onHandText(), QStringLiteral("2.5"));
    EXPECT_TRUE(till->codeText().isEmpty());
    EXPECT_EQ(till->focus(), Focus::ProductCode);
    EXPECT_EQ(till->amountDueText(), QStringLiteral("45.50"));
    EXPECT_EQ(column(*till->lines(), PosLinesModel::Amount), QStringList{QStringLiteral("45.50")});
    EXPECT_TRUE(till.prompter().asked().isEmpty());
}

TEST_F(PosSaleTest, AScannedLineShowsTheStockOnHandWithTheOpenLines) {
    // Stored 2.5; open purchase +4 and sale -1.5 count, a folded purchase and a repair
    // withdrawal (which the till leaves out) do not.
    const QString code = QStringLiteral("8850003");
    const auto line = [&](const char* table, const char* codeField, const char* qtyField,
                          double qty, int post) {
        Records::insert(t.db(), QString::fromLatin1(table),
                        {{QString::fromLatin1(codeField), code},
                         {QString::fromLatin1(qtyField), qty},
                         {QStringLiteral("STK_POST"), post}},
                        "test");
    };
    // Only STK_POST 2 counts here; the 100 with STK_POST 0 is the folded purchase.
    line("Order1", "PRO_NO", "PRO_QTY", 4, 2);
    line("Order1", "PRO_NO", "PRO_QTY", 100, 0);
    line("Invoice1", "PRO_NO", "PRO_QTY", 1.5, 1);
    line("Service1", "SPR_NO", "QTY", 9, 1);
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(code);
    ASSERT_EQ(till->lines()->rowCount(), 1);
    // 2.5 + 4 − 1.5 = 5; neither the folded 100 nor the repair withdrawal of 9 enters the sum.
    EXPECT_EQ(till->onHandText(), QStringLiteral("5"));
}

TEST_F(PosSaleTest, UnknownCodesAndShortStockAddNothing) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("9999999"));
    // An unknown code is reported once and cleared from the field.
    EXPECT_EQ(till.prompter().texts(), QStringList{PosText::CodeNotFound});
    EXPECT_TRUE(till->codeText().isEmpty());

    // 2.5 cartons on hand: three are refused, with the figure in its shortest form.
    till.prompter().clear();
    // Three cartons against 2.5 on hand: the message shows 2.5, not 2.50.
    till.quantity(QStringLiteral("3"));
    till.scan(QStringLiteral("8850003"));
    EXPECT_EQ(till.prompter().texts(),
              QStringList{QStringLiteral(" สินค้า มีจำนวน 2.5 หน่วย  ไม่พอจำหน่าย ")});
    EXPECT_EQ(till->quantityText(), QStringLiteral("0"));
    EXPECT_EQ(till->focus(), Focus::ProductCode);
    EXPECT_EQ(till->lines()->rowCount(), 0);
    EXPECT_EQ(till->amountDueText(), QStringLiteral("0.00"));
    // The refused quantity is not kept for the next scan.
    till.scan(QStringLiteral("8850003"));
    EXPECT_EQ(till->lines()->rowCount(), 1);

    // Open sale and purchase lines count; the repair program's lines do not.
    Records::insert(t.db(), QStringLiteral("Invoice1"),
                    {{QStringLiteral("INV_NO"), QStringLiteral("SALE1000000")},
                     {QStringLiteral("PRO_NO"), QStringLiteral("8850002")},
                     {QStringLiteral("PRO_QTY"), 1.0},
                     {QStringLiteral("STK_POST"), 1.0}},
                    "test");
    // A repair withdrawal of 100 bottles does not count, so 8850001 is still taken.
    Records::insert(t.db(), QStringLiteral("Service1"),
                    {{QStringLiteral("SPR_NO"), QStringLiteral("8850001")},
                     {QStringLiteral("QTY"), 100.0},
                     {QStringLiteral("STK_POST"), 1.0}},
                    "test");
    till.prompter().clear();
    till.scan(QStringLiteral("8850002"));
    till.scan(QStringLiteral("8850001"));
    EXPECT_EQ(till.prompter().texts(),
              QStringList{QStringLiteral(" สินค้า มีจำนวน 0 หน่วย  ไม่พอจำหน่าย ")});
    // One message in all: the loaf is refused, the bottle added, giving two rows with the milk.
    EXPECT_EQ(till->lines()->rowCount(), 2);
}

// Each scan is tested against the stock alone, not against the lines already in the sale, so two
// loaves pass against one on hand.
TEST_F(PosSaleTest, TwoScansOfOneProductAreTwoLinesEachTestedAlone) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850002")); // one loaf on hand
    till.scan(QStringLiteral("8850002"));
    EXPECT_EQ(till->lines()->rowCount(), 2);
    EXPECT_TRUE(till.prompter().asked().isEmpty());
    EXPECT_EQ(column(*till->lines(), PosLinesModel::Counter),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Kind 1 has no tax, so the two loaves come to 50.00 together.
    EXPECT_EQ(till->amountDueText(), QStringLiteral("50.00"));
}

// The '*' key opens the quantity panel with 1 in it. The quantity typed then picks the price level
// for the next scanned line.
TEST_F(PosSaleTest, TheQuantityKeyPricesByTheBreaks) {
    struct Case {
        const char* quantity;
        const char* unitPrice; // empty: no price below the first level
        const char* amount;
    };
    // Levels 1 / 10 / 20 / 50 / 100 at 10.00, 9.00, 8.00, 7.00 and 6.00.
    const Case cases[] = {
        {"1", "10.00", "10.00"},  {"9.5", "10.00", "95.00"}, {"10", "9.00", "90.00"},
        {"20", "8.00", "160.00"}, {"50", "7.00", "350.00"},  {"100", "6.00", "600.00"},
        {"0.5", "", "0.00"},      {"0", "10.00", "10.00"},   {"-2", "10.00", "10.00"},
    };
    for (const Case& c : cases) {
        PosTill till(t);
        till.customer(QStringLiteral("00001"));
        till.key('*');
        EXPECT_TRUE(till->quantityVisible());
        EXPECT_EQ(till->quantityText(), QStringLiteral("1"));
        EXPECT_EQ(till->focus(), Focus::Quantity);
        till->setQuantityText(QString::fromLatin1(c.quantity));
        till->enterQuantity();
        EXPECT_EQ(till->focus(), Focus::ProductCode) << c.quantity;
        till.scan(QStringLiteral("8850001"));
        ASSERT_EQ(till->lines()->rowCount(), 1) << c.quantity;
        EXPECT_EQ(column(*till->lines(), PosLinesModel::UnitPrice).at(0),
                  QString::fromLatin1(c.unitPrice))
            << c.quantity;
        EXPECT_EQ(till->amountDueText(), QString::fromLatin1(c.amount)) << c.quantity;
        // After the line is added, the panel closes and the quantity falls back to 0.
        EXPECT_FALSE(till->quantityVisible()) << c.quantity;
        EXPECT_EQ(till->quantityText(), QStringLiteral("0")) << c.quantity;
    }
}

TEST_F(PosSaleTest, TheDiscountKeyAppliesToTheNextLineOnly) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.quantity(QStringLiteral("3"));
    till.lineDiscount(QStringLiteral("10"));
    // 3 × 33.3333 = 99.9999, less 10 % is 89.99991, which gives 89.9999. Rounding the single price
    // first would give 29.9999 × 3 = 89.9997.
    till.scan(QStringLiteral("8850004")); // 3 x 33.3333 less 10 %, rounded once
    till.scan(QStringLiteral("8850004"));
    EXPECT_EQ(till->lines()->lines().at(0).price, Money::fromUnits(899999));
    EXPECT_EQ(till->lines()->lines().at(0).discount, 10);
    // The second scan has neither quantity nor discount: one at 33.3333.
    EXPECT_EQ(till->lines()->lines().at(1).price, Money::fromUnits(333333));
    EXPECT_EQ(till->lines()->lines().at(1).discount, 0);
    EXPECT_FALSE(till->discountVisible());
}

// Each pass types something that is no number into one of the three fields. The message quotes the
// typed text as it was.
TEST_F(PosSaleTest, AQuantityOrDiscountThatIsNoNumberIsNotTaken) {
    for (const char* field : {"quantity", "discount", "cash discount"}) {
        PosTill till(t);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        const QString f = QString::fromLatin1(field);
        QString typed;
        if (f == QLatin1String("quantity"))
            till.quantity(typed = QStringLiteral("สอง"));
        else if (f == QLatin1String("discount"))
            till.lineDiscount(typed = QStringLiteral("10%"));
        else
            till.cashDiscount(typed = QStringLiteral("5 บาท"));
        EXPECT_EQ(till.prompter().texts(),
                  QStringList{QStringLiteral("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(typed)})
            << field;
        EXPECT_NE(till->focus(), Focus::ProductCode) << field << ": the cursor stays in the field";
        // The sale goes on as before.
        EXPECT_EQ(till->step(), PosSale::Step::SaleOpen) << field;
        EXPECT_EQ(till->lines()->rowCount(), 1) << field;
        till.scan(QStringLiteral("8850001"));
        // The next line is one at full price, so nothing of the refused entry was kept.
        EXPECT_EQ(till->lines()->lines().at(1).proQty, 1) << field;
        EXPECT_EQ(till->lines()->lines().at(1).discount, 0) << field;
    }
}

TEST_F(PosSaleTest, DeletingALineAsksWithThreeButtons) {
    struct Case {
        const char* name;
        Prompter::Answer answer;
        int linesLeft;
        QStringList told;
    };
    const Case cases[] = {
        {"yes deletes the current line", Prompter::Answer::Yes, 1, {PosText::DeleteLine}},
        {"no says so and keeps it",
         Prompter::Answer::No,
         2,
         {PosText::DeleteLine, PosText::DeleteCancelled}},
        {"cancel does nothing", Prompter::Answer::Cancel, 2, {PosText::DeleteLine}},
    };
    for (const Case& c : cases) {
        PosTill till(t);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        till.scan(QStringLiteral("8850003"));
        till.key('-');
        EXPECT_EQ(till->codeText(), QStringLiteral("-")) << c.name;
        EXPECT_EQ(till->focus(), Focus::Lines) << c.name;
        // The answer is queued before gridEnter() asks the delete question.
        c.answer == Prompter::Answer::Yes  ? till.prompter().yes()
        : c.answer == Prompter::Answer::No ? till.prompter().no()
                                           : till.prompter().cancel();
        // With '-' in the code field, Enter on row 0 asks to delete that row, the 10.00 bottle.
        till->gridEnter(0);
        EXPECT_EQ(till.prompter().texts(), c.told) << c.name;
        EXPECT_EQ(till->lines()->rowCount(), c.linesLeft) << c.name;
        EXPECT_TRUE(till->codeText().isEmpty()) << c.name;
        EXPECT_EQ(till->focus(), Focus::ProductCode) << c.name;
        // Deleting the bottle leaves the 45.50 milk; keeping it leaves both lines, 55.50 (kind 1,
        // no tax).
        EXPECT_EQ(till->amountDueText(),
                  c.linesLeft == 1 ? QStringLiteral("45.50") : QStringLiteral("55.50"))
            << c.name;
    }

    // Enter in the grid without "-" only goes back to the code field.
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    till->gridEnter(0);
    EXPECT_TRUE(till.prompter().asked().isEmpty());
    EXPECT_EQ(till->lines()->rowCount(), 1);
    // On an empty sale Yes deletes nothing.
    PosTill empty(t);
    empty.customer(QStringLiteral("00001"));
    empty.key('-');
    empty.prompter().yes();
    // Row −1 stands for no row; with Yes, nothing is deleted on an empty sale.
    empty->gridEnter(-1);
    EXPECT_EQ(empty->lines()->rowCount(), 0);
}

TEST_F(PosSaleTest, TheCashDiscountComesOffBeforeTheTax) {
    struct Case {
        const char* name;
        int kind;
        const char* discount; // typed into the panel; nullptr: never opened
        const char* gross;
        const char* net;
        const char* tax;
        const char* due;
    };
    // Two lines of 55.50 in all.
    const Case cases[] = {
        {"flat rate, none", 1, nullptr, "55.50", "55.50", "0.00", "55.50"},
        {"flat rate, 5.50", 1, "5.50", "55.50", "50.00", "0.00", "50.00"},
        {"vat, 5.50", 2, "5.50", "55.50", "50.00", "3.50", "53.50"},
        // 3.885 of tax is 3.89: the tax is rounded to the satang, a half going up.
        {"vat, emptied", 2, "", "55.50", "55.50", "3.89", "59.39"},
        {"the whole sale", 2, "55.50", "55.50", "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        PosTill till(t, c.kind);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        till.scan(QStringLiteral("8850003"));
        if (c.discount) {
            // Alt+1, char 1, opens the cash discount panel with 0 in it.
            till.key(1);
            EXPECT_TRUE(till->cashDiscountVisible()) << c.name;
            EXPECT_EQ(till->cashDiscountText(), QStringLiteral("0")) << c.name;
            EXPECT_EQ(till->focus(), Focus::CashDiscount) << c.name;
            till->setCashDiscountText(QString::fromLatin1(c.discount));
            till->enterCashDiscount();
            EXPECT_FALSE(till->cashDiscountVisible()) << c.name;
            EXPECT_EQ(till->focus(), Focus::ProductCode) << c.name;
        }
        // The totals are checked after the panel is closed, so they include any discount taken.
        const PosTotalsResult& totals = till->totals();
        EXPECT_EQ(totals.gross, *Money::parse(QString::fromLatin1(c.gross))) << c.name;
        EXPECT_EQ(totals.net, *Money::parse(QString::fromLatin1(c.net))) << c.name;
        EXPECT_EQ(totals.tax, *Money::parse(QString::fromLatin1(c.tax))) << c.name;
        EXPECT_EQ(totals.amountDue, *Money::parse(QString::fromLatin1(c.due))) << c.name;
        EXPECT_TRUE(till.prompter().asked().isEmpty()) << c.name;
    }
}

// A cash discount lies between 0 and the sale, and the cash received is never negative: the
// entry is refused with its message, the panel stays open and the totals stay as they were.
TEST_F(PosSaleTest, ACashDiscountOutsideTheSaleOrANegativeAmountReceivedIsRefused) {
    // The message names the sale's gross, 55.50, as the upper limit.
    const QString outOfRange =
        PosText::CashDiscountOutOfRange(*Money::parse(QStringLiteral("55.50")));
    struct Case {
        const char* name;
        const char* discount;
        QString told;
    };
    const Case cases[] = {
        {"negative", "-1", outOfRange},
        {"a satang above the sale", "55.51", outOfRange},
        {"far above the sale", "1000", outOfRange},
    };
    for (const Case& c : cases) {
        PosTill till(t, 2);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        till.scan(QStringLiteral("8850003"));
        till.key(1);
        till->setCashDiscountText(QString::fromLatin1(c.discount));
        till->enterCashDiscount();
        EXPECT_EQ(till.prompter().texts(), QStringList{c.told}) << c.name;
        EXPECT_TRUE(till->cashDiscountVisible()) << c.name;
        EXPECT_EQ(till->focus(), Focus::CashDiscount) << c.name;
        // A kind 2 sale with no discount: 55.50 plus 3.89 of tax is 59.39, unchanged by the
        // refused entry.
        EXPECT_EQ(till->totals().amountDue, *Money::parse(QStringLiteral("59.39"))) << c.name;
    }
    EXPECT_EQ(outOfRange, QStringLiteral("ส่วนลดเงินสดต้องไม่ติดลบ และไม่เกินยอดขาย 55.50 บาท"));

    // A discount that fitted, then a line deleted: the save is refused, nothing is stored.
    PosTill till(t, 1);
    const QStringList before = PosShop::savedNumbers(t.db());
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    till.scan(QStringLiteral("8850003"));
    // 50.00 fits under the 55.50 gross when typed.
    till.cashDiscount(QStringLiteral("50"));
    till.key('-');
    till.prompter().yes();
    // Deleting row 1, the 45.50 milk, leaves 10.00 gross. The 50.00 discount is now over it, so
    // the save is refused with 10 as the limit.
    till->gridEnter(1);
    EXPECT_FALSE(till.saveYes());
    EXPECT_EQ(till.prompter().texts().last(),
              PosText::CashDiscountOutOfRange(*Money::parse(QStringLiteral("10"))));
    EXPECT_EQ(PosShop::savedNumbers(t.db()), before);
    EXPECT_EQ(till->step(), PosSale::Step::SaleOpen);

    // Cash received: negative is refused, the sale waits for cash still.
    till.key(1);
    // An emptied cash discount removes it, after which the save goes through.
    till->setCashDiscountText(QString());
    till->enterCashDiscount();
    ASSERT_TRUE(till.saveYes());
    for (const char* received : {"-5", "-0.01"}) {
        till.prompter().clear();
        till.received(QString::fromLatin1(received));
        EXPECT_EQ(till.prompter().texts(), QStringList{PosText::ReceivedNegative}) << received;
        EXPECT_FALSE(till->thankYouEnabled()) << received;
        // A negative amount is refused and the field emptied, so the sale still waits for cash.
        EXPECT_TRUE(till->receivedText().isEmpty()) << received;
    }
    till.received(QStringLiteral("20"));
    // Cash of 20.00 against the 10.00 bottle gives 10.00 change.
    EXPECT_EQ(till->change(), Money::fromInt(10));
}

TEST_F(PosSaleTest, CommandKeysWaitForAnOpenSale) {
    PosTill till(t);
    // Before a sale is open, every command key, Alt+1 and Alt+3 included, is refused and nothing
    // is asked.
    for (char k : {'*', '/', '-', '+', '?', char(1), char(3)})
        EXPECT_FALSE(till->productCodeKey(QChar::fromLatin1(k))) << int(k);
    EXPECT_TRUE(till.prompter().asked().isEmpty());
    till.customer(QStringLiteral("00001"));
    // A digit is not a command: it returns false and is typed into the field.
    EXPECT_FALSE(till->productCodeKey(QLatin1Char('8'))) << "digits are typed";
    EXPECT_TRUE(till->productCodeKey(QChar(3)));
    EXPECT_TRUE(till->salespersonVisible());
    EXPECT_EQ(till->focus(), Focus::Salesperson);
}

TEST_F(PosSaleTest, TheSalespersonChosenGoesOnTheSale) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    // Choosing before the list is open sets nothing on the header.
    till->chooseSalesperson(1);
    EXPECT_TRUE(till->header().saleNo.isEmpty()) << "the list is not open";
    till.key(3);
    till->chooseSalesperson(1);
    // Row 1 of the list is the second salesperson, S02.
    EXPECT_EQ(till->header().saleNo, QStringLiteral("S02"));
    EXPECT_EQ(till->header().saleName, QStringLiteral("สมศรี ใจดี"));
    EXPECT_EQ(till->focus(), Focus::ProductCode);
    EXPECT_EQ(till->salespersonIndex(), 1);
}

TEST_F(PosSaleTest, TheSearchPanelFindsByCodeExactlyAndByNameNearest) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.scan(QString());
    // An empty code opens the search panel on the code field, listing the four products.
    ASSERT_TRUE(till->searchVisible());
    EXPECT_EQ(till->focus(), Focus::SearchField);
    PosProductSearch& search = *till->productSearch();
    EXPECT_EQ(search.by(), PosProductSearch::By::Code);
    EXPECT_EQ(search.label(), QStringLiteral("รหัสสินค้า "));
    EXPECT_EQ(search.rowCount(), 4);
    EXPECT_EQ(search.current()->code, QStringLiteral("8850001"));
    // Row 2 is the milk, with 2.5 on hand.
    EXPECT_EQ(search.data(search.index(2, PosProductSearch::OnHand), Qt::DisplayRole),
              QStringLiteral("2.5"));

    // By code only the exact code moves the grid.
    till->searchType(QStringLiteral("885000"));
    EXPECT_EQ(search.current()->code, QStringLiteral("8850001"));
    till->searchType(QStringLiteral("8850003"));
    EXPECT_EQ(search.current()->code, QStringLiteral("8850003"));

    // By name the nearest name; a click copies the name; Enter adds that product.
    till->searchBy(PosProductSearch::By::Name);
    EXPECT_EQ(search.label(), QStringLiteral("ชื่อสินค้า "));
    till->searchType(QStringLiteral("ส"));
    // By name, the grid moves to the nearest name for each text typed.
    EXPECT_EQ(search.current()->name, QStringLiteral("สบู่ก้อน"));
    till->searchType(QStringLiteral("ขน"));
    EXPECT_EQ(search.current()->name, QStringLiteral("ขนมปังแผ่น"));
    // Enter copies the current name into the field, closes the panel and adds that product as a
    // line.
    till->searchEnter();
    EXPECT_EQ(search.text(), QStringLiteral("ขนมปังแผ่น"));
    EXPECT_FALSE(till->searchVisible());
    EXPECT_EQ(till->focus(), Focus::ProductCode);
    ASSERT_EQ(till->lines()->rowCount(), 1);
    EXPECT_EQ(till->lines()->lines().at(0).proNo, QStringLiteral("8850002"));

    // The '?' key reopens the panel on the same search object.
    till.key('?');
    ASSERT_TRUE(till->searchVisible());
    // A click on row 3 copies its code, 8850004, into the field.
    till->searchClick(3);
    EXPECT_EQ(search.text(), QStringLiteral("8850004"));
    till->searchEnter();
    EXPECT_EQ(till->lines()->lines().at(1).proNo, QStringLiteral("8850004"));
}

TEST_F(PosSaleTest, CommandCharactersAreCommandsOnlyInAnEmptyCodeField) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    for (char k : {'*', '/', '-', '+', '?'}) {
        // With text already in the field, each command character returns false and is typed into
        // the code.
        till->setCodeText(QStringLiteral("NB"));
        EXPECT_FALSE(till->productCodeKey(QChar::fromLatin1(k))) << k;
        EXPECT_EQ(till->focus(), Focus::ProductCode) << k;
    }
    EXPECT_FALSE(till->quantityVisible());
    EXPECT_FALSE(till->discountVisible());
    EXPECT_FALSE(till->searchVisible());
    EXPECT_TRUE(till.prompter().asked().isEmpty());
    // Alt+1 and Alt+3 are no characters of a code: they work in a filled field too.
    EXPECT_TRUE(till->productCodeKey(QChar(3)));
    EXPECT_EQ(till->focus(), Focus::Salesperson);
}

TEST_F(PosSaleTest, EscapeClosesThePanelWithoutTakingWhatWasTyped) {
    PosTill till(t, 2);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    // A cash discount of 2.00 is taken before the panels below are opened and escaped.
    till.cashDiscount(QStringLiteral("2"));
    const Money due = till->totals().amountDue;

    till.key('*');
    till->setQuantityText(QStringLiteral("5"));
    // Escape closes the quantity panel without taking the 5 typed.
    till->escape();
    EXPECT_FALSE(till->quantityVisible());
    till.key('/');
    till->setDiscountText(QStringLiteral("50"));
    till->escape();
    EXPECT_FALSE(till->discountVisible());
    till.key(1);
    till->setCashDiscountText(QStringLiteral("9"));
    till->escape();
    EXPECT_FALSE(till->cashDiscountVisible());
    EXPECT_EQ(till->totals().amountDue, due) << "the cash discount before stays";
    till.key('-');
    till->escape();
    // Escape after '-' removes the '-' and leaves delete mode.
    EXPECT_TRUE(till->codeText().isEmpty());
    till->gridEnter(0);
    EXPECT_TRUE(till.prompter().asked().isEmpty()) << "no longer deleting";
    till.scan(QString());
    ASSERT_TRUE(till->searchVisible());
    till->escape();
    EXPECT_FALSE(till->searchVisible());
    EXPECT_EQ(till->focus(), Focus::ProductCode);

    // The final scan is one bottle with no discount, so neither the 5 nor the 50 was kept.
    till.scan(QStringLiteral("8850001"));
    ASSERT_EQ(till->lines()->rowCount(), 2);
    EXPECT_EQ(till->lines()->lines().at(1).proQty, 1);
    EXPECT_EQ(till->lines()->lines().at(1).discount, 0);
    EXPECT_TRUE(till.prompter().asked().isEmpty());
}

TEST_F(PosSaleTest, AChosenSalespersonStaysShownAfterEscape) {
    PosTill till(t);
    till.customer(QStringLiteral("00001"));
    till.key(3);
    till->escape();
    // Escape with nobody chosen hides the salesperson panel.
    EXPECT_FALSE(till->salespersonVisible()) << "nobody chosen";
    till.key(3);
    till->chooseSalesperson(0);
    till.key(3);
    till->escape();
    // After a choice, Escape leaves the chosen salesperson shown.
    EXPECT_TRUE(till->salespersonVisible());
    EXPECT_EQ(till->header().saleNo, QStringLiteral("S01"));
    EXPECT_EQ(till->focus(), Focus::ProductCode);
}

TEST_F(PosSaleTest, TheSlipIsAskedForInTheKindOfTheSale) {
    for (int kind : {1, 2}) {
        PosTill till(t, kind);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        ASSERT_TRUE(till.saveYes());
        till.received(QStringLiteral("100"));
        // Yes answers the slip question, so finish() records one slip.
        till.prompter().yes();
        till->finish();
        ASSERT_EQ(till.printed().size(), 1) << kind;
        // The slip asked for carries the kind of the till that made the sale.
        EXPECT_EQ(till.printed()[0].kind, kind);
    }
}

TEST_F(PosSaleTest, TheLastSlipPrintsAgainBetweenSalesEvenWhenItWasDeclined) {
    PosTill till(t);
    // Before any sale there is nothing to reprint, and the till says so.
    till->reprintLastSlip();
    EXPECT_EQ(till.prompter().last(), PosText::NothingToReprint);
    EXPECT_TRUE(till.printed().isEmpty());

    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    ASSERT_TRUE(till.saveYes());
    till.received(QStringLiteral("100"));
    // During the payment step the reprint does nothing.
    till->reprintLastSlip(); // in the middle of the payment: nothing
    EXPECT_TRUE(till.printed().isEmpty());
    const Money change = till->change();
    EXPECT_FALSE(change.isZero());
    till.prompter().no(); // no slip now
    till->finish();
    EXPECT_TRUE(till.printed().isEmpty());
    // Between sales the reprint gives the slip of the last sale, even though it was declined.
    till->reprintLastSlip();
    ASSERT_EQ(till.printed().size(), 1);
    const PosSlipRequest slip = till.printed()[0];
    // The slip is for the first sale stored since the seed, with the 100.00 received and the
    // change shown.
    EXPECT_EQ(slip.number, PosShop::savedNumbers(t.db()).value(0));
    EXPECT_EQ(slip.received, Money::fromInt(100));
    EXPECT_EQ(slip.change, change);
}

} // namespace
