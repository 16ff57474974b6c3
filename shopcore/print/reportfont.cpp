#include "reportfont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

namespace {

// Measured at printer resolution, where hinting no longer distorts the widths.
constexpr double Dpi = 1200;
constexpr double MinimumPoints = 5;
constexpr double SmallestShare = 0.5; // of the designed size
constexpr double Step = 0.25;         // points

const QImage& measuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(qRound(Dpi / 0.0254));
        image.setDotsPerMeterY(qRound(Dpi / 0.0254));
        return image;
    }();
    return device;
}

// Every text of a long report is measured when it is laid out: the metrics of each font are
// made once.
const QFontMetricsF& metricsOf(const ReportFont& font) {
    thread_local QHash<QString, QFontMetricsF> cache;
    const QString key = font.family + QLatin1Char('/') + QString::number(font.pointSize) +
                        QLatin1Char('/') + QLatin1Char(font.bold ? 'b' : '-') +
                        QLatin1Char(font.italic ? 'i' : '-');
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, QFontMetricsF(font.toQFont(), &measuringDevice()));
    return *it;
}

double mm(double dots) {
    return dots * 25.4 / Dpi;
}

double dots(double millimetres) {
    return millimetres * Dpi / 25.4;
}

} // namespace

QFont ReportFont::toQFont() const {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Keep the named family even where another would match the style better.
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

double textWidthMm(const QString& text, const ReportFont& font) {
    return mm(metricsOf(font).horizontalAdvance(text));
}

double lineHeightMm(const ReportFont& font) {
    return mm(metricsOf(font).lineSpacing());
}

WrappedText wrapText(const QString& text, const ReportFont& font, double widthMm) {
    WrappedText out;
    QTextLayout layout(text, font.toQFont(), &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(dots(widthMm));
        ++out.rows;
        out.widestRow = std::max(out.widestRow, mm(line.naturalTextWidth()));
    }
    layout.endLayout();
    out.height = out.rows * lineHeightMm(font);
    return out;
}

double wrapSlackMm(const ReportFont& font) {
    return 0.25 * lineHeightMm(font);
}

bool textFits(const QString& text, const ReportFont& font, const QSizeF& boxMm, bool wrap) {
    constexpr double Slack = 0.05; // mm of rounding
    if (text.trimmed().isEmpty())
        return true;
    if (!wrap)
        return textWidthMm(text, font) <= boxMm.width() + Slack;
    const WrappedText w = wrapText(text, font, boxMm.width());
    // One row is set by the box's own alignment, as an unwrapped text is.
    return w.widestRow <= boxMm.width() + Slack &&
           (w.rows <= 1 || w.height <= boxMm.height() + wrapSlackMm(font) + Slack);
}

FittedText fitText(const QString& text, const ReportFont& font, const QSizeF& boxMm, bool wrap) {
    FittedText out{font, wrap, true};
    if (textFits(text, font, boxMm, wrap))
        return out;
    const double smallest = std::max(MinimumPoints, font.pointSize * SmallestShare);
    for (double points = font.pointSize; points >= smallest - 1e-9; points -= Step) {
        out.font.pointSize = points;
        // A box with room for two rows takes the text on two before it takes a smaller font.
        const bool rowsFit = 2 * lineHeightMm(out.font) <= boxMm.height() + wrapSlackMm(out.font);
        for (bool wrapped : {wrap, true}) {
            if (wrapped && !wrap && !rowsFit)
                continue;
            if (textFits(text, out.font, boxMm, wrapped)) {
                out.wrap = wrapped;
                return out;
            }
        }
    }
    out = {font, wrap, false};
    return out;
}
