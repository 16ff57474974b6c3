/*
 * Builds the settings window's widgets over a RentalSettingsWorkflow that holds the values and the
 * browse and edit states. It works through its own Connection named rent_sys. Line edits are kept
 * in m_entries and radio groups in m_choices, both keyed by field name. Typing and clicks go into
 * the workflow as they happen, and after each button the window redraws from it through showRecord
 * and showButtons. create() hands the window out only when the first read succeeds. The logo is a
 * label that takes a picture from the clipboard while editing.
 */
#include "tfmsys.h"
#include "rentalsettingsstore.h"

#include "shopcore/ui/entrykeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(true);
    return b;
}

// The four document prefix fields, laid out in one row and each checked on leaving.
const QStringList Prefixes = {QStringLiteral("PREFIX1"), QStringLiteral("PREFIX2"),
                              QStringLiteral("PREFIX3"), QStringLiteral("PREFIX4")};

} // namespace

TfMsys::TfMsys(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      m_connection(std::make_unique<Connection>(context.alias, QStringLiteral("rent_sys"))) {
    setWindowTitle(QStringLiteral(" ข้อมูลระบบ"));
    // The workflow takes the database of the window's own connection, which the initializer list
    // has already made.
    m_flow = std::make_unique<RentalSettingsWorkflow>(m_connection->db(), *context.prompter,
                                                      context.applySkin);

    m_edit = button(QStringLiteral("แ&ก้ไข"), this);
    m_save = button(QStringLiteral("บัน&ทึก"), this);
    m_cancel = button(QStringLiteral("&ยกเลิก"), this);
    m_refresh = button(QStringLiteral("Refresh"), this);
    m_close = button(QStringLiteral("เ&ลิก"), this);
    m_edit->setObjectName(QStringLiteral("editButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));

    // Shop and rental fields stack in the left column and the choice panel fills the right, the
    // two columns stretching equally.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildShop());
    left->addWidget(buildRental());
    left->addStretch();
    columns->addLayout(left, 1);
    columns->addWidget(buildChoices(), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {m_edit, m_save, m_cancel, m_refresh, m_close})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(m_edit, &QPushButton::clicked, this, [this] {
        // Focus moves to the shop name only after edit() succeeds, because the entries stay
        // read-only until showButtons runs.
        if (m_flow->edit()) {
            showRecord();
            showButtons();
            m_entries.value(QStringLiteral("OF_NAME"))->setFocus();
        }
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        // The window is redrawn only when save() returns true.
        if (m_flow->save()) {
            showRecord();
            showButtons();
        }
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_flow->cancel();
        showRecord();
        showButtons();
    });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        // The state cannot change on refresh, so the buttons are not redrawn.
        m_flow->refresh();
        showRecord();
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // Enter moves on in the window's order; where it has no next entry it stays.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString next = RentalSettingsWorkflow::nextOnEnter(it.key());
        QLineEdit* target = m_entries.value(next);
        EntryKeys::onEnter(it.value(), [target] {
            if (target)
                target->setFocus();
        });
    }
    for (const QString& field : Prefixes) {
        QLineEdit* e = m_entries.value(field);
        EntryKeys::onLeave(e, [this, e] {
            m_flow->leavePrefix(e->text());
            return true; // told, but kept: numbering assumes the four characters
        });
    }
}

// Values and button states are drawn only after the first read succeeded.
bool TfMsys::open() {
    if (!m_flow->open())
        return false;
    showRecord();
    showButtons();
    return true;
}

QWidget* TfMsys::create(const WindowContext& context) {
    auto window = std::make_unique<TfMsys>(context);
    // On a failed read the unique_ptr deletes the window and null is returned, so the caller never
    // gets a window without values.
    return window->open() ? window.release() : nullptr;
}

TfMsys::~TfMsys() = default;

QLineEdit* TfMsys::addEntry(const QString& field) {
    auto* e = new QLineEdit(this);
    // The maximum length comes from the store's declared width, so an entry takes no more than the
    // column keeps.
    e->setMaxLength(RentalSettingsStore::width(field));
    // textEdited fires only on the user's typing, so setText in showRecord does not feed back into
    // the workflow.
    connect(e, &QLineEdit::textEdited, this,
            [this, field](const QString& t) { m_flow->set(field, t); });
    m_entries.insert(field, e);
    return e;
}

QWidget* TfMsys::buildShop() {
    auto* box = new QGroupBox(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ชื่อสถานประกอบการ"), addEntry(QStringLiteral("OF_NAME")));
    auto* identity = new QHBoxLayout;
    // The tax ID takes three parts of the row's width to the branch's one.
    identity->addWidget(addEntry(QStringLiteral("OF_TAXID")), 3);
    identity->addWidget(new QLabel(QStringLiteral("สาขาที่ ( 00000 = สำนักงานใหญ่ )"), this));
    identity->addWidget(addEntry(QStringLiteral("OF_BRANCH")), 1);
    form->addRow(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), identity);
    form->addRow(QStringLiteral("สถานประกอบการ / ที่อยู่"), addEntry(QStringLiteral("OF_ADD1")));
    form->addRow(QString(), addEntry(QStringLiteral("OF_ADD2")));
    auto* province = new QHBoxLayout;
    province->addWidget(addEntry(QStringLiteral("OF_ADD4")));
    province->addWidget(new QLabel(QStringLiteral("รหัสไปรษณีย์"), this));
    province->addWidget(addEntry(QStringLiteral("OF_ZIP")));
    form->addRow(QStringLiteral("จังหวัด"), province);
    auto* phones = new QHBoxLayout;
    phones->addWidget(addEntry(QStringLiteral("OF_TEL")));
    phones->addWidget(new QLabel(QStringLiteral("Fax"), this));
    phones->addWidget(addEntry(QStringLiteral("OF_FAX")));
    form->addRow(QStringLiteral("โทร."), phones);

    // The shop logo printed on the slips: a click pastes the clipboard's picture.
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("logoPicture"));
    // The fixed size also bounds the scaled picture in showRecord.
    m_logo->setFixedSize(120, 90);
    m_logo->setFrameShape(QFrame::Box);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setCursor(Qt::PointingHandCursor);
    EntryKeys::onClick(m_logo, [this] { pasteLogo(); });

    auto* row = new QHBoxLayout(box);
    row->addLayout(form, 1);
    row->addWidget(m_logo, 0, Qt::AlignTop);
    return box;
}

QWidget* TfMsys::buildRental() {
    auto* box = new QGroupBox(this);
    auto* form = new QFormLayout(box);
    auto* prefixes = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("หมวดใบเช่า"), QStringLiteral("หมวดใบคืน"),
                                  QStringLiteral("หมวดใบซื้อ "), QStringLiteral("หมวดใบซื้อ VAT")};
    // The first caption becomes the form row's label and the other three sit inline before their
    // entries.
    for (int i = 0; i < Prefixes.size(); ++i) {
        if (i > 0)
            prefixes->addWidget(new QLabel(captions[i], this));
        QLineEdit* e = addEntry(Prefixes[i]);
        // Fixed to the width of five W's plus 12 pixels, room for the four-character prefix.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
        prefixes->addWidget(e);
    }
    prefixes->addStretch();
    form->addRow(captions[0], prefixes);
    form->addRow(QStringLiteral("หัวใบสำคัญเช่า / ยืม"), addEntry(QStringLiteral("HEAD1")));
    form->addRow(QStringLiteral("หมายเหตุใบสำคัญเช่า / ยืม"), addEntry(QStringLiteral("FOOT1")));
    form->addRow(QStringLiteral("หัวใบสำคัญคืน"), addEntry(QStringLiteral("HEAD2")));
    form->addRow(QStringLiteral("หมายเหตุใบสำคัญคืน"), addEntry(QStringLiteral("FOOT2")));
    return box;
}

