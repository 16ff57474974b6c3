/*
 * Drives the database tools window and the cut-data window through their buttons and keys over a
 * TestDatabase seeded with invoices. Each test then checks the texts the ScriptedPrompter
 * collected, the widget states and the row counts left in the database. Folder and file choosers
 * are replaced by lambdas, so no dialog opens, and prompter.no() or yes() queue the answer to the
 * next question. The first test runs reindex, backup, a declined restore, an accepted restore and
 * quit; the second picks a prefix with Enter, prepares and cuts.
 */
#include "documentbuilders.h"
#include "screenkeys.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/backuptext.h"
#include "shopcore/foundation/maintenancetext.h"
#include "shopcore/ui/backupbuttons.h"
#include "shopcore/ui/cutdatawindow.h"
#include "shopcore/ui/databasetoolswindow.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DatabaseToolsWindowGui, ReindexesWithTheKeyboardAndBacksUpAndRestores) {
    TestDatabase t;
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("690110001"));
    // A header whose number is only spaces. It is the one blank row the reindex reports removing,
    // so the sale count below reads 1 and the others read 0.
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("   "));
    ScriptedPrompter prompter;
    DatabaseToolsWindow w(t.alias(), prompter);
    w.show();
    EXPECT_EQ(w.windowTitle(), MaintenanceText::ToolsTitle);
    EXPECT_EQ(w.packButton()->text(), QStringLiteral("&Pack"));
    EXPECT_EQ(w.reindexButton()->text(), QStringLiteral("&Reindex"));
    EXPECT_EQ(w.quitButton()->text(), QStringLiteral("เ&ลิก"));
    ASSERT_GT(w.tableList()->count(), 20);
    EXPECT_EQ(w.tableList()->currentIndex(), 0);
    EXPECT_TRUE(w.tableLine()->text().isEmpty());

    press(w.reindexButton());
    // The strings must match exactly, spacing included, and the done message comes before the
    // three counts.
    EXPECT_EQ(prompter.texts(),
              (QStringList{MaintenanceText::onScreen(MaintenanceText::ReindexDone),
                           QStringLiteral("ลบรายการว่าง <ซื้อ> 0  รายการ ..."),
                           QStringLiteral("ลบรายการว่าง <ขาย> 1  รายการ ..."),
                           QStringLiteral("ลบรายการว่าง <ซ่อม>  0  รายการ ...")}));
    // Once the work ends, the progress bar is back at 0 and the window is enabled again.
    EXPECT_EQ(w.progressBar()->value(), 0);
    EXPECT_TRUE(w.tableLine()->text().isEmpty());
    EXPECT_TRUE(w.isEnabled());

    // A dated backup into the chosen folder; then a sale, and the backup brought back.
    prompter.clear();
    QTemporaryDir folder;
    // The lambda captures folder by reference, so the folder must stay alive while the buttons can
    // call it.
    w.backupButtons()->setFolderChooser([&] { return folder.path(); });
    press(w.backupButtons()->backupButton());
    const QStringList files =
        QDir(folder.path()).entryList({QStringLiteral("*.tekvo-backup")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.first().startsWith(QStringLiteral("tekvo30-")));
    EXPECT_EQ(prompter.texts(), QStringList{BackupText::Done.arg(QDir::toNativeSeparators(
                                    QDir(folder.path()).filePath(files.first())))});
    Build::header(t.db(), QStringLiteral("Invoice"), QStringLiteral("690110002"));

    prompter.clear();
    prompter.no();
    w.backupButtons()->setFileChooser([&] { return QDir(folder.path()).filePath(files.first()); });
    press(w.backupButtons()->restoreButton());
    // The backup holds one invoice, because the blank one was gone before it was made. With the
    // sale added the store has 2, and a declined restore leaves 2.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 2);
    prompter.yes();
    press(w.backupButtons()->restoreButton());
    // Three prompts since the clear: the declined question, the accepted one, and the final
    // restored message.
    ASSERT_EQ(prompter.asked().size(), 3);
    EXPECT_EQ(prompter.asked()[1].kind, QStringLiteral("yesno"));
    EXPECT_EQ(prompter.last(), BackupText::Restored);
    // After the restore the count is back to the 1 invoice in the backup.
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
    EXPECT_GT(w.tableList()->count(), 20);

    press(w.quitButton());
    EXPECT_FALSE(w.isVisible());
}

TEST(CutDataWindowGui, ChoosesAPrefixWithEnterPreparesAndCuts) {
    TestDatabase t;
    for (const QString& no :
         {QStringLiteral("690110001"), QStringLiteral("690120001"), QStringLiteral("690220001")}) {
        Build::header(t.db(), QStringLiteral("Invoice"), no);
        Build::line(t.db(), QStringLiteral("Invoice1"), no, QStringLiteral("P1"), 1, 1);
    }
    ScriptedPrompter prompter;
    CutDataWindow w(t.alias(), prompter);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("การตัดข้อมูลออก "));
    EXPECT_FALSE(w.helpPanel()->isVisible());
    EXPECT_FALSE(w.prepareButton()->isEnabled());
    EXPECT_FALSE(w.cutButton()->isEnabled());
    ASSERT_EQ(w.prefixGrid()->rowCount(), 2);

    w.prefixGrid()->setFocus();
    w.prefixGrid()->setCurrentCell(0, 0);
    // Enter on the first cell chooses its prefix; only then is Prepare enabled.
    QTest::keyClick(w.prefixGrid(), Qt::Key_Return);
    EXPECT_EQ(w.chosenPrefix()->text(), QStringLiteral("6901"));
    EXPECT_TRUE(w.prepareButton()->isEnabled());
    EXPECT_FALSE(w.cutButton()->isEnabled());

    press(w.prepareButton());
    EXPECT_TRUE(w.cutButton()->isEnabled());
    // Prepare lists the two 6901 invoices, one line each, and only then enables Cut.
    EXPECT_EQ(w.lineGrid()->rowCount(), 2);
    EXPECT_EQ(w.headerGrid()->rowCount(), 2);

    press(w.cutButton());
    EXPECT_EQ(prompter.texts(), QStringList{MaintenanceText::onScreen(MaintenanceText::CutDone)});
    EXPECT_EQ(Build::count(t.db(), QStringLiteral("invoice")), 1);
    // Cutting removes both 6901 invoices, which leaves 6902 as the only prefix, and disables Cut
    // again.
    EXPECT_EQ(w.prefixGrid()->rowCount(), 1);
    EXPECT_EQ(w.lineGrid()->rowCount(), 0);
    EXPECT_FALSE(w.cutButton()->isEnabled());

    press(w.helpButton());
    EXPECT_TRUE(w.helpPanel()->isVisible());
}

} // namespace
