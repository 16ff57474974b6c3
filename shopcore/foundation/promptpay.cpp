/*
 * Checks PromptPay receivers, biller IDs and references, and builds QR payload texts from
 * tag-length-value fields. The receiver or biller field is nested under tag 29 or 30, then
 * finished wraps it with a fixed head, an optional amount and a CRC over everything before it. The
 * problem functions return an empty string when the input is usable and a message for the user
 * otherwise. The payload functions return an empty string whenever any input fails these checks.
 */
#include "promptpay.h"
#include "taxinvoicerules.h"

namespace {

const QString TransferApplication = QStringLiteral("A000000677010111");
const QString BillPaymentApplication = QStringLiteral("A000000677010112");

// Spaces and dashes are dropped before the leading plus is removed, so "+66 81-234-5678" becomes
// "66812345678"; any other character stays for allDigits to reject.
QString digitsOf(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        out += c;
    }
    if (out.startsWith(QLatin1Char('+')))
        out.remove(0, 1);
    return out;
}

bool allDigits(const QString& t) {
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty text counts as not all digits.
    return !t.isEmpty();
}

QString field(const QString& tag, const QString& value) {
    // Tag, then a two-digit length, then the value: field("58", "TH") gives "5802TH".
    return tag + QStringLiteral("%1").arg(value.size(), 2, 10, QLatin1Char('0')) + value;
}

// The receiver's sub-tag and value inside tag 29: "01" mobile as 0066 and the number without
// its leading 0, padded to 13; "02" the identification number; "03" the e-wallet. A mobile
// number may come in the international form "+66 81 ...", "66 81 ..." or "0066 81 ...": the
// last is 13 digits long like an identification number, which never starts with 0066.
std::optional<std::pair<QString, QString>> receiverField(const QString& receiver) {
    const QString d = digitsOf(receiver);
    if (!allDigits(d))
        return std::nullopt;
    QString national;
    // For example "081-234-5678" gives national "812345678" and value "66812345678", which is
    // padded to "0066812345678".
    if (d.size() == 10 && d.startsWith(QLatin1Char('0')))
        national = d.mid(1);
    else if (d.size() == 11 && d.startsWith(QLatin1String("66")))
        national = d.mid(2);
    else if (d.size() == 13 && d.startsWith(QLatin1String("0066")))
        national = d.mid(4);
    else if (d.size() == 13)
        return IsValidTaxId(d) ? std::optional(std::pair{QStringLiteral("02"), d}) : std::nullopt;
    else if (d.size() == 15)
        return std::pair{QStringLiteral("03"), d};
    else
        return std::nullopt;
    const QString value = QStringLiteral("66") + national;
    return std::pair{QStringLiteral("01"), value.rightJustified(13, QLatin1Char('0'))};
}

bool validReference(const QString& reference) {
    // Only 1 to 20 characters of 0-9 and upper-case A-Z pass; lower case is refused, not
    // converted.
    if (reference.isEmpty() || reference.size() > 20)
        return false;
    for (QChar c : reference)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    return true;
}

// The common head and tail around the application's merchant account field.
QString finished(const QString& account, std::optional<Money> amount) {
    QString p = field(QStringLiteral("00"), QStringLiteral("01")) +
                field(QStringLiteral("01"), amount ? QStringLiteral("12") : QStringLiteral("11")) +
                account + field(QStringLiteral("58"), QStringLiteral("TH")) +
                field(QStringLiteral("53"), QStringLiteral("764"));
    // The amount goes in as its shown two-decimal figure, so 192.065 gives "5406192.07".
    if (amount)
        p += field(QStringLiteral("54"), amount->shown(2).plain(2));
    // The CRC covers the whole text, including its own tag and length "6304", and is appended as
    // four upper-case hex digits.
    p += QStringLiteral("6304");
    return p + QStringLiteral("%1")
                   .arg(PromptPay::crc16(p.toLatin1()), 4, 16, QLatin1Char('0'))
                   .toUpper();
}

bool amountUsable(std::optional<Money> amount) {
    // A missing amount is allowed; a given amount must show above 0.00, so 0.004 is refused.
    return !amount || amount->shown(2) > Money();
}

} // namespace

namespace PromptPay {

quint16 crc16(const QByteArray& data) {
    quint16 crc = 0xFFFF;
    for (char byte : data) {
        // An MSB-first CRC with polynomial 0x1021, starting from 0xFFFF, with no final XOR.
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QString receiverProblem(const QString& receiver) {
    if (receiverField(receiver))
        return {};
    const QString d = digitsOf(receiver);
    // A 13-digit number not in the 0066 form can only have failed IsValidTaxId, so the message
    // names the last digit TaxIdCheckDigit gives for its first twelve.
    if (d.size() == 13 && allDigits(d) && !d.startsWith(QLatin1String("0066")))
        return QStringLiteral("หมายเลขพร้อมเพย์ %1 ไม่ถูกต้อง เลขประจำตัว 13 หลัก หลักสุดท้ายต้องเป็น %2 "
                              "ตรวจสอบเลขอีกครั้ง")
            .arg(d)
            .arg(TaxIdCheckDigit(d.left(12)));
    return QStringLiteral("หมายเลขพร้อมเพย์ต้องเป็นเบอร์มือถือ 10 หลัก หรือเลขประจำตัว 13 หลัก "
                          "หรือเลข e-Wallet 15 หลัก");
}

QString storedReceiver(const QString& receiver) {
    // The stored form keeps only what digitsOf leaves: no spaces, dashes or leading plus.
    return digitsOf(receiver);
}

QString billerProblem(const QString& billerId) {
    const QString d = digitsOf(billerId);
    if (d.size() == 15 && allDigits(d))
        return {};
    return QStringLiteral("รหัสผู้รับชำระ (Biller ID) ต้องเป็นตัวเลข 15 หลัก");
}

QString transferPayload(const QString& receiver, std::optional<Money> amount) {
    const auto r = receiverField(receiver);
    // An empty payload means the receiver or the amount is unusable.
    if (!r || !amountUsable(amount))
        return {};
    return finished(field(QStringLiteral("29"), field(QStringLiteral("00"), TransferApplication) +
                                                    field(r->first, r->second)),
                    amount);
}

QString billPaymentPayload(const QString& billerId, const QString& reference1,
                           std::optional<Money> amount, const QString& reference2) {
    const QString biller = digitsOf(billerId);
    const QString reference = reference1.trimmed();
    const QString second = reference2.trimmed();
    // The references are trimmed here just as referenceProblem trims them; an empty second
    // reference leaves sub-tag 03 out.
    if (!billerProblem(biller).isEmpty() || !validReference(reference) ||
        (!second.isEmpty() && !validReference(second)) || !amountUsable(amount))
        return {};
    QString account = field(QStringLiteral("00"), BillPaymentApplication) +
                      field(QStringLiteral("01"), biller) + field(QStringLiteral("02"), reference);
    if (!second.isEmpty())
        account += field(QStringLiteral("03"), second);
    return finished(field(QStringLiteral("30"), account), amount);
}

QString referenceProblem(const QString& reference) {
    if (validReference(reference.trimmed()))
        return {};
    return QStringLiteral("เลขอ้างอิง \"%1\" ธนาคารไม่รับ ต้องเป็นตัวอักษร A-Z หรือตัวเลข ไม่เกิน 20 ตัว")
        .arg(reference.trimmed());
}

} // namespace PromptPay
