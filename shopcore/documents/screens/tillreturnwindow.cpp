/*
 * Lays the till's return screen over a TillReturn workflow that the window shares but does not
 * own. Typing and Enter in each field are forwarded to the workflow's setters and enter methods,
 * and the workflow's changed signal drives refresh, which copies its texts back, sets what is
 * enabled and then moves focus to the widget the workflow names. The two tables show the
 * workflow's own models. Keys that the fields would not handle themselves, namely Escape, F11, *
 * and Tab, and Enter in the two tables, are caught by an event filter on all eight input widgets
 * and turned into workflow calls.
 */
#include "tillreturnwindow.h"
#include "showtext.h"

#include "shopcore/documents/pos/tillreturn.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Every table is read-only and selects one whole row, so the keys and double clicks act on a row
// index only.
QTableView* grid(const QString& name, QAbstractItemModel* model) {
    auto* view = new QTableView;
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// Object names let each field be found by name.
QLineEdit* field(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

} // namespace

TillReturnWindow::TillReturnWindow(TillReturn& workflow, QWidget* parent)
    : QDialog(parent), m_workflow(workflow) {
    setObjectName(QStringLiteral("TillReturnWindow"));
    setWindowTitle(QStringLiteral("รับคืนสินค้า / เปลี่ยนสินค้า"));
    auto* layout = new QVBoxLayout(this);

    auto* find = new QGridLayout;
    m_number = field(QStringLiteral("saleNumber"));
    m_date = field(QStringLiteral("lookupDate"));
    m_date->setPlaceholderText(QStringLiteral("วว/ดด/ปปปป"));
    m_customer = field(QStringLiteral("lookupCustomer"));
    m_amount = field(QStringLiteral("lookupAmount"));
    find->addWidget(new QLabel(QStringLiteral("เลขที่ใบเสร็จ (สแกน)")), 0, 0);
    find->addWidget(m_number, 0, 1, 1, 5);
    find->addWidget(new QLabel(QStringLiteral("ค้นหา วันที่")), 1, 0);
    find->addWidget(m_date, 1, 1);
    find->addWidget(new QLabel(QStringLiteral("ลูกค้า")), 1, 2);
    find->addWidget(m_customer, 1, 3);
    find->addWidget(new QLabel(QStringLiteral("ยอดเงิน")), 1, 4);
    find->addWidget(m_amount, 1, 5);
    layout->addLayout(find);
    // Both tables show models owned by the workflow, so the rows change whenever the workflow
    // refills them.
    m_found = grid(QStringLiteral("foundSales"), m_workflow.found());
    m_found->setMaximumHeight(140);
    layout->addWidget(m_found);

    m_sale = new QLabel;
    m_sale->setObjectName(QStringLiteral("sale"));
    layout->addWidget(m_sale);
    m_lines = grid(QStringLiteral("returnLines"), m_workflow.lines());
    m_lines->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column is sized to its contents except the name, which takes the rest of the width.
    m_lines->horizontalHeader()->setSectionResizeMode(ReturnLinesModel::Name, QHeaderView::Stretch);
    layout->addWidget(m_lines, 1);

    auto* entry = new QGridLayout;
    m_quantity = field(QStringLiteral("returnQuantity"));
    m_quantity->setMaximumWidth(120);
    m_reason = field(QStringLiteral("returnReason"));
    // The reason is capped at 100 characters as it is typed.
    m_reason->setMaxLength(100);
    entry->addWidget(new QLabel(QStringLiteral("จำนวนที่คืน")), 0, 0);
    entry->addWidget(m_quantity, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("เหตุผลที่คืน")), 1, 0);
    entry->addWidget(m_reason, 1, 1, 1, 2);
    m_refund = new QLabel;
    m_refund->setObjectName(QStringLiteral("refund"));
    QFont bold = m_refund->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    m_refund->setFont(bold);
    entry->addWidget(m_refund, 0, 2);
    layout->addLayout(entry);
    layout->addWidget(new QLabel(QStringLiteral(
        "Enter ที่รายการ = ระบุจำนวนคืน   * = คืนทุกรายการ   Tab = ไปที่เหตุผล   Enter ที่เหตุผล = ยืนยันคืนเงิน   "
        "F11 = เปลี่ยนสินค้า (ยอดคืนหักจากการขายถัดไป)   Esc = ปิด")));

    // Only textEdited is used, which fires for typing and not for setText, so texts copied back by
    // refresh are not sent to the workflow again.
    connect(m_number, &QLineEdit::textEdited, &m_workflow, &TillReturn::setNumberText);
    connect(m_number, &QLineEdit::returnPressed, &m_workflow, &TillReturn::enterNumber);
    connect(m_date, &QLineEdit::textEdited, &m_workflow, &TillReturn::setDateText);
    connect(m_customer, &QLineEdit::textEdited, &m_workflow, &TillReturn::setCustomerText);
    connect(m_amount, &QLineEdit::textEdited, &m_workflow, &TillReturn::setAmountText);
    // Enter in any of the three look-up fields starts the same look-up.
    for (QLineEdit* e : {m_date, m_customer, m_amount})
        connect(e, &QLineEdit::returnPressed, &m_workflow, &TillReturn::lookUp);
    connect(m_quantity, &QLineEdit::textEdited, &m_workflow, &TillReturn::setQuantityText);
    connect(m_quantity, &QLineEdit::returnPressed, &m_workflow, &TillReturn::enterQuantity);
    connect(m_reason, &QLineEdit::textEdited, &m_workflow, &TillReturn::setReasonText);
    // The screen closes as accepted only when the workflow confirms the refund; otherwise it stays
    // open for the user to correct.
    connect(m_reason, &QLineEdit::returnPressed, this, [this] {
        if (m_workflow.confirm())
            accept();
    });
    connect(m_found, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { m_workflow.chooseFound(index.row()); });
    connect(m_lines, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { m_workflow.chooseLine(index.row()); });
    // Every change in the workflow redraws the whole screen through refresh.
    connect(&m_workflow, &TillReturn::changed, this, &TillReturnWindow::refresh);
    // The casts give the initializer list one element type, since line edits and table views share
    // only QWidget.
    for (QWidget* w : {static_cast<QWidget*>(m_number), static_cast<QWidget*>(m_date),
                       static_cast<QWidget*>(m_customer), static_cast<QWidget*>(m_amount),
                       static_cast<QWidget*>(m_found), static_cast<QWidget*>(m_lines),
                       static_cast<QWidget*>(m_quantity), static_cast<QWidget*>(m_reason)})
        w->installEventFilter(this);
    resize(760, 520);
    // The first refresh sets texts, enabled states and focus before the screen is shown.
    refresh();
}

