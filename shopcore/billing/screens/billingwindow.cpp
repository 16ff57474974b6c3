/*
 * Builds the screen shared by both billing windows around a BillingFlow it owns and keeps the
 * widgets in step with it. Widget signals go one way into the flow: kind, key and document
 * selection, process, edit, save and cancel. The flow's keysChanged, documentsChanged, stateShown
 * and titleChanged come back to showKeys, showDocuments, showState and the title. Each show method
 * ends in refreshButtons, which subclasses extend for their own controls. build, called from a
 * subclass constructor with its own top widget and buttons, creates everything else and does the
 * first showing.
 */
#include "billingwindow.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/displaymask.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/ui/closewindow.h"
#include "shopcore/ui/entryfactory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Billing;

namespace {

// Creates an empty read-only table with one column per caption, whose rows are picked whole and
// only one at a time, without a row header and with the last column stretched.
QTableWidget* grid(QWidget* parent, const QString& name, const QStringList& captions) {
    auto* g = new QTableWidget(0, int(captions.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(captions);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Puts one new item per cell in the given row, replacing any item already at that cell. A cell is
// right-aligned when its column index is listed in rightAligned, so {3} aligns only the fourth
// column.
void fill(QTableWidget* g, int row, const QStringList& cells, const QList<int>& rightAligned) {
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells.at(c));
        if (rightAligned.contains(c))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(row, c, item);
    }
}

// The date typed, or an empty text when nothing was typed.
QString dateText(const QLineEdit* edit) {
    // With a date input mask the entry keeps its '/' separators even when nothing was typed, so
    // they are removed before the emptiness test. An untouched entry whose text is just "//" gives
    // an empty result, while a typed date returns the shown text.
    QString digits = edit->text();
    digits.remove(QLatin1Char('/'));
    return digits.trimmed().isEmpty() ? QString() : edit->displayText();
}

} // namespace

// Takes ownership of the flow. No widget exists until build runs, so the accessors return null
// before then.
BillingWindow::BillingWindow(std::unique_ptr<BillingFlow> flow, const Captions& captions,
                             QWidget* parent)
    : QWidget(parent), m_flow(std::move(flow)), m_captions(captions) {}

// m_flow goes with the members, before QWidget's destructor deletes the children. Disconnecting
// first keeps their signals during that deletion from reaching lambdas that use m_flow.
BillingWindow::~BillingWindow() {
    // The controls go after the workflow: what they signal while they are taken down must no
    // longer reach it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void BillingWindow::build(QWidget* top, const QList<QPushButton*>& buttons) {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(top);

    auto* kindBox = new QGroupBox(QStringLiteral(" ประเภท"), this);
    kindBox->setObjectName(QStringLiteral("kind"));
    auto* kindLayout = new QVBoxLayout(kindBox);
    const QStringList kinds = {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบกำกับภาษี")};
    // Each radio button starts checked when its index equals the flow's kind choice. Only the
    // button turning on reports: moving from index 0 to 1 emits toggled(false) for 0 and
    // toggled(true) for 1, so setKindChoice(1) runs once.
    for (int i = 0; i < 2; ++i) {
        m_kinds[i] = new QRadioButton(kinds.at(i), kindBox);
        m_kinds[i]->setObjectName(QStringLiteral("kind.%1").arg(i));
        m_kinds[i]->setChecked(i == m_flow->kindChoice());
        kindLayout->addWidget(m_kinds[i]);
        connect(m_kinds[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_flow->setKindChoice(i);
        });
    }
    head->addWidget(kindBox);

    // The buttons two by two: one column of them is taller than a small screen leaves for the
    // head in the skins.
    auto* buttonColumns = new QGridLayout;
    m_process = new QPushButton(QStringLiteral("ประมวลผล"), this);
    m_process->setObjectName(QStringLiteral("process"));
    m_close = new QPushButton(QStringLiteral("เลิก"), this);
    m_close->setObjectName(QStringLiteral("close"));
    QList<QPushButton*> all = {m_process};
    all += buttons;
    all << m_close;
    // Fills the grid two buttons to a row. With one extra button, the order process, extra, close
    // lands at (0,0), (0,1), (1,0).
    for (int i = 0; i < all.size(); ++i)
        buttonColumns->addWidget(all.at(i), i / 2, i % 2);
    head->addLayout(buttonColumns);
    head->addStretch();
    layout->addLayout(head);

    // The key grid takes stretch 2 and the lower part stretch 3 of the vertical layout, so the
    // lower part gets the larger share of spare height.
    m_keyGrid = grid(this, QStringLiteral("keys"), m_captions.keyColumns);
    layout->addWidget(m_keyGrid, 2);
    auto* grandRow = new QHBoxLayout;
    grandRow->addStretch();
    grandRow->addWidget(new QLabel(QStringLiteral("ยอดรวมทั้งหมด"), this));
    m_grandTotal = new QLabel(Money().format(2), this);
    m_grandTotal->setObjectName(QStringLiteral("grandTotal"));
    grandRow->addWidget(m_grandTotal);
    layout->addLayout(grandRow);

    auto* lower = new QHBoxLayout;
    auto* documents = new QVBoxLayout;
    m_documentGrid =
        grid(this, QStringLiteral("documents"),
             {QStringLiteral("เลขที่"), QStringLiteral("วันที่"), QStringLiteral("ครบกำหนด"),
              QStringLiteral("จำนวนเงิน"), QStringLiteral("สถานะ")});
    documents->addWidget(m_documentGrid);
    auto* keyTotalRow = new QHBoxLayout;
    keyTotalRow->addStretch();
    auto* keyTotalCaption = new QLabel(QStringLiteral("รวมเงิน"), this);
    keyTotalRow->addWidget(keyTotalCaption);
    m_keyTotal = new QLabel(Money().format(2), this);
    m_keyTotal->setObjectName(QStringLiteral("keyTotal"));
    keyTotalRow->addWidget(m_keyTotal);
    // When the subclass turns keyTotal off, the caption and the amount are hidden, but
    // showDocuments still fills the amount.
    keyTotalCaption->setVisible(m_captions.keyTotal);
    m_keyTotal->setVisible(m_captions.keyTotal);
    documents->addLayout(keyTotalRow);
    lower->addLayout(documents, 3);

    auto* side = new QVBoxLayout;
    auto* stateBox = new QGroupBox(QStringLiteral("สถานะเงิน"), this);
    auto* stateLayout = new QVBoxLayout(stateBox);
    m_state = new QComboBox(stateBox);
    m_state->setObjectName(QStringLiteral("state"));
    // The state names for the flow's side are the combo's items. Their indexes are the state
    // numbers passed to setEditedState and read from shownState.
    m_state->addItems(StateNames(m_flow->side()));
    stateLayout->addWidget(m_state);
    auto* editRow = new QHBoxLayout;
    m_edit = new QPushButton(QStringLiteral("แก้ไข"), stateBox);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_save = new QPushButton(QStringLiteral("บันทึก"), stateBox);
    m_save->setObjectName(QStringLiteral("save"));
    m_cancel = new QPushButton(QStringLiteral("ยกเลิก"), stateBox);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    for (QPushButton* b : {m_edit, m_save, m_cancel})
        editRow->addWidget(b);
    stateLayout->addLayout(editRow);
    side->addWidget(stateBox);

    m_paymentBox = new QGroupBox(m_captions.paymentPanel, this);
    m_paymentBox->setObjectName(QStringLiteral("payment"));
    // Two columns of entries, so that the window fits a small screen in the skins.
    auto* form = new QGridLayout(m_paymentBox);
    // A width of 0 leaves QLineEdit's default maximum length. Bank and branch take 40 characters
    // and the cheque number takes 7.
    const auto entry = [this](const QString& name, int width) {
        auto* e = new QLineEdit(m_paymentBox);
        e->setObjectName(name);
        if (width > 0)
            e->setMaxLength(width);
        return e;
    };
    m_cash = entry(QStringLiteral("cash"), 0);
    m_cheque = entry(QStringLiteral("cheque"), 0);
    m_bank = entry(QStringLiteral("bank"), 40);
    m_branch = entry(QStringLiteral("branch"), 40);
    m_chequeNumber = entry(QStringLiteral("chequeNumber"), 7);
    m_chequeDate = entry(QStringLiteral("chequeDate"), 0);
    EntryFactory::maskDate(m_chequeDate, true); // a cheque date may stay blank
    const QList<std::pair<QString, QLineEdit*>> entries = {
        {QStringLiteral("เงินสด"), m_cash},           {QStringLiteral("เช็ค "), m_cheque},
        {QStringLiteral("ธนาคาร"), m_bank},          {QStringLiteral("สาขา"), m_branch},
        {QStringLiteral("เลขที่เช็ค"), m_chequeNumber}, {QStringLiteral("สั่งจ่ายวันที่"), m_chequeDate}};
    // Places captions and entries column by column in three rows: entry i goes to row i % 3, the
    // first three in columns 0–1 and the rest in 2–3. For example, the cheque number (i = 4) has
    // its caption at row 1, column 2 and its entry at column 3.
    for (int i = 0; i < entries.size(); ++i) {
        auto* caption = new QLabel(entries.at(i).first, m_paymentBox);
        caption->setBuddy(entries.at(i).second);
        form->addWidget(caption, i % 3, (i / 3) * 2);
        form->addWidget(entries.at(i).second, i % 3, (i / 3) * 2 + 1);
    }
    side->addWidget(m_paymentBox);
    side->addStretch();
    lower->addLayout(side, 2);
    layout->addLayout(lower, 3);

    // Enter goes down the payment panel, and from its last entry to "บันทึก".
    const QList<QLineEdit*> order = {m_cash,   m_cheque,       m_bank,
                                     m_branch, m_chequeNumber, m_chequeDate};
    // Each link uses the next entry as the connection's context, so the link ends if that entry is
    // destroyed.
    for (int i = 0; i + 1 < order.size(); ++i)
        connect(order[i], &QLineEdit::returnPressed, order[i + 1],
                [next = order[i + 1]] { next->setFocus(); });
    connect(m_chequeDate, &QLineEdit::returnPressed, m_save, [this] { m_save->setFocus(); });

    connect(m_process, &QPushButton::clicked, this, [this] { m_flow->process(); });
    connect(m_close, &QPushButton::clicked, this, [this] { closeWindowOf(this); });
    connect(m_edit, &QPushButton::clicked, this, &BillingWindow::startEdit);
    connect(m_save, &QPushButton::clicked, this, &BillingWindow::saveEdit);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_flow->cancelEdit(); });
    // activated fires only on a user's choice, not on setCurrentIndex from showState, so showing a
    // state never writes it back to the flow.
    connect(m_state, &QComboBox::activated, this, [this](int i) { m_flow->setEditedState(i); });
    // currentCellChanged also fires when showKeys resizes the grid or sets its current cell.
    // m_showing keeps those moves from going back to the flow as a selection.
    connect(m_keyGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_showing)
            m_flow->selectKey(row);
    });
    connect(m_documentGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_showing)
            m_flow->selectDocument(row);
    });
    connect(m_flow.get(), &BillingFlow::titleChanged, this, [this] {
        setWindowTitle(m_flow->title());
        // The title "processing" shows while the query runs.
        repaint();
    });
    connect(m_flow.get(), &BillingFlow::keysChanged, this, &BillingWindow::showKeys);
    connect(m_flow.get(), &BillingFlow::documentsChanged, this, &BillingWindow::showDocuments);
    connect(m_flow.get(), &BillingFlow::stateShown, this, &BillingWindow::showState);

    // The flow's signals are connected only just above, so the first title, grids and state are
    // pulled from the flow here directly.
    setWindowTitle(m_flow->title());
    showKeys();
    showDocuments();
    showState();
}

