/*
 * Defines the sales, purchase and rental-purchase journals and computes and prints them. When the
 * kind records payments, JournalRules::compute first reads how each sale was paid. It then runs
 * the header query with the same WHERE clause and binds, producing every document of the period
 * once, together with all the totals. JournalReport later filters that one result per tab with
 * Journal::InTab.
 */
#include "journals.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/shoptexts.h"
#include "shopcore/reports/tabularreport.h"

#include <QHash>

// The values follow the order of JournalKind's members. Sales list the refund note "9" with the
// delivery note and "7" and "8" with the tax invoice, and sales are the only kind with payments.
JournalKind JournalKind::sales() {
    return {QStringLiteral("Invoice"),
            QStringLiteral("Customer"),
            QStringLiteral("1"),
            QStringLiteral("2"),
            QStringLiteral("รายงานการขาย"),
            QStringLiteral("รายงานขาย"),
            QStringLiteral("โดยวัน/เดือน/ปี ที่ขาย"),
            QStringLiteral("ว.ด.ป. ที่ขาย"),
            QStringLiteral("วัน/เดือน/ปี ที่ขาย"),
            QStringLiteral("ว.ด.ป.ขาย"),
            QStringLiteral("ชื่อลูกค้า"),
            QStringLiteral("รวมยอดขายทั้งหมด"),
            QStringLiteral("ยอดขาย"),
            {QStringLiteral("9")},
            {QStringLiteral("7"), QStringLiteral("8")},
            true};
}

// Purchases select on kinds "3" and "4" alone: no notes, and no payment column or payment totals.
JournalKind JournalKind::purchases() {
    return {QStringLiteral("Order0"),
            QStringLiteral("Supply"),
            QStringLiteral("3"),
            QStringLiteral("4"),
            QStringLiteral("รายงานการซื้อ "),
            QStringLiteral("รายงานซื้อ"),
            QStringLiteral("โดยวัน/เดือน/ปี ที่ซื้อ"),
            QStringLiteral("ว.ด.ป. ที่ซื้อ"),
            QStringLiteral("วัน/เดือน/ปี ที่ซื้อ"),
            QStringLiteral("ว.ด.ป.ซื้อ"),
            QStringLiteral("ชื่อผู้ขาย"),
            QStringLiteral("รวมยอดซื้อทั้งหมด"),
            QStringLiteral("ยอดซื้อ"),
            {},
            {},
            false};
}

// Only the header table changes; the party table stays "Supply" and the kinds stay "3" and "4".
JournalKind JournalKind::rentalPurchases() {
    JournalKind k = purchases();
    k.table = QStringLiteral("Order_Rent");
    return k;
}

namespace Journal {

QStringList TypeTexts() {
    return {QStringLiteral("ประเภทใบส่งของ"), QStringLiteral("ประเภทใบกำกับภาษี"),
            QStringLiteral("ประเภทใบส่งของและใบกำกับภาษี")};
}

// GroupBy 1 takes the due-date wording and any other value takes the kind's document-date text. A
// Type outside 0 to 2 falls back to the first type text, so Type 5 reads as the delivery-note
// type.
QString WindowTitle(const JournalKind& kind, const ReportParameters& parameters) {
    const QString by = parameters.choice(GroupBy) == 1 ? QStringLiteral("โดยวัน/เดือน/ปี ที่ครบชำระ")
                                                       : kind.byDocumentDate;
    return kind.title + QLatin1Char(' ') + by + QStringLiteral("  ") +
           TypeTexts().value(parameters.choice(Type), TypeTexts().constFirst());
}

// A missing or non-numeric FG_OK reads as 0 and lands on NotActedOn, as does any negative state. A
// state above 2 appears only on All or on any other tab number.
bool InTab(const QVariantMap& row, int tab) {
    const int state = row.value(QStringLiteral("FG_OK")).toInt();
    switch (tab) {
    case NotActedOn:
        return state < 1;
    case Paid:
        return state == 1;
    case AwaitingPayment:
        return state == 2;
    default:
        return true;
    }
}

QString PayTotal(PayKind kind) {
    return QStringLiteral("pay") + QString::number(PayKinds::code(kind));
}

// compute lower-cases this and prefixes "h." to get the header column, e.g. "h.due_date".
QString DateField(const ReportParameters& parameters) {
    return parameters.choice(GroupBy) == 1 ? QStringLiteral("DUE_DATE")
                                           : QStringLiteral("INV_DATE");
}

} // namespace Journal

