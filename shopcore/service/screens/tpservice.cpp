/*
 * Builds the repair job window as a view over a RepairJob, which holds the job's data and rules.
 * The constructor builds the widgets, connects the job's signals back to showJob, followState and
 * focusField, and then opens the job. Typing is passed to the job through setText and the combo
 * handlers, but not while m_filling is raised: showJob and the textChanged handler raise it while
 * they write the job's values back. A stacked widget holds the form (page 0), the customer search
 * (page 1) and the product list (page 2), and focusField always returns to the form.
 */
#include "tpservice.h"
#include "jobsearchrow.h"
#include "serviceprints.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/ui/activation.h"
#include "shopcore/ui/closewindow.h"
#include "shopcore/ui/entrykeys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using Field = RepairJob::Field;

// The boxes in entry order; the kind, brand, technician and state lists have their places.
const QList<Field> EntryOrder = {
    Field::TakenIn,     Field::CustNo,      Field::CustName,   Field::Condition, Field::Fault,
    Field::Remark,      Field::ProductCode, Field::Type,       Field::Brand,     Field::Color,
    Field::Model,       Field::Size,        Field::Place,      Field::Serial,    Field::Technician,
    Field::Appointment, Field::FinishDate,  Field::ReturnDate, Field::Discount,  Field::Tax};

// One box to build: the field that keys it in m_boxes and m_captions, its caption (empty ones are
// set later from the job's captions), and a width used as the box's maximum length.
struct BoxDef {
    Field field;
    QString caption;
    int width; // characters the field takes
};

} // namespace

// A parent makes this a separate top-level window instead of a child widget. m_connection is
// declared before m_job, so the job is built on a live connection, and the job is destroyed before
// the connection.
TPservice::TPservice(std::unique_ptr<Connection> connection, Prompter& prompter, int userLevel,
                     QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), m_connection(std::move(connection)),
      m_prompter(prompter), m_job(std::make_unique<RepairJob>(*m_connection, prompter, userLevel)) {
    setObjectName(QStringLiteral("TPservice"));
    setWindowTitle(QStringLiteral("  ซ่อม / บริการ สินค้าทั่วไป"));
    // The widgets must exist before the signal handlers and caption lookups below use m_boxes,
    // m_captions and m_brand.
    build();
    RepairJob* j = m_job.get();
    connect(j, &RepairJob::jobShown, this, &TPservice::showJob);
    connect(j, &RepairJob::stateChanged, this, &TPservice::followState);
    connect(j, &RepairJob::focusRequested, this, &TPservice::focusField);
    // Only fields that have a line edit are written; for Brand and Technician the lookup returns
    // null and the change is ignored here.
    connect(j, &RepairJob::textChanged, this, [this](Field f) {
        if (QLineEdit* e = m_boxes.value(f)) {
            m_filling = true;
            e->setText(m_job->text(f));
            m_filling = false;
        }
    });
    connect(j, &RepairJob::customerSearchRequested, this, &TPservice::openCustomerPage);
    // A close asked for by the job goes through the same path as the close button.
    connect(j, &RepairJob::closeRequested, this, [this] { closeWindowOf(this); });
    // Lines withdrawn in the withdrawal window count in the charge as soon as this window is
    // back in front.
    FollowActivation(this, [this] { m_job->followLines(); });
    // The captions and brand names are read from the job only after open().
    m_job->open();
    const JobCaptions c = m_job->captions();
    // These six are among the boxes built with an empty caption; Add2 is also built without one
    // and stays blank.
    m_captions.value(Field::Appointment)->setText(c.appointment);
    m_captions.value(Field::TakenIn)->setText(c.takenIn);
    m_captions.value(Field::Serial)->setText(c.serial);
    m_captions.value(Field::Condition)->setText(c.condition);
    m_captions.value(Field::Size)->setText(c.size);
    m_captions.value(Field::Place)->setText(c.place);
    m_brand->addItems(m_job->brands());
    // Fills the values first and then the enabled, visible and read-only states for the first job
    // shown.
    showJob();
    followState();
}

