/*
 * Shows a RepairQuotation as a window and keeps the screen in step with it: widget edits and
 * clicks are forwarded as calls on the model, and the model's shown, linesChanged, stateChanged
 * and panelChanged signals repaint the boxes, the lines table, the enabled states and the line
 * panel. The window holds a form of three columns of boxes with totals and a lines table, a
 * customer search panel, a line entry panel and two rows of command buttons. The constructor
 * builds every widget before it connects the signals, and it calls open() only after that.
 * m_filling stays set while showQuotation writes the boxes, so that text is not sent back to the
 * model.
 */
#include "repairquotationwindow.h"
#include "jobsearchrow.h"
#include "serviceprints.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/ui/closewindow.h"
#include "shopcore/ui/entrykeys.h"
#include "shopcore/ui/windowfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One form box: the model field it edits, its caption, and the maximum length given to the
// QLineEdit.
struct BoxDef {
    RepairQuotation::Field field;
    QString caption; // empty: set by the kind of shop
    int width;       // characters the field takes
};

// Builds an item without Qt::ItemIsEditable, so the lines table cannot be edited in place; numbers
// are right-aligned.
QTableWidgetItem* cell(const QString& text, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The row of the list at or after the text (the last row when none is), by the row's text.
int nearestRow(const QListWidget* list, const QString& text) {
    // The comparison is QString's code-unit ordering, so the result is the nearest row only when
    // the list is sorted ascending by Qt::UserRole + 1. For example, with rows "A10", "B20",
    // "C30", the text "B" gives 1 and "Z" gives 2.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole + 1).toString() >= text)
            return i;
    // An empty list gives -1, and both callers check r >= 0 before setting the current row.
    return list->count() - 1;
}

} // namespace

// The text the Help button shows through the Prompter.
const QString RepairQuotationWindow::UsageNotes =
    QStringLiteral("วิธีใช้งาน ใบเสนอราคาซ่อม\n\n"
                   "1. กด \"เพิ่มใบเสนอราคาใหม่\" แล้วเลือกลูกค้าจากรายชื่อ (พิมพ์ชื่อเพื่อค้นหา กด ตกลง)\n"
                   "2. ใส่รายละเอียดสินค้าที่จะซ่อม ประเภท ยี่ห้อ รุ่น หมายเลข อาการ\n"
                   "3. กด \"เพิ่มอะไหล่ในใบเสนอราคา\" พิมพ์รหัสอะไหล่ เลือกรายการ ใส่จำนวน ราคา ส่วนลด "
                   "แล้วกด \"นำเข้าสู่ตารางอะไหล่\" ทำซ้ำจนครบ แล้วกด \"จบการทำงาน\"\n"
                   "4. ใส่ส่วนลด % และภาษี % ของทั้งใบ แล้วกด \"บันทึก\" โปรแกรมจะให้เลขที่ใบเสนอราคา\n"
                   "5. กด \"พิมพ์ใบเสนอราคา\" เพื่อดูตัวอย่างและพิมพ์\n\n"
                   "รายการอะไหล่และหัวใบเสนอราคาจะถูกบันทึกพร้อมกันเมื่อกด \"บันทึก\" เท่านั้น "
                   "กด \"ยกเลิก\" เพื่อทิ้งสิ่งที่แก้ไขทั้งหมด");

