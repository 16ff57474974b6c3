/*
 * Checks Paradox::Table, the reader of old tables, against files made by ParadoxFixture. The cases
 * cover every field type in formats 4, 5 and 7 with empty fields kept apart from zeros, deleted
 * records skipped, and text decoded as 874 whatever the header's code page. A set of damaged files
 * must each be refused with a BadFile message that names the file and the fault. The damage is
 * made by rewriting bytes of a good, already closed table at fixed header offsets or by cutting
 * its files.
 */
#include "paradoxfixture.h"

#include "shopcore/oldtables/paradoxtable.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>
#include <paradox.h>

namespace {

using Column = ParadoxFixture::FieldSpec;

// One field of every type the layouts use; the memo keeps ten characters in the record.
const QList<Column> EveryType = {
    {"NAME", pxfAlpha, 20},       {"QTY", pxfNumber, 8},  {"PRICE", pxfCurrency, 8},
    {"FLAG", pxfShort, 2},        {"COUNT", pxfLong, 4},  {"DAY", pxfDate, 4},
    {"AT", pxfTime, 4},           {"OK", pxfLogical, 1},  {"NOTE", pxfMemoBLOb, 20},
    {"RICH", pxfFmtMemoBLOb, 15}, {"AUTO", pxfAutoInc, 4}};

// Collects every record that forEachRecord delivers, in order.
QList<QVariantList> readAll(const Paradox::Table& t) {
    QList<QVariantList> rows;
    t.forEachRecord([&](qint64, const QVariantList& v) { rows << v; });
    return rows;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

const QString Stacked = QStringLiteral("น้ำปลาแท้ กุ้ง "); // tone marks over vowels, blank at the end
// This text is 30 characters in 874, so 60 repeats make 1800 bytes. That is over 1000, so the
// fixture gives it a memo block of its own.
const QString LongMemo = QString(QStringLiteral("ซ่อมเครื่องยนต์ เปลี่ยนลูกสูบ ")).repeated(60);

class ParadoxVersions : public ::testing::TestWithParam<int> {};

TEST_P(ParadoxVersions, ReadsEveryFieldTypeEmptyFieldsStayNull) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ITEMS.DB"));
    {
        ParadoxFixture t(path, EveryType, GetParam());
        // The time is (13 × 3600 + 5 × 60 + 9) × 1000 = 47109000 ms. RICH's 4-byte "สั้น" fits its
        // 5-byte leader, so only NOTE needs the memo file in this row.
        t.add({cp874(Stacked), 12.5, 1234.5678, qint64(-7), qint64(-2000000),
               paradoxDays(2004, 2, 29), qint64((13 * 3600 + 5 * 60 + 9) * 1000), true,
               cp874(LongMemo), cp874(QStringLiteral("สั้น")), qint64(1)});
        // Zeros and false are values, not empty fields.
        t.add({cp874(QStringLiteral("ศูนย์")), 0.0, -0.25, qint64(0), qint64(0), paradoxDays(1, 1, 1),
               qint64(0), false, cp874(QStringLiteral("บันทึกสั้นกว่า")),
               cp874(QStringLiteral("ข้อความที่ยาวกว่าส่วนในระเบียน")), qint64(2)});
        // Every field empty but the number.
        t.add({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant(), QVariant(), qint64(3)});
        t.close();
        // The memo file exists: the first and second records need it.
        ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ITEMS.MB"))));
    }
    // The table is opened only after the fixture's scope has ended and the files are complete.
    const Paradox::Table table(path);
    ASSERT_EQ(table.fields().size(), EveryType.size());
    EXPECT_EQ(table.fields()[8].name, QStringLiteral("NOTE"));
    EXPECT_EQ(table.recordCount(), 3);
    const auto rows = readAll(table);
    ASSERT_EQ(rows.size(), 3);

    const QVariantList& a = rows[0];
    EXPECT_EQ(a[0].toString(), Stacked); // the blank at the end is kept
    EXPECT_DOUBLE_EQ(a[1].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(a[2].toDouble(), 1234.5678);
    EXPECT_EQ(a[3].toLongLong(), -7);
    EXPECT_EQ(a[4].toLongLong(), -2000000);
    EXPECT_EQ(a[5].toDate(), QDate(2004, 2, 29));
    EXPECT_EQ(a[6].toTime(), QTime(13, 5, 9));
    EXPECT_EQ(a[7].toBool(), true);
    EXPECT_EQ(a[8].toString(), LongMemo);
    EXPECT_EQ(a[9].toString(), QStringLiteral("สั้น"));
    EXPECT_EQ(a[10].toLongLong(), 1);

    const QVariantList& b = rows[1];
    // Fields 1, 3, 4, 6 and 7 hold zero or false and must read as values, not as null.
    for (int i : {1, 3, 4, 6, 7})
        EXPECT_FALSE(b[i].isNull()) << "field " << i;
    EXPECT_DOUBLE_EQ(b[1].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(b[2].toDouble(), -0.25);
    EXPECT_EQ(b[3].toLongLong(), 0);
    EXPECT_EQ(b[5].toDate(), QDate(1, 1, 1));
    EXPECT_EQ(b[6].toTime(), QTime(0, 0));
    EXPECT_EQ(b[7].toBool(), false);
    EXPECT_EQ(b[8].toString(), QStringLiteral("บันทึกสั้นกว่า"));
    EXPECT_EQ(b[9].toString(), QStringLiteral("ข้อความที่ยาวกว่าส่วนในระเบียน"));

    const QVariantList& c = rows[2];
    // Only the first ten fields are checked, because AUTO was given 3.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(c[i].isNull()) << "field " << i << " is " << c[i].toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(FormatsFourToSeven, ParadoxVersions, ::testing::Values(40, 50, 70));

TEST(ParadoxTable, DeletedRecordsAreNotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Customer.db"));
    {
        ParadoxFixture t(path, {{"CUST_NO", pxfAlpha, 5}, {"CUST_DISC", pxfNumber, 8}});
        for (int i = 1; i <= 5; ++i)
            t.add({QByteArray::number(i), double(i)});
        // Indices count from 0 among the records left: 1 removes "2", after which 2 points at "4".
        t.removeRecord(1);
        t.removeRecord(2); // the fourth of the first five
        t.close();
    }
    const Paradox::Table table(path);
    EXPECT_EQ(table.recordCount(), 3);
    QStringList codes;
    table.forEachRecord([&](qint64, const QVariantList& v) { codes << v[0].toString(); });
    EXPECT_EQ(codes, (QStringList{"1", "3", "5"}));
}

TEST(ParadoxTable, ThaiIsReadIn874WhateverTheHeaderSays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Product.DB"));
    {
        // The header claims code page 437, while the bytes written are 874.
        ParadoxFixture t(path, {{"PRO_NAME", pxfAlpha, 30}}, 70, 437);
        // The Windows extras of 874 that TIS-620 does not have: euro sign, ellipsis, quotes.
        QByteArray extras = cp874(QStringLiteral("ราคา ")) + "\x80" + "5" + "\x85" + "\x93" +
                            cp874(QStringLiteral("ดี")) + "\x94";
        t.add({extras});
        t.close();
    }
    const Paradox::Table table(path);
    // codePage() reports the header's value even though the text was decoded as 874.
    EXPECT_EQ(table.codePage(), 437);
    const auto rows = readAll(table);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("ราคา €5…“ดี”"));
    EXPECT_TRUE(table.sawThai());
}

// A good table with a memo, then broken in one way per case: each gives a Thai message that
// names the file and what is wrong, and nothing is read.
struct BadCase {
    const char* name;
    std::function<void(const QString& db, const QString& mb)> breakIt;
    const char* file; // the file the message must name
    const char* reason;
};

// Overwrites bytes in place at an offset, keeping the file's length.
void patch(const QString& path, int at, const QByteArray& bytes) {
    QByteArray b = fileBytes(path);
    b.replace(at, bytes.size(), bytes);
    writeBytes(path, b);
}

// Reads a little-endian 16-bit value from the file.
quint16 headerWord(const QString& path, int at) {
    const QByteArray b = fileBytes(path);
    return quint16(uchar(b[at]) | (uchar(b[at + 1]) << 8));
}

TEST(ParadoxTable, BadFilesAreRefusedWithTheFileAndTheFault) {
    const QList<BadCase> cases = {
        {"truncated",
         [](const QString& db, const QString&) {
             QByteArray b = fileBytes(db);
             // Cutting 1000 bytes removes data the header still counts on.
             b.chop(1000);
             writeBytes(db, b);
         },
         "JOBS.DB", "ตัด"},
        {"wrong block size",
         [](const QString& db, const QString&) { patch(db, 0x05, QByteArray(1, char(5))); },
         "JOBS.DB", "ขนาดบล็อก"},
        {"block size that does not fit the blocks",
         [](const QString& db, const QString&) { patch(db, 0x05, QByteArray(1, char(1))); },
         "JOBS.DB", "บล็อก"},
        {"header lies about the record count",
         [](const QString& db, const QString&) { patch(db, 0x06, QByteArray("\x09\0\0\0", 4)); },
         "JOBS.DB", "หัวแฟ้มบอกว่ามี 9 ระเบียน แต่ในบล็อกข้อมูลมี 3 ระเบียน"},
        {"memo pointer outside the memo file",
         [](const QString& db, const QString&) {
             // The first record's memo pointer: after the code (5 bytes) and the memo's
             // 10-byte leader, in the first data block.
             const int record = headerWord(db, 0x02) + 6;
             // The record starts at the header size read at 0x02 plus 6. Bytes FF 00 00 01 make
             // the location 0x010000FF, a block of its own at about 16 MiB, far past the memo
             // file.
             patch(db, record + 5 + 10, QByteArray("\xFF\0\0\x01", 4));
         },
         "JOBS.MB", "ออกนอกแฟ้มบันทึก"},
        {"memo length that its block does not hold",
         [](const QString& db, const QString&) {
             const int record = headerWord(db, 0x02) + 6;
             // The length becomes 0xF000 = 61440 bytes, more than the 4096-byte block holding the
             // memo.
             patch(db, record + 5 + 10 + 4, QByteArray("\0\xF0\0\0", 4));
         },
         "JOBS.MB", "ความยาว"},
        {"memo file missing", [](const QString&, const QString& mb) { QFile::remove(mb); },
         "JOBS.DB", "JOBS.MB"},
        {"memo file cut short",
         [](const QString&, const QString& mb) {
             QByteArray b = fileBytes(mb);
             // The first record's long memo is in the block at 4096, so keeping 4196 bytes cuts
             // its text short.
             b.truncate(4096 + 100);
             writeBytes(mb, b);
         },
         "JOBS.MB", "แฟ้มบันทึก"},
        {"not a table at all",
         [](const QString& db, const QString&) {
             writeBytes(db, QByteArray("%PDF-1.4\n") + QByteArray(3000, 'x'));
         },
         "JOBS.DB", "ไม่ใช่แฟ้มตารางข้อมูล"},
        {"empty file", [](const QString& db, const QString&) { writeBytes(db, {}); }, "JOBS.DB",
         "สั้นเกิน"},
        {"field of an unknown type",
         [](const QString& db, const QString&) { patch(db, 0x78, QByteArray(1, char(0x30))); },
         "JOBS.DB", "ชนิด"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("JOBS.DB"));
        const QString mb = dir.filePath(QStringLiteral("JOBS.MB"));
        {
            // Every case starts from the same three records: a long memo in its own block, a short
            // one in a shared block, and an empty memo.
            ParadoxFixture t(db, {{"SERV_NO", pxfAlpha, 5}, {"REM2", pxfMemoBLOb, 20}});
            t.add({QByteArray("00001"), cp874(LongMemo)});
            t.add({QByteArray("00002"), cp874(QStringLiteral("เปลี่ยนแบตเตอรี่ใหม่"))});
            t.add({QByteArray("00003"), QVariant()});
            t.close();
        }
        c.breakIt(db, mb);
        try {
            const Paradox::Table table(db);
            // Every record is read as well as the header, so faults in the memo file surface here
            // too.
            table.forEachRecord([](qint64, const QVariantList&) {});
            ADD_FAILURE() << "read without a word";
        } catch (const Paradox::BadFile& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.file)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason)))
                << e.message().toStdString();
        }
    }
}

} // namespace
