/*
 * Drives the print preview window and the print entry points, using a test database and a
 * ScriptedPrompter that records messages instead of showing them. Entry points open ReportPreview
 * windows that return at once. openPreviews finds them among the visible top-level widgets, and
 * closePreviews closes them before the next check. The tests cover saving to PDF (the default
 * folder, and a file name built from the document number or title), counting tax-invoice prints
 * through PrintDocumentStore, printer mode with no printer, EAN-13 validation for the barcode
 * sheet, the customer envelope, the product lists and the product list window's sort order.
 */
#include "printfixtures.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/records.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/preview/productlistwindow.h"
#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/reportpainter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The previews open window-modal and return at once; each test closes what it opened.
QList<ReportPreview*> openPreviews() {
    // Only visible previews count, so a preview closed earlier in the same test is not found
    // again.
    QList<ReportPreview*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<ReportPreview*>(w); p && p->isVisible())
            out << p;
    return out;
}

void closePreviews() {
    for (ReportPreview* p : openPreviews())
        p->close();
    // Processing events lets the close events finish before the next check looks for open
    // previews.
    QApplication::processEvents();
}

// Inserts customer C0001 and a one-line invoice. INV_TYPE is the fifth character of the number:
// "SALE2000007".mid(4, 1) gives "2".
void addSale(const TestDatabase& t, const QString& number) {
    Records::insert(t.db(), "Customer", {{"CUST_NO", "C0001"}, {"CUST_NAME", "สมหญิง"}}, "test");
    Records::insert(t.db(), "Invoice",
                    {{"INV_NO", number},
                     {"INV_TYPE", number.mid(4, 1)},
                     {"CUST_NO", "C0001"},
                     {"CUST_NAME", "สมหญิง"},
                     {"CUST_CRE", "สด"},
                     {"SUM_TOTAL", 50.0}},
                    "test");
    Records::insert(t.db(), "Invoice1",
                    {{"INV_NO", number}, {"PRO_NAME", "ขนม"}, {"PRO_QTY", 1.0}, {"PRICE", 50.0}},
                    "test");
}

TEST(ReportPreviewWindow, OffersSaveAsPdfBesideThePrintButtons) {
    ScriptedPrompter prompter;
    const LaidOutReport report =
        layoutReport(documentLayout(QStringLiteral("TPrnDO8"))
                         ->report({fixtureDocument(1), PrintVariant::Receipt, {}}));
    // The preview is already shown when previewReport returns, so the test can inspect it straight
    // away.
    ReportPreview* preview = previewReport(nullptr, prompter, report);
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("ใบเสร็จรับเงิน SALE1000001"));
    QToolBar* bar = preview->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions().contains(preview->saveAsPdfAction()));
    EXPECT_EQ(preview->saveAsPdfAction()->text(), QStringLiteral("บันทึกเป็น PDF"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("receipt.pdf"));
    // Given a path, saveAsPdf writes the file without a dialog and asks the prompter nothing.
    EXPECT_TRUE(preview->saveAsPdf(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with "%PDF", so 5 bytes are enough to check.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_TRUE(prompter.asked().isEmpty());

    // A failed save returns false and reports through the prompter, which is why prompter.last is
    // checked next.
    EXPECT_FALSE(preview->saveAsPdf(QStringLiteral("/no/such/folder/receipt.pdf")));
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("ไม่สามารถบันทึกไฟล์ PDF ได้")));
    closePreviews();
}