QWidget* TfMsys::addChoice(const QString& field, const QString& caption,
                           const QStringList& labels) {
    auto* box = new QGroupBox(caption, this);
    auto* group = new QButtonGroup(box);
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < labels.size(); ++i) {
        auto* b = new QRadioButton(labels[i], box);
        // Button ids are the label indexes, so the id clicked is the choice index stored, and
        // choice() selects the matching button.
        group->addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch();
    connect(group, &QButtonGroup::idClicked, this,
            [this, field](int id) { m_flow->setChoice(field, id); });
    m_choices.insert(field, group);
    return box;
}

QWidget* TfMsys::buildChoices() {
    // Two choices a row, so that the window fits a small screen under every skin.
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString shortPaper = QStringLiteral("กระดาษสั้น ");
    const QString longPaper = QStringLiteral("กระดาษยาว");
    const QString preview = QStringLiteral("แสดงก่อนพิมพ์");
    const QString printNow = QStringLiteral("พิมพ์เลย");
    const QList<QWidget*> choices = {
        addChoice(QStringLiteral("BUSINESS"), QStringLiteral(" ประเภทธุรกิจ "),
                  {QStringLiteral("VDO VCD DVD"), QStringLiteral("หนังสือ"), QStringLiteral("อื่นๆ")}),
        addChoice(QStringLiteral("LINE2"), QStringLiteral(" โลโก้ "),
                  {QStringLiteral("ไม่มี"), QStringLiteral("มีโลโก้")}),
        addChoice(QStringLiteral("LINE9"), QStringLiteral(" ระบบภาษี  ( สำหรับ เช่า - ยืม ) "),
                  {QStringLiteral("VAT"), QStringLiteral("เหมาจ่าย")}),
        addChoice(QStringLiteral("LINE1"), QStringLiteral(" รูปแบบการพิมพ์ "),
                  {QStringLiteral("บนฟอร์ม"), QStringLiteral("กระดาษเปล่า")}),
        addChoice(QStringLiteral("VIEW1"), QStringLiteral("การพิมพ์ใบเช่า"), {preview, printNow}),
        addChoice(QStringLiteral("VIEW2"), QStringLiteral("การพิมพ์ใบคืน"), {preview, printNow}),
        addChoice(QStringLiteral("LINE3"), QStringLiteral(" รูปแบบใบสำคัญเช่า  / ยืม"),
                  {shortPaper, longPaper}),
        addChoice(QStringLiteral("LINE4"), QStringLiteral(" รูปแบบใบสำคัญคืน "),
                  {shortPaper, longPaper}),
        addChoice(QStringLiteral("SKIN_RENT"), QStringLiteral(" รูปแบบ Skin  "),
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}),
        addChoice(QStringLiteral("COM_PORT"), QStringLiteral(" Port ลิ้นชักเก็บเงิน "),
                  {QStringLiteral("ไม่มี"), QStringLiteral("COM1"), QStringLiteral("COM2")}),
    };
    // Choice i goes to row i/2 and column i%2, so the ten choices fill rows 0 to 4, and row (10 +
    // 1) / 2 = 5 stays empty and takes the stretch.
    for (int i = 0; i < choices.size(); ++i)
        grid->addWidget(choices[i], i / 2, i % 2);
    grid->setRowStretch(int(choices.size() + 1) / 2, 1);
    return panel;
}

