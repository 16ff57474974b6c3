/*
 * Builds a register window from a RegisterConfig and keeps it in step with the RegisterWorkflow it
 * owns. Widgets call the workflow: keys call enter and leave, typing calls setText, and buttons
 * call the navigation and record commands. The workflow's signals drive the widgets back.
 * recordShown refills every entry, textChanged refills one field and its echoes, stateChanged
 * enables commands and entries, and focusRequested moves the cursor. The search panel sits beside
 * the form, and followState widens or narrows the window as the panel comes and goes. The print
 * hooks are optional and are set after construction.
 */
#include "registerscreen.h"

#include "closewindow.h"
#include "entryfactory.h"
#include "entrykeys.h"
#include "registersearchpanel.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/registers/registerrowsmodel.h"
#include "shopcore/registers/registerworkflow.h"
#include "windowfit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using Command = RegisterWorkflow::Command;

// What the search panel adds to the window's width: room for a 13-digit code and a name.
constexpr int SearchPanelWidth = 460;
// Rows of the grid of records in sight at least.
constexpr int RecordRowsInSight = 3;

RegisterScreen::RegisterScreen(RegisterConfig config, const QSqlDatabase& db, Prompter& prompter,
                               QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()),
      m_workflow(std::make_unique<RegisterWorkflow>(std::move(config), db, prompter)) {
    setWindowTitle(m_workflow->config().title);
    build();
    RegisterWorkflow* w = m_workflow.get();
    connect(w, &RegisterWorkflow::recordShown, this, &RegisterScreen::showRecord);
    connect(w, &RegisterWorkflow::textChanged, this, &RegisterScreen::showText);
    connect(w, &RegisterWorkflow::stateChanged, this, &RegisterScreen::followState);
    connect(w, &RegisterWorkflow::focusRequested, this, &RegisterScreen::focusEntry);
    connect(w, &RegisterWorkflow::barcodeRequested, this, [this](const QVariantMap& record) {
        // A barcode request with no printer set does nothing.
        if (m_barcodePrinter)
            m_barcodePrinter(record);
    });
    connect(w, &RegisterWorkflow::envelopeRequested, this, [this](const QVariantMap& record) {
        if (m_envelopePrinter)
            m_envelopePrinter(record);
    });
    // open runs after every connection is made. showRecord and followState then paint the first
    // record and the command states, whether or not open emitted anything.
    m_workflow->open();
    showRecord();
    followState();
}

RegisterScreen::~RegisterScreen() {
    // The grid's model belongs to the workflow: let the grid go first.
    delete m_search;
    m_search = nullptr;
}

void RegisterScreen::adoptConnection(std::unique_ptr<Connection> connection) {
    m_connection = std::move(connection);
}

void RegisterScreen::setEnvelopePrinter(std::function<void(const QVariantMap&)> print) {
    m_envelopePrinter = std::move(print);
    // The envelope button's state depends on whether a printer is set, so the states are followed
    // again.
    followState();
}

void RegisterScreen::setBarcodePrinter(std::function<void(const QVariantMap&)> print) {
    m_barcodePrinter = std::move(print);
}

QPushButton* RegisterScreen::button(const QString& caption, const QString& name,
                                    std::function<void()> action) {
    auto* b = new QPushButton(caption, this);
    // The object name lets a button be found later, for example through findChild.
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, std::move(action));
    return b;
}

