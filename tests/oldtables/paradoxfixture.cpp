/*
 * Builds old-format test tables. pxlib creates each table file and writes its records, while any
 * memo text longer than a field's leader is laid out by hand in an in-memory memo file that
 * close() writes beside the table. close() also turns pxlib's format-7 file into format 4 or 5
 * when asked, by changing the version byte and shortening the table-name area of the header.
 * Helpers convert Thai text to code page 874 bytes, count days with pxlib's calendar and write the
 * smallest customer table.
 */
#include "paradoxfixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
// The calendar routines of pxlib's header are outside its C linkage block.
extern "C" {
#include <paradox.h>
}
#include <stdexcept>

namespace {

// m_doc is kept as void*; this casts it back to pxlib's document.
pxdoc_t* doc(void* d) {
    return static_cast<pxdoc_t*>(d);
}

// Little-endian writes into an existing byte array, so the caller must leave room at the offset.
void putLe16(QByteArray& b, int at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void putLe32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The memo file's block size. Every block appended to m_memo is a multiple of it, so block offsets
// keep their low eight bits zero.
constexpr int Chunk = 4096;

} // namespace

qint64 paradoxDays(int year, int month, int day) {
    // pxlib's own calendar, so that the dates are not counted by the reader's rule alone.
    return qint64(PX_GregorianToSdn(year, month, day)) - 1721425;
}

// ASCII passes through unchanged. The Thai block U+0E01 to U+0E5B shifts to 0xA1 to 0xFB, for
// example U+0E01 gives 0xA1, and four Windows extras get single bytes. Any other character throws
// invalid_argument, so a test string outside 874 fails at once instead of writing wrong bytes.
QByteArray cp874(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            out += char(u);
        else if (u >= 0x0E01 && u <= 0x0E5B)
            out += char(u - 0x0E01 + 0xA1);
        else if (u == 0x20AC)
            out += char(0x80);
        else if (u == 0x2026)
            out += char(0x85);
        else if (u == 0x201C)
            out += char(0x93);
        else if (u == 0x201D)
            out += char(0x94);
        else
            throw std::invalid_argument("not in code page 874");
    }
    return out;
}

ParadoxFixture::ParadoxFixture(const QString& path, const QList<FieldSpec>& fields, int version,
                               int codePage)
    : m_path(path), m_fields(fields), m_version(version) {
    // pxlib is booted before the first document is made.
    PX_boot();
    pxdoc_t* px = PX_new();
    m_doc = px;
    // The field specs are allocated through the document's own allocator. The record size is the
    // sum of the field sizes, and add() relies on that when laying out each record.
    auto* specs =
        static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * fields.size(), "fields"));
    for (int i = 0; i < fields.size(); ++i) {
        specs[i].px_fname = PX_strdup(px, fields[i].name);
        specs[i].px_ftype = fields[i].type;
        specs[i].px_flen = fields[i].size;
        specs[i].px_fdc = 0;
        m_recordSize += fields[i].size;
    }
    if (PX_create_file(px, specs, int(fields.size()), QFile::encodeName(path).constData(),
                       pxfFileTypNonIndexDB) < 0)
        throw std::runtime_error("pxlib cannot create the table");
    // The code page is set after the file exists, so the header can say 437 while the text bytes
    // are 874.
    PX_set_value(px, "codepage", codePage);
    PX_set_tablename(px, QFileInfo(path).completeBaseName().toLatin1().constData());
}

// close() clears m_doc, so a fixture already closed is not closed twice.
ParadoxFixture::~ParadoxFixture() {
    if (m_doc)
        close();
}

// Builds the 10-byte pointer stored after a memo's leader, with the text length at bytes 4 to 7. A
// text no longer than the leader keeps location 0 and adds nothing to the memo file.
QByteArray ParadoxFixture::memoPointer(const QByteArray& text, int leader) {
    QByteArray pointer(10, '\0');
    putLe32(pointer, 4, quint32(text.size()));
    if (text.size() <= leader)
        return pointer;
    if (m_memo.isEmpty()) {
        // The head block of the memo file.
        m_memo = QByteArray(Chunk, '\0');
        m_memo[0] = 0;
    }
    quint32 where = 0;
    if (text.size() > 1000) {
        // A block of its own: type 2, pieces, length, change number, the text.
        const int at = int(m_memo.size());
        // The count of whole 4096-byte pieces needed for a 9-byte head plus the text. A 1800-byte
        // text gives (9 + 1800 + 4095) / 4096 = 1.
        const int pieces = (9 + int(text.size()) + Chunk - 1) / Chunk;
        QByteArray block(pieces * Chunk, '\0');
        block[0] = 2;
        putLe16(block, 1, pieces);
        putLe32(block, 3, quint32(text.size()));
        putLe16(block, 7, 1);
        std::memcpy(block.data() + 9, text.constData(), size_t(text.size()));
        m_memo += block;
        where = quint32(at) | 0xFF;
    } else {
        // A shared block: type 3, 64 slots of five bytes, texts in 16-byte steps.
        const int sixteens = int((text.size() + 15) / 16);
        // A new shared block starts when there is none, when all 64 slots are used, or when the
        // text would run past the block's end. Text begins after the 12-byte head and the slot
        // table, at step (12 + 320 + 15) / 16 = 21.
        if (m_sharedBlock < 0 || m_sharedSlots == 64 || (m_sharedNext16 + sixteens) * 16 > Chunk) {
            m_sharedBlock = int(m_memo.size());
            QByteArray block(Chunk, '\0');
            block[0] = 3;
            putLe16(block, 1, 1);
            m_memo += block;
            m_sharedSlots = 0;
            m_sharedNext16 = (12 + 64 * 5 + 15) / 16;
        }
        // Each slot holds the text's starting 16-byte step, its step count and the bytes used in
        // the last step. A 40-byte text takes 3 steps with 40 − 32 = 8 bytes in the last one.
        const int slot = m_sharedSlots++;
        char* entry = m_memo.data() + m_sharedBlock + 12 + slot * 5;
        entry[0] = char(m_sharedNext16);
        entry[1] = char(sixteens);
        entry[2] = 1;
        entry[3] = 0;
        entry[4] = char(text.size() - (sixteens - 1) * 16);
        std::memcpy(m_memo.data() + m_sharedBlock + m_sharedNext16 * 16, text.constData(),
                    size_t(text.size()));
        m_sharedNext16 += sixteens;
        where = quint32(m_sharedBlock) | quint32(slot);
    }
    // Block offsets are multiples of 4096, so the low byte holds the slot number (0 to 63) for
    // shared blocks, or 0xFF for a block of its own.
    putLe32(pointer, 0, where);
    return pointer;
}

