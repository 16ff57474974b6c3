/*
 * Builds the print layouts of a repair shop's service slips: the intake receipt, the return slip
 * (a full delivery note on layout 1), the parts withdrawal list and the quotation. Each builder
 * starts from baseReport for paper, margins and title, then draws into Sheet objects, each of
 * which becomes one band whose positions are in millimetres from the band's top. Captions, frames
 * and rules drawn through a suppressed Sheet are dropped, so the same code fills a pre-printed
 * form with data only. Bands are appended in the order title, column header, detail, summary; the
 * detail band is repeated once per map that lineRow puts into the report's rows.
 */
#include "serviceslips.h"
#include "serviceslipparts.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/print/documentparts.h"

namespace {

using namespace ServiceSlipParts;

// Positions on every slip are absolute millimetres from this gutter, so a value box placed at x
// with width w ends at x + w, and boxes are sized to close at Right.
constexpr double Left = 10; // the slip's own gutter inside the page margins, mm
constexpr double Right = 200;
// 190 mm, shared by full-width frames, rules, and the signature places, which split it evenly.
constexpr double Width = Right - Left;
// A block drawn with a logo is at least this tall, and its text starts 3 mm to the right of the
// square.
constexpr double Logo = 22; // logo square, mm

// The Thai literals in this source are UTF-8, so they are decoded here rather than through the
// default narrow-string conversion.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Every money cell and every line's price and amount show two decimals.
QString amount(Money m) {
    return m.format(2);
}

// Callers append the percent sign themselves.
QString percentText(double percent) {
    return VatRateText(percent);
}

// One band being drawn: captions and frames vanish on a pre-printed form.
class Sheet {
public:
    // The band starts with height 0; take() gives it its real height once the drawing's last y is
    // known. points is the default font size for elements given no size of their own.
    Sheet(BandKind kind, const QString& name, bool suppress, double points)
        : m_band(kind, name, 0), m_suppress(suppress), m_points(points) {}

    // Named "caption." plus name, so a caption and its value can share a name without clashing. On
    // a suppressed sheet it is marked invisible and add() then drops it.
    void caption(const QString& name, const QRectF& r, const QString& text,
                 Qt::Alignment align = LeftMiddle) {
        ReportElement e = ReportElement::label(QStringLiteral("caption.") + name, r, text,
                                               ReportFont::sans(m_points), align);
        e.visible = !m_suppress;
        add(e);
    }
    // Data is printed whether or not the sheet is suppressed; points of 0 falls back to the
    // sheet's default size.
    void data(const QString& name, const QRectF& r, const QString& text,
              Qt::Alignment align = LeftMiddle, bool bold = false, double points = 0) {
        add(ReportElement::label(name, r, text,
                                 ReportFont::sans(points > 0 ? points : m_points, bold), align));
    }
    // Aligned to the top left so text that wraps grows downward inside the caller's box, e.g. the
    // two-row remark boxes.
    void wrapped(const QString& name, const QRectF& r, const QString& text) {
        ReportElement e = ReportElement::label(name, r, text, ReportFont::sans(m_points));
        e.wrap = true;
        e.align = Qt::AlignLeft | Qt::AlignTop;
        add(e);
    }
    // Frames follow the same suppression rule as captions.
    void frame(const QString& name, const QRectF& r) {
        ReportElement e = ReportElement::frame(QStringLiteral("frame.") + name, r);
        e.visible = !m_suppress;
        add(e);
    }
    // A horizontal line across the full gutter, from Left to Right, at height y.
    void rule(const QString& name, double y) {
        ReportElement e = ReportElement::line(QStringLiteral("frame.") + name, QPointF(Left, y),
                                              QPointF(Right, y));
        e.visible = !m_suppress;
        add(e);
    }
    // The logo is not tied to the suppression flag; callers decide whether to draw it from the
    // logo setting.
    void picture(const QRectF& r, const QImage& image) {
        add(ReportElement::image(QStringLiteral("logo"), r, image));
    }
    // A caption and its value on one row.
    void pair(const QString& name, const QString& captionText, const QString& value, double x,
              double y, double captionWidth, double valueWidth, double row) {
        // The value box starts where the caption box ends. For the slip number, x 140 with widths
        // 16 and 44 puts the caption at 140 to 156 and the value at 156 to 200, closing on Right.
        caption(name, QRectF(x, y, captionWidth, row), captionText);
        data(name, QRectF(x + captionWidth, y, valueWidth, row), value);
    }

    // Returns the band by value with its height set; callers take it once, after their last
    // element, and append it to the report.
    ReportBand take(double height) {
        m_band.height = height;
        return m_band;
    }
    bool suppress() const { return m_suppress; }

private:
    // Invisible elements are never stored, so a suppressed sheet's band holds only data, wrapped
    // text and pictures.
    void add(const ReportElement& e) {
        if (e.visible)
            m_band.elements << e;
    }

