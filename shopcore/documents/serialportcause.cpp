/*
 * Turns the last error of a QSerialPort into a Thai message for the till, leaving the caller to
 * word the timeout case.
 */
#include "serialportcause.h"

#include <QSerialPort>

QString SerialPortCause(const QSerialPort& port, const QString& timedOut) {
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("ไม่พบพอร์ตนี้ในเครื่อง");
    case QSerialPort::PermissionError:
        return QStringLiteral("พอร์ตถูกโปรแกรมอื่นใช้อยู่ หรือไม่มีสิทธิ์ใช้พอร์ตนี้");
    case QSerialPort::TimeoutError:
        return timedOut;
    default:
        return port.errorString();
    }
}
