/*
 * Exercises the store maintenance tools on a freshly installed test store: listing its tables,
 * reindexing with removal of blank sales headers, cutting the documents of one number prefix, and
 * packing. Each test fills the store through the Build helpers, then drives DatabaseTools or
 * CutData with a ScriptedPrompter that records every message shown. The test checks those
 * messages, the emitted signals and the row counts left behind. CutData has to be opened, given a
 * prefix with choose and then prepared before its cut is enabled. Where SQLite and PostgreSQL
 * differ in triggers or storage, the tests take separate branches.
 */
#include "documentbuilders.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/cutdata.h"
#include "shopcore/foundation/databasetools.h"
#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/maintenance.h"
#include "shopcore/foundation/maintenancetext.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Two sales of each kind under "6901", one under "6902", and a purchase under "6901".
void twoYearsOfSales(const QSqlDatabase& db) {
    // Four headers with two lines each make 4 invoice rows and 8 invoice1 rows. Three of those
    // headers and six of those lines fall under "6901", which are the counts the cut tests rely
    // on.
    for (const QString& no : {QStringLiteral("690110001"), QStringLiteral("690110002"),
                              QStringLiteral("690120001"), QStringLiteral("690220001")}) {
        Build::header(db, QStringLiteral("Invoice"), no);
        Build::line(db, QStringLiteral("Invoice1"), no, QStringLiteral("P1"), 1, 1);
        Build::line(db, QStringLiteral("Invoice1"), no, QStringLiteral("P2"), 2, 1);
    }
    // The purchase shares the "6901" prefix on purpose, so a cut of that prefix can be shown to
    // leave Order0 and Order1 alone.
    Build::header(db, QStringLiteral("Order0"), QStringLiteral("690130001"));
    Build::line(db, QStringLiteral("Order1"), QStringLiteral("690130001"), QStringLiteral("P1"), 5,
                1);
}

TEST(Maintenance, ListsTheStoresTablesAndNothingOfTheEngines) {
    TestDatabase t;
    // The list is expected to be lower-case, to leave out the engine's own sqlite_ tables and to
    // come back already sorted.
    const QStringList names = Maintenance::tableNames(t.db());
    EXPECT_TRUE(names.contains(QStringLiteral("invoice")));
    EXPECT_TRUE(names.contains(QStringLiteral("invoice1")));
    for (const QString& name : names)
        EXPECT_FALSE(name.startsWith(QStringLiteral("sqlite_"))) << name.toStdString();
    // The lambda compares the list with a sorted copy of itself, so any ordering done by the
    // caller would hide a fault here.
    EXPECT_EQ(names, [&] {
        QStringList sorted = names;
        sorted.sort();
        return sorted;
    }());
}

TEST(Maintenance, ReindexRemovesTheOneEmptySalesHeaderAndReportsEachCount) {
    TestDatabase t;
    twoYearsOfSales(t.db());
    // A number made only of blanks counts as an empty header; this is the one row the reindex
    // should drop, taking invoice from 5 rows back to 4.
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("  "));
    ScriptedPrompter prompter;
    DatabaseTools tools(t.alias(), prompter);
    QStringList shown;
    QList<int> progress;
    QObject::connect(&tools, &DatabaseTools::tableShown,
                     [&](const QString& text) { shown << text; });
    QObject::connect(&tools, &DatabaseTools::progressMoved, [&](int p) { progress << p; });
    ASSERT_TRUE(tools.open());
    ASSERT_TRUE(tools.reindex());
    // The reindex ends with its done message, followed by one count line per kind of document. The
    // lines are compared character for character, including their doubled spaces, and only the
    // sales line reports 1.
    EXPECT_EQ(prompter.texts(),
              (QStringList{MaintenanceText::onScreen(MaintenanceText::ReindexDone),
                           QStringLiteral("ลบรายการว่าง <ซื้อ> 0  รายการ ..."),
                           QStringLiteral("ลบรายการว่าง <ขาย> 1  รายการ ..."),
                           QStringLiteral("ลบรายการว่าง <ซ่อม>  0  รายการ ...")}));
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 4);
    // tableShown names each table's file while it is worked on and finishes with an empty text.
    // progressMoved reaches 100 and is then reset to 0.
    EXPECT_TRUE(shown.contains(QStringLiteral("invoice.db")));
    EXPECT_EQ(shown.last(), QString());
    EXPECT_TRUE(progress.contains(100));
    EXPECT_EQ(progress.last(), 0);
}

