/*
 * Implements the tekvo-admin commands init, alias, check and upgrade, and builds one parser from
 * these definitions joined with the backup and import ones. run parses the arguments and answers
 * help. It hands backup, restore and import-paradox to their own handlers, checks the positional
 * alias name, then dispatches the rest and turns any StoreError into one line on the error stream
 * with status Failed. Passwords come from a file, the standard input or the terminal with echo
 * off, never from the command line. Each command reports on the output stream and returns a Status
 * value as the exit status.
 */
#include "admintool.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/privatefiles.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/foundation/userstore.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Prefix of every error line, and the program named in hints such as "see tekvo-admin init".
const QString Program = QStringLiteral("tekvo-admin");
// Users type at most 16 characters of login name and password.
constexpr int TypedWidth = 16;

// Each entry gives the command name, the least and most positional arguments, the options that
// take a value, the usage line and the help text. The alias maximum of 7 lets NAME postgres HOST
// PORT DATABASE USER PASSWORD through, so that setAlias can answer the password argument with
// noPasswordOnTheCommandLine.
QList<CommandDef> commands() {
    return {
        // "--password" and a PASSWORD argument are known only to be refused with the way
        // to give a password instead.
        {QStringLiteral("init"),
         0,
         1,
         {QStringLiteral("admin"), QStringLiteral("password-file"), QStringLiteral("title"),
          QStringLiteral("password")},
         QStringLiteral("[ALIAS] [--admin LOGIN] [--password-file FILE|-] [--title TITLE]"),
         QStringLiteral("install the tables into the store ALIAS names (default tekvo30) with "
                        "its first administrator; what is not given is asked for on the "
                        "terminal, the password twice without echo; --password-file reads it "
                        "from the first line of FILE, or of the standard input for -; "
                        "an SQLite folder is created when missing, for its owner only")},
        {QStringLiteral("alias"),
         0,
         7,
         {QStringLiteral("schema"), QStringLiteral("password-file")},
         QStringLiteral("[NAME]\n"
                        "NAME sqlite FOLDER\n"
                        "NAME postgres HOST PORT DATABASE USER [--schema SCHEMA] "
                        "[--password-file FILE|-]"),
         QStringLiteral("show the entry of NAME (default tekvo30), or set it to an SQLite data "
                        "folder or a PostgreSQL database; com1/com2 are kept; the password is "
                        "read from the first line of FILE, or of the standard input for - "
                        "(asked for twice without echo on a terminal); the alias file is "
                        "created for its owner only")},
        {QStringLiteral("check"),
         0,
         1,
         {},
         QStringLiteral("[ALIAS]"),
         QStringLiteral("list the tables of the store with their record counts")},
        {QStringLiteral("upgrade"),
         0,
         1,
         {},
         QStringLiteral("[ALIAS]"),
         QStringLiteral("bring the tables of the store up to this program's layout")},
    };
}

// Engine messages may span lines; the tool reports on one.
QString oneLine(QString text) {
    // Collapses each line break, together with the blanks around it, into one space and then trims
    // the ends; "cannot open\n   file" becomes "cannot open file".
    return text.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "))
        .trimmed();
}

// A PostgreSQL entry with a password gets a note that one is set, without printing the password;
// SQLite entries are described as they are.
QString describe(const AliasEntry& e) {
    QString text = e.describe();
    if (e.driver == AliasEntry::Driver::Postgres && !e.password.isEmpty())
        text += QStringLiteral(" (password set)");
    return text;
}

// Shared refusal for --password on init and for a seventh argument to alias; the caller passes the
// command and the way the password was given.
QString noPasswordOnTheCommandLine(const QString& command, const QString& given) {
    return QStringLiteral("%1: %2 is refused: every user of this machine can read it in the "
                          "process list; give --password-file FILE (- reads the standard input, "
                          "or asks on a terminal without echo)")
        .arg(command, given);
}

// PostgreSQL installs into the alias's schema, created when missing.
void prepareSchema(const Connection& c, const AliasEntry& e) {
    // SQLite entries, and PostgreSQL entries without a schema, install into the connection's
    // default place, so nothing runs for them.
    if (e.driver != AliasEntry::Driver::Postgres || e.schema.isEmpty())
        return;
    // The schema is quoted as an identifier. The search path set next makes the installer's
    // unqualified table names land in it, so this must run before Installer::isInstalled and
    // Installer::install.
    runSql(c.db(), QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(Dialect::quote(e.schema)),
           "tekvo-admin init");
    // A PostgreSQL search path holds for this session only, which is why init prepares the schema
    // on the same Connection it installs through.
    runSql(c.db(), QStringLiteral("SET search_path TO %1").arg(Dialect::quote(e.schema)),
           "tekvo-admin init");
}

} // namespace

