/*
 * Turns a RentalSlip read by RentalSlipStore into a printable Report. RentalSlipReport creates a
 * SlipBuilder. Its constructor derives, from the layout, whether this is a return slip, whether it
 * is long or short and what text stands for zero, and from the settings whether the paper is
 * blank. build() then assembles the page header, detail and page footer bands, plus one value map
 * per line whose keys are the field names the detail band reads. The free functions map the LINE3,
 * LINE4 and view settings to a layout or a preview choice, and ReturnSlipBalance splits the
 * deposits and fines into a refund or an amount to pay.
 */
#include "rentalslips.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/cellstyle.h"

namespace {

constexpr double Width = 200; // mm of the slip's printed column, from the left margin
// The height of every caption, value and detail row, in the same millimetres as Width.
constexpr double Row = 5.5;

// A line column: left edge, width, alignment.
struct Column {
    // Used in element names and by SlipBuilder::column to look a column up.
    const char* name;
    const char* caption;
    double left;
    double width;
    Qt::Alignment align;
};
// Both column tables must keep exactly six entries, because the loops below count to 6; the name
// column starts at 30, leaving a 2 mm gap after qty.
const Column RentColumns[] = {
    {"seq", "ลำดับที่", 0, 14, CentreMiddle},        {"qty", "จำนวน", 14, 14, RightMiddle},
    {"name", "รายการ", 30, 86, LeftMiddle},       {"deposit", "มัดจำ", 116, 24, RightMiddle},
    {"due", "วันครบกำหนด", 142, 28, CentreMiddle}, {"amount", "จำนวนเงิน", 170, 30, RightMiddle},
};
// Return slips put the due day before the deposit and add the fine last; detail() lists its fields
// in this same order.
const Column ReturnColumns[] = {
    {"seq", "ลำดับที่", 0, 14, CentreMiddle},     {"qty", "จำนวน", 14, 14, RightMiddle},
    {"name", "รายการ", 30, 86, LeftMiddle},    {"due", "วันครบกำหนด", 116, 30, CentreMiddle},
    {"deposit", "มัดจำ", 146, 27, RightMiddle}, {"fine", "ค่าปรับ", 173, 27, RightMiddle},
};

// "##,###,##0.00" of the line columns.
QString money(Money value) {
    // Zero prints as a figure here, unlike in amountText.
    return value.format(2);
}

// "###,##0.00;;<zero>": two decimals, a zero amount printed as the zero text.
QString amountText(Money value, const QString& zeroText) {
    // With an empty zeroText, as TPrnRent1 uses, a zero amount prints blank.
    return value.shown(2).isZero() ? zeroText : value.format(2);
}

class SlipBuilder {
public:
    // Holds references to the slip and its settings, so the builder must not outlive the slip;
    // RentalSlipReport uses it within a single call.
    SlipBuilder(RentalSlipLayout layout, const RentalSlip& slip)
        : m_slip(slip), m_s(slip.settings), m_return(IsReturnSlip(layout)),
          m_long(layout == RentalSlipLayout::TPrnRent3 || layout == RentalSlipLayout::TPrnRent4),
          m_short(!m_long), m_blank(m_s.blankPaper()) {
        // Zero text: empty on TPrnRent1, "Zero" on TPrnRent3 and "0" on the two return layouts.
        switch (layout) {
        case RentalSlipLayout::TPrnRent1:
            m_zero = QString();
            break;
        case RentalSlipLayout::TPrnRent3:
            m_zero = QStringLiteral("Zero");
            break;
        default:
            m_zero = QStringLiteral("0");
        }
    }