// Only key presses are handled here; any other event goes to the dialog's own filter.
bool TillReturnWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_Escape) {
        // A field gives up what was typed first; elsewhere Escape closes the screen.
        if (!m_workflow.escape())
            reject();
        // Escape is always consumed, so it never reaches QDialog, which would reject the screen
        // without asking the workflow.
        return true;
    }
    if (key->key() == Qt::Key_F11) {
        // F11 works from every watched widget; the screen closes as accepted only when the
        // workflow takes the exchange.
        if (m_workflow.exchange())
            accept();
        return true;
    }
    // The key's text is compared rather than its code, so * counts from the main keyboard and from
    // the keypad alike.
    if (watched == m_lines && key->text() == QLatin1String("*")) {
        m_workflow.returnEverything();
        return true;
    }
    // Tab from the lines goes through the workflow, which decides the next focus, rather than Qt's
    // own focus chain.
    if (watched == m_lines && key->key() == Qt::Key_Tab) {
        m_workflow.toReason();
        return true;
    }
    if (watched == m_lines && enter) {
        m_workflow.chooseLine(m_lines->currentIndex().row());
        return true;
    }
    // Enter on a table row does what a double click does.
    if (watched == m_found && enter) {
        m_workflow.chooseFound(m_found->currentIndex().row());
        return true;
    }
    // Every other key, including Enter in the line edits, is let through so their returnPressed
    // signals still fire.
    return false;
}

void TillReturnWindow::refresh() {
    // showText leaves a field alone when its text is unchanged, so the cursor and selection of the
    // field being typed in survive each refresh.
    showText(m_number, m_workflow.numberText());
    showText(m_quantity, m_workflow.quantityText());
    showText(m_reason, m_workflow.reasonText());
    m_sale->setText(m_workflow.saleOpen()
                        ? QStringLiteral("รายการขาย  ") + m_workflow.saleText()
                        : QStringLiteral("สแกนหรือพิมพ์เลขที่ใบเสร็จ หรือค้นหาตามวันที่ ลูกค้า ยอดเงิน"));
    m_refund->setText(m_workflow.payBackText());
    // The list of found sales is shown only with more than one row: a single match is not offered
    // as a choice.
    m_found->setVisible(m_workflow.found()->rowCount() > 1);
    const bool open = m_workflow.saleOpen();
    // Quantity is enabled only while it holds the focus, and this runs before applyFocus, which
    // refuses to focus a disabled widget.
    m_quantity->setEnabled(m_workflow.focus() == TillReturn::Focus::Quantity);
    m_reason->setEnabled(open);
    applyFocus();
}

// Moves keyboard focus to the widget that matches the workflow's focus state; the focus is not
// moved when the target is disabled or already focused, so a refresh during typing does not select
// the typed text again.
void TillReturnWindow::applyFocus() {
    QWidget* target = nullptr;
    switch (m_workflow.focus()) {
    case TillReturn::Focus::Number:
        target = m_number;
        break;
    case TillReturn::Focus::Found:
        target = m_found;
        // A row is picked only when none is current yet, so the user's choice in the found list is
        // kept across refreshes.
        if (!m_found->currentIndex().isValid() && m_workflow.found()->rowCount() > 0)
            m_found->setCurrentIndex(m_workflow.found()->index(0, 0));
        break;
    case TillReturn::Focus::Lines:
        target = m_lines;
        // The current line is set from the workflow's index on every refresh, so the workflow, not
        // the view, owns the highlighted line.
        if (m_workflow.lines()->rowCount() > 0)
            m_lines->setCurrentIndex(m_workflow.lines()->index(m_workflow.currentLine(), 0));
        break;
    case TillReturn::Focus::Quantity:
        target = m_quantity;
        break;
    case TillReturn::Focus::Reason:
        target = m_reason;
        break;
    }
    if (target && target->isEnabled() && !target->hasFocus()) {
        target->setFocus();
        // Selecting all of a field's text on arrival means the next keystroke replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->selectAll();
    }
}
