#include "statement.h"
#include "sql.h"
#include "storeerror.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlRecord>
#include <atomic>
#include <mutex>

struct Statement::Entry {
    QSqlQuery query;
    QStringList columns;
    bool columnsRead = false;
    bool inUse = false;
    // Read forward only on SQLite, where rows come from the file as they are read. PostgreSQL's
    // driver streams a forward-only result and gives it up when the connection runs another
    // statement meanwhile, so there the result is taken whole, and a read nested in the loop
    // over another one leaves the outer read as it was.
    explicit Entry(const QSqlDatabase& db) : query(db) {
        query.setForwardOnly(db.driverName() != QLatin1String("QPSQL"));
    }
};

namespace {

// The statements of one connection, as long as it keeps the session they were prepared in.
struct ConnectionStatements {
    const void* session = nullptr; // the engine's handle of the session
    quint64 layout = 0;
    QHash<QString, std::shared_ptr<Statement::Entry>> statements;
};

std::mutex registryMutex;
QHash<QString, std::shared_ptr<ConnectionStatements>> registry;
std::atomic<quint64> layoutGeneration{0};

const void* sessionOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Both engines give their session as a pointer (sqlite3*, PGconn*).
    return handle.isValid() ? *static_cast<const void* const*>(handle.constData()) : nullptr;
}

// The connection's statements; none while it is not open (the statement then fails as the
// engine says, prepared for that one use).
std::shared_ptr<ConnectionStatements> statementsOf(const QSqlDatabase& db) {
    if (!db.isOpen())
        return nullptr;
    const void* session = sessionOf(db);
    const quint64 layout = layoutGeneration.load(std::memory_order_relaxed);
    std::shared_ptr<ConnectionStatements> dropped;
    const std::lock_guard<std::mutex> lock(registryMutex);
    std::shared_ptr<ConnectionStatements>& own = registry[db.connectionName()];
    if (own && (own->session != session || own->layout != layout)) {
        // Opened again behind our back, or the layout changed: what was prepared is stale.
        dropped = std::move(own);
    }
    if (!own) {
        own = std::make_shared<ConnectionStatements>();
        own->session = session;
        own->layout = layout;
    }
    return own;
}

} // namespace

Statement::Statement(const QSqlDatabase& db, const QString& sql, const char* where)
    : m_db(db), m_where(where) {
    const std::shared_ptr<ConnectionStatements> cache = statementsOf(db);
    if (cache) {
        auto it = cache->statements.constFind(sql);
        if (it != cache->statements.cend() && !it.value()->inUse)
            m_entry = it.value();
    }
    if (!m_entry) {
        auto entry = std::make_shared<Entry>(db);
        if (!entry->query.prepare(sql))
            throw ErrorOf(db, entry->query.lastError(), where);
        if (cache && !cache->statements.contains(sql)) {
            // Full: start again rather than keep counts of use (the stores use far fewer).
            if (cache->statements.size() >= StatementCache::Capacity) {
                for (auto s = cache->statements.begin(); s != cache->statements.end();)
                    s = s.value()->inUse ? std::next(s) : cache->statements.erase(s);
            }
            cache->statements.insert(sql, entry);
        }
        m_entry = std::move(entry);
    }
    m_entry->inUse = true;
    m_query = &m_entry->query;
}

Statement::~Statement() {
    m_query->finish();
    m_entry->inUse = false;
}

Statement& Statement::bind(const QVariant& value) {
    m_query->bindValue(m_position++, value);
    return *this;
}

Statement& Statement::bind(const QString& name, const QVariant& value) {
    m_query->bindValue(QLatin1Char(':') + name, value);
    return *this;
}

Statement& Statement::exec() {
    m_position = 0;
    if (!m_query->exec())
        throw ErrorOf(m_db, m_query->lastError(), m_where);
    return *this;
}

const QStringList& Statement::columnNames() {
    if (!m_entry->columnsRead) {
        const QSqlRecord rec = m_query->record();
        m_entry->columns.clear();
        for (int i = 0; i < rec.count(); ++i)
            m_entry->columns << rec.fieldName(i).toUpper();
        m_entry->columnsRead = true;
    }
    return m_entry->columns;
}

QVariantMap Statement::row() {
    const QStringList& names = columnNames();
    QVariantMap out;
    for (int i = 0; i < names.size(); ++i)
        out.insert(names[i], m_query->value(i));
    return out;
}

namespace StatementCache {

void forget(const QSqlDatabase& db) {
    std::shared_ptr<ConnectionStatements> dropped;
    {
        const std::lock_guard<std::mutex> lock(registryMutex);
        dropped = registry.take(db.connectionName());
    }
    // Released here, outside the lock: PostgreSQL's statements are deallocated as they go.
}

void layoutChanged() {
    layoutGeneration.fetch_add(1, std::memory_order_relaxed);
}

int size(const QSqlDatabase& db) {
    const std::lock_guard<std::mutex> lock(registryMutex);
    const auto own = registry.value(db.connectionName());
    return own ? int(own->statements.size()) : 0;
}

} // namespace StatementCache