// The Qt::Window flag makes this a separate top-level window even when it has a parent. The model
// is given a reference to the Connection this window owns.
RepairQuotationWindow::RepairQuotationWindow(std::unique_ptr<Connection> connection,
                                             Prompter& prompter, QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), m_connection(std::move(connection)),
      m_prompter(prompter),
      m_quotation(std::make_unique<RepairQuotation>(*m_connection, prompter)) {
    setObjectName(QStringLiteral("RepairQuotation"));
    setWindowTitle(QStringLiteral("ใบเสนอราคา"));
    // Every widget exists before any slot that touches it is connected. open() runs after the
    // connects, so anything it emits reaches these slots.
    build();
    RepairQuotation* q = m_quotation.get();
    connect(q, &RepairQuotation::shown, this, &RepairQuotationWindow::showQuotation);
    connect(q, &RepairQuotation::linesChanged, this, &RepairQuotationWindow::showLines);
    connect(q, &RepairQuotation::stateChanged, this, &RepairQuotationWindow::followState);
    connect(q, &RepairQuotation::panelChanged, this, &RepairQuotationWindow::showPanel);
    connect(q, &RepairQuotation::customerSearchRequested, this,
            &RepairQuotationWindow::openCustomerSearch);
    // box() may give no box for a field, so the pointer is checked before focusing.
    connect(q, &RepairQuotation::focusRequested, this, [this](Field f) {
        if (QLineEdit* b = box(f))
            b->setFocus();
    });
    connect(q, &RepairQuotation::lineFocusRequested, this, [this](LineField f) {
        if (QLineEdit* b = lineBox(f)) {
            b->setFocus();
            // Selecting the whole text lets the next keystroke replace it.
            b->selectAll();
        }
    });
    m_quotation->open();
    // The captions follow the kind of shop read at opening.
    const QuotationCaptions c = m_quotation->captions();
    // Date, Serial, Size and Place are the boxes built with empty captions in buildForm, so these
    // are the only captions that still need text.
    m_captions.value(Field::Date)->setText(c.date);
    m_captions.value(Field::Serial)->setText(c.serial);
    m_captions.value(Field::Size)->setText(c.size);
    m_captions.value(Field::Place)->setText(c.place);
    // The customer panel stays hidden until a search opens it. showPanel and followState then set
    // the line panel and the enabled states for the state open() left.
    m_customerPanel->hide();
    showPanel();
    followState();
    m_buttons.value(Command::New)->setFocus();
}

RepairQuotationWindow::~RepairQuotationWindow() = default;

void RepairQuotationWindow::build() {
    auto* layout = new QVBoxLayout(this);
    const JobSearchRow search = AddJobSearchRow(this, layout, QStringLiteral("เลขใบซ่อม "));
    m_numberSearch = search.number;
    m_serialSearch = search.serial;
    // The number search goes to the model on every keystroke, while the serial search waits for
    // Enter.
    connect(m_numberSearch, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_quotation->searchNumber(t); });
    EntryKeys::onEnter(m_serialSearch,
                       [this] { m_quotation->searchSerial(m_serialSearch->text()); });

    auto* middle = new QHBoxLayout;
    // The form takes all the spare width; the two panels keep their own size.
    middle->addWidget(buildForm(), 1);
    middle->addWidget(buildCustomerPanel());
    middle->addWidget(buildLinePanel());
    layout->addLayout(middle, 1);
    layout->addWidget(buildButtons());
}

