/*
 * Shows backup and restore buttons with a progress bar over a BackupFlow. A click asks a chooser
 * for a folder or a file; by default the chooser is a file dialog opening in the user's home
 * folder, and an empty answer from a cancelled dialog does nothing. While the flow runs, the whole
 * top-level window is disabled and the flow's progress drives the bar. A restore that succeeds
 * emits restored so the owning window can reload.
 */
#include "backupbuttons.h"

#include "shopcore/foundation/backuptext.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

BackupButtons::BackupButtons(const AliasEntry& alias, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_flow(alias, prompter) {
    m_backup = new QPushButton(BackupText::BackupButton);
    m_restore = new QPushButton(BackupText::RestoreButton);
    m_progress = new QProgressBar;
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_backup);
    layout->addWidget(m_restore);
    layout->addWidget(m_progress, 1);

    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // The home folder is read once here and captured by value, so both dialogs always start from
    // the same place.
    m_chooseFolder = [this, home] {
        return QFileDialog::getExistingDirectory(this, BackupText::ChooseFolder, home);
    };
    m_chooseFile = [this, home] {
        return QFileDialog::getOpenFileName(this, BackupText::ChooseFile, home,
                                            BackupText::FileFilter);
    };
    connect(m_backup, &QPushButton::clicked, this, &BackupButtons::backup);
    connect(m_restore, &QPushButton::clicked, this, &BackupButtons::restore);
    connect(&m_flow, &BackupFlow::progressMoved, this, [this](int percent) {
        m_progress->setValue(percent);
        // The work runs on this thread: let the bar be drawn, but take no clicks meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void BackupButtons::backup() {
    const QString folder = m_chooseFolder();
    if (folder.isEmpty())
        return;
    QWidget* window = this->window();
    // Disabling the top-level window, not just these buttons, keeps every other control there from
    // being used while the flow runs on this thread.
    window->setEnabled(false);
    m_flow.backupInto(folder);
    window->setEnabled(true);
}

void BackupButtons::restore() {
    const QString file = m_chooseFile();
    if (file.isEmpty())
        return;
    QWidget* window = this->window();
    window->setEnabled(false);
    const bool done = m_flow.restoreFrom(file);
    window->setEnabled(true);
    // Only a restore that returns true emits restored; a false result leaves listeners untouched.
    if (done)
        emit restored();
}
