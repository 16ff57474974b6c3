#pragma once

#include <QString>

class QSerialPort;

// Why a serial port failed, in Thai: not there, held by another program or not allowed, or
// the device did not take the data in time (`timedOut` names the device); the port's own text
// otherwise.
QString SerialPortCause(const QSerialPort& port, const QString& timedOut);