QWidget* RepairQuotationWindow::buildForm() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    // Three columns of boxes keep the form low enough for a small screen.
    const QList<QList<BoxDef>> columns = {{{Field::Number, QStringLiteral("เลขที่"), 11},
                                           {Field::Date, QString(), 10},
                                           {Field::CustNo, QStringLiteral("รหัสลูกค้า"), 10},
                                           {Field::CustName, QStringLiteral("ชื่อลูกค้า"), 80},
                                           {Field::Add1, QStringLiteral("ที่อยู่"), 80},
                                           {Field::Add2, QString(), 80},
                                           {Field::Tel, QStringLiteral("โทร."), 25}},
                                          {{Field::Type, QStringLiteral("ประเภท"), 45},
                                           {Field::Brand, QStringLiteral("ยี่ห้อ"), 45},
                                           {Field::Model, QStringLiteral("รุ่น"), 45},
                                           {Field::Serial, QString(), 45},
                                           {Field::Fault, QStringLiteral("อาการ"), 100},
                                           {Field::Colour, QStringLiteral("สี"), 15},
                                           {Field::Size, QString(), 45}},
                                          {{Field::Place, QString(), 40},
                                           {Field::Discount, QStringLiteral("ส่วนลด %"), 8},
                                           {Field::Tax, QStringLiteral("ภาษี %"), 5}}};
    // Puts the caption in grid column 2c and the box in 2c+1. setBuddy lets the caption's mnemonic
    // focus the box. Only user edits reach the model: setText does not emit textEdited, and
    // m_filling is checked as well.
    const auto add = [&](const BoxDef& s, int row, int column) {
        auto* caption = new QLabel(s.caption, page);
        auto* b = new QLineEdit(page);
        b->setMaxLength(s.width);
        caption->setBuddy(b);
        grid->addWidget(caption, row, column);
        grid->addWidget(b, row, column + 1);
        m_boxes.insert(s.field, b);
        m_captions.insert(s.field, caption);
        const Field f = s.field;
        connect(b, &QLineEdit::textEdited, this, [this, f](const QString& t) {
            if (!m_filling)
                m_quotation->setText(f, t);
        });
    };
    // Columns 0, 1 and 2 of columns land in grid columns 0-1, 2-3 and 4-5.
    for (int c = 0; c < columns.size(); ++c)
        for (int r = 0; r < columns[c].size(); ++r)
            add(columns[c][r], r, 2 * c);

    // The totals under the percents.
    int totalsRow = columns.last().size();
    // Each call uses totalsRow and then increments it, so the four totals fill rows 3, 4, 5 and 6
    // of grid columns 4-5.
    const auto total = [&](const QString& text) {
        grid->addWidget(new QLabel(text, page), totalsRow, 4);
        auto* l = new QLabel(page);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, totalsRow++, 5);
        return l;
    };
    m_sum = total(QStringLiteral("รวมเงิน"));
    m_discount = total(QStringLiteral("ส่วนลด"));
    m_tax = total(QStringLiteral("ภาษี"));
    m_total = total(QStringLiteral("รวมทั้งสิ้น"));
    // Row 7 is the first row below the seven boxes of the first two columns (rows 0 to 6). Adding
    // a box to either of those columns means changing this number.
    totalsRow = 7;

    // The lines with their commands.
    m_lines = new QTableWidget(0, 7, page);
    m_lines->setHorizontalHeaderLabels({QStringLiteral("รหัส"), QStringLiteral("รายการ"),
                                        QStringLiteral("จำนวน"), QStringLiteral("หน่วย"),
                                        QStringLiteral("ราคา / หน่วย"), QStringLiteral("ลด %"),
                                        QStringLiteral("จำนวนเงิน")});
    m_lines->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setMinimumHeight(90);
    // The measure passed is the width of sixteen 'ก' characters in the table's font.
    keepStretchedColumnsReadable(
        m_lines, m_lines->fontMetrics().horizontalAdvance(QString(16, QChar(u'ก'))));
    // The table spans all six grid columns, and its row stretch gives it the form's spare height.
    grid->addWidget(m_lines, totalsRow, 0, 1, 6);
    grid->setRowStretch(totalsRow, 1);
    auto* lineButtons = new QHBoxLayout;
    const QList<QPair<Command, QString>> commands = {
        {Command::AddLine, QStringLiteral("เพิ่ม&อะไหล่ในใบเสนอราคา")},
        {Command::DeleteLine, QStringLiteral("ลบ")},
        {Command::FinishLines, QStringLiteral("จบการทำงาน")}};
    for (const auto& [command, text] : commands) {
        auto* b = new QPushButton(text, page);
        m_buttons.insert(command, b);
        lineButtons->addWidget(b);
    }
    auto* priorLine = new QPushButton(QStringLiteral("<"), page);
    auto* nextLine = new QPushButton(QStringLiteral(">"), page);
    lineButtons->addWidget(priorLine);
    lineButtons->addWidget(nextLine);
    lineButtons->addStretch();
    grid->addLayout(lineButtons, totalsRow + 1, 0, 1, 6);
    // These only move the selection in the table, not the model's record. With no current row
    // (-1), both select row 0; on an empty table, > selects -1, which does nothing.
    connect(priorLine, &QPushButton::clicked, this,
            [this] { m_lines->selectRow(std::max(0, m_lines->currentRow() - 1)); });
    connect(nextLine, &QPushButton::clicked, this, [this] {
        m_lines->selectRow(std::min(m_lines->rowCount() - 1, m_lines->currentRow() + 1));
    });
    connect(m_buttons.value(Command::AddLine), &QPushButton::clicked, this,
            [this] { m_quotation->addLine(); });
    connect(m_buttons.value(Command::DeleteLine), &QPushButton::clicked, this,
            [this] { m_quotation->deleteLine(m_lines->currentRow()); });
    connect(m_buttons.value(Command::FinishLines), &QPushButton::clicked, this,
            [this] { m_quotation->finishLines(); });

    // Number, Add1, Add2 and Tel are left out of the chain.
    EntryKeys::chain(
        {m_boxes.value(Field::Date), m_boxes.value(Field::CustNo), m_boxes.value(Field::CustName),
         m_boxes.value(Field::Type), m_boxes.value(Field::Brand), m_boxes.value(Field::Model),
         m_boxes.value(Field::Serial), m_boxes.value(Field::Fault), m_boxes.value(Field::Colour),
         m_boxes.value(Field::Size), m_boxes.value(Field::Place), m_boxes.value(Field::Discount),
         m_boxes.value(Field::Tax)},
        false);
    // Enter on the last box of the chain moves focus to Save.
    EntryKeys::onEnter(m_boxes.value(Field::Tax),
                       [this] { m_buttons.value(Command::Save)->setFocus(); });
    return page;
}

