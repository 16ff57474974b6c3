#include "documentlayouts.h"
#include "rollslip.h"

#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/cellstyle.h"

// The till slips: on the shop's roll (80 or 58 mm) as long as the content, the shop, the
// customer, the number and date, the amounts of the sale and the cash taken.
namespace {

using RollSlip::Row;
using SlipColumn = RollSlip::Column;
using SlipRows = RollSlip::Rows;
using RollSlip::heightOf;

SlipColumn columnOf(const ShopRecord& shop) {
    return RollSlip::columnOf(shop.rollWidth(), shop.printLeft);
}

ReportFont slipFont(bool bold = false) {
    return RollSlip::font(bold);
}

// A sale under value-added tax from a till the Revenue Department registered is an
// abbreviated tax invoice; without a registration number the slip is a plain receipt. A shop
// not registered for the tax issues no tax invoice at all.
bool abbreviatedInvoice(const PrintDocument& doc) {
    return doc.shop.vatRegistered() && DocumentParts::isTaxInvoice(doc.kind()) &&
           !doc.shop.posRegistration.trimmed().isEmpty();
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
    ReportBand band{BandKind::Title, QStringLiteral("head"), 0};
    SlipRows rows(band, c, 1);
    rows.text(QStringLiteral("shopName"), doc.shop.name.trimmed(), ReportFont::sans(10, true),
              CentreMiddle, Row + 1);
    const bool abbreviated = abbreviatedInvoice(doc);
    if (abbreviated) {
        // The number and the place of business each on a row of their own, so that neither
        // breaks inside.
        const QString taxId = DocumentParts::shopLines(doc.shop).taxId;
        if (!taxId.isEmpty())
            rows.text(QStringLiteral("shopTaxId"), taxId, slipFont(), CentreMiddle);
        const QString branch = BranchText(doc.shop.branch);
        if (!branch.isEmpty())
            rows.text(QStringLiteral("shopBranch"), branch, slipFont(), CentreMiddle);
        rows.text(QStringLiteral("title"), QStringLiteral("ใบกำกับภาษีอย่างย่อ"), slipFont(true),
                  CentreMiddle);
        rows.text(QStringLiteral("posRegistration"),
                  QStringLiteral("เลขทะเบียนเครื่อง ") + doc.shop.posRegistration.trimmed(),
                  slipFont(), CentreMiddle);
    }
    rows.text(QStringLiteral("partyName"), doc.header.partyName.trimmed(), slipFont());
    // The abbreviated invoice gives the time of the sale with its date.
    QString when = doc.header.date.trimmed();
    if (abbreviated && !doc.header.time.trimmed().isEmpty())
        when += QLatin1Char(' ') + doc.header.time.trimmed().left(5);
    // The narrow roll has no room for both on one row.
    rows.pair(QStringLiteral("number"), DocumentParts::printedNumber(doc.header.number),
              QStringLiteral("date"), when, doc.shop.rollWidth() > PaperSize::RollNarrow);
    rows.rule(QStringLiteral("rule.head"));
    band.height = rows.y();
    return band;
}

// Caption and amount rows, then the footer.
// A footer too wide for the roll breaks at the blank nearest its middle, so that its words
// share the two rows and the closing bracket never stands alone on a row of its own.
QString footerRows(const QString& footer, const ReportFont& font, double width) {
    if (textWidthMm(footer, font) <= width)
        return footer;
    qsizetype best = -1;
    for (qsizetype i = 2; i + 2 < footer.size(); ++i)
        if (footer.at(i) == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - footer.size() / 2) < std::abs(best - footer.size() / 2)))
            best = i;
    if (best < 0)
        return footer;
    QString out = footer;
    out[best] = QChar::LineSeparator;
    return out;
}

