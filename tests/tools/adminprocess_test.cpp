#include "testdatabase.h"

#include "shopcore/foundation/backup.h"
#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/statement.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include <unistd.h>

// The tool run as a program of its own, as a shop runs it: killed, or as another account.
namespace {

const QString Admin = QStringLiteral(TEKVO_ADMIN);

qint64 count(const QSqlDatabase& db, const QString& where) {
    return scalar(db, QStringLiteral("SELECT count(*) FROM invoice WHERE ") + where, {}, "test")
        .toLongLong();
}

// A till's save: refused while the store is in exclusive use, then tried again.
bool saveSale(const QSqlDatabase& db, const QString& number) {
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        try {
            Transaction tx(db, Transaction::Lock::WriteLockNow);
            ExclusiveUse::refuseWhileProcessing(db);
            runSql(db, QStringLiteral("INSERT INTO invoice (inv_no) VALUES (:N)"),
                   {{QStringLiteral("N"), number}}, "test");
            tx.commit();
            return true;
        } catch (const StoreError&) {
            QThread::msleep(50);
        }
    }
    return false;
}

// Sessions the client tools of a killed tool still hold on the server.
int toolSessions(const QSqlDatabase& db, const QString& name) {
    return scalar(
               db,
               QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE application_name = :A"),
               {{QStringLiteral("A"), name}}, "test")
        .toInt();
}

// What the tool's client session on the server last ran matches `like`.
bool toolSessionRan(const QSqlDatabase& db, const QString& name, const QString& like) {
    return scalar(db,
                  QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE application_name "
                                 "= :A AND query ILIKE :Q"),
                  {{QStringLiteral("A"), name}, {QStringLiteral("Q"), like}}, "test")
               .toInt() > 0;
}

// A restore killed at any moment leaves the store either as it was or as the backup, and
// nothing goes on after the tool: a till's sales saved after the kill all stay.
TEST(AdminToolProcess, ARestoreKilledAtAnyMomentLeavesTheOldOrTheRestoredStoreAndLosesNoSale) {
    using Reached = std::function<bool(const QSqlDatabase&, const QString&, const QString&)>;
    const auto shownPercent = [](int percent) -> Reached {
        return [percent](const QSqlDatabase&, const QString&, const QString& out) {
            static const QRegularExpression shown(QStringLiteral("restore (\\d+)%"));
            for (auto m = shown.globalMatch(out); m.hasNext();)
                if (m.next().captured(1).toInt() >= percent)
                    return true;
            return false;
        };
    };
    const auto sessionRan = [](const char* like) -> Reached {
        return [like](const QSqlDatabase& db, const QString& name, const QString&) {
            return toolSessionRan(db, name, QString::fromLatin1(like));
        };
    };
    const std::pair<const char*, Reached> moments[] = {
        {"copying the file out", shownPercent(10)},
        // PostgreSQL: the client session loads the tables, then builds their indexes, the
        // dump having been read whole by then. SQLite: the copy is checked and swapped in,
        // then brought up to the program's layout.
        {"replacing the tables",
         TestDatabase::onPostgres() ? sessionRan("COPY %") : shownPercent(40)},
        {"finishing the store",
         TestDatabase::onPostgres() ? sessionRan("CREATE INDEX%") : shownPercent(95)},
    };
    for (const auto& [moment, reached] : moments) {
        SCOPED_TRACE(moment);
        TestDatabase t;
        // Enough rows that the restore takes a moment.
        runSql(
            t.db(),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 200000) INSERT INTO invoice (inv_no) SELECT 'B' || i FROM n"),
            "test");
        const QString file = t.folder() + QStringLiteral("/shop.tekvo-backup");
        Backup::take(t.alias(), file);
        runSql(t.db(), QStringLiteral("INSERT INTO invoice (inv_no) VALUES ('AFTER')"), "test");

        const QString appName = QStringLiteral("tekvo-kill-%1").arg(::getpid());
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGAPPNAME"), appName);
        tool.setProcessEnvironment(env);
        tool.start(Admin, {QStringLiteral("restore"), file, QStringLiteral("--yes")});
        ASSERT_TRUE(tool.waitForStarted());
        QString out;
        bool killed = false;
        while (!killed && tool.state() != QProcess::NotRunning) {
            tool.waitForReadyRead(5);
            out += QString::fromUtf8(tool.readAllStandardOutput());
            if (reached(t.db(), appName, out)) {
                tool.kill();
                killed = true;
            }
        }
        tool.waitForFinished();
        EXPECT_TRUE(killed) << "the restore ended first; it wrote: " << out.toStdString();

        QStringList sales;
        for (int i = 1; i <= 10; ++i) {
            sales << QStringLiteral("W%1").arg(i);
            ASSERT_TRUE(saveSale(t.db(), sales.last()));
            QThread::msleep(100);
        }
        if (TestDatabase::onPostgres()) {
            const QDeadlineTimer deadline(60000);
            while (toolSessions(t.db(), appName) > 0 && !deadline.hasExpired())
                QThread::msleep(100);
            EXPECT_EQ(toolSessions(t.db(), appName), 0) << "the tool's sessions outlived it";
        }

        EXPECT_EQ(count(t.db(), QStringLiteral("inv_no LIKE 'B%'")), 200000);
        EXPECT_LE(count(t.db(), QStringLiteral("inv_no = 'AFTER'")), 1);
        for (const QString& sale : sales)
            EXPECT_EQ(count(t.db(), QStringLiteral("inv_no = '%1'").arg(sale)), 1)
                << sale.toStdString() << " lost; the tool wrote: " << out.toStdString();
    }
}

