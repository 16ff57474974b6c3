/*
 * Exercises DocumentStore against a test database: saving under a number from a provider, loading
 * back, editing, rollback on failure, refusal without a number, listing a series, and reading
 * settings tables. Documents come from creditSale, which builds a header, a stock line and a
 * free-text line under a temporary number; saveNew replaces that number with the provider's and
 * stores flags and billing key. The store's second constructor argument is the kind, which selects
 * the tables: kinds 1 and 2 write invoice and invoice1, kind 3 writes order0 and order1.
 */
#include "documentbuilders.h"
#include "testdatabase.h"

#include "shopcore/documents/documentsettings.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so only valid money literals may be passed.
Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// The line price is the undiscounted LineAmount, so 3 at 33.35 gives 100.05, and stkPost is 1 for
// a stock line.
DocumentLine productLine(const QString& invNo, const QString& code, double qty, const char* price) {
    DocumentLine l;
    l.invNo = invNo;
    l.proNo = code;
    l.proName = QStringLiteral("น้ำดื่มตราช้าง 600 มล.");
    l.proQty = qty;
    l.unitPrice = m(price);
    l.price = LineAmount(qty, m(price), 0).price;
    l.proUnit = QStringLiteral("ขวด");
    l.stkPost = 1;
    return l;
}

// Header figures are set by hand: total 100.05 matches the stock line, while tax and sumTotal keep
// four decimals, which a reload must return unchanged. The second line leaves proNo and stkPost
// unset, and a reload must give it back with no stkPost.
Document creditSale() {
    Document d;
    // The lines copy this temporary number, so a save has to renumber the header and both lines
    // together.
    d.header.invNo = TemporaryNumber();
    d.header.invDate = QStringLiteral("15/06/2547");
    d.header.invTime = QTime(14, 30, 5);
    d.header.custNo = QStringLiteral("00012");
    d.header.custName = QStringLiteral("ร้านสมใจการค้า");
    d.header.custCre = QStringLiteral("30 ว.");
    d.header.saleNo = QStringLiteral("S01");
    d.header.saleName = QStringLiteral("สมชาย");
    d.header.taxRate = 7;
    d.header.total = m("100.05");
    d.header.tax = m("7.0035");
    d.header.sumTotal = m("107.0535");
    d.header.idCode1 = QStringLiteral("cashier");
    d.lines << productLine(d.header.invNo, QStringLiteral("8850001000011"), 3, "33.35");
    DocumentLine freeText;
    freeText.invNo = d.header.invNo;
    freeText.proName = QStringLiteral("ค่าขนส่ง");
    freeText.proQty = 1;
    freeText.unitPrice = m("0");
    d.lines << freeText;
    return d;
}

// The provider ignores the database and always offers this number. The lambda keeps the raw
// pointer, so the text must outlive it, as string literals do.
NumberProvider fixed(const char* number) {
    return [number](const QSqlDatabase&) {
        return std::optional<QString>(QString::fromLatin1(number));
    };
}

// The provider's number replaces the temporary one both in the caller's Document and in every
// stored line. The term 30 ว. from 15/06 gives a due date of 15/07 and leaves fgOk at 0.
TEST(DocumentStore, ANewDocumentGetsItsNumberFlagsAndBillingKeyInHeaderAndLines) {
    TestDatabase t;
    DocumentStore store(t.db(), 2);
    Document d = creditSale();
    const QString temporary = d.header.invNo;
    ASSERT_EQ(store.saveNew(d, fixed("VATS2000015")), QStringLiteral("VATS2000015"));

    EXPECT_EQ(d.header.invNo, QStringLiteral("VATS2000015"));
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1 WHERE inv_no = 'VATS2000015'")), 2);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1 WHERE inv_no LIKE 'TEMP%'")), 0);
    EXPECT_NE(temporary, d.header.invNo);

    const auto loaded = store.load(QStringLiteral("VATS2000015"));
    ASSERT_TRUE(loaded);
    const DocumentHeader& h = loaded->header;
    EXPECT_EQ(h.invType, QStringLiteral("2"));
    EXPECT_EQ(h.fgOk, 0);
    EXPECT_EQ(h.fgBill, 0);
    EXPECT_EQ(h.dueDate, QStringLiteral("15/07/2547"));
    EXPECT_EQ(h.pBill, QStringLiteral("04707200012"));
    EXPECT_EQ(h.custName, QStringLiteral("ร้านสมใจการค้า"));
    EXPECT_EQ(h.invTime, QTime(14, 30, 5));
    EXPECT_EQ(h.idCode1, QStringLiteral("cashier"));
    EXPECT_EQ(h.sumTotal, m("107.0535"));
    EXPECT_EQ(h.tax, m("7.0035"));
    EXPECT_FALSE(h.refOrder) << "fields the till does not write stay empty";
    // A column the store never sets stays NULL in the table.
    EXPECT_TRUE(scalar(t.db(), QStringLiteral("SELECT ret_no FROM invoice"), {}, "test").isNull());

    ASSERT_EQ(loaded->lines.size(), 2);
    EXPECT_EQ(loaded->lines[0].price, m("100.05"));
    EXPECT_EQ(loaded->lines[0].stkPost, 1);
    EXPECT_EQ(loaded->lines[0].proUnit, QStringLiteral("ขวด"));
    // saveNew writes the new line ids back into the caller's lines, so the loaded id equals the
    // one held in d.
    EXPECT_EQ(loaded->lines[0].autoId, d.lines[0].autoId);
    EXPECT_EQ(loaded->lines[1].stkPost, std::nullopt) << "a free-text line has no stock code";
    EXPECT_EQ(loaded->lines[1].proName, QStringLiteral("ค่าขนส่ง"));
}

