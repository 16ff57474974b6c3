// The figures under the lines of every printed document add up on paper, satang exact: the
// printed line amounts make the printed sum, the sum less the discount makes the amount after
// the discount, and that with the tax makes the total; and the stored figures are the printed
// ones. Documents are made at the desk and at the till with awkward prices (thirds of a satang,
// half satangs), then read back from the store and laid out.
#include "entryfixture.h"
#include "layoutoverlap.h"
#include "printedtexts.h"

#include "shopcore/foundation/records.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"

#include <gtest/gtest.h>

namespace {

// One desk line as typed: quantity, unit price and discount percent, all as text handed to
// desk.line.
struct Line {
    const char* quantity;
    const char* price;
    const char* discount; // percent
};

// Blank text counts as zero, so a form that leaves a figure empty, such as no discount, still adds
// up. Text that does not parse fails the test and also counts as zero.
Money figure(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    const auto m = Money::parse(text);
    EXPECT_TRUE(m) << text.toStdString();
    return m.value_or(Money());
}

// Exactly one printed item may carry the name. None or several fail the test, and none yields
// zero, so later sums still run.
Money one(const LaidOutReport& r, const QString& name) {
    const QStringList texts = printedTexts(r, name);
    EXPECT_EQ(texts.size(), 1) << name.toStdString();
    return texts.isEmpty() ? Money() : figure(texts.first());
}

// Checks that the figures of a full form add up and are the stored ones.
void expectFormAddsUp(const PrintDocument& doc, const QString& layout) {
    // Every failure below is tagged with the document number and the layout name.
    SCOPED_TRACE((doc.header.number + QLatin1Char(' ') + layout).toStdString());
    // Every form is laid out in the delivery-or-invoice variant with an empty payment.
    const LaidOutReport r = layoutReport(
        documentLayout(layout)->report({doc, PrintVariant::DeliveryOrInvoice, PosPayment{}}));
    // keepPrintout must return an empty string for the layout to pass.
    EXPECT_EQ(LayoutOverlap::keepPrintout(r, doc.header.number + QLatin1Char(' ') + layout),
              QString());
    // The printed line amounts are summed as parsed from the paper, not taken from the stored
    // lines.
    Money lines;
    const QStringList amounts = printedTexts(r, QStringLiteral("line.amount"));
    EXPECT_EQ(amounts.size(), doc.lines.size());
    for (const QString& a : amounts)
        lines += figure(a);
    const Money sum = one(r, QStringLiteral("gross"));
    const Money discount = one(r, QStringLiteral("discount"));
    const Money after = one(r, QStringLiteral("afterDiscount"));
    const Money tax = one(r, QStringLiteral("tax"));
    const Money total = one(r, QStringLiteral("total"));
    // The checks compare formatted text, so the figures must agree at printed precision: the line
    // amounts make the sum, the sum less the discount makes the amount after the discount, and
    // that plus the tax makes the total.
    EXPECT_EQ(lines.format(), sum.format());
    EXPECT_EQ((sum - discount).format(), after.format());
    EXPECT_EQ((after + tax).format(), total.format());
    // What was stored is what is printed, to the last ten-thousandth.
    EXPECT_EQ(doc.header.total, after) << doc.header.total.format(4).toStdString();
    EXPECT_EQ(doc.header.amountDue, total) << doc.header.amountDue.format(4).toStdString();
    // Stored tax is compared only for kinds 2 and 4; other kinds are checked for totals alone.
    if (doc.kind() == 2 || doc.kind() == 4) {
        EXPECT_EQ(doc.header.tax, tax) << doc.header.tax.format(4).toStdString();
    }
    // The joined "words" items must be the amount in words of the printed total, not of the stored
    // one.
    EXPECT_EQ(printedTexts(r, QStringLiteral("words")).join(QString()),
              DocumentParts::amountInWords(total));
}

struct DeskCase {
    const char* name;
    int kind;
    QList<Line> lines;
    const char* customerDiscount; // percent
};

// Cycles 7 prices and 3 discounts over 50 lines, and every fourth line has quantity 3. For
// example, i = 4 gives 3 × 0.125 at 12.5 %, and i = 5 gives 1 × 7.4999 at 3 %.
QList<Line> fiftyLines() {
    static const char* prices[] = {"0.3333", "1.005", "33.3333", "19.995", "0.125", "7.4999", "2"};
    static const char* discounts[] = {"0", "12.5", "3"};
    QList<Line> out;
    for (int i = 0; i < 50; ++i)
        out << Line{i % 4 == 0 ? "3" : "1", prices[i % 7], discounts[i % 3]};
    return out;
}

TEST(PrintedFigures, DeskDocumentsOfAwkwardPricesAddUpOnEveryForm) {
    const QList<DeskCase> cases{
        // 1,968.505 before tax printed 1,968.51 + 137.80 with a total of 2,106.30.
        {"the net's half satang", 2, {{"1", "1968.505", "0"}}, "0"},
        // 5 % of 72,322.50 is 3,616.125: printed 72,322.50 - 3,616.13 as 68,706.38.
        {"the discount's half satang", 2, {{"1", "72322.50", "0"}}, "5"},
        {"a third of a satang", 2, {{"3", "33.3333", "0"}}, "0"},
        {"two lines in thirds", 4, {{"2", "0.3333", "0"}, {"1", "10.005", "0"}}, "3"},
        {"three lines with line discounts",
         2,
         {{"7", "1.99", "12.5"}, {"3", "33.3333", "0"}, {"1", "0.015", "0"}},
         "2.5"},
        {"fifty lines", 2, fiftyLines(), "1.5"},
        {"fifty lines of a purchase", 4, fiftyLines(), "0"},
        {"flat-rate sale", 1, {{"3", "33.3333", "10"}, {"1", "1968.505", "0"}}, "5"},
    };
    TestDatabase t;
    const QSqlDatabase db = t.db();
    EntryShop::seed(db);
    for (const DeskCase& c : cases) {
        SCOPED_TRACE(c.name);
        EntryDesk desk(t, c.kind);
        // Kind 4 is the purchase, so it takes supplier S0001; every other kind takes customer
        // 00020.
        desk.start(QString::fromLatin1(c.kind == 4 ? "S0001" : "00020"));
        for (const Line& l : c.lines)
            desk.line(QStringLiteral("8850001"), QString::fromLatin1(l.quantity),
                      QString::fromLatin1(l.price), QString::fromLatin1(l.discount));
        // The customer discount is applied after all lines are entered, over the whole document.
        desk->setCustomerDiscountText(QString::fromLatin1(c.customerDiscount));
        desk->enterCustomerDiscount();
        desk.prompter().type(QStringLiteral("000001"));
        const auto number = desk.save();
        ASSERT_TRUE(number) << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
        const auto doc = PrintDocumentStore(db).load(*number);
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->lines.size(), c.lines.size());
        // Each stored document must add up on all four full desk forms.
        for (const char* layout : {"TPrnDO8", "TPrnDO9", "TPrnDO4s", "TPrnDO9s"})
            expectFormAddsUp(*doc, QString::fromLatin1(layout));
    }
}

