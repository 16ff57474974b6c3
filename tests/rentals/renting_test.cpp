// Renting at the counter: the customer step, the grade quota and stock checks, the line a rent
// stores, the quantity, and the totals.
#include "counterfixture.h"
#include "documentbuilders.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/rentals/rentalstock.h"
#include "shopcore/rentals/rentaltext.h"

#include "shopcore/foundation/vatrate.h"

#include <gtest/gtest.h>

namespace {

using namespace RentalShop;

// One quota scenario: the inputs for grade A and DVD001, and the message expected back, if any.
struct QuotaCase {
    const char* name;
    std::optional<double> quota; // grade A's quota; none: the grade has no record
    double bought;               // copies bought of the item
    double outElsewhere;         // copies out with M002
    QString quantity;            // copies asked for ("1" without the quantity field)
    QString refusal;             // empty when the line is stored
};

TEST(Renting, GradeQuotaAndStockDecideWhetherALineIsStored) {
    // Quota arithmetic: quota less copies out elsewhere less copies asked must not go below zero,
    // so 2 - 1 - 1 = 0 passes and 2 - 1 - 2 fails. Stock arithmetic: copies bought less copies out
    // must cover the quantity, so 1 bought with 1 out refuses even one copy.
    const QuotaCase cases[] = {
        {"grade without a record", std::nullopt, 3, 0, QStringLiteral("1"),
         RentalText::QuotaUsedUp},
        {"quota 0", 0, 3, 0, QStringLiteral("1"), RentalText::QuotaUsedUp},
        {"quota 2, one copy out elsewhere: 2 - 1 - 1 = 0 passes", 2, 3, 1, QStringLiteral("1"),
         QString()},
        {"quota 2, one copy out elsewhere: a second copy is refused", 2, 3, 1, QStringLiteral("2"),
         RentalText::QuotaUsedUp},
        {"stock equal to the quantity", 5, 2, 0, QStringLiteral("2"), QString()},
        {"stock below the quantity", 5, 2, 0, QStringLiteral("3"), RentalText::NotEnoughStock},
        {"stock used up by copies out elsewhere", 5, 1, 1, QStringLiteral("1"),
         RentalText::NotEnoughStock},
        {"copies bought as free-text lines do not count", 5, 0, 0, QStringLiteral("1"),
         RentalText::NotEnoughStock},
    };
    // Each case gets a fresh database with two grade A members, M001 renting and M002 holding the
    // other copies.
    for (const QuotaCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"));
        RentalBuild::customer(t.db(), QStringLiteral("M002"), QStringLiteral("A"));
        // A case with no quota deletes grade A altogether, which has to be refused in the same way
        // as a quota of 0.
        if (c.quota)
            RentalBuild::quota(t.db(), QStringLiteral("A"), *c.quota);
        else
            RentalBuild::removeGrade(t.db(), QStringLiteral("A"));
        RentalBuild::item(t.db(), QStringLiteral("DVD001"));
        RentalBuild::bought(t.db(), QStringLiteral("DVD001"), c.bought);
        // Five more copies bought with a 0 in the last argument; the last case expects these never
        // to count as rental stock.
        RentalBuild::bought(t.db(), QStringLiteral("DVD001"), 5, 0); // a free-text line
        // Copies out elsewhere are rented to M002 the day before.
        if (c.outElsewhere > 0)
            RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"),
                              c.outElsewhere, QStringLiteral("1"), Today.addDays(-1));

        Counter k(t);
        k.member(QStringLiteral("M001"));
        // Quantity is only entered when it differs from 1, as at the counter, where a plain item
        // code rents one copy.
        if (c.quantity != QLatin1String("1"))
            k.quantity(c.quantity);
        k.item(QStringLiteral("DVD001"));

        // Counts M001's stored lines in the table itself, apart from the grid on screen.
        const qint64 mine = Build::count(t.db(), QStringLiteral("v_rent WHERE m_code = 'M001'"));
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(k.told().isEmpty());
            EXPECT_EQ(mine, 1);
            EXPECT_EQ(k->lines()->rowCount(), 1);
            // A stored line carries the quantity asked for.
            EXPECT_EQ(k->lines()->at(0).qty, c.quantity.toDouble());
        } else {
            EXPECT_EQ(k.told(), QStringList{c.refusal});
            EXPECT_EQ(mine, 0);
            EXPECT_EQ(k->lines()->rowCount(), 0);
        }
        // Whatever the outcome, the item field is emptied and focus returns to it.
        EXPECT_EQ(k->itemText(), QString());
        EXPECT_EQ(k->focus(), RentalCounter::Focus::Item);
        // The quantity goes back to one after a stored line and after a quota refusal.
        if (c.refusal != RentalText::NotEnoughStock) {
            // After a stock refusal the quantity is left as it is, so these checks are skipped for
            // that case.
            EXPECT_EQ(k->confirmedQuantity(), 1);
            EXPECT_EQ(k->quantityText(), QStringLiteral("1"));
            EXPECT_FALSE(k->quantityVisible());
        }
    }
}

