/*
 * Runs the save loop for numbered documents and keeps a save whose COMMIT answer was lost in
 * m_pending across calls. run settles any pending save first, prepares the numbering, then calls
 * the workflow's write with a provider that takes the number inside the store transaction. The
 * exceptions decide between a silent retry, a message with an offer to try again, and giving up.
 * settle asks the store on a reopened connection whether the lost save was stored.
 */
#include "numberedsave.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storefaults.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/foundation/workflowsession.h"

NumberedSaveTexts NumberedSaveTexts::plain(QString saveFailed, QString tryAgain,
                                           std::function<QString(const QString&)> storedAfterAll) {
    NumberedSaveTexts t;
    t.saveFailed = std::move(saveFailed);
    t.tryAgain = std::move(tryAgain);
    t.storedAfterAll = std::move(storedAfterAll);
    return t;
}

NumberedSave::NumberedSave(WorkflowSession& session, NumberedKind kind, NumberedSaveTexts texts)
    : m_session(session), m_kind(std::move(kind)), m_texts(std::move(texts)) {}

QString NumberedSave::pendingLead() const {
    if (!m_pending)
        return {};
    // The unconfirmed text is given the lost save's number; without one, saveFailed is used.
    return m_texts.unconfirmed ? m_texts.unconfirmed(m_pending->number()) : m_texts.saveFailed;
}

QString NumberedSave::failureLead() const {
    const QString lead = pendingLead();
    return lead.isEmpty() ? m_texts.saveFailed : lead;
}

// With nothing pending, Found::Nothing is returned. If reopening or isStored throws, m_pending
// stays set. A moved-from optional is still engaged, so it is reset explicitly.
NumberedSave::Settlement NumberedSave::settle() {
    if (!m_pending)
        return {};
    m_session.reconnectIfNeeded();
    const bool stored = m_kind.isStored(m_session.db(), *m_pending);
    Settlement s{stored ? Found::Stored : Found::NotStored, std::move(m_pending)};
    m_pending.reset();
    return s;
}

// Never asks when tryAgain is empty; after a failed save it asks only when tryAgainAfterFailure is
// set.
bool NumberedSave::askAgain(bool afterFailure) const {
    if (m_texts.tryAgain.isEmpty() || (afterFailure && !m_texts.tryAgainAfterFailure))
        return false;
    return m_session.prompter().askYesNo(m_texts.tryAgain);
}

std::optional<NumberedSave::Saved> NumberedSave::run(const QueueSeries& series,
                                                     const Write& write) {
    Prompter& prompter = m_session.prompter();
    const auto tellStored = [&](const QString& number) {
        if (m_texts.storedAfterAll)
            prompter.information(m_texts.storedAfterAll(number));
    };
    // Allows one silent retry per run call after a duplicate number on the header write.
    bool clashed = false;
    for (;;) {
        DocumentNumbering numbering(series);
        QString taken;
        bool written = false;
        try {
            m_session.reconnectIfNeeded();
            // A save whose answer was lost may be stored already: never store it twice. Not
            // stored, the document is saved now as asked.
            if (m_pending) {
                Settlement s = settle();
                if (s.found == Found::Stored) {
                    const QString number = s.save->number();
                    tellStored(number);
                    return Saved{number, std::move(s.save)};
                }
            }
            if (numbering.prepare(m_session.db(), prompter))
                written = write([&numbering, &taken](const QSqlDatabase& db) {
                    const std::optional<QString> number = numbering.take(db);
                    taken = number.value_or(QString());
                    if (number)
                        StoreFaults::reach(db, StoreFaults::Point::AfterNumbering);
                    return number;
                });
        } catch (const SaveOutcomeUnknown& e) {
            // The exception itself becomes the pending save, so settle and the later messages can
            // use its number.
            m_pending = e;
            m_session.markSuspect();
            try {
                Settlement s = settle();
                if (s.found == Found::Stored) {
                    if (m_texts.tellStoredAtOnce)
                        tellStored(e.number());
                    return Saved{e.number(), std::move(s.save)};
                }
                // Found not stored, the save is already cleared by settle and is told as a plain
                // failure.
                m_session.tell(e, m_texts.saveFailed);
            } catch (const StoreError& again) {
                // The store is still unreachable, so the save stays pending and the unconfirmed
                // lead is used.
                m_session.noteError(again);
                m_session.tell(again, failureLead());
            }
            if (askAgain(true))
                continue;
            return std::nullopt;
        } catch (const StoreError& e) {
            // Only the first duplicate key on the header's own insert is retried, with a fresh
            // DocumentNumbering. A second one, or a duplicate elsewhere, falls through to the
            // failure path.
            if (!clashed && e.kind() == StoreError::Kind::DuplicateKey &&
                !m_kind.headerWrite.isEmpty() && e.where() == m_kind.headerWrite) {
                clashed = true;
                continue;
            }
            m_session.noteError(e);
            if (const auto failure = m_texts.writeFailures.constFind(e.where());
                failure != m_texts.writeFailures.cend())
                prompter.information(*failure);
            // A lost save not yet settled is what the user must hear of first.
            m_session.tell(e, failureLead());
            if (askAgain(true))
                continue;
            return std::nullopt;
        }
        // A save written now carries no settled save.
        if (written)
            return Saved{taken, std::nullopt};
        // Cancelled or refused: the numbering has told why, or tells it now that the
        // transaction is over.
        if (!numbering.refusal().isEmpty())
            prompter.information(numbering.refusal());
        // A refusal or cancellation is asked about with afterFailure false, so tryAgain alone
        // decides.
        if (!askAgain(false))
            return std::nullopt;
    }
}
