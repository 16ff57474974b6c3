/*
 * Converts ReceiptPrinterSettings to and from the receipt_printer section of station.ini, which
 * sits beside the alias file. problem() holds the checks shared by read() and write(). The Name
 * tables map enum values to the lowercase words kept in the file. read() gives default settings
 * and no problem when the file or the section is missing. When anything fails to parse or
 * validate, it gives a problem message and leaves the settings at their defaults. write()
 * validates first and then rewrites the whole section.
 */
#include "receiptstation.h"

#include "shopcore/foundation/alias.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

const QString Section = QStringLiteral("receipt_printer");

struct Name {
    const char* text;
    int value;
};
constexpr Name Connections[] = {{"none", int(ReceiptPrinterSettings::Connection::None)},
                                {"device", int(ReceiptPrinterSettings::Connection::Device)},
                                {"serial", int(ReceiptPrinterSettings::Connection::Serial)},
                                {"network", int(ReceiptPrinterSettings::Connection::Network)}};
constexpr Name Cuts[] = {{"none", int(ReceiptPrinterSettings::Cut::None)},
                         {"partial", int(ReceiptPrinterSettings::Cut::Partial)},
                         {"full", int(ReceiptPrinterSettings::Cut::Full)}};

// A value missing from the table writes the first entry's word.
template <size_t N> QString nameOf(const Name (&names)[N], int value) {
    for (const Name& n : names)
        if (n.value == value)
            return QString::fromLatin1(n.text);
    return QString::fromLatin1(names[0].text);
}

// Matching ignores case, so "Serial" is accepted. An unknown or empty word gives nullopt.
template <size_t N> std::optional<int> valueOf(const Name (&names)[N], const QString& text) {
    for (const Name& n : names)
        if (text.compare(QLatin1String(n.text), Qt::CaseInsensitive) == 0)
            return n.value;
    return std::nullopt;
}

QString cutText(ReceiptPrinterSettings::Cut cut) {
    switch (cut) {
    case ReceiptPrinterSettings::Cut::None:
        return QStringLiteral("ไม่ตัด");
    case ReceiptPrinterSettings::Cut::Partial:
        return QStringLiteral("ตัดบางส่วน");
    case ReceiptPrinterSettings::Cut::Full:
        return QStringLiteral("ตัดขาด");
    }
    return {};
}

} // namespace

// Gives forms such as "/dev/ttyUSB0 9600 baud" or "printer:9100", used in failure messages and in
// describe().
QString ReceiptPrinterSettings::target() const {
    switch (connection) {
    case Connection::None:
        return QStringLiteral("ไม่มี");
    case Connection::Device:
        return device;
    case Connection::Serial:
        return QStringLiteral("%1 %2 baud").arg(serialPort).arg(baudRate);
    case Connection::Network:
        return QStringLiteral("%1:%2").arg(host).arg(port);
    }
    return {};
}

QStringList ReceiptPrinterSettings::describe() const {
    QStringList lines{
        QStringLiteral("เครื่องพิมพ์ : %1").arg(target()),
        QStringLiteral("จุดต่อบรรทัด : %1 (%2 มม.)").arg(dotsPerLine).arg(dotsPerLine / 8),
        QStringLiteral("ป้อนกระดาษก่อนตัด : %1 บรรทัด").arg(feedLines),
        QStringLiteral("การตัดกระดาษ : %1").arg(cutText(cut))};
    lines
        << (drawerOnPrinter
                ? QStringLiteral("ลิ้นชักที่เครื่องพิมพ์ : ขา %1 พัลส์ %2 มิลลิวินาที").arg(drawerPin).arg(pulseMs)
                : QStringLiteral("ลิ้นชักที่เครื่องพิมพ์ : ไม่มี"));
    return lines;
}

// Ten bits per byte: 1200 bytes at 9600 baud take 1.25 s. Other lines, or a baud rate that is not
// positive, give 0.
double ReceiptPrinterSettings::wireSeconds(qsizetype bytes) const {
    if (connection != Connection::Serial || baudRate <= 0)
        return 0;
    return double(bytes) * 10.0 / baudRate; // a start and a stop bit around every byte
}

