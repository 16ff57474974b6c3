#include "installer.h"
#include "connection.h"
#include "dialect.h"
#include "privatefiles.h"
#include "records.h"
#include "schema.h"
#include "sql.h"
#include "statement.h"
#include "storeerror.h"
#include "transaction.h"
#include "vatrate.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace {
const QString VersionTable = QStringLiteral("tekvo_schema");

// Asked of the engine in the store's own schema: PostgreSQL's table list also names the
// tables of other schemas of the database.
bool tableExists(const QSqlDatabase& db, const QString& name) {
    const QString sql =
        Dialect::of(db).isPostgres()
            ? QStringLiteral("SELECT to_regclass(:T) IS NOT NULL")
            : QStringLiteral("SELECT COUNT(*) > 0 FROM sqlite_master WHERE type = 'table' "
                             "AND name = :T");
    return scalar(db, sql, {{QStringLiteral("T"), name}}, "Installer").toBool();
}

// Brings the named tables up to their declaration: a missing table is created with its
// indexes and starting records, a missing field is added (empty in every record). What is
// already there is left alone, so the step may run again after a failure half-way.
void addDeclared(const QSqlDatabase& db, const QStringList& tableNames) {
    const Dialect dialect = Dialect::of(db);
    for (const QString& name : tableNames) {
        const TableDef* t = Schema::table(name);
        if (!t)
            continue;
        const QString table = Dialect::quote(t->name);
        const bool exists = tableExists(db, t->name.toLower());
        if (!exists) {
            runSql(db, dialect.createTable(*t), "Installer::upgrade");
            for (const QString& index : dialect.createIndexes(*t))
                runSql(db, index, "Installer::upgrade");
            for (const QVariantMap& record : t->initialRecords)
                Records::insert(db, t->name, record, "Installer::upgrade");
            continue;
        }
        const QSqlRecord present =
            runSql(db, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table),
                   "Installer::upgrade")
                .record();
        for (const Field& f : t->fields)
            if (present.indexOf(f.name.toLower()) < 0 && present.indexOf(f.name) < 0)
                runSql(db,
                       QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                           .arg(table, Dialect::quote(f.name), dialect.columnType(f)),
                       "Installer::upgrade");
    }
}

} // namespace

