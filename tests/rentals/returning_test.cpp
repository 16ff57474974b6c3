// Taking lines back at the counter: finding the line, the fine, the line panel and its
// buttons, editing and deleting a line.
#include "counterfixture.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/rentals/rentalrules.h"
#include "shopcore/rentals/rentaltext.h"

#include <gtest/gtest.h>

namespace {

using namespace RentalShop;
using PS = RentalCounter::PanelState;

// Finds the code in return mode and returns the line, without saving.
void findAndReturn(Counter& k, const QString& code) {
    // Scanning the code in Return mode opens the panel on the found line and returnLine puts it in
    // Return state; nothing is saved, so a test can read or change the panel first.
    k.item(code);
    k->returnLine();
}

// One return of a line rented on Today: status is the expected fEnd, daysLate and fine are the
// stored fineC and fineBath, with nullopt when the line is not late.
struct FineCase {
    const char* name;
    int daysAfterRenting; // the day the line comes back
    double rate;          // FINE of the item
    double copies;
    QString status;
    std::optional<double> daysLate;
    std::optional<Money> fine;
};

TEST(Returning, StatusDaysAndFineOfALineBroughtBack) {
    // A line rented on Today is due the next day, so 2 days after renting is 1 day late. The fine
    // is days late times the rate rounded half-to-even: 2.5 gives 2 and 3.5 gives 4. Copies do not
    // multiply it: three copies two days late at 10 give 2 × 10 = 20.
    const FineCase cases[] = {
        {"back the same day", 0, 10, 1, QStringLiteral("2"), std::nullopt, std::nullopt},
        {"back on the due day", 1, 10, 1, QStringLiteral("2"), std::nullopt, std::nullopt},
        {"a day late", 2, 10, 1, QStringLiteral("3"), 1, Money::fromInt(10)},
        {"rate 2.5 rounds to 2", 2, 2.5, 1, QStringLiteral("3"), 1, Money::fromInt(2)},
        {"rate 3.5 rounds to 4", 2, 3.5, 1, QStringLiteral("3"), 1, Money::fromInt(4)},
        {"three copies two days late at 10", 3, 10, 3, QStringLiteral("3"), 2, Money::fromInt(20)},
    };
    for (const FineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"));
        RentalBuild::item(t.db(), QStringLiteral("DVD001"), 20, 50, c.rate);
        // Three bought, so a line of three copies stays within stock.
        RentalBuild::bought(t.db(), QStringLiteral("DVD001"), 3);
        const qint64 id =
            RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), c.copies,
                              QStringLiteral("1"), Today, QStringLiteral("RENT2000001"));
        Counter k(t);
        // Moves the counter's day, which drives the due check and the return date.
        k.setToday(Today.addDays(c.daysAfterRenting));
        k.mode(RentalMode::Return);
        k.member(QStringLiteral("M001"));
        // Read before returning, to match the rBill that the save stamps.
        const QString returnNumber = k->temporaryReturnNumber();
        findAndReturn(k, QStringLiteral("DVD001"));
        ASSERT_EQ(k->panelState(), PS::Return);
        EXPECT_EQ(k->panelText(RentalCounter::Status), c.status);
        k->save();
        EXPECT_TRUE(k.told().isEmpty());

        const RentalLine l = *k->store().line(id);
        EXPECT_EQ(l.fEnd, c.status);
        EXPECT_EQ(l.dReturn, Today.addDays(c.daysAfterRenting));
        EXPECT_EQ(l.fineC, c.daysLate);
        EXPECT_EQ(l.fineBath, c.fine);
        // After the save stkPost drops to 0 and stkRet becomes 2; a line still out keeps stkPost
        // 1.
        EXPECT_EQ(l.stkPost, 0);
        EXPECT_EQ(l.stkRet, 2);
        EXPECT_EQ(l.rBill, returnNumber);
        EXPECT_EQ(l.vBill, QStringLiteral("RENT2000001"));
        // Saved: the line left the lines out; the copies are back in stock.
        EXPECT_EQ(k->lines()->rowCount(), 0);
        EXPECT_FALSE(k->panelVisible());
        EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 0);
    }
}

