#include "printfixtures.h"

#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/reportlayouter.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace {

// Edges that merely touch (a caption on its frame's line, rows stacked edge to edge) are not
// an overlap: only what reaches this far into another item is.
constexpr double Slack = 0.1; // mm

// What an item covers on the paper: a box (text as far as its ink reaches, pictures and
// barcodes) or the strokes of a line or a frame.
struct Footprint {
    QRectF box;           // empty for lines and frames
    QList<QLineF> stroke; // the segments of a line or a frame
};

Footprint footprintOf(const PageItem& item) {
    Footprint f;
    const QRectF& r = item.rect;
    switch (item.kind) {
    case ElementKind::Line:
        f.stroke << QLineF(r.topLeft(), r.bottomRight());
        break;
    case ElementKind::Frame:
        f.stroke << QLineF(r.topLeft(), r.topRight()) << QLineF(r.topRight(), r.bottomRight())
                 << QLineF(r.bottomRight(), r.bottomLeft()) << QLineF(r.bottomLeft(), r.topLeft());
        break;
    case ElementKind::Text: {
        if (item.text.trimmed().isEmpty())
            break;
        // A text is clipped to its rectangle and set by its alignment inside it.
        const double width =
            item.wrap ? r.width() : std::min(r.width(), textWidthMm(item.text, item.font));
        double left = r.left();
        if (item.align & Qt::AlignRight)
            left = r.right() - width;
        else if (item.align & Qt::AlignHCenter)
            left = r.left() + (r.width() - width) / 2;
        f.box = QRectF(left, r.top(), width, r.height());
        break;
    }
    case ElementKind::Picture:
    case ElementKind::Barcode:
    case ElementKind::QrCode:
        f.box = r;
        break;
    }
    if (!f.box.isEmpty())
        f.box.adjust(Slack, Slack, -Slack, -Slack);
    return f;
}

