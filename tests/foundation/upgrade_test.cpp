/*
 * Tests for the installer's upgrade path, run against a TestDatabase on SQLite or PostgreSQL. Most
 * tests build a current store and take it back to an older layout by dropping indexes, tables or
 * columns and rewriting the version row in tekvo_schema. They then call Installer::upgrade and
 * check that the missing parts come back and the stored records survive. Each also calls the
 * matching entry of Installer::upgradeSteps() a second time to show that running it again does no
 * harm. The tests rely on the step at index i taking a store from version i+1 to i+2, so a store
 * at version v runs from index v-1 onward.
 */
#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/vatrate.h"
#include "sqlitestatements.h"
#include "testdatabase.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// The lambda captures only the pointer, which is fine for the string literals passed here; the
// text goes to runSql under the label "upgrade step".
Installer::UpgradeStep sql(const char* statement) {
    return [statement](const QSqlDatabase& db) {
        runSql(db, QString::fromLatin1(statement), "upgrade step");
    };
}

// The table name is pasted into the SQL text, so only names chosen by these tests are passed.
qint64 count(const TestDatabase& t, const char* table) {
    return scalar(t.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), {}, "test")
        .toLongLong();
}

// A new store already sits at Schema::Version, which is one more than the number of steps, so
// upgrade has nothing to run. An empty database reads as version 0, and upgrade throws StoreError
// for it instead of building it.
TEST(Upgrade, NewInstallationIsAtTheCurrentVersion) {
    TestDatabase t;
    EXPECT_EQ(Installer::version(t.db()), Schema::Version);
    EXPECT_EQ(Schema::Version, Installer::upgradeSteps().size() + 1);
    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);

    TestDatabase empty(TestDatabase::Start::Empty);
    EXPECT_EQ(Installer::version(empty.db()), 0);
    EXPECT_THROW(Installer::upgrade(empty.db()), StoreError);
}

// The program's own steps followed by the given ones: a new installation is at the current
// version, so only the given steps are left to run.
QList<Installer::UpgradeStep> after(const QList<Installer::UpgradeStep>& steps) {
    return Installer::upgradeSteps() + steps;
}
// Extra steps appended by after() take the version past this, one per step.
constexpr int Current = Schema::Version;

TEST(Upgrade, StepsRunOnceEachInOrder) {
    TestDatabase t;
    const QList<Installer::UpgradeStep> steps = after({
        sql("CREATE TABLE t_extra (code VARCHAR(5))"),
        sql("INSERT INTO t_extra (code) VALUES ('A')"),
    });
    // Two extra steps take the store from Current to Current + 2. The version is both returned and
    // written to the store.
    EXPECT_EQ(Installer::upgrade(t.db(), steps), Current + 2);
    EXPECT_EQ(Installer::version(t.db()), Current + 2);
    EXPECT_EQ(count(t, "t_extra"), 1);
    // Run again: nothing is repeated (the CREATE TABLE would fail).
    EXPECT_EQ(Installer::upgrade(t.db(), steps), Current + 2);
    EXPECT_EQ(count(t, "t_extra"), 1);
}

// The second extra step writes a row and then fails on a missing table. The first extra step has
// already been recorded as done.
TEST(Upgrade, AFailedStepLeavesTheVersionBeforeItAndTheNextRunGoesOn) {
    TestDatabase t;
    QList<Installer::UpgradeStep> steps = after({
        sql("CREATE TABLE t_extra (code VARCHAR(5))"),
        [](const QSqlDatabase& db) {
            runSql(db, QStringLiteral("INSERT INTO t_extra (code) VALUES ('A')"), "step");
            runSql(db, QStringLiteral("INSERT INTO no_such_table (code) VALUES ('A')"), "step");
        },
    });
    // The failure reaches the caller as StoreError. The version stays at the last step that
    // finished, Current + 1.
    EXPECT_THROW(Installer::upgrade(t.db(), steps), StoreError);
    EXPECT_EQ(Installer::version(t.db()), Current + 1);
    EXPECT_EQ(count(t, "t_extra"), 0); // the failed step's own writes are gone

    // The failed step is swapped for one that works. The next run starts at that step, so only 'B'
    // is inserted and the count is 1.
    steps.last() = sql("INSERT INTO t_extra (code) VALUES ('B')");
    EXPECT_EQ(Installer::upgrade(t.db(), steps), Current + 2);
    EXPECT_EQ(count(t, "t_extra"), 1);
}

