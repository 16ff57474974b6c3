/*
 * Checks that laid-out print pages have no two items crossing each other and no text larger than
 * its box. The checks run over every document layout, both roll settings and three print variants,
 * and also over the envelope, the product lists and the barcode sheet. documents() builds the
 * fullest fixture documents, and withLongThaiTexts() puts the longest names into them so the
 * widest texts are tried. Each report goes through layoutReport and then problemsOf, which must
 * return an empty string. The last three tests check the checker itself: overlapsOn and
 * overflowsOn on hand-built pages, and layoutReport wrapping or shrinking a label until textFits
 * holds.
 */
#include "longthaitexts.h"
#include "printfixtures.h"

#include "shopcore/print/barcodesheet.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/envelope.h"
#include "shopcore/print/productreports.h"
#include "shopcore/print/reportlayouter.h"
#include "tests/support/layoutoverlap.h"

#include <gtest/gtest.h>

namespace {

using namespace LayoutOverlap;

// The fullest documents a layout meets: every block, caption, total and line band in use.
QList<std::pair<QString, PrintDocument>> documents() {
    // Each pair is a description, used in the failure trace, and the document to lay out.
    QList<std::pair<QString, PrintDocument>> out;
    PrintDocument cash = fixtureDocument(1);
    cash.header.time = QStringLiteral("14:05:09");
    cash.header.salesCode = QStringLiteral("S01");
    cash.header.reference = QStringLiteral("PO-7788");
    cash.header.discount = Money::fromInt(20);
    cash.header.amountDue = Money::fromInt(980);
    cash.shop.taxId = QStringLiteral("1234567890123");
    cash.shop.fax = QStringLiteral("02-111-1112");
    // Two more lines are added, the last with a non-integer second argument and two extra strings,
    // so the line band is tried with its optional texts filled.
    cash.lines << fixtureLine("P002", 2, 150, "SN 123")
               << fixtureLine("P003", 12.5, 1999, "SN 456", "สีแดง");
    // Replacing the last line's name with a long Thai text forces the name column to hold more
    // than one row.
    cash.lines.last().productName = QStringLiteral("สินค้าชื่อยาวมากจนต้องขึ้นบรรทัดใหม่ในใบเสร็จรับเงิน");
    out << std::pair{QStringLiteral("cash sale"), cash};

    // Copying the cash case keeps its lines, shop and header fields, so only what differs for this
    // document is set below.
    PrintDocument vat = cash;
    vat.header.kind = QStringLiteral("2");
    vat.header.number = QStringLiteral("SALE2000001");
    vat.header.taxRate = 7;
    vat.header.partyDiscount = 5;
    vat.header.creditTerm = QStringLiteral("30 ว.");
    // A solid 40 by 40 pixel image gives the logo slot something to draw, together with the
    // logoSetting that goes with it.
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    vat.shop.logo = logo;
    vat.shop.logoSetting = QStringLiteral("1");
    // A full tax invoice between two branches, from a registered till with PromptPay.
    vat.shop.branch = QStringLiteral("00012");
    vat.shop.posRegistration = QStringLiteral("E051234567890");
    vat.shop.promptPay = QStringLiteral("0812345678");
    vat.party.taxId = QStringLiteral("0105536092641");
    vat.party.branch = QStringLiteral("00001");
    vat.printCount = 2;
    // Codes are padded to three digits with zeros, so i = 7 gives "X007". The thirty lines push
    // the document onto more pages, as the case name says.
    for (int i = 1; i <= 30; ++i)
        vat.lines << fixtureLine(QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')), i, 99);
    out << std::pair{QStringLiteral("VAT credit sale over several pages, with a logo"), vat};
    return out;
}

// The longest names and addresses a shop types: a shop, a customer and a product that need
// several rows on the narrow roll, an address line with a telephone number.
PrintDocument withLongThaiTexts(PrintDocument d) {
    d.shop.name = LongThai::ShopName;
    d.shop.address1 = LongThai::ShopAddress;
    d.shop.address2 = QStringLiteral("แขวงประเวศ เขตประเวศ");
    d.shop.email = QStringLiteral("charoensap.panich@example.co.th");
    d.header.partyName = LongThai::CompanyName;
    // The party name is set from the header's, so every place that prints the customer name gets
    // the long text.
    d.party.name = d.header.partyName;
    d.party.address1 = LongThai::BuildingAddress;
    d.party.address2 = LongThai::District;
    d.party.province = QStringLiteral("กรุงเทพมหานคร");
    d.party.tel = LongThai::Phones;
    d.party.fax = QStringLiteral("02-123-4568");
    d.header.reference = QStringLiteral("PO-2567/000123456");
    d.header.salesName = LongThai::PersonName;
    // This assumes the document has at least one line; both documents from documents() have lines
    // added.
    d.lines.first().productName = LongThai::ProductName;
    d.lines.first().unit = QStringLiteral("กระสอบใหญ่");
    return d;
}

TEST(LayoutOverlap, NoItemOfAnyLayoutOverlapsOrOverflowsOnEitherRoll) {
    // One payment is shared by every case and reaches each layout through the report request.
    const PosPayment paid{Money::fromInt(1000), Money::fromInt(20)};
    QList<std::pair<QString, PrintDocument>> cases;
    // Each document is tried as built and again with long Thai texts, which gives four cases.
    for (const auto& [what, doc] : documents()) {
        cases << std::pair{what, doc};
        cases << std::pair{what + QStringLiteral(", long Thai names"), withLongThaiTexts(doc)};
    }
    // Every layout is checked with 4 cases × 2 roll settings × 3 variants, so 24 reports per
    // layout.
    for (const QString& name : documentLayoutNames()) {
        const auto layout = documentLayout(name);
        for (const auto& [what, doc] : cases)
            for (const char* roll : {"0", "1"})
                for (PrintVariant variant : {PrintVariant::DeliveryOrInvoice, PrintVariant::Receipt,
                                             PrintVariant::DocumentSet}) {
                    // The trace names the layout, case, roll and variant, so a failure shows which
                    // combination broke.
                    SCOPED_TRACE((name + QStringLiteral(", ") + what + QStringLiteral(", roll ") +
                                  QString::fromLatin1(roll) + QStringLiteral(", variant ") +
                                  QString::number(int(variant)))
                                     .toStdString());
                    // A fresh copy per iteration keeps the roll setting from leaking into the
                    // shared case.
                    PrintDocument d = doc;
                    d.shop.rollSetting = QString::fromLatin1(roll);
                    // problemsOf is empty when nothing crosses or overflows; otherwise EXPECT_EQ
                    // prints the list it returns.
                    EXPECT_EQ(problemsOf(layoutReport(layout->report({d, variant, paid}))), "");
                }
    }
}

// The envelope, the product lists and the barcode sheet with the longest names.
TEST(LayoutOverlap, NoItemOfTheListsEnvelopeOrLabelsOverlapsOrOverflows) {
    // The last document is the VAT case, so the envelope gets that case's party and shop with the
    // long texts.
    const PrintDocument d = withLongThaiTexts(documents().last().second);
    QList<ProductSearchRow> found;
    QList<ProductListRow> listed;
    // Sixty identical rows repeat the long name with large amounts and quantities across the list
    // columns. The parsed amounts are dereferenced, so the test relies on Money::parse accepting
    // the string.
    for (int i = 0; i < 60; ++i) {
        found << ProductSearchRow{QStringLiteral("8851234567895"), d.lines.first().productName,
                                  99999.5, *Money::parse(QStringLiteral("987654.32")),
                                  *Money::parse(QStringLiteral("987654.32"))};
        listed << ProductListRow{QStringLiteral("8851234567895"), d.lines.first().productName,
                                 *Money::parse(QStringLiteral("987654.32")),
                                 *Money::parse(QStringLiteral("987654.32")), 99999.5};
    }
    const QList<std::pair<const char*, Report>> reports = {
        {"envelope", envelopeReport(d.party, d.shop)},
        {"product search list", productSearchReport(found)},
        {"product list", productListReport(listed)},
        {"barcode sheet",
         barcodeSheetReport(QStringLiteral("8851234567895"), d.lines.first().productName)},
    };
    for (const auto& [name, report] : reports) {
        SCOPED_TRACE(name);
        EXPECT_EQ(problemsOf(layoutReport(report)), "");
    }
}

// The check itself finds what it is for: a line across a box, a text over a text.
TEST(LayoutOverlap, TheCheckSeesCrossingItems) {
    // Builds a text item in a 10-point sans font, left-aligned and vertically centred unless told
    // otherwise.
    auto text = [](const QString& name, const QRectF& rect, const QString& t,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        PageItem i;
        i.name = name;
        i.rect = rect;
        i.text = t;
        i.font = ReportFont::sans(10);
        i.align = align;
        return i;
    };
    PageItem box;
    box.kind = ElementKind::Frame;
    box.name = QStringLiteral("box");
    // The box spans x 100–160 mm and y 10–40 mm. The line at y = 35 runs from x 20 to 120, so it
    // crosses the box's left edge inside its height.
    box.rect = QRectF(100, 10, 60, 30);
    PageItem line;
    line.kind = ElementKind::Line;
    line.name = QStringLiteral("line");
    line.rect = QRectF(QPointF(20, 35), QPointF(120, 35));

    LaidOutPage page;
    // The "inside" rectangle, x 102–152 and y 12–17, lies wholly within the frame; containment is
    // not reported.
    page.items << box
               << text(QStringLiteral("inside"), QRectF(102, 12, 50, 5), QStringLiteral("รวม"));
    EXPECT_EQ(overlapsOn(page), QStringList()) << "a text inside its frame";
    // This rectangle, x 60–105, reaches 5 mm into the frame. The expectation below holds only
    // because the check judges the left-aligned text as drawn, not the rectangle.
    page.items << text(QStringLiteral("beside"), QRectF(60, 12, 45, 5), QStringLiteral("จำนวนเงิน"),
                       Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(overlapsOn(page), QStringList()) << "a short text whose rectangle reaches the frame";
    page.items << line;
    // A crossing is reported as the two item names joined by " / ", in page order.
    EXPECT_EQ(overlapsOn(page), QStringList{QStringLiteral("box / line")});
    // The line is removed so the next expectation sees only the text-on-text case.
    page.items.removeLast();
    // The same rectangle as "inside" puts one text on top of another.
    page.items << text(QStringLiteral("over"), QRectF(102, 12, 50, 5), QStringLiteral("ราคา"),
                       Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(overlapsOn(page), QStringList{QStringLiteral("inside / over")});
}

// The overflow check measures the text with its own font: a text wider than its box on one
// row, or wrapped into more rows than the box is high.
TEST(LayoutOverlap, TheCheckSeesTextsLargerThanTheirBox) {
    // The item name is the first 12 characters of the text, so each case gets a name without
    // needing one passed in.
    auto text = [](const QString& t, const QSizeF& size, bool wrap) {
        PageItem i;
        i.name = t.left(12);
        i.rect = QRectF(QPointF(10, 10), size);
        i.text = t;
        i.font = ReportFont::sans(9);
        i.wrap = wrap;
        return i;
    };
    const QString address = QStringLiteral("9 หมู่ 1 ตำบลบางกระสอ อำเภอเมืองนนทบุรี Tel. 02-222-2222");
    // Width and row height are measured in the same 9-point font the items use, so every case
    // below is sized relative to the real text.
    const double width = textWidthMm(address, ReportFont::sans(9));
    const double row = lineHeightMm(ReportFont::sans(9));
    // At 0.6 of the width, the text needs ⌈1/0.6⌉ = 2 rows. A box 2 rows high holds it, and a box
    // 1 row high overflows.
    struct Case {
        const char* name;
        QSizeF size;
        bool wrap;
        bool overflows;
    } cases[] = {
        {"one row, room to spare", {width + 5, 5}, false, false},
        {"one row, 1 mm short", {width - 1, 5}, false, true},
        {"wrapped in two rows of room", {width * 0.6, 2 * row}, true, false},
        {"wrapped, one row high", {width * 0.6, row}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaidOutPage page;
        page.items << text(address, c.size, c.wrap);
        // overflowsOn returns one entry per overflowing item, so the count is 1 or 0 here.
        EXPECT_EQ(overflowsOn(page).size(), c.overflows ? 1 : 0);
    }
}

// Laying out fits a long text into its box: on two rows where the box is tall enough, else a
// smaller size; the painter then draws nothing outside the box.
TEST(LayoutOverlap, LayingOutWrapsOrShrinksALongTextIntoItsBox) {
    const QString address = QStringLiteral("9 หมู่ 1 ตำบลบางกระสอ อำเภอเมืองนนทบุรี Tel. 02-222-2222");
    const ReportFont font = ReportFont::sans(9);
    const double width = textWidthMm(address, font);
    const double row = lineHeightMm(font);
    // Builds a one-band report whose only element is the address label at the given size and
    // returns it after layout. The dereference assumes the layouter keeps the "address" item.
    auto laidOut = [&](const QSizeF& size) {
        Report r;
        ReportBand band{BandKind::Title, QStringLiteral("t"), size.height()};
        band.elements << ReportElement::label(QStringLiteral("address"),
                                              QRectF(QPointF(0, 0), size), address, font);
        r.bands << band;
        return *layoutReport(r).pages[0].item(QStringLiteral("address"));
    };
    // 2 mm wider than the text, so the label stays on one row at its own font.
    const PageItem wide = laidOut({width + 2, 5});
    EXPECT_EQ(wide.font, font) << "a text that fits is left alone";
    EXPECT_FALSE(wide.wrap);
    // 0.7 of the width needs ⌈1/0.7⌉ = 2 rows, and the box is exactly 2 rows high.
    const PageItem tall = laidOut({width * 0.7, 2 * row});
    EXPECT_TRUE(tall.wrap) << "two rows of room: wrapped at its size";
    EXPECT_EQ(tall.font.pointSize, 9);
    // 0.85 of the width with a 5 mm height: the test expects a smaller point size rather than
    // wrapping.
    const PageItem flat = laidOut({width * 0.85, 5});
    EXPECT_FALSE(flat.wrap);
    EXPECT_LT(flat.font.pointSize, 9) << "one row: a smaller size";
    // Whatever the layouter chose, the resulting font, size and wrap must fit the box.
    for (const PageItem& i : {wide, tall, flat})
        EXPECT_TRUE(textFits(i.text, i.font, i.rect.size(), i.wrap));
}

} // namespace
