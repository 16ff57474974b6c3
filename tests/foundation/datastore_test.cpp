/*
 * Checks the store layer on either engine. Installing writes every table and the single-row tables
 * and refuses a second install. Text wider than its field is refused with a Thai caption and
 * nothing is written. Duplicate keys are reported as such, and a failed transaction is
 * all-or-nothing. Connections to a missing, moved or replaced SQLite file fail without creating a
 * new one and recover once the file is back. Quoted names and alias schemas cannot carry SQL of
 * their own. Each test builds its own TestDatabase or temporary folder, so the tests share no
 * state.
 */
#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/fieldcaptions.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/statement.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The table name is joined into the SQL text, so callers pass only fixed names.
qint64 count(const TestDatabase& t, const QString& table) {
    return scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM ") + table, {}, "test").toLongLong();
}

TEST(DataStore, InstallWritesEveryTableAndTheSingleRecords) {
    TestDatabase t;
    const auto counts = Installer::tableCounts(t.db());
    EXPECT_EQ(counts.size(), Schema::tables().size());
    // These three tables are installed with exactly one row each, while Product starts empty.
    for (const char* single : {"Kelmsys", "Que", "scale"})
        EXPECT_EQ(count(t, QString::fromLatin1(single)), 1) << single;
    EXPECT_EQ(count(t, QStringLiteral("Product")), 0);
    // Installing into a store that already holds the tables throws instead of writing over them.
    EXPECT_THROW(Installer::install(t.db()), StoreError);
}

TEST(DataStore, TextWiderThanItsFieldIsRefusedAndNothingWritten) {
    TestDatabase t;
    const QString thai13 = QStringLiteral("สินค้าทดสอบ12"); // 13 characters
    // A 15-character code is accepted. The 13-character Thai name takes 35 bytes in UTF-8 and is
    // read back unchanged at the end.
    Records::insert(t.db(), QStringLiteral("Product"),
                    {{QStringLiteral("PRO_NO"), QStringLiteral("123456789012345")},
                     {QStringLiteral("PRO_NAME"), thai13}},
                    "test");
    try {
        // One character over the 15 that the first insert used; it must fail as TooWide.
        Records::insert(t.db(), QStringLiteral("Product"),
                        {{QStringLiteral("PRO_NO"), QStringLiteral("1234567890123456")}}, "test");
        FAIL() << "a 16-character code was written";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::TooWide);
        EXPECT_EQ(e.message(), QStringLiteral("ข้อมูล รหัสสินค้า ยาวเกิน 15 ตัวอักษร ไม่ได้บันทึก"))
            << "named in Thai, as the screens name it";
    }
    // Through an update's plan as well, and with the caption the table gives the field.
    try {
        Records::insert(t.db(), QStringLiteral("Supply"),
                        {{QStringLiteral("CUST_NO"), QStringLiteral("S0001")}}, "test");
        // An update is checked the same way: 101 characters against the 100 named in the expected
        // message.
        Records::update(t.db(), QStringLiteral("Supply"),
                        {{QStringLiteral("CUST_NAME"), QString(101, QLatin1Char('x'))}},
                        {{QStringLiteral("CUST_NO"), QStringLiteral("S0001")}}, "test");
        FAIL() << "a 101-character name was written";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ข้อมูล ชื่อผู้ขาย ยาวเกิน 100 ตัวอักษร ไม่ได้บันทึก"));
    }
    // Only the first product exists and its name is intact, so neither refusal wrote anything.
    EXPECT_EQ(count(t, QStringLiteral("Product")), 1);
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT pro_name FROM product"), {}, "test").toString(),
              thai13);
}

// Every text field a value can be refused for is named in Thai in the refusal.
TEST(DataStore, EveryTextFieldHasAThaiCaption) {
    // Any character in the Thai Unicode block counts as a Thai caption.
    static const QRegularExpression thai(QStringLiteral("[\\x{0E00}-\\x{0E7F}]"));
    for (const TableDef& table : Schema::tables()) {
        for (const Field& f : table.fields) {
            // Only text fields can be refused for width, so only they need a caption.
            if (f.type != FieldType::Text)
                continue;
            EXPECT_TRUE(thai.match(FieldCaption(table.name, f.name)).hasMatch())
                << table.name.toStdString() << "." << f.name.toStdString();
        }
    }
    EXPECT_EQ(FieldCaption(QStringLiteral("Kelmsys"), QStringLiteral("OF_NAME")),
              QStringLiteral("ชื่อสถานประกอบการ"));
    EXPECT_EQ(FieldCaption(QStringLiteral("Customer"), QStringLiteral("CUST_NAME")),
              QStringLiteral("ชื่อลูกค้า"));
}

