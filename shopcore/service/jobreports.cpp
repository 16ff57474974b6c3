/*
 * Builds the repair-job reports and the captions around them. The JobReport helpers pick titles
 * and column heads from the report kind and the shop's category character; compute assembles a
 * WHERE clause with named binds from the kind and parameters, reads the service rows newest first,
 * makes one row map per job and sums job totals and technician shares. JobReportPrint chooses
 * columns by kind and prints those rows. Both compute and the print test hasPeriod and the Show
 * choice, so the printed heading describes the selection that was made.
 */
#include "jobreports.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/registers/entryvalues.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/tabularreport.h"

namespace {

using JobReport::Kind;

// Used only for the printed sums; the row amounts use AmountMask.
const QString PrintedTotalPattern = QStringLiteral("##,###,###.##");

// Any category other than '0' or '1', not only '2', gets the third text.
QString byCategory(QChar category, const char* vehicles, const char* callOuts, const char* others) {
    if (category == QLatin1Char('0'))
        return QString::fromUtf8(vehicles);
    if (category == QLatin1Char('1'))
        return QString::fromUtf8(callOuts);
    return QString::fromUtf8(others);
}

// A job not yet handed back or given a date keeps the blank of the date entry ("  /  /    "):
// the report shows and prints nothing there.
QString shownDateOf(const QVariant& stored) {
    const QString text = textOf(stored);
    return EntryValues::isBlankDate(text) ? QString() : text;
}

// Only the not-handed-back list ignores the date range; it covers every job at state 1.
bool hasPeriod(Kind kind) {
    return kind != Kind::NotHandedBack;
}

// The job's date a range selects on: the return date for the income by return, else the date
// taken in.
QString rangeColumn(Kind kind, const ReportParameters& parameters) {
    // Only Income can select on the return date; every other kind, and Income with any dateBy but
    // 1, uses the date taken in.
    return kind == Kind::Income && parameters.choice(JobReport::DateBy) == 1
               ? QStringLiteral("recv_date")
               : QStringLiteral("serv_date");
}

// The three states the progress report asks for by its choice: one state thrice, or all three.
QList<int> progressStates(const ReportParameters& parameters) {
    // Example: state 1 gives {1, 1, 1}, so all three OR tests in compute ask for process 1; 3 or
    // any value outside 0 to 2 gives {0, 1, 2}, every state.
    const int state = parameters.choice(JobReport::State);
    if (state >= 0 && state <= 2)
        return {state, state, state};
    return {0, 1, 2};
}

} // namespace

namespace JobReport {

QString Title(Kind kind, QChar category) {
    switch (kind) {
    case Kind::Income:
        return QStringLiteral("รายงานสรุปรายรับ");
    case Kind::Progress:
        return QStringLiteral("รายงานการดำเนินการ");
    case Kind::NotHandedBack:
        return byCategory(category, "รายงานลูกค้ายังไม่มารับ", "รายงานยังไม่ส่งงานให้ลูกค้า",
                          "รายงานลูกค้ายังไม่รับเครื่องคืน");
    case Kind::ByCustomer:
        return byCategory(category, "รายงานลูกค้าที่นำรถมาซ่อม", "รายงานลูกค้าที่แจ้งซ่อม",
                          "รายงานลูกค้าที่นำเครื่องมาซ่อม");
    case Kind::ByTechnician:
        return QStringLiteral("รายงานผลงานช่าง");
    case Kind::ByItemType:
        return byCategory(category, "รายงานประเภทรถที่ซ่อม", "รายงานประเภทสินค้าที่แจ้งซ่อม",
                          "รายงานประเภทสินค้าที่ซ่อม");
    }
    // Reached only for a value outside the enum, which gets an empty title.
    return {};
}

QString FromCaption(QChar category) {
    return byCategory(category, "วันที่รับรถตั้งแต่", "วันที่รับแจ้งตั้งแต่", "วันที่รับซ่อมตั้งแต่");
}

QString DescriptionCaption(QChar category) {
    return byCategory(category, "ประเภท /  ยี่ห้อ / รุ่น / เลขทะเบียน", "ประเภท /  ยี่ห้อ / รุ่น / สถานที่",
                      "ประเภท /  ยี่ห้อ / รุ่น / หมายเลข");
}

QString TakenInCaption(QChar category) {
    return category == QLatin1Char('1') ? QStringLiteral("ว.ด.ป.รับแจ้ง")
                                        : QStringLiteral("ว.ด.ป.รับ");
}

QString HandedBackCaption(QChar category) {
    return category == QLatin1Char('1') ? QStringLiteral("ว.ด.ป.ส่งงาน")
                                        : QStringLiteral("ว.ด.ป.ส่งคืน");
}

QString RowMessage(const QVariantMap& row) {
    return QStringLiteral("หมายเลขใบรับเครื่อง = ") + row.value(QStringLiteral("SERV_NO")).toString();
}

bool HasNamePicker(Kind kind) {
    return kind == Kind::ByCustomer || kind == Kind::ByTechnician || kind == Kind::ByItemType;
}

// Empty for kinds without a name list; compute uses it only when HasNamePicker is true.
QString PickField(Kind kind) {
    switch (kind) {
    case Kind::ByCustomer:
        return QStringLiteral("CUST_NAME");
    case Kind::ByTechnician:
        return QStringLiteral("MAKER_NAME");
    case Kind::ByItemType:
        return QStringLiteral("TYPE");
    default:
        return {};
    }
}

} // namespace JobReport

