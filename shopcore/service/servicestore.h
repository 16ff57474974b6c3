#pragma once

#include "servicerecords.h"

#include "shopcore/documents/numberedsave.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/storeerror.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <optional>

// The repair jobs and their lines, the technicians and brands the job screen offers, and the
// customers and products it looks up. Every save is one transaction: the job, its number in
// the queue and its lines are all written or none is (a failure throws StoreError).
class ServiceStore {
public:
    explicit ServiceStore(const QSqlDatabase& db);

    // The job numbers beginning with the head (PREFIX1's first four characters), in order;
    // every job's number for an empty prefix.
    QStringList jobNumbers(const QString& prefix) const;
    std::optional<ServiceJob> load(const QString& servNo) const;
    QList<ServiceLine> linesOf(const QString& servNo) const;
    Money linesSum(const QString& servNo) const;
    // The job whose serial number is the nearest at or after the text (the last one when none
    // is), among jobs beginning with the prefix.
    std::optional<QString> nearestBySerial(const QString& prefix, const QString& text) const;

    // Saves a new job under the number the provider gives inside the transaction (nullopt:
    // nothing saved). `job` receives the number only when the save committed. A failed COMMIT
    // throws SaveOutcomeUnknown carrying the ServiceJob written.
    std::optional<QString> saveNew(ServiceJob& job, const NumberProvider& number);
    static constexpr const char* HeaderWrite = "ServiceStore::saveNew(header)";
    // The jobs as NumberedSave saves them.
    static NumberedKind numbered();
    // Whether the job a save with an unknown outcome wrote is stored under its number.
    bool isStored(const ServiceJob& written) const;
    // Writes a stored job again (not its REM2), only when it is stored as `readAtStart` (read
    // again under the write lock); otherwise nothing is written and the outcome says Changed
    // or Gone.
    EditGuard::Result saveEdited(const ServiceJob& job, const ServiceJob& readAtStart);
    // What a refused edit tells of the job as stored now.
    static QList<EditGuard::ShownValue> shownValues(const ServiceJob& stored);
    // The same for a job or quotation whose lines were edited too.
    static QList<EditGuard::ShownValue> shownValues(const ServiceJob& stored,
                                                    const QList<ServiceLine>& lines);
    // A job or quotation with its lines as the edit guard compares them: every field of the
    // header (REM2 included) and every line with its AUTO, so that a line added, changed or
    // removed at another station counts as a change.
    static QVariantMap guardedValues(const ServiceJob& header, const QList<ServiceLine>& lines);
    // guardedValues of the header `number` of headerTable and its lines in lineTable as stored
    // now, the header row locked for the save (Dialect::lockRows()); nullopt when it is gone.
    static std::optional<QVariantMap> readGuarded(const QSqlDatabase& db,
                                                  const QString& headerTable,
                                                  const QString& lineTable, const QString& number);
    // Deletes the job and all its lines.
    void remove(const QString& servNo);

    // The withdrawal of a job: its REM2, the lines added and the lines deleted, in one step,
    // only when the job and its lines are still as guardedValues() gave them at `readAtStart`
    // (otherwise nothing is written and the outcome says Changed or Gone). `added` receives
    // the lines' AUTO once written. Refused while stock is being processed.
    EditGuard::Result saveWithdrawal(const QString& servNo, const QVariantMap& readAtStart,
                                     const QString& rem2, QList<ServiceLine>& added,
                                     const QList<qint64>& removed);

    QList<Technician> technicians() const;
    QStringList brands() const;
    std::optional<CustomerRecord> customer(const QString& code) const;
    std::optional<CustomerRecord> customerByName(const QString& name) const;
    // Code and name of every customer, by code or by name.
    QList<QPair<QString, QString>> customers(bool byName) const;

    std::optional<PartProduct> product(const QString& code) const;
    // The first product whose code (or name) is at or after the text, in that order.
    std::optional<PartProduct> nearestProduct(const QString& text, bool byName) const;
    // Code, name and selling price of every product, by code or by name.
    struct ProductRow {
        QString code;
        QString name;
        Money price;
    };
    QList<ProductRow> products(bool byName) const;
    // Code and name of the rented goods (product_rent), by name.
    QList<QPair<QString, QString>> rentedGoods() const;
    QString productName(const QString& code, bool rented) const;

private:
    QSqlDatabase m_db;
};
