#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The receipt printer of this station (a thermal roll printer spoken to in ESC/POS). Each
// counter has its own, so it is kept in the station file beside the alias file, never in the
// shared store.
struct ReceiptPrinterSettings {
    enum class Connection { None, Device, Serial, Network };
    enum class Cut { None, Partial, Full };

    Connection connection = Connection::None;
    QString device = QStringLiteral("/dev/usb/lp0"); // a USB printer's device file
    QString serialPort = QStringLiteral("/dev/ttyUSB0");
    int baudRate = 38400;
    QString host;
    int port = 9100;
    int dotsPerLine = 576; // 80 mm heads 576 (or 512), 58 mm heads 384 (or 432)
    int feedLines = 4;     // fed before the cut, so that the last row clears the cutter
    Cut cut = Cut::Partial;
    bool drawerOnPrinter = false; // the drawer hangs on the printer instead of a serial port
    int drawerPin = 2;            // 2 or 5
    int pulseMs = 100;

    bool enabled() const { return connection != Connection::None; }
    // Where the printer is, as the user sees it: "/dev/usb/lp0", "/dev/ttyUSB0 9600 baud",
    // "192.168.1.50:9100".
    QString target() const;
    // The settings as the test slip prints them, one Thai line each.
    QStringList describe() const;
    // Seconds a slip of that many bytes takes on the wire (serial only; 0 otherwise).
    double wireSeconds(qsizetype bytes) const;
    bool operator==(const ReceiptPrinterSettings&) const = default;
};

namespace ReceiptStation {

inline const QList<int> DotsPerLine{384, 432, 512, 576};
inline const QList<int> BaudRates{9600, 19200, 38400, 57600, 115200};
constexpr int MaxFeedLines = 20;
constexpr int MinPulseMs = 20;
constexpr int MaxPulseMs = 500;

// station.ini in the folder of the alias file.
QString filePath();
// The station's code ("code" under [station]), which its shifts and Z reports go by: up to
// four letters or digits, "1" when the file does not give a usable one. Every station sharing
// a store needs its own.
QString code();
// What is wrong with the settings, in Thai; nullopt when they can be used.
std::optional<QString> problem(const ReceiptPrinterSettings& settings);

struct Read {
    ReceiptPrinterSettings settings; // no printer when the file or its section is missing
    QString problem;                 // a Thai message naming the file when it cannot be used
};
Read read();
// Writes the settings into the station file; false with a Thai reason when they cannot be
// used or the file cannot be written.
bool write(const ReceiptPrinterSettings& settings, QString* error = nullptr);

} // namespace ReceiptStation