QWidget* RepairQuotationWindow::buildCustomerPanel() {
    m_customerPanel = new QWidget(this);
    auto* layout = new QVBoxLayout(m_customerPanel);
    layout->addWidget(new QLabel(QStringLiteral("ค้นหาลูกค้า (ชื่อ)"), m_customerPanel));
    m_customerBox = new QLineEdit(m_customerPanel);
    layout->addWidget(m_customerBox);
    m_customerList = new QListWidget(m_customerPanel);
    layout->addWidget(m_customerList, 1);
    auto* buttons = new QHBoxLayout;
    m_customerOk = new QPushButton(QStringLiteral("&ตกลง"), m_customerPanel);
    auto* cancel = new QPushButton(QStringLiteral("ยกเ&ลิก"), m_customerPanel);
    buttons->addWidget(m_customerOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_customerBox, &QLineEdit::textEdited, this, &RepairQuotationWindow::customerTyped);
    // A click only copies the row's name into the box. A double-click or OK takes the customer
    // with withDate true; Enter in the box takes it with false.
    connect(m_customerList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_customerBox->setText(item->data(Qt::UserRole + 1).toString());
    });
    connect(m_customerList, &QListWidget::itemDoubleClicked, this, [this] { takeCustomer(true); });
    EntryKeys::onEnter(m_customerBox, [this] { takeCustomer(false); });
    connect(m_customerOk, &QPushButton::clicked, this, [this] { takeCustomer(true); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_customerPanel->hide(); });
    return m_customerPanel;
}

