// A sale from the first key to its slip in a PDF file, on the real screen and printing.
#include "posfixture.h"
#include "screenkeys.h"
#include "tillsale.h"

#include "shopcore/documents/screens/posslipprinting.h"
#include "shopcore/documents/screens/tpos2.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs a whole sale through the real screen and its default slip printing, then reads the slip
// back as text from the PDF the preview saves.
TEST(PosEndToEnd, ASaleRungUpOnTheScreenPrintsItsSlipToPdf) {
    TestDatabase t;
    PosShop::seed(t.db());
    // Setting LINE5 to 3 selects the slip layout that prints the sale's lines.
    PosShop::setting(t.db(), "LINE5", QStringLiteral("3")); // the slip with its lines
    ProgramState program;
    program.loginName = QStringLiteral("cashier1");
    ScriptedPrompter prompter;
    // No slip printer is set on the sale, so finishing it goes through the screen's own printing.
    Tpos2 w(std::make_unique<PosSale>(t.alias(), 1, program, prompter));
    // Stops here when the shared ring-up helper already failed.
    ringUpTwoProductsPaidWithOneHundred(w, prompter);
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClick(w.thankYouButton(), Qt::Key_Space);
    // The save question, then the print question, both answered by the scripted default.
    EXPECT_EQ(prompter.texts(), (QStringList{PosText::SaveQuestion, PosText::PrintQuestion}));

    ReportPreview* preview = openPreview();
    ASSERT_NE(preview, nullptr) << "print mode 0 previews the slip";
    EXPECT_EQ(preview->report().pages.size(), 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("slip.pdf"));
    ASSERT_TRUE(preview->saveAsPdf(pdf));
    preview->close();

    QProcess text;
    // Requires pdftotext on the path; -layout keeps columns apart and "-" writes the text to
    // standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The number prints with dashes as SALE-1-000001. The amounts are the two lines, their 55.50
    // total, the 100.00 paid and the 44.50 change.
    for (const char* expected :
         {"SALE-1-000001", "15/01/2567", "10.00", "45.50", "55.50", "100.00", "44.50"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                     << printed.toStdString();
    for (const QString& thai : {QStringLiteral("รับมา"), QStringLiteral("เงินทอน")})
        EXPECT_TRUE(printed.contains(thai)) << thai.toStdString();
}

} // namespace
