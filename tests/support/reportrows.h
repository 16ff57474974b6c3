#pragma once

#include "longthaitexts.h"
#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

#include <functional>

// Rows for checking a report's printed layout: every field its bands print, filled with the
// widest value a shop's data puts there, more rows than a page holds.
namespace ReportRows {

using Build = std::function<Report(const ReportResult&)>;

using Build = std::function<Report(const ReportResult&)>;

// The widest value a shop's data puts in a field, by what the field holds.
inline QVariant widestValue(const QString& field, const QString& mask) {
    const QString f = field.toUpper();
    const auto has = [&f](std::initializer_list<const char*> parts) {
        for (const char* part : parts)
            if (f.contains(QLatin1String(part)))
                return true;
        return false;
    };
    if (!mask.isEmpty() && mask.contains(QLatin1Char('#')) && !mask.contains(QLatin1Char('-')))
        return QVariant::fromValue(*Money::parse(QStringLiteral("9876543.21")));
    if (has({"DATE"}) || f.startsWith(QLatin1String("D_")))
        return QStringLiteral("31/12/2567");
    if (has({"CUST_CARD", "TAXID"}))
        return QStringLiteral("0105536092641");
    if (has({"BRANCH"}))
        return QStringLiteral("สาขาที่ 00012");
    if (has({"TEL", "FAX"}))
        return LongThai::Phones;
    if (f.endsWith(QLatin1String("_COM")) || has({"RATE", "DISC", "PERC"}))
        return 12.5; // a percent
    if (has({"QTY", "COUNT"}))
        return 9999.0;
    if (has({"CRE"}))
        return QStringLiteral("120 ว.");
    if (has({"NAME", "ADD", "REM", "DAMAGE", "STATUS", "TYPE", "DETAIL", "ATTRIB", "CAPTION"}))
        return LongThai::CompanyName;
    if (has({"GROUP", "GRADE", "FLAG", "KIND", "PROCESS", "F_"}))
        return QStringLiteral("A9"); // a grade or a state
    // Codes and document numbers.
    return QStringLiteral("SALE2000123");
}

// Rows for every field the report's bands print, 60 of them: more than a page.
inline ReportResult fullRows(const Build& build) {
    ReportResult empty;
    const Report shape = build(empty);
    QVariantMap row;
    for (const ReportBand& band : shape.bands)
        for (const ReportElement& e : band.elements)
            if (e.source == TextSource::Field)
                row.insert(e.field, widestValue(e.field, e.mask));
    ReportResult result;
    for (int i = 0; i < 60; ++i)
        result.rows << row;
    result.texts = {{QStringLiteral("shopName"), LongThai::ShopName},
                    {QStringLiteral("shopTaxId"), QStringLiteral("0105536092641")},
                    {QStringLiteral("shopBranch"), QStringLiteral("สาขาที่ 00012")}};
    return result;
}

} // namespace ReportRows