void RegisterScreen::build() {
    const RegisterConfig& config = m_workflow->config();
    auto* form = new QGridLayout;
    int row = 0;
    for (const RegisterEntry& e : config.entries) {
        QWidget* entry = EntryFactory::create(e, m_workflow->maxLength(e.field), this);
        m_entries.insert(e.field, entry);
        // lineOf gives the entry itself for a plain line entry, or a line inside it for a list
        // entry.
        QLineEdit* line = EntryFactory::lineOf(entry);
        const QString field = e.field;
        // A list's keys reach the list itself; its own entry only sees them forwarded.
        EntryKeys::onEnter(entry, [this, field] { m_workflow->enter(field); });
        if (line != entry)
            EntryKeys::onEnter(line, [this, field] { m_workflow->enter(field); });
        else
            EntryKeys::onLeave(line, [this, field] {
                // While browsing, leaving is always accepted without asking the workflow.
                if (!m_workflow->isEditing())
                    return true;
                // The entry takes the cursor back itself when its text is refused.
                m_leaving = true;
                const bool accepted = m_workflow->leave(field);
                m_leaving = false;
                return accepted;
            });
        // textEdited fires only for the user's typing, not for setText, so refilling an entry
        // never echoes back into the workflow.
        connect(line, &QLineEdit::textEdited, this, [this, field] {
            m_workflow->setText(field, EntryFactory::text(m_entries[field]));
        });
        if (auto* box = qobject_cast<QComboBox*>(entry))
            connect(box, &QComboBox::activated, this, [this, field, box](int index) {
                m_workflow->setText(field, box->itemText(index));
                m_workflow->picked(field);
            });
        auto* label = new QLabel(e.label, this);
        // The buddy lets the label's mnemonic move the focus to the entry.
        label->setBuddy(entry);
        auto* beside = new QLabel(e.hint, this);
        // Shows the config's hint until the workflow supplies its own beside text.
        m_beside.insert(e.field, beside);
        form->addWidget(label, row, 0);
        form->addWidget(entry, row, 1);
        form->addWidget(beside, row, 2);
        ++row;
    }
    if (config.balance) {
        m_balance = new QLabel(this);
        m_balance->setObjectName(QStringLiteral("balance"));
        form->addWidget(new QLabel(config.balanceLabel, this), row, 0);
        form->addWidget(m_balance, row, 1);
    }
    form->setColumnStretch(1, 1);
    // For example, five entries fill rows 0 to 4 and the balance row 5, so row 6 takes the spare
    // height.
    form->setRowStretch(row + 1, 1); // spare height below the entries, not between them

    m_search = new RegisterSearchPanel(*m_workflow, this);

    RegisterWorkflow* w = m_workflow.get();
    auto* navigator = new QHBoxLayout;
    // Every navigator button is registered as Command::Navigate, so the workflow enables or
    // disables all four together.
    const auto navigate = [&](const QString& caption, const QString& name,
                              std::function<void()> action) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setObjectName(name);
        connect(b, &QToolButton::clicked, this, std::move(action));
        m_commands.append({Command::Navigate, b});
        navigator->addWidget(b);
    };
    navigate(QStringLiteral("|<"), QStringLiteral("firstButton"), [w] { w->first(); });
    navigate(QStringLiteral("<"), QStringLiteral("priorButton"), [w] { w->prior(); });
    navigate(QStringLiteral(">"), QStringLiteral("nextButton"), [w] { w->next(); });
    navigate(QStringLiteral(">|"), QStringLiteral("lastButton"), [w] { w->last(); });
    if (config.searchCommand) {
        QPushButton* search =
            button(QStringLiteral("?"), QStringLiteral("searchButton"), [w] { w->openSearch(); });
        m_commands.append({Command::Search, search});
        navigator->addWidget(search);
    }
    navigator->addStretch();

    auto* buttons = new QHBoxLayout;
    // Returns the button so that a caller can adjust it further, as Cancel does below.
    const auto command = [&](Command c, const QString& caption, const QString& name,
                             std::function<void()> action) {
        QPushButton* b = button(caption, name, std::move(action));
        m_commands.append({c, b});
        buttons->addWidget(b);
        return b;
    };
    if (config.addCommand)
        command(Command::Add, QStringLiteral("เ&พิ่ม"), QStringLiteral("addButton"),
                [w] { w->add(); });
    if (config.copyCommand)
        command(Command::AddCopy, QStringLiteral("เพิ่ม Copy ข้อมูล"), QStringLiteral("addCopyButton"),
                [w] { w->addCopy(); });
    // Edit, Refresh, Cancel, Save and Close are always built; the other commands only when the
    // config asks for them.
    command(Command::Edit, config.editCaption, QStringLiteral("editButton"), [w] { w->edit(); });
    if (config.deleteCommand)
        command(Command::Delete, QStringLiteral("ล&บ"), QStringLiteral("deleteButton"),
                [w] { w->remove(); });
    command(Command::Refresh, QStringLiteral("Refresh"), QStringLiteral("refreshButton"),
            [w] { w->refresh(); });
    // Cancel never takes the focus, so that an entry holding refused text can still be left
    // by cancelling.
    command(Command::Cancel, QStringLiteral("&ยกเลิก"), QStringLiteral("cancelButton"), [w] {
        w->cancel();
    })->setFocusPolicy(Qt::NoFocus);
    command(Command::Save, QStringLiteral("บัน&ทึก"), QStringLiteral("saveButton"),
            [w] { w->save(); });
    if (config.barcodeCommand)
        command(Command::Barcode, QStringLiteral("พิมพ์บาร์โค๊ด"), QStringLiteral("barcodeButton"),
                [w] { w->barcode(); });
    if (config.envelopeCommand)
        command(Command::Envelope, QStringLiteral("ซอง จม."), QStringLiteral("envelopeButton"),
                [w] { w->envelope(); });
    command(Command::Close, QStringLiteral("เ&ลิก"), QStringLiteral("closeButton"),
            [this] { closeWindowOf(this); });

    // The search panel has its own area beside the form: opening it widens the window and
    // never takes height from the entries.
    m_formArea = new QWidget(this);
    auto* left = new QVBoxLayout(m_formArea);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(form);
    left->addLayout(navigator);
    // The grid exists only when the workflow offers record rows; otherwise m_records stays null.
    if (RegisterRowsModel* rows = w->recordRows()) {
        m_records = new QTableView(m_formArea);
        m_records->setObjectName(QStringLiteral("recordsGrid"));
        m_records->setModel(rows);
        m_records->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_records->setSelectionMode(QAbstractItemView::SingleSelection);
        m_records->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_records->verticalHeader()->hide();
        m_records->horizontalHeader()->setStretchLastSection(true);
        // For example, with 30 px rows and a 25 px header, the grid is at least 3 × 30 + 25 = 115
        // px high.
        m_records->setMinimumHeight(RecordRowsInSight *
                                        m_records->verticalHeader()->defaultSectionSize() +
                                    m_records->horizontalHeader()->sizeHint().height());
        left->addWidget(m_records, 1);
        connect(m_records, &QTableView::clicked, this,
                [w](const QModelIndex& index) { w->recordRowClicked(index.row()); });
        // After each reset, the workflow's current row is selected again. A row of -1 leaves the
        // grid without a selection.
        connect(rows, &QAbstractItemModel::modelReset, this, [this, rows] {
            if (rows->currentRow() >= 0)
                m_records->selectRow(rows->currentRow());
        });
    }
    auto* body = new QHBoxLayout;
    body->addWidget(m_formArea, 1);
    // Both halves stretch equally, but followState fixes the form's width while the panel is
    // shown.
    body->addWidget(m_search, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void RegisterScreen::showRecord() {
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        EntryFactory::setText(it.value(), m_workflow->text(it.key()),
                              m_workflow->maxLength(it.key()));
    for (const RegisterEntry& e : m_workflow->config().entries) {
        const QString beside = m_workflow->besideText(e.field);
        // An empty beside text falls back to the entry's hint.
        m_beside.value(e.field)->setText(beside.isEmpty() ? e.hint : beside);
    }
    if (m_balance)
        m_balance->setText(m_workflow->balanceText());
}

void RegisterScreen::showText(const QString& field) {
    if (QWidget* entry = m_entries.value(field))
        EntryFactory::setText(entry, m_workflow->text(field), m_workflow->maxLength(field));
    // Refreshes the beside text of the field itself and of any entry whose echoOf names it.
    for (const RegisterEntry& e : m_workflow->config().entries)
        if (e.echoOf == field || e.field == field) {
            const QString beside = m_workflow->besideText(e.field);
            m_beside.value(e.field)->setText(beside.isEmpty() ? e.hint : beside);
        }
}

void RegisterScreen::followState() {
    for (const auto& [command, widget] : m_commands) {
        bool on = m_workflow->enabled(command);
        if (command == Command::Envelope)
            on = on && bool(m_envelopePrinter);
        widget->setEnabled(on);
    }
    // Where typing starts editing, the entries take keys while browsing too.
    const bool editing = m_workflow->isEditing() || m_workflow->config().typingStartsEdit;
    for (QWidget* entry : std::as_const(m_entries))
        EntryFactory::setEditable(entry, editing);
    if (m_records)
        m_records->setEnabled(!m_workflow->isEditing());
    // Only a change in the panel's visibility resizes the window, and a window not yet shown is
    // never resized.
    const bool searchWasOpen = m_search->isVisibleTo(this);
    m_search->follow();
    const bool searchOpen = m_search->isVisibleTo(this);
    if (searchOpen == searchWasOpen || !isVisible())
        return;
    // The form keeps the width it has; the window widens by the panel and narrows again.
    const int spacing = qMax(0, layout()->spacing());
    if (searchOpen) {
        // Hiding the panel and activating the layout measures the form alone. Fixing that width
        // makes the panel's arrival widen the window instead of squeezing the form, with the
        // panel's width capped at SearchPanelWidth.
        m_search->hide(); // the width the form has now, without the panel
        layout()->activate();
        m_formArea->setFixedWidth(m_formArea->width());
        m_search->show();
        widenBy(this, qMin(m_search->sizeHint().width(), SearchPanelWidth) + spacing);
    } else {
        // The panel's width is measured before the form is released, because the window narrows by
        // exactly that amount.
        const int panelWidth = m_search->width() + spacing;
        m_formArea->setMinimumWidth(0);
        m_formArea->setMaximumWidth(QWIDGETSIZE_MAX);
        // With the fixed width lifted, activation lets the layout settle to its least width
        // without the panel.
        layout()->activate(); // the window's least width without the panel
        widenBy(this, -panelWidth);
    }
}

void RegisterScreen::focusEntry(const QString& field) {
    if (m_leaving)
        return; // the entry being left takes the focus back itself
    if (QWidget* entry = m_entries.value(field)) {
        entry->setFocus();
        if (QLineEdit* line = EntryFactory::lineOf(entry))
            line->selectAll();
    }
}

// closeEvent ignores the close while the workflow is editing and accepts it otherwise.
void RegisterScreen::closeEvent(QCloseEvent* event) {
    // The close button is disabled while a record is being edited; the window's own close
    // box is held back the same way, so that typed data is saved or cancelled first.
    if (m_workflow->isEditing())
        event->ignore();
    else
        event->accept();
}
