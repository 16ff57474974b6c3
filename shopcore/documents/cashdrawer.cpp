/*
 * Opens the cash drawer either by writing one byte to a serial port or by a pulse through the
 * station's receipt printer. DrawerPortNumber turns a place's COM_PORT text into port 1, 2 or
 * none. OpenDrawerOnce prefers a printer drawer from PrinterDrawer; otherwise it builds a
 * CashDrawer for that port and runs open, kick and close. Failures come back as optional message
 * text.
 */
#include "cashdrawer.h"

#include "receiptport.h"
#include "serialportcause.h"

#include <QSerialPort>

namespace {

constexpr int BufferSize = 4096;
constexpr int WriteTimeoutMs = 100;

QString causeOf(const QSerialPort& port) {
    return SerialPortCause(port, QStringLiteral("ลิ้นชักไม่รับข้อมูลภายในเวลาที่กำหนด"));
}

} // namespace

// The text is trimmed first. The drawer window maps only "1" and "2". The document entry and
// rental counter read "3" as COM1, and "0", "-1" or "abc" as no drawer. The till reads "" or "5"
// as COM1 and only "0" as none.
std::optional<int> DrawerPortNumber(DrawerPlace place, const QString& comPort) {
    const QString s = comPort.trimmed();
    switch (place) {
    case DrawerPlace::DrawerWindow:
        if (s == QLatin1String("1"))
            return 1;
        if (s == QLatin1String("2"))
            return 2;
        return std::nullopt;
    case DrawerPlace::DocumentEntry:
    case DrawerPlace::RentalCounter: {
        bool ok = false;
        const int n = s.toInt(&ok);
        if (!ok || n <= 0)
            return std::nullopt;
        return n == 2 ? 2 : 1;
    }
    case DrawerPlace::Till:
        if (s == QLatin1String("0"))
            return std::nullopt;
        return s == QLatin1String("2") ? 2 : 1;
    }
    // Reached only for a value outside the enum.
    return std::nullopt;
}

bool DrawerUsesSoftwareFlow(DrawerPlace place) {
    return place != DrawerPlace::DocumentEntry;
}

// Port 2 uses the alias's com2 path; any other number uses com1.
CashDrawer::CashDrawer(const AliasEntry& alias, int comNumber, bool softwareFlow)
    : m_com(comNumber), m_path(comNumber == 2 ? alias.com2 : alias.com1),
      m_softwareFlow(softwareFlow) {}

CashDrawer::CashDrawer(const ReceiptPrinterSettings& printer)
    : m_com(0), m_path(printer.target()), m_softwareFlow(false), m_printer(printer) {}

CashDrawer::~CashDrawer() {
    close();
}

QString CashDrawer::portName() const {
    if (m_printer)
        return QStringLiteral("เครื่องพิมพ์ใบเสร็จ");
    return QStringLiteral("COM%1").arg(m_com);
}

QString CashDrawer::devicePath() const {
    return m_path;
}

QString CashDrawer::failure(const QString& cause) const {
    return QStringLiteral("เปิดลิ้นชักเก็บเงินที่ %1 (%2) ไม่ได้ : %3").arg(portName(), m_path, cause);
}

// A printer drawer or an already open port returns at once, without a new port. On failure the
// message is built before the port is reset, since causeOf reads it.
std::optional<QString> CashDrawer::open() {
    if (m_printer || isOpen())
        return std::nullopt;
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(m_path);
    m_port->setReadBufferSize(BufferSize);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QString message = failure(causeOf(*m_port));
        m_port.reset();
        return message;
    }
    // The setters stop at the first that fails. The port is then closed, so a half-configured port
    // is not kept.
    const bool configured =
        m_port->setBaudRate(QSerialPort::Baud9600) && m_port->setDataBits(QSerialPort::Data8) &&
        m_port->setParity(QSerialPort::NoParity) && m_port->setStopBits(QSerialPort::OneStop) &&
        m_port->setFlowControl(m_softwareFlow ? QSerialPort::SoftwareControl
                                              : QSerialPort::NoFlowControl);
    if (!configured) {
        const QString message = failure(causeOf(*m_port));
        close();
        return message;
    }
    return std::nullopt;
}

bool CashDrawer::isOpen() const {
    return m_printer || (m_port && m_port->isOpen());
}

std::optional<QString> CashDrawer::kick() {
    // The printer's line is opened for each pulse: slips go through it in between.
    if (m_printer)
        return PulseDrawerOnPrinter(*m_printer);
    if (!isOpen())
        return std::nullopt;
    // The byte must be accepted whole and written out within 100 ms; otherwise the port's cause is
    // returned.
    const char byte = DrawerOpeningByte;
    if (m_port->write(&byte, 1) != 1 || !m_port->waitForBytesWritten(WriteTimeoutMs))
        return failure(causeOf(*m_port));
    return std::nullopt;
}

void CashDrawer::close() {
    if (m_port) {
        if (m_port->isOpen())
            m_port->close();
        m_port.reset();
    }
}

std::optional<QString> CashDrawer::openWriteClose() {
    if (auto error = open())
        return error;
    auto error = kick();
    // The port is closed whether or not the kick failed, and the kick's result is returned.
    close();
    return error;
}

std::unique_ptr<CashDrawer> PrinterDrawer() {
    // The station settings are read on each call, so a changed station file applies to the next
    // opening.
    const ReceiptPrinterSettings printer = ReceiptStation::read().settings;
    if (!printer.enabled() || !printer.drawerOnPrinter)
        return nullptr;
    return std::make_unique<CashDrawer>(printer);
}

std::optional<QString> OpenDrawerOnce(DrawerPlace place, const QString& comPort,
                                      const AliasEntry& alias) {
    // A printer drawer takes precedence, and COM_PORT is not even parsed then.
    if (const auto drawer = PrinterDrawer())
        return drawer->kick();
    const std::optional<int> com = DrawerPortNumber(place, comPort);
    if (!com)
        return std::nullopt;
    CashDrawer drawer(alias, *com, DrawerUsesSoftwareFlow(place));
    return drawer.openWriteClose();
}