TEST(Maintenance, CutOfOnePrefixRemovesBothSaleKindsAndNoPurchases) {
    TestDatabase t;
    twoYearsOfSales(t.db());
    ScriptedPrompter prompter;
    CutData cut(t.alias(), prompter);
    ASSERT_TRUE(cut.open());
    // The prefixes are the distinct first four characters of the sales numbers, sorted.
    EXPECT_EQ(cut.prefixes(), (QStringList{QStringLiteral("6901"), QStringLiteral("6902")}));
    // Neither step is offered before a prefix is chosen, and the cut is only offered after
    // prepare.
    EXPECT_FALSE(cut.prepareEnabled());
    EXPECT_FALSE(cut.cutEnabled());
    cut.choose(QStringLiteral("6901"));
    EXPECT_TRUE(cut.prepareEnabled());
    EXPECT_FALSE(cut.cutEnabled());
    cut.prepare();
    EXPECT_TRUE(cut.cutEnabled());
    // Three "6901" headers with two lines each give the 6 line numbers.
    EXPECT_EQ(cut.lineNumbers().size(), 6);
    EXPECT_EQ(cut.headerNumbers(),
              (QStringList{QStringLiteral("690110001"), QStringLiteral("690110002"),
                           QStringLiteral("690120001")}));
    ASSERT_TRUE(cut.cut());
    EXPECT_EQ(prompter.texts(), QStringList{MaintenanceText::onScreen(MaintenanceText::CutDone)});
    // Only the "6902" sale is left, as 1 header with its 2 lines. The purchase under "6901" keeps
    // its 1 header and 1 line.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1")), 2);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("order0")), 1);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("order1")), 1);
    // After a cut the prefix list is read again, and the cut stays disabled until another choose
    // and prepare.
    EXPECT_EQ(cut.prefixes(), QStringList{QStringLiteral("6902")});
    EXPECT_FALSE(cut.cutEnabled());
}

TEST(Maintenance, CutFailingHalfwayLeavesEveryDocument) {
    TestDatabase t;
    twoYearsOfSales(t.db());
    // The headers refuse to go after the lines went.
    if (TestDatabase::onPostgres()) {
        // On PostgreSQL the trigger needs a plpgsql function that raises on every row deleted from
        // invoice.
        runSql(t.db(),
               QStringLiteral("CREATE FUNCTION keep_headers() RETURNS trigger LANGUAGE plpgsql AS "
                              "$$ BEGIN RAISE EXCEPTION 'headers are kept'; END $$"),
               "test");
        runSql(t.db(),
               QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON invoice FOR EACH ROW "
                              "EXECUTE FUNCTION keep_headers()"),
               "test");
    } else {
        // The SQLite trigger aborts the delete statement with the given message.
        runSql(t.db(),
               QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON invoice BEGIN "
                              "SELECT RAISE(ABORT, 'headers are kept'); END"),
               "test");
    }
    ScriptedPrompter prompter;
    CutData cut(t.alias(), prompter);
    ASSERT_TRUE(cut.open());
    cut.choose(QStringLiteral("6901"));
    cut.prepare();
    EXPECT_FALSE(cut.cut());
    ASSERT_EQ(prompter.texts().size(), 1);
    // The failure message starts with the CutFailed text and carries the engine's error text. The
    // counts of 4 and 8 below show that the lines deleted first were restored as well.
    EXPECT_TRUE(prompter.last().startsWith(MaintenanceText::CutFailed));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("headers are kept")));
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 4);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1")), 8);
}

