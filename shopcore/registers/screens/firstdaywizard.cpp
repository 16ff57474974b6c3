/*
 * Builds a three-page wizard for the shop's first day of use and binds each entry and choice to a
 * FirstDaySetup, which holds the values and checks and stores them. Every entry writes its typed
 * text into the setup as the user edits, and every choice writes the chosen button's index as
 * text. Leaving either of the first two pages asks the setup for that page's problem and refuses
 * to move on while there is one; finishing on the third page saves. The wizard owns the database
 * connection for as long as it runs, and askIfNeeded() creates it only when the setup reports that
 * it is needed.
 */
#include "firstdaywizard.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/ui/entrykeys.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// m_connection is initialised before the body runs, so the setup gets a live database; the pages
// are added in this order so QWizard gives them ids 0, 1 and 2, which validateCurrentPage() relies
// on.
FirstDayWizard::FirstDayWizard(FirstDayDesign design, std::unique_ptr<Connection> connection,
                               Prompter& prompter, QWidget* parent)
    : QWizard(parent), m_connection(std::move(connection)), m_prompter(prompter) {
    m_setup = std::make_unique<FirstDaySetup>(std::move(design), m_connection->db(), prompter);
    setWindowTitle(QStringLiteral("ตั้งค่าเริ่มต้นใช้งาน %1").arg(m_setup->design().programName));
    setWizardStyle(QWizard::ClassicStyle);
    setButtonText(QWizard::BackButton, QStringLiteral("< ย้อนกลับ"));
    setButtonText(QWizard::NextButton, QStringLiteral("ถัดไป >"));
    setButtonText(QWizard::FinishButton, QStringLiteral("เสร็จสิ้น"));
    setButtonText(QWizard::CancelButton, QStringLiteral("ยกเลิก"));
    addPage(identityPage());
    addPage(seriesPage());
    addPage(peoplePage());
}

FirstDayWizard::~FirstDayWizard() = default;

// Opens its own connection named "first_day" and shows the wizard modally only when the store
// still needs first-day values; the connection is destroyed together with the wizard when this
// returns.
void FirstDayWizard::askIfNeeded(const AliasEntry& alias, Prompter& prompter,
                                 FirstDayDesign design) {
    try {
        auto connection = std::make_unique<Connection>(alias, QStringLiteral("first_day"));
        if (!FirstDaySetup::needed(connection->db()))
            return;
        FirstDayWizard wizard(std::move(design), std::move(connection), prompter);
        wizard.exec();
    } catch (const StoreError&) {
        // The main window opens the store next and says what is wrong with it.
    }
}

// Each entry starts from the setup's stored value and is registered under its field so later pages
// can find it; textEdited fires only for user typing, so the initial setText() does not write back
// into the setup.
QLineEdit* FirstDayWizard::addEntry(const QString& field, int width, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(field);
    e->setMaxLength(width);
    e->setText(m_setup->values().value(field).toString());
    connect(e, &QLineEdit::textEdited, this,
            [this, field](const QString& t) { m_setup->set(field, t); });
    m_entries.insert(field, e);
    return e;
}

QWizardPage* FirstDayWizard::identityPage() {
    auto* page = new QWizardPage(this);
    page->setTitle(QStringLiteral("ข้อมูลสถานประกอบการ"));
    page->setSubTitle(QStringLiteral("ชื่อ ที่อยู่ และเลขประจำตัวผู้เสียภาษี ที่พิมพ์บนใบเสร็จและใบกำกับภาษี"));
    auto* form = new QFormLayout(page);
    const struct {
        const char* field;
        const char* caption;
        int width;
    } rows[] = {{"OF_NAME", "ชื่อสถานประกอบการ", 80},
                {"OF_ADD1", "ที่อยู่", 80},
                {"OF_ADD2", "", 80},
                {"OF_ADD4", "จังหวัด", 80},
                {"OF_ZIP", "รหัสไปรษณีย์", 5},
                {"OF_TEL", "โทร.", 25},
                {"OF_TAXID", "เลขประจำตัวผู้เสียภาษี ( 13 หลัก )", 13},
                {"OF_BRANCH", "สำนักงานใหญ่ / สาขาที่  ( 00000 = สำนักงานใหญ่ )", 5},
                {"POS_REGNO", "เลขทะเบียนเครื่อง POS  ( ใบกำกับภาษีอย่างย่อ )", 20},
                {"PP_ID", "พร้อมเพย์  ( เบอร์มือถือ หรือเลขประจำตัว 13 หลัก )", 20}};
    QList<QWidget*> order;
    // The width becomes the entry's maximum length, for example 13 characters for the tax id and 5
    // for the branch.
    for (const auto& r : rows) {
        QLineEdit* e = addEntry(QString::fromLatin1(r.field), r.width, page);
        form->addRow(QString::fromUtf8(r.caption), e);
        order << e;
    }
    EntryKeys::chain(order, false);
    // Decides whether the slips are tax invoices and how a sale is taxed by default.
    form->addRow(QStringLiteral("จดทะเบียนภาษีมูลค่าเพิ่ม"),
                 addChoice(QStringLiteral("VAT_REG"),
                           {QStringLiteral("ไม่ได้จดทะเบียน"), QStringLiteral("จดทะเบียนแล้ว")}, page));
    return page;
}

