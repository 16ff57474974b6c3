/*
 * Builds the printed report for each FormStyle family (entry, point of sale, purchase order,
 * quotation, note), at full-letter or half-letter size. documentFormReport makes a FormBuilder.
 * Its constructor works out once the titles, the totals and whether captions and frames are
 * hidden. build then adds five bands (page header, column header, detail, summary, page footer)
 * and one data row per document line. The detail band's fields read the keys that rowOf writes.
 * Every band method reads the same cached members. printsAsTaxInvoice and formMargins are used by
 * the builder and are also defined here for outside callers.
 */
#include "documentform.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/cellstyle.h"

#include <algorithm>
#include <cmath>

namespace {

using Family = FormStyle::Family;

// Only Width and the line columns are derived from these. The party frame edge at 130, the
// document and totals boxes at 132 and the title box at 120 are literal millimetres that assume
// Left is 10 and Right is 200.
constexpr double Left = 10;   // the form's own gutter inside the page margins, mm
constexpr double Right = 200; // right edge of the form
// 190 mm. It spans the column-header frame and is split evenly between the signature slots in
// summary.
constexpr double Width = Right - Left;

// Line columns: left edge and width, mm.
struct Column {
    const char* name;
    double left;
    double width;
    Qt::Alignment align;
};
// The columns tile the form with no gaps: 10+26=36, 36+72=108, and so on up to 176+24=200.
// columnHeader pairs them with its captions by position, so the order here must match its caption
// array. detail finds a column by name, and a name missing from this table gives an empty element.
const Column Columns[] = {
    {"first", 10, 26, LeftMiddle},       {"name", 36, 72, LeftMiddle},
    {"qty", 108, 18, RightMiddle},       {"unit", 126, 16, CentreMiddle},
    {"unitPrice", 142, 24, RightMiddle}, {"discount", 166, 10, RightMiddle},
    {"amount", 176, 24, RightMiddle},
};

// Sizes that differ between the full and the half page.
struct Metrics {
    double body;    // points of the data
    double small;   // points of the shop address lines and notes
    double name;    // points of the shop name
    double title;   // points of the title
    double row;     // height of a text row in the header and totals, mm
    double header;  // page header height, mm
    double columns; // column header height, mm
    double summary; // summary height, mm
    double logo;    // logo square, mm
};
// Aggregate order follows Metrics: body, small, name, title, row, header, columns, summary, logo.
// For example, Half gives a 4.6 mm text row and a 42 mm page header.
const Metrics Full{10, 9, 14, 16, 7, 74, 8, 66, 24};
const Metrics Half{9, 8, 12, 13, 4.6, 42, 6, 36.5, 16};

// Used for both the party discount percent and each line's discount, so both print through the
// same quantity formatting.
QString number(double value) {
    return QuantityText(value);
}

class FormBuilder {
public:
    // The initialisers depend on declaration order. titles() needs m_kind, m_variant and m_doc;
    // m_suppress needs m_titles; totals() needs m_style. Reordering the member fields would read
    // them before they are set.
    FormBuilder(const PrintRequest& request, const FormStyle& style)
        : m_doc(request.document), m_style(style), m_m(style.halfPage ? Half : Full),
          m_variant(request.variant), m_kind(m_doc.kind()), m_titles(titles()),
          m_suppress(m_doc.shop.preprintedPaper() || m_titles.documentSet), m_totals(totals()) {}

    // The report title is the Thai title, a space and the raw header number, or the number alone
    // when the title is empty. The data rows are filled separately from the bands, one QVariantMap
    // per line in document order.
    Report build() {
        Report r;
        r.title = m_titles.thai.isEmpty() ? m_doc.header.number
                                          : m_titles.thai + QLatin1Char(' ') + m_doc.header.number;
        r.documentNumber = DocumentParts::printedNumber(m_doc.header.number);
        r.paper = m_style.halfPage ? PaperSize::halfLetter() : PaperSize::letter();
        r.margins = formMargins(m_doc.shop, m_style.halfPage);
        r.bands << pageHeader() << columnHeader() << detail() << summary() << pageFooter();
        for (const PrintLine& line : m_doc.lines)
            r.rows << rowOf(line);
        return r;
    }

private:
    // PurchaseOrder and Quotation pass fixed kinds to entryTitles, whatever the document's own
    // kind. Pos and Note have their own title tables. Only Entry reaches the code after the
    // switch.
    DocumentParts::Titles titles() const {
        switch (m_style.family) {
        case Family::PurchaseOrder:
            return DocumentParts::entryTitles(5, PrintVariant::DeliveryOrInvoice);
        case Family::Quotation:
            return DocumentParts::entryTitles(6, PrintVariant::DeliveryOrInvoice);
        case Family::Pos:
            return DocumentParts::posTitles(m_kind, m_doc.isCash());
        case Family::Note:
            return DocumentParts::noteTitles(m_kind);
        case Family::Entry:
            break;
        }
        // Purchases have a single print button: the variant does not change their title.
        return DocumentParts::entryTitles(m_kind, m_kind >= 3 ? PrintVariant::DeliveryOrInvoice
                                                              : m_variant);
    }