// An SQLite store this account cannot write: refused with the reason, before the engine makes
// its log index read-only for every later program; once writable, it opens as ever.
TEST(AdminToolProcess, AReadOnlyStoreIsRefusedAndWorksOnceWritable) {
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "a file's permissions are SQLite's";
    QTemporaryDir dir;
    const AliasEntry a = installedSqliteStore(dir.filePath(QStringLiteral("shop")));
    const QString aliases = dir.filePath(QStringLiteral("aliases.ini"));
    qputenv("TEKVO_ALIASES", aliases.toUtf8());
    Alias::write(a);
    // The system's administrator writes every file: the tool runs as an account that does not.
    QStringList runAs;
    if (::geteuid() == 0) {
        runAs = {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")};
        for (const QString& path : {dir.path(), a.folder, a.sqliteFile(), aliases})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const auto check = [&] {
        QProcess tool;
        QStringList args = runAs;
        args << Admin << QStringLiteral("check");
        if (runAs.isEmpty())
            tool.start(Admin, {QStringLiteral("check")});
        else
            tool.start(QStringLiteral("runuser"), args);
        tool.waitForFinished();
        return std::make_pair(tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()));
    };
    ASSERT_TRUE(QFile::setPermissions(a.sqliteFile(), QFile::ReadOwner | QFile::ReadGroup));
    const auto [refused, message] = check();
    EXPECT_NE(refused, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("อ่านอย่างเดียว"))) << message.toStdString();
    for (const char* beside : {"-wal", "-shm"})
        EXPECT_FALSE(QFileInfo::exists(a.sqliteFile() + QLatin1String(beside))) << beside;

    ASSERT_TRUE(QFile::setPermissions(a.sqliteFile(), QFile::ReadOwner | QFile::WriteOwner));
    for (int i = 0; i < 3; ++i) {
        const auto [status, errors] = check();
        EXPECT_EQ(status, 0) << errors.toStdString();
    }
}

// A window open while another program brings the store to a newer layout: its statements
// prepared for the old tables are made again, and its next read just works.
TEST(AdminToolProcess, AWindowOpenDuringAnUpgradeByAnotherProgramReadsOnWithoutAnError) {
    if (!TestDatabase::onPostgres())
        GTEST_SKIP() << "SQLite prepares a statement again by itself when the tables change";
    TestDatabase t;
    // The store as it was before a repair job's tax rate took a fraction.
    runSql(t.db(), QStringLiteral("ALTER TABLE service ALTER COLUMN tax TYPE INTEGER"), "test");
    runSql(t.db(), QStringLiteral("UPDATE tekvo_schema SET version = 4"), "test");
    runSql(t.db(), QStringLiteral("INSERT INTO service (serv_no, tax) VALUES ('J1', 7)"), "test");
    const auto window = t.connect(QStringLiteral("window"));
    const QString read = QStringLiteral("SELECT tax FROM service WHERE serv_no = ?");
    const auto taxOfJob = [&] {
        Statement s(window->db(), read, "test");
        s.bind(QStringLiteral("J1")).exec();
        return s.next() ? s.value(0).toDouble() : -1;
    };
    EXPECT_EQ(taxOfJob(), 7);

    QProcess tool;
    tool.start(Admin, {QStringLiteral("upgrade")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // The window's event loop runs meanwhile, as it does between a shop's key presses.
    const QDeadlineTimer settle(300);
    while (!settle.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    try {
        EXPECT_EQ(taxOfJob(), 7);
    } catch (const StoreError& e) {
        ADD_FAILURE() << e.what();
    }
}

} // namespace