    Report build() {
        Report r;
        r.title = (m_return ? QStringLiteral("ใบคืน ") : QStringLiteral("ใบเช่า ")) + m_slip.number;
        r.documentNumber = m_slip.number;
        // Short layouts print on half letter and long ones on letter.
        r.paper = m_short ? PaperSize::halfLetter() : PaperSize::letter();
        const double edge = 5.08;
        // Short slips get an 11.43 mm second margin, and the last margin is always 0.
        r.margins = {edge, m_short ? 11.43 : edge, edge, 0};
        r.bands << pageHeader() << detail() << pageFooter();
        int seq = 0;
        // Numbering starts at 1 and follows the order of the lines read.
        for (const RentalLine& l : m_slip.lines)
            r.rows << rowOf(l, ++seq);
        return r;
    }

private:
    // Short slips use type one point smaller throughout, here and in small().
    ReportFont body(bool bold = false) const { return ReportFont::sans(m_short ? 9 : 10, bold); }
    ReportFont small() const { return ReportFont::sans(m_short ? 8 : 9); }

    // Captions, the title, the note and the frames: only on blank paper.
    ReportElement caption(const QString& name, const QRectF& rect, const QString& text,
                          Qt::Alignment align = LeftMiddle) const {
        ReportElement e = ReportElement::label(name, rect, text, body(), align);
        // Hidden on pre-printed forms, which carry these parts already; data elements stay visible
        // on either paper.
        e.visible = m_blank;
        return e;
    }
    ReportElement frame(const QString& name, const QRectF& rect) const {
        ReportElement e = ReportElement::frame(name, rect);
        e.visible = m_blank;
        return e;
    }
    ReportElement data(const QString& name, const QRectF& rect, const QString& text,
                       Qt::Alignment align = LeftMiddle, bool bold = false) const {
        return ReportElement::label(name, rect, text, body(bold), align);
    }

    const Column* columns() const { return m_return ? ReturnColumns : RentColumns; }
    // A linear search over the six columns; a name that is not found falls back to the first
    // column.
    const Column& column(const char* name) const {
        for (int i = 0; i < 6; ++i)
            if (qstrcmp(columns()[i].name, name) == 0)
                return columns()[i];
        return columns()[0];
    }

    // OF_ADD1, then " " + OF_ADD2, " " + OF_ADD4 and the postcode, each only when there is one.
    QString shopAddress() const {
        const ShopRecord& shop = m_slip.shop;
        QString text = shop.address1;
        // Empty parts are skipped along with their separating space.
        if (!shop.address2.isEmpty())
            text += QLatin1Char(' ') + shop.address2;
        if (!shop.province.isEmpty())
            text += QLatin1Char(' ') + shop.province;
        if (!shop.zip.isEmpty())
            text += (m_short && !m_return ? QStringLiteral("  ") : QStringLiteral(" รหัสไปรษณีย์ ")) +
                    shop.zip;
        return text;
    }
    QString shopContact() const {
        QString text;
        if (!m_slip.shop.tel.isEmpty())
            text += QStringLiteral(" Tel. ") + m_slip.shop.tel;
        if (!m_slip.shop.fax.isEmpty())
            text += QStringLiteral(" Fax. ") + m_slip.shop.fax;
        return text;
    }
    QString shopTaxId() const {
        return m_slip.shop.taxId.isEmpty()
                   ? QString()
                   : QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + m_slip.shop.taxId;
    }
    // Long slips: address 1, address 2, the third part and the postcode, each followed by a
    // blank, then the telephone; the rent slip takes the province and adds the fax.
    QString customerAddress() const {
        const CustomerRecord& c = m_slip.customer;
        QString text;
        // Each part is followed by a blank even when it is empty, so a missing part leaves extra
        // spaces; return slips take address3 and rent slips take province.
        for (const QString& part :
             {c.address1, c.address2, m_return ? c.address3 : c.province, c.zip})
            text += part.trimmed() + QLatin1Char(' ');
        if (!c.tel.trimmed().isEmpty())
            text += QStringLiteral("Tel. ") + c.tel.trimmed();
        if (!m_return && !c.fax.trimmed().isEmpty())
            text += QStringLiteral(" Fax. ") + c.fax.trimmed();
        return text;
    }