TPservice::~TPservice() = default;

void TPservice::setDrawerOpener(std::function<void()> open) {
    m_openDrawer = std::move(open);
}

// followState runs again because the quotation button is shown only when a maker is set.
void TPservice::setQuotationMaker(std::function<void(const QString&)> quote) {
    m_quote = std::move(quote);
    followState();
}

// The follower is told the current number at once, so it starts on the job already shown; after
// that showJob keeps it up to date.
void TPservice::setCurrentJobFollower(std::function<void(const QString&)> follow) {
    m_follow = std::move(follow);
    if (m_follow)
        m_follow(m_job->currentNumber());
}

void TPservice::build() {
    auto* layout = new QVBoxLayout(this);
    const JobSearchRow search = AddJobSearchRow(this, layout, QStringLiteral("ค้นหาเลขที่"));
    m_numberSearch = search.number;
    m_serialSearch = search.serial;
    connect(m_numberSearch, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_job->searchNumber(t); });
    connect(m_serialSearch, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_job->searchSerial(t); });
    // The Add button does not exist yet at this point, but the lambda looks it up only when Enter
    // is pressed, after buildButtons has run.
    EntryKeys::onEnter(m_serialSearch, [this] { m_buttons.value(Command::Add)->setFocus(); });

    // Page order is relied on elsewhere: 0 is the form, 1 the customer page (customerPageOpen), 2
    // the product page (openProductPage).
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildForm());
    m_pages->addWidget(buildCustomerPage());
    m_pages->addWidget(buildProductPage());
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildButtons());
}

