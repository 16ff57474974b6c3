/*
 * Holds helpers shared by the report rules: lookup and replacement of named totals, quick
 * construction of rows with a fixed set of fields, grouping of consecutive rows, and the distinct
 * name list in descending order.
 */
#include "reportrules.h"

#include <algorithm>

namespace {

// Returns the first total of that name, or a default Money when no total has it.
Money totalIn(const QList<ReportTotal>& totals, const QString& name) {
    for (const ReportTotal& t : totals)
        if (t.name == name)
            return t.value;
    return {};
}

} // namespace

Money ReportGroup::total(const QString& name) const {
    return totalIn(totals, name);
}

RowLayout::RowLayout(const QStringList& fields) {
    for (const QString& f : fields)
        m_empty.insert(f, QVariant());
    // QVariantMap keeps its keys sorted. For fields {"B","A"} the map runs A, B, so m_place
    // becomes [1,0] and the map's first entry takes the second value given.
    for (auto it = m_empty.cbegin(); it != m_empty.cend(); ++it)
        m_place << fields.indexOf(it.key());
}

QVariantMap RowLayout::row(std::initializer_list<QVariant> values) const {
    Q_ASSERT(qsizetype(values.size()) == m_place.size());
    QVariantMap r = m_empty;
    auto it = r.begin(); // its own copy of the layout from here
    for (qsizetype place : m_place) {
        it.value() = values.begin()[place];
        ++it;
    }
    return r;
}

Money ReportResult::total(const QString& name) const {
    return totalIn(totals, name);
}

// Replaces the first total of that name in place, which keeps its position. Otherwise the total is
// appended.
void ReportResult::setTotal(const QString& name, Money value) {
    for (ReportTotal& t : totals)
        if (t.name == name) {
            t.value = value;
            return;
        }
    totals.append({name, value});
}

QList<ReportGroup> GroupRows(const QList<QVariantMap>& rows, const QString& field,
                             const QStringList& sums) {
    QList<ReportGroup> groups;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariant key = rows[i].value(field);
        // Only adjacent equal keys join a group, so keys A, B, A make three groups. The rows must
        // be sorted by the field to get one group per value.
        if (groups.isEmpty() || groups.last().key != key) {
            ReportGroup g;
            g.key = key;
            g.first = i;
            for (const QString& s : sums)
                g.totals.append({s, Money()});
            groups.append(g);
        }
        ReportGroup& g = groups.last();
        ++g.count;
        for (ReportTotal& t : g.totals)
            t.value += rows[i].value(t.name).value<Money>();
    }
    return groups;
}

QStringList DistinctNamesDescending(QStringList names) {
    names.removeIf([](const QString& name) { return name.isEmpty(); });
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) > 0;
    });
    // unique removes only adjacent repeats, which the sort has already brought together.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