TEST(PrintedFigures, TillSalesWithACashDiscountAddUpOnTheFormsAndTheSlip) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    PosShop::seed(db);
    PosShop::setting(db, "POS_REGNO", QStringLiteral("E051234567890"));
    PosShop::setting(db, "VIEW1", QStringLiteral("2")); // no printing at the till
    // Prices of a third of a satang, a half satang and an eighth, with ample stock for every case.
    PosShop::product(db, {"T1", "ของหนึ่งในสาม", 33.3333, 1000});
    PosShop::product(db, {"T2", "ของครึ่งสตางค์", 19.995, 1000});
    PosShop::product(db, {"T3", "ของเล็ก", 0.125, 1000});
    struct TillCase {
        const char* name;
        QStringList scans; // "3*T1": quantity 3 of T1
        const char* cashDiscount;
    };
    const QList<TillCase> cases{
        {"one line", {QStringLiteral("3*T1")}, ""},
        {"two lines and a half-satang discount",
         {QStringLiteral("T2"), QStringLiteral("7*T3")},
         "1.005"},
        {"three lines", {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}, "0.50"},
    };
    for (const TillCase& c : cases) {
        SCOPED_TRACE(c.name);
        PosTill till(t, 2);
        till.customer(QStringLiteral("00020"));
        for (const QString& scan : c.scans) {
            // "3*T1" splits into quantity 3 and code T1. A plain code splits into one part and is
            // only scanned.
            const QStringList parts = scan.split(QLatin1Char('*'));
            if (parts.size() == 2)
                till.quantity(parts.first());
            till.scan(parts.last());
        }
        // An empty cashDiscount string means the case has no cash discount.
        if (*c.cashDiscount)
            till.cashDiscount(QString::fromLatin1(c.cashDiscount));
        const auto number = till.saveYes();
        ASSERT_TRUE(number) << till.prompter().texts().join(QLatin1Char('|')).toStdString();
        const auto doc = PrintDocumentStore(db).load(*number);
        ASSERT_TRUE(doc);
        // Only the full forms go through expectFormAddsUp. The slip below is checked on its own
        // because its figures already include tax.
        for (const char* layout : {"TPosDO8", "TPosDO4s"})
            expectFormAddsUp(*doc, QString::fromLatin1(layout));

        // The abbreviated invoice prints every amount with its tax: they add up to what is due.
        const LaidOutReport slip = layoutReport(documentLayout(QStringLiteral("tPos_Slip4"))
                                                    ->report({*doc, PrintVariant::Receipt, {}}));
        // On the slip, the line amounts make the gross, and gross less discount is the total, with
        // no tax added on top. The printed tax must still equal the stored tax.
        Money lines;
        for (const QString& a : printedTexts(slip, QStringLiteral("line.amount")))
            lines += figure(a);
        EXPECT_EQ(lines, one(slip, QStringLiteral("gross")));
        EXPECT_EQ(one(slip, QStringLiteral("gross")) - one(slip, QStringLiteral("discount")),
                  one(slip, QStringLiteral("total")));
        EXPECT_EQ(one(slip, QStringLiteral("total")), doc->header.amountDue);
        EXPECT_EQ(one(slip, QStringLiteral("tax")), doc->header.tax);
    }
}

