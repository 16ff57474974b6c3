/*
 * Wraps the shared EAN-13 check-digit rules and draws a valid code with the zint library as vector
 * shapes. symbol() checks the code first. It then encodes the 12 data digits and converts zint's
 * rectangles and digit strings into module units for the painter. On any zint error it returns
 * only zint's error text.
 */
#include "ean13.h"

#include "shopcore/foundation/ean13check.h"

#include <memory>
#include <zint.h>

namespace Ean13 {

int checkDigit(const QString& twelve) {
    return Ean13CheckDigit(twelve);
}

bool isValid(const QString& code) {
    return IsEan13(code);
}

Symbol symbol(const QString& code) {
    Symbol out;
    if (!isValid(code)) {
        out.error = QStringLiteral("not a valid EAN-13 code: ") + code;
        return out;
    }
    // The deleter frees the zint symbol on every return path, the error returns included.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> zint(ZBarcode_Create(),
                                                                  &ZBarcode_Delete);
    zint->symbology = BARCODE_EANX;
    zint->show_hrt = 1; // the digits below the bars
    zint->scale = 0.5f; // vector units of one module
    // The library takes the 12 data digits and adds the check digit itself.
    const QByteArray data = code.left(12).toLatin1();
    int rc = ZBarcode_Encode(zint.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                             int(data.size()));
    // Warnings below ZINT_ERROR still go on to the vector output; only errors stop it.
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer_Vector(zint.get(), 0);
    if (rc >= ZINT_ERROR || !zint->vector) {
        out.error = QString::fromLatin1(zint->errtxt);
        return out;
    }
    // Dividing by 2 × scale turns zint's vector coordinates back into modules. With scale 0.5 the
    // divisor is 1.
    const double unit = 2.0 * zint->scale; // vector units per module
    const zint_vector* v = zint->vector;
    out.size = QSizeF(v->width / unit, v->height / unit);
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        out.bars.append(QRectF(r->x / unit, r->y / unit, r->width / unit, r->height / unit));
    for (const zint_vector_string* s = v->strings; s; s = s->next) {
        Digits d;
        d.position = QPointF(s->x / unit, s->y / unit);
        d.text = QString::fromLatin1(reinterpret_cast<const char*>(s->text), s->length);
        d.height = s->fsize / unit;
        // zint's halign value 1 maps to left, 2 to right and anything else to centred.
        d.align =
            s->halign == 1 ? Qt::AlignLeft : (s->halign == 2 ? Qt::AlignRight : Qt::AlignHCenter);
        out.digits.append(d);
    }
    return out;
}

} // namespace Ean13
