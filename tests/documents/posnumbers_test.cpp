// The till's number entries: their ranges, the comma rule, the satang figure of the payment
// and stock figures in plain form, through its workflow.
#include "posfixture.h"

#include "shopcore/documents/documentstore.h"
#include "shopcore/foundation/thaitext.h"

#include <gtest/gtest.h>

namespace {

using Focus = PosSale::Focus;
using Step = PosSale::Step;

// A new fixture object, and with it a new TestDatabase member, is built for each test. The extra
// product lets large quantities reach the amount limit with only a few thousand crates.
class PosNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        PosShop::seed(t.db());
        // A million crates at 600,000 baht each (360,000 from a hundred on).
        PosShop::product(t.db(), {"8850009", "ลังสินค้า", 600000, 1000000});
    }
    TestDatabase t;
};

// Each case types one bad entry into one field after a bottle of 8850001 is rung up. It checks
// that the message is exactly the expected one and that the next scan is untouched by it.
TEST_F(PosNumbersTest, HugeOrMalformedEntriesAreRefusedAndChangeNothing) {
    enum Field { Quantity, LineDiscount, CashDiscount };
    struct Case {
        const char* name;
        Field field;
        const char* typed;
        QString told;
    };
    // The expected texts come from the same message functions the till uses. The cases therefore
    // check which range is reported, not its wording.
    const QString amount = NumberRangeMessage(NumberRange::Amount);
    const QString quantity = NumberRangeMessage(NumberRange::Quantity);
    const QString percent = NumberRangeMessage(NumberRange::Percent);
    const Case cases[] = {
        {"line discount 1e15", LineDiscount, "1e15", percent},
        {"line discount 1e308", LineDiscount, "1e308", percent},
        {"line discount over a hundred", LineDiscount, "100.01", percent},
        {"negative line discount", LineDiscount, "-5", percent},
        {"line discount with a bad comma", LineDiscount, "1,5", NotANumberMessage("1,5")},
        {"cash discount 1e15", CashDiscount, "1e15", amount},
        {"cash discount 1e308", CashDiscount, "1e308", amount},
        {"cash discount past int64", CashDiscount, "922337203685478", amount},
        {"cash discount of a thousand million", CashDiscount, "1,000,000,000", amount},
        {"cash discount with a decimal comma", CashDiscount, "12,50", NotANumberMessage("12,50")},
        {"quantity 1e15", Quantity, "1e15", quantity},
        {"quantity of a thousand million", Quantity, "1000000000", quantity},
        {"quantity with a decimal comma", Quantity, "1,5", NotANumberMessage("1,5")},
    };
    // A new till per case keeps a refused entry from carrying into the next case. All cases share
    // the test's one database and never save.
    for (const Case& c : cases) {
        PosTill till(t, 2);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        const QString typed = QString::fromLatin1(c.typed);
        switch (c.field) {
        case Quantity:
            till.quantity(typed);
            break;
        case LineDiscount:
            till.lineDiscount(typed);
            break;
        case CashDiscount:
            till.cashDiscount(typed);
            break;
        }
        EXPECT_EQ(till.prompter().texts(), QStringList{c.told}) << c.name;
        // A focus other than the product code means the field's panel is still open with the
        // rejected text.
        EXPECT_NE(till->focus(), Focus::ProductCode) << c.name << ": the cursor stays in the field";
        // Cleared so that the checks after the next scan see only what that scan tells.
        till.prompter().clear();
        // The next line is one bottle at full price, and the totals are those of two bottles.
        till.scan(QStringLiteral("8850001"));
        ASSERT_EQ(till->lines()->rowCount(), 2) << c.name;
        EXPECT_EQ(till->lines()->lines().at(1).proQty, 1) << c.name;
        EXPECT_EQ(till->lines()->lines().at(1).discount, 0) << c.name;
        // Kind 2 adds 7 % tax. Two bottles at 10.00 are 20.00, plus 1.40 of tax, so 21.40 is due.
        // A leaked quantity or discount would move this figure.
        EXPECT_EQ(till->totals().amountDue, *Money::parse(QStringLiteral("21.40"))) << c.name;
        EXPECT_EQ(till->amountDueText(), QStringLiteral("21.40")) << c.name;
    }
}

// Every entry sits on its bound. They are a 100 % line discount, a quantity of 1,000 written with
// a thousands comma, and a cash discount with both a comma and a decimal point.
TEST_F(PosNumbersTest, EntriesAtTheirBoundsAreTaken) {
    PosTill till(t, 1);
    till.customer(QStringLiteral("00001"));
    // Typed before the scan, the discount applies to the bottle's line, whose price becomes zero.
    till.lineDiscount(QStringLiteral("100"));
    till.scan(QStringLiteral("8850001"));
    till.quantity(QStringLiteral("1,000"));
    till.scan(QStringLiteral("8850009")); // 1,000 crates at the fifth level, 360,000
    till.cashDiscount(QStringLiteral("1,000.50"));
    EXPECT_TRUE(till.prompter().asked().isEmpty())
        << till.prompter().texts().join(u'|').toStdString();
    ASSERT_EQ(till->lines()->rowCount(), 2);
    EXPECT_TRUE(till->lines()->lines().at(0).price.isZero());
    EXPECT_EQ(till->lines()->lines().at(1).proQty, 1000);
    // Kind 1 has no tax. The lines are 0.00 and 1,000 × 360,000 = 360,000,000.00, and less the
    // 1,000.50 cash discount that gives 359,998,999.50.
    EXPECT_EQ(till->amountDueText(), QStringLiteral("359,998,999.50"));
}

