// A tax invoice from the first key to its printed pages in a PDF file, on the real screen
// and the real printing.
#include "entryfixture.h"
#include "openpreview.h"

#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/ui/windowcontext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DocumentEntryEndToEnd, ATaxInvoiceTypedOnTheScreenPrintsToPdf) {
    TestDatabase t;
    EntryShop::seed(t.db());
    PosShop::setting(t.db(), "LINE5", QStringLiteral("1")); // the full page
    ProgramState program;
    program.edition = QStringLiteral("Ortiga");
    program.accessLevel = 2;
    program.documentKind = 2;
    ScriptedPrompter prompter;
    WindowContext context;
    context.alias = t.alias();
    context.prompter = &prompter;
    context.state = &program;
    std::unique_ptr<Tmobile> w(createDocumentEntry(EntryProgram::Retail, context));
    w->entry().setClock([] { return PosShop::Now.date(); });
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));

    QTest::keyClick(w->addButton(), Qt::Key_Space);
    typeAndEnter(w->partyCodeEdit(), QStringLiteral("00001"));
    QTest::keyClick(w->staffList(), Qt::Key_Return);
    typeAndEnter(w->lineCodeEdit(), QStringLiteral("8850004"));
    // The quantity follows the code; the serial number and the second description after it.
    typeAndEnter(w->quantityEdit(), QStringLiteral("3"));
    QTest::keyClick(w->serialEdit(), Qt::Key_Return);
    QTest::keyClick(w->detailEdit(), Qt::Key_Return);
    QTest::keyClick(w->priceEdit(), Qt::Key_Return);
    QTest::keyClick(w->lineDiscountEdit(), Qt::Key_Return);
    QTest::keyClick(w->lineOkButton(), Qt::Key_Return);
    QTest::keyClick(w->saveButton(), Qt::Key_Space);
    ASSERT_FALSE(w->entry().editing()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->numberEdit()->text(), QStringLiteral("VATS2000001"));

    QTest::keyClick(w->printButton(0), Qt::Key_Space);
    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr) << "VIEW1 0 previews";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("invoice.pdf"));
    ASSERT_TRUE(preview->saveAsPdf(pdf));
    preview->close();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // 3 x 33.3333 = 99.9999: the page shows it to the satang.
    for (const char* expected :
         {"VATS-2-000001", "15/01/2567", "8850004", "100.00", "7.00", "107.00"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                     << printed.toStdString();
}

} // namespace
