/*
 * Turns a tool's argument list into a CommandLine and formats the command definitions as help
 * text. The first argument picks the command definition. The remaining arguments are sorted into
 * plain arguments, value options and flags, and the count of plain arguments is checked last.
 * parse stops at the first problem it finds and reports it through the optional error string.
 * usage() reads the same definitions, so the help text matches what parse accepts.
 */
#include "commandline.h"

namespace {

bool isHelp(const QString& a) {
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

} // namespace

CommandLineParser::CommandLineParser(QString program, QList<CommandDef> commands)
    : m_program(std::move(program)), m_commands(std::move(commands)) {}

// Linear search where the first match wins. If two definitions share a name, only the first is
// ever used.
const CommandDef* CommandLineParser::command(const QString& name) const {
    for (const CommandDef& c : m_commands)
        if (c.name == name)
            return &c;
    return nullptr;
}

std::optional<CommandLine> CommandLineParser::parse(const QStringList& arguments,
                                                    QString* error) const {
    // The reason is stored only when the caller passed an error pointer. A null pointer still
    // yields nullopt.
    const auto fail = [&](const QString& reason) -> std::optional<CommandLine> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    CommandLine line;
    if (arguments.isEmpty())
        return fail(QStringLiteral("no command given (see %1 --help)").arg(m_program));
    const QString first = arguments.first();
    // "help push" and "--help push" both give help for "push". value(1) returns an empty string
    // when no name follows, which means general help. Any later arguments are ignored.
    if (isHelp(first) || first == QLatin1String("help")) {
        line.help = true;
        line.command = arguments.value(1);
        if (!line.command.isEmpty() && !command(line.command))
            return fail(QStringLiteral("unknown command \"%1\" (see %2 --help)")
                            .arg(line.command, m_program));
        return line;
    }
    const CommandDef* def = command(first);
    if (!def)
        return fail(QStringLiteral("unknown command \"%1\" (see %2 --help)").arg(first, m_program));
    line.command = def->name;

    bool optionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString a = arguments[i];
        // A lone "-" and every word after "--" count as plain arguments, so "-" can still be
        // passed as a name.
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            line.arguments << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (isHelp(a)) {
            line.help = true;
            continue;
        }
        // Any other single-dash word, such as "-v", is rejected.
        if (!a.startsWith(QLatin1String("--")))
            return fail(QStringLiteral("%1: unknown option %2").arg(def->name, a));
        QString name = a.mid(2);
        QString value;
        // The split happens at the first '=', so "--label=a=b" gives the name "label" and the
        // value "a=b".
        const int equals = name.indexOf(QLatin1Char('='));
        const bool inline_ = equals >= 0;
        if (inline_) {
            value = name.mid(equals + 1);
            name = name.left(equals);
        }
        // A flag matches only without '='. "--yes=1" falls through and fails unless "yes" is also
        // listed in options.
        if (!inline_ && def->flags.contains(name)) {
            if (line.options.contains(name))
                return fail(QStringLiteral("%1: option --%2 given twice").arg(def->name, name));
            line.options.insert(name, QString());
            continue;
        }
        if (!def->options.contains(name))
            return fail(QStringLiteral("%1: unknown option --%2").arg(def->name, name));
        if (!inline_) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("%1: option --%2 needs a value").arg(def->name, name));
            // The next argument is taken as the value even if it starts with a dash, so "--comment
            // --x" stores "--x".
            value = arguments[++i];
        }
        if (line.options.contains(name))
            return fail(QStringLiteral("%1: option --%2 given twice").arg(def->name, name));
        line.options.insert(name, value);
    }
    // Argument counts are not checked when help is asked for, so "cmd --help" succeeds even with
    // too few arguments.
    if (line.help)
        return line;
    // Multi-line usage forms are joined with " | " so the reason stays on one line.
    const QString usageHint =
        QStringLiteral("(usage: %1 %2 %3)")
            .arg(m_program, def->name,
                 def->usage.split(QLatin1Char('\n')).join(QStringLiteral(" | ")));
    if (line.arguments.size() < def->minArguments)
        return fail(QStringLiteral("%1: too few arguments %2").arg(def->name, usageHint));
    if (line.arguments.size() > def->maxArguments)
        return fail(QStringLiteral("%1: too many arguments %2").arg(def->name, usageHint));
    return line;
}

QString CommandLineParser::usage(const QString& only) const {
    QStringList lines;
    if (only.isEmpty())
        lines << QStringLiteral("Usage: %1 COMMAND [ARGUMENTS]").arg(m_program);
    for (const CommandDef& c : m_commands) {
        if (!only.isEmpty() && c.name != only)
            continue;
        // Trimming drops the trailing space left by an empty form. The prepend then restores the
        // indent that trimming removed.
        for (const QString& form : c.usage.split(QLatin1Char('\n')))
            lines << QStringLiteral("  %1 %2 %3")
                         .arg(m_program, c.name, form)
                         .trimmed()
                         .prepend(QStringLiteral("  "));
        lines << QStringLiteral("      ") + c.summary;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
