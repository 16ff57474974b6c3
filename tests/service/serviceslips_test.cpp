// The printed papers of the repair program, as laid-out items: receipt and return slips, the
// withdrawal list and the quotation slip.
#include "longthaitexts.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/service/serviceslips.h"
#include "tests/support/layoutoverlap.h"

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString, so the Thai literals below stay readable.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// Builds a slip line with unit ชิ้น. Its sum is worked out in double before being turned into
// Money: 12.5 × 1999.75 × (1 − 5/100) = 23747.03125 before conversion.
ServiceLine line(const char* code, const char* name, double qty, double price, double disc) {
    ServiceLine l;
    l.sprNo = QString::fromUtf8(code);
    l.descrip = QString::fromUtf8(name);
    l.qty = qty;
    l.unit = u("ชิ้น");
    l.unitPrice = Money::fromDouble(price);
    l.disc = disc;
    l.sum = Money::fromDouble(qty * price * (1 - disc / 100));
    return l;
}

// A job with every field set and two lines, 1000 + 500. Its charge comes from 1500 with no
// discount and no tax. The shop name is padded with spaces so the slips can be checked for
// trimming it.
JobSlipData jobData() {
    JobSlipData d;
    d.settings.line1 = u("ใบรับซ่อม");
    d.settings.line2 = u("ใบส่งของ");
    d.settings.line3 = u("ใบกำกับภาษี");
    d.settings.remark1 = u("รับเครื่องภายใน 30 วัน");
    d.settings.remark2 = u("รับประกัน 3 เดือน");
    d.shop.name = u("  ร้านซ่อมดี  ");
    d.shop.address1 = u("1 ถนนสุขุมวิท");
    d.shop.province = u("กรุงเทพฯ");
    d.shop.zip = u("10110");
    d.shop.tel = u("02-111-2222");
    d.number = QStringLiteral("SERV1000123");
    ServiceJob j;
    j.servNo = d.number;
    j.servDate = QStringLiteral("31/01/2569");
    j.custNo = QStringLiteral("C001");
    j.custName = u("สมชาย ใจดี");
    j.type = u("โทรทัศน์");
    j.brand = u("ยี่ห้อหนึ่ง");
    j.model = QStringLiteral("TV-42");
    j.color = u("ดำ");
    j.serNo1 = QStringLiteral("SN12345");
    j.serNo2 = QStringLiteral("42");
    j.locate = u("หน้าร้าน");
    j.status = u("มีรีโมท");
    j.damage = u("เปิดไม่ติด");
    j.evalDate = QStringLiteral("07/02/2569");
    j.recvDate = QStringLiteral("10/02/2569");
    j.makerNo = QStringLiteral("M01");
    j.makerName = u("ช่างเอก");
    j.rem2 = u("เปลี่ยนบอร์ดจ่ายไฟ");
    d.job = j;
    d.customer.code = QStringLiteral("C001");
    d.customer.name = u("สมชาย ใจดี");
    d.customer.address1 = u("9 ซอย 1");
    d.customer.address2 = u("แขวงคลองตัน");
    d.customer.province = u("กรุงเทพฯ");
    d.customer.zip = QStringLiteral("10110");
    d.customer.tel = QStringLiteral("081");
    d.lines = {line("A01", "บอร์ดจ่ายไฟ", 1, 1000, 0), line("0SV", "ค่าแรง", 1, 500, 0)};
    d.charge = JobChargeOf(Money::fromInt(1500), 0, 0);
    return d;
}

// Lays out a receipt and returns its first page. QList::value gives an empty page if layout
// produced none.
LaidOutPage receiptPage(int layout, const JobSlipData& d) {
    return layoutReport(ServiceSlips::receipt(layout, d)).pages.value(0);
}

// The same as receiptPage, for the slip printed when the job is handed back.
LaidOutPage givebackPage(int layout, const JobSlipData& d) {
    return layoutReport(ServiceSlips::giveBack(layout, d)).pages.value(0);
}

// True if any item's name begins with the prefix. It is used for whole families such as "caption."
// and "frame.".
bool hasPrefixed(const LaidOutPage& page, const QString& prefix) {
    for (const PageItem& i : page.items)
        if (i.name.startsWith(prefix))
            return true;
    return false;
}

// Collects the text of every item sharing one name, such as one per line row, in the order
// itemsNamed returns them.
QStringList texts(const LaidOutPage& page, const QString& name) {
    QStringList out;
    for (const PageItem* i : page.itemsNamed(name))
        out << i->text;
    return out;
}

