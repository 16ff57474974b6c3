/*
 * Converts between Gregorian dates and the Buddhist-year texts the windows use, and formats
 * amounts through the windows' number patterns.
 */
#include "reportperiod.h"

#include "shopcore/foundation/schema.h"

namespace ReportPeriod {

namespace {
constexpr int FirstYear = 2539;
constexpr int BuddhistOffset = 543;
} // namespace

QStringList YearList(const QDate& today) {
    QStringList years;
    const int last = today.year() + BuddhistOffset + 1;
    for (int y = FirstYear; y <= last; ++y)
        years << QString::number(y);
    return years;
}

QStringList MonthList() {
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return months;
}

QString MonthOf(const QDate& date) {
    return QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
}

QString YearOf(const QDate& date) {
    return QString::number(date.year() + BuddhistOffset);
}

QString SortableDate(const QString& dateText) {
    // Cuts at fixed positions, so it relies on the "dd/mm/yyyy" layout.
    return dateText.mid(6, 4) + dateText.mid(3, 2) + dateText.mid(0, 2);
}

QString SortableDateSql(const QString& column) {
    return Schema::sortableDateSql(column);
}

QString FormatAmount(Money value, const QString& pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    // For "##,###,#00.00" the point is at index 10 of 13 characters, which gives 2 decimals. The
    // integer part "##,###,#00" has two zeros, so at least two digits, and contains a comma, so
    // separators are used.
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const QString integerPart = point < 0 ? pattern : pattern.left(point);
    const int minimumDigits = int(integerPart.count(QLatin1Char('0')));
    QString text = value.format(decimals, integerPart.contains(QLatin1Char(',')));
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    qsizetype digits = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.'))
            break;
        if (c.isDigit())
            ++digits;
    }
    // With that pattern, 5 formats as "5.00", which has one integer digit, so one zero is
    // prepended to give "05.00". For −5 the sign is taken off first and put back afterwards,
    // giving "-05.00".
    if (digits < minimumDigits)
        text.prepend(QString(minimumDigits - digits, QLatin1Char('0')));
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace ReportPeriod
