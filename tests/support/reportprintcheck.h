#pragma once

#include "layoutoverlap.h"

#include "shopcore/print/displaymask.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/screens/reportwindowconfig.h"

#include <QRegularExpression>
#include <string>

// A report window's printouts checked on what its own rules read from a store: every choice's
// options in turn, every tab and every further print button. Findings, one line each, empty
// when every printout is clean:
// - a laid-out page whose items overlap, overflow or leave the paper;
// - a figure with its binary noise;
// - a number column printed otherwise than the window's grid shows it;
// - an unmasked number column the grid does not show whose figures do not all show the same
//   decimals;
// - a printout with fewer rows than `minimumRows` (the store did not fill a page).
namespace ReportPrintCheck {

inline bool isNumber(const QVariant& v) {
    const int t = v.userType();
    return t == qMetaTypeId<Money>() || t == QMetaType::Double || t == QMetaType::Float;
}

// The decimals a printed figure shows ("1,234.50" 2, "12" 0).
inline qsizetype decimalsOf(const QString& text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : text.size() - point - 1;
}

// Findings on the figures of one printout against the grid's columns.
inline QStringList figureFindings(const Report& report, const ReportResult& result,
                                  const QList<ReportGridColumn>& grid) {
    QStringList out;
    QMap<QString, QString> screenMask;
    for (const ReportGridColumn& c : grid)
        screenMask.insert(c.field, c.mask);
    for (const ReportBand& band : report.bands)
        for (const ReportElement& e : band.elements) {
            if (e.source != TextSource::Field || e.kind != ElementKind::Text)
                continue;
            QList<QVariant> values;
            for (const QVariantMap& row : result.rows)
                if (const QVariant v = row.value(e.field); isNumber(v))
                    values << v;
            if (values.isEmpty())
                continue;
            // A column the grid shows prints as the grid shows it, a rate "2.5" beside "2"
            // included.
            if (const auto m = screenMask.constFind(e.field); m != screenMask.cend()) {
                for (const QVariant& v : values)
                    if (DisplayMask::format(v, e.mask) != DisplayMask::format(v, *m)) {
                        out << QStringLiteral("%1 prints %2, the screen shows %3")
                                   .arg(e.name, DisplayMask::format(v, e.mask),
                                        DisplayMask::format(v, *m));
                        break;
                    }
                continue;
            }
            if (!e.mask.isEmpty())
                continue;
            QSet<qsizetype> decimals;
            for (const QVariant& v : values)
                decimals.insert(decimalsOf(DisplayMask::format(v, e.mask)));
            if (decimals.size() > 1)
                out << QStringLiteral("%1 prints its figures with varying decimals").arg(e.name);
        }
    return out;
}

inline QStringList printoutFindings(const QString& what, const Report& report,
                                    const ReportResult& result,
                                    const QList<ReportGridColumn>& grid) {
    QStringList out;
    const LaidOutReport laid = layoutReport(report);
    if (const QString failed = LayoutOverlap::keepPrintout(laid, what); !failed.isEmpty())
        out << what + QStringLiteral(": ") + failed;
    for (const QString& p : LayoutOverlap::findingsOf(laid))
        if (!p.isEmpty())
            out << what + QStringLiteral(": ") + p;
    static const QRegularExpression noise(QStringLiteral("\\d\\.\\d{5,}"));
    for (const LaidOutPage& page : laid.pages)
        for (const PageItem& i : page.items)
            if (noise.match(i.text).hasMatch())
                out << what + QStringLiteral(": noise in ") + i.name + QStringLiteral(" ") + i.text;
    for (const QString& f : figureFindings(report, result, grid))
        out << what + QStringLiteral(": ") + f;
    return out;
}

// The parameters of every choice's every option in turn, the others at their first option.
inline QList<std::pair<QString, ReportParameters>> choicesOf(const ReportWindowConfig& config,
                                                             const ReportParameters& base) {
    QList<std::pair<QString, ReportParameters>> out{{QStringLiteral("as opened"), base}};
    for (const ReportChoice& c : config.choices)
        out.first().second.choices.insert(c.name, c.initial);
    const ReportParameters opened = out.first().second;
    for (const ReportChoice& c : config.choices)
        for (int option = 0; option < c.options.size(); ++option) {
            if (option == c.initial)
                continue;
            ReportParameters p = opened;
            p.choices.insert(c.name, option);
            out << std::pair{c.name + QLatin1Char('=') + c.options[option], p};
        }
    return out;
}

inline std::string problemsOf(const QString& report, const ReportWindowConfig& config,
                              const QSqlDatabase& db, const ReportParameters& base,
                              int minimumRows = 30) {
    QStringList out;
    if (!config.rules || !config.printed)
        return "the window prints nothing";
    int mostRows = 0;
    for (const auto& [name, parameters] : choicesOf(config, base)) {
        const std::optional<ReportResult> result = config.rules->compute(db, parameters, nullptr);
        if (!result) {
            out << name + QStringLiteral(": no result");
            continue;
        }
        mostRows = std::max(mostRows, int(result->rows.size()));
        const int tabs = std::max(1, int(config.tabs.size()));
        // The window prints the whole result for the tab shown, as its print button does.
        for (int tab = 0; tab < tabs; ++tab)
            out << printoutFindings(
                report + QLatin1Char(' ') + name + QStringLiteral(" tab %1").arg(tab),
                config.printed(*result, parameters, tab), *result, config.columns);
        for (const ReportPrintButton& b : config.morePrints)
            if (!b.enabled || b.enabled(parameters, false))
                out << printoutFindings(report + QLatin1Char(' ') + name + QLatin1Char(' ') +
                                            b.caption,
                                        b.printed(*result, parameters), *result, config.columns);
    }
    if (mostRows < minimumRows)
        out << QStringLiteral("only %1 rows: the store does not fill a page").arg(mostRows);
    out.removeDuplicates();
    return out.join(QLatin1Char('\n')).toStdString();
}

} // namespace ReportPrintCheck
