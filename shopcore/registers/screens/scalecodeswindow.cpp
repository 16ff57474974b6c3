/*
 * Edits the list of scale barcode layouts in a five-column table backed by a ScaleCodesWorkflow,
 * which holds the rows. Each edit, add, remove and save goes to the workflow. showRows then
 * rebuilds the whole table from the workflow's rows, showRow refreshes one row's computed
 * value-digits cell, and showExample shows the sample code for the current row. The m_filling flag
 * marks the table's own writes, because itemChanged fires for setItem as well as for typing and
 * would otherwise feed redraws back into the workflow.
 */
#include "scalecodeswindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid's columns: the workflow's four, and the digits left for the value between the
// item code and the kind.
enum GridColumn { PrefixColumn, ItemColumn, ValueDigitsColumn, KindColumn, DecimalsColumn };

// Only the item and decimals columns have their own case, so the prefix column, like any other,
// maps to Prefix. The value-digits column is filtered out before this call, and the kind column
// holds a combo box with no item, so neither reaches it.
ScaleCodesWorkflow::Column flowColumn(int gridColumn) {
    switch (gridColumn) {
    case ItemColumn:
        return ScaleCodesWorkflow::ItemDigits;
    case DecimalsColumn:
        return ScaleCodesWorkflow::Decimals;
    default:
        return ScaleCodesWorkflow::Prefix;
    }
}

// All four buttons of the window are made here with the same auto-default setting.
QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(true);
    return b;
}

} // namespace

// m_flow is built on m_connection's database in the initializer list, so m_connection has to be
// initialized first.
ScaleCodesWindow::ScaleCodesWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      m_connection(std::make_unique<Connection>(context.alias, QStringLiteral("scalecode"))),
      m_flow(std::make_unique<ScaleCodesWorkflow>(m_connection->db(), *context.prompter)) {
    setWindowTitle(QStringLiteral(" รหัสบาร์โค้ดจากเครื่องชั่ง"));

    // The table starts empty; showRows sets the row count from the workflow.
    m_grid = new QTableWidget(0, 5, this);
    m_grid->setObjectName(QStringLiteral("scaleCodeGrid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("ขึ้นต้นด้วย"), QStringLiteral("หลักรหัสสินค้า"),
                                       QStringLiteral("หลักราคา/น้ำหนัก"), QStringLiteral("เป็น"),
                                       QStringLiteral("ทศนิยม")});
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setMinimumWidth(460);

    auto* help = new QLabel(
        QStringLiteral("รหัส EAN-13 ที่เครื่องชั่งพิมพ์ ขึ้นต้นด้วย 2 ตามด้วยรหัสสินค้า "
                       "แล้วเป็นราคา (บาท) หรือน้ำหนัก (กิโลกรัม) และเลขตรวจสอบหลักสุดท้าย\n"
                       "รหัสสินค้าต้องตรงกับรหัสในทะเบียนสินค้า สินค้าที่ชั่งน้ำหนักขายตามราคาขายต่อกิโลกรัม"),
        this);
    help->setWordWrap(true);
    m_example = new QLabel(this);
    m_example->setObjectName(QStringLiteral("scaleCodeExample"));

    m_add = button(QStringLiteral("เ&พิ่ม"), this);
    m_remove = button(QStringLiteral("&ลบ"), this);
    m_save = button(QStringLiteral("บัน&ทึก"), this);
    m_close = button(QStringLiteral("เลิก"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_save, m_close})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_example);
    layout->addWidget(help);
    layout->addLayout(buttons);

    // Writes made by showRows and showRow happen with m_filling set, so only user edits get past
    // this check. The computed value-digits cell is skipped as well. After an edit, the row's
    // value digits and the example are redrawn from the workflow.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || item->column() == ValueDigitsColumn)
            return;
        m_flow->setText(item->row(), flowColumn(item->column()), item->text());
        showRow(item->row());
        showExample();
    });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { showExample(); });
    // add() returns the new row's index. After the rebuild, that row's prefix cell is made current
    // and opened for typing.
    connect(m_add, &QPushButton::clicked, this, [this] {
        const int row = m_flow->add();
        showRows();
        m_grid->setCurrentCell(row, PrefixColumn);
        m_grid->editItem(m_grid->item(row, PrefixColumn));
    });
    // Whatever remove() did, the table is rebuilt from the workflow's rows.
    connect(m_remove, &QPushButton::clicked, this, [this] {
        m_flow->remove(m_grid->currentRow());
        showRows();
    });
    // After a successful save, open() reads the layouts back, so the table shows what was stored.
    // After a failed save, the workflow's rows stay as typed.
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (m_flow->save())
            m_flow->open();
        showRows();
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    m_flow->open();
    showRows();
}