// A home of its own for one test, so that its Documents folder starts out missing.
class FreshHome {
public:
    // Saves HOME and XDG_CONFIG_HOME, and records whether the latter was set at all, so the
    // destructor can restore it or unset it exactly. m_dir is declared first, so it exists before
    // the body uses its path.
    FreshHome()
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        // Pointing HOME and the config folder into an empty temporary folder makes the user's
        // Documents location one that does not exist yet.
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")).toUtf8());
    }
    // The destructor body runs before the members are destroyed, so the environment is restored
    // while m_dir still exists.
    ~FreshHome() {
        qputenv("HOME", m_home);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // Returns only the path; nothing here creates the folder.
    QString documents() const { return m_dir.filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home, m_config;
    bool m_hadConfig;
};

TEST(ReportPreviewWindow, SaveAsPdfOpensInDocumentsNamedByTheDocumentNumber) {
    FreshHome home;
    ASSERT_FALSE(QFileInfo::exists(home.documents()));
    ScriptedPrompter prompter;
    PrintDocument doc = fixtureDocument(2);
    const LaidOutReport report = layoutReport(
        documentLayout(QStringLiteral("TPrnDO8"))->report({doc, PrintVariant::Receipt, {}}));
    ReportPreview* preview = previewReport(nullptr, prompter, report);

    QString folder, file;
    // The zero-time timer fires once the file dialog opened by trigger() is running its own event
    // loop; the test relies on this to read the dialog's folder and file, then cancel it.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                folder = dialog->directory().absolutePath();
                file = dialog->selectedFiles().value(0);
                // Rejecting is a cancel, so nothing is written and nothing is reported.
                dialog->reject();
            }
    });
    preview->saveAsPdfAction()->trigger();
    // The folder did not exist before, so the action must have created it for the dialog.
    EXPECT_EQ(folder, home.documents()) << "the Documents folder, made for the dialog";
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("SALE-2-000001.pdf"));
    EXPECT_TRUE(prompter.asked().isEmpty()) << "cancelled: nothing written, nothing said";
    closePreviews();

    // Tills and lists: the slip by its number, a list without one by its title, and never a
    // character a file name cannot hold.
    const LaidOutReport slip = layoutReport(
        documentLayout(QStringLiteral("tPos_Slip3"))->report({doc, PrintVariant::Receipt, {}}));
    // suggestedPdfPath is static, so the path is checked for a slip without opening a preview.
    EXPECT_EQ(ReportPreview::suggestedPdfPath(slip),
              QDir(home.documents()).filePath(QStringLiteral("SALE-2-000001.pdf")));
    LaidOutReport list;
    list.title = QStringLiteral("รายงาน 01/02/2567: สินค้า");
    // In the expected name, the slashes and the colon of the title have become hyphens, and ".pdf"
    // is appended.
    EXPECT_EQ(QFileInfo(ReportPreview::suggestedPdfPath(list)).fileName(),
              QStringLiteral("รายงาน 01-02-2567- สินค้า.pdf"));
    // The print dialog's "print to file" proposes the document's name: a "/" of a title would
    // name a folder that does not exist.
    LaidOutReport titled;
    titled.title = QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี");
    QPrinter printer(QPrinter::HighResolution);
    // setPaperOf also sets the printer's document name: the title with "/" replaced, or the
    // document number when there is one.
    setPaperOf(titled, printer);
    EXPECT_EQ(printer.docName(), QStringLiteral("ใบเสร็จรับเงิน-ใบกำกับภาษี"));
    setPaperOf(slip, printer);
    EXPECT_EQ(printer.docName(), QStringLiteral("SALE-2-000001"));
}

TEST(PrintEntryPoints, DocumentsPreviewFromTheDatabaseOrSayWhyNot) {
    TestDatabase t;
    addSale(t, QStringLiteral("SALE1000007"));
    ScriptedPrompter prompter;

    // On success the entry point returns true and leaves exactly one preview open.
    EXPECT_TRUE(printEntryDocument(nullptr, prompter, t.db(), QStringLiteral("SALE1000007"), 1,
                                   PrintVariant::Receipt, QStringLiteral("2"), PrintMode::Preview));
    ASSERT_EQ(openPreviews().size(), 1);
    const LaidOutReport& shown = openPreviews()[0]->report();
    EXPECT_EQ(shown.paper, PaperSize::halfLetter()) << "LINE5 2 is the half page";
    EXPECT_EQ(shown.pages[0].text(QStringLiteral("title")), QStringLiteral("ใบเสร็จรับเงิน"));
    closePreviews();

    // For this payment, the slip's change item must read 50.00.
    EXPECT_TRUE(printPosDocument(nullptr, prompter, t.db(), QStringLiteral("SALE1000007"), 1,
                                 {Money::fromInt(100), Money::fromInt(50)}, QStringLiteral("2"),
                                 PrintMode::Preview));
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_EQ(openPreviews()[0]->report().pages[0].text(QStringLiteral("change")),
              QStringLiteral("50.00"));
    closePreviews();
    EXPECT_TRUE(prompter.asked().isEmpty());

    // A number that is gone: a message, no preview.
    EXPECT_FALSE(printEntryDocument(nullptr, prompter, t.db(), QStringLiteral("SALE1000099"), 1,
                                    PrintVariant::DeliveryOrInvoice, QStringLiteral("1"),
                                    PrintMode::Preview));
    EXPECT_EQ(prompter.last(), QStringLiteral("ไม่พบใบสำคัญเลขที่ SALE1000099 ในระบบ ..."));
    EXPECT_TRUE(openPreviews().isEmpty());
}

