// The journal of an SQLite store, chosen by where its folder lies, and exclusive use with the
// write-ahead log.
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/storefolder.h"
#include "shopcore/foundation/storeuselock.h"
#include "shopcore/foundation/transaction.h"
#include "testdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString pragma(const QSqlDatabase& db, const QString& name) {
    return textOf(scalar(db, QStringLiteral("PRAGMA ") + name, {}, "test")).toLower();
}

// Marks folders as network shares while it lives (none: an empty list).
class MarkedShared {
public:
    explicit MarkedShared(const QString& folder)
        : m_before(qgetenv(StoreFolder::SharedFoldersVariable)) {
        qputenv(StoreFolder::SharedFoldersVariable, folder.toUtf8());
    }
    ~MarkedShared() {
        if (m_before.isEmpty())
            qunsetenv(StoreFolder::SharedFoldersVariable);
        else
            qputenv(StoreFolder::SharedFoldersVariable, m_before);
    }

private:
    QByteArray m_before;
};

AliasEntry storeIn(const QString& folder) {
    AliasEntry a;
    a.name = QStringLiteral("tekvo30");
    a.driver = AliasEntry::Driver::Sqlite;
    a.folder = folder;
    return a;
}

TEST(Journal, WriteAheadLogOnALocalFolderRollbackJournalOnAShare) {
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "the journal of an SQLite store";
    {
        const MarkedShared none{QString()};
        TestDatabase local;
        EXPECT_FALSE(StoreFolder::isNetworkShare(local.folder()));
        EXPECT_EQ(pragma(local.db(), QStringLiteral("journal_mode")), "wal");
        EXPECT_EQ(pragma(local.db(), QStringLiteral("synchronous")), "1") << "NORMAL";
    }
    const MarkedShared shared(QDir::tempPath());
    TestDatabase share;
    EXPECT_TRUE(StoreFolder::isNetworkShare(share.folder()));
    EXPECT_TRUE(StoreFolder::isNetworkShare(share.folder() + QStringLiteral("/below")));
    EXPECT_EQ(pragma(share.db(), QStringLiteral("journal_mode")), "delete");
    EXPECT_EQ(pragma(share.db(), QStringLiteral("synchronous")), "2") << "FULL";
    EXPECT_FALSE(QFileInfo::exists(share.alias().sqliteFile() + QStringLiteral("-wal")));
}

TEST(Journal, AStoreMovedOntoAShareGoesBackToTheRollbackJournal) {
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "the journal of an SQLite store";
    QTemporaryDir dir;
    const AliasEntry alias = storeIn(dir.path());
    {
        const MarkedShared none{QString()};
        Connection c = Connection::forInstall(alias);
        Installer::install(c.db());
        EXPECT_EQ(pragma(c.db(), QStringLiteral("journal_mode")), "wal");
    }
    const MarkedShared shared(dir.path());
    Connection c(alias, QStringLiteral("share"));
    EXPECT_EQ(pragma(c.db(), QStringLiteral("journal_mode")), "delete");
    EXPECT_EQ(Installer::version(c.db()), Schema::Version) << "every record still there";
    // Exclusive use holds the file itself there: another station cannot even read meanwhile.
    Connection other(alias, QStringLiteral("other"));
    runSql(other.db(), QStringLiteral("PRAGMA busy_timeout = 100"), "test");
    {
        ExclusiveUse use(c.db());
        EXPECT_THROW(runSql(other.db(), QStringLiteral("SELECT count(*) FROM product"), "test"),
                     StoreError);
    }
    EXPECT_NO_THROW(runSql(other.db(), QStringLiteral("SELECT count(*) FROM product"), "test"));
}

TEST(Journal, ExclusiveUseWithTheLogIsNotStoppedByStationsThatMerelyHaveTheStoreOpen) {
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "the journal of an SQLite store";
    const MarkedShared none{QString()};
    TestDatabase t;
    const auto other = t.connect(QStringLiteral("other"));
    // Every connection that has read a store in this mode holds a shared lock on its file.
    runSql(other->db(), QStringLiteral("SELECT count(*) FROM product"), "test");
    {
        ExclusiveUse use(t.db());
        // Another station's save is refused, saying why ...
        {
            Transaction saving(other->db());
            try {
                ExclusiveUse::refuseWhileProcessing(other->db());
                ADD_FAILURE() << "a save went ahead during exclusive use";
            } catch (const StoreError& e) {
                EXPECT_EQ(e.kind(), StoreError::Kind::Locked);
                EXPECT_EQ(e.message(), ExclusiveUse::processingMessage());
            }
        }
        // ... a second exclusive use too, while the holder's own saves go on; others still read.
        const auto third = t.connect(QStringLiteral("third"));
        EXPECT_THROW(ExclusiveUse second(third->db()), StoreError);
        {
            Transaction own(t.db());
            EXPECT_NO_THROW(ExclusiveUse::refuseWhileProcessing(t.db()));
            own.commit();
        }
        EXPECT_NO_THROW(runSql(other->db(), QStringLiteral("SELECT count(*) FROM product"), "t"));
    }
    // A save under way keeps exclusive use out until its transaction ends.
    {
        Transaction saving(other->db());
        ExclusiveUse::refuseWhileProcessing(other->db());
        EXPECT_THROW(ExclusiveUse refused(t.db()), StoreError);
        saving.commit();
    }
    EXPECT_NO_THROW(ExclusiveUse taken(t.db()));
    // A connection that goes lets go of its exclusive use with it, as a program that ends does.
    {
        const auto going = t.connect(QStringLiteral("going"));
        ASSERT_TRUE(StoreUseLock::takeExclusive(going->db(), 0)); // never released here
    }
    EXPECT_NO_THROW(ExclusiveUse taken(t.db()));
}

} // namespace
