// The X and Z reports on the roll.
#include "layoutoverlap.h"
#include "printfixtures.h"

#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/shiftslip.h"

#include <gtest/gtest.h>

namespace {

using LayoutOverlap::problemsOf;

// Builds a closing shift with known totals. Expected cash is opening float 1000 + cash sales
// 169.50 − cash returns 15 + cash in 200 − cash out 50 = 1,304.50; the card sales of 30 stay out
// of the drawer. Each pieces entry is a count per denomination slot: the test reads slot 0 as the
// 1000 note and slot 9 as the 0.50 coin.
ShiftReport closing() {
    ShiftReport r;
    r.closing = true;
    r.number = QStringLiteral("Z0001000001");
    r.station = QStringLiteral("1");
    r.openDate = QStringLiteral("15/01/2567");
    r.openTime = QTime(8, 0);
    r.date = QStringLiteral("15/01/2567");
    r.time = QTime(20, 5);
    r.user = QStringLiteral("cashier1");
    ShiftFigures& f = r.figures;
    f.saleCount = 6;
    f.salesCash = Money::fromDouble(169.5);
    f.salesCard = Money::fromInt(30);
    f.returnCount = 1;
    f.returnCash = Money::fromInt(15);
    f.openingFloat = Money::fromInt(1000);
    f.cashIn = Money::fromInt(200);
    f.cashOut = Money::fromInt(50);
    CashCount c;
    c.pieces = {1, 0, 2, 1, 1, 1, 0, 2, 0, 1, 0};
    r.counted = c;
    return r;
}

TEST(ShiftSlip, TheZReportShowsTheCountAndTheDifference) {
    // Both roll settings must give the same single page and the same texts.
    for (const char* roll : {"0", "1"}) {
        SCOPED_TRACE(roll);
        ShopRecord shop = fixtureDocument(1).shop;
        shop.rollSetting = QString::fromLatin1(roll);
        const LaidOutReport z = layoutReport(ShiftSlipReport(closing(), shop));
        ASSERT_EQ(z.pages.size(), 1);
        const LaidOutPage& page = z.pages[0];
        EXPECT_EQ(page.text(QStringLiteral("number")), QStringLiteral("เลขที่ Z0001000001"));
        EXPECT_EQ(page.text(QStringLiteral("sales.1")), QStringLiteral("169.50"));
        EXPECT_EQ(page.text(QStringLiteral("cap.sales.3")), QStringLiteral("ขายบัตรเครดิต"));
        EXPECT_EQ(page.text(QStringLiteral("expected")), QStringLiteral("1,304.50"));
        EXPECT_EQ(page.text(QStringLiteral("cap.count.0")), QStringLiteral("1000 x 1"));
        EXPECT_EQ(page.text(QStringLiteral("cap.count.9")), QStringLiteral("0.50 x 1"));
        EXPECT_FALSE(page.has(QStringLiteral("count.1"))) << "no 500 notes counted";
        EXPECT_EQ(page.text(QStringLiteral("counted")), QStringLiteral("1,284.50"));
        EXPECT_EQ(page.text(QStringLiteral("cap.difference")), QStringLiteral("เงินขาด"));
        // The difference is expected minus counted, 1,304.50 − 1,284.50 = 20.00, printed without a
        // sign; the caption above it is the one for a count that falls short.
        EXPECT_EQ(page.text(QStringLiteral("difference")), QStringLiteral("20.00"));
        EXPECT_EQ(problemsOf(z), "");

        // The same shift still open makes an X report. With its number cleared and its cash count
        // reset, the slip leaves those rows out rather than printing them empty.
        ShiftReport x = closing();
        x.closing = false;
        x.number.clear();
        x.counted.reset();
        const LaidOutPage xPage = layoutReport(ShiftSlipReport(x, shop)).pages[0];
        EXPECT_EQ(xPage.text(QStringLiteral("title")), QStringLiteral("รายงาน X (ยังไม่ปิดกะ)"));
        EXPECT_FALSE(xPage.has(QStringLiteral("number")));
        EXPECT_FALSE(xPage.has(QStringLiteral("counted")));
    }
}

} // namespace
