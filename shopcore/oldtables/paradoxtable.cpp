#include "paradoxtable.h"
#include "codepage874.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cstring>

namespace Paradox {

namespace {

// The header's own numbers are little-endian; the values in the records are not.
quint16 le16(const uchar* p) {
    return quint16(p[0] | (p[1] << 8));
}
quint32 le32(const uchar* p) {
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Record values are big-endian with the sign bit flipped, so that they sort as bytes; all
// zero bytes is an empty field.
std::optional<qint64> recordInteger(const uchar* p, int bytes) {
    quint64 raw = 0;
    for (int i = 0; i < bytes; ++i)
        raw = (raw << 8) | p[i];
    if (raw == 0)
        return std::nullopt;
    const int bits = bytes * 8;
    raw ^= quint64(1) << (bits - 1);
    // Sign-extend from the field's width.
    const quint64 sign = quint64(1) << (bits - 1);
    return qint64((raw ^ sign) - sign);
}

std::optional<double> recordDouble(const uchar* p) {
    quint64 raw = 0;
    for (int i = 0; i < 8; ++i)
        raw = (raw << 8) | p[i];
    if (raw == 0)
        return std::nullopt;
    const quint64 sign = quint64(1) << 63;
    raw = (raw & sign) ? (raw ^ sign) : ~raw;
    double d;
    std::memcpy(&d, &raw, sizeof d);
    return d;
}

// Days from 1 January of the year 1 (day 1) to the Julian day number.
constexpr qint64 JulianDayOfDayZero = 1721425;
constexpr int MemoChunk = 4096;

bool knownType(quint8 t, int size) {
    switch (Type(t)) {
    case Type::Alpha:
        return size >= 1 && size <= 255;
    case Type::Short:
        return size == 2;
    case Type::Date:
    case Type::Long:
    case Type::Time:
    case Type::AutoInc:
        return size == 4;
    case Type::Money:
    case Type::Number:
    case Type::Timestamp:
        return size == 8;
    case Type::Logical:
        return size == 1;
    case Type::Memo:
    case Type::Blob:
    case Type::FormattedMemo:
    case Type::Ole:
    case Type::Graphic:
        return size >= 10 && size <= 250;
    case Type::Bytes:
        return size >= 1 && size <= 255;
    }
    return false;
}

// The file beside a table with another extension, in any letter case.
QString besideFile(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    const QString wanted = info.completeBaseName() + QLatin1Char('.') + extension;
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

} // namespace

BadFile::BadFile(QString file, QString reason)
    : std::runtime_error((file + QStringLiteral(": ") + reason).toStdString()),
      m_file(std::move(file)), m_reason(std::move(reason)) {}

QString BadFile::message() const {
    return QStringLiteral("อ่านแฟ้ม %1 ไม่ได้: %2").arg(QDir::toNativeSeparators(m_file), m_reason);
}

struct Table::MemoFile {
    QString path;
    QFile file;
    const uchar* data = nullptr;
    qint64 size = 0;
};

void Table::fail(const QString& reason) const {
    throw BadFile(m_path, reason);
}

Table::Table(const QString& path) : m_path(path), m_file(path) {
    if (!m_file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("เปิดแฟ้มไม่ได้ (%1)").arg(m_file.errorString()));
    m_size = m_file.size();
    // The fixed part of the header of formats 4 and later ends at 0x78.
    if (m_size < 0x78)
        fail(QStringLiteral("แฟ้มสั้นเกินกว่าจะเป็นตารางข้อมูล (%1 ไบต์)").arg(m_size));
    m_data = m_file.map(0, m_size);
    if (!m_data)
        fail(QStringLiteral("อ่านแฟ้มไม่ได้ (%1)").arg(m_file.errorString()));
    const uchar* h = m_data;

    m_recordSize = le16(h + 0x00);
    const int headerSize = le16(h + 0x02);
    const int fileType = h[0x04];
    const int sizeCode = h[0x05];
    m_recordCount = le32(h + 0x06);
    const int fileBlocks = le16(h + 0x0C);
    const int firstBlock = le16(h + 0x0E);
    const int fieldCount = le16(h + 0x21);
    m_versionId = h[0x39];

    // Version codes 5 to 9 are format 4, 10 and 11 format 5, 12 format 7.
    if (m_versionId < 3 || m_versionId > 12 || (fileType != 0 && fileType != 2) ||
        m_recordSize == 0 || fieldCount == 0 || headerSize < 0x78)
        fail(QStringLiteral("ไม่ใช่แฟ้มตารางข้อมูลที่อ่านได้ (หัวแฟ้มไม่ถูกต้อง)"));
    if (m_versionId < 5)
        fail(QStringLiteral("ตารางรุ่น 3 เก่าเกินไป อ่านได้ตั้งแต่รุ่น 4 ถึง 7"));
    // The older password word holds 0xFF00FF00 in unprotected tables of format 4 and later.
    const quint32 oldPassword = le32(h + 0x25);
    if ((oldPassword != 0 && oldPassword != 0xFF00FF00u) || le32(h + 0x5C) != 0)
        fail(QStringLiteral("ตารางมีรหัสผ่าน ต้องเอารหัสผ่านออกในโปรแกรมเดิมก่อน"));
    if (sizeCode != 1 && sizeCode != 2 && sizeCode != 3 && sizeCode != 4 && sizeCode != 8 &&
        sizeCode != 16 && sizeCode != 32)
        fail(QStringLiteral("ขนาดบล็อกข้อมูลไม่ถูกต้อง (%1 KB)").arg(sizeCode));
    m_blockSize = sizeCode * 0x400;
    if (headerSize > m_size)
        fail(QStringLiteral("แฟ้มถูกตัดท้าย: สั้นกว่าหัวแฟ้ม"));
    m_codePage = le16(h + 0x6A);

    // Field descriptors (type, size), then the pointers of the in-memory header, the table
    // name (79 characters before format 7, 261 from it) and the field names, each ending in
    // a zero byte.
    qint64 at = 0x78;
    const qint64 namesAt =
        at + 2 * qint64(fieldCount) + 4 + 4 * qint64(fieldCount) + (m_versionId >= 12 ? 261 : 79);
    if (namesAt > headerSize)
        fail(QStringLiteral("หัวแฟ้มสั้นกว่ารายการฟิลด์ %1 ฟิลด์").arg(fieldCount));
    int offset = 0;
    for (int i = 0; i < fieldCount; ++i, at += 2) {
        Field f;
        f.size = h[at + 1];
        if (!knownType(h[at], f.size))
            fail(QStringLiteral("ฟิลด์ที่ %1 มีชนิด (%2) หรือขนาด (%3) ที่ไม่รู้จัก")
                     .arg(i + 1)
                     .arg(h[at])
                     .arg(f.size));
        f.type = Type(h[at]);
        f.offset = offset;
        offset += f.size;
        m_fields << f;
    }
    if (offset != m_recordSize)
        fail(QStringLiteral("ขนาดระเบียน %1 ไบต์ไม่ตรงกับฟิลด์รวม %2 ไบต์").arg(m_recordSize).arg(offset));
    at = namesAt;
    for (Field& f : m_fields) {
        const auto* end =
            static_cast<const uchar*>(std::memchr(h + at, 0, size_t(headerSize - at)));
        if (!end)
            fail(QStringLiteral("ชื่อฟิลด์ในหัวแฟ้มไม่ครบ"));
        f.name = CodePage874::decode(QByteArrayView(h + at, end - (h + at)));
        at = end - h + 1;
    }

    // The data blocks, followed from the first along their chain.
    // The file is the header and the blocks the header counts, no more and no less.
    const qint64 expected = qint64(headerSize) + qint64(fileBlocks) * m_blockSize;
    if (expected > m_size)
        fail(QStringLiteral("แฟ้มถูกตัดท้าย: หัวแฟ้มบอก %1 บล็อก บล็อกละ %2 KB แต่แฟ้มยาวเพียง %3 ไบต์")
                 .arg(fileBlocks)
                 .arg(sizeCode)
                 .arg(m_size));
    if (expected < m_size)
        fail(QStringLiteral("ขนาดบล็อก %1 KB ในหัวแฟ้มไม่ตรงกับขนาดแฟ้ม %2 ไบต์ (ขนาดบล็อกผิด)")
                 .arg(sizeCode)
                 .arg(m_size));
    const qint64 blocksInFile = (m_size - headerSize) / m_blockSize;
    QSet<int> seen;
    qint64 counted = 0;
    for (int block = firstBlock; block != 0;) {
        if (block > blocksInFile)
            fail(QStringLiteral("บล็อกที่ %1 อยู่นอกแฟ้ม (แฟ้มถูกตัดท้าย)").arg(block));
        if (seen.contains(block))
            fail(QStringLiteral("บล็อกข้อมูลต่อกันเป็นวง (บล็อกที่ %1)").arg(block));
        seen.insert(block);
        const qint64 blockAt = headerSize + qint64(block - 1) * m_blockSize;
        const int next = le16(m_data + blockAt);
        const int used = qint16(le16(m_data + blockAt + 4));
        // A block holds used / size + 1 records; an empty block says minus one record.
        if (used < -m_recordSize || (used + m_recordSize) % m_recordSize != 0 ||
            6 + used + m_recordSize > m_blockSize)
            fail(QStringLiteral("บล็อกที่ %1 บอกขนาดข้อมูลผิด (ขนาดบล็อกหรือขนาดระเบียนผิด)").arg(block));
        const int records = (used + m_recordSize) / m_recordSize;
        m_blocks << Block{blockAt + 6, records};
        counted += records;
        block = next;
    }
    if (counted != m_recordCount)
        fail(QStringLiteral("หัวแฟ้มบอกว่ามี %1 ระเบียน แต่ในบล็อกข้อมูลมี %2 ระเบียน")
                 .arg(m_recordCount)
                 .arg(counted));
}

Table::~Table() = default;

QString Table::versionText() const {
    if (m_versionId >= 12)
        return QStringLiteral("7.0");
    if (m_versionId >= 10)
        return QStringLiteral("5.0");
    return QStringLiteral("4.0");
}

int Table::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Table::forEachRecord(const RecordSink& sink) const {
    QVariantList values;
    values.reserve(m_fields.size());
    qint64 index = 0;
    for (const Block& b : m_blocks) {
        for (int r = 0; r < b.records; ++r, ++index) {
            const uchar* record = m_data + b.offset + qint64(r) * m_recordSize;
            values.clear();
            for (const Field& f : m_fields)
                values << value(f, record + f.offset, index);
            sink(index, values);
        }
    }
}

QVariant Table::value(const Field& f, const uchar* at, qint64 index) const {
    switch (f.type) {
    case Type::Alpha: {
        // Padded with zero bytes; blanks typed at the end belong to the text.
        const auto* end = static_cast<const uchar*>(std::memchr(at, 0, size_t(f.size)));
        const QByteArrayView bytes(at, end ? end - at : f.size);
        if (bytes.isEmpty())
            return QVariant(QMetaType::fromType<QString>());
        if (!m_sawThai && CodePage874::hasThai(bytes))
            m_sawThai = true;
        return CodePage874::decode(bytes);
    }
    case Type::Short:
    case Type::Long:
    case Type::AutoInc: {
        const auto v = recordInteger(at, f.size);
        return v ? QVariant(*v) : QVariant(QMetaType::fromType<qint64>());
    }
    case Type::Money:
    case Type::Number: {
        const auto v = recordDouble(at);
        return v ? QVariant(*v) : QVariant(QMetaType::fromType<double>());
    }
    case Type::Date: {
        const auto v = recordInteger(at, 4);
        if (!v)
            return QVariant(QMetaType::fromType<QDate>());
        const QDate d = QDate::fromJulianDay(*v + JulianDayOfDayZero);
        if (*v <= 0 || !d.isValid() || d.year() > 9999)
            fail(QStringLiteral("ระเบียนที่ %1 ฟิลด์ %2 มีวันที่ที่เป็นไปไม่ได้").arg(index + 1).arg(f.name));
        return d;
    }
    case Type::Time: {
        const auto v = recordInteger(at, 4);
        if (!v)
            return QVariant(QMetaType::fromType<QTime>());
        if (*v < 0 || *v >= 86400000)
            fail(QStringLiteral("ระเบียนที่ %1 ฟิลด์ %2 มีเวลาที่เป็นไปไม่ได้").arg(index + 1).arg(f.name));
        return QTime::fromMSecsSinceStartOfDay(int(*v));
    }
    case Type::Timestamp: {
        const auto v = recordDouble(at);
        if (!v)
            return QVariant(QMetaType::fromType<QDateTime>());
        // Milliseconds since the start of day 1.
        const double days = *v / 86400000.0;
        const QDate d = QDate::fromJulianDay(qint64(days) + JulianDayOfDayZero);
        if (!(days > 0) || !d.isValid() || d.year() > 9999)
            fail(QStringLiteral("ระเบียนที่ %1 ฟิลด์ %2 มีวันเวลาที่เป็นไปไม่ได้").arg(index + 1).arg(f.name));
        const qint64 ms = qint64(*v) % 86400000;
        return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
    }
    case Type::Logical:
        if (at[0] == 0)
            return QVariant(QMetaType::fromType<bool>());
        return (at[0] & 0x7F) != 0;
    case Type::Bytes: {
        const QByteArray bytes(reinterpret_cast<const char*>(at), f.size);
        if (bytes.count('\0') == bytes.size())
            return QVariant(QMetaType::fromType<QByteArray>());
        return bytes;
    }
    case Type::Memo:
    case Type::FormattedMemo: {
        QByteArray bytes = memo(f, at, index);
        if (bytes.isNull())
            return QVariant(QMetaType::fromType<QString>());
        while (bytes.endsWith('\0'))
            bytes.chop(1);
        if (!m_sawThai && CodePage874::hasThai(bytes))
            m_sawThai = true;
        return CodePage874::decode(bytes);
    }
    case Type::Blob:
    case Type::Ole:
    case Type::Graphic: {
        const QByteArray bytes = memo(f, at, index);
        return bytes.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(bytes);
    }
    }
    return {};
}

const Table::MemoFile& Table::memoFile() const {
    if (m_memo)
        return *m_memo;
    auto memo = std::make_unique<MemoFile>();
    memo->path = besideFile(m_path, QStringLiteral("MB"));
    if (memo->path.isEmpty())
        fail(QStringLiteral("ไม่พบแฟ้มบันทึก %1.MB ที่ตารางนี้ต้องใช้")
                 .arg(QFileInfo(m_path).completeBaseName()));
    memo->file.setFileName(memo->path);
    if (!memo->file.open(QIODevice::ReadOnly))
        throw BadFile(memo->path, QStringLiteral("เปิดแฟ้มไม่ได้ (%1)").arg(memo->file.errorString()));
    memo->size = memo->file.size();
    memo->data = memo->size > 0 ? memo->file.map(0, memo->size) : nullptr;
    if (!memo->data)
        throw BadFile(memo->path, QStringLiteral("แฟ้มบันทึกว่างหรืออ่านไม่ได้"));
    m_memo = std::move(memo);
    return *m_memo;
}

QByteArray Table::memo(const Field& f, const uchar* at, qint64 index) const {
    // The start of the text lies in the record; the last ten bytes say where the whole of it
    // lies in the memo file: its block and slot, its length and a change number.
    const int leader = f.size - 10;
    const uchar* pointer = at + leader;
    const quint32 where = le32(pointer);
    const quint32 length = le32(pointer + 4);
    if (length == 0)
        return {};
    if (int(length) <= leader)
        return QByteArray(reinterpret_cast<const char*>(at), int(length));

    const MemoFile& mb = memoFile();
    auto outside = [&](const QString& what) {
        throw BadFile(mb.path, QStringLiteral("ระเบียนที่ %1 ของ %2 ฟิลด์ %3 ชี้ %4")
                                   .arg(index + 1)
                                   .arg(QFileInfo(m_path).fileName(), f.name, what));
    };
    const qint64 blockAt = where & ~quint32(0xFF);
    const int slot = int(where & 0xFF);
    if (blockAt == 0 || blockAt + 12 > mb.size)
        outside(
            QStringLiteral("ออกนอกแฟ้มบันทึก (ตำแหน่ง %1 แฟ้มยาว %2 ไบต์)").arg(blockAt).arg(mb.size));
    const uchar* block = mb.data + blockAt;
    qint64 dataAt = 0;
    if (slot == 0xFF) {
        // A block of its own: type 2, the number of 4 KB pieces, the length, then the text.
        const qint64 pieces = le16(block + 1);
        if (block[0] != 2 || le32(block + 3) != length || 9 + qint64(length) > pieces * MemoChunk)
            outside(QStringLiteral("บล็อกบันทึกที่ไม่ตรงกับความยาว %1 ไบต์").arg(length));
        dataAt = blockAt + 9;
    } else {
        // A shared block: type 3 with 64 slots of five bytes after its 12-byte head, each
        // giving the text's place and length in 16-byte steps.
        if (block[0] != 3 || slot >= 64)
            outside(QStringLiteral("ช่องบันทึกที่ไม่มีอยู่ (ช่อง %1)").arg(slot));
        const uchar* entry = block + 12 + slot * 5;
        const qint64 start = qint64(entry[0]) * 16;
        const qint64 sixteens = entry[1];
        const qint64 stored = sixteens == 0 ? 0 : (sixteens - 1) * 16 + entry[4];
        if (start < 12 + 64 * 5 || stored != qint64(length) || start + length > MemoChunk)
            outside(QStringLiteral("ช่องบันทึกที่ไม่ตรงกับความยาว %1 ไบต์").arg(length));
        dataAt = blockAt + start;
    }
    if (dataAt + qint64(length) > mb.size)
        outside(QStringLiteral("เลยท้ายแฟ้มบันทึก (ยาว %1 ไบต์)").arg(mb.size));
    return QByteArray(reinterpret_cast<const char*>(mb.data + dataAt), int(length));
}

} // namespace Paradox