QWidget* RepairQuotationWindow::buildLinePanel() {
    m_linePanel = new QWidget(this);
    auto* layout = new QGridLayout(m_linePanel);
    const QList<QPair<LineField, QString>> boxes = {
        {LineField::Search, QStringLiteral("พิมพ์รหัสอะไหล่")},
        {LineField::Code, QStringLiteral("รหัสอะไหล่")},
        {LineField::Name, QStringLiteral("ชื่ออะไหล่")},
        {LineField::Qty, QStringLiteral("จำนวน")},
        {LineField::Unit, QStringLiteral("หน่วย")},
        {LineField::Price, QStringLiteral("ราคา / หน่วย")},
        {LineField::Discount, QStringLiteral("ลด %")}};
    int row = 0;
    // Each box sends its user edits to the model with setLineText. The product list gets its own
    // row right after the Search box, so Code lands in row 2.
    for (const auto& [field, text] : boxes) {
        auto* b = new QLineEdit(m_linePanel);
        layout->addWidget(new QLabel(text, m_linePanel), row, 0);
        layout->addWidget(b, row++, 1);
        m_lineBoxes.insert(field, b);
        const LineField f = field;
        connect(b, &QLineEdit::textEdited, this,
                [this, f](const QString& t) { m_quotation->setLineText(f, t); });
        if (field == LineField::Search) {
            m_productList = new QListWidget(m_linePanel);
            layout->addWidget(m_productList, row++, 0, 1, 2);
        }
    }
    // Code and Unit are read-only, so the user can change them only through the model, whose
    // lineText showPanel writes back.
    m_lineBoxes.value(LineField::Name)->setMaxLength(45);
    m_lineBoxes.value(LineField::Code)->setReadOnly(true);
    m_lineBoxes.value(LineField::Unit)->setReadOnly(true);
    m_putLine = new QPushButton(QStringLiteral("นำเข้าสู่ตารางอะไหล่"), m_linePanel);
    layout->addWidget(m_putLine, row, 0, 1, 2);
    // Added to the setLineText connection above. Typing in Search also moves the list to the
    // nearest code, because product items keep the code in Qt::UserRole + 1.
    connect(m_lineBoxes.value(LineField::Search), &QLineEdit::textEdited, this,
            [this](const QString& t) {
                const int r = nearestRow(m_productList, t);
                if (r >= 0)
                    m_productList->setCurrentRow(r);
            });
    // Enter in Search or the list, a click and a double-click all choose the current product.
    EntryKeys::onEnter(m_lineBoxes.value(LineField::Search), [this] { takeProduct(); });
    EntryKeys::onEnter(m_productList, [this] { takeProduct(); });
    connect(m_productList, &QListWidget::itemClicked, this, [this] { takeProduct(); });
    connect(m_productList, &QListWidget::itemDoubleClicked, this, [this] { takeProduct(); });
    EntryKeys::chain({m_lineBoxes.value(LineField::Qty), m_lineBoxes.value(LineField::Price),
                      m_lineBoxes.value(LineField::Discount), m_putLine},
                     false);
    // Focus returns to AddLine only when the model accepts the line, ready for the next one.
    connect(m_putLine, &QPushButton::clicked, this, [this] {
        if (m_quotation->putLine())
            m_buttons.value(Command::AddLine)->setFocus();
    });
    return m_linePanel;
}

