/*
 * Holds the line to a receipt printer, which is one of a raw file descriptor for a device path or
 * plain file, a QSerialPort, or a QTcpSocket. open() closes first, so at most one of the three is
 * set at a time. write() works out a timeout from the data size and the line speed and passes it
 * to writeBytes. status() sends DLE EOT requests through ask(), which throws away earlier input,
 * writes the request and reads one status byte with readByte. Each wait takes its time from a
 * QDeadlineTimer, and every failure becomes text that failure() prefixes with the printer's name.
 */
#include "receiptport.h"

#include "serialportcause.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QTcpSocket>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

QString serialCause(const QSerialPort& port) {
    return SerialPortCause(port, QStringLiteral("เครื่องพิมพ์ไม่รับข้อมูลภายในเวลาที่กำหนด"));
}

// The usual connection errors get their own wording; any other error falls back to Qt's
// errorString.
QString socketCause(const QTcpSocket& socket) {
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("เครื่องพิมพ์ปฏิเสธการเชื่อมต่อ (ตรวจหมายเลข port)");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("ไม่พบเครื่องพิมพ์ชื่อนี้ในเครือข่าย");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("เครื่องพิมพ์ไม่ตอบภายในเวลาที่กำหนด (ปิดอยู่ หรือสายเครือข่ายหลุด)");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("เครื่องพิมพ์ตัดการเชื่อมต่อ");
    default:
        return socket.errorString();
    }
}