    // Pos documents take the cash-discount rule and all other families the party-percent rule. The
    // result is computed once in the constructor and shared by the summary band.
    DocumentParts::Totals totals() const {
        auto t = DocumentParts::totals(m_doc, m_style.family == Family::Pos
                                                  ? DocumentParts::DiscountRule::CashDiscount
                                                  : DocumentParts::DiscountRule::PartyPercent);
        // Purchase orders and quotations print no tax line, so their total carries none.
        if (m_style.family == Family::PurchaseOrder || m_style.family == Family::Quotation) {
            t.taxed = false;
            t.tax = Money();
            t.total = t.afterDiscount;
        }
        return t;
    }

    // Picks between the supplier and the customer captions for the party block. Quotation is
    // checked before this in both caption methods, so it always gets its own buyer captions.
    bool supplierParty() const {
        return m_style.family == Family::PurchaseOrder ||
               (m_style.family == Family::Entry && (m_kind == 3 || m_kind == 4));
    }
    QString partyNameCaption() const {
        if (m_style.family == Family::Quotation)
            return QStringLiteral("ผู้ซื้อ");
        return supplierParty() ? QStringLiteral("ผู้ขาย") : QStringLiteral("ชื่อลูกค้า");
    }
    QString partyCodeCaption() const {
        if (m_style.family == Family::Quotation)
            return QStringLiteral("รหัสผู้ซื้อ");
        return supplierParty() ? QStringLiteral("รหัสผู้ขาย") : QStringLiteral("รหัสลูกค้า");
    }
    QString termCaption() const {
        return m_style.family == Family::Quotation ? QStringLiteral("กำหนดยืนราคา")
                                                   : QStringLiteral("กำหนดชำระเงิน");
    }
    // An empty result makes summary skip the confirmation row, moving the payment block up. For
    // notes the result is never empty, because the caption prefix is present even when the reason
    // is blank.
    QString confirmation() const {
        switch (m_style.family) {
        case Family::PurchaseOrder:
            return QStringLiteral("** โปรดจัดส่งสินค้าตามรายการข้างต้น");
        case Family::Quotation:
            return {};
        case Family::Note:
            return QStringLiteral("เหตุผล : ") + note().reason.trimmed();
        default:
            return QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
        }
    }
    // The number of signers sets the slot width in summary. With four signers each slot is 190/4 =
    // 47.5 mm. Entry and Pos get three or four signers depending on whether the titles ask for a
    // receiver of money.
    QStringList signatures() const {
        switch (m_style.family) {
        case Family::PurchaseOrder:
            return {QStringLiteral("ผู้สั่งซื้อ"), QStringLiteral("ผู้อนุมัติ")};
        case Family::Quotation:
            return {QStringLiteral("ผู้เสนอราคา"), QStringLiteral("ผู้อนุมัติ")};
        case Family::Note:
            return {QStringLiteral("ผู้รับเอกสาร"), QStringLiteral("ผู้ออกเอกสาร"),
                    QStringLiteral("ผู้อนุมัติ")};
        default:
            break;
        }
        QStringList s{QStringLiteral("ผู้รับของ"), QStringLiteral("ผู้ส่งของ")};
        if (m_titles.receiverOfMoney)
            s << QStringLiteral("ผู้รับเงิน");
        s << QStringLiteral("ผู้จัดการ");
        return s;
    }

    // Sizes come from the full or half metrics, so every data label scales with the page size.
    ReportFont body(bool bold = false) const { return ReportFont::sans(m_m.body, bold); }
    ReportFont small() const { return ReportFont::sans(m_m.small); }

    // Captions, headings and frames: left out on pre-printed paper and for the document set.
    ReportElement caption(const QString& name, const QRectF& rect, const QString& text,
                          Qt::Alignment align = LeftMiddle, double points = 0) const {
        // A points value of 0 falls back to the body font. Unlike data(), captions take
        // m_suppress, so on pre-printed paper only the values print, into the printed boxes.
        ReportElement e = ReportElement::label(
            name, rect, text, points > 0 ? ReportFont::sans(points) : body(), align);
        e.visible = !m_suppress;
        return e;
    }
    // Hidden on pre-printed paper and for the document set, like captions.
    ReportElement frame(const QString& name, const QRectF& rect) const {
        ReportElement e = ReportElement::frame(name, rect);
        e.visible = !m_suppress;
        return e;
    }
    ReportElement data(const QString& name, const QRectF& rect, const QString& text,
                       Qt::Alignment align = LeftMiddle, bool bold = false) const {
        return ReportElement::label(name, rect, text, body(bold), align);
    }