    ReportBand pageHeader() const {
        ReportBand band{BandKind::PageHeader, QStringLiteral("header"), 0};
        auto& e = band.elements;
        const double logo = m_short ? 18 : 22;
        double shopLeft = 0;
        // The logo setting moves the shop lines right even when the shop has no picture.
        if (m_s.printsLogo()) {
            // The picture is drawn only when the logo loaded, but shopLeft still moves.
            if (!m_slip.shop.logo.isNull())
                e << ReportElement::image(QStringLiteral("logo"), QRectF(0, 0, logo, logo),
                                          m_slip.shop.logo);
            shopLeft = logo + 3;
        }
        // The shop block ends at 125 mm, where the title and the right-hand header values begin.
        const double shopWidth = 125 - shopLeft;
        const double nameHeight = m_short ? 6.5 : 8;
        const double lineHeight = m_short ? 4.3 : 5;
        e << data(QStringLiteral("shopName"), QRectF(shopLeft, 0, shopWidth, nameHeight),
                  m_slip.shop.headingName(), LeftMiddle, true);
        // Replaces the body font that data() set with a larger bold one.
        e.last().font = ReportFont::sans(m_short ? 13 : 15, true);
        double y = nameHeight;
        for (const auto& [name, text] :
             {std::pair{"shopAddress", shopAddress()}, std::pair{"shopContact", shopContact()},
              std::pair{"shopTaxId", shopTaxId()}}) {
            ReportElement line =
                ReportElement::label(QString::fromLatin1(name),
                                     QRectF(shopLeft, y, shopWidth, lineHeight), text, small());
            // A hidden line still advances y, so the header keeps its height whichever lines are
            // empty.
            line.visible = !text.isEmpty();
            e << line;
            y += lineHeight;
        }
        ReportElement title = caption(QStringLiteral("title"), QRectF(125, 0, Width - 125, 9),
                                      m_return ? m_s.head2 : m_s.head1, RightMiddle);
        title.font = ReportFont::sans(m_short ? 14 : 16, true);
        e << title;

        // Number and date, customer name and code, and on long slips the customer's address.
        const double top = std::max(y, logo) + 1.5;
        // top is taken below the shop lines or the logo, whichever ends lower; e.g. a short slip
        // has y = 6.5 + 3 × 4.3 = 19.4 against a logo of 18, so top = 20.9.
        const int rows = m_long ? 3 : 2;
        e << frame(QStringLiteral("frame.head"), QRectF(0, top, Width, rows * Row + 1));
        const double capWidth = 22;
        // Places a caption 22 mm wide with its value right after it, in the left half at x 2 or
        // the right half at x 125, on the given header row.
        const auto pair = [&](int row, bool right, const char* capName, const QString& cap,
                              const char* valueName, const QString& value, double valueWidth) {
            const double left = right ? 125 : 2;
            const double y0 = top + 0.5 + row * Row;
            e << caption(QString::fromLatin1(capName), QRectF(left, y0, capWidth, Row), cap);
            e << data(QString::fromLatin1(valueName), QRectF(left + capWidth, y0, valueWidth, Row),
                      value);
        };
        // With no lines the date and the customer code print empty.
        const RentalLine* first = m_slip.lines.isEmpty() ? nullptr : &m_slip.lines.first();
        const QString date =
            !first ? QString() : ThaiDateText(m_return ? first->dReturn : first->dBorrow);
        pair(0, false, "cap.number", QStringLiteral("เลขที่"), "number", m_slip.number, 90);
        pair(0, true, m_return ? "cap.returnDate" : "cap.rentDate",
             m_return ? QStringLiteral("วันที่คืน") : QStringLiteral("วันที่เช่า"), "date", date,
             Width - 125 - capWidth);
        // The member captions appear only on short return slips.
        const bool member = m_return && m_short;
        pair(1, false, "cap.customerName",
             member ? QStringLiteral("ชื่อสมาชิก") : QStringLiteral("ชื่อลูกค้า"), "customerName",
             m_slip.customer.name, 100);
        pair(1, true, "cap.customerCode",
             member ? QStringLiteral("รหัสสมาชิก") : QStringLiteral("รหัสลูกค้า"), "customerCode",
             first ? (m_return ? first->mCode : m_slip.customer.code) : QString(),
             Width - 125 - capWidth);
        if (m_long)
            pair(2, false, "cap.address", QStringLiteral("ที่อยู่"), "customerAddress",
                 customerAddress(), Width - 2 - capWidth - 2);

        // Column captions in the second frame.
        const double columnsTop = top + rows * Row + 2.5;
        // The column frame starts 1.5 mm below the head frame, which ends at top + rows × Row + 1.
        e << frame(QStringLiteral("frame.columns"), QRectF(0, columnsTop, Width, Row + 1));
        for (int i = 0; i < 6; ++i) {
            const Column& c = columns()[i];
            e << caption(QStringLiteral("col.") + QString::fromLatin1(c.name),
                         QRectF(c.left, columnsTop + 0.5, c.width, Row),
                         QString::fromUtf8(c.caption), CentreMiddle);
        }
        // Ends 1 mm below the column frame, whose bottom is columnsTop + Row + 1.
        band.height = columnsTop + Row + 2;
        return band;
    }

