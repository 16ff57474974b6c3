/*
 * Builds the receipt printer's test slip as one Title band on a slip roll. Each text is wrapped at
 * the printable width, given a box just tall enough for its rows, and stacked downward from the
 * band's top. A rule, the settings lines and a centred QR code follow. The band's height is
 * wherever the running position ends, so the roll comes out exactly as long as its content.
 */
#include "receipttestslip.h"

#include "rollslip.h"

#include "shopcore/foundation/thaitext.h"

namespace ReceiptTestSlip {

QString qrText(const QString& printerTarget) {
    // An empty target leaves only the prefix with its trailing space.
    return QStringLiteral("TEST PRINT ") + printerTarget;
}

Report report(int dotsPerLine, const QString& printerTarget, const QStringList& settingsLines,
              const QDateTime& printedAt) {
    const double roll = RollSlip::rollWidthForDots(dotsPerLine);
    const double width = PaperSize::rollPrintWidth(roll);
    // Half of the roll's unprinted width: the printable strip sits centred on the roll, measured
    // from the band's origin.
    const double left = (roll - width) / 2;
    Report r;
    r.title = QStringLiteral("ทดสอบพิมพ์");
    r.paper = PaperSize::slipRoll(roll);
    r.margins = {2, 0, 2, 0};

    ReportBand band(BandKind::Title, QStringLiteral("test"), 0);
    // Top of the next element, in mm from the band's top.
    double y = 0;
    const auto add = [&](const QString& name, const QString& text, const ReportFont& font,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        const WrappedText wrapped = wrapText(text, font, width);
        // At least one row, so an empty text still takes a line. For example, two rows of a font
        // with 5 mm line spacing give a box of 11 mm. Setting wrap makes the painter break the
        // rows where wrapText did.
        const double height = std::max(1, wrapped.rows) * lineHeightMm(font) + 1;
        ReportElement e =
            ReportElement::label(name, QRectF(left, y, width, height), text, font, align);
        e.wrap = true;
        band.elements.append(e);
        y += height;
    };
    add(QStringLiteral("title"), QStringLiteral("ทดสอบพิมพ์"), ReportFont::sans(14, true),
        Qt::AlignHCenter | Qt::AlignVCenter);
    add(QStringLiteral("thai"), StackedMarks, ReportFont::sans(12));
    add(QStringLiteral("thaiSmall"), StackedMarks, ReportFont::sans(9));
    add(QStringLiteral("printedAt"),
        QStringLiteral("พิมพ์เมื่อ %1 %2")
            .arg(ThaiDateText(printedAt.date()),
                 printedAt.time().toString(QStringLiteral("HH:mm"))),
        ReportFont::sans(9));
    // The rule is drawn 1 mm below the last text, and y moves on 3 mm, so the settings start 2 mm
    // below the rule.
    band.elements.append(ReportElement::line(QStringLiteral("rule"), QPointF(left, y + 1),
                                             QPointF(left + width, y + 1), 0.3));
    y += 3;
    for (int i = 0; i < settingsLines.size(); ++i)
        add(QStringLiteral("setting%1").arg(i), settingsLines[i], ReportFont::sans(9));
    // The QR square is 36 mm, or the printable width when that is narrower. It sits 2 mm below the
    // settings, centred across the strip, and y advances by its side plus 4 mm.
    const double qr = std::min(width, 36.0);
    band.elements.append(ReportElement::qrCode(QStringLiteral("qr"),
                                               QRectF(left + (width - qr) / 2, y + 2, qr, qr),
                                               qrText(printerTarget)));
    y += qr + 4;
    band.height = y;
    r.bands.append(band);
    return r;
}

} // namespace ReceiptTestSlip