    // The band starts at m_m.header and grows only when the half page needs extra party rows.
    // Elements are placed in millimetres from the band's top.
    ReportBand pageHeader() const {
        ReportBand band{BandKind::PageHeader, QStringLiteral("header"), m_m.header};
        auto& e = band.elements;
        const double top = m_style.halfPage ? 2 : 4;
        double shopLeft = Left;
        // The logo pushes the shop block right by its size plus 4 mm. On the full page shopLeft
        // becomes 10+24+4=38, leaving 120-38=82 mm for the shop lines. On the half page it becomes
        // 30, leaving 90 mm.
        if (m_doc.shop.printsLogo()) {
            e << ReportElement::image(QStringLiteral("logo"), QRectF(Left, top, m_m.logo, m_m.logo),
                                      m_doc.shop.logo);
            shopLeft += m_m.logo + 4;
        }
        const auto shop = DocumentParts::shopLines(m_doc.shop);
        const double shopWidth = 120 - shopLeft;
        const double nameHeight = m_style.halfPage ? 6.5 : 8;
        const double lineHeight = m_style.halfPage ? 4.5 : 5.5;
        e << ReportElement::label(QStringLiteral("shopName"),
                                  QRectF(shopLeft, top, shopWidth, nameHeight), shop.name,
                                  ReportFont::sans(m_m.name, true));
        double y = top + nameHeight;
        // On a tax invoice the seller's full tax line takes the place of the plain tax id, on the
        // same third shop line.
        const QString taxLine =
            taxInvoice() ? DocumentParts::sellerTaxLine(m_doc.shop) : shop.taxId;
        // The three lines stack below the name. Full page: 12, 17.5 and 23, ending at 28.5, above
        // the 31 mm party frame. Half page: 8.5, 13 and 17.5, ending at exactly 22, where the
        // half-page frame starts.
        for (const auto& [name, text] :
             {std::pair{"shopAddress", shop.address}, std::pair{"shopContact", shop.contact},
              std::pair{"shopTaxId", taxLine}}) {
            e << ReportElement::label(QString::fromLatin1(name),
                                      QRectF(shopLeft, y, shopWidth, lineHeight), text, small());
            y += lineHeight;
        }
        // The title box spans 120 to 200 mm and is one millimetre taller than the shop name row.
        // The English title sits directly under it at 0.7 of the title size.
        e << ReportElement::label(QStringLiteral("title"), QRectF(120, top, 80, nameHeight + 1),
                                  m_titles.thai, ReportFont::sans(m_m.title, true), RightMiddle);
        if (m_style.englishTitle)
            e << ReportElement::label(
                QStringLiteral("titleEnglish"), QRectF(120, top + nameHeight + 1, 80, lineHeight),
                m_titles.english, ReportFont::sans(m_m.title * 0.7, true), RightMiddle);
        if (taxInvoice()) {
            // Printed on pre-printed sets too: they are what the buyer keeps.
            const double markTop = top + nameHeight + 1 + lineHeight;
            // Built with label rather than caption, so the copy word and the set note ignore
            // m_suppress. Notes use their own copy-word table. Both tables are keyed by the
            // document's print count. Full page: markTop = 4+8+1+5.5 = 18.5 mm.
            e << ReportElement::label(
                QStringLiteral("copyWord"), QRectF(150, markTop, 50, lineHeight),
                m_style.family == Family::Note ? DocumentParts::noteCopyWord(m_doc.printCount)
                                               : DocumentParts::copyWord(m_doc.printCount),
                ReportFont::sans(m_m.small, true), RightMiddle);
            if (m_titles.documentSet)
                e << ReportElement::label(QStringLiteral("setNote"),
                                          QRectF(120, markTop, 30, lineHeight),
                                          DocumentParts::DocumentSetNote, small(), LeftMiddle);
        }

        const auto party = DocumentParts::partyLines(m_doc.party);
        const PrintHeader& h = m_doc.header;
        const double frameTop = m_style.halfPage ? 22 : 31;
        const double row = m_m.row;
        const double rowTop = frameTop + 0.5;
        // The party: code, name, two address lines.
        const double capWidth = m_style.halfPage ? 18 : 23;
        // Full page: 10+2+23 = 35 mm, leaving a value width of 130-35-1 = 94. Half page: 30 and
        // 99, so the shared name cell is 69 mm wide and ends at 99, where the code caption starts.
        const double valueLeft = Left + 2 + capWidth;
        const double valueWidth = 130 - valueLeft - 1;
        // On the half page the name shares its row with the code; a name too long for it
        // wraps onto a second row rather than shrinking out of reading.
        const double halfNameWidth = valueWidth - 30;
        // Only the half page can wrap the name. When it does, its rows are the wrapped height
        // divided by the row height, rounded up and held between 2 and 3. A 12 mm wrap with 4.6 mm
        // rows gives ceil(2.6) = 3. A longer name still gets only three rows of space.
        const int nameRows =
            m_style.halfPage &&
                    !textFits(h.partyName.trimmed(), body(), {halfNameWidth, row}, false)
                ? std::clamp(
                      int(std::ceil(wrapText(h.partyName.trimmed(), body(), halfNameWidth).height /
                                    row)),
                      2, 3)
                : 1;
        // The half page takes a fifth row for the buyer's tax line.
        const int frameRows =
            (m_style.halfPage && !buyerTaxLine().isEmpty() ? 5 : 4) + nameRows - 1;
        // Full page: frameRows is always 4 and the band keeps its height. Half page with a tax
        // line and a three-row name: 5+3-1 = 7 rows, so the band grows by 3 × 4.6 = 13.8 mm on top
        // of its 42.
        band.height += (frameRows - 4) * row;
        // Both frames have the same height, so the party and document boxes line up however many
        // rows the party needs.
        e << frame(QStringLiteral("frame.party"), QRectF(Left, frameTop, 120, frameRows * row + 1));
        e << frame(QStringLiteral("frame.document"),
                   QRectF(132, frameTop, 68, frameRows * row + 1));

        // Rows below the name move down by its second row.
        auto rowY = [&](int i) { return rowTop + (i > 0 ? i + nameRows - 1 : 0) * row; };
        // An empty caption adds no caption element, which leaves the second address line without
        // one.
        auto partyRow = [&](int i, const QString& capName, const QString& cap,
                            const QString& valueName, const QString& value) {
            if (!cap.isEmpty())
                e << caption(capName, QRectF(Left + 2, rowY(i), capWidth, row), cap);
            e << data(valueName, QRectF(valueLeft, rowY(i), valueWidth, row), value);
        };
        if (m_style.halfPage) {
            // Four short rows: name with the code at the right, the address, the salesperson
            // and the reference.
            partyRow(0, QStringLiteral("partyNameCaption"), partyNameCaption(),
                     QStringLiteral("partyName"), h.partyName.trimmed());
            // e.last() is the partyName value that partyRow just appended. This must come straight
            // after that call. The cell is set to the narrower half-page width and the height of
            // all its rows.
            e.last().rect.setSize({halfNameWidth, nameRows * row});
            e.last().wrap = nameRows > 1;
            // The code stays on the first row at a fixed position, beside the name, even when the
            // name wraps below it.
            e << caption(QStringLiteral("partyCodeCaption"), QRectF(99, rowTop, 18, row),
                         partyCodeCaption());
            e << data(QStringLiteral("partyCode"), QRectF(117, rowTop, 12, row),
                      h.partyCode.trimmed());
            partyRow(1, QStringLiteral("addressCaption"), QStringLiteral("ที่อยู่"),
                     QStringLiteral("partyLine1"), party.first);
            partyRow(2, {}, {}, QStringLiteral("partyLine2"), party.second);
            // Counts the rows used after the name, so the salesperson row lands at rowY(3), or
            // rowY(4) when the buyer's tax line is printed.
            int rows = 3;
            if (const QString tax = buyerTaxLine(); !tax.isEmpty()) {
                // The buyer's number and place of business on a row of their own, below the
                // address however long it is.
                e << ReportElement::label(QStringLiteral("partyTaxId"),
                                          QRectF(valueLeft, rowY(3), valueWidth, row), tax, small(),
                                          LeftMiddle);
                ++rows;
            }
            salesAndReference(e, rowY(rows), row, valueLeft);
        } else {
            partyRow(0, QStringLiteral("partyCodeCaption"), partyCodeCaption(),
                     QStringLiteral("partyCode"), h.partyCode.trimmed());
            if (const QString tax = buyerTaxLine(); !tax.isEmpty()) {
                // Beside the code, which is five characters at most.
                e.last().rect.setWidth(20);
                e << ReportElement::label(QStringLiteral("partyTaxId"),
                                          QRectF(valueLeft + 20, rowTop, valueWidth - 20, row), tax,
                                          small(), RightMiddle);
            }
            partyRow(1, QStringLiteral("partyNameCaption"), partyNameCaption(),
                     QStringLiteral("partyName"), h.partyName.trimmed());
            partyRow(2, QStringLiteral("addressCaption"), QStringLiteral("ที่อยู่"),
                     QStringLiteral("partyLine1"), party.first);
            partyRow(3, {}, {}, QStringLiteral("partyLine2"), party.second);
            // Full page: the salesperson row sits at 31+28+2 = 61 mm with a fixed 6 mm height.
            // That is below the party frame, which ends at 60, and inside the 74 mm header.
            salesAndReference(e, frameTop + 4 * row + 2, 6, valueLeft);
        }

        // The document: number, date, term and due date.
        const double docCap = m_style.halfPage ? 22 : 28;
        auto docRow = [&](int i, const QString& capName, const QString& cap,
                          const QString& valueName, const QString& value) {
            e << caption(capName, QRectF(134, rowTop + i * row, docCap, row), cap);
            e << data(valueName, QRectF(134 + docCap, rowTop + i * row, 65 - docCap, row), value);
        };
        const bool isNote = m_style.family == Family::Note;
        docRow(0, QStringLiteral("numberCaption"),
               isNote ? QStringLiteral("เลขที่") : QStringLiteral("เลขที่ใบกำกับ"),
               QStringLiteral("number"), DocumentParts::printedNumber(h.number));
        docRow(1, QStringLiteral("dateCaption"), QStringLiteral("วันที่"), QStringLiteral("date"),
               h.date.trimmed());
        // Shares the date row, right-aligned at its right end, while the date value is
        // left-aligned.
        if (m_style.printsTime)
            e << data(QStringLiteral("time"), QRectF(180, rowTop + row, 19, row), h.time.trimmed(),
                      RightMiddle);
        if (isNote) {
            // The sale the note corrects in place of the term and the due date.
            docRow(2, QStringLiteral("saleNumberCaption"), QStringLiteral("อ้างถึงเลขที่"),
                   QStringLiteral("saleNumber"),
                   DocumentParts::printedNumber(note().saleNumber.trimmed()));
            docRow(3, QStringLiteral("saleDateCaption"), QStringLiteral("ลงวันที่"),
                   QStringLiteral("saleDate"), note().saleDate.trimmed());
        } else {
            docRow(2, QStringLiteral("termCaption"), termCaption(), QStringLiteral("term"),
                   h.creditTerm.trimmed());
            docRow(3, QStringLiteral("dueCaption"), QStringLiteral("วันครบกำหนด"),
                   QStringLiteral("dueDate"), h.dueDate.trimmed());
        }
        return band;
    }