namespace ReceiptStation {

QString filePath() {
    return QFileInfo(Alias::filePath()).absoluteDir().filePath(QStringLiteral("station.ini"));
}

// Returns the first problem found. None returns at once, so the head, feed and drawer checks are
// skipped for it.
std::optional<QString> problem(const ReceiptPrinterSettings& s) {
    using C = ReceiptPrinterSettings::Connection;
    switch (s.connection) {
    case C::None:
        return std::nullopt;
    case C::Device:
        if (s.device.trimmed().isEmpty())
            return QStringLiteral("ไม่ได้ระบุอุปกรณ์ของเครื่องพิมพ์ (เช่น /dev/usb/lp0)");
        break;
    case C::Serial:
        if (s.serialPort.trimmed().isEmpty())
            return QStringLiteral("ไม่ได้ระบุพอร์ตอนุกรมของเครื่องพิมพ์ (เช่น /dev/ttyUSB0)");
        if (!BaudRates.contains(s.baudRate))
            return QStringLiteral("ความเร็วพอร์ต %1 ใช้ไม่ได้ (9600, 19200, 38400, 57600 หรือ 115200)")
                .arg(s.baudRate);
        break;
    case C::Network:
        if (s.host.trimmed().isEmpty())
            return QStringLiteral("ไม่ได้ระบุชื่อหรือที่อยู่ IP ของเครื่องพิมพ์");
        if (s.port < 1 || s.port > 65535)
            return QStringLiteral("port %1 อยู่นอกช่วง 1-65535").arg(s.port);
        break;
    }
    if (!DotsPerLine.contains(s.dotsPerLine))
        return QStringLiteral("จุดต่อบรรทัด %1 ใช้ไม่ได้ (384, 432, 512 หรือ 576)").arg(s.dotsPerLine);
    if (s.feedLines < 0 || s.feedLines > MaxFeedLines)
        return QStringLiteral("การป้อนกระดาษก่อนตัดต้องอยู่ระหว่าง 0 ถึง %1 บรรทัด").arg(MaxFeedLines);
    // Pin and pulse are checked only when the drawer hangs on the printer.
    if (s.drawerOnPrinter) {
        if (s.drawerPin != 2 && s.drawerPin != 5)
            return QStringLiteral("ขาลิ้นชักต้องเป็น 2 หรือ 5");
        if (s.pulseMs < MinPulseMs || s.pulseMs > MaxPulseMs)
            return QStringLiteral("ความยาวพัลส์ลิ้นชักต้องอยู่ระหว่าง %1 ถึง %2 มิลลิวินาที")
                .arg(MinPulseMs)
                .arg(MaxPulseMs);
    }
    return std::nullopt;
}

// Accepts 1 to 4 ASCII letters or digits and uppercases them, so " ab2 " becomes "AB2". Anything
// else, or no file, gives "1".
QString code() {
    const QString path = filePath();
    if (QFileInfo::exists(path)) {
        QSettings ini(path, QSettings::IniFormat);
        const QString given = ini.value(QStringLiteral("station/code")).toString().trimmed();
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,4}$"));
        if (plain.match(given).hasMatch())
            return given.toUpper();
    }
    return QStringLiteral("1");
}

