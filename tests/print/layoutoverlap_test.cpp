#include "printfixtures.h"

#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/reportlayouter.h"
#include "tests/support/layoutoverlap.h"

#include <gtest/gtest.h>

namespace {

using namespace LayoutOverlap;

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
