/*
 * Computes and lays out the rental reports. Each Rules::compute runs one SQL query over v_rent or
 * customer, turns every record into a row map keyed by upper-case field names and adds totals to a
 * ReportResult. The matching Report function then maps those keys to printed columns and summary
 * lines. Dated reports bind the period as dates through periodBinds and keep the raw texts through
 * withPeriod, so periodLine can print them under the title. Every compute checks its ReportSteps
 * for each record and returns no result as soon as a step is refused. One RentalStatusListRules
 * serves all five status lists, which differ only in the status and columns their factory gives.
 */
#include "rentalreports.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"

#include <cmath>

namespace {

// Grouping pattern for the money totals handed to FormatAmount; the counts use CountPattern
// instead.
const QString MoneyPattern = QStringLiteral("##,###,###.##");
// The fixed text the customer and popularity reports print under their title.
const QString Division = QStringLiteral("DIV AZE.");

// Turns a stored value into Thai date text. A value that yields no valid date, such as D_RETURN of
// a line still out, prints as an empty cell.
QString dateText(const QVariant& stored) {
    const QDate d = dateOf(stored);
    return d.isValid() ? ThaiDateText(d) : QString();
}

// Reads the texts that withPeriod stored, so it gives a filled line only for results built by
// withPeriod. The popularity and member reports carry no period and print Division under their
// title instead.
QString periodLine(const ReportResult& result) {
    return QStringLiteral("ตั้งแต่วันที่ %1 ถึงวันที่ %2")
        .arg(result.text(QStringLiteral("from")), result.text(QStringLiteral("to")));
}

// Keeps the period as the user typed it, for printing; the query itself uses the dates from
// periodBinds.
ReportResult withPeriod(const ReportParameters& p) {
    ReportResult r;
    r.texts.insert(QStringLiteral("from"), p.from);
    r.texts.insert(QStringLiteral("to"), p.to);
    return r;
}

// The :mBegin and :mEnd binds of the dated queries, as QDates parsed from the period texts.
// BETWEEN includes both ends.
QVariantMap periodBinds(const ReportParameters& p) {
    return {{QStringLiteral("mBegin"), RentalReport::PeriodStart(p)},
            {QStringLiteral("mEnd"), RentalReport::PeriodEnd(p)}};
}

// Widths of the printed columns, by field.
double widthOf(const QString& field) {
    // Names and customer names get the widest cell, 60. Counts get 20 and the grade 12. Every
    // other field, such as V_BILL or D_LIMIT, gets 26.
    if (field == QLatin1String("V_NAME") || field == QLatin1String("CUST_NAME"))
        return 60;
    if (field == QLatin1String("QTY") || field == QLatin1String("MYCOUNT"))
        return 20;
    if (field == QLatin1String("CUST_GROUP"))
        return 12;
    return 26;
}

Qt::Alignment alignOf(const QString& field) {
    // Counts align right; every D_ date field and the one-letter grade are centred; everything
    // else is left aligned.
    if (field == QLatin1String("QTY") || field == QLatin1String("MYCOUNT"))
        return RightMiddle;
    if (field.startsWith(QLatin1String("D_")) || field == QLatin1String("CUST_GROUP"))
        return CentreMiddle;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

TabularLayout layoutOf(const QString& title, const QStringList& underTitle) {
    TabularLayout l;
    l.title = title;
    // The title heads the page at 14 with its flag set. Each line of underTitle follows at 10, in
    // the order given.
    l.headings << TabularHeading{title, 14, true};
    for (const QString& line : underTitle)
        l.headings << TabularHeading{line, 10};
    return l;
}

} // namespace

namespace RentalReport {

QDate PeriodStart(const ReportParameters& parameters) {
    return ThaiDateValue(parameters.from);
}

QDate PeriodEnd(const ReportParameters& parameters) {
    return ThaiDateValue(parameters.to);
}

qint64 WholeCopies(double quantity) {
    // Rounds to the nearest whole copy, with halves going away from zero: 2.5 gives 3, 2.4 gives
    // 2, and a stored 1.9999 counts as 2.
    return std::llround(quantity);
}

} // namespace RentalReport

// Each option's position is its Kind choice: 0 is VDO, 4 is the list's otherKinds text and 5, the
// last, is EveryKind. Reordering the options would change which kind test compute builds.
QStringList RentalStatusList::kindOptions() const {
    return {QStringLiteral("VDO"),
            QStringLiteral("VCD"),
            QStringLiteral("DVD"),
            QStringLiteral("หนังสือ"),
            otherKinds,
            QStringLiteral("ทุกประเภท")};
}

namespace {

using Col = RentalStatusList::Column;

// Captions shared by the grids and the printed reports of the status lists.
const QString BillHead = QStringLiteral("เลขใบสำคัญ");
const QString NameHead = QStringLiteral("ชื่อ");
const QString MemberHead = QStringLiteral("รหัสสมาชิก");

RentalStatusList statusList(const char* objectName, const QString& caption, const char* status,
                            const QString& kindCaption, const QString& otherKinds, QList<Col> grid,
                            const QString& title, QList<Col> report) {
    // Aggregate initialisation: the arguments must stay in RentalStatusList's field order,
    // objectName first and reportColumns last, or each lands in the wrong field.
    return {QString::fromLatin1(objectName),
            caption,
            QString::fromLatin1(status),
            kindCaption,
            otherKinds,
            std::move(grid),
            title,
            std::move(report)};
}

// The columns of the lines out: number, name, member, two dates and the copies.
QList<Col> outColumns(const QString& member, const QString& borrowed, const QString& due,
                      const QString& copies) {
    // The order is fixed: index 3 is the borrow date and index 4 the due date. returnedOnTime
    // replaces index 4 by position.
    return {{BillHead, QStringLiteral("V_BILL")}, {NameHead, QStringLiteral("V_NAME")},
            {member, QStringLiteral("M_CODE")},   {borrowed, QStringLiteral("D_BORROW")},
            {due, QStringLiteral("D_LIMIT")},     {copies, QStringLiteral("QTY")}};
}

} // namespace

RentalStatusList RentalStatusList::itemsOut() {
    // Lists the lines with F_END "1". The grid and the printed report show the same fields but use
    // different captions for the dates and copies.
    return statusList("TRflag1", QStringLiteral("รายการระหว่างเช่า / ยืม"), "1",
                      QStringLiteral("ประเภทรายการ"), QStringLiteral("อื่นๆ"),
                      outColumns(MemberHead, QStringLiteral("วันที่เช่า/ยืม"),
                                 QStringLiteral("วันครบกำหนด"), QStringLiteral("จำนวนเช่า/ยืม")),
                      QStringLiteral("รายการระหว่างเช่า / ยืม"),
                      outColumns(MemberHead, QStringLiteral("ว.ด.ป.ยืม"),
                                 QStringLiteral("กำหนดส่งคืน"), QStringLiteral("จำนวนเช่า")));
}

RentalStatusList RentalStatusList::returnedOnTime() {
    QList<Col> report =
        outColumns(MemberHead, QStringLiteral("ว.ด.ป.ยืม"), QString(), QStringLiteral("จำนวนคืน"));
    // Index 4 holds D_LIMIT from outColumns; the printed list shows D_RETURN there, while the grid
    // keeps the due day.
    report[4] = {QStringLiteral("ว.ด.ป.คืน"), QStringLiteral("D_RETURN")};
    return statusList("TRflag2", QStringLiteral(" สินค้าคืน กรณีปกติ"), "2",
                      QStringLiteral("ประเภทสินค้า"), QStringLiteral("อื่นๆ"),
                      outColumns(MemberHead, QStringLiteral("วันที่เช่า"), QStringLiteral("วันครบกำหนด"),
                                 QStringLiteral("จำนวนคืน")),
                      QStringLiteral("สินค้าคืน กรณีปกติ"), report);
}

RentalStatusList RentalStatusList::returnedLate() {
    // Returned-late lines use their own columns: the due day and the return day take the place of
    // the borrow day, with the copies last.
    const auto columns = [](const QString& due, const QString& returned) -> QList<Col> {
        return {{BillHead, QStringLiteral("V_BILL")},
                {NameHead, QStringLiteral("V_NAME")},
                {MemberHead, QStringLiteral("M_CODE")},
                {due, QStringLiteral("D_LIMIT")},
                {returned, QStringLiteral("D_RETURN")},
                {QStringLiteral("จำนวนเช่า"), QStringLiteral("QTY")}};
    };
    // Status "3"; its printed title differs from the window caption.
    return statusList("TRflag3", QStringLiteral(" สินค้าคืนเกินกำหนด"), "3",
                      QStringLiteral("ประเภทสินค้า"), QStringLiteral("อื่น ๆ"),
                      columns(QStringLiteral("วันครบกำหนด"), QStringLiteral("วันที่คืน")),
                      QStringLiteral("สินค้าส่งคืนเกินกำหนด เสียค่าปรับ"),
                      columns(QStringLiteral("กำหนดคืน"), QStringLiteral("วันที่คืน")));
}

RentalStatusList RentalStatusList::lostPaid() {
    // This list heads the member column with the customer caption instead of MemberHead.
    const QString customer = QStringLiteral("รหัสลูกค้า");
    // Status "5"; its printed report reuses the title of the lines-out list.
    return statusList("TRflag5", QStringLiteral(" สินค้าสูญหาย ได้รับการชดใช้"), "5",
                      QStringLiteral("ประเภทสินค้า"), QStringLiteral("อื่น ๆ"),
                      outColumns(customer, QStringLiteral("วันที่เช่า"), QStringLiteral("วันครบกำหนด"),
                                 QStringLiteral("จำนวนเช่า")),
                      QStringLiteral("สินค้าระหว่างเช่า"),
                      outColumns(customer, QStringLiteral("ว.ด.ป.ยืม"), QStringLiteral("กำหนดส่งคืน"),
                                 QStringLiteral("จำนวนเช่า")));
}

RentalStatusList RentalStatusList::lostUnpaid() {
    // No line is ever marked lost and not compensated: the list shows the lines still out.
    return statusList("TRflag6", QStringLiteral(" สินค้าสูญหาย ไม่ได้รับการชดใช้"), "1",
                      QStringLiteral("ประเภทสินค้า"), QStringLiteral("อื่น ๆ"),
                      outColumns(MemberHead, QStringLiteral("วันที่เช่า"), QStringLiteral("วันครบกำหนด"),
                                 QStringLiteral("จำนวนเช่า")),
                      QStringLiteral("สินค้าระหว่างเช่า"),
                      outColumns(MemberHead, QStringLiteral("ว.ด.ป.ยืม"),
                                 QStringLiteral("กำหนดส่งคืน"), QStringLiteral("จำนวนเช่า")));
}

std::optional<ReportResult> RentalStatusListRules::compute(const QSqlDatabase& db,
                                                           const ReportParameters& parameters,
                                                           ReportProgress* progress) const {
    using namespace RentalReport;
    ReportSteps steps(progress);
    // A refused first step ends the report before any query runs, with no result.
    if (!steps.report())
        return std::nullopt;
    // Every line carries kind "5": "every kind" takes the kinds up to it, any other choice
    // that kind itself.
    const QString kind = parameters.choice(Kind) == EveryKind
                             ? QStringLiteral("v_media <= :mProcess1")
                             : QStringLiteral("v_media = :mProcess1");
    // Choice 1 sorts by rental number and any other choice by item name. Both sorts descend, so
    // the last comes first, and auto breaks ties in the order the lines were entered.
    const QString order = parameters.choice(Order) == 1 ? QStringLiteral("v_bill DESC")
                                                        : QStringLiteral("v_name DESC");
    // Only the kind test and the order are spliced into the text, both taken from the fixed
    // strings above; every value goes in as a bind.
    const QString sql =
        QStringLiteral("SELECT v_bill, v_name, m_code, d_borrow, d_limit, d_return, qty, price"
                       " FROM v_rent WHERE %1 AND d_borrow BETWEEN :mBegin AND :mEnd"
                       " AND f_end = :mStatus ORDER BY %2, auto")
            .arg(kind, order);
    QVariantMap binds = periodBinds(parameters);
    binds.insert(QStringLiteral("mProcess1"), QStringLiteral("5"));
    // The list's F_END value decides which lines are listed; lostUnpaid binds "1", the same value
    // as itemsOut.
    binds.insert(QStringLiteral("mStatus"), m_list.status);
    QSqlQuery q = runSql(db, sql, binds, "RentalStatusListRules::compute");
    ReportResult result = withPeriod(parameters);
    qint64 copies = 0;
    Money money;
    while (q.next()) {
        // A refused step drops every row gathered so far and returns no result.
        if (!steps.next())
            return std::nullopt;
        // Copies are rounded once here, and the same whole number goes both to the row and to the
        // count.
        const qint64 qty = WholeCopies(q.value(6).toDouble());
        const Money price = Money::fromDouble(q.value(7).toDouble());
        copies += qty;
        // Adds the price of one copy, not PRICE x QTY. For example, lines of 2 copies at 30 and 1
        // copy at 20 give count 3 and money 50.
        money += price;
        result.rows.append({{QStringLiteral("V_BILL"), textOf(q.value(0))},
                            {QStringLiteral("V_NAME"), textOf(q.value(1))},
                            {QStringLiteral("M_CODE"), textOf(q.value(2))},
                            {QStringLiteral("D_BORROW"), dateText(q.value(3))},
                            {QStringLiteral("D_LIMIT"), dateText(q.value(4))},
                            {QStringLiteral("D_RETURN"), dateText(q.value(5))},
                            {QStringLiteral("QTY"), qty},
                            {QStringLiteral("PRICE"), QVariant::fromValue(price)}});
    }
    // The count is stored as Money so every total has one type; RentalStatusListReport formats it
    // with CountPattern.
    result.setTotal(QStringLiteral("count"), Money::fromInt(copies));
    result.setTotal(QStringLiteral("money"), money);
    return result;
}

std::optional<ReportResult> RentalPopularityRules::compute(const QSqlDatabase& db,
                                                           const ReportParameters& parameters,
                                                           ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // The index is the Order choice: 0 is least rented first, 1 is most rented first and 2 is by
    // code. Ties on the count are ordered by code.
    static const QStringList orders{QStringLiteral("mycount, v_code"),
                                    QStringLiteral("mycount DESC, v_code"),
                                    QStringLiteral("v_code")};
    // There is no period or status filter: every stored line counts, grouped by item code. Name
    // and media are the greatest values among the item's lines.
    const QString sql = QStringLiteral("SELECT v_code, sum(qty) AS mycount, max(v_name),"
                                       " max(v_media) AS mymedia FROM v_rent GROUP BY v_code"
                                       " ORDER BY ") +
                        orders.value(parameters.choice(RentalReport::Order), orders.first());
    QSqlQuery q = runSql(db, sql, "RentalPopularityRules::compute");
    // Checked again once the query has run, so the report can still be stopped before any rows are
    // built.
    if (!steps.report())
        return std::nullopt;
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        result.rows.append(
            {{QStringLiteral("V_CODE"), textOf(q.value(0))},
             {QStringLiteral("MYCOUNT"), RentalReport::WholeCopies(q.value(1).toDouble())},
             {QStringLiteral("V_NAME"), textOf(q.value(2))},
             {QStringLiteral("MYMEDIA"), textOf(q.value(3))}});
    }
    return result;
}