std::optional<ReportResult> JournalRules::compute(const QSqlDatabase& db,
                                                  const ReportParameters& parameters,
                                                  ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // The kind digits of the choice, with their notes; names of the program, bound as values.
    QStringList kinds;
    // Type 0 keeps the first kind and its notes, 1 keeps the second, and any other value keeps
    // both: sales with Type 2 select "1", "9", "2", "7", "8". One of the two conditions always
    // holds, so the list is never empty.
    if (parameters.choice(Journal::Type) != 1)
        kinds << m_kind.firstKind << m_kind.firstNotes;
    if (parameters.choice(Journal::Type) != 0)
        kinds << m_kind.secondKind << m_kind.secondNotes;
    QVariantMap binds{{QStringLiteral("mBegin"), ReportPeriod::SortableDate(parameters.from)},
                      {QStringLiteral("mEnd"), ReportPeriod::SortableDate(parameters.to)}};
    QStringList placeholders;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        placeholders << QStringLiteral(":kind%1").arg(i);
        binds.insert(QStringLiteral("kind%1").arg(i), kinds[i]);
    }
    // This expression serves two purposes. It is the period condition, where the following arg
    // fills %1 with it and %2 with the placeholders. It is also fdate, the sort key of the header
    // query.
    const QString sortable = ReportPeriod::SortableDateSql(
        QStringLiteral("h.") + Journal::DateField(parameters).toLower());
    // One query for the four tabs: the tabs are its rows by state, in the same order.
    const QString where = QStringLiteral(" WHERE substr(h.inv_no, 5, 1) IN (%2)"
                                         " AND %1 BETWEEN :mBegin AND :mEnd")
                              .arg(sortable, placeholders.join(QStringLiteral(", ")));
    // How the sales of the period were paid, by number.
    QHash<QString, Payments> paid;
    // Reads the payments completely into the hash before the header query runs. Payment rows whose
    // pay_kind has no PayKind are dropped, and the parts of one number collect in pay_kind order.
    if (m_kind.payments) {
        QSqlQuery pay = runSql(db,
                               QStringLiteral("SELECT s.inv_no, s.pay_kind, s.pay_amount FROM %1 h"
                                              " JOIN salepay s ON s.inv_no = h.inv_no%2"
                                              " ORDER BY s.inv_no, s.pay_kind")
                                   .arg(m_kind.table.toLower(), where),
                               binds, "JournalRules::compute");
        while (pay.next())
            if (const auto kind = PayKinds::fromCode(pay.value(1).toInt()))
                paid[textOf(pay.value(0))]
                    << PaymentPart{*kind, Money::fromDouble(pay.value(2).toDouble())};
    }
    // The LEFT JOIN keeps documents whose party code has no record. fdate is the sortable date, so
    // the newest date comes first and, within a date, the highest number.
    const QString sql =
        QStringLiteral("SELECT h.inv_no, h.inv_date, h.due_date, h.cust_no, h.sum_total, h.fg_ok,"
                       " p.cust_name, %1 AS fdate, h.cust_cre"
                       " FROM %2 h LEFT JOIN %3 p ON p.cust_no = h.cust_no%4"
                       " ORDER BY fdate DESC, h.inv_no DESC")
            .arg(sortable, m_kind.table.toLower(), m_kind.partyTable.toLower(), where);
    QSqlQuery q = runSql(db, sql, binds, "JournalRules::compute");
    ReportResult result;
    // sums is indexed by FG_OK and counts states 0 to 2 only; a document of 50.00 in state 3 adds
    // to all but to none of them.
    Money sums[3];
    Money all;
    // Indexed directly by PayKinds::code, so every code must lie in 0 to 4.
    Money byKind[5];
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const Money amount = Money::fromDouble(q.value(4).toDouble());
        const int state = q.value(5).toInt();
        if (state >= 0 && state <= 2)
            sums[state] += amount;
        all += amount;
        result.rows.append({{QStringLiteral("INV_NO"), textOf(q.value(0))},
                            {QStringLiteral("INV_DATE"), textOf(q.value(1))},
                            {QStringLiteral("DUE_DATE"), textOf(q.value(2))},
                            {QStringLiteral("CUST_NO"), textOf(q.value(3))},
                            {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(amount)},
                            {QStringLiteral("FG_OK"), state},
                            {QStringLiteral("CUST_NAME"), textOf(q.value(6))}});
        if (!m_kind.payments)
            continue;
        const QString number = textOf(q.value(0));
        // The recorded parts are used whenever salepay has any row for the number. Otherwise the
        // flag passed is whether the customer's CUST_CRE, trimmed, equals "สด".
        const Payments payments =
            paid.contains(number)
                ? paid.value(number)
                : PayKinds::assumed(amount, textOf(q.value(8)).trimmed() == QStringLiteral("สด"));
        for (const PaymentPart& part : payments)
            byKind[PayKinds::code(part.kind)] += part.amount;
        // One part shows just the kind's name; several parts are listed through PayKinds::listed.
        result.rows.last().insert(QStringLiteral("PAY_BY"), payments.size() == 1
                                                                ? PayKinds::name(payments[0].kind)
                                                                : PayKinds::listed(payments));
    }
    // Even a kind that no sale used gets a zero total.
    if (m_kind.payments)
        for (PayKind kind : PayKinds::All)
            result.setTotal(Journal::PayTotal(kind), byKind[PayKinds::code(kind)]);
    result.setTotal(QStringLiteral("state0"), sums[0]);
    result.setTotal(QStringLiteral("state1"), sums[1]);
    result.setTotal(QStringLiteral("state2"), sums[2]);
    result.setTotal(QStringLiteral("all"), all);
    // Adds the shop texts, from which JournalReport reads its "shopName" heading.
    AddShopTexts(db, result);
    if (!steps.report())
        return std::nullopt;
    return result;
}