void amountRows(ReportBand& band, const SlipColumn& c, double y,
                const QList<std::tuple<QString, QString, QString>>& amounts, const QString& footer,
                const QString& paidBy = {}) {
    SlipRows rows(band, c, y);
    for (const auto& [name, caption, amount] : amounts)
        rows.amount(name, caption, amount,
                    name == QLatin1String("amountDue") || name == QLatin1String("net") ||
                        name == QLatin1String("total"));
    if (!paidBy.isEmpty())
        rows.text(QStringLiteral("paidBy"), paidBy, slipFont(), CentreMiddle);
    rows.skip(1);
    rows.text(QStringLiteral("footer"), footerRows(footer, slipFont(), c.width), slipFont(),
              CentreMiddle);
    band.height = rows.y() + 1;
}

// The cash received and the change, unless the sale was paid at the till without cash: a
// transfer or a card payment is not cash received.
QList<std::tuple<QString, QString, QString>> cashRows(const PrintRequest& request) {
    const PrintDocument& doc = request.document;
    if (doc.isCash() && !doc.payments.isEmpty() &&
        PayKinds::amountOf(doc.payments, PayKind::Cash).isZero())
        return {};
    return {
        {QStringLiteral("received"), QStringLiteral("รับมา"), request.payment.received.format(2)},
        {QStringLiteral("change"), QStringLiteral("เงินทอน"), request.payment.change.format(2)}};
}

// The return an exchange's sale took: what came back and its refund taken off the amount due,
// then what was left to pay or to give back, so that the cash received and the change below
// add up.
QList<std::tuple<QString, QString, QString>> exchangeRows(const PrintDocument& doc) {
    if (!doc.exchange)
        return {};
    const ExchangeDetails& e = *doc.exchange;
    QList<std::tuple<QString, QString, QString>> rows{
        {QStringLiteral("exchange"),
         QStringLiteral("รับคืนสินค้า เลขที่ ") + DocumentParts::printedNumber(e.noteNumber),
         {}}};
    for (qsizetype i = 0; i < e.lines.size(); ++i)
        rows << std::tuple{QStringLiteral("exchange.line%1").arg(i + 1),
                           QuantityText(e.lines[i].quantity) + QLatin1Char(' ') +
                               e.lines[i].productName.trimmed(),
                           e.lines[i].price.format(2)};
    const Money due = doc.header.amountDue.shown(2);
    rows << std::tuple{QStringLiteral("exchangeCredit"), QStringLiteral("หักยอดคืนสินค้า"),
                       (-e.credit).format(2)};
    rows << std::tuple{QStringLiteral("afterExchange"),
                       e.credit > due ? QStringLiteral("คืนเงินส่วนต่าง") : QStringLiteral("ชำระเพิ่ม"),
                       (e.credit > due ? e.credit - due : due - e.credit).format(2)};
    return rows;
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
    SlipRows rows(band, c, band.height);
    rows.text(QStringLiteral("promptPayCaption"),
              QStringLiteral("ชำระด้วยพร้อมเพย์ ") + doc.header.amountDue.format(2) +
                  QStringLiteral(" บาท"),
              slipFont(), CentreMiddle);
    band.elements << ReportElement::qrCode(
        QStringLiteral("promptPay"), QRectF(c.left + (c.width - side) / 2, rows.y(), side, side),
        payload);
    band.height = rows.y() + side + 2;
}

// The amounts of the lines as the slip prints them. An abbreviated tax invoice prints every
// amount with its tax: each line's amount with tax rounded to the satang, the last line taking
// what the rounding left, so that the lines add up to the gross with tax exactly (and, less the
// discount with its tax, to the amount due).
struct SlipAmounts {
    QList<Money> lines;
    Money gross;
    Money discount;
    Money total;
};

SlipAmounts slipAmounts(const PrintDocument& doc, const DocumentParts::Totals& t, bool withTax) {
    SlipAmounts out;
    // Prices taken with their tax print as they were stored, as do prices without tax.
    if (t.taxInside || !withTax || !t.taxed) {
        for (const PrintLine& l : doc.lines)
            out.lines << l.price;
        out.gross = t.gross;
        out.discount = t.discount;
        out.total = t.taxInside ? t.total : t.afterDiscount;
        return out;
    }
    const Money rate = Money::fromDouble(t.rate);
    auto withItsTax = [&](Money net) { return (net + net.percent(rate)).shown(2); };
    out.total = t.total.shown(2);
    out.discount = t.discount > Money() ? withItsTax(t.discount) : Money();
    out.gross = out.total + out.discount;
    Money placed;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const Money amount =
            i + 1 < doc.lines.size() ? withItsTax(doc.lines[i].price) : out.gross - placed;
        out.lines << amount;
        placed += amount;
    }
    return out;
}

