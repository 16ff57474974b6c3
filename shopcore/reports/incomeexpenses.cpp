/*
 * Lists every sale header and then every purchase header of a period through one shared query
 * lambda, appending each document as a row and summing each side for the sales, purchases and
 * profit totals.
 */
#include "incomeexpenses.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/reports/reportperiod.h"

std::optional<ReportResult> IncomeExpensesRules::compute(const QSqlDatabase& db,
                                                         const ReportParameters& parameters,
                                                         ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    ReportResult result;
    // Both queries share these binds; the period bounds and the SQL date expression both go
    // through ReportPeriod's sortable forms, so BETWEEN compares them alike.
    const QVariantMap binds{{QStringLiteral("mBegin"), ReportPeriod::SortableDate(parameters.from)},
                            {QStringLiteral("mEnd"), ReportPeriod::SortableDate(parameters.to)}};
    // Captures result by reference, so both sides append to one row list; it returns nullopt as
    // soon as steps.next() refuses, and the caller passes that on.
    const auto side = [&](const QString& table, const QString& name) -> std::optional<Money> {
        QSqlQuery q =
            runSql(db,
                   QStringLiteral("SELECT inv_no, inv_date, sum_total FROM %1 WHERE %2"
                                  " BETWEEN :mBegin AND :mEnd ORDER BY inv_no DESC")
                       .arg(table, ReportPeriod::SortableDateSql(QStringLiteral("inv_date"))),
                   binds, "IncomeExpensesRules::compute");
        Money sum;
        while (q.next()) {
            if (!steps.next())
                return std::nullopt;
            const Money amount = Money::fromDouble(q.value(2).toDouble());
            sum += amount;
            result.rows.append({{QStringLiteral("INV_NO"), textOf(q.value(0))},
                                {QStringLiteral("INV_DATE"), textOf(q.value(1))},
                                {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(amount)},
                                {QStringLiteral("SIDE"), name}});
        }
        return sum;
    };
    const auto sales = side(QStringLiteral("invoice"), IncomeExpenses::Sale);
    if (!sales)
        return std::nullopt;
    // Runs only after the sales have finished, which puts every sale row before any purchase row.
    const auto purchases = side(QStringLiteral("order0"), IncomeExpenses::Purchase);
    if (!purchases)
        return std::nullopt;
    result.setTotal(QStringLiteral("sales"), *sales);
    result.setTotal(QStringLiteral("purchases"), *purchases);
    // Can go below zero: sales of 1,000.00 and purchases of 1,250.00 give a profit of -250.00.
    result.setTotal(QStringLiteral("profit"), *sales - *purchases);
    if (!steps.report())
        return std::nullopt;
    return result;
}
