#pragma once

#include "shopcore/foundation/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The figures of a report's chart, computed from the same rows as its grid: amounts per day
// of the period, or per month when the period is longer than two months.
struct ChartSeriesDef {
    QString name;                                       // "ยอดขาย"
    QString valueField;                                 // a Money field of the rows
    std::function<bool(const QVariantMap&)> takes = {}; // empty: every row
};

struct ChartSeries {
    QString name;
    QList<Money> values; // one per category
};

struct ReportChartData {
    bool byMonth = false;
    QStringList categories; // "05/03" per day, "03/2547" per month, in calendar order
    QList<ChartSeries> series;

    bool isEmpty() const;
};

// Days from `from` to `to` (date texts), or months when they are more than 62 days apart;
// rows whose date field falls outside are left out.
ReportChartData ChartByPeriod(const QList<QVariantMap>& rows, const QString& dateField,
                              const QList<ChartSeriesDef>& series, const QString& from,
                              const QString& to);
