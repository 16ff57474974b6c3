// Which slip prints after a finish, the print button and the reprint page "ฉุกเฉิน".
#include "counterfixture.h"

#include "shopcore/rentals/rentaltext.h"

#include <gtest/gtest.h>

namespace {

using namespace RentalShop;

// One slip as the counter handed it over, cut down to the fields these tests compare.
struct Printed {
    QString title; // "ใบเช่า RENT1000001"
    bool preview = false;
    bool letter = false; // the long layouts' paper
    QStringList lines;   // the printed item names of the lines
    QString grand;       // rent slips: the grand total printed
};

// Records every slip the counter hands over.
void record(Counter& k, QList<Printed>& out) {
    // The callback captures the caller's list by reference and appends one Printed per slip, so a
    // test counts slips by the list's size.
    k->setSlipOutput([&out](const SlipPrintout& printout, bool preview) {
        const LaidOutReport& slip = printout.page;
        Printed p;
        p.title = slip.title;
        p.preview = preview;
        // A paper taller than 200 counts as the long layout; with LINE3 at "1" the rent slip comes
        // out on it.
        p.letter = slip.paper.height() > 200;
        // Only items named "line.name" are gathered, one per printed line: two scans of DVD001
        // give two names.
        for (const PageItem* item : slip.itemsNamed(QStringLiteral("line.name")))
            p.lines << item->text;
        // Only slips that carry a "grand" item fill it; otherwise grand stays empty.
        if (const auto grand = slip.itemsNamed(QStringLiteral("grand")); !grand.isEmpty())
            p.grand = grand.first()->text;
        out << p;
    });
}

// Scans DVD001 twice for M001, which makes two lines, then queues the finish's answers in the
// order it asks them: yes, then "000001" typed, then the print question.
void rentTwoAndFinish(Counter& k, bool print) {
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k.item(QStringLiteral("DVD001"));
    k.prompter().yes().type(QStringLiteral("000001"));
    // The last queued answer decides whether the finish prints a slip at all.
    print ? k.prompter().yes() : k.prompter().no();
    k->finish();
}

// LINE3 picks the rent slip's layout ("0" short, "1" long) and VIEW1 picks preview ("0") or
// printer ("1"); a layout of "7" matches neither, so nothing is printed.
TEST(Reprinting, TheFinishPrintsTheLayoutOfTheSettingsAsTheyAreAtPrinting) {
    struct Case {
        const char* name;
        const char* line3;
        const char* view1;
        bool prints;
        bool letter;
        bool preview;
    };
    const Case cases[] = {
        {"short, preview", "0", "0", true, false, true},
        {"long, straight to the printer", "1", "1", true, true, false},
        {"an unknown layout prints nothing", "7", "0", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        seed(t.db());
        Counter k(t);
        QList<Printed> printed;
        record(k, printed);
        // Read again at printing: a change after the counter opened counts.
        RentalBuild::setting(t.db(), "LINE3", QString::fromLatin1(c.line3));
        RentalBuild::setting(t.db(), "VIEW1", QString::fromLatin1(c.view1));
        rentTwoAndFinish(k, true);
        // An unknown layout leaves the list empty, so the remaining checks are skipped for that
        // case.
        ASSERT_EQ(printed.size(), c.prints ? 1 : 0);
        if (!c.prints)
            continue;
        EXPECT_EQ(printed[0].title, QStringLiteral("ใบเช่า RENT1000001"));
        EXPECT_EQ(printed[0].letter, c.letter);
        EXPECT_EQ(printed[0].preview, c.preview);
        EXPECT_EQ(printed[0].lines.size(), 2);
        EXPECT_EQ(printed[0].grand, QStringLiteral("140.00"));
    }
}

// LINE4 and VIEW2 do for the return slip what LINE3 and VIEW1 do for the rent slip: "1" and "1"
// give the long layout sent straight to the printer.
TEST(Reprinting, TheReturnSlipFollowsLine4AndView2) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::setting(t.db(), "LINE4", QStringLiteral("1"));
    RentalBuild::setting(t.db(), "VIEW2", QStringLiteral("1"));
    // One copy out under RENT1000001, rented today with status "1", so Return mode finds it for
    // M001.
    RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("1"), Today, QStringLiteral("RENT1000001"));
    Counter k(t);
    QList<Printed> printed;
    record(k, printed);
    k.mode(RentalMode::Return);
    k.member(QStringLiteral("M001"));
    k.item(QStringLiteral("DVD001"));
    k->returnLine();
    k->save();
    // Queued answers for the finish: yes, "000001" typed, then yes to printing.
    k.prompter().yes().type(QStringLiteral("000001")).yes();
    k->finish();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].title, QStringLiteral("ใบคืน RETN2000001"));
    EXPECT_TRUE(printed[0].letter);
    EXPECT_FALSE(printed[0].preview);
    EXPECT_EQ(printed[0].lines.size(), 1);
}

TEST(Reprinting, ThePrintButtonPreviewsTheShortSlipOfTheLastRental) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::setting(t.db(), "LINE3", QStringLiteral("1"));
    Counter k(t);
    QList<Printed> printed;
    record(k, printed);
    // With no finished rental yet, the button only tells NoRentSlip and prints nothing, which is
    // why two slips are counted below, not three.
    k->print();
    EXPECT_EQ(k.told(), QStringList{RentalText::NoRentSlip}) << "nothing finished yet";
    rentTwoAndFinish(k, true);
    k->print();
    // The first slip comes from the finish, the second from the button.
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].letter) << "the finish prints the long slip of LINE3 1";
    EXPECT_FALSE(printed[1].letter) << "the button previews the short one";
    EXPECT_TRUE(printed[1].preview);
    EXPECT_EQ(printed[1].title, QStringLiteral("ใบเช่า RENT1000001"));
    EXPECT_EQ(printed[1].lines.size(), 2);
    // The figures of the rental printed, not the cleared screen's.
    EXPECT_EQ(printed[1].grand, QStringLiteral("140.00"));
}