TEST(Maintenance, PackRefusedWhileAnotherStationSavesAndNothingTouched) {
    TestDatabase t;
    twoYearsOfSales(t.db());
    // The second connection stands for another station working on the same store.
    auto other = t.connect(QStringLiteral("other station"));
    // While this write transaction stays open, the test expects both pack and cut to report the
    // tools as busy.
    Transaction saving(other->db(), Transaction::Lock::WriteLockNow);
    ExclusiveUse::refuseWhileProcessing(other->db());
    // This uncommitted header is why invoice counts 5 after the commit: the refused work neither
    // removed rows nor blocked the other station's save.
    Build::header(other->db(), QStringLiteral("Invoice"), QStringLiteral("690110003"));

    ScriptedPrompter prompter;
    DatabaseTools tools(t.alias(), prompter);
    QStringList shown;
    QObject::connect(&tools, &DatabaseTools::tableShown,
                     [&](const QString& text) { shown << text; });
    ASSERT_TRUE(tools.open());
    EXPECT_FALSE(tools.pack());
    EXPECT_EQ(prompter.texts(), QStringList{MaintenanceText::ToolsBusy});
    // No table file was shown, so the refused pack never started on any table.
    EXPECT_TRUE(shown.filter(QStringLiteral(".db")).isEmpty());
    // The cut is refused the same way.
    CutData cut(t.alias(), prompter);
    ASSERT_TRUE(cut.open());
    cut.choose(QStringLiteral("6902"));
    cut.prepare();
    EXPECT_FALSE(cut.cut());
    EXPECT_EQ(prompter.last(), MaintenanceText::ToolsBusy);
    // Committing ends the other station's work. The same tools object then packs without being
    // reopened.
    saving.commit();
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 5);
    // Once the other station is done, the work runs.
    EXPECT_TRUE(tools.pack());
    EXPECT_EQ(prompter.last(), MaintenanceText::onScreen(MaintenanceText::PackDone));
}

// An installed PostgreSQL store in a database of its own on the test server. A pack can only
// drop rows no open transaction of the same database may still see: on a database of its own
// the suites running beside it on the server hold nothing back, as no station does while a
// shop packs under exclusive use.
class OwnDatabase {
public:
    // The database name carries the process id, so concurrent runs of the suite on one server do
    // not collide. Each connection lives in its own block, so it is closed before the next step
    // opens another.
    explicit OwnDatabase(const AliasEntry& server) : m_server(server) {
        m_alias = server;
        m_alias.database = QStringLiteral("pack%1").arg(QCoreApplication::applicationPid());
        m_alias.schema = QStringLiteral("tekvo");
        {
            Connection admin(m_server, QStringLiteral("test-admin"));
            runSql(admin.db(), QStringLiteral("CREATE DATABASE \"%1\"").arg(m_alias.database),
                   "test");
        }
        {
            Connection c = Connection::forInstall(m_alias);
            runSql(c.db(), QStringLiteral("CREATE SCHEMA tekvo"), "test");
        }
        Connection c = Connection::forInstall(m_alias);
        Installer::install(c.db());
    }
    // WITH (FORCE) makes PostgreSQL end any sessions still connected, so the drop does not fail on
    // a connection the test left open.
    ~OwnDatabase() {
        Connection admin(m_server, QStringLiteral("test-admin"));
        runSql(admin.db(),
               QStringLiteral("DROP DATABASE \"%1\" WITH (FORCE)").arg(m_alias.database), "test");
    }
    const AliasEntry& alias() const { return m_alias; }

private:
    // m_server is the alias given to the constructor, used for the admin connection. m_alias is a
    // copy pointed at the new database and the tekvo schema.
    AliasEntry m_server;
    AliasEntry m_alias;
};

