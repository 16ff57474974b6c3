/*
 * Drives the admin tool in the test's own process through AdminTool::run, handing it string
 * streams for standard output, standard error and input, then checks the status it returns, the
 * text it wrote, and what changed in the alias file or the store. `run` chooses between a terminal
 * and a pipe by whether any typed text is given, and `secretFile` supplies the files that
 * --password-file reads. AdminToolTest points TEKVO_ALIASES at an aliases.ini in a temporary
 * folder before each test, so alias commands never touch a real alias file. The AdminToolStore
 * tests work on a TestDatabase instead. Several tests depend on the order of their calls: an alias
 * is set before init runs, and init runs before check.
 */
#include "scopedenv.h"
#include "testdatabase.h"
#include "tools/admin/admintool.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/passwordhash.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/userstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What one run of the tool returned and wrote. `status` stays -1 only until run() stores the
// tool's result.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// `typed` answers on a terminal; without it the standard input is `piped`, no terminal.
Result run(const QStringList& arguments, const QString& typed = {}, const QString& piped = {}) {
    // Output and error go into the Result's own strings through text streams, so each test reads
    // them as plain text.
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    QString terminal = typed;
    QTextStream in(&terminal);
    QString pipe = piped;
    QTextStream standardInput(&pipe);
    // With typed text, both the terminal and standard input read the same typed stream, so prompts
    // and "-" read the typed lines. Without it, the terminal is null and standard input is the
    // piped text. For example, run({"init"}, "clerk\npw1\npw1\n") answers three prompts on a
    // terminal.
    AdminTool tool(out, err, typed.isEmpty() ? nullptr : &in,
                   typed.isEmpty() ? &standardInput : &in);
    r.status = tool.run(arguments);
    // QTextStream buffers what it writes, so both streams are flushed before the Result is copied
    // out. Without this, r.out or r.err could miss their last text.
    out.flush();
    err.flush();
    return r;
}

