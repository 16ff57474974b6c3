/*
 * Imports the old shop's Paradox .DB files into the current store. run matches files to Schema
 * tables by lower-case name and builds a TablePlan for each: the field mapping, the unique-key
 * places and the money sums to check. It then checks that the store is installed at the current
 * schema version, backs the store up if it holds documents, and imports every table in one
 * write-locked transaction. importTable replaces a table's rows, converts and de-duplicates each
 * record, hashes passwords and compares sums before and after. Every refusal throws StoreError
 * before commit. A dry run reads and checks everything but writes nothing.
 */
#include "oldshopimport.h"
#include "paradoxtable.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/backup.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/installer.h"
#include "shopcore/foundation/passwordhash.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/statement.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <cmath>
#include <memory>
#include <vector>

namespace OldShopImport {

namespace {

const char* const Where = "OldShopImport";

// Adds the sentence saying nothing was imported and throws. Callers rely on it never returning.
[[noreturn]] void refuse(const QString& message) {
    throw StoreError(StoreError::Kind::Refused, QString::fromLatin1(Where),
                     message + QStringLiteral(" ไม่ได้นำเข้าข้อมูลใด ๆ"));
}

// Sums are compared to the ten-thousandth, the precision of every stored amount.
qint64 tenThousandths(double v) {
    // Example: 1.23454 and 1.23451 both give 12345, so they count as equal.
    return std::llround(v * 10000.0);
}

QString amountText(double v) {
    // An English locale keeps a point as the decimal mark whatever the system locale, always with
    // four decimals.
    return QLocale(QLocale::English).toString(v, 'f', 4);
}

// A table with no unique key and exactly one initial record keeps one record. Only the first
// record of its file is written, and an empty file leaves the store's record in place.
bool isSingleRecordTable(const TableDef& t) {
    return t.uniqueKey.isEmpty() && t.initialRecords.size() == 1;
}

// How one field of a file comes into a field of the store: the file's field, its place in
// the record, and the store's field.
struct Column {
    int source;
    const Paradox::Field* from;
    const Field* to;
};

// Which file types may fill which store type. Any other pairing refuses the whole import in
// planOf. SmallInt, Integer and AutoInc accept only whole-number types, so a Number or Money field
// is never truncated into them.
bool compatible(Paradox::Type from, FieldType to) {
    using P = Paradox::Type;
    switch (to) {
    case FieldType::Text:
        return from == P::Alpha || from == P::Memo || from == P::FormattedMemo || from == P::Date ||
               from == P::Short || from == P::Long || from == P::AutoInc;
    case FieldType::Float:
        return from == P::Number || from == P::Money || from == P::Short || from == P::Long ||
               from == P::AutoInc;
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc:
        return from == P::Short || from == P::Long || from == P::AutoInc;
    case FieldType::Date:
        return from == P::Date;
    case FieldType::Time:
        return from == P::Time;
    case FieldType::Graphic:
        return from == P::Graphic || from == P::Blob || from == P::Ole || from == P::Bytes;
    case FieldType::Logical:
        return from == P::Logical;
    }
    return false;
}

// Used only in the refusal message. Timestamp and every binary type fall to the default.
QString typeName(Paradox::Type t) {
    using P = Paradox::Type;
    switch (t) {
    case P::Alpha:
        return QStringLiteral("ตัวอักษร");
    case P::Date:
        return QStringLiteral("วันที่");
    case P::Short:
    case P::Long:
    case P::AutoInc:
        return QStringLiteral("จำนวนเต็ม");
    case P::Money:
    case P::Number:
        return QStringLiteral("ตัวเลข");
    case P::Logical:
        return QStringLiteral("ใช่/ไม่ใช่");
    case P::Memo:
    case P::FormattedMemo:
        return QStringLiteral("บันทึก");
    case P::Time:
        return QStringLiteral("เวลา");
    case P::Timestamp:
        return QStringLiteral("วันเวลา");
    default:
        return QStringLiteral("ข้อมูลไบนารี");
    }
}

// columns holds only the file fields the store knows, in file order. passwordColumn is a place in
// columns, or -1. documents marks a table whose Float sums are compared after writing.
struct TablePlan {
    const TableDef* def;
    std::unique_ptr<Paradox::Table> file;
    QList<Column> columns;
    QList<int> keyColumns; // places in `columns` of the unique key's fields
    int passwordColumn = -1;
    bool documents = false;
    TableReport report;
};

// A file's value as the store's field keeps it; an empty QString with *problem set when it
// cannot be kept whole.
QVariant converted(const Column& c, const QVariant& v, QString* problem) {
    // A null becomes a null typed like the target field. The default covers SmallInt, Integer and
    // AutoInc.
    if (v.isNull()) {
        switch (c.to->type) {
        case FieldType::Text:
            return QVariant(QMetaType::fromType<QString>());
        case FieldType::Float:
            return QVariant(QMetaType::fromType<double>());
        case FieldType::Date:
            return QVariant(QMetaType::fromType<QDate>());
        case FieldType::Time:
            return QVariant(QMetaType::fromType<QTime>());
        case FieldType::Graphic:
            return QVariant(QMetaType::fromType<QByteArray>());
        case FieldType::Logical:
            return QVariant(QMetaType::fromType<bool>());
        default:
            return QVariant(QMetaType::fromType<int>());
        }
    }
    switch (c.to->type) {
    case FieldType::Text: {
        // A Date field stored as Text goes through ThaiDateText. The width is measured in QChars
        // after that conversion.
        const QString text =
            c.from->type == Paradox::Type::Date ? ThaiDateText(v.toDate()) : v.toString();
        // Sets problem but still returns the text. importTable checks problem after each call and
        // refuses, so the text is never written.
        if (text.size() > c.to->width)
            *problem = QStringLiteral("ฟิลด์ %1 ยาว %2 ตัวอักษร เกินความกว้าง %3")
                           .arg(c.to->name)
                           .arg(text.size())
                           .arg(c.to->width);
        return text;
    }
    case FieldType::Float:
        return v.toDouble();
    case FieldType::SmallInt: {
        const qint64 n = v.toLongLong();
        // Example: 40000 sets problem. int(n) is returned, but the refusal follows before any
        // write.
        if (n < -32768 || n > 32767)
            *problem = QStringLiteral("ฟิลด์ %1 มีค่า %2 เกินช่วงของจำนวนเต็มสั้น").arg(c.to->name).arg(n);
        return int(n);
    }
    case FieldType::Integer:
    case FieldType::AutoInc:
        // Integer and AutoInc values get no range check.
        return v.toLongLong();
    default:
        return v;
    }
}

// Example: n = 3 gives "?, ?, ?", and n = 0 gives an empty string.
QString placeholders(int n) {
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The .DB files of the folder by lower-case name.
QMap<QString, QString> tableFiles(const QString& folder) {
    // Two files whose names differ only in case share one key, and the later one listed replaces
    // the earlier.
    QMap<QString, QString> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            out.insert(name.toLower(), dir.filePath(name));
    return out;
}

TablePlan planOf(const TableDef& def, const QString& path) {
    TablePlan p;
    p.def = &def;
    p.documents = documentTables().contains(def.name, Qt::CaseInsensitive);
    try {
        // A file the reader cannot parse refuses the import before anything is written.
        p.file = std::make_unique<Paradox::Table>(path);
    } catch (const Paradox::BadFile& e) {
        refuse(e.message() + QLatin1Char('.'));
    }
    p.report.table = def.name;
    p.report.file = QFileInfo(path).fileName();
    p.report.version = p.file->versionText();
    const QList<Paradox::Field>& fields = p.file->fields();
    for (int i = 0; i < fields.size(); ++i) {
        const Field* to = def.field(fields[i].name);
        if (!to) {
            // A file field the store lacks is only noted and left out of the INSERT.
            p.report.notes
                << QStringLiteral("ฟิลด์ %1 ไม่มีในตารางของโปรแกรม ไม่ได้นำเข้า").arg(fields[i].name);
            continue;
        }
        if (!compatible(fields[i].type, to->type))
            refuse(QStringLiteral("แฟ้ม %1 ฟิลด์ %2 เป็นชนิด%3 ซึ่งเก็บลงฟิลด์ %4 ของโปรแกรมไม่ได้.")
                       .arg(p.report.file, fields[i].name, typeName(fields[i].type), to->name));
        // Only Market's PASSWD field is hashed.
        if (def.name == QLatin1String("Market") && to->name == QLatin1String("PASSWD"))
            p.passwordColumn = int(p.columns.size());
        p.columns << Column{i, &fields[i], to};
    }
    // A store field the file lacks is only noted. It is left out of the INSERT's column list.
    for (const Field& f : def.fields)
        if (p.file->fieldIndex(f.name) < 0)
            p.report.notes << QStringLiteral("แฟ้มไม่มีฟิลด์ %1 ระเบียนที่นำเข้าจะว่างในฟิลด์นี้").arg(f.name);
    // Key places follow the order of def.uniqueKey. A key field missing from the file drops out,
    // and the duplicate test then uses fewer fields.
    for (const QString& key : def.uniqueKey)
        for (int c = 0; c < p.columns.size(); ++c)
            if (p.columns[c].to->name.compare(key, Qt::CaseInsensitive) == 0)
                p.keyColumns << c;
    // Every Float column of a document table gets a sum to compare.
    if (p.documents)
        for (const Column& c : p.columns)
            if (c.to->type == FieldType::Float)
                p.report.sums << Sum{c.to->name, 0, 0};
    return p;
}

struct Writer {
    QSqlDatabase db;
    bool write;
};

// Imports one file into its table. done and total are shared across all tables, so progress covers
// the whole import. In a dry run nothing is deleted, inserted or rebuilt, but every record is
// still converted and checked.
void importTable(TablePlan& p, const Writer& w, qint64& done, qint64 total,
                 const Progress& progress) {
    const TableDef& def = *p.def;
    const bool single = isSingleRecordTable(def);
    const QString table = Dialect::quote(def.name);
    if (w.write) {
        // Counted before the delete, for the report's replaced figure.
        p.report.replaced =
            scalar(w.db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), {}, Where)
                .toLongLong();
        // A single-record table the file leaves empty keeps the store's record.
        if (!(single && p.file->recordCount() == 0))
            runSql(w.db, QStringLiteral("DELETE FROM %1").arg(table), Where);
        else
            p.report.replaced = 0;
    }
    // On SQLite the secondary indexes are built again after the records are in: one sorted
    // build is far quicker than keeping them up to date record by record. Within the same
    // transaction, so a refusal brings them back as they were.
    QStringList rebuild;
    // SQLite only. The index list comes from sqlite_master, and indexes with a null sql are left
    // in place.
    if (w.write && !Dialect::of(w.db).isPostgres()) {
        QSqlQuery indexes =
            runSql(w.db,
                   QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                  "lower(tbl_name) = :t AND sql IS NOT NULL"),
                   {{QStringLiteral("t"), def.name.toLower()}}, Where);
        QStringList drops;
        while (indexes.next()) {
            drops
                << QStringLiteral("DROP INDEX %1").arg(Dialect::quote(indexes.value(0).toString()));
            rebuild << indexes.value(1).toString();
        }
        // Releases the reading query before the DROP statements run on the same connection.
        indexes.finish();
        for (const QString& drop : drops)
            runSql(w.db, drop, Where);
    }
    QStringList names;
    for (const Column& c : p.columns)
        names << Dialect::quote(c.to->name);
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(QStringLiteral(", ")), placeholders(int(p.columns.size())));
    QSet<QString> keys;
    QVariantList values;
    QString problem;
    std::unique_ptr<Statement> statement;
    // There is no statement in a dry run or when no column matched. Records are still counted and
    // checked.
    if (w.write && !p.columns.isEmpty())
        statement = std::make_unique<Statement>(w.db, insert, Where);
    // long double accumulators keep rounding drift small over many records before the comparison
    // with the store's SUM.
    QList<long double> before(p.report.sums.size(), 0.0L);
    QList<int> sumSources;
    for (const Sum& sum : p.report.sums)
        sumSources << p.file->fieldIndex(sum.field);
    // A key of one whole number (the lines' AUTO) is kept as a number.
    const bool numberKey =
        p.keyColumns.size() == 1 && p.columns[p.keyColumns[0]].to->type != FieldType::Text;
    QSet<qint64> numberKeys;
    int lastShown = -1;