// Resizes the rows to the key count and fills each from the subclass's keyCells, with the columns
// at index 2 and 3 right-aligned. The current row is restored only when the flow has one, that is
// when currentKey is 0 or more.
void BillingWindow::showKeys() {
    m_showing = true;
    const auto& keys = m_flow->keys();
    m_keyGrid->setRowCount(int(keys.size()));
    for (int r = 0; r < keys.size(); ++r)
        fill(m_keyGrid, r, keyCells(keys.at(r)), {2, 3});
    if (m_flow->currentKey() >= 0)
        m_keyGrid->setCurrentCell(m_flow->currentKey(), 0);
    m_grandTotal->setText(m_flow->grandTotal().format(2));
    m_showing = false;
    refreshButtons();
}

void BillingWindow::showDocuments() {
    m_showing = true;
    const auto& docs = m_flow->documents();
    // A state number with no name gives an empty text through QStringList::value. The document
    // number is shown through the mask "9999-9-999999", and the amount column (3) is
    // right-aligned.
    const QStringList states = StateNames(m_flow->side());
    m_documentGrid->setRowCount(int(docs.size()));
    for (int r = 0; r < docs.size(); ++r) {
        const KeyDocument& d = docs.at(r);
        fill(m_documentGrid, r,
             {DisplayMask::formatCode(d.number, QStringLiteral("9999-9-999999")), d.date, d.dueDate,
              d.sumTotal.format(2), states.value(d.state)},
             {3});
    }
    if (m_flow->currentDocument() >= 0)
        m_documentGrid->setCurrentCell(m_flow->currentDocument(), 0);
    m_keyTotal->setText(m_flow->keyTotal().format(2));
    m_showing = false;
    refreshButtons();
}

