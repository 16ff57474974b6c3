/*
 * Runs the two product queries that lie outside the register pattern: the five price-level
 * quantities and the list of the product search window. search() turns the mode into one LIKE
 * condition on a single field, binds the pattern as MSPR_NO, and reads either the retail table or
 * the rental table. It then sorts the rows in memory, so the order does not depend on how the
 * engine collates. Both functions go through runSql with a context name.
 */
#include "productstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaiorder.h"

#include <algorithm>

namespace ProductStore {

QList<double> priceLevelQuantities(const QSqlDatabase& db) {
    QSqlQuery q =
        runSql(db, QStringLiteral("SELECT scale1, scale2, scale3, scale4, scale5 FROM scale"),
               "ProductStore::priceLevelQuantities");
    // Starts as five zeros, so an empty scale table still yields five quantities.
    QList<double> out(5, 0.0);
    // Only the first record is read; any further records are ignored.
    if (q.next())
        for (int i = 0; i < 5; ++i)
            out[i] = q.value(i).toDouble();
    return out;
}

QList<Row> search(const QSqlDatabase& db, SearchMode mode, const QString& text, SearchSort sort,
                  ProductSource source) {
    const Dialect dialect = Dialect::of(db);
    QString field;
    // Name and Code modes use the dialect's pattern unchanged. PartOfName, PartOfCode and Group
    // wrap it in % on both sides, so the text may stand anywhere in the field.
    QString pattern = dialect.likePattern(text);
    switch (mode) {
    case SearchMode::Name:
        // coalesce turns a null name into empty text, so LIKE gives true or false for it rather
        // than null.
        field = QStringLiteral("coalesce(pro_name, '')");
        break;
    case SearchMode::PartOfName:
        field = QStringLiteral("coalesce(pro_name, '')");
        pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
        break;
    case SearchMode::Code:
        field = QStringLiteral("pro_no");
        break;
    case SearchMode::PartOfCode:
        field = QStringLiteral("pro_no");
        pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
        break;
    case SearchMode::Group:
        field = QStringLiteral("coalesce(pro_group, '')");
        pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
        break;
    // The field stays empty, so the query has no WHERE clause and no binding, and every row of the
    // table is listed.
    case SearchMode::All:
        break;
    }
    // Latin letters match without regard to case on both engines ("nb" finds "NB-001").
    const QString where = field.isEmpty()
                              ? QString()
                              : QStringLiteral("%1 LIKE %2")
                                    .arg(dialect.foldLatinCase(field),
                                         dialect.foldLatinCase(QStringLiteral(":MSPR_NO")));
    // The rental search shows the rental stock alone (PRO_TOTAL takes no part) and the rental
    // price.
    QString sql = source == ProductSource::Rental
                      ? QStringLiteral("SELECT pro_no, pro_name, pro_unit, pro_group, last_buy, "
                                       "last_sale, 0, pro_bprice, pro_rprice FROM product_rent")
                      : QStringLiteral("SELECT pro_no, pro_name, pro_unit, pro_group, last_buy, "
                                       "last_sale, pro_total, pro_bprice, pro_sprice FROM product");
    // The pattern is bound only when a WHERE clause uses it.
    QVariantMap binds;
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where;
        binds.insert(QStringLiteral("MSPR_NO"), pattern);
    }
    QList<Row> rows;
    QSqlQuery q = runSql(db, sql, binds, "ProductStore::search");
    // The values follow the SELECT order. Value 6 is the stored balance (the literal 0 for rental
    // items), value 7 the cost and value 8 the sale or rental price.
    while (q.next())
        rows << Row{textOf(q.value(0)),    textOf(q.value(1)),    textOf(q.value(2)),
                    textOf(q.value(3)),    textOf(q.value(4)),    textOf(q.value(5)),
                    q.value(6).toDouble(), q.value(7).toDouble(), q.value(8).toDouble()};
    // Sorted here rather than by the engine, whose collation depends on how its server was
    // set up: names in Thai dictionary order, codes by character, the same on every engine.
    std::sort(rows.begin(), rows.end(), [sort](const Row& a, const Row& b) {
        // In name sort, equal names fall through to the code comparison, so products with the same
        // name come out in code order.
        if (sort == SearchSort::ByName)
            if (const int c = ThaiOrder::compare(a.name, b.name); c != 0)
                return c < 0;
        // QString::compare is case-sensitive and compares UTF-16 code units, so "B1" sorts before
        // "a1".
        return QString::compare(a.code, b.code) < 0;
    });
    return rows;
}

} // namespace ProductStore