void TfMsys::showRecord() {
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        it.value()->setText(m_flow->value(it.key()).toString());
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        QButtonGroup* group = it.value();
        const int index = m_flow->choice(it.key());
        // No choice shows none selected: a value that is none of the choices.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(group->id(b) == index);
        group->setExclusive(true);
    }
    QImage image;
    // Empty or unreadable bytes leave the image null and clear the label; otherwise the picture is
    // scaled to fit 4 pixels inside the label, keeping its proportions.
    image.loadFromData(m_flow->value(QStringLiteral("OF_MENU")).toByteArray());
    if (image.isNull())
        m_logo->clear();
    else
        m_logo->setPixmap(QPixmap::fromImage(image).scaled(
            m_logo->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfMsys::showButtons() {
    const RentalSettingsWorkflow::Buttons b = m_flow->buttons();
    m_edit->setEnabled(b.edit);
    m_save->setEnabled(b.save);
    m_cancel->setEnabled(b.cancel);
    m_refresh->setEnabled(b.refresh);
    m_close->setEnabled(b.close);
    // Browsing shows the settings; only editing changes them.
    for (QLineEdit* e : m_entries)
        e->setReadOnly(!m_flow->isEditing());
    for (QButtonGroup* g : m_choices)
        for (QAbstractButton* r : g->buttons())
            r->setEnabled(m_flow->isEditing());
}

void TfMsys::pasteLogo() {
    // Acts only while editing and only when the clipboard holds a picture.
    if (!m_flow->isEditing())
        return;
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Stored as PNG bytes, the form the store keeps in OF_MENU; showRecord then draws it at once.
    image.save(&buffer, "PNG");
    m_flow->setLogo(bytes);
    showRecord();
}
