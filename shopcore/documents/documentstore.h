#pragma once

#include "documentkind.h"
#include "documentrecords.h"
#include "numberedsave.h"

#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/storeerror.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>

// Another record written with the document in the same transaction: inserted when the key is
// empty, otherwise the records matching the key are updated.
struct RecordWrite {
    QString table;
    QVariantMap values;
    QVariantMap key;
};

// How an edit of a document is saved: whether the user agreed to set a billed or paid credit
// document back to outstanding, and who did it on which day (kept in the edit's row of Cancel).
struct DocumentEditSave {
    bool billingResetAgreed = false;
    QString user;
    QString today;
};

// The documents of one kind: its header and line tables, and the edit log Cancel.
// Every save is one transaction: the header, its lines and the touched records are all
// written or none is (a failure throws StoreError and leaves the database as it was).
// On SQLite the transaction takes the write lock at once; on PostgreSQL a save is refused
// while stock is being processed (ExclusiveUse).
class DocumentStore {
public:
    DocumentStore(const QSqlDatabase& db, int kind);
    // A kind whose tables differ from the retail program's (the rental shop's purchases).
    DocumentStore(const QSqlDatabase& db, const DocumentKind& kind);
    const DocumentKind& kind() const { return m_kind; }

    // Saves a new document: asks the provider for its number, puts the number in the header
    // and in every line in place of the temporary number, sets INV_TYPE, FG_OK, FG_BILL,
    // DUE_DATE and P_BILL (FlagsAtSaving) and writes everything. Returns the number, or
    // nullopt when the provider gave none. `doc` receives the saved values (number, flags,
    // line identities) only when the save committed. A failed COMMIT throws
    // SaveOutcomeUnknown carrying the Document written: whether it is stored is then found out
    // with isStored().
    // `withNumber` writes what else belongs to the document under its new number (the payment
    // of a till sale) in the same transaction.
    using WithNumber = std::function<void(const QSqlDatabase& db, const QString& number)>;
    std::optional<QString> saveNew(Document& doc, const NumberProvider& number,
                                   const QList<RecordWrite>& touched = {},
                                   const WithNumber& withNumber = {});
    // Completes a new document inside the save's transaction, once its number and flags are
    // set: a document that follows from what is stored (a note from its sale) is made here,
    // under the write lock. Returns further records to write with it; throws StoreError to
    // refuse the save.
    using Completion = std::function<QList<RecordWrite>(Document& saved)>;
    std::optional<QString> saveNew(Document& doc, const NumberProvider& number,
                                   const Completion& complete);
    // StoreError::where() of a failed write of the new header, or of one of its lines.
    static constexpr const char* HeaderWrite = "DocumentStore::saveNew(header)";
    static constexpr const char* LineWrite = "DocumentStore::saveNew(line)";
    // The documents of the kind as NumberedSave saves them.
    static NumberedKind numbered(const DocumentKind& kind);

    // Writes a saved document again under its own number: the header (only the fields the
    // screens write), its lines (changed, added and removed ones) and one row in Cancel that
    // logs the edit. Only when the document is stored as `readAtStart` (header and every
    // line, read again here under the write lock); otherwise nothing is written and the
    // outcome says Changed or Gone. An edit that leaves the party and the amounts as they
    // were keeps FG_OK, FG_BILL, DUE_DATE and P_BILL; one that changes them sets them again
    // from the date and term, which a billed or paid credit document takes only with
    // billingResetAgreed (StoreError otherwise), the reset then logged with the edit.
    EditGuard::Result saveEdited(Document& doc, const Document& readAtStart,
                                 const DocumentEditSave& how = {},
                                 const QList<RecordWrite>& touched = {});
    // The header and lines as the edit guard compares them.
    static QVariantMap guardedValues(const Document& doc);
    // What a refused edit tells of the document as stored now.
    static QList<EditGuard::ShownValue> shownValues(const Document& stored);
    // The text kept in Cancel.CANC_NAME when an edit set a billed or paid document back.
    static QString billingResetNote(int stateBefore);

    // Whether the document a save with an unknown outcome wrote is stored: a header under its
    // number with the same customer, date, time, amounts, kind and operator, and exactly its
    // lines (their stored identities, products and quantities). Another station's document
    // that took the number meanwhile is not this one.
    bool isStored(const Document& written) const;

    std::optional<Document> load(const QString& invNo) const;
    QList<DocumentLine> linesOf(const QString& invNo) const;
    // The headers of a series (numbers beginning with the head), in number order.
    QList<DocumentHeader> headersOfSeries(const QString& head) const;

private:
    std::optional<QString> saveNewWith(Document& doc, const NumberProvider& number,
                                       const Completion& complete, const WithNumber& withNumber);
    // The header read with `lockRows` after its SELECT, then its lines.
    std::optional<Document> loadWith(const QString& invNo, const QString& lockRows) const;
    std::optional<Document> loadLocked(const QString& invNo) const;
    void writeTouched(const QList<RecordWrite>& touched) const;
    void stamp(DocumentHeader& header) const;

    QSqlDatabase m_db;
    DocumentKind m_kind;
};
