#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// QR code symbols (the PromptPay payment codes): the dark modules of the symbol of a text, in
// units of one module with the quiet zone around, to be scaled into any square.
namespace QrSymbol {

struct Symbol {
    QSizeF size; // modules, quiet zone included
    QList<QRectF> modules;
    QString error; // empty when the symbol was made
    bool isValid() const { return error.isEmpty(); }
};

// Error correction level M, as payment apps expect; a four-module quiet zone.
Symbol symbol(const QString& text);
// The symbol as a black-on-white picture of `pixelsPerModule` pixels a module (screens); a
// null image when no symbol can be made.
QImage image(const QString& text, int pixelsPerModule);

} // namespace QrSymbol
