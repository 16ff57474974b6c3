/*
 * Shows the shop's reference settings in three tabs (establishment, system, tax and PromptPay)
 * over a ShopSettingsWorkflow, which holds the record and the browse or edit state. Input flows
 * one way: each typed change in a line edit and each clicked choice is pushed into the workflow
 * through set(), while the two print offsets are parsed through setNumber() when the entry is left
 * and again before saving. In the other direction, showRecord() refills every widget from the
 * workflow and then calls showButtons(), which enables buttons and sets entries read-only from the
 * workflow's state. Every button handler calls the workflow first and one of these two afterwards.
 * The workflow must exist before the tabs are built, because building asks it for template names
 * and the handlers capture it.
 */
#include "shopsettingswindow.h"
#include "settingswindow.h"
#include "shopcore/registers/numberfield.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/ui/entryfactory.h"
#include "shopcore/ui/entrykeys.h"
#include "shopcore/ui/windowfit.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Fields kept as numbers: their entries are not wired to textEdited, are filled through
// NumberField::show, and reach the workflow only through setNumber, on leaving the entry or in
// takeNumbers before a save.
const QStringList NumberFields = {QStringLiteral("PRN_TOP"), QStringLiteral("PRN_LEFT")};

// Every button in the window, including the help box's close button, is made here so that all of
// them are auto-default.
QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(true);
    return b;
}

} // namespace

// The connection is opened on the context's alias before any member that uses it; m_flow is
// created from its db().
ShopSettingsWindow::ShopSettingsWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      m_connection(std::make_unique<Connection>(context.alias, QStringLiteral("ref_pos"))) {
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิง ระบบ / สถานประกอบการ"));
    m_state = context.state;
    // Without a program state the workflow gets an empty edition, and an access level of 0 below.
    const QString edition = context.state ? context.state->edition : QString();
    // Must come before the tabs are built: buildSystemTab reads templateNames() from it, and every
    // handler wired there calls it.
    m_flow = std::make_unique<ShopSettingsWorkflow>(m_connection->db(), *context.prompter, edition,
                                                    context.applySkin);

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildShopTab(), QStringLiteral("สถานประกอบการ"));
    m_tabs->addTab(buildSystemTab(), QStringLiteral("ระบบ"));
    m_tabs->addTab(buildTaxTab(), QStringLiteral("ภาษี / พร้อมเพย์"));
    m_flow->setAccessLevel(context.state ? context.state->accessLevel : 0);
    // The lambda captures the state pointer and reads accessLevel at each call, so the workflow
    // sees the current level rather than the one it had when the window opened.
    if (ProgramState* state = context.state)
        m_flow->setCurrentLevel([state] { return state->accessLevel; });

    m_edit = button(QStringLiteral("แ&ก้ไข"), this);
    m_refresh = button(QStringLiteral("Refresh"), this);
    m_cancel = button(QStringLiteral("&ยกเลิก"), this);
    EntryKeys::cancels(m_cancel);
    m_save = button(QStringLiteral("บัน&ทึก"), this);
    m_close = button(QStringLiteral("เ&ลิก"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {m_edit, m_refresh, m_cancel, m_save, m_close})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);

    // Edit switches the workflow to editing and refills everything, so the entries become writable
    // and show the values the workflow holds now. Focus goes to the name entry only when the
    // establishment tab is already showing.
    connect(m_edit, &QPushButton::clicked, this, [this] {
        m_flow->edit();
        showRecord(); // read again
        if (m_tabs->currentIndex() == 0)
            m_entries.value(QStringLiteral("OF_NAME"))->setFocus();
    });
    // Refresh and Cancel each let the workflow change its record or state first; the window then
    // only redraws what the workflow holds.
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        m_flow->refresh();
        showRecord();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_flow->cancel();
        showRecord();
    });
    connect(m_save, &QPushButton::clicked, this, &ShopSettingsWindow::save);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // First activation: browsing the stored record on the establishment tab.
    m_flow->open();
    m_tabs->setCurrentIndex(0);
    m_logoHelp->hide();
    showRecord();
}