TEST(Maintenance, PackShrinksTheFileAfterACut) {
    TestDatabase t;
    if (TestDatabase::onPostgres()) {
        // The rewritten table of the server: its relation size goes down.
        const OwnDatabase own(t.alias());
        const auto store = std::make_unique<Connection>(own.alias(), QStringLiteral("test"));
        // The server's background analysis of the freshly filled lines holds a snapshot that
        // still sees the cut rows, and a pack running beside it must keep them: here the lines
        // are left to the pack alone.
        runSql(store->db(), QStringLiteral("ALTER TABLE invoice1 SET (autovacuum_enabled = false)"),
               "test");
        // The 3000 lines all have numbers starting "6801" but only one header exists, so the size
        // drop comes from the cut removing the lines.
        for (int i = 0; i < 3000; ++i)
            Build::line(store->db(), QStringLiteral("Invoice1"), QStringLiteral("6801%1").arg(i),
                        QStringLiteral("P1"), 1, 1);
        Build::header(store->db(), QStringLiteral("Invoice"), QStringLiteral("680110001"));
        // pg_total_relation_size counts the table together with its indexes and TOAST data.
        const auto size = [&] {
            return scalar(store->db(), QStringLiteral("SELECT pg_total_relation_size('invoice1')"),
                          {}, "test")
                .toLongLong();
        };
        ScriptedPrompter prompter;
        CutData cut(own.alias(), prompter);
        ASSERT_TRUE(cut.open());
        cut.choose(QStringLiteral("6801"));
        cut.prepare();
        ASSERT_TRUE(cut.cut());
        const qint64 afterCut = size();
        DatabaseTools tools(own.alias(), prompter);
        ASSERT_TRUE(tools.open());
        ASSERT_TRUE(tools.pack());
        // A cut alone only marks rows dead; the pack has to bring the relation to under half its
        // size after the cut.
        EXPECT_LT(size(), afterCut / 2);
        // Returning here keeps the SQLite steps below from running on PostgreSQL.
        return;
    }
    {
        // One transaction for the 3000 inserts keeps the fill to a single commit.
        Transaction bulk(t.db());
        for (int i = 0; i < 3000; ++i)
            Build::line(t.db(), QStringLiteral("Invoice1"), QStringLiteral("6801%1").arg(i),
                        QStringLiteral("P1"), 1, 1);
        Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("680110001"));
        bulk.commit();
    }
    const QString file = t.alias().sqliteFile();
    ScriptedPrompter prompter;
    CutData cut(t.alias(), prompter);
    ASSERT_TRUE(cut.open());
    cut.choose(QStringLiteral("6801"));
    cut.prepare();
    ASSERT_TRUE(cut.cut());
    // The store's pages are in its file and, with the write-ahead log, in the log beside it.
    const auto stored = [&file] {
        // QFileInfo reports 0 for a missing file, so the sum also holds when no -wal file exists.
        return QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
    };
    const qint64 afterCut = stored();
    DatabaseTools tools(t.alias(), prompter);
    ASSERT_TRUE(tools.open());
    ASSERT_TRUE(tools.pack());
    EXPECT_EQ(prompter.last(), MaintenanceText::onScreen(MaintenanceText::PackDone));
    // The pack has to free at least 100 KiB, that is 102400 bytes.
    EXPECT_LT(stored(), afterCut - 100 * 1024);
}

} // namespace

namespace {

// Whether SQLite holds statistics of the table, which its planner reads.
bool measured(const QSqlDatabase& db, const char* table) {
    // sqlite_stat1 exists only once an analysis has run; without this check the next query would
    // fail on a missing table.
    if (scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"),
               {}, "test")
            .toInt() == 0)
        return false;
    // lower(tbl) matches names stored in their declared case, such as "Invoice1".
    return scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_stat1 WHERE lower(tbl) = :t"),
                  {{QStringLiteral("t"), QString::fromLatin1(table)}}, "test")
               .toInt() > 0;
}

// A shop's store never gets an explicit analysis: a closing connection measures what it read
// by an index, and a pack measures every table.
TEST(Maintenance, StatisticsFollowTheUseOfTheStoreAndAPackMeasuresEveryTable) {
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "the server keeps its statistics itself";
    TestDatabase t;
    {
        Transaction bulk(t.db());
        // 300 lines spread over 50 invoice numbers (i % 50) and 7 products, plus 300 product rows,
        // give the planner something worth measuring.
        for (int i = 0; i < 300; ++i) {
            Build::line(t.db(), QStringLiteral("Invoice1"), QStringLiteral("6801%1").arg(i % 50),
                        QStringLiteral("P%1").arg(i % 7), 1, 1);
            Build::product(t.db(), QStringLiteral("P%1").arg(i), 1);
        }
        bulk.commit();
    }
    // Bulk inserts alone leave no statistics behind.
    EXPECT_FALSE(measured(t.db(), "invoice1"));
    {
        // The statistics are expected when this connection closes at the end of the block.
        auto window = t.connect(QStringLiteral("window"));
        // "680112" is the number of every i with i % 50 == 12, so the lookup by inv_no matches 6
        // of the 300 lines.
        scalar(window->db(), QStringLiteral("SELECT count(*) FROM invoice1 WHERE inv_no = :n"),
               {{QStringLiteral("n"), QStringLiteral("680112")}}, "test");
    }
    EXPECT_TRUE(measured(t.db(), "invoice1")) << "read by an index, then closed";
    EXPECT_FALSE(measured(t.db(), "product")) << "not read";
    ScriptedPrompter prompter;
    DatabaseTools tools(t.alias(), prompter);
    ASSERT_TRUE(tools.open());
    ASSERT_TRUE(tools.pack());
    // product was never read by an index, so its statistics can only have come from the pack.
    EXPECT_TRUE(measured(t.db(), "product"));
}

} // namespace
