/*
 * Converts between a register field's stored value and the text typed in its entry, choosing by
 * the entry's kind. Blank entries become nulls that still carry a type (double or QString), and a
 * null stored value reads back as empty text.
 */
#include "entryvalues.h"

#include "shopcore/foundation/money.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"

namespace EntryValues {

// Only digits count. For example "  /  /    " is blank and "01/  /    " is not.
bool isBlankDate(const QString& text) {
    for (const QChar c : text)
        if (c.isDigit())
            return false;
    return true;
}

QString toText(const RegisterEntry& entry, const QVariant& stored) {
    // A null stored value gives empty text for every kind, before any number formatting.
    if (stored.isNull())
        return {};
    if (entry.kind == EntryKind::Number)
        return EntryFigureText(stored.toDouble());
    return textOf(stored);
}

QVariant toStored(const RegisterEntry& entry, const QString& text) {
    switch (entry.kind) {
    case EntryKind::Number:
        // When ReadNumberText yields no value, the entry stores a null double rather than zero.
        if (const auto v = ReadNumberText(text, entry.range).value)
            return v->toDouble();
        return QVariant(QMetaType::fromType<double>());
    case EntryKind::DateText:
        if (isBlankDate(text))
            return QVariant(QMetaType::fromType<QString>());
        return text;
    case EntryKind::Text:
    case EntryKind::Choice:
        break;
    }
    // Text and Choice land here. Only a truly empty text becomes null, and text made only of
    // spaces is stored as typed.
    if (text.isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return text;
}

} // namespace EntryValues