// A store of the first layout: no Thai-ordered name indexes, version 1.
TEST(Upgrade, AFirstLayoutStoreGetsThaiOrderedNamesAndMayRunTheStepAgain) {
    // All four Thai-ordered indexes are dropped and the version is set back to 1, so upgrade runs
    // every step from index 0.
    TestDatabase t;
    const char* indexes[] = {"product_pro_name_thai", "customer_cust_name_thai",
                             "supply_cust_name_thai", "sale_sale_name_thai"};
    for (const char* index : indexes)
        runSql(t.db(), QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(index)), "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 1"), "test");

    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    // The index catalogue differs by engine. The underscore in the LIKE pattern is escaped so that
    // it matches only a literal "_thai" ending.
    const QString listed = TestDatabase::onPostgres()
                               ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE "
                                                "schemaname = current_schema() AND "
                                                "indexname LIKE '%\\_thai' ESCAPE '\\'")
                               : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE "
                                                "type = 'index' AND name LIKE '%\\_thai' "
                                                "ESCAPE '\\'");
    EXPECT_EQ(scalar(t.db(), listed, {}, "test").toInt(), 4);
    // Step 0 is the one a version-1 store runs first. Calling it again leaves the count at 4, so
    // it must skip indexes that already exist.
    Installer::upgradeSteps().at(0)(t.db()); // again: nothing fails, nothing doubles
    EXPECT_EQ(scalar(t.db(), listed, {}, "test").toInt(), 4);
}

// A store of version 4: the rental lines without their indexes for the rental reports.
TEST(Upgrade, AVersionFourStoreGetsTheRentalReportIndexesAndMayRunTheStepAgain) {
    TestDatabase t;
    runSql(t.db(), QStringLiteral("DROP INDEX v_rent_d_borrow"), "test");
    runSql(t.db(), QStringLiteral("DROP INDEX v_rent_v_code_qty_v_media_v_name"), "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 4"), "test");
    const QString indexes = QStringLiteral("'v_rent_d_borrow', 'v_rent_v_code_qty_v_media_v_name'");
    const QString listed =
        (TestDatabase::onPostgres() ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE "
                                                     "schemaname = current_schema() AND "
                                                     "indexname IN (%1)")
                                    : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE "
                                                     "type = 'index' AND name IN (%1)"))
            .arg(indexes);
    // This checks that the drops really took effect before the upgrade, so the later count of 2
    // shows what the upgrade created.
    ASSERT_EQ(scalar(t.db(), listed, {}, "test").toInt(), 0);
    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    EXPECT_EQ(scalar(t.db(), listed, {}, "test").toInt(), 2);
    // Step 4 runs for a store at version 4 or lower; a second call must not fail on the indexes it
    // already made.
    Installer::upgradeSteps().at(4)(t.db()); // again: nothing fails
    EXPECT_EQ(scalar(t.db(), listed, {}, "test").toInt(), 2);
}

// The store is first taken to Current + 1 with one extra step. It is then upgraded with only the
// program's own steps, which know of no version that high.
TEST(Upgrade, AStoreOfALaterVersionIsRefused) {
    TestDatabase t;
    Installer::upgrade(t.db(), after({sql("CREATE TABLE t_extra (code VARCHAR(5))")}));
    try {
        // The run must throw StoreError of kind Refused. The version check afterwards shows it
        // wrote nothing.
        Installer::upgrade(t.db(), Installer::upgradeSteps());
        FAIL() << "an older program upgraded a newer store";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::Refused);
    }
    EXPECT_EQ(Installer::version(t.db()), Current + 1);
}

} // namespace

