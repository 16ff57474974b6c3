#pragma once

#include "servicerecords.h"
#include "serviceslips.h"

#include "shopcore/documents/numberedsave.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/storeerror.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>

// The repair quotations (Quo_Serv) and their lines (Quo_Serv1). A quotation is written with
// its lines in one transaction: all or nothing (a failure throws StoreError).
class QuotationStore {
public:
    explicit QuotationStore(const QSqlDatabase& db) : m_db(db) {}

    // Every quotation's number under the series head "QUOT", in order.
    QStringList numbers() const;
    std::optional<ServiceJob> load(const QString& number) const;
    QList<ServiceLine> linesOf(const QString& number) const;
    // The first quotation whose serial number is the text, ignoring case.
    std::optional<QString> firstBySerial(const QString& text) const;

    // A new quotation and its lines under the number the provider gives inside the
    // transaction (nullopt: nothing saved); the number, which header and lines then carry. A
    // failed COMMIT throws SaveOutcomeUnknown carrying the header (ServiceJob) written.
    std::optional<QString> saveNew(const ServiceJob& header, const QList<ServiceLine>& lines,
                                   const NumberProvider& number);
    // StoreError::where() of a failed write of the new header, or of one of its lines.
    static constexpr const char* HeaderWrite = "QuotationStore::saveNew(header)";
    static constexpr const char* LineWrite = "QuotationStore::saveNew(line)";
    // The quotations as NumberedSave saves them.
    static NumberedKind numbered();
    // Whether the quotation a save with an unknown outcome wrote is stored under its number.
    bool isStored(const ServiceJob& written) const;
    // A stored quotation again, with the lines added and removed since it was shown, only
    // when it and its lines are still as ServiceStore::guardedValues() gave them at
    // `readAtStart` (otherwise nothing is written and the outcome says Changed or Gone).
    EditGuard::Result saveEdited(const ServiceJob& header, const QVariantMap& readAtStart,
                                 const QList<ServiceLine>& added, const QList<qint64>& removed);

    // Everything the quotation slip prints for that number (no quotation: nullopt).
    std::optional<QuotationSlipData> slip(const QString& number) const;

    // The fields of Quo_Serv this screen writes.
    static QVariantMap headerValues(const ServiceJob& header);
    // The fields of Quo_Serv1 (it has no STK_POST).
    static QVariantMap lineValues(const ServiceLine& line);

private:
    QSqlDatabase m_db;
};

// The head of every repair quotation number: "QUOT" + "5".
inline const QString QuotationHead = QStringLiteral("QUOT5");
