#include "shoptexts.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/taxinvoicerules.h"

void AddShopTexts(const QSqlDatabase& db, ReportResult& result) {
    QSqlQuery q = runSql(db, QStringLiteral("SELECT of_name, of_taxid, of_branch FROM kelmsys"),
                         "AddShopTexts");
    if (q.next()) {
        result.texts.insert(QStringLiteral("shopName"), textOf(q.value(0)).trimmed());
        result.texts.insert(QStringLiteral("shopTaxId"), textOf(q.value(1)).trimmed());
        result.texts.insert(QStringLiteral("shopBranch"), BranchText(textOf(q.value(2))));
    }
}