Report JournalReport(const JournalKind& kind, const ReportParameters& parameters,
                     const ReportResult& result, int tab) {
    // Copies the texts for the shop-name heading, then keeps only the tab's rows and sums just
    // those, so the printed total is the tab's own and not compute's "all".
    ReportResult shown;
    shown.texts = result.texts;
    Money sum;
    for (const QVariantMap& row : result.rows)
        if (Journal::InTab(row, tab)) {
            shown.rows.append(row);
            sum += row.value(QStringLiteral("SUM_TOTAL")).value<Money>();
        }
    const bool byDue = parameters.choice(Journal::GroupBy) == 1;
    TabularLayout layout;
    layout.title = kind.title;
    // The period line prints from and to exactly as given in the parameters, after the due-date or
    // document-date wording that GroupBy chooses.
    layout.headings = {
        {result.text(QStringLiteral("shopName")), 14, true},
        {kind.title, 12, true},
        {Journal::TypeTexts().value(parameters.choice(Journal::Type)), 10},
        {(byDue ? QStringLiteral("วัน/เดือน/ปี ที่ครบชำระ") : kind.periodDocumentDate) +
             QStringLiteral(" ระหว่างวันที่ ") + parameters.from + QStringLiteral(" ถึงวันที่ ") +
             parameters.to,
         10},
    };
    layout.columns = {
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), {}, 28},
        {kind.printedDateHead, QStringLiteral("INV_DATE"), {}, 24},
        {QStringLiteral("ว.ด.ป.ครบชำระ"), QStringLiteral("DUE_DATE"), {}, 24},
        {kind.partyHead, QStringLiteral("CUST_NAME"), {}, 80},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("SUM_TOTAL"), NumberMask, 34, RightMiddle},
    };
    // The single summary line shows the tab's sum under the amount column, with the same mask as
    // the rows.
    layout.summary = {
        {QStringLiteral("รวม"),
         {{QStringLiteral("SUM_TOTAL"), ReportPeriod::FormatAmount(sum, NumberMask)}}}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, shown);
}
