/*
 * Declares the repair service's tables and their indexes. serviceTables returns one TableDef per
 * table, each with its name, fields, key, index field groups and starting rows. serviceIndexes
 * returns CREATE INDEX statements for the same tables. The helpers above them build the field
 * lists and the settings table's single starting row. Jobs and quotations take their fields from
 * the same helpers, so a field added to the job header or to the job lines also reaches the
 * quotation tables unless it is left out there.
 */
#include "schema.h"

// The repair service: its settings, jobs and their parts lines, technicians, brands, item
// types and repair quotations.
namespace {

// A new repair shop starts with prefixes of the four characters the numbering needs, the
// slip titles filled in, flat-rate tax, blank paper, the first slip layouts, no logo, no
// drawer and no skin.
QVariantMap serviceSettings() {
    QVariantMap r;
    // Each name is plain ASCII, so reading it as Latin-1 gives the same key the field list uses.
    const auto put = [&r](const char* name, const QVariant& value) {
        r.insert(QString::fromLatin1(name), value);
    };
    // Each prefix fills the width of 4 that settingsFields gives the PREFIX texts. Fields not set
    // here, such as REMARK1 or HEAD1, are absent from the starting row.
    put("PREFIX1", QStringLiteral("SERV"));
    put("PREFIX2", QStringLiteral("SALE"));
    put("PREFIX3", QStringLiteral("PART"));
    put("PREFIX4", QStringLiteral("PART"));
    put("LINE1", QStringLiteral("ใบรับซ่อม"));
    put("LINE2", QStringLiteral("ใบส่งคืน / ใบเสร็จรับเงิน"));
    put("LINE3", QStringLiteral("ใบกำกับภาษี / ใบเสร็จรับเงิน"));
    put("AFTER_FI", 0);
    put("BLANK", 0);
    // CATAGORY and F_PER1 are one-character text fields, so their defaults are single-character
    // texts and not numbers.
    put("CATAGORY", QStringLiteral("2"));
    put("F_PER1", QStringLiteral("0"));
    put("PAPER", 1);
    put("PAPER1", 1);
    put("LOGO", 0);
    // PRN_TOP and PRN_LEFT are real fields, so their defaults are doubles.
    put("PRN_TOP", 0.0);
    put("PRN_LEFT", 0.0);
    put("COM_PORT", QStringLiteral("0"));
    put("SKIN_SERVICE", QStringLiteral("0"));
    return r;
}

QList<Field> settingsFields() {
    // The order of the appends is the order of the fields in the Sevrsys table.
    QList<Field> f = numberedTexts(QStringLiteral("PREFIX"), 1, 4, 4);
    f += numberedTexts(QStringLiteral("LINE"), 1, 4, 30);
    f += {smallInt("AFTER_FI"), smallInt("BLANK"),   text("REMARK1", 100), text("REMARK2", 100),
          text("REMARK3", 100), text("CATAGORY", 1), text("F_PER1", 1),    text("F_PER2", 1),
          text("F_PER3", 1),    text("MAKER_NO", 5)};
    f += numberedTexts(QStringLiteral("HEAD"), 1, 4, 80);
    f += {smallInt("PAPER"), smallInt("PAPER1"),     smallInt("TYPE1"),      smallInt("TYPE2"),
          smallInt("LOGO"),  text("PRN_PREVIEW", 1), text("PRN_LOGO", 1),    real("PRN_TOP"),
          real("PRN_LEFT"),  text("COM_PORT", 1),    text("SKIN_SERVICE", 1)};
    return f;
}

// The job header; a quotation header is the same without the fields named in `leaveOut`.
QList<Field> jobFields(const QStringList& leaveOut = {}) {
    const QList<Field> all = {text("SERV_NO", 11),   text("SERV_DATE", 10),
                              text("CUST_NO", 10),   text("CUST_NAME", 80),
                              real("DISCOUNT"),      real("TAX"),
                              text("TYPE", 45),      text("BRAND", 45),
                              text("MODEL", 45),     text("COLOR", 15),
                              text("SER_NO1", 45),   text("SER_NO2", 45),
                              text("LOCATE", 40),    text("STATUS", 100),
                              text("DAMAGE", 100),   text("RECIEVE_NO", 4),
                              text("MAKER_NO", 10),  text("MAKER_NAME", 45),
                              real("MAKER_PERC"),    real("FOR_MAKER"),
                              text("EVAL_DATE", 10), text("FINI_DATE", 10),
                              text("RECV_DATE", 10), real("SUM"),
                              real("TOTAL"),         text("REM", 200),
                              text("REM2", 200),     real("EARNEST"),
                              real("SERVICE"),       real("SPART"),
                              real("SDISC"),         real("STAX"),
                              text("FP", 1),         text("F_OK", 1),
                              text("WARN_TERM", 10), text("WARN_DATE", 10),
                              text("SPR_NO", 13),    text("TYPE_BUSINESS", 1),
                              smallInt("PROCESS")};
    QList<Field> out;
    for (const Field& f : all)
        if (!leaveOut.contains(f.name))
            out << f;
    return out;
}

// STK_POST comes last and only when asked for. Service1 passes true because its second index names
// STK_POST.
QList<Field> jobLineFields(bool withStockCode) {
    QList<Field> f = {autoInc("AUTO"),
                      text("SERV_NO", 11),
                      real("QTY"),
                      text("SPR_NO", 15),
                      text("DESCRIP", 45),
                      text("U_NAME", 10),
                      text("WARN_TERM", 10),
                      text("WARN_DATE", 10),
                      real("P_PERU"),
                      real("DISC"),
                      real("SUM")};
    if (withStockCode)
        f << real("STK_POST");
    return f;
}

} // namespace

