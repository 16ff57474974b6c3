#pragma once

#include "documentnumbering.h"

#include "shopcore/foundation/saveoutcomeunknown.h"

#include <QHash>
#include <QSqlDatabase>
#include <functional>
#include <optional>

class WorkflowSession;

// What makes a kind of numbered document, as its store knows it.
struct NumberedKind {
    // StoreError::where() of the insert of the document's header: a duplicate key there is a
    // number another writer stored without the queue. Empty: the kind has no header of its own.
    QString headerWrite;
    // Whether a save whose COMMIT got no answer is stored, as far as the store can tell from
    // what that save wrote. Asked on a new connection.
    std::function<bool(const QSqlDatabase&, const SaveOutcomeUnknown&)> isStored;
};

// What a screen says while it saves a numbered document.
struct NumberedSaveTexts {
    QString saveFailed; // above the store's message when the save failed
    // Asked after the numbering refused or was cancelled; empty: the save just ends.
    QString tryAgain;
    bool tryAgainAfterFailure = false; // asked after a failed save too
    // Above the store's message while a save whose answer was lost cannot be checked (none:
    // saveFailed), and told when it is found stored after all (none: nothing is told).
    std::function<QString(const QString& number)> unconfirmed;
    std::function<QString(const QString& number)> storedAfterAll;
    // Whether storedAfterAll is told also when the save is found stored right after the loss,
    // not only when it is settled later.
    bool tellStoredAtOnce = true;
    // Told first when the write of that StoreError::where() failed.
    QHash<QString, QString> writeFailures;

    // A screen that says only that the save failed, asks to try again and, if given, that a
    // lost save was stored after all.
    static NumberedSaveTexts plain(QString saveFailed, QString tryAgain,
                                   std::function<QString(const QString&)> storedAfterAll = {});
};

// Saves a new numbered document so that stations numbering the same series never clash and
// nothing is stored twice:
//
//   1. a save whose answer was lost earlier is settled first: found stored, it is the result;
//   2. the first number of a series is asked before the transaction (DocumentNumbering);
//   3. the store's write runs one transaction: the number is taken inside it under the write
//      lock, then the document is written and committed;
//   4. a duplicate key on the header's number (a writer that bypassed the queue) is tried
//      once more, counting on from it; any other failure is told and nothing is retried;
//   5. a COMMIT whose answer was lost (SaveOutcomeUnknown) is settled at once on a new
//      connection; when the store cannot be reached it stays pending until the next save or
//      settle().
//
// The workflow gives the series, the kind and its texts; the write calls its store with the
// provider and returns false when the provider gave no number.
class NumberedSave {
public:
    NumberedSave(WorkflowSession& session, NumberedKind kind, NumberedSaveTexts texts);

    using Write = std::function<bool(const NumberProvider& provider)>;

    struct Saved {
        QString number;
        // The earlier save whose answer was lost, found stored: what it wrote. None when the
        // document was written now.
        std::optional<SaveOutcomeUnknown> settled;
    };
    // nullopt: nothing saved; the user was told why or gave up.
    std::optional<Saved> run(const QueueSeries& series, const Write& write);

    // A save whose answer was lost and that is not yet settled.
    const std::optional<SaveOutcomeUnknown>& pending() const { return m_pending; }
    enum class Found { Nothing, Stored, NotStored };
    struct Settlement {
        Found found = Found::Nothing;
        std::optional<SaveOutcomeUnknown> save;
    };
    // Settles the pending save on the session's connection (opened again first). Throws
    // StoreError while the store cannot be reached; the save stays pending then.
    Settlement settle();

    // The text above a store error while a save is pending (the unconfirmed sentence), else
    // empty.
    QString pendingLead() const;
    // The text above a failed save's store error: pendingLead(), else saveFailed.
    QString failureLead() const;

private:
    bool askAgain(bool afterFailure) const;

    WorkflowSession& m_session;
    NumberedKind m_kind;
    NumberedSaveTexts m_texts;
    std::optional<SaveOutcomeUnknown> m_pending;
};
