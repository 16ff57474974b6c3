// The four rental slips as laid-out items, and what the slip store reads for them.
#include "counterfixture.h"
#include "layoutoverlap.h"
#include "longthaitexts.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/rentals/rentalslips.h"

#include <gtest/gtest.h>

namespace {

using L = RentalSlipLayout;

// Builds one line borrowed today, due the next day and returned on the third day, with fixed item
// and member codes. The fine is left unset unless one is passed, so a line with no fine differs
// from a line with a fine of zero.
RentalLine slipLine(const char* name, double qty, double price, double deposit,
                    std::optional<double> fine = std::nullopt) {
    RentalLine l;
    l.vName = QString::fromUtf8(name);
    l.vCode = QStringLiteral("DVD001");
    l.mCode = QStringLiteral("M001");
    l.qty = qty;
    l.price = Money::fromDouble(price);
    l.earn = Money::fromDouble(deposit);
    l.dBorrow = RentalShop::Today;
    l.dLimit = RentalShop::Today.addDays(1);
    l.dReturn = RentalShop::Today.addDays(3);
    // Only a passed fine is stored; slipOf later reads an unset fine as zero through value_or.
    if (fine)
        l.fineBath = Money::fromDouble(*fine);
    return l;
}

// A slip of two lines on blank paper with the shop's full identity.
RentalSlip slipOf(RentalSlipKind kind, const QString& line9 = QStringLiteral("0")) {
    RentalSlip s;
    s.kind = kind;
    // A rent slip gets a RENT number and any other kind gets a RETN number, which the tests read
    // back from the "number" item.
    s.number = kind == RentalSlipKind::Rent ? QStringLiteral("RENT2000001")
                                            : QStringLiteral("RETN2000001");
    // The two lines give an amount of 20 x 1 + 15 x 2 = 50, deposits of 50 + 100 = 150 and fines
    // of 30 + 0 = 30. These are the figures most tests below expect.
    s.lines = {slipLine("หนังผี", 1, 20, 50, 30), slipLine("หนังตลก", 2, 15, 100, 0)};
    s.customer.code = QStringLiteral("M001");
    s.customer.name = QStringLiteral("สมชาย ใจดี");
    s.customer.address1 = QStringLiteral("1 ถนนสุขุมวิท");
    s.customer.address2 = QStringLiteral("คลองเตย");
    s.customer.address3 = QStringLiteral("แขวงสาม");
    s.customer.province = QStringLiteral("กรุงเทพฯ");
    s.customer.zip = QStringLiteral("10110");
    s.customer.tel = QStringLiteral("021234567");
    s.customer.fax = QStringLiteral("027654321");
    s.settings.line1 = QStringLiteral("1");
    s.settings.line2 = QStringLiteral("0");
    // line9 chooses the tax system: the cases below treat "0" as VAT, and "1" or an empty value as
    // printing without VAT.
    s.settings.line9 = line9;
    s.settings.head1 = QStringLiteral("ใบเช่าสินค้า");
    s.settings.foot1 = QStringLiteral("คืนภายในวันที่กำหนด");
    s.settings.head2 = QStringLiteral("ใบรับคืนสินค้า");
    s.settings.foot2 = QStringLiteral("ขอบคุณที่ใช้บริการ");
    s.shop.name = QStringLiteral("ร้านเช่าดี");
    s.shop.address1 = QStringLiteral("99 ถนนพระราม 4");
    s.shop.province = QStringLiteral("กรุงเทพฯ");
    s.shop.zip = QStringLiteral("10500");
    s.shop.tel = QStringLiteral("022222222");
    s.shop.taxId = QStringLiteral("0105551234567");
    s.vatRate = 7;
    // Totals are computed once, from the lines, line9 and the rate. A test that changes any of
    // these calls ComputeRentalTotals again, as the rate and zero-amount tests do.
    s.totals = ComputeRentalTotals(s.lines, line9, s.vatRate);
    // Fines and deposits are summed here, apart from totals. A test that changes line fines or
    // deposits must set these two sums again itself.
    for (const RentalLine& l : s.lines) {
        s.fines += l.fineBath.value_or(Money());
        s.deposits += l.earn;
    }
    return s;
}

// Lays out one slip and expects it to fit on one page. If there is no page, it returns an empty
// page so that the later checks fail instead of crashing.
LaidOutPage page(L layout, const RentalSlip& slip) {
    const LaidOutReport r = layoutReport(RentalSlipReport(layout, slip));
    EXPECT_EQ(r.pages.size(), 1);
    return r.pages.isEmpty() ? LaidOutPage() : r.pages.first();
}

// Collects the text of every item with the given name, in page order. Detail-row items such as
// line.seq therefore come back once per line.
QStringList texts(const LaidOutPage& p, const QString& name) {
    QStringList out;
    for (const PageItem* item : p.itemsNamed(name))
        out << item->text;
    return out;
}

TEST(RentalSlips, PaperAndMarginsOfTheFourLayouts) {
    struct Case {
        L layout;
        const char* name;
        double height;
        double left;
    };
    // All four layouts share the 215.9 width checked below. The first two are 139.7 high with a
    // 11.43 margin; the other two are 279.4 high with 5.08.
    const Case cases[] = {{L::TPrnRent1, "TPrnRent1", 139.7, 11.43},
                          {L::TPrnRent2, "TPrnRent2", 139.7, 11.43},
                          {L::TPrnRent3, "TPrnRent3", 279.4, 5.08},
                          {L::TPrnRent4, "TPrnRent4", 279.4, 5.08}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RentalSlipLayoutName(c.layout), QString::fromLatin1(c.name));
        // Each layout gets the kind it prints, chosen by IsReturnSlip, so a return layout is never
        // handed a rent slip.
        const Report r =
            RentalSlipReport(c.layout, slipOf(IsReturnSlip(c.layout) ? RentalSlipKind::Return
                                                                     : RentalSlipKind::Rent));
        EXPECT_NEAR(r.paper.width(), 215.9, 0.01);
        EXPECT_NEAR(r.paper.height(), c.height, 0.01);
        EXPECT_EQ(r.margins, (PageMargins{5.08, c.left, 5.08, 0}));
        // Two rows, matching the two lines of slipOf.
        EXPECT_EQ(r.rows.size(), 2);
        // Header, one detail row per line and footer on the page; a slip without lines prints.
        RentalSlip empty =
            slipOf(IsReturnSlip(c.layout) ? RentalSlipKind::Return : RentalSlipKind::Rent);
        // Only the lines are cleared, so the totals still hold the figures for two lines. This
        // case checks bands, not figures.
        empty.lines.clear();
        const LaidOutReport none = layoutReport(RentalSlipReport(c.layout, empty));
        ASSERT_EQ(none.pages.size(), 1);
        EXPECT_EQ(none.pages[0].bandsOf(BandKind::PageHeader).size(), 1);
        EXPECT_EQ(none.pages[0].bandsOf(BandKind::PageFooter).size(), 1);
        EXPECT_TRUE(none.pages[0].bandsOf(BandKind::Detail).isEmpty());
    }
}