    p.file->forEachRecord([&](qint64 index, const QVariantList& record) {
        ++p.report.read;
        ++done;
        if (progress && total > 0) {
            // Example: done 250 of total 1000 gives 25. progress is called only when the whole
            // percent changes.
            const int percent = int(done * 100 / total);
            if (percent != lastShown) {
                lastShown = percent;
                progress(percent, def.name);
            }
        }
        // Sums are taken from every record read, skipped ones included. A skipped record carrying
        // an amount therefore makes the comparison below refuse, and the message gives the skipped
        // count.
        for (int s = 0; s < sumSources.size(); ++s) {
            const QVariant& v = record[sumSources[s]];
            if (!v.isNull())
                before[s] += static_cast<long double>(v.toDouble());
        }
        auto skip = [&](const QString& why) {
            p.report.skipped << QStringLiteral("ระเบียนที่ %1: %2").arg(index + 1).arg(why);
        };
        // For a one-record table, every record after the first written one is skipped.
        if (single && p.report.written > 0)
            return skip(QStringLiteral("ตารางนี้ใช้ระเบียนแรกเพียงระเบียนเดียว"));
        values.clear();
        for (const Column& c : p.columns) {
            const QVariant& v = record[c.source];
            // A record without its AutoInc number is skipped, not refused.
            if (c.to->type == FieldType::AutoInc && v.isNull())
                return skip(QStringLiteral("ไม่มีเลขลำดับ %1").arg(c.to->name));
            values << converted(c, v, &problem);
            // problem is never cleared, but once it is set the refusal throws. It stays empty for
            // as long as records pass.
            if (!problem.isEmpty())
                refuse(QStringLiteral("แฟ้ม %1 ระเบียนที่ %2: %3.")
                           .arg(p.report.file)
                           .arg(index + 1)
                           .arg(problem));
        }
        if (numberKey) {
            const qint64 key = values[p.keyColumns[0]].toLongLong();
            if (numberKeys.contains(key))
                return skip(QStringLiteral("เลข %1 ซ้ำกับระเบียนก่อนหน้า").arg(key));
            numberKeys.insert(key);
        } else if (!p.keyColumns.isEmpty()) {
            QString key;
            for (int k : p.keyColumns)
                key += values[k].toString() + QChar(0x1F);
            if (keys.contains(key))
                return skip(QStringLiteral("รหัส %1 ซ้ำกับระเบียนก่อนหน้า")
                                .arg(key.chopped(1).replace(QChar(0x1F), QLatin1Char('/'))));
            keys.insert(key);
        }
        if (p.passwordColumn >= 0) {
            // Never kept as typed: an old password is hashed, an empty one makes the user set
            // a new one at the first login.
            const QString typed = values[p.passwordColumn].toString();
            values[p.passwordColumn] =
                typed.isEmpty() ? PasswordHash::MustSetNew : PasswordHash::hash(typed);
        }
        if (statement) {
            // Values bind in columns order, the same order as the INSERT's column list.
            for (const QVariant& v : values)
                statement->bind(v);
            statement->exec();
        }
        ++p.report.written;
    });
    // Released before the indexes are created again.
    statement.reset();
    for (const QString& create : rebuild)
        runSql(w.db, create, Where);

