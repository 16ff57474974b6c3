/*
 * Reads what the till needs from the shop database and turns rows into till values: settings from
 * the kelmsys row plus prefixes, VAT mode, walk-in customer and scale layouts; salespeople;
 * customers; and products with their stock on hand. PosStore fixes its product table once, at
 * construction, and wraps that table and Customer in RegisterStore objects that the search-panel
 * methods move through by order. Products read through a register come back as whole rows via
 * PosProduct::fromRow. A retail look-up by code instead reads a narrow positional row and computes
 * its stock in the same query. recordPayment writes, inside one write-locked transaction.
 */
#include "posstore.h"
#include "shopcore/documents/scalecodestore.h"

#include "shopcore/documents/documentsettings.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/statement.h"
#include "shopcore/foundation/transaction.h"

namespace {

// A one-character setting read as a number, as the till has always done; what is not a
// number counts as 0.
int numberSetting(const QVariant& value) {
    // Trimming first lets a padded column such as " 2 " read as 2; empty text also gives 0.
    return textOf(value).trimmed().toInt();
}

// One product per row, in the register's order; an empty list gives an empty list.
QList<PosProduct> productsOf(const QList<QVariantMap>& rows) {
    QList<PosProduct> out;
    out.reserve(rows.size());
    for (const QVariantMap& row : rows)
        out << PosProduct::fromRow(row);
    return out;
}

} // namespace

// Reads by upper-case column names, so a missing key gives empty text or 0. The whole row is kept,
// so following() and preceding() can resume from this product's place in any order.
PosProduct PosProduct::fromRow(const QVariantMap& row) {
    PosProduct p;
    p.code = textOf(row, "PRO_NO");
    p.name = textOf(row, "PRO_NAME");
    p.unit = textOf(row, "PRO_UNIT");
    p.vatFlag = textOf(row, "F_VAT");
    p.prices = LevelPrices::of(row);
    p.cost = Money::fromDouble(row.value(QStringLiteral("PRO_BPRICE")).toDouble());
    p.storedBalance = row.value(QStringLiteral("PRO_TOTAL")).toDouble();
    p.row = row;
    return p;
}

