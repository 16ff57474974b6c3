/*
 * A one-row widget of a button, a table label and a progress bar that runs the import of the old
 * program's data. A click asks m_chooseFolder for a folder, chooses where backups go from the
 * alias, disables the whole top-level window while ImportFlow works, and on success shows the
 * flow's report and emits imported(). While the import runs, the flow's tableShown and
 * progressMoved signals update the label and the bar. The report dialog is built once and reused,
 * with its text replaced on each import.
 */
#include "oldtablesimport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

OldTablesImport::OldTablesImport(const AliasEntry& alias, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_alias(alias), m_flow(alias, prompter) {
    m_import = new QPushButton(QStringLiteral("นำเข้าข้อมูลจากโปรแกรมเดิม"));
    m_import->setObjectName(QStringLiteral("importOldTables"));
    m_table = new QLabel;
    m_progress = new QProgressBar;
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_import);
    layout->addWidget(m_table);
    layout->addWidget(m_progress, 1);

    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // The default chooser opens a folder dialog starting in the home folder; setFolderChooser
    // replaces it.
    m_chooseFolder = [this, home] {
        return QFileDialog::getExistingDirectory(
            this, QStringLiteral("เลือกโฟลเดอร์ข้อมูลของโปรแกรมเดิม (แฟ้ม .DB)"), home);
    };
    connect(m_import, &QPushButton::clicked, this, &OldTablesImport::importFolder);
    connect(&m_flow, &ImportFlow::tableShown, m_table, &QLabel::setText);
    connect(&m_flow, &ImportFlow::progressMoved, this, [this](int percent) {
        m_progress->setValue(percent);
        // The work runs on this thread: let the bar be drawn, but take no clicks meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void OldTablesImport::importFolder() {
    const QString folder = m_chooseFolder();
    // An empty path means the folder dialog was cancelled, so nothing is imported.
    if (folder.isEmpty())
        return;
    // The backup of a store being replaced goes beside an SQLite store, else into the home
    // folder.
    const QString backups = m_alias.driver == AliasEntry::Driver::Sqlite
                                ? m_alias.folder
                                : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    QWidget* window = this->window();
    // Disabling the window, together with processEvents excluding user input, keeps a second click
    // from starting another import during this one.
    window->setEnabled(false);
    const bool done = m_flow.importFrom(folder, backups);
    // The window is re-enabled before the result is checked, so a failed import still leaves it
    // usable.
    window->setEnabled(true);
    // A failed or abandoned import shows no report and emits nothing.
    if (!done)
        return;
    showReport(m_flow.report());
    emit imported();
}

void OldTablesImport::showReport(const QString& text) {
    // Built on the first report as a child of this widget; reportWindow() returns nullptr until
    // then.
    if (!m_reportWindow) {
        m_reportWindow = new QDialog(this);
        m_reportWindow->setWindowTitle(QStringLiteral("รายงานการนำเข้าข้อมูลจากโปรแกรมเดิม"));
        m_reportText = new QPlainTextEdit;
        m_reportText->setReadOnly(true);
        m_reportText->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
        // close only hides the dialog, so later imports reuse it.
        connect(close, &QDialogButtonBox::rejected, m_reportWindow, &QDialog::close);
        auto* layout = new QVBoxLayout(m_reportWindow);
        layout->addWidget(m_reportText);
        layout->addWidget(close);
        m_reportWindow->resize(760, 480);
    }
    m_reportText->setPlainText(text);
    // raise brings a report that is already open to the front with its new text.
    m_reportWindow->show();
    m_reportWindow->raise();
}
