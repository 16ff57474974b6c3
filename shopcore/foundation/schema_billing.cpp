/*
 * Declares the billing note table PBILL, keyed by P_BILL and indexed by CUST_NO, and the
 * expression indexes the billing windows read the sales and purchases by.
 */
#include "schema.h"

// Billing notes: one record per billing key of a party and due month.
namespace Schema {

QList<TableDef> billingTables() {
    // The last empty list means a new database starts with no PBILL records.
    return {TableDef{QStringLiteral("PBILL"),
                     {text("P_BILL", 11), text("P_DATE", 10), smallInt("P_COUNT"),
                      real("P_SUMTOTAL"), text("CUST_NO", 5), text("CUST_NAME", 80),
                      text("DUE_DATE", 10), smallInt("F_MONEY"), real("M_PRICE"),
                      text("M_DATE", 10), smallInt("F_CHEQUE"), real("C_PRICE"), text("C_DATE", 10),
                      text("BANK", 40), text("BRANCH", 40), text("CHE_NO", 7), smallInt("CHE_OK")},
                     {QStringLiteral("P_BILL")},
                     {{QStringLiteral("CUST_NO")}},
                     {}}};
}

QStringList billingIndexes() {
    // An expression index is used only when a query writes the same expression, so these substr
    // expressions must match the billing SQL exactly; the due date part repeats sortableDateSql
    // written out.
    return {QStringLiteral("CREATE INDEX IF NOT EXISTS invoice_billing_due ON invoice "
                           "(fg_ok, substr(inv_no, 5, 1), (substr(due_date, 7, 4) || "
                           "substr(due_date, 4, 2) || substr(due_date, 1, 2)))"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS order0_billing_month ON order0 "
                           "(substr(p_bill, 6, 1), substr(p_bill, 2, 4))")};
}

} // namespace Schema