namespace {

// A store as version 1 left it: no rate table, no print counts, no places of business.
void backToVersionOne(const TestDatabase& t) {
    // The statements run in this order. The version row is rewritten last, after the tables and
    // columns are gone.
    for (const char* statement :
         {"DROP TABLE vatrate", "DROP TABLE docprint", "ALTER TABLE kelmsys DROP COLUMN of_branch",
          "ALTER TABLE kelmsys DROP COLUMN pos_regno", "ALTER TABLE kelmsys DROP COLUMN pp_id",
          "ALTER TABLE kelmsys DROP COLUMN pp_biller",
          "ALTER TABLE customer DROP COLUMN cust_branch",
          "ALTER TABLE supply DROP COLUMN cust_branch", "UPDATE tekvo_schema SET version = 1"})
        runSql(t.db(), QString::fromLatin1(statement), "test");
}

// A customer is inserted before going back to version 1, so the upgrade must keep records it did
// not create.
TEST(Upgrade, AVersionOneStoreGetsTheRatesAndThePlacesOfBusinessKeepingItsRecords) {
    TestDatabase t;
    runSql(t.db(),
           QStringLiteral("INSERT INTO customer (cust_no, cust_name) VALUES ('00001', 'ลูกค้า')"),
           "test");
    backToVersionOne(t);
    ASSERT_EQ(Installer::version(t.db()), 1);

    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    // After the upgrade the rate table holds exactly one row: the undated starting rate of 7.
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT vat_rate FROM vatrate WHERE vat_from IS NULL"),
                     {}, "test")
                  .toDouble(),
              7.0);
    EXPECT_EQ(count(t, "vatrate"), 1);
    // The restored cust_branch column is NULL on the old customer row, and its name survives
    // unchanged.
    EXPECT_EQ(scalar(t.db(),
                     QStringLiteral("SELECT cust_name FROM customer WHERE cust_branch IS NULL"), {},
                     "test")
                  .toString(),
              QStringLiteral("ลูกค้า"));
    // Writing to the restored kelmsys columns proves they exist. The of_branch value is read back
    // after the step runs again.
    runSql(t.db(), QStringLiteral("UPDATE kelmsys SET of_branch = '00000', pp_id = '0812345678'"),
           "test");
    EXPECT_EQ(count(t, "docprint"), 0);

    // The step again (as after a failure before its version was written): nothing doubles,
    // nothing is lost.
    Installer::upgradeSteps().at(1)(t.db());
    EXPECT_EQ(count(t, "vatrate"), 1);
    EXPECT_EQ(
        scalar(t.db(), QStringLiteral("SELECT of_branch FROM kelmsys"), {}, "test").toString(),
        QStringLiteral("00000"));
}

// On PostgreSQL, to_regclass yields NULL when no relation of that name is found; on SQLite the
// matching index rows are counted. The name is bound as :N, not pasted into the text.
bool indexExists(const TestDatabase& t, const QString& name) {
    const QString sql = TestDatabase::onPostgres()
                            ? QStringLiteral("SELECT to_regclass(:N) IS NOT NULL")
                            : QStringLiteral("SELECT COUNT(*) > 0 FROM sqlite_master WHERE "
                                             "type = 'index' AND name = :N");
    return scalar(t.db(), sql, {{QStringLiteral("N"), name}}, "test").toBool();
}

// The same pattern repeats in the tests below. Check that a new store has the indexes, drop them,
// lower the version, upgrade, and check them again.
TEST(Upgrade, AVersionFourStoreGetsTheLineIndexesTheProductAnalysesSumFrom) {
    TestDatabase t;
    const QStringList names{QStringLiteral("invoice1_sums"), QStringLiteral("order1_sums")};
    for (const QString& name : names)
        EXPECT_TRUE(indexExists(t, name)) << "a new store: " << name.toStdString();
    for (const QString& name : names)
        runSql(t.db(), QStringLiteral("DROP INDEX %1").arg(name), "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 4"), "test");
    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    for (const QString& name : names)
        EXPECT_TRUE(indexExists(t, name)) << "upgraded: " << name.toStdString();
    // Step 6 is called directly after the full upgrade; it must create nothing twice.
    Installer::upgradeSteps().at(6)(t.db()); // again, as after a failure half-way: no harm
    // The plan checks below read SQLite's EXPLAIN QUERY PLAN text, so the PostgreSQL run stops
    // here.
    if (TestDatabase::onPostgres())
        return;
    // The lines are summed per code and name from the index alone, in its order (no sort).
    QSqlQuery plan = runSql(t.db(),
                            QStringLiteral("EXPLAIN QUERY PLAN SELECT pro_no, pro_name, COUNT(*),"
                                           " SUM(price), SUM(pro_qty) FROM invoice1"
                                           " GROUP BY pro_no, pro_name"),
                            "test");
    // Column 3 of each EXPLAIN QUERY PLAN row is its detail text. The lines are joined so the
    // whole plan can be searched.
    QString steps;
    while (plan.next())
        steps += plan.value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(steps.contains(QStringLiteral("COVERING INDEX invoice1_sums")))
        << steps.toStdString();
    // A TEMP B-TREE step would mean a sort for the GROUP BY, which the index order should make
    // unneeded.
    EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << steps.toStdString();
}