// A document saved before the figures were rounded keeps its amounts of four decimals; it
// prints adding up all the same.
TEST(PrintedFigures, AnOlderDocumentOfFourDecimalsPrintsAddingUp) {
    TestDatabase t;
    const QSqlDatabase db = t.db();
    EntryShop::seed(db);
    EntryDesk desk(t, 2);
    desk.start(QStringLiteral("00020"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("1"), QStringLiteral("72322.50"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("3"), QStringLiteral("33.3333"));
    desk->setCustomerDiscountText(QStringLiteral("5"));
    desk->enterCustomerDiscount();
    const auto number = desk.save();
    ASSERT_TRUE(number);
    // As the older saves stored it: every step to the ten-thousandth.
    Records::update(db, QStringLiteral("Invoice"),
                    {{QStringLiteral("TOTAL"), 68801.3249},
                     {QStringLiteral("TAX"), 4816.0927},
                     {QStringLiteral("SUM_TOTAL"), 73617.4176}},
                    {{QStringLiteral("INV_NO"), *number}}, "test");
    const auto doc = PrintDocumentStore(db).load(*number);
    ASSERT_TRUE(doc);
    const LaidOutReport r =
        layoutReport(documentLayout(QStringLiteral("TPrnDO8"))
                         ->report({*doc, PrintVariant::DeliveryOrInvoice, PosPayment{}}));
    Money lines;
    for (const QString& a : printedTexts(r, QStringLiteral("line.amount")))
        lines += figure(a);
    // 72,322.50 plus 3 × 33.3333 = 99.9999, printed as 100.00, gives 72,422.50.
    EXPECT_EQ(lines.format(), QStringLiteral("72,422.50"));
    EXPECT_EQ(printedTexts(r, QStringLiteral("gross")), QStringList{QStringLiteral("72,422.50")});
    // 5 % of 72,422.50 is 3,621.125, printed as 3,621.13.
    EXPECT_EQ(printedTexts(r, QStringLiteral("discount")), QStringList{QStringLiteral("3,621.13")});
    // 72,422.50 − 3,621.13 = 68,801.37 comes from the printed figures. The stored 68,801.3249
    // would print as 68,801.32.
    EXPECT_EQ(printedTexts(r, QStringLiteral("afterDiscount")),
              QStringList{QStringLiteral("68,801.37")});
    // Tax at the 7 % of the first desk case (1,968.51 and 137.80) on 68,801.37 is 4,816.0959,
    // printed as 4,816.10. The stored 4,816.0927 would give 4,816.09.
    EXPECT_EQ(printedTexts(r, QStringLiteral("tax")), QStringList{QStringLiteral("4,816.10")});
    // 68,801.37 + 4,816.10 = 73,617.47. The stored sum total 73,617.4176 would print as 73,617.42.
    EXPECT_EQ(printedTexts(r, QStringLiteral("total")), QStringList{QStringLiteral("73,617.47")});
}

} // namespace