    ReportBand detail() const {
        ReportBand band{BandKind::Detail, QStringLiteral("line"), Row};
        // Listed in the same order as columns(); index 0 is never read, because the first column
        // prints the line number.
        const QStringList fields =
            m_return ? QStringList{QStringLiteral("SEQ"),    QStringLiteral("QTY"),
                                   QStringLiteral("V_NAME"), QStringLiteral("D_LIMIT"),
                                   QStringLiteral("EARN"),   QStringLiteral("FINE_BATH")}
                     : QStringList{QStringLiteral("SEQ"),     QStringLiteral("QTY"),
                                   QStringLiteral("V_NAME"),  QStringLiteral("EARN"),
                                   QStringLiteral("D_LIMIT"), QStringLiteral("SUM_PRICE")};
        for (int i = 0; i < 6; ++i) {
            const Column& c = columns()[i];
            const QString name = QStringLiteral("line.") + QString::fromLatin1(c.name);
            // Inset 0.5 mm on each side, so the text clears the column edges.
            const QRectF rect(c.left + 0.5, 0, c.width - 1, Row);
            if (i == 0)
                band.elements << ReportElement::system(name, rect, TextSource::LineNumber,
                                                       QStringLiteral("%1"), body(), c.align);
            else
                band.elements << ReportElement::value(name, rect, fields[i], {}, body(), c.align);
        }
        return band;
    }

    ReportBand pageFooter() const {
        ReportBand band{BandKind::PageFooter, QStringLiteral("footer"), 0};
        auto& e = band.elements;
        double y = 1;
        e << ReportElement::line(QStringLiteral("rule.footer"), QPointF(0, 0.5),
                                 QPointF(Width, 0.5));
        // The top rule is drawn only on blank paper.
        e.last().visible = m_blank;
        // Both figure writers start at y = 1 and return the y below their last row, and the note
        // is placed there.
        if (m_return)
            y = returnFigures(e, y);
        else
            y = rentFigures(e, y);
        // The signature on the left, the note below everything.
        const double signTop = 1 + Row * 1.5;
        // The signature sits at the left, between 10 and 70 mm, clear of the figures, which start
        // at 116 mm in both kinds of slip.
        ReportElement rule =
            ReportElement::line(QStringLiteral("rule.signature"), QPointF(10, signTop + Row),
                                QPointF(70, signTop + Row));
        rule.visible = m_blank;
        e << rule;
        e << caption(QStringLiteral("cap.signature"), QRectF(10, signTop + Row + 0.5, 60, Row),
                     m_return ? QStringLiteral("ผู้รับคืน") : QStringLiteral("ผู้เช่า"), CentreMiddle);
        ReportElement note = caption(QStringLiteral("note"), QRectF(0, y + 0.5, Width, Row),
                                     m_return ? m_s.foot2 : m_s.foot1);
        note.font = small();
        e << note;
        // Just tall enough for the note plus 1 mm; e.g. a rent slip's four figure rows end at 1 +
        // 4 × 5.5 = 23, so the band is 29.5.
        band.height = y + Row + 1;
        return band;
    }