// A file holding a password, as --password-file reads it.
QString secretFile(const QString& folder, const QByteArray& content) {
    // Every call writes the same password.txt in `folder` and truncates it first. A later call in
    // the same folder therefore replaces what an earlier one wrote.
    const QString path = QDir(folder).filePath(QStringLiteral("password.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
    return path;
}

// Every group and other bit. Masking a file's permissions with this gives empty permissions only
// when nobody but the owner may read, write or run the file.
constexpr QFile::Permissions OthersAndGroup = QFile::ReadGroup | QFile::WriteGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther;

// The count `check` shows for a table, or -1 when the table is not listed.
int listedCount(const QString& out, const QString& table) {
    // Matches a whole output line of two spaces, the table name, spaces and a number.
    // MultilineOption makes ^ and $ bind to each line. For example, "  Brand   1" gives 1.
    const QRegularExpression line(QStringLiteral("^  %1 +(\\d+)$").arg(table),
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Commands that set or read aliases work on an alias file of the test's own.
class AdminToolTest : public ::testing::Test {
protected:
    // Runs before each test body, so every Alias read or write in the test goes to this test's
    // temporary folder.
    void SetUp() override {
        qputenv("TEKVO_ALIASES", m_dir.filePath(QStringLiteral("aliases.ini")).toUtf8());
    }
    // Only names a path inside the temporary folder. It creates nothing.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// The single command "init" takes between none and one argument, as the "too many arguments" case
// for two shows, and knows only the options admin and password.
TEST(CommandLineParser, SplitsCommandArgumentsAndOptions) {
    // A command with options as the first administrator will need them.
    const CommandLineParser parser(QStringLiteral("tool"),
                                   {{QStringLiteral("init"),
                                     0,
                                     1,
                                     {QStringLiteral("admin"), QStringLiteral("password")},
                                     QStringLiteral("[ALIAS]"),
                                     QStringLiteral("install")}});
    QString error;
    // Both option forms are accepted: a value in the next word, or one after '='. A value with a
    // space stays one value.
    auto line = parser.parse({"init", "shop", "--admin", "boss", "--password=a b"}, &error);
    ASSERT_TRUE(line) << error.toStdString();
    EXPECT_EQ(line->command, QStringLiteral("init"));
    EXPECT_EQ(line->arguments, QStringList{"shop"});
    EXPECT_EQ(line->option(QStringLiteral("admin")), QStringLiteral("boss"));
    EXPECT_EQ(line->option(QStringLiteral("password")), QStringLiteral("a b"));

    // "--" ends the options, so a word that starts with dashes after it is taken as an argument.
    line = parser.parse({"init", "--", "--odd-name"}, &error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->arguments, QStringList{"--odd-name"});

    // --help on a command is not an error: the line comes back with `help` set.
    line = parser.parse({"init", "--help"}, &error);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->help);

    // Each case must fail to parse and give an error containing its reason, all on one line. The
    // cases cover: a command not given, a command not known, an option repeated across both forms,
    // an option with no value, and a short unknown flag.
    const struct {
        QStringList arguments;
        const char* reason;
    } bad[] = {
        {{}, "no command given"},
        {{"frob"}, "unknown command \"frob\""},
        {{"init", "a", "b"}, "too many arguments"},
        {{"init", "--force"}, "unknown option --force"},
        {{"init", "-f"}, "unknown option -f"},
        {{"init", "--admin"}, "option --admin needs a value"},
        {{"init", "--admin", "a", "--admin=b"}, "option --admin given twice"},
        {{"help", "frob"}, "unknown command"},
    };
    for (const auto& c : bad) {
        error.clear();
        EXPECT_FALSE(parser.parse(c.arguments, &error)) << c.reason;
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    }
}

TEST_F(AdminToolTest, BadArgumentsGiveOneLineOnStderrAndStatusTwo) {
    // Each case breaks exactly one rule. These include a port that is not a number or is above
    // 65535, --schema on an SQLite entry, a schema holding a quote, a password given as a word,
    // and --password given at all.
    const QList<QStringList> bad = {
        {},
        {"frob"},
        {"init", "a", "b"},
        {"check", "--schema", "x"},
        {"check", "not/a/name"},
        {"alias", "shop", "sqlite"},
        {"alias", "shop", "sqlite", "/tmp/x", "extra"},
        {"alias", "shop", "mysql", "x"},
        {"alias", "shop", "postgres", "host", "5432", "db"},
        {"alias", "shop", "postgres", "host", "port", "db", "user"},
        {"alias", "shop", "postgres", "host", "70000", "db", "user"},
        {"alias", "shop", "sqlite", "/tmp/x", "--schema", "s"},
        {"alias", "shop", "--schema", "s"},
        {"alias", "shop", "postgres", "host", "5432", "db", "user", "--schema", "a\"; DROP x"},
        {"alias", "shop", "sqlite", "/tmp/x", "--password-file", "/tmp/pw"},
        {"alias", "shop", "postgres", "host", "5432", "db", "user", "secret"},
        {"init", "--admin", "boss", "--password", "secret"},
    };
    for (const QStringList& arguments : bad) {
        const Result r = run(arguments);
        const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
        // Every refusal gives BadArguments, exactly one stderr line starting "tekvo-admin: ", and
        // nothing on stdout.
        EXPECT_EQ(r.status, AdminTool::BadArguments) << shown;
        EXPECT_TRUE(r.err.startsWith(QLatin1String("tekvo-admin: "))) << shown;
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << shown << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << shown;
    }
    // No refused alias command may have written an alias file.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("aliases.ini"))));
}

TEST_F(AdminToolTest, HelpListsEveryCommand) {
    // The three spellings of help must each list the usage of every command, on stdout only.
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}}) {
        const Result r = run(arguments);
        EXPECT_EQ(r.status, AdminTool::Ok);
        for (const char* command :
             {"init [ALIAS]", "alias NAME sqlite FOLDER",
              "alias NAME postgres HOST PORT DATABASE USER", "check", "upgrade"})
            EXPECT_TRUE(r.out.contains(QLatin1String(command))) << command;
        EXPECT_TRUE(r.err.isEmpty());
    }
    // Help for one command shows only that command's usage.
    const Result one = run({"init", "--help"});
    EXPECT_EQ(one.status, AdminTool::Ok);
    EXPECT_TRUE(one.out.contains(QLatin1String("init [ALIAS]")));
    EXPECT_FALSE(one.out.contains(QLatin1String("check")));
}

TEST_F(AdminToolTest, AliasIsSetAndShownKeepingThePortMap) {
    AliasEntry old;
    old.name = QStringLiteral("shop");
    old.folder = path(QStringLiteral("old"));
    old.com1 = QStringLiteral("/dev/pts/7");
    old.com2 = QStringLiteral("/dev/pts/8");
    // With no alias file yet, the listing says so and shows the default folder the programs would
    // use.
    Result r = run({"alias"});
    EXPECT_EQ(r.status, AdminTool::Ok);
    EXPECT_TRUE(r.out.contains(QLatin1String("tekvo30: no alias file"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(Alias::defaultFolder()));
    // The entry is written with two serial ports, so the later commands can be shown to keep them.
    ASSERT_TRUE(Alias::write(old));

    // A relative folder is kept as the absolute place.
    const QString cwd = QDir::currentPath();
    // The current folder is restored before the ASSERT, so a failed run does not leave later tests
    // in the temporary folder.
    QDir::setCurrent(m_dir.path());
    r = run({"alias", "shop", "sqlite", "data/shop"});
    QDir::setCurrent(cwd);
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    auto e = Alias::read(QStringLiteral("shop"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->driver, AliasEntry::Driver::Sqlite);
    EXPECT_EQ(e->folder, path(QStringLiteral("data/shop")));
    EXPECT_EQ(e->com1, QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(e->com2, QStringLiteral("/dev/pts/8"));

    // The password file ends in a newline, and the stored password is "secret" without it. The
    // serial ports survive a change of driver.
    r = run({"alias", "shop", "postgres", "db.local", "5433", "shopdb", "clerk", "--schema",
             "branch2", "--password-file", secretFile(m_dir.path(), "secret\n")});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    e = Alias::read(QStringLiteral("shop"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->driver, AliasEntry::Driver::Postgres);
    EXPECT_EQ(e->host, QStringLiteral("db.local"));
    EXPECT_EQ(e->port, 5433);
    EXPECT_EQ(e->database, QStringLiteral("shopdb"));
    EXPECT_EQ(e->user, QStringLiteral("clerk"));
    EXPECT_EQ(e->password, QStringLiteral("secret"));
    EXPECT_EQ(e->schema, QStringLiteral("branch2"));
    EXPECT_EQ(e->com1, QStringLiteral("/dev/pts/7"));

    // Showing one entry prints the connection and ports but never its password.
    r = run({"alias", "shop"});
    EXPECT_EQ(r.status, AdminTool::Ok);
    EXPECT_TRUE(r.out.contains(QLatin1String("postgres clerk@db.local:5433/shopdb")));
    EXPECT_TRUE(r.out.contains(QLatin1String("com1=/dev/pts/7")));
    EXPECT_FALSE(r.out.contains(QLatin1String("secret")));

    // With an alias file, the programs use only its entries: no default stands in.
    r = run({"alias"});
    EXPECT_EQ(r.status, AdminTool::Ok);
    EXPECT_TRUE(r.out.contains(QLatin1String("tekvo30: no entry")));
    EXPECT_TRUE(r.out.contains(QLatin1String("will not start")));
    EXPECT_FALSE(r.out.contains(Alias::defaultFolder()));
}

TEST_F(AdminToolTest, InitCreatesAMissingSqliteFolderAndCheckListsTheTables) {
    // Both "shops" and "shops/new" are missing, so init has to create nested folders.
    const QString folder = path(QStringLiteral("shops/new"));
    ASSERT_EQ(run({"alias", "shop", "sqlite", folder}).status, AdminTool::Ok);

    Result r = run(
        {"init", "shop", "--admin", "boss", "--password-file", secretFile(m_dir.path(), "secret")});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/shop.sqlite")));
    // The shop's data and the alias file are for their owner only.
    for (const QString& made :
         {path(QStringLiteral("shops")), folder, folder + QStringLiteral("/shop.sqlite"),
          path(QStringLiteral("aliases.ini"))})
        EXPECT_EQ(QFile::permissions(made) & OthersAndGroup, QFile::Permissions())
            << made.toStdString();

    r = run({"check", "shop"});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    // Every table of Schema::tables() must appear with a count. The three counts checked are the
    // rows a fresh init leaves: one in Kelmsys, four in v_grade, none in Invoice.
    for (const TableDef& t : Schema::tables())
        EXPECT_GE(listedCount(r.out, t.name), 0) << t.name.toStdString();
    EXPECT_EQ(listedCount(r.out, QStringLiteral("Kelmsys")), 1);
    EXPECT_EQ(listedCount(r.out, QStringLiteral("v_grade")), 4);
    EXPECT_EQ(listedCount(r.out, QStringLiteral("Invoice")), 0);
}

TEST_F(AdminToolTest, CheckOfAnUnreachableStoreFailsAndCreatesNothing) {
    // The folder does not exist, and neither check nor upgrade may create it. Each fails with one
    // line that names the alias.
    const QString folder = path(QStringLiteral("nowhere"));
    ASSERT_EQ(run({"alias", "gone", "sqlite", folder}).status, AdminTool::Ok);
    for (const char* command : {"check", "upgrade"}) {
        const Result r = run({QString::fromLatin1(command), "gone"});
        EXPECT_EQ(r.status, AdminTool::Failed) << command;
        EXPECT_TRUE(r.err.startsWith(QLatin1String("tekvo-admin: gone: "))) << command;
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// On the run's engine: the store of the test's alias "tekvo30", empty at first.
TEST(AdminToolStore, InitInstallsOnceCheckCountsAndUpgradeKeepsTheVersion) {
    // An empty store: the alias "tekvo30" reaches it, but no tables are installed.
    TestDatabase t(TestDatabase::Start::Empty);

    Result r = run({"check"});
    EXPECT_EQ(r.status, AdminTool::Failed);
    EXPECT_TRUE(r.err.contains(QLatin1String("no tables installed"))) << r.err.toStdString();

    const QString secret = secretFile(t.folder(), "secret\n");
    // init with no alias name works on "tekvo30", and afterwards the store is at Schema::Version.
    r = run({"init", "--admin", "boss", "--password-file", secret});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QLatin1String("tekvo30: installed")));
    EXPECT_EQ(Installer::version(t.db()), Schema::Version);

    // A row is added before the second init, so refusing with "already installed" is shown to
    // leave data in place rather than reinstall.
    runSql(t.db(), QStringLiteral("INSERT INTO brand (brand) VALUES ('Lumo')"), "test");
    r = run({"init", "tekvo30", "--admin", "boss", "--password-file", secret});
    EXPECT_EQ(r.status, AdminTool::Failed);
    EXPECT_TRUE(r.err.contains(QLatin1String("already installed"))) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1);

    // check counts the added brand and the one Sevrsys row, and reports the layout version.
    r = run({"check", "tekvo30"});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(listedCount(r.out, QStringLiteral("Brand")), 1);
    EXPECT_EQ(listedCount(r.out, QStringLiteral("Sevrsys")), 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("layout version %1").arg(Schema::Version)));

    // Upgrading a store already at Schema::Version prints only the alias and its version.
    r = run({"upgrade"});
    EXPECT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("tekvo30: layout version %1").arg(Schema::Version));
}

TEST(AdminToolStore, CheckReportsAMissingTable) {
    TestDatabase t;
    // With one table dropped, check lists it as missing, fails, and counts it on stderr as "1 of"
    // the tables.
    runSql(t.db(), QStringLiteral("DROP TABLE v_bill"), "test");
    const Result r = run({"check"});
    EXPECT_EQ(r.status, AdminTool::Failed);
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("v_bill +missing"))));
    EXPECT_TRUE(r.err.contains(QLatin1String("1 of "))) << r.err.toStdString();
}

} // namespace