    ReportBand m_band;
    bool m_suppress;
    double m_points;
};

// The shop at the top left: logo, name, address line, contact line (and the tax-id line where
// asked); returns the height used.
struct ShopBlock {
    // Draws the shop's logo square at the top left and moves the text to its right.
    bool logo = false;
    bool deliveryForm = false; // contact starts "Tel. "
    // Asks for a tax-id row; it is still left out when the shop's id is blank after trimming.
    bool taxId = false;
    // Measured from Left and including the logo, so the text beside a logo gets 115 - 25 = 90 mm.
    double nameWidth = 115;
    // Height of the address, contact and tax-id rows; the bold name row is always 8 mm.
    double row = 5;
};

// The name takes 8 mm, then each further row adds how.row. With row 5 and a tax id that is 8 + 5 +
// 5 + 5 = 23; with a logo and no tax id the text ends at 18 and the result is raised to 22.
double shopBlock(Sheet& sheet, const ShopRecord& shop, const ShopBlock& how) {
    double left = Left;
    if (how.logo) {
        sheet.picture(QRectF(Left, 0, Logo, Logo), shop.logo);
        left += Logo + 3;
    }
    const double width = how.nameWidth - (left - Left);
    sheet.data(QStringLiteral("shop.name"), QRectF(left, 0, width, 8), shop.headingName(),
               LeftMiddle, true, 14);
    double y = 8;
    sheet.data(QStringLiteral("shop.address"), QRectF(left, y, width, how.row),
               joined({shop.address1, shop.address2, shop.province, shop.zip}, QStringLiteral(" ")),
               LeftMiddle, false, 9);
    y += how.row;
    // tagged returns nothing for a blank value, so missing numbers drop out, and each tag present
    // opens with a space that keeps it apart from the previous one.
    QString contact = tagged(QStringLiteral(" Tel. "), shop.tel) +
                      tagged(QStringLiteral(" Fax. "), shop.fax) +
                      tagged(QStringLiteral(" Email : "), shop.email);
    // On the delivery note the contact line starts flush, so the leading space of whichever tag
    // comes first is removed; when every value is blank the line is empty and nothing is removed.
    if (how.deliveryForm && contact.startsWith(QLatin1Char(' ')))
        contact.remove(0, 1);
    sheet.data(QStringLiteral("shop.contact"), QRectF(left, y, width, how.row), contact, LeftMiddle,
               false, 9);
    y += how.row;
    // The row is added only when asked for and the shop's tax id is not blank after trimming; y
    // grows only then.
    if (how.taxId && !shop.taxId.trimmed().isEmpty()) {
        sheet.data(QStringLiteral("shop.taxId"), QRectF(left, y, width, how.row),
                   QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + shop.taxId.trimmed(), LeftMiddle, false,
                   9);
        y += how.row;
    }
    // A logo is taller than two text rows, so the block reports whichever bottom is lower.
    return std::max(y, how.logo ? Logo : 0.0);
}

// Two signature places across the width.
void signatures(Sheet& sheet, const QStringList& captions, double y, double row, bool asCaptions) {
    // The width is split evenly among the captions: two give 95 mm each, three 63.33 mm, four 47.5
    // mm.
    const double w = Width / captions.size();
    for (int i = 0; i < captions.size(); ++i) {
        const QRectF line(Left + i * w, y, w, row);
        const QRectF under(Left + i * w, y + row, w, row);
        // A row of dots to sign on, placed above its caption.
        const QString dots = QStringLiteral("........................................");
        // As captions, the dots and names vanish on a pre-printed form; the delivery note passes
        // false so its signature lines always print.
        if (asCaptions) {
            sheet.caption(QStringLiteral("signLine.%1").arg(i), line, dots, CentreMiddle);
            sheet.caption(QStringLiteral("sign.%1").arg(i), under, captions.at(i), CentreMiddle);
        } else {
            sheet.data(QStringLiteral("signLine.%1").arg(i), line, dots, CentreMiddle);
            sheet.data(QStringLiteral("sign.%1").arg(i), under, captions.at(i), CentreMiddle);
        }
    }
}

// A column of a lines table: its name, caption, place and alignment; the detail prints the
// row's field of the same name (the running line number for "no").
struct Column {
    // Used both as the element name suffix and as the key looked up in each row map, so it must
    // match a key that lineRow produces, or be "no".
    QString name;
    QString caption;
    // Absolute millimetres from the page gutter, not from the previous column.
    double left;
    double width;
    // Applies to detail cells only; header captions are always centred.
    Qt::Alignment align = LeftMiddle;
};

// Adds two bands: a column header, framed and captioned across the full width, and a detail band
// that the report repeats for each entry in r.rows.
void linesTable(Report& r, const QList<Column>& columns, bool suppress, double points, double row) {
    Sheet head(BandKind::ColumnHeader, QStringLiteral("columns"), suppress, points);
    head.frame(QStringLiteral("columns"), QRectF(Left, 0.5, Width, row));
    for (const Column& c : columns)
        head.caption(QStringLiteral("column.") + c.name, QRectF(c.left, 0.5, c.width, row),
                     c.caption, CentreMiddle);
    // One extra millimetre so the 0.5 mm offset of the frame and captions leaves room below them
    // as well.
    r.bands << head.take(row + 1);

    ReportBand detail(BandKind::Detail, QStringLiteral("line"), row);
    for (const Column& c : columns) {
        // Cells are inset 0.5 mm on each side so text does not touch the column borders.
        const QRectF rect(c.left + 0.5, 0, c.width - 1, row);
        // The row maps carry no "no" key; this column prints the report's running line number
        // instead.
        if (c.name == QLatin1String("no")) {
            detail.elements << ReportElement::system(QStringLiteral("line.no"), rect,
                                                     TextSource::LineNumber, QStringLiteral("%1"),
                                                     ReportFont::sans(points), CentreMiddle);
            continue;
        }
        // The value element reads the row map's entry whose key is the column name.
        detail.elements << ReportElement::value(QStringLiteral("line.") + c.name, rect, c.name, {},
                                                ReportFont::sans(points), c.align);
    }
    r.bands << detail;
}

// Text is formatted here, so the detail band receives strings only: codes, descriptions and units
// trimmed, quantity and discount through QuantityText, price and amount with two decimals.
QVariantMap lineRow(const ServiceLine& l) {
    return {{QStringLiteral("code"), l.sprNo.trimmed()},
            {QStringLiteral("description"), l.descrip.trimmed()},
            {QStringLiteral("qty"), QuantityText(l.qty)},
            {QStringLiteral("unit"), l.unit.trimmed()},
            {QStringLiteral("price"), amount(l.unitPrice)},
            {QStringLiteral("discount"), QuantityText(l.disc)},
            {QStringLiteral("amount"), amount(l.sum)}};
}

Report baseReport(const QString& title, const QString& number, const SlipSettings& settings,
                  bool halfSheet) {
    Report r;
    // The number is appended after a space only when it is not blank, so " 123 " with a title
    // gives the trimmed title, a space, and 123.
    r.title = number.trimmed().isEmpty() ? title.trimmed()
                                         : title.trimmed() + QLatin1Char(' ') + number.trimmed();
    r.documentNumber = number.trimmed();
    // Half letter for the short forms, letter for the rest.
    r.paper = halfSheet ? PaperSize::halfLetter() : PaperSize::letter();
    r.margins = ServiceSlips::margins(settings, halfSheet);
    return r;
}

} // namespace

// Every field is copied from the job charge, so a quotation and a job with the same lines,
// discount and tax show the same figures.
QuotationCharge QuotationChargeOf(Money linesSum, double discountPercent, double taxPercent) {
    // Worked out as a job's charge is.
    const JobCharge j = JobChargeOf(linesSum, discountPercent, taxPercent);
    return {j.sum, j.discount, j.tax, j.total};
}

