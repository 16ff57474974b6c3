/*
 * Shows and edits the parts withdrawal of a repair job. The window builds the widgets and forwards
 * edits and clicks to a PartsWithdrawal desk, which runs on the connection the window owns. The
 * window redraws itself from the desk's signals: showJob refills the header, memo and lines;
 * followState sets the buttons by whether the desk is working and has a job; showPanel shows the
 * line panel and fills its boxes. m_filling marks changes the window makes itself, so the memo and
 * radio handlers don't send them back to the desk.
 */
#include "partswithdrawalwindow.h"
#include "serviceprints.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/ui/closewindow.h"
#include "shopcore/ui/entrykeys.h"
#include "shopcore/ui/windowfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int MemoWidth = 200; // REM2
// With 30-pixel rows and a 25-pixel header, for example, the minimum height comes to 4 × 30 + 25 =
// 145 pixels.
constexpr int RowsInSight = 4; // of the lines and of the product list

// Cells are selectable but not editable, so every change goes through the desk; numbers are
// right-aligned.
QTableWidgetItem* cell(const QString& text, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// With a parent the widget still opens as a window of its own rather than being drawn inside the
// parent.
PartsWithdrawalWindow::PartsWithdrawalWindow(std::unique_ptr<Connection> connection,
                                             Prompter& prompter, const QString& servNo,
                                             QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), m_connection(std::move(connection)),
      m_prompter(prompter), m_desk(std::make_unique<PartsWithdrawal>(*m_connection, prompter)) {
    setObjectName(QStringLiteral("PartsWithdrawal"));
    setWindowTitle(QStringLiteral(" เบิกอะไหล่ที่ใช้ในการซ่อม"));
    build();
    PartsWithdrawal* d = m_desk.get();
    // The signals are connected before open, so whatever open emits for the first job already
    // reaches the window.
    connect(d, &PartsWithdrawal::jobShown, this, &PartsWithdrawalWindow::showJob);
    connect(d, &PartsWithdrawal::stateChanged, this, &PartsWithdrawalWindow::followState);
    connect(d, &PartsWithdrawal::panelChanged, this, &PartsWithdrawalWindow::showPanel);
    connect(d, &PartsWithdrawal::focusRequested, this, &PartsWithdrawalWindow::focusPanel);
    connect(d, &PartsWithdrawal::memoFocusRequested, this, [this] { m_memo->setFocus(); });
    m_desk->open(servNo);
    // Drawn once more explicitly, so the panel and buttons match the desk even when open emitted
    // no panelChanged or stateChanged.
    showPanel();
    followState();
    m_buttons.value(Button::Start)->setFocus();
}

PartsWithdrawalWindow::~PartsWithdrawalWindow() = default;

void PartsWithdrawalWindow::build() {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    m_number = new QLabel(this);
    m_customer = new QLabel(this);
    m_serial = new QLabel(this);
    m_technician = new QLabel(this);
    head->addWidget(new QLabel(QStringLiteral("เลขที่ใบรับซ่อม"), this), 0, 0);
    head->addWidget(m_number, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("ชื่อลูกค้า"), this), 0, 2);
    head->addWidget(m_customer, 0, 3);
    head->addWidget(new QLabel(QStringLiteral("หมายเลข / SN:"), this), 1, 0);
    head->addWidget(m_serial, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("ช่าง"), this), 1, 2);
    head->addWidget(m_technician, 1, 3);
    layout->addLayout(head);

    layout->addWidget(new QLabel(QStringLiteral("อาการที่ซ่อมจริง"), this));
    m_memo = new QPlainTextEdit(this);
    m_memo->setMaximumHeight(70);
    m_memo->setTabChangesFocus(true);
    layout->addWidget(m_memo);
    // A paste of 230 characters, for example, is cut to 200 and written back with m_filling set,
    // so the textChanged it raises returns at once. The cursor is moved to the end because
    // setPlainText puts it at the start. The desk always gets the cut text.
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_filling)
            return;
        QString t = m_memo->toPlainText();
        if (t.size() > MemoWidth) {
            t.truncate(MemoWidth);
            m_filling = true;
            m_memo->setPlainText(t);
            m_memo->moveCursor(QTextCursor::End);
            m_filling = false;
        }
        m_desk->setMemo(t);
    });

    // The number search stays hidden until the search button shows it.
    m_search = new QWidget(this);
    auto* search = new QHBoxLayout(m_search);
    search->addWidget(new QLabel(QStringLiteral("เลขที่ใบรับซ่อม"), m_search));
    m_searchBox = new QLineEdit(m_search);
    m_searchBox->setMaxLength(11);
    search->addWidget(m_searchBox);
    auto* searchOk = new QPushButton(QStringLiteral("ตกลง"), m_search);
    search->addWidget(searchOk);
    layout->addWidget(m_search);
    m_search->hide();
    // textEdited fires only for typing, not for setText, so each keystroke moves the desk to the
    // nearest number without the button's prefill doing so.
    connect(m_searchBox, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_desk->searchNumber(t); });
    const auto closeSearch = [this] {
        m_search->hide();
        m_memo->setFocus();
    };
    // Enter and OK both close the search and hand focus to the memo.
    EntryKeys::onEnter(m_searchBox, closeSearch);
    connect(searchOk, &QPushButton::clicked, this, closeSearch);

    m_lines = new QTableWidget(0, 8, this);
    m_lines->setHorizontalHeaderLabels({QStringLiteral("เลขที่"), QStringLiteral("รหัสอะไหล่"),
                                        QStringLiteral("ชื่ออะไหล่"), QStringLiteral("จำนวน"),
                                        QStringLiteral("หน่วย"), QStringLiteral("ราคา / หน่วย"),
                                        QStringLiteral("ลด %"), QStringLiteral("เป็นเงิน")});
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // A few lines of the job always in sight, also while the line panel is open below.
    m_lines->setMinimumHeight(RowsInSight * m_lines->verticalHeader()->defaultSectionSize() +
                              m_lines->horizontalHeader()->sizeHint().height());
    // The line panel stands beside the lines: a 768-pixel screen has no room for it below.
    auto* work = new QHBoxLayout;
    work->addWidget(m_lines, 1);
    // buildPanel runs before the bar below is made, so LineSave and LineCancel are already in
    // m_buttons beside the bar's buttons.
    work->addWidget(buildPanel());
    layout->addLayout(work, 1);

    auto* bar = new QGridLayout;
    const QList<QPair<Button, QString>> buttons = {
        {Button::Start, QStringLiteral("เ&พิ่ม / แจ้งอาการซ่อม / เบิกอะไหล่")},
        {Button::AddLine, QStringLiteral("เ&พิ่ม")},
        {Button::DeleteLine, QStringLiteral("ล&บ")},
        {Button::Save, QStringLiteral("บัน&ทึก")},
        {Button::Cancel, QStringLiteral("&ยกเลิก")},
        {Button::Search, QStringLiteral("&ค้นหา")},
        {Button::Print, QStringLiteral("พิ&มพ์")},
        {Button::Refresh, QStringLiteral("Refresh ข้อมูล")},
        {Button::First, QStringLiteral("|<")},
        {Button::Prior, QStringLiteral("<")},
        {Button::Next, QStringLiteral(">")},
        {Button::Last, QStringLiteral(">|")},
        {Button::Close, QStringLiteral("เ&ลิก")}};
    // Seven buttons to a row: indexes 0 to 6 (Start to Print) fill row 0, and 7 to 12 (Refresh,
    // the four moves and Close) fill row 1.
    int i = 0;
    for (const auto& [b, caption] : buttons) {
        auto* button = new QPushButton(caption, this);
        m_buttons.insert(b, button);
        bar->addWidget(button, i / 7, i % 7);
        ++i;
    }
    layout->addLayout(bar);

    const auto on = [this](Button b, auto action) {
        connect(m_buttons.value(b), &QPushButton::clicked, this, action);
    };
    on(Button::Start, [this] { m_desk->start(); });
    on(Button::AddLine, [this] { m_desk->newLine(); });
    // currentRow is -1 when no line is selected, and it is passed on as it is.
    on(Button::DeleteLine, [this] { m_desk->removeLine(m_lines->currentRow()); });
    on(Button::Save, [this] { m_desk->save(); });
    on(Button::Cancel, [this] { m_desk->cancel(); });
    on(Button::Search, [this] {
        m_search->show();
        // The box starts with the shown job's number and is selected, so typing replaces it.
        m_searchBox->setText(m_desk->job() ? m_desk->job()->servNo : QString());
        m_searchBox->selectAll();
        m_searchBox->setFocus();
    });
    // Nothing is printed without a job; the preview uses the desk's lines as they stand, with any
    // changes not yet saved.
    on(Button::Print, [this] {
        if (const auto& job = m_desk->job())
            ServicePrints::previewWithdrawalList(this, m_prompter, m_connection->db(), job->servNo,
                                                 m_desk->lines());
    });
    on(Button::Refresh, [this] { m_desk->refresh(); });
    on(Button::First, [this] { m_desk->first(); });
    on(Button::Prior, [this] { m_desk->prior(); });
    on(Button::Next, [this] { m_desk->next(); });
    on(Button::Last, [this] { m_desk->last(); });
    on(Button::Close, [this] { closeWindowOf(this); });
}

