/*
 * Checks taking and restoring a store backup end to end. A backup taken while another connection
 * keeps committing sales must restore every table as it stood between two of those sales. A
 * progress callback that pumps the event loop must not stall the run. Damaged, foreign, newer,
 * other-engine and missing files must be refused, as must a store another station is saving into,
 * and each refusal must leave the store as it was. The tests also check that backup files are for
 * their owner only, that scratch folders left by a killed run are cleared while one still held is
 * kept, and that on PostgreSQL a dump of another schema is refused. Helpers snapshot tables as
 * sorted row texts so states compare whole, and SalesWriter commits sales from a second connection
 * on its own thread.
 */
#include "documentbuilders.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/backup.h"
#include "shopcore/foundation/backupflow.h"
#include "shopcore/foundation/backupscratch.h"
#include "shopcore/foundation/backuptext.h"
#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/maintenance.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeatstart.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// Every row of a table as one text, in a fixed order.
QStringList rowsOf(const QSqlDatabase& db, const QString& table) {
    // Each row becomes "field=value" pairs joined by '|'. The list is sorted so that two snapshots
    // of the same rows compare equal whatever order the engine returns them in.
    QSqlQuery q = runSql(db, QStringLiteral("SELECT * FROM %1").arg(table), "test");
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// A snapshot of the whole store: each table named by Maintenance::tableNames, mapped to its sorted
// rows, so that states before and after a restore compare table by table.
QMap<QString, QStringList> everyTable(const QSqlDatabase& db) {
    QMap<QString, QStringList> tables;
    for (const QString& t : Maintenance::tableNames(db))
        tables.insert(t, rowsOf(db, t));
    return tables;
}

QString saleNumber(int i) {
    // The number is padded to five digits after the fixed prefix, so 3 gives 690100003. The fixed
    // width makes text order match numeric order, which the inv_no <= comparison in the first test
    // relies on.
    return QStringLiteral("6901%1").arg(i, 5, 10, QLatin1Char('0'));
}

// Another station ringing up sales, one whole sale per transaction, numbered 1, 2, 3 ...
class SalesWriter {
public:
    // The thread opens its own connection from t, so t must outlive the writer. The lambda
    // captures this, so the object must not move while the thread runs.
    explicit SalesWriter(const TestDatabase& t) {
        m_thread.reset(QThread::create([this, &t] {
            auto c = t.connect(QStringLiteral("writer"));
            while (!m_stop) {
                const int n = m_written + 1;
                // Each sale's header and two lines go in one transaction. A backup reading between
                // commits therefore sees all of sale n or none of it.
                Transaction tx(c->db(), Transaction::Lock::WriteLockNow);
                Build::header(c->db(), QStringLiteral("Invoice"), saleNumber(n));
                Build::line(c->db(), QStringLiteral("Invoice1"), saleNumber(n),
                            QStringLiteral("P1"), n, 1);
                Build::line(c->db(), QStringLiteral("Invoice1"), saleNumber(n),
                            QStringLiteral("P2"), 1, 1);
                tx.commit();
                // m_written is raised only after the commit, so it never counts a sale that is not
                // yet stored.
                m_written = n;
                // The pause spreads the commits out so that some of them land while the backup
                // runs.
                QThread::usleep(300); // a busy till, not a bulk load
            }
        }));
        m_thread->start();
    }
    // Joins the thread before m_thread is destroyed. Calling stop a second time only sets the flag
    // again and waits on a thread that has already finished.
    ~SalesWriter() { stop(); }
    // Polls every 5 ms until at least the given number of sales are committed. It also returns
    // once the thread stops running, so a writer that has ended cannot hang the test.
    void waitFor(int sales) {
        while (m_written < sales && m_thread->isRunning())
            QThread::msleep(5);
    }
    int written() const { return m_written; }
    // The loop checks the flag only between sales, so the returned count includes any sale that
    // was under way when stop was called.
    int stop() {
        m_stop = true;
        m_thread->wait();
        return m_written;
    }

private:
    // Both counters are atomic because the writer thread sets them while the test thread reads
    // them.
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_written = 0;
    std::unique_ptr<QThread> m_thread;
};

TEST(Backup, TakenWhileAnotherStationSellsRestoresEveryTableAsAtOneMoment) {
    TestDatabase t;
    Build::product(t.db(), QStringLiteral("P1"), 10);
    Build::header(t.db(), QStringLiteral("Order0"), QStringLiteral("690130001"));
    const QString file = t.folder() + QStringLiteral("/shop.tekvo-backup");
    QList<int> progress;
    int written = 0;
    {
        SalesWriter writer(t);
        // At least 20 sales exist before the backup starts, which is what the later check k >= 20
        // rests on.
        writer.waitFor(20);
        const BackupInfo info =
            Backup::take(t.alias(), file, [&](int percent) { progress << percent; });
        writer.waitFor(writer.written() + 3); // a few more after the backup's moment
        written = writer.stop();
        EXPECT_EQ(info.layout, Schema::Version);
        EXPECT_EQ(info.engine, TestDatabase::onPostgres() ? QStringLiteral("postgres")
                                                          : QStringLiteral("sqlite"));
    }
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    // This snapshot is taken after the writer stopped, so it holds every sale written, including
    // those after the backup's moment. Below, it is cut back to sales 1..k.
    const QMap<QString, QStringList> before = everyTable(t.db());

    // Something after the backup that the restore takes away again.
    Build::header(t.db(), QStringLiteral("Quotation"), QStringLiteral("690140001"));
    const BackupInfo restored = Backup::restore(t.alias(), file);
    EXPECT_EQ(restored.layout, Schema::Version);

    const QMap<QString, QStringList> after = everyTable(t.db());
    ASSERT_EQ(after.keys(), before.keys());
    // The sales of the backup are 1 .. k, each whole: the moment between two sales.
    const qint64 k = Build::count(t.db(), QStringLiteral("invoice"));
    ASSERT_GE(k, 20);
    ASSERT_LE(k, written);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice1")), 2 * k);
    EXPECT_EQ(Build::count(t.db(),
                           QStringLiteral("invoice WHERE inv_no <= '%1'").arg(saleNumber(int(k)))),
              k);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QStringList expected = it.value();
        // For the two sale tables, only rows whose inv_no is one of 1..k are kept. The value must
        // be followed by '|' or end the row, so it is matched whole. The match ignores case
        // because each engine may report field names in a different case.
        if (it.key() == QLatin1String("invoice") || it.key() == QLatin1String("invoice1")) {
            expected.clear();
            for (const QString& row : it.value())
                for (int n = 1; n <= k; ++n)
                    if (row.contains(QStringLiteral("inv_no=") + saleNumber(n) + QLatin1Char('|'),
                                     Qt::CaseInsensitive) ||
                        row.endsWith(QStringLiteral("inv_no=") + saleNumber(n),
                                     Qt::CaseInsensitive))
                        expected << row;
        }
        EXPECT_EQ(after.value(it.key()), expected) << it.key().toStdString();
    }
    // The quotation added after the backup is gone, so the restore replaced the store and did not
    // merge into it.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("quotation")), 0);
}