    for (int s = 0; s < p.report.sums.size(); ++s) {
        Sum& sum = p.report.sums[s];
        sum.before = double(before[s]);
        // A dry run compares the file's sum with itself, so this check can refuse only when
        // writing.
        sum.after = w.write ? scalar(w.db,
                                     QStringLiteral("SELECT SUM(%1) FROM %2")
                                         .arg(Dialect::quote(sum.field), table),
                                     {}, Where)
                                  .toDouble()
                            : sum.before;
        if (tenThousandths(sum.before) != tenThousandths(sum.after))
            refuse(QStringLiteral("ผลรวม %1 ของ %2 ในแฟ้ม (%3) ไม่เท่ากับที่บันทึกได้ (%4): "
                                  "มีระเบียนที่ข้ามไป %5 ระเบียน.")
                       .arg(sum.field, p.report.file, amountText(sum.before), amountText(sum.after))
                       .arg(p.report.skipped.size()));
    }
    // The note records that a header naming another code page was read as 874 because Thai was
    // seen.
    if (p.file->codePage() != 874 && p.file->sawThai())
        p.report.notes << QStringLiteral("หัวแฟ้มระบุรหัสอักษร %1 แต่ข้อความเป็นภาษาไทยที่อ่านได้ด้วยรหัส "
                                         "874 เท่านั้น จึงอ่านเป็น 874")
                              .arg(p.file->codePage());