// An amount of zero or less shows as a blank entry rather than 0.00. Bank, branch and cheque
// number are trimmed, and the cheque date is shown as stored.
void BillingWindow::showState() {
    m_state->setCurrentIndex(m_flow->shownState());
    const PaymentDetails& p = m_flow->payment();
    m_cash->setText(p.cash > Money() ? p.cash.plain(2) : QString());
    m_cheque->setText(p.cheque > Money() ? p.cheque.plain(2) : QString());
    m_bank->setText(p.bank.trimmed());
    m_branch->setText(p.branch.trimmed());
    m_chequeNumber->setText(p.chequeNumber.trimmed());
    m_chequeDate->setText(p.chequeDate);
    refreshButtons();
}

// Editing splits the window. While an edit is open, only the state, the payment panel, save and
// cancel are enabled. Processing, both grids and the kind choice are locked, so the selection
// cannot change under the edit. The edit button follows the flow's editEnabled in either case.
void BillingWindow::refreshButtons() {
    const bool editing = m_flow->editing();
    m_edit->setEnabled(m_flow->editEnabled());
    m_save->setEnabled(editing);
    m_cancel->setEnabled(editing);
    m_state->setEnabled(editing);
    m_paymentBox->setEnabled(editing);
    m_process->setEnabled(!editing);
    m_keyGrid->setEnabled(!editing);
    m_documentGrid->setEnabled(!editing);
    for (QRadioButton* b : m_kinds)
        b->setEnabled(!editing);
}