TEST(DataStore, DuplicateKeyIsReportedAsSuch) {
    TestDatabase t;
    const QVariantMap rec{{QStringLiteral("CUST_NO"), QStringLiteral("00001")}};
    Records::insert(t.db(), QStringLiteral("Customer"), rec, "test");
    // The same code in another table is no clash. Only the second Customer insert must fail, and
    // it must fail as DuplicateKey.
    Records::insert(t.db(), QStringLiteral("Supply"), rec, "test"); // another table, same code
    try {
        Records::insert(t.db(), QStringLiteral("Customer"), rec, "test");
        FAIL();
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::DuplicateKey) << e.what();
    }
}

TEST(DataStore, TransactionCommitsAllOrNothing) {
    TestDatabase t;
    try {
        // The second insert repeats S1 and throws before commit, so tx leaves scope uncommitted
        // and the first insert must be rolled back too.
        Transaction tx(t.db());
        Records::insert(t.db(), QStringLiteral("Sale"),
                        {{QStringLiteral("SALE_NO"), QStringLiteral("S1")}}, "test");
        Records::insert(t.db(), QStringLiteral("Sale"),
                        {{QStringLiteral("SALE_NO"), QStringLiteral("S1")}}, "test");
        tx.commit();
    } catch (const StoreError&) {
    }
    EXPECT_EQ(count(t, QStringLiteral("Sale")), 0);
    {
        Transaction tx(t.db());
        Records::insert(t.db(), QStringLiteral("Sale"),
                        {{QStringLiteral("SALE_NO"), QStringLiteral("S1")}}, "test");
        tx.commit();
    }
    EXPECT_EQ(count(t, QStringLiteral("Sale")), 1);
}

TEST(DataStore, UnreachableStoreFailsWithTheEnginesMessageAndCreatesNothing) {
    // The alias's folder does not exist. Connecting throws and must not create the folder.
    AliasEntry gone;
    gone.name = QStringLiteral("tekvo30");
    gone.folder = QStringLiteral("/nonexistent/tekvo");
    EXPECT_THROW(Connection(gone, QStringLiteral("x")), StoreError);
    EXPECT_FALSE(QFileInfo::exists(gone.folder));
}

TEST(DataStore, ReopeningAStoreWhoseFileHasGoneCreatesNothing) {
    QTemporaryDir dir;
    AliasEntry a;
    a.name = QStringLiteral("tekvo30");
    a.folder = dir.filePath(QStringLiteral("ร้าน ค้า #1 %20")); // the file's name is no URI
    ASSERT_TRUE(QDir().mkpath(a.folder));
    {
        // forInstall creates the store file. The plain Connection below throws while the file is
        // missing, as checked further down.
        Connection c = Connection::forInstall(a);
        Installer::install(c.db());
    }
    Connection c(a, QStringLiteral("till"));
    const QString kept = dir.filePath(QStringLiteral("kept.sqlite"));
    // The file is moved away while c is open. reopen must fail as Unreachable, naming the path,
    // and must leave no new empty file there.
    ASSERT_TRUE(QFile::rename(a.sqliteFile(), kept));
    try {
        c.reopen();
        FAIL() << "reopened a store whose file has gone";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::Unreachable);
        EXPECT_TRUE(e.message().contains(a.sqliteFile())) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(a.sqliteFile()));
    EXPECT_THROW(Connection(a, QStringLiteral("x")), StoreError);
    EXPECT_FALSE(QFileInfo::exists(a.sqliteFile()));

    // Back in place, the same connection reaches it again.
    ASSERT_TRUE(QFile::rename(kept, a.sqliteFile()));
    c.reopen();
    EXPECT_EQ(scalar(c.db(), QStringLiteral("SELECT COUNT(*) FROM kelmsys"), {}, "test").toInt(),
              1);
}

