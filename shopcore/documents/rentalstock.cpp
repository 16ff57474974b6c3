#include "rentalstock.h"

#include "shopcore/foundation/sql.h"

double RentalStock(const QSqlDatabase& db, const QString& itemCode) {
    // Both sums read by their indexes: lines by (PRO_NO, STK_POST), rentals by
    // (V_CODE, STK_POST).
    static const QString sql = QStringLiteral(
        "SELECT coalesce((SELECT sum(pro_qty) FROM order_rent1"
        " WHERE pro_no = :CODE AND stk_post = 2), 0)"
        " - coalesce((SELECT sum(qty) FROM v_rent WHERE v_code = :CODE AND stk_post = 1), 0)");
    return scalar(db, sql, {{QStringLiteral("CODE"), itemCode}}, "RentalStock").toDouble();
}