// Settings 1 and 2 map to layouts of the same number while 3 and 4 are swapped: setting 3 gives
// layout 4 and setting 4 gives layout 3. Any other setting gives no layout, which the caller has
// to handle.
std::optional<int> SlipLayoutOf(int paperSetting) {
    switch (paperSetting) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 3;
    default:
        return std::nullopt;
    }
}

namespace ServiceSlips {

// The page's top and left come straight from the settings, and the next margin is a fixed
// allowance less the top offset, never negative. On a half sheet, printTop 5 leaves 22 - 5 = 17;
// on letter, printTop 20 leaves 0.
PageMargins margins(const SlipSettings& st, bool halfSheet) {
    const double below = halfSheet ? 22 : 12.5;
    return {st.printTop, st.printLeft, std::max(0.0, below - st.printTop), 0};
}

// Numbers shorter than five characters come back trimmed and unsplit. Otherwise the first four,
// the fifth and up to six more are joined by dashes: "SV01234567" gives "SV01-2-34567", and
// characters past the eleventh are not printed.
QString splitNumber(const QString& number) {
    const QString n = number.trimmed();
    if (n.size() < 5)
        return n;
    return n.left(4) + QLatin1Char('-') + n.mid(4, 1) + QLatin1Char('-') + n.mid(5, 6);
}

// Draws the whole receipt as one title band. Its height is the running y, which every row and gap
// moves down.
Report receipt(int layout, const JobSlipData& d) {
    // Layouts 1 and 2 follow BLANK and LOGO and keep the tear-off part; 3 and 4 are the short
    // forms on the half sheet.
    const bool full = layout <= 2;
    // Only layout 1 has the colour and size row; only layouts 1 and 4 have the place row.
    const bool colourAndSize = layout == 1;
    const bool place = layout == 1 || layout == 4;
    // Full forms use 6 mm rows at 10 points, the half-sheet forms 5 mm rows at 9 points.
    const double row = full ? 6 : 5;
    const double points = full ? 10 : 9;
    const ReceiptCaptions cap = receiptCaptions(d.settings.category);
    // Without a job every field is empty, so the slip prints blank values; the number and customer
    // lines also check d.job directly.
    const ServiceJob job = d.job.value_or(ServiceJob());

    // The report title falls back to a fixed caption when line1 is empty, but the printed heading
    // below uses line1 alone and is then blank.
    Report r = baseReport(d.settings.line1.isEmpty() ? s("ใบรับซ่อม") : d.settings.line1, d.number,
                          d.settings, !full);
    // Only the full layouts honour the blank-form setting; layouts 3 and 4 always draw their
    // captions and frames.
    Sheet sheet(BandKind::Title, QStringLiteral("job"), full && d.settings.blank, points);

    ShopBlock how;
    // The short forms never draw the logo.
    how.logo = full && d.settings.logo;
    how.row = full ? 5 : 4.5;
    double y = shopBlock(sheet, d.shop, how);
    sheet.data(QStringLiteral("title"), QRectF(130, 0, 70, 8), d.settings.line1.trimmed(),
               RightMiddle, true, 16);
    // The number row and the date row sit to the right of the shop block at 9 mm and 9 + row.
    sheet.pair(QStringLiteral("number"), s("เลขที่"), d.job ? job.servNo : QString(), 140, 9, 16, 44,
               row);
    sheet.pair(QStringLiteral("date"), s("วันที่"), shownDate(job.servDate), 140, 9 + row, 16, 44,
               row);
    // With 6 mm rows and a shop block ending at 18, the customer frame starts at max(18, 21) + 2 =
    // 23; with a logo the block returns 22 and the frame starts at 24.
    y = std::max(y, 9 + 2 * row) + 2;

    // The customer.
    sheet.frame(QStringLiteral("customer"), QRectF(Left, y, Width, 3 * row + 1));
    // Rows sit half a millimetre inside the frame's top edge.
    const double cy = y + 0.5;
    sheet.pair(QStringLiteral("customer.code"), s("รหัสลูกค้า"), job.custNo.trimmed(), Left + 2, cy,
               22, 30, row);
    // Starts at 66 with a 14 mm caption and a value of Right - 82 = 118 mm, so the box ends at
    // 198, 2 mm inside the frame.
    sheet.pair(QStringLiteral("customer.name"), s("ลูกค้า"), job.custName.trimmed(), 66, cy, 14,
               Right - 82, row);
    sheet.data(QStringLiteral("customer.address"), QRectF(Left + 24, cy + row, Width - 26, row),
               d.job ? customerFirstLine(d.customer) : QString());
    sheet.data(QStringLiteral("customer.address2"),
               QRectF(Left + 24, cy + 2 * row, Width - 26, row),
               d.job ? customerSecondLine(d.customer) : QString());
    // Three rows, the frame's extra millimetre and a 2 mm gap.
    y += 3 * row + 3;

    // The item.
    sheet.caption(QStringLiteral("details"), QRectF(Left, y, Width, row), cap.details);
    y += row;
    // The item frame is drawn after its rows, once their number is known, so its top is kept here.
    const double itemTop = y;
    const double half = Width / 2;
    // The left pair starts at 12 and ends at 12 + 28 + 63 = 103; the right pair runs from 105 to
    // 105 + 28 + 65 = 198. A blank right name leaves that half empty, and the row advances either
    // way.
    auto twoUp = [&](const QString& leftName, const QString& leftCaption, const QString& leftValue,
                     const QString& rightName, const QString& rightCaption,
                     const QString& rightValue) {
        sheet.pair(leftName, leftCaption, leftValue, Left + 2, y, 28, half - 32, row);
        if (!rightName.isEmpty())
            sheet.pair(rightName, rightCaption, rightValue, Left + half, y, 28, half - 30, row);
        y += row;
    };
    auto wide = [&](const QString& name, const QString& captionText, const QString& value) {
        // Wide rows carry the long captions ("สภาพ / อุปกรณ์อื่น ๆ", "เงื่อนไขในการเข้าซ่อม").
        sheet.pair(name, captionText, value, Left + 2, y, 40, Width - 44, row);
        y += row;
    };
    twoUp(QStringLiteral("type"), s("ประเภท"), job.type.trimmed(), QStringLiteral("brand"),
          s("ยี่ห้อ"), job.brand.trimmed());
    // On layout 1 the serial pairs with the size; on the other layouts it pairs with the model and
    // no colour or size is printed.
    if (colourAndSize) {
        twoUp(QStringLiteral("model"), s("รุ่น"), job.model.trimmed(), QStringLiteral("colour"),
              s("สี"), job.color.trimmed());
        twoUp(QStringLiteral("serial"), cap.serial, job.serNo1.trimmed(), QStringLiteral("size"),
              cap.size, job.serNo2.trimmed());
    } else {
        twoUp(QStringLiteral("model"), s("รุ่น"), job.model.trimmed(), QStringLiteral("serial"),
              cap.serial, job.serNo1.trimmed());
    }
    if (place)
        wide(QStringLiteral("place"), s("สถานที่"), job.locate.trimmed());
    wide(QStringLiteral("fault"), s("อาการ"), job.damage.trimmed());
    wide(QStringLiteral("condition"), cap.condition, job.status.trimmed());
    wide(QStringLiteral("appointment"), cap.appointment, shownDate(job.evalDate));
    // The frame's height is however many rows were drawn, plus half a millimetre.
    sheet.frame(QStringLiteral("item"), QRectF(Left, itemTop, Width, y - itemTop + 0.5));
    y += 1.5;

    sheet.caption(QStringLiteral("remark"), QRectF(Left, y, 20, row), s("หมายเหตุ"));
    // A remark of two rows from the settings, wrapping inside its box.
    sheet.wrapped(QStringLiteral("remark"), QRectF(Left + 20, y, Width - 20, 2 * row),
                  d.settings.remark1.trimmed());
    y += 2 * row + 2;

    // The customer signs on the left half and the staff on the right.
    signatures(sheet, {cap.customer, cap.staff}, y, row, true);
    y += 2 * row + 2;

    if (full) {
        // The tear-off part stays with the item in the shop.
        sheet.rule(QStringLiteral("tearOff"), y);
        y += 1;
        // The shop's copy repeats the heading and the job number on one line so the part can be
        // matched to the slip.
        sheet.data(QStringLiteral("tearOff.number"), QRectF(Left, y, 100, row),
                   QStringLiteral("เลขที่ ") + d.settings.line1.trimmed() + QLatin1Char(' ') +
                       (d.job ? job.servNo : QString()));
        sheet.caption(QStringLiteral("tearOff"), QRectF(110, y, 90, row), cap.tearOff, RightMiddle);
        y += row;
        sheet.pair(QStringLiteral("tearOff.fault"), s("อาการ"), job.damage.trimmed(), Left, y, 40,
                   Width - 40, row);
        y += row;
        sheet.pair(QStringLiteral("tearOff.condition"), cap.condition, job.status.trimmed(), Left,
                   y, 40, Width - 40, row);
        y += row;
    }
    // One millimetre is added below the last row.
    r.bands << sheet.take(y + 1);
    return r;
}

namespace {

// The return slip's layout 1: a delivery note with shop and customer frames, a priced lines table
// and a money footer with payment captions.
Report deliveryForm(const JobSlipData& d) {
    const ServiceJob job = d.job.value_or(ServiceJob());
    const SlipSettings& st = d.settings;
    const double row = 6;
    const double points = 10;
    const bool blank = st.blank;
    // The heading follows the job's tax rate, not the value-added-tax setting: a taxed job takes
    // line3, otherwise line2.
    const QString title = job.tax > 0 ? st.line3.trimmed() : st.line2.trimmed();

    // Both the report title and the number printed on the note use the dashed form of the number.
    Report r =
        baseReport(title.isEmpty() ? s("ใบคืนเครื่องซ่อม") : title, splitNumber(d.number), st, false);
    // The delivery-note form sets only the top and left of the page.
    r.margins.bottom = 0;

    // Every band of this note honours the blank-form setting.
    Sheet head(BandKind::Title, QStringLiteral("job"), blank, points);
    ShopBlock how;
    how.logo = st.logo;
    how.deliveryForm = true;
    // The shop's tax id is asked for; it still prints only when the shop has one.
    how.taxId = true;
    double y = shopBlock(head, d.shop, how);
    head.data(QStringLiteral("title"), QRectF(130, 0, 70, 8), title, RightMiddle, true, 16);
    // The reference caption has no value beside it on this note.
    head.data(QStringLiteral("number"), QRectF(140, 9, 60, row), splitNumber(d.number), RightMiddle,
              true);
    head.caption(QStringLiteral("reference"), QRectF(140, 9 + row, 20, row), s("อ้างถึง"));
    y = std::max(y, 9 + 2 * row) + 2;

    // Titled as the tax invoice, the note names the buyer's tax ID below the address.
    const QString buyerTax = d.job && job.tax > 0 ? customerTaxLine(d.customer) : QString();
    // A fifth row is added only when the buyer's tax line is not empty, and both frames grow with
    // it.
    const int rows = buyerTax.isEmpty() ? 4 : 5;
    // Customer frame from 10 to 130, job frame from 132 to 200, side by side and of equal height.
    head.frame(QStringLiteral("customer"), QRectF(Left, y, 120, rows * row + 1));
    head.frame(QStringLiteral("job"), QRectF(132, y, 68, rows * row + 1));
    const double cy = y + 0.5;
    head.pair(QStringLiteral("customer.code"), s("รหัสลูกค้า"), job.custNo.trimmed(), Left + 2, cy, 22,
              94, row);
    head.data(QStringLiteral("customer.name"), QRectF(Left + 24, cy + row, 94, row),
              job.custName.trimmed());
    head.pair(QStringLiteral("customer.address"), s("ที่อยู่"),
              d.job ? customerFirstLine(d.customer) : QString(), Left + 2, cy + 2 * row, 22, 94,
              row);
    // This second line joins only province and zip, unlike the other slips, which use
    // customerSecondLine.
    head.data(QStringLiteral("customer.address2"), QRectF(Left + 24, cy + 3 * row, 94, row),
              d.job ? joined({d.customer.province, d.customer.zip}, QStringLiteral(" "))
                    : QString());
    if (!buyerTax.isEmpty())
        head.data(QStringLiteral("customer.taxId"), QRectF(Left + 24, cy + 4 * row, 94, row),
                  buyerTax);
    // Serial and return date are printed in the job frame without captions of their own.
    head.data(QStringLiteral("serial"), QRectF(134, cy, 64, row), job.serNo1.trimmed());
    head.data(QStringLiteral("returnDate"), QRectF(134, cy + row, 64, row),
              shownDate(job.recvDate));
    head.pair(QStringLiteral("technician"), s("ช่าง"), technicianOf(job), 134, cy + 2 * row, 12, 52,
              row);
    // The frames, their extra millimetre and a 2 mm gap.
    y += rows * row + 3;
    r.bands << head.take(y);

    // The columns tile the gutter edge to edge: 10 + 26 = 36, 52, 66, 136, 160, 174, and 174 + 26
    // = 200.
    linesTable(r,
               {{QStringLiteral("code"), s("รหัสสินค้า"), 10, 26},
                {QStringLiteral("qty"), s("จำนวน"), 36, 16, RightMiddle},
                {QStringLiteral("unit"), s("หน่วย"), 52, 14, CentreMiddle},
                {QStringLiteral("description"), s("รายการ"), 66, 70},
                {QStringLiteral("price"), s("ราคา/หน่วย"), 136, 24, RightMiddle},
                {QStringLiteral("discount"), s("ลด%"), 160, 14, RightMiddle},
                {QStringLiteral("amount"), s("จำนวนเงิน"), 174, 26, RightMiddle}},
               blank, points, row);
    // One row map per service line, in stored order; each fills one detail band.
    for (const ServiceLine& l : d.lines)
        r.rows << lineRow(l);

    Sheet foot(BandKind::Summary, QStringLiteral("money"), blank, points);
    double fy = 1;
    // Labels take 126 to 166 and values 166 to 200.
    const double labelLeft = 126;
    const double valueLeft = 166;
    // Labels here are data, not captions, so they still print on a pre-printed form.
    auto money = [&](const QString& name, const QString& label, const QString& value) {
        foot.data(QStringLiteral("text.") + name, QRectF(labelLeft, fy, 40, row), label);
        foot.data(name, QRectF(valueLeft, fy, 34, row), value, RightMiddle);
        fy += row;
    };
    money(QStringLiteral("sum"), s("รวมเงิน "), amount(d.charge.sum));
    // The discount rows appear only when the job has a discount rate. The amount is left blank
    // when the charge's discount is zero, and the percent is drawn into the row just written, at
    // fy - row.
    if (job.discount > 0) {
        money(QStringLiteral("discount"), s("ส่วนลด"),
              d.charge.discount.isZero() ? QString() : amount(d.charge.discount));
        foot.data(QStringLiteral("discountPercent"), QRectF(labelLeft + 16, fy - row, 20, row),
                  percentText(job.discount) + QLatin1Char('%'), RightMiddle);
        // The net before tax is the charge's sum less its discount.
        money(QStringLiteral("afterDiscount"), s("ราคาหลังหักส่วนลด"),
              amount(d.charge.sum - d.charge.discount));
    }
    // The setting decides the tax caption and the payment block, while the job's rate fills the
    // figures.
    const bool vat = st.valueAddedTax;
    // The tax is always shown; its caption only under value-added tax.
    if (vat)
        foot.caption(QStringLiteral("tax"), QRectF(labelLeft, fy, 24, row), s("ภาษีมูลค่าเพิ่ม"));
    // Rate and amount print whether or not value-added tax is on.
    foot.data(QStringLiteral("taxPercent"), QRectF(labelLeft + 24, fy, 14, row),
              percentText(job.tax) + QLatin1Char('%'), RightMiddle);
    foot.data(QStringLiteral("tax"), QRectF(valueLeft, fy, 34, row), amount(d.charge.tax),
              RightMiddle);
    fy += row;
    money(QStringLiteral("total"), s("รวมเงินทั้งสิ้น"), amount(d.charge.total));
    // The total in words sits on the footer's first row at the left, beside the money column.
    foot.data(QStringLiteral("words"), QRectF(Left, 1, 114, row),
              DocumentParts::amountInWords(d.charge.total));
    // The payment block starts below the words row: 1 + 6 + 1 = 8.
    double py = 1 + row + 1;
    // Five caption rows, so they disappear on a pre-printed form.
    if (vat) {
        foot.caption(QStringLiteral("payment"), QRectF(Left, py, 40, row), s("ชำระเงินโดย"));
        foot.caption(QStringLiteral("payment.cash"), QRectF(Left + 40, py, 74, row),
                     s("(  ) เงินสด"));
        py += row;
        foot.caption(QStringLiteral("payment.card"), QRectF(Left, py, 114, row),
                     s("(  ) บัตรเครดิต ธนาคาร .................. เลขที่ .................."));
        py += row;
        foot.caption(
            QStringLiteral("payment.cheque"), QRectF(Left, py, 114, row),
            s("(  ) เช็ค ธนาคาร ............ สาขา ............ เลขที่ ............ ลงวันที่ ........"));
        py += row;
        foot.caption(QStringLiteral("payment.note"), QRectF(Left, py, 114, row),
                     s("ในกรณีชำระเงินด้วยเช็ค ใบเสร็จรับเงินฉบับนี้จะสมบูรณ์"));
        py += row;
        foot.caption(QStringLiteral("payment.note2"), QRectF(Left, py, 114, row),
                     s("ต่อเมื่อเช็คได้ผ่านการเรียกเก็บเงินแล้ว"));
        py += row;
    }
    // Without a discount the money column ends at 1 + 3 × 6 = 19; under value-added tax the
    // payment block ends at 8 + 5 × 6 = 38, so the next line starts at max(19, 38) + 2 = 40.
    fy = std::max(fy, py) + 2;
    foot.data(QStringLiteral("received"), QRectF(Left, fy, Width, row),
              s("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"));
    // An 8 mm gap leaves room to sign above the dotted lines.
    fy += row + 8;
    // Four places of 47.5 mm, drawn as data so they print on a pre-printed form.
    signatures(foot, {s("ผู้รับของ"), s("ผู้ส่งของ"), s("ผู้รับเงิน"), s("ผู้มีอำนาจ")}, fy, row, false);
    fy += 2 * row;
    r.bands << foot.take(fy + 1);
    return r;
}

} // namespace

// Layout 1 is handed to the delivery note; layouts 2 to 4 are drawn here.
Report giveBack(int layout, const JobSlipData& d) {
    if (layout == 1)
        return deliveryForm(d);
    const ServiceJob job = d.job.value_or(ServiceJob());
    const SlipSettings& st = d.settings;
    // Layout 2 is the only full sheet here, since layout 1 has already returned.
    const bool halfSheet = layout != 2;
    const double row = halfSheet ? 5 : 6;
    const double points = halfSheet ? 9 : 10;
    const bool vat = st.valueAddedTax;
    // Unlike the delivery note, the heading follows the value-added-tax setting.
    const QString title = vat ? st.line3.trimmed() : st.line2.trimmed();
    const auto [dateCaption, serialCaption] = returnCaptions(layout, st.category);

    Report r = baseReport(s(" ใบคืนเครื่องซ่อม"), d.number, st, halfSheet);
    Sheet head(BandKind::Title, QStringLiteral("job"), st.blank, points);
    ShopBlock how;
    how.logo = st.logo;
    // The shop's tax id is asked for only under value-added tax.
    how.taxId = vat;
    how.row = halfSheet ? 4.5 : 5;
    double y = shopBlock(head, d.shop, how);
    head.data(QStringLiteral("title"), QRectF(130, 0, 70, 8), title, RightMiddle, true, 14);
    head.pair(QStringLiteral("number"), s("เลขที่"), d.job ? job.servNo : QString(), 140, 9, 16, 44,
              row);
    // The caption takes 24 mm and the value 36, so the box still ends at 200.
    head.pair(QStringLiteral("returnDate"), dateCaption, shownDate(job.recvDate), 140, 9 + row, 24,
              36, row);
    y = std::max(y, 9 + 2 * row) + 2;

    const double half = Width / 2;
    // Titled as the tax invoice, the slip names the buyer's address and tax ID below the name.
    const QString buyerTax = vat && d.job ? customerTaxLine(d.customer) : QString();
    // No extra rows without value-added tax; one for the address with it; two when the buyer's tax
    // line is not empty. With 5 mm rows and two extra rows the frame is 6 × 5 + 1 = 31 mm.
    const int buyerRows = !vat ? 0 : buyerTax.isEmpty() ? 1 : 2;
    head.frame(QStringLiteral("job"), QRectF(Left, y, Width, (4 + buyerRows) * row + 1));
    double cy = y + 0.5;
    head.pair(QStringLiteral("customer.name"), s("ชื่อลูกค้า"), job.custName.trimmed(), Left + 2, cy,
              24, Width - 28, row);
    if (vat) {
        // cy moves down past each buyer row, and the item rows below are placed from it.
        cy += row;
        head.pair(QStringLiteral("customer.address"), s("ที่อยู่"),
                  d.job ? joined({customerFirstLine(d.customer), customerSecondLine(d.customer)},
                                 QStringLiteral("  "))
                        : QString(),
                  Left + 2, cy, 24, Width - 28, row);
    }
    if (!buyerTax.isEmpty()) {
        cy += row;
        head.data(QStringLiteral("customer.taxId"), QRectF(Left + 26, cy, Width - 28, row),
                  buyerTax);
    }
    // Type and brand take the row after the last customer row, so they move down whenever buyer
    // rows are added.
    head.pair(QStringLiteral("type"), s("ประเภท"), job.type.trimmed(), Left + 2, cy + row, 24,
              half - 28, row);
    head.pair(QStringLiteral("brand"), s("ยี่ห้อ"), job.brand.trimmed(), Left + half, cy + row, 24,
              half - 26, row);
    // Only layout 2 prints the model; on 3 and 4 the left half of that row is empty while the
    // serial still prints on the right.
    if (layout == 2)
        head.pair(QStringLiteral("model"), s("รุ่น"), job.model.trimmed(), Left + 2, cy + 2 * row, 24,
                  half - 28, row);
    head.pair(QStringLiteral("serial"), serialCaption, job.serNo1.trimmed(), Left + half,
              cy + 2 * row, 24, half - 26, row);
    head.pair(QStringLiteral("technician"), s("ช่าง"), technicianOf(job), Left + 2, cy + 3 * row, 24,
              half - 28, row);
    // The frame's rows, its extra millimetre and a 2 mm gap.
    y += (4 + buyerRows) * row + 2;
    head.caption(QStringLiteral("repair"), QRectF(Left, y, 28, row), s("การซ่อม"));
    // The repair text wraps inside a box one row high.
    head.wrapped(QStringLiteral("repair"), QRectF(Left + 28, y, Width - 28, row),
                 job.rem2.trimmed());
    y += row + 2;
    r.bands << head.take(y);

    // The columns tile the gutter: 10 + 86 = 96, 114, 130, 156, 170, and 170 + 30 = 200.
    linesTable(r,
               {{QStringLiteral("description"), s("รายการ"), 10, 86},
                {QStringLiteral("qty"), s("จำนวน"), 96, 18, RightMiddle},
                {QStringLiteral("unit"), s("หน่วย"), 114, 16, CentreMiddle},
                {QStringLiteral("price"), s("ราคา/หน่วย"), 130, 26, RightMiddle},
                {QStringLiteral("discount"), s("ลด%"), 156, 14, RightMiddle},
                {QStringLiteral("amount"), s("จำนวนเงิน"), 170, 30, RightMiddle}},
               st.blank, points, row);
    for (const ServiceLine& l : d.lines)
        r.rows << lineRow(l);

    Sheet foot(BandKind::Summary, QStringLiteral("money"), st.blank, points);
    double fy = 1;
    // Labels are captions here, so they vanish on a pre-printed form; values run from 166 to 200.
    auto money = [&](const QString& name, const QString& captionText, const QString& value) {
        foot.caption(name, QRectF(126, fy, 30, row), captionText);
        foot.data(name, QRectF(166, fy, 34, row), value, RightMiddle);
        fy += row;
    };
    money(QStringLiteral("sum"), s("รวมเงิน"), amount(d.charge.sum));
    // The discount row prints even when the discount is zero.
    money(QStringLiteral("discount"), s("ส่วนลด"), amount(d.charge.discount));
    // The rate goes into the row just written, at fy - row.
    foot.data(QStringLiteral("discountPercent"), QRectF(146, fy - row, 18, row),
              percentText(job.discount) + QLatin1Char('%'), RightMiddle);
    // The tax row, with its rate, only under value-added tax.
    if (vat) {
        money(QStringLiteral("tax"), s("ภาษีมูลค่าเพิ่ม"), amount(d.charge.tax));
        foot.data(QStringLiteral("taxPercent"), QRectF(146, fy - row, 18, row),
                  percentText(job.tax) + QLatin1Char('%'), RightMiddle);
    }
    money(QStringLiteral("total"), s("รวมเงินทั้งสิ้น"), amount(d.charge.total));
    foot.data(QStringLiteral("words"), QRectF(Left, 1, 114, row),
              DocumentParts::amountInWords(d.charge.total));
    foot.caption(QStringLiteral("remark"), QRectF(Left, 1 + row, 20, row), s("หมายเหตุ"));
    // The remark box runs from 1 + row to 1 + 3 × row, below the words row.
    foot.wrapped(QStringLiteral("remark"), QRectF(Left + 20, 1 + row, 94, 2 * row),
                 st.remark2.trimmed());
    // With 6 mm rows and no tax the money column ends at 19, as does the remark box, so the
    // signatures start at 23.
    fy = std::max(fy, 1 + 3 * row) + 4;
    signatures(foot, {s("ผู้รับเครื่อง"), s("ผู้ส่งเครื่อง")}, fy, row, true);
    fy += 2 * row;
    r.bands << foot.take(fy + 1);
    return r;
}

// Never suppressed: every caption and frame prints. The technician is the job's maker name, as
// stored, not technicianOf.
Report withdrawalList(const JobSlipData& d) {
    const ServiceJob job = d.job.value_or(ServiceJob());
    const double row = 6;
    const double points = 10;
    Report r = baseReport(s("เบิกอะไหล่"), d.number, d.settings, false);
    Sheet head(BandKind::PageHeader, QStringLiteral("heading"), false, points);
    head.data(QStringLiteral("shop.name"), QRectF(Left, 0, Width, 8), d.shop.headingName(),
              LeftMiddle, true, 12);
    head.data(QStringLiteral("heading"), QRectF(Left, 9, 100, 8),
              QStringLiteral("เบิกอะไหล่ สำหรับ") + QLatin1Char(' ') + d.number.trimmed(), LeftMiddle,
              true, 14);
    head.data(QStringLiteral("technician"), QRectF(110, 9, 90, 8),
              QStringLiteral("ช่าง / ผู้เบิก") + QLatin1Char(' ') + job.makerName.trimmed(),
              RightMiddle);
    // Two 8 mm rows starting at 0 and 9, plus 2 mm below.
    r.bands << head.take(19);
    // The columns tile the gutter: 10 + 30 = 40, 106, 124, 140, 164, 176, and 176 + 24 = 200.
    linesTable(r,
               {{QStringLiteral("code"), s("รหัสอะไหล่"), 10, 30},
                {QStringLiteral("description"), s("ชื่ออะไหล่"), 40, 66},
                {QStringLiteral("qty"), s("จำนวน"), 106, 18, RightMiddle},
                {QStringLiteral("unit"), s("หน่วย"), 124, 16, CentreMiddle},
                {QStringLiteral("price"), s("ราคา / หน่วย"), 140, 24, RightMiddle},
                {QStringLiteral("discount"), s("ลด %"), 164, 12, RightMiddle},
                {QStringLiteral("amount"), s("เป็นเงิน"), 176, 24, RightMiddle}},
               false, points, row);
    for (const ServiceLine& l : d.lines)
        r.rows << lineRow(l);
    // Only the lines' sum is shown: no discount, tax or total.
    Sheet foot(BandKind::Summary, QStringLiteral("total"), false, points);
    foot.data(QStringLiteral("text.sum"), QRectF(126, 1, 40, row), s("รวมเงิน"));
    foot.data(QStringLiteral("sum"), QRectF(166, 1, 34, row), amount(d.charge.sum), RightMiddle);
    r.bands << foot.take(row + 2);
    return r;
}

// A quotation drawn from a job record, with its own shop block and captions chosen by the shop's
// category.
Report quotation(const QuotationSlipData& d) {
    const ServiceJob& q = d.quotation;
    const SlipSettings& st = d.settings;
    const double row = 6;
    const double points = 10;
    const QChar category = st.category;
    // The number is shown as stored, not in the dashed form.
    Report r = baseReport(s("ใบเสนอราคา"), q.servNo, st, false);

    // Never suppressed, whatever the blank-form setting says.
    Sheet head(BandKind::Title, QStringLiteral("quotation"), false, points);
    double y = 0;
    {
        // The shop block is drawn here rather than through shopBlock: 120 mm wide, the phone
        // folded into the address line, and the tax-id row printed whenever the shop has one.
        double left = Left;
        if (st.logo) {
            head.picture(QRectF(Left, 0, Logo, Logo), d.shop.logo);
            left += Logo + 3;
        }
        const double width = 120 - (left - Left);
        head.data(QStringLiteral("shop.name"), QRectF(left, 0, width, 8), d.shop.headingName(),
                  LeftMiddle, true, 14);
        head.data(QStringLiteral("shop.address"), QRectF(left, 8, width, 5),
                  joined({d.shop.address1, d.shop.address2, d.shop.province, d.shop.zip},
                         QStringLiteral(" ")) +
                      tagged(QStringLiteral(" โทร. "), d.shop.tel),
                  LeftMiddle, false, 9);
        // The text block ends at 13 mm without a tax id, or 18 with one, and is then raised to 22
        // when there is a logo.
        y = 13;
        if (!d.shop.taxId.trimmed().isEmpty()) {
            head.data(QStringLiteral("shop.taxId"), QRectF(left, y, width, 5),
                      QStringLiteral("เลขประจำตัวผู้เสียภาษี  ") + d.shop.taxId.trimmed(), LeftMiddle,
                      false, 9);
            y += 5;
        }
        y = std::max(y, st.logo ? Logo : 0.0);
    }
    head.data(QStringLiteral("title"), QRectF(130, 0, 70, 8), s("ใบเสนอราคา"), RightMiddle, true,
              16);
    head.pair(QStringLiteral("number"), s("เลขที่"), q.servNo.trimmed(), 140, 9, 16, 44, row);
    head.pair(QStringLiteral("date"), s("วันที่"), shownDate(q.servDate), 140, 9 + row, 16, 44, row);
    // As on the receipt, the customer frame starts below whichever is lower, the shop block or the
    // number and date rows.
    y = std::max(y, 9 + 2 * row) + 2;

    // The customer as the register has them now: nothing once deleted from it.
    const CustomerRecord c = d.customer.value_or(CustomerRecord());
    // The frame is 3 rows tall plus 1 mm, even when the customer is missing and every row is
    // blank.
    head.frame(QStringLiteral("customer"), QRectF(Left, y, Width, 3 * row + 1));
    head.pair(QStringLiteral("customer.name"), s("ชื่อลูกค้า"), c.name.trimmed(), Left + 2, y + 0.5, 22,
              Width - 26, row);
    head.data(QStringLiteral("customer.address"), QRectF(Left + 24, y + 0.5 + row, Width - 26, row),
              joined({c.address1, c.address2}, QStringLiteral(" ")));
    // Trimming removes the phone tag's leading space when province and zip are both blank.
    head.data(
        QStringLiteral("customer.address2"), QRectF(Left + 24, y + 0.5 + 2 * row, Width - 26, row),
        (joined({c.province, c.zip}, QStringLiteral(" ")) + tagged(QStringLiteral(" โทร. "), c.tel))
            .trimmed());
    y += 3 * row + 3;

    // Categories '0' and '1' have their own serial and size captions; any other category takes the
    // third.
    const QString serialCaption = category == QLatin1Char('0') ? s("เลขทะเบียน")
                                  : category == QLatin1Char('1') ? s("หมายเลข")
                                                                 : s("เลขเครื่อง/SN:");
    const QString sizeCaption = category == QLatin1Char('0')   ? s("ขนาด/CC")
                                : category == QLatin1Char('1') ? s("ขนาด/BTU")
                                                               : s("ขนาด");
    const double half = Width / 2;
    const double itemTop = y;
    head.pair(QStringLiteral("type"), s("ซ่อมสินค้า"), q.type.trimmed(), Left + 2, y, 24, half - 28,
              row);
    head.pair(QStringLiteral("brand"), s("ยี่ห้อ"), q.brand.trimmed(), Left + half, y, 24, half - 26,
              row);
    y += row;
    head.pair(QStringLiteral("model"), s("รุ่น"), q.model.trimmed(), Left + 2, y, 24, half - 28, row);
    head.pair(QStringLiteral("serial"), serialCaption, q.serNo1.trimmed(), Left + half, y, 24,
              half - 26, row);
    y += row;
    // Category '1' leaves out the colour, while the size still prints in the right half of that
    // row.
    if (category != QLatin1Char('1'))
        head.pair(QStringLiteral("colour"), s("สี"), q.color.trimmed(), Left + 2, y, 24, half - 28,
                  row);
    head.pair(QStringLiteral("size"), sizeCaption, q.serNo2.trimmed(), Left + half, y, 24,
              half - 26, row);
    y += row;
    // Category '2' has no fault row, so its item frame closes one row sooner.
    if (category != QLatin1Char('2')) {
        head.pair(QStringLiteral("fault"), s("อาการ"), q.damage.trimmed(), Left + 2, y, 24,
                  Width - 28, row);
        y += row;
    }
    head.frame(QStringLiteral("item"), QRectF(Left, itemTop, Width, y - itemTop + 0.5));
    y += 2;
    r.bands << head.take(y);

    // The first column prints the running line number, since its name is "no".
    linesTable(r,
               {{QStringLiteral("no"), s("ลำดับ"), 10, 12},
                {QStringLiteral("description"), s("รายการ"), 22, 84},
                {QStringLiteral("qty"), s("จำนวน"), 106, 18, RightMiddle},
                {QStringLiteral("unit"), s("หน่วย"), 124, 16, CentreMiddle},
                {QStringLiteral("price"), s("ราคา/หน่วย"), 140, 24, RightMiddle},
                {QStringLiteral("discount"), s("ลด%"), 164, 12, RightMiddle},
                {QStringLiteral("amount"), s("จำนวนเงิน"), 176, 24, RightMiddle}},
               false, points, row);
    for (const ServiceLine& l : d.lines)
        r.rows << lineRow(l);

    Sheet foot(BandKind::Summary, QStringLiteral("money"), false, points);
    const QuotationCharge& m = d.charge;
    // Tax counts as charged when the job's rate is positive.
    const bool taxed = q.tax > 0;
    const bool shopTaxId = !d.shop.taxId.trimmed().isEmpty();
    double fy = 1;
    // The row advances even when both caption and value are off, so a blank row stays between the
    // discount and the total.
    auto money = [&](const QString& name, const QString& captionText, const QString& value,
                     bool withCaption = true, bool withValue = true) {
        if (withCaption)
            foot.caption(name, QRectF(126, fy, 24, row), captionText);
        if (withValue)
            foot.data(name, QRectF(166, fy, 34, row), value, RightMiddle);
        fy += row;
    };
    money(QStringLiteral("sum"), s("รวมเงิน"), amount(m.sum));
    money(QStringLiteral("discount"), s("ส่วนลด"), amount(m.discount));
    foot.data(QStringLiteral("discountPercent"), QRectF(150, fy - row, 14, row),
              percentText(q.discount) + QLatin1Char('%'), RightMiddle);
    // The tax line, caption, rate and amount together, only where tax is charged by a shop
    // with a tax id: never an amount without its caption.
    const bool taxLine = taxed && shopTaxId;
    // With no tax line the row is still used, keeping the total at the same height.
    money(QStringLiteral("tax"), s("ภาษีมูลค่าเพิ่ม"), amount(m.tax), taxLine, taxLine);
    if (taxLine)
        foot.data(QStringLiteral("taxPercent"), QRectF(150, fy - row, 14, row),
                  percentText(q.tax) + QLatin1Char('%'), RightMiddle);
    // The total row always prints, with or without the tax line above it.
    money(QStringLiteral("total"), s("รวมทั้งสิ้น"), amount(m.total));
    foot.data(QStringLiteral("words"), QRectF(Left, 1, 114, row),
              DocumentParts::amountInWords(m.total));
    foot.caption(QStringLiteral("remark"), QRectF(Left, 1 + row, 20, row), s("หมายเหตุ"));
    foot.wrapped(QStringLiteral("remark"), QRectF(Left + 20, 1 + row, 94, 2 * row),
                 st.remark3.trimmed());
    // A 6 mm gap here, wider than on the return slip.
    fy = std::max(fy, 1 + 3 * row) + 6;
    // Three places of 63.33 mm each.
    signatures(foot, {s("ผู้เสนอราคา"), s("ผู้ตรวจซ่อม"), s("ผู้รับเงิน")}, fy, row, true);
    fy += 2 * row;
    r.bands << foot.take(fy + 1);
    return r;
}

} // namespace ServiceSlips