    // PostgreSQL numbers new lines from its own counter, which must go on after the old ones.
    if (w.write && Dialect::of(w.db).isPostgres())
        for (const Field& f : def.fields)
            if (f.type == FieldType::AutoInc)
                runSql(w.db,
                       QStringLiteral("SELECT setval(pg_get_serial_sequence(:t, :f), "
                                      "COALESCE((SELECT MAX(%1) FROM %2), 0) + 1, false)")
                           .arg(Dialect::quote(f.name), table),
                       {{QStringLiteral("t"), def.name.toLower()},
                        {QStringLiteral("f"), f.name.toLower()}},
                       Where);
}

// Counts the rows of all document tables together.
qint64 documentsIn(const QSqlDatabase& db) {
    qint64 documents = 0;
    for (const QString& t : documentTables())
        documents +=
            scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(Dialect::quote(t)), {}, Where)
                .toLongLong();
    return documents;
}

// The series of the number queues with the last number each holds.
QList<QPair<QString, QString>> lastNumbers(const std::vector<TablePlan>& plans) {
    // Reads only the first record of the Que and QueQuot files. Each non-null Text field of that
    // record is reported under the store's field name, and the callback ignores later records.
    QList<QPair<QString, QString>> out;
    for (const TablePlan& p : plans) {
        if (p.def->name != QLatin1String("Que") && p.def->name != QLatin1String("QueQuot"))
            continue;
        bool first = true;
        p.file->forEachRecord([&](qint64, const QVariantList& record) {
            if (!first)
                return;
            first = false;
            for (const Column& c : p.columns)
                if (c.to->type == FieldType::Text && !record[c.source].isNull())
                    out << qMakePair(c.to->name, record[c.source].toString());
        });
    }
    return out;
}

} // namespace

