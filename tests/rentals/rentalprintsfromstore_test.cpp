// Every printed report of the rental program laid out from what its own rules read from a store
// whose rentals and returns went through the counter, with the longest names a shop types:
// nothing overlaps, every text stays inside its box, every figure prints as the screen shows it.
#include "counterfixture.h"
#include "longthaitexts.h"
#include "reportprintcheck.h"

#include "shopcore/rentals/screens/rentalreportwindows.h"

#include <gtest/gtest.h>

namespace {

TEST(RentalPrintsFromAStore, EveryRentalReportPrintsCleanFromAStoreFilledAtTheCounter) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    RentalBuild::setting(db, "LINE9", QStringLiteral("0")); // value-added tax
    RentalBuild::quota(db, QStringLiteral("A"), 5);
    const int people = 36;
    for (int i = 0; i < people; ++i) {
        RentalBuild::customer(db, QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')),
                              QStringLiteral("A"),
                              (LongThai::PersonName + QStringLiteral(" %1").arg(i)).left(50));
        const QString item = QStringLiteral("DVD%1").arg(i, 3, 10, QLatin1Char('0'));
        RentalBuild::item(db, item, 20 + i * 0.25, 50, 10 + i * 0.5,
                          (LongThai::ProductName + QStringLiteral(" ภาค %1").arg(i)).left(50));
        RentalBuild::bought(db, item, 3);
    }

    // Each customer rents two titles on the 2nd of the month; every other one brings the first
    // back late on the 20th.
    Counter k(t);
    k.setToday(QDate(2024, 1, 2));
    for (int i = 0; i < people; ++i) {
        k.mode(RentalMode::Rent);
        k.member(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')));
        k.item(QStringLiteral("DVD%1").arg(i, 3, 10, QLatin1Char('0')));
        k.item(QStringLiteral("DVD%1").arg((i + 1) % people, 3, 10, QLatin1Char('0')));
        k.prompter().yes();
        if (i == 0)
            k.prompter().type(QStringLiteral("000001"));
        k.prompter().no();
        k->finish();
        ASSERT_FALSE(k->currentRentNumber().isEmpty())
            << k.told().join(QLatin1Char('|')).toStdString();
    }
    k.setToday(QDate(2024, 1, 20));
    for (int i = 0; i < people; i += 2) {
        k.mode(RentalMode::Return);
        k.member(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')));
        k.item(QStringLiteral("DVD%1").arg(i, 3, 10, QLatin1Char('0')));
        k->returnLine();
        k->save();
        k.prompter().yes();
        if (i == 0)
            k.prompter().type(QStringLiteral("000001"));
        k.prompter().no();
        k->finish();
        ASSERT_FALSE(k->currentReturnNumber().isEmpty())
            << k.told().join(QLatin1Char('|')).toStdString();
    }

    ReportParameters january;
    january.from = QStringLiteral("01/01/2567");
    january.to = QStringLiteral("31/01/2567");
    january.month = QStringLiteral("01");
    january.year = QStringLiteral("2567");
    const QList<std::pair<const char*, ReportWindowConfig>> windows = {
        {"items out", RentalStatusListWindowConfig(RentalStatusList::itemsOut())},
        {"returned late", RentalStatusListWindowConfig(RentalStatusList::returnedLate())},
        {"popularity", RentalPopularityWindowConfig()},
        {"members", RentalMemberListWindowConfig()},
        {"income", RentalIncomeWindowConfig()},
    };
    for (const auto& [name, config] : windows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReportPrintCheck::problemsOf(QString::fromUtf8(name), config, db, january, 18),
                  "");
    }
}

} // namespace