// The parser is built once from all three command lists, so help and parsing know every command.
AdminTool::AdminTool(QTextStream& out, QTextStream& err, QTextStream* terminal,
                     QTextStream* standardInput)
    : m_out(out), m_err(err), m_in(terminal), m_standardInput(standardInput),
      m_parser(Program, commands() + backupCommands() + importCommands()) {}

// Returns nullopt when there is no terminal or it has reached its end; callers turn that into an
// error naming the option to give instead. For a secret answer, echo is off only while the line is
// read, and a newline follows because the user's Enter was not echoed. Without an echo control a
// secret is read with echo on.
std::optional<QString> AdminTool::ask(const QString& prompt, bool secret) {
    if (!m_in || m_in->atEnd())
        return std::nullopt;
    m_out << prompt << Qt::flush;
    if (secret && m_echo)
        m_echo(false);
    const QString answer = m_in->readLine();
    if (secret && m_echo) {
        m_echo(true);
        m_out << Qt::endl;
    }
    return answer;
}

std::optional<QString> AdminTool::password(const CommandLine& line, int* status) {
    // Both calls are needed: hasOption tells "--password-file" given from absent, and option gives
    // its value.
    const QString file = line.option(QStringLiteral("password-file"));
    const bool fromFile = line.hasOption(QStringLiteral("password-file"));
    // A named file: only its first line is the password.
    if (fromFile && file != QLatin1String("-")) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            *status = error(QStringLiteral("%1: cannot read the password file %2: %3")
                                .arg(line.command, file, f.errorString()));
            return std::nullopt;
        }
        // The read is bounded. Trailing CR and LF are chopped one at a time, so "secret\r\n"
        // yields "secret", while leading and inner blanks are kept.
        QString first = QString::fromUtf8(f.readLine(4096));
        while (first.endsWith(QLatin1Char('\n')) || first.endsWith(QLatin1Char('\r')))
            first.chop(1);
        return first;
    }
    // "-" with no terminal reads one line of the piped standard input. With a terminal it falls
    // through and asks twice, as when no option is given.
    if (fromFile && !m_in) {
        if (!m_standardInput || m_standardInput->atEnd()) {
            *status = error(QStringLiteral("%1: --password-file -: nothing on the standard input")
                                .arg(line.command),
                            BadArguments);
            return std::nullopt;
        }
        return m_standardInput->readLine();
    }
    // The second prompt is skipped when the first got nothing; either missing answer means there
    // is no terminal.
    const auto typed = ask(QStringLiteral("Password: "), true);
    const auto again = typed ? ask(QStringLiteral("Password again: "), true) : std::nullopt;
    if (!again) {
        *status = error(QStringLiteral("%1: no terminal to ask for the password; give "
                                       "--password-file FILE (- reads the standard input)")
                            .arg(line.command),
                        BadArguments);
        return std::nullopt;
    }
    // A mismatch is status Failed, not BadArguments, and nothing has been written yet.
    if (*typed != *again) {
        *status = error(
            QStringLiteral("%1: the two passwords differ; nothing changed").arg(line.command));
        return std::nullopt;
    }
    return typed;
}

std::optional<AdminTool::FirstAdministrator> AdminTool::firstAdministrator(const CommandLine& line,
                                                                           int* status) {
    // A --password value is refused outright, before the title and login are looked at.
    if (line.hasOption(QStringLiteral("password"))) {
        *status = error(noPasswordOnTheCommandLine(line.command, QStringLiteral("--password")),
                        BadArguments);
        return std::nullopt;
    }
    FirstAdministrator a;
    // Without --title the built-in default title is used; it counts toward the 40-character limit
    // like a given one.
    a.title = line.hasOption(QStringLiteral("title")) ? line.option(QStringLiteral("title"))
                                                      : QStringLiteral("ผู้ดูแลระบบ");
    if (line.hasOption(QStringLiteral("admin"))) {
        a.login = line.option(QStringLiteral("admin"));
    } else {
        // Asked for on the terminal only when --admin is absent; a typed name is trimmed, a given
        // one is not.
        const auto login = ask(QStringLiteral("Login name of the first administrator: "), false);
        if (!login) {
            *status = error(QStringLiteral("init: no terminal to ask for the first administrator; "
                                           "give --admin LOGIN and --password-file FILE"),
                            BadArguments);
            return std::nullopt;
        }
        a.login = login->trimmed();
    }
    // password() sets *status itself, so its failure is passed on unchanged.
    const auto typed = password(line, status);
    if (!typed)
        return std::nullopt;
    a.password = *typed;
    // Checked before anything is installed, so that a refusal leaves the store untouched.
    QString problem;
    // The first failing rule wins, in this order; a 17-character login is refused before the
    // password is looked at. Sizes are QString lengths, and an --admin value with blanks around it
    // is measured with those blanks.
    if (a.login.trimmed().isEmpty())
        problem = QStringLiteral("the login name is empty");
    else if (a.login.size() > TypedWidth)
        problem = QStringLiteral("the login name is longer than %1 characters").arg(TypedWidth);
    else if (a.password.isEmpty())
        problem = QStringLiteral("the password is empty");
    else if (a.password.size() > TypedWidth)
        problem = QStringLiteral("the password is longer than %1 characters").arg(TypedWidth);
    else if (a.title.size() > 40)
        problem = QStringLiteral("the title is longer than 40 characters");
    if (!problem.isEmpty()) {
        *status = error(QStringLiteral("init: ") + problem + QStringLiteral("; nothing installed"));
        return std::nullopt;
    }
    return a;
}