// A version-8 store lacks the open-line indexes; step 7 restores them and may run again.
TEST(Upgrade, AVersionEightStoreGetsTheOpenLineIndexes) {
    TestDatabase t;
    const QStringList names{QStringLiteral("invoice1_open"), QStringLiteral("order1_open")};
    for (const QString& name : names)
        EXPECT_TRUE(indexExists(t, name)) << "a new store: " << name.toStdString();
    for (const QString& name : names)
        runSql(t.db(), QStringLiteral("DROP INDEX %1").arg(name), "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 8"), "test");
    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    for (const QString& name : names)
        EXPECT_TRUE(indexExists(t, name)) << "upgraded: " << name.toStdString();
    Installer::upgradeSteps().at(7)(t.db()); // again: nothing fails
    if (TestDatabase::onPostgres())
        return;
    // The open lines are summed per code from the index alone, in its order: the posted lines
    // are not read and nothing is sorted.
    QSqlQuery plan = runSql(t.db(),
                            QStringLiteral("EXPLAIN QUERY PLAN SELECT pro_no, SUM(pro_qty),"
                                           " SUM(CASE substr(inv_no, 5, 1) WHEN '2' THEN price"
                                           " * 1.07 ELSE price END) FROM order1"
                                           " WHERE stk_post = 2 GROUP BY pro_no"),
                            "test");
    QString steps;
    while (plan.next())
        steps += plan.value(3).toString() + QLatin1Char('\n');
    // "(stk_post=?)" shows the WHERE filter is answered by the index itself, not by reading every
    // line.
    EXPECT_TRUE(steps.contains(QStringLiteral("COVERING INDEX order1_open (stk_post=?)")))
        << steps.toStdString();
    EXPECT_FALSE(steps.contains(QStringLiteral("TEMP B-TREE"))) << steps.toStdString();
}

// A version-10 store lacks the document-date indexes. The plan check uses the same
// Schema::sortableDateSql expression the index is built on.
TEST(Upgrade, AVersionTenStoreGetsTheDocumentDateIndexes) {
    TestDatabase t;
    const QStringList names{QStringLiteral("invoice_day"), QStringLiteral("order0_day")};
    for (const QString& name : names)
        EXPECT_TRUE(indexExists(t, name)) << "a new store: " << name.toStdString();
    for (const QString& name : names)
        runSql(t.db(), QStringLiteral("DROP INDEX %1").arg(name), "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 10"), "test");
    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    for (const QString& name : names)
        EXPECT_TRUE(indexExists(t, name)) << "upgraded: " << name.toStdString();
    Installer::upgradeSteps().at(9)(t.db()); // again: nothing fails
    if (TestDatabase::onPostgres())
        return;
    // A month of the sales is one range of the index, not a walk of every header.
    const QString plan = SqlitePlanOf(
        t.db(), QStringLiteral("SELECT inv_no FROM invoice WHERE %1 BETWEEN '25470301' AND "
                               "'25470331'")
                    .arg(Schema::sortableDateSql(QStringLiteral("inv_date"))));
    // "<expr>>? AND <expr><?" shows both ends of the BETWEEN are applied to the indexed
    // expression.
    EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX invoice_day (<expr>>? AND <expr><?)")))
        << plan.toStdString();
}

// The plan of a statement on either engine, one step a line; PostgreSQL is told to avoid
// reading the whole table where it can, as it would on a store of many years.
QString PlanOf(const TestDatabase& t, const QString& sql) {
    if (!TestDatabase::onPostgres())
        return SqlitePlanOf(t.db(), sql);
    // Sequential scans are discouraged only for this session, around the one EXPLAIN, and reset
    // afterwards.
    runSql(t.db(), QStringLiteral("SET enable_seqscan = off"), "test");
    QSqlQuery q = runSql(t.db(), QStringLiteral("EXPLAIN ") + sql, "test");
    QString plan;
    while (q.next())
        plan += q.value(0).toString() + QLatin1Char('\n');
    runSql(t.db(), QStringLiteral("RESET enable_seqscan"), "test");
    return plan;
}

