// The report window's bounds picked from a list: the start and end entries, their buttons and
// the grid switching between the pick list and the selection.
#include "reportwindow.h"

#include "reportrowsmodel.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// Returns nullptr when no pick bounds are configured. The end button copies the current pick-list
// row into the end entry and then processes, so picking the end runs the report. The start button
// only copies and does not run.
QWidget* ReportWindow::buildBounds() {
    if (!m_config.pickBounds)
        return nullptr;
    const ReportPickBounds& b = *m_config.pickBounds;
    auto* box = new QWidget(this);
    auto* form = new QGridLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    m_start = new QLineEdit(box);
    m_start->setObjectName(QStringLiteral("start"));
    m_end = new QLineEdit(box);
    m_end->setObjectName(QStringLiteral("end"));
    m_startButton = new QPushButton(b.startCaption, box);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_endButton = new QPushButton(b.endCaption, box);
    m_endButton->setObjectName(QStringLiteral("endButton"));
    form->addWidget(m_startButton, 0, 0);
    form->addWidget(m_start, 0, 1);
    form->addWidget(m_endButton, 1, 0);
    form->addWidget(m_end, 1, 1);
    connect(m_startButton, &QPushButton::clicked, this, [this] { takePicked(m_start); });
    connect(m_endButton, &QPushButton::clicked, this, [this] {
        takePicked(m_end);
        process();
    });
    // Pressing Enter in the end entry also processes, so an end typed by hand or a search prefix
    // runs without clicking a button.
    connect(m_end, &QLineEdit::returnPressed, this, &ReportWindow::process);
    return box;
}

// The mode's pick list in the grid, the entries emptied and fitted to the kind of bounds.
void ReportWindow::loadPickList() {
    const ReportPickBounds& b = *m_config.pickBounds;
    const ReportParameters p = parameters();
    // With no hasStart function the bounds always have a start. When it returns false, the end is
    // a prefix: the start entry and its button are disabled, and the end button reads as the
    // search caption.
    const bool start = !b.hasStart || b.hasStart(p);
    m_start->clear();
    m_end->clear();
    m_start->setEnabled(start);
    m_startButton->setEnabled(start);
    m_endButton->setText(start ? b.endCaption : b.searchCaption);
    // Cleared before the try, so a failed or empty computation leaves an empty pick list rather
    // than the previous mode's rows.
    m_pick = {};
    try {
        // The connection opens on first need and is kept for later runs. On a StoreError it is
        // dropped, so the next call opens a new one.
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("report"));
        if (auto rows = b.pickRules->compute(m_connection->db(), p, nullptr))
            m_pick = *rows;
    } catch (const StoreError& e) {
        m_connection.reset();
        m_prompter.information(UserMessage(e));
    }
    // The pick list is shown even after a failure, in which case it has no rows.
    showPickList(true);
    if (!start)
        m_end->setFocus();
}

void ReportWindow::showPickList(bool pick) {
    const ReportPickBounds& b = *m_config.pickBounds;
    m_showingPick = pick;
    // Only the first grid switches: the pick columns with m_pick, or the configured columns with
    // m_result.
    m_models[0]->setColumns(pick ? b.pickColumns(parameters()) : m_config.columns,
                            pick ? m_pick.rows : m_result.rows);
    m_grids[0]->resizeColumnsToContents();
    setWindowTitle(pick ? b.pickTitle : b.selectedTitle);
}

void ReportWindow::takePicked(QLineEdit* into) {
    const QModelIndex current = m_grids[0]->currentIndex();
    // Does nothing unless the pick list is showing and a row is current, so the entry keeps its
    // text.
    if (!m_showingPick || !current.isValid())
        return;
    // The copied field depends on the current parameters, so the mode choice decides which column
    // fills the entry.
    into->setText(m_models[0]
                      ->row(current.row())
                      .value(m_config.pickBounds->pickField(parameters()))
                      .toString());
}
