/*
 * Shows one member's rental lines for a date range in a read-only table over a ReportRowsModel.
 * Enter in the member field, leaving the end date and picking an order each call showHistory
 * directly. Leaving a valid start date first moves the end date to the end of that month and then
 * calls it. showHistory opens the window's own connection on first use and keeps it, finds the
 * member, fills the name and memo, then loads RentalHistory::Lines. A StoreError is reported
 * through the prompter.
 */
#include "thistory.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/rentals/rentalhistory.h"
#include "shopcore/reports/screens/reportrowsmodel.h"
#include "shopcore/ui/entryfactory.h"
#include "shopcore/ui/windowcontext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Grid captions paired with the field names read from each row map; the order here is the column
// order, so column 2 (V_NAME) is the one the constructor stretches.
QList<ReportGridColumn> historyColumns() {
    return {{QStringLiteral("เลขใบเช่า"), QStringLiteral("V_BILL")},
            {QStringLiteral("เลขใบคืน"), QStringLiteral("R_BILL")},
            {QStringLiteral("ชื่อสินค้า"), QStringLiteral("V_NAME")},
            {QStringLiteral("จำนวน"), QStringLiteral("QTY")},
            {QStringLiteral("ว.ด.ป. เช่า"), QStringLiteral("D_BORROW")},
            {QStringLiteral("ว.ด.ป.ครบกำหนด"), QStringLiteral("D_LIMIT")},
            {QStringLiteral("ว.ด.ป. คืน"), QStringLiteral("D_RETURN")},
            {QStringLiteral("จำนวนวันที่เช่า"), QStringLiteral("COUNT_DAY")},
            {QStringLiteral("สถานะ"), QStringLiteral("F_END")},
            {QStringLiteral("รหัสสินค้า"), QStringLiteral("V_CODE")}};
}

// A date entry from EntryFactory, preset to the given date as Thai date text so it matches what
// ThaiDateValue later parses.
QLineEdit* dateEdit(const QString& name, const QDate& date, QWidget* parent) {
    QLineEdit* edit = EntryFactory::dateEntry(name, parent);
    edit->setText(ThaiDateText(date));
    return edit;
}

} // namespace

// Builds the widgets and layouts, sets the period to the whole current month, and leaves the grid
// empty until the first lookup.
Thistory::Thistory(const AliasEntry& alias, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_alias(alias), m_prompter(prompter) {
    setObjectName(QStringLiteral("Thistory"));
    setWindowTitle(QStringLiteral("ประวัติการเช่า"));
    const QDate today = QDate::currentDate();
    m_member = new QLineEdit(this);
    m_member->setObjectName(QStringLiteral("member"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("address"));
    m_memo->setReadOnly(true);
    m_memo->setFocusPolicy(Qt::NoFocus);
    // Tall enough for two memo lines plus frame padding, which matches the two joined lines the
    // memo usually holds.
    m_memo->setFixedHeight(m_memo->fontMetrics().lineSpacing() * 2 + 12);
    // The period defaults to the current month: on any day of a 30-day month, from is day 1 and to
    // is day 30.
    m_from = dateEdit(QStringLiteral("from"), QDate(today.year(), today.month(), 1), this);
    m_to = dateEdit(QStringLiteral("to"), QDate(today.year(), today.month(), today.daysInMonth()),
                    this);
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("order"));
    // The combo index is later cast to RentalHistory::Order, so the caption order from
    // OrderCaptions decides which order each entry means.
    m_order->addItems(RentalHistory::OrderCaptions());
    m_model = new ReportRowsModel(historyColumns(), this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Column 2 is the product name; it takes the spare width while the others are sized to their
    // contents after each load.
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    auto* customer = new QGridLayout;
    customer->addWidget(new QLabel(QStringLiteral("รหัสสมาชิก"), this), 0, 0);
    customer->addWidget(m_member, 0, 1);
    customer->addWidget(new QLabel(QStringLiteral("ชื่อสมาชิก"), this), 1, 0);
    customer->addWidget(m_name, 1, 1);
    customer->addWidget(m_memo, 2, 0, 1, 2);
    auto* period = new QGridLayout;
    period->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), this), 0, 0);
    period->addWidget(m_from, 0, 1);
    period->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 1, 0);
    period->addWidget(m_to, 1, 1);
    auto* orderBox = new QGroupBox(QStringLiteral("เรียงลำดับโดย"), this);
    (new QVBoxLayout(orderBox))->addWidget(m_order);
    auto* top = new QHBoxLayout;
    top->addLayout(customer, 1);
    top->addLayout(period);
    top->addWidget(orderBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    resize(900, 520);

    // Each signal rereads the whole history; none of them read partial input, so the member code
    // is looked up as typed.
    connect(m_member, &QLineEdit::returnPressed, this, &Thistory::showHistory);
    // Leaving the start date goes through fromEntered so the end date follows it before the
    // lookup.
    connect(m_from, &QLineEdit::editingFinished, this, &Thistory::fromEntered);
    connect(m_to, &QLineEdit::editingFinished, this, &Thistory::showHistory);
    connect(m_order, &QComboBox::activated, this, &Thistory::showHistory);
    m_member->setFocus();
}

Thistory::~Thistory() = default;

// Ignores text that IsThaiDate rejects, leaving the end date and the grid as they were. Otherwise
// it passes characters 3–4 and 6–9 of the text to MonthEndText; for text shaped dd/mm/yyyy these
// are the month and the year, so a start in month 6 sets the end to the last day of month 6.
void Thistory::fromEntered() {
    const QString from = m_from->displayText();
    if (!IsThaiDate(from))
        return;
    m_to->setText(MonthEndText(from.mid(3, 2).toInt(), from.mid(6, 4).toInt()));
    showHistory();
}

// Empties the grid and the member fields and returns the cursor to the member code, ready for
// another code.
void Thistory::clearCustomer() {
    m_model->setRows({});
    m_member->clear();
    m_name->clear();
    m_memo->clear();
    m_member->setFocus();
}

// Every call rereads from the store; nothing is cached between calls except the connection.
void Thistory::showHistory() {
    const QString code = m_member->text();
    try {
        // Opened lazily, so the window can be built without a store, and then reused for every
        // later lookup.
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("d_his"));
        const auto customer = RentalHistory::FindCustomer(m_connection->db(), code);
        // An unknown or empty code clears the window silently, with no message.
        if (!customer) {
            clearCustomer();
            return;
        }
        m_name->setText(customer->name);
        m_memo->setPlainText(RentalHistory::Memo(*customer).join(QLatin1Char('\n')));
        // Both bounds come from the displayed text; text that ThaiDateValue cannot parse is passed
        // on as whatever QDate it returns.
        const QDate from = ThaiDateValue(m_from->displayText());
        const QDate to = ThaiDateValue(m_to->displayText());
        m_model->setRows(RentalHistory::Lines(
            m_connection->db(), code, from, to,
            static_cast<RentalHistory::Order>(std::max(0, m_order->currentIndex())), m_today()));
        // Resized after every load because the widest value changes with the rows.
        m_grid->resizeColumnsToContents();
    } catch (const StoreError& e) {
        // The next lookup opens the store anew.
        m_connection.reset();
        // The grid keeps the rows of the last successful lookup.
        m_prompter.information(UserMessage(e));
    }
}

// Makes a window without a parent; the caller places and owns it. context.prompter must not be
// null.
QWidget* createRentalHistory(const WindowContext& context) {
    return new Thistory(context.alias, *context.prompter);
}