// Rented on Today, due the next day, back four days after renting: 3 days late, and the panel
// shows 30.00, i.e. 3 × 10 at the seeded rate. The operator's 15 replaces it as stored.
TEST(Returning, RentedTodayIsDueTomorrowAndTheOperatorMayCorrectTheFine) {
    TestDatabase t;
    seed(t.db());
    const qint64 id = RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                                        QStringLiteral("1"), Today);
    Counter k(t);
    k.setToday(Today.addDays(4));
    k.mode(RentalMode::Return);
    k.member(QStringLiteral("M001"));
    // Lower-case "dvd001" still finds the DVD001 line.
    findAndReturn(k, QStringLiteral("dvd001")); // small letters find the line
    ASSERT_EQ(k->panelState(), PS::Return);
    EXPECT_EQ(k->panelText(RentalCounter::DaysLate), QStringLiteral("3"));
    EXPECT_EQ(k->panelText(RentalCounter::Fine), QStringLiteral("30.00"));
    EXPECT_TRUE(k->panelEditable(RentalCounter::Fine));
    EXPECT_FALSE(k->panelEditable(RentalCounter::Price));
    // A returned line's panel opens with the focus on the Returned field.
    EXPECT_EQ(k->focus(), RentalCounter::Focus::PanelField);
    EXPECT_EQ(k->panelFocusField(), RentalCounter::Returned);
    k->setPanelText(RentalCounter::Fine, QStringLiteral("15"));
    k->save();
    EXPECT_EQ(k->store().line(id)->fineBath, Money::fromInt(15));
}

// What the operator types into the panel is refused with its message when no rental can have
// it; the panel stays open on the field and the stored line keeps what it had.
TEST(LinePanel, EntriesNoRentalCanHaveAreRefusedAndNothingIsStored) {
    // The same message is expected for every refused date, in both the Return and the Edit state.
    const QString wrongDate = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");
    const QString paid = NumberRangeMessage(NumberRange::PaidAmount);
    struct Case {
        const char* name;
        PS state;
        int field;
        const char* text; // nullptr: the entry is taken
        QString told;
    };
    // Bounds as the cases show them: days late up to 36500, with 36501 refused; deposit up to
    // 999,999,999.99 (group commas accepted), with 1e9 refused; zero accepted in every field; a
    // fine is refused only when negative.
    const Case cases[] = {
        {"days late negative", PS::Return, RentalCounter::DaysLate, "-5", RentalText::BadDaysLate},
        {"days late a fraction", PS::Return, RentalCounter::DaysLate, "2.5",
         RentalText::BadDaysLate},
        {"days late past a hundred years", PS::Return, RentalCounter::DaysLate, "999999999",
         RentalText::BadDaysLate},
        {"days late one past the limit", PS::Return, RentalCounter::DaysLate, "36501",
         RentalText::BadDaysLate},
        {"days late not a number", PS::Return, RentalCounter::DaysLate, "สาม",
         NotANumberMessage(QStringLiteral("สาม"))},
        {"fine negative", PS::Return, RentalCounter::Fine, "-10", RentalText::NegativeFine},
        {"returned in the year 0", PS::Return, RentalCounter::Returned, "15/01/0000", wrongDate},
        {"returned on 29 February 1900", PS::Return, RentalCounter::Returned, "29/02/2443",
         wrongDate},
        {"due in the year 0", PS::Edit, RentalCounter::Due, "15/01/0000", wrongDate},
        {"borrowed before the Christian year 1", PS::Edit, RentalCounter::Borrowed, "01/01/0543",
         wrongDate},
        {"deposit negative", PS::Edit, RentalCounter::Deposit, "-50", paid},
        {"deposit of a thousand million", PS::Edit, RentalCounter::Deposit, "1e9", paid},
        {"deposit past what the field holds", PS::Edit, RentalCounter::Deposit, "1e300", paid},
        {"deposit not a number", PS::Edit, RentalCounter::Deposit, "ห้าสิบ",
         NotANumberMessage(QStringLiteral("ห้าสิบ"))},
        {"price negative", PS::Edit, RentalCounter::Price, "-0.01", paid},
        {"deposit none", PS::Edit, RentalCounter::Deposit, "0", {}},
        {"deposit just below the bound", PS::Edit, RentalCounter::Deposit, "999,999,999.99", {}},
        {"price none", PS::Edit, RentalCounter::Price, "0", {}},
        {"days late none", PS::Return, RentalCounter::DaysLate, "0", {}},
        {"days late the limit", PS::Return, RentalCounter::DaysLate, "36500", {}},
        {"fine none", PS::Return, RentalCounter::Fine, "0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        seed(t.db());
        Counter k(t);
        qint64 id = 0;
        // Return state: a line out, four days on, found by its code. Edit state: a fresh rent line
        // from a scan, then "/" and edit open its panel.
        if (c.state == PS::Return) {
            id = RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                                   QStringLiteral("1"), Today);
            k.setToday(Today.addDays(4));
            k.mode(RentalMode::Return);
            k.member(QStringLiteral("M001"));
            findAndReturn(k, QStringLiteral("DVD001"));
        } else {
            k.member(QStringLiteral("M001"));
            k.item(QStringLiteral("DVD001"));
            id = k->lines()->at(0).id;
            k->itemKey(QLatin1Char('/'));
            k->edit();
        }
        // Snapshot taken before the save, so a refusal can be shown to leave every stored field as
        // it was.
        const RentalLine before = *k->store().line(id);
        ASSERT_EQ(k->panelState(), c.state);
        k->setPanelText(c.field, QString::fromUtf8(c.text));
        k->save();
        // An accepted entry closes the panel with no message, and the case ends there.
        if (c.told.isEmpty()) {
            EXPECT_TRUE(k.told().isEmpty());
            EXPECT_FALSE(k->panelVisible());
            continue;
        }
        EXPECT_EQ(k.told(), QStringList{c.told});
        EXPECT_TRUE(k->panelVisible());
        EXPECT_EQ(k->panelState(), c.state);
        EXPECT_EQ(k->panelFocusField(), c.field);
        const RentalLine after = *k->store().line(id);
        EXPECT_EQ(after.fEnd, before.fEnd);
        EXPECT_EQ(after.fineC, before.fineC);
        EXPECT_EQ(after.fineBath, before.fineBath);
        EXPECT_EQ(after.dLimit, before.dLimit);
        EXPECT_EQ(after.dBorrow, before.dBorrow);
        EXPECT_EQ(after.dReturn, before.dReturn);
        EXPECT_EQ(after.earn, before.earn);
        EXPECT_EQ(after.price, before.price);
    }
}