TEST(Renting, ALineIsStoredAsRentedUnderTheTemporaryNumberDueTomorrow) {
    TestDatabase t;
    // Fixture data with members M001 and M002 and item DVD001.
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    // The member step shows the customer, gives a TEMP rent number, locks the member field and the
    // mode, and sets the finish button to finish a rental.
    ASSERT_TRUE(k->customerOnScreen());
    EXPECT_TRUE(k->temporaryRentNumber().startsWith(QLatin1String("TEMP")));
    EXPECT_FALSE(k->memberEditable());
    EXPECT_FALSE(k->modeEnabled());
    EXPECT_TRUE(k->finishEnabled());
    EXPECT_EQ(k->finishCaption(), RentalText::FinishRent);
    EXPECT_EQ(k->customerName(), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(k->addressLines(), (QStringList{QStringLiteral("ที่อยู่ : 1 ถนนสุขุมวิท คลองเตย กรุงเทพฯ"),
                                              QStringLiteral("Tel. 021234567")}));
    EXPECT_TRUE(k->quitEnabled());

    // A 2-copy line is stored under the temporary number, due the day after today, not returned,
    // marked as out and not finished.
    k.quantity(QStringLiteral("2"));
    k.item(QStringLiteral("DVD001"));
    ASSERT_EQ(k->lines()->rowCount(), 1);
    const RentalLine l = *k->store().line(k->lines()->at(0).id);
    EXPECT_EQ(l.vBill, k->temporaryRentNumber());
    EXPECT_EQ(l.vCode, QStringLiteral("DVD001"));
    EXPECT_EQ(l.vName, QStringLiteral("หนังผี"));
    EXPECT_EQ(l.mCode, QStringLiteral("M001"));
    EXPECT_EQ(l.qty, 2);
    EXPECT_EQ(l.dBorrow, Today);
    EXPECT_EQ(l.dLimit, Today.addDays(1));
    EXPECT_FALSE(l.dReturn.isValid());
    EXPECT_EQ(l.earn, Money::fromInt(100));
    EXPECT_EQ(l.price, Money::fromInt(20));
    EXPECT_EQ(l.vMedia, QStringLiteral("5"));
    EXPECT_EQ(l.stkPost, 1);
    EXPECT_FALSE(l.stkRet.has_value());
    EXPECT_EQ(l.fEnd, QStringLiteral("0"));
    EXPECT_EQ(l.fOk, QStringLiteral("1"));
    // A line entered: quit waits for the finish.
    EXPECT_FALSE(k->quitEnabled());
    // The test expects one copy of DVD001 left once these two are out.
    EXPECT_EQ(RentalStock(t.db(), QStringLiteral("DVD001")), 1);
}

// Entering the same code again stores a second line instead of adding to the first, and a
// lower-case code finds the upper-case item.
TEST(Renting, TheSameCodeTwiceGivesTwoLinesAndSmallLettersFindCapitals) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k.item(QStringLiteral("dvd001"));
    EXPECT_TRUE(k.told().isEmpty());
    ASSERT_EQ(k->lines()->rowCount(), 2);
    EXPECT_EQ(k->lines()->at(1).vCode, QStringLiteral("DVD001"));
    EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 2);

    // An unknown code gives one not-found message, empties the field and adds no line.
    k.item(QStringLiteral("NOPE"));
    EXPECT_EQ(k.told(), QStringList{RentalText::ItemNotFound});
    EXPECT_EQ(k->itemText(), QString());
    EXPECT_EQ(k->lines()->rowCount(), 2);
}