// The backup screen draws its bar from the progress, running the event loop: the dump and
// restore tools may be seen to end there, and the backup must still end when they do.
TEST(Backup, AProgressThatRunsTheEventLoopDoesNotKeepTheBackupWaiting) {
    TestDatabase t;
    Build::product(t.db(), QStringLiteral("P1"), 10);
    const QString file = t.folder() + QStringLiteral("/shop.tekvo-backup");
    // Sleeping before pumping events gives the tool time to finish inside the callback. Take and
    // restore must still notice that it ended and return.
    const auto drawBar = [](int) {
        QThread::msleep(20); // the tool may write its last lines and end meanwhile
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(Backup::take(t.alias(), file, drawBar).layout, Schema::Version);
    // P2 is added after the backup and must be gone after the restore, leaving only P1.
    Build::product(t.db(), QStringLiteral("P2"), 5);
    EXPECT_EQ(Backup::restore(t.alias(), file, drawBar).layout, Schema::Version);
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("product")), 1);
}

TEST(Backup, RestoreRefusesForeignDamagedAndNewerFilesAndChangesNothing) {
    TestDatabase t;
    Build::header(t.db(), QStringLiteral("Invoice"), saleNumber(1));
    const QString good = t.folder() + QStringLiteral("/good.tekvo-backup");
    // The backup holds sale 1 only. Sale 2 is added afterwards, so a count of 2 after each refused
    // case shows the store was not touched.
    Backup::take(t.alias(), good);
    Build::header(t.db(), QStringLiteral("Invoice"), saleNumber(2));
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();

    const auto writeFile = [&](const QString& name, const QByteArray& content) {
        const QString path = t.folder() + QLatin1Char('/') + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    };
    QByteArray flipped = bytes;
    // XOR with 0x55 changes one byte 100 bytes before the end, so the file keeps its full length
    // and only its content differs.
    flipped[flipped.size() - 100] = char(flipped[flipped.size() - 100] ^ 0x55);
    QByteArray otherSuite = bytes;
    otherSuite.replace("suite=tekvo", "suite=other");
    QByteArray newer = bytes;
    newer.replace(QByteArray("layout=") + QByteArray::number(Schema::Version),
                  QByteArray("layout=") + QByteArray::number(Schema::Version + 1));
    QByteArray otherEngine = bytes;
    // The engine name is swapped for the other engine's. Only the refusal is required here, so
    // this case's message is left empty and is not checked.
    otherEngine.replace(TestDatabase::onPostgres() ? "engine=postgres" : "engine=sqlite",
                        TestDatabase::onPostgres() ? "engine=sqlite" : "engine=postgres");
    const struct {
        const char* name;
        QString file;
        QString message;
    } cases[] = {
        {"text file", writeFile(QStringLiteral("notes.txt"), "shopping list\n"),
         BackupText::NotABackup.arg(t.folder() + QStringLiteral("/notes.txt"))},
        {"another suite", writeFile(QStringLiteral("other"), otherSuite),
         BackupText::NotABackup.arg(t.folder() + QStringLiteral("/other"))},
        {"cut short", writeFile(QStringLiteral("short"), bytes.left(bytes.size() - 10)),
         BackupText::Damaged.arg(t.folder() + QStringLiteral("/short"))},
        {"one byte changed", writeFile(QStringLiteral("flipped"), flipped),
         BackupText::Damaged.arg(t.folder() + QStringLiteral("/flipped"))},
        {"newer layout", writeFile(QStringLiteral("newer"), newer),
         BackupText::Newer.arg(Schema::Version + 1).arg(Schema::Version)},
        {"other engine", writeFile(QStringLiteral("engine"), otherEngine), QString()},
        {"missing file", t.folder() + QStringLiteral("/none"),
         BackupText::CannotRead.arg(t.folder() + QStringLiteral("/none"))},
    };
    // Every case must throw StoreError. A message prefix is checked only where one is given, and
    // the invoice count must stay 2 either way.
    for (const auto& c : cases) {
        try {
            Backup::restore(t.alias(), c.file);
            ADD_FAILURE() << c.name << ": restored";
        } catch (const StoreError& e) {
            if (!c.message.isEmpty()) {
                EXPECT_TRUE(e.message().startsWith(c.message))
                    << c.name << ": " << e.message().toStdString();
            }
        }
        EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 2) << c.name;
    }
    // Nor while another station is saving a sale.
    {
        // The other station holds a write-locked transaction and has passed the processing check.
        // A restore must therefore throw Busy, and that station's sale 3 still commits afterwards.
        auto other = t.connect(QStringLiteral("other station"));
        Transaction saving(other->db(), Transaction::Lock::WriteLockNow);
        ExclusiveUse::refuseWhileProcessing(other->db());
        Build::header(other->db(), QStringLiteral("Invoice"), saleNumber(3));
        try {
            Backup::restore(t.alias(), good);
            ADD_FAILURE() << "restored while another station saves";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.message(), BackupText::Busy);
        }
        saving.commit();
    }
    // The count is 3 because the other station's sale 3 committed after the refused restore.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 3);
    // The good file still restores.
    Backup::restore(t.alias(), good);
    // The good file holds only sale 1.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
}