// Five days after renting the line is 4 days late, so the running fines read 4 × 10 = 40 until
// cancel zeroes them.
TEST(Returning, CancelDropsTheReturnAndUnknownCodesAreRefused) {
    TestDatabase t;
    seed(t.db());
    const qint64 id = RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                                        QStringLiteral("1"), Today);
    Counter k(t);
    k.setToday(Today.addDays(5));
    k.mode(RentalMode::Return);
    k.member(QStringLiteral("M001"));
    // An unknown code only tells ItemNotFound and opens no panel.
    k.item(QStringLiteral("XX"));
    EXPECT_EQ(k.told(), QStringList{RentalText::ItemNotFound});
    EXPECT_FALSE(k->panelVisible());

    findAndReturn(k, QStringLiteral("DVD001"));
    EXPECT_EQ(k->finesRunning(), Money::fromInt(40));
    // Cancel drops the return back to Browse with the panel still shown and the code kept, and
    // stores nothing: status stays "1", stkPost 1, no return date.
    k->cancel();
    EXPECT_EQ(k->finesRunning(), Money());
    EXPECT_EQ(k->panelState(), PS::Browse);
    EXPECT_TRUE(k->panelVisible());
    EXPECT_EQ(k->itemText(), QStringLiteral("DVD001"));
    const RentalLine l = *k->store().line(id);
    EXPECT_EQ(l.fEnd, QStringLiteral("1"));
    EXPECT_EQ(l.stkPost, 1);
    EXPECT_FALSE(l.dReturn.isValid());
}