qint64 documentsIn(const AliasEntry& alias) {
    // A connection opened just for the count.
    const Connection connection(alias, QStringLiteral("import"));
    return documentsIn(connection.db());
}

const QStringList& documentTables() {
    static const QStringList tables = {
        QStringLiteral("Invoice"),   QStringLiteral("Invoice1"),   QStringLiteral("Order0"),
        QStringLiteral("Order1"),    QStringLiteral("Tmpord"),     QStringLiteral("Tmpord1"),
        QStringLiteral("Quotation"), QStringLiteral("Quotation1"), QStringLiteral("Cancel"),
        QStringLiteral("PBILL"),     QStringLiteral("Order_Rent"), QStringLiteral("Order_Rent1"),
        QStringLiteral("v_rent"),    QStringLiteral("v_bill"),     QStringLiteral("Service"),
        QStringLiteral("Service1"),  QStringLiteral("Quo_Serv"),   QStringLiteral("Quo_Serv1")};
    return tables;
}

Report run(const AliasEntry& alias, const Options& options, const Progress& progress) {
    Report report;
    report.folder = options.folder;
    report.dryRun = options.dryRun;
    if (!QFileInfo(options.folder).isDir())
        refuse(QStringLiteral("ไม่พบโฟลเดอร์ %1.").arg(QDir::toNativeSeparators(options.folder)));

    QMap<QString, QString> files = tableFiles(options.folder);
    std::vector<TablePlan> plans;
    qint64 total = 0;
    for (const TableDef& def : Schema::tables()) {
        // take removes each matched file, so whatever is left afterwards is reported as an extra
        // file.
        const QString path = files.take(def.name.toLower() + QStringLiteral(".db"));
        if (path.isEmpty()) {
            report.missingTables << def.name;
            continue;
        }
        // planOf opens and checks every file, and may refuse, before the store is touched.
        plans.push_back(planOf(def, path));
        total += plans.back().file->recordCount();
    }
    for (const QString& path : std::as_const(files))
        report.extraFiles << QFileInfo(path).fileName();
    if (plans.empty())
        refuse(QStringLiteral("ในโฟลเดอร์ %1 ไม่มีแฟ้มตารางที่รู้จัก.")
                   .arg(QDir::toNativeSeparators(options.folder)));

    Connection connection(alias, QStringLiteral("import"));
    const QSqlDatabase db = connection.db();
    // A store that is not installed, or installed at another schema version, is refused before any
    // backup or write.
    if (!Installer::isInstalled(db))
        refuse(QStringLiteral("ฐานข้อมูลยังไม่ได้ติดตั้งตาราง (tekvo-admin init)."));
    if (Installer::version(db) != Schema::Version)
        refuse(QStringLiteral("ฐานข้อมูลยังเป็นรุ่นเก่า ต้องปรับรุ่นก่อน (tekvo-admin upgrade)."));
    const qint64 documents = documentsIn(db);
    // A dry run may read into a store that holds documents, since it writes nothing.
    if (documents > 0 && !options.replace && !options.dryRun)
        refuse(QStringLiteral("ฐานข้อมูลนี้มีเอกสารอยู่แล้ว %1 ระเบียน จะนำเข้าทับได้เมื่อสั่งแทนที่ "
                              "(--replace) ซึ่งจะสำรองข้อมูลเดิมไว้ก่อน.")
                   .arg(documents));

    // A backup is taken only when writing over existing documents, and before the transaction
    // starts. Without a backupFolder it goes into the current directory.
    if (!options.dryRun && documents > 0) {
        const QString folder =
            options.backupFolder.isEmpty() ? QDir::currentPath() : options.backupFolder;
        report.backupFile =
            QDir(folder).filePath(Backup::fileName(alias, QDateTime::currentDateTime()));
        Backup::take(alias, report.backupFile);
    }

    const Writer writer{db, !options.dryRun};
    // A large import touches the pages of every index of a table again and again: keep them in
    // memory rather than spilling them to the log and reading them back (this connection only).
    if (writer.write && !Dialect::of(db).isPostgres())
        runSql(db, QStringLiteral("PRAGMA cache_size = -262144"), Where);
    // One transaction spans every table, so a refusal in any table throws before the commit.
    std::unique_ptr<Transaction> transaction;
    if (writer.write)
        transaction = std::make_unique<Transaction>(db, Transaction::Lock::WriteLockNow);
    qint64 done = 0;
    try {
        for (TablePlan& p : plans)
            importTable(p, writer, done, total, progress);
    } catch (const Paradox::BadFile& e) {
        refuse(e.message() + QLatin1Char('.'));
    }
    // Reads the queue files again after all tables are in, before the commit.
    report.lastNumbers = lastNumbers(plans);
    if (transaction)
        transaction->commit();
    // Table reports are copied only on success. A refusal leaves the caller with the exception
    // alone.
    for (TablePlan& p : plans)
        report.tables << p.report;
    return report;
}