// beginEdit may leave the flow not editing; focus moves to the state only when an edit actually
// began.
void BillingWindow::startEdit() {
    m_flow->beginEdit();
    if (m_flow->editing())
        m_state->setFocus();
}

// Builds a fresh PaymentDetails from the entries and hands it to the flow only when every check
// passes. On a failure it focuses the entry at fault and returns false, leaving the flow's payment
// untouched. A blank cash or cheque entry keeps the default amount; a filled one must pass
// NumberEntryValue in the PaidAmount range.
bool BillingWindow::readPayment() {
    PaymentDetails p;
    for (auto [edit, target] : {std::pair{m_cash, &p.cash}, std::pair{m_cheque, &p.cheque}}) {
        if (edit->text().trimmed().isEmpty())
            continue;
        const auto value =
            NumberEntryValue(edit->text(), NumberRange::PaidAmount, m_flow->prompter());
        if (!value) {
            edit->setFocus();
            return false;
        }
        *target = *value;
    }
    // No entry holds the cash date, so it is carried over from the flow's current payment.
    p.cashDate = m_flow->payment().cashDate;
    // A blank cheque date is allowed; any other text must convert with ThaiDateToDate to a
    // non-null date.
    p.chequeDate = dateText(m_chequeDate);
    if (!p.chequeDate.isEmpty() && ThaiDateToDate(p.chequeDate, m_flow->prompter()).isNull()) {
        m_chequeDate->setFocus();
        return false;
    }
    p.bank = m_bank->text().trimmed();
    p.branch = m_branch->text().trimmed();
    p.chequeNumber = m_chequeNumber->text().trimmed();
    m_flow->setPayment(p);
    return true;
}

// The payment is read first, so a bad entry stops the save before the chosen state is set. The
// state is then taken from the combo, and save() decides; on success, focus returns to the
// document grid.
void BillingWindow::saveEdit() {
    if (!m_flow->editing() || !readPayment())
        return;
    m_flow->setEditedState(m_state->currentIndex());
    if (m_flow->save())
        m_documentGrid->setFocus();
}

// A nullopt report shows nothing. Otherwise the report is laid out and opened in the preview with
// the flow's prompter.
void BillingWindow::preview(const std::optional<Report>& report) {
    if (report)
        previewReport(this, m_flow->prompter(), layoutReport(*report));
}