// A version-15 store lacks three date indexes across three tables. One table drives both the drops
// and the plan checks.
TEST(Upgrade, AVersionFifteenStoreGetsTheDueDateAndZReportDayIndexes) {
    TestDatabase t;
    const struct {
        const char *index, *table, *column;
    } indexes[] = {{"invoice_due_day", "invoice", "due_date"},
                   {"order0_due_day", "order0", "due_date"},
                   {"zreport_day", "zreport", "z_date"}};
    for (const auto& i : indexes) {
        EXPECT_TRUE(indexExists(t, QString::fromLatin1(i.index))) << "a new store: " << i.index;
        runSql(t.db(), QStringLiteral("DROP INDEX %1").arg(i.index), "test");
    }
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 15"), "test");
    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    // Here the step runs again before the checks, so the checks cover the state after its second
    // run.
    Installer::upgradeSteps().at(14)(t.db()); // again: nothing fails
    for (const auto& i : indexes) {
        EXPECT_TRUE(indexExists(t, QString::fromLatin1(i.index))) << "upgraded: " << i.index;
        // A month by that date is one range of the index on either engine.
        const QString plan =
            PlanOf(t, QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN '25470301' AND '25470331'")
                          .arg(QString::fromLatin1(i.table),
                               Schema::sortableDateSql(QString::fromLatin1(i.column))));
        // The PostgreSQL plan need only name the index. SQLite must show the exact two-sided range
        // on the expression.
        const QString range = TestDatabase::onPostgres()
                                  ? QString::fromLatin1(i.index)
                                  : QStringLiteral("USING INDEX %1 (<expr>>? AND <expr><?)")
                                        .arg(QString::fromLatin1(i.index));
        EXPECT_TRUE(plan.contains(range)) << plan.toStdString();
    }
}

} // namespace

namespace {

// A job with a whole-number rate of 7 is stored before going back, to show the old value survives
// the type change.
TEST(Upgrade, AJobsWholeNumberTaxTakesAFractionAfterTheUpgrade) {
    TestDatabase t;
    runSql(t.db(), QStringLiteral("INSERT INTO service (serv_no, tax) VALUES ('SERV1000001', 7)"),
           "test");
    // Before, the rate was a whole number (PostgreSQL's SMALLINT rounds 8.5 to 8; SQLite's
    // column kept any number as it stands).
    if (TestDatabase::onPostgres())
        for (const char* table : {"service", "quo_serv"})
            runSql(t.db(),
                   QStringLiteral("ALTER TABLE %1 ALTER COLUMN tax TYPE SMALLINT").arg(table),
                   "test");
    // On SQLite only the version row changes, since its column already kept 8.5 as it stands.
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 4"), "test");

    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    // After the upgrade, 8.5 must come back as 8.5 in both service and quo_serv. The SMALLINT
    // column of before would have kept 8.
    runSql(t.db(), QStringLiteral("INSERT INTO service (serv_no, tax) VALUES ('SERV1000002', 8.5)"),
           "test");
    runSql(t.db(),
           QStringLiteral("INSERT INTO quo_serv (serv_no, tax) VALUES ('QUOT1000001', 8.5)"),
           "test");
    for (const char* query :
         {"SELECT tax FROM service WHERE serv_no = 'SERV1000002'", "SELECT tax FROM quo_serv"})
        EXPECT_EQ(scalar(t.db(), QString::fromLatin1(query), {}, "test").toDouble(), 8.5) << query;
    EXPECT_EQ(scalar(t.db(),
                     QStringLiteral("SELECT tax FROM service WHERE serv_no = 'SERV1000001'"), {},
                     "test")
                  .toDouble(),
              7.0);
}

// Four repair-report indexes are dropped from a version-4 store and must all return. Step 5 may
// then run again.
TEST(Upgrade, AVersionFourStoreGetsTheRepairReportIndexes) {
    TestDatabase t;
    const QStringList names = {
        QStringLiteral("service_serv_day"), QStringLiteral("service_recv_day"),
        QStringLiteral("service_process"), QStringLiteral("service_cust_name")};
    for (const QString& name : names) {
        EXPECT_TRUE(indexExists(t, name)) << name.toStdString();
        runSql(t.db(), QStringLiteral("DROP INDEX ") + name, "test");
    }
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 4"), "test");
    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    for (const QString& name : names)
        EXPECT_TRUE(indexExists(t, name)) << name.toStdString();
    Installer::upgradeSteps().at(5)(t.db()); // again: nothing fails
}

} // namespace