TEST(Reprinting, TheReprintPageListsEveryLineAndPrintsTheChosenDocument) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::bought(t.db(), QStringLiteral("DVD001"), 5);
    // Three lines on one rent number: the page lists lines, not rentals, so RENT1000002 takes
    // three rows.
    for (int i = 0; i < 3; ++i)
        RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                          QStringLiteral("1"), Today.addDays(-2), QStringLiteral("RENT1000002"));
    // The id of M002's single line, which is returned below so that one row has a return number.
    const qint64 back =
        RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                          QStringLiteral("1"), Today.addDays(-1), QStringLiteral("RENT1000001"));
    Counter k(t);
    QList<Printed> printed;
    record(k, printed);
    // "ฉุกเฉิน" waits while a customer is on screen.
    k.member(QStringLiteral("M002"));
    // With M002 on screen the page stays Entry rather than opening Reprint.
    k->emergency();
    EXPECT_EQ(k->page(), RentalCounter::Page::Entry);
    k.mode(RentalMode::Return);
    k.prompter().no();
    k->finish();
    k.mode(RentalMode::Return);
    k.member(QStringLiteral("M002"));
    k.item(QStringLiteral("DVD001"));
    k->returnLine();
    k->save();
    // The final no declines printing, so this return adds no slip; the list holds only the two
    // reprints checked later.
    k.prompter().yes().type(QStringLiteral("000001")).no();
    k->finish();
    // Reading told() empties the messages left by the finish, so the later check sees only the
    // reprint's message.
    k.told();
    ASSERT_EQ(k->store().line(back)->rBill, QStringLiteral("RETN2000001"));

    // Now that no customer is on screen, the same call opens the Reprint page.
    k->emergency();
    ASSERT_EQ(k->page(), RentalCounter::Page::Reprint);
    ReprintModel* list = k->reprintList();
    ASSERT_EQ(list->rowCount(), 4) << "a rental of three lines is listed three times";
    // Default order: RENT1000001 first and the RENT1000002 rows last.
    EXPECT_EQ(list->at(0).vBill, QStringLiteral("RENT1000001"));
    EXPECT_EQ(list->at(3).vBill, QStringLiteral("RENT1000002"));
    EXPECT_EQ(list->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("ใบคืน"));
    // By return number: the lines without one first.
    k->chooseReprintOrder(ReprintOrder::ReturnNumber);
    EXPECT_EQ(list->at(3).rBill, QStringLiteral("RETN2000001"));
    // Rent-date order puts the three lines rented two days back first and M002's line, rented one
    // day back, last.
    k->chooseReprintOrder(ReprintOrder::RentDate);
    EXPECT_EQ(list->at(0).dBorrow, Today.addDays(-2));
    EXPECT_EQ(list->data(list->index(0, ReprintModel::RentDate), Qt::DisplayRole).toString(),
              QStringLiteral("13/01/2567"));

    // A row still out has no return slip.
    k->setReprintRow(0);
    k->reprintReturnSlip();
    EXPECT_EQ(k.told(), QStringList{RentalText::NoReturnSlip});
    // The rent slip of the row: its figures come onto the entry page's displays.
    k->reprintRentSlip();
    EXPECT_EQ(k->currentRentNumber(), QStringLiteral("RENT1000002"));
    // Three lines make 210.00, against 140.00 for the two lines of the finish tests.
    EXPECT_EQ(k->displays().grand, QStringLiteral("210.00"));
    // In rent-date order the last row is M002's returned line, the one with RETN2000001.
    k->setReprintRow(3);
    k->reprintReturnSlip();
    EXPECT_EQ(k->currentReturnNumber(), QStringLiteral("RETN2000001"));
    // Only the two successful reprints printed; the refused return slip added nothing.
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].title, QStringLiteral("ใบเช่า RENT1000002"));
    EXPECT_EQ(printed[0].lines.size(), 3);
    EXPECT_EQ(printed[1].title, QStringLiteral("ใบคืน RETN2000001"));

    // Going back leaves the Entry page, empties the list and puts the focus on the member field.
    k->reprintBack();
    EXPECT_EQ(k->page(), RentalCounter::Page::Entry);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(k->focus(), RentalCounter::Focus::Member);
}

TEST(Reprinting, ALongListIsReadAPageAtATime) {
    TestDatabase t;
    seed(t.db());
    const int lines = ReprintModel::PageRows + 20;
    QSqlDatabase db = t.db();
    // All the inserts run in one transaction and are committed before the counter reads them.
    db.transaction();
    for (int i = 0; i < lines; ++i)
        RentalBuild::line(db, QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                          QStringLiteral("2"), Today,
                          QStringLiteral("RENT1%1").arg(i, 6, 10, QLatin1Char('0')));
    db.commit();
    Counter k(t);
    k->emergency();
    ReprintModel* list = k->reprintList();
    // The first read stops at PageRows; one fetchMore brings in the remaining 20 and leaves
    // nothing more to fetch.
    EXPECT_EQ(list->rowCount(), ReprintModel::PageRows);
    ASSERT_TRUE(list->canFetchMore({}));
    list->fetchMore({});
    EXPECT_EQ(list->rowCount(), lines);
    EXPECT_FALSE(list->canFetchMore({}));
    EXPECT_EQ(list->at(lines - 1).vBill,
              QStringLiteral("RENT1%1").arg(lines - 1, 6, 10, QLatin1Char('0')));
}

} // namespace