namespace Schema {

QList<TableDef> serviceTables() {
    QList<TableDef> t;
    const QString servNo = QStringLiteral("SERV_NO");
    const QString serNo1 = QStringLiteral("SER_NO1");

    // The settings table has no key and starts with the single row from serviceSettings.
    t << TableDef{QStringLiteral("Sevrsys"), settingsFields(), {}, {}, {serviceSettings()}};

    // Jobs are keyed by SERV_NO and have a second index on SER_NO1.
    t << TableDef{QStringLiteral("Service"), jobFields(), {servNo}, {{serNo1}}, {}};
    // Parts lines count against the stock on hand by product and posting code.
    t << TableDef{
        QStringLiteral("Service1"),
        jobLineFields(true),
        {QStringLiteral("AUTO")},
        {{servNo}, {QStringLiteral("SPR_NO"), QStringLiteral("STK_POST"), QStringLiteral("QTY")}},
        {}};

    t << TableDef{QStringLiteral("Maker"),
                  {text("MAK_NO", 10), text("MAK_NAME", 50), real("MAK_COM"), text("MAK_ADD1", 80),
                   text("MAK_ADD2", 80), text("MAK_ADD3", 80), text("MAK_ADD4", 80),
                   text("MAK_ZIP", 5), text("MAK_TEL", 25), real("SALARY")},
                  {QStringLiteral("MAK_NO")},
                  {{QStringLiteral("MAK_NAME")}},
                  {}};
    t << TableDef{QStringLiteral("Brand"), {text("BRAND", 45)}, {QStringLiteral("BRAND")}, {}, {}};
    t << TableDef{QStringLiteral("Type"), {text("TYPE", 45)}, {QStringLiteral("TYPE")}, {}, {}};

    // The quotation header uses the same key and SER_NO1 index as the job header.
    t << TableDef{QStringLiteral("Quo_Serv"),
                  jobFields({QStringLiteral("REM2"), QStringLiteral("SPR_NO"),
                             QStringLiteral("TYPE_BUSINESS")}),
                  {servNo},
                  {{serNo1}},
                  {}};
    // Quotation lines have no STK_POST, and their only index is by SERV_NO.
    t << TableDef{QStringLiteral("Quo_Serv1"),
                  jobLineFields(false),
                  {QStringLiteral("AUTO")},
                  {{servNo}},
                  {}};
    // Kept for the layout; quotation numbers live in Que.
    t << TableDef{QStringLiteral("QueQuot"), {text("QUE_NO", 11)}, {}, {}, {}};
    return t;
}

// Every statement is idempotent: the two date indexes come from dateIndex, and the other two use
// IF NOT EXISTS. The list can therefore run against a store that already has these indexes.
QStringList serviceIndexes() {
    // The expression is the one the reports compare a date text by, so that a period is one
    // index range.
    const auto byDate = [](const char* name, const char* column) {
        // The table is named in lower case, as in the two plain statements below.
        return dateIndex(QString::fromLatin1(name), QStringLiteral("service"),
                         QString::fromLatin1(column));
    };
    return {
        byDate("service_serv_day", "serv_date"), byDate("service_recv_day", "recv_date"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS service_process ON service (process, serv_no)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS service_cust_name ON service (cust_name)")};
}

} // namespace Schema
