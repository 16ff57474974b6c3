// A tax invoice from the first key to its printed pages in a PDF file, on the real screen
// and the real printing.
#include "entryfixture.h"
#include "openpreview.h"

#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/vatrate.h"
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

// The first print button pressed on the shown document, its preview saved as a PDF and read
// back as text.
QString printedText(Tmobile& w) {
    QTest::keyClick(w.printButton(0), Qt::Key_Space);
    ReportPreview* preview = openPreview();
    if (!preview)
        return {};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("invoice.pdf"));
    const bool saved = preview->saveAsPdf(pdf);
    preview->close();
    if (!saved)
        return {};
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(10000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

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
    QTest::keyClick(w->serialEdit(), Qt::Key_Return);
    QTest::keyClick(w->detailEdit(), Qt::Key_Return);
    typeAndEnter(w->quantityEdit(), QStringLiteral("3"));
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

// A copy is the invoice that was issued: after the customer moved, the shop changed its
// particulars and a rate row was added, the reprint reads as the first print, but for the word
// that marks it a copy.
TEST(DocumentEntryEndToEnd, AReprintShowsTheInvoiceAsItWasIssued) {
    TestDatabase t;
    EntryShop::seed(t.db());
    PosShop::setting(t.db(), "LINE5", QStringLiteral("1")); // the full page
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00000")},
                           {QStringLiteral("OF_ZIP"), QStringLiteral("10110")},
                           {QStringLiteral("OF_TEL"), QStringLiteral("02-111-1111")}},
                          "test");
    const QVariantMap customer{{QStringLiteral("CUST_NO"), QStringLiteral("00001")}};
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_CARD"), QStringLiteral("1101700203450")},
                     {QStringLiteral("CUST_BRANCH"), QStringLiteral("00001")},
                     {QStringLiteral("CUST_ZIP"), QStringLiteral("10260")}},
                    customer, "test");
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
    QTest::keyClick(w->serialEdit(), Qt::Key_Return);
    QTest::keyClick(w->detailEdit(), Qt::Key_Return);
    typeAndEnter(w->quantityEdit(), QStringLiteral("3"));
    QTest::keyClick(w->priceEdit(), Qt::Key_Return);
    QTest::keyClick(w->lineDiscountEdit(), Qt::Key_Return);
    QTest::keyClick(w->lineOkButton(), Qt::Key_Return);
    QTest::keyClick(w->saveButton(), Qt::Key_Space);
    ASSERT_FALSE(w->entry().editing()) << prompter.texts().join(QLatin1Char('|')).toStdString();

    const QString first = printedText(*w);
    for (const char* expected : {"0105536092641", "1101700203450", "10110", "10260", "00001",
                                 "02-111-1111", "7.00", "107.00"})
        ASSERT_TRUE(first.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                   << first.toStdString();

    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_TAXID"), QStringLiteral("0994000165510")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00002")},
                           {QStringLiteral("OF_ZIP"), QStringLiteral("50200")},
                           {QStringLiteral("OF_TEL"), QStringLiteral("053-999-999")}},
                          "test");
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_CARD"), QStringLiteral("3101700203451")},
                     {QStringLiteral("CUST_BRANCH"), QStringLiteral("00009")},
                     {QStringLiteral("CUST_ZIP"), QStringLiteral("20150")}},
                    customer, "test");
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2000, 1, 1), 10}});

    const QString again = printedText(*w);
    const QStringList a = first.split(QLatin1Char('\n'));
    const QStringList b = again.split(QLatin1Char('\n'));
    ASSERT_EQ(a.size(), b.size()) << again.toStdString();
    QStringList differing;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            differing << a[i] + QStringLiteral(" | ") + b[i];
    // Only the original's mark ("ต้นฉบับ") becomes the copy's.
    ASSERT_EQ(differing.size(), 1) << differing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(differing.first().contains(QStringLiteral("ฉบ")))
        << differing.first().toStdString();
}

} // namespace