ShopSettingsWindow::~ShopSettingsWindow() = default;

// Registers the entry under its field name; QMap::insert replaces any entry already stored under
// that name. textEdited fires only on user edits, not on setText, so filling the entries in
// showRecord() never writes back into the workflow.
QLineEdit* ShopSettingsWindow::addEntry(const QString& field, int width, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setMaxLength(width);
    m_entries.insert(field, e);
    if (!NumberFields.contains(field))
        connect(e, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { m_flow->set(field, text); });
    return e;
}

// Radio button ids are the label indexes, and `stored` gives the value written for each id.
// Example: VAT_REG with stored {"0","1"}, a click on the second button sets the field to "1".
// stored.value(id) yields an empty string for an id past the end of `stored`. The same list goes
// into m_choiceValues so that showRecord() can map a stored value back to a button.
QWidget* ShopSettingsWindow::addChoice(const QString& field, const QString& caption,
                                       const QStringList& labels, const QStringList& stored,
                                       QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* group = new QButtonGroup(box);
    // A choice of two or three short words takes one row: the system tab then fits a
    // 1366x768 screen in every skin, buttons included. Longer lists stay one choice a row.
    QBoxLayout* layout = nullptr;
    if (labels.size() <= 3)
        layout = new QHBoxLayout(box);
    else
        layout = new QVBoxLayout(box);
    for (int i = 0; i < labels.size(); ++i) {
        auto* choice = new QRadioButton(labels[i], box);
        group->addButton(choice, i);
        layout->addWidget(choice);
    }
    m_choices.insert(field, group);
    m_choiceValues.insert(field, stored);
    // idClicked comes from clicks, not from setChecked, so showChoice() in showRecord() does not
    // echo a value back into the workflow.
    connect(group, &QButtonGroup::idClicked, this,
            [this, field, stored](int id) { m_flow->set(field, stored.value(id)); });
    return box;
}

