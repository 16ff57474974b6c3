#include "billinglayouts.h"

#include "shopcore/print/documentparts.h"
#include "shopcore/print/listreport.h"

using namespace Billing;

namespace {

constexpr double Width = 190; // mm between the margins of a letter page
constexpr double Row = 6;
const Qt::Alignment LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

QString partyAddress(const PartyRecord& p) {
    QString address = p.address1.trimmed();
    for (const QString& part : {p.address2, p.province, p.zip})
        if (!part.trimmed().isEmpty())
            address += QLatin1Char(' ') + part.trimmed();
    return address.trimmed();
}

QList<QVariantMap> documentRows(const QList<KeyDocument>& documents) {
    QList<QVariantMap> rows;
    for (const KeyDocument& d : documents)
        rows << QVariantMap{{QStringLiteral("INV_NO"), d.number},
                            {QStringLiteral("INV_DATE"), d.date},
                            {QStringLiteral("DUE_DATE"), d.dueDate},
                            {QStringLiteral("SUM_TOTAL"), d.sumTotal.shown(2).toDouble()}};
    return rows;
}

struct FormText {
    QString title;
    QString partyCaption;
    QString forWhat;
    QString numberCaption;
};

// The head, the document rows and the total shared by the billing note and the receipt.
Report keyForm(const ShopRecord& shop, const FormText& text, const QString& party,
               const QString& partyAddressLine, const KeyRow& key,
               const QList<KeyDocument>& documents, Money total) {
    Report r;
    r.title = text.title;
    r.documentNumber = BillingNoteNumber(key.key);
    r.paper = PaperSize::letter();
    r.margins = {12, 13, 12, 13};
    const ReportFont font = ReportFont::sans(10);
    const ReportFont bold = ReportFont::sans(10, true);
    const auto lines = DocumentParts::shopLines(shop);

    ReportBand head(BandKind::Title, QStringLiteral("head"), 56);
    head.elements << ReportElement::label(QStringLiteral("shopName"), QRectF(0, 0, Width, 8),
                                          lines.name, ReportFont::sans(14, true), Centre)
                  << ReportElement::label(QStringLiteral("shopAddress"), QRectF(0, 8, Width, 6),
                                          lines.address, font, Centre)
                  << ReportElement::label(QStringLiteral("shopContact"), QRectF(0, 14, Width, 6),
                                          lines.contact, font, Centre)
                  << ReportElement::label(QStringLiteral("title"), QRectF(0, 22, Width, 9),
                                          text.title, ReportFont::sans(16, true), Centre)
                  << ReportElement::label(QStringLiteral("numberCaption"),
                                          QRectF(Width - 70, 32, 20, Row), QStringLiteral("เลขที่"),
                                          bold, LeftMiddle)
                  << ReportElement::label(QStringLiteral("number"), QRectF(Width - 50, 32, 50, Row),
                                          BillingNoteNumber(key.key), font, LeftMiddle)
                  << ReportElement::label(QStringLiteral("partyCaption"), QRectF(0, 32, 30, Row),
                                          text.partyCaption, bold, LeftMiddle)
                  << ReportElement::label(QStringLiteral("party"), QRectF(30, 32, 90, Row), party,
                                          font, LeftMiddle)
                  << ReportElement::label(QStringLiteral("partyAddress"), QRectF(30, 38, 120, Row),
                                          partyAddressLine, font, LeftMiddle)
                  << ReportElement::label(QStringLiteral("forWhat"), QRectF(0, 46, 120, Row),
                                          text.forWhat, font, LeftMiddle);

    struct Column {
        QString caption, field, mask;
        double width;
        Qt::Alignment align;
    };
    const QList<Column> columns = {
        {QStringLiteral("ที่"), {}, {}, 14, Centre},
        {text.numberCaption, QStringLiteral("INV_NO"), QStringLiteral("9999-9-999999"), 62,
         LeftMiddle},
        {QStringLiteral("วันที่สั่งซื้อ"), QStringLiteral("INV_DATE"), {}, 36, Centre},
        {QStringLiteral("กำหนดชำระ"), QStringLiteral("DUE_DATE"), {}, 36, Centre},
        {QStringLiteral("เป็นเงิน"), QStringLiteral("SUM_TOTAL"), QStringLiteral("###,###,##0.00"),
         42, RightMiddle}};
    ReportBand heading(BandKind::ColumnHeader, QStringLiteral("columns"), Row + 1);
    ReportBand detail(BandKind::Detail, QStringLiteral("row"), Row);
    double x = 0;
    for (const Column& c : columns) {
        const QRectF cell(x + 1, 0, c.width - 2, Row);
        heading.elements << ReportElement::label(QStringLiteral("col.") + c.caption, cell,
                                                 c.caption, bold, Centre);
        detail.elements << (c.field.isEmpty()
                                ? ReportElement::system(QStringLiteral("cell.row"), cell,
                                                        TextSource::LineNumber,
                                                        QStringLiteral("%1"), font, c.align)
                                : ReportElement::value(QStringLiteral("cell.") + c.field, cell,
                                                       c.field, c.mask, font, c.align));
        x += c.width;
    }
    heading.elements << ReportElement::frame(QStringLiteral("headingFrame"),
                                             QRectF(0, 0, Width, Row + 0.5));

    ReportBand summary(BandKind::Summary, QStringLiteral("total"), 16);
    summary.elements << ReportElement::line(QStringLiteral("rule.total"), QPointF(0, 0.5),
                                            QPointF(Width, 0.5))
                     << ReportElement::label(QStringLiteral("totalCaption"),
                                             QRectF(Width - 90, 2, 46, Row),
                                             QStringLiteral("รวมเงิน"), bold, RightMiddle)
                     << ReportElement::label(QStringLiteral("total"),
                                             QRectF(Width - 42, 2, 41, Row), total.format(2), bold,
                                             RightMiddle)
                     << ReportElement::label(QStringLiteral("words"), QRectF(0, 2, Width - 92, Row),
                                             DocumentParts::amountInWords(total), font, LeftMiddle);
    r.bands << head << heading << detail << summary;
    r.rows = documentRows(documents);
    return r;
}

ReportBand signatures(const QString& name, const QStringList& captions, double top) {
    ReportBand band(BandKind::Summary, name, top + 16);
    const double w = Width / captions.size();
    const ReportFont font = ReportFont::sans(10);
    for (int i = 0; i < captions.size(); ++i) {
        band.elements << ReportElement::label(
                             QStringLiteral("sign.") + captions.at(i), QRectF(i * w, top, w, Row),
                             QStringLiteral("ลงชื่อ ..............................."), font, Centre)
                      << ReportElement::label(QStringLiteral("signCaption.") + captions.at(i),
                                              QRectF(i * w, top + Row, w, Row), captions.at(i),
                                              font, Centre);
    }
    return band;
}

QString amountOrDots(Money amount) {
    return amount > Money() ? amount.format(2) : QStringLiteral("....................");
}

QString textOrDots(const QString& text) {
    return text.trimmed().isEmpty() ? QStringLiteral("....................") : text.trimmed();
}

} // namespace