// The column headings and the line band of a slip that lists its lines: the quantity, the
// item and the amount (rows PRO_QTY, PRO_NAME, PRICE).
void addLineBands(Report& r, const SlipColumn& c) {
    const double left = c.left;
    const double width = c.width;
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

    const double single = millimetresFromBandUnits(25);
    const double lineRow = single - 0.3;
    ReportBand line{BandKind::Detail, QStringLiteral("line"), single};
    line.elements << ReportElement::value(QStringLiteral("line.qty"),
                                          QRectF(left, 0, qty - 1, lineRow),
                                          QStringLiteral("PRO_QTY"), {}, slipFont(), RightMiddle)
                  << ReportElement::value(QStringLiteral("line.name"),
                                          QRectF(left + qty + 0.5, 0, name - 1, lineRow),
                                          QStringLiteral("PRO_NAME"), {}, slipFont())
                  << ReportElement::value(QStringLiteral("line.amount"),
                                          QRectF(left + qty + name, 0, amount, lineRow),
                                          QStringLiteral("PRICE"), NumberMask, slipFont(),
                                          RightMiddle);
    line.elements[1].wrap = true;
    // A name too long for its column takes as many rows as its words need.
    line.beforePrint = [name, single](BandPrinting& p) {
        ReportElement* e = p.band.element(QStringLiteral("line.name"));
        const double height =
            heightOf(p.row.value(QStringLiteral("PRO_NAME")).toString(), e->font, name - 1, single);
        p.band.height = std::max(single, height + 0.3);
        e->rect.setHeight(p.band.height - 0.3);
    };
    r.bands << line;
}

} // namespace

