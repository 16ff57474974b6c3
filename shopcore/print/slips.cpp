#include "documentlayouts.h"

#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/thaitext.h"

// The till slips: on the shop's roll (80 or 58 mm) as long as the content, the shop, the
// customer, the number and date, the amounts of the sale and the cash taken.
namespace {

constexpr double Row = 5;
constexpr double MinimumWidth = 30; // mm, whatever the left offset takes

// The printed column of the roll: centred where the printer reaches, narrowed by PRN_LEFT
// (which moves the whole slip right).
struct SlipColumn {
    double left;
    double width;
};

SlipColumn columnOf(const ShopRecord& shop) {
    const double roll = shop.rollWidth();
    const double print = PaperSize::rollPrintWidth(roll);
    return {(roll - print) / 2, std::max(MinimumWidth, print - std::max(0.0, shop.printLeft))};
}

const Qt::Alignment LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment CentreMiddle = Qt::AlignHCenter | Qt::AlignVCenter;

ReportFont slipFont(bool bold = false) {
    return ReportFont::sans(9, bold);
}

// A sale under value-added tax from a till the Revenue Department registered is an
// abbreviated tax invoice; without a registration number the slip is a plain receipt.
bool abbreviatedInvoice(const PrintDocument& doc) {
    return DocumentParts::isTaxInvoice(doc.kind()) && !doc.shop.posRegistration.trimmed().isEmpty();
}

QString footerOf(const PrintDocument& doc, const QString& receiptFooter) {
    return abbreviatedInvoice(doc) ? QStringLiteral("ราคารวมภาษีมูลค่าเพิ่มแล้ว") : receiptFooter;
}

Report slipReport(const PrintDocument& doc, const QString& title) {
    Report r;
    r.title = title + QLatin1Char(' ') + doc.header.number;
    r.documentNumber = DocumentParts::printedNumber(doc.header.number);
    r.paper = PaperSize::slipRoll(doc.shop.rollWidth());
    r.margins = formMargins(doc.shop, false);
    return r;
}

// Shop name, customer, number and date, from the top of the column.
ReportBand slipHead(const PrintDocument& doc, const SlipColumn& c) {
    const double left = c.left;
    const double width = c.width;
    ReportBand band{BandKind::Title, QStringLiteral("head"), 0};
    auto& e = band.elements;
    const QString shop = doc.shop.name.trimmed();
    const ReportFont shopFont = ReportFont::sans(10, true);
    const double shopHeight = textWidthMm(shop, shopFont) > width ? 2 * Row + 1 : Row + 1;
    ReportElement name =
        ReportElement::label(QStringLiteral("shopName"), QRectF(left, 1, width, shopHeight), shop,
                             shopFont, CentreMiddle);
    name.wrap = true;
    e << name;
    double y = 1 + shopHeight;
    const bool abbreviated = abbreviatedInvoice(doc);
    if (abbreviated) {
        for (const auto& [itemName, text, bold] :
             {std::tuple{"shopTaxId", DocumentParts::sellerTaxLine(doc.shop), false},
              std::tuple{"title", QStringLiteral("ใบกำกับภาษีอย่างย่อ"), true},
              std::tuple{"posRegistration",
                         QStringLiteral("เลขทะเบียนเครื่อง ") + doc.shop.posRegistration.trimmed(),
                         false}}) {
            const ReportFont font = slipFont(bold);
            const double height = textWidthMm(text, font) > width ? 2 * Row : Row;
            ReportElement line =
                ReportElement::label(QString::fromLatin1(itemName), QRectF(left, y, width, height),
                                     text, font, CentreMiddle);
            line.wrap = true;
            e << line;
            y += height;
        }
    }
    e << ReportElement::label(QStringLiteral("partyName"), QRectF(left, y, width, Row),
                              doc.header.partyName.trimmed(), slipFont());
    y += Row;
    // The abbreviated invoice gives the time of the sale with its date.
    QString when = doc.header.date.trimmed();
    if (abbreviated && !doc.header.time.trimmed().isEmpty())
        when += QLatin1Char(' ') + doc.header.time.trimmed().left(5);
    const double split = abbreviated ? 0.45 : 0.6;
    e << ReportElement::label(QStringLiteral("number"), QRectF(left, y, width * split, Row),
                              DocumentParts::printedNumber(doc.header.number), slipFont());
    e << ReportElement::label(QStringLiteral("date"),
                              QRectF(left + width * split, y, width * (1 - split), Row), when,
                              slipFont(), RightMiddle);
    y += Row;
    e << ReportElement::line(QStringLiteral("rule.head"), QPointF(left, y + 0.5),
                             QPointF(left + width, y + 0.5));
    band.height = y + 1;
    return band;
}

// Caption and amount rows, then the footer.
void amountRows(ReportBand& band, const SlipColumn& c, double y,
                const QList<std::tuple<QString, QString, QString>>& rows, const QString& footer) {
    const double left = c.left;
    const double width = c.width;
    for (const auto& [name, caption, amount] : rows) {
        band.elements << ReportElement::label(
            QStringLiteral("cap.") + name, QRectF(left, y, width * 0.45, Row), caption, slipFont());
        band.elements << ReportElement::label(
            name, QRectF(left + width * 0.45, y, width * 0.55, Row), amount,
            slipFont(name == QLatin1String("amountDue") || name == QLatin1String("net")),
            RightMiddle);
        y += Row;
    }
    y += 1;
    band.elements << ReportElement::label(QStringLiteral("footer"), QRectF(left, y, width, Row),
                                          footer, slipFont(), CentreMiddle);
    band.height = y + Row + 1;
}

// A sale left on credit carries the shop's PromptPay code for its amount, so that it can be
// paid later from a phone. A sale paid at the till does not: a code on a paid receipt invites
// paying twice.
void promptPayRows(ReportBand& band, const SlipColumn& c, const PrintDocument& doc) {
    if (doc.isCash() || doc.shop.promptPay.trimmed().isEmpty())
        return;
    const QString payload = PromptPay::transferPayload(doc.shop.promptPay, doc.header.amountDue);
    if (payload.isEmpty())
        return;
    const double side = std::min(c.width, 40.0);
    double y = band.height;
    band.elements << ReportElement::label(
        QStringLiteral("promptPayCaption"), QRectF(c.left, y, c.width, Row),
        QStringLiteral("ชำระด้วยพร้อมเพย์ ") + doc.header.amountDue.format(2) + QStringLiteral(" บาท"),
        slipFont(), CentreMiddle);
    y += Row;
    band.elements << ReportElement::qrCode(
        QStringLiteral("promptPay"), QRectF(c.left + (c.width - side) / 2, y, side, side), payload);
    band.height = y + side + 2;
}

} // namespace