// Writes "tekvo-admin: message" as one line on the error stream and returns the status for the
// caller to return; the default is Failed.
int AdminTool::error(const QString& message, Status status) {
    m_err << Program << ": " << oneLine(message) << Qt::endl;
    return status;
}

bool AdminTool::validAliasName(const QString& name) {
    // A section name of the alias file: no "/" (nested groups) and no blanks.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    // An empty name fails too, since the pattern needs at least one character.
    return valid.match(name).hasMatch();
}

// Used by backup, restore and import-paradox, which take the alias as --alias rather than as the
// first argument; without the option the default name is returned.
std::optional<QString> AdminTool::aliasOption(const CommandLine& line, int* status) {
    const QString name = line.hasOption(QStringLiteral("alias"))
                             ? line.option(QStringLiteral("alias"))
                             : Alias::DefaultName;
    if (validAliasName(name))
        return name;
    *status = error(QStringLiteral("%1: not an alias name (letters, digits, _ . - only)").arg(name),
                    BadArguments);
    return std::nullopt;
}

int AdminTool::run(const QStringList& arguments) {
    QString reason;
    // A parse failure carries its reason and returns status BadArguments.
    const auto line = m_parser.parse(arguments, &reason);
    if (!line)
        return error(reason, BadArguments);
    // Help prints the usage of one command, or of all of them when no command was given; in that
    // case the alias file's place is added.
    if (line->help) {
        m_out << m_parser.usage(line->command);
        if (line->command.isEmpty())
            m_out << "The alias file is " << Alias::filePath()
                  << " (TEKVO_ALIASES names another).\n";
        m_out.flush();
        return Ok;
    }
    // These read --alias themselves and catch their own StoreErrors, so they are dispatched before
    // the positional alias check.
    if (line->command == QLatin1String("backup") || line->command == QLatin1String("restore"))
        return backupOrRestore(*line);
    if (line->command == QLatin1String("import-paradox"))
        return importParadox(*line);
    // For the remaining commands the first argument, when present, is the alias name. alias also
    // starts with NAME, so its name is checked here too.
    const QString name = line->argument(0, Alias::DefaultName);
    if (!validAliasName(name))
        return error(
            QStringLiteral("%1: not an alias name (letters, digits, _ . - only)").arg(name),
            BadArguments);
    // Any command not matched above reaches upgrade. A StoreError from these commands, including
    // one rethrown by init or setAlias, becomes one line prefixed with the alias name and status
    // Failed.
    try {
        if (line->command == QLatin1String("init"))
            return init(*line);
        if (line->command == QLatin1String("alias"))
            return alias(*line);
        if (line->command == QLatin1String("check"))
            return check(*line);
        return upgrade(*line);
    } catch (const StoreError& e) {
        return error(QStringLiteral("%1: %2").arg(name, e.message()));
    }
}