    // Deposits; amount before tax, tax with its rate (value-added tax only); grand total.
    double rentFigures(QList<ReportElement>& e, double y) const {
        const RentalTotals& t = m_slip.totals;
        const bool vat = m_s.vatSystem();
        const double capLeft = 116;
        const double valueLeft = 160;
        const double valueWidth = Width - valueLeft;
        const auto figure = [&](const char* capName, const QString& cap, const char* name,
                                const QString& value, bool shown, bool bold = false) {
            ReportElement c =
                caption(QString::fromLatin1(capName), QRectF(capLeft, y, 30, Row), cap);
            // A caption needs both blank paper and its own flag, whereas a value follows only its
            // flag, so forms still print the figures.
            c.visible = c.visible && shown;
            ReportElement v = data(QString::fromLatin1(name), QRectF(valueLeft, y, valueWidth, Row),
                                   value, RightMiddle, bold);
            v.visible = shown;
            e << c << v;
            y += Row;
        };
        // Deposits and the grand total always show; the amount before tax and the tax show only
        // under VAT.
        figure("cap.deposits", QStringLiteral("มัดจำ"), "deposits", amountText(t.deposits, m_zero),
               true);
        figure("cap.amount", QStringLiteral("ไม่รวมภาษี"), "amount", amountText(t.amount, m_zero),
               vat);
        const double vatRow = y;
        // Outside VAT the caption is empty and the row is hidden, but it still takes up its place.
        figure("cap.vat", vat ? QStringLiteral("ภาษี  [ VAT ]") : QString(), "vat",
               amountText(t.vat, m_zero), vat);
        // The rate in force on the rental day, beside the tax, on forms too.
        ReportElement rate = data(QStringLiteral("vatRate"), QRectF(146, vatRow, 13, Row),
                                  VatRateText(m_slip.vatRate) + QStringLiteral(" %"), RightMiddle);
        rate.visible = vat;
        e << rate;
        figure("cap.grand", QStringLiteral("รวมเงิน "), "grand", amountText(t.grand, m_zero), true,
               true);
        return y;
    }

    // The sums under their columns, then the refund or the amount to pay.
    double returnFigures(QList<ReportElement>& e, double y) const {
        const Column& deposit = column("deposit");
        const Column& fine = column("fine");
        // The total caption sits in the 30 mm to the left of the deposit column, so its right edge
        // lines up with that column.
        e << caption(QStringLiteral("cap.total"), QRectF(deposit.left - 30, y, 28, Row),
                     QStringLiteral("รวม"), RightMiddle);
        e << data(QStringLiteral("deposits"), QRectF(deposit.left, y, deposit.width - 0.5, Row),
                  amountText(m_slip.deposits, m_zero), RightMiddle);
        e << data(QStringLiteral("fines"), QRectF(fine.left, y, fine.width - 0.5, Row),
                  amountText(m_slip.fines, m_zero), RightMiddle);
        y += Row;
        // Exactly one of refund and toPay carries an amount, or both are dashes when the two sums
        // are equal.
        const ReturnBalance balance = ReturnSlipBalance(m_slip.fines, m_slip.deposits, m_zero);
        // Each balance row puts its value under the deposits and the currency caption in the fine
        // column.
        for (const auto& [capName, cap, name, value] :
             {std::tuple{"cap.refund", QStringLiteral("รับเงินคืน"), "refund", balance.refund},
              std::tuple{"cap.toPay", QStringLiteral("ต้องชำระ"), "toPay", balance.toPay}}) {
            e << caption(QString::fromLatin1(capName), QRectF(deposit.left - 30, y, 28, Row), cap,
                         RightMiddle);
            e << data(QString::fromLatin1(name), QRectF(deposit.left, y, deposit.width - 0.5, Row),
                      value, RightMiddle, true);
            e << caption(QString::fromLatin1(capName) + QStringLiteral("Baht"),
                         QRectF(fine.left + 1, y, 12, Row), QStringLiteral("บาท"));
            y += Row;
        }
        return y;
    }

