#include "schema.h"

// The value-added tax rates by starting day and the count of prints of each document.
namespace Schema {

QList<TableDef> taxTables() {
    QList<TableDef> t;
    // VAT_FROM null: the rate in force since the beginning, which a new installation sets at 7.
    t << TableDef{QStringLiteral("VatRate"),
                  {date("VAT_FROM"), real("VAT_RATE")},
                  {},
                  {},
                  {QVariantMap{{QStringLiteral("VAT_RATE"), 7.0}}}};
    // How many times each document was printed: the first print is the original, every later
    // one a copy.
    t << TableDef{QStringLiteral("DocPrint"),
                  {text("INV_NO", 11), integer("PRINTS")},
                  {QStringLiteral("INV_NO")},
                  {},
                  {}};
    return t;
}

} // namespace Schema
