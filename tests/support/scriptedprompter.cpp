/*
 * Every question passes through next(), which records it and then takes the front of the script.
 * When the script is empty, it fails the running test and answers "cancel", so the workflow sees a
 * refusal. Each kind of box then reads its own words from that answer. Information boxes are
 * recorded but consume nothing.
 */
#include "scriptedprompter.h"

#include <gtest/gtest.h>

QString ScriptedPrompter::next(const QString& kind, const QString& text, const QString& caption) {
    m_asked.append({kind, text, caption});
    // Reached when a workflow asks more than the test scripted.
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << kind.toStdString() << ": " << text.toStdString();
        return QStringLiteral("cancel");
    }
    QString a = m_script.front();
    m_script.pop_front();
    return a;
}

// Records the text without taking an answer, so information boxes never shift the script.
void ScriptedPrompter::information(const QString& text) {
    m_asked.append({QStringLiteral("information"), text, {}});
}

bool ScriptedPrompter::askYesNo(const QString& text) {
    return askYesNoCaptioned({}, text);
}

Prompter::Answer ScriptedPrompter::askYesNoCancel(const QString& text) {
    return askYesNoCancelCaptioned({}, text);
}

// Only "yes" gives true; a scripted "no", "cancel" or typed text gives false.
bool ScriptedPrompter::askYesNoCaptioned(const QString& caption, const QString& text) {
    return next(QStringLiteral("yesno"), text, caption) == QLatin1String("yes");
}

Prompter::Answer ScriptedPrompter::askYesNoCancelCaptioned(const QString& caption,
                                                           const QString& text) {
    const QString a = next(QStringLiteral("yesnocancel"), text, caption);
    // Any other answer, "cancel" or typed text, becomes Cancel.
    if (a == QLatin1String("yes"))
        return Answer::Yes;
    if (a == QLatin1String("no"))
        return Answer::No;
    return Answer::Cancel;
}

std::optional<QString> ScriptedPrompter::input(const QString&, const QString& prompt,
                                               const QString&) {
    const QString a = next(QStringLiteral("input"), prompt);
    // The "text:" prefix pushed by type() is cut off: "text:A12" gives "A12". Any other answer
    // stands for a cancelled box.
    if (a.startsWith(QLatin1String("text:")))
        return a.mid(5);
    return std::nullopt;
}

// Holds information boxes and questions alike, in the order they were asked.
QStringList ScriptedPrompter::texts() const {
    QStringList out;
    for (const Asked& a : m_asked)
        out << a.text;
    return out;
}
