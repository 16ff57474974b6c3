#include "schema.h"
#include "vatrate.h"

// The value-added tax rates by starting day and the count of prints of each document.
namespace Schema {

QList<TableDef> taxTables() {
    QList<TableDef> t;
    // VAT_FROM null: the rate in force since the beginning, which a new installation sets at 7.
    // A row may name the decree that set it (VAT_REF) and the last day it was set for
    // (VAT_UNTIL); VAT_CHANGED is the day the row was last entered or changed.
    t << TableDef{QStringLiteral("VatRate"),
                  {date("VAT_FROM"), real("VAT_RATE"), date("VAT_CHANGED"), text("VAT_REF", 80),
                   date("VAT_UNTIL")},
                  {},
                  {},
                  {QVariantMap{{QStringLiteral("VAT_RATE"), InitialVatPercent},
                               {QStringLiteral("VAT_REF"), InitialVatReference},
                               {QStringLiteral("VAT_UNTIL"), InitialVatUntil}}}};
    // How many times each document was printed: the first print is the original, every later
    // one a copy.
    t << TableDef{QStringLiteral("DocPrint"),
                  {text("INV_NO", 11), integer("PRINTS")},
                  {QStringLiteral("INV_NO")},
                  {},
                  {}};
    // What a document showed when it was first printed: the buyer's and the seller's
    // particulars and the tax rate, so that every copy shows the invoice as it was issued
    // whatever the registers say later.
    t << TableDef{QStringLiteral("DocIssued"),
                  {text("INV_NO", 11),    text("CUST_NO", 5),     text("CUST_NAME", 100),
                   text("CUST_ADD1", 80), text("CUST_ADD2", 80),  text("CUST_ADD4", 80),
                   text("CUST_ZIP", 5),   text("CUST_TEL", 25),   text("CUST_FAX", 25),
                   text("CUST_CARD", 13), text("CUST_BRANCH", 5), text("OF_NAME", 80),
                   text("OF_ADD1", 80),   text("OF_ADD2", 80),    text("OF_ADD4", 80),
                   text("OF_ZIP", 5),     text("OF_TEL", 25),     text("OF_FAX", 25),
                   text("OF_EMAIL", 50),  text("OF_TAXID", 13),   text("OF_BRANCH", 5),
                   real("VAT_RATE")},
                  {QStringLiteral("INV_NO")},
                  {},
                  {}};
    return t;
}

} // namespace Schema
