#include "schema.h"

// The trading documents: one header layout and one line layout, kept in four pairs of tables
// (sales, purchases, purchase orders, quotations), and the log of cancelled documents.
namespace Schema {

QList<Field> documentHeaderFields() {
    return {text("INV_NO", 11), text("RET_NO", 11), text("REF_BILL", 11), text("P_BILL", 11),
            text("INV_TYPE", 1), text("INV_DATE", 10), time("INV_TIME"), text("WARN_DATE", 10),
            text("RET_DATE", 10), text("CUST_NO", 5), text("CUST_NAME", 100), text("CUST_CARD", 13),
            text("CUST_BIRTH", 10), text("SALE_NO", 13), text("SALE_NAME", 50),
            text("REF_ORDER", 20), real("TAX_RATE"), real("TOTAL"), real("TAX"), real("SUM_TOTAL"),
            text("DUE_DATE", 10), text("GET_BILL", 10), smallInt("FG_BILL"), text("GET_MONEY", 10),
            smallInt("FG_MONEY"), text("MONEY_OK", 10), smallInt("FG_OK"), text("CUST_CRE", 6),
            real("CUST_DISC"), real("EARN"), real("DISCOUNT"), text("ID_CODE1", 20),
            text("ID_CODE2", 20), text("ID_CODE3", 20), text("ID_CODE4", 20), text("FP", 1),
            text("FG_END", 1), text("FG_BYE", 1),
            // "1": the line prices include the tax (TOTAL is then what is due less its tax).
            text("VAT_INCL", 1)};
}

QList<Field> documentLineFields() {
    return {autoInc("AUTO"),     text("INV_NO", 11),  text("PRO_NO", 15),    text("PRO_NAME", 50),
            text("ATTRIB", 40),  text("ATTRIB2", 40), real("PRO_QTY"),       text("PRO_UNIT", 10),
            real("UNIT_PRICE"),  real("EARN"),        text("WARN_DATE", 10), real("DISCOUNT"),
            text("V_STATUS", 1), real("PRICE"),       real("S_PRICE"),       smallInt("FG_BILL"),
            text("P_BILL", 11),  real("STK_POST")};
}

QList<TableDef> documentPair(const QString& header, const QString& lines) {
    const QString invNo = QStringLiteral("INV_NO");
    // Billing groups the headers by P_BILL; lines are read per document and, for the stock
    // on hand, per product and posting code.
    return {TableDef{header,
                     documentHeaderFields(),
                     {invNo},
                     {{QStringLiteral("CUST_NO")},
                      {QStringLiteral("CUST_NAME")},
                      {QStringLiteral("CUST_CARD")},
                      {QStringLiteral("P_BILL")}},
                     {}},
            TableDef{
                lines,
                documentLineFields(),
                {QStringLiteral("AUTO")},
                // The quantity rides in the index so that the open-movement sums of
                // the stock on hand are read from the index alone.
                {{invNo},
                 {QStringLiteral("PRO_NO"), QStringLiteral("STK_POST"), QStringLiteral("PRO_QTY")}},
                {}}};
}

QList<TableDef> documentTables() {
    QList<TableDef> t;
    t += documentPair(QStringLiteral("Invoice"), QStringLiteral("Invoice1"));
    // Credit and debit notes are sales of their own kinds: the header names the sale it
    // corrects in REF_BILL, a returned line the sale's line in REF_AUTO.
    t[0].indexes << QStringList{QStringLiteral("REF_BILL")};
    t[1].fields << integer("REF_AUTO");
    t[1].indexes << QStringList{QStringLiteral("REF_AUTO")};
    t += documentPair(QStringLiteral("Order0"), QStringLiteral("Order1"));
    t += documentPair(QStringLiteral("Tmpord"), QStringLiteral("Tmpord1"));
    t += documentPair(QStringLiteral("Quotation"), QStringLiteral("Quotation1"));

    // The layouts of the EAN-13 codes that scales print, beginning with 2: the digits they
    // begin with, the digits of the item code that follow, whether the rest (up to the check
    // digit) is a price or a weight ("1" price in baht, "2" weight in kilograms) and its
    // decimals.
    t << TableDef{
        QStringLiteral("ScaleCode"),
        {text("SC_PREFIX", 3), smallInt("SC_ITEM"), text("SC_KIND", 1), smallInt("SC_DEC")},
        {QStringLiteral("SC_PREFIX")},
        {},
        {}};

    // What a note says beyond the header: the sale it corrects with its date, why, the sale's
    // value before the note and the value it should have. How a refund was paid back is in
    // SalePay, as a refund.
    t << TableDef{QStringLiteral("DocNote"),
                  {text("INV_NO", 11), text("REF_NO", 11), text("REF_DATE", 10),
                   text("REASON", 100), real("ORIG_VALUE"), real("RIGHT_VALUE")},
                  {QStringLiteral("INV_NO")},
                  {{QStringLiteral("REF_NO")}},
                  {}};

    // A document may be cancelled more than once over its life: no unique key.
    t << TableDef{QStringLiteral("Cancel"),
                  {text("CANC_NO", 11), text("CANC_DATE", 10), text("INV_NO", 11),
                   text("INV_DATE", 10), text("CANC_CODE", 10), text("CANC_NAME", 40)},
                  {},
                  {{QStringLiteral("CANC_NO")}},
                  {}};
    return t;
}

namespace {

// One index of the same columns on the sale lines and on the purchase lines.
QStringList onSaleAndPurchaseLines(const QString& suffix, const QString& columns) {
    QStringList out;
    for (const char* table : {"invoice1", "order1"})
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS %1_%2 ON %1 (%3)")
                   .arg(QString::fromLatin1(table), suffix, columns);
    return out;
}

} // namespace

QStringList lineSumIndexes() {
    return onSaleAndPurchaseLines(
        QStringLiteral("sums"),
        QStringLiteral("pro_no, pro_name, stk_post, inv_no, pro_qty, price"));
}

QStringList documentDateIndexes() {
    return {dateIndex(QStringLiteral("invoice_day"), QStringLiteral("invoice"),
                      QStringLiteral("inv_date")),
            dateIndex(QStringLiteral("order0_day"), QStringLiteral("order0"),
                      QStringLiteral("inv_date"))};
}

QStringList openLineIndexes() {
    return onSaleAndPurchaseLines(QStringLiteral("open"),
                                  QStringLiteral("stk_post, pro_no, inv_no, pro_qty, price"));
}

} // namespace Schema
