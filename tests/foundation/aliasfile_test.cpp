/*
 * Tests for reading and writing the alias file, for SQL name quoting and for choosing the store at
 * start. The fixture points HOME and TEKVO_ALIASES into a temporary folder, so each test starts
 * with no alias file and an embedded default folder under that home. put() writes each version of
 * the file, then tests call Alias::resolve, fileProblem, write, read or storeAtStart. They check
 * the StoreError kind and message, file permissions, whether a store was created and whether a
 * store's schema version was raised or refused.
 */
#include "scopedenv.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeatstart.h"
#include "shopcore/foundation/storeerror.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ANDing a path's permissions with this mask gives no bits exactly when group and others have no
// access.
constexpr QFile::Permissions OthersAndGroup = QFile::ReadGroup | QFile::WriteGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;

// A home of the test's own: the alias file and the embedded default's folder live in it.
class AliasFile : public ::testing::Test {
protected:
    // m_aliases calls this while it is being constructed, so m_home must stay declared before both
    // ScopedEnv members.
    QString path() const { return m_home.filePath(QStringLiteral("aliases.ini")); }
    // The INI reader keeps what it read of a file until the file's size or time changes: each
    // version gets a time of its own.
    void put(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.flush(); // before the time is set: writing sets it again
        // A fixed base plus a counter that rises on each call, so two versions of equal size still
        // differ in time.
        f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000 + ++m_versions),
                      QFileDevice::FileModificationTime);
    }
    // A missing file and an empty one both give empty bytes.
    QByteArray content() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Members are built in declaration order: the home first, then the variables set from its
    // path.
    QTemporaryDir m_home;
    int m_versions = 0;
    ScopedEnv m_homeVariable{"HOME", m_home.path()};
    ScopedEnv m_aliases{"TEKVO_ALIASES", path()};
};

// Prefixes the FF FE byte-order mark and appends the string's 16-bit units, two bytes each.
QByteArray utf16(const QString& text) {
    QByteArray out("\xFF\xFE");
    out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return out;
}

TEST_F(AliasFile, ADamagedFileStopsTheStartNamingTheFileAndWhatIsWrong) {
    const QByteArray good = "[tekvo30]\ndriver=sqlite\nfolder=/srv/shop\n";
    // Each case pairs the file's bytes with a fragment the refusal message must contain.
    const struct {
        const char* name;
        QByteArray bytes;
        QString shows;
    } cases[] = {
        {"empty", "", QStringLiteral("ว่างเปล่า")},
        {"blank lines", "\n  \n\n", QStringLiteral("ว่างเปล่า")},
        {"random bytes", QByteArray("\x93\x11\xfa\x7f[\x01]\n=\x88\xc3", 11),
         QStringLiteral("UTF-8")},
        {"UTF-16", utf16(QString::fromUtf8(good)), QStringLiteral("UTF-16")},
        {"misspelt section", "[tekvo3O]\ndriver=sqlite\nfolder=/srv/shop\n",
         QStringLiteral("ไม่มีรายการ [tekvo30] (มีเพียง [tekvo3O])")},
        {"no section", "driver=sqlite\nfolder=/srv/shop\n", QStringLiteral("ไม่มีรายการ [tekvo30]")},
        {"other entries only", "[shop]\ndriver=sqlite\nfolder=/srv/shop\n",
         QStringLiteral("มีเพียง [shop]")},
        {"unclosed section", "[tekvo30\ndriver=sqlite\nfolder=/srv/shop\n",
         QStringLiteral("บรรทัด 1")},
        {"a line without =", "[tekvo30]\ndriver sqlite\nfolder=/srv/shop\n",
         QStringLiteral("บรรทัด 2")},
        {"section twice", good + "[tekvo30]\ndriver=postgres\n", QStringLiteral("[tekvo30] มีซ้ำ")},
        {"key twice", good + "folder=/srv/other\n", QStringLiteral("folder")},
        {"no driver", "[tekvo30]\nfolder=/srv/shop\n", QStringLiteral("driver")},
        {"unknown driver", "[tekvo30]\ndriver=mysql\nfolder=/srv/shop\n", QStringLiteral("mysql")},
        {"sqlite without folder", "[tekvo30]\ndriver=sqlite\nfoler=/srv/shop\n",
         QStringLiteral("folder")},
        {"port not a number", "[tekvo30]\ndriver=postgres\nhost=db\nport=54x\n",
         QStringLiteral("54x")},
        {"port out of range", "[tekvo30]\ndriver=postgres\nhost=db\nport=70000\n",
         QStringLiteral("70000")},
        {"schema not a plain name",
         "[tekvo30]\ndriver=postgres\nhost=db\nschema=\"x\"\"; DROP TABLE product; --\"\n",
         QStringLiteral("schema")},
    };
    // Every case overwrites the same file, and put() gives each write its own time, so no earlier
    // reading is reused.
    for (const auto& c : cases) {
        put(c.bytes);
        try {
            // resolve() must throw for every case; returning normally counts as a failure.
            Alias::resolve();
            ADD_FAILURE() << c.name << ": the alias file was taken";
        } catch (const StoreError& e) {
            // Each refusal is of kind Refused, names the file's path and contains the case's own
            // fragment.
            EXPECT_EQ(e.kind(), StoreError::Kind::Refused) << c.name;
            EXPECT_TRUE(e.message().contains(path())) << c.name << ": " << e.what();
            EXPECT_TRUE(e.message().contains(c.shows)) << c.name << ": " << e.what();
        }
    }
    // A damaged file never falls back to creating the embedded default folder.
    EXPECT_FALSE(QFileInfo::exists(Alias::defaultFolder()));
}

