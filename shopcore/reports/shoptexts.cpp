/*
 * Reads the first kelmsys row's name and tax ID, trimmed, into the result's texts; when there is
 * no row, neither text is set.
 */
#include "shoptexts.h"

#include "shopcore/foundation/sql.h"

void AddShopTexts(const QSqlDatabase& db, ReportResult& result) {
    QSqlQuery q =
        runSql(db, QStringLiteral("SELECT of_name, of_taxid FROM kelmsys"), "AddShopTexts");
    if (q.next()) {
        result.texts.insert(QStringLiteral("shopName"), textOf(q.value(0)).trimmed());
        result.texts.insert(QStringLiteral("shopTaxId"), textOf(q.value(1)).trimmed());
    }
}