// Each text is refused with one message, either the bad-quantity text or the generic not-a-number
// text for that input; focus stays in the quantity field and the confirmed quantity stays 1.
TEST(Renting, QuantitiesThatAreNotWholeCopiesAreRefusedAndNothingIsStored) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    for (const QString& text : {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1.5"),
                                QStringLiteral("abc")}) {
        SCOPED_TRACE(text.toStdString());
        k.quantity(text);
        const QStringList told = k.told();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first() == RentalText::BadQuantity ||
                    told.first() == NotANumberMessage(text));
        EXPECT_EQ(k->focus(), RentalCounter::Focus::Quantity);
        EXPECT_TRUE(k->quantityEditable());
        EXPECT_EQ(k->confirmedQuantity(), 1);
    }
    // None of the refused quantities stored a line.
    EXPECT_EQ(lineCount(t.db()), 0);
}

TEST(Renting, UnknownMemberAndEnterWithACustomerOnScreen) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    // An empty member code is ignored without a message.
    k.member(QString());
    EXPECT_TRUE(k.told().isEmpty());
    // An unknown code keeps the counter at the member step, with focus on the member field.
    k.member(QStringLiteral("X9"));
    EXPECT_EQ(k.told(), QStringList{RentalText::MemberNotFound});
    EXPECT_FALSE(k->customerOnScreen());
    EXPECT_EQ(k->focus(), RentalCounter::Focus::Member);

    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    const QString number = k->temporaryRentNumber();
    // Enter again in the (read-only) member field: no second customer step.
    k.member(QStringLiteral("M002"));
    // The customer, the temporary number and the lines all stay as they were.
    EXPECT_EQ(k->customer()->code, QStringLiteral("M001"));
    EXPECT_EQ(k->temporaryRentNumber(), number);
    EXPECT_EQ(k->lines()->rowCount(), 1);
    // Enter on an empty item field does nothing.
    k.item(QString());
    EXPECT_TRUE(k.told().isEmpty());
}

// Lines entered but never finished keep their copies out after the counter closes.
TEST(Renting, LinesNeverFinishedComeBackAtTheNextCustomerStepAndCountAsOut) {
    TestDatabase t;
    seed(t.db());
    {
        // The counter closes before the rental is finished: the line stays as entered.
        Counter k(t);
        k.member(QStringLiteral("M001"));
        k.item(QStringLiteral("DVD001"));
        EXPECT_TRUE(k.told().isEmpty());
    }
    EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 1);
    Counter k(t);
    k.member(QStringLiteral("M001"));
    // The next member step for the same customer reloads the unfinished line and its copy count.
    ASSERT_EQ(k->lines()->rowCount(), 1);
    EXPECT_EQ(k->displays().copies, QStringLiteral("1"));
    // Meanwhile the line holds a copy: another customer gets two of the three.
    Counter other(t);
    other.member(QStringLiteral("M002"));
    other.quantity(QStringLiteral("3"));
    other.item(QStringLiteral("DVD001"));
    // The other counter asks for 3 copies while that line holds one, and is refused for stock.
    EXPECT_EQ(other.told(), QStringList{RentalText::NotEnoughStock});
}

// One tax setting in LINE9 and the display strings expected for it.
struct TotalsCase {
    const char* name;
    QString line9;
    QString amount, vat, grand, deposits, copies;
};

// Three copies in all (1, then 2): amount 60.00, VAT 4.20, which is 7% of it, and deposits 150.00.
// LINE9 "0" adds the VAT to the grand total, 60 + 150 + 4.20 = 214.20; "1" shows it but leaves it
// out, 60 + 150 = 210.00.
TEST(Renting, WindowTotalsAddTheVatOnlyUnderTheVatSystem) {
    const TotalsCase cases[] = {
        {"VAT system", QStringLiteral("0"), QStringLiteral("60.00"), QStringLiteral("4.20"),
         QStringLiteral("214.20"), QStringLiteral("150.00"), QStringLiteral("3")},
        {"flat rate: VAT shown, not added", QStringLiteral("1"), QStringLiteral("60.00"),
         QStringLiteral("4.20"), QStringLiteral("210.00"), QStringLiteral("150.00"),
         QStringLiteral("3")},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        seed(t.db());
        RentalBuild::setting(t.db(), "LINE9", c.line9);
        Counter k(t);
        k.member(QStringLiteral("M001"));
        // Before any line the amount reads "0" while deposits already read "0.00".
        EXPECT_EQ(k->displays().amount, QStringLiteral("0"));
        EXPECT_EQ(k->displays().deposits, QStringLiteral("0.00"));
        k.item(QStringLiteral("DVD001"));
        k.quantity(QStringLiteral("2"));
        k.item(QStringLiteral("DVD001"));
        const RentalCounter::Displays& d = k->displays();
        EXPECT_EQ(d.amount, c.amount);
        EXPECT_EQ(d.vat, c.vat);
        EXPECT_EQ(d.grand, c.grand);
        // The large total display always repeats the grand total.
        EXPECT_EQ(d.big, c.grand);
        EXPECT_EQ(d.deposits, c.deposits);
        EXPECT_EQ(d.copies, c.copies);
    }
}