// An SQLite store removed under an open connection: the engine would write on into the file it
// has open, where no one reads it again. The save is refused and rolled back; once the file is
// back, the connection reopens and saves there.
TEST(DataStore, ASaveIntoAStoreFileThatIsNoLongerAtItsPlaceIsRefused) {
    const auto sales = [](const QSqlDatabase& db) {
        QStringList numbers;
        Statement q(db, QStringLiteral("SELECT inv_no FROM invoice ORDER BY inv_no"), "test");
        q.exec();
        while (q.next())
            numbers << q.value(0).toString();
        return numbers;
    };
    // Each save takes the write lock at once in its own transaction, so a refused save is rolled
    // back.
    const auto save = [](const QSqlDatabase& db, const QString& number) {
        Transaction tx(db, Transaction::Lock::WriteLockNow);
        runSql(db, QStringLiteral("INSERT INTO invoice (inv_no) VALUES (:N)"),
               {{QStringLiteral("N"), number}}, "test");
        tx.commit();
    };
    struct Case {
        const char* name;
        std::function<void(const AliasEntry&, const QString& aside)> takeAway;
        std::function<void(const AliasEntry&, const QString& aside)> putBack;
    };
    // Three ways the file at the store's path stops being the one the connection opened: the
    // folder renamed, the file removed, or the file replaced by a copy.
    const Case cases[] = {
        {"folder moved away and back",
         [](const AliasEntry& a, const QString& aside) { QDir().rename(a.folder, aside); },
         [](const AliasEntry& a, const QString& aside) { QDir().rename(aside, a.folder); }},
        {"file removed, a copy put back",
         [](const AliasEntry& a, const QString& aside) {
             QFile::copy(a.sqliteFile(), aside);
             QFile::remove(a.sqliteFile());
         },
         [](const AliasEntry& a, const QString& aside) { QFile::copy(aside, a.sqliteFile()); }},
        {"file replaced by a copy",
         [](const AliasEntry& a, const QString& aside) {
             QFile::copy(a.sqliteFile(), aside);
             QFile::remove(a.sqliteFile());
             QFile::copy(aside, a.sqliteFile());
         },
         [](const AliasEntry&, const QString&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const AliasEntry a = installedSqliteStore(dir.filePath(QStringLiteral("shop")));
        Connection till(a, QStringLiteral("till"));
        save(till.db(), QStringLiteral("S1"));
        // The copies below are of a whole store: what the log holds goes into the file first.
        runSql(till.db(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), "test");
        const QString aside = dir.filePath(QStringLiteral("aside"));
        c.takeAway(a, aside);
        try {
            save(till.db(), QStringLiteral("S2"));
            ADD_FAILURE() << "saved into a store file that is not at its place";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::Unreachable);
            EXPECT_TRUE(e.message().contains(a.sqliteFile())) << e.what();
            EXPECT_TRUE(e.message().contains(QStringLiteral("ยังไม่ได้บันทึก"))) << e.what();
        }
        // Once the file is back, reopen reaches what is now at the path, and a fresh reader sees
        // both sales.
        c.putBack(a, aside);
        till.reopen();
        save(till.db(), QStringLiteral("S2"));
        EXPECT_EQ(sales(Connection(a, QStringLiteral("reader")).db()),
                  (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    }
}

// A quoted name is one name on both engines, whatever it holds.
TEST(DataStore, AQuotedNameCannotCarrySqlOfItsOwn) {
    TestDatabase t;
    // The name holds a double quote and a second statement. Quoting must keep the whole text as
    // one table name.
    const QString odd = QStringLiteral("odd\"; CREATE TABLE injected (a INTEGER); --");
    runSql(t.db(), QStringLiteral("CREATE TABLE %1 (a INTEGER)").arg(Dialect::quote(odd)), "test");
    runSql(t.db(), QStringLiteral("INSERT INTO %1 (a) VALUES (7)").arg(Dialect::quote(odd)),
           "test");
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("SELECT a FROM %1").arg(Dialect::quote(odd)), {}, "test")
            .toInt(),
        7);
    // No table named injected was created, so selecting from it fails.
    EXPECT_THROW(scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM injected"), {}, "test"),
                 StoreError);
}

// PostgreSQL: the schema of an alias goes into "SET search_path" only as a plain name.
TEST(DataStore, ASchemaNameThatIsNotPlainIsRefusedBeforeAnySql) {
    TestDatabase t;
    AliasEntry evil = t.alias();
    evil.driver = AliasEntry::Driver::Postgres;
    // On SQLite the alias is switched to PostgreSQL with public, so the refusal must come from the
    // name check. The name carries a quote and a statement and must be refused.
    evil.schema = (TestDatabase::onPostgres() ? t.alias().schema : QStringLiteral("public")) +
                  QStringLiteral("\"; CREATE TABLE injected (a INTEGER); --");
    try {
        Connection c(evil, QStringLiteral("x"));
        ADD_FAILURE() << "connected with the schema " << evil.schema.toStdString();
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::Refused) << e.what();
    }
    // Only PostgreSQL can show that no table was created.
    if (TestDatabase::onPostgres()) {
        EXPECT_FALSE(
            scalar(t.db(), QStringLiteral("SELECT to_regclass('injected') IS NOT NULL"), {}, "test")
                .toBool());
    }
}

} // namespace
