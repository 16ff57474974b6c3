// The walk-in customer of the shop record (the set-up's) is offered to every new sale: on the
// till between sales and in document entry when a sale is added; a code typed replaces it.
#include "entryfixture.h"

#include "shopcore/documents/pos/possale.h"
#include "shopcore/foundation/settingsnotice.h"

#include <gtest/gtest.h>

namespace {

using Step = PosSale::Step;

TEST(WalkInCustomer, TheTillOffersItToEverySaleUntilAnotherIsTyped) {
    TestDatabase t;
    PosShop::seed(t.db());
    PosShop::setting(t.db(), "CASH_CUST", QStringLiteral("00001"));
    PosTill till(t);
    ASSERT_EQ(till->customerCodeText(), QStringLiteral("00001"));
    till->enterCustomerCode();
    ASSERT_EQ(till->step(), Step::SaleOpen);
    EXPECT_EQ(till->header().custNo, QStringLiteral("00001"));
    till.scan(QStringLiteral("8850001"));
    ASSERT_TRUE(till.saveYes()) << till.prompter().last().toStdString();
    till.received(QStringLiteral("100"));
    till.prompter().no();
    till->finish();
    ASSERT_EQ(till->step(), Step::NoSale);
    EXPECT_EQ(till->customerCodeText(), QStringLiteral("00001")) << "offered to the next sale";

    // Another customer typed over it; the sale after goes back to the walk-in one.
    till.customer(QStringLiteral("01000"));
    EXPECT_EQ(till->header().custNo, QStringLiteral("01000"));
    till.scan(QStringLiteral("8850001"));
    ASSERT_TRUE(till.saveYes());
    till.received(QStringLiteral("100"));
    till.prompter().no();
    till->finish();
    EXPECT_EQ(till->customerCodeText(), QStringLiteral("00001"));

    // A walk-in customer changed in the settings is offered at once between sales.
    PosShop::setting(t.db(), "CASH_CUST", QStringLiteral("01000"));
    till.program().settingsSaved->tellSaved();
    EXPECT_EQ(till->customerCodeText(), QStringLiteral("01000"));
}

TEST(WalkInCustomer, AStoreWithoutOneOffersNothing) {
    TestDatabase t;
    PosShop::seed(t.db());
    PosTill till(t);
    EXPECT_EQ(till->customerCodeText(), QString());
}

// Document entry offers it to a new sale of either tax kind, never to a purchase, an order or
// a quotation.
TEST(WalkInCustomer, DocumentEntryOffersItToANewSaleOnly) {
    TestDatabase t;
    EntryShop::seed(t.db());
    PosShop::setting(t.db(), "CASH_CUST", QStringLiteral("00001"));
    for (const auto& [kind, offered] : {std::pair{1, "00001"}, std::pair{2, "00001"},
                                        std::pair{3, ""}, std::pair{5, ""}, std::pair{6, ""}}) {
        SCOPED_TRACE(kind);
        EntryDesk desk(t, kind);
        desk->add();
        EXPECT_EQ(desk->partyCodeText(), QString::fromLatin1(offered));
    }
    EntryDesk desk(t, 1);
    desk->add();
    desk->enterPartyCode();
    EXPECT_EQ(desk->party().code, QStringLiteral("00001")) << "Enter takes it";
}

} // namespace