std::optional<ReportResult> RentalMemberListRules::compute(const QSqlDatabase& db,
                                                           const ReportParameters& parameters,
                                                           ReportProgress* progress) const {
    using namespace RentalReport;
    ReportSteps steps(progress);
    // No step is checked before the query here; the first check comes with the first customer.
    const int grade = parameters.choice(Grade);
    QString sql = QStringLiteral("SELECT cust_no, cust_group, cust_name, cust_add1, cust_add2, "
                                 "cust_add4, cust_zip, cust_tel, cust_fax FROM customer");
    QVariantMap binds;
    // Grades 0 to 3 filter on the letters A to D; for example, 2 binds "C". EveryGrade, or any
    // value outside that range, lists the whole register.
    if (grade >= 0 && grade < EveryGrade) {
        sql += QStringLiteral(" WHERE cust_group = :mGrade");
        binds.insert(QStringLiteral("mGrade"), QString(QChar(u'A' + grade)));
    }
    // Choice 1 sorts by code and any other choice by name then code, both with the last first.
    sql += parameters.choice(Order) == 1 ? QStringLiteral(" ORDER BY cust_no DESC")
                                         : QStringLiteral(" ORDER BY cust_name DESC, cust_no DESC");
    QSqlQuery q = runSql(db, sql, binds, "RentalMemberListRules::compute");
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        // Must match the SELECT list position by position, because field i is read from column i.
        static const QStringList fields{
            QStringLiteral("CUST_NO"),   QStringLiteral("CUST_GROUP"), QStringLiteral("CUST_NAME"),
            QStringLiteral("CUST_ADD1"), QStringLiteral("CUST_ADD2"),  QStringLiteral("CUST_ADD4"),
            QStringLiteral("CUST_ZIP"),  QStringLiteral("CUST_TEL"),   QStringLiteral("CUST_FAX")};
        QVariantMap row;
        for (int i = 0; i < fields.size(); ++i)
            row.insert(fields[i], textOf(q.value(i)));
        // Each address part is trimmed before joining, so padding in stored fields leaves no runs
        // of spaces inside a printed line.
        const auto trimmed = [&q](int i) { return textOf(q.value(i)).trimmed(); };
        row.insert(QStringLiteral("ADDRESS1"), trimmed(3) + QLatin1Char(' ') + trimmed(4));
        // The second printed address line joins ADD4, three spaces, ZIP, "  Tel. " with TEL, then
        // two spaces and FAX. Empty parts still leave their separators.
        row.insert(QStringLiteral("ADDRESS2"), trimmed(5) + QStringLiteral("   ") + trimmed(6) +
                                                   QStringLiteral("  Tel. ") + trimmed(7) +
                                                   QStringLiteral("  ") + trimmed(8));
        result.rows.append(row);
    }
    // The count is the number of customers listed.
    result.setTotal(QStringLiteral("count"), Money::fromInt(result.rows.size()));
    return result;
}

