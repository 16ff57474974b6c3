/*
 * Builds the received-bills window: a due month and year choice above the shared grids and one
 * report button, all working on the ReceivedBills flow it owns through the base class. The month
 * and year combos write into the flow and are locked, like the rest of the top, while an edit is
 * open.
 */
#include "receivedbillswindow.h"

#include "shopcore/reports/reportperiod.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Billing;

// Creates its own flow from the alias and prompter and delegates to the flow constructor.
ReceivedBillsWindow::ReceivedBillsWindow(const AliasEntry& alias, Prompter& prompter,
                                         QWidget* parent)
    : ReceivedBillsWindow(std::make_unique<ReceivedBills>(alias, prompter), parent) {}

ReceivedBillsWindow::ReceivedBillsWindow(std::unique_ptr<ReceivedBills> flow, QWidget* parent)
    : BillingWindow(std::move(flow),
                    {{QStringLiteral("เลขใบวางบิล"), QStringLiteral("จำนวนใบส่งของ"),
                      QStringLiteral("ชื่อผู้จำหน่าย"), QStringLiteral("รวมเงิน")},
                     QStringLiteral("บันทึกการจ่ายเงิน"),
                     false},
                    parent) {
    setObjectName(QStringLiteral("ReceivedBillsWindow"));
    // The flow is started before the combos read month() and year(), so they open on the values
    // start leaves.
    bills().start();

    auto* top = new QWidget(this);
    auto* form = new QGridLayout(top);
    form->setContentsMargins(0, 0, 0, 0);
    m_month = new QComboBox(top);
    m_month->setObjectName(QStringLiteral("month"));
    m_month->addItems(ReportPeriod::MonthList());
    // Months are 1-based in the flow and 0-based in the combo: month 3 is index 2, and setMonth
    // adds the 1 back.
    m_month->setCurrentIndex(bills().month() - 1);
    m_year = new QComboBox(top);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->addItems(bills().yearChoices());
    // The year is chosen by its text, so it is selected only when it appears among yearChoices.
    m_year->setCurrentText(QString::number(bills().year()));
    form->addWidget(new QLabel(QStringLiteral("ครบชำระเดือน"), top), 0, 0);
    form->addWidget(m_month, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("พ.ศ."), top), 1, 0);
    form->addWidget(m_year, 1, 1);

    m_report = new QPushButton(QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"), this);
    m_report->setObjectName(QStringLiteral("report"));
    build(top, {m_report});

    connect(m_month, &QComboBox::activated, this,
            [this](int index) { bills().setMonth(index + 1); });
    connect(m_year, &QComboBox::activated, this,
            [this] { bills().setYear(m_year->currentText().toInt()); });
    connect(m_report, &QPushButton::clicked, this, [this] { preview(bills().keyReport()); });
    resize(900, 640);
}

QStringList ReceivedBillsWindow::keyCells(const KeyRow& key) const {
    return {key.key, QString::number(key.count), key.partyName, key.sum.format(2)};
}

void ReceivedBillsWindow::refreshButtons() {
    BillingWindow::refreshButtons();
    // m_report is created after the month and year combos, so a non-null m_report means all three
    // exist.
    if (!m_report)
        return;
    m_report->setEnabled(bills().printEnabled());
    const bool editing = bills().editing();
    m_month->setEnabled(!editing);
    m_year->setEnabled(!editing);
}
