/*
 * Drives OldShopImport::run over a folder of old tables built by writeOldShop, then checks the
 * store: rows, nulls, memo text, autoincrement continuation, the number queue, hashed passwords,
 * and the report with its per-table counts, sums and notes. Other tests cover the first login of a
 * user imported without a password and a dry run that writes nothing. They also cover refusals
 * that leave every table untouched, and a store that already holds documents. In the positional
 * Options the tests pass the folder, then the dry-run flag, then the replace flag, then the backup
 * folder.
 */
#include "paradoxfixture.h"
#include "recordingmenus.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/loginworkflow.h"
#include "shopcore/foundation/passwordhash.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/oldtables/oldshopimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <paradox.h>

namespace {

using Column = ParadoxFixture::FieldSpec;

// In code page 874 this text is longer than the 20 bytes REM2 keeps in the record (30 less the
// 10-byte pointer) and shorter than 1000 bytes. The fixture therefore puts it in a shared memo
// block. The blank at the end checks that nothing trims it.
const QString Repair = QStringLiteral("เปลี่ยนคาร์บูเรเตอร์ ล้างหัวฉีด ตั้งวาล์วใหม่ทั้งหมด ");

// The old shop's folder: products (one extra field of the old program), sales with their
// lines, repair jobs with a memo, the number queue, users and a table no layout knows. The
// table headers say 437, as old ones often do.
void writeOldShop(const QString& folder) {
    auto at = [&](const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); };
    {
        // The header says code page 437 although the names are written in 874, and the report must
        // note that. OLD_SHELF is the field the import has no place for.
        ParadoxFixture t(at("PRODUCT.DB"),
                         {{"PRO_NO", pxfAlpha, 15},
                          {"PRO_NAME", pxfAlpha, 50},
                          {"PRO_SPRICE", pxfNumber, 8},
                          {"PRO_TOTAL", pxfNumber, 8},
                          {"OLD_SHELF", pxfAlpha, 5}},
                         70, 437);
        // PRO_TOTAL is left null here and must still be null in the store rather than 0.
        t.add({QByteArray("8850001000017"), cp874(QStringLiteral("น้ำปลาแท้ ตราปลาหมึก ")), 25.5,
               QVariant(), QByteArray("A1")});
        t.add({QByteArray("P002"), cp874(QStringLiteral("กุ้งแห้ง")), 180.0, 12.0, QVariant()});
        // P002 appears twice, so the second one is the duplicate the import must skip and name.
        t.add({QByteArray("P003"), cp874(QStringLiteral("ลบแล้ว")), 1.0, 1.0, QVariant()});
        t.add({QByteArray("P002"), cp874(QStringLiteral("รหัสซ้ำ")), 1.0, 1.0, QVariant()});
        // removeRecord counts from 0, so index 2 removes P003. Three records remain to be read,
        // two written and one skipped.
        t.removeRecord(2);
        t.close();
    }
    {
        ParadoxFixture t(at("Invoice.DB"), {{"INV_NO", pxfAlpha, 11},
                                            {"INV_TYPE", pxfAlpha, 1},
                                            {"INV_DATE", pxfAlpha, 10},
                                            {"INV_TIME", pxfTime, 4},
                                            {"TOTAL", pxfCurrency, 8},
                                            {"TAX", pxfCurrency, 8},
                                            {"SUM_TOTAL", pxfCurrency, 8},
                                            {"FG_BILL", pxfShort, 2}});
        // INV_TIME is milliseconds from midnight, here 09:00. FG_BILL 0 is a value and must not
        // turn into null.
        t.add({QByteArray("DOC2200041"), QByteArray("2"), QByteArray("05/01/2547"),
               qint64(9 * 3600000), 100.0, 7.0, 107.0, qint64(0)});
        // This invoice has no time and no FG_BILL, and both must come out null. The SUM_TOTAL
        // values 107 and 1320.9875 add to 1427.9875, which the sums check compares to nine
        // decimals.
        t.add({QByteArray("DOC2200042"), QByteArray("2"), QByteArray("06/01/2547"), QVariant(),
               1234.5678, 86.4197, 1320.9875, QVariant()});
        t.close();
    }
    {
        ParadoxFixture t(at("INVOICE1.DB"), {{"AUTO", pxfAutoInc, 4},
                                             {"INV_NO", pxfAlpha, 11},
                                             {"PRO_NO", pxfAlpha, 15},
                                             {"PRO_QTY", pxfNumber, 8},
                                             {"PRICE", pxfCurrency, 8},
                                             {"STK_POST", pxfNumber, 8}});
        // The AUTO values 7 and 9 leave a gap. A line inserted after the import must get 10, one
        // past the largest value, not a number based on the row count.
        t.add({qint64(7), QByteArray("DOC2200041"), QByteArray("P002"), 2.0, 100.0, 0.0});
        t.add({qint64(9), QByteArray("DOC2200042"), QByteArray("8850001000017"), 3.0, 1234.5678,
               1.0});
        t.close();
    }
    {
        ParadoxFixture t(
            at("Service.DB"),
            {{"SERV_NO", pxfAlpha, 11}, {"REM2", pxfMemoBLOb, 30}, {"TOTAL", pxfNumber, 8}});
        t.add({QByteArray("SRV0000012"), cp874(Repair), 450.0});
        // A service record with every field empty except its number.
        t.add({QByteArray("SRV0000013"), QVariant(), QVariant()});
        t.close();
    }
    {
        ParadoxFixture t(at("Que.DB"), {{"QUE_INV_N", pxfAlpha, 11}, {"QUE_INV_V", pxfAlpha, 11}});
        // The queue row carries the last number used, which the report must list under QUE_INV_V.
        t.add({QByteArray("DOC1000007"), QByteArray("DOC2200042")});
        t.close();
    }
    {
        ParadoxFixture t(at("Market.DB"), {{"USRNAME", pxfAlpha, 16},
                                           {"PASSWD", pxfAlpha, 16},
                                           {"NAME", pxfAlpha, 40},
                                           {"AC1", pxfShort, 2}});
        // "1234" must be stored only as a hash that matches it. AC1 1 is this user's access level.
        t.add({QByteArray("boss"), QByteArray("1234"), cp874(QStringLiteral("เจ้าของร้าน")),
               qint64(1)});
        // nok has no password, so the store must hold PasswordHash::MustSetNew. Access level 5 is
        // what the login test expects after the password is set.
        t.add({QByteArray("nok"), QVariant(), cp874(QStringLiteral("แคชเชียร์")), qint64(5)});
        t.close();
    }
    {
        // No layout knows OLDLOG.DB, so it must appear in the report's extraFiles. The folder has
        // no customer table at all, so Customer lands in missingTables.
        ParadoxFixture t(at("OLDLOG.DB"), {{"WHAT", pxfAlpha, 10}});
        t.add({QByteArray("x")});
        t.close();
    }
}

