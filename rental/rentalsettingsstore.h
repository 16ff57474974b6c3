#pragma once

#include "shopcore/foundation/editguard.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// The rental settings (the single v_rent_sys record) and the shop's identity in the shared shop
// record (Kelmsys), as the rental settings window edits them. Values are keyed by field name:
// texts as text, the shop logo OF_MENU as the picture file's bytes. The two sets of fields do
// not overlap, so one map holds both.
namespace RentalSettingsStore {

// The fields of Kelmsys the window edits ...
const QStringList& shopFields();
// ... and those of v_rent_sys.
const QStringList& rentalFields();

// The width of a text field the window edits, as the table it is written to declares it: the
// entries take no more than the store keeps.
int width(const QString& field);

QVariantMap read(const QSqlDatabase& db);
// Writes both records in one transaction; StoreError with the engine's message on failure,
// and nothing written then.
void write(const QSqlDatabase& db, const QVariantMap& values);
// The same, only when both records still hold `readAtStart` (what read() gave when the
// editing began), read again under the write lock; otherwise nothing is written and the
// outcome says Changed with the values stored now.
EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const QVariantMap& values,
                                   const QVariantMap& readAtStart);

// The window skin of the rental program (SKIN_RENT).
QString skinSetting(const QSqlDatabase& db);

} // namespace RentalSettingsStore
