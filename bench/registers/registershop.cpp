/*
 * Fills an installed store with a repeatable shop for the register benchmarks: products with codes
 * and names computed from their index, then open purchase and sale lines that point at random
 * products. generateRegisterShop does all of it in one transaction. It feeds rows to BulkInsert
 * batchers, which collect bound values and send a multi-row INSERT when a batch is full or when
 * the batcher goes out of scope. productCode and productName let callers recompute the code or
 * name of product n.
 */
#include "registershop.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// productName picks from Things by n and from Kinds by n / 20, giving 160 combinations before the
// number suffix.
const QStringList Things = {"ปากกา", "ดินสอ",    "ยางลบ", "สมุด",      "กระดาษ", "แฟ้ม",   "กาว",
                            "เทป",   "ไม้บรรทัด", "คลิป",   "ถ่านไฟฉาย", "หลอดไฟ", "สายไฟ", "ปลั๊ก",
                            "น็อต",   "สกรู",     "ตะปู",   "สี",        "แปรง",   "ถุงมือ"};
const QStringList Kinds = {"แดง", "น้ำเงิน", "ดำ", "เขียว", "ใหญ่", "เล็ก", "ยาว", "สั้น"};

// Many rows per statement: one round trip for hundreds of rows on either engine.
class BulkInsert {
public:
    // head is the INSERT with its column list and without VALUES; a statement carries up to
    // columns × rowsPerStatement values.
    BulkInsert(const QSqlDatabase& db, QString head, int columns, int rowsPerStatement)
        : m_db(db), m_head(std::move(head)), m_columns(columns), m_rows(rowsPerStatement) {}
    ~BulkInsert() { flush(); }

    void add(const QVariantList& row) {
        m_values += row;
        // A batch is sent once it is exactly full: products send 12 × 400 = 4,800 values per
        // statement.
        if (m_values.size() == m_columns * m_rows)
            flush();
    }
    void flush() {
        if (m_values.isEmpty())
            return;
        // The last batch may be partial: 1,000 products give two statements of 400 rows and one of
        // 200, the last sent from the destructor.
        const int rows = int(m_values.size()) / m_columns;
        QStringList marks;
        const QString one =
            QStringLiteral("(") + QStringList(m_columns, QStringLiteral("?")).join(',') + ')';
        for (int i = 0; i < rows; ++i)
            marks << one;
        QSqlQuery q(m_db);
        if (!q.prepare(m_head + QStringLiteral(" VALUES ") + marks.join(',')))
            throw StoreError(StoreError::Kind::Engine, QStringLiteral("generateRegisterShop"),
                             q.lastError().text());
        for (const QVariant& v : std::as_const(m_values))
            q.addBindValue(v);
        if (!q.exec())
            throw StoreError(StoreError::Kind::Engine, QStringLiteral("generateRegisterShop"),
                             q.lastError().text());
        // Values are cleared only after a successful exec.
        m_values.clear();
    }

private:
    QSqlDatabase m_db;
    QString m_head;
    int m_columns;
    int m_rows;
    QVariantList m_values;
};

} // namespace

// n is zero-padded to ten digits after "885": 42 gives "8850000000042".
QString productCode(int n) {
    return QStringLiteral("885%1").arg(n, 10, 10, QLatin1Char('0'));
}

// n = 25 takes Things[5] and Kinds[(25 / 20) % 8] = Kinds[1], then appends " 25"; the number keeps
// names distinct.
QString productName(int n) {
    return QStringLiteral("%1%2 %3")
        .arg(Things[n % Things.size()], Kinds[(n / Things.size()) % Kinds.size()])
        .arg(n);
}

void generateRegisterShop(const QSqlDatabase& db, const RegisterShopSize& size) {
    // The fixed seed makes every run generate the same prices, quantities and line targets.
    QRandomGenerator random(30);
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    {
        // Each batcher sits in its own block, so its destructor flushes the remainder before the
        // commit below.
        BulkInsert products(db,
                            QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_unit, "
                                           "pro_group, pro_bprice, pro_sprice, pro_total, "
                                           "pro_rorder, pro_sp2, pro_sp3, pro_sp4, pro_sp5)"),
                            12, 400);
        for (int n = 0; n < size.products; ++n) {
            // Cost runs from 1.0 to 500.9 in steps of 0.1. The other prices are fixed multiples of
            // it.
            const double cost = 1 + random.bounded(5000) / 10.0;
            products.add({productCode(n), productName(n), QStringLiteral("ชิ้น"),
                          QStringLiteral("G%1").arg(n % 50), cost, cost * 1.3,
                          double(random.bounded(100)), 5.0, cost * 1.25, cost * 1.2, cost * 1.15,
                          cost * 1.1});
        }
    }
    {
        BulkInsert purchases(
            db, QStringLiteral("INSERT INTO order1 (inv_no, pro_no, pro_qty, stk_post)"), 4, 500);
        BulkInsert sales(
            db, QStringLiteral("INSERT INTO invoice1 (inv_no, pro_no, pro_qty, stk_post)"), 4, 500);
        for (int n = 0; n < size.openLines; ++n) {
            // bounded needs products above zero.
            const QString code = productCode(int(random.bounded(quint32(size.products))));
            // Ten lines share a document: n 0–9 give DOC1000000, n 10–19 give DOC1000001.
            const QString doc = QStringLiteral("DOC1%1").arg(n / 10, 6, 10, QLatin1Char('0'));
            const double qty = 1 + random.bounded(20);
            // Even lines become purchases with stk_post 2 and odd lines become sales with stk_post
            // 1, half each.
            if (n % 2 == 0)
                purchases.add({doc, code, qty, 2.0});
            else
                sales.add({doc, code, qty, 1.0});
        }
    }
    tx.commit();
    // A shop's PostgreSQL server analyses its tables as they fill; an SQLite store keeps the
    // statistics its programs keep as they close, which the generating connection does.
    if (Dialect::of(db).isPostgres())
        runSql(db, QStringLiteral("VACUUM ANALYZE"), "generateRegisterShop");
}