// Settings saved in the settings window hold at the open counter at once: the tax system
// sums the lines on the screen again, and the next rental takes the new prefix.
TEST(Renting, TheOpenCounterFollowsSavedSettings) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::setting(t.db(), "LINE9", QStringLiteral("0"));
    // The counter reads LINE9 "0" when it opens, so 3 copies give 214.20.
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.quantity(QStringLiteral("3"));
    k.item(QStringLiteral("DVD001"));
    ASSERT_EQ(k->displays().grand, QStringLiteral("214.20"));
    RentalBuild::setting(t.db(), "LINE9", QStringLiteral("1"));
    RentalBuild::setting(t.db(), "PREFIX1", QStringLiteral("RNTX"));
    // Writing the settings table alone changes nothing at the open counter; only the saved notice
    // makes it reload them.
    EXPECT_EQ(k->settings().prefix1, QStringLiteral("RENT")) << "nothing before the save is told";
    k.program().settingsSaved->tellSaved();
    EXPECT_EQ(k->settings().line9, QStringLiteral("1"));
    EXPECT_EQ(k->settings().prefix1, QStringLiteral("RNTX"));
    // The reload sums the lines on screen again, so the grand total drops the VAT to 210.00 while
    // the copy count stays 3.
    EXPECT_EQ(k->displays().grand, QStringLiteral("210.00"));
    EXPECT_EQ(k->displays().copies, QStringLiteral("3"));
}

TEST(Renting, TheVatIsTheRateInForceToday) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::setting(t.db(), "LINE9", QStringLiteral("0"));
    // Three rates: one with no start date at 7, one starting today at 10, one starting tomorrow at
    // 8.5.
    VatRateStore::write(t.db(),
                        {VatRate{QDate(), 7}, VatRate{Today, 10}, VatRate{Today.addDays(1), 8.5}});
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.quantity(QStringLiteral("3"));
    k.item(QStringLiteral("DVD001"));
    // Today's rate of 10 applies: 10% of 60.00 is 6.00, and 60 + 150 + 6 = 216.00.
    EXPECT_EQ(k->displays().vat, QStringLiteral("6.00"));
    EXPECT_EQ(k->displays().grand, QStringLiteral("216.00"));
}

TEST(Renting, RentalStockIsBoughtCopiesLessCopiesOut) {
    TestDatabase t;
    // BK01 gets counted purchases of 2 and 1 copies, plus a 4-copy free-text purchase that is left
    // out.
    RentalBuild::item(t.db(), QStringLiteral("BK01"), 10, 0, 5, QStringLiteral("หนังสือ"), 5);
    RentalBuild::bought(t.db(), QStringLiteral("BK01"), 2);
    RentalBuild::bought(t.db(), QStringLiteral("BK01"), 1);
    RentalBuild::bought(t.db(), QStringLiteral("BK01"), 4, 0); // free text: not counted
    RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"));
    // One line stays out and a second one is marked returned, so only one copy counts as out: 3 -
    // 1 = 2.
    RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("BK01"), 1,
                      QStringLiteral("1"), Today);
    const qint64 back = RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("BK01"), 1,
                                          QStringLiteral("2"), Today);
    RentalBuild::markReturned(t.db(), back); // no longer out
    EXPECT_EQ(RentalStock(t.db(), QStringLiteral("BK01")), 2);
    // A code with no purchases and no lines has a stock of 0.
    EXPECT_EQ(RentalStock(t.db(), QStringLiteral("NONE")), 0);
}

} // namespace