TEST(Returning, FindingALineShowsWhatStaysOut) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::setting(t.db(), "LINE9", QStringLiteral("0"));
    RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 2,
                      QStringLiteral("1"), Today, QStringLiteral("RENT2000001"), 107, 50);
    RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("CD02"), 1,
                      QStringLiteral("1"), Today, QStringLiteral("RENT2000001"), 10, 5);
    Counter k(t);
    k.mode(RentalMode::Return);
    k.member(QStringLiteral("M001"));
    // Before finding, the two DVD001 copies and the one CD02 copy make three out.
    EXPECT_EQ(k->displays().copies, QStringLiteral("3"));
    k.item(QStringLiteral("DVD001"));
    ASSERT_TRUE(k->panelVisible());
    // Out: 224 + 7 % (15.68) + deposits 105 = 344.68 in 3 copies. The found line: 2 copies at
    // 107 (214, of which 14 is VAT), deposit 100.
    const RentalCounter::Displays& d = k->displays();
    EXPECT_EQ(d.copies, QStringLiteral("1"));
    EXPECT_EQ(d.deposits, QStringLiteral("5.00"));
    EXPECT_EQ(d.vat, QStringLiteral("1.68"));      // 15.68 - 14
    EXPECT_EQ(d.amount, QStringLiteral("144.68")); // the grand total less 200
    // The found line's 214 price and 100 deposit make 314, shown as a negative grand total.
    EXPECT_EQ(d.grand, QStringLiteral("-314.00"));
    EXPECT_EQ(d.big, d.grand);
    // While a found line is shown, quitting is disabled and the grid is read-only.
    EXPECT_FALSE(k->quitEnabled());
    EXPECT_TRUE(k->gridReadOnly());
}

struct ButtonsCase {
    const char* name;
    int level;
    RentalMode mode;
    // Sets how the panel is opened: by scanning the code in Return mode, or with the "-" key on
    // the shown line.
    bool byFinding; // found by its code (return mode) rather than opened with "-"
    bool edit, remove, returnLine;
};

TEST(Returning, PanelButtonsByModeAndLevel) {
    // Edit and remove come only in rent mode or when a line is found by code, and a found line can
    // be removed at level 3 but not at 4 or 5. Only Return mode offers returnLine. Cancel and save
    // are never on at this point, and close always is.
    const ButtonsCase cases[] = {
        {"rent mode, level 5", 5, RentalMode::Rent, false, true, true, false},
        {"rent mode, level 1", 1, RentalMode::Rent, false, true, true, false},
        {"return mode, opened with -", 1, RentalMode::Return, false, false, false, true},
        {"returned mode", 1, RentalMode::Returned, false, false, false, false},
        {"found to return, level 3", 3, RentalMode::Return, true, true, true, true},
        {"found to return, level 4", 4, RentalMode::Return, true, true, false, true},
        {"found to return, level 5", 5, RentalMode::Return, true, true, false, true},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        seed(t.db());
        // The line gets the status that puts it in the chosen mode's list: "0" for rent, "1" for
        // return, "2" for returned.
        const QString status = c.mode == RentalMode::Rent     ? QStringLiteral("0")
                               : c.mode == RentalMode::Return ? QStringLiteral("1")
                                                              : QStringLiteral("2");
        RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1, status,
                          Today);
        Counter k(t, c.level);
        k.mode(c.mode);
        k.member(QStringLiteral("M001"));
        if (c.byFinding)
            k.item(QStringLiteral("DVD001"));
        else
            k->itemKey(QLatin1Char('-'));
        ASSERT_TRUE(k->panelVisible());
        const RentalCounter::PanelButtons& b = k->panelButtons();
        EXPECT_EQ(b.edit, c.edit);
        EXPECT_EQ(b.remove, c.remove);
        EXPECT_EQ(b.returnLine, c.returnLine);
        EXPECT_FALSE(b.cancel);
        EXPECT_FALSE(b.save);
        EXPECT_TRUE(b.close);
    }
}

// With no line shown, "/" and openPanel leave the panel closed.
TEST(Returning, ThePanelOpensOnNothingWhileNoLineIsShown) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k->itemKey(QLatin1Char('/'));
    k->openPanel();
    EXPECT_FALSE(k->panelVisible());
}