Report tPos_Slip3::report(const PrintRequest& request) const {
    const PrintDocument& doc = request.document;
    // An abbreviated tax invoice must list what was sold: from a registered till the summary
    // slip prints its lines as the itemised one does.
    if (abbreviatedInvoice(doc))
        return tPos_Slip4().report(request);
    Report r = slipReport(doc, QStringLiteral("ใบเสร็จรับเงิน"));
    const SlipColumn c = columnOf(doc.shop);
    ReportBand head = slipHead(doc, c);
    amountRows(head, c, head.height + 1,
               QList<std::tuple<QString, QString, QString>>{{QStringLiteral("amountDue"),
                                                             QStringLiteral("รวมเงิน"),
                                                             doc.header.amountDue.format(2)}} +
                   exchangeRows(doc) + cashRows(request),
               QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี >"), PayKinds::slipText(doc.payments));
    promptPayRows(head, c, doc);
    r.bands << head;
    return r;
}

Report tPos_Slip4::report(const PrintRequest& request) const {
    const PrintDocument& doc = request.document;
    const bool abbreviated = abbreviatedInvoice(doc);
    Report r = slipReport(doc, abbreviated ? QStringLiteral("ใบกำกับภาษีอย่างย่อ")
                                           : QStringLiteral("ใบเสร็จรับเงิน"));
    const SlipColumn c = columnOf(doc.shop);
    const double left = c.left;
    const double width = c.width;
    r.bands << slipHead(doc, c);

    addLineBands(r, c);

    const auto t = DocumentParts::totals(doc, DocumentParts::DiscountRule::CashDiscount);
    // A shop not registered for the tax never prints it: whatever tax a sale carries is in
    // its amounts, as on the abbreviated invoice, and is not said.
    const bool taxShown = doc.shop.vatRegistered();
    const SlipAmounts a = slipAmounts(doc, t, abbreviated || !taxShown);
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const PrintLine& l = doc.lines[i];
        r.rows << QVariantMap{{QStringLiteral("PRO_QTY"), QuantityText(l.quantity)},
                              {QStringLiteral("PRO_NAME"), l.productName.trimmed()},
                              {QStringLiteral("PRICE"), QVariant::fromValue(a.lines[i])}};
    }

    QList<std::tuple<QString, QString, QString>> rows{
        {QStringLiteral("gross"), QStringLiteral("รวมเงิน"), a.gross.format(2)},
        {QStringLiteral("discount"), QStringLiteral("ส่วนลด"), a.discount.format(2)}};
    if ((abbreviated || t.taxInside || !taxShown) && t.taxed) {
        // Every amount above carries its tax; the tax is said once.
        rows << std::tuple{QStringLiteral("total"), QStringLiteral("รวมทั้งสิ้น"), a.total.format(2)};
        if (taxShown)
            rows << std::tuple{QStringLiteral("tax"),
                               QStringLiteral("ภาษีมูลค่าเพิ่ม ") + DocumentParts::rateText(t.rate) +
                                   QStringLiteral("% (รวมอยู่ในราคาแล้ว)"),
                               t.tax.format(2)};
    } else {
        rows << std::tuple{QStringLiteral("net"), QStringLiteral("เป็นเงิน"), a.total.format(2)};
        // Under VAT the cash taken covers the tax as well: show it, so that the change adds up.
        if (t.taxed && t.tax > Money())
            rows << std::tuple{QStringLiteral("tax"),
                               QStringLiteral("ภาษี ") + DocumentParts::rateText(t.rate) +
                                   QStringLiteral("%"),
                               t.tax.format(2)}
                 << std::tuple{QStringLiteral("total"), QStringLiteral("รวมทั้งสิ้น"),
                               t.total.format(2)};
    }
    rows += exchangeRows(doc);
    rows += cashRows(request);
    ReportBand summary{BandKind::Summary, QStringLiteral("totals"), 0};
    summary.elements << ReportElement::line(QStringLiteral("rule.totals"), QPointF(left, 0.5),
                                            QPointF(left + width, 0.5));
    amountRows(summary, c, 1, rows, footerOf(doc, QStringLiteral("< ใบเสร็จรับเงิน ไม่ใช่ใบกำกับภาษี>")),
               PayKinds::slipText(doc.payments));
    promptPayRows(summary, c, doc);
    r.bands << summary;
    return r;
}