// A backup holds every customer and every user's password hash: for its owner only, whether
// taken by the tool or the window, new or written over an older file that others could read.
TEST(Backup, FilesAreForTheirOwnerOnly) {
    TestDatabase t;
    Build::product(t.db(), QStringLiteral("P1"), 10);
    const QString taken = t.folder() + QStringLiteral("/taken.tekvo-backup");
    // An existing empty file that group and others may read. It checks that take narrows the
    // permissions of a file it writes over, not only of a new file.
    QFile old(taken);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_TRUE(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                   QFile::ReadOther));
    Backup::take(t.alias(), taken);

    const QString folder = t.folder() + QStringLiteral("/window");
    ASSERT_TRUE(QDir().mkpath(folder));
    ScriptedPrompter prompter;
    // Its empty result is a failure, and the prompter's last message says why.
    const QString fromWindow = BackupFlow(t.alias(), prompter).backupInto(folder);
    ASSERT_FALSE(fromWindow.isEmpty()) << prompter.last().toStdString();

    // Qt reports the current user's bits alongside the owner's, so those are masked off. What
    // remains must be exactly owner read and write.
    for (const QString& file : {taken, fromWindow})
        EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << file.toStdString();
}

// A restore killed on the way leaves its scratch copy of the store beside it (as large as the
// store). The next restore, backup or start removes what no running program holds, and only
// that: a backup running at the same moment keeps its own.
TEST(Backup, ScratchCopiesLeftByAKilledRunAreRemovedAtTheNextRestoreOrStart) {
    TestDatabase t;
    Build::product(t.db(), QStringLiteral("P1"), 10);
    const QString file = t.folder() + QStringLiteral("/shop.tekvo-backup");
    Backup::take(t.alias(), file);
    // Scratch folders sit beside the SQLite store file. On PostgreSQL, where the store has no
    // folder, they sit beside the backup file.
    const QString beside = TestDatabase::onPostgres() ? file : t.alias().sqliteFile();
    const QString folder = QFileInfo(beside).absolutePath();
    // Fakes a leftover scratch folder named .tekvo-backup-<name> that holds a 4096-byte file.
    const auto leave = [&](const QString& name) {
        const QString dir = folder + QStringLiteral("/.tekvo-backup-") + name;
        EXPECT_TRUE(QDir().mkpath(dir));
        QFile copy(dir + QStringLiteral("/payload"));
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(QByteArray(4096, 'x'));
        return dir;
    };
    const auto scratchLeft = [&] {
        return QDir(folder).entryList({QStringLiteral(".tekvo-backup-*")},
                                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };

    const QString killed = leave(QStringLiteral("Ab12Cd"));
    {
        // A BackupScratch held open stands for a backup running at the same moment. The restore
        // must remove the killed run's folder but keep this one.
        const BackupScratch running(beside);
        ASSERT_TRUE(running.isValid());
        Backup::restore(t.alias(), file);
        EXPECT_FALSE(QFileInfo::exists(killed));
        EXPECT_EQ(scratchLeft().size(), 1) << "the running one is kept";
    }
    // Once running leaves scope its folder is gone, and the restore left no scratch folder of its
    // own.
    EXPECT_TRUE(scratchLeft().isEmpty());
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("product")), 1);

    if (TestDatabase::onPostgres())
        return; // the store of a PostgreSQL alias has no folder of its own
    leave(QStringLiteral("Ef34Gh"));
    ScriptedPrompter prompter;
    // Starting the program must clear a leftover as well.
    ASSERT_TRUE(storeAtStart(prompter).has_value()) << prompter.last().toStdString();
    EXPECT_TRUE(scratchLeft().isEmpty());
}

