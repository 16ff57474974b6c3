/*
 * Tests the product search register against a scratch database: each search mode's matching rule,
 * letter case and backslash handling, Thai dictionary order, the on-hand and cost columns, and
 * what clicks on result rows copy into the entry. The fixture stocks four products. Each test
 * builds a ProductSearch over the database and a scripted prompter, sets sort, text and mode, then
 * reads the codes or cells of its model row by row. Setting the mode or the sort reruns the query
 * and setting the text alone does not, so the tests set the text before the mode.
 */
#include "registerfixture.h"

#include "shopcore/registers/productsearch.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Mode = ProductSearch::Mode;
using Sort = ProductSearch::Sort;

class ProductSearchTest : public ::testing::Test {
protected:
    // Holds the fixture products; some tests add more rows to it before building their
    // ProductSearch.
    TestDatabase t;
    // Handed to every ProductSearch built here; no test in this file scripts answers on it.
    ScriptedPrompter prompter;

    void SetUp() override {
        product(t, QStringLiteral("P002"), QStringLiteral("ปากกาน้ำเงิน"),
                {{"PRO_GROUP", "PEN"}, {"PRO_TOTAL", 10.0}, {"PRO_BPRICE", 1234.5}});
        product(t, QStringLiteral("P001"), QStringLiteral("ปากกาแดง"), {{"PRO_GROUP", "PEN"}});
        product(t, QStringLiteral("X100"), QStringLiteral("ดินสอ"), {{"PRO_GROUP", "XPENC"}});
        // Written straight to the Product table instead of through product(), so the row holds
        // only its code; Z900 still matches an empty part-of-name search and sorts first by name.
        put(t, QStringLiteral("Product"), {{"PRO_NO", "Z900"}}); // no name, no group
    }

    // Codes of the model's rows in display order, so a comparison checks the sort as well as which
    // rows matched.
    QStringList codes(ProductSearch& s) {
        QStringList out;
        for (int r = 0; r < s.model()->rowCount(); ++r)
            out << s.model()->row(r).code;
        return out;
    }
};

// Each case sets the text first and the mode second, because setting the mode is what runs the
// query; all cases share one search object.
TEST_F(ProductSearchTest, EachModeRunsItsQuery) {
    const struct {
        const char* name;
        Mode mode;
        QString text;
        QStringList expected; // sorted by code
    } cases[] = {
        {"name as typed", Mode::Name, "ปากกาแดง", {"P001"}},
        {"name as typed is no prefix", Mode::Name, "ปากกา", {}},
        {"name with a wildcard typed", Mode::Name, "ปากกา%", {"P001", "P002"}},
        {"part of the name", Mode::PartOfName, "กาน้ำ", {"P002"}},
        {"part of the name, empty: everything",
         Mode::PartOfName,
         "",
         {"P001", "P002", "X100", "Z900"}},
        {"code as typed", Mode::Code, "X100", {"X100"}},
        {"part of the code", Mode::PartOfCode, "00", {"P001", "P002", "X100", "Z900"}},
        {"part of the code", Mode::PartOfCode, "P0", {"P001", "P002"}},
        {"part of the group", Mode::Group, "PEN", {"P001", "P002", "X100"}},
        {"all, whatever the text", Mode::All, "zzz", {"P001", "P002", "X100", "Z900"}},
    };
    ProductSearch s(t.db(), prompter);
    // Sorting by code makes the expected lists independent of Thai name order.
    s.setSort(Sort::ByCode);
    for (const auto& c : cases) {
        s.setText(c.text);
        s.setMode(c.mode);
        EXPECT_EQ(codes(s), c.expected) << c.name;
    }
}