    // Computed again on each call. It drives the seller tax line, the copy word and the buyer tax
    // line.
    bool taxInvoice() const { return printsAsTaxInvoice(m_doc, m_style); }
    const NoteDetails& note() const {
        // When the document has no note, a single default-constructed NoteDetails stands in, so
        // callers can read its fields without checking.
        static const NoteDetails none;
        return m_doc.note ? *m_doc.note : none;
    }
    QString buyerTaxLine() const {
        // An empty result both hides the buyer's line and keeps the half-page frame at its base
        // row count.
        return taxInvoice() ? DocumentParts::buyerTaxLine(m_doc.party) : QString();
    }

    // The caption width, valueLeft-Left-2, lines it up with the party captions above. Full page
    // with valueLeft 35: salesperson at 35–79, reference caption at 80–93, and the reference from
    // 93 to the party frame's inner edge at 129.
    void salesAndReference(QList<ReportElement>& e, double y, double height,
                           double valueLeft) const {
        const PrintHeader& h = m_doc.header;
        e << caption(QStringLiteral("salesCaption"),
                     QRectF(Left + 2, y, valueLeft - Left - 2, height),
                     QStringLiteral("พนักงานขาย"));
        // The salesperson by name; a sale stored without one shows its code.
        const QString sales =
            h.salesName.trimmed().isEmpty() ? h.salesCode.trimmed() : h.salesName.trimmed();
        e << data(QStringLiteral("sales"), QRectF(valueLeft, y, 44, height), sales);
        e << caption(QStringLiteral("referenceCaption"), QRectF(valueLeft + 45, y, 13, height),
                     QStringLiteral("อ้างถึง"));
        e << data(QStringLiteral("reference"),
                  QRectF(valueLeft + 58, y, 129 - valueLeft - 58, height), h.reference.trimmed());
    }