// Settings 1 and 2 map to themselves and 3 and 4 swap places. Settings outside 1 to 4, including 0
// and −1, give no layout.
TEST(ServiceSlips, TheSettingChoosesTheLayoutWithThreeAndFourSwapped) {
    const std::pair<int, std::optional<int>> cases[] = {
        {1, 1}, {2, 2}, {3, 4}, {4, 3}, {0, std::nullopt}, {5, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [setting, layout] : cases)
        EXPECT_EQ(SlipLayoutOf(setting), layout) << setting;
}

// Each row gives one receipt layout's paper size and which optional parts it prints.
TEST(ServiceSlips, WhatEachReceiptLayoutPrints) {
    struct Case {
        int layout;
        bool colourAndSize;
        bool place;
        bool tearOff;
        bool halfSheet;
        bool followsBlankAndLogo;
    };
    const Case cases[] = {{1, true, true, true, false, true},
                          {2, false, false, true, false, true},
                          {3, false, false, false, true, false},
                          {4, false, true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        JobSlipData d = jobData();
        // printTop 5 and printLeft 3 come out as the first two margin values. The third is 17 on
        // the half sheet and 7.5 on letter.
        d.settings.printTop = 5;
        d.settings.printLeft = 3;
        const Report report = ServiceSlips::receipt(c.layout, d);
        EXPECT_EQ(report.paper, c.halfSheet ? PaperSize::halfLetter() : PaperSize::letter());
        EXPECT_EQ(report.margins, (PageMargins{5, 3, c.halfSheet ? 17 : 7.5, 0}));
        const LaidOutPage page = receiptPage(c.layout, d);
        EXPECT_EQ(page.text(QStringLiteral("title")), u("ใบรับซ่อม"));
        EXPECT_EQ(page.text(QStringLiteral("number")), QStringLiteral("SERV1000123"));
        EXPECT_EQ(page.text(QStringLiteral("date")), QStringLiteral("31/01/2569"));
        // The padded shop name prints trimmed. Address pieces are joined with single spaces, while
        // the customer's two address lines are joined with two.
        EXPECT_EQ(page.text(QStringLiteral("shop.name")), u("ร้านซ่อมดี"));
        EXPECT_EQ(page.text(QStringLiteral("shop.address")), u("1 ถนนสุขุมวิท กรุงเทพฯ 10110"));
        EXPECT_EQ(page.text(QStringLiteral("shop.contact")), u(" Tel. 02-111-2222"));
        EXPECT_EQ(page.text(QStringLiteral("customer.address")), u("9 ซอย 1  แขวงคลองตัน"));
        EXPECT_EQ(page.text(QStringLiteral("customer.address2")), u("กรุงเทพฯ 10110 Tel. 081"));
        EXPECT_EQ(page.text(QStringLiteral("fault")), u("เปิดไม่ติด"));
        EXPECT_EQ(page.text(QStringLiteral("appointment")), QStringLiteral("07/02/2569"));
        EXPECT_EQ(page.text(QStringLiteral("remark")), u("รับเครื่องภายใน 30 วัน"));
        EXPECT_EQ(page.has(QStringLiteral("colour")), c.colourAndSize);
        EXPECT_EQ(page.has(QStringLiteral("size")), c.colourAndSize);
        EXPECT_EQ(page.has(QStringLiteral("place")), c.place);
        EXPECT_EQ(page.has(QStringLiteral("tearOff.number")), c.tearOff);
        if (c.tearOff) {
            EXPECT_EQ(page.text(QStringLiteral("tearOff.number")), u("เลขที่ ใบรับซ่อม SERV1000123"));
            EXPECT_EQ(page.text(QStringLiteral("tearOff.fault")), u("เปิดไม่ติด"));
            EXPECT_EQ(page.text(QStringLiteral("tearOff.condition")), u("มีรีโมท"));
        }

        // A pre-printed form with the logo: only the full layouts follow the settings.
        d.settings.blank = true;
        d.settings.logo = true;
        const LaidOutPage form = receiptPage(c.layout, d);
        EXPECT_EQ(hasPrefixed(form, QStringLiteral("caption.")), !c.followsBlankAndLogo);
        EXPECT_EQ(hasPrefixed(form, QStringLiteral("frame.")), !c.followsBlankAndLogo);
        EXPECT_EQ(form.has(QStringLiteral("logo")), c.followsBlankAndLogo);
        EXPECT_EQ(form.text(QStringLiteral("fault")), u("เปิดไม่ติด"));
        if (c.followsBlankAndLogo) {
            // The shop name moves right of the logo.
            EXPECT_GT(form.item(QStringLiteral("shop.name"))->rect.left(),
                      page.item(QStringLiteral("shop.name"))->rect.left() + 20);
        }
    }
}

// The category character chooses the caption wording. Layout 1 is used because it prints the
// captions and the tear-off. sign.0 is the customer's signature caption and sign.1 is the staff's.
TEST(ServiceSlips, ReceiptCaptionsFollowTheKindOfShop) {
    struct Case {
        char category;
        const char* serial;
        const char* staff;
        const char* condition;
        const char* customer;
        const char* details;
        const char* appointment;
        const char* size;
        const char* tearOff;
    };
    const Case cases[] = {
        {'0', "เลขทะเบียน", "พนักงานรับรถ", "สภาพ / อุปกรณ์อื่น ๆ", "ชื่อผู้ส่งซ่อม", "รายละเอียดสินค้าที่นำมาซ่อม",
         "วันนัดรับ", "เลขไมล์", " ตัดส่วนนี้ติดไว้กับรถ"},
        {'1', "หมายเลข", "พนักงานรับแจ้ง", "เงื่อนไขในการเข้าซ่อม", "ชื่อผู้สั่งซ่อม", "รายละเอียดสินค้าที่แจ้งซ่อม",
         "วันนัด", "ขนาด/BTU", "ตัดส่วนนี้ติดไว้กับเครื่อง"},
        {'2', "หมายเลข", "พนักงานรับเครื่อง", "สภาพ / อุปกรณ์อื่น ๆ", "ชื่อผู้ส่งซ่อม", "รายละเอียดสินค้าที่นำมาซ่อม",
         "วันนัดรับ", "ขนาด", "ตัดส่วนนี้ติดไว้กับเครื่อง"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        JobSlipData d = jobData();
        d.settings.category = QLatin1Char(c.category);
        const LaidOutPage page = receiptPage(1, d);
        EXPECT_EQ(page.text(QStringLiteral("caption.serial")), u(c.serial));
        EXPECT_EQ(page.text(QStringLiteral("caption.condition")), u(c.condition));
        EXPECT_EQ(page.text(QStringLiteral("caption.details")), u(c.details));
        EXPECT_EQ(page.text(QStringLiteral("caption.appointment")), u(c.appointment));
        EXPECT_EQ(page.text(QStringLiteral("caption.size")), u(c.size));
        EXPECT_EQ(page.text(QStringLiteral("caption.tearOff")), u(c.tearOff));
        EXPECT_EQ(page.text(QStringLiteral("caption.sign.0")), u(c.customer));
        EXPECT_EQ(page.text(QStringLiteral("caption.sign.1")), u(c.staff));
    }
}

// With the job missing, the slips still print the shop while leaving the number and customer
// blank, even though d.number is set. The give-back total reads 0.00.
TEST(ServiceSlips, AJobNumberNotStoredPrintsTheLayoutWithoutJobData) {
    JobSlipData d = jobData();
    d.job.reset();
    d.number = QStringLiteral("SERV1999999");
    d.lines.clear();
    d.charge = {};
    for (int layout = 1; layout <= 4; ++layout) {
        SCOPED_TRACE(layout);
        const LaidOutPage receipt = receiptPage(layout, d);
        EXPECT_EQ(receipt.text(QStringLiteral("number")), QString());
        EXPECT_EQ(receipt.text(QStringLiteral("customer.name")), QString());
        EXPECT_EQ(receipt.text(QStringLiteral("shop.name")), u("ร้านซ่อมดี"));
        const LaidOutPage giveBack = givebackPage(layout, d);
        EXPECT_EQ(giveBack.text(QStringLiteral("customer.name")), QString());
        EXPECT_EQ(giveBack.text(QStringLiteral("total")), QStringLiteral("0.00"));
    }
    // A shop that has not set its identity is told what is missing in place of its name.
    d.shop = ShopRecord();
    const LaidOutPage page = receiptPage(1, d);
    EXPECT_EQ(page.text(QStringLiteral("shop.name")),
              u("ยังไม่ได้กำหนด ชื่อร้าน / ที่อยู่ / เลขผู้เสียภาษี (ข้อมูลร้าน)"));
    EXPECT_EQ(page.text(QStringLiteral("shop.address")), QString());
}

// Give-back layout 1 is checked with no tax, with 7% tax and a 10% discount, and on a blank form.
TEST(ServiceSlips, ReturnLayoutOneIsTheDeliveryNoteForm) {
    struct Case {
        const char* name;
        int tax;
        double discount;
        const char* taxId;
        bool blank;
        bool vat;
        const char* title;
        const char* discountAmount; // nullptr: no discount lines
        const char* total;
    };
    // Worked totals: 1500 less 10% is 150, giving 1350, plus 7% is 94.50, giving 1,444.50. 1500
    // plus 7% with no discount gives 1,605.00.
    const Case cases[] = {
        {"no tax, no discount", 0, 0, "", false, false, "ใบส่งของ", nullptr, "1,500.00"},
        {"tax and discount", 7, 10, "0105551234567", false, true, "ใบกำกับภาษี", "150.00",
         "1,444.50"},
        {"pre-printed form", 7, 0, "0105551234567", true, true, "ใบกำกับภาษี", nullptr, "1,605.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobSlipData d = jobData();
        d.job->tax = c.tax;
        d.job->discount = c.discount;
        d.shop.taxId = u(c.taxId);
        d.shop.fax = QStringLiteral("02-333");
        d.settings.blank = c.blank;
        d.settings.valueAddedTax = c.vat;
        d.settings.printTop = 4;
        d.charge = JobChargeOf(Money::fromInt(1500), c.discount, c.tax);
        const Report report = ServiceSlips::giveBack(1, d);
        // Only printTop 4 appears in the margins; the other three are 0.
        EXPECT_EQ(report.margins, (PageMargins{4, 0, 0, 0}));
        const LaidOutPage page = layoutReport(report).pages.value(0);
        // The eleven-character job number prints split as SERV-1-000123.
        EXPECT_EQ(page.text(QStringLiteral("number")), QStringLiteral("SERV-1-000123"));
        EXPECT_EQ(page.text(QStringLiteral("title")), u(c.title));
        EXPECT_EQ(page.text(QStringLiteral("shop.contact")), u("Tel. 02-111-2222 Fax. 02-333"));
        // The tax-id line is filled only when the shop has a tax id; an empty one leaves the text
        // empty.
        EXPECT_EQ(page.text(QStringLiteral("shop.taxId")),
                  *c.taxId ? u("เลขประจำตัวผู้เสียภาษี  ") + u(c.taxId) : QString());
        EXPECT_EQ(page.text(QStringLiteral("customer.address")), u("9 ซอย 1  แขวงคลองตัน"));
        EXPECT_EQ(page.text(QStringLiteral("customer.address2")), u("กรุงเทพฯ 10110"));
        EXPECT_EQ(page.text(QStringLiteral("serial")), QStringLiteral("SN12345"));
        EXPECT_EQ(page.text(QStringLiteral("returnDate")), QStringLiteral("10/02/2569"));
        EXPECT_EQ(page.text(QStringLiteral("technician")), u("ช่างเอก")) << "by name, not code";
        EXPECT_EQ(texts(page, QStringLiteral("line.code")),
                  (QStringList{QStringLiteral("A01"), QStringLiteral("0SV")}));
        EXPECT_EQ(texts(page, QStringLiteral("line.amount")),
                  (QStringList{QStringLiteral("1,000.00"), QStringLiteral("500.00")}));
        EXPECT_EQ(page.text(QStringLiteral("sum")), QStringLiteral("1,500.00"));
        // The discount and after-discount lines appear only when there is a discount.
        EXPECT_EQ(page.has(QStringLiteral("afterDiscount")), c.discountAmount != nullptr);
        if (c.discountAmount) {
            EXPECT_EQ(page.text(QStringLiteral("discount")), u(c.discountAmount));
            EXPECT_EQ(page.text(QStringLiteral("afterDiscount")), QStringLiteral("1,350.00"));
        }
        EXPECT_EQ(page.text(QStringLiteral("total")), u(c.total));
        // Only the first character of the amount in words is checked.
        EXPECT_EQ(page.text(QStringLiteral("words")).front(), QLatin1Char('<'));
        EXPECT_EQ(page.text(QStringLiteral("received")), u("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"));
        EXPECT_EQ(page.text(QStringLiteral("sign.3")), u("ผู้มีอำนาจ"));
        // A blank form drops the column captions. The payment and tax captions also need VAT to be
        // set.
        EXPECT_EQ(page.has(QStringLiteral("caption.column.code")), !c.blank);
        EXPECT_EQ(page.has(QStringLiteral("caption.payment")), !c.blank && c.vat);
        EXPECT_EQ(page.has(QStringLiteral("caption.tax")), !c.blank && c.vat);
    }
}

// A 5% discount on a zero sum keeps the discount item but leaves its amount empty instead of
// printing 0.00.
TEST(ServiceSlips, ADiscountOfNothingLeavesItsAmountBlankOnTheDeliveryNote) {
    JobSlipData d = jobData();
    d.job->discount = 5;
    d.lines.clear();
    d.charge = JobChargeOf(Money(), 5, 0);
    const LaidOutPage page = givebackPage(1, d);
    ASSERT_TRUE(page.has(QStringLiteral("discount")));
    EXPECT_EQ(page.text(QStringLiteral("discount")), QString());
}

// Layouts 2 to 4 for each category, with a 7% tax on the job.
TEST(ServiceSlips, ReturnLayoutsTwoToFour) {
    struct Case {
        int layout;
        char category;
        bool vat;
        const char* dateCaption;
        const char* serialCaption;
        bool model;
        bool halfSheet;
    };
    // Only layout 2 varies the return-date caption and prints the model. On layouts 3 and 4 the
    // date caption is the same for every category.
    const Case cases[] = {
        {2, '0', true, "วันที่ส่งคืน", "เลขทะเบียน", true, false},
        {2, '1', false, "วันที่ส่งมอบ", "หมายเลข", true, false},
        {2, '2', true, "วันที่ส่งคืน", "เลขเครื่อง/SN:", true, false},
        {3, '0', false, "วันที่", "เลขทะเบียน", false, true},
        {3, '1', true, "วันที่", "หมายเลข", false, true},
        {4, '2', true, "วันที่", "หมายเลข", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << " " << c.category);
        JobSlipData d = jobData();
        d.settings.category = QLatin1Char(c.category);
        d.settings.valueAddedTax = c.vat;
        d.job->tax = 7;
        d.charge = JobChargeOf(Money::fromInt(1500), 0, 7);
        const Report report = ServiceSlips::giveBack(c.layout, d);
        // The report title is the trimmed give-back caption followed by the job number.
        EXPECT_EQ(report.title, u(" ใบคืนเครื่องซ่อม").trimmed() + u(" SERV1000123"));
        EXPECT_EQ(report.paper, c.halfSheet ? PaperSize::halfLetter() : PaperSize::letter());
        const LaidOutPage page = layoutReport(report).pages.value(0);
        EXPECT_EQ(page.text(QStringLiteral("title")), c.vat ? u("ใบกำกับภาษี") : u("ใบส่งของ"));
        EXPECT_EQ(page.text(QStringLiteral("caption.returnDate")), u(c.dateCaption));
        EXPECT_EQ(page.text(QStringLiteral("caption.serial")), u(c.serialCaption));
        EXPECT_EQ(page.has(QStringLiteral("model")), c.model);
        EXPECT_EQ(page.text(QStringLiteral("repair")), u("เปลี่ยนบอร์ดจ่ายไฟ"));
        EXPECT_EQ(page.text(QStringLiteral("remark")), u("รับประกัน 3 เดือน"));
        // The total is 1500 plus 7% (1,605.00) whether or not VAT is set. valueAddedTax decides
        // only the title and whether the rate prints.
        EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("1,605.00"));
        EXPECT_EQ(page.has(QStringLiteral("taxPercent")), c.vat);
        if (c.vat) {
            EXPECT_EQ(page.text(QStringLiteral("taxPercent")), QStringLiteral("7%"));
        }
        EXPECT_EQ(texts(page, QStringLiteral("line.description")),
                  (QStringList{u("บอร์ดจ่ายไฟ"), u("ค่าแรง")}));
    }
    // Without a shop tax id there is no tax-id line; with one it is printed under VAT.
    JobSlipData d = jobData();
    // The tax-id line needs both VAT and a shop tax id. Layout 2 without an id and layout 3
    // without VAT both leave it out.
    d.settings.valueAddedTax = true;
    EXPECT_FALSE(givebackPage(2, d).has(QStringLiteral("shop.taxId")));
    d.shop.taxId = QStringLiteral("0105551234567");
    EXPECT_EQ(givebackPage(3, d).text(QStringLiteral("shop.taxId")),
              u("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    d.settings.valueAddedTax = false;
    EXPECT_FALSE(givebackPage(3, d).has(QStringLiteral("shop.taxId")));
}

// Eleven characters split 4-1-6, so FIXA1000050 becomes FIXA-1-000050. A shorter number comes back
// unchanged.
TEST(ServiceSlips, AnElevenCharacterNumberIsSplitOnTheDeliveryNote) {
    EXPECT_EQ(ServiceSlips::splitNumber(QStringLiteral("FIXA1000050")),
              QStringLiteral("FIXA-1-000050"));
    EXPECT_EQ(ServiceSlips::splitNumber(QStringLiteral("AB")), QStringLiteral("AB"));
}

// One row per line of the job. Quantities print without decimals and prices with thousands
// separators.
TEST(ServiceSlips, TheWithdrawalListHasOneRowPerLine) {
    const JobSlipData d = jobData();
    const LaidOutPage page = layoutReport(ServiceSlips::withdrawalList(d)).pages.value(0);
    EXPECT_EQ(page.text(QStringLiteral("heading")), u("เบิกอะไหล่ สำหรับ SERV1000123"));
    EXPECT_EQ(page.text(QStringLiteral("technician")), u("ช่าง / ผู้เบิก ช่างเอก"));
    EXPECT_EQ(texts(page, QStringLiteral("line.code")),
              (QStringList{QStringLiteral("A01"), QStringLiteral("0SV")}));
    EXPECT_EQ(texts(page, QStringLiteral("line.qty")), (QStringList{u("1"), u("1")}));
    EXPECT_EQ(texts(page, QStringLiteral("line.price")),
              (QStringList{QStringLiteral("1,000.00"), QStringLiteral("500.00")}));
    EXPECT_EQ(page.text(QStringLiteral("sum")), QStringLiteral("1,500.00"));
}

// The discount is a percentage of the sum, and tax is charged on the sum after the discount. 1500
// at 5% gives 75; 1425 at 7% gives 99.75; the total is 1524.75.
TEST(ServiceSlips, QuotationCharge) {
    struct Case {
        double sum, discount, tax;
        double d, t, total;
    };
    const Case cases[] = {
        {1500, 5, 7, 75, 99.75, 1524.75},
        {1000, 0, 0, 0, 0, 1000},
        // Each step to the satang, halves away from zero.
        {33.33, 10, 7, 3.33, 2.10, 32.10},
        {0.5, 0, 1, 0, 0.01, 0.51},
    };
    for (const Case& c : cases) {
        const QuotationCharge q = QuotationChargeOf(Money::fromDouble(c.sum), c.discount, c.tax);
        EXPECT_EQ(q.discount, Money::fromDouble(c.d)) << c.sum;
        EXPECT_EQ(q.tax, Money::fromDouble(c.t)) << c.sum;
        EXPECT_EQ(q.total, Money::fromDouble(c.total)) << c.sum;
    }
}

// A quotation built from the job fixture's shop, customer and job, with its own number, 5%
// discount and 7% tax. The shop is given a tax id so the tax lines print.
QuotationSlipData quotationData() {
    QuotationSlipData d;
    d.shop = jobData().shop;
    d.shop.taxId = QStringLiteral("0105551234567");
    d.settings.remark3 = u("ยืนราคา 15 วัน");
    d.quotation = *jobData().job;
    d.quotation.servNo = QStringLiteral("QUOT5000001");
    d.quotation.discount = 5;
    d.quotation.tax = 7;
    d.customer = jobData().customer;
    d.lines = {line("A01", "บอร์ด", 1, 1000, 0), line("0SV", "ค่าแรง", 1, 500, 0)};
    d.charge = QuotationChargeOf(Money::fromInt(1500), 5, 7);
    return d;
}

// Unlike the receipt, the quotation joins the customer's address lines with a single space and
// writes the phone as โทร. The amounts are those of QuotationChargeOf for 1500, 5% and 7%.
TEST(ServiceSlips, TheQuotationSlip) {
    const QuotationSlipData d = quotationData();
    const LaidOutPage page = layoutReport(ServiceSlips::quotation(d)).pages.value(0);
    EXPECT_EQ(page.text(QStringLiteral("title")), u("ใบเสนอราคา"));
    EXPECT_EQ(page.text(QStringLiteral("number")), QStringLiteral("QUOT5000001"));
    EXPECT_EQ(page.text(QStringLiteral("shop.address")),
              u("1 ถนนสุขุมวิท กรุงเทพฯ 10110 โทร. 02-111-2222"));
    EXPECT_EQ(page.text(QStringLiteral("shop.taxId")), u("เลขประจำตัวผู้เสียภาษี  0105551234567"));
    EXPECT_EQ(page.text(QStringLiteral("customer.name")), u("สมชาย ใจดี"));
    EXPECT_EQ(page.text(QStringLiteral("customer.address")), u("9 ซอย 1 แขวงคลองตัน"));
    EXPECT_EQ(page.text(QStringLiteral("customer.address2")), u("กรุงเทพฯ 10110 โทร. 081"));
    EXPECT_EQ(texts(page, QStringLiteral("line.no")), (QStringList{u("1"), u("2")}));
    EXPECT_EQ(page.text(QStringLiteral("sum")), QStringLiteral("1,500.00"));
    EXPECT_EQ(page.text(QStringLiteral("discountPercent")), QStringLiteral("5%"));
    EXPECT_EQ(page.text(QStringLiteral("discount")), QStringLiteral("75.00"));
    EXPECT_EQ(page.text(QStringLiteral("caption.tax")), u("ภาษีมูลค่าเพิ่ม"));
    EXPECT_EQ(page.text(QStringLiteral("taxPercent")), QStringLiteral("7%"));
    EXPECT_EQ(page.text(QStringLiteral("tax")), QStringLiteral("99.75"));
    EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("1,524.75"));
    EXPECT_EQ(page.text(QStringLiteral("remark")), u("ยืนราคา 15 วัน"));
    EXPECT_EQ(page.text(QStringLiteral("caption.sign.1")), u("ผู้ตรวจซ่อม"));
}

// Category '1' drops the colour and '2' drops the fault. A zero tax or a missing shop tax id drops
// the tax caption, rate and amount together.
TEST(ServiceSlips, QuotationSlipVariations) {
    struct Case {
        const char* name;
        char category;
        int tax;
        bool shopTaxId;
        bool customer;
        bool colour, fault, taxCaption, taxAmount;
        const char* serialCaption;
        const char* sizeCaption;
    };
    const Case cases[] = {
        {"vehicles", '0', 7, true, true, true, true, true, true, "เลขทะเบียน", "ขนาด/CC"},
        {"air-conditioners: no colour", '1', 7, true, true, false, true, true, true, "หมายเลข",
         "ขนาด/BTU"},
        {"others: no fault", '2', 7, true, true, true, false, true, true, "เลขเครื่อง/SN:", "ขนาด"},
        {"no tax", '0', 0, true, true, true, true, false, false, "เลขทะเบียน", "ขนาด/CC"},
        {"no shop tax id", '0', 7, false, true, true, true, false, false, "เลขทะเบียน", "ขนาด/CC"},
        {"customer deleted", '0', 7, true, false, true, true, true, true, "เลขทะเบียน", "ขนาด/CC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuotationSlipData d = quotationData();
        d.settings.category = QLatin1Char(c.category);
        d.quotation.tax = c.tax;
        if (!c.shopTaxId)
            d.shop.taxId.clear();
        // With the customer record removed, the customer fields print blank even though the
        // quotation still holds a customer name.
        if (!c.customer)
            d.customer.reset();
        const LaidOutPage page = layoutReport(ServiceSlips::quotation(d)).pages.value(0);
        EXPECT_EQ(page.has(QStringLiteral("colour")), c.colour);
        EXPECT_EQ(page.has(QStringLiteral("fault")), c.fault);
        EXPECT_EQ(page.has(QStringLiteral("caption.tax")), c.taxCaption);
        EXPECT_EQ(page.has(QStringLiteral("tax")), c.taxAmount);
        // Caption, rate and amount of the tax go together.
        EXPECT_EQ(page.has(QStringLiteral("taxPercent")), c.taxCaption);
        EXPECT_EQ(page.text(QStringLiteral("caption.serial")), u(c.serialCaption));
        EXPECT_EQ(page.text(QStringLiteral("caption.size")), u(c.sizeCaption));
        if (!c.customer) {
            EXPECT_EQ(page.text(QStringLiteral("customer.name")), QString());
            EXPECT_EQ(page.text(QStringLiteral("customer.address")), QString());
            EXPECT_EQ(page.text(QStringLiteral("customer.address2")), QString());
        }
    }
    // Small amounts and no discount print as the other slips print them.
    QuotationSlipData d = quotationData();
    // A 5.00 quotation with no discount and no tax prints the discount as 0.00 and the total equal
    // to the sum.
    d.lines = {line("A01", "น็อต", 1, 5, 0)};
    d.quotation.discount = 0;
    d.quotation.tax = 0;
    d.charge = QuotationChargeOf(Money::fromInt(5), 0, 0);
    const LaidOutPage page = layoutReport(ServiceSlips::quotation(d)).pages.value(0);
    EXPECT_EQ(page.text(QStringLiteral("sum")), QStringLiteral("5.00"));
    EXPECT_EQ(page.text(QStringLiteral("discount")), QStringLiteral("0.00"));
    EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("5.00"));
}

// Every slip is checked, in every layout and category, for overlapping items, items off the paper,
// and text overflowing its box.
TEST(ServiceSlips, NoTwoItemsOfAnySlipOverlapOrLeaveThePaper) {
    // The fullest papers: a logo, every shop line, a discount and tax, many lines.
    JobSlipData d = jobData();
    // A 40 × 40 filled image is enough for the logo to take its place in the layout.
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    d.shop.logo = logo;
    d.shop.taxId = QStringLiteral("0105551234567");
    d.shop.fax = QStringLiteral("02-333-4444");
    d.shop.email = QStringLiteral("shop@example.com");
    // The longest names and addresses a shop types.
    d.shop.name = u("ห้างหุ้นส่วนจำกัด เจริญทรัพย์อิเล็กทรอนิกส์และเครื่องใช้ไฟฟ้าบริการ");
    d.shop.address1 = LongThai::ShopAddress;
    d.job->custName = LongThai::CompanyName;
    d.customer.name = d.job->custName;
    d.customer.address1 = LongThai::BuildingAddress;
    d.customer.address2 = LongThai::District;
    d.customer.tel = LongThai::Phones;
    d.customer.taxId = QStringLiteral("0105536092641");
    d.customer.branch = QStringLiteral("00012");
    d.job->makerName = u("นายสมศักดิ์ ศรีสุวรรณวัฒนากุลชัย");
    d.job->damage = u("เปิดไม่ติด มีเสียงดังที่ภาคจ่ายไฟ จอภาพกะพริบเป็นบางครั้ง และรีโมทใช้ไม่ได้");
    d.settings.logo = true;
    d.settings.valueAddedTax = true;
    d.settings.printTop = 20;
    d.settings.printLeft = 15;
    d.job->discount = 10;
    d.job->tax = 7;
    // Thirty long lines can carry the slips past one page, so every page is checked below.
    for (int i = 0; i < 30; ++i)
        d.lines << line("X0001", "อะไหล่ชื่อยาวมากจนเกือบเต็มช่องรายการของใบคืน", 12.5, 1999.75, 5);
    d.charge = JobChargeOf(Money::fromInt(99999), 10, 7);
    QuotationSlipData q = quotationData();
    q.shop = d.shop;
    q.settings = d.settings;
    q.lines = d.lines;
    // For each category there are four layouts of both receipt and give-back, two roll widths of
    // each, the withdrawal list and the quotation: 14 reports.
    for (char category : {'0', '1', '2'}) {
        d.settings.category = QLatin1Char(category);
        q.settings.category = QLatin1Char(category);
        QList<std::pair<QString, Report>> reports;
        for (int layout = 1; layout <= 4; ++layout) {
            reports << std::pair{QStringLiteral("receipt %1").arg(layout),
                                 ServiceSlips::receipt(layout, d)};
            reports << std::pair{QStringLiteral("return %1").arg(layout),
                                 ServiceSlips::giveBack(layout, d)};
        }
        for (double roll : {PaperSize::RollNarrow, PaperSize::RollWide}) {
            reports << std::pair{QStringLiteral("receipt roll %1").arg(roll),
                                 ServiceSlips::receiptRoll(d, roll)};
            reports << std::pair{QStringLiteral("return roll %1").arg(roll),
                                 ServiceSlips::giveBackRoll(d, roll)};
        }
        reports << std::pair{QStringLiteral("withdrawal"), ServiceSlips::withdrawalList(d)};
        reports << std::pair{QStringLiteral("quotation"), ServiceSlips::quotation(q)};
        for (const auto& [name, report] : reports) {
            SCOPED_TRACE((name + QLatin1Char(' ') + QLatin1Char(category)).toStdString());
            const LaidOutReport r = layoutReport(report);
            // Every report must lay out at least one page before its pages are checked.
            ASSERT_FALSE(r.pages.isEmpty());
            // keepPrintout is expected to return an empty string for each report.
            EXPECT_EQ(
                LayoutOverlap::keepPrintout(r, name + QLatin1Char(' ') + QLatin1Char(category)),
                QString());
            for (qsizetype p = 0; p < r.pages.size(); ++p) {
                // Texts are measured whole: the painter does not clip them.
                EXPECT_EQ(LayoutOverlap::overlapsOn(r.pages[p], true), QStringList())
                    << "page " << p + 1;
                // The page number in the failure message counts from 1.
                EXPECT_EQ(LayoutOverlap::offThePaper(r, r.pages[p]), QStringList())
                    << "page " << p + 1;
                EXPECT_EQ(LayoutOverlap::overflowsOn(r.pages[p]), QStringList())
                    << "page " << p + 1;
            }
        }
    }
}

} // namespace