// A tax invoice counts its prints: looking at it in the preview counts nothing and shows what
// the next print will be; each copy that reaches a printer or a PDF file counts once and says
// whether it is the original or a copy.
TEST(PrintEntryPoints, OnlyPrintedOrSavedCopiesOfATaxInvoiceCount) {
    TestDatabase t;
    addSale(t, QStringLiteral("SALE2000007"));
    const PrintDocumentStore store(t.db());
    ScriptedPrompter prompter;
    // Opens the invoice as a preview and returns the single open window. value(0) gives nullptr if
    // none opened, which the callers assert against.
    const auto preview = [&] {
        EXPECT_TRUE(printEntryDocument(nullptr, prompter, t.db(), QStringLiteral("SALE2000007"), 2,
                                       PrintVariant::DeliveryOrInvoice, QStringLiteral("1"),
                                       PrintMode::Preview));
        QApplication::processEvents(); // the pane draws its pages
        EXPECT_EQ(openPreviews().size(), 1);
        return openPreviews().value(0);
    };
    const auto copyWord = [](const ReportPreview* p) {
        return p->report().pages[0].text(QStringLiteral("copyWord"));
    };
    // Three previews in a row keep the original's word and leave the next print number at 1.
    for (int look = 0; look < 3; ++look) {
        ReportPreview* p = preview();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(copyWord(p), QStringLiteral("ต้นฉบับ"));
        closePreviews();
    }
    EXPECT_EQ(store.nextPrint(QStringLiteral("SALE2000007")), 1) << "three looks, no print";

    QTemporaryDir dir;
    ReportPreview* p = preview();
    ASSERT_NE(p, nullptr);
    // Two copies to a file, as the dialog's print button sends them: the original and a copy.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("two.pdf")));
    // Two copies count as two prints, taking the next print from 1 to 3. The preview's report is
    // then rebuilt to show the word for the next print.
    printer.setCopyCount(2);
    p->paint(&printer);
    EXPECT_EQ(store.nextPrint(QStringLiteral("SALE2000007")), 3);
    EXPECT_EQ(copyWord(p), QStringLiteral("สำเนาใบกำกับภาษี")) << "the preview shows the next";
    // Printed again from the same preview, and saved as PDF: one more each.
    printer.setCopyCount(1);
    // One more printed copy and one PDF save count once each: 3 → 5.
    p->paint(&printer);
    EXPECT_TRUE(p->saveAsPdf(dir.filePath(QStringLiteral("saved.pdf"))));
    EXPECT_EQ(store.nextPrint(QStringLiteral("SALE2000007")), 5);
    closePreviews();
    EXPECT_TRUE(prompter.asked().isEmpty());

    // A document that is no tax invoice counts nothing.
    Records::insert(
        t.db(), "Invoice",
        {{"INV_NO", "SALE1000008"}, {"INV_TYPE", "1"}, {"CUST_NO", "C0001"}, {"CUST_CRE", "สด"}},
        "test");
    // Painting a document that is not a tax invoice leaves its next print number at 1.
    EXPECT_TRUE(printEntryDocument(nullptr, prompter, t.db(), QStringLiteral("SALE1000008"), 1,
                                   PrintVariant::DeliveryOrInvoice, QStringLiteral("1"),
                                   PrintMode::Preview));
    ASSERT_EQ(openPreviews().size(), 1);
    openPreviews()[0]->paint(&printer);
    EXPECT_EQ(store.nextPrint(QStringLiteral("SALE1000008")), 1);
    closePreviews();
}

TEST(PrintEntryPoints, PrinterModeWithoutAPrinterSaysSo) {
    // The test skips on a machine with a default printer, so nothing reaches a real device.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer; nothing is sent to it";
    TestDatabase t;
    addSale(t, QStringLiteral("SALE2000001"));
    ScriptedPrompter prompter;
    EXPECT_FALSE(printPosDocument(nullptr, prompter, t.db(), QStringLiteral("SALE2000001"), 2, {},
                                  QStringLiteral("1"), PrintMode::Printer));
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("ไม่พบเครื่องพิมพ์")));
    // Only "0" and "1" map to a mode; any other setting gives no value.
    EXPECT_EQ(printModeOf(QStringLiteral("0")), PrintMode::Preview);
    EXPECT_EQ(printModeOf(QStringLiteral("1")), PrintMode::Printer);
    EXPECT_EQ(printModeOf(QStringLiteral("2")), std::nullopt);
}