TEST_F(AliasFile, ACorruptFileOrAFolderInItsPlaceIsNamedInTheMessage) {
    // Empty when no alias file exists.
    EXPECT_FALSE(Alias::fileProblem()); // absent: the embedded default is used
    // An unclosed section followed by control bytes and an invalid byte.
    put("[tekvo30\ndriver=sqlite\n\x01\x02=\xff\n");
    ASSERT_TRUE(Alias::fileProblem());
    EXPECT_TRUE(Alias::fileProblem()->contains(path()));

    const QString folder = path() + QStringLiteral(".d");
    QDir().mkpath(folder);
    // Only for this scope, the variable names a directory instead of a file.
    ScopedEnv aliases("TEKVO_ALIASES", folder); // a folder, not a file
    ASSERT_TRUE(Alias::fileProblem());
    EXPECT_TRUE(Alias::fileProblem()->contains(folder));
    EXPECT_THROW(Alias::resolve(), StoreError);
}

TEST_F(AliasFile, OnlyNoAliasFileAtAllMeansTheEmbeddedDefault) {
    // With no file at all, the folder comes from the temporary HOME.
    AliasEntry e = Alias::resolve();
    EXPECT_TRUE(e.embeddedDefault);
    EXPECT_EQ(e.folder, m_home.path() + QStringLiteral("/.local/share/tekvo/tekvo30"));

    // A byte-order mark, comments and other entries are fine.
    put("\xEF\xBB\xBF; the shop's store\n[shop]\ndriver=sqlite\nfolder=/srv/other\n\n"
        "[tekvo30]\ndriver=Postgres\nhost=db.local\nport=5433\ndatabase=shop\nuser=clerk\n"
        "schema=branch_2\n");
    // The [shop] section is ignored, and the driver is accepted as written with a capital letter.
    e = Alias::resolve();
    EXPECT_FALSE(e.embeddedDefault);
    EXPECT_EQ(e.driver, AliasEntry::Driver::Postgres);
    EXPECT_EQ(e.host, QStringLiteral("db.local"));
    EXPECT_EQ(e.port, 5433);
    EXPECT_EQ(e.schema, QStringLiteral("branch_2"));

    // A damaged alias file is left as it is when an entry is written.
    put("[tekvo30]\ndriver sqlite\n");
    AliasEntry shop;
    shop.name = QStringLiteral("shop");
    shop.folder = QStringLiteral("/srv/shop");
    QString why;
    // Writing refuses a damaged file, says why with its path, and leaves its bytes unchanged.
    EXPECT_FALSE(Alias::write(shop, &why));
    EXPECT_TRUE(why.contains(path())) << why.toStdString();
    EXPECT_EQ(content(), QByteArray("[tekvo30]\ndriver sqlite\n"));
    // An empty one holds nothing to lose.
    put("");
    // An empty file can be overwritten, and the new entry reads back by name.
    EXPECT_TRUE(Alias::write(shop, &why)) << why.toStdString();
    EXPECT_EQ(Alias::read(QStringLiteral("shop"))->folder, QStringLiteral("/srv/shop"));
}

