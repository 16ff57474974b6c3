#pragma once

#include "shopcore/foundation/money.h"

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <initializer_list>
#include <optional>

// What a report's window asks of its rules: the period and the choices made.
struct ReportParameters {
    QString from; // date texts "dd/mm/yyyy" of a period, both inclusive
    QString to;
    QString month; // "01" .. "12" and "2547" of a month
    QString year;
    QMap<QString, int> choices; // index of the option chosen, by choice name
    QString pick;               // the entry chosen in the window's name list (a salesperson)

    int choice(const QString& name) const { return choices.value(name, 0); }
};

// A named total of a report (a sum over the rows, or over the rows of one group).
struct ReportTotal {
    QString name;
    Money value;
};

// A run of rows that share the value of the group field, in row order.
struct ReportGroup {
    QVariant key;
    qsizetype first = 0; // index of its first row
    qsizetype count = 0;
    QList<ReportTotal> totals;

    Money total(const QString& name) const;
};

// What the rules computed: rows of fields (amounts as Money, dates as date texts), the
// groups of the rows by `groupField` (empty: no groups), the totals, and texts for the
// printed report's headings (the shop's name, the period, ...).
struct ReportResult {
    QList<QVariantMap> rows;
    QString groupField;
    QList<ReportGroup> groups;
    QList<ReportTotal> totals;
    QVariantMap texts;

    Money total(const QString& name) const;
    void setTotal(const QString& name, Money value);
    QString text(const QString& name) const { return texts.value(name).toString(); }
};

// The rows of a report that has many, all of one set of fields: the map of the fields is laid
// out once and every row is a copy of it whose values are set in the map's own order, so that
// no field name is compared or allocated per row (a report of 100,000 rows would spend a good
// part of its time there).
class RowLayout {
public:
    explicit RowLayout(const QStringList& fields);
    // The values in the order of the fields given.
    QVariantMap row(std::initializer_list<QVariant> values) const;

private:
    QVariantMap m_empty;
    QList<qsizetype> m_place; // for each field in the map's order, its place among those given
};

// Told how far a long computation has come. `total` is 0 while the number of steps is not
// known. Returning false asks the rules to stop: compute() then returns nothing.
class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    virtual bool step(qint64 done, qint64 total) = 0;
};

// The rules of one report: computes its rows, groups and totals from the store, with no
// widget and no painter. Store failures raise StoreError. Rules hold no state of a run, so
// one object serves every run of its window.
class ReportRules {
public:
    virtual ~ReportRules() = default;
    // nullopt when the progress asked to stop (the window then keeps what it showed).
    virtual std::optional<ReportResult> compute(const QSqlDatabase& db,
                                                const ReportParameters& parameters,
                                                ReportProgress* progress) const = 0;
};

// Steps of a computation that reads rows: tells the progress every so many rows and keeps
// the answer. Rules count the rows they read through it.
class ReportSteps {
public:
    explicit ReportSteps(ReportProgress* progress, qint64 total = 0)
        : m_progress(progress), m_total(total) {}
    // One step further; false once the progress asked to stop.
    bool next() {
        ++m_done;
        if (m_progress && m_done % Every == 0 && !m_progress->step(m_done, m_total))
            m_stopped = true;
        return !m_stopped;
    }
    // Tells the progress where things stand at once (before and after a query runs).
    bool report() {
        if (m_progress && !m_stopped && !m_progress->step(m_done, m_total))
            m_stopped = true;
        return !m_stopped;
    }
    bool stopped() const { return m_stopped; }
    qint64 done() const { return m_done; }

    static constexpr qint64 Every = 2000;

private:
    ReportProgress* m_progress;
    qint64 m_total;
    qint64 m_done = 0;
    bool m_stopped = false;
};

// Groups the rows by `field` (consecutive equal values) with the sums of the Money fields
// named in `sums`, each group total named after its field.
QList<ReportGroup> GroupRows(const QList<QVariantMap>& rows, const QString& field,
                             const QStringList& sums);

// The names a report offers to pick one from: each non-empty name once, from the last in text
// order to the first, as the stores compare texts (by character codes).
QStringList DistinctNamesDescending(QStringList names);
