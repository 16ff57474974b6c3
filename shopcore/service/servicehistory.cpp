/*
 * Looks up the service history kept in the service (job) and service1 (line) tables. List pages
 * through every job or every line by key. ServiceHistoryRules::compute fetches the rows whose
 * search field equals the pick, and ServiceHistoryReport lays those rows out as a printed table.
 * jobRow and lineRow turn a query positioned on a row into a map keyed by upper-case field names.
 * Both readers take columns by position, so the SELECT column order in JobColumns and LineColumns
 * must match what they read.
 */
#include "servicehistory.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/tabularreport.h"

namespace {

using ServiceHistory::Kind;

// The order of these columns is the order jobRow reads them in; adding or moving one means
// changing names[] the same way.
const QString JobColumns = QStringLiteral(
    "serv_no, serv_date, cust_no, cust_name, ser_no1, recv_date, status, damage, rem");
// lineRow reads these eight columns by position. The job's number and date come from the joined
// service row s and the rest from the line l. l.auto is the line's own key, which List pages on.
const QString LineColumns = QStringLiteral(
    "l.spr_no, l.descrip, l.qty, l.u_name, l.p_peru, s.serv_no, s.serv_date, l.auto");

QVariantMap jobRow(const QSqlQuery& q) {
    QVariantMap row;
    static const char* const names[] = {"SERV_NO",   "SERV_DATE", "CUST_NO", "CUST_NAME", "SER_NO1",
                                        "RECV_DATE", "STATUS",    "DAMAGE",  "REM"};
    // 9 is the count of both names[] and JobColumns; every value goes through textOf.
    for (int i = 0; i < 9; ++i)
        row.insert(QString::fromLatin1(names[i]), textOf(q.value(i)));
    return row;
}

// The quantity stays a double and the unit price becomes Money. AUTO becomes a 64-bit integer so
// that List can key the next page on it.
QVariantMap lineRow(const QSqlQuery& q) {
    return {
        {QStringLiteral("SPR_NO"), textOf(q.value(0))},
        {QStringLiteral("DESCRIP"), textOf(q.value(1))},
        {QStringLiteral("QTY"), q.value(2).toDouble()},
        {QStringLiteral("U_NAME"), textOf(q.value(3))},
        {QStringLiteral("P_PERU"), QVariant::fromValue(Money::fromDouble(q.value(4).toDouble()))},
        {QStringLiteral("SERV_NO"), textOf(q.value(5))},
        {QStringLiteral("SERV_DATE"), textOf(q.value(6))},
        {QStringLiteral("AUTO"), q.value(7).toLongLong()}};
}

} // namespace

namespace ServiceHistory {

// The result is upper case; compute lowers it to use as the column name in its WHERE clause. A
// Kind outside the three cases gives an empty string.
QString SearchField(Kind kind) {
    switch (kind) {
    case Kind::Serial:
        return QStringLiteral("SER_NO1");
    case Kind::Customer:
        return QStringLiteral("CUST_NAME");
    case Kind::Part:
        return QStringLiteral("SPR_NO");
    }
    return {};
}

ListPage List(const QSqlDatabase& db, Kind kind, const QVariant& after, int count) {
    // Part lists line rows joined to their job; Serial and Customer both list job rows and build
    // the same SQL.
    const bool lines = kind == Kind::Part;
    const bool first = after.isNull();
    // Keyed on the job number or the line's own number, so that every page is one index step.
    const QString sql =
        lines ? QStringLiteral("SELECT %1 FROM service1 l, service s WHERE s.serv_no = l.serv_no"
                               "%2 ORDER BY l.auto LIMIT %3")
                    .arg(LineColumns, first ? QString() : QStringLiteral(" AND l.auto > :AFTER"))
                    .arg(count + 1)
              : QStringLiteral("SELECT %1 FROM service%2 ORDER BY serv_no LIMIT %3")
                    .arg(JobColumns, first ? QString() : QStringLiteral(" WHERE serv_no > :AFTER"))
                    .arg(count + 1);
    // AFTER is bound only when the SQL holds the :AFTER placeholder, which is only after the first
    // page.
    QVariantMap binds;
    if (!first)
        binds.insert(QStringLiteral("AFTER"), after);
    QSqlQuery q = runSql(db, sql, binds, "ServiceHistory::List");
    ListPage page;
    while (q.next()) {
        // The SQL asks for count + 1 rows, and the extra row only sets more. For example, count 20
        // with 21 rows back keeps 20 rows and sets more; 20 or fewer rows leave more false.
        if (page.rows.size() == count) {
            page.more = true;
            break;
        }
        page.rows << (lines ? lineRow(q) : jobRow(q));
    }
    // last is the key of the page's final kept row (AUTO for lines, SERV_NO for jobs) and is meant
    // to be passed back as after. An empty page leaves it null, and passing null starts again from
    // the first row.
    if (!page.rows.isEmpty())
        page.last =
            page.rows.last().value(lines ? QStringLiteral("AUTO") : QStringLiteral("SERV_NO"));
    return page;
}

} // namespace ServiceHistory

