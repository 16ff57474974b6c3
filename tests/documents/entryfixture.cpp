/*
 * Builds the entry tests' shop on top of the till's seed and drives one DocumentEntry through the
 * same calls a clerk's keys make. EntryDesk owns the program state, scripted prompter and print
 * log it hands to its entry, and fixes the entry's date. Callers use start, then line or freeText
 * for each line, then save.
 */
#include "entryfixture.h"

#include "shopcore/foundation/records.h"

#include <gtest/gtest.h>

namespace EntryShop {

void seed(const QSqlDatabase& db) {
    PosShop::seed(db);
    PosShop::setting(db, "PREFIX3", QStringLiteral("BUYF"));
    PosShop::setting(db, "PREFIX4", QStringLiteral("BUYV"));
    // Each number's fifth character becomes INV_TYPE, so BUYF3000000 gives 3; the TORD number goes
    // to Tmpord and the two purchase numbers to Order0.
    for (const char* n : {"BUYF3000000", "BUYV4000000", "TORD5000000"}) {
        const QString number = QString::fromLatin1(n);
        Records::insert(
            db,
            number.startsWith(QLatin1String("TORD")) ? QStringLiteral("Tmpord")
                                                     : QStringLiteral("Order0"),
            {{QStringLiteral("INV_NO"), number}, {QStringLiteral("INV_TYPE"), number.mid(4, 1)}},
            "EntryShop::seed");
    }
    // One supplier, S0001, with a name, an address and a credit term, for purchase documents to
    // name.
    Records::insert(db, QStringLiteral("Supply"),
                    {{QStringLiteral("CUST_NO"), QStringLiteral("S0001")},
                     {QStringLiteral("CUST_NAME"), QStringLiteral("บริษัท ส่งของ จำกัด")},
                     {QStringLiteral("CUST_ADD1"), QStringLiteral("99 ถนนพระราม 4")},
                     {QStringLiteral("CUST_CRE"), QStringLiteral("30 ว.")}},
                    "EntryShop::seed");
}

} // namespace EntryShop

EntryDesk::EntryDesk(const TestDatabase& db, int kind, int accessLevel, EntryProgram program,
                     const QString& edition, const AliasEntry* alias) {
    // Filled before the entry is built, because m_program is handed to its constructor.
    m_program.edition = edition;
    m_program.accessLevel = accessLevel;
    m_program.loginName = QStringLiteral("clerk1");
    // An explicit alias replaces the database's own. m_entry is declared after m_program,
    // m_prompter and m_printed, so it is destroyed before them.
    m_entry = std::make_unique<DocumentEntry>(program, alias ? *alias : db.alias(), kind, m_program,
                                              m_prompter);
    m_entry->setClock([] { return PosShop::Now.date(); });
    m_entry->setPrinter(
        [this](const EntryPrintRequest& request, const QSqlDatabase&) { m_printed << request; });
    EXPECT_TRUE(m_entry->activate());
}

void EntryDesk::start(const QString& partyCode, int staff) {
    m_entry->add();
    m_entry->setPartyCodeText(partyCode);
    m_entry->enterPartyCode();
    m_entry->chooseStaff(staff);
    m_entry->enterStaff();
}

void EntryDesk::line(const QString& code, const QString& quantity, const QString& price,
                     const QString& discount) {
    // Start's Enter on the staff leaves the first line's panel open, so only later lines call
    // addLine.
    if (!m_entry->panel().open)
        m_entry->addLine();
    m_entry->typeLineCode(code);
    m_entry->enterLineCode();
    using P = DocumentEntry::LinePanel;
    // Only quantity is confirmed with Enter; price and discount are just typed, and an empty
    // argument keeps the proposed value.
    if (!quantity.isEmpty()) {
        m_entry->setPanelText(&P::quantity, quantity);
        m_entry->enterQuantity();
    }
    if (!price.isEmpty())
        m_entry->setPanelText(&P::price, price);
    if (!discount.isEmpty())
        m_entry->setPanelText(&P::discount, discount);
    m_entry->lineOk();
}

void EntryDesk::freeText(const QString& name, const QString& quantity, const QString& price) {
    if (!m_entry->panel().open)
        m_entry->addLine();
    m_entry->typeLineCode(QString());
    m_entry->enterLineCode();
    m_entry->setPanelText(&DocumentEntry::LinePanel::name, name);
    m_entry->enterLineName();
    using P = DocumentEntry::LinePanel;
    if (!quantity.isEmpty())
        m_entry->setPanelText(&P::quantity, quantity);
    if (!price.isEmpty())
        m_entry->setPanelText(&P::price, price);
    m_entry->lineOk();
}

std::optional<QString> EntryDesk::save() {
    m_entry->save();
    // An entry still editing after save kept the document open, so there is no number to return.
    if (m_entry->editing())
        return std::nullopt;
    return m_entry->number();
}