// Each entry's maximum length is the width given with it, for example 13 for the tax id and 5 for
// the zip code.
QWidget* ShopSettingsWindow::buildShopTab() {
    auto* tab = new QWidget(this);
    auto* form = new QFormLayout;
    QLineEdit* name = addEntry(QStringLiteral("OF_NAME"), 80, tab);
    QLineEdit* taxId = addEntry(QStringLiteral("OF_TAXID"), 13, tab);
    QLineEdit* address1 = addEntry(QStringLiteral("OF_ADD1"), 80, tab);
    QLineEdit* address2 = addEntry(QStringLiteral("OF_ADD2"), 80, tab);
    QLineEdit* province = addEntry(QStringLiteral("OF_ADD4"), 80, tab);
    QLineEdit* zip = addEntry(QStringLiteral("OF_ZIP"), 5, tab);
    QLineEdit* tel = addEntry(QStringLiteral("OF_TEL"), 25, tab);
    QLineEdit* fax = addEntry(QStringLiteral("OF_FAX"), 25, tab);
    QLineEdit* email = addEntry(QStringLiteral("OF_EMAIL"), 50, tab);
    form->addRow(QStringLiteral("ชื่อสถานประกอบการ"), name);
    form->addRow(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), taxId);
    form->addRow(QStringLiteral("ที่อยู่"), address1);
    form->addRow(QString(), address2);
    form->addRow(QStringLiteral("จังหวัด"), province);
    form->addRow(QStringLiteral("รหัสไปรษณีย์"), zip);
    form->addRow(QStringLiteral("โทร."), tel);
    form->addRow(QStringLiteral("แฟกซ์"), fax);
    form->addRow(QStringLiteral("อีเมล์"), email);
    EntryKeys::chain({name, taxId, address1, address2, province, zip, tel, fax, email}, true);

    // The fixed 160x120 frame holds the logo. A click calls pasteLogo(), which does nothing unless
    // the workflow is editing.
    m_logo = new QLabel(tab);
    m_logo->setFixedSize(160, 120);
    m_logo->setFrameShape(QFrame::Box);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setToolTip(QStringLiteral("กดแก้ไข แล้วคลิกที่นี่เพื่อวางโลโก้จาก Clipboard"));
    EntryKeys::onClick(m_logo, [this] { pasteLogo(); });
    m_logoHowTo = new QLabel(QStringLiteral("   วิธีใส่โลโก้   "), tab);
    m_logoHowTo->setCursor(Qt::PointingHandCursor);
    m_logoHowTo->setStyleSheet(QStringLiteral("color: #1a5fb4; text-decoration: underline;"));

    auto* help = new QGroupBox(QStringLiteral("วิธีนำโลโก้เข้าระบบ"), tab);
    auto* helpText = new QLabel(QStringLiteral("1. เปิดแฟ้มโลโก้ด้วยโปรแกรมวาดภาพของเครื่อง\n"
                                               "2. เลือกทั้งภาพ (Select All) แล้วคัดลอก (Copy)\n"
                                               "3. กลับมาที่หน้าต่างนี้ กดปุ่ม แก้ไข\n"
                                               "4. คลิกที่กรอบรูปโลโก้ ภาพจะถูกวางลงในกรอบ\n"
                                               "5. กดปุ่ม บันทึก"),
                                help);
    auto* closeHelp = button(QStringLiteral("ปิด"), help);
    auto* helpLayout = new QVBoxLayout(help);
    helpLayout->addWidget(helpText);
    helpLayout->addWidget(closeHelp, 0, Qt::AlignRight);
    m_logoHelp = help;
    // Clicking the how-to link shows the help box and resizes the window through fitToContents so
    // that the box fits. Its close button only hides it again.
    EntryKeys::onClick(m_logoHowTo, [this] {
        m_logoHelp->show();
        fitToContents(this);
    });
    connect(closeHelp, &QPushButton::clicked, m_logoHelp, &QWidget::hide);

    auto* logoColumn = new QVBoxLayout;
    logoColumn->addWidget(m_logo);
    logoColumn->addWidget(m_logoHowTo);
    logoColumn->addWidget(m_logoHelp);
    logoColumn->addStretch();

    auto* layout = new QHBoxLayout(tab);
    layout->addLayout(form, 1);
    layout->addLayout(logoColumn);
    return tab;
}