namespace Installer {

bool isInstalled(const QSqlDatabase& db) {
    return tableExists(db, VersionTable);
}

namespace {

// Version 2: names in Thai dictionary order, texts compared by character codes on PostgreSQL.
void thaiOrderedNames(const QSqlDatabase& db) {
    const Dialect dialect = Dialect::of(db);
    for (const QString& sql : dialect.createCollations())
        runSql(db, sql, "Installer::upgrade");
    if (dialect.isPostgres()) {
        // Read from the engine, not from today's declarations: a later version's columns are
        // not there yet.
        QSqlQuery q = runSql(db,
                             QStringLiteral("SELECT table_name, column_name, "
                                            "character_maximum_length FROM information_schema."
                                            "columns WHERE table_schema = current_schema() AND "
                                            "data_type = 'character varying' AND "
                                            "coalesce(collation_name, '') <> 'C'"),
                             {}, "Installer::upgrade");
        QStringList alters;
        while (q.next())
            alters << QStringLiteral(
                          "ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3) COLLATE \"C\"")
                          .arg(Dialect::quote(q.value(0).toString()),
                               Dialect::quote(q.value(1).toString()))
                          .arg(q.value(2).toInt());
        for (const QString& sql : alters)
            runSql(db, sql, "Installer::upgrade");
    }
    for (const char* name : {"Product", "Customer", "Supply", "Sale"}) {
        TableDef names = *Schema::table(QString::fromLatin1(name));
        names.indexes.clear();
        for (const QString& sql : dialect.createIndexes(names))
            runSql(db, sql, "Installer::upgrade");
    }
}

// The rate a purchase under VAT was worked out at, from its own amounts: its tax over its
// amount before tax, to two decimals (8.5 %). Below one baht the amounts say too little, and
// the rate in force on its date stands in.
double purchaseRateOf(double total, double tax, double rateOnItsDate) {
    if (total < 1 || tax <= 0)
        return rateOnItsDate;
    return std::round(tax * 100 / total * 100) / 100;
}

// Version 10: the PromptPay receiver takes a 15-digit e-wallet and the bill payment its second
// reference; the rate rows their dates and decree (the starting 7 % its reduction decree); the
// particulars a document was issued with; a rental line and a purchase under VAT the rate they were
// worked out at. Rates are filled in only where none is stored, so the step may run again.
void keptTaxParticulars(const QSqlDatabase& db) {
    addDeclared(db, {QStringLiteral("Kelmsys"), QStringLiteral("VatRate"),
                     QStringLiteral("DocIssued"), QStringLiteral("v_rent")});
    if (Dialect::of(db).isPostgres())
        runSql(db,
               QStringLiteral("ALTER TABLE kelmsys ALTER COLUMN pp_id TYPE VARCHAR(15) "
                              "COLLATE \"C\""),
               "Installer::upgrade(10)");
    // The 7 % a store started with is the reduction decree's, which set it for a period.
    runSql(
        db,
        QStringLiteral("UPDATE vatrate SET vat_ref = :REF, vat_until = :UNTIL WHERE vat_from IS "
                       "NULL AND vat_rate = 7 AND vat_ref IS NULL AND vat_until IS NULL"),
        {{QStringLiteral("REF"), InitialVatReference}, {QStringLiteral("UNTIL"), InitialVatUntil}},
        "Installer::upgrade(10)");
    const VatRateTable rates = VatRateStore::read(db);
    QSqlQuery purchases =
        runSql(db,
               QStringLiteral("SELECT inv_no, inv_date, total, tax FROM order0 WHERE inv_type = "
                              "'4' AND coalesce(tax_rate, 0) = 0"),
               {}, "Installer::upgrade(10)");
    QList<std::pair<QString, double>> fixed;
    while (purchases.next())
        fixed << std::pair{purchases.value(0).toString(),
                           purchaseRateOf(purchases.value(2).toDouble(),
                                          purchases.value(3).toDouble(),
                                          VatRateOnDateText(rates, purchases.value(1).toString()))};
    for (const auto& [number, rate] : fixed)
        runSql(db, QStringLiteral("UPDATE order0 SET tax_rate = :R WHERE inv_no = :N"),
               {{QStringLiteral("R"), rate}, {QStringLiteral("N"), number}},
               "Installer::upgrade(10)");
    // Rental lines rented before: the rate of their rental day, as their slips printed it. The
    // latest row first, so that each line takes the last rate that began on or before its day.
    for (auto r = rates.crbegin(); r != rates.crend(); ++r) {
        if (r->from.isValid())
            runSql(db,
                   QStringLiteral("UPDATE v_rent SET vat_rate = :R WHERE vat_rate IS NULL AND "
                                  "d_borrow >= :F"),
                   {{QStringLiteral("R"), r->percent}, {QStringLiteral("F"), r->from}},
                   "Installer::upgrade(10)");
        else
            runSql(db,
                   QStringLiteral("UPDATE v_rent SET vat_rate = :R WHERE vat_rate IS NULL AND "
                                  "d_borrow IS NOT NULL"),
                   {{QStringLiteral("R"), r->percent}}, "Installer::upgrade(10)");
    }
}

} // namespace

const QList<UpgradeStep>& upgradeSteps() {
    // Version 1 is the layout as first declared; a later layout adds its step here and raises
    // Schema::Version. A step changes tables with plain DDL and rewrites data as needed.
    static const QList<UpgradeStep> steps = {
        thaiOrderedNames,
        // 3: the places of business and the PromptPay receiver of the shop record, the
        // customer's and supplier's branch, the tax rates by day (7 % since the beginning)
        // and the print counts of documents.
        [](const QSqlDatabase& db) {
            addDeclared(db, {QStringLiteral("Kelmsys"), QStringLiteral("Customer"),
                             QStringLiteral("Supply"), QStringLiteral("VatRate"),
                             QStringLiteral("DocPrint")});
        },
        // 4: the billing windows' indexes on the due date and on the month of a billing key.
        [](const QSqlDatabase& db) {
            for (const QString& index : Schema::billingIndexes())
                runSql(db, index, "Installer::upgrade(4)");
        },
        // 5: a repair job's and a quotation's tax rate takes a fraction (8.5 %). SQLite keeps
        // 8.5 in the old whole-number column as it stands, so only PostgreSQL changes type.
        [](const QSqlDatabase& db) {
            if (!Dialect::of(db).isPostgres())
                return;
            for (const char* table : {"Service", "Quo_Serv"})
                runSql(db,
                       QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE DOUBLE PRECISION")
                           .arg(Dialect::quote(QString::fromLatin1(table)),
                                Dialect::quote(QStringLiteral("TAX"))),
                       "Installer::upgrade(5)");
        },
        // 6: the rental lines by rental date, for the rental reports of a period, and by item
        // with the copies, kind and name, for the popularity of the items.
        [](const QSqlDatabase& db) {
            for (const QString& index :
                 Dialect::of(db).createIndexes(*Schema::table(QStringLiteral("v_rent"))))
                runSql(db, index, "Installer::upgrade(6)");
        },
        // 7: the repair reports' and histories' indexes on the job's dates, state and customer.
        [](const QSqlDatabase& db) {
            for (const QString& index : Schema::serviceIndexes())
                runSql(db, index, "Installer::upgrade(7)");
        },
        // 8: the line indexes the product analyses sum from.
        [](const QSqlDatabase& db) {
            for (const QString& index : Schema::lineSumIndexes())
                runSql(db, index, "Installer::upgrade(8)");
        },
        // 9: the open movement lines by posting code, for the cost and sales of the products.
        [](const QSqlDatabase& db) {
            for (const QString& index : Schema::openLineIndexes())
                runSql(db, index, "Installer::upgrade(9)");
        },
        keptTaxParticulars,
        // 11: the sales' and purchases' headers by their date as year, month, day, for the
        // retail reports of a period.
        [](const QSqlDatabase& db) {
            for (const QString& index : Schema::documentDateIndexes())
                runSql(db, index, "Installer::upgrade(11)");
        },
        // 12: how each sale was paid, the shifts with their cash in and out, and the Z reports.
        [](const QSqlDatabase& db) {
            addDeclared(db, {QStringLiteral("SalePay"), QStringLiteral("Shift"),
                             QStringLiteral("ShiftCash"), QStringLiteral("ZReport")});
        },
        // 13: credit and debit notes: the sale a note corrects and the line a return takes
        // back, and the note's own particulars.
        [](const QSqlDatabase& db) {
            addDeclared(db, {QStringLiteral("Invoice"), QStringLiteral("Invoice1"),
                             QStringLiteral("DocNote")});
            for (const char* table : {"Invoice", "Invoice1"})
                for (const QString& index :
                     Dialect::of(db).createIndexes(*Schema::table(QString::fromLatin1(table))))
                    runSql(db, index, "Installer::upgrade(13)");
        },
        // 14: the shop's choice of prices with the tax included, the documents priced so, and
        // the layouts of the scales' codes. Only adds what is missing, so it holds on a store
        // whichever steps came before it.
        [](const QSqlDatabase& db) {
            addDeclared(db, {QStringLiteral("Kelmsys"), QStringLiteral("Invoice"),
                             QStringLiteral("Order0"), QStringLiteral("Tmpord"),
                             QStringLiteral("Quotation"), QStringLiteral("ScaleCode")});
        },
        // 15: the first numbers the first-day set-up gave its series.
        [](const QSqlDatabase& db) { addDeclared(db, {QStringLiteral("FirstNo")}); },
        // 16: the sales' and purchases' due dates and the Z reports' day as year, month, day,
        // for the reports of a period by those dates.
        [](const QSqlDatabase& db) {
            for (const QString& index : Schema::dueAndCloseDateIndexes())
                runSql(db, index, "Installer::upgrade(16)");
        },
        // 17: whether the shop is registered for value-added tax, and its walk-in customer.
        [](const QSqlDatabase& db) { addDeclared(db, {QStringLiteral("Kelmsys")}); },
    };
    return steps;
}

int version(const QSqlDatabase& db) {
    if (!isInstalled(db))
        return 0;
    return scalar(db, QStringLiteral("SELECT MAX(version) FROM %1").arg(VersionTable), {},
                  "Installer::version")
        .toInt();
}

int upgrade(const QSqlDatabase& db, const QList<UpgradeStep>& steps) {
    const int target = int(steps.size()) + 1;
    int current = version(db);
    if (current == 0)
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("Installer::upgrade"),
                         QStringLiteral("ฐานข้อมูลนี้ยังไม่มีแฟ้มข้อมูล"));
    if (current > target)
        throw StoreError(
            StoreError::Kind::Refused, QStringLiteral("Installer::upgrade"),
            QStringLiteral("ฐานข้อมูลนี้เป็นรุ่น %1 ใหม่กว่าโปรแกรมนี้ (รุ่น %2)").arg(current).arg(target));
    for (; current < target; ++current) {
        // Statements prepared for the old layout are made again, whether the step holds or not.
        struct LayoutChanged {
            ~LayoutChanged() { StatementCache::layoutChanged(); }
        } layoutChanged;
        Transaction tx(db, Transaction::Lock::WriteLockNow);
        steps[current - 1](db);
        runSql(db, QStringLiteral("UPDATE %1 SET version = :v").arg(VersionTable),
               {{QStringLiteral("v"), current + 1}}, "Installer::upgrade");
        if (Dialect::of(db).isPostgres())
            runSql(db, QStringLiteral("NOTIFY %1").arg(LayoutChannel), "Installer::upgrade");
        tx.commit();
    }
    return current;
}

