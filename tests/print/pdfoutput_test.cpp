/*
 * Writes laid-out reports to PDF and reads them back with poppler's pdftotext and pdftoppm. Text
 * extraction checks that codes, amounts and Thai words come out as typed. A greyscale rendering
 * checks that ink falls inside the rectangles the layout chose. run() turns a missing or failing
 * tool into empty output. GreyPage parses the binary PGM that pdftoppm writes and counts dark
 * pixels inside a millimetre rectangle. The tests that need the tools skip without them; the
 * others check the PDF page size of a till slip and the message for a path that cannot be written.
 */
#include "printfixtures.h"

#include "shopcore/print/barcodesheet.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/pdfexport.h"
#include "shopcore/print/reportlayouter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a poppler tool; empty when it is not installed or fails.
QByteArray run(const QString& program, const QStringList& arguments) {
    // A missing program returns empty output, the same as a failed run, so callers need only one
    // check.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess p;
    p.start(program, arguments);
    // The wait is 60 seconds. A timeout or a non-zero exit code also gives empty output.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// A rendered grey page (PGM) and the count of dark pixels in a rectangle given in mm.
struct GreyPage {
    // width and height are in pixels. pixels holds one byte per pixel, row by row. dotsPerMm turns
    // millimetres into pixel indices.
    int width = 0, height = 0;
    QByteArray pixels;
    double dotsPerMm = 0;

    static GreyPage read(const QString& path, double dpi) {
        GreyPage g;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return g;
        const QByteArray all = f.readAll();
        // "P5\n<w> <h>\n255\n" then one byte per pixel.
        const QList<QByteArray> head = all.left(64).split('\n');
        // Only binary greyscale "P5" is read. On any other input width stays 0, which the tests
        // catch with ASSERT_GT.
        if (head.size() < 3 || head[0] != "P5")
            return g;
        const QList<QByteArray> size = head[1].split(' ');
        g.width = size.value(0).toInt();
        g.height = size.value(1).toInt();
        // The offset counts the three header lines plus their three newlines. For example, "P5",
        // "100 200" and "255" give 2 + 7 + 3 + 3 = 15. This assumes no comment lines in the
        // header.
        const qsizetype offset = head[0].size() + head[1].size() + head[2].size() + 3;
        g.pixels = all.mid(offset);
        // For example, 50 dpi gives about 1.97 pixels per mm.
        g.dotsPerMm = dpi / 25.4;
        return g;
    }
    // Counts pixels darker than mid-grey (below 128) in the rectangle. The mm edges are truncated
    // to pixel indices and clipped to the page.
    int inkIn(const QRectF& mm) const {
        int dark = 0;
        for (int y = int(mm.top() * dotsPerMm); y < int(mm.bottom() * dotsPerMm) && y < height; ++y)
            for (int x = int(mm.left() * dotsPerMm); x < int(mm.right() * dotsPerMm) && x < width;
                 ++x)
                if (quint8(pixels.at(qsizetype(y) * width + x)) < 128)
                    ++dark;
        return dark;
    }
};

TEST(PdfOutput, TaxInvoiceReadsBackAsTextAndInk) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    // The temporary folder and everything written into it are removed when the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("invoice.pdf"));
    PrintDocument doc = fixtureDocument(2);
    doc.shop.taxId = QStringLiteral("1234567890123");
    doc.shop.name = QStringLiteral("ร้านน้ำดื่มกั้นห้อง");
    doc.lines << fixtureLine(QStringLiteral("8850123456787"), 2, 35, QStringLiteral("SN A-77"));
    // The laid-out report is kept so the title's rectangle can be compared with the rendered
    // image.
    const LaidOutReport report =
        layoutReport(TPrnDO8().report({doc, PrintVariant::DeliveryOrInvoice, {}}));
    // writePdf returns an empty string on success and a message otherwise.
    ASSERT_EQ(writePdf(report, pdf), QString());

    const QString text = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    for (const char* expected : {"SALE-2-000001", "TAX INVOICE", "1,070.00", "8850123456787",
                                 "SN A-77", "1234567890123", "1,144.90", "15/01/2547"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // Thai copies as typed: lowered tone marks (ส่ง, ได้, ข้าง, แล้ว), sara am alone and under a
    // tone mark (จำ, น้ำ), a tone mark over a vowel below (ผู้).
    for (const char* thai : {"ใบส่งสินค้า/ใบกำกับภาษี", "ได้รับสินค้าตามรายการข้างบนนี้แล้ว", "จำนวนเงิน",
                             "ผู้รับของ", "ร้านน้ำดื่มกั้นห้อง", "เลขประจำตัวผู้เสียภาษี"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(thai))) << thai << "\n" << text.toStdString();

    // And the Thai title is drawn: ink where the layout put it, none in the empty corner.
    constexpr double Dpi = 50;
    // With -singlefile, pdftoppm writes only the first page to the given prefix plus ".pgm", with
    // no page number added.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(Dpi),
         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    const GreyPage page = GreyPage::read(dir.filePath(QStringLiteral("page.pgm")), Dpi);
    ASSERT_GT(page.width, 0);
    // The dereference assumes the layout has an item named "title".
    const QRectF title = report.pages[0].item(QStringLiteral("title"))->rect;
    // More than 50 dark pixels shows the title was drawn; the top-left 8 mm square must stay
    // blank.
    EXPECT_GT(page.inkIn(title), 50);
    EXPECT_EQ(page.inkIn(QRectF(0, 0, 8, 8)), 0);
}

TEST(PdfOutput, BarcodeSheetDrawsThirtySymbols) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const LaidOutReport report =
        layoutReport(barcodeSheetReport(QStringLiteral("8850123456787"), QStringLiteral("นม")));
    ASSERT_EQ(writePdf(report, pdf), QString());
    constexpr double Dpi = 100;
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(Dpi),
         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("sheet"))});
    const GreyPage page = GreyPage::read(dir.filePath(QStringLiteral("sheet.pgm")), Dpi);
    ASSERT_GT(page.width, 0);
    const auto symbols = report.itemsNamed(QStringLiteral("barcode"));
    // The sheet lays out exactly thirty symbols named "barcode".
    ASSERT_EQ(symbols.size(), 30);
    for (const PageItem* s : symbols) {
        const int ink = page.inkIn(s->rect);
        // The area in pixels is mm² × dotsPerMm². For example, a 30 × 20 mm symbol at 100 dpi
        // (about 3.94 pixels per mm) gives about 9300 pixels.
        const int area = int(s->rect.width() * s->rect.height() * page.dotsPerMm * page.dotsPerMm);
        // Bars cover roughly half of the symbol.
        EXPECT_GT(ink, area / 4);
        // Ink must lie between a quarter and three quarters of the area, so both a blank symbol
        // and a solid block fail.
        EXPECT_LT(ink, area * 3 / 4);
    }
}

