#include "schema.h"

// The till's day: how each sale was paid, the cashiers' shifts with their cash in and out, and
// the Z reports that close them.
namespace Schema {

QList<TableDef> tillTables() {
    QList<TableDef> t;
    // One row per kind of payment of a document: a sale paid in part by cash and in part by
    // transfer has two. PAY_DOC 1 is a sale, 2 a refund (its amounts are what was paid back).
    // SHIFT_ID is the shift the money went through, 0 when the document belongs to none.
    t << TableDef{
        QStringLiteral("SalePay"),
        {text("INV_NO", 11), smallInt("PAY_DOC"), smallInt("PAY_KIND"), real("PAY_AMOUNT"),
         integer("SHIFT_ID")},
        {QStringLiteral("INV_NO"), QStringLiteral("PAY_KIND")},
        {{QStringLiteral("SHIFT_ID"), QStringLiteral("PAY_DOC"), QStringLiteral("PAY_KIND")}},
        {}};
    // A cashier's shift at one station, from the opening float to its Z report (Z_NO empty
    // while it is open).
    t << TableDef{QStringLiteral("Shift"),
                  {autoInc("SHIFT_ID"), text("STATION", 4), text("OPEN_DATE", 10),
                   time("OPEN_TIME"), text("OPEN_USER", 20), real("FLOAT_AMT"), text("Z_NO", 11)},
                  {QStringLiteral("SHIFT_ID")},
                  {{QStringLiteral("STATION"), QStringLiteral("Z_NO")}},
                  {}};
    // Cash put into the drawer (a positive amount) or paid out of it (negative) during a
    // shift, with the reason.
    t << TableDef{QStringLiteral("ShiftCash"),
                  {autoInc("CASH_ID"), integer("SHIFT_ID"), text("CASH_DATE", 10),
                   time("CASH_TIME"), real("CASH_AMOUNT"), text("CASH_REASON", 60),
                   text("CASH_USER", 20)},
                  {QStringLiteral("CASH_ID")},
                  {{QStringLiteral("SHIFT_ID")}},
                  {}};
    // The figures of a shift as its Z report closed it; written once and never changed.
    QList<Field> z{text("Z_NO", 11),      integer("SHIFT_ID"),     text("STATION", 4),
                   text("Z_DATE", 10),    time("Z_TIME"),          text("Z_USER", 20),
                   text("OPEN_DATE", 10), time("OPEN_TIME"),       integer("SALE_COUNT"),
                   real("SALE_CASH"),     real("SALE_TRANSFER"),   real("SALE_CARD"),
                   real("SALE_CREDIT"),   integer("RETURN_COUNT"), real("RETURN_CASH"),
                   real("RETURN_OTHER"),  real("DISCOUNT"),        real("TAX"),
                   real("FLOAT_AMT"),     real("CASH_IN"),         real("CASH_OUT"),
                   real("EXPECTED"),      real("COUNTED"),         real("DIFFERENCE")};
    z += numberedReals(QStringLiteral("COUNT"), 1, 11);
    t << TableDef{QStringLiteral("ZReport"),
                  z,
                  {QStringLiteral("Z_NO")},
                  {{QStringLiteral("SHIFT_ID")}, {QStringLiteral("Z_DATE")}},
                  {}};
    return t;
}

} // namespace Schema
