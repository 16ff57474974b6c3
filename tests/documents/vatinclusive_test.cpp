// Shelf prices with the tax included: the tax of a sale under VAT is rate / (100 + rate) of
// what is due, rounded once for the document, stored in the same fields as ever (TOTAL before
// the tax, TAX, SUM_TOTAL); the abbreviated slip prints the prices as they are and the full
// invoice the value before the tax and the tax.
#include "entryfixture.h"
#include "printedtexts.h"

#include "shopcore/documents/documenttotals.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"

#include <gtest/gtest.h>

namespace {

Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

QList<Money> repeated(const char* price, int times) {
    return QList<Money>(times, m(price));
}

TEST(VatInclusive, TheTaxIsTheRateOfTheWholeAmountDueRoundedOnce) {
    struct Case {
        const char* name;
        QList<Money> lines;
        const char* cashDiscount; // empty: none
        double rate;
        const char* due;
        const char* tax; // by hand: due x rate / (100 + rate), to the satang
        const char* before;
    };
    const QList<Case> cases{
        {"one line", {m("107.00")}, "", 7, "107.00", "7.00", "100.00"},
        {"one awkward line", {m("99.99")}, "", 7, "99.99", "6.54", "93.45"},
        // 33.3333 prints as 33.33: what is due is what the slip shows.
        {"two lines, a third of a satang",
         {m("33.3333"), m("0.01")},
         "",
         7,
         "33.34",
         "2.18",
         "31.16"},
        // Line by line 1.31 three times would be 3.93.
        {"three lines", repeated("19.99", 3), "", 7, "59.97", "3.92", "56.05"},
        // Line by line 0.06 fifty times would be 3.00.
        {"fifty lines", repeated("0.99", 50), "", 7, "49.50", "3.24", "46.26"},
        {"a cash discount with its tax",
         {m("100.00"), m("50.50")},
         "10.50",
         7,
         "140.00",
         "9.16",
         "130.84"},
        {"another rate", {m("110.00")}, "", 10, "110.00", "10.00", "100.00"},
        {"nothing sold", {}, "", 7, "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Money> discount =
            *c.cashDiscount ? std::optional<Money>(m(c.cashDiscount)) : std::nullopt;
        const PosTotalsResult till = PosTotals(c.lines, discount, 2, c.rate, true);
        EXPECT_EQ(till.amountDue.format(4), m(c.due).format(4));
        EXPECT_EQ(till.tax.format(4), m(c.tax).format(4));
        EXPECT_EQ(till.net.format(4), m(c.before).format(4));
        EXPECT_EQ(till.net + till.tax, till.amountDue);

        if (discount)
            continue; // the desk's discount is a percent
        QList<LineAmountResult> amounts;
        for (Money price : c.lines)
            amounts << LineAmountResult{price, Money()};
        const EntryTotalsResult desk = EntryTotals(amounts, 0, 2, c.rate, true);
        EXPECT_EQ(desk.amountDue.format(4), m(c.due).format(4));
        EXPECT_EQ(desk.tax.format(4), m(c.tax).format(4));
        EXPECT_EQ(desk.net.format(4), m(c.before).format(4));
    }
}

TEST(VatInclusive, OnlySalesUnderVatTakeTheirPricesWithTheTax) {
    // A flat-rate sale adds nothing and a purchase follows the supplier's invoice.
    const PosTotalsResult flat = PosTotals({m("107.00")}, std::nullopt, 1, 7, true);
    EXPECT_EQ(flat.amountDue, m("107.00"));
    EXPECT_EQ(flat.tax, Money());
    const EntryTotalsResult purchase = EntryTotals({{m("100.00"), Money()}}, 0, 4, 7, true);
    EXPECT_EQ(purchase.amountDue, m("107.00"));
    EXPECT_EQ(purchase.tax, m("7.00"));
    EXPECT_FALSE(TaxInsidePrices(1, true));
    EXPECT_FALSE(TaxInsidePrices(4, true));
    EXPECT_TRUE(TaxInsidePrices(2, true));
    EXPECT_FALSE(TaxInsidePrices(2, false));
}

Money sumOf(const QStringList& texts) {
    Money sum;
    for (const QString& t : texts)
        sum += Money::parse(t).value_or(Money::max());
    return sum;
}

LaidOutReport laidOut(const PrintDocument& doc, const char* layout) {
    return layoutReport(
        documentLayout(QString::fromLatin1(layout))->report({doc, PrintVariant::Receipt, {}}));
}

TEST(VatInclusive, ATillSaleStoresTheTaxInsideAndPrintsBothWays) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    PosShop::seed(db);
    PosShop::setting(db, "VAT_INCL", QStringLiteral("1"));
    PosShop::setting(db, "POS_REGNO", QStringLiteral("E051234567890"));
    PosShop::setting(db, "VIEW1", QStringLiteral("2")); // no printing at the till
    PosShop::product(db, {"V1", "น้ำดื่ม", 19.99, 100});
    PosTill till(t, 2);
    till.customer(QStringLiteral("00020"));
    for (int i = 0; i < 3; ++i)
        till.scan(QStringLiteral("V1"));
    EXPECT_EQ(till->totals().amountDue, m("59.97")) << "the shelf price is what is due";
    const auto number = till.saveYes();
    ASSERT_TRUE(number) << till.prompter().texts().join(QLatin1Char('|')).toStdString();

    const auto doc = PrintDocumentStore(db).load(*number);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->header.vatIncluded);
    EXPECT_EQ(doc->header.total, m("56.05"));
    EXPECT_EQ(doc->header.tax, m("3.92"));
    EXPECT_EQ(doc->header.amountDue, m("59.97"));