namespace {

// A store as version 9 left it: a 13-character PromptPay receiver, rate rows without their
// dates, no kept particulars, purchases under VAT with a zero rate and rental lines without one.
void backToVersionNine(const TestDatabase& t) {
    for (const char* statement :
         {"DROP TABLE docissued", "ALTER TABLE kelmsys DROP COLUMN pp_ref2",
          "ALTER TABLE vatrate DROP COLUMN vat_changed", "ALTER TABLE vatrate DROP COLUMN vat_ref",
          "ALTER TABLE vatrate DROP COLUMN vat_until", "ALTER TABLE v_rent DROP COLUMN vat_rate",
          "UPDATE tekvo_schema SET version = 9"})
        runSql(t.db(), QString::fromLatin1(statement), "test");
    if (TestDatabase::onPostgres())
        runSql(t.db(), QStringLiteral("ALTER TABLE kelmsys ALTER COLUMN pp_id TYPE VARCHAR(13)"),
               "test");
}

// Reads the first column of the first row as a double.
double rateOf(const TestDatabase& t, const char* sql) {
    return scalar(t.db(), QString::fromLatin1(sql), {}, "test").toDouble();
}

// A dated 10 % row from 2026-10-01 is added after the starting 7 %. This lets the upgrade pick a
// rate by date where the amounts cannot decide it.
TEST(Upgrade, AVersionNineStoreKeepsTheRatesItsPurchasesAndRentalsWereWorkedOutAt) {
    TestDatabase t;
    backToVersionNine(t);
    runSql(t.db(),
           QStringLiteral("INSERT INTO vatrate (vat_from, vat_rate) VALUES ('2026-10-01', 10)"),
           "test");
    // The first purchase works out as 1020 / 12000 = 0.085, which gives 8.5. The rentals fall
    // either side of the 10 % start date: 2026-09-30 gets 7 and 2026-10-01 gets 10.
    for (const char* statement : {
             // 8.5 % by its own amounts, whatever the table says of its date.
             "INSERT INTO order0 (inv_no, inv_type, inv_date, total, tax, tax_rate) VALUES "
             "('BUYV4000001', '4', '15/01/2567', 12000, 1020, 0)",
             // Too small to tell by its amounts: the rate of its date.
             "INSERT INTO order0 (inv_no, inv_type, inv_date, total, tax, tax_rate) VALUES "
             "('BUYV4000002', '4', '02/10/2569', 0.5, 0.05, 0)",
             // A flat-rate purchase keeps its 0.
             "INSERT INTO order0 (inv_no, inv_type, inv_date, total, tax, tax_rate) VALUES "
             "('BUYF3000001', '3', '15/01/2567', 100, 7, 0)",
             "INSERT INTO v_rent (auto, v_bill, d_borrow) VALUES (1, 'RENT0000001', '2026-09-30')",
             "INSERT INTO v_rent (auto, v_bill, d_borrow) VALUES (2, 'RENT0000002', '2026-10-01')",
         })
        runSql(t.db(), QString::fromLatin1(statement), "test");

    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    const auto rates = [&] {
        return std::vector<double>{
            rateOf(t, "SELECT tax_rate FROM order0 WHERE inv_no = 'BUYV4000001'"),
            rateOf(t, "SELECT tax_rate FROM order0 WHERE inv_no = 'BUYV4000002'"),
            rateOf(t, "SELECT tax_rate FROM order0 WHERE inv_no = 'BUYF3000001'"),
            rateOf(t, "SELECT vat_rate FROM v_rent WHERE auto = 1"),
            rateOf(t, "SELECT vat_rate FROM v_rent WHERE auto = 2")};
    };
    // The expected order matches the rates() lambda: three purchases, then rentals 1 and 2. Type
    // '3' keeps its 0.
    EXPECT_EQ(rates(), (std::vector<double>{8.5, 10, 0, 7, 10}));
    // The starting 7 % carries the period its decree set it for.
    EXPECT_EQ(VatRateStore::read(t.db()).first(), InitialVatRates().first());
    // A 15-digit e-wallet fits the receiver now; the kept particulars have their table.
    runSql(t.db(), QStringLiteral("UPDATE kelmsys SET pp_id = '140000812345678', pp_ref2 = '1'"),
           "test");
    EXPECT_EQ(count(t, "docissued"), 0);

    // The step again, after the table changed: what was filled in stays.
    runSql(t.db(), QStringLiteral("UPDATE vatrate SET vat_rate = 12 WHERE vat_from IS NOT NULL"),
           "test");
    // The dated rate is changed to 12 before step 8 runs again. The rates stay as they were, so
    // the step fills only empty rates and does not recompute filled ones.
    Installer::upgradeSteps().at(8)(t.db());
    EXPECT_EQ(rates(), (std::vector<double>{8.5, 10, 0, 7, 10}));
}

} // namespace

