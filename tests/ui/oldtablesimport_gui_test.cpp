/*
 * Tests importing the tables of an older program through the tools window. The fixture writes two
 * customers into a temporary folder, shows the window and points the importer's folder chooser at
 * that folder. One test covers a cancelled choice and a full import with its report. The other
 * covers the question asked when documents already exist, and a damaged table that leaves the
 * store unchanged.
 */
#include "documentbuilders.h"
#include "paradoxfixture.h"
#include "screenkeys.h"
#include "scriptedprompter.h"
#include "shopcore/ui/databasetoolswindow.h"
#include "shopcore/ui/oldtablesimport.h"
#include "testdatabase.h"
#include <paradox.h>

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

namespace {

// The tools window over a fresh store, its import pointed at an old shop of two customers.
class OldTablesImportGui : public ::testing::Test {
protected:
    OldTablesImportGui() {
        writeTwoCustomers(old.path());
        w.show();
        importer()->setFolderChooser([this] { return old.path(); });
    }
    OldTablesImport* importer() const { return w.oldTablesImport(); }

    TestDatabase t;
    QTemporaryDir old;
    ScriptedPrompter prompter;
    // Declared after t, old and prompter because it reads t.alias() and is given prompter. Members
    // are built in declaration order, so the constructor body finds every one of them ready.
    DatabaseToolsWindow w{t.alias(), prompter};
};

TEST_F(OldTablesImportGui, ImportsTheChosenFolderAndShowsTheReport) {
    EXPECT_EQ(importer()->importButton()->text(), QStringLiteral("นำเข้าข้อมูลจากโปรแกรมเดิม"));

    // Cancelling the folder dialog does nothing.
    importer()->setFolderChooser([] { return QString(); });
    // An empty path from the chooser means cancelled: no report window and no prompt.
    press(importer()->importButton());
    EXPECT_FALSE(importer()->reportWindow());
    EXPECT_TRUE(prompter.asked().isEmpty());

    importer()->setFolderChooser([&] { return old.path(); });
    press(importer()->importButton());
    EXPECT_TRUE(prompter.asked().isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("customer")), 2);
    // A finished import leaves the bar at 100; a failed one leaves it at 0.
    EXPECT_EQ(importer()->progressBar()->value(), 100);
    EXPECT_TRUE(importer()->tableLine()->text().isEmpty());
    ASSERT_TRUE(importer()->reportWindow());
    EXPECT_TRUE(importer()->reportWindow()->isVisible());
    // The report line gives, for the customer table, 2 read, 2 written and 0 skipped.
    EXPECT_TRUE(importer()->reportText()->toPlainText().contains(
        QStringLiteral("Customer (CUSTOMER.DB รุ่น 7.0): อ่าน 2 บันทึก 2 ข้าม 0")))
        << importer()->reportText()->toPlainText().toStdString();
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(OldTablesImportGui, AsksBeforeReplacingDocumentsAndTellsWhatIsWrong) {
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("690110001"));
    prompter.no();
    // With one invoice in the store the import asks first; answering no writes nothing and opens
    // no report.
    press(importer()->importButton());
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].kind, QStringLiteral("yesno"));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("มีเอกสารอยู่แล้ว 1 ระเบียน")));
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("customer")), 0);
    EXPECT_FALSE(importer()->reportWindow());

    // A damaged table: its message, nothing written.
    prompter.clear();
    QFile db(QDir(old.path()).filePath(QStringLiteral("CUSTOMER.DB")));
    db.open(QIODevice::ReadWrite);
    // Cutting 100 bytes off the end of the customer table damages it.
    db.resize(db.size() - 100);
    db.close();
    prompter.yes();
    press(importer()->importButton());
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("CUSTOMER.DB")))
        << prompter.last().toStdString();
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("ไม่ได้นำเข้าข้อมูลใด ๆ")));
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("customer")), 0);
    // Even after a yes, the damaged table stops the whole import: no customers are written, and
    // the existing invoice is still there.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
    EXPECT_EQ(importer()->progressBar()->value(), 0);
    EXPECT_TRUE(w.isEnabled());
}

} // namespace
