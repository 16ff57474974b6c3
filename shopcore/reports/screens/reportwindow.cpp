/*
 * Runs every report screen as one generic window driven by its ReportWindowConfig. build lays out
 * the optional period entries, radio choices, name picker, cell filter, grids (tabbed or single),
 * chart, totals and buttons. process applies the process resets, marks the window processed and
 * enables print, then run reads parameters(), checks the dates and computes through the configured
 * rules over a connection opened on first use. The full result is stored and narrowed by any cell
 * filter into m_result, which the grids, totals, chart and prints all read. m_processed decides
 * whether later choice, period and picker changes rerun. m_running blocks reentry while the
 * progress dialog processes events.
 */
#include "reportwindow.h"

#include "reportrowsmodel.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/ui/activation.h"
#include "shopcore/ui/entryfactory.h"
#include "shopcore/ui/windowfit.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Shows the run's progress once it has taken longer than a moment; its cancel button asks
// the rules to stop.
class DialogProgress : public ReportProgress {
public:
    // The clock starts at construction, so the delay counts from the start of the run.
    DialogProgress(QWidget* window, int delayMs) : m_window(window), m_delay(delayMs) {
        m_clock.start();
    }

    // Until the delay has passed, a step shows nothing and continues. After that, one dialog is
    // created and reused, starting with a 0..0 range, which shows a busy indicator. The return
    // value tells the rules whether to go on, and is false once Cancel was pressed.
    bool step(qint64 done, qint64 total) override {
        if (!m_dialog) {
            if (m_clock.elapsed() < m_delay)
                return true;
            m_dialog = std::make_unique<QProgressDialog>(QStringLiteral("กำลังประมวลผล ..."),
                                                         QStringLiteral("ยกเลิก"), 0, 0, m_window);
            m_dialog->setObjectName(QStringLiteral("reportProgress"));
            m_dialog->setWindowModality(Qt::WindowModal);
            m_dialog->setMinimumDuration(0);
            m_dialog->setAutoClose(false);
            m_dialog->setAutoReset(false);
            m_dialog->show();
        }
        if (total > 0) {
            // The total is capped at INT_MAX because QProgressDialog takes an int range.
            m_dialog->setMaximum(int(std::min<qint64>(total, INT_MAX)));
            m_dialog->setValue(int(std::min(done, total)));
        } else {
            // With no known total, the label shows the running count of items instead of a bar.
            m_dialog->setLabelText(QStringLiteral("กำลังประมวลผล ... %1 รายการ").arg(done));
        }
        // This lets the dialog paint and the Cancel click arrive, but other events such as button
        // clicks are also handled here. That is why run refuses to start again while m_running is
        // set.
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    }

private:
    QWidget* m_window;
    int m_delay;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

QString dateText(const QLineEdit* edit) {
    // The date is read as the entry shows it (displayText), not its raw text.
    return edit->displayText();
}

} // namespace

