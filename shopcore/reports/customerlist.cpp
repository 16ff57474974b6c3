/*
 * Turns the customer table into a pick list of values, a filtered selection, two-across address
 * labels and a tabular list. The Mode parameter chooses the customer field through ModeField, and
 * that field drives both the filter and the sort order. Modes 1 and 2 match a prefix taken from
 * the "to" value, while every other mode matches an inclusive range between "from" and "to". The
 * selection rows gain ADDRESS and PROVINCE_ZIP columns, which the list report prints. The label
 * report rebuilds the address lines itself through LabelLines.
 */
#include "customerlist.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/tabularreport.h"

namespace {

// A LIKE pattern of the values beginning with `text`, its wildcards escaped by "\".
QString prefixPattern(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        // The escape character is itself escaped, so that with ESCAPE '\' every character of the
        // text matches literally. For example, "AB_" becomes "AB\_%".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped + QLatin1Char('%');
}

} // namespace

namespace CustomerList {

QString ModeField(int mode) {
    static const QStringList fields{QStringLiteral("CUST_NO"), QStringLiteral("CUST_NAME"),
                                    QStringLiteral("CUST_ADD4"), QStringLiteral("CUST_ADD5"),
                                    QStringLiteral("CUST_GROUP")};
    // An index outside 0 to 4 falls back to CUST_NO, so mode 7 and mode -1 both select by code.
    return fields.value(mode, fields.first());
}

bool IsPrefixMode(int mode) {
    // Only the name (mode 1) and CUST_ADD4 (mode 2) are matched by prefix, and the other fields
    // are matched by range.
    return mode == 1 || mode == 2;
}

QPair<QString, QString> Bounds(const QString& start, const QString& end) {
    // The bounds are swapped when start sorts after end, so BETWEEN still matches: ("M", "C")
    // becomes ("C", "M"). The comparison is case-sensitive.
    return QString::compare(start, end) <= 0 ? qMakePair(start, end) : qMakePair(end, start);
}

QStringList LabelLines(const QVariantMap& c) {
    // Gives five lines, the same count as the label report's Lines, with the province and zip
    // joined by two spaces.
    return {QStringLiteral("กรุณาส่ง"), textOf(c, "CUST_NAME"), textOf(c, "CUST_ADD1"),
            textOf(c, "CUST_ADD2").trimmed(),
            textOf(c, "CUST_ADD4").trimmed() + QStringLiteral("  ") +
                textOf(c, "CUST_ZIP").trimmed()};
}

} // namespace CustomerList

std::optional<ReportResult> CustomerPickListRules::compute(const QSqlDatabase& db,
                                                           const ReportParameters& parameters,
                                                           ReportProgress* progress) const {
    const int mode = parameters.choice(CustomerList::Mode);
    const QString field = CustomerList::ModeField(mode).toLower();
    const QString sql =
        mode <= 1 ? QStringLiteral("SELECT cust_no, cust_name FROM customer ORDER BY %1").arg(field)
                  : QStringLiteral("SELECT DISTINCT %1 FROM customer ORDER BY %1").arg(field);
    ReportSteps steps(progress);
    QSqlQuery q = runSql(db, sql, "CustomerPickListRules::compute");
    ReportResult result;
    while (q.next()) {
        // When stepping stops, the rows gathered so far are discarded and no partial result is
        // returned.
        if (!steps.next())
            return std::nullopt;
        QVariantMap row = rowOf(q);
        for (auto it = row.begin(); it != row.end(); ++it)
            it.value() = textOf(it.value());
        result.rows.append(row);
    }
    return result;
}