QWidget* RepairQuotationWindow::buildButtons() {
    auto* bar = new QWidget(this);
    auto* rows = new QVBoxLayout(bar);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    const QList<QPair<Command, QString>> commands = {
        {Command::New, QStringLiteral("เ&พิ่มใบเสนอราคาใหม่")},
        {Command::Edit, QStringLiteral("แ&ก้ไข")},
        {Command::Save, QStringLiteral("บัน&ทึก")},
        {Command::Cancel, QStringLiteral("&ยกเลิก")},
        {Command::Print, QStringLiteral("พิมพ์ใบเสนอ&ราคา")},
        {Command::Help, QStringLiteral("วิธีใช้งาน")},
        {Command::CustomerSearch, QStringLiteral("ค้นหาลูกค้า")}};
    // Each command button is put in m_buttons, so followState enables it from enabled().
    for (const auto& [command, text] : commands) {
        auto* b = new QPushButton(text, bar);
        m_buttons.insert(command, b);
        row->addWidget(b);
    }
    const QList<QPair<Navigate, QString>> moves = {{Navigate::First, QStringLiteral("|<")},
                                                   {Navigate::Prior, QStringLiteral("<")},
                                                   {Navigate::Next, QStringLiteral(">")},
                                                   {Navigate::Last, QStringLiteral(">|")},
                                                   {Navigate::Refresh, QStringLiteral("Refresh")}};
    // The navigator and Close on a second row: one row of all of them is wider than a small
    // screen in the skins.
    auto* second = new QHBoxLayout;
    rows->addLayout(second);
    // Navigator buttons go in a separate hash; followState enables all of them through
    // Command::Navigate.
    for (const auto& [move, text] : moves) {
        auto* b = new QPushButton(text, bar);
        m_navigator.insert(move, b);
        second->addWidget(b);
    }
    second->addStretch();
    auto* close = new QPushButton(QStringLiteral("เ&ลิก"), bar);
    // Close is kept in m_buttons like the first-row commands, so its enabled state also follows
    // the model.
    m_buttons.insert(Command::Close, close);
    second->addWidget(close);

    RepairQuotation* q = m_quotation.get();
    connect(m_buttons.value(Command::New), &QPushButton::clicked, q,
            &RepairQuotation::newQuotation);
    connect(m_buttons.value(Command::Edit), &QPushButton::clicked, q, &RepairQuotation::edit);
    // Focus moves to New only when save() reports success.
    connect(m_buttons.value(Command::Save), &QPushButton::clicked, this, [this] {
        if (m_quotation->save())
            m_buttons.value(Command::New)->setFocus();
    });
    // Cancelling also closes the customer search, whatever state the model is left in.
    connect(m_buttons.value(Command::Cancel), &QPushButton::clicked, this, [this] {
        m_quotation->cancel();
        m_customerPanel->hide();
    });
    connect(m_buttons.value(Command::Print), &QPushButton::clicked, this,
            &RepairQuotationWindow::print);
    connect(m_buttons.value(Command::CustomerSearch), &QPushButton::clicked, this,
            &RepairQuotationWindow::openCustomerSearch);
    connect(m_buttons.value(Command::Help), &QPushButton::clicked, this,
            [this] { m_prompter.information(UsageNotes); });
    connect(close, &QPushButton::clicked, this, [this] { closeWindowOf(this); });
    connect(m_navigator.value(Navigate::First), &QPushButton::clicked, q, &RepairQuotation::first);
    connect(m_navigator.value(Navigate::Prior), &QPushButton::clicked, q, &RepairQuotation::prior);
    connect(m_navigator.value(Navigate::Next), &QPushButton::clicked, q, &RepairQuotation::next);
    connect(m_navigator.value(Navigate::Last), &QPushButton::clicked, q, &RepairQuotation::last);
    connect(m_navigator.value(Navigate::Refresh), &QPushButton::clicked, q,
            &RepairQuotation::refresh);
    return bar;
}

// m_filling stays set while every box is rewritten from the model.
void RepairQuotationWindow::showQuotation() {
    m_filling = true;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(m_quotation->text(it.key()));
    m_filling = false;
}