ScaleCodesWindow::~ScaleCodesWindow() = default;

// Every call makes new items and a new combo box for each row. setItem deletes the item it
// replaces and setCellWidget deletes the widget it replaces, so nothing from the previous build is
// left behind.
void ScaleCodesWindow::showRows() {
    m_filling = true;
    // The current row is remembered before the count changes and restored only if it still exists.
    // For example, a current row 3 is not restored when only rows 0 to 2 remain.
    const int current = m_grid->currentRow();
    m_grid->setRowCount(int(m_flow->rows().size()));
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const ScaleCodesWorkflow::Row& r = m_flow->rows().at(row);
        m_grid->setItem(row, PrefixColumn, new QTableWidgetItem(r.prefix));
        m_grid->setItem(row, ItemColumn, new QTableWidgetItem(r.itemDigits));
        m_grid->setItem(row, DecimalsColumn, new QTableWidgetItem(r.decimals));
        auto* kind = new QComboBox(m_grid);
        kind->addItems({QStringLiteral("ราคา"), QStringLiteral("น้ำหนัก")});
        // setCurrentIndex runs before the connect below, so setting the stored kind sends nothing
        // to the workflow.
        kind->setCurrentIndex(r.value == ScaleLayout::Value::Weight ? 1 : 0);
        // The combo looks up its own row when the signal fires, because a row number captured now
        // would be wrong after rows are added or removed. Index 1 means weight and anything else
        // means price.
        connect(kind, &QComboBox::currentIndexChanged, this, [this, kind](int index) {
            for (int i = 0; i < m_grid->rowCount(); ++i)
                if (m_grid->cellWidget(i, KindColumn) == kind)
                    m_flow->setValue(i, index == 1 ? ScaleLayout::Value::Weight
                                                   : ScaleLayout::Value::Price);
        });
        m_grid->setCellWidget(row, KindColumn, kind);
        showRow(row);
    }
    if (current >= 0 && current < m_grid->rowCount())
        m_grid->setCurrentCell(current, PrefixColumn);
    m_filling = false;
    // Remove is enabled whenever the table has at least one row.
    m_remove->setEnabled(m_grid->rowCount() > 0);
    showExample();
}

// m_filling is saved and restored instead of being cleared, because showRows calls this while
// already filling and the itemChanged handler calls it while not. With only ItemIsEnabled set, the
// value-digits cell can be seen but not selected or edited.
void ScaleCodesWindow::showRow(int row) {
    const bool filling = m_filling;
    m_filling = true;
    auto* digits = new QTableWidgetItem(m_flow->valueDigitsText(row));
    digits->setFlags(Qt::ItemIsEnabled);
    m_grid->setItem(row, ValueDigitsColumn, digits);
    m_filling = filling;
}

// When the workflow returns an empty code for the current row, the label is cleared instead of
// showing the caption alone.
void ScaleCodesWindow::showExample() {
    const QString code = m_flow->example(m_grid->currentRow());
    m_example->setText(code.isEmpty() ? QString() : QStringLiteral("ตัวอย่างรหัส : ") + code);
}