QWidget* ShopSettingsWindow::buildSystemTab() {
    auto* tab = new QWidget(this);
    const QStringList two = {QStringLiteral("0"), QStringLiteral("1")};
    const QStringList three = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    QWidget* printing =
        addChoice(QStringLiteral("LINE1"), QStringLiteral("  การพิมพ์ ใบสำคัญซื้อ / ใบสำคัญขาย  "),
                  {QStringLiteral("ฟอร์ม"), QStringLiteral("กระดาษเปล่า")}, two, tab);
    // The labels come from the workflow while the stored values are fixed at "0" to "4"; with more
    // than three names the group is laid out one choice per row.
    QWidget* templates =
        addChoice(QStringLiteral("LINE5"), QStringLiteral("   รูปแบบของใบสำคัญ (Template)   "),
                  m_flow->templateNames(),
                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                   QStringLiteral("3"), QStringLiteral("4")},
                  tab);
    QWidget* logo = addChoice(QStringLiteral("LINE4"), QStringLiteral("  โลโก้  "),
                              {QStringLiteral("ไม่มีโลโก้"), QStringLiteral("มีโลโก้")}, two, tab);
    QWidget* view = addChoice(QStringLiteral("VIEW1"), QStringLiteral("ใบสำคัญ"),
                              {QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("พิมพ์เลย")}, two, tab);
    QWidget* roll =
        addChoice(QStringLiteral("VIEW3"), QStringLiteral("  กระดาษม้วนพิมพ์ใบเสร็จ  "),
                  {QStringLiteral("กว้าง 80 มม."), QStringLiteral("กว้าง 58 มม.")}, two, tab);
    QWidget* drawer =
        addChoice(QStringLiteral("COM_PORT"), QStringLiteral("  ลิ้นชักเก็บเงิน ต่อที่ COM PORT "),
                  {QStringLiteral("ไม่ต่อ"), QStringLiteral("1"), QStringLiteral("2")}, three, tab);
    QWidget* skin =
        addChoice(QStringLiteral("SKIN_BUSINESS"), QStringLiteral("  Skin "),
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, three, tab);

    auto* prefixes = new QGroupBox(QStringLiteral("[ หมวดนำหน้าใบสำคัญ  ]"), tab);
    auto* prefixGrid = new QGridLayout(prefixes);
    const QStringList captions = {QStringLiteral("ขายโดยใบส่งของ"),
                                  QStringLiteral("ขายโดยใบกำกับภาษี"), QStringLiteral("ซื้อโดยใบส่งของ"),
                                  QStringLiteral("ซื้อโดยใบกำกับภาษี")};
    // PREFIX1 to PREFIX4, four characters each. Next to each sits a sample number, such as
    // "-1-000001" for the first.
    for (int i = 0; i < 4; ++i) {
        QLineEdit* prefix = addEntry(QStringLiteral("PREFIX%1").arg(i + 1), 4, prefixes);
        auto* sample = new QLabel(QStringLiteral("-%1-000001").arg(i + 1), prefixes);
        prefixGrid->addWidget(new QLabel(captions[i], prefixes), i, 0);
        prefixGrid->addWidget(prefix, i, 1);
        prefixGrid->addWidget(sample, i, 2);
        // Only the first prefix reacts to Enter. It passes the typed prefix to
        // reseedFlatRateSales, and a non-empty answer replaces the sample text; an empty answer
        // leaves the sample as it was.
        if (i == 0) {
            m_prefix1Sample = sample;
            EntryKeys::onEnter(prefix, [this, prefix] {
                const QString head = m_flow->reseedFlatRateSales(prefix->text());
                if (!head.isEmpty())
                    m_prefix1Sample->setText(head);
            });
        }
    }

    auto* offsets = new QFormLayout;
    QLineEdit* top = addEntry(QStringLiteral("PRN_TOP"), 12, tab);
    QLineEdit* left = addEntry(QStringLiteral("PRN_LEFT"), 12, tab);
    offsets->addRow(QStringLiteral("ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )"), top);
    offsets->addRow(QStringLiteral("ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )"), left);
    EntryKeys::chain({top, left}, true);
    // The field name is found again by reverse lookup in m_entries. The leave check passes while
    // the entry is read-only (browsing) and otherwise passes only when the workflow accepts the
    // number.
    for (QLineEdit* e : {top, left}) {
        const QString field = m_entries.key(e);
        EntryKeys::onLeave(
            e, [this, e, field] { return e->isReadOnly() || m_flow->setNumber(field, e->text()); });
    }

    // Grid rows: 0 printing and templates (spanning two rows), 1 prefixes (spanning two rows), 2
    // logo, 3 view, roll and drawer, 4 offsets and skin; row 5 takes the spare height.
    auto* grid = new QGridLayout(tab);
    grid->addWidget(printing, 0, 0);
    grid->addWidget(templates, 0, 1, 2, 1);
    grid->addWidget(prefixes, 1, 0, 2, 1);
    grid->addWidget(logo, 2, 1);
    // The roll width sits beside the print choice, so that the tab keeps its height on a
    // 1366 x 768 screen in every skin.
    auto* printChoices = new QHBoxLayout;
    printChoices->addWidget(view);
    printChoices->addWidget(roll);
    grid->addLayout(printChoices, 3, 0);
    grid->addWidget(drawer, 3, 1);
    grid->addLayout(offsets, 4, 0);
    grid->addWidget(skin, 4, 1);
    grid->setRowStretch(5, 1);
    return tab;
}