namespace {

TEST(AdminToolStore, InitTakesTheFirstAdministratorFromFlagsOrTheTerminal) {
    {
        TestDatabase t(TestDatabase::Start::Empty);
        // The file's first line holds the password with a CR before its newline. Only "s3cret" is
        // taken: the CR and the second line are dropped.
        const Result r = run({"init", "--admin", "boss", "--password-file",
                              secretFile(t.folder(), "s3cret\r\nnext line\n"), "--title",
                              QStringLiteral("เจ้าของร้าน")});
        ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
        const auto user = UserStore::find(t.db(), QStringLiteral("boss"));
        ASSERT_TRUE(user);
        // The first administrator gets access level 1, and the password is stored as a hash that
        // PasswordHash::matches accepts.
        EXPECT_EQ(user->accessLevel(), 1);
        EXPECT_EQ(user->title, QStringLiteral("เจ้าของร้าน"));
        EXPECT_NE(user->password, QStringLiteral("s3cret")); // never stored as typed
        EXPECT_TRUE(PasswordHash::matches(user->password, QStringLiteral("s3cret")));
    }
    {
        TestDatabase t(TestDatabase::Start::Empty);
        // "-" with no terminal reads the password from the piped standard input.
        const Result r = run({"init", "--admin", "boss", "--password-file", "-"}, {},
                             QStringLiteral("piped1\n"));
        ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
        EXPECT_TRUE(PasswordHash::matches(UserStore::find(t.db(), QStringLiteral("boss"))->password,
                                          QStringLiteral("piped1")));
    }
    {
        TestDatabase t(TestDatabase::Start::Empty);
        // With a terminal and no password file, the password is typed twice.
        const Result r = run({"init", "--admin", "boss"}, QStringLiteral("pw2\npw2\n"));
        ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
        EXPECT_TRUE(PasswordHash::matches(UserStore::find(t.db(), QStringLiteral("boss"))->password,
                                          QStringLiteral("pw2")));
    }
    {
        TestDatabase t(TestDatabase::Start::Empty);
        // With no flags, the login is typed first, then the password twice.
        const Result r = run({"init"}, QStringLiteral("clerk\npw1\npw1\n"));
        ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
        EXPECT_TRUE(UserStore::find(t.db(), QStringLiteral("clerk")));
    }
    // Each refusal runs on a fresh empty store and must leave it uninstalled. "abcdefghijklmnopq"
    // is 17 letters, one over the 16 limit. A password on the command line is refused even when a
    // terminal could confirm it, and the error names the process list.
    const struct {
        const char* name;
        QStringList arguments;
        QString typed;
        int status;
        const char* error;
    } refused[] = {
        {"no terminal, no flags", {"init"}, {}, AdminTool::BadArguments, "no terminal"},
        {"login without password, no terminal",
         {"init", "--admin", "boss"},
         {},
         AdminTool::BadArguments,
         "--password-file FILE"},
        {"password on the command line",
         {"init", "--admin", "boss", "--password", "s3cret"},
         QStringLiteral("s3cret\ns3cret\n"),
         AdminTool::BadArguments,
         "process list"},
        {"password file missing",
         {"init", "--admin", "boss", "--password-file", "/nonexistent/pw"},
         {},
         AdminTool::Failed,
         "cannot read the password file /nonexistent/pw"},
        {"passwords differ", {"init"}, QStringLiteral("boss\na\nb\n"), AdminTool::Failed, "differ"},
        {"login too long",
         {"init", "--admin", "abcdefghijklmnopq"},
         QStringLiteral("x\nx\n"),
         AdminTool::Failed,
         "longer than 16"},
        {"empty password",
         {"init", "--admin", "boss"},
         QStringLiteral("\n\n"),
         AdminTool::Failed,
         "password is empty"},
    };
    for (const auto& c : refused) {
        TestDatabase t(TestDatabase::Start::Empty);
        const Result r = run(c.arguments, c.typed);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.error)))
            << c.name << ": " << r.err.toStdString();
        EXPECT_FALSE(Installer::isInstalled(t.db())) << c.name << ": installed after a refusal";
    }
}

} // namespace

