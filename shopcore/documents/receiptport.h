#pragma once

#include "shopcore/documents/escpos.h"
#include "shopcore/documents/receiptstation.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QSerialPort;
class QTcpSocket;

// The line to a receipt printer: its device file, a serial port or a network printer. Every
// step is bounded in time, so a printer that is switched off or unplugged never holds up the
// till. Failures come back as a Thai message naming the printer; nothing throws.
class ReceiptPort {
public:
    static constexpr int ConnectMs = 2000;
    static constexpr int StatusMs = 500; // a printer that says nothing this long is offline

    // `failing` says what could not be done, with %1 for the printer ("พิมพ์ที่ ... %1 ไม่ได้").
    explicit ReceiptPort(const ReceiptPrinterSettings& settings,
                         const QString& failing = PrintFailing);
    static inline const QString PrintFailing = QStringLiteral("พิมพ์ที่เครื่องพิมพ์ใบเสร็จ %1 ไม่ได้");
    static inline const QString DrawerFailing = QStringLiteral("เปิดลิ้นชักที่เครื่องพิมพ์ใบเสร็จ %1 ไม่ได้");
    ~ReceiptPort();
    ReceiptPort(const ReceiptPort&) = delete;
    ReceiptPort& operator=(const ReceiptPort&) = delete;

    std::optional<QString> open();
    // Whether the printer can answer status requests on this line (a plain file cannot).
    bool canAnswer() const;
    // Sends everything, waiting no longer than the line needs for that many bytes.
    std::optional<QString> write(const QByteArray& data);
    // Asks DLE EOT 1 (2 when offline) and 4; not answered when the printer is silent.
    EscPos::Status status();
    void close();

    // The failure message for a cause ("ไม่พบอุปกรณ์นี้").
    QString failure(const QString& cause) const;

private:
    std::optional<char> ask(int n);
    bool writeBytes(const QByteArray& data, int timeoutMs, QString* cause);
    // The next answer byte within the time; bytes that are no status answer are skipped.
    std::optional<char> readByte(int timeoutMs);

    ReceiptPrinterSettings m_settings;
    QString m_failing;
    std::unique_ptr<QSerialPort> m_serial;
    std::unique_ptr<QTcpSocket> m_socket;
    int m_fd = -1;
    bool m_plainFile = false;
};

// Opens the drawer hanging on the station's printer with its pulse. nullopt, or the message.
std::optional<QString> PulseDrawerOnPrinter(const ReceiptPrinterSettings& settings);
