/*
 * Runs the rental stock adjustment in two steps on a connection held in exclusive use. open()
 * takes the connection; runSteps1() reads the items and the lines marked out and computes new
 * counts in memory; runStep2() confirms, then writes them in one write-locked transaction. The
 * state moves Idle, Processed, Finished, and each step refuses to run outside its state, so step 1
 * runs at most once and step 2 only after a step 1 that read without error.
 */
#include "rentalstockadjustment.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/foundation/usermessage.h"

namespace {

// One prepared statement run for many binds; a failure raises StoreError.
class Repeated {
public:
    // Preparing here makes a bad statement fail before any value is bound; the error names
    // runStep2, its only user.
    Repeated(const QSqlDatabase& db, const QString& sql) : m_db(db), m_query(db) {
        if (!m_query.prepare(sql))
            throw ErrorOf(m_db, m_query.lastError(), "RentalStockAdjustment::runStep2");
    }
    void run(const QVariant& first, const QVariant& second = {}) {
        m_query.bindValue(0, first);
        // An invalid second value leaves the second placeholder unbound, so a one-placeholder
        // statement is run with one argument.
        if (second.isValid())
            m_query.bindValue(1, second);
        if (!m_query.exec())
            throw ErrorOf(m_db, m_query.lastError(), "RentalStockAdjustment::runStep2");
    }

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
};

} // namespace

RentalStockAdjustment::RentalStockAdjustment(const AliasEntry& alias, Prompter& prompter)
    : m_alias(alias), m_prompter(prompter) {}

RentalStockAdjustment::~RentalStockAdjustment() {
    // The exclusive use is released before the connection it was taken on is closed.
    m_exclusive.reset();
    m_connection.reset();
}

bool RentalStockAdjustment::open() {
    try {
        m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("process_stock"));
        m_exclusive = std::make_unique<ExclusiveUse>(m_connection->db());
    } catch (const StoreError& e) {
        // Whichever part was made is dropped, so a failed open leaves no connection and m_open
        // false, and step 1 stays disabled.
        m_exclusive.reset();
        m_connection.reset();
        m_prompter.information(UserMessage(e));
        return false;
    }
    m_open = true;
    return true;
}

std::optional<double> RentalStockAdjustment::newInStock(const QString& code) const {
    const auto it = m_inStock.constFind(code);
    if (it == m_inStock.cend())
        return std::nullopt;
    return it.value();
}

void RentalStockAdjustment::runStep1() {
    if (!step1Enabled())
        return;
    // The state is Processed before the reads, so a read failure can move it straight to Finished
    // and neither step can run again.
    m_state = State::Processed;
    QHash<QString, double> stored;
    try {
        const QSqlDatabase db = m_connection->db();
        QSqlQuery items = runSql(db, QStringLiteral("SELECT v_code, v_instock FROM v_video"),
                                 "RentalStockAdjustment::runStep1");
        // Every item's stored count, keyed by code; a duplicate code keeps the last row read.
        while (items.next())
            stored.insert(textOf(items.value(0)), items.value(1).toDouble());
        // Every line whose copies count as out, lines still being entered included.
        QSqlQuery q = runSql(db,
                             QStringLiteral("SELECT auto, v_code, qty, stk_post FROM v_rent "
                                            "WHERE stk_post = 1 ORDER BY auto"),
                             "RentalStockAdjustment::runStep1");
        while (q.next())
            m_lines.append({q.value(0).toLongLong(), textOf(q.value(1)), q.value(2).toDouble(),
                            q.value(3).toDouble()});
    } catch (const StoreError& e) {
        m_lines.clear();
        m_state = State::Finished;
        m_prompter.information(UserMessage(e));
        return;
    }
    // Counts chain per item: the item's first line starts from the stored count, later lines from
    // the running result. Example: stored 10, lines of 2 and 3 give 8, then 5.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        RentalStockLine& line = m_lines[i];
        const auto item = stored.constFind(line.code);
        // A line whose item has no record only loses its mark.
        if (item != stored.cend()) {
            const auto counted = m_inStock.constFind(line.code);
            m_inStock[line.code] =
                (counted != m_inStock.cend() ? counted.value() : item.value()) - line.qty;
        }
        // The callback is optional; it is told after each line, so the last call is (total,
        // total).
        if (progress)
            progress(i + 1, m_lines.size());
    }
    // Marks are cleared only in memory, after every count is computed; the database keeps them
    // until step 2.
    for (RentalStockLine& line : m_lines)
        line.stkPost = 0;
}

bool RentalStockAdjustment::runStep2() {
    if (!step2Enabled())
        return false;
    // The question shows the number of lines step 1 read; a refusal leaves the state Processed, so
    // step 2 can be asked again.
    if (!m_prompter.askYesNo(RentalStockText::Confirm.arg(m_lines.size())))
        return false;
    try {
        const QSqlDatabase db = m_connection->db();
        // Both updates share one transaction that takes the write lock at once; any failure throws
        // before the commit.
        Transaction tx(db, Transaction::Lock::WriteLockNow);
        Repeated item(db, QStringLiteral("UPDATE v_video SET v_instock = ? WHERE v_code = ?"));
        // Only the items step 1 touched are written; every other item's count stays as stored.
        for (auto it = m_inStock.cbegin(); it != m_inStock.cend(); ++it)
            item.run(it.value(), it.key());
        Repeated line(db, QStringLiteral("UPDATE v_rent SET stk_post = 0 WHERE auto = ?"));
        for (const RentalStockLine& l : m_lines)
            line.run(l.id);
        tx.commit();
    } catch (const StoreError&) {
        m_prompter.information(RentalStockText::WriteFailed);
        // Dropped: the lines count as out again and no item changes.
        for (RentalStockLine& l : m_lines)
            l.stkPost = 1;
        // With the counts cleared, newInStock reports nullopt for every item after a failed write.
        m_inStock.clear();
        m_state = State::Finished;
        return false;
    }
    m_state = State::Finished;
    return true;
}
