/*
 * Converts between entry text and stored numbers. Blank text reads as a null Double, which counts
 * as a value and not a refusal, and show() returns empty text for a null.
 */
#include "numberfield.h"

namespace NumberField {

Reading read(const QString& text, NumberRange range) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {QVariant(QMetaType(QMetaType::Double)), QString()};
    const NumberReading r = ReadNumberText(t, range);
    if (r.value)
        return {QVariant(r.value->toDouble()), QString()};
    return {std::nullopt, r.refusal};
}

QString show(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return QString();
    return QuantityText(value.toDouble());
}

} // namespace NumberField