Report tPos_Slip3::report(const PrintRequest& request) const {
    const PrintDocument& doc = request.document;
    Report r = slipReport(doc, QStringLiteral("ใบเสร็จรับเงิน"));
    const SlipColumn c = columnOf(doc.shop);
    ReportBand head = slipHead(doc, c);
    amountRows(
        head, c, head.height + 1,
        {{QStringLiteral("amountDue"), QStringLiteral("รวมเงิน"), doc.header.amountDue.format(2)},
         {QStringLiteral("received"), QStringLiteral("รับมา"), request.payment.received.format(2)},
         {QStringLiteral("change"), QStringLiteral("เงินทอน"), request.payment.change.format(2)}},
        footerOf(doc, QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >")));
    promptPayRows(head, c, doc);
    r.bands << head;
    return r;
}

Report tPos_Slip4::report(const PrintRequest& request) const {
    const PrintDocument& doc = request.document;
    Report r = slipReport(doc, QStringLiteral("ใบเสร็จรับเงิน"));
    const SlipColumn c = columnOf(doc.shop);
    const double left = c.left;
    const double width = c.width;
    r.bands << slipHead(doc, c);

    const double qty = 11;
    const double amount = 17;
    const double name = width - qty - amount;
    ReportBand columns{BandKind::ColumnHeader, QStringLiteral("columns"), Row + 1};
    columns.elements << ReportElement::label(QStringLiteral("col.qty"), QRectF(left, 0, qty, Row),
                                             QStringLiteral("จำนวน"), slipFont())
                     << ReportElement::label(QStringLiteral("col.name"),
                                             QRectF(left + qty, 0, name, Row),
                                             QStringLiteral("รายการ"), slipFont())
                     << ReportElement::label(QStringLiteral("col.amount"),
                                             QRectF(left + qty + name, 0, amount, Row),
                                             QStringLiteral("จำนวนเงิน"), slipFont(), RightMiddle)
                     << ReportElement::line(QStringLiteral("rule.columns"),
                                            QPointF(left, Row + 0.5),
                                            QPointF(left + width, Row + 0.5));
    r.bands << columns;

    const double lineRow = millimetresFromBandUnits(25) - 0.3;
    ReportBand line{BandKind::Detail, QStringLiteral("line"), millimetresFromBandUnits(25)};
    line.elements << ReportElement::value(QStringLiteral("line.qty"),
                                          QRectF(left, 0, qty - 1, lineRow),
                                          QStringLiteral("PRO_QTY"), {}, slipFont(), RightMiddle)
                  << ReportElement::value(QStringLiteral("line.name"),
                                          QRectF(left + qty + 0.5, 0, name - 1, lineRow),
                                          QStringLiteral("PRO_NAME"), {}, slipFont())
                  << ReportElement::value(QStringLiteral("line.amount"),
                                          QRectF(left + qty + name, 0, amount, lineRow),
                                          QStringLiteral("PRICE"), QStringLiteral("###,###,##0.00"),
                                          slipFont(), RightMiddle);
    line.elements[1].wrap = true;
    // A name too long for its column takes a second row.
    line.beforePrint = [name](BandPrinting& p) {
        ReportElement* e = p.band.element(QStringLiteral("line.name"));
        if (textWidthMm(p.row.value(QStringLiteral("PRO_NAME")).toString(), e->font) > name - 1) {
            p.band.height = millimetresFromBandUnits(51);
            e->rect.setHeight(p.band.height - 0.3);
        }
    };
    r.bands << line;
    for (const PrintLine& l : doc.lines)
        r.rows << QVariantMap{{QStringLiteral("PRO_QTY"), QuantityText(l.quantity)},
                              {QStringLiteral("PRO_NAME"), l.productName.trimmed()},
                              {QStringLiteral("PRICE"), QVariant::fromValue(l.price)}};

    const auto t = DocumentParts::totals(doc, DocumentParts::DiscountRule::CashDiscount);
    QList<std::tuple<QString, QString, QString>> rows{
        {QStringLiteral("gross"), QStringLiteral("รวมเงิน"), t.gross.format(2)},
        {QStringLiteral("discount"), QStringLiteral("ส่วนลด"), t.discount.format(2)},
        {QStringLiteral("net"), QStringLiteral("เป็นเงิน"), t.afterDiscount.format(2)}};
    // Under VAT the cash taken covers the tax as well: show it, so that the change adds up.
    if (t.taxed && t.tax > Money())
        rows << std::tuple{QStringLiteral("tax"),
                           QStringLiteral("ภาษี ") + DocumentParts::rateText(t.rate) +
                               QStringLiteral("%"),
                           t.tax.format(2)}
             << std::tuple{QStringLiteral("total"), QStringLiteral("รวมทั้งสิ้น"), t.total.format(2)};
    rows << std::tuple{QStringLiteral("received"), QStringLiteral("รับมา"),
                       request.payment.received.format(2)}
         << std::tuple{QStringLiteral("change"), QStringLiteral("เงินทอน"),
                       request.payment.change.format(2)};
    ReportBand summary{BandKind::Summary, QStringLiteral("totals"), 0};
    summary.elements << ReportElement::line(QStringLiteral("rule.totals"), QPointF(left, 0.5),
                                            QPointF(left + width, 0.5));
    amountRows(summary, c, 1, rows, footerOf(doc, QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี>")));
    promptPayRows(summary, c, doc);
    r.bands << summary;
    return r;
}