// Rebuilds every row on each change. setItem replaces any earlier item in a cell, and setRowCount
// drops rows beyond the new count.
void RepairQuotationWindow::showLines() {
    const QList<ServiceLine>& lines = m_quotation->lines();
    const int current = m_lines->currentRow();
    m_lines->setRowCount(lines.size());
    for (int r = 0; r < lines.size(); ++r) {
        const ServiceLine& l = lines[r];
        m_lines->setItem(r, 0, cell(l.sprNo));
        m_lines->setItem(r, 1, cell(l.descrip));
        m_lines->setItem(r, 2, cell(QuantityText(l.qty), true));
        m_lines->setItem(r, 3, cell(l.unit));
        m_lines->setItem(r, 4, cell(l.unitPrice.format(2), true));
        m_lines->setItem(r, 5, cell(EntryFigureText(l.disc), true));
        m_lines->setItem(r, 6, cell(l.sum.format(2), true));
    }
    // The old current row is kept within range. For example, row 4 with three lines selects row 2,
    // and -1 selects row 0.
    if (!lines.isEmpty())
        m_lines->selectRow(std::clamp(current, 0, static_cast<int>(lines.size()) - 1));
    const QuotationCharge c = m_quotation->charge();
    m_sum->setText(c.sum.format(2));
    m_discount->setText(c.discount.format(2));
    m_tax->setText(c.tax.format(2));
    m_total->setText(c.total.format(2));
}

void RepairQuotationWindow::showPanel() {
    const bool open = m_quotation->panelOpen();
    m_linePanel->setVisible(open);
    for (auto it = m_lineBoxes.cbegin(); it != m_lineBoxes.cend(); ++it)
        it.value()->setText(m_quotation->lineText(it.key()));
    // The products are loaded only the first time the panel opens with an empty list; later opens
    // reuse it. Both roles hold the code: Qt::UserRole is read by takeProduct and Qt::UserRole + 1
    // by nearestRow.
    if (open && m_productList->count() == 0)
        for (const auto& [code, name] : m_quotation->productRows()) {
            auto* item = new QListWidgetItem(code + QStringLiteral("   ") + name, m_productList);
            item->setData(Qt::UserRole, code);
            item->setData(Qt::UserRole + 1, code);
        }
}

// The model decides each button's enabled state and each box's read-only flag. The search row is
// locked while editing, and leaving editing hides both side panels.
void RepairQuotationWindow::followState() {
    const bool editing = m_quotation->editing();
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setEnabled(m_quotation->enabled(it.key()));
    for (QPushButton* b : m_navigator)
        b->setEnabled(m_quotation->enabled(Command::Navigate));
    m_numberSearch->setEnabled(!editing);
    m_serialSearch->setEnabled(!editing);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setReadOnly(!m_quotation->writable(it.key()));
    if (!editing) {
        m_customerPanel->hide();
        m_linePanel->hide();
    }
}

// The list is rebuilt from the model each time the panel opens. Qt::UserRole holds the code for
// takeCustomer, and Qt::UserRole + 1 holds the name for nearestRow and the click handler.
void RepairQuotationWindow::openCustomerSearch() {
    m_customerList->clear();
    for (const auto& [code, name] : m_quotation->customerList()) {
        auto* item = new QListWidgetItem(name, m_customerList);
        item->setData(Qt::UserRole, code);
        item->setData(Qt::UserRole + 1, name);
    }
    if (m_customerList->count() > 0)
        m_customerList->setCurrentRow(0);
    m_customerBox->clear();
    m_customerPanel->show();
    m_customerBox->setFocus();
}

void RepairQuotationWindow::customerTyped(const QString& text) {
    const int r = nearestRow(m_customerList, text);
    if (r >= 0)
        m_customerList->setCurrentRow(r);
}

void RepairQuotationWindow::takeCustomer(bool withDate) {
    const QListWidgetItem* item = m_customerList->currentItem();
    // Nothing happens with no current row or outside editing. The panel closes only when the model
    // accepts the customer.
    if (!item || !m_quotation->editing())
        return;
    if (m_quotation->takeCustomer(item->data(Qt::UserRole).toString(), withDate))
        m_customerPanel->hide();
}

void RepairQuotationWindow::takeProduct() {
    if (const QListWidgetItem* item = m_productList->currentItem())
        m_quotation->chooseProduct(item->data(Qt::UserRole).toString());
}

void RepairQuotationWindow::print() {
    // The preview opens only when slipData() returns a value.
    if (const auto data = m_quotation->slipData())
        ServicePrints::previewQuotation(this, m_prompter, *data);
}