namespace {

TEST_F(AdminToolTest, APostgresPasswordIsReadFromAFileStandardInputOrTheTerminal) {
    const QStringList entry = {"alias", "shop", "postgres", "db.local", "5432", "shopdb", "clerk"};
    // Reads back the password of the entry "shop" as written to the alias file.
    const auto passwordOf = [] { return Alias::read(QStringLiteral("shop"))->password; };

    // A password from a file makes the alias file owner-only.
    Result r = run(entry + QStringList{"--password-file", secretFile(m_dir.path(), "fromfile\n")});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(passwordOf(), QStringLiteral("fromfile"));
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("aliases.ini"))) & OthersAndGroup,
              QFile::Permissions());

    r = run(entry + QStringList{"--password-file", "-"}, {}, QStringLiteral("piped\n"));
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(passwordOf(), QStringLiteral("piped"));

    // "-" on a terminal: typed twice with the echo off.
    {
        QString out, err, typed = QStringLiteral("typed\ntyped\n");
        QTextStream o(&out), e(&err), in(&typed);
        AdminTool tool(o, e, &in, &in);
        QList<bool> echo;
        // Records each echo switch. The expected sequence, off, on, off, on, is the echo turned
        // off and back on around each of the two prompts.
        tool.setEchoControl([&](bool on) { echo << on; });
        ASSERT_EQ(tool.run(entry + QStringList{"--password-file", "-"}), AdminTool::Ok);
        EXPECT_EQ(echo, (QList<bool>{false, true, false, true}));
        EXPECT_EQ(passwordOf(), QStringLiteral("typed"));
    }

    // Without the option the entry has no password (the server may not ask for one).
    r = run(entry, QStringLiteral("unused\n"));
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_TRUE(passwordOf().isEmpty());

    // The refused cases rely on the entry left by the previous run having no password. Each
    // refusal must leave it empty and must not show the word "secret" in its error.
    const struct {
        const char* name;
        QStringList arguments;
        QString typed;
        QString piped;
        const char* error;
    } refused[] = {
        {"on the command line", entry + QStringList{"secret"}, {}, {}, "--password-file FILE"},
        {"differing", entry + QStringList{"--password-file", "-"}, "a\nb\n", {}, "differ"},
        {"nothing piped", entry + QStringList{"--password-file", "-"}, {}, {}, "standard input"},
        {"empty file",
         entry + QStringList{"--password-file", secretFile(m_dir.path(), "\n")},
         {},
         {},
         "password is empty"},
    };
    for (const auto& c : refused) {
        r = run(c.arguments, c.typed, c.piped);
        EXPECT_NE(r.status, AdminTool::Ok) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.error))) << c.name << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QLatin1String("secret"))) << c.name;
        EXPECT_TRUE(passwordOf().isEmpty()) << c.name;
    }
}

