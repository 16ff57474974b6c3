/*
 * Factory functions that fill a ReportElement for each element kind, and name lookups over a
 * band's elements and a report's bands. value and system build on label and then change the text
 * source; qrCode builds on barcode and changes only the kind. Each lookup returns the first match
 * in list order, or null when there is none, and the const overloads forward to the non-const
 * searches.
 */
#include "reportdefinition.h"

ReportElement ReportElement::label(const QString& name, const QRectF& rect, const QString& text,
                                   const ReportFont& font, Qt::Alignment align) {
    ReportElement e;
    e.name = name;
    e.rect = rect;
    e.text = text;
    e.font = font;
    e.align = align;
    return e;
}

ReportElement ReportElement::value(const QString& name, const QRectF& rect, const QString& field,
                                   const QString& mask, const ReportFont& font,
                                   Qt::Alignment align) {
    // The pattern "%1" lets the masked field value stand alone. The kind stays Text, the default.
    ReportElement e = label(name, rect, QStringLiteral("%1"), font, align);
    e.source = TextSource::Field;
    e.field = field;
    e.mask = mask;
    return e;
}

ReportElement ReportElement::system(const QString& name, const QRectF& rect, TextSource source,
                                    const QString& pattern, const ReportFont& font,
                                    Qt::Alignment align) {
    // The pattern keeps its "%1" for the page or line number. A PageCount pattern is left
    // untouched until the layouter knows the number of pages.
    ReportElement e = label(name, rect, pattern, font, align);
    e.source = source;
    return e;
}

ReportElement ReportElement::line(const QString& name, const QPointF& from, const QPointF& to,
                                  double penWidth) {
    ReportElement e;
    e.kind = ElementKind::Line;
    e.name = name;
    // QRectF(from, to) keeps from as topLeft and to as bottomRight, even when this gives a
    // negative width or height. The painter draws from topLeft to bottomRight, so the line's
    // direction is preserved.
    e.rect = QRectF(from, to);
    e.penWidth = penWidth;
    return e;
}

ReportElement ReportElement::frame(const QString& name, const QRectF& rect, double penWidth) {
    ReportElement e;
    e.kind = ElementKind::Frame;
    e.name = name;
    e.rect = rect;
    e.penWidth = penWidth;
    return e;
}

ReportElement ReportElement::image(const QString& name, const QRectF& rect, const QImage& image) {
    ReportElement e;
    e.kind = ElementKind::Picture;
    e.name = name;
    e.rect = rect;
    e.picture = image;
    return e;
}

ReportElement ReportElement::barcode(const QString& name, const QRectF& rect,
                                     const QString& digits) {
    ReportElement e;
    e.kind = ElementKind::Barcode;
    e.name = name;
    e.rect = rect;
    e.text = digits;
    return e;
}

ReportElement ReportElement::qrCode(const QString& name, const QRectF& rect, const QString& text) {
    ReportElement e = barcode(name, rect, text);
    e.kind = ElementKind::QrCode;
    return e;
}

ReportElement* ReportBand::element(const QString& name) {
    // Only the first element with that name is found; any later element with the same name cannot
    // be reached through it. The pointer is valid only while the elements list is not changed.
    for (ReportElement& e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

const ReportElement* ReportBand::element(const QString& name) const {
    // Forwards to the non-const search, which changes nothing.
    return const_cast<ReportBand*>(this)->element(name);
}

bool ReportBand::setText(const QString& name, const QString& text) {
    ReportElement* e = element(name);
    if (!e)
        return false;
    // Switching to Fixed means a field, page-number or line-number element prints exactly this
    // text afterwards, instead of using it as a pattern.
    e->source = TextSource::Fixed;
    e->text = text;
    return true;
}

bool ReportBand::setVisible(const QString& name, bool visible) {
    ReportElement* e = element(name);
    if (!e)
        return false;
    e->visible = visible;
    return true;
}

ReportBand* Report::band(BandKind kind, const QString& name) {
    for (ReportBand& b : bands)
        if (b.kind == kind && (name.isEmpty() || b.name == name))
            return &b;
    return nullptr;
}

const ReportBand* Report::band(BandKind kind, const QString& name) const {
    return const_cast<Report*>(this)->band(kind, name);
}