std::optional<ReportResult> JobReportRules::compute(const QSqlDatabase& db,
                                                    const ReportParameters& parameters,
                                                    ReportProgress* progress) const {
    using namespace JobReport;
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // True only when the kind has a name list and the user chose a single name; otherwise every
    // name is covered.
    const bool one = HasNamePicker(m_kind) && parameters.choice(Show) == 1;
    QStringList where;
    QVariantMap binds;
    // Three binds are always filled so the SQL text stays the same; progressStates repeats one
    // state when only one is wanted.
    if (m_kind == Kind::Progress) {
        where << QStringLiteral("(process = :mProcess1 OR process = :mProcess2 OR "
                                "process = :mProcess3)");
        const QList<int> states = progressStates(parameters);
        for (int i = 0; i < 3; ++i)
            binds.insert(QStringLiteral("mProcess%1").arg(i + 1), states[i]);
    }
    if (m_kind == Kind::NotHandedBack)
        where << QStringLiteral("process = 1");
    if (one) {
        where << PickField(m_kind).toLower() + QStringLiteral(" = :mmName");
        binds.insert(QStringLiteral("mmName"), parameters.pick);
    }
    if (hasPeriod(m_kind)) {
        where << QStringLiteral("(%1 BETWEEN :mBegin AND :mEnd)")
                     .arg(ReportPeriod::SortableDateSql(rangeColumn(m_kind, parameters)));
        binds.insert(QStringLiteral("mBegin"), ReportPeriod::SortableDate(parameters.from));
        binds.insert(QStringLiteral("mEnd"), ReportPeriod::SortableDate(parameters.to));
    }
    // Every kind adds at least one condition (Progress and NotHandedBack a process test, the
    // others the date range), so the joined WHERE is never empty.
    const QString sql =
        QStringLiteral("SELECT serv_no, serv_date, recv_date, eval_date, cust_name, type, brand,"
                       " model, ser_no1, locate, maker_name, maker_perc, for_maker, total, process"
                       " FROM service WHERE %1 ORDER BY serv_no DESC")
            .arg(where.join(QStringLiteral(" AND ")));
    QSqlQuery q = runSql(db, sql, binds, "JobReportRules::compute");
    if (!steps.report())
        return std::nullopt;

    // The technicians' report for everyone lists the finished and handed-back jobs, and offers
    // the names of every job of the period.
    const bool doneOnly = m_kind == Kind::ByTechnician && !one;
    const bool offersNames = HasNamePicker(m_kind) && !one;
    const QString pickField = PickField(m_kind);
    // Call-out jobs describe the item by its place (locate, column 9) instead of its serial number
    // (ser_no1, column 8).
    const bool callOut = m_category == QLatin1Char('1');
    ReportResult result;
    Money total;
    Money forMaker;
    QStringList names;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const int process = q.value(14).toInt();
        // Example: type, brand, model and serial or place A, B, C and D give "A / B / C / D", the
        // four parts DescriptionCaption names.
        const QString description =
            QStringList{textOf(q.value(5)), textOf(q.value(6)), textOf(q.value(7)),
                        textOf(q.value(callOut ? 9 : 8))}
                .join(QStringLiteral(" / "));
        QVariantMap row{{QStringLiteral("SERV_NO"), textOf(q.value(0))},
                        {QStringLiteral("SERV_DATE"), shownDateOf(q.value(1))},
                        {QStringLiteral("RECV_DATE"), shownDateOf(q.value(2))},
                        {QStringLiteral("EVAL_DATE"), shownDateOf(q.value(3))},
                        {QStringLiteral("CUST_NAME"), textOf(q.value(4))},
                        {QStringLiteral("TYPE"), textOf(q.value(5))},
                        {QStringLiteral("DESCRIPTION"), description},
                        {QStringLiteral("MAKER_NAME"), textOf(q.value(10))},
                        {QStringLiteral("MAKER_PERC"), q.value(11).toDouble()},
                        {QStringLiteral("FOR_MAKER"),
                         QVariant::fromValue(Money::fromDouble(q.value(12).toDouble()))},
                        {QStringLiteral("TOTAL"),
                         QVariant::fromValue(Money::fromDouble(q.value(13).toDouble()))},
                        {QStringLiteral("PROCESS"), process}};
        // Names are gathered before the doneOnly skip below, so jobs the skip drops still put
        // their names in the list.
        if (offersNames)
            names << row.value(pickField).toString();
        // process < 1 drops jobs still in repair; finished (1) and handed-back (2) jobs stay and
        // count in the totals.
        if (doneOnly && process < 1)
            continue;
        // The sums read the Money already in the row, so they add exactly the values shown.
        total += row.value(QStringLiteral("TOTAL")).value<Money>();
        forMaker += row.value(QStringLiteral("FOR_MAKER")).value<Money>();
        result.rows.append(std::move(row));
    }
    // Only a run over every name fills Names; a single-name run leaves it out of the result.
    if (offersNames)
        result.texts.insert(Names, DistinctNamesDescending(std::move(names)));
    // Total is set even when no row matched; ForMaker is set only for the technicians' report,
    // whose print alone shows it.
    result.setTotal(Total, total);
    if (m_kind == Kind::ByTechnician)
        result.setTotal(ForMaker, forMaker);
    if (!steps.report())
        return std::nullopt;
    return result;
}

