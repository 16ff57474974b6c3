/*
 * Reads, checks and writes the INI file of database aliases. The file's text is checked line by
 * line before the INI reader sees it, because that reader skips what it cannot parse. read builds
 * one entry and checks it with entryProblem; resolve falls back to a default entry only when no
 * file exists at all. write leaves a damaged file untouched but fills an empty one. Problems come
 * back as Thai messages that name the file.
 */
#include "alias.h"
#include "dialect.h"
#include "privatefiles.h"
#include "storeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>

// Example: user shop, host db, port 5432, database main and schema s read as postgres
// shop@db:5432/main schema s.
QString AliasEntry::describe() const {
    if (driver == Driver::Sqlite)
        return QStringLiteral("sqlite %1").arg(folder);
    return QStringLiteral("postgres %1@%2:%3/%4%5")
        .arg(user, host)
        .arg(port)
        .arg(database, schema.isEmpty() ? QString() : QStringLiteral(" schema ") + schema);
}

// The SQLite file is the alias name plus .sqlite, inside the folder.
QString AliasEntry::sqliteFile() const {
    return QDir(folder).filePath(name + QStringLiteral(".sqlite"));
}

namespace {

const QString Where = QStringLiteral("Alias");

// A dangling link is an alias file too: it is not "no alias file".
bool present(const QFileInfo& file) {
    return file.exists() || file.isSymLink();
}

QString damaged(const QString& what) {
    return QStringLiteral("แฟ้มกำหนดฐานข้อมูล %1 ใช้ไม่ได้: %2\n"
                          "โปรแกรมจะไม่ใช้ฐานข้อมูลอื่นแทน กรุณาแก้ไขแฟ้มนี้ให้ถูกต้อง "
                          "(tekvo-admin alias)")
        .arg(QFileInfo(Alias::filePath()).absoluteFilePath(), what);
}

// Keeps quoted input short in messages: past 40 characters it is cut to 40 and followed by an
// ellipsis.
QString shown(const QString& line) {
    return line.size() > 40 ? line.left(40) + QStringLiteral("...") : line;
}

// What is wrong with the text of an alias file, in Thai. The INI reader skips what it does
// not understand, so the text is checked first: a line it skipped may be the entry itself.
std::optional<QString> textProblem(QByteArray bytes, bool* empty) {
    // A UTF-8 byte order mark is dropped; a UTF-16 mark or any NUL byte means the text is not
    // UTF-8, and it is refused before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0'))
        return QStringLiteral("แฟ้มไม่ได้บันทึกเป็นข้อความ UTF-8 (อาจเป็น UTF-16 หรือข้อมูลอื่น)");
    // Only here is *empty set, so write can tell a blank file, which it may fill, from a damaged
    // one.
    if (bytes.trimmed().isEmpty()) {
        *empty = true;
        return QStringLiteral("แฟ้มว่างเปล่า ไม่มีรายการฐานข้อมูล");
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QStringLiteral("แฟ้มไม่ใช่ข้อความ UTF-8");
    QSet<QString> sections;
    QSet<QString> keys;
    // Keys before any [section] header count as belonging to General, the INI reader's name for
    // them.
    QString section = QStringLiteral("General");
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // trimmed() strips a trailing \r, so CRLF files pass the control character check that
        // follows; tab is the only control character allowed inside a line.
        const QString line = lines[i].trimmed();
        const QString number = QString::number(i + 1);
        for (const QChar c : line)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return QStringLiteral("บรรทัด %1 มีอักขระที่ไม่ใช่ข้อความ").arg(number);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A header needs at least one character between its brackets: "[]" is refused.
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3)
                return QStringLiteral("บรรทัด %1 \"%2\" ไม่ใช่หัวข้อ [ชื่อ] ที่ถูกต้อง")
                    .arg(number, shown(line));
            section = line.mid(1, line.size() - 2).trimmed();
            // Duplicate sections are refused, and keys are tracked per section, so the same key
            // may appear under two sections.
            if (sections.contains(section))
                return QStringLiteral("หัวข้อ [%1] มีซ้ำ (บรรทัด %2)").arg(section, number);
            sections.insert(section);
            keys.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // -1 means the line has no '=' and 0 means it starts with '='; either way there is no key.
        if (equals <= 0)
            return QStringLiteral("บรรทัด %1 \"%2\" ไม่ใช่ทั้งหัวข้อ [ชื่อ] และ ชื่อ=ค่า")
                .arg(number, shown(line));
        const QString key = line.left(equals).trimmed();
        if (keys.contains(key))
            return QStringLiteral("ค่า %1 ในหัวข้อ [%2] มีซ้ำ (บรรทัด %3)").arg(key, section, number);
        keys.insert(key);
    }
    return std::nullopt;
}