// Builds the text shown after an import. There is one summary line per table, with its skipped
// records, notes and sums indented below it. Missing tables, unknown files and last numbers
// follow, and the text ends with a newline.
QString Report::text() const {
    QStringList lines;
    lines << (dryRun ? QStringLiteral("ทดลองอ่านข้อมูลเดิมจาก %1 (ไม่ได้บันทึก)")
                     : QStringLiteral("นำเข้าข้อมูลเดิมจาก %1"))
                 .arg(QDir::toNativeSeparators(folder));
    if (!backupFile.isEmpty())
        lines << QStringLiteral("สำรองข้อมูลเดิมไว้ที่ %1").arg(QDir::toNativeSeparators(backupFile));
    for (const TableReport& t : tables) {
        // The replaced count appears only when old rows were deleted.
        lines << QStringLiteral("%1 (%2 รุ่น %3): อ่าน %4 บันทึก %5 ข้าม %6%7")
                     .arg(t.table, t.file, t.version)
                     .arg(t.read)
                     .arg(t.written)
                     .arg(t.skipped.size())
                     .arg(t.replaced > 0 ? QStringLiteral(" แทนที่ของเดิม %1").arg(t.replaced)
                                         : QString());
        for (const QString& s : t.skipped)
            lines << QStringLiteral("    ข้าม%1").arg(s);
        for (const QString& n : t.notes)
            lines << QStringLiteral("    %1").arg(n);
        for (const Sum& s : t.sums)
            lines << QStringLiteral("    ผลรวม %1: ในแฟ้ม %2 ในฐานข้อมูล %3")
                         .arg(s.field, amountText(s.before), amountText(s.after));
    }
    if (!missingTables.isEmpty())
        lines << QStringLiteral("ไม่มีในโฟลเดอร์ (คงไว้ตามเดิม): %1")
                     .arg(missingTables.join(QStringLiteral(", ")));
    if (!extraFiles.isEmpty())
        lines << QStringLiteral("ตารางที่ไม่รู้จัก ไม่ได้นำเข้า: %1")
                     .arg(extraFiles.join(QStringLiteral(", ")));
    for (const auto& [series, number] : lastNumbers)
        lines << QStringLiteral("เลขที่ล่าสุด %1: %2").arg(series, number);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace OldShopImport
