#pragma once

#include "documentkind.h"
#include "documentnumbering.h"
#include "documentrecords.h"
#include "documentstore.h"
#include "numberedsave.h"
#include "returnfigures.h"

#include "shopcore/foundation/paykinds.h"

#include <QSqlDatabase>
#include <QTime>
#include <optional>

// The notes that correct a sale, stored as sales of their own kinds beside it (Invoice,
// Invoice1) with negative amounts and quantities for what goes back, so that every sum over
// the sales and the stock on hand counts them as they are:
//   7  credit note of a tax invoice (kind 2), "ใบลดหนี้"
//   8  debit note of a tax invoice, "ใบเพิ่มหนี้"
//   9  refund receipt of a sale that was no tax invoice (kind 1)
namespace NoteKind {
inline constexpr int Credit = 7;
inline constexpr int Debit = 8;
inline constexpr int Refund = 9;

// The kind a note is stored under: its lines carry stock code 1 (a returned product comes
// back in through the sales' open movements); the tax is added on a tax invoice's notes.
const DocumentKind& of(int digit);
// The kind of the note that takes goods back from a sale of `saleKind` (1 or 2).
int returnOf(int saleKind);
// The series of a note kind: the prefix of the sale's kind and the note's digit (no queue field:
// the next number follows the highest stored).
QueueSeries series(int digit, const SeriesPrefixes& prefixes);
// The notes as NumberedSave saves them.
NumberedKind numbered();
} // namespace NoteKind

// What refuses a debit note, in Thai.
inline const QString DebitNotOfTaxInvoice =
    QStringLiteral("รายการขายเลขที่ %1 ไม่ใช่ใบกำกับภาษี ... ออกใบเพิ่มหนี้ได้เฉพาะใบกำกับภาษี");
inline const QString DebitNothingAdded = QStringLiteral("ยังไม่ได้ระบุจำนวนหรือมูลค่าที่เพิ่ม");

// A sale as a return finds it: the sale, what each of its lines has had back, and its value
// with every note issued on it.
struct SaleForReturn {
    Document sale;
    LineQuantities returned;
    Money valueWithNotes;

    SoldAmounts amounts() const;
    // What is left to return of a line.
    double returnable(qint64 autoId) const;
};

// A return to save: which quantities of which lines of the sale go back, why, how the money
// goes back (the refund, or on a credit sale what the customer owes less) and through which
// shift (0: none), and when and by whom.
struct ReturnRequest {
    QString saleNumber;
    LineQuantities quantities;
    QString reason;
    PayKind payBack = PayKind::Cash;
    qint64 shift = 0;
    QString date; // the note's date text
    std::optional<QTime> time;
    QString operatorName;
};

// A debit note to save: what it adds to which lines of the sale (a tax invoice), why, how the
// customer pays it (on a credit sale: owed with the sale), and when and by whom.
struct DebitRequest {
    QString saleNumber;
    DebitChanges changes;
    QString reason;
    PayKind payIn = PayKind::Cash;
    QString date; // the note's date text
    std::optional<QTime> time;
    QString operatorName;
};

// The particulars of a note beyond its header (DocNote).
struct NoteParticulars {
    QString number;
    QString saleNumber;
    QString saleDate;
    QString reason;
    Money originalValue;
    Money correctValue;
};

// What a return at the till looks a sale up by when its slip is not at hand: any of the day
// (date text), the customer (code, or a part of the name) and the amount paid; empty ones
// take no part.
struct SaleLookup {
    QString date;
    QString customer;
    std::optional<Money> amount;
    bool isEmpty() const { return date.isEmpty() && customer.isEmpty() && !amount; }
};

class ReturnStore {
public:
    explicit ReturnStore(const QSqlDatabase& db) : m_db(db) {}

    // The sale of a number (kinds 1 and 2 only), or nullopt.
    std::optional<SaleForReturn> find(const QString& saleNumber) const;

    // Saves a return as a note of the sale's kind, in one transaction: the sale is read with
    // its returns under the write lock, the quantities checked against what is left (another
    // station may have returned lines of it meanwhile: then StoreError Refused, in Thai), the
    // figures worked out from the stored amounts, and the note, its lines and its particulars
    // written with what was paid back (SalePay, a refund). `written` receives the note as saved.
    // nullopt: the provider gave no number. A lost COMMIT throws SaveOutcomeUnknown carrying the
    // Document.
    std::optional<QString> saveReturn(const ReturnRequest& request, const NumberProvider& number,
                                      Document& written);
    static constexpr const char* Where = "ReturnStore::saveReturn";

    // Saves a debit note of a tax invoice as saveReturn saves a return: the sale read again
    // under the write lock, every change checked against its lines (StoreError Refused, in
    // Thai), the figures worked out at the sale's rate as it priced, and the note, its lines
    // (positive: goods beyond those invoiced go out) and its particulars written with what the
    // customer pays (on a cash sale). Only a tax invoice (kind 2) takes a debit note.
    std::optional<QString> saveDebit(const DebitRequest& request, const NumberProvider& number,
                                     Document& written);
    // The sales (kinds 1 and 2) that match, newest first, at most `limit`.
    QList<DocumentHeader> lookUp(const SaleLookup& lookup, int limit = 200) const;

    std::optional<NoteParticulars> particulars(const QString& noteNumber) const;
    // The notes of a sale, in number order.
    QList<DocumentHeader> notesOf(const QString& saleNumber) const;

private:
    std::optional<SaleForReturn> read(const QString& saleNumber, bool locked) const;
    // Makes a note of the sale as read under the write lock: its header from the sale's, its
    // lines, and the further records to write with it.
    using NoteCompletion =
        std::function<QList<RecordWrite>(Document& note, const SaleForReturn& sale)>;
    // Saves a note of the kind `noteKind` gives for the sale's kind: the sale is found, then
    // read again under the write lock inside the save's transaction, where `complete` makes
    // the note of it.
    std::optional<QString> saveNoteOf(const QString& saleNumber, const QString& date,
                                      const std::function<int(int)>& noteKind,
                                      const NoteCompletion& complete, const NumberProvider& number,
                                      Document& written);

    QSqlDatabase m_db;
};