QVariant storeValue(const TestDatabase& t, const QString& sql) {
    return scalar(t.db(), sql, {}, "test");
}

// The table name is pasted into the SQL, so callers pass only fixed names.
qint64 count(const TestDatabase& t, const QString& table) {
    return storeValue(t, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
}

// Returns a pointer into r.tables, valid only while the report lives, or nullptr when no table has
// that name.
const OldShopImport::TableReport* tableIn(const OldShopImport::Report& r, const QString& name) {
    for (const auto& t : r.tables)
        if (t.table == name)
            return &t;
    return nullptr;
}

TEST(OldShopImport, BringsEveryTableWholeAndReportsIt) {
    TestDatabase store;
    QTemporaryDir old;
    writeOldShop(old.path());

    OldShopImport::Options options;
    options.folder = old.path();
    QList<int> percents;
    // The callback records each progress percent. The run must end at 100.
    const auto report = OldShopImport::run(
        store.alias(), options, [&](int percent, const QString&) { percents << percent; });
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.last(), 100);

    // Products: Thai with stacked marks and its blank at the end, empty stays empty, the
    // duplicate code skipped with its reason, the deleted record never read.
    EXPECT_EQ(count(store, QStringLiteral("product")), 2);
    // The stacked Thai marks and the trailing blank must arrive unchanged.
    EXPECT_EQ(storeValue(store, QStringLiteral("SELECT pro_name FROM product WHERE pro_no = "
                                               "'8850001000017'"))
                  .toString(),
              QStringLiteral("น้ำปลาแท้ ตราปลาหมึก "));
    EXPECT_TRUE(storeValue(store, QStringLiteral("SELECT pro_total FROM product WHERE pro_no = "
                                                 "'8850001000017'"))
                    .isNull());
    const auto* products = tableIn(report, QStringLiteral("Product"));
    ASSERT_TRUE(products);
    // read is 3 because the deleted record is never read. written is 2 because one of the three is
    // the skipped P002.
    EXPECT_EQ(products->read, 3);
    EXPECT_EQ(products->written, 2);
    ASSERT_EQ(products->skipped.size(), 1);
    EXPECT_TRUE(products->skipped[0].contains(QStringLiteral("P002")))
        << products->skipped[0].toStdString();
    const QString notes = products->notes.join(QLatin1Char('\n'));
    // The notes must mention the unmapped OLD_SHELF field, the header's 437 and PRO_UNIT, which is
    // not among the fixture's fields.
    EXPECT_TRUE(notes.contains(QStringLiteral("OLD_SHELF"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("437"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("PRO_UNIT"))) << notes.toStdString();

    // Documents: every money field sums the same in the file and in the store.
    const auto* sales = tableIn(report, QStringLiteral("Invoice"));
    ASSERT_TRUE(sales);
    // Requiring at least one sum keeps the loop below from passing vacuously.
    ASSERT_FALSE(sales->sums.isEmpty());
    for (const auto& s : sales->sums)
        EXPECT_DOUBLE_EQ(s.before, s.after) << s.field.toStdString();
    // 107 + 1320.9875 = 1427.9875, summed in the store itself.
    EXPECT_NEAR(storeValue(store, QStringLiteral("SELECT SUM(sum_total) FROM invoice")).toDouble(),
                1427.9875, 1e-9);
    EXPECT_TRUE(storeValue(store, QStringLiteral("SELECT inv_time FROM invoice WHERE inv_no = "
                                                 "'DOC2200042'"))
                    .isNull());
    EXPECT_TRUE(storeValue(store, QStringLiteral("SELECT fg_bill FROM invoice WHERE inv_no = "
                                                 "'DOC2200042'"))
                    .isNull());

    // The memo came whole, beyond its part in the record.
    EXPECT_EQ(storeValue(store, QStringLiteral("SELECT rem2 FROM service WHERE serv_no = "
                                               "'SRV0000012'"))
                  .toString(),
              Repair);

    // New lines number on after the old ones, on either engine.
    const auto next =
        Records::insert(store.db(), QStringLiteral("Invoice1"),
                        {{QStringLiteral("INV_NO"), QStringLiteral("DOC2200043")}}, "test");
    ASSERT_TRUE(next);
    // 9 was the largest AUTO imported, so the store's counter continues at 10.
    EXPECT_EQ(*next, 10);

    // The number queue continues the old series, and the report says where.
    EXPECT_EQ(storeValue(store, QStringLiteral("SELECT que_inv_v FROM que")).toString(),
              QStringLiteral("DOC2200042"));
    // The queue holds exactly the one imported row, not a second seeded one.
    EXPECT_EQ(count(store, QStringLiteral("que")), 1);
    EXPECT_TRUE(report.lastNumbers.contains(
        qMakePair(QStringLiteral("QUE_INV_V"), QStringLiteral("DOC2200042"))));

    // Passwords never stored as they were; the user without one chooses one at first login.
    const QString boss =
        storeValue(store, QStringLiteral("SELECT passwd FROM market WHERE usrname = 'boss'"))
            .toString();
    // The stored text must be a hash, yet must still verify against the old plain password.
    EXPECT_TRUE(PasswordHash::isHash(boss));
    EXPECT_TRUE(PasswordHash::matches(boss, QStringLiteral("1234")));
    EXPECT_EQ(storeValue(store, QStringLiteral("SELECT passwd FROM market WHERE usrname = 'nok'"))
                  .toString(),
              PasswordHash::MustSetNew);

    // The report lists the leftover file and the table the folder lacked.
    EXPECT_TRUE(report.extraFiles.contains(QStringLiteral("OLDLOG.DB")));
    EXPECT_TRUE(report.missingTables.contains(QStringLiteral("Customer")));
    const QString text = report.text();
    // The per-table line shows the file name, format 7.0 and the counts 3, 2 and 1.
    EXPECT_TRUE(text.contains(QStringLiteral("Product (PRODUCT.DB รุ่น 7.0): อ่าน 3 บันทึก 2 ข้าม 1")))
        << text.toStdString();
    // The sums are printed with a thousands separator and four decimals, once for the file and
    // once for the store.
    EXPECT_TRUE(
        text.contains(QStringLiteral("ผลรวม SUM_TOTAL: ในแฟ้ม 1,427.9875 ในฐานข้อมูล 1,427.9875")))
        << text.toStdString();
}

TEST(OldShopImport, UserWithoutAPasswordSetsOneAtFirstLogin) {
    TestDatabase store;
    QTemporaryDir old;
    writeOldShop(old.path());
    // A plain import, not a dry run, with no replace and no backup folder.
    OldShopImport::run(store.alias(), {old.path(), false, false, {}});

    ProgramState state;
    RecordingMenus menus;
    ScriptedPrompter prompter;
    LoginWorkflow flow(store.db(), state, menus, prompter);
    // Typed twice differently: not in, and still without a password.
    prompter.type(QStringLiteral("ใหม่99")).type(QStringLiteral("ใหม่98"));
    EXPECT_EQ(flow.login(QStringLiteral("nok"), QString()), LoginWorkflow::Outcome::WrongPassword);
    EXPECT_EQ(state.accessLevel, 0);
    // Two equal entries set the password and log in, with the access level 5 taken from AC1.
    prompter.type(QStringLiteral("ใหม่99")).type(QStringLiteral("ใหม่99"));
    EXPECT_EQ(flow.login(QStringLiteral("nok"), QString()), LoginWorkflow::Outcome::LoggedIn);
    EXPECT_EQ(state.accessLevel, 5);
    // From now on only the new password opens it.
    EXPECT_EQ(flow.login(QStringLiteral("nok"), QString()), LoginWorkflow::Outcome::WrongPassword);
    EXPECT_EQ(flow.login(QStringLiteral("nok"), QStringLiteral("ใหม่99")),
              LoginWorkflow::Outcome::LoggedIn);
}

TEST(OldShopImport, DryRunReadsAndReportsWithoutWriting) {
    TestDatabase store;
    QTemporaryDir old;
    writeOldShop(old.path());
    // The second field set to true makes this a dry run.
    const auto report = OldShopImport::run(store.alias(), {old.path(), true, false, {}});
    EXPECT_EQ(count(store, QStringLiteral("product")), 0);
    EXPECT_EQ(count(store, QStringLiteral("invoice")), 0);
    // The report still counts the two products it would write, while the store holds none.
    EXPECT_EQ(tableIn(report, QStringLiteral("Product"))->written, 2);
    EXPECT_TRUE(report.text().contains(QStringLiteral("ไม่ได้บันทึก")));
}

// Anything refused midway leaves the store as it was, the tables read before it included.
TEST(OldShopImport, RefusalsWriteNothing) {
    // Each case damages one part of a good shop folder and names the text the refusal must
    // contain.
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> spoil;
        const char* says;
    };
    const QList<Case> cases = {
        {"a bad table after good ones",
         [](const QString& f) {
             QFile q(QDir(f).filePath(QStringLiteral("Que.DB")));
             q.open(QIODevice::ReadWrite);
             // Cutting 500 bytes off Que.DB damages the queue table. The case name puts it after
             // tables that read well.
             q.resize(q.size() - 500);
         },
         "Que.DB"},
        {"a memo pointer outside the memo file",
         [](const QString& f) {
             QFile mb(QDir(f).filePath(QStringLiteral("Service.MB")));
             mb.open(QIODevice::ReadWrite);
             // The fixture's memo file starts with a 4096-byte head block, and the first shared
             // block follows it. Its first text sits at 4096 + 21 × 16 = 4432, so a file cut to
             // 4160 bytes leaves the Service memo pointer beyond the end.
             mb.resize(4096 + 64);
         },
         "Service.MB"},
        {"a text wider than its field",
         [](const QString& f) {
             // This adds a Sale.DB whose SALE_NO holds an 11-character code, and the refusal must
             // name that field.
             ParadoxFixture t(QDir(f).filePath(QStringLiteral("Sale.DB")),
                              {{"SALE_NO", pxfAlpha, 12}});
             t.add({QByteArray("S0000000001")});
             t.close();
         },
         "SALE_NO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase store;
        QTemporaryDir old;
        writeOldShop(old.path());
        c.spoil(old.path());
        // Reaching ADD_FAILURE means the damaged folder was imported. A refusal must be a
        // StoreError.
        try {
            OldShopImport::run(store.alias(), {old.path(), false, false, {}});
            ADD_FAILURE() << "imported";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says)))
                << e.message().toStdString();
            // Every refusal also carries a Thai sentence that must be in the message.
            EXPECT_TRUE(e.message().contains(QStringLiteral("ไม่ได้นำเข้าข้อมูลใด ๆ")));
        }
        // The checks run after each case on that case's own store. No table, not even one read
        // before the fault, may hold rows.
        EXPECT_EQ(count(store, QStringLiteral("product")), 0);
        EXPECT_EQ(count(store, QStringLiteral("invoice")), 0);
        EXPECT_EQ(count(store, QStringLiteral("market")), 0);
        EXPECT_TRUE(storeValue(store, QStringLiteral("SELECT que_inv_v FROM que")).isNull());
    }
}

