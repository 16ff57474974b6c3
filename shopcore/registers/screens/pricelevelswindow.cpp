/*
 * Shows the store's five price-level quantities as a column of entries with edit, cancel, save,
 * close and refresh buttons, all driven by a PriceLevelsWorkflow on the window's own connection.
 * Each keystroke and button goes to the workflow first, and the window then redraws from it:
 * showRecord copies the workflow's quantities into the entries, and showButtons copies its button
 * states. The workflow is opened before the first showRecord, which the constructor does last,
 * after every signal is connected.
 */
#include "pricelevelswindow.h"

#include "shopcore/ui/entrykeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// All five buttons of the window are made here, so they share one auto-default setting.
QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(true);
    return b;
}

} // namespace

// m_flow is built on m_connection's database in the initializer list, so m_connection has to be
// initialized before m_flow.
PriceLevelsWindow::PriceLevelsWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      m_connection(std::make_unique<Connection>(context.alias, QStringLiteral("d_scale"))),
      m_flow(std::make_unique<PriceLevelsWorkflow>(m_connection->db(), *context.prompter)) {
    setWindowTitle(QStringLiteral(" ระดับราคาสินค้า"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ระดับที่"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("จำนวนหน่วย"), this), 0, 1);
    QList<QWidget*> order;
    // Row 0 of the grid holds the headings, so level n sits on grid row n. m_quantities keeps the
    // entries in level order, which puts level n at index n-1.
    for (int level = 1; level <= 5; ++level) {
        auto* quantity = new QLineEdit(this);
        quantity->setAlignment(Qt::AlignRight);
        m_quantities << quantity;
        order << quantity;
        grid->addWidget(new QLabel(QString::number(level), this), level, 0, Qt::AlignCenter);
        grid->addWidget(quantity, level, 1);
        // textEdited fires for typing but not for setText, so showRecord's redraw is never fed
        // back into the workflow. The buttons are redrawn only when the workflow was not editing
        // before this keystroke, which is when type() may have started an edit. Later keystrokes
        // skip the redraw.
        connect(quantity, &QLineEdit::textEdited, this, [this, level](const QString& text) {
            const bool wasEditing = m_flow->isEditing();
            m_flow->type(level, text);
            if (!wasEditing)
                showButtons();
        });
        // Leaving a quantity entry calls the workflow's leave() for that level, and its result is
        // handed back to EntryKeys::onLeave.
        EntryKeys::onLeave(quantity, [this, level] { return m_flow->leave(level); });
    }
    // Chains the five entries in level order, top to bottom.
    EntryKeys::chain(order, true);

    auto* help =
        new QLabel(QStringLiteral("ระดับราคา คือจำนวนหน่วยขั้นต่ำที่ซื้อแล้วได้ราคาขายระดับนั้น "
                                  "ใช้กับราคาขาย 5 ระดับในทะเบียนสินค้าทุกรายการ\n"
                                  "ตัวอย่าง: ระดับที่ 1 = 1 หน่วย, ระดับที่ 2 = 6 หน่วย, ระดับที่ 3 = 12 หน่วย, "
                                  "ระดับที่ 4 = 24 หน่วย, ระดับที่ 5 = 48 หน่วย\n"
                                  "ซื้อ 1 ถึง 5 หน่วยได้ราคาระดับ 1, ซื้อ 6 ถึง 11 หน่วยได้ราคาระดับ 2, "
                                  "ซื้อ 48 หน่วยขึ้นไปได้ราคาระดับ 5\n"
                                  "ระดับที่ 2 ถึง 5 ที่จำนวนเป็น 0 คือไม่ใช้ระดับนั้น "
                                  "(ขายด้วยราคาของระดับที่ต่ำกว่า) ระดับที่ 1 ใช้เสมอ"),
                   this);
    help->setWordWrap(true);

    m_edit = button(QStringLiteral("แ&ก้ไข "), this);
    m_cancel = button(QStringLiteral("&ยกเลิก"), this);
    EntryKeys::cancels(m_cancel);
    m_save = button(QStringLiteral("บัน&ทึก"), this);
    m_close = button(QStringLiteral("เลิก"), this);
    m_refresh = button(QStringLiteral("Refresh"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_edit, m_cancel, m_save, m_close, m_refresh})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(help);
    layout->addStretch();
    layout->addLayout(buttons);

    // After the redraw, focus goes to level 1's entry so that editing starts at the top.
    connect(m_edit, &QPushButton::clicked, this, [this] {
        m_flow->edit();
        showRecord(); // read again
        m_quantities.first()->setFocus();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_flow->cancel();
        showRecord();
    });
    // A save that fails while still editing keeps the typed quantities on screen and only redraws
    // the buttons. A successful save likewise redraws only the buttons, because the entries
    // already hold what was saved.
    connect(m_save, &QPushButton::clicked, this, [this] {
        // Refused because another station saved meanwhile: the stored levels.
        if (!m_flow->save() && !m_flow->isEditing())
            showRecord();
        else
            showButtons();
    });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        m_flow->refresh();
        showRecord();
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // open() has to run before showRecord, which reads quantities() and buttons() from the
    // workflow.
    m_flow->open();
    showRecord();
}

PriceLevelsWindow::~PriceLevelsWindow() = default;

// quantities() may hold fewer than five texts. QStringList::value returns an empty string for an
// index past the end, so the remaining entries are cleared instead of being read out of range.
void PriceLevelsWindow::showRecord() {
    const QStringList texts = m_flow->quantities();
    for (int i = 0; i < m_quantities.size(); ++i)
        m_quantities[i]->setText(texts.value(i));
    showButtons();
}

// Copies the workflow's five button flags one to one; the window decides no button state itself.
void PriceLevelsWindow::showButtons() {
    const PriceLevelsWorkflow::Buttons b = m_flow->buttons();
    m_edit->setEnabled(b.edit);
    m_cancel->setEnabled(b.cancel);
    m_save->setEnabled(b.save);
    m_close->setEnabled(b.close);
    m_refresh->setEnabled(b.refresh);
}
