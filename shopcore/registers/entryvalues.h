#pragma once

#include "registerconfig.h"

#include <QVariant>
#include <optional>

// Between a field's stored value and the text of its entry.
namespace EntryValues {

// A number with two decimals or the four it is stored with (120.00, 12.50, 33.3333); the date text
// as stored; text as stored.
QString toText(const RegisterEntry& entry, const QVariant& stored);
// An empty entry stores null; a number entry a double.
QVariant toStored(const RegisterEntry& entry, const QString& text);
// A date entry with no digit typed is empty.
bool isBlankDate(const QString& text);

} // namespace EntryValues
