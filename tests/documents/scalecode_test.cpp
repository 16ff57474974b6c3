// Codes printed by scales: the layouts a shop sets up, the check digit, and the till reading
// the item and its price or weight into a line.
#include "posfixture.h"

#include "shopcore/documents/scalecode.h"
#include "shopcore/registers/scalecodesworkflow.h"

#include <gtest/gtest.h>

namespace {

using Value = ScaleLayout::Value;
using Status = ScaleCodeResult::Status;

// 20: item of five digits, price of five with two decimals; 21: the same with a weight of
// three decimals; 2: one flag digit, six item digits, weight of five with three decimals.
const QList<ScaleLayout> Layouts{{QStringLiteral("20"), 5, Value::Price, 2},
                                 {QStringLiteral("21"), 5, Value::Weight, 3},
                                 {QStringLiteral("2"), 6, Value::Weight, 3}};

TEST(ScaleCodes, CodesAreReadByTheirLayoutAndAWrongCheckDigitIsRefused) {
    struct Case {
        const char* code;
        Status status;
        const char* item;
        Value value;
        const char* amount;
    };
    const Case cases[] = {
        {"2012345012509", Status::Read, "12345", Value::Price, "12.50"},
        {"2100042012509", Status::Read, "00042", Value::Weight, "1.250"},
        // The longer prefix is read first; the one-digit one takes what the others leave.
        {"2123456009996", Status::Read, "23456", Value::Weight, "0.999"},
        {"2200010001501", Status::Read, "200010", Value::Weight, "0.150"},
        // Each of them with its last digit wrong: never read as a price.
        {"2012345012508", Status::BadCheckDigit, "", Value::Price, "0"},
        {"2100042012500", Status::BadCheckDigit, "", Value::Price, "0"},
        {"2200010001509", Status::BadCheckDigit, "", Value::Price, "0"},
        // Not a scale's code: the till looks it up as any other.
        {"8850001234567", Status::NotScale, "", Value::Price, "0"},
        {"201234501250", Status::NotScale, "", Value::Price, "0"},
        {"20123450125090", Status::NotScale, "", Value::Price, "0"},
        {"20123A5012509", Status::NotScale, "", Value::Price, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ScaleCodeResult r = ReadScaleCode(QString::fromLatin1(c.code), Layouts);
        EXPECT_EQ(r.status, c.status);
        if (c.status != Status::Read)
            continue;
        EXPECT_EQ(r.reading.itemCode, QString::fromLatin1(c.item));
        EXPECT_EQ(r.reading.value, c.value);
        EXPECT_EQ(r.reading.amount, *Money::parse(QString::fromLatin1(c.amount)));
    }
    // Without the one-digit layout a code of no layout is an ordinary code.
    EXPECT_EQ(ReadScaleCode(QStringLiteral("2200010001501"), Layouts.mid(0, 2)).status,
              Status::NotScale);
    EXPECT_EQ(ReadScaleCode(QStringLiteral("2012345012509"), {}).status, Status::NotScale);
}

TEST(ScaleCodes, ALayoutMustLeaveDigitsForItsValue) {
    struct Case {
        ScaleLayout layout;
        QString fault;
    };
    const Case cases[] = {
        {{QStringLiteral("20"), 5, Value::Price, 2}, {}},
        {{QStringLiteral("2"), 10, Value::Weight, 0}, {}},
        {{QStringLiteral("30"), 5, Value::Price, 2}, ScaleText::PrefixFault},
        {{QStringLiteral(""), 5, Value::Price, 2}, ScaleText::PrefixFault},
        {{QStringLiteral("2001"), 5, Value::Price, 2}, ScaleText::PrefixFault},
        {{QStringLiteral("2a"), 5, Value::Price, 2}, ScaleText::PrefixFault},
        {{QStringLiteral("20"), 10, Value::Price, 0}, ScaleText::LengthFault},
        {{QStringLiteral("20"), 0, Value::Price, 2}, ScaleText::LengthFault},
        {{QStringLiteral("20"), 8, Value::Price, 3}, ScaleText::DecimalsFault},
        {{QStringLiteral("20"), 5, Value::Weight, -1}, ScaleText::DecimalsFault},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.layout.fault(), c.fault)
            << c.layout.prefix.toStdString() << " " << c.layout.itemDigits;
}

class ScaleTill : public ::testing::Test {
protected:
    void SetUp() override {
        const QSqlDatabase db = t.db();
        PosShop::seed(db);
        PosShop::product(db, {"00042", "หมูสับ (กก.)", 89.50, 20, "กก."});
        PosShop::product(db, {"12345", "กับข้าวถุง", 35, 20});
        // The layouts as the settings window saves them.
        ScaleCodesWorkflow settings(db, prompter);
        ASSERT_TRUE(settings.open());
        settings.add(); // 20, five item digits, a price of two decimals
        const int weight = settings.add();
        settings.setValue(weight, Value::Weight);
        settings.setText(weight, ScaleCodesWorkflow::Decimals, QStringLiteral("3"));
        ASSERT_TRUE(settings.save()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    }

    TestDatabase t;
    ScriptedPrompter prompter;
};

TEST_F(ScaleTill, TheTillRingsUpAWeighedItemAndAPricedOne) {
    PosTill till(t, 1);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("2100042012509")); // 1.250 kg at 89.50
    till.scan(QStringLiteral("2012345003507")); // the scale's own price, 3.50
    ASSERT_EQ(till->lines()->lines().size(), 2)
        << till.prompter().texts().join(QLatin1Char('|')).toStdString();
    const DocumentLine& weighed = till->lines()->lines().at(0);
    EXPECT_EQ(weighed.proNo, QStringLiteral("00042"));
    EXPECT_DOUBLE_EQ(weighed.proQty, 1.25);
    EXPECT_EQ(weighed.unitPrice, *Money::parse(QStringLiteral("89.50")));
    EXPECT_EQ(weighed.price, *Money::parse(QStringLiteral("111.88"))) << "111.875 to the satang";
    const DocumentLine& priced = till->lines()->lines().at(1);
    EXPECT_EQ(priced.proNo, QStringLiteral("12345"));
    EXPECT_DOUBLE_EQ(priced.proQty, 1);
    EXPECT_EQ(priced.price, *Money::parse(QStringLiteral("3.50")));
    EXPECT_EQ(till->totals().amountDue, *Money::parse(QStringLiteral("115.38")));

    // More than is in stock is refused as any line is.
    till.scan(QStringLiteral("2100042250000")); // 25.000 kg
    EXPECT_EQ(till->lines()->lines().size(), 2);
    EXPECT_EQ(till.prompter().texts().last(), PosText::NotEnoughStock(20));
}

TEST_F(ScaleTill, AWrongCheckDigitOrAnUnknownItemAddsNothing) {
    PosTill till(t, 1);
    till.customer(QStringLiteral("00001"));
    till.scan(QStringLiteral("2100042012508"));
    till.scan(QStringLiteral("2099999012505")); // a right code of an item not in the register
    EXPECT_TRUE(till->lines()->lines().isEmpty());
    EXPECT_EQ(till.prompter().texts(),
              (QStringList{ScaleText::BadCheckDigit, PosText::CodeNotFound}));
}

} // namespace