namespace {

// WHERE 1 = 0 returns no rows, but the record still lists the columns. indexOf returns -1 for a
// missing name.
bool hasColumn(const TestDatabase& t, const char* table, const char* column) {
    QSqlQuery q = runSql(t.db(), QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table), "test");
    return q.record().indexOf(QString::fromLatin1(column)) >= 0;
}

// The steps 12 and 13 of other work may come before it: the pricing step adds only what is
// missing, from a store at 11 as well as from one at 13.
TEST(Upgrade, AVersionElevenStoreGetsThePricesWithTaxAndTheScalesCodes) {
    // The same vat_incl column is dropped from kelmsys and from each of the four document headers,
    // and the scale-code table goes too.
    TestDatabase t;
    const char* headers[] = {"invoice", "order0", "tmpord", "quotation"};
    runSql(t.db(), QStringLiteral("DROP TABLE scalecode"), "test");
    runSql(t.db(), QStringLiteral("ALTER TABLE kelmsys DROP COLUMN vat_incl"), "test");
    for (const char* table : headers)
        runSql(t.db(), QStringLiteral("ALTER TABLE %1 DROP COLUMN vat_incl").arg(table), "test");
    // An invoice stored before the upgrade lets the test check how older documents come through.
    runSql(t.db(),
           QStringLiteral("INSERT INTO invoice (inv_no, inv_type, total) VALUES ('SALE2000001', "
                          "'2', 100)"),
           "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 11"), "test");

    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    EXPECT_TRUE(hasColumn(t, "kelmsys", "vat_incl"));
    for (const char* table : headers)
        EXPECT_TRUE(hasColumn(t, table, "vat_incl")) << table;
    // The scale-code table is recreated empty.
    EXPECT_EQ(count(t, "scalecode"), 0);
    // An older document keeps its figures and is priced before tax, as it was.
    EXPECT_TRUE(
        scalar(t.db(), QStringLiteral("SELECT vat_incl FROM invoice"), {}, "test").isNull());
    EXPECT_EQ(count(t, "invoice"), 1);
    // Step 12 is called directly; with every column and table already present it must not fail.
    Installer::upgradeSteps().at(12)(t.db()); // again: nothing fails
}

// Only two kelmsys columns are missing at version 16. Step 15 restores them and may run again.
TEST(Upgrade, AVersionSixteenStoreGetsTheVatRegistrationAndTheWalkInCustomer) {
    TestDatabase t;
    runSql(t.db(), QStringLiteral("ALTER TABLE kelmsys DROP COLUMN vat_reg"), "test");
    runSql(t.db(), QStringLiteral("ALTER TABLE kelmsys DROP COLUMN cash_cust"), "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 16"), "test");

    EXPECT_EQ(Installer::upgrade(t.db()), Schema::Version);
    EXPECT_TRUE(hasColumn(t, "kelmsys", "vat_reg"));
    EXPECT_TRUE(hasColumn(t, "kelmsys", "cash_cust"));
    Installer::upgradeSteps().at(15)(t.db()); // again: nothing fails
}

} // namespace
