#pragma once

#include "posfixture.h"

#include "shopcore/documents/entry/documententry.h"

// The till's shop with purchase prefixes BUYF and BUYV, a supplier, and a document-entry desk
// of one kind on the same fixed day, whose prints are recorded instead of previewed.
namespace EntryShop {
void seed(const QSqlDatabase& db);
}

class EntryDesk {
public:
    EntryDesk(const TestDatabase& db, int kind, int accessLevel = 1,
              EntryProgram program = EntryProgram::Retail,
              const QString& edition = QStringLiteral("Ortiga"), const AliasEntry* alias = nullptr);

    DocumentEntry& entry() { return *m_entry; }
    DocumentEntry* operator->() { return m_entry.get(); }
    ScriptedPrompter& prompter() { return m_prompter; }
    const QList<EntryPrintRequest>& printed() const { return m_printed; }

    // Add, then the party by its code and the staff member chosen with Enter (which opens
    // the line panel of the first line).
    void start(const QString& partyCode, int staff = 0);
    // A product line through the panel: its code, then quantity, price and discount as given
    // (empty: as proposed), then OK.
    void line(const QString& code, const QString& quantity = {}, const QString& price = {},
              const QString& discount = {});
    // A free-text line: Enter on the empty code, the name, then quantity and price.
    void freeText(const QString& name, const QString& quantity = {}, const QString& price = {});
    // Saves; the number shown afterwards, or nullopt when the document stayed open.
    std::optional<QString> save();

private:
    ProgramState m_program;
    ScriptedPrompter m_prompter;
    QList<EntryPrintRequest> m_printed;
    std::unique_ptr<DocumentEntry> m_entry;
};