    // The caption array below is indexed in step with Columns, so adding a column means adding its
    // caption at the same position.
    ReportBand columnHeader() const {
        ReportBand band{BandKind::ColumnHeader, QStringLiteral("columns"), m_m.columns};
        band.elements << frame(QStringLiteral("frame.columns"),
                               QRectF(Left, 0.5, Width, m_m.columns - 1));
        const QString unitPrice = m_style.family == Family::PurchaseOrder
                                      ? QStringLiteral("หน่วยละ")
                                      : QStringLiteral("ราคา/หน่วย");
        const QString captions[] = {m_style.firstColumnCaption,
                                    QStringLiteral("รายการ"),
                                    QStringLiteral("จำนวน"),
                                    QStringLiteral("หน่วย"),
                                    unitPrice,
                                    QStringLiteral("ลด%"),
                                    QStringLiteral("จำนวนเงิน")};
        int i = 0;
        for (const Column& c : Columns)
            band.elements << caption(QStringLiteral("col.") + QString::fromLatin1(c.name),
                                     QRectF(c.left, 0.5, c.width, m_m.columns - 1), captions[i++],
                                     CentreMiddle);
        return band;
    }

    ReportBand detail() const {
        // The band's base height is one plain line. beforePrint changes it per row. The cell
        // height stays 0.3 mm short of the band height.
        ReportBand band{BandKind::Detail, QStringLiteral("line"), millimetresFromBandUnits(25)};
        const double row = millimetresFromBandUnits(25) - 0.3;
        // Cells are inset 0.5 mm on the left. Right-aligned cells keep 1 mm clear on the right and
        // others 0.5 mm, so figures stay off the next column's edge.
        auto column = [&](const char* name, const QString& field, const QString& mask) {
            for (const Column& c : Columns)
                if (qstrcmp(c.name, name) == 0) {
                    const double pad = c.align & Qt::AlignRight ? 1 : 0.5;
                    return ReportElement::value(QStringLiteral("line.") + QString::fromLatin1(name),
                                                QRectF(c.left + 0.5, 0, c.width - pad - 0.5, row),
                                                field, mask, body(), c.align);
                }
            return ReportElement{};
        };
        auto& e = band.elements;
        // With a sequence column the first cell shows the running line number, centred, in place
        // of the product code.
        if (m_style.sequenceColumn) {
            ReportElement first = column("first", {}, {});
            first.source = TextSource::LineNumber;
            first.align = CentreMiddle;
            e << first;
        } else {
            e << column("first", QStringLiteral("PRO_NO"), {});
        }
        // The field names match the keys written by rowOf. The discount gets no mask because rowOf
        // already passes it as formatted text.
        e << column("name", QStringLiteral("PRO_NAME"), {})
          << column("qty", QStringLiteral("PRO_QTY"), NumberMask)
          << column("unit", QStringLiteral("PRO_UNIT"), {})
          << column("unitPrice", QStringLiteral("UNIT_PRICE"), AmountMask)
          << column("discount", QStringLiteral("DISCOUNT"), {})
          << column("amount", QStringLiteral("PRICE"), NumberMask);
        // The two detail rows split the height between the one-line and the three-line band
        // evenly. They start at 39.5 mm, just inside the name column.
        const double extra = millimetresFromBandUnits(69 - 25) / 2;
        e << ReportElement::value(QStringLiteral("line.detail"), QRectF(39.5, row, 102, extra),
                                  QStringLiteral("ATTRIB"), {}, small());
        e << ReportElement::value(QStringLiteral("line.detail2"),
                                  QRectF(39.5, row + extra, 102, extra), QStringLiteral("ATTRIB2"),
                                  {}, small());
        // One row for a plain line, two with a serial number or detail, three with a second
        // detail.
        // A name too long for its column takes the rows it needs, the details below it.
        band.beforePrint = [](BandPrinting& p) {
            // Only trimmed, non-empty details count. A row with only a second detail still gets
            // the full three-line height and keeps the first detail row, blank, above it.
            const bool second =
                !p.row.value(QStringLiteral("ATTRIB2")).toString().trimmed().isEmpty();
            const bool first =
                !p.row.value(QStringLiteral("ATTRIB")).toString().trimmed().isEmpty();
            p.band.height = millimetresFromBandUnits(second ? 69 : (first ? 51 : 25));
            p.band.setVisible(QStringLiteral("line.detail"), first || second);
            p.band.setVisible(QStringLiteral("line.detail2"), second);
            ReportElement* name = p.band.element(QStringLiteral("line.name"));
            const WrappedText rows = wrapText(p.row.value(QStringLiteral("PRO_NAME")).toString(),
                                              name->font, name->rect.width());
            // A name that fits on one row leaves the band as its detail count set it.
            if (rows.rows <= 1)
                return;
            // The band grows by however much taller the wrapped name is than its cell. Both detail
            // rows shift down by the same amount so they stay under the last name row.
            const double grown = rows.height - name->rect.height();
            name->wrap = true;
            name->rect.setHeight(rows.height);
            p.band.height += grown;
            for (const char* below : {"line.detail", "line.detail2"})
                p.band.element(QString::fromLatin1(below))->rect.translate(0, grown);
        };
        return band;
    }

