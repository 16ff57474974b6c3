// A document-entry station of its own: `entry_station GO WHAT` opens the last sale of kind 1
// on the store of the alias "tekvo30" ($TEKVO_ALIASES), presses "แก้ไข" and prints "editing";
// once the file GO exists it makes its change (WHAT "line": one more line of 8850004, three at
// 10; WHAT "reference": the reference "PO-7") and saves, printing "saved NUMBER" or
// "told TEXT" for each message.
#include "stationscript.h"

#include "shopcore/documents/entry/documententry.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/programstate.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: entry_station GO line|reference\n");
        return 2;
    }
    ProgramState program;
    program.edition = QStringLiteral("Ortiga");
    program.accessLevel = 1;
    program.loginName = args[2];
    ScriptedPrompter prompter;
    DocumentEntry entry(EntryProgram::Retail, Alias::resolve(), 1, program, prompter);
    entry.setPrinter([](const EntryPrintRequest&, const QSqlDatabase&) {});
    if (!entry.activate())
        return StationScript::tell(prompter, 1);
    entry.edit();
    if (entry.mode() != DocumentEntry::Mode::Edit)
        return StationScript::tell(prompter, 1);
    return StationScript::changeAndSave(
        args[1], entry.number(), prompter,
        [&] {
            if (args[2] == QLatin1String("line")) {
                using P = DocumentEntry::LinePanel;
                entry.addLine();
                entry.typeLineCode(QStringLiteral("8850004"));
                entry.enterLineCode();
                entry.setPanelText(&P::quantity, QStringLiteral("3"));
                entry.enterQuantity();
                entry.setPanelText(&P::price, QStringLiteral("10"));
                entry.lineOk();
            } else {
                entry.setReference(QStringLiteral("PO-7"));
            }
        },
        [&] {
            entry.save();
            return !entry.editing() && prompter.texts().isEmpty();
        });
}