QWidget* TPservice::buildForm() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    // The left column takes grid columns 0 and 1, one row per entry, rows 0 to 9.
    const QList<BoxDef> left = {{Field::Number, QStringLiteral("เลขที่ใบรับซ่อม"), 11},
                                {Field::TakenIn, QString(), 10},
                                {Field::CustNo, QStringLiteral("รหัสลูกค้า"), 10},
                                {Field::CustName, QStringLiteral("ชื่อลูกค้า"), 80},
                                {Field::Add1, QStringLiteral("ที่อยู่"), 80},
                                {Field::Add2, QString(), 80},
                                {Field::Province, QStringLiteral("จังหวัด"), 80},
                                {Field::Tel, QStringLiteral("โทร."), 25},
                                {Field::Condition, QString(), 100},
                                {Field::Fault, QStringLiteral("อาการเสียที่ลูกค้าแจ้ง"), 100}};
    const QList<BoxDef> right = {{Field::ProductCode, QStringLiteral("รหัสสินค้า"), 15},
                                 {Field::Type, QStringLiteral("ประเภท / ชื่อสินค้า"), 45},
                                 {Field::Color, QStringLiteral("สี"), 15},
                                 {Field::Model, QStringLiteral("รุ่น"), 45},
                                 {Field::Size, QString(), 45},
                                 {Field::Place, QString(), 40},
                                 {Field::Serial, QString(), 45},
                                 {Field::Remark, QStringLiteral("หมายเหตุ"), 200},
                                 {Field::Appointment, QString(), 10},
                                 {Field::FinishDate, QStringLiteral("วันที่ซ่อมเสร็จ"), 10},
                                 {Field::ReturnDate, QStringLiteral("วันที่ส่งคืน"), 10},
                                 {Field::Discount, QStringLiteral("ส่วนลด %"), 8},
                                 {Field::Tax, QStringLiteral("ภาษี %"), 5}};
    // Creates a caption and box pair and records both by field. Each edit goes to the job unless
    // values are being filled. Discount and Tax also redraw so the charge labels change as the
    // user types. showJob leaves the focused box alone while editing, so the text being typed is
    // not overwritten.
    const auto add = [&](const BoxDef& s, int row, int column) {
        auto* caption = new QLabel(s.caption, page);
        auto* box = new QLineEdit(page);
        box->setMaxLength(s.width);
        caption->setBuddy(box);
        grid->addWidget(caption, row, column);
        grid->addWidget(box, row, column + 1);
        m_boxes.insert(s.field, box);
        m_captions.insert(s.field, caption);
        const Field f = s.field;
        connect(box, &QLineEdit::textEdited, this, [this, f](const QString& t) {
            if (m_filling)
                return;
            m_job->setText(f, t);
            if (f == Field::Discount || f == Field::Tax)
                showJob();
        });
    };
    for (int i = 0; i < left.size(); ++i)
        add(left[i], i, 0);
    // The kind list sits at row 0 of columns 2 and 3, and the right column continues from row 1.
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("ประเภทสินค้า"), page), row, 2);
    m_kind = new QComboBox(page);
    // The item index is cast straight to ItemKind, so these three items must stay in the enum's
    // order.
    m_kind->addItems({QStringLiteral("ทั่วไป"), QStringLiteral("ที่ขาย"), QStringLiteral("ที่เช่า")});
    grid->addWidget(m_kind, row++, 3);
    connect(m_kind, &QComboBox::activated, this, [this](int i) {
        if (!m_filling)
            m_job->setKind(static_cast<ItemKind>(i));
    });
    // Trace of the layout: ProductCode goes on row 1 with its "?" button in column 4, Type on row
    // 2, the brand list on row 3 (inserted before Color), then Color through Remark on rows 4 to
    // 9.
    int column = 2;
    for (const BoxDef& s : right) {
        if (s.field == Field::Color) {
            grid->addWidget(new QLabel(QStringLiteral("ยี่ห้อ"), page), row, column);
            m_brand = new QComboBox(page);
            m_brand->setEditable(true);
            // currentTextChanged also fires when showJob sets the text, so the m_filling check
            // keeps that from going back into the job.
            m_brand->lineEdit()->setMaxLength(45);
            grid->addWidget(m_brand, row++, column + 1);
            connect(m_brand, &QComboBox::currentTextChanged, this, [this](const QString& t) {
                if (!m_filling)
                    m_job->setText(Field::Brand, t);
            });
        }
        if (s.field == Field::Appointment) {
            // The technician, the dates, the state and the charge take a third column.
            column = 5;
            row = 0;
            grid->addWidget(new QLabel(QStringLiteral("ช่าง"), page), row, column);
            m_technician = new QComboBox(page);
            m_technician->setEditable(true);
            grid->addWidget(m_technician, row, column + 1);
            connect(m_technician, &QComboBox::currentTextChanged, this, [this](const QString& t) {
                if (!m_filling)
                    m_job->setText(Field::Technician, t);
            });
            auto* reload = new QPushButton(QStringLiteral("R"), page);
            grid->addWidget(reload, row++, column + 2);
            // Putting the button in m_buttons lets followState enable and show it according to the
            // job.
            m_buttons.insert(Command::Reload, reload);
            connect(reload, &QPushButton::clicked, this, [this] {
                // showJob refills the technician list from the names just reloaded.
                m_job->reloadTechnicians();
                showJob();
            });
        }
        add(s, row, column);
        if (s.field == Field::ProductCode) {
            auto* pick = new QPushButton(QStringLiteral("?"), page);
            grid->addWidget(pick, row, column + 2);
            m_buttons.insert(Command::ProductList, pick);
            connect(pick, &QPushButton::clicked, this, &TPservice::openProductPage);
        }
        ++row;
        if (s.field == Field::ReturnDate) {
            grid->addWidget(new QLabel(QStringLiteral("สถานะงาน"), page), row, column);
            m_state = new QComboBox(page);
            // The index is cast to JobState, so the numbered items must match that enum's order.
            m_state->addItems({QStringLiteral("0. ระหว่างซ่อม"), QStringLiteral("1. เสร็จแล้ว"),
                               QStringLiteral("2. ส่งคืน /ส่งงาน")});
            grid->addWidget(m_state, row++, column + 1);
            connect(m_state, &QComboBox::activated, this, [this](int i) {
                if (!m_filling)
                    m_job->setState(static_cast<JobState>(i));
            });
        }
    }
    m_sum = new QLabel(page);
    m_tax = new QLabel(page);
    m_total = new QLabel(page);
    // The charge under the discount and the tax.
    for (const auto& [caption, label] :
         {std::pair{QStringLiteral("รวมเงิน"), m_sum}, std::pair{QStringLiteral("ภาษี"), m_tax},
          std::pair{QStringLiteral("รวมทั้งสิ้น"), m_total}}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new QLabel(caption, page), row, column);
        grid->addWidget(label, row++, column + 1);
    }

    // Enter moves on; the customer code, the dates and the lists have their own steps.
    for (Field f : EntryOrder)
        if (QLineEdit* e = m_boxes.value(f))
            EntryKeys::onEnter(e, [this, f] { enterIn(f); });
    // enterIn sends Enter in Remark to the kind list, and Enter in the kind list carries on in
    // entry order from Remark, reaching ProductCode.
    EntryKeys::onEnter(m_kind, [this] { moveOnFrom(Field::Remark); });
    EntryKeys::onEnter(m_brand, [this] { moveOnFrom(Field::Brand); });
    EntryKeys::onEnter(m_technician, [this] { moveOnFrom(Field::Technician); });
    // The state list is not in EntryOrder, so Enter jumps straight to Discount.
    EntryKeys::onEnter(m_state, [this] { focusField(Field::Discount); });
    for (Field f : {Field::Appointment, Field::FinishDate, Field::ReturnDate}) {
        // Whether leaving a date box is allowed comes from the job's answer for that date.
        EntryKeys::onLeave(m_boxes.value(f), [this, f] { return m_job->leaveDate(f); });
    }
    return page;
}