TEST(LinePanel, EditingPriceAndDepositIsStoredAndTotalsFollow) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k->itemKey(QLatin1Char('/'));
    // Edit state disables the grid, starts on Deposit and lets the price be changed but not the
    // fine.
    k->edit();
    EXPECT_EQ(k->panelState(), PS::Edit);
    EXPECT_FALSE(k->gridEnabled());
    EXPECT_EQ(k->panelFocusField(), RentalCounter::Deposit);
    EXPECT_TRUE(k->panelEditable(RentalCounter::Price));
    EXPECT_FALSE(k->panelEditable(RentalCounter::Fine));
    k->setPanelText(RentalCounter::Deposit, QStringLiteral("0"));
    k->setPanelText(RentalCounter::Price, QStringLiteral("0"));
    k->save();
    EXPECT_TRUE(k.told().isEmpty());
    EXPECT_FALSE(k->panelVisible());
    EXPECT_TRUE(k->gridEnabled());
    EXPECT_EQ(k->focus(), RentalCounter::Focus::Item);
    const RentalLine l = *k->store().line(k->lines()->at(0).id);
    EXPECT_EQ(l.price, Money());
    EXPECT_EQ(l.earn, Money());
    // With price and deposit at zero the stored price and earn are empty, and the grand total
    // shows "0" with no decimals.
    EXPECT_EQ(k->displays().grand, QStringLiteral("0"));
}

TEST(LinePanel, MoreCopiesByEditingPassTheStockCheck) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k->itemKey(QLatin1Char('/'));
    k->edit();
    // Three copies were bought, so four are refused with NotEnoughStock and the panel stays in
    // Edit; three pass, and all three are then out.
    k->setPanelText(RentalCounter::Quantity, QStringLiteral("4")); // 3 bought
    k->save();
    EXPECT_EQ(k.told(), QStringList{RentalText::NotEnoughStock});
    EXPECT_EQ(k->panelState(), PS::Edit);
    k->setPanelText(RentalCounter::Quantity, QStringLiteral("3"));
    k->save();
    EXPECT_TRUE(k.told().isEmpty());
    EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 3);
}

TEST(LinePanel, AnEditTheStoreRefusesIsReportedAndNothingChanges) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k->itemKey(QLatin1Char('/'));
    k->edit();
    // An 81-character name is one more than the column holds, so the store itself refuses the
    // save.
    k->setPanelText(RentalCounter::Name, QString(81, QLatin1Char('x'))); // V_NAME holds 80
    k->setPanelText(RentalCounter::Price, QStringLiteral("5"));
    k->save();
    const QStringList told = k.told();
    ASSERT_EQ(told.size(), 1);
    // The message starts with SaveFailed and may carry more after it.
    EXPECT_TRUE(told.first().startsWith(RentalText::SaveFailed));
    // Unlike the entries refused before saving, a store failure closes the panel. The name and the
    // price of 5 set in the same save are both left unstored: the line keeps its name and price
    // 20.
    EXPECT_FALSE(k->panelVisible());
    EXPECT_EQ(k->focus(), RentalCounter::Focus::Item);
    const RentalLine l = *k->store().line(k->lines()->at(0).id);
    EXPECT_EQ(l.vName, QStringLiteral("หนังผี"));
    EXPECT_EQ(l.price, Money::fromInt(20));
}

TEST(LinePanel, DeleteAsksAndRemovesTheLineOnYes) {
    TestDatabase t;
    seed(t.db());
    Counter k(t);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k->itemKey(QLatin1Char('-'));
    // A no keeps the line and puts the panel back in Browse; the same question is asked again
    // before the yes removes it.
    k.prompter().no();
    k->remove();
    EXPECT_EQ(lineCount(t.db()), 1);
    EXPECT_EQ(k->panelState(), PS::Browse);
    k.prompter().yes();
    k->remove();
    EXPECT_EQ(k.prompter().texts(),
              (QStringList{RentalText::DeleteQuestion, RentalText::DeleteQuestion}));
    EXPECT_EQ(lineCount(t.db()), 0);
    EXPECT_FALSE(k->panelVisible());
    EXPECT_EQ(k->lines()->rowCount(), 0);
    // Removing the only line empties the list and brings the copies display to "0".
    EXPECT_EQ(k->displays().copies, QStringLiteral("0"));
}

// Halves go to the even whole number (2.5 gives 2, 3.5 gives 4), other fractions go to the nearest
// (2.6 gives 3), and a zero rate gives an empty Money.
TEST(Rules, WholeFineRateRoundsHalvesToEven) {
    EXPECT_EQ(WholeFineRate(2.5), Money::fromInt(2));
    EXPECT_EQ(WholeFineRate(3.5), Money::fromInt(4));
    EXPECT_EQ(WholeFineRate(2.6), Money::fromInt(3));
    EXPECT_EQ(WholeFineRate(0), Money());
}

} // namespace
