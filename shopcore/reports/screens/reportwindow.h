#pragma once

#include "shopcore/foundation/alias.h"
#include "shopcore/reports/screens/reportwindowconfig.h"

#include <QWidget>
#include <memory>

class Connection;
class Prompter;
class QAbstractButton;
class QButtonGroup;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTableView;
class ReportRowsModel;

// The one report window: period pickers, choices, a grid (in tabs when configured), totals,
// a chart, and the process, print and close buttons, all from its configuration. A run
// computes through the report's rules on the window's own connection; a run that takes
// longer than a moment shows its progress with a cancel button, and a cancelled or failed
// run leaves the window as it was. The prompter must outlive the window.
class ReportWindow : public QWidget {
public:
    ReportWindow(ReportWindowConfig config, const AliasEntry& alias, Prompter& prompter,
                 QWidget* parent = nullptr);
    ~ReportWindow() override;

    const ReportWindowConfig& config() const { return m_config; }
    // The period and choices as they stand.
    ReportParameters parameters() const;
    bool isProcessed() const { return m_processed; }
    const ReportResult& result() const { return m_result; }

    // "ประมวลผล": marks the window processed and runs; false when the run failed or was
    // cancelled.
    bool process();
    // The print button: previews the printed report of the tab shown.
    void print();

    QPushButton* processButton() const { return m_process; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* closeButton() const { return m_close; }
    QLineEdit* fromEdit() const { return m_from; }
    QLineEdit* toEdit() const { return m_to; }
    QComboBox* monthBox() const { return m_month; }
    QComboBox* yearBox() const { return m_year; }
    QTabWidget* tabs() const { return m_tabs; }
    QTableView* grid(int tab = 0) const;
    QLabel* totalLabel(const QString& total) const;
    QAbstractButton* choiceButton(const QString& choice, int option) const;
    QChartView* chartView() const { return m_chartView; }
    QComboBox* namePicker() const { return m_picker; }
    QLabel* fromLabel() const { return m_fromLabel; }
    QLabel* filterLabel() const { return m_filterLabel; }
    QLineEdit* filterValue() const { return m_filterValue; }
    QPushButton* morePrintButton(int index) const { return m_morePrints.value(index); }
    // The picked bounds: their entries and buttons, and whether the grid shows the pick list.
    QLineEdit* startEdit() const { return m_start; }
    QLineEdit* endEdit() const { return m_end; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* endButton() const { return m_endButton; }
    QPushButton* showPickButton() const { return m_showPick; }
    QPushButton* showSelectedButton() const { return m_showSelected; }
    bool showsPickList() const { return m_showingPick; }
    // The condition in force, when the cell filter's choice is on.
    const RowFilter& filter() const { return m_filter; }
    // All the rows of the last run; result() holds the rows shown.
    const ReportResult& fullResult() const { return m_full; }
    // A cell of the grid clicked: the cell filter's condition, or the row's message.
    void cellClicked(int tab, const QModelIndex& index);
    // How long a run computes before its progress shows, in ms.
    void setProgressDelay(int ms) { m_progressDelay = ms; }

    // The window became the active one: the configured choices go back.
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildPeriod();
    void fromEntered();
    void periodChanged();
    void choiceChanged(const ReportChoice& choice);
    void setChoice(const QString& name, int option);
    void refreshPicker();
    void rowClicked(int tab, const QModelIndex& index);
    bool run(bool processing = false);
    void showResult(const ReportResult& result);
    void showRows();
    bool filtering() const;
    void filterChoiceChanged();
    void refreshPrints();
    QWidget* buildBounds();
    void loadPickList();
    void showPickList(bool pick);
    void takePicked(QLineEdit* into);
    void showTotals();
    void showChart();
    void refreshTitle(const QString& suffix = {});

    ReportWindowConfig m_config;
    AliasEntry m_alias;
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_connection;
    ReportResult m_full;
    ReportResult m_result;
    RowFilter m_filter;
    bool m_processed = false;
    bool m_running = false;
    int m_progressDelay = 400;

    QLineEdit* m_from = nullptr;
    QLabel* m_fromLabel = nullptr;
    QWidget* m_pickerBox = nullptr;
    QComboBox* m_picker = nullptr;
    QLineEdit* m_to = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_year = nullptr;
    QList<QButtonGroup*> m_choiceGroups;
    QTabWidget* m_tabs = nullptr;
    QList<QTableView*> m_grids;
    QList<ReportRowsModel*> m_models;
    QList<QLabel*> m_totals;
    QChartView* m_chartView = nullptr;
    QPushButton* m_process = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
    QList<QPushButton*> m_morePrints;
    QLabel* m_filterLabel = nullptr;
    QLineEdit* m_filterValue = nullptr;
    ReportResult m_pick;
    bool m_showingPick = false;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_endButton = nullptr;
    QPushButton* m_showPick = nullptr;
    QPushButton* m_showSelected = nullptr;
};
