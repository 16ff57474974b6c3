#pragma once

#include "rentalrecords.h"
#include "rentalstock.h"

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
    std::optional<RentalCustomer> customer(const QString& code) const;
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

    // For tests of two counters: runs inside rent()'s transaction once the checks have passed,
    // before the line is written.
    static void setAfterChecks(std::function<void()> hook);

private:
    void holdItem(const QString& code) const;
    QSqlDatabase m_db;
};
