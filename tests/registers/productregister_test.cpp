/*
 * Tests the product register screen opened through a RegisterFixture on productRegister(). It
 * covers adding, copying and editing products, how number entries are parsed, bounded, shown and
 * saved, the stock balance, the notes beside entries, the barcode sheet and the search panel. Each
 * test stores products with the product helper, opens the register, drives it with calls such as
 * add, edit, save and cancel, and types into entries through the fixture. Results are read back
 * with SQL against the product table, from the texts shown, and from the entry that lastFocus
 * reports.
 */
#include "registerfixture.h"

#include <gtest/gtest.h>

namespace {

// The four price levels after the selling price PRO_SPRICE.
const QStringList Levels = {"PRO_SP2", "PRO_SP3", "PRO_SP4", "PRO_SP5"};

class ProductRegister : public ::testing::Test {
protected:
    RegisterFixture f;
    void open() { f.open(productRegister()); }
    double storedNumber(const QString& field, const QString& code) {
        // The column name goes into the SQL text through arg; the code is bound as the :C
        // parameter.
        return stored(f.t, QStringLiteral("SELECT %1 FROM product WHERE pro_no = :C").arg(field),
                      {{QStringLiteral("C"), code}})
            .toDouble();
    }
};

TEST_F(ProductRegister, AddStartsThePricesAndReorderPointAtZero) {
    open();
    f.w->add();
    for (const char* field :
         {"PRO_BPRICE", "PRO_SPRICE", "PRO_SP2", "PRO_SP3", "PRO_SP4", "PRO_SP5", "PRO_RORDER"})
        EXPECT_EQ(f.w->text(QString::fromLatin1(field)), "0") << field;
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_NO")), QString());
    // A new record starts with an empty code, and focus is on the code entry.
    EXPECT_EQ(f.lastFocus(), "PRO_NO");
}

TEST_F(ProductRegister, SellingPriceWithEnterWhileAddingFillsTheOtherLevels) {
    open();
    f.w->add();
    f.type(QStringLiteral("PRO_NO"), QStringLiteral("A1"));
    // While adding, Enter in the selling price copies it into the four levels and moves focus to
    // PRO_SP2.
    f.typeEnter(QStringLiteral("PRO_SPRICE"), QStringLiteral("120"));
    EXPECT_EQ(f.lastFocus(), "PRO_SP2");
    for (const QString& level : Levels)
        EXPECT_EQ(f.w->text(level), "120") << level.toStdString();
    ASSERT_TRUE(f.w->save());
    for (const QString& level : Levels)
        EXPECT_EQ(storedNumber(level, "A1"), 120.0);

    // Typed without Enter, the levels keep their zero.
    f.w->add();
    f.type(QStringLiteral("PRO_NO"), QStringLiteral("A2"));
    f.type(QStringLiteral("PRO_SPRICE"), QStringLiteral("120"));
    ASSERT_TRUE(f.w->save());
    EXPECT_EQ(storedNumber("PRO_SPRICE", "A2"), 120.0);
    for (const QString& level : Levels)
        EXPECT_EQ(storedNumber(level, "A2"), 0.0);

    // Editing a stored product, Enter changes only the selling price.
    f.w->edit();
    f.typeEnter(QStringLiteral("PRO_SPRICE"), QStringLiteral("150"));
    ASSERT_TRUE(f.w->save());
    EXPECT_EQ(storedNumber("PRO_SPRICE", "A2"), 150.0);
    EXPECT_EQ(storedNumber("PRO_SP2", "A2"), 0.0);
}

TEST_F(ProductRegister, EmptyAmountsAreSavedAsZero) {
    product(f.t, QStringLiteral("A1"), QStringLiteral("เก่า")); // every amount null
    open();
    f.w->edit();
    // Emptying one entry, with every other amount already null, checks that an empty amount and a
    // null one are both saved as 0.
    f.type(QStringLiteral("PRO_BPRICE"), QString());
    ASSERT_TRUE(f.w->save());
    for (const char* field : {"PRO_TOTAL", "PRO_BPRICE", "PRO_SPRICE", "PRO_SP2", "PRO_SP3",
                              "PRO_SP4", "PRO_SP5", "PRO_RORDER"}) {
        const QVariant v = stored(f.t, QStringLiteral("SELECT %1 FROM product").arg(field));
        EXPECT_FALSE(v.isNull()) << field;
        EXPECT_EQ(v.toDouble(), 0.0) << field;
    }
    EXPECT_TRUE(stored(f.t, QStringLiteral("SELECT pro_unit FROM product")).isNull())
        << "text entries left empty stay empty";
}

TEST_F(ProductRegister, NumberEntriesHoldTheirRangeAndTakeCommasOnlyBetweenThousands) {
    product(f.t, QStringLiteral("A1"), QStringLiteral("ปากกา"),
            {{"PRO_SPRICE", 1e6}, {"PRO_TOTAL", 2e6}});
    open();
    // Entries show a plain figure with no separators, while the balance is shown with thousands
    // commas.
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_SPRICE")), "1000000.00") << "no separators to edit";
    EXPECT_EQ(f.w->balanceText(), "2,000,000.00");
    struct Case {
        const char* name;
        const char* field;
        const char* typed;
        // told empty means the save must succeed and store value. Otherwise the save must be
        // refused with exactly that message, with focus back on the field.
        QString told; // empty: saved as `value`
        double value;
    };
    const Case cases[] = {
        {"price 1e15", "PRO_SPRICE", "1e15", NumberRangeMessage(NumberRange::Amount), 0},
        {"price past int64", "PRO_BPRICE", "922337203685478",
         NumberRangeMessage(NumberRange::Amount), 0},
        {"decimal comma", "PRO_SPRICE", "12,50", QStringLiteral("'12,50' ไม่ใช่ตัวเลขที่ถูกต้อง"), 0},
        {"comma in one digit", "PRO_SP2", "1,5", QStringLiteral("'1,5' ไม่ใช่ตัวเลขที่ถูกต้อง"), 0},
        {"reorder point of a thousand million", "PRO_RORDER", "1e9",
         NumberRangeMessage(NumberRange::Quantity), 0},
        {"thousands commas", "PRO_SPRICE", "1,250.50", {}, 1250.5},
        {"just below the bound", "PRO_BPRICE", "999,999,999.99", {}, 999999999.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.prompter.clear();
        f.w->edit();
        f.type(QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(f.w->save(), c.told.isEmpty());
        if (!c.told.isEmpty()) {
            EXPECT_EQ(f.prompter.texts(), QStringList{c.told});
            EXPECT_EQ(f.lastFocus(), c.field);
            // The refused edit is cancelled, so the next case starts from the stored record.
            f.w->cancel();
            continue;
        }
        EXPECT_TRUE(f.prompter.texts().isEmpty());
        EXPECT_DOUBLE_EQ(storedNumber(QString::fromLatin1(c.field), "A1"), c.value);
    }
    // The refused cases were cancelled, so PRO_SP2 and PRO_RORDER keep 0.
    EXPECT_EQ(storedNumber("PRO_SP2", "A1"), 0.0);
    EXPECT_EQ(storedNumber("PRO_RORDER", "A1"), 0.0);
}

TEST_F(ProductRegister, AddACopyTakesNamePricesAndGroupButNotCodeOrReorderPoint) {
    product(f.t, QStringLiteral("A1"), QStringLiteral("ปากกา"),
            {{"PRO_UNIT", "ด้าม"},
             {"PRO_GROUP", "PEN"},
             {"PRO_BPRICE", 7.5},
             {"PRO_SPRICE", 10.0},
             {"PRO_SP2", 9.5},
             {"PRO_SP3", 9.0},
             {"PRO_SP4", 8.5},
             {"PRO_SP5", 8.0},
             {"PRO_RORDER", 24.0},
             {"WARN_TERM", "7 ว."}});
    open();
    // The copy keeps name, unit, group and the prices, empties the code and the warranty term, and
    // starts the reorder point at 0.
    f.w->addCopy();
    const QMap<QString, QString> expected = {
        {"PRO_NO", ""},         {"PRO_NAME", "ปากกา"},   {"PRO_UNIT", "ด้าม"}, {"PRO_GROUP", "PEN"},
        {"PRO_BPRICE", "7.50"}, {"PRO_SPRICE", "10.00"}, {"PRO_SP2", "9.50"}, {"PRO_SP3", "9.00"},
        {"PRO_SP4", "8.50"},    {"PRO_SP5", "8.00"},     {"PRO_RORDER", "0"}, {"WARN_TERM", ""}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(f.w->text(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(f.lastFocus(), "PRO_NO");
    f.type(QStringLiteral("PRO_NO"), QStringLiteral("A2"));
    ASSERT_TRUE(f.w->save());
    EXPECT_EQ(storedNumber("PRO_SP4", "A2"), 8.5);
}

TEST_F(ProductRegister, BarcodeSheetOnlyForThirteenCharacterCodes) {
    product(f.t, QStringLiteral("885000000001"), QStringLiteral("สิบสองหลัก"));
    product(f.t, QStringLiteral("8850000000012"), QStringLiteral("สิบสามหลัก"));
    open();
    QStringList asked;
    QObject::connect(f.w.get(), &RegisterWorkflow::barcodeRequested,
                     [&](const QVariantMap& r) { asked << r.value("PRO_NO").toString(); });
    // In code order the 12-character code comes first, since it equals the first 12 characters of
    // the other.
    f.w->first();
    EXPECT_FALSE(f.w->barcode());
    // A 12-character code is refused with a message, and no barcode request is sent.
    EXPECT_EQ(f.prompter.last(), "รหัส 13 หลัก ( EAN13 ) เท่านั้น");
    f.w->next();
    f.prompter.clear();
    EXPECT_TRUE(f.w->barcode());
    EXPECT_TRUE(f.prompter.asked().isEmpty());
    // The 13-character code is accepted without a message and sends barcodeRequested with its
    // record.
    EXPECT_EQ(asked, QStringList{"8850000000012"});
}

TEST_F(ProductRegister, FiguresShowTwoDecimalsAndKeepTheFourTheyAreStoredWith) {
    product(f.t, QStringLiteral("A1"), QStringLiteral("ปากกา"),
            {{"PRO_SPRICE", 5.5}, {"PRO_SP2", 7.0}, {"PRO_BPRICE", 33.3333}, {"PRO_RORDER", 2.0}});
    open();
    // Figures show two decimals unless they are stored with more: 33.3333 is shown in full.
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_SPRICE")), "5.50");
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_SP2")), "7.00");
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_BPRICE")), "33.3333");
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_RORDER")), "2.00");
    f.w->edit();
    ASSERT_TRUE(f.w->save());
    // Saving without a change keeps all four stored decimals.
    EXPECT_DOUBLE_EQ(stored(f.t, QStringLiteral("SELECT pro_bprice FROM product")).toDouble(),
                     33.3333)
        << "saving a record shown never rounds its figures";
}

TEST_F(ProductRegister, BalanceIsTheStockOnHandOfTheRecordShown) {
    product(f.t, QStringLiteral("A1"), QStringLiteral("ปากกา"), {{"PRO_TOTAL", 10.0}});
    product(f.t, QStringLiteral("A2"), QStringLiteral("ดินสอ"), {{"PRO_TOTAL", 4.0}});
    line(f.t, QStringLiteral("Order1"), QStringLiteral("A1"), 5, 2);
    line(f.t, QStringLiteral("Invoice1"), QStringLiteral("A1"), 3, 1);
    line(f.t, QStringLiteral("Invoice1"), QStringLiteral("A1"), 50, 0); // folded already
    line(f.t, QStringLiteral("Order1"), QStringLiteral("A2"), 1, 2);
    open();
    // The register opens on A2: 4 on hand plus the 1 on its line marked 2 gives 5.00.
    EXPECT_EQ(f.w->balanceText(), "5.00");
    f.w->first();
    // A1: 10 on hand, plus 5 from the line marked 2, minus 3 from the line marked 1, with the line
    // marked 0 left out, gives 12.00.
    EXPECT_EQ(f.w->balanceText(), "12.00");
    line(f.t, QStringLiteral("Service1"), QStringLiteral("A1"), 2, 1);
    f.w->next();
    f.w->prior();
    // The new repair line marked 1 takes 2 from 12, and moving back reads the balance again,
    // giving 10.00.
    EXPECT_EQ(f.w->balanceText(), "10.00") << "repair withdrawals count, read again on each move";
    f.w->add();
    // A record being added has no balance to show.
    EXPECT_EQ(f.w->balanceText(), QString());
}

TEST_F(ProductRegister, PriceLevelsAndTheUnitWordAreShownBesideTheirEntries) {
    // The scale record holds the five quantities shown beside the five price entries.
    Records::updateSingle(
        f.t.db(), QStringLiteral("scale"),
        {{"SCALE1", 1.0}, {"SCALE2", 6.0}, {"SCALE3", 12.0}, {"SCALE4", 24.0}, {"SCALE5", 48.5}},
        "test");
    product(f.t, QStringLiteral("A1"), QStringLiteral("ปากกา"), {{"PRO_UNIT", "ด้าม"}});
    open();
    EXPECT_EQ(f.w->besideText("PRO_SPRICE"), "x 1");
    EXPECT_EQ(f.w->besideText("PRO_SP3"), "x 12");
    // Shown as "x" and the quantity, with no trailing zeros: 48.5, not 48.50.
    EXPECT_EQ(f.w->besideText("PRO_SP5"), "x 48.5");
    EXPECT_EQ(f.w->besideText("PRO_RORDER"), "ด้าม");
    QStringList changed;
    QObject::connect(f.w.get(), &RegisterWorkflow::textChanged,
                     [&](const QString& field) { changed << field; });
    f.w->edit();
    f.type(QStringLiteral("PRO_UNIT"), QStringLiteral("กล่อง"));
    // Beside the reorder point is the unit word, which follows the unit entry while it is typed
    // and signals textChanged for PRO_RORDER.
    EXPECT_EQ(f.w->besideText("PRO_RORDER"), "กล่อง");
    EXPECT_TRUE(changed.contains("PRO_RORDER"));
}

TEST_F(ProductRegister, ChoosingAWarrantyTermGoesBackToTheCode) {
    open();
    f.w->add();
    EXPECT_TRUE(f.w->config().entry("WARN_TERM")->choices.contains("1 ป."));
    f.type(QStringLiteral("WARN_TERM"), QStringLiteral("1 ป."));
    // After a warranty term is picked from its choices, focus goes back to the code entry.
    f.w->picked(QStringLiteral("WARN_TERM"));
    EXPECT_EQ(f.lastFocus(), "PRO_NO");
}

TEST_F(ProductRegister, SearchPanelMovesWhileTypingByCodeOrName) {
    product(f.t, QStringLiteral("B200"), QStringLiteral("ดินสอ"));
    product(f.t, QStringLiteral("A100"), QStringLiteral("ยางลบ"));
    product(f.t, QStringLiteral("C300"), QStringLiteral("ปากกา"));
    open();
    QString entry;
    QObject::connect(f.w.get(), &RegisterWorkflow::searchTextChanged,
                     [&](const QString& t) { entry = t; });
    f.w->openSearch();
    // The panel opens searching by code, and each edit moves the register to the first matching
    // record.
    EXPECT_EQ(f.w->searchMode(), RegisterOrder::Code);
    EXPECT_EQ(f.w->searchLabel(), "พิมพ์รายการที่ค้นหา");
    f.w->searchTextEdited(QStringLiteral("B"));
    EXPECT_EQ(f.code(), "B200");
    f.w->setSearchMode(RegisterOrder::Name);
    // In name order, typing the first letter of a name moves to C300.
    f.w->searchTextEdited(QStringLiteral("ป"));
    EXPECT_EQ(f.code(), "C300");
    const RegisterRowsModel* rows = f.w->searchRows();
    ASSERT_EQ(rows->rowCount(), 3);
    // Name order: ดินสอ, ปากกา, ยางลบ; clicking copies by the mode.
    f.w->searchRowClicked(2);
    EXPECT_EQ(entry, "ยางลบ");
    f.w->setSearchMode(RegisterOrder::Code);
    f.w->searchRowClicked(0);
    EXPECT_EQ(entry, "A100");
    // Enter closes the panel on the chosen record and leaves the register ordered by code, the
    // mode in use.
    f.w->searchEnter();
    EXPECT_FALSE(f.w->searchOpen());
    EXPECT_EQ(f.code(), "A100");
    EXPECT_EQ(f.w->order(), RegisterOrder::Code);
}

} // namespace