TEST_F(AdminToolTest, ADamagedAliasFileIsNamedAndNoStoreIsMade) {
    QTemporaryDir home;
    // HOME points at an empty temporary folder for the rest of the test.
    ScopedEnv homeVariable("HOME", home.path());
    const QString file = path(QStringLiteral("aliases.ini"));
    int versions = 0; // each version of the file a time of its own, as the INI reader needs
    const auto put = [&](const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.flush(); // before the time is set: writing sets it again
        // The first write gets the time 1700000001 and each later write one second more, so every
        // version of the file has a different modification time.
        f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000 + ++versions),
                      QFileDevice::FileModificationTime);
    };
    const QString secret = secretFile(m_dir.path(), "secret");
    // The section name ends in the letter O, not a zero, so the file holds no [tekvo30] entry.
    // init, check and upgrade must each fail and name the file.
    put("[tekvo3O]\ndriver=sqlite\nfolder=" + path(QStringLiteral("shop")).toUtf8() + "\n");
    for (const QStringList& arguments :
         {QStringList{"init", "--admin", "boss", "--password-file", secret}, QStringList{"check"},
          QStringList{"upgrade"}}) {
        const Result r = run(arguments);
        EXPECT_EQ(r.status, AdminTool::Failed) << arguments.first().toStdString();
        EXPECT_TRUE(r.err.contains(file)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("ไม่มีรายการ [tekvo30]"))) << r.err.toStdString();
    }
    // Neither the default folder nor the folder named in the file may be created.
    EXPECT_FALSE(QFileInfo::exists(Alias::defaultFolder()));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("shop"))));

    // A file that cannot be read as an alias file is not written over either.
    put("[tekvo30]\ndriver sqlite\n");
    for (const QStringList& arguments :
         {QStringList{"alias"}, QStringList{"alias", "tekvo30", "sqlite", path("shop")}}) {
        const Result r = run(arguments);
        EXPECT_EQ(r.status, AdminTool::Failed) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(file)) << r.err.toStdString();
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[tekvo30]\ndriver sqlite\n"));
    f.close();

    // An entry whose schema would carry SQL is refused; setting it anew mends it.
    put("[tekvo30]\ndriver=postgres\nhost=db\nschema=x\"; CREATE TABLE injected (a INTEGER); --\n");
    Result r = run({"init", "--admin", "boss", "--password-file", secret});
    EXPECT_EQ(r.status, AdminTool::Failed);
    EXPECT_TRUE(r.err.contains(QLatin1String("schema"))) << r.err.toStdString();
    r = run(
        {"alias", "tekvo30", "postgres", "db", "5432", "shop", "clerk", "--schema", "branch_2"});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(Alias::resolve().schema, QStringLiteral("branch_2"));
}

