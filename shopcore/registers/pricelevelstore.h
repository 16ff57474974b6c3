#pragma once

#include "shopcore/foundation/editguard.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariant>

// The price levels (scale): from which quantity each of the five selling prices applies.
namespace PriceLevelStore {

constexpr int Levels = 5;

// SCALE1..SCALE5 of the single record; null where nothing is stored.
QList<QVariant> read(const QSqlDatabase& db);
// Writes the five quantities; StoreError with the engine's message on failure.
void write(const QSqlDatabase& db, const QList<double>& quantities);

struct GuardedWrite {
    EditGuard::Outcome outcome;
    QList<QVariant> stored; // the levels as stored when the save looked
};
// The same for levels being edited at this station: written only when the stored levels are
// still readAtStart (a read() of when the editing began) (EditGuard).
GuardedWrite writeIfUnchanged(const QSqlDatabase& db, const QList<double>& quantities,
                              const QList<QVariant>& readAtStart);

} // namespace PriceLevelStore
