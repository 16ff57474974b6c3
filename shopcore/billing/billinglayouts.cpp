/*
 * Builds the printed billing forms as TabularReport definitions. keyForm lays out the shared
 * heading lines, the five document columns, the total and the amount in words. billingNote and
 * receipt then add their own lines through addBelow, which shifts each item down by the summary
 * band's current height and then grows the band. Each block therefore starts where the previous
 * one ended, and the order of the calls sets the vertical order, as with the PromptPay block
 * placed after the note's signatures. keyListResult and keyList build the report of the listed
 * keys.
 */
#include "billinglayouts.h"

#include "shopcore/foundation/promptpay.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/print/documentparts.h"
#include "shopcore/reports/tabularreport.h"

using namespace Billing;

namespace {

constexpr double Row = 6; // mm, one printed line
const Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
const QString Dots = QStringLiteral("....................");

// Joins the first address line with the second line, the province and the zip, skipping blank
// parts. For example, "A", "", "B", "C" gives "A B C".
QString partyAddress(const PartyRecord& p) {
    QString address = p.address1.trimmed();
    for (const QString& part : {p.address2, p.province, p.zip})
        if (!part.trimmed().isEmpty())
            address += QLatin1Char(' ') + part.trimmed();
    return address.trimmed();
}

// Makes one row per document, under the field names the form's columns read. The key total is
// stored as the total named "total".
ReportResult documentRows(const QList<KeyDocument>& documents, Money total) {
    ReportResult result;
    for (const KeyDocument& d : documents)
        result.rows << QVariantMap{{QStringLiteral("INV_NO"), d.number},
                                   {QStringLiteral("INV_DATE"), d.date},
                                   {QStringLiteral("DUE_DATE"), d.dueDate},
                                   {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(d.sumTotal)}};
    result.setTotal(QStringLiteral("total"), total);
    return result;
}

struct FormText {
    QString title;
    QString partyCaption;
    QString forWhat;
    QString numberCaption;
};

// The billing note and the receipt: the shop, the title, the key's number, the party, one
// line per document and the total; `extra` lines (words, payment, signatures) are added to
// the summary by the caller.
Report keyForm(const ShopRecord& shop, const FormText& text, const QString& party,
               const QString& partyAddressLine, const KeyRow& key,
               const QList<KeyDocument>& documents, Money total) {
    // Headings print in list order: shop name, address, contact, an optional tax line, then the
    // title, number, party, an optional address line and the purpose line.
    const auto lines = DocumentParts::shopLines(shop);
    TabularLayout layout;
    layout.title = text.title;
    layout.headings = {
        {lines.name, 14, true},
        {lines.address, 10},
        {lines.contact, 10},
    };
    // A note and a receipt of a shop under value-added tax name its tax ID and place of
    // business, as the invoices they collect do.
    if (const QString taxLine = DocumentParts::sellerTaxLine(shop); !taxLine.isEmpty())
        layout.headings << TabularHeading{taxLine, 10};
    layout.headings << QList<TabularHeading>{
        {text.title, 16, true},
        {QStringLiteral("เลขที่  ") + BillingNoteNumber(key.key), 10, false, RightMiddle},
        {text.partyCaption + QStringLiteral("  ") + party, 10, false, LeftMiddle},
    };
    if (!partyAddressLine.isEmpty())
        layout.headings << TabularHeading{partyAddressLine, 10, false, LeftMiddle};
    layout.headings << TabularHeading{text.forWhat, 10, false, LeftMiddle};
    // Column widths add up to 14+62+36+36+42 = 190 mm, which matches Width, so the lines added
    // below span the same width as the table.
    layout.columns = {
        {QStringLiteral("ที่"), {}, {}, 14, Centre},
        {text.numberCaption, QStringLiteral("INV_NO"), QStringLiteral("9999-9-999999"), 62},
        {QStringLiteral("วันที่สั่งซื้อ"), QStringLiteral("INV_DATE"), {}, 36, Centre},
        {QStringLiteral("กำหนดชำระ"), QStringLiteral("DUE_DATE"), {}, 36, Centre},
        {QStringLiteral("เป็นเงิน"), QStringLiteral("SUM_TOTAL"), NumberMask, 42, RightMiddle},
    };
    layout.summary = {{QStringLiteral("รวมเงิน"), {{QStringLiteral("SUM_TOTAL"), total.format(2)}}}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    layout.margins = {12, 13, 12, 13};
    layout.font = ReportFont::sans(10);
    Report r = TabularReport(layout, documentRows(documents, total));
    r.documentNumber = BillingNoteNumber(key.key);
    ReportBand* summary = r.band(BandKind::Summary);
    // The words label sits at y = 1 inside the summary band. Lines added later start below the
    // band's height, so they do not overlap it.
    summary->elements << ReportElement::label(QStringLiteral("words"), QRectF(0, 1, 110, Row),
                                              DocumentParts::amountInWords(total),
                                              ReportFont::sans(10), LeftMiddle);
    return r;
}

constexpr double Width = 190; // the form's columns: 14 + 62 + 36 + 36 + 42 mm

// Lines added below the summary's total: a label per entry, at its place.
struct Placed {
    QString name;
    QRectF rect;
    QString text;
    Qt::Alignment align = LeftMiddle;
};

// Worked example: in a summary 20 mm high, an item at y = 2 is drawn at 22, and the band then
// grows by height. The height must reach below the lowest item, or the next block will overlap it.
void addBelow(Report& r, const QList<Placed>& items, double height) {
    ReportBand* summary = r.band(BandKind::Summary);
    const double top = summary->height;
    for (const Placed& p : items)
        summary->elements << ReportElement::label(p.name, p.rect.translated(0, top), p.text,
                                                  ReportFont::sans(10), p.align);
    summary->height += height;
}

QList<Placed> signatures(const QStringList& captions, double y) {
    QList<Placed> out;
    // The width is split evenly, so two captions get 95 mm each. The dotted line sits at y and its
    // caption one Row lower.
    const double w = Width / captions.size();
    for (int i = 0; i < captions.size(); ++i)
        out << Placed{QStringLiteral("sign.%1").arg(i), QRectF(i * w, y, w, Row),
                      QStringLiteral("ลงชื่อ ..............................."), Centre}
            << Placed{QStringLiteral("signCaption.%1").arg(i), QRectF(i * w, y + Row, w, Row),
                      captions.at(i), Centre};
    return out;
}

QString amountOrDots(Money amount) {
    // Amounts of zero or less print the dotted blank instead of a figure.
    return amount > Money() ? amount.format(2) : Dots;
}

QString textOrDots(const QString& text) {
    return text.trimmed().isEmpty() ? Dots : text.trimmed();
}

// The shop's PromptPay code for the note's total, at the foot of the note: a bill payment to
// the shop's biller with the billing key as the first reference (and the customer code as the
// second when the shop chose so), so that the shop finds the payment by its key; a transfer to
// its PromptPay receiver when no biller is set; nothing when neither is. A note whose
// references the banks do not take gets no code: a transfer in its place would reach the shop
// without them (the settings name those customers when the biller is saved).
void addPromptPay(Report& r, const ShopRecord& shop, const KeyRow& key, Money total) {
    // Both references are trimmed and upper-cased. The second is empty unless the shop chose to
    // use the customer code as the second reference.
    const QString reference = key.key.trimmed().toUpper();
    const QString reference2 =
        shop.customerCodeAsReference2() ? key.partyCode.trimmed().toUpper() : QString();
    QString payload;
    const bool billPayment = !shop.promptPayBiller.trimmed().isEmpty();
    // A biller takes precedence over the PromptPay receiver. With neither set, the payload stays
    // empty and nothing is added.
    if (billPayment)
        payload = PromptPay::billPaymentPayload(shop.promptPayBiller, reference, total, reference2);
    else if (!shop.promptPay.trimmed().isEmpty())
        payload = PromptPay::transferPayload(shop.promptPay, total);
    if (payload.isEmpty())
        return;
    constexpr double Side = 36; // mm: scans from a phone at arm's length
    // The captions fill the width left of the code, less a 6 mm gap: 190 - 36 - 6 = 148 mm.
    QList<Placed> captions = {
        {QStringLiteral("promptPayCaption"), QRectF(0, 4, Width - Side - 6, Row),
         QStringLiteral("ชำระด้วยพร้อมเพย์ ") + total.format(2) + QStringLiteral(" บาท")}};
    if (billPayment)
        captions << Placed{
            QStringLiteral("promptPayReference"), QRectF(0, 4 + Row, Width - Side - 6, Row),
            QStringLiteral("ชำระผ่านแอปธนาคาร เลขอ้างอิง 1 : ") + reference +
                (reference2.isEmpty() ? QString()
                                      : QStringLiteral("  เลขอ้างอิง 2 : ") + reference2)};
    // The code goes at the right edge, 4 mm below the summary's current bottom. addBelow then
    // reads the same height, so the captions share its top, and the band grows by 42 mm, the code
    // plus its gap.
    const double top = r.band(BandKind::Summary)->height;
    r.band(BandKind::Summary)->elements << ReportElement::qrCode(
        QStringLiteral("promptPay"), QRectF(Width - Side, top + 4, Side, Side), payload);
    addBelow(r, captions, Side + 6);
}

} // namespace

namespace BillingLayouts {

Report billingNote(const ShopRecord& shop, const KeyRow& key, const QList<KeyDocument>& documents,
                   Money total) {
    Report r = keyForm(shop,
                       {QStringLiteral("ใบวางบิล"), QStringLiteral("ได้รับบิลจาก"),
                        QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้"), QStringLiteral("เลขที่ใบส่งของ")},
                       key.partyName, QString(), key, documents, total);
    // Positions are relative to the summary's bottom: the appointment line at 2 and the signatures
    // at 14 and 20. The height of 14 + 12 + 2 = 28 mm covers the caption line, which ends at 26.
    QList<Placed> below = {{QStringLiteral("appointment"), QRectF(0, 2, Width, Row),
                            QStringLiteral("นัดชำระวันที่ ...............................")}};
    below << signatures({QStringLiteral("ผู้วางบิล"), QStringLiteral("ผู้รับบิล")}, 14);
    addBelow(r, below, 14 + 2 * Row + 2);
    // Called after the signatures, so the code prints below them.
    addPromptPay(r, shop, key, total);
    return r;
}

Report receipt(const ShopRecord& shop, const PartyRecord& customer, const KeyRow& key,
               const QList<KeyDocument>& documents, Money total, const PaymentDetails& payment) {
    // Shows the trimmed code and the name separated by two spaces, or the name alone when the code
    // is blank.
    const QString party = customer.code.trimmed().isEmpty()
                              ? customer.name
                              : customer.code.trimmed() + QStringLiteral("  ") + customer.name;
    Report r = keyForm(shop,
                       {QStringLiteral("ใบเสร็จรับเงิน"), QStringLiteral("ได้รับเงินจาก"),
                        QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้"),
                        QStringLiteral("เลขที่ใบส่งของ/ใบกำกับภาษี")},
                       party, partyAddress(customer), key, documents, total);
    QList<Placed> below;
    // Adds a caption and its value side by side. The value starts captionWidth mm after x and is
    // valueWidth wide, 46 mm unless given.
    const auto pair = [&](const QString& name, const QString& caption, const QString& value,
                          double x, double y, double captionWidth, double valueWidth = 46) {
        below << Placed{name + QStringLiteral("Caption"), QRectF(x, y, captionWidth, Row), caption}
              << Placed{name, QRectF(x + captionWidth, y, valueWidth, Row), value};
    };
    // The payment lines fill four rows at 2, 8, 14 and 20 mm, with columns starting at 0, 90 and
    // 142 mm.
    pair(QStringLiteral("cash"), QStringLiteral("เงินสด"), amountOrDots(payment.cash), 0, 2, 22);
    pair(QStringLiteral("chequeNumber"), QStringLiteral("เช็ค / ดราฟท์     เลขที่"),
         textOrDots(payment.chequeNumber), 0, 2 + Row, 40);
    pair(QStringLiteral("bank"), QStringLiteral("ธนาคาร"), textOrDots(payment.bank), 90, 2 + Row,
         16);
    pair(QStringLiteral("branch"), QStringLiteral("สาขา"), textOrDots(payment.branch), 0,
         2 + 2 * Row, 22);
    pair(QStringLiteral("chequeDate"), QStringLiteral("ลงวันที่"), textOrDots(payment.chequeDate), 90,
         2 + 2 * Row, 16);
    pair(QStringLiteral("chequeAmount"), QStringLiteral("จำนวนเงิน"), amountOrDots(payment.cheque),
         142, 2 + 2 * Row, 18, 30);
    // The card lines always print blanks, because no PaymentDetails field is read for them.
    pair(QStringLiteral("card"), QStringLiteral("บัตรเครดิต"), Dots, 0, 2 + 3 * Row, 22);
    pair(QStringLiteral("cardAmount"), QStringLiteral("จำนวนเงิน"), Dots, 90, 2 + 3 * Row, 16);
    // y = 4 + 24 = 28. The signatures sit at 36 and 42 and the note at 50, and the band grows by
    // 28 + 8 + 18 + 4 = 58 mm, past the note's end at 56.
    const double y = 4 + 4 * Row;
    below << signatures({QStringLiteral("ผู้รับเงิน"), QStringLiteral("ผู้จัดการ")}, y + 8);
    below << Placed{QStringLiteral("note"), QRectF(0, y + 8 + 2 * Row + 2, Width, Row),
                    QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ "
                                   "ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว")};
    addBelow(r, below, y + 8 + 3 * Row + 4);
    return r;
}

ReportResult keyListResult(const QList<KeyRow>& keys, Money grandTotal) {
    ReportResult result;
    for (const KeyRow& k : keys)
        result.rows << QVariantMap{{QStringLiteral("P_BILL"), BillingNoteNumber(k.key)},
                                   {QStringLiteral("CUST_NAME"), k.partyName},
                                   {QStringLiteral("P_COUNT"), k.count},
                                   {QStringLiteral("P_SUMTOTAL"), QVariant::fromValue(k.sum)}};
    result.setTotal(QStringLiteral("grand"), grandTotal);
    // The month line comes from the first key only, and an empty list gives an empty month line.
    result.texts.insert(QStringLiteral("month"),
                        keys.isEmpty() ? QString() : KeyMonthLine(keys.first().key));
    return result;
}

Report keyList(const QString& title, const ReportResult& result) {
    TabularLayout layout;
    layout.title = title;
    layout.headings = {{title, 14, true}, {result.text(QStringLiteral("month")), 10}};
    // Column widths add up to 12+36+80+28+34 = 190 mm.
    layout.columns = {
        {QStringLiteral("ที่"), {}, {}, 12, Centre},
        {QStringLiteral("เลขใบวางบิล"), QStringLiteral("P_BILL"), {}, 36},
        {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME"), {}, 80},
        {QStringLiteral("จำนวนใบส่งของ"), QStringLiteral("P_COUNT"), {}, 28, RightMiddle},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("P_SUMTOTAL"), NumberMask, 34, RightMiddle},
    };
    layout.summary = {
        {QStringLiteral("รวมเป็นเงิน"),
         {{QStringLiteral("P_SUMTOTAL"), result.total(QStringLiteral("grand")).format(2)}}}};
    // The page number goes in the header here, while the per-key forms put it in the footer.
    layout.pageNumberAt = TabularLayout::PageNumberAt::Header;
    return TabularReport(layout, result);
}

} // namespace BillingLayouts
