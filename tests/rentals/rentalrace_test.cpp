// Two counters renting the last copy of an item at the same moment, and two counters
// finishing their rentals at the same moment.
#include "counterfixture.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/rentals/rentalstore.h"
#include "shopcore/rentals/rentaltext.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace RentalShop;

struct Station {
    QStringList told;
    int lines = 0;
};

// One counter on its own thread and connection: the customer, then the item once `go` says so.
void rentLastCopy(const AliasEntry& alias, const QString& member, std::atomic<int>& ready,
                  const std::function<bool()>& go, Station& out) {
    Counter k(alias, 1);
    k.member(member);
    ++ready;
    while (!go())
        std::this_thread::yield();
    k.item(QStringLiteral("DVD001"));
    out.told = k.told();
    out.lines = k->lines()->rowCount();
}

TEST(RentalRace, TheSecondCounterIsToldThereAreNotEnoughCopies) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 2,
                      QStringLiteral("1"), Today); // 3 bought, 2 out: the last copy is left

    // The first counter to pass its checks holds on before writing its line, so that the
    // second checks meanwhile; serialised on the item, the second sees the first's line.
    std::atomic<int> checked{0};
    std::atomic<int> ready{0};
    t.faults().at(StoreFaults::Point::AfterChecks, [&checked] {
        if (++checked == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    Station a, b;
    std::thread first(
        rentLastCopy, t.alias(), QStringLiteral("M001"), std::ref(ready),
        [&ready] { return ready.load() == 2; }, std::ref(a));
    std::thread second(
        rentLastCopy, t.alias(), QStringLiteral("M002"), std::ref(ready),
        [&checked] { return checked.load() >= 1; }, std::ref(b));
    first.join();
    second.join();
    t.faults().at(StoreFaults::Point::AfterChecks, {});

    EXPECT_EQ(checked.load(), 1) << "only one counter passed the checks";
    EXPECT_TRUE(a.told.isEmpty()) << a.told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(a.lines, 1);
    EXPECT_EQ(b.told, QStringList{RentalText::NotEnoughStock});
    EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 3);
    EXPECT_EQ(lineCount(t.db()), 2);
}

// A counter with one line entered for the customer, finishing once `go` says so.
void finishRental(const AliasEntry& alias, const QString& member, std::atomic<int>& ready,
                  const std::function<bool()>& go, Station& out, QString& number) {
    Counter k(alias, 1);
    k.member(member);
    k.item(QStringLiteral("DVD001"));
    ++ready;
    while (!go())
        std::this_thread::yield();
    k.prompter().yes().no();
    k->finish();
    out.told = k.told();
    number = k->currentRentNumber();
}

TEST(RentalRace, TwoCountersFinishingAtOnceTakeTwoNumbers) {
    TestDatabase t;
    seed(t.db());
    RentalBuild::bought(t.db(), QStringLiteral("DVD001"), 3);
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("1"), Today, QStringLiteral("RENT1000005"));

    // The first counter to take a number holds on before writing its lines, so that the
    // second numbers meanwhile; it must wait and count on from the first's number.
    std::atomic<int> numbered{0};
    std::atomic<int> ready{0};
    t.faults().at(StoreFaults::Point::AfterNumbering, [&numbered] {
        if (++numbered == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    Station a, b;
    QString first, second;
    std::thread one(
        finishRental, t.alias(), QStringLiteral("M001"), std::ref(ready),
        [&ready] { return ready.load() == 2; }, std::ref(a), std::ref(first));
    std::thread two(
        finishRental, t.alias(), QStringLiteral("M002"), std::ref(ready),
        [&numbered] { return numbered.load() >= 1; }, std::ref(b), std::ref(second));
    one.join();
    two.join();
    t.faults().at(StoreFaults::Point::AfterNumbering, {});

    const QStringList asked{RentalText::SaveQuestion, RentalText::PrintRentQuestion};
    EXPECT_EQ(a.told, asked) << a.told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.told, asked) << b.told.join(QLatin1Char('|')).toStdString();
    QStringList numbers{first, second};
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("RENT1000006"), QStringLiteral("RENT1000007")}));
    // Each rental carries its own line, finished; nothing is left being entered.
    for (const QString& n : numbers)
        EXPECT_EQ(scalar(t.db(),
                         QStringLiteral("SELECT count(*) FROM v_rent WHERE v_bill = :N AND "
                                        "f_end = '1'"),
                         {{QStringLiteral("N"), n}}, "test")
                      .toInt(),
                  1)
            << n.toStdString();
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("SELECT count(*) FROM v_rent WHERE f_end = '0'"), {}, "test")
            .toInt(),
        0);
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT que_ren_n FROM que"), {}, "test")),
              QStringLiteral("RENT1000007"));
}

} // namespace