TEST_F(PosNumbersTest, ALineOfAThousandMillionOrMoreIsRefused) {
    PosTill till(t, 1);
    till.customer(QStringLiteral("00001"));
    // The fifth level's price, 360,000, from a hundred crates on.
    till.quantity(QStringLiteral("2777"));
    // 2,777 × 360,000 = 999,720,000.00, just under a thousand million, so this line is taken.
    till.scan(QStringLiteral("8850009")); // 999,720,000.00
    till.quantity(QStringLiteral("2778"));
    // 2,778 × 360,000 = 1,000,080,000.00, which is over the limit, so the line is refused with the
    // amount-range message.
    till.scan(QStringLiteral("8850009")); // 1,000,080,000.00
    EXPECT_EQ(till.prompter().texts(), QStringList{NumberRangeMessage(NumberRange::Amount)});
    ASSERT_EQ(till->lines()->rowCount(), 1);
    EXPECT_EQ(till->amountDueText(), QStringLiteral("999,720,000.00"));
    // The quantity typed for the refused line is dropped as well, so the field falls back to 0.
    EXPECT_EQ(till->quantityText(), QStringLiteral("0"));
}

// Stock is shown without thousands separators, in the on-hand field and in the shortage message
// alike, unlike money figures.
TEST_F(PosNumbersTest, StockFiguresArePlainNumbers) {
    PosTill till(t, 1);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("8850009"));
    EXPECT_EQ(till->onHandText(), QStringLiteral("1000000"));
    // Two million is more than the million crates on hand, so the scan is refused.
    till.quantity(QStringLiteral("2000000"));
    till.scan(QStringLiteral("8850009"));
    EXPECT_EQ(till.prompter().texts(),
              QStringList{QStringLiteral(" สินค้า มีจำนวน 1000000 หน่วย  ไม่พอจำหน่าย ")});
}

// Each case saves a sale, so each gets a database and seed of its own rather than sharing the
// fixture's.
TEST_F(PosNumbersTest, TheCustomerPaysTheSatangFigureShown) {
    struct Case {
        const char* name;
        const char* typed;
        const char* change; // empty: refused
    };
    // Two lines of 55.50 with 7 % tax: 3.885 of tax is 3.89, so 59.39 is due.
    const Case cases[] = {
        {"the figure shown", "59.39", "0.00"},
        {"a satang less", "59.38", ""},
        {"change from sixty", "60", "0.61"},
        {"three decimals are the satang shown", "59.385", "0.00"},
        {"a thousand million is no cash", "1000000000", ""},
        {"past int64", "922337203685478", ""},
        {"a decimal comma", "59,39", ""},
    };
    for (const Case& c : cases) {
        TestDatabase fresh;
        PosShop::seed(fresh.db());
        PosTill till(fresh, 2);
        till.customer(QStringLiteral("00001"));
        till.scan(QStringLiteral("8850001"));
        till.scan(QStringLiteral("8850003"));
        EXPECT_EQ(till->amountDueText(), QStringLiteral("59.39")) << c.name;
        // Customer 00001 pays cash, so after the save the till waits in the payment step.
        ASSERT_TRUE(till.saveYes()) << c.name;
        // Cleared so that only what the received entry tells is counted.
        till.prompter().clear();
        till.received(QString::fromLatin1(c.typed));
        // An empty expected change marks a case the till must refuse.
        const bool paid = *c.change != 0;
        EXPECT_EQ(till->thankYouEnabled(), paid) << c.name;
        EXPECT_EQ(till->changeText(), QString::fromLatin1(c.change)) << c.name;
        if (!paid) {
            // A refused amount gives exactly one message and leaves the sale waiting for payment.
            // Typing 59.385 gives change 0.00, so the figure is taken as the 59.39 shown, not cut
            // to 59.38, which would be short.
            EXPECT_EQ(till.prompter().texts().size(), 1) << c.name;
            EXPECT_EQ(till->step(), Step::Payment) << c.name;
            continue;
        }
        EXPECT_TRUE(till.prompter().asked().isEmpty()) << c.name;
        // The queued Yes answers the slip question that finish() asks, so exactly one slip is
        // recorded.
        till.prompter().yes();
        till->finish();
        ASSERT_EQ(till.printed().size(), 1) << c.name;
        // The slip's received less its change must equal the due figure. For example, 60.00 − 0.61
        // = 59.39.
        EXPECT_EQ(till.printed()[0].received + (-till.printed()[0].change),
                  *Money::parse(QStringLiteral("59.39")))
            << c.name << ": the slip shows the same figures";
    }
}

} // namespace