ReportWindow::ReportWindow(ReportWindowConfig config, const AliasEntry& alias, Prompter& prompter,
                           QWidget* parent)
    : QWidget(parent), m_config(std::move(config)), m_alias(alias), m_prompter(prompter) {
    setObjectName(m_config.objectName);
    // build must create the widgets before refreshTitle, because the title reads parameters() from
    // them.
    build();
    refreshTitle();
    FollowActivation(this, [this] { activated(); });
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::build() {
    auto* top = new QHBoxLayout;
    if (QWidget* period = buildPeriod())
        top->addWidget(period);
    if (QWidget* bounds = buildBounds())
        top->addWidget(bounds);
    for (const ReportChoice& choice : m_config.choices) {
        auto* box = new QGroupBox(choice.caption, this);
        box->setObjectName(choice.name);
        auto* boxLayout = new QGridLayout(box);
        auto* group = new QButtonGroup(box);
        // Options fill rows first: option i goes to row i / columns, column i % columns. For
        // example, with 5 options in 2 columns, option 4 lands at row 2, column 0. The max with 1
        // avoids dividing by zero.
        const int columns = std::max(1, choice.columns);
        for (int i = 0; i < choice.options.size(); ++i) {
            auto* button = new QRadioButton(choice.options[i], box);
            button->setObjectName(QStringLiteral("%1.%2").arg(choice.name).arg(i));
            button->setChecked(i == choice.initial);
            // Entering the choice of the pick list's kind shows the pick list again.
            if (m_config.pickBounds && choice.name == m_config.pickBounds->modeChoice)
                button->installEventFilter(this);
            group->addButton(button, i);
            boxLayout->addWidget(button, i / columns, i % columns);
        }
        // The ReportChoice is copied into the lambda, so the handler does not refer back into the
        // config's list.
        connect(group, &QButtonGroup::idClicked, this, [this, choice] { choiceChanged(choice); });
        m_choiceGroups << group;
        top->addWidget(box);
    }
    if (m_config.namePicker) {
        auto* box = new QGroupBox(m_config.namePicker->caption, this);
        box->setObjectName(QStringLiteral("namePickerBox"));
        m_picker = new QComboBox(box);
        m_picker->setObjectName(QStringLiteral("namePicker"));
        m_picker->setMinimumContentsLength(20);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(m_picker);
        // Choosing a name reruns only after a process; before that the choice just waits for
        // process.
        connect(m_picker, &QComboBox::activated, this, [this] {
            if (m_processed)
                run();
        });
        m_pickerBox = box;
        top->addWidget(box);
        // This sets the start caption and the picker's visibility for the initial choices.
        refreshPicker();
    }
    if (const auto& f = m_config.cellFilter) {
        auto* box = new QGroupBox(f->caption, this);
        box->setObjectName(QStringLiteral("filterBox"));
        m_filterLabel = new QLabel(f->initialLabel, box);
        m_filterLabel->setObjectName(QStringLiteral("filterLabel"));
        m_filterValue = new QLineEdit(box);
        m_filterValue->setObjectName(QStringLiteral("filterValue"));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(m_filterLabel);
        boxLayout->addWidget(m_filterValue);
        top->addWidget(box);
    }
    top->addStretch();

    // The grids: one per tab, or one of every row.
    const QList<ReportTab> tabs =
        m_config.tabs.isEmpty() ? QList<ReportTab>{ReportTab{}} : m_config.tabs;
    QWidget* grids = nullptr;
    if (!m_config.tabs.isEmpty()) {
        m_tabs = new QTabWidget(this);
        m_tabs->setObjectName(QStringLiteral("tabs"));
        grids = m_tabs;
    }
    for (int i = 0; i < tabs.size(); ++i) {
        auto* view = new QTableView(this);
        view->setObjectName(QStringLiteral("grid%1").arg(i));
        // Every grid gets its own model, built from the same columns and owned by its view.
        auto* model = new ReportRowsModel(m_config.columns, view);
        view->setModel(model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        // The party's or the person's name takes the room left.
        for (int c = 0; c < m_config.columns.size(); ++c)
            if (m_config.columns[c].field.endsWith(QLatin1String("_NAME"))) {
                view->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
                break;
            }
        keepHeadingsWhole(view);
        connect(view, &QTableView::clicked, this,
                [this, i](const QModelIndex& index) { cellClicked(i, index); });
        m_grids << view;
        m_models << model;
        if (m_tabs)
            m_tabs->addTab(view, tabs[i].caption);
        else
            grids = view;
    }

    // With no columns, the grid widget is hidden; with a chart, it still sits in the splitter
    // above it.
    if (m_config.columns.isEmpty())
        grids->hide();
    QWidget* body = grids;
    if (m_config.chart) {
        auto* split = new QSplitter(Qt::Vertical, this);
        split->addWidget(grids);
        m_chartView = new QChartView(new QChart, split);
        m_chartView->setObjectName(QStringLiteral("chart"));
        m_chartView->setRenderHint(QPainter::Antialiasing);
        m_chartView->setMinimumHeight(160);
        m_chartView->chart()->setTitle(m_config.chart->title);
        split->addWidget(m_chartView);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 2);
        body = split;
    }

    auto* totals = new QGridLayout;
    for (int i = 0; i < m_config.totals.size(); ++i) {
        const ReportTotalView& t = m_config.totals[i];
        auto* caption = new QLabel(t.caption, this);
        auto* value = new QLabel(t.beforeRun, this);
        value->setObjectName(QStringLiteral("total.") + t.total);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(110);
        value->setFrameShape(QFrame::StyledPanel);
        // Each total takes three grid columns: caption, value and optional unit. For example,
        // total 1 uses columns 3 to 5.
        totals->addWidget(caption, 0, i * 3);
        totals->addWidget(value, 0, i * 3 + 1);
        if (!t.unit.isEmpty())
            totals->addWidget(new QLabel(t.unit, this), 0, i * 3 + 2);
        m_totals << value;
    }

    m_process = new QPushButton(m_config.processCaption, this);
    m_process->setObjectName(QStringLiteral("processButton"));
    m_print = new QPushButton(m_config.printCaption, this);
    m_print->setObjectName(QStringLiteral("printButton"));
    // Print is enabled before a run only when printBeforeRun is set; otherwise process enables it.
    m_print->setEnabled(m_config.printBeforeRun);
    m_print->setVisible(!m_config.printCaption.isEmpty());
    m_process->setVisible(!m_config.processCaption.isEmpty());
    m_close = new QPushButton(m_config.closeCaption, this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    connect(m_process, &QPushButton::clicked, this, &ReportWindow::process);
    connect(m_print, &QPushButton::clicked, this, &ReportWindow::print);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(totals);
    buttons->addStretch();
    buttons->addWidget(m_process);
    buttons->addWidget(m_print);
    for (const ReportPrintButton& more : m_config.morePrints) {
        auto* button = new QPushButton(more.caption, this);
        button->setObjectName(more.objectName);
        button->setEnabled(false);
        const auto printed = more.printed;
        // The extra prints lay out m_result, the rows after any cell filter, not the full result.
        connect(button, &QPushButton::clicked, this, [this, printed] {
            previewReport(this, m_prompter, layoutReport(printed(m_result, parameters())));
        });
        buttons->addWidget(button);
        m_morePrints << button;
    }
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(body, 1);
    layout->addLayout(buttons);
    resize(900, m_config.chart ? 640 : 520);
    // Enabling the prints needs the extra print buttons, which exist only from here on.
    refreshPrints();
    if (m_config.pickBounds) {
        auto* show = new QHBoxLayout;
        m_showPick = new QPushButton(m_config.pickBounds->showPickCaption, this);
        m_showPick->setObjectName(QStringLiteral("showPickButton"));
        m_showSelected = new QPushButton(m_config.pickBounds->showSelectedCaption, this);
        m_showSelected->setObjectName(QStringLiteral("showSelectedButton"));
        connect(m_showPick, &QPushButton::clicked, this, [this] { showPickList(true); });
        connect(m_showSelected, &QPushButton::clicked, this, [this] { showPickList(false); });
        show->addWidget(m_showPick);
        show->addWidget(m_showSelected);
        show->addStretch();
        // The show buttons go between the choice row and the grids.
        layout->insertLayout(1, show);
        // The pick list is loaded after its buttons exist.
        loadPickList();
    }
}

// For DateRange, the default is the first to the last day of the current month (for example, today
// 10 Feb 2024 gives 1 Feb to 29 Feb) unless initialFrom or initialTo is configured. The dates are
// written in the Thai date form. MonthYear gives month and year lists instead. Any other period
// gets no box, so m_from and m_month stay null.
QWidget* ReportWindow::buildPeriod() {
    const QDate today = QDate::currentDate();
    if (m_config.period == ReportWindowConfig::Period::DateRange) {
        auto* box = new QWidget(this);
        auto* form = new QGridLayout(box);
        form->setContentsMargins(0, 0, 0, 0);
        m_from = EntryFactory::dateEntry(QStringLiteral("from"), box);
        m_to = EntryFactory::dateEntry(QStringLiteral("to"), box);
        const QDate from = m_config.initialFrom ? m_config.initialFrom(today)
                                                : QDate(today.year(), today.month(), 1);
        const QDate to = m_config.initialTo
                             ? m_config.initialTo(today)
                             : QDate(today.year(), today.month(), today.daysInMonth());
        m_from->setText(ThaiDateText(from));
        m_to->setText(ThaiDateText(to));
        m_fromLabel = new QLabel(m_config.fromCaption, box);
        m_fromLabel->setObjectName(QStringLiteral("fromLabel"));
        form->addWidget(m_fromLabel, 0, 0);
        form->addWidget(m_from, 0, 1);
        form->addWidget(new QLabel(m_config.toCaption, box), 1, 0);
        form->addWidget(m_to, 1, 1);
        connect(m_from, &QLineEdit::editingFinished, this, &ReportWindow::fromEntered);
        // Enter in the start entry moves the focus to the end entry.
        connect(m_from, &QLineEdit::returnPressed, m_to, [this] { m_to->setFocus(); });
        return box;
    }
    if (m_config.period == ReportWindowConfig::Period::MonthYear) {
        auto* box = new QWidget(this);
        auto* form = new QHBoxLayout(box);
        form->setContentsMargins(0, 0, 0, 0);
        m_month = new QComboBox(box);
        m_month->setObjectName(QStringLiteral("month"));
        m_month->addItems(ReportPeriod::MonthList());
        m_month->setCurrentText(ReportPeriod::MonthOf(today));
        m_year = new QComboBox(box);
        m_year->setObjectName(QStringLiteral("year"));
        m_year->addItems(ReportPeriod::YearList(today));
        m_year->setCurrentText(ReportPeriod::YearOf(today));
        form->addWidget(new QLabel(m_config.monthCaption, box));
        form->addWidget(m_month);
        form->addWidget(new QLabel(m_config.yearCaption, box));
        form->addWidget(m_year);
        for (QComboBox* list : {m_month, m_year})
            connect(list, &QComboBox::activated, this, &ReportWindow::periodChanged);
        return box;
    }
    return nullptr;
}

ReportParameters ReportWindow::parameters() const {
    ReportParameters p;
    if (m_from) {
        p.from = dateText(m_from);
        p.to = dateText(m_to);
    }
    if (m_picker)
        p.pick = m_picker->currentText();
    // Pick bounds, when present, overwrite the date range's from and to, since they are read
    // later.
    if (m_start) {
        p.from = m_start->text();
        p.to = m_end->text();
    }
    if (m_month) {
        p.month = m_month->currentText();
        p.year = m_year->currentText();
    }
    for (int i = 0; i < m_config.choices.size(); ++i)
        p.choices.insert(m_config.choices[i].name, std::max(0, m_choiceGroups[i]->checkedId()));
    return p;
}

QTableView* ReportWindow::grid(int tab) const {
    // value() gives nullptr for a tab outside the grids.
    return m_grids.value(tab);
}

QLabel* ReportWindow::totalLabel(const QString& total) const {
    for (int i = 0; i < m_config.totals.size(); ++i)
        if (m_config.totals[i].total == total)
            return m_totals[i];
    return nullptr;
}

QAbstractButton* ReportWindow::choiceButton(const QString& choice, int option) const {
    for (int i = 0; i < m_config.choices.size(); ++i)
        if (m_config.choices[i].name == choice)
            return m_choiceGroups[i]->button(option);
    return nullptr;
}

void ReportWindow::fromEntered() {
    const QString from = dateText(m_from);
    if (!IsThaiDate(from))
        return;
    // The same-day setting wins over month end. The positions read a dd/mm/yyyy text: "15/02/2567"
    // gives month 2 and year 2567.
    if (m_config.fromSetsToSameDay)
        m_to->setText(from);
    else if (m_config.fromSetsToMonthEnd)
        m_to->setText(MonthEndText(from.mid(3, 2).toInt(), from.mid(6, 4).toInt()));
}

void ReportWindow::periodChanged() {
    if (m_processed && m_config.periodRerunsWhenProcessed)
        run();
}

void ReportWindow::setChoice(const QString& name, int option) {
    if (QAbstractButton* button = choiceButton(name, option))
        button->setChecked(true);
}

void ReportWindow::choiceChanged(const ReportChoice& choice) {
    // The pick-mode choice and the cell-filter choice are handled on their own and skip the
    // resets, refreshes and reruns below.
    if (m_config.pickBounds && choice.name == m_config.pickBounds->modeChoice) {
        loadPickList();
        return;
    }
    if (m_config.cellFilter && choice.name == m_config.cellFilter->choice) {
        filterChoiceChanged();
        return;
    }
    for (const auto& [name, option] : choice.resets)
        setChoice(name, option);
    // parameters() here already sees the resets just applied.
    if (const auto& picker = m_config.namePicker;
        picker && choice.name == picker->choice &&
        parameters().choice(picker->choice) == picker->option) {
        // One name only once a run has found some to choose from.
        if (!m_processed || m_result.rows.isEmpty()) {
            m_prompter.information(picker->refusal);
            // The choice falls back to option 0 when no run has yet produced rows to pick from.
            setChoice(picker->choice, 0);
            refreshPicker();
            return;
        }
    }
    refreshPicker();
    refreshTitle();
    refreshPrints();
    // An unprocessed window processes at once only for choices marked runsAtOnce. A processed one
    // reruns for choices marked rerunsWhenProcessed.
    if (!m_processed && choice.runsAtOnce)
        process();
    else if (m_processed && choice.rerunsWhenProcessed)
        run();
}

void ReportWindow::refreshPicker() {
    // The start caption follows the choices, such as a delivery or due date.
    if (m_fromLabel && m_config.fromCaptionOf)
        m_fromLabel->setText(m_config.fromCaptionOf(parameters()));
    if (!m_pickerBox)
        return;
    const ReportNamePicker& picker = *m_config.namePicker;
    const bool one = parameters().choice(picker.choice) == picker.option;
    // The picker shows only while the one-name option is chosen.
    m_pickerBox->setVisible(one);
}

void ReportWindow::rowClicked(int tab, const QModelIndex& index) {
    if (!m_config.rowMessage || !index.isValid())
        return;
    // An empty message shows nothing.
    const QString message = m_config.rowMessage(m_models[tab]->row(index.row()));
    if (!message.isEmpty())
        m_prompter.information(message);
}

void ReportWindow::activated() {
    // Nothing is reset when no activation resets are configured, or when they apply only before a
    // run and one has happened.
    if (m_config.activationResets.isEmpty() || (m_config.activationResetsBeforeRun && m_processed))
        return;
    for (const auto& [name, option] : m_config.activationResets)
        setChoice(name, option);
    refreshPicker();
    refreshTitle();
    refreshPrints();
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    // Focus entering a pick-mode button reopens the pick list unless it is already showing. The
    // event is always passed on.
    if (event->type() == QEvent::FocusIn && m_config.pickBounds && !m_showingPick)
        showPickList(true);
    return QWidget::eventFilter(watched, event);
}

bool ReportWindow::process() {
    // The resets are applied before the run, so parameters() sees them.
    for (const auto& [name, option] : m_config.processResets)
        setChoice(name, option);
    refreshPicker();
    m_processed = true;
    // Print is enabled even if the run then fails.
    m_print->setEnabled(true);
    return run(true);
}

bool ReportWindow::run(bool processing) {
    // The run is refused while one is in progress (reentry through processEvents) or when no rules
    // are configured.
    if (m_running || !m_config.rules)
        return false;
    const ReportParameters p = parameters();
    if (m_from) {
        for (QLineEdit* edit : {m_from, m_to})
            if (!ThaiDateToDate(dateText(edit), m_prompter).isValid()) {
                edit->setFocus();
                return false;
            }
    }
    m_running = true;
    refreshTitle(m_config.busySuffix);
    bool done = false;
    try {
        // The connection is opened on the first run and kept for later ones.
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("report"));
        DialogProgress progress(this, m_progressDelay);
        // An empty optional leaves the rows shown untouched and makes run return false.
        if (auto result = m_config.rules->compute(m_connection->db(), p, &progress)) {
            showResult(*result);
            // The filter is seeded only on runs started by process, not on reruns.
            if (m_config.cellFilter && processing &&
                !m_config.cellFilter->afterProcessField.isEmpty()) {
                // The condition starts from the first row's value of the field.
                const ReportCellFilter& f = *m_config.cellFilter;
                m_filter = RowFilter{f.afterProcessField,
                                     m_full.rows.isEmpty()
                                         ? QVariant()
                                         : m_full.rows.first().value(f.afterProcessField),
                                     f.label ? f.label(f.afterProcessField) : QString()};
                m_filterValue->setText(m_filter.text());
            }
            // A run over every name gives the names to choose one from.
            if (m_picker && p.choice(m_config.namePicker->choice) != m_config.namePicker->option) {
                m_picker->clear();
                m_picker->addItems(
                    result->texts.value(m_config.namePicker->entriesText).toStringList());
                m_picker->setCurrentIndex(m_picker->count() > 0 ? 0 : -1);
            }
            done = true;
        }
    } catch (const StoreError& e) {
        // The next run opens the store anew.
        m_connection.reset();
        m_prompter.information(UserMessage(e));
    }
    // The busy flag and the title are restored after both success and a store error.
    m_running = false;
    refreshTitle();
    return done;
}

void ReportWindow::showResult(const ReportResult& result) {
    // m_full keeps the unfiltered result, so a filter change can redo showRows without a new run.
    m_full = result;
    showRows();
    if (m_tabs && m_config.tabAfterRun >= 0)
        m_tabs->setCurrentIndex(m_config.tabAfterRun);
    showChart();
}

void ReportWindow::showRows() {
    m_result = m_full;
    // A cell filter in force narrows the rows, and the totals follow.
    if (filtering() && m_filter.isSet()) {
        m_result.rows = FilterRows(m_full.rows, m_filter);
        // Filtered rows no longer match the computed groups, so those are dropped. The totals are
        // replaced only when the filter supplies a function for them.
        m_result.groups.clear();
        if (m_config.cellFilter->totals)
            m_result.totals = m_config.cellFilter->totals(m_result.rows);
    }
    for (int i = 0; i < m_models.size(); ++i) {
        // A tab with a shows test gets only the rows it accepts.
        const auto shows = m_config.tabs.isEmpty() ? nullptr : m_config.tabs[i].shows;
        if (!shows) {
            m_models[i]->setRows(m_result.rows);
            continue;
        }
        QList<QVariantMap> rows;
        for (const QVariantMap& row : m_result.rows)
            if (shows(row))
                rows << row;
        m_models[i]->setRows(std::move(rows));
    }
    for (QTableView* view : m_grids)
        view->resizeColumnsToContents();
    showTotals();
    refreshPrints();
    if (m_config.pickBounds)
        showPickList(false);
}

void ReportWindow::showTotals() {
    for (int i = 0; i < m_config.totals.size(); ++i)
        m_totals[i]->setText(ReportPeriod::FormatAmount(m_result.total(m_config.totals[i].total),
                                                        m_config.totals[i].pattern));
}

void ReportWindow::showChart() {
    if (!m_chartView || !m_config.chart)
        return;
    const ReportParameters p = parameters();
    const ReportChartConfig& c = *m_config.chart;
    // The chart falls back to INV_DATE when no date field is configured.
    const QString field = c.dateField ? c.dateField(p) : QStringLiteral("INV_DATE");
    // A categories callback replaces bucketing by period between the from and to dates.
    const ReportChartData data = c.categories
                                     ? c.categories(m_result.rows, p)
                                     : ChartByPeriod(m_result.rows, field, c.series, p.from, p.to);
    auto* chart = new QChart;
    chart->setTitle(c.title);
    auto* bars = new QBarSeries(chart);
    double top = 0;
    for (const ChartSeries& s : data.series) {
        auto* set = new QBarSet(s.name, bars);
        for (const Money& v : s.values) {
            *set << v.toDouble();
            // top tracks the largest value so the axis can leave 10% headroom: a top of 500 gives
            // a range of 0 to 550 before nice numbers. Empty or all-zero data gives 0 to 1.
            top = std::max(top, v.toDouble());
        }
        bars->append(set);
    }
    chart->addSeries(bars);
    auto* x = new QBarCategoryAxis(chart);
    x->append(data.categories);
    // Category labels are vertical and drawn at 80% of their font size.
    x->setLabelsAngle(-90);
    QFont small = x->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    x->setLabelsFont(small);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    auto* y = new QValueAxis(chart);
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->applyNiceNumbers();
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(y);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart does not delete the previous chart, so it is deleted here once replaced.
    QChart* old = m_chartView->chart();
    m_chartView->setChart(chart);
    delete old;
}

void ReportWindow::print() {
    if (!m_config.printed)
        return;
    // With printRuns set, the rows are recomputed first, and a failed process prints nothing.
    if (m_config.printRuns && !process())
        return;
    // The tab shown is passed along so the print can follow it.
    const int tab = m_tabs ? m_tabs->currentIndex() : 0;
    previewReport(this, m_prompter, layoutReport(m_config.printed(m_result, parameters(), tab)));
}

void ReportWindow::refreshTitle(const QString& suffix) {
    // The suffix appears only while a run holds it; the next refresh without a suffix restores the
    // title.
    if (m_config.title)
        setWindowTitle(m_config.title(parameters()) + suffix);
}