QWidget* TPservice::buildCustomerPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* choice = new QHBoxLayout;
    m_byCode = new QRadioButton(QStringLiteral("  รหัส"), page);
    m_byName = new QRadioButton(QStringLiteral("   ชื่อ"), page);
    choice->addWidget(m_byCode);
    choice->addWidget(m_byName);
    choice->addStretch();
    layout->addLayout(choice);
    m_customerPrompt = new QLabel(page);
    layout->addWidget(m_customerPrompt);
    m_customerSearch = new QLineEdit(page);
    layout->addWidget(m_customerSearch);
    m_customerList = new QListWidget(page);
    layout->addWidget(m_customerList, 1);
    auto* buttons = new QHBoxLayout;
    m_customerOk = new QPushButton(QStringLiteral("&ตกลง"), page);
    auto* back = new QPushButton(QStringLiteral("ยกเ&ลิก"), page);
    buttons->addWidget(m_customerOk);
    buttons->addWidget(back);
    layout->addLayout(buttons);
    // Because the two buttons are exclusive, a change to either one toggles m_byCode, so any
    // switch of mode refills the list.
    connect(m_byCode, &QRadioButton::toggled, this, [this] { fillCustomerList(); });
    EntryKeys::onEnter(m_customerSearch, [this] { customerSearchEnter(); });
    EntryKeys::onEnter(m_customerList, [this] { takeCustomer(); });
    connect(m_customerList, &QListWidget::itemDoubleClicked, this, [this] { takeCustomer(); });
    // Moving through the list copies the row's key (a name or a code, by mode) into the search
    // box, which is what takeCustomer reads.
    connect(m_customerList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_customerSearch->setText(m_customerList->item(row)->data(Qt::UserRole).toString());
    });
    connect(m_customerOk, &QPushButton::clicked, this, &TPservice::takeCustomer);
    connect(back, &QPushButton::clicked, this, [this] {
        // Cancelling returns to the form with the customer code focused, so the code can be typed
        // again.
        m_pages->setCurrentIndex(0);
        focusField(Field::CustNo);
    });
    return page;
}