    QVariantMap rowOf(const RentalLine& l, int seq) const {
        // Both kinds of slip get every key; each detail band reads only the six it lists.
        return {{QStringLiteral("SEQ"), seq},
                {QStringLiteral("QTY"), QuantityText(l.qty)},
                {QStringLiteral("V_NAME"), l.vName.trimmed()},
                {QStringLiteral("EARN"), money(l.earn)},
                {QStringLiteral("D_LIMIT"), ThaiDateText(l.dLimit)},
                {QStringLiteral("SUM_PRICE"), money(l.sumPrice())},
                {QStringLiteral("FINE_BATH"), l.fineBath ? money(*l.fineBath) : QString()}};
    }

    const RentalSlip& m_slip;
    const RentalSlipSettings& m_s;
    bool m_return;
    bool m_long;
    bool m_short;
    bool m_blank;
    // The text printed for a zero amount, chosen per layout in the constructor.
    QString m_zero;
};

} // namespace

QString RentalSlipLayoutName(RentalSlipLayout layout) {
    switch (layout) {
    case RentalSlipLayout::TPrnRent1:
        return QStringLiteral("TPrnRent1");
    case RentalSlipLayout::TPrnRent2:
        return QStringLiteral("TPrnRent2");
    case RentalSlipLayout::TPrnRent3:
        return QStringLiteral("TPrnRent3");
    case RentalSlipLayout::TPrnRent4:
        return QStringLiteral("TPrnRent4");
    }
    // Reached only for a value outside the four named layouts.
    return {};
}

bool IsReturnSlip(RentalSlipLayout layout) {
    return layout == RentalSlipLayout::TPrnRent2 || layout == RentalSlipLayout::TPrnRent4;
}

// LINE3 "0" gives the short rent layout and "1" the long one; any other value gives no layout, and
// the caller decides what to do.
std::optional<RentalSlipLayout> RentSlipLayoutOf(const QString& line3) {
    if (line3 == QLatin1String("0"))
        return RentalSlipLayout::TPrnRent1;
    if (line3 == QLatin1String("1"))
        return RentalSlipLayout::TPrnRent3;
    return std::nullopt;
}

std::optional<RentalSlipLayout> ReturnSlipLayoutOf(const QString& line4) {
    if (line4 == QLatin1String("0"))
        return RentalSlipLayout::TPrnRent2;
    if (line4 == QLatin1String("1"))
        return RentalSlipLayout::TPrnRent4;
    return std::nullopt;
}

// The print button maps four LINE3 values, "0"/"1" to the short rent layout and "2"/"3" to the
// long one.
std::optional<RentalSlipLayout> PrintButtonLayoutOf(const QString& line3) {
    if (line3 == QLatin1String("0") || line3 == QLatin1String("1"))
        return RentalSlipLayout::TPrnRent1;
    if (line3 == QLatin1String("2") || line3 == QLatin1String("3"))
        return RentalSlipLayout::TPrnRent3;
    return std::nullopt;
}

bool PreviewsFirst(const QString& view) {
    return view == QLatin1String("0");
}

ReturnBalance ReturnSlipBalance(Money fines, Money deposits, const QString& zeroText) {
    const QString dash = QStringLiteral("-");
    if (fines < deposits)
        return {amountText(deposits - fines, zeroText), dash};
    if (fines > deposits)
        return {dash, amountText(fines - deposits, zeroText)};
    // Equal sums, zero included, print a dash in both rows rather than zero text.
    return {dash, dash};
}

Report RentalSlipReport(RentalSlipLayout layout, const RentalSlip& slip) {
    return SlipBuilder(layout, slip).build();
}