std::optional<ReportResult> RentalIncomeRules::compute(const QSqlDatabase& db,
                                                       const ReportParameters& parameters,
                                                       ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // Every status is taken, including lines still out, in auto order, which is the order of
    // entry.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT v_bill, v_name, qty, fine_bath, price, d_borrow,"
                                        " d_return, r_bill FROM v_rent"
                                        " WHERE d_borrow BETWEEN :mBegin AND :mEnd ORDER BY auto"),
                         periodBinds(parameters), "RentalIncomeRules::compute");
    ReportResult result = withPeriod(parameters);
    qint64 copies = 0;
    Money rent;
    Money fines;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const qint64 qty = RentalReport::WholeCopies(q.value(2).toDouble());
        // A null FINE_BATH reads as 0 and so adds nothing to the fines.
        const Money fine = Money::fromDouble(q.value(3).toDouble());
        // PRICE times the rounded copies: 25.50 for 2 copies gives 51.00, and a stored 1.6 copies
        // also counts as 2 here.
        const Money total = Money::fromDouble(q.value(4).toDouble()) * qty;
        copies += qty;
        rent += total;
        fines += fine;
        result.rows.append({{QStringLiteral("V_BILL"), textOf(q.value(0))},
                            {QStringLiteral("V_NAME"), textOf(q.value(1))},
                            {QStringLiteral("QTY"), qty},
                            {QStringLiteral("FINE_BATH"), QVariant::fromValue(fine)},
                            {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(total)},
                            {QStringLiteral("D_BORROW"), dateText(q.value(5))},
                            {QStringLiteral("D_RETURN"), dateText(q.value(6))},
                            {QStringLiteral("R_BILL"), textOf(q.value(7))}});
    }
    result.setTotal(QStringLiteral("copies"), Money::fromInt(copies));
    result.setTotal(QStringLiteral("rent"), rent);
    result.setTotal(QStringLiteral("fines"), fines);
    // The grand total: rent of 51.00 and fines of 10.00 give 61.00.
    result.setTotal(QStringLiteral("total"), rent + fines);
    return result;
}