// A cash term sets fgOk to 1 and makes the document due on its own date. The caller's header shows
// this right after saving, and so does a reload.
TEST(DocumentStore, ACashDocumentIsSettledAndDueOnItsDate) {
    TestDatabase t;
    DocumentStore store(t.db(), 1);
    Document d = creditSale();
    d.header.custCre = QStringLiteral("สด");
    store.saveNew(d, fixed("SALE1000001"));
    EXPECT_EQ(d.header.fgOk, 1);
    EXPECT_EQ(d.header.dueDate, QStringLiteral("15/06/2547"));
    EXPECT_EQ(d.header.pBill, QStringLiteral("04706100012"));
    EXPECT_EQ(store.load(QStringLiteral("SALE1000001"))->header.fgOk, 1);
}

// saveEdited takes the edited copy and the state it was loaded in. A line that keeps its autoId is
// updated in place, a dropped line is deleted and a new line is added. fgOk and dueDate are worked
// out again from the new term. Header fields the edit cleared, and GET_BILL set from outside, keep
// their stored values.
TEST(DocumentStore, EditingRewritesLinesKeepsForeignFieldsAndLogsTheEdit) {
    TestDatabase t;
    DocumentStore store(t.db(), 1);
    Document d = creditSale();
    d.lines << productLine(d.header.invNo, QStringLiteral("P3"), 1, "10");
    store.saveNew(d, fixed("SALE1000007"));
    // Billing marks the document later; an edit on the entry screen must not undo it.
    Records::update(t.db(), QStringLiteral("Invoice"),
                    {{QStringLiteral("GET_BILL"), QStringLiteral("01/08/2547")}},
                    {{QStringLiteral("INV_NO"), QStringLiteral("SALE1000007")}}, "test");

    const Document atStart = *store.load(QStringLiteral("SALE1000007"));
    Document edited = atStart;
    const qint64 keptId = *edited.lines[0].autoId;
    edited.lines[0].proQty = 5;
    // This drops the P3 line added above, and the count below expects no P3 row to remain.
    edited.lines.removeAt(2);
    edited.lines << productLine(edited.header.invNo, QStringLiteral("P4"), 2, "7.5");
    edited.header.custCre = QStringLiteral("สด");
    edited.header.idCode1.reset();
    edited.header.invTime.reset();
    EXPECT_EQ(store.saveEdited(edited, atStart).outcome, EditGuard::Outcome::Written);

    const Document again = *store.load(QStringLiteral("SALE1000007"));
    ASSERT_EQ(again.lines.size(), 3);
    EXPECT_EQ(again.lines[0].autoId, keptId);
    EXPECT_EQ(again.lines[0].proQty, 5);
    EXPECT_EQ(again.lines[1].proName, QStringLiteral("ค่าขนส่ง"));
    EXPECT_EQ(again.lines[2].proNo, QStringLiteral("P4"));
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1 WHERE pro_no = 'P3'")), 0);
    EXPECT_EQ(again.header.fgOk, 1);
    EXPECT_EQ(again.header.dueDate, QStringLiteral("15/06/2547"));
    EXPECT_EQ(again.header.idCode1, QStringLiteral("cashier"));
    EXPECT_EQ(again.header.invTime, QTime(14, 30, 5));
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT get_bill FROM invoice"), {}, "test")),
              QStringLiteral("01/08/2547"));
    // The edit is logged as one cancel row under the document number.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("cancel WHERE canc_no = 'SALE1000007'")), 1);
}