    // The abbreviated invoice: the prices as on the shelf, adding up to what is due, the tax
    // said once.
    const LaidOutReport slip = laidOut(*doc, "tPos_Slip4");
    EXPECT_EQ(printedTexts(slip, QStringLiteral("line.amount")),
              QStringList(3, QStringLiteral("19.99")));
    EXPECT_EQ(sumOf(printedTexts(slip, QStringLiteral("line.amount"))), m("59.97"));
    EXPECT_EQ(printedTexts(slip, QStringLiteral("total")), QStringList{QStringLiteral("59.97")});
    EXPECT_EQ(printedTexts(slip, QStringLiteral("tax")), QStringList{QStringLiteral("3.92")});
    EXPECT_TRUE(printedTexts(slip, QStringLiteral("cap.tax"))
                    .join(QString())
                    .contains(QStringLiteral("รวมอยู่ในราคาแล้ว")));

    // The full invoice: the value before the tax and the tax make the total, as the sum less
    // the discount does.
    const LaidOutReport form = laidOut(*doc, "TPosDO8");
    EXPECT_EQ(printedTexts(form, QStringLiteral("gross")), QStringList{QStringLiteral("59.97")});
    EXPECT_EQ(printedTexts(form, QStringLiteral("cap.afterDiscount")),
              QStringList{QStringLiteral("มูลค่าก่อนภาษี")});
    EXPECT_EQ(printedTexts(form, QStringLiteral("afterDiscount")),
              QStringList{QStringLiteral("56.05")});
    EXPECT_EQ(printedTexts(form, QStringLiteral("tax")), QStringList{QStringLiteral("3.92")});
    EXPECT_EQ(printedTexts(form, QStringLiteral("total")), QStringList{QStringLiteral("59.97")});
}

TEST(VatInclusive, TheDeskTakesTheShopsChoiceForNewSalesAndKeepsAStoredSalesOwn) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    EntryShop::seed(db);
    PosShop::setting(db, "VAT_INCL", QStringLiteral("1"));
    QString number;
    {
        EntryDesk desk(t, 2);
        desk.start(QStringLiteral("00020"));
        for (int i = 0; i < 50; ++i)
            desk.line(QStringLiteral("8850001"), QStringLiteral("1"), QStringLiteral("0.99"));
        const auto saved = desk.save();
        ASSERT_TRUE(saved) << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
        number = *saved;
    }
    auto doc = PrintDocumentStore(db).load(number);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->header.vatIncluded);
    EXPECT_EQ(doc->header.amountDue, m("49.50"));
    EXPECT_EQ(doc->header.tax, m("3.24"));
    EXPECT_EQ(doc->header.total, m("46.26"));
    for (const char* layout : {"TPrnDO8", "TPrnDO4s"}) {
        const LaidOutReport form = laidOut(*doc, layout);
        EXPECT_EQ(sumOf(printedTexts(form, QStringLiteral("line.amount"))), m("49.50")) << layout;
        EXPECT_EQ(printedTexts(form, QStringLiteral("tax")), QStringList{QStringLiteral("3.24")});
        EXPECT_EQ(printedTexts(form, QStringLiteral("total")),
                  QStringList{QStringLiteral("49.50")});
    }

    // The shop now prices before tax: a new sale adds it, the stored one keeps its own way
    // when it is opened again.
    PosShop::setting(db, "VAT_INCL", QStringLiteral("0"));
    EntryDesk desk(t, 2);
    desk.start(QStringLiteral("00020"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("1"), QStringLiteral("100"));
    EXPECT_EQ(desk->totals().amountDue, m("107.00"));
    const auto added = desk.save();
    ASSERT_TRUE(added);
    EXPECT_FALSE(PrintDocumentStore(db).load(*added)->header.vatIncluded);
    desk->prior();
    ASSERT_EQ(desk->number(), number);
    desk->edit();
    EXPECT_EQ(desk->totals().amountDue, m("49.50"));
    EXPECT_EQ(desk->totals().tax, m("3.24"));
}

} // namespace
