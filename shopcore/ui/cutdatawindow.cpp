/*
 * Lays out the cut-data window around a CutData flow: a grid of prefixes, the chosen prefix, grids
 * of line and header numbers, prepare and cut buttons, a help panel and backup buttons. User
 * actions go to the flow (choose, prepare, cut). The flow's changed signal runs refresh, which
 * rebuilds every grid and both button states from the flow. The flow is opened on the first show
 * and again after a successful restore.
 */
#include "cutdatawindow.h"
#include "backupbuttons.h"

#include "shopcore/foundation/maintenancetext.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds a read-only one-column grid with whole-row single selection, so the current row always
// stands for exactly one value.
QTableWidget* grid(const QString& caption) {
    auto* g = new QTableWidget(0, 1);
    g->setHorizontalHeaderLabels({caption});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setDefaultSectionSize(22);
    return g;
}

// Replaces the grid's rows with one item per value; an empty list leaves zero rows.
void fill(QTableWidget* g, const QStringList& values) {
    g->setRowCount(int(values.size()));
    for (int i = 0; i < values.size(); ++i)
        g->setItem(i, 0, new QTableWidgetItem(values[i]));
}

} // namespace

CutDataWindow::CutDataWindow(const AliasEntry& alias, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_flow(alias, prompter) {
    using namespace MaintenanceText;
    setWindowTitle(CutTitle);
    m_prefixes = grid(PrefixColumn);
    m_chosen = new QLineEdit;
    m_chosen->setReadOnly(true);
    m_chosen->setMaxLength(4);
    m_lines = grid(NumberColumn);
    m_headers = grid(NumberColumn);
    m_prepare = new QPushButton(Prepare);
    m_cut = new QPushButton(ReallyCut);
    m_quit = new QPushButton(CutQuit);
    m_help = new QPushButton(HowTo);
    m_backup = new BackupButtons(alias, prompter);

    m_helpPanel = new QFrame;
    m_helpPanel->setFrameShape(QFrame::StyledPanel);
    auto* helpLayout = new QVBoxLayout(m_helpPanel);
    auto* helpText = new QLabel(HelpText);
    helpText->setWordWrap(true);
    auto* helpClose = new QPushButton(HelpClose);
    helpLayout->addWidget(helpText);
    helpLayout->addWidget(helpClose, 0, Qt::AlignRight);

    auto* warning = new QLabel(CutWarning);
    warning->setStyleSheet(QStringLiteral("color: red;"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(warning, 0, 0, 1, 3);
    layout->addWidget(new QLabel(CutStep1), 1, 0);
    layout->addWidget(new QLabel(CutStep2), 1, 1);
    layout->addWidget(new QLabel(CutStep3), 1, 2);
    layout->addWidget(m_prefixes, 2, 0, 3, 1);
    layout->addWidget(new QLabel(ChosenPrefix), 2, 1);
    layout->addWidget(m_chosen, 3, 1);
    layout->addWidget(m_prepare, 4, 1);
    layout->addWidget(m_cut, 4, 2);
    layout->addWidget(m_lines, 5, 1);
    layout->addWidget(m_headers, 5, 2);
    layout->addWidget(m_helpPanel, 6, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_help);
    buttons->addWidget(m_backup, 1);
    buttons->addWidget(m_quit);
    layout->addLayout(buttons, 7, 0, 1, 3);
    resize(620, 520);

    // Enter in the prefix grid goes to eventFilter, which chooses the current prefix and consumes
    // the key.
    m_prefixes->installEventFilter(this);
    connect(m_prefixes, &QTableWidget::cellClicked, this, [this] { chooseCurrent(); });
    connect(m_prefixes, &QTableWidget::cellDoubleClicked, this, [this] { chooseCurrent(); });
    connect(m_prepare, &QPushButton::clicked, &m_flow, &CutData::prepare);
    // The window is disabled for the cut so nothing else can be started while CutData::cut runs on
    // this thread; it is enabled again when the call returns.
    connect(m_cut, &QPushButton::clicked, this, [this] {
        setEnabled(false);
        m_flow.cut();
        setEnabled(true);
    });
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_help, &QPushButton::clicked, m_helpPanel, &QWidget::show);
    connect(helpClose, &QPushButton::clicked, m_helpPanel, &QWidget::hide);
    connect(&m_flow, &CutData::changed, this, &CutDataWindow::refresh);
    // A restore changes the data under the flow, so the flow is opened again rather than kept with
    // its old lists.
    connect(m_backup, &BackupButtons::restored, this, [this] { m_flow.open(); });
    m_helpPanel->hide();
    // Sets the grids and button states once from the flow before the window is first shown.
    refresh();
}

void CutDataWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show opens the flow; showing the window again keeps the current choice and
    // grids.
    if (m_activated)
        return;
    m_activated = true;
    m_helpPanel->hide();
    m_flow.open();
}

bool CutDataWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_prefixes && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            // Returning true consumes Enter so the grid itself never handles it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CutDataWindow::chooseCurrent() {
    // currentRow is -1 when there are no rows or no current cell; item then gives null and nothing
    // is chosen.
    const QTableWidgetItem* item = m_prefixes->item(m_prefixes->currentRow(), 0);
    if (item)
        m_flow.choose(item->text());
}

void CutDataWindow::refresh() {
    const QString current = m_flow.chosenPrefix();
    // The current row is saved before the prefix grid is rebuilt and put back only if it still
    // exists. For example, row 3 is restored when at least 4 prefixes remain; with 3 or fewer,
    // nothing is set current.
    const int row = m_prefixes->currentRow();
    fill(m_prefixes, m_flow.prefixes());
    if (row >= 0 && row < m_prefixes->rowCount())
        m_prefixes->setCurrentCell(row, 0);
    m_chosen->setText(current);
    fill(m_lines, m_flow.lineNumbers());
    fill(m_headers, m_flow.headerNumbers());
    // Button states are taken from the flow each time, so the window keeps no rule of its own
    // about when prepare or cut is allowed.
    m_prepare->setEnabled(m_flow.prepareEnabled());
    m_cut->setEnabled(m_flow.cutEnabled());
}
