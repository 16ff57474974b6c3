#pragma once

#include "rentalrecords.h"
#include "rentalstock.h"

#include "shopcore/documents/numberedsave.h"

#include <QList>
#include <QSqlDatabase>
#include <functional>
#include <optional>

// What the rental counter reads and writes. All its SQL is here; engine errors raise
// StoreError and nothing here shows a message. Every write is one transaction.
class RentalStore {
public:
    explicit RentalStore(const QSqlDatabase& db) : m_db(db) {}

    RentalSettings settings() const;
    std::optional<CustomerRecord> customer(const QString& code) const;
    // The rental item of the code, Latin letters compared without case.
    std::optional<RentalItem> item(const QString& code) const;
    // FINE of the item of exactly that code; 0 when there is none.
    double fineRate(const QString& code) const;

    // The customer's lines the mode shows, in the order they were entered: being entered
    // (rent), out (return) or returned (returned).
    QList<RentalLine> lines(const QString& customer, RentalMode mode) const;
    std::optional<RentalLine> line(qint64 id) const;

    // The search pages' lists, by code or by name (names in Thai dictionary order).
    QList<CodeName> customers(bool byName) const;
    QList<CodeName> items(bool byName) const;

    // Rents: checks the quota and the stock for the line's copies and stores the line, in one
    // transaction that holds the item, so that two counters renting the last copy at once
    // are served one after the other. Nothing is stored unless the checks pass.
    RentalCheck rent(RentalLine& line);
    // Stores an edited line. Copies added to it (more copies, or another item) pass the same
    // checks as a rent, in the same kind of transaction.
    RentalCheck update(const RentalLine& line);
    void remove(qint64 id);

    // --- finishing a customer's work (its numbering, see DocumentNumbering)
    enum class FinishOutcome {
        Finished,        // numbered: `number` holds the number
        NoNumber,        // the provider gave no number; nothing changed
        NothingToFinish, // no line to finish; no number taken
        LinesChanged,    // a line is no longer as the counter showed it; nothing changed
    };
    struct Finish {
        FinishOutcome outcome = FinishOutcome::NoNumber;
        QString number;
    };
    // Numbers a rental: in one transaction the number is taken and each of the lines (the
    // customer's lines being entered, as the counter shows them) gets it with status "1".
    // Nothing is written unless every line is still the customer's and still being entered.
    Finish finishRental(const QString& customer, const QList<qint64>& lineIds,
                        const NumberProvider& provider);
    // Numbers a return: in one transaction every line the customer handed back and whose
    // return is not finished (STK_RET 2) gets the number; a status typed back to "1" becomes
    // "2"; STK_RET 0, F_OK "1".
    Finish finishReturn(const QString& customer, const NumberProvider& provider);
    // The customer's lines handed back whose return is not finished.
    int unfinishedReturns(const QString& customer) const;
    // Whether lines carry the rental (or return) number: a finish whose commit went unanswered
    // is settled by it.
    bool isNumbered(const QString& number, bool isReturn) const;
    // The rentals (or returns) as NumberedSave saves them: a failed COMMIT of a finish throws
    // SaveOutcomeUnknown with the number, settled by isNumbered().
    static NumberedKind numbered(bool isReturn);
    // A rental given up: deletes every line of the customer still being entered.
    void removeEntered(const QString& customer);

    // The reprint page's list: every rental line's two numbers and dates, in the order chosen,
    // `count` rows from `offset` on.
    QList<ReprintRow> reprintRows(ReprintOrder order, int offset, int count) const;

private:
    void holdItem(const QString& code) const;
    QSqlDatabase m_db;
};
