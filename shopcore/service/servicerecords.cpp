/*
 * Converts repair jobs and their lines between the structs and the field maps that store them.
 * values() builds the map to write, and fromRow reads a stored row back. Amounts are Money on the
 * struct and doubles in the map. The item-kind and job-state codes are range-checked when read,
 * and PrintedSumOf totals the lines' amounts for the slips.
 */
#include "servicerecords.h"

#include "shopcore/foundation/documentfigures.h"

#include "shopcore/foundation/sql.h"

namespace {

// Turns a Latin-1 field name into a map key.
QString put(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

// Money fields are written as doubles. TYPE_BUSINESS is written as the text of the kind's number
// (Rented gives "2"), while PROCESS is written as an int.
QVariantMap ServiceJob::values() const {
    return {{put("SERV_NO"), servNo},
            {put("SERV_DATE"), servDate},
            {put("CUST_NO"), custNo},
            {put("CUST_NAME"), custName},
            {put("DISCOUNT"), discount},
            {put("TAX"), tax},
            {put("TYPE"), type},
            {put("BRAND"), brand},
            {put("MODEL"), model},
            {put("COLOR"), color},
            {put("SER_NO1"), serNo1},
            {put("SER_NO2"), serNo2},
            {put("LOCATE"), locate},
            {put("STATUS"), status},
            {put("DAMAGE"), damage},
            {put("MAKER_NO"), makerNo},
            {put("MAKER_NAME"), makerName},
            {put("MAKER_PERC"), makerPerc},
            {put("FOR_MAKER"), forMaker.toDouble()},
            {put("EVAL_DATE"), evalDate},
            {put("FINI_DATE"), finiDate},
            {put("RECV_DATE"), recvDate},
            {put("SUM"), sum.toDouble()},
            {put("TOTAL"), total.toDouble()},
            {put("REM"), rem},
            {put("SPR_NO"), sprNo},
            {put("TYPE_BUSINESS"), QString::number(static_cast<int>(kind))},
            {put("PROCESS"), static_cast<int>(state)}};
}

ServiceJob ServiceJob::fromRow(const QVariantMap& r) {
    ServiceJob j;
    j.servNo = textOf(r, "SERV_NO");
    j.servDate = textOf(r, "SERV_DATE");
    j.custNo = textOf(r, "CUST_NO");
    j.custName = textOf(r, "CUST_NAME");
    j.discount = r.value(put("DISCOUNT")).toDouble();
    j.tax = r.value(put("TAX")).toDouble();
    j.type = textOf(r, "TYPE");
    j.brand = textOf(r, "BRAND");
    j.model = textOf(r, "MODEL");
    j.color = textOf(r, "COLOR");
    j.serNo1 = textOf(r, "SER_NO1");
    j.serNo2 = textOf(r, "SER_NO2");
    j.locate = textOf(r, "LOCATE");
    j.status = textOf(r, "STATUS");
    j.damage = textOf(r, "DAMAGE");
    j.makerNo = textOf(r, "MAKER_NO");
    j.makerName = textOf(r, "MAKER_NAME");
    j.makerPerc = r.value(put("MAKER_PERC")).toDouble();
    j.forMaker = amountOf(r, "FOR_MAKER");
    j.evalDate = textOf(r, "EVAL_DATE");
    j.finiDate = textOf(r, "FINI_DATE");
    j.recvDate = textOf(r, "RECV_DATE");
    j.sum = amountOf(r, "SUM");
    j.total = amountOf(r, "TOTAL");
    j.rem = textOf(r, "REM");
    j.rem2 = textOf(r, "REM2");
    j.sprNo = textOf(r, "SPR_NO");
    // TYPE_BUSINESS is stored as text, so it is trimmed before parsing. Text that does not parse
    // gives 0, which is General, and numbers outside 0..2 also fall back to General.
    const int kind = textOf(r, "TYPE_BUSINESS").trimmed().toInt();
    j.kind = kind >= 0 && kind <= 2 ? static_cast<ItemKind>(kind) : ItemKind::General;
    const int state = r.value(put("PROCESS")).toInt();
    // A PROCESS outside 0..2, such as 5 or -1, falls back to InRepair instead of being cast to a
    // value the enum does not name. A missing PROCESS reads as 0, which is also InRepair.
    j.state = state >= 0 && state <= 2 ? static_cast<JobState>(state) : JobState::InRepair;
    return j;
}

QVariantMap ServiceLine::values() const {
    return {{put("SERV_NO"), servNo},  {put("QTY"), qty},
            {put("SPR_NO"), sprNo},    {put("DESCRIP"), descrip},
            {put("U_NAME"), unit},     {put("P_PERU"), unitPrice.toDouble()},
            {put("DISC"), disc},       {put("SUM"), sum.toDouble()},
            {put("STK_POST"), stkPost}};
}

ServiceLine ServiceLine::fromRow(const QVariantMap& r) {
    ServiceLine l;
    // autoId stays empty when the row has no AUTO, as for a line not yet stored; values() never
    // writes it back.
    const QVariant id = r.value(put("AUTO"));
    if (!id.isNull())
        l.autoId = id.toLongLong();
    l.servNo = textOf(r, "SERV_NO");
    l.qty = r.value(put("QTY")).toDouble();
    l.sprNo = textOf(r, "SPR_NO");
    l.descrip = textOf(r, "DESCRIP");
    l.unit = textOf(r, "U_NAME");
    l.unitPrice = amountOf(r, "P_PERU");
    l.disc = r.value(put("DISC")).toDouble();
    l.sum = amountOf(r, "SUM");
    // STK_POST is read as a double and then truncated, so a stored 1.0 gives 1.
    l.stkPost = static_cast<int>(r.value(put("STK_POST")).toDouble());
    return l;
}

// The amounts are handed to PrintedSum in line order, and the adding happens there.
Money PrintedSumOf(const QList<ServiceLine>& lines) {
    QList<Money> amounts;
    for (const ServiceLine& l : lines)
        amounts << l.sum;
    return PrintedSum(amounts);
}