QWidget* TPservice::buildProductPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_productList = new QListWidget(page);
    layout->addWidget(m_productList, 1);
    auto* back = new QPushButton(QStringLiteral("กลับ"), page);
    layout->addWidget(back);
    // With no current item, Back and Enter only return to the form. Otherwise the code and the
    // name stored on the item go to the job, and the focus moves to the brand list, which follows
    // the product code in entry order.
    const auto take = [this] {
        if (QListWidgetItem* item = m_productList->currentItem())
            m_job->takeProduct(item->data(Qt::UserRole).toString(),
                               item->data(Qt::UserRole + 1).toString());
        m_pages->setCurrentIndex(0);
        focusField(Field::Brand);
    };
    connect(back, &QPushButton::clicked, this, take);
    EntryKeys::onEnter(m_productList, take);
    return page;
}

QWidget* TPservice::buildButtons() {
    auto* bar = new QWidget(this);
    auto* grid = new QGridLayout(bar);
    const QList<QPair<Command, QString>> buttons = {
        {Command::Add, QStringLiteral("เ&พิ่ม / รับสินค้า")},
        {Command::Edit, QStringLiteral("แ&ก้ไข")},
        {Command::Finished, QStringLiteral("ซ่อมเสร็จ")},
        {Command::HandedBack, QStringLiteral("คืนสินค้า")},
        {Command::Technician, QStringLiteral("ช่าง")},
        {Command::Save, QStringLiteral("บัน&ทึก")},
        {Command::Cancel, QStringLiteral("&ยกเลิก")},
        {Command::Delete, QStringLiteral("ล&บ")},
        {Command::PrintReceipt, QStringLiteral("พิมพ์ใบ&รับซ่อม")},
        {Command::PrintReturn, QStringLiteral("พิมพ์ใบคืน")},
        {Command::CustomerSearch, QStringLiteral("ค้นหาลูกค้า")},
        {Command::Quote, QStringLiteral("ทำใบเสนอราคา")},
        {Command::Close, QStringLiteral("เ&ลิก")}};
    int column = 0;
    // Eight buttons per row: the first eight fill row 0, and the last five take columns 0 to 4 of
    // row 1.
    for (const auto& [command, caption] : buttons) {
        auto* b = new QPushButton(caption, bar);
        m_buttons.insert(command, b);
        grid->addWidget(b, column / 8, column % 8);
        ++column;
    }
    auto* prior = new QPushButton(QStringLiteral("<"), bar);
    auto* next = new QPushButton(QStringLiteral(">"), bar);
    auto* refresh = new QPushButton(QStringLiteral("Refresh"), bar);
    // The navigation buttons fill columns 5 to 7 of row 1, after the five command buttons.
    grid->addWidget(prior, 1, 5);
    grid->addWidget(next, 1, 6);
    grid->addWidget(refresh, 1, 7);
    // Only "<" is keyed by Navigate, so followState shows or hides it by that command; the loop
    // over m_navigation enables all three.
    m_buttons.insert(Command::Navigate, prior);
    connect(prior, &QPushButton::clicked, this, [this] { m_job->prior(); });
    connect(next, &QPushButton::clicked, this, [this] { m_job->next(); });
    connect(refresh, &QPushButton::clicked, this, [this] { m_job->refresh(); });
    m_navigation = {prior, next, refresh};

    // Connects a command's button, looked up in m_buttons, to its action.
    const auto on = [this](Command c, auto action) {
        connect(m_buttons.value(c), &QPushButton::clicked, this, action);
    };
    on(Command::Add, [this] { m_job->add(); });
    on(Command::Edit, [this] { m_job->edit(); });
    on(Command::Finished, [this] { m_job->finished(); });
    on(Command::HandedBack, [this] { m_job->handedBack(); });
    on(Command::Technician, [this] { m_job->technician(); });
    on(Command::Save, [this] { m_job->save(); });
    on(Command::Cancel, [this] { m_job->cancel(); });
    EntryKeys::cancels(m_buttons.value(Command::Cancel));
    on(Command::Delete, [this] { m_job->remove(); });
    // true prints the receipt slip; false prints the return slip.
    on(Command::PrintReceipt, [this] { print(true); });
    on(Command::PrintReturn, [this] { print(false); });
    on(Command::CustomerSearch, [this] { openCustomerPage(true); });
    on(Command::Quote, [this] {
        // Sends the number of the job shown to the quotation maker; when none is set the button is
        // hidden, so nothing happens.
        if (m_quote)
            m_quote(m_job->currentNumber());
    });
    on(Command::Close, [this] { closeWindowOf(this); });
    return bar;
}