Report RentalStatusListReport(const RentalStatusList& list, const ReportResult& result) {
    // The columns come from the list's reportColumns, each sized and aligned by its field name
    // alone.
    TabularLayout l = layoutOf(list.reportTitle, {periodLine(result)});
    for (const RentalStatusList::Column& c : list.reportColumns)
        l.columns << TabularColumn{c.caption, c.field, {}, widthOf(c.field), alignOf(c.field)};
    using ReportPeriod::FormatAmount;
    // Two summary lines, both written in the QTY column: first the copies formatted with
    // CountPattern, then the sum of one-copy prices with MoneyPattern and the baht unit.
    l.summary = {{QStringLiteral("รวม"),
                  {{QStringLiteral("QTY"),
                    FormatAmount(result.total(QStringLiteral("count")), CountPattern)}}},
                 {QStringLiteral("รวมเงิน"),
                  {{QStringLiteral("QTY"),
                    FormatAmount(result.total(QStringLiteral("money")), MoneyPattern) +
                        QStringLiteral(" บาท")}}}};
    return TabularReport(l, result);
}

Report RentalPopularityReport(const ReportResult& result) {
    TabularLayout l = layoutOf(QStringLiteral("รายชื่อสินค้าทีได้รับความนิยม"), {Division});
    // Fixed widths; code and name take the default alignment, and the count is aligned right.
    l.columns = {{QStringLiteral("รหัสสินค้า"), QStringLiteral("V_CODE"), {}, 35},
                 {QStringLiteral("ชื่อสินค้า"), QStringLiteral("V_NAME"), {}, 110},
                 {QStringLiteral("จำนวนที่เช่า"), QStringLiteral("MYCOUNT"), {}, 30, RightMiddle}};
    return TabularReport(l, result);
}

