#pragma once

#include "paykinds.h"

#include <QSqlDatabase>

// The payments of documents (SalePay): one row per kind, tied to the document by its number
// and to the shift the money went through.
namespace PaymentStore {

enum class Document { Sale = 1, Return = 2 };

// StoreError::where() of a failed write of the rows.
inline constexpr const char* Write = "PaymentStore::write";

// Writes the rows of a document inside the caller's transaction, in place of any it had.
// `shift` is the shift the money went through (0: none). Zero parts are not stored; a
// payment of nothing at all keeps one cash row of 0, so that the document still belongs to
// its shift.
void write(const QSqlDatabase& db, const QString& number, const Payments& payments,
           qint64 shift = 0, Document document = Document::Sale);
// The payment of a stored sale changed after it was saved (taken by transfer, card or in
// parts at the till): its rows are replaced inside the caller's transaction, keeping the shift
// and the document kind they had.
void replace(const QSqlDatabase& db, const QString& number, const Payments& payments);

// The rows of a document as stored, in kind order; empty when it has none.
Payments read(const QSqlDatabase& db, const QString& number);
// The rows, or for a sale stored before payments were recorded, what PayKinds::assumed says.
Payments readOrAssumed(const QSqlDatabase& db, const QString& number, Money amountDue,
                       bool cashSale);

} // namespace PaymentStore
