#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// Writes a test table in the old tables' format through Debian's pxlib, which writes tables
// well but not their memo files: those are put together here byte by byte, large texts in a
// block of their own, small ones in a shared block.
class ParadoxFixture {
public:
    struct FieldSpec {
        const char* name;
        char type; // pxlib's codes: 0x01 alpha, 0x02 date, 0x0C memo, ...
        int size;
    };
    // `version` 40, 50 or 70 for formats 4, 5 and 7; `codePage` goes into the header.
    ParadoxFixture(const QString& path, const QList<FieldSpec>& fields, int version = 70,
                   int codePage = 874);
    ~ParadoxFixture();

    // One record: per field a null QVariant (empty), a QByteArray for alpha and memo fields
    // (code page 874 bytes), a double, a qint64 (short, long, autoincrement; days from
    // 1 Jan 1 for dates, milliseconds for times) or a bool.
    void add(const QVariantList& values);
    void removeRecord(int index); // as the old program deletes one
    // Writes the table (and its memo file when there were memos).
    void close();

    int recordSize() const { return m_recordSize; }

private:
    QByteArray memoPointer(const QByteArray& text, int leader);

    QString m_path;
    QList<FieldSpec> m_fields;
    void* m_doc = nullptr;
    int m_version;
    int m_recordSize = 0;
    QByteArray m_memo; // the memo file as it grows
    int m_sharedBlock = -1;
    int m_sharedSlots = 0;
    int m_sharedNext16 = 0;
};

// Days from 1 January of the year 1, as date fields count them.
qint64 paradoxDays(int year, int month, int day);
// Text in code page 874 from Thai text (Thai letters and the Windows extras).
QByteArray cp874(const QString& text);

// CUSTOMER.DB of two customers with Thai names in `folder`, the smallest old shop.
void writeTwoCustomers(const QString& folder);