void install(const QSqlDatabase& db) {
    if (isInstalled(db))
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("Installer::install"),
                         QStringLiteral("ฐานข้อมูลนี้มีแฟ้มข้อมูลอยู่แล้ว"));
    const Dialect dialect = Dialect::of(db);
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    for (const QString& sql : dialect.createCollations())
        runSql(db, sql, "Installer::install");
    for (const TableDef& t : Schema::tables()) {
        runSql(db, dialect.createTable(t), "Installer::install");
        for (const QString& index : dialect.createIndexes(t))
            runSql(db, index, "Installer::install");
        for (const QVariantMap& record : t.initialRecords)
            Records::insert(db, t.name, record, "Installer::install");
    }
    for (const QString& index : Schema::billingIndexes() + Schema::serviceIndexes() +
                                    Schema::lineSumIndexes() + Schema::openLineIndexes() +
                                    Schema::documentDateIndexes() +
                                    Schema::dueAndCloseDateIndexes())
        runSql(db, index, "Installer::install");
    runSql(db, QStringLiteral("CREATE TABLE %1 (version INTEGER NOT NULL)").arg(VersionTable),
           "Installer::install");
    runSql(db, QStringLiteral("INSERT INTO %1 (version) VALUES (:v)").arg(VersionTable),
           {{QStringLiteral("v"), Schema::Version}}, "Installer::install");
    tx.commit();
}

void ensureEmbeddedDefault(const AliasEntry& alias) {
    // Only the store of a station without an alias file is made here: an entry of the alias
    // file names a store that tekvo-admin init installs.
    if (!alias.embeddedDefault)
        return;
    QString why;
    if (!PrivateFiles::makeFolder(alias.folder, &why))
        throw StoreError(StoreError::Kind::Unreachable, QStringLiteral("Installer"), why);
    // A first start that failed half-way left no tables (one transaction): try again.
    Connection c = Connection::forInstall(alias);
    if (!isInstalled(c.db()))
        install(c.db());
    else
        upgrade(c.db());
}

QList<QPair<QString, qint64>> tableCounts(const QSqlDatabase& db) {
    QList<QPair<QString, qint64>> out;
    for (const TableDef& t : Schema::tables()) {
        const QVariant n =
            scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(Dialect::quote(t.name)), {},
                   "Installer::tableCounts");
        out.append({t.name, n.toLongLong()});
    }
    return out;
}

} // namespace Installer
