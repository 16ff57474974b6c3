// The report window's cell filter and its further print buttons.
#include "reportwindow.h"

#include "reportrowsmodel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

bool ReportWindow::filtering() const {
    return m_config.cellFilter &&
           parameters().choice(m_config.cellFilter->choice) == m_config.cellFilter->onOption;
}

void ReportWindow::filterChoiceChanged() {
    const ReportCellFilter& f = *m_config.cellFilter;
    if (filtering()) {
        const QString text = m_filterValue->text();
        // Turning the filter on with no condition puts the choice back to off.
        if (text.isEmpty()) {
            setChoice(f.choice, f.offOption);
        } else if (!m_filter.isSet() || text != m_filter.text()) {
            // A condition typed in: read as the field's values are.
            const QString field = m_filter.isSet() ? m_filter.field : f.afterProcessField;
            // The first computed row gives the field's value type, so typed text compares as that
            // type. With no rows the text is read as a string.
            const QVariant sample =
                m_full.rows.isEmpty() ? QVariant(QString()) : m_full.rows.first().value(field);
            m_filter =
                RowFilter::fromText(field, f.label ? f.label(field) : QString(), text, sample);
        }
    }
    // Runs in every case: off shows every row, and on shows the rows matching the condition.
    showRows();
}

void ReportWindow::cellClicked(int tab, const QModelIndex& index) {
    if (!index.isValid())
        return;
    // While the pick list shows, a click copies into the end entry only in prefix mode. With a
    // start and end, only the buttons copy.
    if (m_config.pickBounds && m_showingPick) {
        // A name or a province picked is the prefix to search for.
        if (const auto& start = m_config.pickBounds->hasStart; start && !start(parameters()))
            takePicked(m_end);
        return;
    }
    // Sets a filter only once processed. The column's configured field names the condition; a
    // column beyond the configured ones gives an empty field.
    if (m_config.cellFilter && m_processed) {
        const ReportCellFilter& f = *m_config.cellFilter;
        const QString field = m_config.columns.value(index.column()).field;
        const QVariantMap row = m_models[tab]->row(index.row());
        m_filter = RowFilter{field, row.value(field), f.label ? f.label(field) : QString()};
        m_filterLabel->setText(m_filter.label);
        m_filterValue->setText(m_filter.text());
        setChoice(f.choice, f.onOption);
        showRows();
        return;
    }
    rowClicked(tab, index);
}

void ReportWindow::refreshPrints() {
    const ReportParameters p = parameters();
    const bool filtered = filtering();
    for (int i = 0; i < m_morePrints.size(); ++i) {
        const auto& enabled = m_config.morePrints[i].enabled;
        // Without an enabled function, a button is enabled exactly when the window has been
        // processed.
        m_morePrints[i]->setEnabled(enabled ? enabled(p, filtered) : m_processed);
    }
}
