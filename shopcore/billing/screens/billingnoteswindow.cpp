/*
 * Builds the collection billing window on top of BillingWindow: column headings and a label go to
 * the base, then the due-date entries, the three state radios and the billing-note, receipt and
 * report buttons are made and passed to build. Entries forward valid changes to BillingNotes,
 * which emits periodChanged; showPeriod then writes both stored dates back into the fields, so the
 * flow stays the source of the dates shown. Radio ids equal the states, so a click passes the
 * state straight to setStateFilter. refreshButtons enables printing from the flow's print state
 * and locks the period and filter while a key is being edited.
 */
#include "billingnoteswindow.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/ui/entryfactory.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Billing;

BillingNotesWindow::BillingNotesWindow(const AliasEntry& alias, Prompter& prompter, QWidget* parent)
    : BillingNotesWindow(std::make_unique<BillingNotes>(alias, prompter), parent) {}

BillingNotesWindow::BillingNotesWindow(std::unique_ptr<BillingNotes> flow, QWidget* parent)
    : BillingWindow(std::move(flow),
                    {{QStringLiteral("ชื่อลูกค้า"), QStringLiteral("เลขใบวางบิล"),
                      QStringLiteral("จำนวนใบ"), QStringLiteral("รวมเงิน")},
                     QStringLiteral("บันทึกการรับเงิน"),
                     true},
                    parent) {
    setObjectName(QStringLiteral("BillingNotesWindow"));
    // start emits periodChanged before the connection further down exists, so the fields are
    // filled by the explicit showPeriod call after build.
    notes().start();

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto* period = new QGridLayout;
    m_dueFrom = EntryFactory::dateEntry(QStringLiteral("dueFrom"), top);
    m_dueTo = EntryFactory::dateEntry(QStringLiteral("dueTo"), top);
    period->addWidget(new QLabel(QStringLiteral("ครบชำระวันที่"), top), 0, 0);
    period->addWidget(m_dueFrom, 0, 1);
    period->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), top), 1, 0);
    period->addWidget(m_dueTo, 1, 1);
    topLayout->addLayout(period);

    auto* filterBox = new QGroupBox(QStringLiteral(" กรองข้อมูลเฉพาะที่ "), top);
    filterBox->setObjectName(QStringLiteral("filter"));
    auto* filterLayout = new QVBoxLayout(filterBox);
    m_filter = new QButtonGroup(filterBox);
    const QStringList states = StateNames(Side::Collection);
    // The radio's id is its index, which is also the state; only the first is checked, matching
    // the flow's starting filter of 0.
    for (int i = 0; i < states.size(); ++i) {
        auto* b = new QRadioButton(states.at(i), filterBox);
        b->setObjectName(QStringLiteral("filter.%1").arg(i));
        b->setChecked(i == 0);
        m_filter->addButton(b, i);
        filterLayout->addWidget(b);
    }
    topLayout->addWidget(filterBox);

    m_note = new QPushButton(QStringLiteral("ใบวางบิล"), this);
    m_note->setObjectName(QStringLiteral("billingNote"));
    m_receipt = new QPushButton(QStringLiteral("ใบเสร็จ"), this);
    m_receipt->setObjectName(QStringLiteral("receipt"));
    m_report = new QPushButton(QStringLiteral("รายงาน"), this);
    m_report->setObjectName(QStringLiteral("report"));
    build(top, {m_note, m_receipt, m_report});

    showPeriod();
    // Enter goes from the due-from date to the due-to date and from there to "ประมวลผล".
    connect(m_dueFrom, &QLineEdit::returnPressed, this, [this] { m_dueTo->setFocus(); });
    connect(m_dueFrom, &QLineEdit::editingFinished, this, &BillingNotesWindow::dueFromEntered);
    // A due-to text is stored only when it differs and is a valid Thai date; otherwise it is not
    // passed on and stays in the field.
    connect(m_dueTo, &QLineEdit::editingFinished, this, [this] {
        if (m_dueTo->text() != notes().dueTo() && IsThaiDate(m_dueTo->text()))
            notes().setDueTo(m_dueTo->text());
    });
    connect(m_dueTo, &QLineEdit::returnPressed, this, [this] { processButton()->setFocus(); });
    connect(m_filter, &QButtonGroup::idClicked, this,
            [this](int state) { notes().setStateFilter(state); });
    // Needed so that a due-to moved to month end by setDueFrom appears in its field.
    connect(&notes(), &BillingNotes::periodChanged, this, &BillingNotesWindow::showPeriod);
    connect(m_note, &QPushButton::clicked, this, [this] { preview(notes().billingNote()); });
    connect(m_receipt, &QPushButton::clicked, this, [this] { preview(notes().receipt()); });
    connect(m_report, &QPushButton::clicked, this, [this] { preview(notes().keyReport()); });
    resize(900, 640);
}

QAbstractButton* BillingNotesWindow::filterButton(int state) const {
    return m_filter->button(state);
}

void BillingNotesWindow::showPeriod() {
    m_dueFrom->setText(notes().dueFrom());
    m_dueTo->setText(notes().dueTo());
}

void BillingNotesWindow::dueFromEntered() {
    const QString text = m_dueFrom->text();
    // Leaving the field without changing it stores nothing and emits nothing.
    if (text == notes().dueFrom())
        return;
    if (!IsThaiDate(text)) {
        // Tells why, and keeps the date as it was.
        ThaiDateToDate(text, flow().prompter());
        showPeriod();
        return;
    }
    notes().setDueFrom(text);
}

QStringList BillingNotesWindow::keyCells(const KeyRow& key) const {
    // The cell order must match the four column headings given to the base: name, key, count, sum.
    return {key.partyName, key.key, QString::number(key.count), key.sum.format(2)};
}

void BillingNotesWindow::refreshButtons() {
    BillingWindow::refreshButtons();
    // m_note is null until the constructor creates the buttons, so a call made before then does
    // only the base work.
    if (!m_note)
        return;
    const bool print = notes().printEnabled();
    for (QPushButton* b : {m_note, m_receipt, m_report})
        b->setEnabled(print);
    // While a key is being edited, the period and the filter are disabled, so the key list cannot
    // be reloaded under the edit.
    const bool editing = notes().editing();
    m_dueFrom->setEnabled(!editing);
    m_dueTo->setEnabled(!editing);
    for (QAbstractButton* b : m_filter->buttons())
        b->setEnabled(!editing);
}
