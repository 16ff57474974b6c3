/*
 * Makes and checks document numbers made of a five-character head and a six-digit sequence.
 * SeriesHead gives a kind's head, NumberAfter counts on from a series' last number, and
 * SeriesUpperBound gives the end of the key range that holds a series. The TEMP helpers mark
 * numbers of documents still being entered. Nothing here reads stored data; only TemporaryNumber
 * uses the random generator.
 */
#include "documentnumber.h"

#include "shopcore/foundation/thaitext.h"

#include <QRandomGenerator>
#include <QRegularExpression>

QString SeriesHead(int kind, const SeriesPrefixes& prefixes) {
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
        // Uses prefix index kind-1 and then the digit: kind 2 with prefix "ABCD" gives "ABCD2".
        return prefixes.prefix[kind - 1] + QString::number(kind);
    case 5:
        return QStringLiteral("TORD5");
    case 6:
        return QStringLiteral("TQUO6");
    }
    // Any other kind gives an empty head.
    return {};
}

QString TemporaryNumber() {
    // bounded(999999) gives 0 to 999998 without zero padding, so the number's length varies from 5
    // to 10 characters.
    return QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
}

bool IsTemporaryNumber(const QString& number) {
    return number.startsWith(QLatin1String("TEMP"));
}

QStringList FirstSequenceWarnings(const QString& answer) {
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    QStringList warnings;
    bool fits = false;
    // The pattern allows surrounding spaces and a sign; toInt also catches digit runs that
    // overflow int. Failing either adds NotNumeric once.
    answer.trimmed().toInt(&fits);
    if (!integer.match(answer).hasMatch() || !fits)
        warnings << NumberText::NotNumeric;
    // Width is measured on the untrimmed answer: " 00001" passes the number test but gets
    // NotSixDigits.
    if (answer.size() != SequenceWidth)
        warnings << NumberText::NotSixDigits;
    return warnings;
}

NextNumber NumberAfter(const QString& head, const QString& last) {
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    // Everything after the head counts as the sequence, so a last number longer than 11 characters
    // fails the six-digit test.
    const QString sequence = last.mid(HeadWidth);
    if (!sixDigits.match(sequence).hasMatch())
        return {QString(), QStringLiteral("เลขที่ใบสำคัญล่าสุด \"%1\" ไม่ใช่ตัวเลข 6 หลัก "
                                          "จึงกำหนดเลขที่ถัดไปไม่ได้ ... "
                                          "ต้องแก้ไขเลขที่ใบสำคัญนั้นก่อน")
                               .arg(last.trimmed())};
    // For "ABCD2000041" the sequence is "000041", next is 42, and the result is "ABCD2000042".
    const int next = sequence.toInt() + 1;
    if (next > 999999)
        return {QString(), QStringLiteral("เลขที่ใบสำคัญชุด %1 ใช้ครบ 999999 แล้ว "
                                          "จึงกำหนดเลขที่ถัดไปไม่ได้ ... "
                                          "ต้องเปลี่ยนคำนำหน้าเลขที่ใบสำคัญในข้อมูลระบบ")
                               .arg(head)};
    return {head + ZeroPad(QString::number(next), SequenceWidth), QString()};
}

QString SeriesUpperBound(const QString& head) {
    QString upper = head;
    if (!upper.isEmpty())
        upper[upper.size() - 1] = QChar(upper.back().unicode() + 1);
    return upper;
}