void ParadoxFixture::add(const QVariantList& values) {
    pxdoc_t* px = doc(m_doc);
    // The record starts zeroed, so a null QVariant leaves its field all zero bytes, which the
    // tests read back as empty.
    QByteArray record(m_recordSize, '\0');
    char* at = record.data();
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldSpec& f = m_fields[i];
        const QVariant& v = values.value(i);
        if (!v.isNull()) {
            switch (f.type) {
            case pxfAlpha: {
                QByteArray bytes = v.toByteArray();
                // Alpha bytes longer than the field are cut to its size without complaint.
                std::memcpy(at, bytes.constData(), size_t(qMin(int(bytes.size()), f.size)));
                break;
            }
            case pxfShort:
                PX_put_data_short(px, at, f.size, short(v.toLongLong()));
                break;
            case pxfDate:
            case pxfLong:
            case pxfTime:
            case pxfAutoInc:
                PX_put_data_long(px, at, f.size, int(v.toLongLong()));
                break;
            case pxfNumber:
            case pxfCurrency:
                PX_put_data_double(px, at, f.size, v.toDouble());
                break;
            case pxfLogical:
                PX_put_data_byte(px, at, f.size, v.toBool() ? 1 : 0);
                break;
            case pxfMemoBLOb:
            case pxfFmtMemoBLOb: {
                const QByteArray text = v.toByteArray();
                // A memo field keeps size − 10 bytes of text in the record, followed by the
                // 10-byte pointer. A 20-byte NOTE field keeps 10 bytes.
                const int leader = f.size - 10;
                std::memcpy(at, text.constData(), size_t(qMin(int(text.size()), leader)));
                const QByteArray pointer = memoPointer(text, leader);
                std::memcpy(at + leader, pointer.constData(), 10);
                break;
            }
            default:
                throw std::invalid_argument("field type not supported by the fixture");
            }
        }
        // The write position advances past every field, null or not, so each field keeps its place
        // in the record.
        at += f.size;
    }
    if (PX_put_record(px, record.data()) < 0)
        throw std::runtime_error("pxlib cannot add the record");
}

// The index counts from 0 among the records still present, so after one removal the later indices
// shift down.
void ParadoxFixture::removeRecord(int index) {
    if (PX_delete_record(doc(m_doc), index) < 0)
        throw std::runtime_error("pxlib cannot delete the record");
}

void ParadoxFixture::close() {
    PX_close(doc(m_doc));
    PX_delete(doc(m_doc));
    m_doc = nullptr;
    if (m_version < 70) {
        // pxlib writes format 7 only. Formats 4 and 5 differ in the version code and in the
        // table name of the header, 79 characters instead of 261: the field names move up.
        QFile db(m_path);
        db.open(QIODevice::ReadWrite);
        QByteArray bytes = db.readAll();
        bytes[0x39] = char(m_version < 50 ? 0x09 : 0x0B);
        // With two fields, names = 0x78 + 12 + 4 = 136. The 182 bytes at names + 79 are removed
        // and as many zeros are inserted before the header's end, so the header keeps its size and
        // the data blocks stay at their offsets.
        const int names = 0x78 + 6 * int(m_fields.size()) + 4;
        const int headerSize = quint8(bytes[2]) | (quint8(bytes[3]) << 8);
        bytes.remove(names + 79, 261 - 79);
        bytes.insert(headerSize - (261 - 79), QByteArray(261 - 79, '\0'));
        db.seek(0);
        db.write(bytes);
    }
    // The memo file takes the table's base name with .MB. A failed open or a short write throws
    // instead of leaving a partial file unnoticed.
    if (!m_memo.isEmpty()) {
        const QFileInfo info(m_path);
        QFile mb(info.dir().filePath(info.completeBaseName() + QStringLiteral(".MB")));
        if (!mb.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            mb.write(m_memo) != m_memo.size())
            throw std::runtime_error("cannot write the memo file");
    }
}

// The fixture is closed before it goes out of scope, so the file is complete when the caller reads
// the folder.
void writeTwoCustomers(const QString& folder) {
    ParadoxFixture t(QDir(folder).filePath(QStringLiteral("CUSTOMER.DB")),
                     {{"CUST_NO", pxfAlpha, 5}, {"CUST_NAME", pxfAlpha, 100}});
    t.add({QByteArray("C0001"), cp874(QStringLiteral("ร้านเจริญผล"))});
    t.add({QByteArray("C0002"), cp874(QStringLiteral("คุณสมศรี"))});
    t.close();
}
