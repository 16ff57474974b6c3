#pragma once

#include "shopcore/foundation/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Periods and figures as every report window shows them.
namespace ReportPeriod {

// The Buddhist years a year list offers: "2539" up to the year after today's.
QStringList YearList(const QDate& today = QDate::currentDate());
// "01" .. "12".
QStringList MonthList();
// The month ("03") and the Buddhist year ("2547") of a date.
QString MonthOf(const QDate& date);
QString YearOf(const QDate& date);

// A date text rearranged to year, month, day ("05/03/2547" -> "25470305"), so that text
// order follows the calendar; the SQL of the same for a date text column.
QString SortableDate(const QString& dateText);
QString SortableDateSql(const QString& column);

// An amount through a number pattern as the windows show it: "##,###,##0.00" (separators,
// two decimals), "##,###,#00.00" (at least two integer digits: "00.00", "05.00"),
// "######00.00". The figure is Money::shown at the pattern's decimals.
QString FormatAmount(Money value, const QString& pattern);

} // namespace ReportPeriod