// fileProblem(), telling an empty file (which may be written into) from the others.
std::optional<QString> fileState(bool* empty) {
    *empty = false;
    // No file is no problem. A directory, a device or a dangling link is refused, and so is
    // anything over 1 MiB, before its text is read.
    const QFileInfo info(Alias::filePath());
    if (!present(info))
        return std::nullopt;
    if (!info.isFile())
        return damaged(QStringLiteral("ไม่ใช่แฟ้มข้อความ (เป็นโฟลเดอร์ อุปกรณ์ หรือลิงก์ที่ชี้ไปไม่ถึง)"));
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return damaged(QStringLiteral("อ่านแฟ้มไม่ได้ (%1)").arg(file.errorString()));
    if (file.size() > 1024 * 1024)
        return damaged(QStringLiteral("แฟ้มใหญ่ผิดปกติ (%1 ไบต์)").arg(file.size()));
    if (const auto problem = textProblem(file.readAll(), empty))
        return damaged(*problem);
    // The text checks ran first; the INI reader's own status is the last check.
    const QSettings ini(info.absoluteFilePath(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return damaged(QStringLiteral("รูปแบบของแฟ้มไม่ถูกต้อง"));
    return std::nullopt;
}

// A value as written: a value with commas reads back as a list.
QString text(const QSettings& ini, const QString& key) {
    // An unquoted value with commas reads back as a string list; joining it with commas gives back
    // the written text, for driver, folder, schema and port alike.
    const QVariant v = ini.value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString().trimmed();
}

} // namespace

namespace Alias {

QString filePath() {
    // An environment variable, when it is set and not empty, replaces the default path under the
    // home folder.
    const QString overridden = qEnvironmentVariable("TEKVO_ALIASES");
    if (!overridden.isEmpty())
        return overridden;
    return QDir::homePath() + QStringLiteral("/.config/tekvo/aliases.ini");
}

QString defaultFolder() {
    return QDir::homePath() + QStringLiteral("/.local/share/tekvo/") + DefaultName;
}

std::optional<QString> fileProblem() {
    bool empty = false;
    return fileState(&empty);
}

// A SQLite entry needs only a folder, and host and user are never checked. A Postgres entry needs
// a port in 1-65535, a database and, if a schema is given, a plain name.
std::optional<QString> entryProblem(const AliasEntry& e) {
    if (e.driver == AliasEntry::Driver::Sqlite) {
        if (e.folder.trimmed().isEmpty())
            return QStringLiteral("ไม่ได้ระบุ folder ของฐานข้อมูล SQLite");
        return std::nullopt;
    }
    if (e.port < 1 || e.port > 65535)
        return QStringLiteral("port %1 อยู่นอกช่วง 1-65535").arg(e.port);
    if (e.database.trimmed().isEmpty())
        return QStringLiteral("ไม่ได้ระบุ database");
    if (!e.schema.isEmpty() && !Dialect::isPlainName(e.schema))
        return QStringLiteral("schema \"%1\" ไม่ใช่ชื่อธรรมดา (ตัวอักษรอังกฤษ ตัวเลข หรือ _ "
                              "ขึ้นต้นด้วยตัวอักษรหรือ _ ยาวไม่เกิน 63 ตัว)")
            .arg(shown(e.schema));
    return std::nullopt;
}

std::optional<AliasEntry> read(const QString& name) {
    // No file means no entry rather than an error; a damaged file throws, so a bad file is never
    // read as a missing one.
    if (!present(QFileInfo(filePath())))
        return std::nullopt;
    if (const auto problem = fileProblem())
        throw StoreError(StoreError::Kind::Refused, Where, *problem);
    QSettings ini(filePath(), QSettings::IniFormat);
    if (!ini.childGroups().contains(name))
        return std::nullopt;
    const auto refuse = [&](const QString& what) {
        return StoreError(StoreError::Kind::Refused, Where,
                          damaged(QStringLiteral("รายการ [%1]: %2").arg(name, what)));
    };
    ini.beginGroup(name);
    AliasEntry e;
    e.name = name;
    const QString driver = text(ini, QStringLiteral("driver"));
    // The driver is matched without regard to case; a missing or unknown driver is refused, never
    // guessed.
    if (driver.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0)
        e.driver = AliasEntry::Driver::Postgres;
    else if (driver.compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0)
        e.driver = AliasEntry::Driver::Sqlite;
    else if (driver.isEmpty())
        throw refuse(QStringLiteral("ไม่ได้ระบุ driver (sqlite หรือ postgres)"));
    else
        throw refuse(QStringLiteral("driver \"%1\" ไม่รู้จัก (ใช้ได้เฉพาะ sqlite หรือ postgres)")
                         .arg(shown(driver)));
    e.folder = text(ini, QStringLiteral("folder"));
    e.host = ini.value(QStringLiteral("host"), QStringLiteral("localhost")).toString();
    // Port is read only for Postgres and only when it is written; otherwise the entry keeps its
    // default port. A value such as 54a fails toInt and is refused.
    if (e.driver == AliasEntry::Driver::Postgres && ini.contains(QStringLiteral("port"))) {
        bool number = false;
        const QString port = text(ini, QStringLiteral("port"));
        e.port = port.toInt(&number);
        if (!number)
            throw refuse(QStringLiteral("port \"%1\" ไม่ใช่หมายเลขพอร์ต (1-65535)").arg(shown(port)));
    }
    // Database defaults to the alias name; com1 and com2 keep the entry's defaults when they are
    // absent.
    e.database = ini.value(QStringLiteral("database"), name).toString();
    e.user = ini.value(QStringLiteral("user")).toString();
    e.password = ini.value(QStringLiteral("password")).toString();
    e.schema = text(ini, QStringLiteral("schema"));
    e.com1 = ini.value(QStringLiteral("com1"), e.com1).toString();
    e.com2 = ini.value(QStringLiteral("com2"), e.com2).toString();
    if (const auto problem = entryProblem(e))
        throw refuse(*problem);
    return e;
}

AliasEntry resolve(const QString& name) {
    // Only a missing file yields the built-in entry in the default folder, marked embeddedDefault;
    // an existing file without the name is an error.
    if (!present(QFileInfo(filePath()))) {
        AliasEntry e;
        e.name = name;
        e.folder = defaultFolder();
        e.embeddedDefault = true;
        return e;
    }
    if (auto e = read(name))
        return *e;
    const QStringList names = QSettings(filePath(), QSettings::IniFormat).childGroups();
    // Example: sections A and B appear as "[A], [B]" in the message.
    const QString found =
        names.isEmpty() ? QStringLiteral("ไม่มีหัวข้อ [ชื่อ] ใดเลย")
                        : QStringLiteral("มีเพียง [%1]").arg(names.join(QStringLiteral("], [")));
    throw StoreError(StoreError::Kind::Refused, Where,
                     damaged(QStringLiteral("ไม่มีรายการ [%1] (%2)").arg(name, found)));
}

bool write(const AliasEntry& e, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (const auto problem = entryProblem(e))
        return fail(QStringLiteral("รายการ [%1]: %2").arg(e.name, *problem));
    const QFileInfo file(filePath());
    bool empty = false;
    // An empty file is reported as a problem too, but as one that may be written into; any other
    // problem stops the write.
    if (const auto problem = fileState(&empty); problem && !empty)
        return fail(*problem);
    // The folder and the file are created through PrivateFiles before QSettings writes to them.
    if (!present(file)) {
        QString why;
        if (!PrivateFiles::makeFolder(file.absolutePath(), &why) ||
            !PrivateFiles::createFile(file.absoluteFilePath(), &why))
            return fail(why);
    }
    QSettings ini(file.absoluteFilePath(), QSettings::IniFormat);
    // The old group is removed first, so keys this entry no longer writes do not linger, such as a
    // cleared password or schema, or a host left over when an entry turns to SQLite.
    ini.remove(e.name);
    ini.beginGroup(e.name);
    if (e.driver == AliasEntry::Driver::Sqlite) {
        ini.setValue(QStringLiteral("driver"), QStringLiteral("sqlite"));
        ini.setValue(QStringLiteral("folder"), e.folder);
    } else {
        ini.setValue(QStringLiteral("driver"), QStringLiteral("postgres"));
        ini.setValue(QStringLiteral("host"), e.host);
        ini.setValue(QStringLiteral("port"), e.port);
        ini.setValue(QStringLiteral("database"), e.database);
        ini.setValue(QStringLiteral("user"), e.user);
        if (!e.password.isEmpty())
            ini.setValue(QStringLiteral("password"), e.password);
        if (!e.schema.isEmpty())
            ini.setValue(QStringLiteral("schema"), e.schema);
    }
    ini.setValue(QStringLiteral("com1"), e.com1);
    ini.setValue(QStringLiteral("com2"), e.com2);
    ini.endGroup();
    // sync writes the file now, so its status can report a failed save before true is returned.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return fail(QStringLiteral("ไม่สามารถบันทึกแฟ้ม %1 ได้").arg(file.absoluteFilePath()));
    return true;
}

} // namespace Alias
