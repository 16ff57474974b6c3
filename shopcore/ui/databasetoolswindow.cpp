/*
 * Builds the database tools window around a DatabaseTools object: a list of tables, a label naming
 * the table being worked on, a progress bar, pack and reindex buttons, backup buttons and the
 * old-tables import. Pack and reindex both go through run, which disables the window for the
 * length of the call. The table list is filled on the first show and again after a restore or an
 * import, since both can change what the store holds.
 */
#include "databasetoolswindow.h"
#include "backupbuttons.h"
#include "oldtablesimport.h"

#include "shopcore/foundation/maintenancetext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

DatabaseToolsWindow::DatabaseToolsWindow(const AliasEntry& alias, Prompter& prompter,
                                         QWidget* parent)
    : QWidget(parent), m_tools(alias, prompter) {
    using namespace MaintenanceText;
    setWindowTitle(ToolsTitle);
    m_tableList = new QComboBox;
    m_tableLine = new QLabel;
    m_progress = new QProgressBar;
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_pack = new QPushButton(Pack);
    m_reindex = new QPushButton(Reindex);
    m_quit = new QPushButton(Quit);
    m_backup = new BackupButtons(alias, prompter);
    m_oldTables = new OldTablesImport(alias, prompter);

    auto* layout = new QVBoxLayout(this);
    for (const QString& text : {ToolsLabel1, ToolsLabel2, ToolsLabel3, ToolsLabel4, ToolsLabel5})
        layout->addWidget(new QLabel(text));
    layout->addWidget(m_tableList);
    layout->addWidget(m_tableLine);
    layout->addWidget(m_progress);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pack);
    buttons->addWidget(m_reindex);
    buttons->addStretch();
    buttons->addWidget(m_quit);
    layout->addLayout(buttons);
    layout->addWidget(m_backup);
    layout->addWidget(m_oldTables);

    // Both buttons pass a member function pointer to run, so the disable and enable around the
    // work is written once.
    connect(m_pack, &QPushButton::clicked, this, [this] { run(&DatabaseTools::pack); });
    connect(m_reindex, &QPushButton::clicked, this, [this] { run(&DatabaseTools::reindex); });
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    // The tools object names each table as it reaches it, and the label shows that name directly.
    connect(&m_tools, &DatabaseTools::tableShown, m_tableLine, &QLabel::setText);
    connect(&m_tools, &DatabaseTools::progressMoved, this, [this](int percent) {
        m_progress->setValue(percent);
        // The work runs on this thread: let the bar be drawn, but take no clicks meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    connect(m_backup, &BackupButtons::restored, this, &DatabaseToolsWindow::fillTables);
    connect(m_oldTables, &OldTablesImport::imported, this, &DatabaseToolsWindow::fillTables);
}

DatabaseToolsWindow::~DatabaseToolsWindow() = default;

void DatabaseToolsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows leave the list as it is; only the first show opens the store.
    if (m_activated)
        return;
    m_activated = true;
    fillTables();
}

void DatabaseToolsWindow::fillTables() {
    m_tableList->clear();
    // When open fails the list stays empty, the index becomes -1 and no table is shown as current.
    if (m_tools.open())
        m_tableList->addItems(m_tools.tables());
    m_tableList->setCurrentIndex(m_tableList->count() > 0 ? 0 : -1);
    // The label is cleared so no table name from an earlier pack or reindex stays shown over the
    // new list.
    m_tableLine->clear();
}

void DatabaseToolsWindow::run(bool (DatabaseTools::*work)()) {
    // With the window disabled, nothing can be clicked while the work runs on this thread;
    // progressMoved lets the bar repaint meanwhile.
    setEnabled(false);
    (m_tools.*work)();
    setEnabled(true);
}