TEST_F(AliasFile, IsCreatedForItsOwnerOnlyAndTakesOnlyAPlainSchemaName) {
    // The folders on this path do not exist yet, so write() must create them.
    const QString nested = m_home.filePath(QStringLiteral("config/tekvo/aliases.ini"));
    ScopedEnv aliases("TEKVO_ALIASES", nested);
    AliasEntry e;
    e.name = Alias::DefaultName;
    e.driver = AliasEntry::Driver::Postgres;
    e.host = QStringLiteral("db.local");
    e.database = QStringLiteral("shop");
    e.password = QStringLiteral("secret");
    e.schema = QStringLiteral("x\"; CREATE TABLE injected (a INTEGER); --");
    QString why;
    // A schema with a quote is refused, and nothing is created, not even the file.
    EXPECT_FALSE(Alias::write(e, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("schema"))) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nested));

    e.schema = QStringLiteral("branch_2");
    ASSERT_TRUE(Alias::write(e, &why)) << why.toStdString();
    // Neither the new file nor its folder grants any access to group or others.
    EXPECT_EQ(QFile::permissions(nested) & OthersAndGroup, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(nested) & QFile::ReadOwner);
    EXPECT_EQ(QFile::permissions(QFileInfo(nested).path()) & OthersAndGroup, QFile::Permissions());
    // Written again, it stays so.
    e.port = 5433;
    // A second write keeps the owner-only permissions.
    ASSERT_TRUE(Alias::write(e, &why)) << why.toStdString();
    EXPECT_EQ(QFile::permissions(nested) & OthersAndGroup, QFile::Permissions());
    // The password written is the one resolve() returns.
    EXPECT_EQ(Alias::resolve().password, QStringLiteral("secret"));
}

TEST(Dialect, QuotesANameSoThatNothingEndsItAndKnowsAPlainName) {
    // Quoting lowercases the name, wraps it in double quotes and doubles any quote inside it.
    EXPECT_EQ(Dialect::quote(QStringLiteral("Product")), QStringLiteral("\"product\""));
    EXPECT_EQ(Dialect::quote(QStringLiteral("x\"; DROP TABLE y; --")),
              QStringLiteral("\"x\"\"; drop table y; --\""));
    // Plain names start with an ASCII letter or underscore and go on with letters, digits or
    // underscores; spaces, punctuation, a leading digit, a newline and Thai letters fail.
    for (const char* plain : {"tekvo", "_t1", "t123_45", "B2"})
        EXPECT_TRUE(Dialect::isPlainName(QString::fromLatin1(plain))) << plain;
    for (const char* odd : {"", "1shop", "a b", "a\"b", "a;b", "a-b", "shop\n", "ร้าน"})
        EXPECT_FALSE(Dialect::isPlainName(QString::fromUtf8(odd))) << odd;
    // 63 characters is the longest name accepted, and 64 is refused.
    EXPECT_TRUE(Dialect::isPlainName(QString(63, QLatin1Char('s'))));
    EXPECT_FALSE(Dialect::isPlainName(QString(64, QLatin1Char('s'))));
}

