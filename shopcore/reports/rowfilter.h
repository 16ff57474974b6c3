#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// A condition "field = value" on rows already computed, compared by the type of the value
// (texts as texts, amounts as amounts, numbers as numbers): no SQL and no expression text is
// built from the value, so a quote or a percent sign in it is just a character.
struct RowFilter {
    QString field;
    QVariant value;
    QString label; // "รหัสสินค้า =", shown beside the value

    bool isSet() const { return !field.isEmpty(); }
    bool matches(const QVariantMap& row) const;

    // The filter of a value typed as text, read as the field's values are typed (`sample`, a
    // value of the field); a number that does not read matches no row.
    static RowFilter fromText(const QString& field, const QString& label, const QString& text,
                              const QVariant& sample);
    // The value as the condition field shows it: numbers as their shortest decimal text.
    QString text() const;
};

QList<QVariantMap> FilterRows(const QList<QVariantMap>& rows, const RowFilter& filter);
