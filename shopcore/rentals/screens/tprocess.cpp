/*
 * Lists the rental or return lines still holding a temporary number and deletes the current one
 * after a yes/no question. A radio pair chooses the kind; refresh reads that kind's lines on the
 * window's own connection into a ReportRowsModel, and move sets the current row and calls
 * refreshButtons, which enables the navigation and delete buttons to match. Buttons are found
 * again by object name through button(). A StoreError drops the connection, is shown through the
 * prompter, and the list is reread afterwards.
 */
#include "tprocess.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/rentals/rentalcleanup.h"
#include "shopcore/rentals/rentaltext.h"
#include "shopcore/reports/screens/reportrowsmodel.h"
#include "shopcore/ui/windowcontext.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shown when RentalCleanup::Remove returns false for the current line's id.
const QString Gone =
    QStringLiteral("รายการนี้ไม่มีเลขที่ชั่วคราวแล้ว (จบรายการที่เครื่องอื่น หรือถูกลบไปแล้ว) จึงไม่ได้ลบ");

} // namespace

// Builds the kind choice, the grid and the button row, then reads the rental list and selects its
// first row.
Tprocess::Tprocess(const AliasEntry& alias, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_alias(alias), m_prompter(prompter) {
    setObjectName(QStringLiteral("Tprocess"));
    setWindowTitle(QStringLiteral(" ลบ TEMP"));
    auto* kind = new QGroupBox(QStringLiteral("  ใบสำคัญ  "), this);
    m_rentals = new QRadioButton(QStringLiteral("ใบเช่า"), kind);
    m_rentals->setObjectName(QStringLiteral("rentals"));
    m_returns = new QRadioButton(QStringLiteral("ใบคืน"), kind);
    m_returns->setObjectName(QStringLiteral("returns"));
    // Rentals are the kind shown first; refresh reads m_returns, so this decides the first list.
    m_rentals->setChecked(true);
    // The group makes the two radios exclusive and gives one signal for a change of kind.
    auto* group = new QButtonGroup(kind);
    group->addButton(m_rentals);
    group->addButton(m_returns);
    auto* kindLayout = new QHBoxLayout(kind);
    kindLayout->addWidget(m_rentals);
    kindLayout->addWidget(m_returns);

    // Only the two bill numbers are columns; the AUTO id that removeCurrent deletes by is read
    // from the row map and is not shown.
    m_model = new ReportRowsModel({{QStringLiteral("ใบเช่า"), QStringLiteral("V_BILL")},
                                   {QStringLiteral("ใบคืน"), QStringLiteral("R_BILL")}},
                                  this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, because delete acts on the current row only.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* buttons = new QHBoxLayout;
    // Each button gets an object name so button() and refreshButtons can find it later through
    // findChild.
    const auto add = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* first = add("first", QStringLiteral("|<"));
    QPushButton* prior = add("prior", QStringLiteral("<"));
    QPushButton* next = add("next", QStringLiteral(">"));
    QPushButton* last = add("last", QStringLiteral(">|"));
    buttons->addSpacing(12);
    QPushButton* remove = add("delete", QStringLiteral("&ลบ"));
    QPushButton* reread = add("refresh", QStringLiteral("Refresh"));
    // Save and cancel are never enabled, since nothing in the grid can be edited.
    add("save", QStringLiteral("บัน&ทึก"))->setEnabled(false);
    add("cancel", QStringLiteral("&ยกเลิก"))->setEnabled(false);
    buttons->addStretch();
    QPushButton* quit = add("quit", QStringLiteral("เ&ลิก"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(first, &QPushButton::clicked, this, [this] { move(0); });
    // Prior and next step from the current row; move clamps, so prior on row 0 stays on row 0 and
    // next with no current row (-1) goes to row 0.
    connect(prior, &QPushButton::clicked, this, [this] { move(current() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { move(current() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { move(m_model->rowCount() - 1); });
    connect(remove, &QPushButton::clicked, this, &Tprocess::removeCurrent);
    connect(reread, &QPushButton::clicked, this, &Tprocess::refresh);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
    // A change of kind rereads and starts at the first row, since the old row number means nothing
    // in the other list.
    connect(group, &QButtonGroup::buttonClicked, this, [this] {
        refresh();
        move(0);
    });
    // Clicks in the grid change the current row without move, so this keeps the buttons in step
    // with them.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tprocess::refreshButtons);
    refresh();
    move(0);
}

Tprocess::~Tprocess() = default;

// Returns nullptr for a name no button was given.
QPushButton* Tprocess::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

// -1 when the grid has no current index, such as after the list is emptied.
int Tprocess::current() const {
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
}

// With rows, the target is clamped into range: with 5 rows, move(7) selects row 4 and move(-1)
// selects row 0. With no rows it only updates the buttons, which then all go disabled.
void Tprocess::move(int to) {
    if (m_model->rowCount() == 0) {
        refreshButtons();
        return;
    }
    to = std::clamp(to, 0, m_model->rowCount() - 1);
    m_grid->setCurrentIndex(m_model->index(to, 0));
    m_grid->selectRow(to);
    refreshButtons();
}

// With 3 rows and row 0 current, first and prior are off and next and last on; on row 2 it is the
// reverse; with no current row all five are off.
void Tprocess::refreshButtons() {
    const int row = current();
    const int count = m_model->rowCount();
    button("first")->setEnabled(row > 0);
    button("prior")->setEnabled(row > 0);
    button("next")->setEnabled(row >= 0 && row < count - 1);
    button("last")->setEnabled(row >= 0 && row < count - 1);
    button("delete")->setEnabled(row >= 0);
}

void Tprocess::refresh() {
    // Taken before the reread so the same position can be selected again afterwards.
    const int row = current();
    try {
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("d_process"));
        m_model->setRows(RentalCleanup::TemporaryLines(m_connection->db(), m_returns->isChecked()));
    } catch (const StoreError& e) {
        m_connection.reset();
        // The list is emptied on failure so no stale ids can be deleted.
        m_model->setRows({});
        m_prompter.information(UserMessage(e));
    }
    // The old row is clamped by move: after deleting the last of 4 rows, row 3 becomes row 2, the
    // new last one.
    move(row < 0 ? 0 : row);
}

// Does nothing with no current row or when the user answers no.
void Tprocess::removeCurrent() {
    const int row = current();
    if (row < 0 || !m_prompter.askYesNo(RentalText::DeleteQuestion))
        return;
    // The id is read before any store call, from the row map; a missing AUTO field converts to 0.
    const qint64 id = m_model->row(row).value(QStringLiteral("AUTO")).toLongLong();
    try {
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("d_process"));
        // A false result means the temporary number was already gone, which Gone explains; the
        // list is reread either way.
        if (!RentalCleanup::Remove(m_connection->db(), id))
            m_prompter.information(Gone);
    } catch (const StoreError& e) {
        // Another station holds the line: it stays.
        m_connection.reset();
        m_prompter.information(UserMessage(e));
    }
    // Rereads after success, refusal or error, so the grid shows what the store now holds.
    refresh();
}

// Makes a window without a parent; context.prompter must not be null.
QWidget* createRentalCleanup(const WindowContext& context) {
    return new Tprocess(context.alias, *context.prompter);
}