// Writes every value back from the job while m_filling is raised, so the combo handlers do not
// send the values back. A box is skipped only when it has focus during editing. The job number is
// always rewritten, so the number shown always comes from the job.
void TPservice::showJob() {
    m_filling = true;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        if (!it.value()->hasFocus() || !m_job->editing() || it.key() == Field::Number)
            it.value()->setText(m_job->text(it.key()));
    m_kind->setCurrentIndex(static_cast<int>(m_job->kind()));
    m_state->setCurrentIndex(static_cast<int>(m_job->state()));
    m_brand->setCurrentText(m_job->text(Field::Brand));
    // The technician list is cleared and refilled on every show before its text is set, so names
    // reloaded in the job appear here.
    m_technician->clear();
    m_technician->addItems(m_job->technicianNames());
    m_technician->setCurrentText(m_job->text(Field::Technician));
    const JobCharge c = m_job->charge();
    // The sum, tax and total are each shown with two decimals.
    m_sum->setText(c.sum.format(2));
    m_tax->setText(c.tax.format(2));
    m_total->setText(c.total.format(2));
    m_filling = false;
    // The follower is told only when not editing, so it never sees a job that is still being added
    // or edited.
    if (m_follow && !m_job->editing())
        m_follow(m_job->currentNumber());
}

void TPservice::followState() {
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        it.value()->setEnabled(m_job->enabled(it.key()));
        // The quotation button also needs a quotation maker to be visible.
        it.value()->setVisible(m_job->visible(it.key()) && (it.key() != Command::Quote || m_quote));
    }
    for (QPushButton* b : m_navigation)
        b->setEnabled(m_job->enabled(Command::Navigate));
    m_numberSearch->setEnabled(m_job->enabled(Command::Search));
    m_serialSearch->setEnabled(m_job->enabled(Command::Search));
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setReadOnly(!m_job->writable(it.key()));
    m_brand->setEnabled(m_job->writable(Field::Brand));
    m_technician->setEnabled(m_job->writable(Field::Technician));
    // The kind and state lists follow whether the customer name may be written.
    const bool whole = m_job->writable(Field::CustName);
    m_kind->setEnabled(whole);
    m_state->setEnabled(whole);
}

void TPservice::focusField(Field f) {
    // The form page is shown first so the target can take focus. Brand and Technician map to their
    // combo boxes; a field with no widget is ignored.
    m_pages->setCurrentIndex(0);
    QWidget* target = f == Field::Brand        ? static_cast<QWidget*>(m_brand)
                      : f == Field::Technician ? static_cast<QWidget*>(m_technician)
                                               : m_boxes.value(f);
    if (target) {
        target->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(target))
            e->selectAll();
    }
}