QWidget* PartsWithdrawalWindow::buildPanel() {
    m_panel = new QWidget(this);
    auto* grid = new QGridLayout(m_panel);
    m_byCode = new QRadioButton(QStringLiteral("รหัส"), m_panel);
    m_byName = new QRadioButton(QStringLiteral("ชื่อ"), m_panel);
    m_byCode->setChecked(true);
    grid->addWidget(m_byCode, 0, 0);
    grid->addWidget(m_byName, 0, 1);
    m_lookupCaption = new QLabel(m_panel);
    grid->addWidget(m_lookupCaption, 1, 0);
    m_lookup = new QLineEdit(m_panel);
    m_lookup->setMaxLength(45);
    grid->addWidget(m_lookup, 1, 1, 1, 3);
    // Three columns: code, name and price.
    m_products = new QTableWidget(0, 3, m_panel);
    m_products->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_products->setSelectionMode(QAbstractItemView::SingleSelection);
    m_products->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_products->setMinimumHeight(RowsInSight * m_products->verticalHeader()->defaultSectionSize() +
                                 m_products->horizontalHeader()->sizeHint().height());
    grid->addWidget(m_products, 2, 0, 1, 4);
    const QList<QPair<P, QString>> boxes = {{P::Name, QStringLiteral("ชื่อ")},
                                            {P::Quantity, QStringLiteral("จำนวน")},
                                            {P::Price, QStringLiteral("ราคา / หน่วย")},
                                            {P::Discount, QStringLiteral("ลด %")}};
    // The four boxes fill rows 3 to 6; the loop leaves row at 7, where the save and cancel buttons
    // go.
    int row = 3;
    for (const auto& [field, caption] : boxes) {
        grid->addWidget(new QLabel(caption, m_panel), row, 0);
        auto* box = new QLineEdit(m_panel);
        // The name box takes 45 characters, and the figures take 15.
        box->setMaxLength(field == P::Name ? 45 : 15);
        grid->addWidget(box, row++, 1);
        m_panelBoxes.insert(field, box);
        const P f = field;
        connect(box, &QLineEdit::textEdited, this,
                [this, f](const QString& t) { m_desk->setPanelText(f, t); });
    }
    grid->addWidget(new QLabel(QStringLiteral("หน่วยเรียก"), m_panel), 3, 2);
    m_unit = new QLabel(m_panel);
    grid->addWidget(m_unit, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("จำนวนคงเหลือใน Stock"), m_panel), 4, 2);
    m_available = new QLabel(m_panel);
    grid->addWidget(m_available, 4, 3);
    auto* save = new QPushButton(QStringLiteral("บัน&ทึก"), m_panel);
    auto* cancel = new QPushButton(QStringLiteral("&ยกเลิก"), m_panel);
    grid->addWidget(save, row, 0);
    grid->addWidget(cancel, row, 1);
    m_buttons.insert(Button::LineSave, save);
    m_buttons.insert(Button::LineCancel, cancel);

    // Only the code button is connected: checking either radio button toggles it. While showPanel
    // sets the buttons from the desk, the choice isn't written back, but the captions and the list
    // are still refreshed.
    connect(m_byCode, &QRadioButton::toggled, this, [this](bool code) {
        if (!m_filling)
            m_desk->setSearchByName(!code);
        fillProducts();
    });
    // The lookup box edits the name or the code, whichever the desk is searching by.
    connect(m_lookup, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_desk->setPanelText(m_desk->searchByName() ? P::Name : P::Code, t);
    });
    EntryKeys::onEnter(m_lookup, [this] { m_desk->lookUp(); });
    // Column 0 holds the product code whichever way the search runs; nothing is chosen when no row
    // is current.
    const auto chooseRow = [this] {
        const int r = m_products->currentRow();
        if (r >= 0)
            m_desk->choose(m_products->item(r, 0)->text());
    };
    EntryKeys::onEnter(m_products, chooseRow);
    connect(m_products, &QTableWidget::cellClicked, this, chooseRow);
    // Enter moves on from name to quantity, from price to discount and from discount to the save
    // button; on quantity the desk decides what follows.
    EntryKeys::onEnter(m_panelBoxes.value(P::Quantity), [this] { m_desk->quantityEntered(); });
    EntryKeys::onEnter(m_panelBoxes.value(P::Price), [this] { focusPanel(P::Discount); });
    EntryKeys::onEnter(m_panelBoxes.value(P::Discount), [save] { save->setFocus(); });
    EntryKeys::onEnter(m_panelBoxes.value(P::Name), [this] { focusPanel(P::Quantity); });
    // Focus returns to AddLine only when the desk took the line, so a refused line leaves the
    // panel as it is.
    connect(save, &QPushButton::clicked, this, [this] {
        if (m_desk->saveLine())
            m_buttons.value(Button::AddLine)->setFocus();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_desk->cancelLine();
        m_buttons.value(Button::AddLine)->setFocus();
    });
    return m_panel;
}