// Adds codes and names that differ only in letter case, and two codes that differ only by a
// backslash. Letters match in either case and a backslash matches itself, but a percent still acts
// as a wildcard: Code mode with A%B finds both AB and A\B, since % may stand for nothing or for
// the backslash.
TEST_F(ProductSearchTest, LettersMatchWithoutCaseAndBackslashesAsTypedOnEveryEngine) {
    product(t, QStringLiteral("NB-001"), QStringLiteral("Notebook ปกแข็ง"));
    product(t, QStringLiteral("nb-002"), QStringLiteral("notebook ปกอ่อน"));
    product(t, QStringLiteral("A\\B"), QStringLiteral("ตัวแปลง a\\b"));
    product(t, QStringLiteral("AB"), QStringLiteral("ตัวแปลง ab"));
    const struct {
        const char* name;
        Mode mode;
        QString text;
        QStringList expected; // sorted by code
    } cases[] = {
        {"code in small letters", Mode::Code, "nb-001", {"NB-001"}},
        {"part of the code", Mode::PartOfCode, "Nb-", {"NB-001", "nb-002"}},
        {"name in capitals", Mode::Name, "NOTEBOOK%", {"NB-001", "nb-002"}},
        {"part of the name", Mode::PartOfName, "BOOK ปกอ", {"nb-002"}},
        {"a backslash is a character", Mode::PartOfCode, "a\\b", {"A\\B"}},
        {"a backslash in a name", Mode::PartOfName, "a\\", {"A\\B"}},
        {"a percent is still a wildcard", Mode::Code, "A%B", {"AB", "A\\B"}},
    };
    ProductSearch s(t.db(), prompter);
    s.setSort(Sort::ByCode);
    for (const auto& c : cases) {
        s.setText(c.text);
        s.setMode(c.mode);
        EXPECT_EQ(codes(s), c.expected) << c.name;
    }
}

// Three names have ก as their first consonant, two of them behind a leading vowel. The order among
// those three is not pinned, so the first three are compared as a set and only the tail is checked
// in order.
TEST_F(ProductSearchTest, NamesSortInThaiDictionaryOrder) {
    for (const auto& [code, name] : QList<QPair<QString, QString>>{{"T1", "ขวด"},
                                                                   {"T2", "ไก่"},
                                                                   {"T3", "เกลือ"},
                                                                   {"T4", "กา"},
                                                                   {"T5", "ฮก"},
                                                                   {"T6", "โคม"}})
        product(t, code, name);
    // No sort is set, so the default, by name, applies; a part-of-code search for T picks out just
    // the six new products, because no fixture code contains a T.
    ProductSearch s(t.db(), prompter);
    s.setText(QStringLiteral("T"));
    s.setMode(Mode::PartOfCode);
    QStringList names;
    for (int r = 0; r < s.model()->rowCount(); ++r)
        names << s.model()->row(r).name;
    // A leading vowel sorts by the consonant after it: the words of "ก" first, "ฮ" last.
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(QSet<QString>(names.begin(), names.begin() + 3), (QSet<QString>{"ไก่", "เกลือ", "กา"}))
        << names.join(' ').toStdString();
    EXPECT_EQ(names.mid(3), (QStringList{"ขวด", "โคม", "ฮก"})) << names.join(' ').toStdString();
}

// activate() selects Name mode and its entry label. Each setMode and setSort reruns the query,
// while setText waits for enter().
TEST_F(ProductSearchTest, SortsByNameOrCodeAndRunsOnEveryChange) {
    ProductSearch s(t.db(), prompter);
    s.activate();
    EXPECT_EQ(s.mode(), Mode::Name);
    EXPECT_EQ(s.entryLabel(), "ชื่อสินค้า ที่ต้องการค้นหา");
    EXPECT_TRUE(s.modeChosen());
    s.setMode(Mode::All);
    EXPECT_EQ(s.entryLabel(), "สินค้าทั้งหมด");
    // By name: the unnamed product first, then ดินสอ, ปากกาแดง, ปากกาน้ำเงิน (Thai order: "แดง"
    // sorts by its "ด").
    EXPECT_EQ(codes(s), QStringList({"Z900", "X100", "P001", "P002"}));
    s.setSort(Sort::ByCode);
    EXPECT_EQ(codes(s), QStringList({"P001", "P002", "X100", "Z900"}));
    s.setMode(Mode::Code);
    s.setText(QStringLiteral("P001"));
    EXPECT_EQ(codes(s).size(), 0) << "typing alone does not search";
    s.enter();
    EXPECT_EQ(codes(s), QStringList{"P001"});
}