TEST(PrintEntryPoints, BarcodeSheetOnlyForValidEan13Codes) {
    ScriptedPrompter prompter;
    // Twelve digits are rejected before any check digit is computed.
    EXPECT_FALSE(previewBarcodeSheet(nullptr, prompter, QStringLiteral("885012345678"), "นม"));
    EXPECT_EQ(prompter.last(), QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น"));
    // For 885012345678, the digit sum is (8+5+1+3+5+7) + 3 × (8+0+2+4+6+8) = 29 + 84 = 113, so the
    // EAN-13 check digit is (10 − 3) mod 10 = 7. A final digit of 1 is therefore wrong.
    EXPECT_FALSE(previewBarcodeSheet(nullptr, prompter, QStringLiteral("8850123456781"), "นม"));
    EXPECT_EQ(prompter.last(),
              QStringLiteral("รหัส 8850123456781 หลักสุดท้ายไม่ถูกต้อง ( EAN13 ต้องเป็น 8850123456787 )"));
    EXPECT_TRUE(openPreviews().isEmpty());

    EXPECT_TRUE(previewBarcodeSheet(nullptr, prompter, QStringLiteral("8850123456787"), "นมสด"));
    ASSERT_EQ(openPreviews().size(), 1);
    const LaidOutReport& sheet = openPreviews()[0]->report();
    ASSERT_EQ(sheet.pages.size(), 1);
    EXPECT_EQ(sheet.itemsNamed(QStringLiteral("productName")).size(), 1);
    EXPECT_EQ(sheet.pages[0].text(QStringLiteral("productName")), QStringLiteral("นมสด"));
    // Thirty symbols sit on 3 distinct left edges and 10 distinct top edges, and each stays inside
    // the bottom margin.
    const auto symbols = sheet.itemsNamed(QStringLiteral("barcode"));
    ASSERT_EQ(symbols.size(), 30);
    QSet<double> columns, rows;
    for (const PageItem* s : symbols) {
        EXPECT_EQ(s->text, QStringLiteral("8850123456787"));
        columns.insert(s->rect.left());
        rows.insert(s->rect.top());
        EXPECT_LE(s->rect.bottom(), sheet.paper.height() - sheet.margins.bottom);
    }
    EXPECT_EQ(columns.size(), 3);
    EXPECT_EQ(rows.size(), 10);
    closePreviews();
}

TEST(PrintEntryPoints, CustomerEnvelope) {
    TestDatabase t;
    // The spaces around CUST_ADD4 and OF_NAME must be trimmed in the printed texts; the province
    // is joined to the zip with a single space.
    Records::insert(t.db(), "Customer",
                    {{"CUST_NO", "C0005"},
                     {"CUST_NAME", "นายทดสอบ ใจดี"},
                     {"CUST_ADD1", "5 ถนนห้า"},
                     {"CUST_ADD2", "ตำบลหก"},
                     {"CUST_ADD4", "  ลำปาง  "},
                     {"CUST_ZIP", "52000"}},
                    "test");
    Records::updateSingle(t.db(), "Kelmsys",
                          {{"OF_NAME", "  ร้านส่งของ  "},
                           {"OF_ADD1", "7 ถนนเจ็ด"},
                           {"OF_ADD2", ""},
                           {"OF_ADD4", "ลำพูน"},
                           {"OF_ZIP", "51000"}},
                          "test");
    ScriptedPrompter prompter;
    EXPECT_TRUE(previewCustomerEnvelope(nullptr, prompter, t.db(), QStringLiteral("C0005")));
    ASSERT_EQ(openPreviews().size(), 1);
    const LaidOutPage& page = openPreviews()[0]->report().pages[0];
    EXPECT_EQ(page.text(QStringLiteral("deliverTo")), QStringLiteral("กรุณาส่ง"));
    EXPECT_EQ(page.text(QStringLiteral("name")), QStringLiteral("นายทดสอบ ใจดี"));
    EXPECT_EQ(page.text(QStringLiteral("address1")), QStringLiteral("5 ถนนห้า"));
    EXPECT_EQ(page.text(QStringLiteral("address2")), QStringLiteral("ตำบลหก"));
    EXPECT_EQ(page.text(QStringLiteral("provinceZip")), QStringLiteral("ลำปาง 52000"));
    EXPECT_EQ(page.text(QStringLiteral("senderName")), QStringLiteral("ร้านส่งของ"));
    // A blank OF_ADD2 leaves no double blank on the sender line.
    EXPECT_EQ(page.text(QStringLiteral("senderAddress")), QStringLiteral("7 ถนนเจ็ด ลำพูน 51000"));
    // The envelope is laid out on landscape paper.
    EXPECT_TRUE(openPreviews()[0]->report().paper.landscape());
    closePreviews();

    // An unknown customer code returns false with a message.
    EXPECT_FALSE(previewCustomerEnvelope(nullptr, prompter, t.db(), QStringLiteral("C0404")));
    EXPECT_EQ(prompter.last(), QStringLiteral("ไม่พบรหัสลูกค้า C0404 ในระบบ ..."));
}

TEST(PrintEntryPoints, ProductSearchListTotalsTheValues) {
    ScriptedPrompter prompter;
    // The expected values show that each row's value is the third field times the fourth: 12 × 10
    // = 120.00, and 2.5 × 4.50 = 11.25, so Money::fromUnits(45000) is 4.50. The total is 131.25.
    const QList<ProductSearchRow> rows{{QStringLiteral("8850123456787"), QStringLiteral("นมสด"), 12,
                                        Money::fromInt(10), Money::fromInt(15)},
                                       {QStringLiteral("P01"), QStringLiteral("ขนมปัง"), 2.5,
                                        Money::fromUnits(45000), Money::fromInt(6)}};
    EXPECT_TRUE(previewProductSearchList(nullptr, prompter, rows));
    ASSERT_EQ(openPreviews().size(), 1);
    const LaidOutPage& page = openPreviews()[0]->report().pages[0];
    EXPECT_EQ(page.text(QStringLiteral("title")), QStringLiteral("ทะเบียนสินค้า"));
    QStringList numbers, codes, values;
    // Items named "cell.0" hold the row numbers. A 13-digit code is shown grouped, while "P01" is
    // shown as typed.
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.0")))
        numbers << i->text;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.code")))
        codes << i->text;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.value")))
        values << i->text;
    EXPECT_EQ(numbers, (QStringList{"1", "2"}));
    EXPECT_EQ(codes, (QStringList{"8-850123-456787", "P01"}));
    EXPECT_EQ(values, (QStringList{"120.00", "11.25"}));
    EXPECT_EQ(page.text(QStringLiteral("totalCaption")), QStringLiteral("รวม"));
    EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("131.25"));
    EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า 1"));
    closePreviews();
}

