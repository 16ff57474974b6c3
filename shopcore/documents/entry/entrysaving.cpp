// The document-entry workflow: saving a new or edited document in one transaction.
#include "documententry.h"

#include "shopcore/documents/cashdrawer.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/settlement.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/vatrate.h"

void DocumentEntry::save() {
    guarded([this] {
        // Saving is refused while the screen is not editing or while the line panel is open, so a
        // half-entered line cannot be dropped from the saved document.
        if (!editing() || m_panel.open)
            return;
        if (saveDocument()) {
            backToBrowse();
            // After a successful save the screen leaves editing and shows the highest number of
            // the series.
            show(m_store->lastNumber());
        }
    });
}

// Runs its checks in order: date, typed customer discount, term, then the gathered faults. It
// stops at the first group that fails and moves focus to the field at fault. Only then does it
// build and write the document.
bool DocumentEntry::saveDocument() {
    if (!IsThaiDate(m_dateText)) {
        m_prompter.information(EntryText::BadDateAtSave);
        moveFocus(Focus::Date);
        return false;
    }
    // A customer discount typed but never entered is checked here: it is not silently taken
    // as none.
    if (const QString discount = m_customerDiscountText.trimmed(); !discount.isEmpty()) {
        const NumberReading reading = ReadNumberText(discount, NumberRange::Percent);
        if (!reading.value) {
            m_prompter.information(reading.refusal);
            moveFocus(Focus::CustomerDiscount);
            return false;
        }
    }
    if (m_termText.trimmed().isEmpty()) {
        m_prompter.information(EntryText::BadTermAtSave);
        moveFocus(Focus::Term);
        return false;
    }
    // The remaining checks are gathered so that each failing one is told in turn before focus
    // moves.
    QStringList faults;
    if (m_termText.isEmpty())
        faults << EntryText::TermEmpty;
    if (!CreditTerms().contains(m_termText))
        faults << EntryText::TermNotListed;
    if (m_partyCodeText.trimmed().isEmpty())
        faults << EntryKindTexts::of(m_kind).partyMissing;
    // Only kind 2 requires a nonzero tax rate on the header.
    if (m_kind == 2 && m_document.header.taxRate == 0)
        faults << EntryText::TaxMissing;
    if (!IsThaiDate(m_dateText))
        faults << EntryText::DateFault;
    if (!faults.isEmpty()) {
        for (const QString& fault : faults)
            m_prompter.information(fault);
        // Focus goes to the term when the first fault concerns the term, and to the party code
        // otherwise. For example, a missing party with a listed term focuses the party code.
        moveFocus(faults.first() == EntryText::TermEmpty ||
                          faults.first() == EntryText::TermNotListed
                      ? Focus::Term
                      : Focus::PartyCode);
        return false;
    }

    if (m_mode == Mode::Add) {
        // Another station may have added a rate since the window read the table: the new
        // document takes the rate of its date as the table says now.
        try {
            m_session.reconnectIfNeeded();
            m_vatRates = VatRateStore::read(m_connection->db());
        } catch (const StoreError& e) {
            m_session.noteError(e);
            m_session.tell(e, EntryText::SaveFailed);
            return false;
        }
    }
    // Totals are recomputed before they are copied into the header, so the header sums match the
    // lines as they stand now.
    recomputeTotals();
    // The save works on a copy. m_document is replaced only in finishSaved, so a failed save
    // leaves the screen's document as it was.
    Document doc = m_document;
    DocumentHeader& h = doc.header;
    h.invDate = m_dateText;
    if (m_mode == Mode::Add)
        h.taxRate = TaxRateOf(m_kind, vatPercent()); // the rate of the date it is saved under
    // The chosen party's card and birth are taken only when adding and only while its code still
    // matches the typed code. Otherwise only the code and name are set, from the typed code and
    // m_party.
    if (m_mode == Mode::Add && m_chosenParty && m_chosenParty->code == m_partyCodeText.trimmed()) {
        h.custNo = m_chosenParty->code;
        h.custName = m_chosenParty->name;
        h.custCard = m_chosenParty->card;
        h.custBirth = m_chosenParty->birth;
    } else {
        h.custNo = m_partyCodeText.trimmed();
        h.custName = m_party.name;
    }
    // An index out of range, such as -1 when none is chosen, clears the salesperson.
    if (m_staffIndex >= 0 && m_staffIndex < m_staff.size()) {
        h.saleNo = m_staff.at(m_staffIndex).code;
        h.saleName = m_staff.at(m_staffIndex).name;
    } else {
        h.saleNo.clear();
        h.saleName.clear();
    }
    h.refOrder = m_reference;
    h.custDisc = customerDiscount();
    h.custCre = m_termText;
    h.total = m_totals.net;
    h.tax = m_totals.tax;
    h.discount = m_totals.lineDiscounts;
    h.sumTotal = m_totals.amountDue;
    h.fgBill = 0;
    doc.lines = m_lines.lines();

    if (m_mode == Mode::Add) {
        // A new document gets its number inside m_save.run, which hands a NumberProvider to
        // saveNew. The callback's bool reports whether the write succeeded.
        const QueueSeries series{seriesHead(), m_series.kind.headerTable, m_series.queueField};
        const std::optional<NumberedSave::Saved> saved =
            m_save.run(series, [&](const NumberProvider& number) {
                return DocumentStore(m_connection->db(), m_series.kind)
                    .saveNew(doc, number)
                    .has_value();
            });
        if (!saved)
            return false;
        // A save whose answer was lost, found stored: the document is the one it wrote.
        if (saved->settled)
            doc = saved->settled->written<Document>();
        return finishSaved(doc);
    }
    try {
        m_session.reconnectIfNeeded();
        if (!saveEdit(doc))
            return false;
    } catch (const StoreError& e) {
        // Nothing was written: the document stays on the screen with every line.
        m_session.noteError(e);
        m_session.tell(e, m_save.failureLead());
        return false;
    }
    return finishSaved(doc);
}