    ReportBand summary() const {
        // Placed at the page bottom, so the totals and signatures sit in the same place on every
        // page size's form.
        ReportBand band{BandKind::Summary, QStringLiteral("totals"), m_m.summary};
        band.atPageBottom = true;
        auto& e = band.elements;
        const bool half = m_style.halfPage;
        const double row = half ? 5 : 7;
        const double text = half ? 4.4 : 5.5;

        // Left: the amount in words, the confirmation and the payment method.
        e << frame(QStringLiteral("frame.words"), QRectF(Left, 0.5, 120, row));
        // Notes spell out their own total (the difference plus any tax). Other families spell out
        // the computed total, which for purchase orders and quotations carries no tax.
        e << data(QStringLiteral("words"), QRectF(Left + 1, 0.5, 118, row),
                  DocumentParts::amountInWords(m_style.family == Family::Note ? noteTotal()
                                                                              : m_totals.total),
                  CentreMiddle, true);
        // y tracks the next free row in the left column under the words box.
        double y = row + 1;
        if (const QString c = confirmation(); !c.isEmpty()) {
            e << caption(QStringLiteral("confirmation"), QRectF(Left, y, 120, text), c, LeftMiddle,
                         m_m.small);
            y += text;
        }
        if (m_titles.paymentBlock) {
            // Cash and card share the first row on the half page.
            const double p = m_m.small;
            e << caption(QStringLiteral("payment.title"), QRectF(Left, y, 22, text),
                         QStringLiteral("ชำระเงินโดย"), LeftMiddle, p);
            e << caption(QStringLiteral("payment.cash"), QRectF(Left + 22, y, 22, text),
                         QStringLiteral("(  ) เงินสด"), LeftMiddle, p);
            // On the full page the card row gets its own line, four rows in all. On the half page
            // it shares the first row beside cash, three rows in all.
            if (!half)
                y += text;
            e << caption(QStringLiteral("payment.card"),
                         QRectF(half ? Left + 44 : Left, y, half ? 76 : 120, text),
                         QStringLiteral("(  ) บัตรเครดิต ......................................"),
                         LeftMiddle, p);
            y += text;
            e << caption(QStringLiteral("payment.cheque"), QRectF(Left, y, 120, text),
                         QStringLiteral("(  ) เช็คธนาคาร ................. สาขา ................. "
                                        "เลขที่ ................. ลงวันที่ ..............."),
                         LeftMiddle, p);
            y += text;
            e << caption(QStringLiteral("payment.note"), QRectF(Left, y, 120, text),
                         QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม "
                                        "บริษัทฯ เท่านั้น )"),
                         LeftMiddle, p - 1);
        }

        // Right: the totals.
        totalsBlock(e, row);

        // Bottom: a signature line per signer, below the totals box with room to sign above
        // the line (the half page has no room beside the box).
        const QStringList signers = signatures();
        // The form width is divided evenly between the signers. Each line is inset 6 mm from both
        // sides of its slot.
        const double slot = Width / signers.size();
        // Half page: totalsBottom(5) + 5 = 26.5 + 5 = 31.5 mm. This leaves 5 mm for the 4.4 mm
        // caption in the 36.5 mm band. The full page keeps 12 mm at the band's bottom.
        const double signTop = half ? totalsBottom(row) + 5 : m_m.summary - 12;
        for (int i = 0; i < signers.size(); ++i) {
            const double x = Left + i * slot;
            ReportElement line =
                ReportElement::line(QStringLiteral("signLine.%1").arg(i), QPointF(x + 6, signTop),
                                    QPointF(x + slot - 6, signTop));
            line.visible = !m_suppress;
            e << line;
            e << caption(QStringLiteral("sign.%1").arg(i), QRectF(x, signTop, slot, text),
                         signers[i], CentreMiddle, m_m.small);
        }
        return band;
    }

