#pragma once

#include "shopcore/foundation/databasetools.h"

#include <QWidget>
#include <memory>

class BackupButtons;
class OldTablesImport;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The database tools window: "&Pack" and "&Reindex" over every table of the store, with a
// progress bar and the name of the table being worked on, the backup buttons and the import of
// the old shop's tables.
class DatabaseToolsWindow : public QWidget {
public:
    DatabaseToolsWindow(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);
    ~DatabaseToolsWindow() override;

    DatabaseTools& tools() { return m_tools; }
    QComboBox* tableList() const { return m_tableList; }
    QLabel* tableLine() const { return m_tableLine; }
    QProgressBar* progressBar() const { return m_progress; }
    QPushButton* packButton() const { return m_pack; }
    QPushButton* reindexButton() const { return m_reindex; }
    QPushButton* quitButton() const { return m_quit; }
    BackupButtons* backupButtons() const { return m_backup; }
    OldTablesImport* oldTablesImport() const { return m_oldTables; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void run(bool (DatabaseTools::*work)());
    void fillTables();

    DatabaseTools m_tools;
    bool m_activated = false;
    QComboBox* m_tableList;
    QLabel* m_tableLine;
    QProgressBar* m_progress;
    QPushButton* m_pack;
    QPushButton* m_reindex;
    QPushButton* m_quit;
    BackupButtons* m_backup;
    OldTablesImport* m_oldTables;
};