// The captions always follow the radio buttons. The product list is read only while the panel is
// showing or the desk has it open. The desk check matters during construction, when the window
// isn't visible yet.
void PartsWithdrawalWindow::fillProducts() {
    const bool byName = !m_byCode->isChecked();
    m_lookupCaption->setText(byName ? QStringLiteral("พิมพ์ชื่ออะไหล่") : QStringLiteral("พิมพ์รหัสอะไหล่"));
    m_products->setHorizontalHeaderLabels(
        {byName ? QStringLiteral("ชื่ออะไหล่") : QStringLiteral("รหัสอะไหล่"), QStringLiteral("ชื่อ"),
         QStringLiteral("ราคา")});
    if (!m_panel->isVisible() && !m_desk->panelOpen())
        return;
    const QList<ServiceStore::ProductRow> rows = m_desk->productRows();
    // setRowCount then setItem replaces every cell, so rows of an earlier, longer list don't
    // remain.
    m_products->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        m_products->setItem(r, 0, cell(rows[r].code));
        m_products->setItem(r, 1, cell(rows[r].name));
        m_products->setItem(r, 2, cell(rows[r].price.format(2), true));
    }
}

// Without a job the labels are blanked. The memo is rewritten only when it differs, so repeated
// signals don't move the cursor. m_filling keeps the rewrite from being sent back to the desk.
void PartsWithdrawalWindow::showJob() {
    const auto& job = m_desk->job();
    m_number->setText(job ? job->servNo : QString());
    m_customer->setText(job ? job->custName : QString());
    m_serial->setText(job ? job->serNo1 : QString());
    m_technician->setText(job ? job->makerName : QString());
    m_filling = true;
    if (m_memo->toPlainText() != m_desk->memo())
        m_memo->setPlainText(m_desk->memo());
    m_filling = false;
    const QList<ServiceLine> lines = m_desk->lines();
    m_lines->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const ServiceLine& l = lines[r];
        // Each row repeats the job's number in its first column.
        m_lines->setItem(r, 0, cell(job ? job->servNo : QString()));
        m_lines->setItem(r, 1, cell(l.sprNo));
        m_lines->setItem(r, 2, cell(l.descrip));
        m_lines->setItem(r, 3, cell(QuantityText(l.qty), true));
        m_lines->setItem(r, 4, cell(l.unit));
        m_lines->setItem(r, 5, cell(l.unitPrice.format(2), true));
        m_lines->setItem(r, 6, cell(EntryFigureText(l.disc), true));
        m_lines->setItem(r, 7, cell(l.sum.format(2), true));
    }
    // The first line is selected when none is, so DeleteLine has a row to act on.
    if (!lines.isEmpty() && m_lines->currentRow() < 0)
        m_lines->setCurrentCell(0, 0);
}

