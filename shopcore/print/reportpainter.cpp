/*
 * Paints laid-out reports with QPainter. The page layout comes from the report's paper with zero
 * margins, because item positions already include the report's margins. ItemPainter converts
 * millimetres to device dots using the device's logical DPI on each axis, then draws each item by
 * kind. paintReports opens one painter over the device and calls newPage before every page except
 * the first, including between reports, so several reports form one document. paintPage saves and
 * restores the painter around each page.
 */
#include "reportpainter.h"

#include "shopcore/print/ean13.h"
#include "shopcore/print/printfilename.h"
#include "shopcore/print/qrsymbol.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace {

QPageLayout pageLayoutOf(const LaidOutReport& report) {
    const PaperSize& paper = report.paper;
    // QPageSize takes the sheet upright; the orientation argument turns it.
    const QSizeF portrait = paper.landscape() ? paper.size.transposed() : paper.size;
    // A roll's page is exactly its content's length, never the nearest standard sheet.
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, paper.name,
                                 paper.roll ? QPageSize::ExactMatch : QPageSize::FuzzyMatch),
                       paper.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

class ItemPainter {
public:
    explicit ItemPainter(QPainter& painter)
        : m_painter(painter), m_dotsPerMm(painter.device()->logicalDpiX() / 25.4),
          m_dotsPerMmY(painter.device()->logicalDpiY() / 25.4) {}

    void draw(const PageItem& item) {
        switch (item.kind) {
        case ElementKind::Text:
            drawText(item);
            break;
        case ElementKind::Line:
            m_painter.setPen(pen(item.penWidth));
            m_painter.drawLine(dots(item.rect.topLeft()), dots(item.rect.bottomRight()));
            break;
        case ElementKind::Frame:
            m_painter.setPen(pen(item.penWidth));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(dots(item.rect));
            break;
        case ElementKind::Picture:
            drawPicture(item);
            break;
        case ElementKind::Barcode:
            drawBarcode(item);
            break;
        case ElementKind::QrCode:
            drawQrCode(item);
            break;
        }
    }

private:
    QPointF dots(const QPointF& mm) const { return {mm.x() * m_dotsPerMm, mm.y() * m_dotsPerMmY}; }
    QRectF dots(const QRectF& mm) const {
        return QRectF(dots(mm.topLeft()),
                      QSizeF(mm.width() * m_dotsPerMm, mm.height() * m_dotsPerMmY));
    }
    QPen pen(double widthMm) const {
        QPen p(Qt::black);
        // The pen is at least one dot wide. For example, 0.2 mm at 203 dpi is about 8 dots per mm,
        // giving 1.6 dots, while 0.1 mm would round up to 1 dot.
        p.setWidthF(std::max(1.0, widthMm * m_dotsPerMm));
        return p;
    }

    void drawText(const PageItem& item) {
        if (item.text.isEmpty())
            return;
        m_painter.setFont(item.font.toQFont());
        m_painter.setPen(Qt::black);
        // Text may draw outside its box, so marks above and below the rows are not cut off. Word
        // wrap breaks the rows as the fitting step measured them.
        int flags = int(item.align) | Qt::TextDontClip;
        if (item.wrap)
            flags |= Qt::TextWordWrap;
        m_painter.drawText(dots(item.rect), flags, item.text);
    }

    void drawPicture(const PageItem& item) {
        if (item.picture.isNull())
            return;
        const QRectF box = dots(item.rect);
        QSizeF size = item.picture.size();
        // The aspect ratio is kept and the picture is placed at the box's top-left corner, not
        // centred.
        size.scale(box.size(), Qt::KeepAspectRatio);
        m_painter.drawImage(QRectF(box.topLeft(), size), item.picture);
    }

    void drawBarcode(const PageItem& item) {
        const Ean13::Symbol symbol = Ean13::symbol(item.text);
        if (!symbol.isValid())
            return;
        const QRectF box = dots(item.rect);
        // The symbol is scaled separately on each axis, so the bars fill the box exactly and may
        // be stretched.
        const double sx = box.width() / symbol.size.width();
        const double sy = box.height() / symbol.size.height();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::black);
        for (const QRectF& bar : symbol.bars)
            m_painter.drawRect(QRectF(box.left() + bar.x() * sx, box.top() + bar.y() * sy,
                                      bar.width() * sx, bar.height() * sy));
        m_painter.setPen(Qt::black);
        for (const Ean13::Digits& d : symbol.digits) {
            QFont font = item.font.toQFont();
            // The digits of this font run taller than the symbol expects.
            font.setPointSizeF(0.8 * d.height * sy * 72.0 / m_painter.device()->logicalDpiY());
            m_painter.setFont(font);
            const QPointF base(box.left() + d.position.x() * sx, box.top() + d.position.y() * sy);
            const double width = QFontMetricsF(font, m_painter.device()).horizontalAdvance(d.text);
            // The position is the digit text's centre unless it is aligned left or right. Its y is
            // the baseline used by drawText.
            double left = base.x() - width / 2;
            if (d.align == Qt::AlignLeft)
                left = base.x();
            else if (d.align == Qt::AlignRight)
                left = base.x() - width;
            m_painter.drawText(QPointF(left, base.y()), d.text);
        }
    }

    // Square modules, centred in the item's box.
    void drawQrCode(const PageItem& item) {
        const QrSymbol::Symbol symbol = QrSymbol::symbol(item.text);
        if (!symbol.isValid())
            return;
        const QRectF box = dots(item.rect);
        // The smaller scale keeps the modules square, and the spare room is split evenly. For
        // example, a 300 × 400 dot box and a 29-module symbol give about 10.34 dots per module,
        // leaving 50 dots above and below.
        const double module =
            std::min(box.width() / symbol.size.width(), box.height() / symbol.size.height());
        const QPointF origin(box.center().x() - module * symbol.size.width() / 2,
                             box.center().y() - module * symbol.size.height() / 2);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::black);
        for (const QRectF& m : symbol.modules)
            m_painter.drawRect(
                QRectF(origin.x() + m.x() * module, origin.y() + m.y() * module, module, module));
    }

    QPainter& m_painter;
    double m_dotsPerMm;
    double m_dotsPerMmY;
};

} // namespace

void setPaperOf(const LaidOutReport& report, QPagedPaintDevice& device) {
    device.setPageLayout(pageLayoutOf(report));
}

void setPaperOf(const LaidOutReport& report, QPrinter& printer) {
    // Full-page mode measures coordinates from the sheet's corner rather than the printable area,
    // matching the zero page margins.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report));
    // The print dialog proposes "<document name>.pdf" when printing to a file.
    printer.setDocName(printFileName(report));
}

void paintPage(QPainter& painter, const LaidOutPage& page) {
    painter.save();
    // Set inside save and restore, so the caller's render hints come back afterwards.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ItemPainter items(painter);
    for (const PageItem& item : page.items)
        items.draw(item);
    painter.restore();
}

bool paintReport(const LaidOutReport& report, QPagedPaintDevice& device) {
    return paintReports({report}, device);
}

bool paintReports(const QList<LaidOutReport>& reports, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (const LaidOutReport& report : reports)
        for (const LaidOutPage& page : report.pages) {
            // begin already opened the first page, so newPage is called only between pages.
            if (!first && !device.newPage())
                return false;
            first = false;
            paintPage(painter, page);
        }
    // The result of end is reported as the result of the whole job.
    return painter.end();
}