TEST_F(AliasFile, TheStartMakesTheEmbeddedDefaultOnlyWithoutAnAliasFile) {
    ScriptedPrompter prompter;
    // With no alias file, the start makes and installs the embedded default without asking
    // anything.
    const auto first = storeAtStart(prompter);
    ASSERT_TRUE(first) << prompter.last().toStdString();
    EXPECT_TRUE(first->embeddedDefault);
    EXPECT_TRUE(prompter.asked().isEmpty());
    {
        Connection c(*first, QStringLiteral("test"));
        EXPECT_TRUE(Installer::isInstalled(c.db()));
    }
    // The shop's data is for the account that runs the till.
    EXPECT_EQ(QFile::permissions(first->folder) & OthersAndGroup, QFile::Permissions());
    EXPECT_EQ(QFile::permissions(first->sqliteFile()) & OthersAndGroup, QFile::Permissions());
    // The second start finds the store already installed and opens it.
    EXPECT_TRUE(storeAtStart(prompter)); // the next start opens it as it is
    // Removing the store makes the later checks that the default folder is absent meaningful.
    ASSERT_TRUE(QDir(first->folder).removeRecursively());

    // A damaged file: a Thai message naming it, and no store made anywhere.
    put("[tekvo3O]\ndriver=sqlite\nfolder=/srv/shop\n");
    // A misspelt section stops the start with exactly one message naming the file.
    EXPECT_FALSE(storeAtStart(prompter));
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(prompter.last().contains(path()));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("แฟ้มกำหนดฐานข้อมูล")));
    EXPECT_FALSE(QFileInfo::exists(Alias::defaultFolder()));

    // An entry naming a folder without a store: the start goes on to tell it is unreachable,
    // and nothing is made there.
    const QString elsewhere = m_home.filePath(QStringLiteral("shop"));
    // A valid entry naming a folder that does not exist.
    put("[tekvo30]\ndriver=sqlite\nfolder=" + elsewhere.toUtf8() + "\n");
    // The start still returns the entry, and only opening a connection throws; no folder is
    // created there or at the default.
    const auto named = storeAtStart(prompter);
    ASSERT_TRUE(named);
    EXPECT_FALSE(named->embeddedDefault);
    EXPECT_THROW(Connection(*named, QStringLiteral("test")), StoreError);
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    EXPECT_FALSE(QFileInfo::exists(Alias::defaultFolder()));
}

// A store named by the alias file is brought to the program's layout at the start; one of a
// newer layout stops the start with a message.
TEST_F(AliasFile, TheStartUpgradesANamedStoreAndRefusesANewerOne) {
    const QString folder = m_home.filePath(QStringLiteral("shop"));
    ASSERT_TRUE(QDir().mkpath(folder));
    put("[tekvo30]\ndriver=sqlite\nfolder=" + folder.toUtf8() + "\n");
    const AliasEntry entry = Alias::resolve();
    // Installs the schema if it is missing, then overwrites the stored version number directly.
    const auto setVersion = [&](int version) {
        Connection c = Connection::forInstall(entry);
        if (!Installer::isInstalled(c.db()))
            Installer::install(c.db());
        runSql(c.db(), QStringLiteral("UPDATE tekvo_schema SET version = %1").arg(version), "test");
    };
    // Opens a normal connection and reads the version the store holds now.
    const auto versionNow = [&] {
        Connection c(entry, QStringLiteral("test"));
        return Installer::version(c.db());
    };
    ScriptedPrompter prompter;
    // One version behind: the start upgrades it to Schema::Version without asking anything.
    setVersion(Schema::Version - 1);
    EXPECT_TRUE(storeAtStart(prompter));
    EXPECT_TRUE(prompter.asked().isEmpty());
    EXPECT_EQ(versionNow(), Schema::Version);

    // One version ahead: the start fails with a single message saying the store is newer than the
    // program.
    setVersion(Schema::Version + 1);
    EXPECT_FALSE(storeAtStart(prompter));
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("ใหม่กว่าโปรแกรมนี้")));
}

} // namespace