std::optional<ReportResult> ServiceHistoryRules::compute(const QSqlDatabase& db,
                                                         const ReportParameters& parameters,
                                                         ReportProgress* progress) const {
    ReportSteps steps(progress);
    ReportResult result;
    // An empty box looks for nothing (not for every job stored without a serial number).
    if (parameters.pick.isEmpty())
        return result;
    // Part matches lines on l.spr_no, ordered by job number and then by line key. The other kinds
    // compare the job column that SearchField names, lowered.
    const bool lines = m_kind == Kind::Part;
    const QString sql =
        lines ? QStringLiteral("SELECT %1 FROM service1 l, service s WHERE s.serv_no = l.serv_no"
                               " AND l.spr_no = :FOUND ORDER BY s.serv_no, l.auto")
                    .arg(LineColumns)
              : QStringLiteral("SELECT %1 FROM service WHERE %2 = :FOUND ORDER BY serv_no")
                    .arg(JobColumns, ServiceHistory::SearchField(m_kind).toLower());
    // The pick is bound as a value, so it must equal the stored text exactly.
    QSqlQuery q = runSql(db, sql, {{QStringLiteral("FOUND"), parameters.pick}},
                         "ServiceHistoryRules::compute");
    while (q.next()) {
        // When steps.next() returns false, the rows already read are dropped and the caller gets
        // nullopt instead of a partial result.
        if (!steps.next())
            return std::nullopt;
        result.rows << (lines ? lineRow(q) : jobRow(q));
    }
    return result;
}

Report ServiceHistoryReport(ServiceHistory::Kind kind, const QString& searched,
                            const ReportResult& result) {
    TabularLayout layout;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    if (kind == Kind::Part) {
        // The part's name comes from the first row's DESCRIP. With no rows, the title ends with
        // the code followed by two spaces.
        const QString name = result.rows.isEmpty()
                                 ? QString()
                                 : result.rows.first().value(QStringLiteral("DESCRIP")).toString();
        layout.title =
            QStringLiteral("ประวัติการใช้อะไหล่ : ") + searched + QStringLiteral("  ") + name;
        // Each column names the row key it prints, and that key must be one that lineRow sets.
        layout.columns = {
            {QStringLiteral("รหัสอะไหล่"), QStringLiteral("SPR_NO"), {}, 32},
            {QStringLiteral("จำนวนที่ใช้"), QStringLiteral("QTY"), NumberMask, 22, RightMiddle},
            {QStringLiteral("เลขที่ใบรับซ่อม"), QStringLiteral("SERV_NO"), {}, 28},
            {QStringLiteral("วันที่ใช้"), QStringLiteral("SERV_DATE"), {}, 22, centre},
            {QStringLiteral("ชื่ออะไหล่"), QStringLiteral("DESCRIP"), {}, 90},
        };
    } else {
        layout.title = QStringLiteral("ประวัติการซ่อม ของ : ") + searched;
        // These columns read keys that jobRow sets; CUST_NO, STATUS and REM are fetched but not
        // shown.
        layout.columns = {
            {QStringLiteral("เลขที่ใบรับซ่อม"), QStringLiteral("SERV_NO"), {}, 26},
            {QStringLiteral("วันที่ซ่อม"), QStringLiteral("SERV_DATE"), {}, 20, centre},
            {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME"), {}, 45},
            {QStringLiteral("หมายเลขเครื่อง"), QStringLiteral("SER_NO1"), {}, 30},
            {QStringLiteral("อาการเสีย"), QStringLiteral("DAMAGE"), {}, 52},
            {QStringLiteral("ส่งคืนให้ลูกค้า"), QStringLiteral("RECV_DATE"), {}, 22, centre},
        };
    }
    // The title also serves as the report's only heading line.
    layout.headings = {{layout.title, 14, true}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}