TEST(ProductListWindowScreen, SortByNameAndReport) {
    TestDatabase t;
    // Each product's cost (10) times its quantity (3) is 30, so the cost total for both products
    // is 60.00.
    for (const auto& [code, name] : {std::pair{"P1", "คนโท"}, {"P2", "กาแฟ"}})
        Records::insert(t.db(), "Product",
                        {{"PRO_NO", code},
                         {"PRO_NAME", QString::fromUtf8(name)},
                         {"PRO_BPRICE", 10.0},
                         {"PRO_SPRICE", 12.0},
                         {"PRO_TOTAL", 3.0}},
                        "test");
    ScriptedPrompter prompter;
    ProductListWindow window(t.alias(), prompter);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" รายชื่อสินค้า"));
    auto* byName = window.findChild<QRadioButton*>(QStringLiteral("byName"));
    auto* report = window.findChild<QPushButton*>(QStringLiteral("reportButton"));
    ASSERT_TRUE(byName && report);
    EXPECT_EQ(window.order(), ProductListOrder::ByCode);
    // A space on the focused radio button selects it, and a space on the focused report button
    // clicks it, as a keyboard user would.
    byName->setFocus();
    QTest::keyClick(byName, Qt::Key_Space);
    EXPECT_EQ(window.order(), ProductListOrder::ByName);
    report->setFocus();
    QTest::keyClick(report, Qt::Key_Space);
    ASSERT_EQ(openPreviews().size(), 1);
    const LaidOutPage& page = openPreviews()[0]->report().pages[0];
    EXPECT_EQ(page.text(QStringLiteral("title")), QStringLiteral("รายงานสินค้า"));
    QStringList codes;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.code")))
        codes << i->text;
    // Sorted by name, P2 comes before P1.
    EXPECT_EQ(codes, (QStringList{"P2", "P1"}));
    EXPECT_EQ(page.text(QStringLiteral("totalCaption")), QStringLiteral("รวมราคาทุน"));
    EXPECT_EQ(page.text(QStringLiteral("total")), QStringLiteral("60.00"));
    closePreviews();
}

} // namespace
