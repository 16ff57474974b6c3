/*
 * Edits the station's receipt-printer settings held by a ReceiptPrinterSetup that the window owns.
 * The constructor builds the controls, loads the setup and copies its settings in with fill; after
 * that, every change to a control runs take, which copies all controls back into the setup's
 * settings, and then updateStates, which enables controls from those settings. The m_showing flag
 * keeps fill's own changes from being copied back halfway through. Test print, save and close each
 * run take first, so the setup always acts on what is on screen.
 */
#include "receiptprinterwindow.h"

#include "shopcore/print/preview/receiptprinter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using C = ReceiptPrinterSettings::Connection;
using Cut = ReceiptPrinterSettings::Cut;

// Picks the item whose data equals the value; a value not in the list selects the first item, so a
// stored baud rate missing from the list shows, and is later taken back, as the first rate.
void select(QComboBox* box, const QVariant& value) {
    const int i = box->findData(value);
    box->setCurrentIndex(i >= 0 ? i : 0);
}

} // namespace

ReceiptPrinterWindow::ReceiptPrinterWindow(std::unique_ptr<ReceiptPrinterSetup> setup,
                                           QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)) {
    // Each combo item carries its value as item data, and fill, take and select work from that
    // data, never from the item's position.
    setWindowTitle(QStringLiteral("เครื่องพิมพ์ใบเสร็จ"));
    m_connection = new QComboBox;
    m_connection->setObjectName(QStringLiteral("connection"));
    m_connection->addItem(QStringLiteral("ไม่มีเครื่องพิมพ์ใบเสร็จ"), int(C::None));
    m_connection->addItem(QStringLiteral("สาย USB (อุปกรณ์)"), int(C::Device));
    m_connection->addItem(QStringLiteral("พอร์ตอนุกรม (Serial)"), int(C::Serial));
    m_connection->addItem(QStringLiteral("เครือข่าย (LAN)"), int(C::Network));
    m_device = new QLineEdit;
    m_device->setObjectName(QStringLiteral("device"));
    m_serial = new QLineEdit;
    m_serial->setObjectName(QStringLiteral("serialPort"));
    m_baud = new QComboBox;
    m_baud->setObjectName(QStringLiteral("baudRate"));
    // The baud and dot lists come from ReceiptStation, so the choices offered match the values the
    // station defines.
    for (int b : ReceiptStation::BaudRates)
        m_baud->addItem(QString::number(b), b);
    m_host = new QLineEdit;
    m_host->setObjectName(QStringLiteral("host"));
    m_port = new QSpinBox;
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setRange(1, 65535);
    m_dots = new QComboBox;
    m_dots->setObjectName(QStringLiteral("dotsPerLine"));
    for (int d : ReceiptStation::DotsPerLine)
        m_dots->addItem(QStringLiteral("%1 จุด (%2 มม.)").arg(d).arg(d / 8), d);
    m_feed = new QSpinBox;
    m_feed->setObjectName(QStringLiteral("feedLines"));
    // The feed and pulse ranges are bounded by ReceiptStation's limits, so the spin boxes never
    // hold a value outside them.
    m_feed->setRange(0, ReceiptStation::MaxFeedLines);
    m_feed->setSuffix(QStringLiteral(" บรรทัด"));
    m_cut = new QComboBox;
    m_cut->setObjectName(QStringLiteral("cut"));
    m_cut->addItem(QStringLiteral("ไม่ตัด"), int(Cut::None));
    m_cut->addItem(QStringLiteral("ตัดบางส่วน"), int(Cut::Partial));
    m_cut->addItem(QStringLiteral("ตัดขาด"), int(Cut::Full));
    m_drawer = new QCheckBox(QStringLiteral("ลิ้นชักเก็บเงินต่อที่เครื่องพิมพ์"));
    m_drawer->setObjectName(QStringLiteral("drawerOnPrinter"));
    m_pin = new QComboBox;
    m_pin->setObjectName(QStringLiteral("drawerPin"));
    m_pin->addItem(QStringLiteral("ขา 2"), 2);
    m_pin->addItem(QStringLiteral("ขา 5"), 5);
    m_pulse = new QSpinBox;
    m_pulse->setObjectName(QStringLiteral("pulseMs"));
    m_pulse->setRange(ReceiptStation::MinPulseMs, ReceiptStation::MaxPulseMs);
    m_pulse->setSuffix(QStringLiteral(" มิลลิวินาที"));
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("speedNote"));
    m_note->setWordWrap(true);
    m_test = new QPushButton(QStringLiteral("ทดสอบพิมพ์"));
    m_test->setObjectName(QStringLiteral("testPrint"));
    m_save = new QPushButton(QStringLiteral("บันทึก"));
    m_save->setObjectName(QStringLiteral("save"));
    m_close = new QPushButton(QStringLiteral("ปิด"));
    m_close->setObjectName(QStringLiteral("close"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("การเชื่อมต่อ"), m_connection);
    form->addRow(QStringLiteral("อุปกรณ์ USB"), m_device);
    form->addRow(QStringLiteral("พอร์ตอนุกรม"), m_serial);
    form->addRow(QStringLiteral("ความเร็ว (baud)"), m_baud);
    form->addRow(QStringLiteral("ชื่อหรือ IP เครื่องพิมพ์"), m_host);
    form->addRow(QStringLiteral("หมายเลขพอร์ต"), m_port);
    form->addRow(QStringLiteral("ความกว้างหัวพิมพ์"), m_dots);
    form->addRow(QStringLiteral("ป้อนกระดาษก่อนตัด"), m_feed);
    form->addRow(QStringLiteral("การตัดกระดาษ"), m_cut);
    form->addRow(QString(), m_drawer);
    form->addRow(QStringLiteral("ขาลิ้นชัก"), m_pin);
    form->addRow(QStringLiteral("ความยาวพัลส์"), m_pulse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_test);
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_note);
    layout->addLayout(buttons);

    // The settings are loaded before any signal is connected, so filling the controls here
    // triggers no take.
    m_setup->load();
    fill(m_setup->settings());

    // Shared by every control; while fill is setting the controls it does nothing, otherwise it
    // copies all controls into the settings and then updates the enabled states, in that order,
    // because updateStates reads the settings and not the controls.
    const auto changed = [this] {
        if (m_showing)
            return;
        take();
        updateStates();
    };
    connect(m_connection, &QComboBox::currentIndexChanged, this, changed);
    connect(m_baud, &QComboBox::currentIndexChanged, this, changed);
    connect(m_dots, &QComboBox::currentIndexChanged, this, changed);
    connect(m_cut, &QComboBox::currentIndexChanged, this, changed);
    connect(m_pin, &QComboBox::currentIndexChanged, this, changed);
    connect(m_device, &QLineEdit::textEdited, this, changed);
    connect(m_serial, &QLineEdit::textEdited, this, changed);
    connect(m_host, &QLineEdit::textEdited, this, changed);
    // The spin boxes report every value change, including arrow clicks, so the settings follow
    // each step.
    connect(m_port, &QSpinBox::valueChanged, this, changed);
    connect(m_feed, &QSpinBox::valueChanged, this, changed);
    connect(m_pulse, &QSpinBox::valueChanged, this, changed);
    connect(m_drawer, &QCheckBox::toggled, this, changed);
    // The test slip is printed from the settings just taken from the controls, even when they have
    // not been saved.
    connect(m_test, &QPushButton::clicked, this, [this] {
        take();
        m_setup->testPrint();
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        take();
        m_setup->save();
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

ReceiptPrinterWindow::~ReceiptPrinterWindow() = default;

// The setup decides whether the window may close, with the latest edits taken first; when it
// refuses, the event is ignored and the window stays open.
void ReceiptPrinterWindow::closeEvent(QCloseEvent* event) {
    take();
    if (m_setup->close())
        event->accept();
    else
        event->ignore();
}

// Sets every control from the given settings with m_showing raised, so the change handlers skip
// take and cannot overwrite the settings with the half-filled controls; updateStates runs once at
// the end.
void ReceiptPrinterWindow::fill(const ReceiptPrinterSettings& s) {
    m_showing = true;
    select(m_connection, int(s.connection));
    m_device->setText(s.device);
    m_serial->setText(s.serialPort);
    select(m_baud, s.baudRate);
    m_host->setText(s.host);
    m_port->setValue(s.port);
    select(m_dots, s.dotsPerLine);
    m_feed->setValue(s.feedLines);
    select(m_cut, int(s.cut));
    m_drawer->setChecked(s.drawerOnPrinter);
    select(m_pin, s.drawerPin);
    m_pulse->setValue(s.pulseMs);
    m_showing = false;
    updateStates();
}

// Copies every control into the setup's settings in place; text fields are stored trimmed and each
// combo stores its item data, cast back to the setting's enum where it has one.
void ReceiptPrinterWindow::take() {
    ReceiptPrinterSettings& s = m_setup->settings();
    s.connection = C(m_connection->currentData().toInt());
    s.device = m_device->text().trimmed();
    s.serialPort = m_serial->text().trimmed();
    s.baudRate = m_baud->currentData().toInt();
    s.host = m_host->text().trimmed();
    s.port = m_port->value();
    s.dotsPerLine = m_dots->currentData().toInt();
    s.feedLines = m_feed->value();
    s.cut = Cut(m_cut->currentData().toInt());
    s.drawerOnPrinter = m_drawer->isChecked();
    s.drawerPin = m_pin->currentData().toInt();
    s.pulseMs = m_pulse->value();
}

void ReceiptPrinterWindow::updateStates() {
    const ReceiptPrinterSettings& s = m_setup->settings();
    // Whether a printer is set at all comes from the settings' enabled() and gates the head, feed,
    // cut, drawer and test controls together.
    const bool any = s.enabled();
    // Only the fields of the chosen connection are enabled: device for USB, port and baud for
    // serial, host and port number for the network.
    m_device->setEnabled(s.connection == C::Device);
    m_serial->setEnabled(s.connection == C::Serial);
    m_baud->setEnabled(s.connection == C::Serial);
    m_host->setEnabled(s.connection == C::Network);
    m_port->setEnabled(s.connection == C::Network);
    for (QWidget* w : std::initializer_list<QWidget*>{m_dots, m_feed, m_cut, m_drawer, m_test})
        w->setEnabled(any);
    // The drawer pin and pulse need a printer and a drawer on it.
    m_pin->setEnabled(any && s.drawerOnPrinter);
    m_pulse->setEnabled(any && s.drawerOnPrinter);
    m_note->setText(m_setup->speedNote());
    // The speed note is shown only when the setup has text for it, so an empty note takes no room.
    m_note->setVisible(!m_note->text().isEmpty());
}

// The setup's test-print callback builds a ReceiptPrinter from whichever settings it is handed
// each time, so a test always uses the current values.
ReceiptPrinterWindow* createReceiptPrinterWindow(Prompter& prompter) {
    auto setup =
        std::make_unique<ReceiptPrinterSetup>(prompter, [](const ReceiptPrinterSettings& s) {
            return ReceiptPrinter(s).printTestSlip();
        });
    return new ReceiptPrinterWindow(std::move(setup));
}