Report TPosNoteSlip::report(const PrintRequest& request) const {
    const PrintDocument& doc = request.document;
    const int kind = doc.kind();
    const bool tax = DocumentParts::isTaxNote(kind);
    const DocumentParts::Titles titles = DocumentParts::noteTitles(kind);
    static const NoteDetails none;
    const NoteDetails& note = doc.note ? *doc.note : none;
    Report r = slipReport(doc, titles.thai);
    const SlipColumn c = columnOf(doc.shop);

    // The issuer, the note and the sale it corrects, and the buyer.
    ReportBand head{BandKind::Title, QStringLiteral("head"), 0};
    SlipRows rows(head, c, 1);
    rows.text(QStringLiteral("shopName"), doc.shop.name.trimmed(), ReportFont::sans(10, true),
              CentreMiddle, Row + 1);
    const DocumentParts::ShopLines shop = DocumentParts::shopLines(doc.shop);
    rows.text(QStringLiteral("shopAddress"), shop.address.trimmed(), slipFont(), CentreMiddle);
    if (!shop.contact.trimmed().isEmpty())
        rows.text(QStringLiteral("shopContact"), shop.contact.trimmed(), slipFont(), CentreMiddle);
    if (tax) {
        const QString taxId = shop.taxId;
        if (!taxId.isEmpty())
            rows.text(QStringLiteral("shopTaxId"), taxId, slipFont(), CentreMiddle);
        const QString branch = BranchText(doc.shop.branch);
        if (!branch.isEmpty())
            rows.text(QStringLiteral("shopBranch"), branch, slipFont(), CentreMiddle);
    }
    rows.text(QStringLiteral("title"), titles.thai, slipFont(true), CentreMiddle);
    rows.text(QStringLiteral("copy"), DocumentParts::noteCopyWord(doc.printCount), slipFont(),
              CentreMiddle);
    rows.pair(QStringLiteral("number"), DocumentParts::printedNumber(doc.header.number),
              QStringLiteral("date"), doc.header.date.trimmed(),
              doc.shop.rollWidth() > PaperSize::RollNarrow);
    rows.field(QStringLiteral("saleNumber"),
               tax ? QStringLiteral("อ้างถึงใบกำกับภาษี ") : QStringLiteral("อ้างถึงใบเสร็จ "),
               DocumentParts::printedNumber(note.saleNumber.trimmed()));
    rows.field(QStringLiteral("saleDate"), QStringLiteral("ลงวันที่ "), note.saleDate.trimmed());
    rows.field(QStringLiteral("partyName"), QStringLiteral("ลูกค้า "),
               doc.header.partyName.trimmed());
    const DocumentParts::PartyLines party = DocumentParts::partyLines(doc.party);
    for (const auto& [name, text] : {std::pair{QStringLiteral("partyAddress1"), party.first},
                                     std::pair{QStringLiteral("partyAddress2"), party.second}})
        if (!text.trimmed().isEmpty())
            rows.text(name, text.trimmed(), slipFont());
    if (tax) {
        const QString buyerTax = DocumentParts::buyerTaxLine(doc.party);
        if (!buyerTax.isEmpty())
            rows.text(QStringLiteral("partyTaxId"), buyerTax, slipFont());
    }
    rows.rule(QStringLiteral("rule.head"));
    head.height = rows.y();
    r.bands << head;

    addLineBands(r, c);
    for (const PrintLine& l : doc.lines)
        r.rows << QVariantMap{{QStringLiteral("PRO_QTY"), QuantityText(l.quantity)},
                              {QStringLiteral("PRO_NAME"), l.productName.trimmed()},
                              {QStringLiteral("PRICE"), QVariant::fromValue(l.price)}};

    // The figures, how the money went back, the reason and the signatures.
    ReportBand summary{BandKind::Summary, QStringLiteral("totals"), 0};
    summary.elements << ReportElement::line(QStringLiteral("rule.totals"), QPointF(c.left, 0.5),
                                            QPointF(c.left + c.width, 0.5));
    SlipRows sums(summary, c, 1);
    sums.amount(QStringLiteral("original"), QStringLiteral("มูลค่าเดิม"), note.originalValue.format(2),
                false);
    sums.amount(QStringLiteral("correct"), QStringLiteral("มูลค่าที่ถูกต้อง"),
                note.correctValue.format(2), false);
    sums.amount(QStringLiteral("difference"), QStringLiteral("ผลต่าง"), note.difference().format(2),
                false);
    if (tax)
        sums.amount(
            QStringLiteral("tax"),
            QStringLiteral("ภาษีมูลค่าเพิ่ม %1 %").arg(DocumentParts::rateText(doc.header.taxRate)),
            note.tax.format(2), false);
    sums.amount(QStringLiteral("total"), QStringLiteral("รวมเงินคืน"),
                (note.difference() + (tax ? note.tax : Money())).format(2), true);
    if (!doc.payments.isEmpty())
        sums.text(QStringLiteral("paidBack"),
                  QStringLiteral("คืนเงินโดย ") + PayKinds::listed(doc.payments), slipFont(),
                  CentreMiddle);
    sums.field(QStringLiteral("reason"), QStringLiteral("เหตุผล : "), note.reason.trimmed());
    sums.signature(QStringLiteral("customer"), QStringLiteral("ผู้คืนสินค้า / ผู้รับเงินคืน"));
    sums.signature(QStringLiteral("cashier"), QStringLiteral("ผู้รับคืนสินค้า"));
    summary.height = sums.y() + 2;
    r.bands << summary;
    return r;
}
