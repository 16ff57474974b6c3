#include "sliprasterizer.h"

#include "shopcore/print/reportpainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The painter draws in this many dots a millimetre; the page is then scaled onto the head.
constexpr int PaintDotsPerMeter = 10000; // 254 dpi, exactly 10 a millimetre
constexpr double PaintDotsPerMm = 10;
constexpr int DarkBelow = 160;  // grey text edges at least this dark print
constexpr double PageGapMm = 4; // between the pages of a slip of several
constexpr double ContentEdgeMm = 1;

QRectF extentOf(const PageItem& item) {
    const QRectF r = item.rect.normalized();
    return r.adjusted(-item.penWidth, -item.penWidth, item.penWidth, item.penWidth);
}

// The part of the sheet that goes onto the roll, in mm.
QRectF sourceOf(const LaidOutReport& report, const LaidOutPage& page) {
    if (report.paper.roll) {
        const double print = PaperSize::rollPrintWidth(report.paper.width());
        return QRectF((report.paper.width() - print) / 2, 0, print, report.paper.height());
    }
    QRectF box;
    for (const PageItem& item : page.items) {
        if (item.kind == ElementKind::Text && item.text.isEmpty())
            continue;
        box = box.isNull() ? extentOf(item) : box.united(extentOf(item));
    }
    if (box.isNull())
        return {};
    const QRectF sheet(QPointF(0, 0), report.paper.size);
    return box.adjusted(-ContentEdgeMm, -ContentEdgeMm, ContentEdgeMm, ContentEdgeMm)
        .intersected(sheet);
}

QImage whiteLayer(const QSize& size) {
    QImage layer(size, QImage::Format_Grayscale8);
    layer.setDotsPerMeterX(PaintDotsPerMeter);
    layer.setDotsPerMeterY(PaintDotsPerMeter);
    layer.fill(255);
    return layer;
}

// Paints the items onto the layer, the source rectangle at the layer's origin and `scale`
// head dots to the painter's dot.
void paintItems(QImage& layer, const LaidOutPage& items, const QRectF& source, double scale,
                double left) {
    QPainter painter(&layer);
    painter.translate(left, 0);
    painter.scale(scale, scale);
    painter.translate(-source.left() * PaintDotsPerMm, -source.top() * PaintDotsPerMm);
    paintPage(painter, items);
}

// Floyd and Steinberg's error diffusion: grey becomes a pattern of dots of the same darkness.
QImage dithered(const QImage& grey) {
    const int w = grey.width();
    const int h = grey.height();
    QImage out(w, h, QImage::Format_Grayscale8);
    std::vector<float> row(size_t(w) + 2), next(size_t(w) + 2);
    for (int x = 0; x < w; ++x)
        row[size_t(x) + 1] = grey.constScanLine(0)[x];
    for (int y = 0; y < h; ++y) {
        std::fill(next.begin(), next.end(), 0.0f);
        if (y + 1 < h)
            for (int x = 0; x < w; ++x)
                next[size_t(x) + 1] = grey.constScanLine(y + 1)[x];
        uchar* o = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const float old = row[size_t(x) + 1];
            const float now = old < 128 ? 0 : 255;
            o[x] = uchar(now);
            const float error = old - now;
            row[size_t(x) + 2] += error * 7 / 16;
            next[size_t(x)] += error * 3 / 16;
            next[size_t(x) + 1] += error * 5 / 16;
            next[size_t(x) + 2] += error * 1 / 16;
        }
        std::swap(row, next);
    }
    return out;
}

} // namespace

namespace SlipRaster {

QImage render(const LaidOutReport& report, int dotsPerLine) {
    struct Part {
        const LaidOutPage* page;
        QRectF source;
        double scale; // head dots a painted dot
        int height;
    };
    QList<Part> parts;
    int total = 0;
    for (const LaidOutPage& page : report.pages) {
        const QRectF source = sourceOf(report, page);
        if (source.isEmpty())
            continue;
        const double dotsPerMm = std::min(DotsPerMm, dotsPerLine / source.width());
        const int height = int(std::ceil(source.height() * dotsPerMm));
        if (!parts.isEmpty())
            total += int(PageGapMm * DotsPerMm);
        parts.append({&page, source, dotsPerMm / PaintDotsPerMm, height});
        total += height;
    }
    QImage slip(dotsPerLine, std::max(total, 1), QImage::Format_Mono);
    slip.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    slip.fill(0);
    int top = 0;
    for (const Part& part : parts) {
        // Text, lines and codes on one layer cut sharp at a grey level; pictures on another,
        // dithered, so that a logo keeps its shades.
        LaidOutPage sharp;
        LaidOutPage pictures;
        for (const PageItem& item : part.page->items)
            (item.kind == ElementKind::Picture ? pictures : sharp).items.append(item);
        const double width = part.source.width() * part.scale * PaintDotsPerMm;
        const double left = std::max(0.0, (dotsPerLine - width) / 2);
        const QSize size(dotsPerLine, part.height);
        QImage lines = whiteLayer(size);
        paintItems(lines, sharp, part.source, part.scale, left);
        QImage shades;
        if (!pictures.items.isEmpty()) {
            QImage layer = whiteLayer(size);
            paintItems(layer, pictures, part.source, part.scale, left);
            shades = dithered(layer);
        }
        for (int y = 0; y < part.height; ++y) {
            const uchar* text = lines.constScanLine(y);
            const uchar* picture = shades.isNull() ? nullptr : shades.constScanLine(y);
            uchar* out = slip.scanLine(top + y);
            for (int x = 0; x < dotsPerLine; ++x)
                if (text[x] < DarkBelow || (picture && picture[x] == 0))
                    out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
        top += part.height + int(PageGapMm * DotsPerMm);
    }
    return slip;
}

QByteArray rows(const QImage& slip) {
    const int bytesPerRow = (slip.width() + 7) / 8;
    QByteArray out;
    out.reserve(qsizetype(bytesPerRow) * slip.height());
    for (int y = 0; y < slip.height(); ++y)
        out.append(reinterpret_cast<const char*>(slip.constScanLine(y)), bytesPerRow);
    return out;
}

QImage fromRows(const QByteArray& rows, int bytesPerRow) {
    const int height = bytesPerRow > 0 ? int(rows.size() / bytesPerRow) : 0;
    QImage image(bytesPerRow * 8, std::max(height, 1), QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), rows.constData() + qsizetype(y) * bytesPerRow,
                    size_t(bytesPerRow));
    return image;
}

} // namespace SlipRaster