// Maps an errno from open, write or poll to text; unlisted codes use strerror in the local
// encoding.
QString deviceCause(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return QStringLiteral("ไม่พบอุปกรณ์นี้ (เครื่องพิมพ์ไม่ได้เสียบสาย USB หรือปิดอยู่)");
    case EACCES:
    case EPERM:
        return QStringLiteral("ไม่มีสิทธิ์ใช้อุปกรณ์นี้ (ผู้ใช้ต้องอยู่ในกลุ่ม lp)");
    case EBUSY:
        return QStringLiteral("อุปกรณ์ถูกโปรแกรมอื่นใช้อยู่");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Clamped to zero because a negative wait would make poll, and Qt's waitFor calls, block with no
// limit. A deadline that has passed therefore gives 0, which means a single check with no wait.
int remaining(const QDeadlineTimer& deadline) {
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

ReceiptPort::ReceiptPort(const ReceiptPrinterSettings& settings, const QString& failing)
    : m_settings(settings), m_failing(failing) {}

ReceiptPort::~ReceiptPort() {
    close();
}

// For example, with the print wording and a device of /dev/usb/lp0, the %1 becomes that path,
// followed by " : " and the cause.
QString ReceiptPort::failure(const QString& cause) const {
    return m_failing.arg(m_settings.target()) + QStringLiteral(" : ") + cause;
}

std::optional<QString> ReceiptPort::open() {
    // Reopening drops any earlier line first, so the three members never hold two lines at once.
    close();
    using C = ReceiptPrinterSettings::Connection;
    switch (m_settings.connection) {
    case C::None:
        return failure(QStringLiteral("เครื่องนี้ไม่ได้ตั้งเครื่องพิมพ์ใบเสร็จ"));
    case C::Device: {
        const QByteArray path = QFile::encodeName(m_settings.device);
        // A plain file (a spool, or the tests) only takes bytes; a device is asked its status.
        m_plainFile = QFileInfo(m_settings.device).isFile();
        // A plain file is only appended to. A device is opened for reading and writing without
        // blocking, so status answers can be read and waits go through poll. O_NOCTTY keeps a tty
        // from becoming the controlling terminal.
        m_fd = m_plainFile ? ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC)
                           : ::open(path.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // A device that refuses read-write for any reason other than being missing is tried again
        // as write-only.
        if (m_fd < 0 && !m_plainFile && errno != ENOENT)
            m_fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // errno here comes from the last open call that was tried.
        if (m_fd < 0)
            return failure(deviceCause(errno));
        return std::nullopt;
    }
    case C::Serial: {
        m_serial = std::make_unique<QSerialPort>();
        m_serial->setPortName(m_settings.serialPort);
        if (!m_serial->open(QIODevice::ReadWrite)) {
            // The message is built before reset because serialCause reads the port.
            const QString message = failure(serialCause(*m_serial));
            m_serial.reset();
            return message;
        }
        // No flow control: the head prints a raster faster than any of these speeds brings
        // it, so the printer's buffer never fills.
        const bool configured = m_serial->setBaudRate(m_settings.baudRate) &&
                                m_serial->setDataBits(QSerialPort::Data8) &&
                                m_serial->setParity(QSerialPort::NoParity) &&
                                m_serial->setStopBits(QSerialPort::OneStop) &&
                                m_serial->setFlowControl(QSerialPort::NoFlowControl);
        // The && chain stops at the first setting that fails, and close() then drops the port.
        if (!configured) {
            const QString message = failure(serialCause(*m_serial));
            close();
            return message;
        }
        return std::nullopt;
    }
    case C::Network: {
        m_socket = std::make_unique<QTcpSocket>();
        m_socket->connectToHost(m_settings.host, quint16(m_settings.port));
        // The connection wait is limited to ConnectMs. abort() drops the socket at once before it
        // is released.
        if (!m_socket->waitForConnected(ConnectMs)) {
            const QString message = failure(socketCause(*m_socket));
            m_socket->abort();
            m_socket.reset();
            return message;
        }
        return std::nullopt;
    }
    }
    // Reached only for a connection value outside the enum; the cause is left empty.
    return failure(QString());
}

bool ReceiptPort::canAnswer() const {
    return m_serial || m_socket || (m_fd >= 0 && !m_plainFile);
}

// A connected socket is disconnected gracefully, waiting at most ConnectMs if that does not finish
// at once. m_plainFile is reset so canAnswer() turns false.
void ReceiptPort::close() {
    if (m_serial) {
        m_serial->close();
        m_serial.reset();
    }
    if (m_socket) {
        if (m_socket->state() == QAbstractSocket::ConnectedState) {
            m_socket->disconnectFromHost();
            if (m_socket->state() != QAbstractSocket::UnconnectedState)
                m_socket->waitForDisconnected(ConnectMs);
        }
        m_socket.reset();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_plainFile = false;
}

std::optional<QString> ReceiptPort::write(const QByteArray& data) {
    // What the line itself takes (a 9600 baud cable about 1 KB a second), and time to spare
    // for a printer that is busy printing what it already has.
    const int timeoutMs = 5000 + int(m_settings.wireSeconds(data.size()) * 1500) +
                          int(data.size() / 20); // network and USB: 20 KB a second at worst
    QString cause;
    if (!writeBytes(data, timeoutMs, &cause))
        return failure(cause);
    return std::nullopt;
}

bool ReceiptPort::writeBytes(const QByteArray& data, int timeoutMs, QString* cause) {
    const QDeadlineTimer deadline(timeoutMs);
    const QString late = QStringLiteral("เครื่องพิมพ์ไม่รับข้อมูลภายในเวลาที่กำหนด (ออฟไลน์)");
    if (m_serial || m_socket) {
        QIODevice* device = m_serial ? static_cast<QIODevice*>(m_serial.get()) : m_socket.get();
        // A write that Qt does not accept in full fails at once.
        if (device->write(data) != data.size()) {
            *cause = m_serial ? serialCause(*m_serial) : socketCause(*m_socket);
            return false;
        }
        // Waits until Qt's buffer drains, and each wait is limited to whatever time is left.
        while (device->bytesToWrite() > 0) {
            const bool moved = m_serial ? m_serial->waitForBytesWritten(remaining(deadline))
                                        : m_socket->waitForBytesWritten(remaining(deadline));
            // Checked before the failure test, so a buffer that has drained counts as success even
            // when the wait reported false.
            if (device->bytesToWrite() == 0)
                break;
            if (!moved || deadline.hasExpired()) {
                *cause = deadline.hasExpired()
                             ? late
                             : (m_serial ? serialCause(*m_serial) : socketCause(*m_socket));
                return false;
            }
        }
        return true;
    }
    if (m_fd < 0) {
        *cause = QStringLiteral("ยังไม่ได้เปิดการเชื่อมต่อ");
        return false;
    }
    // Partial writes move done forward, and each write waits for POLLOUT within the time left.
    qsizetype done = 0;
    while (done < data.size()) {
        pollfd p{m_fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, remaining(deadline));
        // An interrupted poll is retried with the time that remains.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            *cause = late;
            return false;
        }
        const ssize_t n = ::write(m_fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            // EAGAIN or EINTR after poll said the descriptor was writable goes back round to poll.
            if (errno == EAGAIN || errno == EINTR)
                continue;
            *cause = deviceCause(errno);
            return false;
        }
        done += n;
    }
    return true;
}

// Loops until a byte passes isStatusByte or the deadline passes, and skips any other bytes.
std::optional<char> ReceiptPort::readByte(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        char byte = 0;
        bool got = false;
        if (m_serial || m_socket) {
            QIODevice* device = m_serial ? static_cast<QIODevice*>(m_serial.get()) : m_socket.get();
            // Waits only when nothing is buffered already.
            if (device->bytesAvailable() == 0) {
                const bool more = m_serial ? m_serial->waitForReadyRead(remaining(deadline))
                                           : m_socket->waitForReadyRead(remaining(deadline));
                if (!more)
                    return std::nullopt;
            }
            got = device->getChar(&byte);
        } else if (m_fd >= 0 && !m_plainFile) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, remaining(deadline)) <= 0)
                return std::nullopt;
            got = ::read(m_fd, &byte, 1) == 1;
            // EAGAIN or EINTR lets the loop try again; any other read error ends the wait.
            if (!got && errno != EAGAIN && errno != EINTR)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (got && EscPos::isStatusByte(byte))
            return byte;
        // Checked after each skipped byte, so a printer that sends only other bytes cannot hold
        // the loop past the deadline.
        if (deadline.hasExpired())
            return std::nullopt;
    }
}