Report JobReportPrint(JobReport::Kind kind, QChar category, const ReportParameters& parameters,
                      const ReportResult& result) {
    using namespace JobReport;
    TabularLayout layout;
    layout.title = Title(kind, category);
    layout.headings = {{layout.title, 14, true}};
    // The range heading appears for the same kinds that compute filters by date.
    if (hasPeriod(kind))
        layout.headings.append({QStringLiteral("ตั้งแต่วันที่ ") + parameters.from +
                                    QStringLiteral("  ถึงวันที่ ") + parameters.to,
                                10});
    // The chosen name is shown only under the same test that made compute narrow to it.
    if (HasNamePicker(kind) && parameters.choice(Show) == 1)
        layout.headings.append({parameters.pick, 10});
    const TabularColumn number{QStringLiteral("เลขที่ใบรับ"), QStringLiteral("SERV_NO"), {}, 25};
    const TabularColumn takenIn{
        TakenInCaption(category), QStringLiteral("SERV_DATE"), {}, 20, CentreMiddle};
    const TabularColumn back{
        HandedBackCaption(category), QStringLiteral("RECV_DATE"), {}, 20, CentreMiddle};
    const TabularColumn amount{QStringLiteral("จำนวนเงิน"), QStringLiteral("TOTAL"), AmountMask, 26,
                               RightMiddle};
    const TabularColumn state{
        QStringLiteral("สถานะ"), QStringLiteral("PROCESS"), {}, 12, CentreMiddle};
    // The description's width depends on its neighbours: 90 where it is the only long text column,
    // 55 beside the customer name.
    const auto description = [category](double width) {
        return TabularColumn{
            DescriptionCaption(category), QStringLiteral("DESCRIPTION"), {}, width};
    };
    switch (kind) {
    case Kind::NotHandedBack:
        layout.columns = {
            number,
            takenIn,
            {QStringLiteral("วันที่นัด"), QStringLiteral("EVAL_DATE"), {}, 20, CentreMiddle},
            description(90),
            amount,
            state};
        break;
    case Kind::ByCustomer:
        layout.columns = {number,
                          takenIn,
                          back,
                          {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME"), {}, 40},
                          description(55),
                          amount,
                          state};
        break;
    // The technicians' columns carry no description; they show the rate and share instead.
    case Kind::ByTechnician:
        layout.columns = {
            number,
            takenIn,
            back,
            {QStringLiteral("ชื่อช่าง"), QStringLiteral("MAKER_NAME"), {}, 40},
            amount,
            {QStringLiteral("อัตรา % ช่าง"), QStringLiteral("MAKER_PERC"), {}, 20, RightMiddle},
            {QStringLiteral("เป็นเงิน"), QStringLiteral("FOR_MAKER"), AmountMask, 26, RightMiddle},
            state};
        break;
    default:
        layout.columns = {number, takenIn, back, description(90), amount, state};
        break;
    }
    layout.summary = {{QStringLiteral("รวมเงิน"),
                       {{QStringLiteral("TOTAL"),
                         ReportPeriod::FormatAmount(result.total(Total), PrintedTotalPattern)}}}};
    // The share's sum joins the same "รวมเงิน" line, below FOR_MAKER.
    if (kind == Kind::ByTechnician)
        layout.summary[0].cells.append(
            {QStringLiteral("FOR_MAKER"),
             ReportPeriod::FormatAmount(result.total(ForMaker), PrintedTotalPattern)});
    // The legend of the states is a summary line of its own, with no cells, after the sums.
    layout.summary.append({Legend, {}});
    return TabularReport(layout, result);
}
