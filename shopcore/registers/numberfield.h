#pragma once

#include "shopcore/foundation/thaitext.h"

#include <QString>
#include <QVariant>
#include <optional>

// Number fields of the settings records (print offsets, price-level quantities): what an entry
// may hold and how a stored number is shown in it.
namespace NumberField {

struct Reading {
    std::optional<QVariant> value; // null for an empty text
    QString refusal;               // said when there is no value
};
// An empty text is null; a number (as every number entry reads it, "1,250.50" too) within the
// range is its value; anything else is refused, naming the text or the range.
Reading read(const QString& text, NumberRange range);
QString show(const QVariant& value);

} // namespace NumberField