Report RentalMemberListReport(const ReportResult& result) {
    TabularLayout l = layoutOf(QStringLiteral("รายงานทะเบียนสมาชิก"), {Division});
    // One column holds both address lines, with ADDRESS2 printed beneath ADDRESS1.
    TabularColumn address{QStringLiteral("ที่อยู่"), QStringLiteral("ADDRESS1"), {}, 100};
    address.secondLine = QStringLiteral("ADDRESS2");
    l.columns = {{QStringLiteral("รหัสสมาชิก"), QStringLiteral("CUST_NO"), {}, 25},
                 {QStringLiteral("ชื่อ - สกุล สมาชิก"), QStringLiteral("CUST_NAME"), {}, 55},
                 {QStringLiteral("เกรด"), QStringLiteral("CUST_GROUP"), {}, 10, CentreMiddle},
                 address};
    return TabularReport(l, result);
}

Report RentalIncomeReport(const ReportResult& result) {
    TabularLayout l = layoutOf(QStringLiteral("รายงานแสดงรายรับ"), {periodLine(result)});
    l.columns = {
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("V_BILL"), {}, 28},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("V_NAME"), {}, 80},
        {QStringLiteral("จำนวนเช่า"), QStringLiteral("QTY"), {}, 20, RightMiddle},
        {QStringLiteral("ค่าปรับ"), QStringLiteral("FINE_BATH"), AmountMask, 28, RightMiddle},
        {QStringLiteral("ค่าเช่า"), QStringLiteral("SUM_TOTAL"), AmountMask, 28, RightMiddle}};
    using ReportPeriod::FormatAmount;
    // Formats the named total of the result with MoneyPattern.
    const auto money = [&result](const char* total) {
        return FormatAmount(result.total(QString::fromLatin1(total)), MoneyPattern);
    };
    // The grand total of rent and fines comes first, under SUM_TOTAL. The next line places copies,
    // fines and rent each under its own column.
    l.summary = {{QStringLiteral("รวมเงิน"),
                  {{QStringLiteral("SUM_TOTAL"), money("total") + QStringLiteral(" บาท")}}},
                 {QStringLiteral("รวม"),
                  {{QStringLiteral("QTY"),
                    FormatAmount(result.total(QStringLiteral("copies")), CountPattern)},
                   {QStringLiteral("FINE_BATH"), money("fines")},
                   {QStringLiteral("SUM_TOTAL"), money("rent")}}}};
    return TabularReport(l, result);
}
