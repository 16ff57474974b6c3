/*
 * Keeps, per connection name, the faults a test attached, under one mutex, with an atomic count of
 * attached names so that of() skips the lock and the lookup while no connection carries any.
 */
#include "storefaults.h"

#include <QHash>
#include <QMutex>
#include <atomic>

namespace {

QMutex mutex;
// Equals the number of names in the map: attach counts a name only when it is new, and detach only
// when remove took one, so replacing a connection's faults leaves it unchanged.
std::atomic<int> attached{0};

QHash<QString, std::shared_ptr<StoreFaults>>& byConnection() {
    static QHash<QString, std::shared_ptr<StoreFaults>> map;
    return map;
}

} // namespace

StoreFaults* StoreFaults::of(const QSqlDatabase& db) {
    // A program's connections never carry faults: they do not wait for the lock.
    if (attached.load(std::memory_order_relaxed) == 0)
        return nullptr;
    const QMutexLocker lock(&mutex);
    // An unknown name gives an empty shared_ptr, whose get() is nullptr; the pointer stays valid
    // while the map keeps its owner.
    return byConnection().value(db.connectionName()).get();
}

void StoreFaults::reach(const QSqlDatabase& db, Point point) {
    if (StoreFaults* faults = of(db))
        faults->reached(point);
}

void StoreFaults::attach(const QString& connectionName, std::shared_ptr<StoreFaults> faults) {
    if (!faults)
        return;
    const QMutexLocker lock(&mutex);
    if (!byConnection().contains(connectionName))
        ++attached;
    byConnection().insert(connectionName, std::move(faults));
}

void StoreFaults::detach(const QString& connectionName) {
    const QMutexLocker lock(&mutex);
    if (byConnection().remove(connectionName) > 0)
        --attached;
}
