#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The value-added tax rate changes by decree on a given day, so the rate is kept as a small
// table of rates by starting day. A document takes the rate in force on its own date, and a
// stored document keeps the rate it was saved with.

struct VatRate {
    VatRate() = default;
    VatRate(const QDate& from, double percent, const QString& reference = {},
            const QDate& until = {}, const QDate& changed = {})
        : from(from), percent(percent), reference(reference), until(until), changed(changed) {}

    QDate from;         // first day of the rate; the zero date: in force since the beginning
    double percent = 7; // e.g. 7, 8.5, 10
    QString reference;  // the decree that set it, or empty
    QDate until;        // the last day the decree set it for; the zero date: not limited
    QDate changed;      // the day the row was last entered or changed; the zero date: unknown
    // The same rate as entered; when it was entered does not count.
    bool operator==(const VatRate& o) const {
        return from == o.from && percent == o.percent && reference == o.reference &&
               until == o.until;
    }
};
using VatRateTable = QList<VatRate>;

// What a new installation starts with: 7 % since the beginning, as the reduction decree set it
// up to 30 September 2026.
inline constexpr double InitialVatPercent = 7;
inline const QString InitialVatReference = QStringLiteral("พระราชกฤษฎีกาลดอัตราภาษีมูลค่าเพิ่ม (ร้อยละ 7)");
inline const QDate InitialVatUntil = QDate(2026, 9, 30);
VatRateTable InitialVatRates();

// The rate of the latest row starting on or before the date; the rate since the beginning
// for a zero date. A table without a row for the date (an empty one, or one whose first row
// starts later) gives the initial 7 %.
double VatRateOn(const VatRateTable& rates, const QDate& date);
// The same for a document date text (dd/mm/yyyy, Buddhist year).
double VatRateOnDateText(const VatRateTable& rates, const QString& dateText);

// The rate as printed beside the tax: "7", "8.5", "10".
QString VatRateText(double percent);

// A Thai note when the newest row (the latest first day) was set for a period that ended before
// today: the shop is to check which rate applies since and enter it. Empty otherwise. The rate
// after the period is never guessed.
QString VatRateExpiryNote(const VatRateTable& rates, const QDate& today);

// A Thai sentence naming what is wrong with a table about to be saved, or empty: exactly one
// row since the beginning, no two rows starting on the same day, rates from 0 to 100.
QString VatRateTableProblem(const VatRateTable& rates);

// The rates table (VatRate). Errors of the engine raise StoreError.
namespace VatRateStore {
// In order of their first day, the row since the beginning first.
VatRateTable read(const QSqlDatabase& db);
// Replaces the whole table in one transaction; refuses (StoreError) a table with a problem. A
// row as it was stored keeps the day it was last changed; a new or changed row takes today.
void write(const QSqlDatabase& db, const VatRateTable& rates);
// The rate in force on a day, read from the store: what every kind of document that adds
// tax takes for a new document of that date.
double rateOn(const QSqlDatabase& db, const QDate& date);
double rateOnDateText(const QSqlDatabase& db, const QString& dateText);
} // namespace VatRateStore