// The write and the read each get up to StatusMs, so one question can take about a second.
std::optional<char> ReceiptPort::ask(int n) {
    // Whatever the printer said before (its own status messages) is not the answer.
    if (m_serial)
        m_serial->readAll();
    if (m_socket)
        m_socket->readAll();
    QString cause;
    if (!writeBytes(EscPos::statusRequest(n), StatusMs, &cause))
        return std::nullopt;
    return readByte(StatusMs);
}

// Any question left unanswered gives a default Status. The worst case asks three times.
EscPos::Status ReceiptPort::status() {
    if (!canAnswer())
        return {};
    const auto printer = ask(1);
    if (!printer)
        return {};
    std::optional<char> cause;
    // Bit 0x08 of the first answer leads to the DLE EOT 2 question for the cause; without it,
    // cause stays empty.
    if (uchar(*printer) & 0x08) {
        cause = ask(2);
        if (!cause)
            return {};
    }
    const auto paper = ask(4);
    if (!paper)
        return {};
    return EscPos::statusOf(*printer, cause, *paper);
}

// Uses a port of its own with the drawer wording. An open failure is returned unchanged, and the
// port is closed after the pulse is written.
std::optional<QString> PulseDrawerOnPrinter(const ReceiptPrinterSettings& settings) {
    ReceiptPort port(settings, ReceiptPort::DrawerFailing);
    if (auto error = port.open())
        return error;
    auto error = port.write(EscPos::drawerPulse(settings.drawerPin, settings.pulseMs));
    port.close();
    return error;
}
