#pragma once

#include "shopcore/documents/stockonhand.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariantMap>

// The product queries that are not the register pattern's: the price-level quantities shown
// beside the prices and the lists of the product search window.
namespace ProductStore {

// SCALE1 .. SCALE5 of the single record of scale (0 where empty).
QList<double> priceLevelQuantities(const QSqlDatabase& db);

enum class SearchMode { Name = 1, PartOfName, Code, PartOfCode, Group, All };
enum class SearchSort { ByName, ByCode };

// What the search window lists of a product.
struct Row {
    QString code;
    QString name;
    QString unit;
    QString group;
    QString lastBuy;
    QString lastSale;
    double storedBalance = 0; // PRO_TOTAL; 0 for a rental item, whose stock leaves it out
    double cost = 0;          // PRO_BPRICE
    double price = 0;         // PRO_SPRICE; of a rental item PRO_RPRICE
};

// The products (or rental items) of a search mode with the entry text, sorted.
QList<Row> search(const QSqlDatabase& db, SearchMode mode, const QString& text, SearchSort sort,
                  ProductSource source = ProductSource::Retail);

} // namespace ProductStore
