#include "documentbuilders.h"
#include "paradoxfixture.h"
#include "scriptedprompter.h"
#include "shopcore/ui/databasetoolswindow.h"
#include "shopcore/ui/oldtablesimport.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <paradox.h>

namespace {

void press(QPushButton* button) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

void writeOldShop(const QString& folder) {
    ParadoxFixture t(QDir(folder).filePath(QStringLiteral("CUSTOMER.DB")),
                     {{"CUST_NO", pxfAlpha, 5}, {"CUST_NAME", pxfAlpha, 100}});
    t.add({QByteArray("C0001"), cp874(QStringLiteral("ร้านเจริญผล"))});
    t.add({QByteArray("C0002"), cp874(QStringLiteral("คุณสมศรี"))});
    t.close();
}

TEST(OldTablesImportGui, ImportsTheChosenFolderAndShowsTheReport) {
    TestDatabase t;
    QTemporaryDir old;
    writeOldShop(old.path());
    ScriptedPrompter prompter;
    DatabaseToolsWindow w(t.alias(), prompter);
    w.show();
    OldTablesImport* import = w.oldTablesImport();
    EXPECT_EQ(import->importButton()->text(), QStringLiteral("นำเข้าข้อมูลจากโปรแกรมเดิม"));

    // Cancelling the folder dialog does nothing.
    import->setFolderChooser([] { return QString();
});
press(import->importButton());
EXPECT_FALSE(import->reportWindow());
EXPECT_TRUE(prompter.asked().isEmpty());

    import->setFolderChooser([&] { return old.path();
    } // namespace
);
press(import->importButton());
EXPECT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
EXPECT_EQ(Build::count(t.db(), QStringLiteral("customer")), 2);
EXPECT_EQ(import->progressBar()->value(), 100);
EXPECT_TRUE(import->tableLine()->text().isEmpty());
ASSERT_TRUE(import->reportWindow());
EXPECT_TRUE(import->reportWindow()->isVisible());
EXPECT_TRUE(import->reportText()->toPlainText().contains(
    QStringLiteral("Customer (CUSTOMER.DB รุ่น 7.0): อ่าน 2 บันทึก 2 ข้าม 0")))
    << import->reportText()->toPlainText().toStdString();
EXPECT_TRUE(w.isEnabled());
}

TEST(OldTablesImportGui, AsksBeforeReplacingDocumentsAndTellsWhatIsWrong) {
    TestDatabase t;
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("690110001"));
    QTemporaryDir old;
    writeOldShop(old.path());
    ScriptedPrompter prompter;
    DatabaseToolsWindow w(t.alias(), prompter);
    w.show();
    OldTablesImport* import = w.oldTablesImport();
    import->setFolderChooser([&] { return old.path();
});

prompter.no();
press(import->importButton());
ASSERT_EQ(prompter.asked().size(), 1);
EXPECT_EQ(prompter.asked()[0].kind, QStringLiteral("yesno"));
EXPECT_TRUE(prompter.last().contains(QStringLiteral("มีเอกสารอยู่แล้ว 1 ระเบียน")));
EXPECT_EQ(Build::count(t.db(), QStringLiteral("customer")), 0);
EXPECT_FALSE(import->reportWindow());

// A damaged table: its message, nothing written.
prompter.clear();
QFile db(QDir(old.path()).filePath(QStringLiteral("CUSTOMER.DB")));
db.open(QIODevice::ReadWrite);
db.resize(db.size() - 100);
db.close();
prompter.yes();
press(import->importButton());
EXPECT_TRUE(prompter.last().contains(QStringLiteral("CUSTOMER.DB")))
    << prompter.last().toStdString();
EXPECT_TRUE(prompter.last().contains(QStringLiteral("ไม่ได้นำเข้าข้อมูลใด ๆ")));
EXPECT_EQ(Build::count(t.db(), QStringLiteral("customer")), 0);
EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
EXPECT_EQ(import->progressBar()->value(), 0);
EXPECT_TRUE(w.isEnabled());
}

} // namespace