int AdminTool::init(const CommandLine& line) {
    const AliasEntry e = Alias::resolve(line.argument(0, Alias::DefaultName));
    int refused = Ok;
    // The first administrator is gathered and checked before any folder or file is made, so a
    // refusal changes nothing.
    const auto admin = firstAdministrator(line, &refused);
    if (!admin)
        return refused;
    bool createdFile = false;
    if (e.driver == AliasEntry::Driver::Sqlite) {
        QString why;
        // Makes the folder private when missing; a failure is reported with its reason and the
        // alias name.
        if (!PrivateFiles::makeFolder(e.folder, &why))
            return error(QStringLiteral("%1: %2").arg(e.name, why));
        // Recorded before connecting, so that only a database file that did not exist yet is
        // removed when installing fails.
        createdFile = !QFileInfo::exists(e.sqliteFile());
    }
    try {
        Connection c = Connection::forInstall(e);
        prepareSchema(c, e);
        // An installed store is never installed over. The return leaves the try without an
        // exception, so the existing file is kept.
        if (Installer::isInstalled(c.db())) {
            createdFile = false;
            return error(
                QStringLiteral("%1: the tables are already installed in %2; nothing changed")
                    .arg(e.name, describe(e)));
        }
        // The tables are installed first, then the administrator row goes into them; a StoreError
        // from either is caught below.
        Installer::install(c.db());
        UserStore::createFirstAdministrator(c.db(), admin->login, admin->title, admin->password);
    } catch (const StoreError&) {
        // Leave no empty database file behind for the programs to open.
        if (createdFile)
            QFile::remove(e.sqliteFile());
        // Rethrown so that run reports the message with the alias name.
        throw;
    }
    // The count is of the tables the schema defines.
    m_out << e.name << ": installed " << Schema::tables().size() << " tables in " << describe(e)
          << " with the administrator " << admin->login << Qt::endl;
    return Ok;
}

int AdminTool::alias(const CommandLine& line) {
    // With no argument, or only NAME, the entry is shown; two or more arguments set it.
    if (line.arguments.size() <= 1) {
        if (line.hasOption(QStringLiteral("schema")))
            return error(QStringLiteral("alias: --schema goes with NAME postgres ..."),
                         BadArguments);
        return showAlias(line.argument(0, Alias::DefaultName));
    }
    return setAlias(line);
}

int AdminTool::showAlias(const QString& name) {
    // Three outcomes, all status Ok: no alias file, shown with the embedded default; a file
    // without this entry; or the entry, with its port map and the file's path.
    const auto entry = Alias::read(name);
    if (!entry && !QFileInfo::exists(Alias::filePath())) {
        const AliasEntry fallback = Alias::resolve(name);
        m_out << name << ": no alias file " << Alias::filePath()
              << "; the programs use the embedded default " << describe(fallback) << Qt::endl;
        return Ok;
    }
    if (!entry) {
        // The programs use the embedded default only when there is no alias file at all.
        m_out << name << ": no entry in " << Alias::filePath();
        if (name == Alias::DefaultName)
            m_out << "; the programs will not start until it is set";
        m_out << Qt::endl;
        return Ok;
    }
    m_out << name << ": " << describe(*entry) << '\n'
          << "  com1=" << entry->com1 << " com2=" << entry->com2 << '\n'
          << "  in " << Alias::filePath() << Qt::endl;
    return Ok;
}

