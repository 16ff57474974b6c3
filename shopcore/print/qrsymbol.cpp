/*
 * Encodes text as a QR code with zint. symbol returns either the dark module squares, in module
 * units and offset by a four-module quiet zone, or zint's error text. image paints that same
 * symbol in grayscale at a whole number of pixels per module.
 */
#include "qrsymbol.h"

#include <memory>
#include <zint.h>

namespace QrSymbol {

namespace {
constexpr int QuietZone = 4; // modules on every side
}

Symbol symbol(const QString& text) {
    Symbol out;
    if (text.isEmpty()) {
        out.error = QStringLiteral("no text for a QR code");
        return out;
    }
    // The deleter frees the zint symbol on every return path.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> zint(ZBarcode_Create(),
                                                                  &ZBarcode_Delete);
    zint->symbology = BARCODE_QRCODE;
    zint->option_1 = 2; // error correction level M
    zint->input_mode = DATA_MODE;
    // The text goes to zint as UTF-8 bytes in data mode.
    const QByteArray data = text.toUtf8();
    const int rc = ZBarcode_Encode(
        zint.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    if (rc >= ZINT_ERROR || zint->rows <= 0 || zint->width <= 0) {
        out.error = QString::fromLatin1(zint->errtxt);
        return out;
    }
    // The module matrix itself: one bit per module, rows from the top.
    const int rows = zint->rows;
    const int width = zint->width;
    out.size = QSizeF(width + 2 * QuietZone, rows + 2 * QuietZone);
    // Column c is bit c%8 of byte c/8 in its row, so column 10 is bit 2 of byte 1.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < width; ++c)
            if (zint->encoded_data[r][c / 8] & (1 << (c % 8)))
                out.modules.append(QRectF(c + QuietZone, r + QuietZone, 1, 1));
    return out;
}

QImage image(const QString& text, int pixelsPerModule) {
    const Symbol s = symbol(text);
    // A failed symbol, or a scale below one, gives a null image.
    if (!s.isValid() || pixelsPerModule < 1)
        return {};
    // For example, a 21-module symbol plus the quiet zone spans 29 modules, so 4 pixels per module
    // give a 116 by 116 image.
    QImage out(int(s.size.width()) * pixelsPerModule, int(s.size.height()) * pixelsPerModule,
               QImage::Format_Grayscale8);
    out.fill(Qt::white);
    for (const QRectF& m : s.modules)
        for (int y = 0; y < pixelsPerModule; ++y) {
            uchar* line = out.scanLine(int(m.y()) * pixelsPerModule + y);
            for (int x = 0; x < pixelsPerModule; ++x)
                line[int(m.x()) * pixelsPerModule + x] = 0;
        }
    return out;
}

} // namespace QrSymbol