Read read() {
    Read r;
    const QString path = filePath();
    if (!QFileInfo(path).isFile())
        return r;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        r.problem = QStringLiteral("อ่านแฟ้มตั้งค่าเครื่อง %1 ไม่ได้").arg(path);
        return r;
    }
    // A file without this section is not an error; the settings stay at their defaults.
    if (!ini.childGroups().contains(Section))
        return r;
    ini.beginGroup(Section);
    ReceiptPrinterSettings s;
    // An empty value keeps the fallback with no error. A non-number keeps the fallback and clears
    // *ok, so every number error is reported once, together.
    const auto number = [&](const char* key, int fallback, bool* ok) {
        const QString text = ini.value(QLatin1String(key)).toString().trimmed();
        if (text.isEmpty())
            return fallback;
        bool good = false;
        const int n = text.toInt(&good);
        if (!good)
            *ok = false;
        return good ? n : fallback;
    };
    const auto fail = [&](const QString& what) {
        r.problem = QStringLiteral("แฟ้มตั้งค่าเครื่อง %1 [%2] : %3").arg(path, Section, what);
        return r;
    };
    const QString connection = ini.value(QStringLiteral("connection")).toString().trimmed();
    const auto c = valueOf(Connections, connection);
    // A missing connection key reads as empty, matches no name and fails.
    if (!c)
        return fail(QStringLiteral("connection \"%1\" ไม่รู้จัก (none, device, serial หรือ network)")
                        .arg(connection));
    s.connection = ReceiptPrinterSettings::Connection(*c);
    // Device and serial keep their default when the key is missing; host defaults to empty.
    s.device = ini.value(QStringLiteral("device"), s.device).toString().trimmed();
    s.serialPort = ini.value(QStringLiteral("serial"), s.serialPort).toString().trimmed();
    s.host = ini.value(QStringLiteral("host")).toString().trimmed();
    bool numbers = true;
    s.baudRate = number("baud", s.baudRate, &numbers);
    s.port = number("port", s.port, &numbers);
    s.dotsPerLine = number("dots", s.dotsPerLine, &numbers);
    s.feedLines = number("feed", s.feedLines, &numbers);
    s.pulseMs = number("pulse", s.pulseMs, &numbers);
    const QString drawer = ini.value(QStringLiteral("drawer"), QStringLiteral("none")).toString();
    // Any value other than "none" turns the drawer on and is read as the pin, with 0 as the
    // fallback. A value of only spaces therefore gives pin 0, which problem() refuses.
    if (drawer.trimmed() != QLatin1String("none")) {
        s.drawerOnPrinter = true;
        s.drawerPin = number("drawer", 0, &numbers);
    }
    if (!numbers)
        return fail(QStringLiteral("มีค่าที่ควรเป็นตัวเลขแต่ไม่ใช่"));
    // A missing cut key means partial.
    const QString cut = ini.value(QStringLiteral("cut"), QStringLiteral("partial")).toString();
    const auto k = valueOf(Cuts, cut.trimmed());
    if (!k)
        return fail(QStringLiteral("cut \"%1\" ไม่รู้จัก (none, partial หรือ full)").arg(cut));
    s.cut = ReceiptPrinterSettings::Cut(*k);
    // Validation runs last, on the fully parsed settings.
    if (const auto wrong = problem(s))
        return fail(*wrong);
    r.settings = s;
    return r;
}

bool write(const ReceiptPrinterSettings& s, QString* error) {
    const auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Nothing touches the file when the settings do not validate.
    if (const auto wrong = problem(s))
        return failed(*wrong);
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(QStringLiteral("สร้างโฟลเดอร์ของแฟ้ม %1 ไม่ได้").arg(path));
    QSettings ini(path, QSettings::IniFormat);
    // Removing the section first drops keys that are no longer written.
    ini.remove(Section);
    ini.beginGroup(Section);
    ini.setValue(QStringLiteral("connection"), nameOf(Connections, int(s.connection)));
    ini.setValue(QStringLiteral("device"), s.device.trimmed());
    ini.setValue(QStringLiteral("serial"), s.serialPort.trimmed());
    ini.setValue(QStringLiteral("baud"), s.baudRate);
    ini.setValue(QStringLiteral("host"), s.host.trimmed());
    ini.setValue(QStringLiteral("port"), s.port);
    ini.setValue(QStringLiteral("dots"), s.dotsPerLine);
    ini.setValue(QStringLiteral("feed"), s.feedLines);
    ini.setValue(QStringLiteral("cut"), nameOf(Cuts, int(s.cut)));
    // Written as the pin number or "none", the two forms read() tells apart.
    ini.setValue(QStringLiteral("drawer"),
                 s.drawerOnPrinter ? QString::number(s.drawerPin) : QStringLiteral("none"));
    ini.setValue(QStringLiteral("pulse"), s.pulseMs);
    ini.endGroup();
    // sync() forces the write, so status() reports a read-only folder or a full disk.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return failed(QStringLiteral("บันทึกแฟ้มตั้งค่าเครื่อง %1 ไม่ได้ (โฟลเดอร์อ่านได้อย่างเดียว "
                                     "หรือดิสก์เต็ม)")
                          .arg(path));
    return true;
}

} // namespace ReceiptStation