// A save that raises StoreError leaves everything as it was. The caller keeps its temporary
// number, and no invoice, line, cancel row or product change remains. The first save supplies the
// one invoice and two lines the counts expect.
TEST(DocumentStore, ASaveThatFailsLeavesNothingWritten) {
    TestDatabase t;
    Build::product(t.db(), QStringLiteral("8850001000011"), 10);
    DocumentStore store(t.db(), 1);
    Document first = creditSale();
    store.saveNew(first, fixed("SALE1000001"));

    struct Case {
        const char* name;
        const char* number;
        QList<RecordWrite> touched;
        StoreError::Kind kind;
    };
    const QVariantMap productKey{{QStringLiteral("PRO_NO"), QStringLiteral("8850001000011")}};
    // The Product write fits and comes first. The twelve-character CANC_NO is what fails, so the
    // product change must be undone with it.
    const Case cases[] = {
        {"number taken by another station", "SALE1000001", {}, StoreError::Kind::DuplicateKey},
        {"touched record too wide",
         "SALE1000002",
         {{QStringLiteral("Product"),
           {{QStringLiteral("LAST_SALE"), QStringLiteral("15/06/2547")}},
           productKey},
          {QStringLiteral("Cancel"),
           {{QStringLiteral("CANC_NO"), QString(12, QLatin1Char('9'))}},
           {}}},
         StoreError::Kind::TooWide},
    };
    for (const Case& c : cases) {
        Document d = creditSale();
        const QString temporary = d.header.invNo;
        try {
            store.saveNew(d, fixed(c.number), c.touched);
            ADD_FAILURE() << c.name << ": saved";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.what();
        }
        EXPECT_EQ(d.header.invNo, temporary) << c.name;
        EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1) << c.name;
        EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1")), 2) << c.name;
        EXPECT_EQ(Build::count(t.db(), QStringLiteral("cancel")), 0) << c.name;
        EXPECT_TRUE(
            scalar(t.db(), QStringLiteral("SELECT last_sale FROM product"), {}, "test").isNull())
            << c.name;
    }

    // Touched records that fit are written with the document.
    Document d = creditSale();
    store.saveNew(d, fixed("SALE1000002"),
                  {{QStringLiteral("Product"),
                    {{QStringLiteral("LAST_SALE"), QStringLiteral("15/06/2547")}},
                    productKey}});
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT last_sale FROM product"), {}, "test")),
              QStringLiteral("15/06/2547"));
}

// With no number from the provider, saveNew returns nullopt and writes no order rows. saveEdited
// on a number that is not stored reports Gone and creates neither lines nor a cancel row.
TEST(DocumentStore, NoNumberMeansNothingSavedAndAVanishedDocumentIsNotRecreated) {
    TestDatabase t;
    DocumentStore store(t.db(), 3);
    Document d = creditSale();
    EXPECT_EQ(store.saveNew(d, [](const QSqlDatabase&) { return std::optional<QString>(); }),
              std::nullopt);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("order0")), 0);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("order1")), 0);

    d.header.invNo = QStringLiteral("BUYN3000001");
    EXPECT_EQ(store.saveEdited(d, d).outcome, EditGuard::Outcome::Gone);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("order1")), 0);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("cancel")), 0);
}

// headersOfSeries keeps only numbers that start with the head, so the SALE2 and XALE rows are left
// out. It returns them in number order, whatever order they were inserted in.
TEST(DocumentStore, SeriesListsOnlyItsOwnHeadInNumberOrder) {
    TestDatabase t;
    for (const char* n : {"SALE1000002", "SALE2000001", "SALE1000001", "XALE1000003"})
        Build::header(t.db(), QStringLiteral("Invoice"), QString::fromLatin1(n));
    QStringList numbers;
    for (const DocumentHeader& h :
         DocumentStore(t.db(), 1).headersOfSeries(QStringLiteral("SALE1")))
        numbers << h.invNo;
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("SALE1000001"), QStringLiteral("SALE1000002")}));
}

// Prefixes are read as Build::prefixes stored them, and price levels from the SCALE1 to SCALE5
// columns of the single scale row. Levels not written here are not checked.
TEST(DocumentStore, SettingsOfTheScreensAreReadFromTheirTables) {
    TestDatabase t;
    Build::prefixes(t.db(), QStringLiteral("SALE"), QStringLiteral("VATS"), QStringLiteral("BUYN"),
                    QStringLiteral("BUYV"));
    Records::updateSingle(t.db(), QStringLiteral("scale"),
                          {{QStringLiteral("SCALE1"), 1.0},
                           {QStringLiteral("SCALE2"), 6.0},
                           {QStringLiteral("SCALE5"), 48.0}},
                          "test");
    const SeriesPrefixes p = ReadSeriesPrefixes(t.db());
    EXPECT_EQ(p.prefix[0], QStringLiteral("SALE"));
    EXPECT_EQ(p.prefix[3], QStringLiteral("BUYV"));
    const PriceLevels levels = ReadPriceLevels(t.db());
    EXPECT_EQ(levels.scale[0], 1);
    EXPECT_EQ(levels.scale[1], 6);
    EXPECT_EQ(levels.scale[4], 48);
    // The optional second argument names the table the prefixes are read from.
    EXPECT_NO_THROW(ReadSeriesPrefixes(t.db(), QStringLiteral("Sevrsys")));
}

} // namespace
