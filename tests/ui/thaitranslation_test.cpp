// Qt's own dialogs speak Thai once the program has installed its translation.
#include "shopcore/ui/thaitranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Every text of a dialog a user reads that is still English: a word of two Latin letters or
// more other than a unit or a file type. The paper sizes keep their standard names (A4, Letter).
QStringList englishIn(QWidget& dialog) {
    // Matches runs of two or more ASCII letters; a lone letter is never counted.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // Matched as whole words and by case, so In or Pdf would still count.
    static const QStringList allowed = {QStringLiteral("PDF"), QStringLiteral("mm"),
                                        QStringLiteral("in"),  QStringLiteral("pt"),
                                        QStringLiteral("DD"),  QStringLiteral("CC")};
    QStringList texts{dialog.windowTitle()};
    // findChildren searches all descendants. Each widget adds texts only for the first type it
    // matches in this chain.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        else if (auto* box = qobject_cast<QComboBox*>(w);
                 box && box->objectName() != QLatin1String("pageSizeCombo") &&
                 box->objectName() != QLatin1String("printers"))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
    }
    QStringList english;
    for (const QString& text : texts) {
        // Mnemonic ampersands are removed first, so a caption such as Pr&int is read as one word.
        auto words = word.globalMatch(QString(text).remove(QLatin1Char('&')));
        while (words.hasNext())
            if (const QString w = words.next().captured(); !allowed.contains(w))
                english << text;
    }
    english.removeDuplicates();
    return english;
}

} // namespace

TEST(ThaiTranslation, MessageBoxButtonsReadThai) {
    // Installed in each test, so either test still has the translation when run alone.
    InstallThaiTranslation(*QCoreApplication::instance());
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("ใช่"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("ไม่ใช่"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("ยกเลิก"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("ตกลง"));
}

TEST(ThaiTranslation, PrintDialogAndPageSetupReadThai) {
    InstallThaiTranslation(*QCoreApplication::instance());
    QPrinter printer;
    QPrintDialog print(&printer);
    // These options turn on the optional parts of the dialog so that their texts are checked too.
    print.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                     QAbstractPrintDialog::PrintCollateCopies |
                     QAbstractPrintDialog::PrintShowPageSize |
                     QAbstractPrintDialog::PrintCurrentPage);
    print.show();
    // Lets pending events run before the texts are read.
    QApplication::processEvents();
    // The machine's own printers keep their names; the file printer is the program's words.
    auto* printers = print.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    // The file printer is found by its translated name; a negative index means it is absent, and
    // the test stops.
    const int toFile = printers->findText(QStringLiteral("พิมพ์ลงแฟ้ม (PDF)"));
    ASSERT_GE(toFile, 0);
    printers->setCurrentIndex(toFile);
    QApplication::processEvents();
    // On failure, the English texts are printed joined by a bar.
    EXPECT_EQ(englishIn(print), QStringList())
        << englishIn(print).join(QLatin1String(" | ")).toStdString();
    print.hide();
    QPageSetupDialog setup(&printer);
    setup.show();
    QApplication::processEvents();
    EXPECT_EQ(englishIn(setup), QStringList())
        << englishIn(setup).join(QLatin1String(" | ")).toStdString();
}