std::optional<ReportResult> CustomerSelectionRules::compute(const QSqlDatabase& db,
                                                            const ReportParameters& parameters,
                                                            ReportProgress* progress) const {
    using namespace CustomerList;
    const int mode = parameters.choice(Mode);
    const QString field = ModeField(mode).toLower();
    QString sql = QStringLiteral("SELECT * FROM customer WHERE ");
    QVariantMap binds;
    if (IsPrefixMode(mode)) {
        // Prefix modes read only parameters.to. An empty value gives the pattern "%", which
        // matches every non-null value.
        sql += QStringLiteral("%1 LIKE :mEnd ESCAPE '\\'").arg(field);
        binds.insert(QStringLiteral("mEnd"), prefixPattern(parameters.to));
    } else {
        const auto [begin, end] = Bounds(parameters.from, parameters.to);
        // The range is inclusive at both ends.
        sql += QStringLiteral("%1 BETWEEN :mBegin AND :mEnd").arg(field);
        binds.insert(QStringLiteral("mBegin"), begin);
        binds.insert(QStringLiteral("mEnd"), end);
    }
    // cust_no breaks ties so that customers sharing a field value come out in a fixed order.
    sql += QStringLiteral(" ORDER BY %1, cust_no").arg(field);
    ReportSteps steps(progress);
    QSqlQuery q = runSql(db, sql, binds, "CustomerSelectionRules::compute");
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        QVariantMap row = rowOf(q);
        // The first address line is kept untrimmed and the second, trimmed, follows it with no
        // separator.
        row.insert(QStringLiteral("ADDRESS"),
                   textOf(row, "CUST_ADD1") + textOf(row, "CUST_ADD2").trimmed());
        row.insert(QStringLiteral("PROVINCE_ZIP"), textOf(row, "CUST_ADD4").trimmed() +
                                                       QStringLiteral("  ") +
                                                       textOf(row, "CUST_ZIP").trimmed());
        result.rows.append(row);
    }
    return result;
}

Report CustomerLabelsReport(const ReportResult& selection) {
    constexpr int Across = 2;
    constexpr int Lines = 5;
    constexpr double LabelWidth = 95;
    constexpr double LabelHeight = 38;
    constexpr double LineHeight = 6;
    Report r;
    r.title = QStringLiteral("ป้ายชื่อลูกค้า");
    r.paper = PaperSize::letter();
    r.margins = {10, 10, 10, 10};
    const ReportFont font = ReportFont::sans(10);
    ReportBand header(BandKind::PageHeader, QStringLiteral("header"), 8);
    // The page number spans both label columns, 2 × 95 = 190 wide.
    header.elements << ReportElement::system(
        QStringLiteral("pageNumber"), QRectF(0, 0, LabelWidth * Across, 6), TextSource::PageNumber,
        QStringLiteral("หน้า %1"), font, Qt::AlignRight | Qt::AlignVCenter);
    r.bands << header;
    // One printed row of labels per report row: the lines of the customers side by side.
    ReportBand labels(BandKind::Detail, QStringLiteral("labels"), LabelHeight);
    for (int c = 0; c < Across; ++c)
        for (int l = 0; l < Lines; ++l) {
            const QString name = QStringLiteral("label.%1.%2").arg(c).arg(l);
            // Line l of label c sits at x = c × 95 + 4, y = 3 + l × 6, 87 wide. The fifth line
            // ends at 3 + 30 = 33, inside the band height of 38.
            labels.elements << ReportElement::value(
                name, QRectF(c * LabelWidth + 4, 3 + l * LineHeight, LabelWidth - 8, LineHeight),
                name, {}, font);
        }
    r.bands << labels;
    // Two customers go into each printed row. With an odd count, the last row holds only the
    // column 0 keys.
    for (qsizetype i = 0; i < selection.rows.size(); i += Across) {
        QVariantMap row;
        for (int c = 0; c < Across && i + c < selection.rows.size(); ++c) {
            const QStringList lines = CustomerList::LabelLines(selection.rows[i + c]);
            for (int l = 0; l < Lines; ++l)
                row.insert(QStringLiteral("label.%1.%2").arg(c).arg(l), lines.value(l));
        }
        r.rows << row;
    }
    return r;
}

Report CustomerListReport(const ReportResult& selection, const QDate& today) {
    TabularLayout layout;
    layout.title = QStringLiteral("รายงานข้อมูลลูกค้า");
    layout.headings = {{QStringLiteral("รายงานข้อมูลลูกค้า"), 14, true},
                       {QStringLiteral("วันที่ ") + ThaiDateText(today), 10}};
    layout.columns = {
        {QStringLiteral("ที่"), {}, {}, 12, CentreMiddle},
        {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME"), {}, 60},
        {QStringLiteral("ที่อยู่"), QStringLiteral("ADDRESS"), {}, 75},
        {QStringLiteral("จังหวัด / รหัสไปรษณีย์"), QStringLiteral("PROVINCE_ZIP"), {}, 48},
    };
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, selection);
}