// Counts every invoice row, one per sale.
qint64 sales(const QSqlDatabase& db) {
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM invoice"), {}, "test").toLongLong();
}

// Adds one invoice with the given number through a bound parameter.
void sale(const QSqlDatabase& db, const QString& number) {
    runSql(db, QStringLiteral("INSERT INTO invoice (inv_no) VALUES (:N)"),
           {{QStringLiteral("N"), number}}, "test");
}

TEST(AdminToolStore, BackupAndRestoreAskBeforeReplacingTheStore) {
    TestDatabase t;
    sale(t.db(), QStringLiteral("690110001"));
    const QString file = t.folder() + QStringLiteral("/shop.tekvo-backup");
    // The backup reports the layout version and reaches 100%. The second sale is made after the
    // backup, so a restore should drop it.
    Result r = run({"backup", file});
    ASSERT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("layout version %1").arg(Schema::Version)));
    EXPECT_TRUE(r.out.contains(QStringLiteral("100%")));
    sale(t.db(), QStringLiteral("690110002"));

    // No terminal and no --yes: refused; "n" typed: nothing changes.
    r = run({"restore", file});
    EXPECT_EQ(r.status, AdminTool::BadArguments);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--yes")));
    r = run({"restore", file}, QStringLiteral("n\n"));
    EXPECT_EQ(r.status, AdminTool::Failed);
    EXPECT_TRUE(r.out.contains(QStringLiteral("[y/N]")));
    EXPECT_EQ(sales(t.db()), 2);

    // Answering "y" restores the backup: two sales go back to one. The sale is then made again, so
    // the restore with --yes and --alias can be shown to drop it too.
    r = run({"restore", file}, QStringLiteral("y\n"));
    EXPECT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(sales(t.db()), 1);
    sale(t.db(), QStringLiteral("690110002"));
    r = run({"restore", file, "--yes", "--alias", "tekvo30"});
    EXPECT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(sales(t.db()), 1);

    // A file that is not a backup: one line on stderr, the store as it was.
    r = run({"restore", t.folder() + QStringLiteral("/aliases.ini"), "--yes"});
    EXPECT_EQ(r.status, AdminTool::Failed);
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(sales(t.db()), 1);
    // --yes is refused for backup as a bad argument.
    r = run({"backup", file, "--yes"});
    EXPECT_EQ(r.status, AdminTool::BadArguments);
}

} // namespace
