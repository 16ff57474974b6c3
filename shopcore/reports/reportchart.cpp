/*
 * Turns report rows into chart figures by cutting the period into day or month categories. Each
 * series sums one Money field of the rows that fall into each category. ChartByPeriod builds the
 * categories by walking every day of the period, so they come out in calendar order with no gaps.
 * It then adds each row's amount into the slot of its category.
 */
#include "reportchart.h"

#include <QDate>
#include <QHash>

namespace {

constexpr int DaysByDay = 62;

// Reads "dd/mm/yyyy" with a Buddhist year, so "05/03/2547" gives 5 March 2004. A text of any other
// length gives an invalid date.
QDate dateOf(const QString& text) {
    if (text.size() != 10)
        return {};
    return QDate(text.mid(6, 4).toInt() - 543, text.mid(3, 2).toInt(), text.mid(0, 2).toInt());
}

} // namespace

bool ReportChartData::isEmpty() const {
    for (const ChartSeries& s : series)
        for (const Money& v : s.values)
            if (!v.isZero())
                return false;
    return true;
}

ReportChartData ChartByPeriod(const QList<QVariantMap>& rows, const QString& dateField,
                              const QList<ChartSeriesDef>& series, const QString& from,
                              const QString& to) {
    ReportChartData out;
    const QDate first = dateOf(from);
    const QDate last = dateOf(to);
    // An unreadable or reversed period yields no categories and no series, which isEmpty reports
    // as empty.
    if (!first.isValid() || !last.isValid() || last < first)
        return out;
    // From "01/01/2547" to "31/03/2547" is 90 days, which gives three month categories, "01/2547"
    // to "03/2547". A span of exactly 62 days still goes by day.
    out.byMonth = first.daysTo(last) > DaysByDay;
    // The category of a day: its index in the list.
    QHash<QString, qsizetype> index;
    const auto key = [&](const QDate& d) {
        return out.byMonth ? QStringLiteral("%1/%2")
                                 .arg(d.month(), 2, 10, QLatin1Char('0'))
                                 .arg(d.year() + 543)
                           : QStringLiteral("%1/%2")
                                 .arg(d.day(), 2, 10, QLatin1Char('0'))
                                 .arg(d.month(), 2, 10, QLatin1Char('0'));
    };
    // The days of one month share a key when charting by month, so only the first of them adds a
    // category.
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const QString k = key(d);
        if (!index.contains(k)) {
            index.insert(k, out.categories.size());
            out.categories << k;
        }
    }
    for (const ChartSeriesDef& seriesDef : series)
        out.series.append({seriesDef.name, QList<Money>(out.categories.size())});
    for (const QVariantMap& row : rows) {
        const QDate d = dateOf(row.value(dateField).toString());
        // Rows with an unreadable date are dropped along with those outside the period.
        if (!d.isValid() || d < first || d > last)
            continue;
        const qsizetype at = index.value(key(d));
        for (qsizetype s = 0; s < series.size(); ++s)
            if (!series[s].takes || series[s].takes(row))
                out.series[s].values[at] += row.value(series[s].valueField).value<Money>();
    }
    return out;
}