QWidget* ShopSettingsWindow::buildTaxTab() {
    auto* tab = new QWidget(this);
    auto* form = new QFormLayout;
    // OF_BRANCH takes five characters, so the head office is written 00000, as its label says.
    QLineEdit* branch = addEntry(QStringLiteral("OF_BRANCH"), 5, tab);
    QLineEdit* registration = addEntry(QStringLiteral("POS_REGNO"), 20, tab);
    // Room for a 15-digit e-wallet typed in groups with blanks or dashes; kept as its digits.
    QLineEdit* promptPay = addEntry(QStringLiteral("PP_ID"), 20, tab);
    QLineEdit* biller = addEntry(QStringLiteral("PP_BILLER"), 15, tab);
    form->addRow(QStringLiteral("สำนักงานใหญ่ / สาขาที่  ( 00000 = สำนักงานใหญ่ )"), branch);
    form->addRow(QStringLiteral("เลขทะเบียนเครื่อง POS  ( ใบกำกับภาษีอย่างย่อ )"), registration);
    form->addRow(QStringLiteral("พร้อมเพย์  ( เบอร์มือถือ เลขประจำตัว 13 หลัก หรือ e-Wallet 15 หลัก )"),
                 promptPay);
    form->addRow(QStringLiteral("รหัสผู้รับชำระ ( Biller ID )"), biller);
    // Side by side, so that the tab keeps to a small screen's height. The second says how the
    // till and document entry take the register's selling prices on a sale under VAT.
    auto* choices = new QHBoxLayout;
    // A shop not registered prints no tax invoice and its first sale is without VAT.
    choices->addWidget(addChoice(QStringLiteral("VAT_REG"),
                                 QStringLiteral("  จดทะเบียนภาษีมูลค่าเพิ่ม  "),
                                 {QStringLiteral("ไม่ได้จดทะเบียน"), QStringLiteral("จดทะเบียนแล้ว")},
                                 {QStringLiteral("0"), QStringLiteral("1")}, tab));
    choices->addWidget(addChoice(QStringLiteral("PP_REF2"),
                                 QStringLiteral("  เลขอ้างอิง 2 ของ Bill Payment  "),
                                 {QStringLiteral("ไม่ใช้"), QStringLiteral("รหัสลูกค้า")},
                                 {QStringLiteral("0"), QStringLiteral("1")}, tab));
    choices->addWidget(addChoice(QStringLiteral("VAT_INCL"),
                                 QStringLiteral("  ราคาขายในทะเบียนสินค้า  "),
                                 {QStringLiteral("ยังไม่รวมภาษี"), QStringLiteral("รวมภาษีแล้ว")},
                                 {QStringLiteral("0"), QStringLiteral("1")}, tab));
    form->addRow(choices);
    EntryKeys::chain({branch, registration, promptPay, biller}, true);

    auto* rates = new QGroupBox(QStringLiteral("  อัตราภาษีมูลค่าเพิ่ม  "), tab);
    // A read-only table of five columns with single-row selection. The row chosen here is what
    // Remove passes to the workflow.
    m_rateTable = new QTableWidget(0, 5, rates);
    m_rateTable->setHorizontalHeaderLabels({QStringLiteral("เริ่มใช้วันที่"), QStringLiteral("อัตรา %"),
                                            QStringLiteral("ใช้ถึงวันที่"), QStringLiteral("แก้ไขล่าสุด"),
                                            QStringLiteral("ตามประกาศ")});
    m_rateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rateTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rateTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rateTable->verticalHeader()->hide();
    m_rateTable->horizontalHeader()->setStretchLastSection(true);
    m_rateFrom = new QLineEdit(rates);
    EntryFactory::maskDate(m_rateFrom);
    m_rateFrom->setToolTip(QStringLiteral("ว่างไว้ = อัตราที่ใช้ตั้งแต่เริ่มต้น"));
    m_rateValue = new QLineEdit(rates);
    m_rateValue->setMaxLength(6);
    m_rateUntil = new QLineEdit(rates);
    EntryFactory::maskDate(m_rateUntil);
    m_rateUntil->setToolTip(QStringLiteral("วันสุดท้ายที่ประกาศกำหนดอัตรานี้ ว่างไว้ = ไม่กำหนด"));
    m_rateReference = new QLineEdit(rates);
    m_rateReference->setMaxLength(80);
    m_rateReference->setPlaceholderText(QStringLiteral("เช่น พระราชกฤษฎีกา (ฉบับที่ ...)"));
    m_rateNote = new QLabel(rates);
    m_rateNote->setWordWrap(true);
    m_rateNote->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_setRate = button(QStringLiteral("กำหนดอัตรา"), rates);
    m_removeRate = button(QStringLiteral("ลบอัตรา"), rates);
    m_rateLevel = new QLabel(ShopSettingsWorkflow::ratesLevelMessage(), rates);
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(new QLabel(QStringLiteral("เริ่มใช้วันที่"), rates));
    entryRow->addWidget(m_rateFrom);
    entryRow->addWidget(new QLabel(QStringLiteral("อัตรา %"), rates));
    entryRow->addWidget(m_rateValue);
    entryRow->addWidget(new QLabel(QStringLiteral("ใช้ถึงวันที่"), rates));
    entryRow->addWidget(m_rateUntil);
    entryRow->addWidget(m_setRate);
    entryRow->addWidget(m_removeRate);
    auto* referenceRow = new QHBoxLayout;
    referenceRow->addWidget(new QLabel(QStringLiteral("ตามประกาศ"), rates));
    referenceRow->addWidget(m_rateReference, 1);
    auto* ratesLayout = new QVBoxLayout(rates);
    ratesLayout->addWidget(m_rateTable);
    ratesLayout->addWidget(m_rateNote);
    ratesLayout->addLayout(entryRow);
    ratesLayout->addLayout(referenceRow);
    ratesLayout->addWidget(m_rateLevel);
    // Enter moves from start date to rate and then presses Set; from the end date it moves to the
    // reference, which also presses Set.
    EntryKeys::onEnter(m_rateFrom, [this] { m_rateValue->setFocus(); });
    EntryKeys::onEnter(m_rateValue, [this] { m_setRate->click(); });
    EntryKeys::onEnter(m_rateUntil, [this] { m_rateReference->setFocus(); });
    EntryKeys::onEnter(m_rateReference, [this] { m_setRate->click(); });

    // setVatRate takes the reference before the end date, which is not the order of the entry row.
    // Only on success are the four entries cleared and the table redrawn, so a refused rate stays
    // on screen for correcting.
    connect(m_setRate, &QPushButton::clicked, this, [this] {
        if (m_flow->setVatRate(m_rateFrom->text(), m_rateValue->text(), m_rateReference->text(),
                               m_rateUntil->text())) {
            for (QLineEdit* e : {m_rateFrom, m_rateValue, m_rateUntil, m_rateReference})
                e->clear();
            showRates();
        }
    });
    connect(m_removeRate, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no row is current; the workflow's answer decides whether the
        // table is redrawn.
        if (m_flow->removeVatRate(m_rateTable->currentRow()))
            showRates();
    });

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addWidget(rates, 1);
    return tab;
}