// The PDF page of a till slip is the roll's width and the slip's length, in points.
TEST(PdfOutput, TillSlipPageIsTheRoll) {
    for (const char* setting : {"0", "1"}) {
        SCOPED_TRACE(setting);
        PrintDocument doc = fixtureDocument(1);
        doc.shop.rollSetting = QString::fromLatin1(setting);
        const LaidOutReport slip = layoutReport(
            documentLayout(QStringLiteral("tPos_Slip4"))->report({doc, PrintVariant::Receipt, {}}));
        // pdfOf returns the PDF bytes in memory, without a file.
        const QByteArray pdf = pdfOf(slip);
        // The pattern captures the MediaBox width and height in points, whether written as
        // integers or decimals.
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                .match(QString::fromLatin1(pdf));
        ASSERT_TRUE(box.hasMatch());
        // 72 points per inch divided by 25.4 mm per inch.
        const double pointsPerMm = 72 / 25.4;
        EXPECT_NEAR(box.captured(1).toDouble(), slip.paper.width() * pointsPerMm, 1);
        EXPECT_NEAR(box.captured(2).toDouble(), slip.paper.height() * pointsPerMm, 1);
        // Roll setting "1" must give 58 mm (about 164.4 pt) and "0" must give 80 mm (about 226.8
        // pt), within 1 pt.
        EXPECT_NEAR(box.captured(1).toDouble(), (setting[0] == '1' ? 58 : 80) * pointsPerMm, 1);
    }
}

TEST(PdfOutput, UnwritableFileGivesAThaiMessage) {
    const LaidOutReport report =
        layoutReport(TPrnDO8().report({fixtureDocument(1), PrintVariant::DeliveryOrInvoice, {}}));
    // The folder does not exist, so writePdf returns a non-empty message that must begin with the
    // expected Thai text.
    const QString message = writePdf(report, QStringLiteral("/no/such/folder/x.pdf"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("ไม่สามารถบันทึกไฟล์ PDF ได้")))
        << message.toStdString();
}

} // namespace
