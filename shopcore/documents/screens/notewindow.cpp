/*
 * NoteWindow is a dialog that owns a NoteDesk and shows it: the sale number and search, the lines
 * table, the reason, three money figures, and save and print buttons. Typed cells and fields go to
 * the desk. The desk's changed signal drives refresh, which rebuilds the table from rows().
 * m_refreshing and a signal blocker keep refresh's own writes from coming back as typed entries. A
 * debit desk shows the added-value column in place of the quantity-left column and hides the
 * return-everything button.
 */
#include "notewindow.h"

#include "shopcore/foundation/thaitext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // With autoDefault off, pressing Enter in a line edit does not press a button; Enter in the
    // sale number field opens the sale instead.
    b->setAutoDefault(false);
    return b;
}

QLabel* figure(const QString& name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

} // namespace

NoteWindow::NoteWindow(std::unique_ptr<NoteDesk> desk, QWidget* parent)
    : QDialog(parent), m_desk(std::move(desk)) {
    // The kind is read once here; it decides which columns, captions and buttons the window has.
    const bool debit = m_desk->kind() == NoteDesk::Kind::Debit;
    setObjectName(QStringLiteral("NoteWindow"));
    setWindowTitle(m_desk->title());
    auto* layout = new QVBoxLayout(this);

    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("เลขที่ใบขาย / ใบกำกับภาษี")));
    m_saleNumber = new QLineEdit;
    m_saleNumber->setObjectName(QStringLiteral("saleNumber"));
    m_saleNumber->setMaxLength(11);
    find->addWidget(m_saleNumber);
    m_find = button(QStringLiteral("ค้นหา"), QStringLiteral("find"));
    find->addWidget(m_find);
    find->addStretch();
    layout->addLayout(find);
    m_saleText = new QLabel;
    m_saleText->setObjectName(QStringLiteral("saleText"));
    layout->addWidget(m_saleText);

    m_lines = new QTableWidget(0, Columns);
    m_lines->setObjectName(QStringLiteral("noteLines"));
    m_lines->setHorizontalHeaderLabels(
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"), QStringLiteral("ขายไป"),
         QStringLiteral("คืนได้อีก"), debit ? QStringLiteral("จำนวนที่เพิ่ม") : QStringLiteral("จำนวนคืน"),
         QStringLiteral("มูลค่าที่เพิ่ม")});
    m_lines->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    // A debit note hides the column of what is left to return, and a return hides the added-value
    // column.
    m_lines->setColumnHidden(debit ? Left : Value, true);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts when a key is typed, on a double click or on the edit key.
    m_lines->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_lines, 1);

    auto* below = new QGridLayout;
    m_everything = button(QStringLiteral("คืนทั้งหมด"), QStringLiteral("everything"));
    m_everything->setVisible(!debit);
    below->addWidget(m_everything, 0, 0);
    below->addWidget(new QLabel(QStringLiteral("เหตุผล")), 1, 0);
    m_reason = new QLineEdit;
    m_reason->setObjectName(QStringLiteral("reason"));
    m_reason->setMaxLength(100);
    below->addWidget(m_reason, 1, 1, 1, 3);
    m_value = figure(QStringLiteral("value"));
    m_tax = figure(QStringLiteral("tax"));
    m_amount = figure(QStringLiteral("amount"));
    const QString captions[] = {debit ? QStringLiteral("มูลค่าที่เพิ่ม") : QStringLiteral("มูลค่าที่คืน"),
                                QStringLiteral("ภาษีมูลค่าเพิ่ม"),
                                debit ? QStringLiteral("รวมเงินที่เพิ่ม") : QStringLiteral("รวมเงินที่คืน")};
    QLabel* figures[] = {m_value, m_tax, m_amount};
    for (int i = 0; i < 3; ++i) {
        below->addWidget(new QLabel(captions[i]), i, 4);
        below->addWidget(figures[i], i, 5);
    }
    below->setColumnStretch(1, 1);
    layout->addLayout(below);

    auto* buttons = new QHBoxLayout;
    m_save = button(QStringLiteral("บันทึก"), QStringLiteral("save"));
    m_printFull = button(QStringLiteral("พิมพ์เต็มหน้า"), QStringLiteral("printFull"));
    m_printHalf = button(QStringLiteral("พิมพ์ครึ่งหน้า"), QStringLiteral("printHalf"));
    m_close = button(QStringLiteral("ปิด"), QStringLiteral("close"));
    for (QPushButton* b : {m_save, m_printFull, m_printHalf})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    NoteDesk* d = m_desk.get();
    // One open action serves both Enter and the find button; focus moves to the lines only when
    // the desk opened the sale.
    const auto open = [this, d] {
        if (d->open(m_saleNumber->text()))
            m_lines->setFocus();
    };
    connect(m_saleNumber, &QLineEdit::returnPressed, this, open);
    connect(m_find, &QPushButton::clicked, this, open);
    connect(m_lines, &QTableWidget::cellChanged, this, &NoteWindow::cellTyped);
    connect(m_everything, &QPushButton::clicked, d, &NoteDesk::returnEverything);
    // The reason follows every keystroke, and save sets it once more from the field before saving.
    connect(m_reason, &QLineEdit::textChanged, d, &NoteDesk::setReason);
    connect(m_save, &QPushButton::clicked, this, [this, d] {
        d->setReason(m_reason->text());
        // Only a successful save clears the reason and returns focus to the sale number for the
        // next note; a failed one keeps everything.
        if (d->save()) {
            m_reason->clear();
            m_saleNumber->setFocus();
        }
    });
    // print(false) prints a full page and print(true) a half page.
    connect(m_printFull, &QPushButton::clicked, d, [d] { d->print(false); });
    connect(m_printHalf, &QPushButton::clicked, d, [d] { d->print(true); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Every change the desk reports redraws the whole window.
    connect(d, &NoteDesk::changed, this, &NoteWindow::refresh);
    resize(900, 520);
    // The first refresh shows the desk's current state; a desk that already holds a sale also has
    // its number put in the field.
    refresh();
    if (const Document* sale = d->sale())
        m_saleNumber->setText(sale->header.invNo);
}

NoteWindow::~NoteWindow() = default;

void NoteWindow::cellTyped(int row, int column) {
    // Changes made by refresh and changes to columns that cannot be edited are ignored.
    if (m_refreshing || (column != Quantity && column != Value))
        return;
    // The text is passed as typed, and the desk decides whether it is a usable number.
    const QString text = m_lines->item(row, column)->text();
    // A refused entry is told by the desk, which changes nothing: the row shows what it kept.
    if (column == Quantity)
        m_desk->setQuantity(row, text);
    else
        m_desk->setValue(row, text);
}

void NoteWindow::refresh() {
    m_refreshing = true;
    const QSignalBlocker block(m_lines);
    const Document* sale = m_desk->sale();
    m_saleText->setText(sale ? QStringLiteral("วันที่ %1   ลูกค้า %2")
                                   .arg(sale->header.invDate, sale->header.custName.trimmed())
                             : QString());
    const QList<NoteDesk::Row> rows = m_desk->rows();
    // setRowCount adds or drops rows to match the desk; rows that are kept keep their items.
    m_lines->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const NoteDesk::Row& row = rows[r];
        const QString cells[] = {
            row.code,     row.name, QuantityText(row.sold), QuantityText(row.left),
            row.quantity, row.value};
        for (int c = 0; c < Columns; ++c) {
            // The items stay: the one being typed into is refreshed while its change is told.
            QTableWidgetItem* item = m_lines->item(r, c);
            // Items are created only for new cells: only the quantity and value columns are
            // editable, and every column except code and name is right-aligned.
            if (!item) {
                item = new QTableWidgetItem;
                if (c != Quantity && c != Value)
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                if (c != Code && c != Name)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_lines->setItem(r, c, item);
            }
            item->setText(cells[c]);
        }
    }
    // The three figures are shown to two decimal places.
    m_value->setText(m_desk->value().format(2));
    m_tax->setText(m_desk->tax().format(2));
    m_amount->setText(m_desk->amount().format(2));
    // Return-everything and save need an open sale, while printing needs a saved note number.
    m_everything->setEnabled(m_desk->isOpen());
    m_save->setEnabled(m_desk->isOpen());
    const bool saved = !m_desk->savedNumber().isEmpty();
    m_printFull->setEnabled(saved);
    m_printHalf->setEnabled(saved);
    // The flag is cleared here, and the blocker releases the table's signals when the method ends.
    m_refreshing = false;
}