// The rental source reads Product_Rent and every other source reads Product, so one store serves
// one product table for its lifetime; customers always come from Customer, keyed by CUST_NO and
// named by CUST_NAME.
PosStore::PosStore(const QSqlDatabase& db, ProductSource source)
    : m_db(db), m_source(source),
      m_products(db,
                 source == ProductSource::Rental ? QStringLiteral("Product_Rent")
                                                 : QStringLiteral("Product"),
                 QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME")),
      m_customers(db, QStringLiteral("Customer"), QStringLiteral("CUST_NO"),
                  QStringLiteral("CUST_NAME")) {}

PosSettings PosStore::settings() const {
    PosSettings s;
    QSqlQuery q =
        runSql(m_db, QStringLiteral("SELECT of_name, line5, view1, com_port, pp_id FROM kelmsys"),
               "PosStore::settings");
    // Only the first kelmsys row is read. With no row, the shop fields keep their defaults (empty
    // text, layout and mode 0), while the settings below are still read.
    if (q.next()) {
        s.shopName = textOf(q.value(0));
        s.slipLayout = numberSetting(q.value(1));
        s.printMode = numberSetting(q.value(2));
        s.comPort = textOf(q.value(3));
        // Trimmed, so a blank receiver id reads as empty.
        s.promptPay = textOf(q.value(4)).trimmed();
    }
    s.prefixes = ReadSeriesPrefixes(m_db);
    s.pricesIncludeVat = ReadPricesIncludeVat(m_db);
    s.walkInCustomer = ReadWalkInCustomer(m_db);
    s.scaleLayouts = ScaleCodeStore::read(m_db);
    return s;
}

void PosStore::recordPayment(const QString& number, const Payments& payments) const {
    // Payment rows and the invoice mark change in one transaction, committed only after both
    // statements have run.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    PaymentStore::replace(m_db, number, payments);
    // Only a non-zero transfer amount writes the mark; a sale paid wholly in other kinds leaves
    // id_code2 as it was, so an earlier mark is not cleared here.
    if (!PayKinds::amountOf(payments, PayKind::Transfer).isZero())
        runSql(m_db, QStringLiteral("UPDATE invoice SET id_code2 = :HOW WHERE inv_no = :NO"),
               {{QStringLiteral("HOW"), PaidByTransfer}, {QStringLiteral("NO"), number}},
               "PosStore::recordPayment");
    tx.commit();
}

PriceLevels PosStore::priceLevels() const {
    return ReadPriceLevels(m_db);
}

QList<Salesperson> PosStore::salespeople() const {
    QList<Salesperson> out;
    QSqlQuery q =
        runSql(m_db, QStringLiteral("SELECT sale_no, sale_name FROM sale ORDER BY sale_no"),
               "PosStore::salespeople");
    while (q.next())
        out << Salesperson{textOf(q.value(0)), textOf(q.value(1))};
    return out;
}

std::optional<CustomerRecord> PosStore::customerStartingWith(const QString& text) const {
    // Every code that begins with the text sorts at or after it; the first of those is the
    // nearest code, when it begins with the text at all.
    if (const auto found = m_customers.nearest(RegisterOrder::Code, text)) {
        CustomerRecord c = CustomerRecord::fromRow(*found);
        // The nearest code can sort after the text without starting with it; for example, text
        // "C01" can reach "C02" when no code begins with "C01". Such a result is dropped and the
        // case-insensitive search is tried.
        if (c.code.startsWith(text))
            return c;
    }
    // Codes are stored as typed; "c0001" finds "C0001" when no code begins with "c0001".
    if (const auto found = m_customers.findCodeIgnoringCase(text))
        return CustomerRecord::fromRow(*found);
    return std::nullopt;
}

QList<CustomerRecord> PosStore::customers() const {
    return CustomerStore::all(m_db);
}

std::optional<PosProduct> PosStore::product(const QString& code) const {
    // A rental product comes whole from the register, and its stock is computed by a second call;
    // the retail path below reads both in one statement.
    if (m_source == ProductSource::Rental) {
        const auto row = m_products.find(code);
        if (!row)
            return std::nullopt;
        PosProduct p = PosProduct::fromRow(*row);
        p.onHand = RentalOnHand(m_db, p.code);
        return p;
    }
    // The scanner's look-up, read by position: only the fields the till prices and lists, and
    // the stock on hand in the same statement (one round trip to a server, not two).
    static const QString sql = QStringLiteral(
        "SELECT pro_no, pro_name, pro_unit, f_vat, pro_bprice, pro_total, "
        "pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, coalesce(pro_total, 0)"
        " + coalesce((SELECT sum(pro_qty) FROM order1 WHERE pro_no = ? AND stk_post = 2), 0)"
        " - coalesce((SELECT sum(pro_qty) FROM invoice1 WHERE pro_no = ? AND stk_post = 1), 0)"
        " FROM product WHERE pro_no = ?");
    Statement q(m_db, sql, "PosStore::product");
    // The same code fills all three placeholders in order: the order1 subquery, the invoice1
    // subquery and the product key.
    q.bind(code).bind(code).bind(code).exec();
    if (!q.next())
        return std::nullopt;
    PosProduct p;
    // Kept as the database gave it, so row holds the same value that the name text is made from.
    const QVariant name = q.value(1);
    p.code = textOf(q.value(0));
    p.name = textOf(name);
    p.unit = textOf(q.value(2));
    p.vatFlag = textOf(q.value(3));
    p.cost = Money::fromDouble(q.value(4).toDouble());
    p.storedBalance = q.value(5).toDouble();
    // Columns 6 to 10 hold the five price levels in order: PRO_SPRICE, then PRO_SP2 to PRO_SP5.
    for (int i = 0; i < 5; ++i)
        p.prices.price[i] = Money::fromDouble(q.value(6 + i).toDouble());
    // Column 11 is the computed stock. For example, PRO_TOTAL 10, plus 4 on order1 lines with
    // stk_post 2, minus 3 on invoice1 lines with stk_post 1, gives 11; a null total or no lines
    // counts as 0.
    p.onHand = q.value(11).toDouble();
    // The keys match the register's columns, so this short row can still seed following() and
    // preceding().
    p.row = {{QStringLiteral("PRO_NO"), q.value(0)}, {QStringLiteral("PRO_NAME"), name}};
    return p;
}

// Rental stock comes from RentalOnHand; retail stock comes from StockOnHand with repair lines
// ignored.
double PosStore::onHand(const QString& code) const {
    if (m_source == ProductSource::Rental)
        return RentalOnHand(m_db, code);
    return StockOnHand(m_db, code, RepairLines::Ignored);
}

// Nothing when the register gives no first row for that order.
std::optional<PosProduct> PosStore::first(RegisterOrder order) const {
    const auto row = m_products.first(order);
    if (!row)
        return std::nullopt;
    return PosProduct::fromRow(*row);
}

// The same as nearest() with RegisterOrder::Name.
std::optional<PosProduct> PosStore::nearestName(const QString& text) const {
    const auto row = m_products.nearest(RegisterOrder::Name, text);
    if (!row)
        return std::nullopt;
    return PosProduct::fromRow(*row);
}

std::optional<PosProduct> PosStore::nearest(RegisterOrder order, const QString& text) const {
    const auto row = m_products.nearest(order, text);
    if (!row)
        return std::nullopt;
    return PosProduct::fromRow(*row);
}

// from.row is the place to move from; the register's rows are converted in the order it returns
// them.
QList<PosProduct> PosStore::following(RegisterOrder order, const PosProduct& from,
                                      int count) const {
    return productsOf(m_products.following(order, from.row, count));
}

QList<PosProduct> PosStore::preceding(RegisterOrder order, const PosProduct& from,
                                      int count) const {
    return productsOf(m_products.preceding(order, from.row, count));
}
