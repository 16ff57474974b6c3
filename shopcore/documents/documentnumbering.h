#pragma once

#include "documentnumber.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>

class Prompter;

// Gives the number of a new document from inside the save's transaction, so that reading the
// last number, writing the queue and writing the document are one unit of work (see
// DocumentNumbering::provider). It asks the user nothing. nullopt: no number, nothing saved.
using NumberProvider = std::function<std::optional<QString>(const QSqlDatabase&)>;

// A series of document numbers: the head its numbers begin with, the table (and number field)
// its documents are stored in, and the field of the single Que record that keeps its last
// number. The retail quotations (kind 6) keep no queue field.
struct QueueSeries {
    QString head;
    QString headerTable;
    QString queueField; // QUE_INV_N, QUE_INV_V, ..., QUE_SRV_V; empty: no queue field
    QString numberField = QStringLiteral("INV_NO"); // V_BILL, R_BILL, SERV_NO elsewhere
    // The first sequence of a series that starts by itself without asking (the Z reports of a
    // station); empty: asked.
    QString firstSequence = {};

    // Kinds 1 to 6 of the retail program, by their prefixes.
    static QueueSeries ofKind(int kind, const SeriesPrefixes& prefixes);
};

// Numbers a new document in two steps, shared by the till, the document-entry screen and the
// rental and repair screens, so that stations numbering the same series never clash and no
// question is ever asked while the database is locked:
//
//   DocumentNumbering numbering(series);
//   if (!numbering.prepare(db, prompter)) ...           // before the transaction; may ask
//   store.saveNew(doc, numbering.provider());           // inside it; asks nothing
//   if no number: prompter.information(numbering.refusal())
//
// The next number is one above the higher of the queue's last number and the highest number
// stored in the table, read inside the save's transaction; the queue field (if any) is set
// to it in the same transaction. On PostgreSQL the Que record is locked (FOR UPDATE) until
// the transaction ends; on SQLite the save's transaction holds the write lock from BEGIN.
// Store errors are not swallowed: they reach the caller as StoreError, like any failed save.
class DocumentNumbering {
public:
    explicit DocumentNumbering(QueueSeries series);

    const QueueSeries& series() const { return m_series; }

    // Outside any transaction: when the series has no document yet, asks for its first
    // sequence with the input box (warned about when not six digits, used as typed). False
    // when the box was cancelled (nothing said) or the typed number cannot be used (said).
    bool prepare(const QSqlDatabase& db, Prompter& prompter);

    // Inside the save's transaction: the number, written to the queue field. When another
    // station has stored the first document of the series since prepare(), the series counts
    // on from it and the typed first number is not used. nullopt when the series cannot be
    // counted on (refusal() says why) or has no document and no first number was prepared.
    std::optional<QString> take(const QSqlDatabase& db);
    // take() for DocumentStore::saveNew. The provider refers to this object.
    std::function<std::optional<QString>(const QSqlDatabase&)> provider();

    // Why take() gave no number: a Thai sentence for the user, to show once the transaction
    // has ended.
    const QString& refusal() const { return m_refusal; }

private:
    QueueSeries m_series;
    std::optional<QString> m_first;
    QString m_refusal;
};

// The highest stored number of a series (an empty text when there is none): one indexed
// look-up on the number.
QString HighestDocumentNumber(const QSqlDatabase& db, const QString& headerTable,
                              const QString& head,
                              const QString& numberField = QStringLiteral("INV_NO"));