void TPservice::enterIn(Field f) {
    // Enter does nothing outside adding or editing.
    if (!m_job->editing())
        return;
    if (f == Field::CustNo) {
        // Enter in the customer code goes to the job, which may ask for the customer page through
        // customerSearchRequested.
        m_job->customerCodeEntered();
        return;
    }
    // A date the job does not accept keeps the focus in that box.
    if ((f == Field::Appointment || f == Field::FinishDate || f == Field::ReturnDate) &&
        !m_job->leaveDate(f))
        return;
    if (f == Field::ReturnDate) {
        // A valid return date moves to the customer name.
        if (m_job->writable(Field::CustName))
            focusField(Field::CustName);
        else
            m_buttons.value(Command::Save)->setFocus();
        return;
    }
    // Tax is the last box in entry order, so Enter goes to Save.
    if (f == Field::Tax) {
        m_buttons.value(Command::Save)->setFocus();
        return;
    }
    if (f == Field::Remark) {
        m_kind->setFocus();
        return;
    }
    moveOnFrom(f);
}

void TPservice::moveOnFrom(Field f) {
    // In Normal mode Enter moves nowhere.
    if (m_job->mode() == RepairJob::Mode::Normal)
        return;
    // Looks for the next writable field after f in entry order. For example, from Brand (index 8)
    // it tries Color, then Model, and so on. If f is not in the list, indexOf gives -1 and the
    // search starts at the first field. If no field is writable, the focus goes to Save.
    for (qsizetype i = EntryOrder.indexOf(f) + 1; i < EntryOrder.size(); ++i)
        if (m_job->writable(EntryOrder[i])) {
            focusField(EntryOrder[i]);
            return;
        }
    m_buttons.value(Command::Save)->setFocus();
}

bool TPservice::customerPageOpen() const {
    return m_pages->currentIndex() == 1;
}

void TPservice::openCustomerPage(bool byName) {
    if (!m_job->editing())
        return;
    m_pages->setCurrentIndex(1);
    (byName ? m_byName : m_byCode)->setChecked(true);
    fillCustomerList();
    m_customerSearch->clear();
    m_customerSearch->setFocus();
}

void TPservice::fillCustomerList() {
    const bool byName = m_byName->isChecked();
    m_customerPrompt->setText(byName ? QStringLiteral("ค้นหาโดยชื่อ") : QStringLiteral("ค้นหาโดยรหัส"));
    m_customerList->clear();
    for (const auto& [code, name] : m_job->customerList(byName)) {
        auto* item = new QListWidgetItem(code + QStringLiteral("   ") + name, m_customerList);
        // Each row shows the code and the name, but keeps only the key used for searching: the
        // name when searching by name, the code otherwise.
        item->setData(Qt::UserRole, byName ? name : code);
    }
}

void TPservice::customerSearchEnter() {
    const QString t = m_customerSearch->text();
    // Selects the first row whose key starts with the typed text. The match is case-sensitive, and
    // empty text matches the first row. Selecting a row replaces the search text with that row's
    // full key through currentRowChanged. With no match the selection stays as it was, and the
    // focus still moves to OK.
    for (int r = 0; r < m_customerList->count(); ++r)
        if (m_customerList->item(r)->data(Qt::UserRole).toString().startsWith(t)) {
            m_customerList->setCurrentRow(r);
            break;
        }
    m_customerOk->setFocus();
}

void TPservice::takeCustomer() {
    // A customer taken fills the form and moves on to the condition box.
    m_job->takeCustomer(m_customerSearch->text(), m_byName->isChecked());
}

void TPservice::openProductPage() {
    // The list is rebuilt from the job each time the page opens. The code and the name are stored
    // apart so takeProduct gets them without splitting the display text.
    m_productList->clear();
    for (const auto& [code, name] : m_job->productList()) {
        auto* item = new QListWidgetItem(code + QStringLiteral("   ") + name, m_productList);
        item->setData(Qt::UserRole, code);
        item->setData(Qt::UserRole + 1, name);
    }
    m_pages->setCurrentIndex(2);
    m_productList->setFocus();
}

void TPservice::print(bool receipt) {
    // The return slip is also the bill: the drawer opens for the money first.
    if (!receipt && m_openDrawer)
        m_openDrawer();
    // The slip is previewed on this window's own connection, for the job shown.
    ServicePrints::previewJobSlip(this, m_prompter, m_connection->db(), m_job->currentNumber(),
                                  receipt);
}