// Rebuilds every row from the workflow's table. setItem replaces the item already in a cell.
void ShopSettingsWindow::showRates() {
    const VatRateTable& rates = m_flow->vatRates();
    m_rateTable->setRowCount(int(rates.size()));
    for (int i = 0; i < rates.size(); ++i) {
        const VatRate& r = rates.at(i);
        // A rate without a valid start date is shown as in force from the beginning. An invalid
        // end date or change date shows "-".
        m_rateTable->setItem(i, 0,
                             new QTableWidgetItem(r.from.isValid() ? ThaiDateText(r.from)
                                                                   : QStringLiteral("ตั้งแต่เริ่มต้น")));
        auto* rate = new QTableWidgetItem(VatRateText(r.percent));
        rate->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_rateTable->setItem(i, 1, rate);
        const auto day = [](const QDate& d) {
            return new QTableWidgetItem(d.isValid() ? ThaiDateText(d) : QStringLiteral("-"));
        };
        m_rateTable->setItem(i, 2, day(r.until));
        m_rateTable->setItem(i, 3, day(r.changed));
        m_rateTable->setItem(i, 4, new QTableWidgetItem(r.reference));
    }
    // The note label is shown only when the workflow has something to say.
    const QString note = m_flow->vatRateNote();
    m_rateNote->setText(note);
    m_rateNote->setVisible(!note.isEmpty());
}