// line() adds a document line for a product; the window sums these lines once and keeps the sums
// for its lifetime.
TEST_F(ProductSearchTest, StockOnHandComesFromTheOpenMovementsReadOnce) {
    line(t, QStringLiteral("Order1"), QStringLiteral("P002"), 5, 2);
    line(t, QStringLiteral("Order1"), QStringLiteral("P002"), 7, 3); // a purchase order
    line(t, QStringLiteral("Invoice1"), QStringLiteral("P002"), 3, 1);
    line(t, QStringLiteral("Service1"), QStringLiteral("P002"), 1, 1);
    line(t, QStringLiteral("Invoice1"), QStringLiteral("X100"), 2, 1);
    ProductSearch s(t.db(), prompter);
    s.setSort(Sort::ByCode);
    s.setMode(Mode::All);
    const ProductSearchModel* m = s.model();
    // Rows are in code order: 0 is P001 with no lines and no stock, 1 is P002 stocked at 10, and 2
    // is X100, whose single invoice line of 2 takes it from nothing to -2.
    EXPECT_EQ(m->data(m->index(1, ProductSearchModel::OnHand), Qt::DisplayRole), "11");
    EXPECT_EQ(m->data(m->index(2, ProductSearchModel::OnHand), Qt::DisplayRole), "-2");
    EXPECT_EQ(m->data(m->index(0, ProductSearchModel::OnHand), Qt::DisplayRole), "0");
    // The cost column shows 1234.5 with a thousands separator and two decimals.
    EXPECT_EQ(m->data(m->index(1, ProductSearchModel::Cost), Qt::DisplayRole), "1,234.50");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole), "จำนวนคงเหลือ");

    // The sums belong to the window: a line saved meanwhile shows in a new window.
    line(t, QStringLiteral("Invoice1"), QStringLiteral("P002"), 1, 1);
    // run() queries again but keeps the sums read earlier, so P002 still shows 11; a new window
    // reads the extra invoice line of 1 and shows 10.
    s.run();
    EXPECT_EQ(m->data(m->index(1, ProductSearchModel::OnHand), Qt::DisplayRole), "11");
    ProductSearch again(t.db(), prompter);
    again.setSort(Sort::ByCode);
    again.setMode(Mode::All);
    EXPECT_EQ(again.model()->onHand(1), 10);
}

// Row 1 is P002 under the code sort. Clicking the name or group column copies that value into the
// entry and emits textChanged, and any other column copies the code. A double click in
// part-of-name mode copies the row's name and searches for it.
TEST_F(ProductSearchTest, ClicksCopyNameGroupOrCodeAndADoubleClickSearchesTheName) {
    ProductSearch s(t.db(), prompter);
    QString entry;
    QObject::connect(&s, &ProductSearch::textChanged, [&](const QString& x) { entry = x; });
    s.setSort(Sort::ByCode);
    s.setMode(Mode::All);
    const struct {
        int column;
        QString expected;
    } cases[] = {{ProductSearchModel::Name, "ปากกาน้ำเงิน"},
                 {ProductSearchModel::Group, "PEN"},
                 {ProductSearchModel::Code, "P002"},
                 {ProductSearchModel::OnHand, "P002"},
                 {ProductSearchModel::LastSale, "P002"}};
    for (const auto& c : cases) {
        s.cellClicked(1, c.column);
        EXPECT_EQ(entry, c.expected) << c.column;
        EXPECT_EQ(s.text(), c.expected);
    }
    s.setText(QString());
    s.setMode(Mode::PartOfName);
    s.rowDoubleClicked(0); // ปากกาแดง
    EXPECT_EQ(entry, "ปากกาแดง");
    EXPECT_EQ(codes(s), QStringList{"P001"});
}

} // namespace