TEST(RentalSlips, RentSlipTotalsDepositsAndVatByTaxSystem) {
    struct Case {
        const char* name;
        L layout;
        const char* line9;
        bool vat;
    };
    // The empty line9 case is expected to print like the flat rate, with no VAT items at all.
    const Case cases[] = {
        {"short, VAT", L::TPrnRent1, "0", true},
        {"short, flat rate", L::TPrnRent1, "1", false},
        {"long, VAT", L::TPrnRent3, "0", true},
        {"long, flat rate", L::TPrnRent3, "1", false},
        {"long, no system set", L::TPrnRent3, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LaidOutPage p =
            page(c.layout, slipOf(RentalSlipKind::Rent, QString::fromLatin1(c.line9)));
        // Lines: running count, copies, name, deposit, due day, price x copies.
        EXPECT_EQ(texts(p, QStringLiteral("line.seq")),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(texts(p, QStringLiteral("line.qty")),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(texts(p, QStringLiteral("line.deposit")),
                  (QStringList{QStringLiteral("50.00"), QStringLiteral("100.00")}));
        EXPECT_EQ(texts(p, QStringLiteral("line.amount")),
                  (QStringList{QStringLiteral("20.00"), QStringLiteral("30.00")}));
        // Only the first due day is checked, because slipLine gives both lines the same due day.
        EXPECT_EQ(texts(p, QStringLiteral("line.due")).first(), QStringLiteral("16/01/2567"));
        EXPECT_EQ(p.text(QStringLiteral("number")), QStringLiteral("RENT2000001"));
        EXPECT_EQ(p.text(QStringLiteral("date")), QStringLiteral("15/01/2567"));
        EXPECT_EQ(p.text(QStringLiteral("customerName")), QStringLiteral("สมชาย ใจดี"));
        EXPECT_EQ(p.text(QStringLiteral("customerCode")), QStringLiteral("M001"));
        EXPECT_EQ(p.text(QStringLiteral("title")), QStringLiteral("ใบเช่าสินค้า"));
        EXPECT_EQ(p.text(QStringLiteral("note")), QStringLiteral("คืนภายในวันที่กำหนด"));
        EXPECT_EQ(p.text(QStringLiteral("cap.signature")), QStringLiteral("ผู้เช่า"));
        // Deposits 150 and the grand total always; amount 50 before VAT 3.50 at 7 % under VAT.
        EXPECT_EQ(p.text(QStringLiteral("deposits")), QStringLiteral("150.00"));
        // Under VAT the grand total is 50 + 3.50 + 150 = 203.50; otherwise it is 50 + 150 =
        // 200.00.
        EXPECT_EQ(p.text(QStringLiteral("grand")),
                  c.vat ? QStringLiteral("203.50") : QStringLiteral("200.00"));
        // Without VAT the amount, VAT and VAT caption items are left off the page entirely, not
        // just printed empty.
        EXPECT_EQ(p.has(QStringLiteral("amount")), c.vat);
        EXPECT_EQ(p.has(QStringLiteral("vat")), c.vat);
        EXPECT_EQ(p.has(QStringLiteral("cap.vat")), c.vat);
        if (c.vat) {
            EXPECT_EQ(p.text(QStringLiteral("amount")), QStringLiteral("50.00"));
            EXPECT_EQ(p.text(QStringLiteral("vat")), QStringLiteral("3.50"));
            EXPECT_EQ(p.text(QStringLiteral("vatRate")), QStringLiteral("7 %"));
            EXPECT_EQ(p.text(QStringLiteral("cap.vat")), QStringLiteral("ภาษี  [ VAT ]"));
            EXPECT_EQ(p.text(QStringLiteral("cap.amount")), QStringLiteral("ไม่รวมภาษี"));
        }
    }
}

TEST(RentalSlips, TheRatePrintedBesideTheTaxIsTheSlipsOwn) {
    RentalSlip s = slipOf(RentalSlipKind::Rent);
    // At 8.5 % the VAT is 50 x 0.085 = 4.25 and the grand total is 50 + 4.25 + 150 = 204.25. The
    // printed rate keeps its decimal.
    s.vatRate = 8.5;
    // Totals are recomputed so the figures follow the new rate, while the rate label reads
    // s.vatRate.
    s.totals = ComputeRentalTotals(s.lines, s.settings.line9, s.vatRate);
    const LaidOutPage p = page(L::TPrnRent1, s);
    EXPECT_EQ(p.text(QStringLiteral("vatRate")), QStringLiteral("8.5 %"));
    EXPECT_EQ(p.text(QStringLiteral("vat")), QStringLiteral("4.25"));
    EXPECT_EQ(p.text(QStringLiteral("grand")), QStringLiteral("204.25"));
}

TEST(RentalSlips, ZeroAmountsPrintAsEachLayoutSays) {
    RentalSlip s = slipOf(RentalSlipKind::Rent);
    for (RentalLine& l : s.lines)
        l.earn = Money();
    s.totals = ComputeRentalTotals(s.lines, s.settings.line9, s.vatRate);
    // s.deposits still holds the 150 that slipOf summed, so it is reset by hand to zero.
    s.deposits = Money();
    // Each layout prints zero its own way: nothing on the short rent slip, "Zero" on the long rent
    // slip, and "0" on both return layouts.
    EXPECT_EQ(page(L::TPrnRent1, s).text(QStringLiteral("deposits")), QString())
        << "the short rent slip prints nothing for zero";
    EXPECT_EQ(page(L::TPrnRent3, s).text(QStringLiteral("deposits")), QStringLiteral("Zero"));
    // Only the kind and fines change, so the return layouts get the same zero deposits.
    s.kind = RentalSlipKind::Return;
    s.fines = Money();
    EXPECT_EQ(page(L::TPrnRent2, s).text(QStringLiteral("deposits")), QStringLiteral("0"));
    EXPECT_EQ(page(L::TPrnRent4, s).text(QStringLiteral("fines")), QStringLiteral("0"));
}

TEST(RentalSlips, ReturnSlipFinesDepositsAndTheBalance) {
    struct Case {
        const char* name;
        double fine1, fine2;
        const char* fines;
        const char* refund;
        const char* toPay;
    };
    // Deposits stay at 150 in every case. Fines of 30 leave a refund of 150 - 30 = 120, fines of
    // 180 leave 180 - 150 = 30 to pay, and fines of 150 leave neither, shown as "-".
    const Case cases[] = {
        {"fines below deposits: refund", 30, 0, "30.00", "120.00", "-"},
        {"fines above deposits: to pay", 100, 80, "180.00", "-", "30.00"},
        {"equal: neither", 100, 50, "150.00", "-", "-"},
    };
    for (const Case& c : cases) {
        for (const L layout : {L::TPrnRent2, L::TPrnRent4}) {
            SCOPED_TRACE(std::string(c.name) + " " + RentalSlipLayoutName(layout).toStdString());
            RentalSlip s = slipOf(RentalSlipKind::Return);
            s.lines[0].fineBath = Money::fromDouble(c.fine1);
            s.lines[1].fineBath = Money::fromDouble(c.fine2);
            // s.fines is the total printed on the slip, so it is set to match the new line fines.
            s.fines = Money::fromDouble(c.fine1 + c.fine2);
            const LaidOutPage p = page(layout, s);
            EXPECT_EQ(p.text(QStringLiteral("fines")), QString::fromLatin1(c.fines));
            EXPECT_EQ(p.text(QStringLiteral("deposits")), QStringLiteral("150.00"));
            EXPECT_EQ(p.text(QStringLiteral("refund")), QString::fromLatin1(c.refund));
            EXPECT_EQ(p.text(QStringLiteral("toPay")), QString::fromLatin1(c.toPay));
            // Each line prints its own fine, including the zero one, so both lines show a
            // line.fine item.
            EXPECT_EQ(texts(p, QStringLiteral("line.fine")).size(), 2);
            EXPECT_EQ(p.text(QStringLiteral("number")), QStringLiteral("RETN2000001"));
            EXPECT_EQ(p.text(QStringLiteral("date")), QStringLiteral("18/01/2567"));
            EXPECT_EQ(p.text(QStringLiteral("title")), QStringLiteral("ใบรับคืนสินค้า"));
            EXPECT_EQ(p.text(QStringLiteral("cap.signature")), QStringLiteral("ผู้รับคืน"));
            EXPECT_FALSE(p.has(QStringLiteral("vat"))) << "return slips print no VAT";
            // The caption before the customer's name differs between the two return layouts.
            EXPECT_EQ(p.text(QStringLiteral("cap.customerName")), layout == L::TPrnRent2
                                                                      ? QStringLiteral("ชื่อสมาชิก")
                                                                      : QStringLiteral("ชื่อลูกค้า"));
        }
    }
    // Fines 30 and 0, deposits 50 and 50 give a refund of 70.
    const ReturnBalance b =
        ReturnSlipBalance(Money::fromInt(30), Money::fromInt(100), QStringLiteral("0"));
    // The balance comes back as printed text: the side that is owed is an amount with two
    // decimals, and the other side is "-".
    EXPECT_EQ(b.refund, QStringLiteral("70.00"));
    EXPECT_EQ(b.toPay, QStringLiteral("-"));
}

TEST(RentalSlips, PreprintedFormsGetTheDataAndTheShopLinesOnly) {
    RentalSlip s = slipOf(RentalSlipKind::Rent);
    // line1 "0" means preprinted paper. Titles, captions, notes and frames are dropped, while the
    // shop lines, the document data, the totals and the line names still print.
    s.settings.line1 = QStringLiteral("0");
    for (const L layout : {L::TPrnRent1, L::TPrnRent3}) {
        const LaidOutPage p = page(layout, s);
        for (const char* left :
             {"title", "cap.number", "cap.rentDate", "cap.customerName", "col.name", "cap.deposits",
              "cap.grand", "cap.vat", "cap.signature", "note", "frame.head", "frame.columns"})
            EXPECT_FALSE(p.has(QString::fromLatin1(left))) << left;
        for (const char* kept : {"shopName", "shopAddress", "shopContact", "shopTaxId", "number",
                                 "date", "customerName", "deposits", "vat", "grand", "line.name"})
            EXPECT_TRUE(p.has(QString::fromLatin1(kept))) << kept;
    }
}

TEST(RentalSlips, ShopLinesTaxNumberLogoAndCustomerAddress) {
    RentalSlip s = slipOf(RentalSlipKind::Rent);
    LaidOutPage p = page(L::TPrnRent1, s);
    // The short layout separates province and zip code with two spaces; the long layout below puts
    // a caption word before the zip code.
    EXPECT_EQ(p.text(QStringLiteral("shopAddress")),
              QStringLiteral("99 ถนนพระราม 4 กรุงเทพฯ  10500"));
    EXPECT_EQ(p.text(QStringLiteral("shopContact")), QStringLiteral(" Tel. 022222222"));
    EXPECT_EQ(p.text(QStringLiteral("shopTaxId")),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี 0105551234567"));
    // This is the left edge of the shop name with the logo setting off. It is compared below after
    // line2 is turned on.
    EXPECT_FALSE(p.has(QStringLiteral("customerAddress"))) << "short slips print no address";
    const double left = p.item(QStringLiteral("shopName"))->rect.left();

    p = page(L::TPrnRent3, s);
    EXPECT_EQ(p.text(QStringLiteral("shopAddress")),
              QStringLiteral("99 ถนนพระราม 4 กรุงเทพฯ รหัสไปรษณีย์ 10500"));
    // On the long rent slip the customer's address includes the province and the fax. The long
    // return slip below uses address3 in place of the province and leaves out the fax.
    EXPECT_EQ(p.text(QStringLiteral("customerAddress")),
              QStringLiteral("1 ถนนสุขุมวิท คลองเตย กรุงเทพฯ 10110 Tel. 021234567 Fax. 027654321"));
    s.kind = RentalSlipKind::Return;
    p = page(L::TPrnRent4, s);
    EXPECT_EQ(p.text(QStringLiteral("customerAddress")),
              QStringLiteral("1 ถนนสุขุมวิท คลองเตย แขวงสาม 10110 Tel. 021234567"));

    // No tax number: no line. The logo setting moves the shop lines right, picture or not.
    s.kind = RentalSlipKind::Rent;
    // With the tax number cleared, the tax-number line is dropped instead of printing an empty
    // caption.
    s.shop.taxId.clear();
    // line2 "1" is the logo setting.
    s.settings.line2 = QStringLiteral("1");
    p = page(L::TPrnRent1, s);
    EXPECT_FALSE(p.has(QStringLiteral("shopTaxId")));
    EXPECT_FALSE(p.has(QStringLiteral("logo")));
    // The shop lines move more than 10 to the right even though no picture has been set yet.
    EXPECT_GT(p.item(QStringLiteral("shopName"))->rect.left(), left + 10);
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    s.shop.logo = logo;
    p = page(L::TPrnRent1, s);
    ASSERT_TRUE(p.has(QStringLiteral("logo")));
    // Once a picture is set, the logo item ends to the left of the shop name.
    EXPECT_LT(p.item(QStringLiteral("logo"))->rect.right(),
              p.item(QStringLiteral("shopName"))->rect.left());
}

// A new shop that has not set its identity: every slip says what is missing where its name
// goes, rather than heading with nothing.
TEST(RentalSlips, AShopWithoutItsNameIsToldWhatIsMissing) {
    RentalSlip slip = slipOf(RentalSlipKind::Rent);
    // The shop is replaced by a default ShopRecord, and each layout is then given the slip kind it
    // prints.
    slip.shop = ShopRecord();
    for (L layout : {L::TPrnRent1, L::TPrnRent3, L::TPrnRent2, L::TPrnRent4}) {
        SCOPED_TRACE(int(layout));
        slip.kind = layout == L::TPrnRent1 || layout == L::TPrnRent3 ? RentalSlipKind::Rent
                                                                     : RentalSlipKind::Return;
        EXPECT_EQ(page(layout, slip).text(QStringLiteral("shopName")),
                  QStringLiteral("ยังไม่ได้กำหนด ชื่อร้าน / ที่อยู่ / เลขผู้เสียภาษี (ข้อมูลร้าน)"));
    }
    // Once an address is set, the message lists only the name and the tax number.
    slip.shop.address1 = QStringLiteral("99 ถนนพระราม 4");
    EXPECT_EQ(page(L::TPrnRent1, slip).text(QStringLiteral("shopName")),
              QStringLiteral("ยังไม่ได้กำหนด ชื่อร้าน / เลขผู้เสียภาษี (ข้อมูลร้าน)"));
    // A name with spaces around it is printed trimmed.
    slip.shop.name = QStringLiteral("  ร้านเช่าดี ");
    EXPECT_EQ(page(L::TPrnRent1, slip).text(QStringLiteral("shopName")), QStringLiteral("ร้านเช่าดี"));
}

TEST(RentalSlips, ManyLinesGoOnToMorePagesEachWithHeaderAndFooter) {
    RentalSlip s = slipOf(RentalSlipKind::Rent);
    // Thirty more lines on top of the two from slipOf, enough to need more than one short page.
    for (int i = 0; i < 30; ++i)
        s.lines << slipLine("หนังยาว", 1, 10, 10);
    const LaidOutReport r = layoutReport(RentalSlipReport(L::TPrnRent1, s));
    ASSERT_GT(r.pages.size(), 1);
    int details = 0;
    for (const LaidOutPage& p : r.pages) {
        EXPECT_EQ(p.bandsOf(BandKind::PageHeader).size(), 1);
        EXPECT_EQ(p.bandsOf(BandKind::PageFooter).size(), 1);
        details += int(p.bandsOf(BandKind::Detail).size());
    }
    // Counting detail bands across all pages gives every line exactly once: 2 + 30 = 32.
    EXPECT_EQ(details, 32);
    // The running count carries on across pages instead of restarting, so the last line.seq is 32.
    EXPECT_EQ(r.itemsNamed(QStringLiteral("line.seq")).last()->text, QStringLiteral("32"));
}

// The longest names and addresses on every slip: nothing overlaps, every text stays inside its
// rectangle, nothing leaves the paper.
TEST(RentalSlips, NoItemOfAnySlipOverlapsOrOverflowsWithLongThaiTexts) {
    // Each slip kind is checked under both tax systems, because the VAT items change what the
    // footer holds.
    for (RentalSlipKind kind : {RentalSlipKind::Rent, RentalSlipKind::Return})
        for (const char* line9 : {"0", "1"}) {
            RentalSlip s = slipOf(kind, QString::fromLatin1(line9));
            s.shop.name = QStringLiteral("ห้างหุ้นส่วนจำกัด เจริญทรัพย์วิดีโอและสื่อบันเทิงครบวงจร");
            s.customer.name = QStringLiteral("นางสาวพรรณราย ศรีสุวรรณวัฒนากุล ณ อยุธยา");
            s.customer.address1 = LongThai::BuildingAddress;
            s.customer.tel = LongThai::Phones;
            // Twenty long lines with large prices and fines force several pages and wide number
            // columns.
            for (int i = 0; i < 20; ++i)
                s.lines << slipLine("ภาพยนตร์ชุดมหากาพย์ประวัติศาสตร์สงครามโลกครั้งที่สอง ภาคพิเศษ", 2,
                                    1999.75, 500, 120);
            for (L layout : {L::TPrnRent1, L::TPrnRent2, L::TPrnRent3, L::TPrnRent4}) {
                // A layout is skipped unless it prints this slip's kind.
                if (IsReturnSlip(layout) != (kind == RentalSlipKind::Return))
                    continue;
                SCOPED_TRACE((RentalSlipLayoutName(layout) + QStringLiteral(" LINE9 ") +
                              QString::fromLatin1(line9))
                                 .toStdString());
                // problemsOf returns an empty string when no item overlaps another or leaves its
                // rectangle or the paper.
                EXPECT_EQ(LayoutOverlap::problemsOf(layoutReport(RentalSlipReport(layout, s))), "");
            }
            // The roll slips at both widths are checked with the same slip, kind and tax system.
            for (double roll : {PaperSize::RollNarrow, PaperSize::RollWide}) {
                SCOPED_TRACE(QStringLiteral("roll %1 LINE9 %2").arg(roll).arg(line9).toStdString());
                EXPECT_EQ(LayoutOverlap::problemsOf(layoutReport(RentalRollSlip(s, roll))), "");
            }
        }
}

TEST(RentalSlips, LayoutChoiceBySettings) {
    struct Case {
        const char* value;
        // nullopt means the setting value chooses no layout for that purpose.
        std::optional<L> rent, returned, button;
    };
    // Values "2" and "3" choose no rent or return layout, but the print button still gets
    // TPrnRent3. An empty value chooses nothing at all.
    const Case cases[] = {
        {"0", L::TPrnRent1, L::TPrnRent2, L::TPrnRent1},
        {"1", L::TPrnRent3, L::TPrnRent4, L::TPrnRent1},
        {"2", {}, {}, L::TPrnRent3},
        {"3", {}, {}, L::TPrnRent3},
        {"", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const QString v = QString::fromLatin1(c.value);
        EXPECT_EQ(RentSlipLayoutOf(v), c.rent) << c.value;
        EXPECT_EQ(ReturnSlipLayoutOf(v), c.returned) << c.value;
        EXPECT_EQ(PrintButtonLayoutOf(v), c.button) << c.value;
    }
    // Among the values tried, only "0" previews before printing.
    EXPECT_TRUE(PreviewsFirst(QStringLiteral("0")));
    EXPECT_FALSE(PreviewsFirst(QStringLiteral("1")));
    EXPECT_FALSE(PreviewsFirst(QString()));
}

TEST(RentalSlipStore, ReadsTheDocumentItsCustomerAndTheRateOfItsDay) {
    TestDatabase t;
    RentalShop::seed(t.db());
    // 10 % from 1 January 2024: a rental of the day before keeps 7 %.
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2024, 1, 1), 10}});
    // LINE9 "0" stores the VAT system, which the store copies into settings.line9.
    RentalBuild::setting(t.db(), "LINE9", QStringLiteral("0"));
    // The shop's name and tax number go into the Kelmsys record, which the store reads as the
    // slip's shop.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"), QStringLiteral("ร้านเช่าดี")},
                           {QStringLiteral("OF_TAXID"), QStringLiteral("0105551234567")}},
                          "test");
    // Two lines for M001 on RENT2000001, both dated today.
    for (int i = 0; i < 2; ++i)
        RentalBuild::line(t.db(), QStringLiteral("M001"), QStringLiteral("DVD001"), 1,
                          QStringLiteral("1"), RentalShop::Today, QStringLiteral("RENT2000001"));
    RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                      QStringLiteral("1"), QDate(2023, 12, 31), QStringLiteral("RENT2000002"));
    // RENT2000002 has two lines dated the day before the rate change. The id of the second one is
    // kept so that it can be marked as returned.
    const qint64 back =
        RentalBuild::line(t.db(), QStringLiteral("M002"), QStringLiteral("DVD001"), 1,
                          QStringLiteral("3"), QDate(2023, 12, 31), QStringLiteral("RENT2000002"));
    // This line gets the return number RETN2000001 and a fine of 30.
    Records::update(t.db(), QStringLiteral("v_rent"),
                    {{QStringLiteral("R_BILL"), QStringLiteral("RETN2000001")},
                     {QStringLiteral("FINE_BATH"), 30.0}},
                    {{QStringLiteral("AUTO"), back}}, "test");

    const RentalSlip rent =
        RentalSlipStore::read(t.db(), RentalSlipKind::Rent, QStringLiteral("RENT2000001"));
    EXPECT_EQ(rent.lines.size(), 2);
    EXPECT_EQ(rent.customer.name, QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(rent.customer.address1, QStringLiteral("1 ถนนสุขุมวิท"));
    EXPECT_EQ(rent.shop.name, QStringLiteral("ร้านเช่าดี"));
    EXPECT_EQ(rent.settings.line9, QStringLiteral("0"));
    // Today falls after the change, so the slip takes 10 %. That gives amount 40, VAT 4, deposits
    // 100 and a grand total of 40 + 4 + 100 = 144.
    EXPECT_EQ(rent.vatRate, 10);
    EXPECT_EQ(rent.totals.amount, Money::fromInt(40));
    EXPECT_EQ(rent.totals.vat, Money::fromInt(4));
    EXPECT_EQ(rent.totals.deposits, Money::fromInt(100));
    EXPECT_EQ(rent.totals.grand, Money::fromInt(144));

    const RentalSlip older =
        RentalSlipStore::read(t.db(), RentalSlipKind::Rent, QStringLiteral("RENT2000002"));
    // The older rental keeps the 7 % of its own day.
    EXPECT_EQ(older.vatRate, 7);
    EXPECT_EQ(older.customer.code, QStringLiteral("M002"));

    const RentalSlip ret =
        RentalSlipStore::read(t.db(), RentalSlipKind::Return, QStringLiteral("RETN2000001"));
    // The return slip reads only the lines carrying its return number. That is one of the two
    // RENT2000002 lines, with its fine of 30 and deposit of 50.
    ASSERT_EQ(ret.lines.size(), 1);
    EXPECT_EQ(ret.fines, Money::fromInt(30));
    EXPECT_EQ(ret.deposits, Money::fromInt(50));

    // An unknown number gives a slip with no lines rather than failing.
    EXPECT_TRUE(RentalSlipStore::read(t.db(), RentalSlipKind::Rent, QStringLiteral("RENT2999999"))
                    .lines.isEmpty());
}

} // namespace