// Refills the whole window from the workflow. A choice whose stored value is not in its list gets
// index -1, so no button is checked. Example: COM_PORT holding "2" checks the third button.
void ShopSettingsWindow::showRecord() {
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QVariant v = m_flow->value(it.key());
        it.value()->setText(NumberFields.contains(it.key()) ? NumberField::show(v) : v.toString());
    }
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        const int index =
            m_choiceValues.value(it.key()).indexOf(m_flow->value(it.key()).toString());
        SettingsView::showChoice(it.value(), index, m_flow->isEditing());
    }
    // The logo is read from OF_LOGO as bytes. Without a picture, the frame shows the word passed
    // as `empty`.
    SettingsView::showLogo(m_logo, m_flow->value(QStringLiteral("OF_LOGO")).toByteArray(),
                           QStringLiteral("โลโก้"));
    showRates();
    showButtons();
}

// Button states come from the workflow. Entries are writable and choices enabled only while
// editing.
void ShopSettingsWindow::showButtons() {
    const ShopSettingsWorkflow::Buttons b = m_flow->buttons();
    m_edit->setEnabled(b.edit);
    m_refresh->setEnabled(b.refresh);
    m_cancel->setEnabled(b.cancel);
    m_save->setEnabled(b.save);
    m_close->setEnabled(b.close);
    const bool editing = m_flow->isEditing();
    for (QLineEdit* e : std::as_const(m_entries))
        e->setReadOnly(!editing);
    // PREFIX1 takes Enter in browsing too: it restarts the flat-rate sale series.
    for (QButtonGroup* group : std::as_const(m_choices))
        for (QAbstractButton* b : group->buttons())
            b->setEnabled(editing);
    // The rates: while editing, for a user of level 1 only.
    const bool rates = m_flow->ratesEditable();
    for (QWidget* w : std::initializer_list<QWidget*>{m_rateFrom, m_rateValue, m_rateUntil,
                                                      m_rateReference, m_setRate, m_removeRate})
        w->setEnabled(rates);
    m_rateLevel->setVisible(editing && !rates);
}

// Reads the clipboard only while editing. The picture is drawn only after setLogo accepts it, so a
// rejected or empty clipboard leaves the frame as it was.
void ShopSettingsWindow::pasteLogo() {
    if (!m_flow->isEditing())
        return;
    const QByteArray picture = SettingsView::clipboardPicture();
    if (m_flow->setLogo(picture))
        SettingsView::showLogo(m_logo, picture);
}

// PRN_TOP is checked first. On the first value the workflow refuses, the system tab (index 1) is
// shown with that entry focused, and the save stops.
bool ShopSettingsWindow::takeNumbers() {
    for (const QString& field : NumberFields) {
        QLineEdit* e = m_entries.value(field);
        if (!m_flow->setNumber(field, e->text())) {
            m_tabs->setCurrentIndex(1);
            e->setFocus();
            return false;
        }
    }
    return true;
}

// The numbers are taken first, because their entries are never written on textEdited. Three
// outcomes follow. On success everything is redrawn and the program state, when present, tells the
// open windows. On a refusal that left the workflow browsing, the stored values are redrawn. While
// still editing, only the buttons are updated, so the user's typing stays in place.
void ShopSettingsWindow::save() {
    if (!takeNumbers())
        return;
    // Saved, or refused because another station saved meanwhile: the stored values.
    if (m_flow->save()) {
        showRecord();
        if (m_state)
            m_state->settingsSaved->tellSaved(); // the open windows follow at once
    } else if (!m_flow->isEditing()) {
        showRecord();
    } else {
        showButtons();
    }
}
