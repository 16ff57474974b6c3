#pragma once

#include "commandline.h"

#include <QTextStream>
#include <functional>
#include <optional>

struct AliasEntry;

// tekvo-admin: installs the tables into the store an alias names, shows and sets alias
// entries, lists the tables with their record counts and brings older stores up to the
// current layout. Results go to `out`; a failure is one line on `err` and a non-zero status.
class AdminTool {
public:
    enum Status { Ok = 0, Failed = 1, BadArguments = 2 };

    // `terminal` answers the questions (the standard input when it is a terminal); nullptr
    // when there is none. `standardInput` is read for "--password-file -".
    AdminTool(QTextStream& out, QTextStream& err, QTextStream* terminal = nullptr,
              QTextStream* standardInput = nullptr);
    // Switches the terminal's echo off (false) and on again around typed passwords.
    void setEchoControl(std::function<void(bool)> echo) { m_echo = std::move(echo); }

    // Runs one command line (without the program name); returns the exit status.
    int run(const QStringList& arguments);
    const CommandLineParser& parser() const { return m_parser; }

private:
    struct FirstAdministrator {
        QString login;
        QString password;
        QString title;
    };
    std::optional<FirstAdministrator> firstAdministrator(const CommandLine& line, int* status);
    std::optional<QString> ask(const QString& prompt, bool secret);
    // The password of "--password-file FILE|-", or typed twice on the terminal when there is
    // no such option (or it is "-" and the standard input is the terminal). nullopt with
    // *status set when there is none.
    std::optional<QString> password(const CommandLine& line, int* status);
    int init(const CommandLine& line);
    int alias(const CommandLine& line);
    int check(const CommandLine& line);
    int upgrade(const CommandLine& line);
    // backup FILE / restore FILE, in admintool_backup.cpp.
    int backupOrRestore(const CommandLine& line);
    static QList<CommandDef> backupCommands();
    // import-paradox FOLDER, in admintool_import.cpp.
    int importParadox(const CommandLine& line);
    static QList<CommandDef> importCommands();

    int showAlias(const QString& name);
    int setAlias(const CommandLine& line);
    int error(const QString& message, Status status = Failed);
    bool validAliasName(const QString& name);
    // The store named by "--alias ALIAS" (default tekvo30); nullopt with *status set when the
    // name is not one.
    std::optional<QString> aliasOption(const CommandLine& line, int* status);

    QTextStream& m_out;
    QTextStream& m_err;
    QTextStream* m_in;
    QTextStream* m_standardInput;
    std::function<void(bool)> m_echo;
    CommandLineParser m_parser;
};
