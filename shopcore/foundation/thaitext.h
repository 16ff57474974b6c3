#pragma once

#include "money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Prompter;

// The Thai text, number and date routines every program carries: amounts in words, the
// ten-character Buddhist-Era date text (dd/mm/yyyy, year = Christian year + 543) in which the
// database keeps its dates, credit and warranty terms, month bounds and zero padding.
//
// The zero date is a null QDate: the routines return it for a date text they cannot read and
// turn it (or any invalid QDate) into the empty date text.

// "  /  /    ": the blank of the date entry masks, standing for no date.
inline const QString EmptyDateText = QStringLiteral("  /  /    ");

// The credit terms of CUST_CRE in the order the registers offer them: cash, N days, N months
// ("0 ด." is the end of the current month).
QStringList CreditTerms();
// The warranty terms the product registers offer, the empty text (no warranty) first.
// WarrantyEndDate also understands "15 ว." and "60 ว.".
QStringList WarrantyTerms();

// The amount in Thai words as printed between "<" and ">": groups separated by blanks, every
// amount below a million starting with a blank, zero and negative amounts "ศูนย์บาทถ้วน".
// Amounts of a thousand million baht and more are worded on in the same way
// ("หนึ่งพันล้าน บาทถ้วน", "หนึ่งล้านล้าน บาทถ้วน"). The text overload takes the amount as a
// decimal number with a point ("1234.50"; thousands commas allowed) and gives an empty text
// when it is not a number.
QString BahtText(const QString& amount);
QString BahtText(Money amount);

// dd/mm/yyyy with the Buddhist year; the empty date text for the zero date.
QString ThaiDateText(const QDate& date);
// As ThaiDateText with the Christian year (rental slips).
QString ChristianDateText(const QDate& date);

// Reads a date text. An incomplete text (not 10 characters once trimmed) or one that names
// no real day (as IsThaiDate has it) shows its message and gives the zero date.
QDate ThaiDateToDate(const QString& text, Prompter& prompter);
// True for a complete date text naming a real day of the Buddhist years 0544 to 9999 (leap
// years by the Gregorian rule on the Christian year, the Buddhist year less 543).
bool IsThaiDate(const QString& text);
// The day a complete date text names, without a message: the zero date for any other text.
QDate ThaiDateValue(const QString& text);
// What a number entry holds. Amounts and quantities stay below one thousand million either
// way (|value| < 1,000,000,000); percents run from 0 to 100. A paid amount (money received or
// paid out, a deposit held) is an amount that is not negative.
enum class NumberRange { Amount, Quantity, Percent, PaidAmount };
// A number text as an entry reads it: its value, or the Thai message that refuses it.
struct NumberReading {
    std::optional<Money> value;
    QString refusal; // empty when there is a value
};
// The one rule of every number entry. The text is a number as Money::read has it (blanks
// around, a sign, commas only between groups of three before the point, "1e3"); one that is
// not gets NotANumberMessage naming it, one outside the range of its kind the message of that
// range.
// The value keeps four decimals.
NumberReading ReadNumberText(const QString& text, NumberRange range);
// ReadNumberText showing its refusal through the prompter: the value, or nullopt once told.
std::optional<Money> NumberEntryValue(const QString& text, NumberRange range, Prompter& prompter);
// True when the text is a number within the range; otherwise shows why and gives false.
bool IsNumberText(const QString& text, Prompter& prompter, NumberRange range = NumberRange::Amount);
// True when the value lies within the range of its kind (a line amount computed from entries,
// for instance).
bool InNumberRange(Money value, NumberRange range);
// The messages of ReadNumberText: "'12a' ไม่ใช่ตัวเลขที่ถูกต้อง" names the text (trimmed).
QString NotANumberMessage(const QString& text);
QString NumberRangeMessage(NumberRange range);

// A stored figure as a number entry shows it: at least two decimals, up to the four a stored
// figure may carry (5.50, 7.00, 33.3333), without separators, so that showing a record and
// saving it again never changes a figure.
QString EntryFigureText(double value);

// A quantity or stock figure as a plain decimal number, never in exponent form, without
// separators and trailing zeros: 1000000, 2.5, -1, 0.0005.
QString QuantityText(double value);

// The due date of a document dated `documentDate` under a credit term. An empty date stays
// empty; a date that cannot be read, "สด", any term not in CreditTerms() and a term that would
// carry the date past the year 9999 leave it unchanged.
QString DueDateForTerm(const QString& documentDate, const QString& creditTerm);
// The last day on which a warranty from `startDate` still holds. An empty term, an unknown
// term, a start date that cannot be read or an end past the year 9999 give the start date
// unchanged.
QString WarrantyEndDate(const QString& startDate, const QString& warrantyTerm);

// First and last day of a month (1-12) of a Buddhist year, as date texts; the empty date
// text for a month outside 1-12.
QString MonthStartText(int month, int buddhistYear);
QString MonthEndText(int month, int buddhistYear);

// The trimmed text with leading zeros up to `width`; a blank text gives an empty text and a
// text as long as the width or longer is returned trimmed.
QString ZeroPad(const QString& text, int width);
