#pragma once

#include "retailmenu.h"

#include "shopcore/ui/programwindowworkflow.h"

// The retail main window's behaviour: the shared main-window workflow with the retail
// configuration (menu tree, level table, the edition's sales menu, the document window and
// the till kept to one each, the skin of the shop record) and the retail names of its parts.
class MainWindowWorkflow : public ProgramWindowWorkflow {
public:
    MainWindowWorkflow(ProgramState& state, Prompter& prompter);

    // The whole configuration of the retail main window for `state`'s edition.
    static MainWindowConfig config(const ProgramState& state);

    static QString programTitle();
    static QString windowTitle();
    // Shown on every close, carriage returns already turned into line breaks.
    static QString exitReminder();
    static QString documentWindowOpenMessage();

    using ProgramWindowWorkflow::isEnabled;
    bool isEnabled(RetailCommand id) const { return isEnabled(static_cast<int>(id)); }
    // The sales menu that the login enables in this edition.
    RetailCommand salesMenu() const;

    // --- document windows, one instance each
    // The document-entry window for kind 1..6: a new one (the kind is handed over through the
    // program state), the open one brought forward, or a refusal with a message.
    Open openDocumentEntry(int kind);
    Open openPos(int kind);
};