QWizardPage* FirstDayWizard::seriesPage() {
    auto* page = new QWizardPage(this);
    page->setTitle(QStringLiteral("เลขที่เอกสาร"));
    page->setSubTitle(QStringLiteral("หมวดนำหน้า 4 หลัก และเลขที่ใบแรก 6 หลัก ของเอกสารแต่ละชุด "
                                     "เอกสารใบแรกจะไม่ถามเลขที่อีก"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("เอกสาร"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("หมวดนำหน้า"), page), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("เลขที่ใบแรก"), page), 0, 2);
    QList<QWidget*> order;
    const QList<FirstDayDesign::Series>& series = m_setup->design().series;
    // Each series gets a grid row below the header: one of three kinds of prefix cell, then a
    // six-character first-number entry named by the series' index, FIRST_0 for the first series.
    for (int i = 0; i < series.size(); ++i) {
        const FirstDayDesign::Series& s = series[i];
        grid->addWidget(new QLabel(s.caption, page), i + 1, 0);
        // The followed entry must already exist in m_entries, made on the first page or by an
        // earlier series; otherwise the label keeps the stored value and does not follow later
        // edits.
        if (!s.followsPrefix.isEmpty()) {
            // Shows the sale's prefix as it is typed above.
            auto* shown = new QLabel(m_setup->values().value(s.followsPrefix).toString(), page);
            if (QLineEdit* sale = m_entries.value(s.followsPrefix))
                connect(sale, &QLineEdit::textChanged, shown, &QLabel::setText);
            grid->addWidget(shown, i + 1, 1);
        } else if (s.prefixField.isEmpty()) {
            grid->addWidget(new QLabel(s.defaultPrefix, page), i + 1, 1);
        } else {
            QLineEdit* prefix = addEntry(s.prefixField, 4, page);
            grid->addWidget(prefix, i + 1, 1);
            order << prefix;
        }
        QLineEdit* first = addEntry(QStringLiteral("FIRST_%1").arg(i), 6, page);
        grid->addWidget(first, i + 1, 2);
        order << first;
    }
    // The stretch row below the last series keeps the series rows packed at the top of the page.
    grid->setRowStretch(int(series.size()) + 1, 1);
    EntryKeys::chain(order, false);
    return page;
}

QWizardPage* FirstDayWizard::peoplePage() {
    auto* page = new QWizardPage(this);
    page->setTitle(QStringLiteral("ลูกค้า พนักงานขาย และกระดาษม้วน"));
    page->setSubTitle(QStringLiteral("ลูกค้าขายเงินสด (ลูกค้าทั่วไป) และพนักงานขาย ที่ใช้ในการขายทุกวัน"));
    auto* form = new QFormLayout(page);
    // Each pair puts a five-character code entry beside an 80-character name entry that takes the
    // spare width.
    const auto pair = [this, page](const char* code, const char* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(addEntry(QString::fromLatin1(code), 5, page));
        row->addWidget(addEntry(QString::fromLatin1(name), 80, page), 1);
        return row;
    };
    form->addRow(QStringLiteral("ลูกค้าขายเงินสด ( รหัส / ชื่อ )"), pair("CUSTOMER_NO", "CUSTOMER_NAME"));
    form->addRow(QStringLiteral("พนักงานขาย ( รหัส / ชื่อ )"), pair("SALE_NO", "SALE_NAME"));
    // Enter goes from a code to its name and on, as on the other pages, not to the finish.
    EntryKeys::chain({m_entries.value(QStringLiteral("CUSTOMER_NO")),
                      m_entries.value(QStringLiteral("CUSTOMER_NAME")),
                      m_entries.value(QStringLiteral("SALE_NO")),
                      m_entries.value(QStringLiteral("SALE_NAME"))},
                     false);
    form->addRow(QStringLiteral("กระดาษม้วนพิมพ์ใบเสร็จ"),
                 addChoice(QStringLiteral("VIEW3"),
                           {QStringLiteral("กว้าง 80 มม."), QStringLiteral("กว้าง 58 มม.")}, page));
    return page;
}

QLayout* FirstDayWizard::addChoice(const QString& field, const QStringList& labels,
                                   QWidget* parent) {
    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(parent);
    // A missing or non-numeric stored value reads as 0, so the first button starts checked; a
    // value beyond the labels leaves every button unchecked.
    const int stored = m_setup->values().value(field).toInt();
    for (int i = 0; i < labels.size(); ++i) {
        auto* b = new QRadioButton(labels[i], parent);
        b->setChecked(i == stored);
        group->addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch(1);
    // Button ids are the label indexes, so the setup stores "0" for the first label and "1" for
    // the second.
    connect(group, &QButtonGroup::idClicked, this,
            [this, field](int id) { m_setup->set(field, QString::number(id)); });
    m_choices.insert(field, group);
    return row;
}

// currentId() follows the addPage order; page 2, the people page, is the last, so validating it
// happens on Finish and saves everything.
bool FirstDayWizard::validateCurrentPage() {
    const int page = currentId();
    if (page == 2)
        return m_setup->save();
    // Pages 0 and 1 are only checked, not saved, so moving back and forth keeps the typed values
    // held in the setup.
    if (const QString p = m_setup->problemOf(page); !p.isEmpty()) {
        m_prompter.information(p);
        return false;
    }
    return true;
}
