#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The value-added tax rate changes by decree on a given day, so the rate is kept as a small
// table of rates by starting day. A document takes the rate in force on its own date, and a
// stored document keeps the rate it was saved with.

struct VatRate {
    QDate from;         // first day of the rate; the zero date: in force since the beginning
    double percent = 7; // e.g. 7, 8.5, 10
    bool operator==(const VatRate&) const = default;
};
using VatRateTable = QList<VatRate>;

// What a new installation starts with: 7 % since the beginning.
inline constexpr double InitialVatPercent = 7;
VatRateTable InitialVatRates();

// The rate of the latest row starting on or before the date; the rate since the beginning
// for a zero date. A table without a row for the date (an empty one, or one whose first row
// starts later) gives the initial 7 %.
double VatRateOn(const VatRateTable& rates, const QDate& date);
// The same for a document date text (dd/mm/yyyy, Buddhist year).
double VatRateOnDateText(const VatRateTable& rates, const QString& dateText);

// The rate as printed beside the tax: "7", "8.5", "10".
QString VatRateText(double percent);

// A Thai sentence naming what is wrong with a table about to be saved, or empty: exactly one
// row since the beginning, no two rows starting on the same day, rates from 0 to 100.
QString VatRateTableProblem(const VatRateTable& rates);

// The rates table (VatRate). Errors of the engine raise StoreError.
namespace VatRateStore {
// In order of their first day, the row since the beginning first.
VatRateTable read(const QSqlDatabase& db);
// Replaces the whole table in one transaction; refuses (StoreError) a table with a problem.
void write(const QSqlDatabase& db, const VatRateTable& rates);
// The rate in force on a day, read from the store: what every kind of document that adds
// tax takes for a new document of that date.
double rateOn(const QSqlDatabase& db, const QDate& date);
double rateOnDateText(const QSqlDatabase& db, const QString& dateText);
} // namespace VatRateStore