namespace BillingLayouts {

Report billingNote(const ShopRecord& shop, const KeyRow& key, const QList<KeyDocument>& documents,
                   Money total) {
    Report r = keyForm(shop,
                       {QStringLiteral("ใบวางบิล"), QStringLiteral("ได้รับบิลจาก"),
                        QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้"), QStringLiteral("เลขที่ใบส่งของ")},
                       key.partyName, QString(), key, documents, total);
    ReportBand closing = signatures(QStringLiteral("closing"),
                                    {QStringLiteral("ผู้วางบิล"), QStringLiteral("ผู้รับบิล")}, 12);
    closing.elements << ReportElement::label(
        QStringLiteral("appointment"), QRectF(0, 2, Width, Row),
        QStringLiteral("นัดชำระวันที่ ..............................."), ReportFont::sans(10),
        LeftMiddle);
    r.bands << closing;
    return r;
}

Report receipt(const ShopRecord& shop, const PartyRecord& customer, const KeyRow& key,
               const QList<KeyDocument>& documents, Money total, const PaymentDetails& payment) {
    const QString party = customer.code.trimmed().isEmpty()
                              ? customer.name
                              : customer.code.trimmed() + QStringLiteral("  ") + customer.name;
    Report r = keyForm(shop,
                       {QStringLiteral("ใบเสร็จรับเงิน"), QStringLiteral("ได้รับเงินจาก"),
                        QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้"),
                        QStringLiteral("เลขที่ใบส่งของ/ใบกำกับภาษี")},
                       party, partyAddress(customer), key, documents, total);
    const ReportFont font = ReportFont::sans(10);
    ReportBand paid(BandKind::Summary, QStringLiteral("payment"), 4 * Row + 2);
    const auto pair = [&](const QString& name, const QString& caption, const QString& value,
                          double x, double y, double captionWidth, double valueWidth) {
        paid.elements << ReportElement::label(name + QStringLiteral("Caption"),
                                              QRectF(x, y, captionWidth, Row), caption, font,
                                              LeftMiddle)
                      << ReportElement::label(name, QRectF(x + captionWidth, y, valueWidth, Row),
                                              value, font, LeftMiddle);
    };
    pair(QStringLiteral("cash"), QStringLiteral("เงินสด"), amountOrDots(payment.cash), 0, 1, 20, 40);
    pair(QStringLiteral("chequeNumber"), QStringLiteral("เช็ค / ดราฟท์     เลขที่"),
         textOrDots(payment.chequeNumber), 0, 1 + Row, 42, 40);
    pair(QStringLiteral("bank"), QStringLiteral("ธนาคาร"), textOrDots(payment.bank), 84, 1 + Row,
         16, 40);
    pair(QStringLiteral("branch"), QStringLiteral("สาขา"), textOrDots(payment.branch), 142, 1 + Row,
         12, 36);
    pair(QStringLiteral("chequeDate"), QStringLiteral("ลงวันที่"), textOrDots(payment.chequeDate), 0,
         1 + 2 * Row, 20, 40);
    pair(QStringLiteral("chequeAmount"), QStringLiteral("จำนวนเงิน"), amountOrDots(payment.cheque),
         84, 1 + 2 * Row, 20, 40);
    pair(QStringLiteral("card"), QStringLiteral("บัตรเครดิต"), textOrDots({}), 0, 1 + 3 * Row, 20,
         40);
    pair(QStringLiteral("cardAmount"), QStringLiteral("จำนวนเงิน"), textOrDots({}), 84, 1 + 3 * Row,
         20, 40);
    ReportBand closing = signatures(QStringLiteral("closing"),
                                    {QStringLiteral("ผู้รับเงิน"), QStringLiteral("ผู้จัดการ")}, 10);
    closing.height += Row + 2;
    closing.elements << ReportElement::label(
        QStringLiteral("note"), QRectF(0, 10 + 2 * Row + 2, Width, Row),
        QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ "
                       "ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"),
        ReportFont::sans(9), LeftMiddle);
    r.bands << paid << closing;
    return r;
}

Report keyList(const QString& title, const QList<KeyRow>& keys, Money grandTotal) {
    QList<QVariantMap> rows;
    for (const KeyRow& k : keys)
        rows << QVariantMap{{QStringLiteral("P_BILL"), BillingNoteNumber(k.key)},
                            {QStringLiteral("CUST_NAME"), k.partyName},
                            {QStringLiteral("P_COUNT"), k.count},
                            {QStringLiteral("P_SUMTOTAL"), k.sum.shown(2).toDouble()}};
    const QList<ListColumn> columns = {
        {QStringLiteral("ที่"), {}, {}, 12, Centre},
        {QStringLiteral("เลขใบวางบิล"), QStringLiteral("P_BILL"), {}, 36, LeftMiddle},
        {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME"), {}, 80, LeftMiddle},
        {QStringLiteral("จำนวนใบส่งของ"), QStringLiteral("P_COUNT"), {}, 28, RightMiddle},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("P_SUMTOTAL"), QStringLiteral("###,###,##0.00"),
         34, RightMiddle}};
    Report r = listReport(
        title, columns, rows,
        {{QStringLiteral("รวมเป็นเงิน"), grandTotal.format(2), QStringLiteral("P_SUMTOTAL")}});
    if (ReportBand* band = r.band(BandKind::Title)) {
        band->height += Row;
        band->elements << ReportElement::label(QStringLiteral("month"), QRectF(0, 10, 190, Row),
                                               keys.isEmpty() ? QString()
                                                              : KeyMonthLine(keys.first().key),
                                               ReportFont::sans(10), Centre);
    }
    return r;
}

} // namespace BillingLayouts
