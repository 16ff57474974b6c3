#pragma once

#include "shopcore/foundation/editguard.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// The single shop record (Kelmsys): the shop's identity and the system settings. Values are
// keyed by field name; text fields read as text, OF_LOGO as the image file's bytes, the print
// offsets as numbers or null.
namespace ShopSettingsStore {

// The fields the retail settings window edits.
const QStringList& editedFields();

QVariantMap read(const QSqlDatabase& db);
// Writes the given fields into the record; StoreError with the engine's message on failure.
void write(const QSqlDatabase& db, const QVariantMap& values);
// The same for the record being edited at this station: written only when the fields given
// still hold what readAtStart (a read() of when the editing began) has (EditGuard).
EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const QVariantMap& values,
                                   const QVariantMap& readAtStart);

// The shop has not set its name yet (an empty OF_NAME, or no shop record at all).
bool nameMissing(const QSqlDatabase& db);
// Every customer's code, in code order: the bill payment references of their billing notes.
QStringList customerCodes(const QSqlDatabase& db);

// The window skin of the retail program (SKIN_BUSINESS).
QString skinSetting(const QSqlDatabase& db);
// The shop's name as its documents print it (OF_NAME), trimmed; empty until it is set.
QString shopName(const QSqlDatabase& db);

} // namespace ShopSettingsStore
