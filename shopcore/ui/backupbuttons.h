#pragma once

#include "shopcore/foundation/backupflow.h"

#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;

// "สำรองข้อมูล" and "นำข้อมูลสำรองกลับ" with their progress bar, in the database tools and
// the cut-data windows. The folder and file are chosen in file dialogs; tests set choosers.
class BackupButtons : public QWidget {
    Q_OBJECT
public:
    BackupButtons(const AliasEntry& alias, Prompter& prompter, QWidget* parent = nullptr);

    using Chooser = std::function<QString()>;
    void setFolderChooser(Chooser chooser) { m_chooseFolder = std::move(chooser); }
    void setFileChooser(Chooser chooser) { m_chooseFile = std::move(chooser); }

    QPushButton* backupButton() const { return m_backup; }
    QPushButton* restoreButton() const { return m_restore; }
    QProgressBar* progressBar() const { return m_progress; }
    BackupFlow& flow() { return m_flow; }

signals:
    void restored();

private:
    void backup();
    void restore();

    BackupFlow m_flow;
    Chooser m_chooseFolder;
    Chooser m_chooseFile;
    QPushButton* m_backup;
    QPushButton* m_restore;
    QProgressBar* m_progress;
};
