#include "usermessage.h"
#include "storeerror.h"

#include <QStringList>

namespace {

// Each cause except Other picks its own sentence in sentence(); Other falls through to the general
// one, which points to the engine's text shown beneath it.
enum class Cause {
    Unreachable,
    Locked,
    DiskFull,
    ReadOnly,
    Duplicate,
    Corrupt,
    TooLong,
    NoTable,
    Login,
    Other
};

QString sentence(Cause cause) {
    switch (cause) {
    case Cause::Unreachable:
        return QStringLiteral("ติดต่อฐานข้อมูลไม่ได้ ... เครื่องแม่ข่ายหรือเครือข่ายอาจขัดข้อง "
                              "หรือไม่พบแฟ้มข้อมูล ตรวจการเชื่อมต่อ แล้วลองใหม่อีกครั้ง");
    case Cause::Locked:
        return QStringLiteral("มีเครื่องอื่นกำลังใช้ (Lock) ข้อมูลนี้อยู่ ... "
                              "รอสักครู่ แล้วลองใหม่อีกครั้ง");
    case Cause::DiskFull:
        return QStringLiteral("พื้นที่ดิสก์ของฐานข้อมูลเต็ม ... บันทึกข้อมูลไม่ได้ "
                              "ต้องเพิ่มพื้นที่ว่างก่อน แล้วลองใหม่อีกครั้ง");
    case Cause::ReadOnly:
        return QStringLiteral("ฐานข้อมูลเปิดได้แบบอ่านอย่างเดียว ... บันทึกข้อมูลไม่ได้ "
                              "ตรวจสิทธิ์การเขียนแฟ้มข้อมูล แล้วลองใหม่อีกครั้ง");
    case Cause::Duplicate:
        return QStringLiteral("มีรหัสหรือเลขที่นี้อยู่ในระบบแล้ว (ข้อมูลซ้ำ) ... ไม่ได้บันทึก");
    case Cause::Corrupt:
        return QStringLiteral("แฟ้มข้อมูลเสียหาย ... ต้องกู้คืนจากข้อมูลสำรอง");
    case Cause::TooLong:
        return QStringLiteral("ข้อมูลยาวเกินช่องที่เก็บ ... ไม่ได้บันทึก");
    case Cause::NoTable:
        return QStringLiteral("ไม่พบแฟ้มข้อมูลที่ต้องใช้ในฐานข้อมูล ... "
                              "ฐานข้อมูลอาจยังติดตั้งไม่ครบ หรือเป็นรุ่นที่ไม่ตรงกับโปรแกรม");
    case Cause::Login:
        return QStringLiteral("ชื่อผู้ใช้หรือรหัสผ่านของฐานข้อมูลไม่ถูกต้อง ... "
                              "ตรวจค่าในแฟ้มกำหนดชื่อฐานข้อมูล");
    case Cause::Other:
        break;
    }
    return QStringLiteral("อ่านหรือบันทึกข้อมูลไม่ได้ ... ฐานข้อมูลแจ้งข้อผิดพลาดตามข้อความด้านล่าง");
}

// The Thai Unicode block runs from U+0E00 to U+0E7F; one character in it is enough.
bool containsThai(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F)
            return true;
    return false;
}

// Case-insensitive substring test that is true as soon as any one of the phrases occurs.
bool mentions(const QString& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

// SQLite gives its result code (an extended code carries the primary one in its low byte);
// PostgreSQL its five-character SQLSTATE. The texts catch what arrives without a code.
Cause causeOf(const StoreError& e) {
    const QString& code = e.nativeCode();
    const QString& text = e.message();
    bool numeric = false;
    // toInt leaves numeric false for any text that is not a whole number. The mask keeps the low
    // byte, so for example 261 & 0xff gives 5, the same cause as 5 itself. A numeric code that
    // matches no case goes on to the kind and the message text.
    const int sqlite = code.toInt(&numeric) & 0xff;
    if (numeric) {
        switch (sqlite) {
        case 5:
        case 6:
            return Cause::Locked;
        case 8:
            return Cause::ReadOnly;
        case 13:
            return Cause::DiskFull;
        case 11:
        case 26:
            return Cause::Corrupt;
        case 14:
            return Cause::Unreachable;
        default:
            break;
        }
    } else if (code.size() == 5) {
        if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")) ||
            code == QLatin1String("3D000"))
            return Cause::Unreachable;
        if (code == QLatin1String("23505"))
            return Cause::Duplicate;
        if (code == QLatin1String("55P03") || code == QLatin1String("40001") ||
            code == QLatin1String("40P01"))
            return Cause::Locked;
        if (code == QLatin1String("25006"))
            return Cause::ReadOnly;
        if (code.startsWith(QLatin1String("53")))
            return Cause::DiskFull;
        if (code == QLatin1String("22001"))
            return Cause::TooLong;
        if (code == QLatin1String("42P01"))
            return Cause::NoTable;
        if (code.startsWith(QLatin1String("28")))
            return Cause::Login;
        if (code.startsWith(QLatin1String("XX")))
            return Cause::Corrupt;
    }
    // The kind is consulted only when the code decided nothing, so a numeric code that matched
    // takes precedence over the kind, for example a DuplicateKey error carrying code 5 reads as
    // Locked.
    switch (e.kind()) {
    case StoreError::Kind::Unreachable:
        return Cause::Unreachable;
    case StoreError::Kind::Locked:
        return Cause::Locked;
    case StoreError::Kind::DuplicateKey:
        return Cause::Duplicate;
    case StoreError::Kind::TooWide:
        return Cause::TooLong;
    default:
        break;
    }
    // The English phrases are tried in this order and the first hit wins; a message such as
    // "database is locked" that no code explained becomes Locked.
    if (mentions(text, {"database is locked", "lock timeout", "could not obtain lock"}))
        return Cause::Locked;
    if (mentions(text, {"readonly database", "read-only"}))
        return Cause::ReadOnly;
    if (mentions(text, {"disk is full", "no space left"}))
        return Cause::DiskFull;
    if (mentions(text, {"no such table", "does not exist"}))
        return Cause::NoTable;
    if (mentions(text, {"malformed", "not a database"}))
        return Cause::Corrupt;
    // An engine that reported no text at all is treated as out of reach.
    if (text.trimmed().isEmpty() ||
        mentions(text, {"server closed the connection", "no connection to the server",
                        "could not connect", "connection to server", "connection refused",
                        "terminating connection", "unable to open database", "driver not loaded",
                        "not open"}))
        return Cause::Unreachable;
    return Cause::Other;
}

} // namespace

QString UserMessage(const StoreError& e) {
    // Trimming first means a message of only blanks counts as empty for both the Thai check and
    // the placeholder.
    const QString text = e.message().trimmed();
    // Our own checks speak Thai already and name their cause.
    if (!e.isFromEngine() && containsThai(text))
        return text;
    // The placeholder keeps the layout of sentence, blank line and details even when the engine
    // said nothing.
    const QString below = text.isEmpty() ? QStringLiteral("(ฐานข้อมูลไม่ได้แจ้งรายละเอียด)") : text;
    return sentence(causeOf(e)) + QStringLiteral("\n\n") + below;
}

// An error whose kind is Unreachable is a connection error without classifying its text.
// Otherwise, a read-only store counts as a connection error just as an unreachable one does.
bool IsConnectionError(const StoreError& e) {
    if (e.kind() == StoreError::Kind::Unreachable)
        return true;
    const Cause cause = causeOf(e);
    return cause == Cause::Unreachable || cause == Cause::ReadOnly;
}
