/*
 * Matches computed rows against one "field = value" condition built from typed text. fromText
 * reads the text by the type of a sample value of the field. matches compares by that same type.
 * FilterRows keeps the matching rows in their order.
 */
#include "rowfilter.h"

#include "shopcore/foundation/money.h"

#include <QLocale>

namespace {

bool isMoney(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Money>();
}

bool isNumber(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

bool RowFilter::matches(const QVariantMap& row) const {
    const QVariant v = row.value(field);
    // A value that failed to read stays invalid and so matches no row.
    if (!value.isValid())
        return false;
    // Money equals only Money, and a number equals only one of the four numeric types, so a row
    // holding the text "5" never equals the number 5.
    if (isMoney(value))
        return isMoney(v) && v.value<Money>() == value.value<Money>();
    if (isNumber(value))
        return isNumber(v) && v.toDouble() == value.toDouble();
    return v.toString() == value.toString();
}

RowFilter RowFilter::fromText(const QString& field, const QString& label, const QString& text,
                              const QVariant& sample) {
    RowFilter f{field, {}, label};
    QString plain = text.trimmed();
    // Spaces at the ends and commas are removed, so "1,234.50" reads as 1234.5 for an amount or a
    // number sample.
    plain.remove(QLatin1Char(','));
    if (isMoney(sample)) {
        if (const auto m = Money::parse(plain))
            f.value = QVariant::fromValue(*m);
    } else if (isNumber(sample)) {
        bool ok = false;
        const double d = QLocale::c().toDouble(plain, &ok);
        if (ok)
            f.value = d;
    } else {
        // A text value keeps the text as typed, untrimmed and with its commas.
        f.value = text;
    }
    return f;
}

QString RowFilter::text() const {
    if (isMoney(value))
        return QLocale::c().toString(value.value<Money>().toDouble(), 'g',
                                     QLocale::FloatingPointShortest);
    if (isNumber(value))
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QList<QVariantMap> FilterRows(const QList<QVariantMap>& rows, const RowFilter& filter) {
    QList<QVariantMap> out;
    for (const QVariantMap& row : rows)
        if (filter.matches(row))
            out << row;
    return out;
}