// Outside the work, Close and Refresh are always enabled; the other bar buttons also need a job.
// For example, with no job and no work, only those two can be used. Save and Cancel work only
// during the work, and the line buttons are hidden outside it, not just disabled.
void PartsWithdrawalWindow::followState() {
    const bool working = m_desk->working();
    const bool hasJob = m_desk->job().has_value();
    for (Button b : {Button::Start, Button::Search, Button::Print, Button::Refresh, Button::Close,
                     Button::First, Button::Prior, Button::Next, Button::Last})
        m_buttons.value(b)->setEnabled(!working &&
                                       (hasJob || b == Button::Close || b == Button::Refresh));
    for (Button b : {Button::Save, Button::Cancel})
        m_buttons.value(b)->setEnabled(working);
    for (Button b : {Button::AddLine, Button::DeleteLine})
        m_buttons.value(b)->setVisible(working);
    m_memo->setReadOnly(!working);
}

void PartsWithdrawalWindow::showPanel() {
    const bool open = m_desk->panelOpen();
    // isVisibleTo gives the panel's own state even while the window is hidden, so opening is told
    // apart from a repeated signal.
    const bool wasOpen = m_panel->isVisibleTo(this);
    m_panel->setVisible(open);
    m_filling = true;
    (m_desk->searchByName() ? m_byName : m_byCode)->setChecked(true);
    m_filling = false;
    // Only when the panel opens: an 800-pixel frame with a 300-pixel panel hint and 6-pixel
    // spacing, for example, grows to 1106. Closing the panel leaves the width as it is.
    if (open && !wasOpen) {
        fillProducts();
        // The panel takes new room beside the lines rather than squeezing them: the window
        // widens by the panel and moves back inside the workspace.
        QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        const int gap = layout() ? layout()->spacing() : 0;
        frame->resize(frame->width() + m_panel->sizeHint().width() + gap, frame->height());
        keepInside(this, true);
    }
    // Every box is refilled from the desk on each call, so the panel always shows the desk's
    // values. The stock figure is blank when the desk has none.
    m_lookup->setText(m_desk->panelText(m_desk->searchByName() ? P::Name : P::Code));
    for (auto it = m_panelBoxes.cbegin(); it != m_panelBoxes.cend(); ++it)
        it.value()->setText(m_desk->panelText(it.key()));
    m_unit->setText(m_desk->unit());
    m_available->setText(m_desk->available() ? QuantityText(*m_desk->available()) : QString());
    // The buttons are set again after any change to the panel.
    followState();
}

void PartsWithdrawalWindow::focusPanel(P field) {
    // The code, and the name while searching by name, are typed in the lookup box; the other
    // fields have their own boxes. A field with no box gets null, and nothing happens.
    QLineEdit* box = field == P::Code || (field == P::Name && m_desk->searchByName())
                         ? m_lookup
                         : m_panelBoxes.value(field);
    if (box) {
        // The text is selected so typing replaces it.
        box->setFocus();
        box->selectAll();
    }
}