    // Bottom of the five-row totals box. Full page: 0.5 + 5 × 7 + 1 = 36.5 mm. The half page uses
    // it to place the signatures under the box.
    static double totalsBottom(double row) { return 0.5 + 5 * row + 1; }

    void totalsBlock(QList<ReportElement>& e, double row) const {
        // Notes have a different set of figures but use the same box and row grid.
        if (m_style.family == Family::Note) {
            noteTotals(e, row);
            return;
        }
        const bool half = m_style.halfPage;
        // A tax that went into the total is always shown.
        const bool tax = (DocumentParts::printsTax(m_kind) || m_totals.taxed) &&
                         m_style.family != Family::PurchaseOrder &&
                         m_style.family != Family::Quotation;
        // Full page: values run from 166 mm, 33 mm wide. Half page: from 154 mm, 45 mm wide.
        const double capWidth = half ? 22 : 34;
        const double valueLeft = 132 + capWidth;
        const double valueWidth = Right - 1 - valueLeft;
        e << frame(QStringLiteral("frame.totals"), QRectF(132, 0.5, 68, totalsBottom(row) - 0.5));
        struct Row {
            const char* caption;
            QString captionText;
            const char* value;
            QString valueText;
        };
        // A zero discount leaves its amount blank rather than printing 0.00.
        const bool discounted = m_totals.discount > Money();
        // A positive party discount prints its percent. Without one, Pos leaves the percent blank,
        // which also drops its '%' sign, while other families print 0.
        const QString percent =
            m_doc.header.partyDiscount > 0
                ? number(m_doc.header.partyDiscount)
                : (m_style.family == Family::Pos ? QString() : QStringLiteral("0"));
        const QString discountCaption =
            half ? m_style.compactDiscountCaption : QStringLiteral("ส่วนลด");
        // Always five rows in fixed order. When no tax is shown, the tax row stays empty instead
        // of closing up, so the total stays on the fifth row and the percent positions below
        // remain valid.
        const Row rows[] = {
            {"cap.gross", half ? QStringLiteral("รวม") : QStringLiteral("รวมเงิน "), "gross",
             m_totals.gross.format(2)},
            {"cap.discount", discountCaption, "discount",
             discounted ? m_totals.discount.format(2) : QString()},
            // With the tax inside the prices the third row is the value before the tax, which
            // with the tax makes the total, as the sum less the discount does.
            {"cap.afterDiscount",
             m_totals.taxInside
                 ? (half ? QStringLiteral("ก่อนภาษี") : QStringLiteral("มูลค่าก่อนภาษี"))
                 : (half ? QStringLiteral("ราคาสุทธิ") : QStringLiteral("ราคาหลังหักส่วนลด")),
             "afterDiscount", m_totals.afterDiscount.format(2)},
            {"cap.tax",
             tax ? (half ? QStringLiteral("ภาษี") : QStringLiteral("ภาษี [VAT]")) : QString(), "tax",
             tax ? m_totals.tax.format(2) : QString()},
            {"cap.total", half ? QStringLiteral("รวมทั้งสิ้น") : QStringLiteral("รวมเงินทั้งสิ้น"), "total",
             m_totals.total.format(2)},
        };
        // Row i sits at 1 + i × row. The discount percent and the tax rate below rely on this,
        // using 1 + row and 1 + 3 × row.
        double y = 1;
        for (const Row& r : rows) {
            if (!r.captionText.isEmpty())
                e << caption(QString::fromLatin1(r.caption), QRectF(134, y, capWidth - 2, row),
                             r.captionText);
            e << data(QString::fromLatin1(r.value), QRectF(valueLeft, y, valueWidth, row),
                      r.valueText, RightMiddle, qstrcmp(r.value, "total") == 0);
            y += row;
        }
        // The discount percent and the tax rate sit between caption and amount.
        const double mid = valueLeft - (half ? 12 : 14);
        e << data(QStringLiteral("discountPercent"), QRectF(mid - 4, 1 + row, 10, row), percent,
                  RightMiddle);
        e << caption(QStringLiteral("cap.percent"), QRectF(mid + 6, 1 + row, 4, row),
                     percent.isEmpty() ? QString() : QStringLiteral("%"));
        if (tax) {
            e << data(QStringLiteral("taxRate"), QRectF(mid - 4, 1 + 3 * row, 10, row),
                      DocumentParts::rateText(m_totals.rate), RightMiddle);
            e << caption(QStringLiteral("cap.taxPercent"), QRectF(mid + 6, 1 + 3 * row, 4, row),
                         QStringLiteral("%"));
        }
    }