TEST(OldShopImport, AStoreWithDocumentsIsReplacedOnlyWhenAskedAndBackedUpFirst) {
    TestDatabase store;
    QTemporaryDir old;
    QTemporaryDir backups;
    writeOldShop(old.path());
    // The store already holds one document of its own before the import.
    Records::insert(store.db(), QStringLiteral("Invoice"),
                    {{QStringLiteral("INV_NO"), QStringLiteral("NEW1000001")}}, "test");

    try {
        // Without the replace flag the import must refuse, point to --replace, keep the existing
        // invoice and write no backup.
        OldShopImport::run(store.alias(), {old.path(), false, false, backups.path()});
        ADD_FAILURE() << "replaced without being asked";
    } catch (const StoreError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("--replace"))) << e.message().toStdString();
    }
    EXPECT_EQ(count(store, QStringLiteral("invoice")), 1);
    EXPECT_TRUE(QDir(backups.path()).isEmpty());

    const auto report =
        OldShopImport::run(store.alias(), {old.path(), false, true, backups.path()});
    ASSERT_FALSE(report.backupFile.isEmpty());
    EXPECT_TRUE(QFile::exists(report.backupFile));
    EXPECT_TRUE(report.backupFile.startsWith(backups.path()));
    EXPECT_TRUE(report.text().contains(report.backupFile));
    // The two imported invoices replace the existing one, which the report counts under replaced.
    EXPECT_EQ(count(store, QStringLiteral("invoice")), 2);
    EXPECT_EQ(storeValue(store, QStringLiteral("SELECT COUNT(*) FROM invoice WHERE inv_no = "
                                               "'NEW1000001'"))
                  .toInt(),
              0);
    EXPECT_EQ(tableIn(report, QStringLiteral("Invoice"))->replaced, 1);
}

} // namespace