// Writes an edit guarded against changes made elsewhere, and returns true only when the edit was
// written. If the document was billed or paid and the edit touches billing, the user must first
// agree to a billing reset; answering no writes nothing.
bool DocumentEntry::saveEdit(Document& doc) {
    DocumentEditSave how;
    how.user = m_state.loginName;
    how.today = ThaiDateText(today());
    if (BilledOrPaid(m_readAtStart.header) &&
        EditTouchesBilling(m_readAtStart.header, doc.header)) {
        if (!m_prompter.askYesNo(EntryText::BillingResetQuestion))
            return false;
        how.billingResetAgreed = true;
    }
    DocumentStore store(m_connection->db(), m_series.kind);
    const EditGuard::Result result = store.saveEdited(doc, m_readAtStart, how);
    if (result.outcome == EditGuard::Outcome::Written)
        return true;
    // Changed or removed at another station meanwhile: nothing was written. What is stored
    // now is shown, to be edited again from there.
    const auto stored = store.load(doc.header.invNo);
    // The screen leaves editing first, so the stored copy shown next replaces the rejected edit.
    backToBrowse();
    if (stored)
        showDocument(*stored);
    else
        show(m_store->lastNumber());
    moveFocus(Focus::PartyCode);
    m_prompter.information(
        stored ? EditGuard::changedOnSaveMessage(DocumentStore::shownValues(*stored))
               : EditGuard::goneMessage());
    return false;
}

// Makes the saved document the screen's own and opens the cash drawer once. A drawer problem is
// only told, and the save still counts as done.
bool DocumentEntry::finishSaved(const Document& doc) {
    m_document = doc;
    if (const auto problem =
            OpenDrawerOnce(DrawerPlace::DocumentEntry, m_settings.comPort, m_alias))
        m_prompter.information(*problem);
    return true;
}

// tryAgain is filled only when the series asks again on failure; otherwise it keeps its default.
NumberedSaveTexts EntrySaveTexts(const EntrySeries& series) {
    NumberedSaveTexts t;
    t.saveFailed = EntryText::SaveFailed;
    if (series.askAgainOnFailure)
        t.tryAgain = EntryText::TryAgain;
    t.unconfirmed = EntryText::Unconfirmed;
    t.storedAfterAll = EntryText::StoredAfterAll;
    return t;
}