// The head names the alias's schema but the dump holds another one (another branch's store,
// not on this server): refused before anything of the store is touched.
TEST(Backup, ADumpOfAnotherSchemaIsRefusedBeforeTheStoreIsTouched) {
    if (!TestDatabase::onPostgres())
        GTEST_SKIP() << "a schema is PostgreSQL's";
    TestDatabase t;
    Build::header(t.db(), QStringLiteral("Invoice"), saleNumber(1));
    const QString file = t.folder() + QStringLiteral("/other.tekvo-backup");
    QString other;
    {
        // A second store whose schema is dropped when branch goes out of scope.
        TestDatabase branch;
        Build::header(branch.db(), QStringLiteral("Invoice"), saleNumber(7));
        Build::header(branch.db(), QStringLiteral("Invoice"), saleNumber(8));
        other = branch.alias().schema;
        const QString taken = t.folder() + QStringLiteral("/branch.tekvo-backup");
        Backup::take(branch.alias(), taken);
        QFile in(taken);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        // The head is rewritten to name t's schema, so only the dump's content still refers to the
        // branch's schema.
        bytes.replace("schema=" + other.toUtf8() + '\n',
                      "schema=" + t.alias().schema.toUtf8() + '\n');
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    } // the branch's schema is gone from this server
    try {
        Backup::restore(t.alias(), file);
        ADD_FAILURE() << "restored";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::Refused);
        EXPECT_EQ(e.message(), BackupText::OtherSchema.arg(other, t.alias().schema));
    }
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
    // The refused restore did not recreate the branch's schema on the server.
    EXPECT_EQ(scalar(t.db(), QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = :S"),
                     {{QStringLiteral("S"), other}}, "test")
                  .toInt(),
              0);
}

} // namespace