int AdminTool::setAlias(const CommandLine& line) {
    const QString name = line.argument(0);
    const QString driver = line.argument(1);
    // Counts NAME and the driver too, so NAME sqlite FOLDER is 3 and NAME postgres HOST PORT
    // DATABASE USER is 6.
    const int given = int(line.arguments.size());
    AliasEntry e;
    e.name = name;
    // The port map stays as it was set for this shop. An entry that cannot be used is being
    // set anew; a damaged file is left as it is (it would lose what it holds).
    try {
        if (const auto old = Alias::read(name)) {
            e.com1 = old->com1;
            e.com2 = old->com2;
        }
    } catch (const StoreError&) {
        // fileProblem() decides between the two cases named above; the rethrow reaches run's
        // catch.
        if (Alias::fileProblem())
            throw;
    }
    // Checked before the argument count, so a sqlite entry given --password-file is told about the
    // option.
    if (driver == QLatin1String("sqlite") && line.hasOption(QStringLiteral("password-file")))
        return error(QStringLiteral("alias: --password-file is for postgres entries"),
                     BadArguments);
    if (driver == QLatin1String("sqlite")) {
        if (given != 3)
            return error(QStringLiteral("alias: expected NAME sqlite FOLDER"), BadArguments);
        if (line.hasOption(QStringLiteral("schema")))
            return error(QStringLiteral("alias: --schema is for postgres entries"), BadArguments);
        if (line.argument(2).trimmed().isEmpty())
            return error(QStringLiteral("alias: the folder is empty"), BadArguments);
        e.driver = AliasEntry::Driver::Sqlite;
        // The programs start from any folder: keep the place, not the way there.
        e.folder = QFileInfo(line.argument(2)).absoluteFilePath();
    } else if (driver == QLatin1String("postgres")) {
        // Fewer than six arguments is a usage error. A seventh can only be a password, and it gets
        // the refusal that says how to give one.
        if (given < 6)
            return error(QStringLiteral("alias: expected NAME postgres HOST PORT DATABASE USER"),
                         BadArguments);
        if (given > 6)
            return error(noPasswordOnTheCommandLine(QStringLiteral("alias"),
                                                    QStringLiteral("a PASSWORD argument")),
                         BadArguments);
        bool ok = false;
        // toInt fails on text such as "abc", and the range check refuses values such as 0 or
        // 70000, so only 1 to 65535 is stored.
        const int port = line.argument(3).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return error(
                QStringLiteral("alias: %1 is not a port number (1-65535)").arg(line.argument(3)),
                BadArguments);
        e.driver = AliasEntry::Driver::Postgres;
        e.host = line.argument(2);
        e.port = port;
        e.database = line.argument(4);
        e.user = line.argument(5);
        // An absent --schema gives an empty schema, which prepareSchema takes as no schema to
        // create.
        e.schema = line.option(QStringLiteral("schema"));
        // The schema goes into SQL as a name: only a plain one is written.
        if (!e.schema.isEmpty() && !Dialect::isPlainName(e.schema))
            return error(QStringLiteral("alias: the schema \"%1\" is not a plain name (letters, "
                                        "digits and _, not starting with a digit, at most 63)")
                             .arg(e.schema),
                         BadArguments);
        // Without --password-file no password is asked for. The entry is then written without one,
        // because only com1 and com2 are carried over from the old entry.
        if (line.hasOption(QStringLiteral("password-file"))) {
            int status = Ok;
            const auto typed = password(line, &status);
            if (!typed)
                return status;
            // An empty line or empty answer is refused rather than written as a password.
            if (typed->isEmpty())
                return error(QStringLiteral("alias: the password is empty; nothing changed"));
            e.password = *typed;
        }
    } else {
        return error(
            QStringLiteral("alias: unknown driver \"%1\" (sqlite or postgres)").arg(driver),
            BadArguments);
    }
    QString why;
    // The whole entry, with its ports kept, is written under NAME; a failed write is reported with
    // its reason and status Failed.
    if (!Alias::write(e, &why))
        return error(QStringLiteral("%1: %2").arg(name, why));
    m_out << name << ": " << describe(e) << Qt::endl;
    return Ok;
}

int AdminTool::check(const CommandLine& line) {
    const AliasEntry e = Alias::resolve(line.argument(0, Alias::DefaultName));
    Connection c(e, QStringLiteral("tekvo-admin"));
    // Layout version 0 means the store has no tables yet; this is reported as a failure, with a
    // hint to run init.
    const int version = Installer::version(c.db());
    if (version == 0)
        return error(QStringLiteral("%1: no tables installed in %2 (see %3 init)")
                         .arg(e.name, describe(e), Program));
    m_out << e.name << ": " << describe(e) << ", layout version " << version << '\n';
    int missing = 0;
    // Every table the schema defines is counted. A table whose count query throws is listed as
    // missing instead of ending the command.
    for (const TableDef& t : Schema::tables()) {
        QString count;
        try {
            count = scalar(c.db(),
                           QStringLiteral("SELECT COUNT(*) FROM %1").arg(Dialect::quote(t.name)),
                           {}, "tekvo-admin check")
                        .toString();
        } catch (const StoreError&) {
            count = QStringLiteral("missing");
            ++missing;
        }
        // Names padded to 14 and counts right-aligned in 9 keep the list in columns; a longer
        // value just widens its row.
        m_out << "  " << t.name.leftJustified(14) << ' ' << count.rightJustified(9) << '\n';
    }
    m_out.flush();
    // The list is printed in full before the summary; with 2 of 30 tables missing, the line reads
    // "2 of 30 tables missing" and the status is Failed.
    if (missing > 0)
        return error(QStringLiteral("%1: %2 of %3 tables missing")
                         .arg(e.name)
                         .arg(missing)
                         .arg(Schema::tables().size()));
    return Ok;
}

// Reads the layout version before and after Installer::upgrade and prints the new one, adding the
// old one when it changed, as in "layout version 5 (was 3)". A StoreError goes to run's catch.
int AdminTool::upgrade(const CommandLine& line) {
    const AliasEntry e = Alias::resolve(line.argument(0, Alias::DefaultName));
    Connection c(e, QStringLiteral("tekvo-admin"));
    const int before = Installer::version(c.db());
    const int after = Installer::upgrade(c.db());
    m_out << e.name << ": layout version " << after;
    if (after != before)
        m_out << " (was " << before << ")";
    m_out << Qt::endl;
    return Ok;
}
