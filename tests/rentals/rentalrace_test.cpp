// Two counters renting the last copy of an item at the same moment.
#include "counterfixture.h"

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
    RentalStore::setAfterChecks([&checked] {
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
    RentalStore::setAfterChecks({});

    EXPECT_EQ(checked.load(), 1) << "only one counter passed the checks";
    EXPECT_TRUE(a.told.isEmpty()) << a.told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(a.lines, 1);
    EXPECT_EQ(b.told, QStringList{RentalText::NotEnoughStock});
    EXPECT_EQ(copiesOut(t.db(), QStringLiteral("DVD001")), 3);
    EXPECT_EQ(lineCount(t.db()), 2);
}

} // namespace
