#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>

// Reads the old shop's tables: one file per table (".DB", formats 4 to 7) with its memo fields
// in a file beside it (".MB"). Text is read in the Thai code page 874 whatever the header
// names; an empty field of any type is null, never 0 or a date of year 0.
namespace Paradox {

enum class Type : quint8 {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Money = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    Blob = 0x0D,
    FormattedMemo = 0x0E,
    Ole = 0x0F,
    Graphic = 0x10,
    Time = 0x14,
    Timestamp = 0x15,
    AutoInc = 0x16,
    Bytes = 0x18,
};

struct Field {
    QString name;
    Type type = Type::Alpha;
    int size = 0;   // bytes in the record
    int offset = 0; // from the start of the record
};

// A file that is not a table this reader can take whole. message() is the Thai sentence for
// the user: the file and what is wrong with it.
class BadFile : public std::runtime_error {
public:
    BadFile(QString file, QString reason);
    const QString& file() const { return m_file; }
    const QString& reason() const { return m_reason; }
    QString message() const;

private:
    QString m_file;
    QString m_reason;
};

class Table {
public:
    // Opens and checks the header, the field descriptors and the chain of data blocks (their
    // bounds and the record count the header gives). Throws BadFile.
    explicit Table(const QString& path);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const QString& path() const { return m_path; }
    // "4.0", "5.0", "7.0", ...
    QString versionText() const;
    int codePage() const { return m_codePage; } // as the header names it; 0 when it names none
    int blockSize() const { return m_blockSize; }
    qint64 recordCount() const { return m_recordCount; }
    const QList<Field>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const; // case-insensitive; -1 when none

    // Every record in the order of the data blocks, its values in field order: QString for
    // alpha and memo fields, qint64 for short, long and autoincrement, double for number and
    // money, QDate, QTime, QDateTime, bool, QByteArray for binary fields; null when empty.
    // Records removed from a block are not read. Throws BadFile on a memo pointer that leads
    // out of the memo file or a value that cannot be.
    using RecordSink = std::function<void(qint64 index, const QVariantList& values)>;
    void forEachRecord(const RecordSink& sink) const;

    // After forEachRecord: whether any text held Thai letters of code page 874.
    bool sawThai() const { return m_sawThai; }

private:
    struct Block {
        qint64 offset;
        int records;
    };
    struct MemoFile;

    [[noreturn]] void fail(const QString& reason) const;
    QVariant value(const Field& f, const uchar* at, qint64 index) const;
    QByteArray memo(const Field& f, const uchar* at, qint64 index) const;
    const MemoFile& memoFile() const;

    QString m_path;
    QFile m_file;
    const uchar* m_data = nullptr;
    qint64 m_size = 0;
    int m_versionId = 0;
    int m_codePage = 0;
    int m_recordSize = 0;
    int m_blockSize = 0;
    qint64 m_recordCount = 0;
    QList<Field> m_fields;
    QList<Block> m_blocks;
    mutable std::unique_ptr<MemoFile> m_memo;
    mutable bool m_sawThai = false;
};

} // namespace Paradox
