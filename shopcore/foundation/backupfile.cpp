/*
 * Writes and reads backup files. write reads the payload twice: once only to learn its size and
 * SHA-256 for the head, then again to stream the head and the same bytes into a QSaveFile, which
 * replaces the target only when commit succeeds. readHeadFrom parses the head and leaves the file
 * positioned at the payload's first byte. extract relies on that position to copy exactly size
 * bytes, hashing them again and comparing with the head's checksum. Every failure throws
 * StoreError of kind Refused.
 */
#include "backupfile.h"
#include "backuptext.h"
#include "storeerror.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray Magic = QByteArrayLiteral("TEKVO-BACKUP 1");
// Payloads are read one mebibyte at a time, so memory stays bounded however large the store is.
constexpr qint64 Chunk = 1 << 20;
// A head that reaches this many lines without its empty line is refused as damaged, because ended
// stays false.
constexpr int MaxHeadLines = 32;

[[noreturn]] void refuse(const QString& message, const char* where) {
    throw StoreError(StoreError::Kind::Refused, QString::fromLatin1(where), message);
}

// Copies `size` bytes from `in` to `out` (when given), hashing them; progress in percent.
QByteArray copyHashed(QIODevice& in, QIODevice* out, qint64 size,
                      const BackupFile::Progress& progress, const QString& file) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 done = 0;
    while (done < size) {
        const QByteArray block = in.read(std::min(Chunk, size - done));
        // If the input ends early, done stays below size and the result is empty.
        if (block.isEmpty())
            break;
        hash.addData(block);
        if (out && out->write(block) != block.size())
            refuse(BackupText::CannotWrite.arg(file) + QStringLiteral("\n\n") + out->errorString(),
                   "BackupFile");
        done += block.size();
        if (progress)
            progress(int(done * 100 / std::max<qint64>(size, 1)));
    }
    // An empty result can never equal a head's 64 hex digits, so extract reports a short payload
    // as damaged.
    if (done != size)
        return {};
    return hash.result().toHex();
}

} // namespace

namespace BackupFile {

void write(const QString& file, BackupInfo info, const QString& payload, const Progress& progress) {
    QFile in(payload);
    if (!in.open(QIODevice::ReadOnly))
        refuse(BackupText::CannotRead.arg(payload), "BackupFile::write");
    info.size = in.size();
    // This maps the two passes onto one bar: hashing gives 0 to 50, and copying passes 100+p. A
    // copy at 40% becomes half(140), which reports 70.
    const Progress half = [&](int p) {
        if (progress)
            progress(p / 2);
    };
    info.sha256 = copyHashed(in, nullptr, info.size, half, payload);
    // Seeking back lets the copying pass read the payload from its first byte again.
    in.seek(0);

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        refuse(BackupText::CannotWrite.arg(file) + QStringLiteral("\n\n") + out.errorString(),
               "BackupFile::write");
    // It holds every customer and every user's password hash: for its owner only, also when
    // it replaces a file that others could read.
    if (!out.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        refuse(BackupText::CannotWrite.arg(file) + QStringLiteral("\n\n") + out.errorString(),
               "BackupFile::write");
    // readHeadFrom takes the keys in any order, but the head must end with the empty line written
    // at the end of the sha256 line.
    QByteArray head = Magic + '\n';
    head += "suite=" + info.suite.toUtf8() + '\n';
    head += "layout=" + QByteArray::number(info.layout) + '\n';
    head += "taken=" + info.taken.toString(Qt::ISODate).toUtf8() + '\n';
    head += "engine=" + info.engine.toUtf8() + '\n';
    head += "schema=" + info.schema.toUtf8() + '\n';
    head += "size=" + QByteArray::number(info.size) + '\n';
    head += "sha256=" + info.sha256 + "\n\n";
    out.write(head);
    // The checksum in the head comes from the first pass; this pass only copies the bytes.
    copyHashed(
        in, &out, info.size, [&](int p) { half(100 + p); }, file);
    if (!out.commit())
        refuse(BackupText::CannotWrite.arg(file) + QStringLiteral("\n\n") + out.errorString(),
               "BackupFile::write");
}

namespace {

BackupInfo readHeadFrom(QFile& in, const QString& file) {
    if (!in.open(QIODevice::ReadOnly))
        refuse(BackupText::CannotRead.arg(file) + QStringLiteral("\n\n") + in.errorString(),
               "BackupFile::readHead");
    if (in.readLine(Magic.size() + 2).trimmed() != Magic)
        refuse(BackupText::NotABackup.arg(file), "BackupFile::readHead");
    BackupInfo info;
    // Clearing suite means a head without a suite line fails the check below, instead of passing
    // on the default value.
    info.suite.clear();
    bool ended = false;
    for (int i = 0; i < MaxHeadLines && !in.atEnd(); ++i) {
        const QByteArray line = in.readLine(4096);
        // Only an exact empty line ends the head; breaking here leaves the read position at the
        // payload. Keys it does not know are ignored.
        if (line == "\n") {
            ended = true;
            break;
        }
        const int equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const QString value = QString::fromUtf8(line.mid(equals + 1)).trimmed();
        if (key == "suite")
            info.suite = value;
        else if (key == "layout")
            info.layout = value.toInt();
        else if (key == "taken")
            info.taken = QDateTime::fromString(value, Qt::ISODate);
        else if (key == "engine")
            info.engine = value;
        else if (key == "schema")
            info.schema = value;
        else if (key == "size")
            info.size = value.toLongLong();
        else if (key == "sha256")
            info.sha256 = value.toLatin1();
    }
    // A file with the right first line but another suite counts as a foreign file, not a damaged
    // one.
    if (info.suite != BackupInfo::Suite)
        refuse(BackupText::NotABackup.arg(file), "BackupFile::readHead");
    // For example, a head cut off before its empty line, or a sha256 of 63 digits, is refused as
    // damaged.
    if (!ended || info.layout < 1 || info.sha256.size() != 64 ||
        (info.engine != QLatin1String("sqlite") && info.engine != QLatin1String("postgres")))
        refuse(BackupText::Damaged.arg(file), "BackupFile::readHead");
    return info;
}

} // namespace

BackupInfo readHead(const QString& file) {
    QFile in(file);
    return readHeadFrom(in, file);
}

BackupInfo extract(const QString& file, const QString& payload, const Progress& progress) {
    QFile in(file);
    const BackupInfo info = readHeadFrom(in, file);
    // The bytes after the head must match size exactly, so a truncated or lengthened file is
    // refused before payload is created.
    if (in.size() - in.pos() != info.size)
        refuse(BackupText::Damaged.arg(file), "BackupFile::extract");
    QFile out(payload);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        refuse(BackupText::CannotWrite.arg(payload) + QStringLiteral("\n\n") + out.errorString(),
               "BackupFile::extract");
    // The checksum is taken over the bytes as they are written, so a mismatch is found only after
    // payload has been filled.
    if (copyHashed(in, &out, info.size, progress, payload) != info.sha256)
        refuse(BackupText::Damaged.arg(file), "BackupFile::extract");
    if (!out.flush())
        refuse(BackupText::CannotWrite.arg(payload), "BackupFile::extract");
    return info;
}

} // namespace BackupFile
