#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/statement.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

const QString NameOfCode = QStringLiteral("SELECT cust_name FROM customer WHERE cust_no = ?");

void addCustomer(const QSqlDatabase& db, const QString& code, const QString& name) {
    Records::insert(db, QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_NO"), code}, {QStringLiteral("CUST_NAME"), name}},
                    "test");
}

QString nameOf(const QSqlDatabase& db, const QString& code) {
    Statement s(db, NameOfCode, "test");
    s.bind(code).exec();
    return s.next() ? s.value(0).toString() : QStringLiteral("-");
}

class StatementTest : public ::testing::Test {
protected:
    TestDatabase t;
    void SetUp() override {
        addCustomer(t.db(), QStringLiteral("C1"), QStringLiteral("หนึ่ง"));
        addCustomer(t.db(), QStringLiteral("C2"), QStringLiteral("สอง"));
    }
};

TEST_F(StatementTest, IsPreparedOnceAndReusedWithOtherValues) {
    const int before = StatementCache::size(t.db());
    EXPECT_EQ(nameOf(t.db(), QStringLiteral("C1")), "หนึ่ง");
    EXPECT_EQ(StatementCache::size(t.db()), before + 1);
    EXPECT_EQ(nameOf(t.db(), QStringLiteral("C2")), "สอง");
    EXPECT_EQ(nameOf(t.db(), QStringLiteral("C9")), "-");
    EXPECT_EQ(StatementCache::size(t.db()), before + 1);
    // Another connection keeps statements of its own.
    const auto other = t.connect(QStringLiteral("other"));
    EXPECT_EQ(StatementCache::size(other->db()), 0);
    EXPECT_EQ(nameOf(other->db(), QStringLiteral("C2")), "สอง");
}

TEST_F(StatementTest, ANestedUseOfTheSameStatementReadsOnItsOwn) {
    Statement outer(t.db(), QStringLiteral("SELECT cust_no FROM customer ORDER BY cust_no"),
                    "test");
    outer.exec();
    QStringList seen;
    while (outer.next()) {
        Statement inner(t.db(), QStringLiteral("SELECT cust_no FROM customer ORDER BY cust_no"),
                        "test");
        inner.exec();
        int rows = 0;
        while (inner.next())
            ++rows;
        seen << outer.value(0).toString() + QString::number(rows);
    }
    EXPECT_EQ(seen, (QStringList{"C12", "C22"}));
}

TEST_F(StatementTest, AReadLeftUnfinishedHoldsNothingAfterItsUse) {
    {
        // One row of two read, then the statement goes back to the connection.
        Statement s(t.db(), QStringLiteral("SELECT cust_no FROM customer ORDER BY cust_no"),
                    "test");
        s.exec();
        ASSERT_TRUE(s.next());
    }
    // Another station writes meanwhile: no read lock of ours is in its way ...
    const auto other = t.connect(QStringLiteral("other"));
    {
        Transaction tx(other->db(), Transaction::Lock::WriteLockNow);
        addCustomer(other->db(), QStringLiteral("C3"), QStringLiteral("สาม"));
        tx.commit();
    }
    // ... and our next read sees the store as it is now, not as the old read left it.
    Statement s(t.db(), QStringLiteral("SELECT cust_no FROM customer ORDER BY cust_no"), "test");
    s.exec();
    int rows = 0;
    while (s.next())
        ++rows;
    EXPECT_EQ(rows, 3);
}

TEST_F(StatementTest, AReopenedConnectionPreparesAgain) {
    const auto c = t.connect(QStringLiteral("station"));
    EXPECT_EQ(nameOf(c->db(), QStringLiteral("C1")), "หนึ่ง");
    EXPECT_GT(StatementCache::size(c->db()), 0);
    c->reopen();
    EXPECT_EQ(StatementCache::size(c->db()), 0);
    EXPECT_EQ(nameOf(c->db(), QStringLiteral("C1")), "หนึ่ง");

    // A connection closed as its commit's answer was lost drops its statements with it.
    t.faults().failNextCommit(TestFaults::CommitFault::NotWritten);
    {
        Transaction tx(c->db());
        addCustomer(c->db(), QStringLiteral("C4"), QStringLiteral("สี่"));
        EXPECT_THROW(tx.commit(), StoreError);
    }
    EXPECT_EQ(StatementCache::size(c->db()), 0);
    EXPECT_THROW(nameOf(c->db(), QStringLiteral("C1")), StoreError);
    c->reopen();
    EXPECT_EQ(nameOf(c->db(), QStringLiteral("C2")), "สอง");
    EXPECT_EQ(nameOf(c->db(), QStringLiteral("C4")), "-");
}

TEST_F(StatementTest, ALayoutUpgradeIsReadWithItsNewFields) {
    runSql(t.db(), QStringLiteral("CREATE TABLE t_extra (code VARCHAR(5))"), "test");
    runSql(t.db(), QStringLiteral("INSERT INTO t_extra (code) VALUES ('A')"), "test");
    const QString everything = QStringLiteral("SELECT * FROM t_extra WHERE code = ?");
    const auto read = [&](const QSqlDatabase& db) {
        Statement s(db, everything, "test");
        s.bind(QStringLiteral("A")).exec();
        return s.next() ? s.row() : QVariantMap();
    };
    const auto other = t.connect(QStringLiteral("other"));
    EXPECT_EQ(read(t.db()).keys(), QStringList{"CODE"});
    EXPECT_EQ(read(other->db()).keys(), QStringList{"CODE"});
    // The program's own steps, then one more: a new store is at the program's version.
    Installer::upgrade(
        t.db(),
        Installer::upgradeSteps() + QList<Installer::UpgradeStep>{[](const QSqlDatabase& db) {
            runSql(db, QStringLiteral("ALTER TABLE t_extra ADD COLUMN note VARCHAR(5)"), "step");
            runSql(db, QStringLiteral("UPDATE t_extra SET note = 'n'"), "step");
        }});
    // Every connection of the program reads the new layout: none keeps the old statement. (An
    // SQLite connection reads the tables' layout again at its next statement; a statement of
    // "*" prepared before that would be given the old columns by the driver.)
    EXPECT_EQ(read(t.db()).value(QStringLiteral("NOTE")), QStringLiteral("n"));
    runSql(other->db(), QStringLiteral("SELECT count(*) FROM t_extra"), "test");
    EXPECT_EQ(read(other->db()).value(QStringLiteral("NOTE")), QStringLiteral("n"));
}

TEST_F(StatementTest, KeepsAtMostItsCapacity) {
    for (int i = 0; i < StatementCache::Capacity + 10; ++i) {
        Statement s(t.db(), QStringLiteral("SELECT %1 FROM customer WHERE cust_no = ?").arg(i),
                    "test");
        s.bind(QStringLiteral("C1")).exec();
        ASSERT_TRUE(s.next());
        EXPECT_EQ(s.value(0).toInt(), i);
    }
    EXPECT_LE(StatementCache::size(t.db()), StatementCache::Capacity);
    EXPECT_EQ(nameOf(t.db(), QStringLiteral("C2")), "สอง");
}

TEST_F(StatementTest, AStatementTheEngineRefusesIsReportedAndNotKept) {
    const int before = StatementCache::size(t.db());
    EXPECT_THROW(Statement(t.db(), QStringLiteral("SELECT nothing FROM no_such_table"), "test"),
                 StoreError);
    EXPECT_EQ(StatementCache::size(t.db()), before);
}

} // namespace