bool crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& e : edges)
        if (line.intersects(e, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Two strokes overlap where they cross or meet short of their ends' slack.
bool crosses(const QLineF& a, const QLineF& b) {
    auto shortened = [](QLineF l) {
        if (l.length() <= 2 * Slack)
            return l;
        const QPointF step = (l.p2() - l.p1()) * (Slack / l.length());
        return QLineF(l.p1() + step, l.p2() - step);
    };
    return shortened(a).intersects(shortened(b), nullptr) == QLineF::BoundedIntersection;
}

bool overlap(const Footprint& a, const Footprint& b) {
    if (!a.box.isEmpty() && !b.box.isEmpty() && a.box.intersects(b.box))
        return true;
    for (const QLineF& l : a.stroke) {
        if (!b.box.isEmpty() && crosses(l, b.box))
            return true;
        for (const QLineF& m : b.stroke)
            if (crosses(l, m))
                return true;
    }
    for (const QLineF& l : b.stroke)
        if (!a.box.isEmpty() && crosses(l, a.box))
            return true;
    return false;
}

// "a / b" for every pair of items of the page that overlap.
QStringList overlapsOn(const LaidOutPage& page) {
    QList<Footprint> prints;
    for (const PageItem& i : page.items)
        prints << footprintOf(i);
    QStringList out;
    for (qsizetype i = 0; i < prints.size(); ++i)
        for (qsizetype j = i + 1; j < prints.size(); ++j)
            if (overlap(prints[i], prints[j]))
                out << page.items[i].name + QStringLiteral(" / ") + page.items[j].name;
    return out;
}

// Also everything stays on the paper.
QStringList offThePaper(const LaidOutReport& r, const LaidOutPage& page) {
    const QRectF paper(QPointF(0, 0), r.paper.size);
    QStringList out;
    const QRectF within = paper.adjusted(-Slack, -Slack, Slack, Slack);
    for (const PageItem& i : page.items)
        if (!within.contains(i.rect.topLeft()) || !within.contains(i.rect.bottomRight()))
            out << i.name;
    return out;
}

// The fullest documents a layout meets: every block, caption, total and line band in use.
QList<std::pair<QString, PrintDocument>> documents() {
    QList<std::pair<QString, PrintDocument>> out;
    PrintDocument cash = fixtureDocument(1);
    cash.header.time = QStringLiteral("14:05:09");
    cash.header.salesCode = QStringLiteral("S01");
    cash.header.reference = QStringLiteral("PO-7788");
    cash.header.discount = Money::fromInt(20);
    cash.header.amountDue = Money::fromInt(980);
    cash.shop.taxId = QStringLiteral("1234567890123");
    cash.shop.fax = QStringLiteral("02-111-1112");
    cash.lines << fixtureLine("P002", 2, 150, "SN 123")
               << fixtureLine("P003", 12.5, 1999, "SN 456", "สีแดง");
    cash.lines.last().productName = QStringLiteral("สินค้าชื่อยาวมากจนต้องขึ้นบรรทัดใหม่ในใบเสร็จรับเงิน");
    out << std::pair{QStringLiteral("cash sale"), cash};

    PrintDocument vat = cash;
    vat.header.kind = QStringLiteral("2");
    vat.header.number = QStringLiteral("SALE2000001");
    vat.header.taxRate = 7;
    vat.header.partyDiscount = 5;
    vat.header.creditTerm = QStringLiteral("30 ว.");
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
    for (int i = 1; i <= 30; ++i)
        vat.lines << fixtureLine(QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')), i, 99);
    out << std::pair{QStringLiteral("VAT credit sale over several pages, with a logo"), vat};
    return out;
}

TEST(LayoutOverlap, NoTwoItemsOfAnyLayoutOverlap) {
    const PosPayment paid{Money::fromInt(1000), Money::fromInt(20)};
    for (const QString& name : documentLayoutNames()) {
        const auto layout = documentLayout(name);
        for (const auto& [what, doc] : documents())
            for (PrintVariant variant : {PrintVariant::DeliveryOrInvoice, PrintVariant::Receipt,
                                         PrintVariant::DocumentSet}) {
                SCOPED_TRACE((name + QStringLiteral(", ") + what + QStringLiteral(", variant ") +
                              QString::number(int(variant)))
                                 .toStdString());
                const LaidOutReport r = layoutReport(layout->report({doc, variant, paid}));
                ASSERT_FALSE(r.pages.isEmpty());
                for (qsizetype p = 0; p < r.pages.size(); ++p) {
                    EXPECT_EQ(overlapsOn(r.pages[p]), QStringList()) << "page " << p + 1;
                    EXPECT_EQ(offThePaper(r, r.pages[p]), QStringList()) << "page " << p + 1;
                }
            }
    }
}

// The check itself finds what it is for: a line across a box, a text over a text.
TEST(LayoutOverlap, TheCheckSeesCrossingItems) {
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
    box.rect = QRectF(100, 10, 60, 30);
    PageItem line;
    line.kind = ElementKind::Line;
    line.name = QStringLiteral("line");
    line.rect = QRectF(QPointF(20, 35), QPointF(120, 35));

    LaidOutPage page;
    page.items << box
               << text(QStringLiteral("inside"), QRectF(102, 12, 50, 5), QStringLiteral("รวม"));
    EXPECT_EQ(overlapsOn(page), QStringList()) << "a text inside its frame";
    page.items << text(QStringLiteral("beside"), QRectF(60, 12, 45, 5), QStringLiteral("จำนวนเงิน"),
                       Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(overlapsOn(page), QStringList()) << "a short text whose rectangle reaches the frame";
    page.items << line;
    EXPECT_EQ(overlapsOn(page), QStringList{QStringLiteral("box / line")});
    page.items.removeLast();
    page.items << text(QStringLiteral("over"), QRectF(102, 12, 50, 5), QStringLiteral("ราคา"),
                       Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(overlapsOn(page), QStringList{QStringLiteral("inside / over")});
}

} // namespace