    // A note's figures: the sale's value before it, the correct value, the difference, the tax
    // on the difference and what the note comes to.
    void noteTotals(QList<ReportElement>& e, double row) const {
        // Same layout as totalsBlock with wider captions. Only tax notes fill the tax row. The
        // others leave it empty, so the total stays on the fifth row.
        const bool half = m_style.halfPage;
        const bool tax = DocumentParts::isTaxNote(m_kind);
        const double capWidth = half ? 30 : 36;
        const double valueLeft = 132 + capWidth;
        const double valueWidth = Right - 1 - valueLeft;
        e << frame(QStringLiteral("frame.totals"), QRectF(132, 0.5, 68, totalsBottom(row) - 0.5));
        const NoteDetails& n = note();
        // Each row holds the element name, the caption and the amount. The name also forms the
        // caption's name with a "cap." prefix, and "total" makes the amount bold.
        const QString rows[][3] = {
            {QStringLiteral("original"), QStringLiteral("มูลค่าเดิม"), n.originalValue.format(2)},
            {QStringLiteral("correct"), QStringLiteral("มูลค่าที่ถูกต้อง"), n.correctValue.format(2)},
            // A debit note names what it adds; a credit note the difference it takes off.
            {QStringLiteral("difference"),
             m_kind == 8 ? QStringLiteral("มูลค่าที่เพิ่มขึ้น") : QStringLiteral("ผลต่าง"),
             n.difference().format(2)},
            {QStringLiteral("tax"),
             tax ? QStringLiteral("ภาษี %1 %").arg(DocumentParts::rateText(m_doc.header.taxRate))
                 : QString(),
             tax ? n.tax.format(2) : QString()},
            {QStringLiteral("total"), QStringLiteral("รวมเงินทั้งสิ้น"), noteTotal().format(2)},
        };
        double y = 1;
        for (const auto& r : rows) {
            if (!r[1].isEmpty())
                e << caption(QStringLiteral("cap.") + r[0], QRectF(134, y, capWidth - 2, row),
                             r[1]);
            e << data(r[0], QRectF(valueLeft, y, valueWidth, row), r[2], RightMiddle,
                      r[0] == QLatin1String("total"));
            y += row;
        }
    }
    Money noteTotal() const {
        // Tax is added only for tax notes. The words in the summary use this same figure, so the
        // words and the printed total agree.
        return note().difference() + (DocumentParts::isTaxNote(m_kind) ? note().tax : Money());
    }

    ReportBand pageFooter() const {
        // The page number fills 160–190 mm, right-aligned, and the count 190–200 mm, left-aligned,
        // so the two read as one "page n/m". Both are hidden with the other captions.
        const double height = m_style.halfPage ? 4 : 5;
        ReportBand band{BandKind::PageFooter, QStringLiteral("footer"), height};
        ReportElement page = ReportElement::system(
            QStringLiteral("pageNumber"), QRectF(160, 0, 30, height), TextSource::PageNumber,
            QStringLiteral("หน้า %1"), small(), RightMiddle);
        ReportElement count = ReportElement::system(
            QStringLiteral("pageCount"), QRectF(190, 0, 10, height), TextSource::PageCount,
            QStringLiteral("/%1"), small(), LeftMiddle);
        page.visible = count.visible = !m_suppress;
        band.elements << page << count;
        return band;
    }

    static QVariantMap rowOf(const PrintLine& line) {
        // Texts are trimmed before printing. Quantity stays a number for NumberMask. Unit price
        // and price travel as Money values for their masks. The discount is already formatted by
        // number(), matching its unmasked column.
        return {{QStringLiteral("PRO_NO"), line.productCode.trimmed()},
                {QStringLiteral("PRO_NAME"), line.productName.trimmed()},
                {QStringLiteral("ATTRIB"), line.detail.trimmed()},
                {QStringLiteral("ATTRIB2"), line.detail2.trimmed()},
                {QStringLiteral("PRO_QTY"), line.quantity},
                {QStringLiteral("PRO_UNIT"), line.unit.trimmed()},
                {QStringLiteral("UNIT_PRICE"), QVariant::fromValue(line.unitPrice)},
                {QStringLiteral("DISCOUNT"), number(line.discount)},
                {QStringLiteral("PRICE"), QVariant::fromValue(line.price)}};
    }

    // m_doc and m_style refer to the caller's request and style, and m_m to one of the two static
    // metric sets. The builder must not outlive the objects passed to its constructor.
    const PrintDocument& m_doc;
    const FormStyle& m_style;
    const Metrics& m_m;
    PrintVariant m_variant;
    int m_kind;
    DocumentParts::Titles m_titles;
    bool m_suppress;
    DocumentParts::Totals m_totals;
};

} // namespace

// Notes follow only whether their kind is a tax note. Other families need a tax-invoice kind and
// then count only as Entry, or as Pos on a cash sale. Purchase orders and quotations never print
// as tax invoices.
bool printsAsTaxInvoice(const PrintDocument& document, const FormStyle& style) {
    // A tax invoice's notes carry the seller's and the buyer's particulars as it did.
    if (style.family == Family::Note)
        return DocumentParts::isTaxNote(document.kind());
    if (!DocumentParts::isTaxInvoice(document.kind()))
        return false;
    return style.family == Family::Entry || (style.family == Family::Pos && document.isCash());
}

PageMargins formMargins(const ShopRecord& shop, bool halfPage) {
    const double below = halfPage ? 22 : 12.5;
    // The shop's top and left print offsets pass through. The third margin tops the offset up to
    // 22 mm (half page) or 12.5 mm (full page), clamped at zero. A top offset of 5 on the full
    // page gives 7.5; an offset of 15 gives 0.
    return {shop.printTop, shop.printLeft, std::max(0.0, below - shop.printTop), 0};
}

Report documentFormReport(const PrintRequest& request, const FormStyle& style) {
    // The builder is a temporary. The report is returned by value, and its only callback captures
    // nothing from the builder.
    return FormBuilder(request, style).build();
}
